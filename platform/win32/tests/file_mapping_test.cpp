// File mappings: shared read and write views, copy-on-write views that leave the file alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "windows.h"

namespace {

// Gives each test its own new folder with a 14-byte file, so what one test writes can't reach
// another.
class FileMapping : public ::testing::Test {
 protected:
  void SetUp() override {
    name = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/mapping-XXXXXX";
    ASSERT_NE(mkdtemp(&name[0]), nullptr);
    // Until this line name is the folder; from here on it is the file.
    name += "/mapped.bin";
    HANDLE h = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    WriteFile(h, "hello, mapping", 14, nullptr, nullptr);
    CloseHandle(h);
  }
  // Reads the file afresh through its own handle, so it shows what the views left in the file and
  // not a view's private pages. The string is built from the count read because the buffer has no
  // terminator; at most 64 bytes come back.
  std::string content() {
    HANDLE h = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    char buffer[64];
    DWORD got = 0;
    ReadFile(h, buffer, sizeof buffer, &got, nullptr);
    CloseHandle(h);
    return std::string(buffer, got);
  }
  std::string name;
};

TEST_F(FileMapping, CopyOnWriteNeedsOnlyReadAccessAndLeavesTheFile) {
  HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // A read-write mapping needs a file handle with write access. Failure here is a null handle, not
  // INVALID_HANDLE_VALUE as with CreateFileA.
  EXPECT_EQ(CreateFileMappingA(file, nullptr, PAGE_READWRITE, 0, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  // A maximum size of 0, 0 takes the size of the file.
  HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_WRITECOPY, 0, 0, nullptr);
  ASSERT_NE(mapping, nullptr);
  CloseHandle(file);  // the mapping keeps the file

  char* view = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_COPY, 0, 0, 0));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(std::string(view, 14), "hello, mapping");
  // The write goes to a private copy of the page: this view then reads "HELLO", while the second
  // view of the same mapping still reads "hello".
  std::memcpy(view, "HELLO", 5);
  EXPECT_EQ(std::string(view, 14), "HELLO, mapping");
  const char* readView = static_cast<const char*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 5));
  ASSERT_NE(readView, nullptr);
  EXPECT_EQ(std::string(readView, 5), "hello");
  // A copy-on-write mapping can't give out a view that writes through to the file.
  EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0), nullptr);
  CloseHandle(mapping);  // views outlive the mapping handle
  EXPECT_EQ(std::string(view, 5), "HELLO");
  EXPECT_TRUE(UnmapViewOfFile(view));
  EXPECT_TRUE(UnmapViewOfFile(readView));
  // The first unmap ended the view, so the same address is refused the second time.
  EXPECT_FALSE(UnmapViewOfFile(view));
  EXPECT_EQ(content(), "hello, mapping");
}

TEST_F(FileMapping, WriteViewsChangeTheFile) {
  HANDLE file = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_READWRITE, 0, 0, nullptr);
  ASSERT_NE(mapping, nullptr);
  char* view = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
  ASSERT_NE(view, nullptr);
  // "hello, " is 7 bytes long, so offset 7 replaces exactly "mapping" and the file keeps its 14
  // bytes.
  std::memcpy(view + 7, "MAPPING", 7);
  EXPECT_TRUE(UnmapViewOfFile(view));
  EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_READ, 0, 100, 0), nullptr);  // not aligned
  EXPECT_EQ(GetLastError(), DWORD(ERROR_MAPPED_ALIGNMENT));
  CloseHandle(mapping);
  // The file was opened with share mode 0, so it has to be closed before content() can open it
  // again.
  CloseHandle(file);
  EXPECT_EQ(content(), "hello, MAPPING");

  HANDLE empty = CreateFileA((name + ".empty").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  // With size 0, 0 the mapping would be as long as the file, and an empty file leaves nothing to
  // map.
  EXPECT_EQ(CreateFileMappingA(empty, nullptr, PAGE_READONLY, 0, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_INVALID));
  CloseHandle(empty);

  // INVALID_HANDLE_VALUE asks for memory with no file of the caller's behind it, so the size must
  // be given. Index 4095 below is its last byte.
  HANDLE memory = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, nullptr);
  ASSERT_NE(memory, nullptr);
  char* scratch = static_cast<char*>(MapViewOfFile(memory, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  ASSERT_NE(scratch, nullptr);
  scratch[4095] = 'z';
  EXPECT_TRUE(UnmapViewOfFile(scratch));
  EXPECT_TRUE(CloseHandle(memory));
}

}  // namespace
