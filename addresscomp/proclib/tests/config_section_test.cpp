// cConfigSection over small configuration files.
#include "cConfigSection.h"
#include "cException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFiles.h"

using namespace proclib;

namespace {

using proclib_test::TempFile;

// FindSection already stands on the first entry when it succeeds, so the loop reads before it
// advances. A section that is not found gives an empty list.
std::vector<std::string> entriesOf(cConfigSection& section, const char* name, int size = 64) {
  std::vector<std::string> entries;
  if (!section.FindSection(name)) return entries;
  std::vector<char> buffer(static_cast<size_t>(size));
  do {
    section.GetEntry(buffer.data(), size);
    entries.push_back(buffer.data());
  } while (section.NextEntry());
  return entries;
}

// The first two General headers carry a comment or a blank after the bracket and must not match,
// so NOT=HERE and NOR=HERE never show up. In entries the comment goes together with the blank
// before it, but a trailing blank without a comment stays, and a line of blanks is an entry. The
// last line has no line end.
const char kConfig[] =
    "; street words\r\n"
    "[General] ; comment\r\n"
    "NOT=HERE\r\n"
    "[General] \r\n"
    "NOR=HERE\r\n"
    "[general]\r\n"
    "\r\n"
    "; a comment line\r\n"
    "ABC, DEF ; note\r\n"
    "ABC \r\n"
    "   \r\n"
    "[Empty]\r\n"
    "; only comments\r\n"
    "\r\n"
    "[Last]\n"
    "X ;\n"
    "Y";

TEST(cConfigSection, ReadsSectionsAndEntries) {
  TempFile file(".cfg");
  file.write(kConfig);
  cConfigSection section(file.path());
  EXPECT_EQ(entriesOf(section, "General"), (std::vector<std::string>{"ABC, DEF", "ABC ", "   "}));
  EXPECT_EQ(entriesOf(section, "GENERAL"), (std::vector<std::string>{"ABC, DEF", "ABC ", "   "}))
      << "a section can be found again";
  // A section holding only comments and empty lines counts as not found, and after a failed search
  // there is no next entry.
  EXPECT_FALSE(section.FindSection("Empty"));
  EXPECT_FALSE(section.NextEntry());
  EXPECT_FALSE(section.FindSection("Missing"));
  EXPECT_EQ(entriesOf(section, "Last"), (std::vector<std::string>{"X", "Y"}));
}

TEST(cConfigSection, GetEntryStaysOnTheEntry) {
  TempFile file(".cfg");
  file.write("[A]\nONE\nTWO\n");
  cConfigSection section(file.path());
  ASSERT_TRUE(section.FindSection("A"));
  char buffer[16];
  // Reading does not advance; only NextEntry moves on, so the second call returns ONE again.
  section.GetEntry(buffer, sizeof buffer);
  section.GetEntry(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "ONE");
  ASSERT_TRUE(section.NextEntry());
  section.GetEntry(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "TWO");
  EXPECT_FALSE(section.NextEntry());
}

TEST(cConfigSection, EntriesAreCutToTheCallersBuffer) {
  TempFile file(".cfg");
  file.write("[A]\nABCDEFGHIJ\n");
  cConfigSection section(file.path());
  ASSERT_TRUE(section.FindSection("A"));
  // Five bytes hold four characters and the terminating zero.
  char buffer[5];
  section.GetEntry(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "ABCD");
}

TEST(cConfigSection, NamesLongerThanTheHeaderBufferAreNotFound) {
  // With its brackets the long header has 256 characters and the short one 255. The long header
  // comes first in the file, so matching it by a cut name would return ENTRY instead of SHORT.
  std::string name(254, 'N');
  TempFile file(".cfg");
  file.write("[" + name + "]\nENTRY\n[" + name.substr(0, 253) + "]\nSHORT\n");
  cConfigSection section(file.path());
  EXPECT_FALSE(section.FindSection(name.c_str()));
  EXPECT_EQ(entriesOf(section, name.substr(0, 253).c_str()), (std::vector<std::string>{"SHORT"}));
}

TEST(cConfigSection, MissingFileThrows36) {
  TempFile missing(".cfg");
  try {
    // The constructor itself opens the file, so the exception comes before any search.
    cConfigSection section(missing.path());
    FAIL() << "opened a missing file";
  } catch (const cException& error) {
    EXPECT_EQ(error.GetCode(), 36);
    EXPECT_EQ(std::string(error.GetText1()), std::string("File not found: ") + missing.path());
    EXPECT_STREQ(error.GetText2(), "");
  }
}

}  // namespace
