// cString in shareable mode: many threads taking shares of one buffer, writing (copy on write
// under the buffer's lock) and releasing their shares at the same time. Run under the address
// sanitizer, a lost or doubled reference shows as a leak, a double free or a use after free.
#include "cString.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using namespace proclib;

namespace {

const cStringHeader* headerOf(const cString& s) { return reinterpret_cast<const cStringHeader*>(s.GetText()) - 1; }

constexpr int kThreads = 8;
constexpr int kIterations = 5000;
constexpr char kText[] = "SHARED BUFFER TEXT";

template <typename Work>
void runOnAllThreads(Work work) {
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // Start together so that the threads really contend for the buffer.
      ++ready;
      while (ready.load() < kThreads) std::this_thread::yield();
      work(t);
    });
  for (std::thread& thread : threads) thread.join();
}

TEST(cStringThreads, ManyThreadsShareWriteAndReleaseOneBuffer) {
  for (int round = 0; round < 4; ++round) {
    std::vector<cString> holders(kThreads);
    {
      cString source(kText, 0, true);
      for (cString& holder : holders) holder = source;
      ASSERT_EQ(headerOf(source)->m_nRefs, kThreads + 1);
    }
    const char* shared = holders[0].GetText();
    ASSERT_EQ(headerOf(holders[0])->m_nRefs, kThreads);

    std::atomic<int> wrongTexts{0};
    runOnAllThreads([&](int t) {
      for (int i = 0; i < kIterations; ++i) {
        cString local;
        local = holders[size_t(t)];
        if (local.GetText() != shared || std::strcmp(local, kText) != 0) ++wrongTexts;
        if (i % 4 == 0) {
          local.AppendChar('!');  // its own copy, made under the shared buffer's lock
          if (std::strncmp(local, kText, sizeof kText - 1) != 0 || local.LastChar() != '!') ++wrongTexts;
        }
      }
    });
    EXPECT_EQ(wrongTexts.load(), 0);
    EXPECT_EQ(headerOf(holders[0])->m_nRefs, kThreads) << "every share taken was given back";
    EXPECT_EQ(headerOf(holders[0])->m_nLock, 0);

    // The last shares go at the same time on every thread; exactly one of them frees the buffer.
    runOnAllThreads([&](int t) { holders[size_t(t)] = cString(); });
  }
}

TEST(cStringThreads, WritersOfOneSharedBufferEndWithTheirOwnCopies) {
  cString source(kText, 0, true);
  std::vector<cString> writers(kThreads);
  for (cString& writer : writers) writer = source;
  runOnAllThreads([&](int t) {
    cString& mine = writers[size_t(t)];
    for (int i = 0; i < 200; ++i) mine.AppendChar(char('a' + t));
  });
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(writers[size_t(t)].GetLength(), int(sizeof kText - 1) + 200);
    EXPECT_EQ(writers[size_t(t)].LastChar(), char('a' + t));
    EXPECT_NE(writers[size_t(t)].GetText(), source.GetText());
  }
  EXPECT_STREQ(source, kText);
  EXPECT_EQ(headerOf(source)->m_nRefs, 1);
}

}  // namespace
