// cLookup: tables from a configuration section, built-in rows amended by one, and searches.
#include "cLookup.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <iterator>
#include <string>

#include "StrFunctions.h"
#include "TextTrim.h"
#include "TestFiles.h"
#include "cCharTables.h"
#include "cException.h"

using namespace proclib;

namespace {

using proclib_test::TempFile;

// Loads small tables from this text or from arrays of "key,value" rows and checks their layout,
// their order and what a search finds. A successful search moves the table's cursor to the row
// found, and reading a column then takes its value from that row, so the helpers search first and
// read afterwards. Later tests cover how file rows amend built-in ones, how search keys are
// prepared, and which table owns the rows after a copy or a move.
const char kWordsFile[] =
    "[Other]\r\n"
    "ZZ,NOT THIS ONE\r\n"
    "[Words]\r\n"
    "; a comment line\r\n"
    "ST,STREET\r\n"
    "AVE.,AVENUE\r\n"
    "\r\n"
    "RURAL ROUTE,RR ; the rest is a comment\r\n"
    "PO BOX,PO BOX,BOX\r\n"
    "BLVD,BOULEVARD\r\n"
    "[Empty]\r\n"
    "[After]\r\n"
    "X,Y\r\n";

// Reads from the row under the cursor. The value comes padded to the column width, so the blanks
// are cut before it is compared.
std::string column(const cLookup& table, int n) {
  char buffer[256];
  table.GetColumn(n, buffer);
  TrimRight(buffer);
  return buffer;
}

// A row is plain bytes with no NUL after the key, so the length must come from the width of column
// 1. For an all-blank key find_last_not_of gives npos, and npos + 1 is 0, which yields an empty
// string.
std::string keyOfRow(const cLookup& table, int row) {
  std::string key(reinterpret_cast<const char*>(table.GetRow(row)), size_t(table.GetColumnWidth(1)));
  return key.substr(0, key.find_last_not_of(' ') + 1);
}

struct FindCase {
  const char* key;
  bool found;
  const char* value;  // column 2 of the row found
};

void expectFinds(cLookup& table, const FindCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(cases[i].key);
    // A failed ASSERT leaves this helper only; the calling test carries on after it.
    ASSERT_EQ(table.Find(cases[i].key), cases[i].found);
    if (cases[i].found) {
      EXPECT_EQ(column(table, 2), cases[i].value);
    }
  }
}

TEST(LookupSection, LoadsOneSectionSortedInFixedWidthRows) {
  TempFile file(".cfg");
  file.write(kWordsFile);
  // The file says [Words]: the section name is matched without regard to case.
  cLookup table(file.path(), "words", true);

  // The comment line and the blank line make no rows, and the neighbouring sections add none.
  EXPECT_EQ(table.GetRowCount(), 5);
  // The PO BOX row alone has three values, and it sets the count for the whole table.
  EXPECT_EQ(table.GetColumnCount(), 3);
  // Each column as wide as its longest value; rows are the sum of the widths.
  EXPECT_EQ(table.GetColumnWidth(1), int(std::strlen("RURAL ROUTE")));
  EXPECT_EQ(table.GetColumnWidth(2), int(std::strlen("BOULEVARD")));
  EXPECT_EQ(table.GetColumnWidth(3), 3);
  EXPECT_EQ(table.GetRowWidth(), 11 + 9 + 3);
  const char* sorted[] = {"AVE.", "BLVD", "PO BOX", "RURAL ROUTE", "ST"};
  for (int row = 0; row < 5; ++row) EXPECT_EQ(keyOfRow(table, row), sorted[row]);
  // The most words in one key: RURAL ROUTE and PO BOX have two each.
  EXPECT_EQ(table.GetKeyWordMaximum(), 2);
  EXPECT_TRUE(table.HasKeyPeriod());

  // The column comes with its blank padding and a NUL.
  ASSERT_TRUE(table.Find("ST"));
  char buffer[64];
  table.GetColumn(2, buffer);
  EXPECT_STREQ(buffer, "STREET   ");
  // A column number past the last one gives an empty text.
  table.GetColumn(4, buffer);
  EXPECT_STREQ(buffer, "");
}

TEST(LookupSection, FindsFoldedKeysAndKeysWithPeriods) {
  TempFile file(".cfg");
  file.write(kWordsFile);
  cLookup folded(file.path(), "Words", true);
  // A final period may be dropped from the search text but is not added to it: "ST." finds ST,
  // while "AVE" misses the stored "AVE.". The whole key has to match, so "PO" does not find PO
  // BOX. "RURAL ROUTE 5" has 13 characters against a key width of 11.
  const FindCase foldedCases[] = {
      {"ST", true, "STREET"},         {"st", true, "STREET"},        {"ST.", true, "STREET"},
      {"AVE.", true, "AVENUE"},       {"ave.", true, "AVENUE"},      {"AVE", false, ""},
      {"RURAL ROUTE", true, "RR"},    {"PO BOX", true, "PO BOX"},    {"PO", false, ""},
      {"ZZ", false, ""},              {"X", false, ""},              {"", false, ""},
      {"RURAL ROUTE 5", false, ""},  // longer than the key column: no search at all
  };
  expectFinds(folded, foldedCases, std::size(foldedCases));

  cLookup exact(file.path(), "Words", false);
  const FindCase exactCases[] = {{"ST", true, "STREET"}, {"st", false, ""}, {"Blvd", false, ""}};
  expectFinds(exact, exactCases, std::size(exactCases));
}

TEST(LookupSection, MissingSectionsAndFiles) {
  TempFile file(".cfg");
  file.write(kWordsFile);
  // A section without rows and one that does not exist both give an empty table, not an exception.
  for (const char* section : {"Empty", "Absent"}) {
    cLookup table(file.path(), section, true);
    EXPECT_EQ(table.GetRowCount(), 0) << section;
    EXPECT_FALSE(table.Find("ST")) << section;
    EXPECT_FALSE(table.FindPrefix("S")) << section;
  }

  TempFile missing(".cfg");
  try {
    cLookup table(missing.path(), "Words", true);
    // Without this line a constructor that did not throw would let the test pass.
    FAIL() << "a missing file must throw";
  } catch (const cException& error) {
    EXPECT_EQ(error.GetCode(), 33);
    EXPECT_EQ(std::string(error.GetText1()), std::string("File not found: ") + missing.path());
  }
}

// The null pointer ends the list; no count is passed along.
const char* const kBuiltInRows[] = {"ST.,STREET", "RD,ROAD", "AVE,AVENUE", "CT,COURT", nullptr};

// All five finds are run, so every case has to fill them. An entry left out would have a null key;
// the X and Y misses serve as filling.
struct MergeCase {
  const char* name;
  const char* section;  // the file's section; null: no file at all
  int rows;
  FindCase finds[5];
};

TEST(LookupBuiltIn, ConfigurationRowsAddReplaceAndRemove) {
  // File lines are applied in turn to the four built-in rows. A key led by '-' takes its row out,
  // so "-CT" leaves three and "CT,CT2" makes four again. A key already present has its row
  // replaced, and a new one adds a row: blvd and CIRCLE make six.
  const MergeCase cases[] = {
      {"built-in rows alone", nullptr, 4,
       {{"ST", true, "STREET"}, {"ST.", true, "STREET"}, {"RD", true, "ROAD"}, {"AVE", true, "AVENUE"}, {"X", false, ""}}},
      {"a row is removed", "-RD\r\n", 3,
       {{"RD", false, ""}, {"ST", true, "STREET"}, {"AVE", true, "AVENUE"}, {"CT", true, "COURT"}, {"X", false, ""}}},
      {"a row is replaced in place", "RD,ROAD2\r\n", 4,
       {{"RD", true, "ROAD2"}, {"ST", true, "STREET"}, {"CT", true, "COURT"}, {"X", false, ""}, {"Y", false, ""}}},
      {"rows are added, folded, widened", "blvd,BOULEVARD,EXTRA\r\n; comment\r\nCIRCLE,CIR\r\n", 6,
       {{"BLVD", true, "BOULEVARD"}, {"circle", true, "CIR"}, {"ST", true, "STREET"}, {"CT", true, "COURT"},
        {"X", false, ""}}},
      {"removing a missing key changes nothing", "-XX\r\n", 4,
       {{"RD", true, "ROAD"}, {"XX", false, ""}, {"-XX", false, ""}, {"CT", true, "COURT"}, {"X", false, ""}}},
      {"removed and given again", "-CT\r\nCT,CT2\r\n", 4,
       {{"CT", true, "CT2"}, {"RD", true, "ROAD"}, {"ST", true, "STREET"}, {"X", false, ""}, {"Y", false, ""}}},
      {"a file key keeps its period", "PKWY.,PARKWAY\r\n", 5,
       {{"PKWY.", true, "PARKWAY"}, {"PKWY", false, ""}, {"ST.", true, "STREET"}, {"X", false, ""}, {"Y", false, ""}}},
  };
  for (const MergeCase& test : cases) {
    SCOPED_TRACE(test.name);
    TempFile file(".cfg");
    // The RD row under [Next] would change the result if reading ran past the section. With no
    // section the file is not written, and the built-in rows then stand alone without an
    // exception.
    if (test.section) file.write(std::string("[Suffixes]\r\n") + test.section + "[Next]\r\nRD,NOT THIS\r\n");
    cLookup table(kBuiltInRows, file.path(), "Suffixes", true);
    EXPECT_EQ(table.GetRowCount(), test.rows);
    EXPECT_EQ(table.GetColumnCount(), 2);  // file columns beyond the built-in ones are dropped
    expectFinds(table, test.finds, std::size(test.finds));
    // Strictly less, so this also shows that no key is held twice after the merge.
    for (int row = 1; row < table.GetRowCount(); ++row) EXPECT_LT(keyOfRow(table, row - 1), keyOfRow(table, row));
  }
}

TEST(LookupBuiltIn, BuiltInKeysLoseTheirFinalPeriod) {
  cLookup table(kBuiltInRows, nullptr, nullptr, false);
  // Still reported, although the key that had the period is stored without it.
  EXPECT_TRUE(table.HasKeyPeriod());
  EXPECT_EQ(keyOfRow(table, 3), "ST");  // AVE, CT, RD, ST
  EXPECT_EQ(table.GetColumnWidth(1), 3);  // measured with the period
}

TEST(LookupSearch, PrefixSearchFindsARowStartingWithTheText) {
  const char* const rows[] = {"PO BOX,1", "POST OFFICE,2", "RURAL ROUTE,3", "RR,4", nullptr};
  cLookup table(rows, nullptr, nullptr, true);
  struct Case {
    const char* text;
    bool found;
  } cases[] = {{"RUR", true}, {"rural", true}, {"PO", true}, {"PO.", true}, {"POST OFFICE", true},
               {"X", false},  {"RX", false},   {"POST OFFICES", false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    ASSERT_EQ(table.FindPrefix(test.text), test.found);
    if (!test.found) continue;
    std::string prefix(test.text);
    // Repeats what the search does to its text, so "PO." is compared as "PO". A lone "." would be
    // left as it is.
    if (prefix.size() > 1 && prefix.back() == '.') prefix.pop_back();
    for (char& c : prefix) c = char(std::toupper(static_cast<unsigned char>(c)));
    // "PO" fits both PO BOX and POST OFFICE. Either row will do, so just the start of the key is
    // checked.
    EXPECT_EQ(keyOfRow(table, table.GetCurrentRow()).compare(0, prefix.size(), prefix), 0);
  }
}

TEST(LookupSearch, KeyTablesTranslateSearchKeys) {
  const char* const rows[] = {"ONEIL,O'Neil", "OCONNELL,O'Connell", nullptr};
  cLookup table(rows, nullptr, nullptr, true);
  // Without key tables the apostrophe stays in the search text and cannot match ONEIL.
  EXPECT_FALSE(table.Find("O'NEIL"));
  cCharTables tables;
  tables.m_translate[static_cast<unsigned char>('\'')] = 0;  // dropped from the key
  table.SetKeyTables(&tables);
  // The apostrophe is dropped and the letters are folded, which gives ONEIL.
  ASSERT_TRUE(table.Find("o'neil"));
  EXPECT_EQ(column(table, 2), "O'Neil");
}

TEST(LookupCopy, CopiesShareRowsAndKeepTheirOwnCursor) {
  const char* const rows[] = {"A,1", "B,2", "C,3", nullptr};
  cLookup original(rows, nullptr, nullptr, true);
  // Puts the cursor on the last row, so that the copy's start at row 0 can be told from an
  // inherited position.
  ASSERT_TRUE(original.Find("C"));
  {
    cLookup copy(original);
    EXPECT_TRUE(copy.IsCopy());
    // The same address: the rows are shared and not duplicated.
    EXPECT_EQ(copy.GetRow(0), original.GetRow(0));
    EXPECT_EQ(copy.GetCurrentRow(), 0);
    EXPECT_EQ(column(copy, 2), "1");
    ASSERT_TRUE(copy.Find("b"));
    EXPECT_EQ(column(copy, 2), "2");
    EXPECT_EQ(column(original, 2), "3");
  }
  // The copy freed nothing.
  ASSERT_TRUE(original.Find("A"));
  EXPECT_EQ(column(original, 2), "1");

  // The move hands over ownership of the rows. The source is left as an empty table that can still
  // be asked and finds nothing.
  cLookup moved(std::move(original));
  EXPECT_FALSE(moved.IsCopy());
  ASSERT_TRUE(moved.Find("B"));
  EXPECT_EQ(column(moved, 2), "2");
  EXPECT_EQ(original.GetRowCount(), 0);
  EXPECT_FALSE(original.Find("B"));
}

TEST(LookupCompare, ComparesTheGivenLengthAsUnsignedBytes) {
  int32_t length = 2;
  EXPECT_EQ(CompareFixedKey(&length, "AB", "AB"), 0);
  // The third byte lies beyond the given length and is not looked at.
  EXPECT_EQ(CompareFixedKey(&length, "ABx", "ABy"), 0);
  EXPECT_EQ(CompareFixedKey(&length, "AA", "AB"), -1);
  EXPECT_EQ(CompareFixedKey(&length, "A\xFF", "AB"), 1);  // 0xFF sorts after every letter
}

}  // namespace
