// The structured-storage container: its one-root, one-sub-storage, one-stream rule, its
// boolean operations, its error codes and texts, and its COM initialisation.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ContainerFileObject.h"
#include "ListTestFolder.h"
#include "StorageException.h"
#include "objbase.h"

namespace {

// Runs the operation and answers the error code of the StorageException it raises, or -1.
template <class Operation>
int32_t raisedCode(Operation operation, std::string* text = nullptr) {
  // Only StorageException is turned into a code; any other exception leaves the function and fails
  // the test. When nothing is raised the answer is -1, which is no error code, and the text is
  // left as it was.
  try {
    operation();
  } catch (const StorageException& error) {
    if (text) *text = error.GetErrorText();
    return error.GetErrorCode();
  }
  return -1;
}

// Makes the file that most tests here start from: a six-byte stream "FieldList" at the root and an
// empty sub-storage "labels". It is closed on return, so a test can open it in either mode. The
// checks are EXPECT because ASSERT cannot be used in a function that returns a value.
std::string makeFile(const ListTestFolder& folder, const char* name) {
  std::string path = folder.file(name);
  ContainerFileObject container;
  EXPECT_TRUE(container.Create(path.c_str()));
  EXPECT_TRUE(container.CreateStream("FieldList"));
  EXPECT_TRUE(container.Write("abcdef", 6));
  EXPECT_TRUE(container.CloseStream());
  EXPECT_TRUE(container.AddSubStorage("labels"));
  EXPECT_TRUE(container.Close());
  return path;
}

}  // namespace

TEST(StorageContainer, AFreshContainerHasNoErrorAndUnknownCodesNoText) {
  ContainerFileObject fresh;
  EXPECT_EQ(0, fresh.GetErrorCode());
  EXPECT_STREQ("No Error", fresh.GetErrorText());
  // 13 is one past the highest code the tests below see raised, 12.
  EXPECT_EQ(nullptr, StorageObject::ErrorText(13));
  EXPECT_EQ(nullptr, StorageObject::ErrorText(-1));
}

TEST(StorageContainer, EachFailureRaisesItsCodeAndText) {
  ListTestFolder folder;
  std::string path = makeFile(folder, "codes.rq7");
  std::string plain = folder.write("plain.txt", "not a compound file at all");
  std::string longName(1024, 'n');
  // Holds the file open through all the cases: one of them needs it to be in use, and the others
  // run their operation on it.
  ContainerFileObject open;
  ASSERT_TRUE(open.Open(path.c_str(), false));
  // The cases share one container and run in this order. Reading and writing without a stream come
  // before the seek case, which opens one, and the tell case closes it again. A failure in one
  // case must not stop the next from reporting its own code.
  struct Case {
    const char* what;
    std::function<void()> operation;
    int32_t code;
  } cases[] = {
      {"create over an existing stream", [&] { open.CreateStream("FieldList"); }, 3},
      {"create a file in a missing folder",
       [&] { ContainerFileObject().Create(folder.file("missing/x.rq7").c_str()); }, 3},
      {"delete a missing stream", [&] { open.DeleteStream("Nothing"); }, 4},
      {"delete a missing sub-storage", [&] { open.DeleteSubStorage("Nothing"); }, 4},
      {"open a missing file", [&] { ContainerFileObject().Open(folder.file("none.rq7").c_str(), false); }, 5},
      {"open a file that is no compound file", [&] { ContainerFileObject().Open(plain.c_str(), true); }, 5},
      {"open a file another container holds", [&] { ContainerFileObject().Open(path.c_str(), true); }, 5},
      {"open a missing sub-storage", [&] { open.OpenSubStorage("Nothing"); }, 5},
      {"read without a stream", [&] { char b; open.Read(&b, 1); }, 7},
      {"write without a stream", [&] { open.Write("x", 1); }, 8},
      {"seek from an unknown origin",
       [&] {
         // A stream is opened first so that the unknown origin 3, and not a missing stream, is
         // what makes Seek fail.
         open.OpenStream("FieldList");
         open.Seek(0, 0, 3);
       },
       9},
      {"tell without a stream", [&] { open.CloseStream(); open.Tell(); }, 10},
      {"a null path", [&] { ContainerFileObject().Open(nullptr, false); }, 11},
      {"an empty path", [&] { ContainerFileObject().Create(""); }, 11},
      {"a name of 1024 characters", [&] { open.OpenStream(longName.c_str()); }, 11},
      {"ask about a missing path", [&] { open.IsStorageFile(folder.file("none.rq7").c_str()); }, 12},
  };
  for (const Case& c : cases) {
    std::string text;
    EXPECT_EQ(c.code, raisedCode(c.operation, &text)) << c.what;
    EXPECT_EQ(StorageObject::ErrorText(c.code), text) << c.what;
  }
  // The error stays recorded after its exception has been caught, until ClearError is called.
  EXPECT_TRUE(open.HasError());
  open.ClearError();
  EXPECT_FALSE(open.HasError());
  EXPECT_EQ(0, open.GetErrorCode());
}

TEST(StorageContainer, AFailingCommitRaisesCloseAndReadOnlyWritesRaiseWrite) {
  ListTestFolder folder;
  std::string path = makeFile(folder, "close.rq7");
  {
    // Kept in its own block so that the file is released before the writer opens it.
    ContainerFileObject reader;
    ASSERT_TRUE(reader.Open(path.c_str(), true));
    ASSERT_TRUE(reader.OpenStream("FieldList"));
    EXPECT_EQ(8, raisedCode([&] { reader.Write("x", 1); }));
  }
  // A file size limit makes the write of the file itself fail when the stream is committed.
  signal(SIGXFSZ, SIG_IGN);
  // The limit applies to the whole process, so the old value is saved and put back. With SIGXFSZ
  // ignored, a write over the limit returns an error; by default the signal would end the process.
  rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  const std::string before = ListTestFolder::read(path);
  ContainerFileObject writer;
  ASSERT_TRUE(writer.Open(path.c_str(), false));
  ASSERT_TRUE(writer.CreateStream("Big"));
  std::string bytes(20000, 'b');
  // Succeeds because the limit is not set yet. The 20000 bytes are far over the 4096 set below, so
  // it is the commit in CloseStream that meets the limit.
  ASSERT_TRUE(writer.Write(bytes.data(), uint32_t(bytes.size())));
  rlimit limit = saved;
  limit.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::string text;
  int32_t code = raisedCode([&] { writer.CloseStream(); }, &text);
  // Restored before any check, so that neither the test's output nor later tests run under the
  // limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(6, code);
  EXPECT_EQ("OLE Failed on Close", text);
  // Compared inside EXPECT_TRUE so that a failure does not print the two binary files. The writer
  // is still alive here, so the failed commit itself must already have left the file intact.
  EXPECT_TRUE(ListTestFolder::read(path) == before) << "the settings file as it was before the failed commit";
}

TEST(StorageContainer, ADestroyedStreamRaisesReadSeekAndTell) {
  ListTestFolder folder;
  std::string path = makeFile(folder, "gone.rq7");
  ContainerFileObject container;
  ASSERT_TRUE(container.Open(path.c_str(), false));
  ASSERT_TRUE(container.OpenStream("FieldList"));
  // Deleting the open stream leaves the container holding a reverted one.
  ASSERT_TRUE(container.DeleteStream("FieldList"));
  char byte;
  // The container still has a stream object, but each call on it fails with the code of its own
  // operation: 7 for reading, 10 for telling. Asking for the size reports the seek code 9.
  EXPECT_EQ(7, raisedCode([&] { container.Read(&byte, 1); }));
  EXPECT_EQ(9, raisedCode([&] { container.GetStreamSize(); }));
  EXPECT_EQ(10, raisedCode([&] { container.Tell(); }));
}

TEST(StorageContainer, OneRootOneSubStorageOneStream) {
  ListTestFolder folder;
  std::string path = folder.file("rule.rq7");
  ContainerFileObject container;
  ASSERT_TRUE(container.Create(path.c_str()));
  ASSERT_TRUE(container.AddSubStorage("ListOptions"));
  // AddSubStorage closes what it made: the root is current again.
  ASSERT_TRUE(container.CreateStream("AtRoot"));
  ASSERT_TRUE(container.Write("r", 1));
  ASSERT_TRUE(container.CloseStream());
  EXPECT_TRUE(container.HasStream("AtRoot"));
  ASSERT_TRUE(container.OpenSubStorage("ListOptions"));
  EXPECT_FALSE(container.HasStream("AtRoot")) << "stream operations act on the open sub-storage";
  ASSERT_TRUE(container.CreateStream("FilterOptions"));
  ASSERT_TRUE(container.Write("sub", 3));
  // Opening another stream closes the first: one stream at a time.
  ASSERT_TRUE(container.CreateStream("dBaseFilterOpt"));
  // One close is enough for the two streams created above, since the second CreateStream already
  // closed the first.
  ASSERT_TRUE(container.CloseStream());
  ASSERT_TRUE(container.CloseSubStorage());
  // Stream names are found whatever their case, so two streams of one storage cannot differ in
  // case alone; sub-storage names need the exact spelling.
  EXPECT_TRUE(container.HasStream("atroot")) << "back at the root, streams match ignoring case";
  EXPECT_FALSE(container.HasStream("FilterOptions"));
  EXPECT_TRUE(container.HasSubStorage("ListOptions"));
  EXPECT_FALSE(container.HasSubStorage("listoptions")) << "sub-storages match exactly";
  EXPECT_FALSE(container.HasStream("ListOptions")) << "a storage is no stream";
  ASSERT_TRUE(container.Close());

  // Reopened to show that "FilterOptions", which was never closed explicitly, kept its bytes when
  // the next stream took its place.
  ASSERT_TRUE(container.Open(path.c_str(), true));
  ASSERT_TRUE(container.OpenSubStorage("ListOptions"));
  ASSERT_TRUE(container.OpenStream("FilterOptions"));
  // Three bytes are read into four zeroed ones, so the text is terminated.
  char bytes[4] = {};
  ASSERT_TRUE(container.Read(bytes, 3));
  EXPECT_STREQ("sub", bytes);
  // Closing the file closes the stream and the sub-storage with it.
  EXPECT_TRUE(container.Close());
  // With no file open the question is answered with false and raises nothing.
  EXPECT_FALSE(container.HasStream("AtRoot")) << "nothing is open";
}

TEST(StorageContainer, AMissingStreamIsAPlainFalse) {
  ListTestFolder folder;
  std::string path = makeFile(folder, "missing.rq7");
  ContainerFileObject container;
  ASSERT_TRUE(container.Open(path.c_str(), false));
  // OpenStream of this class treats a missing stream as an ordinary answer and leaves no error
  // behind, so callers can use it to test for optional streams.
  EXPECT_FALSE(container.OpenStream("Serv_Roprts"));
  EXPECT_FALSE(container.HasError());
  EXPECT_EQ(0, container.GetErrorCode());
  // Through the base the failure stays recorded with the platform's low bits and is told.
  EXPECT_EQ(nullptr, container.StorageObject::OpenStream("Serv_Roprts"));
  EXPECT_TRUE(container.HasError());
  // The code is the low part of the platform's "file not found" status, not the 5 used for raised
  // open failures. The same number 2 also stands for a failed initialisation, so here the text
  // tells which one it was.
  EXPECT_EQ(2, container.GetErrorCode());
  EXPECT_STREQ("OLE Failed on Open", container.GetErrorText());
}

TEST(StorageContainer, AReadPastTheEndIsShortButSucceeds) {
  ListTestFolder folder;
  std::string path = makeFile(folder, "short.rq7");
  ContainerFileObject container;
  ASSERT_TRUE(container.Open(path.c_str(), true));
  ASSERT_TRUE(container.OpenStream("FieldList"));
  EXPECT_EQ(6u, container.GetStreamSize());
  // From position 2 of six bytes only four are left, so the request for 16 below delivers "cdef"
  // and leaves the zeroed rest to end the string.
  ASSERT_TRUE(container.Seek(2, 0, 0));
  EXPECT_EQ(2u, container.Tell());
  char bytes[16] = {};
  EXPECT_FALSE(container.WasShortTransfer());
  // True does not mean that the whole buffer was filled: a caller that needs all its bytes must
  // look at GetBytesRead as well.
  EXPECT_TRUE(container.Read(bytes, sizeof bytes));
  EXPECT_TRUE(container.WasShortTransfer());
  EXPECT_EQ(4u, container.GetBytesRead());
  EXPECT_STREQ("cdef", bytes);
  EXPECT_TRUE(container.Read(bytes, 0));
  // The flag therefore tells of some short transfer in the past and not of the latest one.
  EXPECT_TRUE(container.WasShortTransfer()) << "the flag is never cleared";
}

TEST(StorageContainer, ClosingAReadOnlyFileChangesNothing) {
  ListTestFolder folder;
  std::string path = makeFile(folder, "readonly.rq7");
  std::string before = ListTestFolder::read(path);
  struct stat status;
  stat(path.c_str(), &status);
  {
    // The container is destroyed before the file is looked at again, so its destructor is covered
    // as well as the explicit closes.
    ContainerFileObject container;
    ASSERT_TRUE(container.Open(path.c_str(), true));
    ASSERT_TRUE(container.OpenSubStorage("labels"));
    ASSERT_TRUE(container.CloseSubStorage());
    ASSERT_TRUE(container.OpenStream("FieldList"));
    ASSERT_TRUE(container.CloseStream());
    ASSERT_TRUE(container.Close());
  }
  struct stat after;
  stat(path.c_str(), &after);
  EXPECT_EQ(before, ListTestFolder::read(path));
  // The nanosecond part is compared because a rewrite within the same second would leave the
  // seconds unchanged.
  EXPECT_EQ(status.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
}

TEST(StorageContainer, StorageTestsAndDeletes) {
  ListTestFolder folder;
  std::string path = makeFile(folder, "keep.rq7");
  std::string plain = folder.write("plain.txt", "text");
  ContainerFileObject container;
  EXPECT_TRUE(container.IsStorageFile(path.c_str()));
  EXPECT_FALSE(container.IsStorageFile(plain.c_str()));
  // False means that the file is still there; true means that nothing is left at the path, whether
  // it was deleted or never existed.
  EXPECT_FALSE(container.DeleteIfNotStorage(path.c_str())) << "a compound file is kept";
  EXPECT_EQ(0, access(path.c_str(), F_OK));
  EXPECT_TRUE(container.DeleteIfNotStorage(plain.c_str()));
  EXPECT_NE(0, access(plain.c_str(), F_OK));
  EXPECT_TRUE(container.DeleteIfNotStorage(folder.file("never.txt").c_str())) << "nothing there, nothing to do";
  EXPECT_FALSE(container.HasError());

  // A delete that fails says so: a folder in the place of the file cannot be unlinked.
  std::string blocked = folder.file("blocked");
  ASSERT_EQ(0, mkdir(blocked.c_str(), 0755));
  // Unlike the raising operations above, this one answers false and only records the error, so the
  // caller has to check the answer.
  EXPECT_FALSE(container.DeleteIfNotStorage(blocked.c_str()));
  EXPECT_TRUE(container.HasError());
  EXPECT_EQ(4, container.GetErrorCode());
  EXPECT_STREQ("OLE Failed on Delete", container.GetErrorText());

  ASSERT_TRUE(container.Open(path.c_str(), false));
  // Removes the very file the container has open. The error recorded by the blocked delete must be
  // gone afterwards, although ClearError is not called in between.
  EXPECT_TRUE(container.DeleteOpenFile());
  EXPECT_NE(0, access(path.c_str(), F_OK));
  EXPECT_FALSE(container.HasError());
}

TEST(StorageContainer, DestroyingOneContainerLeavesComInitialisedForAnother) {
  // On a thread of its own, so that the counts seen are only the containers'.
  std::thread([] {
    // Each container initialises COM when it is made and gives that back when destroyed, so the
    // thread's count is 2 after both lines.
    auto first = std::make_unique<ContainerFileObject>();
    auto second = std::make_unique<ContainerFileObject>();
    first.reset();
    // S_FALSE says that COM was already initialised on this thread. It still adds to the count, so
    // the CoUninitialize that follows is needed to balance it; without it the S_OK check below
    // would fail.
    EXPECT_EQ(S_FALSE, CoInitialize(nullptr)) << "the second container still holds COM";
    CoUninitialize();
    second.reset();
    // S_OK is returned only for the first initialisation, which shows that the count had gone back
    // to zero.
    EXPECT_EQ(S_OK, CoInitialize(nullptr)) << "the last container gave its initialisation back";
    CoUninitialize();
  }).join();
}

TEST(StorageContainer, AThreadInAnotherApartmentFailsToInitialise) {
  std::thread([] {
    // The apartment belongs to the thread, so this choice is made on a separate one and does not
    // affect the other tests. A container asks for the single-threaded kind, which COM refuses
    // once the thread is multithreaded.
    ASSERT_EQ(S_OK, CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    std::string text;
    // The exception comes from the constructor, so no destructor runs for this container. The only
    // initialisation to give back is the test's own, with one CoUninitialize.
    EXPECT_EQ(2, raisedCode([] { ContainerFileObject container; }, &text));
    EXPECT_EQ("OLE Failed to Initialize", text);
    CoUninitialize();
  }).join();
}
