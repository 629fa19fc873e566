// Windows wildcard patterns and the FindFirstFileA / FindNextFileA walk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "windows.h"

namespace {

TEST(FindPattern, MatchesAsWindowsDoes) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*", "anything.txt", true},      {"*.*", "noextension", true},  {"*.*", "a.b.c", true},
      {"*.txt", "LIST.TXT", true},      {"*.txt", "list.txt.bak", false}, {"*.dbf", "list.dbx", false},
      {"list.*", "list", true},         {"list.*", "LIST.DBF", true},  {"l?st.dbf", "LAST.DBF", true},
      {"l?st.dbf", "lst.dbf", false},   {"a?", "a", true},             {"a?", "abc", false},
      {"???.txt", "ab.txt", true},      {"job*.tmp", "JOB42.TMP", true}, {"job*.tmp", "ajob.tmp", false},
      {"caf\xC9.*", "caf\xE9.txt", true}, {"exact.txt", "EXACT.TXT", true}, {"exact.txt", "exact.txt2", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(win32::matchesWindowsPattern(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
}

TEST(FindFiles, WalksTheMatchingNamesInCaseInsensitiveOrder) {
  std::string folder = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/find-XXXXXX";
  // mkdtemp writes the unique name over the X's in place, so folder holds the real path only from
  // here on.
  ASSERT_NE(mkdtemp(&folder[0]), nullptr);
  for (const char* name : {"b.dbf", "A.DBF", "c.txt", "README"}) {
    HANDLE h = CreateFileA((folder + "/" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // These three bytes are the file size expected further down.
    WriteFile(h, "xyz", 3, nullptr, nullptr);
    CloseHandle(h);
  }
  ASSERT_TRUE(CreateDirectoryA((folder + "/Sub").c_str(), nullptr));

  // Returns an empty list when the search can't start, which then shows up as a mismatch in the
  // caller's comparison.
  auto walk = [&](const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileA has already filled data with the first match, so it is recorded before the
    // next one is asked for.
    do names.push_back(data.cFileName);
    while (FindNextFileA(find, &data));
    // Read before FindClose, which could replace the thread's last error.
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(find));
    return names;
  };
  EXPECT_EQ(walk(folder + "\\*.dbf"), (std::vector<std::string>{"A.DBF", "b.dbf"}));
  // Byte order would put "README" and "Sub" before "b.dbf"; ignoring case puts them last.
  EXPECT_EQ(walk(folder + "/*.*"), (std::vector<std::string>{".", "..", "A.DBF", "b.dbf", "c.txt", "README", "Sub"}));
  // Without a wildcard, the name still comes back as spelled on disk, not as asked for.
  EXPECT_EQ(walk(folder + "/readme"), (std::vector<std::string>{"README"}));

  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((folder + "/s*").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, DWORD(FILE_ATTRIBUTE_DIRECTORY));
  FindClose(find);
  find = FindFirstFileA((folder + "/c.TXT").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_EQ(data.nFileSizeLow, DWORD(3));
  EXPECT_EQ(data.cAlternateFileName[0], '\0');
  EXPECT_TRUE(CloseHandle(find));  // a search handle is a kernel handle like any other

  EXPECT_EQ(FindFirstFileA((folder + "/*.zip").c_str(), &data), INVALID_HANDLE_VALUE);
  // An existing folder with no match and a missing folder give different errors.
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(FindFirstFileA((folder + "/none/*").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
}

}  // namespace
