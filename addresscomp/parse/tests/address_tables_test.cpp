// The built-in rows: judged against the npm data packages they come from, the rows the
// parser's behaviour relies on, and the counts of the project's own row files.
#include "AddressTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CommandLines.h"
#include "cDictionary.h"
#include "cLookup.h"

namespace {

int countRows(const char* const* rows) {
  int count = 0;
  while (rows[count]) ++count;
  return count;
}

bool hasRow(const char* const* rows, const char* row) {
  for (int i = 0; rows[i]; ++i)
    if (std::strcmp(rows[i], row) == 0) return true;
  return false;
}

using parse_test::commandLines;

TEST(AddressTables, EveryStreetTypesSpellingAndFullNameIsOneKeyWithItsStandardAbbreviation) {
  // node reads the package itself, independently of the generator: every spelling and every
  // full name (PLACE, HEIGHTS, INLET and MISSION are listed only through their abbreviations)
  // with the standard abbreviation of the suffix it belongs to, which for a spelling listed
  // under several suffixes is the one it spells out in full (PARK under PARK and PARKS), else
  // the first (MDW under MEADOW and MEADOWS).
  std::vector<std::string> spellings = commandLines(
      std::string("node -e 'const owner = new Map(); "
                  "for (const s of require(process.argv[1])) for (const a of [s.suffix, ...s.abbrs]) { "
                  "const k = a.trim(); if (!owner.has(k) || k === s.suffix.trim()) owner.set(k, s); } "
                  "for (const [k, s] of owner) console.log(k + \"\\t\" + s.standardAbbr.trim())' ") +
      VANTREL_STREET_TYPES_DIR);
  ASSERT_GT(spellings.size(), 500u);
  std::set<std::string> standards;
  for (const std::string& line : spellings) standards.insert(line.substr(line.find('\t') + 1));
  cDictionary table(kDictionaryRows, nullptr, "Dictionary", true, false);
  for (const std::string& line : spellings) {
    std::string spelling = line.substr(0, line.find('\t')), standard = line.substr(line.find('\t') + 1);
    SCOPED_TRACE(spelling);
    ASSERT_TRUE(table.FindPrefix(spelling.c_str(), int(spelling.size())));
    table.RewindToFirstMatch(spelling.c_str(), int(spelling.size()));
    // Its own suffix's row, and no row of another suffix (a project row of the key with a form
    // of its own, such as the Spanish VIA, may stand beside it).
    int own = 0, other = 0;
    do {
      char shortForm[256];
      if (spelling != table.GetKey(table.GetCurrentRow()) || !(table.GetColumnFlags(4) & 8)) continue;
      std::string form = table.GetColumn(3, shortForm);
      own += form == standard;
      other += form != standard && standards.count(form);
    } while (table.NextMatch(spelling.c_str(), int(spelling.size())));
    EXPECT_EQ(own, 1);
    EXPECT_EQ(other, 0);
  }
}

TEST(AddressTables, EveryStateCodeIsCasedInCapitalsAndNamedInAlternateNames) {
  std::vector<std::string> states = commandLines(
      std::string("node -e 'for (const s of require(process.argv[1]).states) "
                  "console.log(s.abbreviation + \"\\t\" + s.name.toUpperCase())' ") +
      VANTREL_STATES_US_DIR);
  ASSERT_GT(states.size(), 50u);
  proclib::cLookup casing(kCasingRows, nullptr, nullptr, true);
  cDictionary alternates(kAlternateNameRows, nullptr, "AlternateNames", false, false);
  for (const std::string& line : states) {
    std::string code = line.substr(0, line.find('\t')), name = line.substr(line.find('\t') + 1);
    SCOPED_TRACE(code);
    ASSERT_TRUE(casing.Find(code.c_str()));
    char form[256];
    casing.GetColumn(2, form);
    EXPECT_EQ(std::string(form).substr(0, 2), code);
    ASSERT_TRUE(alternates.FindExact(code.c_str(), int(code.size())));
    bool named = false;
    for (int n = 2; n <= alternates.GetColumnCount(); ++n) named = named || name == alternates.GetColumn(n, form);
    EXPECT_TRUE(named);
  }
  ASSERT_TRUE(alternates.FindExact("NE", 2));
  char form[256];
  EXPECT_STREQ(alternates.GetColumn(2, form), "NORTHEAST");
  EXPECT_STREQ(alternates.GetColumn(3, form), "NEBRASKA");
}

TEST(AddressTables, RowsTheParserReliesOn) {
  const std::pair<const char* const*, const char*> rows[] = {
      {kCasingRows, "AND,and"}, {kCasingRows, "THE,the"}, {kCasingRows, "II,II"}, {kCasingRows, "NE,NE"},
      {kCasingRows, "PO,PO"}, {kCasingRows, "RR,RR"}, {kCasingRows, "QB,QC"}, {kCasingRows, "MACDONALD,MacDonald"},
      {kCasingRows, "MACARTHUR,MacArthur"}, {kCasingRows, "FM,FM"}, {kCasingRows, "MH,MH"}, {kCasingRows, "AE,AE"},
      {kDictionaryRows, "NC HIGHWAY,NC HIGHWAY,0000000C"}, {kDictionaryRows, "NC HWY,NC HIGHWAY,0000000C"},
      {kPreParseRows, "&,AND"}, {kPreParseRows, "B,BLVD,00000002"}, {kPreParseRows, "BX,PO BOX,00000001"},
      {kPreParseRows, "LA,LN,00000004"}, {kPreParseRows, "P O,PO BOX,00000001"}, {kPreParseRows, "ROUTE,RR"},
      {kPreParseRows, "NORTHEAST,NORTH EAST"}, {kPreParseRows, "WETS,WEST"},
      {kAlternateNameRows, "E,EAST"}, {kAlternateNameRows, "NE,NORTHEAST,NEBRASKA"},
      {kAlternateNameRows, "HIGHWAY,HWY,STATE HIGHWAY,US HIGHWAY,ROUTE,RTE"},
      {kAlternateNameRows, "CR,COUNTY ROAD,COUNTY ROUTE,COUNTY RD,C R,COUNTY RT"},
      {kStreetPatternRows, "B1?D?1?,BB*****,00080000"}, {kStreetPatternRows, "1B1SG1,BBBBCC,00080000"},
      {kStreetPatternRows, "1DB1D,#ENNO,00080000"}, {kStreetPatternRows, "1S?D?D?S,#SNNNNXX,00200000,00000001"},
      {kStreetPatternRows, "1?2?2?,#NNNNN,00000000,00000004"}, {kStreetPatternRows, "11S1?1,##NNNN,20000000,00100000"},
      {kStreetPatternRows, "1?SDG1,#NSOCC,00000000,00000040"},
      {kSecondaryPatternRows, "G1L1,CCPP"}, {kSecondaryPatternRows, "G1B1,CCBB"}, {kSecondaryPatternRows, "LG1,XCC"},
      {kSecondaryPatternRows, "GF1,*CC"}, {kSecondaryPatternRows, "P1,PP"}, {kSecondaryPatternRows, "F,C"},
      {kSecondaryPatternRows, "G,C"},
      {kRegionRows, "00000004,09000,09999"}, {kRegionRows, "00000004,34000,34999"},
      {kRegionRows, "00000004,96000,96999"}, {kRegionRows, "00000020,00600,00799"},
      {kRegionRows, "00000020,00900,00990"},
      {kSuffixKeywordRowsA, "AVDA*"}, {kSuffixKeywordRowsA, "BCH *"}, {kSuffixKeywordRowsB, "BYP *"},
  };
  for (const auto& [table, row] : rows) EXPECT_TRUE(hasRow(table, row)) << row;
  EXPECT_EQ(std::strncmp(kSuffixKeywordRowsB[1], "CT  47448", 9), 0);
}

// Rows of one of the project's row files (comments and empty lines left out).
int countFileRows(const char* name) {
  std::ifstream file(std::string(VANTREL_SOURCE_DIR) + "/addresscomp/parse/tables/" + name);
  EXPECT_TRUE(file.good()) << name;
  int count = 0;
  for (std::string line; std::getline(file, line);)
    if (!line.empty() && line[0] != ';') ++count;
  return count;
}

TEST(AddressTables, TheProjectsOwnTablesKeepEveryRowOfTheirFiles) {
  const std::pair<const char* const*, const char*> tables[] = {
      {kPreParseRows, "preparse.txt"},          {kStreetPatternRows, "street-patterns.txt"},
      {kSecondaryPatternRows, "secondary-patterns.txt"}, {kRegionRows, "regions.txt"},
      {kSuffixKeywordRowsA, "keywords-a.txt"}, {kSuffixKeywordRowsB, "keywords-b.txt"},
  };
  for (const auto& [rows, name] : tables) EXPECT_EQ(countRows(rows), countFileRows(name)) << name;
  // Casing adds the state codes that the file does not hold already.
  EXPECT_GT(countRows(kCasingRows), countFileRows("casing.txt"));
}

TEST(AddressTables, KeywordListsAreSortedByTheirSuffixColumn) {
  for (const char* const* rows : {kSuffixKeywordRowsA, kSuffixKeywordRowsB})
    for (int i = 1; rows[i]; ++i) EXPECT_LT(std::strncmp(rows[i - 1], rows[i], 4), 0) << rows[i];
}

}  // namespace
