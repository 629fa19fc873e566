// Exclusive opening of compound files, within this process, across processes, and of the
// elements inside one file.
#include <sys/wait.h>
#include <unistd.h>

#include "storage_test_support.h"

using namespace storage_test;

namespace {

// Checks which opens of a compound file are refused while another one is held, and what a commit
// does to the file on disk. The tests begin with makeFile, which releases its root so that the
// file starts out unlocked. Most then keep one root open and probe it with tryOpen in this process
// and openFromChild in a forked one. Both probes report just the HRESULT and keep nothing open, so
// a successful probe cannot make the next one fail. The last test turns to a stream inside one
// open root.
std::string makeFile(const ScratchFolder& folder) {
  std::string path = folder.file("shared.stg");
  IStorage* root = nullptr;
  EXPECT_EQ(S_OK, StgCreateDocfile(wide(path).c_str(), kCreateMode, 0, &root));
  putStream(root, "Keep", {1, 2, 3});
  root->Release();
  return path;
}

HRESULT tryOpen(const std::string& path, DWORD mode) {
  IStorage* root = nullptr;
  HRESULT hr = StgOpenStorage(wide(path).c_str(), nullptr, mode, nullptr, 0, &root);
  if (SUCCEEDED(hr)) root->Release();
  return hr;
}

// The answer another process gets when it opens the file.
HRESULT openFromChild(const std::string& path, DWORD mode) {
  // The code travels through a pipe because an exit status carries just eight bits, too few for an
  // HRESULT such as STG_E_SHAREVIOLATION.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return E_FAIL;
  pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    HRESULT hr = tryOpen(path, mode);
    ssize_t ignored = write(pipeEnds[1], &hr, sizeof hr);
    (void)ignored;
    // Ends the child without unwinding or exit handlers, so the inherited ScratchFolder does not
    // delete the parent's folder and buffered output is not printed twice.
    _exit(0);
  }
  // With the parent's copy of the write end still open, a child that died before writing would
  // leave the read below waiting forever.
  close(pipeEnds[1]);
  HRESULT hr = E_FAIL;
  // A short read means the child gave no answer; E_FAIL matches neither S_OK nor
  // STG_E_SHAREVIOLATION, so the caller's expectation fails.
  if (read(pipeEnds[0], &hr, sizeof hr) != sizeof hr) hr = E_FAIL;
  close(pipeEnds[0]);
  waitpid(child, nullptr, 0);
  return hr;
}

}  // namespace

TEST(CompoundFileSharing, AnOpenFileKeepsOutEveryOtherOpenUntilReleased) {
  ScratchFolder folder;
  std::string path = makeFile(folder);
  IStorage* holder = nullptr;
  ASSERT_EQ(S_OK, StgOpenStorage(wide(path).c_str(), nullptr, kOpenWrite, nullptr, 0, &holder));
  struct Case {
    DWORD mode;
  } cases[] = {{kOpenWrite}, {kOpenRead}, {STGM_READ | STGM_SHARE_DENY_WRITE}};
  // The last mode would share with other readers, yet the holder's exclusive open still refuses
  // it.
  for (const Case& c : cases) {
    EXPECT_EQ(STG_E_SHAREVIOLATION, tryOpen(path, c.mode)) << std::hex << c.mode;
    EXPECT_EQ(STG_E_SHAREVIOLATION, openFromChild(path, c.mode)) << std::hex << c.mode;
  }
  // kCreateMode contains STGM_CREATE, which replaces an existing file, so the refusal has to come
  // before any truncation.
  IStorage* replacement = nullptr;
  EXPECT_EQ(STG_E_SHAREVIOLATION, StgCreateDocfile(wide(path).c_str(), kCreateMode, 0, &replacement))
      << "creating over an open file must not empty it";
  EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), getStream(holder, "Keep"));
  holder->Release();
  EXPECT_EQ(S_OK, tryOpen(path, kOpenWrite));
  EXPECT_EQ(S_OK, openFromChild(path, kOpenWrite));
}

TEST(CompoundFileSharing, ACommitKeepsTheFileLockedAndALinkToItALink) {
  ScratchFolder folder;
  std::string target = makeFile(folder);
  std::string link = folder.file("link.stg");
  ASSERT_EQ(0, symlink(target.c_str(), link.c_str()));
  IStorage* holder = nullptr;
  ASSERT_EQ(S_OK, StgOpenStorage(wide(link).c_str(), nullptr, kOpenWrite, nullptr, 0, &holder));
  putStream(holder, "Added", {4, 5});
  ASSERT_EQ(S_OK, holder->Commit(STGC_DEFAULT));
  // Probing after the commit matters: if a commit swapped in a new file, a lock tied to the old
  // one would no longer protect either name.
  for (const std::string& path : {target, link}) {
    EXPECT_EQ(STG_E_SHAREVIOLATION, tryOpen(path, kOpenWrite)) << path;
    EXPECT_EQ(STG_E_SHAREVIOLATION, openFromChild(path, kOpenRead)) << path;
  }
  holder->Release();
  char resolved[4096];
  // readlink adds no terminator, so the string is built from the returned length; on a plain file
  // it would return -1.
  ssize_t length = readlink(link.c_str(), resolved, sizeof resolved - 1);
  ASSERT_GT(length, 0) << "the link is still a link";
  EXPECT_EQ(target, std::string(resolved, size_t(length)));
  IStorage* reader = nullptr;
  ASSERT_EQ(S_OK, StgOpenStorage(wide(target).c_str(), nullptr, kOpenRead, nullptr, 0, &reader));
  EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), getStream(reader, "Keep"));
  EXPECT_EQ((std::vector<uint8_t>{4, 5}), getStream(reader, "Added"));
  reader->Release();
}

TEST(CompoundFileSharing, ACommitRemovesTheTemporaryFileOfAWriterThatIsGone) {
  ScratchFolder folder;
  std::string path = makeFile(folder);
  // Yields a process id whose owner has ended. The child must also be reaped, because a zombie
  // still counts as an existing process.
  pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  // The name is the path, ".stg.", the writer's process id and a number: for process 4321,
  // shared.stg.stg.4321.1. The second name carries this process's own id, which is certain to be
  // running during the commit.
  std::string leftover = path + ".stg." + std::to_string(gone) + ".1";
  std::string running = path + ".stg." + std::to_string(getpid()) + ".999";
  writeFile(leftover, {1});
  writeFile(running, {2});
  IStorage* holder = nullptr;
  ASSERT_EQ(S_OK, StgOpenStorage(wide(path).c_str(), nullptr, kOpenWrite, nullptr, 0, &holder));
  putStream(holder, "Added", {4, 5});
  ASSERT_EQ(S_OK, holder->Commit(STGC_DEFAULT));
  holder->Release();
  EXPECT_NE(0, access(leftover.c_str(), F_OK)) << "the killed writer's file is removed";
  EXPECT_EQ(0, access(running.c_str(), F_OK)) << "a running writer's file is not";
}

TEST(CompoundFileSharing, ReadersThatDenyWritingShareTheFile) {
  ScratchFolder folder;
  std::string path = makeFile(folder);
  const DWORD reader = STGM_READ | STGM_SHARE_DENY_WRITE;
  IStorage* first = nullptr;
  ASSERT_EQ(S_OK, StgOpenStorage(wide(path).c_str(), nullptr, reader, nullptr, 0, &first));
  EXPECT_EQ(S_OK, tryOpen(path, reader));
  EXPECT_EQ(S_OK, openFromChild(path, reader));
  EXPECT_EQ(STG_E_SHAREVIOLATION, tryOpen(path, kOpenWrite));
  EXPECT_EQ(STG_E_SHAREVIOLATION, openFromChild(path, kOpenWrite));
  first->Release();
}

TEST(CompoundFileSharing, AnElementIsOpenOnceAtATime) {
  ScratchFolder folder;
  std::string path = makeFile(folder);
  IStorage* root = nullptr;
  ASSERT_EQ(S_OK, StgOpenStorage(wide(path).c_str(), nullptr, kOpenWrite, nullptr, 0, &root));
  IStream* stream = nullptr;
  ASSERT_EQ(S_OK, root->OpenStream(u"Keep", nullptr, kOpenWrite, 0, &stream));
  IStream* second = nullptr;
  EXPECT_EQ(STG_E_ACCESSDENIED, root->OpenStream(u"Keep", nullptr, kOpenRead, 0, &second));
  // The stream is still open here, so getting STG_E_INVALIDFLAG instead of STG_E_ACCESSDENIED
  // shows that the mode is judged first.
  EXPECT_EQ(STG_E_INVALIDFLAG, root->OpenStream(u"Keep", nullptr, STGM_READ | STGM_SHARE_DENY_NONE, 0, &second))
      << "elements open only exclusively";
  stream->Release();
  EXPECT_EQ(S_OK, root->OpenStream(u"Keep", nullptr, kOpenRead, 0, &second));
  second->Release();
  root->Release();
}
