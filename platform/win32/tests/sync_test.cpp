/*
 * Checks critical sections, interlocked operations, events, waits and threads against the
 * behaviour Windows gives them. Contention tests run one piece of work on several threads and
 * compare the total with the exact number of rounds, so a single lost update shows. Event and wait
 * tests mostly use short or zero timeouts to ask whether an object is signalled, bearing in mind
 * that a successful wait uses up an auto-reset event. The thread tests treat a thread handle as
 * one more object to wait for.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "windows.h"

namespace {

// Together these give 160000 rounds, the total expected by both contention tests.
constexpr int kThreads = 8;
constexpr int kRounds = 20000;

// Returns after all threads have ended, so the caller can read plain variables afterwards without
// a lock. Each thread gets its own copy of the callable, but what that captured by reference is
// shared.
template <typename Work>
void runOnThreads(Work work) {
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) threads.emplace_back(work);
  for (auto& t : threads) t.join();
}

// As a plain member, the way the components hold theirs.
struct GuardedCounter {
  GuardedCounter() { InitializeCriticalSection(&lock); }
  ~GuardedCounter() { DeleteCriticalSection(&lock); }
  CRITICAL_SECTION lock;
  int64_t value = 0;
};

// Other threads are needed for the probes: the owner itself would be let in again.
TEST(CriticalSection, IsRecursiveForItsOwnerAndClosedToOthers) {
  GuardedCounter counter;
  EnterCriticalSection(&counter.lock);
  EXPECT_TRUE(TryEnterCriticalSection(&counter.lock));
  // Starts as true so that the false expected below has to come from the thread.
  bool otherGotIn = true;
  std::thread([&] { otherGotIn = TryEnterCriticalSection(&counter.lock); }).join();
  EXPECT_FALSE(otherGotIn);
  LeaveCriticalSection(&counter.lock);
  std::thread([&] { otherGotIn = TryEnterCriticalSection(&counter.lock); }).join();
  EXPECT_FALSE(otherGotIn) << "one leave of two entries must keep the section held";
  LeaveCriticalSection(&counter.lock);
  // This thread gets in and must leave again, since a section has to be free when the counter's
  // destructor deletes it.
  std::thread([&] {
    otherGotIn = TryEnterCriticalSection(&counter.lock);
    if (otherGotIn) LeaveCriticalSection(&counter.lock);
  }).join();
  EXPECT_TRUE(otherGotIn);
}

TEST(CriticalSection, ExcludesConcurrentWriters) {
  GuardedCounter counter;
  runOnThreads([&] {
    for (int i = 0; i < kRounds; ++i) {
      EnterCriticalSection(&counter.lock);
      // The second entry exercises recursion under contention: the first leave below must not let
      // another thread in yet.
      EnterCriticalSection(&counter.lock);
      // Read and write are separate steps on a plain integer, so two threads inside at once could
      // overwrite each other's result and the total would come out low.
      const int64_t seen = counter.value;
      counter.value = seen + 1;
      LeaveCriticalSection(&counter.lock);
      LeaveCriticalSection(&counter.lock);
    }
  });
  EXPECT_EQ(counter.value, int64_t(kThreads) * kRounds);
}

// Increment and decrement return the new value; the exchange functions return the old one. That is
// why adding 10 to 5 returns 5 and leaves 15.
TEST(Interlocked, ReturnValuesFollowWindows) {
  volatile LONG value = 5;
  EXPECT_EQ(InterlockedIncrement(&value), 6);
  EXPECT_EQ(InterlockedDecrement(&value), 5);
  EXPECT_EQ(InterlockedExchangeAdd(&value, 10), 5);
  EXPECT_EQ(value, 15);
  EXPECT_EQ(InterlockedExchange(&value, -1), 15);
  // The new value comes before the value compared with: "put 7 if it is 3". The old value is
  // returned either way, so a caller tells success by comparing it with the expected one.
  EXPECT_EQ(InterlockedCompareExchange(&value, 7, 3), -1);  // no match: unchanged
  EXPECT_EQ(value, -1);
  EXPECT_EQ(InterlockedCompareExchange(&value, 7, -1), -1);  // match: exchanged
  EXPECT_EQ(value, 7);
  // The step past the largest LONG wraps to the smallest, which also requires LONG to have 32
  // bits.
  volatile LONG wraps = 0x7FFFFFFF;
  EXPECT_EQ(InterlockedIncrement(&wraps), LONG(0x80000000));

  int a = 0, b = 0;
  // The pointer itself is volatile, not what it points to.
  PVOID volatile pointer = &a;
  EXPECT_EQ(InterlockedExchangePointer(&pointer, &b), &a);
  EXPECT_EQ(InterlockedCompareExchangePointer(&pointer, &a, &a), &b);
  EXPECT_EQ(pointer, &b);
  EXPECT_EQ(InterlockedCompareExchangePointer(&pointer, &a, &b), &b);
  EXPECT_EQ(pointer, &a);
}

TEST(Interlocked, SpinLockOfTheStringBuffersHoldsUnderThreads) {
  // The lock word protocol of the shared strings: increment; a result other than 1 means
  // someone holds it, so undo and yield.
  volatile LONG lockWord = 0;
  volatile LONG references = 0;
  int64_t plain = 0;
  runOnThreads([&] {
    for (int i = 0; i < kRounds; ++i) {
      while (InterlockedIncrement(&lockWord) != 1) {
        InterlockedDecrement(&lockWord);
        Sleep(0);
      }
      // Deliberately not atomic: the total is right only if the lock word really shuts the others
      // out and makes their writes visible.
      ++plain;
      InterlockedDecrement(&lockWord);
      // Outside the lock, two up and one down make a net gain of one per round, so the final count
      // again equals the number of rounds.
      InterlockedExchangeAdd(&references, 2);
      InterlockedDecrement(&references);
    }
  });
  EXPECT_EQ(plain, int64_t(kThreads) * kRounds);
  EXPECT_EQ(references, LONG(kThreads * kRounds));
  // Each failed attempt has undone its own increment, so nothing may be left over.
  EXPECT_EQ(lockWord, 0);
}

TEST(Events, ManualResetStaysSignalledAutoResetReleasesOneWait) {
  HANDLE manual = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // The second argument selects manual reset, the third the initial state: this event resets
  // itself and starts out signalled.
  HANDLE automatic = CreateEventA(nullptr, FALSE, TRUE, nullptr);
  ASSERT_NE(manual, nullptr);
  ASSERT_NE(automatic, nullptr);

  EXPECT_EQ(WaitForSingleObject(manual, 0), DWORD(WAIT_TIMEOUT));
  EXPECT_TRUE(SetEvent(manual));
  EXPECT_EQ(WaitForSingleObject(manual, 0), DWORD(WAIT_OBJECT_0));
  // Repeats the wait to show that the first one did not use up the signal.
  EXPECT_EQ(WaitForSingleObject(manual, 0), DWORD(WAIT_OBJECT_0));
  EXPECT_TRUE(ResetEvent(manual));
  EXPECT_EQ(WaitForSingleObject(manual, 20), DWORD(WAIT_TIMEOUT));

  EXPECT_EQ(WaitForSingleObject(automatic, 0), DWORD(WAIT_OBJECT_0));
  // The wait before this one consumed the signal.
  EXPECT_EQ(WaitForSingleObject(automatic, 0), DWORD(WAIT_TIMEOUT));

  EXPECT_TRUE(CloseHandle(manual));
  EXPECT_TRUE(CloseHandle(automatic));
  // Clears the last error so that the code checked below must come from the failed SetEvent.
  SetLastError(0);
  EXPECT_FALSE(SetEvent(manual));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

TEST(Events, AnEventSetByAnotherThreadEndsAnInfiniteWait) {
  HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  std::thread setter([&] {
    // Gives the main thread time to be blocked in its wait. If the event is set sooner the test
    // still passes, because the signal stays until a wait takes it.
    Sleep(20);
    SetEvent(event);
  });
  EXPECT_EQ(WaitForSingleObject(event, INFINITE), DWORD(WAIT_OBJECT_0));
  setter.join();
  EXPECT_EQ(WaitForSingleObject(event, 0), DWORD(WAIT_TIMEOUT));
  CloseHandle(event);
}

TEST(Events, AutoResetWakesExactlyOneWaiterPerSet) {
  HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  std::atomic<int> woken{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 4; ++i)
    waiters.emplace_back([&] {
      if (WaitForSingleObject(event, INFINITE) == WAIT_OBJECT_0) ++woken;
    });
  // Each round waits until the count has moved before setting the event again. An event holds one
  // signal at most, so two sets in quick succession could merge into one and leave a waiter
  // blocked for good.
  for (int released = 1; released <= 4; ++released) {
    SetEvent(event);
    while (woken.load() < released) Sleep(1);
    Sleep(5);  // room for a wrongly woken second waiter to show itself
    EXPECT_EQ(woken.load(), released);
  }
  for (auto& t : waiters) t.join();
  EXPECT_EQ(woken.load(), 4);
  CloseHandle(event);
}

TEST(Waits, ForAnyGivesTheIndexForAllWaitsForEvery) {
  HANDLE first = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // One event of each kind: first keeps its signal, second loses it to a successful wait.
  HANDLE second = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  HANDLE both[] = {first, second};
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 10), DWORD(WAIT_TIMEOUT));
  SetEvent(second);
  // The result carries the index of the signalled handle, here 1. The wait also resets second,
  // which is why it is set again next.
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), DWORD(WAIT_OBJECT_0 + 1));
  SetEvent(second);
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 10), DWORD(WAIT_TIMEOUT));
  // A failed wait-for-all takes nothing: the auto-reset event is still set.
  SetEvent(first);
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), DWORD(WAIT_OBJECT_0));
  // Wait-for-all took both at once: second is reset, while first, being manual, is still
  // signalled.
  EXPECT_EQ(WaitForSingleObject(second, 0), DWORD(WAIT_TIMEOUT));
  EXPECT_EQ(WaitForSingleObject(first, 0), DWORD(WAIT_OBJECT_0));
  CloseHandle(first);
  CloseHandle(second);
}

// A registered kernel object without anything to wait for, so the handle is valid but of the wrong
// kind.
struct NotWaitable : win32::KernelObject {};

TEST(Waits, RefuseHandlesThatCannotBeWaitedFor) {
  HANDLE other = win32::registerHandle(std::make_shared<NotWaitable>());
  SetLastError(0);
  EXPECT_EQ(WaitForSingleObject(other, 0), DWORD(WAIT_FAILED));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
  EXPECT_EQ(WaitForSingleObject(nullptr, 0), DWORD(WAIT_FAILED));
  // The array is there to pass a proper pointer, so that the count of zero is what gets refused.
  HANDLE none[1] = {other};
  SetLastError(0);
  EXPECT_EQ(WaitForMultipleObjects(0, none, FALSE, 0), DWORD(WAIT_FAILED));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  CloseHandle(other);
  // Named events are refused with a null handle.
  EXPECT_EQ(CreateEventA(nullptr, TRUE, FALSE, "Global\\named"), nullptr);
}

// Passed to the thread by address, so it must live until the thread has ended; the test waits for
// that before returning.
struct ThreadStart {
  HANDLE release;
  DWORD seenId = 0;
};

DWORD WINAPI threadBody(LPVOID parameter) {
  auto* start = static_cast<ThreadStart*>(parameter);
  start->seenId = GetCurrentThreadId();
  // Holds the thread until the test lets it go, so that its running state can be observed without
  // a race.
  WaitForSingleObject(start->release, INFINITE);
  return 42;
}

TEST(Threads, RunSignalTheirHandleAndKeepTheExitCode) {
  ThreadStart start;
  start.release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, threadBody, &start, 0, &id);
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, GetCurrentThreadId());

  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  // While the thread runs, its exit code reads as STILL_ACTIVE; the body returns 42, which cannot
  // be confused with it.
  EXPECT_EQ(code, DWORD(STILL_ACTIVE));
  EXPECT_EQ(WaitForSingleObject(thread, 10), DWORD(WAIT_TIMEOUT));

  SetEvent(start.release);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), DWORD(WAIT_OBJECT_0));
  // Read only after the wait, when the thread has finished writing it.
  EXPECT_EQ(start.seenId, id);
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 42u);
  EXPECT_EQ(WaitForSingleObject(thread, 0), DWORD(WAIT_OBJECT_0));  // stays signalled
  EXPECT_TRUE(CloseHandle(thread));
  CloseHandle(start.release);
}

DWORD WINAPI quickBody(LPVOID parameter) {
  InterlockedIncrement(static_cast<volatile LONG*>(parameter));
  return 0;
}

TEST(Threads, AHandleClosedEarlyLeavesTheThreadRunning) {
  volatile LONG ran = 0;
  HANDLE threads[4];
  // The thread parameter is a plain void pointer, so volatile is cast away here and put back in
  // quickBody.
  for (HANDLE& t : threads) t = CreateThread(nullptr, 0, quickBody, const_cast<LONG*>(&ran), 0, nullptr);
  EXPECT_EQ(WaitForMultipleObjects(4, threads, TRUE, INFINITE), DWORD(WAIT_OBJECT_0));
  EXPECT_EQ(ran, 4);
  for (HANDLE t : threads) CloseHandle(t);

  HANDLE early = CreateThread(nullptr, 0, quickBody, const_cast<LONG*>(&ran), 0, nullptr);
  // Closing the handle gives up the means to wait for the thread, not the thread. The loop below
  // watches the counter instead, and it also keeps ran alive until the thread has incremented it.
  EXPECT_TRUE(CloseHandle(early));
  while (ran < 5) SwitchToThread();
}

}  // namespace
