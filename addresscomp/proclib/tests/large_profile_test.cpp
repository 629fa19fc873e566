// cLargeProfile and the typed forms of cProfile: reading, editing, and writing back only what
// changed, atomically.
#include "cLargeProfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "TestFiles.h"
#include "cException.h"

using namespace proclib;

namespace {

using proclib_test::readFile;
using proclib_test::TempFolder;

// A file that is replaced by a new one under the same name gets another inode number, so an equal
// number before and after shows that no replacement took place. A failed stat gives 0.
ino_t inodeOf(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Turns each LF into the wanted line end. The text passed in must hold bare LFs, since a CR
// already there would be doubled.
std::string withLineEnds(std::string text, const char* lineEnd) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += lineEnd;
    else
      out += c;
  }
  return out;
}

// Spaced has a blank on both sides of the equals sign, and the fourth value of List is empty; both
// are checked below.
const char kTypedFile[] =
    "[General]\r\n"
    "PerfectTries=6\r\n"
    "Spaced = 6\r\n"
    "Hex=1F\r\n"
    "Rect=10,20,30,40\r\n"
    "List=abc,12,ff,,3.5,123456789012,ABCDEF0123\r\n"
    "Ratio=2.5\r\n";

TEST(ProfileRead, TypedGettersAndNameRules) {
  TempFolder folder;
  std::string path = folder.write("duZari.cfg", kTypedFile);
  cLargeProfile profile(path.c_str());

  EXPECT_TRUE(profile.SelectSection("general"));
  EXPECT_EQ(profile.GetInt("PerfectTries", 0), 6);
  EXPECT_EQ(profile.GetInt("perfecttries", 0), 6);
  EXPECT_EQ(profile.GetInt("Spaced", 9), 9);  // the key holds its trailing blank
  EXPECT_EQ(profile.GetInt("Spaced ", 9), 6);
  EXPECT_DOUBLE_EQ(profile.GetDouble("Ratio", 0), 2.5);
  EXPECT_DOUBLE_EQ(profile.GetDouble("Missing", 1.5), 1.5);
  EXPECT_EQ(profile.GetHex("Hex", 0), 31u);
  EXPECT_EQ(profile.GetHex("Missing", 7), 7u);

  RECT rect{};
  // The file stores top, left, bottom, right, which is not the member order of RECT.
  ASSERT_TRUE(profile.GetRect("Rect", &rect));
  EXPECT_EQ(rect.top, 10);
  EXPECT_EQ(rect.left, 20);
  EXPECT_EQ(rect.bottom, 30);
  EXPECT_EQ(rect.right, 40);
  EXPECT_FALSE(profile.GetRect("Missing", &rect));

  char text[16] = "";
  uint32_t number = 0, hex = 0, untouched = 77;
  double ratio = 0;
  uint64_t big = 0, bigHex = 0;
  ASSERT_TRUE(profile.GetList("List", "CIXIDLY", text, &number, &hex, &untouched, &ratio, &big, &bigHex));
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(number, 12u);
  EXPECT_EQ(hex, 0xFFu);
  EXPECT_EQ(untouched, 77u);  // an empty value leaves the number as it was
  EXPECT_DOUBLE_EQ(ratio, 3.5);
  EXPECT_EQ(big, 123456789012ull);
  EXPECT_EQ(bigHex, 0xABCDEF0123ull);

  char buffer[8];
  EXPECT_TRUE(profile.GetString("PerfectTries", buffer, sizeof buffer, "x"));
  EXPECT_STREQ(buffer, "6");
  EXPECT_FALSE(profile.GetString("Missing", buffer, sizeof buffer, "dflt"));
  EXPECT_STREQ(buffer, "dflt");
  EXPECT_TRUE(profile.GetString(nullptr, buffer, sizeof buffer, "dflt"));
  // Four bytes leave room for the first three characters of the whole line abc,12,ff and so on;
  // the comma is not what ends the text.
  EXPECT_TRUE(profile.GetString("List", buffer, 4, nullptr));
  EXPECT_STREQ(buffer, "abc");  // cut, and always ended within the buffer

  char name[32];
  ASSERT_TRUE(profile.GetSectionName(0, name, sizeof name));
  EXPECT_STREQ(name, "General");
  EXPECT_FALSE(profile.GetSectionName(1, name, sizeof name));
  // Sections and keys are counted from 0 in file order, so key 2 of the current section is Hex,
  // after PerfectTries and Spaced.
  ASSERT_TRUE(profile.GetKeyName(2, name, sizeof name));
  EXPECT_STREQ(name, "Hex");
}

TEST(ProfileRead, WithoutACurrentSectionNothingIsReadOrSet) {
  TempFolder folder;
  std::string path = folder.write("a.ini", kTypedFile);
  cLargeProfile profile(path.c_str());
  char buffer[16];
  // Until SelectSection is called the getters fall back to the default, and setting or deleting is
  // refused without marking the profile as changed.
  EXPECT_FALSE(profile.GetString("PerfectTries", buffer, sizeof buffer, "d"));
  EXPECT_STREQ(buffer, "d");
  EXPECT_EQ(profile.GetInt("PerfectTries", 3), 3);
  EXPECT_FALSE(profile.SetInt("PerfectTries", 1));
  EXPECT_FALSE(profile.DeleteKey("PerfectTries"));
  EXPECT_FALSE(profile.IsChanged());
}

TEST(ProfileRead, AMissingFileIsAnEmptyProfileAndIsNotCreated) {
  TempFolder folder;
  std::string path = folder.file("missing.cfg");
  {
    cLargeProfile profile(path.c_str());
    // False means that the section was not in the file, not that the call failed: keys can be set
    // in it right away, as the next block does.
    EXPECT_FALSE(profile.SelectSection("General"));  // a new empty section is current
    EXPECT_EQ(profile.GetInt("PerfectTries", 6), 6);
  }
  EXPECT_FALSE(std::filesystem::exists(path));

  {
    cLargeProfile profile(path.c_str());
    profile.SelectSection("General");
    // There is no call to WriteBack here. The change reaches the file when the profile is
    // destroyed at the end of the block, so the file must be read after it.
    EXPECT_TRUE(profile.SetInt("PerfectTries", 8));
  }
  EXPECT_EQ(readFile(path), "[General]\r\nPerfectTries=8\r\n");
}

TEST(ProfileRead, AFileThatCannotBeReadThrows) {
  TempFolder folder;
  std::string path = folder.path() + "/a-folder";
  // A folder exists but cannot be read as a file. Unlike a missing file this must not pass for an
  // empty profile.
  std::filesystem::create_directories(path);
  EXPECT_THROW(cLargeProfile profile(path.c_str()), cException);
}

TEST(ProfileWrite, TypedSettersWriteTheirTextForms) {
  TempFolder folder;
  std::string path = folder.write("a.ini", "");
  {
    cLargeProfile profile(path.c_str());
    profile.SelectSection("S");
    RECT rect{1, 2, 3, 4};  // left, top, right, bottom
    EXPECT_TRUE(profile.SetInt("Int", -5));
    EXPECT_TRUE(profile.SetDouble("Double", 2.5));
    // The last argument is the least number of digits: 4 pads 1f to 001f, and 0 adds no padding.
    EXPECT_TRUE(profile.SetHex("Hex", 0x1F, 4));
    EXPECT_TRUE(profile.SetHex("HexFree", 0x1F, 0));
    // The setter uses the same order as GetRect: left 1, top 2, right 3, bottom 4 are written as
    // 2,1,4,3.
    EXPECT_TRUE(profile.SetRect("Rect", &rect));
    // F writes a floating-point value just as D does. Q takes no argument and adds no value, so
    // eight letters give seven values.
    EXPECT_TRUE(profile.SetList("List", "CIXLYDFQ", "abc", 12u, 255u, 123456789012ull, 0xABCull, 1.5, 0.25));
    EXPECT_TRUE(profile.SetString("Text", "v"));
  }
  EXPECT_EQ(readFile(path),
            "[S]\r\nInt=-5\r\nDouble=2.500000\r\nHex=001f\r\nHexFree=1f\r\nRect=2,1,4,3\r\n"
            "List=abc,12,ff,123456789012,abc,1.500000,0.250000\r\nText=v\r\n");
}

TEST(ProfileWrite, RoundTripKeepsOrderCommentsAndLineEnds) {
  // The text mixes trailing and leading blanks, a comment between keys and a section to be
  // deleted, so one round trip shows what is kept and what is tidied.
  const char* original =
      "; settings  \n"
      "[General]\n"
      "PerfectTries=6   \n"
      "Old=1\n"
      "[Names]\n"
      "  A=x\n"
      "; note\n"
      "B=y\n"
      "\n"
      "[Gone]\n"
      "Z=1\n";
  // New follows the last key of its section, and an empty line now separates it from Names. The
  // empty line that stood before Gone stays when that section goes, and another is put before
  // Added, which makes two in a row.
  const char* expected =
      "; settings\n"
      "[General]\n"
      "PerfectTries=7\n"
      "New=n\n"
      "\n"
      "[Names]\n"
      "A=x\n"
      "; note\n"
      "B=z\n"
      "\n"
      "\n"
      "[Added]\n"
      "K=v\n";
  for (const char* lineEnd : {"\r\n", "\n"}) {
    SCOPED_TRACE(lineEnd[0] == '\r' ? "CR LF" : "LF");
    TempFolder folder;
    std::string path = folder.write("duZari.cfg", withLineEnds(original, lineEnd));
    {
      cLargeProfile profile(path.c_str());
      // The line end is taken from the file and used again for writing, so new lines match the old
      // ones.
      EXPECT_EQ(profile.GetLineStyle(), lineEnd[0] == '\r' ? cLargeProfile::kStyleCrLf : cLargeProfile::kStyleLf);
      ASSERT_TRUE(profile.SelectSection("GENERAL"));
      EXPECT_TRUE(profile.SetInt("PerfectTries", 7));
      EXPECT_TRUE(profile.DeleteKey("old"));
      EXPECT_EQ(profile.GetInt("Old", -1), -1);
      EXPECT_TRUE(profile.SetString("New", "n"));
      ASSERT_TRUE(profile.SelectSection("Names"));
      // Keys are found without regard to case, and the spelling in the file wins: the line stays
      // B, not b.
      EXPECT_TRUE(profile.SetString("b", "z"));
      EXPECT_TRUE(profile.DeleteSection("Gone"));
      EXPECT_FALSE(profile.DeleteSection("Never"));
      EXPECT_FALSE(profile.SelectSection("Added"));
      EXPECT_TRUE(profile.SetString("K", "v"));
      EXPECT_FALSE(profile.SelectSection("Unused"));  // no keys: never written
    }
    EXPECT_EQ(readFile(path), withLineEnds(expected, lineEnd));
  }
}

TEST(ProfileWrite, AChangedFileIsWrittenInNormalForm) {
  TempFolder folder;
  // Only X is changed, but the whole file is written anew: section A loses its trailing blanks
  // too, and an empty line is put between the sections.
  std::string path = folder.write("a.ini", "[A]  \r\nK=1  \r\n[B]\r\nX=2\r\n");
  {
    cLargeProfile profile(path.c_str());
    profile.SelectSection("B");
    profile.SetString("X", "3");
  }
  EXPECT_EQ(readFile(path), "[A]\r\nK=1\r\n\r\n[B]\r\nX=3\r\n");

  // A new key of a section whose header is directly followed by the next one.
  std::string adjacent = folder.write("b.ini", "[A]\r\n[B]\r\nX=1\r\n");
  {
    // The key must go between the two headers, not after the last key of the file.
    cLargeProfile profile(adjacent.c_str());
    profile.SelectSection("A");
    profile.SetString("K", "v");
  }
  EXPECT_EQ(readFile(adjacent), "[A]\r\nK=v\r\n\r\n[B]\r\nX=1\r\n");
}

TEST(ProfileWrite, NothingIsWrittenWhenNothingChanged) {
  struct Case {
    const char* name;
    // The lambdas capture nothing, so they convert to plain function pointers.
    void (*use)(cLargeProfile&);
  } cases[] = {
      {"only read",
       [](cLargeProfile& p) {
         p.SelectSection("A");
         p.GetInt("K", 0);
       }},
      {"the same value set again",
       [](cLargeProfile& p) {
         p.SelectSection("A");
         p.SetString("K", "1");  // the line was "K=1  ", trimmed
         // Setting a number compares its text form: 5 is already in the file, so this is no
         // change.
         p.SetInt("Other", 5);
       }},
      {"a new section without keys", [](cLargeProfile& p) { p.SelectSection("New"); }},
      {"deleting what does not exist",
       [](cLargeProfile& p) {
         p.DeleteSection("None");
         p.SelectSection("A");
         p.DeleteKey("None");
       }},
  };
  // The text is deliberately not in normal form: trailing blanks and no empty line between the
  // sections. Any rewrite would therefore show in the bytes.
  const std::string text = "[A]  \r\nK=1  \r\nOther=5\r\n[B]\r\nX=2\r\n";
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    TempFolder folder;
    std::string path = folder.write("a.ini", text);
    ino_t before = inodeOf(path);
    {
      cLargeProfile profile(path.c_str());
      test.use(profile);
      EXPECT_FALSE(profile.IsChanged());
    }
    // Both checks come after the block, because destroying the profile is the last moment at which
    // it could write.
    EXPECT_EQ(readFile(path), text);
    EXPECT_EQ(inodeOf(path), before);
  }
}

TEST(ProfileWrite, AnEmptyFileGetsCrLfLineEnds) {
  TempFolder folder;
  std::string path = folder.write("a.ini", "");
  {
    // An empty file offers no line end to copy, so CR LF is used.
    cLargeProfile profile(path.c_str());
    profile.SelectSection("S");
    profile.SetString("K", "v");
    profile.SelectSection("T");
    profile.SetString("L", "w");
  }
  EXPECT_EQ(readFile(path), "[S]\r\nK=v\r\n\r\n[T]\r\nL=w\r\n");
}

TEST(ProfileWrite, UnusualLinesAreKept) {
  TempFolder folder;
  std::string longValue(3000, 'v');
  // The file has a key before any section, a value of 3000 characters and a last line that is
  // neither key nor header. Changing K must carry all of them over; the last line only gains the
  // line end it lacked.
  std::string path = folder.write("a.ini", "Loose=1\n[S]\nLong=" + longValue + "\nK=1\nno equals sign");
  {
    cLargeProfile profile(path.c_str());
    profile.SelectSection("S");
    char buffer[4096];
    ASSERT_TRUE(profile.GetString("Long", buffer, sizeof buffer, nullptr));
    EXPECT_EQ(std::string(buffer), longValue);
    profile.SetString("K", "2");
  }
  EXPECT_EQ(readFile(path), "Loose=1\n[S]\nLong=" + longValue + "\nK=2\nno equals sign\n");

  // A file without any line end is one line; CR LF is written after it.
  std::string single = folder.write("b.ini", "[S]");
  {
    cLargeProfile profile(single.c_str());
    profile.SelectSection("S");
    profile.SetString("K", "v");
  }
  EXPECT_EQ(readFile(single), "[S]\r\nK=v\r\n");
}

TEST(ProfileRead, MixedLineEndsSplitAtEveryLineFeed) {
  TempFolder folder;
  // The first line end is LF and others are CR LF. The file counts as LF style, and the CR left at
  // the end of A=1 does not disturb the number.
  std::string path = folder.write("a.ini", "[S]\nA=1\r\nB=2\nC=3\r\n");
  cLargeProfile profile(path.c_str());
  EXPECT_EQ(profile.GetLineStyle(), cLargeProfile::kStyleLf);
  ASSERT_TRUE(profile.SelectSection("S"));
  EXPECT_EQ(profile.GetInt("A", 0), 1);
  EXPECT_EQ(profile.GetInt("B", 0), 2);
  EXPECT_EQ(profile.GetInt("C", 0), 3);
}

TEST(ProfileWrite, AReadOnlyFileIsNotWritten) {
  TempFolder folder;
  std::string path = folder.write("a.ini", "[S]\r\nK=1\r\n");
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  {
    cLargeProfile profile(path.c_str());
    EXPECT_TRUE(profile.IsReadOnly());
    profile.SelectSection("S");
    profile.SetString("K", "2");
    // The change is accepted in memory, but writing reports false. The later destruction of the
    // profile must leave the file alone as well.
    EXPECT_FALSE(profile.WriteBack());
  }
  EXPECT_EQ(readFile(path), "[S]\r\nK=1\r\n");
}

TEST(ProfileWrite, ACrashWhileWritingLeavesTheOldFile) {
  TempFolder folder;
  const std::string original = "[S]\r\nK=old\r\n";
  std::string path = folder.write("duZari.cfg", original);
  // The value is far larger than the child's limit of 4096 bytes, so the write cannot finish
  // there.
  std::string bigValue(100000, 'n');

  // The crash needs a process of its own, since the signal would otherwise end the whole test run.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child dies (SIGXFSZ) once its writing passes 4 KiB: a crash in mid-write.
    struct rlimit limit {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    // The default action ends the process. It is set explicitly because an ignored signal is
    // inherited, and the write would then fail with an error instead.
    signal(SIGXFSZ, SIG_DFL);
    int result = 0;
    {
      cLargeProfile profile(path.c_str());
      profile.SelectSection("S");
      profile.SetString("K", bigValue.c_str());
      // Exit code 2 stands for a write that was refused and reported, 1 for one that went through,
      // which the parent does not accept.
      result = profile.WriteBack() ? 1 : 2;
    }
    // _exit skips the destructors of objects copied from the parent, such as folder, and the exit
    // handlers of the test program; both belong to the parent alone.
    _exit(result);
  }
  int status = 0;
  // The parent must wait for the child to end before it looks at the file.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Death by the signal and a cleanly reported failure are both accepted. What counts in either
  // case is that the old contents are still complete.
  bool crashed = WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
  bool failedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 2;
  EXPECT_TRUE(crashed || failedCleanly) << "status " << status;
  RecordProperty("child", crashed ? "killed in mid-write" : "write refused");
  EXPECT_EQ(readFile(path), original);

  // Without the limit the same write lands whole.
  {
    // This shows that the limit caused the failure, and that whatever the broken attempt left
    // behind does not block a later write.
    cLargeProfile profile(path.c_str());
    profile.SelectSection("S");
    profile.SetString("K", bigValue.c_str());
    EXPECT_TRUE(profile.WriteBack());
  }
  EXPECT_EQ(readFile(path), "[S]\r\nK=" + bigValue + "\r\n");
}

}  // namespace
