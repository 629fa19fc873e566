// The path rule: separators, drive letters, case-insensitive matching; and the calls that hand
// out paths (current folder, full names, temporary names, short names).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "windows.h"
#include "winpath.h"

namespace {

// Makes a fresh, uniquely named folder. mkdtemp overwrites the X characters in the string's own
// buffer, so the pattern then holds the real name; a failure gives an empty string.
std::string makeFolder(const char* stem) {
  std::string pattern = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/" + stem + "-XXXXXX";
  if (!mkdtemp(&pattern[0])) return {};
  return pattern;
}

// Turns "/tmp/rule-x" into "C:\tmp\rule-x". Since the path rule drops the drive letter, the result
// names the same host folder.
std::string windowsForm(const std::string& host) {
  std::string result = "C:" + host;
  for (char& c : result)
    if (c == '/') c = '\\';
  return result;
}

TEST(PathRule, AFileCreatedAsOneCaseOpensAsAnother) {
  std::string folder = makeFolder("rule");
  ASSERT_FALSE(folder.empty());
  ASSERT_TRUE(CreateDirectoryA((folder + "/a").c_str(), nullptr));
  // Fixes the spelling on disk as a/B.TXT; every case below must be led back to exactly that.
  HANDLE h = CreateFileA((folder + "/a/B.TXT").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);

  struct Case {
    std::string windowsPath;
  } cases[] = {
      {folder + "/A\\b.txt"},
      {windowsForm(folder) + "\\A\\b.txt"},
      {"c:" + folder + "/a/b.TXT"},
      {folder + "//a\\\\B.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windowsPath);
    EXPECT_EQ(win32::hostPath(c.windowsPath.c_str()), folder + "/a/B.TXT");
    HANDLE again = CreateFileA(c.windowsPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(again, INVALID_HANDLE_VALUE);
    CloseHandle(again);
  }
  // A missing name keeps its spelling below the folder that was matched.
  EXPECT_EQ(win32::hostPath((folder + "\\A\\New\\File.Txt").c_str()), folder + "/a/New/File.Txt");
  // The drive letter goes and the rest is read from the host's root.
  EXPECT_EQ(win32::hostPath("C:\\ProgramData\\X"), "/ProgramData/X");
  EXPECT_EQ(win32::hostPath("relative\\name.txt"), "relative/name.txt");
  // A server share has no host path, which is reported as an empty string.
  EXPECT_EQ(win32::hostPath("\\\\server\\share\\file"), "");
}

// The program's names are Windows-1252, the file system's UTF-8: a name crosses in both
// directions, a name only found as raw single-byte bytes still opens, and a UTF-8 name 1252
// cannot show is listed with '?' and opened by no program name.
TEST(PathRule, NamesCrossBetweenWindows1252AndUtf8) {
  std::string folder = makeFolder("utf8");
  ASSERT_FALSE(folder.empty());
  auto touch = [](const std::string& host) {
    FILE* f = std::fopen(host.c_str(), "w");
    if (f) std::fclose(f);
    return f != nullptr;
  };
  ASSERT_TRUE(touch(folder + "/raw \xE8.txt"));          // written by a single-byte program
  ASSERT_TRUE(touch(folder + "/han \xE4\xB8\xAD.txt"));  // U+4E2D, which 1252 lacks
  // The byte E9 is e acute in 1252; on disk it must become the two bytes C3 A9, which the stat
  // call below looks for.
  HANDLE made = CreateFileA((folder + "/Liste \xE9.dbf").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(made, INVALID_HANDLE_VALUE);
  CloseHandle(made);
  struct stat info;
  EXPECT_EQ(stat((folder + "/Liste \xC3\xA9.dbf").c_str(), &info), 0) << "made under its UTF-8 name";

  struct Case {
    std::string programName;  // 1252
    std::string hostName;     // as found on disk; empty: opens nothing
  } cases[] = {
      {"Liste \xE9.dbf", "Liste \xC3\xA9.dbf"},
      {"LISTE \xC9.DBF", "Liste \xC3\xA9.dbf"},  // 1252 case rules on the narrowed name
      {"raw \xE8.txt", "raw \xE8.txt"},
      {"han ?.txt", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programName);
    std::string path = folder + "/" + c.programName;
    if (!c.hostName.empty()) {
      EXPECT_EQ(win32::hostPath(path.c_str()), folder + "/" + c.hostName);
    }
    // Both sides are truth values: the file is found exactly when the case names a host file. For
    // "han ?.txt" this is the only check, as hostPath is not compared there.
    EXPECT_EQ(GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES, !c.hostName.empty());
  }

  std::vector<std::string> listed;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((folder + "/*.*").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  do {
    // Leaves out the entries for the folder itself and its parent.
    if (found.cFileName[0] != '.') listed.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  // The listing is ordered without regard to case: h, L, r. Plain byte order would put "Liste"
  // first, since 'L' (0x4C) is below 'h' (0x68).
  EXPECT_EQ(listed, (std::vector<std::string>{"han ?.txt", "Liste \xE9.dbf", "raw \xE8.txt"}));
}

TEST(PathRule, ExactSpellingWinsOverOtherCases) {
  std::string folder = makeFolder("exact");
  // Needs a host file system that tells cases apart, or the second mkdir fails. "/DATA" is not
  // made first, so creation order cannot explain the last check.
  for (const char* name : {"/Data", "/DATA", "/data"}) ASSERT_EQ(mkdir((folder + name).c_str(), 0777), 0);
  EXPECT_EQ(win32::hostPath((folder + "/DATA").c_str()), folder + "/DATA");
  EXPECT_EQ(win32::hostPath((folder + "/dAtA").c_str()), folder + "/DATA");  // first in byte order
}

TEST(PathRule, CaseFoldingFollowsWindows1252) {
  EXPECT_EQ(win32::foldCase1252('A'), 'a');
  EXPECT_EQ(win32::foldCase1252(0xC9), 0xE9);  // E acute
  // The distance between the cases is not constant: 0x10 here, but 0x20 for the accented letter
  // above.
  EXPECT_EQ(win32::foldCase1252(0x8A), 0x9A);  // S caron
  // Adding 0x20 to the whole range would turn this into 0xF7, the division sign.
  EXPECT_EQ(win32::foldCase1252(0xD7), 0xD7);  // multiplication sign is no letter
  EXPECT_EQ(win32::compareNoCase1252("Caf\xC9", "caf\xE9"), 0);
  // '_' is 0x5F, between 'A' (0x41) and 'a' (0x61), so the result depends on folding to lower
  // case; folding to upper case would reverse it.
  EXPECT_LT(win32::compareNoCase1252("_", "A"), 0);  // '_' sorts before letters, as lower case
}

TEST(PathCalls, CurrentFolderAndFullNames) {
  std::string folder = makeFolder("cwd");
  // The current folder belongs to the whole process, so it is saved here and put back before the
  // test ends; otherwise later tests would resolve relative names elsewhere.
  char saved[MAX_PATH];
  ASSERT_GT(GetCurrentDirectoryA(MAX_PATH, saved), DWORD(0));
  ASSERT_TRUE(SetCurrentDirectoryA(windowsForm(folder).c_str()));
  char buffer[MAX_PATH];
  DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
  EXPECT_EQ(std::string(buffer, length), folder);
  // On success the count leaves out the terminator, but the size needed includes it, hence the +
  // 1.
  EXPECT_EQ(GetCurrentDirectoryA(3, buffer), DWORD(folder.size() + 1));  // too small: size needed

  char* filePart = nullptr;
  // "sub" is cancelled by ".." and "." is dropped, leaving x/name.txt below the current folder.
  // Neither sub nor x exists, so the name is worked out from the text alone.
  length = GetFullPathNameA("sub\\..\\x\\.\\name.txt", MAX_PATH, buffer, &filePart);
  EXPECT_EQ(std::string(buffer, length), folder + "/x/name.txt");
  ASSERT_NE(filePart, nullptr);
  // The file part points into the caller's buffer, at the last component.
  EXPECT_STREQ(filePart, "name.txt");
  length = GetFullPathNameA("D:\\Jobs\\List.dbf", MAX_PATH, buffer, nullptr);
  EXPECT_EQ(std::string(buffer, length), "/Jobs/List.dbf");
  ASSERT_TRUE(SetCurrentDirectoryA(saved));
  EXPECT_FALSE(SetCurrentDirectoryA((folder + "/missing").c_str()));
}

TEST(PathCalls, TemporaryNames) {
  char temp[MAX_PATH];
  DWORD length = GetTempPathA(MAX_PATH, temp);
  ASSERT_GT(length, DWORD(0));
  // The path ends in a separator, so a file name can be appended directly; the length counts it
  // but not the terminator.
  EXPECT_EQ(temp[length - 1], '/');
  EXPECT_EQ(std::string(temp, length - 1), std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp"));

  std::string folder = makeFolder("tempname");
  char name[MAX_PATH];
  // Only three characters of the prefix are used, so "VTRX" gives VTR. Passing 0 asks the call to
  // choose a number and create the file, which is what reserves the name.
  UINT unique = GetTempFileNameA(folder.c_str(), "VTRX", 0, name);
  ASSERT_NE(unique, UINT(0));
  char expected[MAX_PATH];
  snprintf(expected, sizeof expected, "%s/VTR%X.TMP", folder.c_str(), unique);
  EXPECT_STREQ(name, expected);
  EXPECT_NE(GetFileAttributesA(name), INVALID_FILE_ATTRIBUTES);  // created
  UINT second = GetTempFileNameA(folder.c_str(), "VTR", 0, name);
  EXPECT_NE(second, unique);

  // A number other than 0 is used as given, in upper-case hexadecimal, and returned unchanged.
  EXPECT_EQ(GetTempFileNameA(folder.c_str(), "ab", 0x1A2B, name), UINT(0x1A2B));
  EXPECT_EQ(std::string(name), folder + "/ab1A2B.TMP");
  EXPECT_EQ(GetFileAttributesA(name), INVALID_FILE_ATTRIBUTES);  // only named
  EXPECT_EQ(GetTempFileNameA((folder + "/missing").c_str(), "x", 0, name), UINT(0));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_DIRECTORY));
}

TEST(PathCalls, ShortNamesAreTheLongNamesAndDiskSpaceIsReported) {
  std::string folder = makeFolder("short");
  char buffer[MAX_PATH];
  std::string longName = windowsForm(folder);
  // The path comes back in its Windows spelling, drive letter and backslashes included, not in
  // host form.
  EXPECT_EQ(GetShortPathNameA(longName.c_str(), buffer, MAX_PATH), DWORD(longName.size()));
  EXPECT_EQ(std::string(buffer), longName);
  EXPECT_EQ(GetShortPathNameA((longName + "\\missing").c_str(), buffer, MAX_PATH), DWORD(0));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));

  ULARGE_INTEGER available, total, free;
  ASSERT_TRUE(GetDiskFreeSpaceExA(longName.c_str(), &available, &total, &free));
  EXPECT_GT(total.QuadPart, 0u);
  // The caller may be allowed less than what is free, for example through a quota or reserved
  // blocks, so equality cannot be expected.
  EXPECT_LE(available.QuadPart, free.QuadPart);
  EXPECT_LE(free.QuadPart, total.QuadPart);
}

}  // namespace
