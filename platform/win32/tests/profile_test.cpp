#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "windows.h"

namespace {

// An INI file of its own for each test, under TMPDIR.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/profile-" + info->name() + "-" + std::to_string(getpid());
    ASSERT_EQ(system(("rm -rf '" + folder_ + "' && mkdir -p '" + folder_ + "'").c_str()), 0);
    file_ = folder_ + "/settings.ini";
  }
  void TearDown() override { system(("rm -rf '" + folder_ + "'").c_str()); }

  void writeFile(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  std::string readFile() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string get(const char* section, const char* key, const char* fallback = "") {
    char buffer[256];
    DWORD n = GetPrivateProfileStringA(section, key, fallback, buffer, sizeof buffer, file_.c_str());
    return std::string(buffer, n);
  }

  std::string folder_;
  std::string file_;
};

std::set<std::string> entriesOf(const std::string& folder) {
  std::set<std::string> names;
  DIR* dir = opendir(folder.c_str());
  while (dirent* entry = dir ? readdir(dir) : nullptr)
    if (entry->d_name[0] != '.') names.insert(entry->d_name);
  if (dir) closedir(dir);
  return names;
}

// A literal with its embedded NULs.
template <size_t N>
std::string bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

const char* const kSample =
    "; settings of the test\r\n"
    "[General]\r\n"
    "  Name = Smith  \r\n"
    "Quoted=\"  padded \"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    ";Hidden=1\r\n"
    "\r\n"
    "[ Other ]\r\n"
    "key=v2\r\n"
    "[GENERAL]\r\n"
    "Name=Second\r\n";

TEST_F(ProfileTest, ReadsValuesWithTheQuirksOfWindows) {
  writeFile(kSample);
  struct Case {
    const char* section;
    const char* key;
    const char* fallback;
    std::string expected;
  } cases[] = {
      {"general", "NAME", "", "Smith"},          // case-insensitive, blanks trimmed, first section wins
      {"General", "Quoted", "", "  padded "},    // matching quotes removed, inner blanks kept
      {"General", "Single", "", "x"},
      {"General", "Half", "", "\"open"},         // an unmatched quote stays
      {"General", "Empty", "dflt", ""},          // present but empty: not the default
      {"General", "Hidden", "none", "none"},     // comments are not keys
      {"General", "Missing", "dflt  \t", "dflt"},  // default without trailing blanks
      {"Nowhere", "Name", "  lead", "  lead"},
      {"other", "KEY", "", "v2"},
      {"General", "Missing", nullptr, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(get(c.section, c.key, c.fallback), c.expected) << c.section << "/" << c.key;
}

TEST_F(ProfileTest, ListsAndShortBuffers) {
  writeFile(kSample);
  char buffer[128];
  DWORD n = GetPrivateProfileStringA(nullptr, nullptr, "", buffer, sizeof buffer, file_.c_str());
  EXPECT_EQ(std::string(buffer, n + 1), bytes("General\0Other\0\0"));
  n = GetPrivateProfileStringA("GENERAL", nullptr, "", buffer, sizeof buffer, file_.c_str());
  EXPECT_EQ(std::string(buffer, n + 1), bytes("Name\0Quoted\0Single\0Half\0Empty\0NoEquals\0\0"));
  n = GetPrivateProfileSectionA("general", buffer, sizeof buffer, file_.c_str());
  EXPECT_EQ(std::string(buffer, n + 1),
            bytes("Name=Smith\0Quoted=\"  padded \"\0Single='x'\0Half=\"open\0Empty=\0NoEquals\0\0"));

  // A list that does not fit is cut and ends in two NULs; the count is nSize - 2.
  n = GetPrivateProfileStringA(nullptr, nullptr, "", buffer, 8, file_.c_str());
  EXPECT_EQ(n, 6u);
  EXPECT_EQ(std::string(buffer, 8), bytes("Genera\0\0"));
  n = GetPrivateProfileSectionA("General", buffer, 10, file_.c_str());
  EXPECT_EQ(n, 8u);
  // A single value is cut to nSize - 1 characters.
  n = GetPrivateProfileStringA("General", "Name", "", buffer, 4, file_.c_str());
  EXPECT_EQ(n, 3u);
  EXPECT_STREQ(buffer, "Smi");
  n = GetPrivateProfileStringA("General", "Missing", "default", buffer, 4, file_.c_str());
  EXPECT_EQ(n, 3u);
  EXPECT_STREQ(buffer, "def");
  EXPECT_EQ(GetPrivateProfileStringA("General", "Name", "", buffer, 0, file_.c_str()), 0u);

  // A missing file reads as empty, with the default.
  std::string missing = folder_ + "/none.ini";
  n = GetPrivateProfileStringA("General", "Name", "fallback", buffer, sizeof buffer, missing.c_str());
  EXPECT_EQ(std::string(buffer, n), "fallback");
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(GetPrivateProfileStringA(nullptr, nullptr, "", buffer, sizeof buffer, missing.c_str()), 0u);
  EXPECT_EQ(buffer[0], '\0');
}

TEST_F(ProfileTest, IntegersParseLikeWindows) {
  writeFile("[N]\nplain=42\nneg=-7\nhex=0x10\ntrail=12abc\nword=abc\nempty=\nquoted=\"9\"\nspaced=  5 \n");
  struct Case {
    const char* key;
    UINT expected;
  } cases[] = {
      {"plain", 42}, {"neg", UINT(-7)}, {"hex", 0},   {"trail", 12}, {"word", 0},
      {"empty", 77}, {"missing", 77},   {"quoted", 9}, {"spaced", 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetPrivateProfileIntA("n", c.key, 77, file_.c_str()), c.expected) << c.key;
}

TEST_F(ProfileTest, WritesKeepTheRestOfTheFile) {
  writeFile("; top comment\r\n[One]\r\na=1\r\nb = 2\r\n\r\n; about two\r\n[Two]\r\nc=3\r\n");
  struct Step {
    const char* section;
    const char* key;
    const char* value;
    const char* expected;
  } steps[] = {
      // A changed value keeps the key's line in place, and the file its CRLF line ends.
      {"one", "B", "20", "; top comment\r\n[One]\r\na=1\r\nb=20\r\n\r\n; about two\r\n[Two]\r\nc=3\r\n"},
      // A new key goes after the section's last entry, before its blank line.
      {"ONE", "new", "x y", "; top comment\r\n[One]\r\na=1\r\nb=20\r\nnew=x y\r\n\r\n; about two\r\n[Two]\r\nc=3\r\n"},
      // A new section is added at the end.
      {"Three", "d", "4",
       "; top comment\r\n[One]\r\na=1\r\nb=20\r\nnew=x y\r\n\r\n; about two\r\n[Two]\r\nc=3\r\n[Three]\r\nd=4\r\n"},
      // NULL value deletes the key; NULL key deletes the section with all its lines.
      {"One", "a", nullptr,
       "; top comment\r\n[One]\r\nb=20\r\nnew=x y\r\n\r\n; about two\r\n[Two]\r\nc=3\r\n[Three]\r\nd=4\r\n"},
      {"one", nullptr, nullptr, "; top comment\r\n[Two]\r\nc=3\r\n[Three]\r\nd=4\r\n"},
      // Deleting what is not there changes nothing.
      {"Gone", "a", nullptr, "; top comment\r\n[Two]\r\nc=3\r\n[Three]\r\nd=4\r\n"},
  };
  for (const Step& s : steps) {
    EXPECT_TRUE(WritePrivateProfileStringA(s.section, s.key, s.value, file_.c_str()));
    EXPECT_EQ(readFile(), s.expected) << s.section << "/" << (s.key ? s.key : "(null)");
  }
  EXPECT_EQ(get("three", "D"), "4");

  // The temporary file the write went through is gone; the lock file of the writes stays.
  EXPECT_EQ(entriesOf(folder_), (std::set<std::string>{"settings.ini", "settings.ini.lock"}));
}

// Several processes editing one file at once: each read-modify-write holds the file's lock, so
// no process writes back a text that misses another's key.
TEST_F(ProfileTest, SixProcessesWritingOneFileKeepEveryKey) {
  const int kProcesses = 6, kKeys = 50;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      bool ok = true;
      for (int k = 0; k < kKeys; ++k) {
        std::string key = "p" + std::to_string(p) + "k" + std::to_string(k);
        ok = WritePrivateProfileStringA("Shared", key.c_str(), std::to_string(k).c_str(), file_.c_str()) && ok;
      }
      _exit(ok ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  int kept = 0;
  for (int p = 0; p < kProcesses; ++p)
    for (int k = 0; k < kKeys; ++k)
      kept += get("Shared", ("p" + std::to_string(p) + "k" + std::to_string(k)).c_str()) == std::to_string(k);
  EXPECT_EQ(kept, kProcesses * kKeys);
}

// A last line without line end that ends in two CRs: a write elsewhere keeps its bytes, so
// what it held reads the same afterwards.
TEST_F(ProfileTest, AWriteKeepsALastLineThatEndsInCarriageReturns) {
  struct Case {
    const char* what;
    std::string text;
    const char* section;  // where the write goes
    const char* before;   // the unchanged lines, as they must stay
  } cases[] = {
      {"a key named CR", "[s]\r\nk=1\r\n\r\r", "s", "[s]\r\nk=1\r\n\r\r"},
      {"a key named CR, another section", "[s]\r\nk=1\r\n\r\r", "t", "[s]\r\nk=1\r\n\r\r"},
      {"a section named with a CR", "[a]\r\nx=1\r\n[s\r\r", "s\r", "[a]\r\nx=1\r\n[s\r\r"},
      {"a section named with a CR, LF lines", "[s\r\r", "s\r", "[s\r\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(c.text);
    char before[256];
    DWORD listed = GetPrivateProfileStringA(c.section, nullptr, "", before, sizeof before, file_.c_str());
    std::string keysBefore(before, listed);
    ASSERT_TRUE(WritePrivateProfileStringA(c.section, "new", "v", file_.c_str()));
    std::string text = readFile();
    EXPECT_EQ(text.compare(0, std::strlen(c.before), c.before), 0) << text;
    EXPECT_EQ(get(c.section, "new"), "v");
    EXPECT_EQ(get("s", "k"), c.text.find("k=1") != std::string::npos ? "1" : "");
    char after[256];
    listed = GetPrivateProfileStringA(c.section, nullptr, "", after, sizeof after, file_.c_str());
    EXPECT_EQ(std::string(after, listed), keysBefore + "new" + std::string(1, '\0'));
    if (c.text.find("\n\r\r") != std::string::npos) {
      GetPrivateProfileStringA("s", nullptr, "", after, sizeof after, file_.c_str());
      EXPECT_NE(std::string(after, sizeof after).find(std::string("\r\0", 2)), std::string::npos)
          << "the key named CR is still there";
    }
  }
}

// A writer killed between writing its temporary file and renaming it leaves the temporary
// file; the next write of the same file removes it, and only those of processes that are gone.
TEST_F(ProfileTest, TheNextWriteRemovesTemporaryFilesOfProcessesThatAreGone) {
  pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string dead = "settings.ini.tmp." + std::to_string(gone) + ".1";
  const std::string running = "settings.ini.tmp." + std::to_string(getpid()) + ".3";
  const std::string otherFile = "other.ini.tmp." + std::to_string(gone) + ".1";
  for (const std::string& name : {dead, running, otherFile}) std::ofstream(folder_ + "/" + name) << "half written";
  ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "v", file_.c_str()));
  EXPECT_EQ(entriesOf(folder_), (std::set<std::string>{"settings.ini", "settings.ini.lock", running, otherFile}));
}

TEST_F(ProfileTest, WriteCreatesAMissingFileAndBareNamesLiveInTheWindowsFolder) {
  EXPECT_TRUE(WritePrivateProfileStringA("Section", "Key", "Value", file_.c_str()));
  EXPECT_EQ(readFile(), "[Section]\nKey=Value\n");
  EXPECT_FALSE(WritePrivateProfileStringA("Section", "Key", "Value", (folder_ + "/no/such/dir/x.ini").c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));

  std::string bare = "vantrel-profile-test-" + std::to_string(getpid()) + ".ini";
  ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "in the Windows folder", bare.c_str()));
  const char* config = std::getenv("XDG_CONFIG_HOME");
  ASSERT_TRUE(config && *config) << "tests must not touch the real ~/.config";
  std::string expectedPath = std::string(config) + "/vantrel/windows/" + bare;
  EXPECT_EQ(win32::profileFilePath(bare.c_str()), expectedPath);
  EXPECT_EQ(access(expectedPath.c_str(), F_OK), 0);
  char buffer[64];
  GetPrivateProfileStringA("s", "K", "", buffer, sizeof buffer, bare.c_str());
  EXPECT_STREQ(buffer, "in the Windows folder");
  unlink(expectedPath.c_str());
}

}  // namespace
