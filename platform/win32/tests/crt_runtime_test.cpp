// The C runtime names: rand/srand's Windows sequence, path splitting and joining, compares,
// _access and _unlink with the read-only attribute.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "windows.h"

namespace {

// The Windows generator steps seed = seed * 214013 + 2531011 and returns bits 16 to 30. Seed 1
// gives 2745024, and 2745024 >> 16 is 41, the first expected value.
TEST(CrtRand, IsTheWindowsFifteenBitGenerator) {
  srand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int value : expected) EXPECT_EQ(rand(), value);
  EXPECT_EQ(RAND_MAX, 32767);
  // The seed is per thread and starts at 1, as in the Windows runtime.
  srand(12345);
  // The new thread never calls srand, so it must return 41, the first value for seed 1, and not be
  // moved by the 12345 set on this thread. The join makes the result readable here.
  int fromOtherThread = 0;
  std::thread([&] { fromOtherThread = rand(); }).join();
  EXPECT_EQ(fromOtherThread, 41);
  srand(unsigned(-3));  // negative seeds, as the sampler uses, wrap like the unsigned seed
  int first = rand();
  srand(0xFFFFFFFDu);
  EXPECT_EQ(rand(), first);
}

TEST(CrtPaths, SplitPath) {
  // The directory keeps its closing separator, and the extension starts at the last dot after that
  // separator, so the dot in "v.t" belongs to the folder. A name that starts with its only dot is
  // all extension.
  struct Case {
    const char* path;
    const char* drive;
    const char* dir;
    const char* fname;
    const char* ext;
  } cases[] = {
      {"C:\\Jobs\\May\\list.dbf", "C:", "\\Jobs\\May\\", "list", ".dbf"},
      {"list.tar.gz", "", "", "list.tar", ".gz"},
      {"D:name", "D:", "", "name", ""},
      {"/usr/share/v.t/README", "", "/usr/share/v.t/", "README", ""},
      {"folder\\", "", "folder\\", "", ""},
      {".profile", "", "", "", ".profile"},
  };
  for (const Case& c : cases) {
    char drive[_MAX_DRIVE], dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
    _splitpath(c.path, drive, dir, fname, ext);
    EXPECT_STREQ(drive, c.drive) << c.path;
    EXPECT_STREQ(dir, c.dir) << c.path;
    EXPECT_STREQ(fname, c.fname) << c.path;
    EXPECT_STREQ(ext, c.ext) << c.path;
  }
  char fname[_MAX_FNAME];
  _splitpath("C:\\a\\b.c", nullptr, nullptr, fname, nullptr);  // any part may be left out
  EXPECT_STREQ(fname, "b");
}

TEST(CrtPaths, MakePath) {
  // Joining adds only what is missing: a colon after the drive, a separator after the directory, a
  // dot before the extension. "out/" already ends in a separator, so no backslash follows. Null
  // and empty parts are both left out.
  struct Case {
    const char *drive, *dir, *fname, *ext, *expected;
  } cases[] = {
      {"C", "\\Jobs", "list", "dbf", "C:\\Jobs\\list.dbf"},
      {"C:", "\\Jobs\\", "list", ".dbf", "C:\\Jobs\\list.dbf"},
      {"", "out/", "report", "", "out/report"},
      {nullptr, nullptr, "name", nullptr, "name"},
  };
  for (const Case& c : cases) {
    char path[_MAX_PATH];
    _makepath(path, c.drive, c.dir, c.fname, c.ext);
    EXPECT_STREQ(path, c.expected);
  }
}

TEST(CrtStrings, CompareWithoutCaseAndParse64) {
  EXPECT_EQ(_stricmp("Section", "SECTION"), 0);
  EXPECT_LT(_stricmp("abc", "ABD"), 0);
  EXPECT_GT(_stricmp("b", "A"), 0);
  // '_' is 0x5F, between 'A' (0x41) and 'a' (0x61), so folding to upper case would reverse this
  // result.
  EXPECT_LT(_stricmp("_x", "ax"), 0);  // lower-case folding, as Windows
  // 0xC0 and 0xE0 are the two cases of one accented letter in the Windows Latin code page, so
  // folding must reach beyond ASCII.
  EXPECT_EQ(_stricmp("\xC0RE", "\xE0re"), 0);
  EXPECT_EQ(_strnicmp("Option1", "OPTION2", 6), 0);
  EXPECT_NE(_strnicmp("Option1", "OPTION2", 7), 0);
  EXPECT_EQ(_strtoui64("18446744073709551615", nullptr, 10), 18446744073709551615ULL);
  EXPECT_EQ(_strtoui64("ffFF0000ffff0000", nullptr, 16), 0xFFFF0000FFFF0000ULL);
}

TEST(CrtFiles, AccessStatAndUnlinkFollowTheWindowsRuntime) {
  std::string folder = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/crt-XXXXXX";
  // mkdtemp overwrites the X's inside the string, so folder holds the real name from here on.
  ASSERT_NE(mkdtemp(&folder[0]), nullptr);
  std::string name = folder + "/Config.INI";
  HANDLE h = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  WriteFile(h, "[a]\r\n", 5, nullptr, nullptr);
  CloseHandle(h);
  // The file is reached through a backslash and other letter case, so these calls must resolve
  // both to the stored name.
  std::string otherCase = folder + "\\config.ini";
  EXPECT_EQ(_access(otherCase.c_str(), 0), 0);
  EXPECT_EQ(_access(otherCase.c_str(), 2), 0);
  EXPECT_EQ(_access((folder + "/missing.ini").c_str(), 0), -1);
  EXPECT_EQ(errno, ENOENT);
  struct _stat info;
  ASSERT_EQ(_stat(otherCase.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, 5);
  EXPECT_TRUE(info.st_mode & _S_IFREG);

  ASSERT_TRUE(SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_READONLY));
  // Mode 2 asks for write permission, while mode 0 above asks only whether the file exists.
  EXPECT_EQ(_access(otherCase.c_str(), 2), -1);
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(_unlink(otherCase.c_str()), -1);
  EXPECT_EQ(errno, EACCES);
  ASSERT_TRUE(SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(_unlink(otherCase.c_str()), 0);
  EXPECT_EQ(_unlink(otherCase.c_str()), -1);
  EXPECT_EQ(errno, ENOENT);

  char* temporary = _tempnam(folder.c_str(), "vt");
  ASSERT_NE(temporary, nullptr);
  std::string temporaryName(temporary);
  free(temporary);
  // The temporary folder of the environment comes first, the folder asked for second.
  std::string expectedFolder = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : folder;
  // rfind with position 0 can match only at the start, so a result of 0 means the name begins with
  // this prefix.
  EXPECT_EQ(temporaryName.rfind(expectedFolder + "/vt", 0), 0u) << temporaryName;
  EXPECT_EQ(_access(temporaryName.c_str(), 0), -1);  // named, not created
  EXPECT_EQ(_setmaxstdio(2048), 2048);
}

}  // namespace
