// The Canadian parsers' tables: built-in rows, the configuration file's amendments, one build
// per process.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "AddressConfig.h"
#include "CanadaTables.h"
#include "CanadianParserTables.h"

namespace {

// Each built-in table is an array of C strings that ends with a null pointer. The count leaves
// that pointer out, and an array without one would be read past its end.
int RowCount(const char* const* rows) {
  int count = 0;
  while (rows[count]) ++count;
  return count;
}

// The unnamed stream is destroyed at the end of its statement, so the text is flushed and closed
// before a caller hands the path to a table. Binary mode keeps the carriage returns that the
// newline cases depend on.
std::string WriteConfig(const std::string& name, const std::string& text) {
  std::string path = std::string(VANTREL_TEST_SANDBOX_DIR) + "/tmp/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string Column(cDictionary& table, const char* key, int column) {
  char value[cDictionary::kEntrySize];
  if (!table.FindExact(key, int(std::strlen(key)))) return "<none>";
  return table.GetColumn(column, value);
}

TEST(CanadianParserTables, WithoutAFileEveryTableHasItsBuiltInRows) {
  // A null path and an empty one both mean that there is no configuration file; the two
  // constructors cover one form each.
  CanadianStreetTables street(nullptr);
  CanadianLastLineTables lastLine("");
  // Table and array names do not correspond for the number words: numberWords is compared with
  // kCanOrdinalRows and ordinalWords with kCanCardinalRows. Follow these pairs, not the names,
  // when adding a row.
  const std::pair<int, const char* const*> counts[] = {
      {street.dictionary.GetRowCount(), kCanDictionaryRows},
      {street.misspellings.GetRowCount(), kCanMisspellingRows},
      {street.patterns1.GetRowCount(), kCanStreetPattern1Rows},
      {street.patterns2.GetRowCount(), kCanStreetPattern2Rows},
      {street.patterns3.GetRowCount(), kCanStreetPattern3Rows},
      {street.ordinalEndings.GetRowCount(), kCanCardinalEndingRows},
      {street.numberWords.GetRowCount(), kCanOrdinalRows},
      {street.ordinalWords.GetRowCount(), kCanCardinalRows},
      {street.numerals.GetRowCount(), kCanNumericRows},
      {street.nameSubstitutions.GetRowCount(), kCanNameSubstitutionRows},
      {street.casings.GetRowCount(), kCanCasingRows},
      {lastLine.provinces.GetRowCount(), kCanProvinceRows},
      {lastLine.commonCities.GetRowCount(), kCanCommonCityRows},
  };
  // The first row of the array goes into the failure message, because a bare count would not say
  // which table differs.
  for (const auto& count : counts) EXPECT_EQ(count.first, RowCount(count.second)) << count.second[0];
  // The loop above compares tables with arrays that change together. These fixed numbers also
  // notice a row added to or dropped from an array itself.
  EXPECT_EQ(RowCount(kCanProvinceRows), 71);
  EXPECT_EQ(RowCount(kCanStreetPattern1Rows), 21);
  EXPECT_EQ(RowCount(kCanStreetPattern3Rows), 28);
  EXPECT_EQ(RowCount(kCanCardinalEndingRows), 13);
  EXPECT_EQ(RowCount(kCanNumericRows), 21);
  // The row that lacked its class column reads as a misspelled direction.
  EXPECT_EQ(Column(street.dictionary, "SWEST", 4), "D");
  // This reads the row that the Column call for SWEST left current, so no other search of the
  // dictionary may come between the two.
  EXPECT_EQ(street.dictionary.GetColumnHex(5), 0x400000u);
}

TEST(CanadianParserTables, TheFileAmendsTheBuiltInRows) {
  // The same amendments must be read whichever line ending the file uses, including a carriage
  // return alone.
  for (const char* newline : {"\n", "\r\n", "\r"}) {
    // The second character tells the two carriage return cases apart: it is a line feed in "\r\n"
    // and the terminator in "\r".
    SCOPED_TRACE(newline[0] == '\n' ? "LF" : newline[1] ? "CR LF" : "CR");
    // A leading minus removes a row, a known key replaces its row and a new key adds one. The
    // lower-case section name shows that case does not matter there, and ZZTOP shows that the last
    // column may be left out.
    std::string text = std::string("[candictionary]") + newline + "-BSMT" + newline +
                       "MAIN,Main Street,MAIN,?,00000000" + newline + "ZZTOP,Zz,ZZ,S" + newline +
                       "LONGKEY,A very long long form that widens its column,LK,S ; comment" + newline +
                       "[CanStreetPatterns2]" + newline + "1?S,#NS" + newline + "1?SS,#NNS" + newline + "-1?D,#ND" +
                       newline + "[CanProvinces]" + newline + "NOUVELLE FRANCE,QC" + newline;
    std::string path = WriteConfig("amend.cfg", text);
    CanadianStreetTables street(path.c_str());
    CanadianLastLineTables lastLine(path.c_str());
    // BSMT goes (-1), ZZTOP and LONGKEY come (+2), and MAIN replaces a row that is already there,
    // so it does not count.
    EXPECT_EQ(street.dictionary.GetRowCount(), RowCount(kCanDictionaryRows) - 1 + 2);
    EXPECT_EQ(Column(street.dictionary, "BSMT", 1), "<none>");
    EXPECT_EQ(Column(street.dictionary, "MAIN", 2), "Main Street");
    EXPECT_EQ(Column(street.dictionary, "ZZTOP", 3), "ZZ");
    EXPECT_EQ(Column(street.dictionary, "AVENUE", 2), "Avenue");
    // The long form of LONGKEY has 44 characters, which with the terminator needs a width of at
    // least 45.
    EXPECT_GE(street.dictionary.GetColumnWidth(2), 45);
    // Sorted into place: the key before ZZTOP is smaller.
    ASSERT_TRUE(street.dictionary.FindExact("ZZTOP", 5));
    // The lookup just above is needed because the earlier Column calls moved the current row to
    // other keys.
    int row = street.dictionary.GetCurrentRow();
    // Stops the test before row - 1 could become a negative index.
    ASSERT_GT(row, 0);
    EXPECT_LT(std::strcmp(street.dictionary.GetKey(row - 1), "ZZTOP"), 0);
    // A pattern row equal to a built-in one adds nothing; an added row follows every built-in row.
    int builtIn = RowCount(kCanStreetPattern2Rows);
    // "1?S,#NS" is already there and adds nothing, "-1?D,#ND" removes one row and "1?SS,#NNS" adds
    // one, so the total equals the built-in count.
    ASSERT_EQ(street.patterns2.GetRowCount(), builtIn - 1 + 1);
    // With the total unchanged, index builtIn - 1 is the last row, where the added pattern must
    // stand.
    EXPECT_STREQ(street.patterns2.GetRowAt(builtIn - 1).classPattern, "1?SS");
    EXPECT_EQ(lastLine.provinces.GetRowCount(), RowCount(kCanProvinceRows) + 1);
  }
}

TEST(CanadianParserTables, ConfigurationPaths) {
  char path[kAddressConfigPathSize];
  EXPECT_FALSE(FormAddressConfigPath("", "vkCanAddr.cfg", path));
  EXPECT_STREQ(path, "");
  // A folder that is too long is refused and the path left empty, rather than cut to a name that
  // could belong to another file.
  EXPECT_FALSE(FormAddressConfigPath(std::string(260, 'd').c_str(), "vkCanAddr.cfg", path));
  EXPECT_STREQ(path, "");
  ASSERT_TRUE(FormAddressConfigPath("/data", "vkCanAddr.cfg", path));
  EXPECT_STREQ(path, "/data/vkCanAddr.cfg");
}

TEST(CanadianParserTables, BuildingLeavesTheFileAsItWas) {
  std::string path = WriteConfig("kept.cfg", "[CanDictionary]\r\nZZTOP,Zz,ZZ,S\r\n");
  struct stat before {};
  // The inner block that follows also destroys the tables before the second stat, so a write made
  // on destruction would be noticed as well.
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  { CanadianStreetTables street(path.c_str()); }
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
  // Seconds alone would miss a rewrite within the same second, so the nanoseconds are compared
  // too.
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), "[CanDictionary]\r\nZZTOP,Zz,ZZ,S\r\n");
}

TEST(CanadianParserTables, ThreadsInitialisingAtOnceShareOneBuild) {
  // Each thread writes only its own slot, so the arrays need no lock; they are read after every
  // thread has been joined.
  const CanadianStreetTables* seen[4] = {};
  const CanadianLastLineTables* seenLastLine[4] = {};
  std::thread threads[4];
  for (int i = 0; i < 4; ++i)
    threads[i] = std::thread([&, i] {
      seen[i] = SharedCanadianStreetTables("");
      seenLastLine[i] = SharedCanadianLastLineTables("");
    });
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(seen[i], nullptr);
    // Equal addresses show that the threads received one object, not merely equal tables.
    EXPECT_EQ(seen[i], seen[0]);
    EXPECT_EQ(seenLastLine[i], seenLastLine[0]);
  }
  // A later folder does not replace the process's tables.
  std::string folder = std::string(VANTREL_TEST_SANDBOX_DIR) + "/tmp";
  // The file has a row that the built-in tables lack, so a rebuild would have something to pick
  // up; the unchanged pointer shows that the first call decides.
  WriteConfig("vkCanAddr.cfg", "[CanDictionary]\nZZTOP,Zz,ZZ,S\n");
  EXPECT_EQ(SharedCanadianStreetTables(folder.c_str()), seen[0]);
}

}  // namespace
