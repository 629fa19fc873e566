// Files through handles (dispositions, sharing within the process, delete-on-close, I/O) and
// by name (move, copy, delete, folders).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "windows.h"

namespace {

// A fresh folder under TMPDIR for each test, and whole-file reads and writes through the calls.
class FileFolder : public ::testing::Test {
 protected:
  // A fatal failure here makes the framework skip the test body, so tests can rely on folder
  // naming an existing folder.
  void SetUp() override {
    std::string pattern = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/files-XXXXXX";
    ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
    folder = pattern;
  }
  std::string path(const char* name) const { return folder + "/" + name; }
  // Any earlier content is replaced. The handle shares nothing, so it is closed before returning;
  // otherwise the test's own opens would be refused. The ASSERT macros leave only this helper, not
  // the test that called it.
  void writeFile(const std::string& name, const std::string& content) {
    HANDLE h = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(h, content.data(), DWORD(content.size()), &written, nullptr));
    ASSERT_EQ(written, content.size());
    CloseHandle(h);
  }
  // Any failed open returns "<missing>", whatever the reason, and at most 256 bytes are read,
  // which is enough for the short contents used here. Sharing only reading lets it work beside
  // another reader but not beside a handle that writes.
  std::string readFile(const std::string& name) {
    HANDLE h = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return "<missing>";
    char buffer[256];
    DWORD got = 0;
    ReadFile(h, buffer, sizeof buffer, &got, nullptr);
    CloseHandle(h);
    return std::string(buffer, got);
  }
  std::string folder;
};

// The two empty classes share one fixture and only sort the tests into two named groups.
class FileCreate : public FileFolder {};
class FileNames : public FileFolder {};

TEST_F(FileCreate, DispositionsOnExistingAndMissingFiles) {
  // Opening and error are separate columns because an open can succeed and still set
  // ERROR_ALREADY_EXISTS, as CREATE_ALWAYS and OPEN_ALWAYS do on an existing file. The content
  // column tells those two apart: the first empties the file, the second keeps "old".
  struct Case {
    DWORD disposition;
    bool exists;
    bool opens;
    DWORD error;            // last error after the call
    const char* contentAfter;  // "<missing>" when no file is left
  } cases[] = {
      {CREATE_NEW, false, true, ERROR_SUCCESS, ""},
      {CREATE_NEW, true, false, ERROR_FILE_EXISTS, "old"},
      {CREATE_ALWAYS, false, true, ERROR_SUCCESS, ""},
      {CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, ""},
      {OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, "<missing>"},
      {OPEN_EXISTING, true, true, ERROR_SUCCESS, "old"},
      {OPEN_ALWAYS, false, true, ERROR_SUCCESS, ""},
      {OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "old"},
      {TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, "<missing>"},
      {TRUNCATE_EXISTING, true, true, ERROR_SUCCESS, ""},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(index));
    // The increment comes after the trace has used the number, so case 3 works on file "d3". A
    // file of its own keeps each row free of what earlier rows left behind.
    std::string name = path(("d" + std::to_string(index++)).c_str());
    if (c.exists) writeFile(name, "old");
    HANDLE h = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, c.disposition, 0, nullptr);
    // The code is saved at once, since CloseHandle and readFile below may change it. Nothing
    // resets it before the open, so rows with ERROR_SUCCESS also require a successful open to
    // leave that value.
    DWORD error = GetLastError();
    EXPECT_EQ(h != INVALID_HANDLE_VALUE, c.opens);
    EXPECT_EQ(error, c.error);
    // The handle was opened with no sharing, so readFile would be refused and report "<missing>"
    // if it stayed open.
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    EXPECT_EQ(readFile(name), c.contentAfter);
  }
  SetLastError(0);
  // Here the parent folder is missing, which is told apart from a missing file in an existing
  // folder: ERROR_PATH_NOT_FOUND, not ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(CreateFileA(path("no/such/folder/x").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
}

TEST_F(FileCreate, SharingIsRefusedWhereWindowsRefusesIt) {
  // The check runs both ways: each handle's access must be allowed by the other's share flags. In
  // the fifth row the first handle shares reading and the second only reads, yet the open fails
  // because the second does not share the writing that the first already has.
  struct Case {
    DWORD firstAccess, firstShare, secondAccess, secondShare;
    bool secondOpens;
  } cases[] = {
      {GENERIC_READ, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, true},
      {GENERIC_READ, 0, GENERIC_READ, FILE_SHARE_READ, false},
      {GENERIC_READ, FILE_SHARE_READ, GENERIC_WRITE, FILE_SHARE_READ, false},
      {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, GENERIC_WRITE, FILE_SHARE_READ, true},
      {GENERIC_WRITE, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, false},  // must share write
      {GENERIC_WRITE, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, true},
      {GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, GENERIC_READ | GENERIC_WRITE,
       FILE_SHARE_READ | FILE_SHARE_WRITE, true},
      {0, 0, GENERIC_READ | GENERIC_WRITE, 0, true},  // an attributes-only open blocks nothing
      {GENERIC_READ, FILE_SHARE_READ, DELETE, FILE_SHARE_READ, false},
      {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, DELETE, FILE_SHARE_READ, true},
  };
  std::string name = path("shared.txt");
  writeFile(name, "data");
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(index++));
    HANDLE first = CreateFileA(name.c_str(), c.firstAccess, c.firstShare, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(first, INVALID_HANDLE_VALUE);
    HANDLE second = CreateFileA(name.c_str(), c.secondAccess, c.secondShare, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(second != INVALID_HANDLE_VALUE, c.secondOpens);
    if (second == INVALID_HANDLE_VALUE)
      EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
    else
      CloseHandle(second);
    // Both handles of a row are closed before the next row, because a handle left open would take
    // part in the next sharing check.
    CloseHandle(first);
  }
  // A refused CREATE_ALWAYS must not have truncated the file that the other handle holds.
  HANDLE holder = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr),
            INVALID_HANDLE_VALUE);
  // readFile can open the file beside the holder because both only read and both share reading.
  EXPECT_EQ(readFile(name), "data");
  // Nor can the held file be deleted or moved away.
  EXPECT_FALSE(DeleteFileA(name.c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
  // Deleting and renaming both need the holder to share deletion, and it shares only reading. Once
  // it is closed, the same delete succeeds.
  EXPECT_FALSE(MoveFileA(name.c_str(), path("moved.txt").c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
  CloseHandle(holder);
  EXPECT_TRUE(DeleteFileA(name.c_str()));
}

TEST_F(FileCreate, DeleteOnCloseWaitsForTheLastHandle) {
  std::string name = path("scratch.tmp");
  HANDLE first = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                             nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  ASSERT_NE(first, INVALID_HANDLE_VALUE);
  // The second open has to share writing and deletion, because the first handle has write access
  // and its delete-on-close flag counts as delete access.
  HANDLE second = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(second, INVALID_HANDLE_VALUE);
  CloseHandle(first);
  // Closing the handle that carried the flag is not enough: the name stays while the second handle
  // is open and goes when that one closes.
  EXPECT_NE(GetFileAttributesA(name.c_str()), INVALID_FILE_ATTRIBUTES);
  CloseHandle(second);
  EXPECT_EQ(GetFileAttributesA(name.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FileCreate, ReadOnlyAttributeRefusesWritingAndDeleting) {
  std::string name = path("locked.txt");
  writeFile(name, "keep");
  ASSERT_TRUE(SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(GetFileAttributesA(name.c_str()) & FILE_ATTRIBUTE_READONLY, DWORD(FILE_ATTRIBUTE_READONLY));
  // The attribute refuses an open for writing with ERROR_ACCESS_DENIED, not a sharing error, as no
  // other handle is open. Opening for reading still works, as readFile shows below.
  EXPECT_EQ(CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(DeleteFileA(name.c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  EXPECT_EQ(readFile(name), "keep");
  ASSERT_TRUE(SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL));
  // FILE_ATTRIBUTE_NORMAL clears the read-only attribute but is not what comes back: a plain file
  // reports FILE_ATTRIBUTE_ARCHIVE. The delete below depends on this clearing.
  EXPECT_EQ(GetFileAttributesA(name.c_str()), DWORD(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_TRUE(DeleteFileA(name.c_str()));
  EXPECT_EQ(GetFileAttributesA(folder.c_str()), DWORD(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_EQ(GetFileAttributesA(name.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

TEST_F(FileCreate, PointerSizeAndEndOfFile) {
  std::string name = path("pointer.bin");
  HANDLE h = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD written;
  ASSERT_TRUE(WriteFile(h, "0123456789", 10, &written, nullptr));
  // Writing ten bytes left the pointer at 10, so moving back 4 gives 6.
  EXPECT_EQ(SetFilePointer(h, -4, nullptr, FILE_CURRENT), DWORD(6));
  EXPECT_EQ(SetFilePointer(h, 2, nullptr, FILE_BEGIN), DWORD(2));
  char buffer[4];
  DWORD got;
  ASSERT_TRUE(ReadFile(h, buffer, 3, &got, nullptr));
  // The buffer has no terminating zero, so the string is built from the count read. Three bytes
  // from position 2 are "234", which leaves the pointer at 5.
  EXPECT_EQ(std::string(buffer, got), "234");
  // A negative position fails and leaves the pointer where it was.
  EXPECT_EQ(SetFilePointer(h, -100, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NEGATIVE_SEEK));
  // A move of 0 from the current position changes nothing and reports where the pointer is.
  EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), DWORD(5));
  // With a high part the distance is 64-bit; 0xFFFFFFFF is then a valid low part.
  LONG high = 0;
  // As a LONG this distance is -1, but with a high part of 0 it means position 4294967295. The
  // returned low part then equals INVALID_SET_FILE_POINTER, so only GetLastError tells success
  // from failure.
  EXPECT_EQ(SetFilePointer(h, LONG(0xFFFFFFFF), &high, FILE_BEGIN), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), DWORD(NO_ERROR));
  EXPECT_EQ(high, 0);
  high = 1;
  // The high part is both input and output: 1 * 4294967296 + 16 is position 4294967312, returned
  // as low part 16 and high part 1.
  EXPECT_EQ(SetFilePointer(h, 16, &high, FILE_BEGIN), DWORD(16));
  EXPECT_EQ(high, 1);
  // Without one, a result past 4 GB cannot be reported.
  LARGE_INTEGER far;
  far.QuadPart = 0;
  ASSERT_TRUE(SetFilePointerEx(h, far, nullptr, FILE_BEGIN));
  ASSERT_TRUE(SetFilePointer(h, 0x7FFFFFFF, nullptr, FILE_BEGIN) == DWORD(0x7FFFFFFF));
  // 0x7FFFFFFF twice is 0xFFFFFFFE, which still fits in 32 bits. Two more would be 0x100000000,
  // which does not fit, so the next call must fail with an error set.
  EXPECT_EQ(SetFilePointer(h, 0x7FFFFFFF, nullptr, FILE_CURRENT), DWORD(0xFFFFFFFE));
  EXPECT_EQ(SetFilePointer(h, 2, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_NE(GetLastError(), DWORD(NO_ERROR));

  far.QuadPart = 4;
  LARGE_INTEGER now;
  ASSERT_TRUE(SetFilePointerEx(h, far, &now, FILE_BEGIN));
  EXPECT_EQ(now.QuadPart, 4);
  // The file is cut at the current pointer, so the move to 4 has to come first; ten bytes become
  // four. The far seeks above did not make the file longer, since nothing was written there.
  ASSERT_TRUE(SetEndOfFile(h));
  // Starting from 7 shows that the call really writes the high part, rather than leaving a zero
  // that was already there.
  DWORD sizeHigh = 7;
  EXPECT_EQ(GetFileSize(h, &sizeHigh), DWORD(4));
  EXPECT_EQ(sizeHigh, DWORD(0));
  LARGE_INTEGER size;
  ASSERT_TRUE(GetFileSizeEx(h, &size));
  EXPECT_EQ(size.QuadPart, 4);
  EXPECT_TRUE(FlushFileBuffers(h));
  ASSERT_TRUE(ReadFile(h, buffer, 4, &got, nullptr));  // at end of file: success, nothing read
  EXPECT_EQ(got, DWORD(0));
  CloseHandle(h);

  HANDLE readOnly = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // The access asked for at open decides this, not the file's attributes: the file itself is
  // writable.
  EXPECT_FALSE(WriteFile(readOnly, "x", 1, &written, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  CloseHandle(readOnly);
  // A closed handle must be recognised as invalid, not lead to a read through whatever it used to
  // refer to.
  EXPECT_FALSE(ReadFile(readOnly, buffer, 1, &got, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

TEST_F(FileCreate, TimesAndInformation) {
  std::string name = path("dated.txt");
  writeFile(name, "12345");
  HANDLE h = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // 2001-02-03 04:05:06 UTC in 100-ns ticks since 1601.
  ULARGE_INTEGER ticks;
  // 981173106 is the time in seconds since 1970 and 11644473600 the seconds from 1601 to 1970. The
  // sum, 12625646706, times ten million ticks per second gives 126256467060000000. It is a whole
  // second, so a file system with coarse times can still return it exactly.
  ticks.QuadPart = (981173106ULL + 11644473600ULL) * 10000000ULL;
  FILETIME written{ticks.LowPart, ticks.HighPart};
  // Null pointers leave the creation and access times alone. No write follows, so the date set
  // here is still in place when it is read back.
  ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &written));
  FILETIME creation, access, lastWrite;
  ASSERT_TRUE(GetFileTime(h, &creation, &access, &lastWrite));
  EXPECT_EQ(lastWrite.dwLowDateTime, written.dwLowDateTime);
  EXPECT_EQ(lastWrite.dwHighDateTime, written.dwHighDateTime);
  BY_HANDLE_FILE_INFORMATION info;
  ASSERT_TRUE(GetFileInformationByHandle(h, &info));
  EXPECT_EQ(info.nFileSizeLow, DWORD(5));
  EXPECT_EQ(info.nNumberOfLinks, DWORD(1));
  EXPECT_EQ(info.ftLastWriteTime.dwLowDateTime, written.dwLowDateTime);
  EXPECT_EQ(info.dwFileAttributes, DWORD(FILE_ATTRIBUTE_ARCHIVE));
  CloseHandle(h);
}

// A file opened through a link in a folder reached by a link is named by its own path; a buffer
// too small is told the size it needs.
TEST_F(FileNames, TheFinalPathOfAHandleResolvesEveryLink) {
  ASSERT_EQ(mkdir(path("real").c_str(), 0755), 0);
  writeFile(path("real/list.dbf"), "x");
  ASSERT_EQ(symlink(path("real").c_str(), path("folder").c_str()), 0);
  // A relative link target is looked up from the link's own folder, so this leads to
  // real/list.dbf.
  ASSERT_EQ(symlink("list.dbf", path("real/link.dbf").c_str()), 0);
  char resolved[4096];
  // The expected path comes from realpath rather than path(), because the temporary folder may
  // itself be reached through a link.
  ASSERT_NE(realpath(path("real/list.dbf").c_str(), resolved), nullptr);
  const std::string expected = resolved;
  // An access of 0 asks for neither reading nor writing, which is enough to query the name.
  HANDLE h = CreateFileA(path("folder/link.dbf").c_str(), 0, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  char small[4];
  // The two results count differently: a buffer that is too small returns the size needed with the
  // terminating zero, while success returns the length without it. A path of 30 characters gives
  // 31 here and 30 below.
  EXPECT_EQ(GetFinalPathNameByHandleA(h, small, sizeof small, FILE_NAME_NORMALIZED), DWORD(expected.size() + 1));
  char final[4096];
  ASSERT_EQ(GetFinalPathNameByHandleA(h, final, sizeof final, FILE_NAME_NORMALIZED), DWORD(expected.size()));
  EXPECT_EQ(std::string(final), expected);
  CloseHandle(h);
  EXPECT_EQ(GetFinalPathNameByHandleA(h, final, sizeof final, FILE_NAME_NORMALIZED), DWORD(0)) << "a closed handle";
}

TEST_F(FileNames, MoveFileNeverReplacesAnExistingTarget) {
  writeFile(path("source.txt"), "new");
  writeFile(path("target.txt"), "old");
  EXPECT_FALSE(MoveFileA(path("source.txt").c_str(), path("target.txt").c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  // A target that differs only in case is the same existing file on Windows.
  EXPECT_FALSE(MoveFileA(path("source.txt").c_str(), path("TARGET.TXT").c_str()));
  // MoveFileExA without flags is as strict as MoveFileA. The two reads that follow check that none
  // of the refused moves changed either file.
  EXPECT_FALSE(MoveFileExA(path("source.txt").c_str(), path("target.txt").c_str(), 0));
  EXPECT_EQ(readFile(path("target.txt")), "old");
  EXPECT_EQ(readFile(path("source.txt")), "new");

  EXPECT_TRUE(MoveFileExA(path("source.txt").c_str(), path("target.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(readFile(path("target.txt")), "new");
  EXPECT_EQ(readFile(path("source.txt")), "<missing>");

  EXPECT_TRUE(MoveFileA(path("target.txt").c_str(), path("free.txt").c_str()));
  EXPECT_EQ(readFile(path("free.txt")), "new");
  EXPECT_FALSE(MoveFileA(path("target.txt").c_str(), path("other.txt").c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

TEST_F(FileNames, MoveFileCanChangeOnlyTheCase) {
  writeFile(path("report.txt"), "r");
  ASSERT_TRUE(MoveFileA(path("report.txt").c_str(), path("Report.TXT").c_str()));
  WIN32_FIND_DATAA data;
  // The search uses the old spelling and still finds the file, but returns the name as stored in
  // the folder. That shows the case was changed, and that the file was not taken for an existing
  // target blocking its own move.
  HANDLE find = FindFirstFileA(path("report.txt").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_STREQ(data.cFileName, "Report.TXT");
  FindClose(find);
}

TEST_F(FileNames, CopyFileHonoursFailIfExists) {
  writeFile(path("a.txt"), "first");
  writeFile(path("b.txt"), "second");
  // The last argument means "fail if the target exists": TRUE protects b.txt here, while FALSE
  // below overwrites it.
  EXPECT_FALSE(CopyFileA(path("a.txt").c_str(), path("b.txt").c_str(), TRUE));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_EXISTS));
  EXPECT_EQ(readFile(path("b.txt")), "second");
  EXPECT_TRUE(CopyFileA(path("a.txt").c_str(), path("b.txt").c_str(), FALSE));
  EXPECT_EQ(readFile(path("b.txt")), "first");
  EXPECT_TRUE(CopyFileA(path("a.txt").c_str(), path("c.txt").c_str(), TRUE));
  EXPECT_EQ(readFile(path("c.txt")), "first");
  EXPECT_FALSE(CopyFileA(path("missing.txt").c_str(), path("d.txt").c_str(), FALSE));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  // A copy whose source is missing must not leave an empty target behind.
  EXPECT_EQ(GetFileAttributesA(path("d.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FileNames, FoldersAreMadeAndRemoved) {
  std::string sub = path("sub");
  EXPECT_TRUE(CreateDirectoryA(sub.c_str(), nullptr));
  EXPECT_FALSE(CreateDirectoryA(sub.c_str(), nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  EXPECT_FALSE(CreateDirectoryA(path("none/sub").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
  writeFile(sub + "/inside.txt", "x");
  // Only an empty folder can be removed, so the file inside has to be deleted before the second
  // attempt.
  EXPECT_FALSE(RemoveDirectoryA(sub.c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_DIR_NOT_EMPTY));
  // DeleteFileA does not remove folders, and refuses with ERROR_ACCESS_DENIED rather than
  // reporting a missing file.
  EXPECT_FALSE(DeleteFileA(sub.c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(DeleteFileA((sub + "/inside.txt").c_str()));
  EXPECT_TRUE(RemoveDirectoryA(sub.c_str()));
  EXPECT_EQ(GetFileAttributesA(sub.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Moving to another file system copies; needs a second one (/dev/shm) to be a different device.
TEST_F(FileNames, MoveAcrossDevicesCopiesOnlyWhenAllowed) {
  struct stat here, there;
  // Equal device numbers would make the move a plain rename and leave the copy path untested, so
  // the test is skipped then, as it is when either folder cannot be examined.
  if (stat(folder.c_str(), &here) != 0 || stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
    GTEST_SKIP() << "needs /dev/shm on a file system other than TMPDIR's";
  // The process id keeps runs at the same time from using one name. The file lies outside the
  // test's folder, so the test deletes it itself at the end.
  std::string target = "/dev/shm/vantrel-move-" + std::to_string(getpid()) + ".txt";
  writeFile(path("travel.txt"), "trip");
  EXPECT_FALSE(MoveFileExA(path("travel.txt").c_str(), target.c_str(), 0));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_SAME_DEVICE));
  // MoveFileA permits the copy that MoveFileExA refused without MOVEFILE_COPY_ALLOWED. The source
  // must be gone afterwards, so the result is still a move.
  EXPECT_TRUE(MoveFileA(path("travel.txt").c_str(), target.c_str()));
  EXPECT_EQ(readFile(target), "trip");
  EXPECT_EQ(readFile(path("travel.txt")), "<missing>");
  writeFile(path("again.txt"), "second");
  EXPECT_FALSE(MoveFileA(path("again.txt").c_str(), target.c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  // Both flags are needed: one permits replacing the target, the other permits copying to the
  // other device.
  EXPECT_TRUE(MoveFileExA(path("again.txt").c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED));
  EXPECT_EQ(readFile(target), "second");
  DeleteFileA(target.c_str());
}

}  // namespace
