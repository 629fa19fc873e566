// cPatternTable, StringList and RegionTable: loading with a configuration section, the row
// filters, the cursor and the six finders.
#include "cPatternTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AddressTables.h"
#include "TestConfig.h"

using parse_test::TempConfig;

namespace {

const uint64_t kAll = ~uint64_t(0);

const char* const kRows[] = {
    "1?S,#NS",
    "1?SD,#NSO",
    "1?S,#XX,00000000,00000020",  // Puerto Rico only
    "1S?,#SN,04000000",           // needs keyword list A
    "1S?,#SX,08000000",           // needs keyword list B
    "?S,NS,00100000",             // anchored at the start
    "SD,SO,00800000",             // anchored at the end
    "1?,#N,40000000",             // needs a line flag the caller must allow
    nullptr,
};
const char* const kKeywordsA[] = {"AVDA*", "CT  47448", nullptr};
const char* const kKeywordsB[] = {"BYP *", "CT  47448,47401", nullptr};

std::string patternAt(const cPatternTable& table, int i) { return table.GetRowAt(i).classPattern; }

struct Found {
  bool ok;
  std::string roles;
  int position;
  int row;
};

Found findContained(cPatternTable& t, const char* classes, uint64_t allowed, uint64_t regions) {
  char roles[10] = "";
  int position = -1;
  uint64_t flags = 0, mask = 0;
  bool ok = t.FindContainedInRegion(classes, roles, &position, &flags, &mask, allowed, regions);
  return {ok, roles, position, t.GetCursor() - 1};
}

TEST(PatternTableLoad, BuiltInRowsInTheirOrder) {
  cPatternTable table;
  table.Load(kStreetPatternRows, nullptr, "StreetPatterns", kSuffixKeywordRowsA, kSuffixKeywordRowsB);
  int count = 0;
  while (kStreetPatternRows[count]) ++count;
  ASSERT_EQ(table.GetRowCount(), count);
  for (int i = 0; i < count; ++i) {
    PatternRow expected;
    ASSERT_TRUE(ScanPatternRow(kStreetPatternRows[i], expected));
    EXPECT_EQ(patternAt(table, i), expected.classPattern);
  }
  const PatternRow& quoted = table.GetRowAt(3);  // "1S?D?D?S,#SNNNNXX,00200000,00000001"
  EXPECT_STREQ(quoted.classPattern, "1S?D?D?S");
  EXPECT_STREQ(quoted.roleMapping, "#SNNNNXX");
  EXPECT_EQ(quoted.patternLength, 8);
  EXPECT_EQ(quoted.optionFlags, 0x200000u);
  EXPECT_EQ(quoted.regionMask, 1u);
}

TEST(PatternTableLoad, FileEntriesAddRemoveOrAreIgnored) {
  struct Case {
    const char* name;
    const char* section;
    int rows;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"equal to a built-in row", "1?S,#NS\n", 8, "1?S", "1?,#N"},
      {"its - form", "-1?S,#NS\n", 7, "1?SD", "1?,#N"},
      {"both", "1?S,#NS\n-1?S,#NS\n", 7, "1?SD", "1?,#N"},
      {"- removes the next equal row only", "-1?S,#NS\n-1?S,#NS\n-NOSUCH\n", 7, "1?SD", "1?,#N"},
      {"added after the built-in rows", "G1,CC ; unit\n", 9, "1?S", "G1"},
      {"class pattern too long for its field", "1234567890,##########\nG1,CC\n", 9, "1?S", "G1"},
      {"role mapping too long for its field", "G1,CCCCCCCCCC\n", 8, "1?S", "1?,#N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempConfig config(std::string("[StreetPatterns]\r\n") + c.section);
    cPatternTable table;
    table.Load(kRows, config.path(), "StreetPatterns", nullptr, nullptr);
    ASSERT_EQ(table.GetRowCount(), c.rows);
    EXPECT_EQ(patternAt(table, 0), c.first);
    const PatternRow& last = table.GetRowAt(c.rows - 1);
    std::string lastText = last.classPattern;
    if (std::strchr(c.last, ',')) lastText += std::string(",") + last.roleMapping;
    EXPECT_EQ(lastText, c.last);
  }
}

TEST(PatternTableLoad, LongEntryIsSkippedAndTheRestLoads) {
  TempConfig config("[SecondaryPatterns]\n" + std::string(cPatternTable::kEntrySize, 'G') + "\nGG1,CCC\n");
  cPatternTable table;
  table.Load(kSecondaryPatternRows, config.path(), "SecondaryPatterns", nullptr, nullptr);
  int count = 0;
  while (kSecondaryPatternRows[count]) ++count;
  EXPECT_EQ(table.GetRowCount(), count + 1);
}

TEST(PatternTableSearch, UsRowFilter) {
  cPatternTable shared;
  shared.Load(kRows, nullptr, "StreetPatterns", kKeywordsA, kKeywordsB);
  cPatternTable table;
  table.CopyForInstance(shared);
  RegionTable regions;
  regions.Load(kRegionRows, nullptr, "Regions");

  // Region mask 20: only with the Puerto Rico flag of ZIP 00601.
  table.SetRowUsed(0, true);
  Found f = findContained(table, "1?S", kAll, 0);
  EXPECT_FALSE(f.ok && f.row == 2);
  table.SetCursor(0);
  f = findContained(table, "1?S", kAll, regions.GetRegionFlags("00601"));
  ASSERT_TRUE(f.ok);
  EXPECT_EQ(f.row, 2);
  EXPECT_EQ(f.roles, "#XX");
  table.SetRowUsed(0, false);

  // Keyword lists: the suffix CT is allowed for ZIP 47448, BYP for every ZIP.
  struct KeywordCase {
    const char* suffix;
    const char* zip;
    int row;  // -1: neither keyword row
  };
  const KeywordCase keywordCases[] = {{"CT", "47448", 3}, {"CT", "47401", 4}, {"CT", "12345", -1},
                                      {"BYP", "99999", 4}, {"AVDA", "00601", 3}, {nullptr, "47448", -1}};
  for (const KeywordCase& c : keywordCases) {
    SCOPED_TRACE(std::string(c.suffix ? c.suffix : "(none)") + " " + c.zip);
    table.SetContext(c.suffix, c.suffix ? int(std::strlen(c.suffix)) : 0, c.zip);
    table.SetCursor(3);
    f = findContained(table, "1S?", kAll, 0);
    if (c.row < 0) EXPECT_FALSE(f.ok && f.row < 5);
    else EXPECT_EQ(f.ok ? f.row : -1, c.row);
  }

  // Anchors, tested on the first occurrence only.
  table.SetCursor(5);
  EXPECT_TRUE(findContained(table, "?SD1", kAll, 0).ok);
  EXPECT_EQ(table.GetCursor(), 6);
  table.SetCursor(5);
  f = findContained(table, "1?SD", kAll, 0);  // ?S is not at the start; SD ends the string
  ASSERT_TRUE(f.ok);
  EXPECT_EQ(f.row, 6);
  EXPECT_EQ(f.position, 2);
  table.SetCursor(6);
  EXPECT_FALSE(findContained(table, "1SD?", 0, 0).ok);

  // An option-gated row needs the caller to allow that line flag.
  table.SetCursor(7);
  EXPECT_FALSE(findContained(table, "1?", 0, 0).ok);
  table.SetCursor(7);
  EXPECT_TRUE(findContained(table, "1?", 0x40000000, 0).ok);
}

TEST(PatternTableSearch, RowAnchoredAtTheStartOnlyAtPositionZero) {
  const char* const rows[] = {"11S1?1,##NNNN,00100000", nullptr};
  cPatternTable table;
  table.Load(rows, nullptr, "StreetPatterns", nullptr, nullptr);
  EXPECT_TRUE(findContained(table, "11S1?1X", kAll, 0).ok);
  table.SetCursor(0);
  EXPECT_FALSE(findContained(table, "X11S1?1", kAll, 0).ok);
}

TEST(PatternTableSearch, CursorStepsPastTheFoundRow) {
  cPatternTable table;
  table.Load(kRows, nullptr, "StreetPatterns", nullptr, nullptr);
  Found first = findContained(table, "1?SD", kAll, 0);
  Found second = findContained(table, "1?SD", kAll, 0);
  ASSERT_TRUE(first.ok && second.ok);
  EXPECT_EQ(first.row, 0);
  EXPECT_EQ(second.row, 1);
  EXPECT_EQ(second.roles, "#NSO");
  EXPECT_EQ(second.position, 0);
}

TEST(PatternTableSearch, AllTakenClassesFindNoRow) {
  cPatternTable table;
  table.Load(kStreetPatternRows, nullptr, "StreetPatterns", kSuffixKeywordRowsA, kSuffixKeywordRowsB);
  EXPECT_FALSE(findContained(table, "****", kAll, kAll).ok);
}

TEST(PatternTableSearch, WholeAndFromPosition) {
  cPatternTable table;
  table.Load(kRows, nullptr, "StreetPatterns", nullptr, nullptr);
  char roles[10];
  int position = -1;
  uint64_t flags = 0, mask = 0;
  // n equal to the class string's length: the whole string.
  EXPECT_TRUE(table.FindWholeInRegion("1?SD", roles, &position, &flags, &mask, kAll, 0, 4));
  EXPECT_STREQ(roles, "#NSO");
  EXPECT_EQ(table.GetCursor(), 2);
  // A shorter n: a pattern of that length anywhere.
  table.SetCursor(0);
  // ?S is anchored at the start and SD does not occur: the first fitting row is 1?.
  EXPECT_TRUE(table.FindWholeInRegion("G1?S", roles, &position, &flags, &mask, kAll, 0, 2));
  EXPECT_STREQ(roles, "#N");
  EXPECT_EQ(position, 1);
  table.SetCursor(0);
  EXPECT_TRUE(table.FindFromPositionInRegion("X1?SD", roles, &position, &flags, &mask, kAll, 0, 4));
  EXPECT_STREQ(roles, "#NSO");
  EXPECT_EQ(position, 1);
  EXPECT_FALSE(table.FindFromPositionInRegion("X1?SD", roles, &position, &flags, &mask, kAll, 0, 5));
}

TEST(PatternTableSearch, CanadianFinders) {
  const char* const rows[] = {"NS,NS", "1NS,#NS,00000001", "1ns,#NS", "TT,XX,00000010", nullptr};
  cPatternTable table;
  table.Load(rows, nullptr, "CanStreetPatterns1", nullptr, nullptr);
  char roles[10];
  int position = -1;
  EXPECT_TRUE(table.FindContained("1NS", &position, roles, 0));
  EXPECT_STREQ(roles, "NS");
  EXPECT_EQ(position, 1);
  // The second row needs option bit 1; the third matches only ignoring case, and "1NS" has no "s".
  EXPECT_FALSE(table.FindContained("1NS", &position, roles, 0));
  table.SetCursor(0);
  EXPECT_TRUE(table.FindWhole("1NS", &position, roles, 3, 1));
  EXPECT_STREQ(roles, "#NS");
  EXPECT_EQ(position, 0);
  // A lower-case "s" in the class string lets patterns match ignoring case.
  table.SetCursor(0);
  EXPECT_TRUE(table.FindFromPosition("1Ns", &position, roles, 3, 1));
  EXPECT_EQ(table.GetCursor(), 2);
  table.SetCursor(0);
  EXPECT_FALSE(table.FindWhole("1NT", &position, roles, 3, kAll));
  // Bits other than 1, 2, 4 and 8 are no condition for the Canadian finders.
  table.SetCursor(0);
  EXPECT_TRUE(table.FindWhole("TT", &position, roles, 2, 0));
}

TEST(StringListTest, KeywordsAndContains) {
  StringList listB(kKeywordsB);
  EXPECT_TRUE(listB.HasKeyword("CT", 2, "47448"));
  EXPECT_TRUE(listB.HasKeyword("CTXX", 2, "47401"));  // only the word's length counts
  EXPECT_FALSE(listB.HasKeyword("CT", 2, "12345"));
  EXPECT_TRUE(listB.HasKeyword("BYP", 3, "00000"));
  EXPECT_FALSE(listB.HasKeyword(nullptr, 0, "47448"));
  StringList builtIn(kSuffixKeywordRowsB);
  EXPECT_TRUE(builtIn.HasKeyword("CT", 2, "47448"));
  EXPECT_TRUE(builtIn.HasKeyword("BYP", 3, "12345"));
  const char* const sorted[] = {"04414", "08326", "17120", "99645", nullptr};
  StringList zips(sorted);
  EXPECT_EQ(zips.GetCount(), 4);
  EXPECT_TRUE(zips.Contains("17120"));
  EXPECT_FALSE(zips.Contains("17121"));
}

TEST(RegionTableTest, FlagsOfAZip) {
  RegionTable shared;
  shared.Load(kRegionRows, nullptr, "Regions");
  RegionTable regions(shared);
  EXPECT_EQ(regions.GetRowCount(), 5);
  EXPECT_EQ(regions.GetRegionFlags("00601"), 0x20u);
  EXPECT_EQ(regions.GetRegionFlags("09123"), 0x4u);
  EXPECT_EQ(regions.GetRegionFlags("12345"), 0u);
  TempConfig config("[Regions]\n00000100,12345\n-00000004,09000,09999\n00000001,123456789X,Z\n");
  RegionTable amended;
  amended.Load(kRegionRows, config.path(), "Regions");
  EXPECT_EQ(amended.GetRowCount(), 5);  // one added, one removed, one refused as too long
  EXPECT_EQ(amended.GetRegionFlags("12345"), 0x100u);
  EXPECT_EQ(amended.GetRegionFlags("09123"), 0u);
}

}  // namespace
