// cDictionary: building from built-in rows and a configuration section, the searches, the
// closest-key search and the column reads.
#include "cDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "AddressConfig.h"
#include "AddressTables.h"
#include "TestConfig.h"
#include "cWordGroup.h"
#include "cWordList.h"

using parse_test::TempConfig;

namespace {

// The rows are deliberately uneven: RPD appears twice, APT has a fifth column and NC HWY has three
// instead of four. They are not in key order either, so a sorted table shows that the build sorted
// them.
const char* const kRows[] = {
    "AVE,AVENUE,AVE,00000008",
    "ST,STREET,ST,00000008",
    "N,NORTH,N,00000002",
    "APT,APT,APT,00000080,00000040",
    "NC HWY,NC HIGHWAY,0000000C",
    "RPD,RAPID,RPD,00000008",
    "RPD,RAPIDS,RPDS,00000008",
    nullptr,
};
// Leaves out the closing nullptr. The expected sizes below are written relative to this number, so
// it must change together with kRows.
const int kRowCount = 7;

// Reads from the table's current row, so a search has to place the cursor first. Columns count
// from 1 and column 1 is the key. The buffer must hold the longest value tested, the 300
// characters of the widened column.
std::string column(const cDictionary& table, int n) {
  char buffer[512];
  return table.GetColumn(n, buffer);
}

int builtInCount(const char* const* rows) {
  int count = 0;
  while (rows[count]) ++count;
  return count;
}

// Equal neighbours pass, because rows may share a key, as the two RPD rows do.
bool isSortedByKey(const cDictionary& table) {
  for (int row = 1; row < table.GetRowCount(); ++row)
    if (std::strcmp(table.GetKey(row - 1), table.GetKey(row)) > 0) return false;
  return true;
}

// One configuration text with the row count it must lead to and a check on the finished table. A
// null file stands for the long-value case, whose text is put together inside the loop.
struct MergeCase {
  const char* name;
  const char* file;
  int rows;
  std::function<void(cDictionary&)> check;
};

// The parameter is the line end written into the configuration file, so each merge case runs once
// per line-end style.
class DictionaryMerge : public ::testing::TestWithParam<const char*> {};

TEST_P(DictionaryMerge, FileRowsAddReplaceAndRemove) {
  const std::string longValue(300, 'L');
  const MergeCase cases[] = {
      {"row added", "[Dictionary]\nPKWY,PARKWAY,PKWY,00000008\n", kRowCount + 1,
       [](cDictionary& t) {
         ASSERT_TRUE(t.FindExact("PKWY", 4));
         EXPECT_EQ(column(t, 2), "PARKWAY");
         EXPECT_EQ(t.GetColumnFlags(4), 8u);
       }},
      {"short form replaced", "[Dictionary]\nAVE,AVENUE,AV,00000008\n", kRowCount,
       [](cDictionary& t) {
         ASSERT_TRUE(t.FindExact("AVE", 3));
         EXPECT_EQ(column(t, 3), "AV");
       }},
      {"lower-case key folded", "[Dictionary]\nave,AVENUE,AV,8\n", kRowCount,
       [](cDictionary& t) {
         // The file's key is stored in upper case and so replaces the built-in AVE row, which
         // keeps the count at seven. The search does not fold its argument, so "ave" finds
         // nothing.
         ASSERT_TRUE(t.FindExact("AVE", 3));
         EXPECT_EQ(column(t, 3), "AV");
         EXPECT_FALSE(t.FindExact("ave", 3));
       }},
      {"one row removed, only one", "[Dictionary]\n-AVE\n-AVE\n-RPD\n-NOSUCH\n", kRowCount - 2,
       [](cDictionary& t) {
         // The first -AVE takes the row away and the second finds nothing to remove; -RPD takes
         // one of its two rows and -NOSUCH none. That leaves 7 - 1 - 1 = 5 rows.
         EXPECT_FALSE(t.FindExact("AVE", 3));
         ASSERT_TRUE(t.FindExact("RPD", 3));  // one of the two rows with this key is left
         EXPECT_TRUE(t.FindExact("ST", 2));
       }},
      {"column widened, nothing cut", nullptr, kRowCount + 1,
       [&](cDictionary& t) {
         // The 300-character value is far longer than any built-in one. Reading AVE afterwards
         // shows that widening the column for one row leaves the values of the others intact.
         ASSERT_TRUE(t.FindExact("BLVD", 4));
         EXPECT_EQ(column(t, 2), longValue);
         EXPECT_EQ(column(t, 3), "BLVD");
         EXPECT_EQ(t.GetColumnFlags(4), 8u);
         ASSERT_TRUE(t.FindExact("AVE", 3));
         EXPECT_EQ(column(t, 2), "AVENUE");
       }},
      {"comments and blank lines", "; head\n[Dictionary]\n; comment line\n\nPKWY,PARKWAY,PKWY,8 ; why\n\n[Other]\nXX,YY\n",
       kRowCount + 1,
       [](cDictionary& t) {
         // The text after the semicolon on the PKWY line must not reach the flags, which still
         // read as 8. XX stands under [Other], so the section ends where the next heading begins.
         ASSERT_TRUE(t.FindExact("PKWY", 4));
         EXPECT_EQ(t.GetColumnFlags(4), 8u);
         EXPECT_FALSE(t.FindExact("XX", 2));
       }},
      {"section name in another case", "[DICTIONARY]\nPKWY,PARKWAY,PKWY,8\n", kRowCount + 1,
       [](cDictionary& t) { EXPECT_TRUE(t.FindExact("PKWY", 4)); }},
      {"missing section", "[Casing]\nPKWY,PARKWAY,PKWY,8\n", kRowCount,
       [](cDictionary& t) { EXPECT_FALSE(t.FindExact("PKWY", 4)); }},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = c.file ? c.file : "[Dictionary]\nBLVD," + longValue + ",BLVD,00000008\n";
    TempConfig config(parse_test::withLineEnds(file, GetParam()));
    cDictionary table(kRows, config.path(), "Dictionary", true, false);
    EXPECT_EQ(table.GetRowCount(), c.rows);
    EXPECT_TRUE(isSortedByKey(table));
    c.check(table);
  }
}

INSTANTIATE_TEST_SUITE_P(LineEnds, DictionaryMerge, ::testing::Values("\n", "\r\n", "\r"));

TEST(DictionaryBuild, MissingFileAndNoFileLeaveTheBuiltInRows) {
  // The cast is needed because the braced list must deduce one element type: the literals give
  // const char*, while a bare nullptr would give std::nullptr_t and not compile.
  for (const char* path : {"/nonexistent/folder/duZari.cfg", "", static_cast<const char*>(nullptr)}) {
    cDictionary table(kRows, path, "Dictionary", true, false);
    EXPECT_EQ(table.GetRowCount(), kRowCount);
    ASSERT_TRUE(table.FindExact("APT", 3));
    EXPECT_EQ(table.GetColumnFlags(5), 0x40u);
  }
}

TEST(DictionaryBuild, LongEntryIsSkippedAndTheRestLoads) {
  // The X's alone fill kEntrySize, so the key and comma push the row past it. It stands between
  // two good rows to show that loading goes on after the skip: 7 + 2 = 9 rows.
  std::string tooLong = "LONG," + std::string(cDictionary::kEntrySize, 'X') + "\n";
  TempConfig config("[Dictionary]\nPKWY,PARKWAY,PKWY,8\n" + tooLong + "TRWY,THROUGHWAY,TRWY,8\n");
  cDictionary table(kRows, config.path(), "Dictionary", true, false);
  EXPECT_EQ(table.GetRowCount(), kRowCount + 2);
  EXPECT_FALSE(table.FindExact("LONG", 4));
  EXPECT_TRUE(table.FindExact("TRWY", 4));
}

TEST(DictionaryBuild, FileRowsKeepAsManyColumnsAsBuiltInRows) {
  // Seventeen columns in a built-in row: a file row of seventeen keeps them all, more are dropped.
  const char* const rows[] = {"A,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", nullptr};
  // The row has 21 columns: the key B, then 101 to 120. Column n holds 100 + n - 1, so the last
  // one kept, column 17, reads 116 and column 18 reads as empty.
  std::string fileRow = "B";
  for (int i = 1; i <= 20; ++i) fileRow += "," + std::to_string(100 + i);
  TempConfig config("[AlternateNames]\n" + fileRow + "\n");
  cDictionary table(rows, config.path(), "AlternateNames", false, false);
  EXPECT_EQ(table.GetColumnCount(), 17);
  ASSERT_TRUE(table.FindExact("B", 1));
  EXPECT_EQ(column(table, 17), "116");
  EXPECT_EQ(column(table, 18), "");
}

TEST(DictionaryBuild, ARowKeepsAtMostEightyColumns) {
  // Ninety columns, the key and 1 to 89. With the key as column 1, column 80 holds 79, and
  // everything from column 81 on is dropped.
  std::string row = "K";
  for (int i = 1; i < 90; ++i) row += "," + std::to_string(i);
  const char* const rows[] = {row.c_str(), nullptr};
  cDictionary table(rows, nullptr, "Wide", false, false);
  EXPECT_EQ(table.GetColumnCount(), cDictionary::kMaxColumns);
  ASSERT_TRUE(table.FindExact("K", 1));
  EXPECT_EQ(column(table, 80), "79");
  EXPECT_EQ(column(table, 81), "");
}

TEST(DictionaryBuild, DuplicateModeAddsInsteadOfReplacing) {
  TempConfig config("[Dictionary]\nAVE,AVENUE,AV,8\n");
  // The last argument turns on duplicate mode: the file's AVE row joins the built-in one and makes
  // eight rows. With false, the same kind of row replaces it, as in the "short form replaced"
  // case.
  cDictionary table(kRows, config.path(), "Dictionary", true, true);
  EXPECT_EQ(table.GetRowCount(), kRowCount + 1);
}

TEST(DictionaryBuild, ThreeColumnRowsKeepTheirTextAsShortForm) {
  cDictionary table(kDictionaryRows, nullptr, "Dictionary", true, false);
  ASSERT_TRUE(table.FindExact("NC HWY", 6));
  // With three columns the third is read as the short form even when it looks like a flags value.
  // The missing fourth column then gives flags of 0.
  EXPECT_EQ(column(table, 3), "0000000C");
  EXPECT_EQ(table.GetColumnFlags(4), 0u);
}

TEST(DictionaryBuild, BuiltInDictionaryIsSortedAndFindsAve) {
  cDictionary table(kDictionaryRows, nullptr, "Dictionary", true, false);
  EXPECT_EQ(table.GetRowCount(), builtInCount(kDictionaryRows));
  EXPECT_TRUE(isSortedByKey(table));
  ASSERT_TRUE(table.FindExact("AVE", 3));
  EXPECT_EQ(column(table, 2), "AVENUE");
  EXPECT_EQ(table.GetColumnFlags(4), 8u);
  // These rows are looked up by their whole text in the source array, not through the table, so a
  // change to any column of one of them fails here.
  for (const char* row : {"AVENIDA,AVENIDA,AVDA,00000008,00000001", "N E,NORTHEAST,NE,00000006",
                          "NORTH EAST,NORTHEAST,NE,00000002", "APT,APT,APT,00000080,00000040",
                          "PO BOX DRAWER,PO BOX,PO BOX,00000010", "RR,RR,RR,00000010", "BOX,BOX,BOX,00000100",
                          "LA CALLE,LA CALLE,LA CALLE,00000800", "AVENEU,AVENUE,AVE,00000008"}) {
    SCOPED_TRACE(row);
    EXPECT_NE(std::find_if(kDictionaryRows, kDictionaryRows + builtInCount(kDictionaryRows),
                           [&](const char* r) { return std::strcmp(r, row) == 0; }),
              kDictionaryRows + builtInCount(kDictionaryRows));
  }
}

TEST(DictionarySearch, ExactAndPrefixSearchesWithTheRunWalk) {
  cDictionary table(kDictionaryRows, nullptr, "Dictionary", true, false);
  EXPECT_FALSE(table.FindExact("AVENUEX", 7));
  EXPECT_FALSE(table.FindExact("AV", 200));  // longer than the key column
  // A failed search must leave the cursor where it was, so a caller can go on using the row it
  // had.
  int before = table.GetCurrentRow();
  EXPECT_FALSE(table.FindPrefix("QQQ", 3));
  EXPECT_EQ(table.GetCurrentRow(), before);

  // The expected run comes from a plain scan in key order. The walk must visit the same rows in
  // the same order, with repeated keys included.
  std::vector<std::string> expected;
  for (int row = 0; row < table.GetRowCount(); ++row)
    if (std::strncmp(table.GetKey(row), "AV", 2) == 0) expected.push_back(table.GetKey(row));
  ASSERT_GT(expected.size(), 5u);
  // The length decides how much of the text counts: of AVXX just AV is compared.
  // RewindToFirstMatch then puts the cursor on the first row of the run, so the walk does not
  // depend on which AV row the search landed on.
  ASSERT_TRUE(table.FindPrefix("AVXX", 2));
  table.RewindToFirstMatch("AV", 2);
  // The current row is recorded before the loop because NextMatch moves on before it reports;
  // otherwise the first row of the run would be missed.
  std::vector<std::string> visited{table.GetKey(table.GetCurrentRow())};
  while (table.NextMatch("AV", 2)) visited.push_back(table.GetKey(table.GetCurrentRow()));
  EXPECT_EQ(visited, expected);
}

TEST(DictionarySearch, PhraseAtAWordOfALine) {
  cDictionary table(kDictionaryRows, nullptr, "Dictionary", true, false);
  struct Case {
    const char* line;
    int word;
    bool found;
    const char* key;
    int words;
  };
  // Words count from 1. Word 5 of a two-word line lies past its end and must come back as not
  // found.
  const Case cases[] = {
      {"NORTH EAST MAIN ST", 1, true, "NORTH EAST", 2},   // the longer phrase wins
      {"NORTH MAIN ST", 1, true, "NORTH", 1},
      {"MAIN NORTH EAST", 3, true, "EAST", 1},            // the last word: exact search
      {"123 AVE", 2, true, "AVE", 1},
      {"123 AVE.", 2, false, "", 0},                      // the last word must be the whole rest
      {"123 PO BOX", 2, true, "PO BOX", 2},               // PO BOX DRAWER needs a word more
      {"123 PO BOX DRAWER 5", 2, true, "PO BOX DRAWER", 3},
      {"123 MAIN", 5, false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " @" + std::to_string(c.word));
    // cWordList is given a writable buffer, so the literal is copied; the + 1 takes its closing
    // zero along.
    std::vector<char> line(c.line, c.line + std::strlen(c.line) + 1);
    proclib::cWordList words(line.data());
    int count = 0;
    EXPECT_EQ(table.FindPhrase(words, c.word, &count), c.found);
    if (c.found) {
      EXPECT_STREQ(table.GetKey(table.GetCurrentRow()), c.key);
      EXPECT_EQ(count, c.words);
    }
  }
}

TEST(DictionarySearch, PhraseInAGroupNeverTakesMoreWordsThanTheGroupHas) {
  cDictionary table(kDictionaryRows, nullptr, "Dictionary", true, false);
  char text[] = "PO BOX DRAWER 5";
  cParsedLine line;
  line.Reset(text);
  // Positions of PO, BOX, DRAWER and 5 in the text, entered by hand. They must be kept in step
  // with the text above.
  const int offsets[] = {0, 3, 7, 14}, lengths[] = {2, 3, 6, 1};
  for (int i = 0; i < 4; ++i) line.m_words[i] = WordEntry{offsets[i], lengths[i], 0, 0};
  cWordGroup& twoWords = line.m_groups[5];
  // AddLineWord counts the line's words from 0, while FindPhraseInGroup counts the group's words
  // from 1. The line goes on with DRAWER, but the group ends after BOX, so the match must stop at
  // PO BOX until word 2 is added.
  twoWords.AddLineWord(0);
  twoWords.AddLineWord(1);
  int count = 0;
  ASSERT_TRUE(table.FindPhraseInGroup(twoWords, 1, &count));
  EXPECT_STREQ(table.GetKey(table.GetCurrentRow()), "PO BOX");
  EXPECT_EQ(count, 2);
  twoWords.AddLineWord(2);
  ASSERT_TRUE(table.FindPhraseInGroup(twoWords, 1, &count));
  EXPECT_EQ(count, 3);
  // In mode 1 the group's own text is searched.
  twoWords.Detach();
  twoWords.ReplaceWords(1, "NORTH EAST", 3);
  ASSERT_TRUE(table.FindPhraseInGroup(twoWords, 1, &count));
  EXPECT_STREQ(table.GetKey(table.GetCurrentRow()), "NORTH EAST");
}

TEST(DictionarySearch, LeadingPhrase) {
  cDictionary table(kDictionaryRows, nullptr, "Dictionary", true, false);
  int count = 0;
  ASSERT_TRUE(table.FindLeadingPhrase("NORTH EAST MAIN", &count));
  EXPECT_STREQ(table.GetKey(table.GetCurrentRow()), "NORTH EAST");
  EXPECT_EQ(count, 2);
  ASSERT_TRUE(table.FindLeadingPhrase("EAST", &count));
  EXPECT_EQ(count, 1);
  // EASTWARD starts with the key EAST, but a phrase has to end where a word ends.
  EXPECT_FALSE(table.FindLeadingPhrase("EASTWARD HO", &count));
}

TEST(DictionarySearch, EditDistance) {
  // Equal words give 1, not 0, the same as one missing letter in the AVNUE case, so a result of 1
  // does not prove an exact match.
  EXPECT_EQ(cDictionary::EditDistance("AVE", "AVE"), 1);
  EXPECT_EQ(cDictionary::EditDistance("A", "AVE"), 255);
  EXPECT_EQ(cDictionary::EditDistance("AVNUE", "AVENUE"), 1);
  EXPECT_EQ(cDictionary::EditDistance("AVNUE   ", "AVENUE"), 1);  // trailing blanks are not measured
  EXPECT_EQ(cDictionary::EditDistance("STREET", "STRAIT"), 2);
}

TEST(DictionarySearch, ClosestKeyThroughThePositionIndex) {
  const char* const rows[] = {"AVENUE,1", "AVNUX,2", "STREET,3", "BOULEVARD,4", nullptr};
  cDictionary table(rows, nullptr, "Misspellings", 3, 1, false, false);
  EXPECT_EQ(table.GetPositionCount(), 3);
  struct Case {
    const char* word;
    int limit;
    const char* key;
  };
  const Case cases[] = {
      {"AVENEU", 1, "AVENUE"},   // distance 2, same length: accepted with limit 1
      {"AVNUE", 1, "AVNUX"},     // both at distance 1: the key of the word's own length wins
      {"XAVENUE", 1, "AVENUE"},  // found only once the first character is dropped
      {"STRET", 0, "STREET"},
      {"BLVD", 1, nullptr},
      {"QQQQQ", 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // The cursor is reset before each search so that a failed one can be seen to leave it on row
    // 0.
    table.SetCurrentRow(0);
    EXPECT_EQ(table.FindClosest(c.word, c.limit), c.key != nullptr);
    if (c.key) EXPECT_STREQ(table.GetKey(table.GetCurrentRow()), c.key);
    else EXPECT_EQ(table.GetCurrentRow(), 0);
  }
  // Built without the position arguments, the table has no index and the search fails, even for
  // AVENEU, which was accepted above with the same limit.
  cDictionary noIndex(rows, nullptr, "Misspellings", false, false);
  EXPECT_FALSE(noIndex.FindClosest("AVENEU", 1));
}

TEST(DictionarySearch, ColumnReadsPastTheLastColumn) {
  cDictionary table(kPreParseRows, nullptr, "PreParse", false, false);
  ASSERT_TRUE(table.FindExact("BX", 2));
  EXPECT_EQ(column(table, 2), "PO BOX");
  EXPECT_EQ(table.GetColumnHex(3), 1u);
  EXPECT_EQ(column(table, 4), "");
  EXPECT_EQ(table.GetColumnHex(4), 0u);
  EXPECT_EQ(table.GetColumnFlags(4), 0u);
  cDictionary flags(kRows, nullptr, "Dictionary", true, false);
  ASSERT_TRUE(flags.FindExact("AVE", 3));
  // Column 5 exists in this table because of the APT row, but AVE has four columns; column 6 is
  // past every row. Both read as 0 or empty rather than as an error.
  EXPECT_EQ(flags.GetColumnFlags(5), 0u);
  EXPECT_EQ(flags.GetColumnFlags(6), 0u);
  EXPECT_EQ(column(flags, 6), "");
}

TEST(DictionarySearch, HexReadSkipsBlanksStopsAtNonDigitsAndSaturates) {
  // In "  1fz" the blanks are skipped and z ends the number, giving 0x1F. Nine digits do not fit
  // 32 bits, so the result stays at the highest value instead of wrapping to 0x23456789. An empty
  // column gives 0.
  const char* const rows[] = {"A,  1fz", "B,123456789", "C,", nullptr};
  cDictionary table(rows, nullptr, "X", false, false);
  ASSERT_TRUE(table.FindExact("A", 1));
  EXPECT_EQ(table.GetColumnHex(2), 0x1Fu);
  ASSERT_TRUE(table.FindExact("B", 1));
  EXPECT_EQ(table.GetColumnHex(2), 0xFFFFFFFFu);
  ASSERT_TRUE(table.FindExact("C", 1));
  EXPECT_EQ(table.GetColumnHex(2), 0u);
}

TEST(DictionaryCopy, SharesRowsWithItsOwnCursor) {
  cDictionary table(kRows, nullptr, "Dictionary", true, false);
  ASSERT_TRUE(table.FindExact("ST", 2));
  cDictionary copy(table);
  EXPECT_TRUE(copy.IsCopy());
  // The copy starts at row 0 rather than at the ST row of its source. The equal row pointers show
  // shared storage, and the last two checks show that moving one cursor leaves the other alone.
  EXPECT_EQ(copy.GetCurrentRow(), 0);
  EXPECT_EQ(copy.GetRow(0), table.GetRow(0));
  ASSERT_TRUE(copy.FindExact("APT", 3));
  EXPECT_EQ(column(table, 1), "ST");
  EXPECT_EQ(column(copy, 1), "APT");
}

TEST(AddressConfigPath, EmptyOrTooLongFolderMeansNoFile) {
  char path[kAddressConfigPathSize];
  EXPECT_TRUE(FormAddressConfigPath("/data", "duZari.cfg", path));
  EXPECT_STREQ(path, "/data/duZari.cfg");
  EXPECT_FALSE(FormAddressConfigPath("", "duZari.cfg", path));
  EXPECT_STREQ(path, "");
  // The longest folder that fits: the array size less the closing zero, the slash and the file
  // name. One character more must fail and leave an empty path, which cDictionary takes as no
  // file.
  std::string fits(kAddressConfigPathSize - 1 - std::strlen("/duZari.cfg"), 'd');
  EXPECT_TRUE(FormAddressConfigPath(fits.c_str(), "duZari.cfg", path));
  std::string tooLong = fits + "d";
  EXPECT_FALSE(FormAddressConfigPath(tooLong.c_str(), "duZari.cfg", path));
  EXPECT_STREQ(path, "");
  EXPECT_TRUE(FormAddressConfigPath("/data", "vkCanAddr.cfg", path));
  EXPECT_STREQ(path, "/data/vkCanAddr.cfg");
}

}  // namespace
