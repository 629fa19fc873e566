// The state-name table and its two look-ups: the table's shape (221 lower-case rows, each once
// and naming its place's code row, then an empty row), every name and code of the sources it is
// built from (the parser's rows of npm states-us, the Canadian province rows) found as its
// place, and the cases between them.
#include "StateNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <string>

#include "AddressTables.h"
#include "StateNameRows.h"

TEST(StateNameTable, RowsEndWithAnEmptyRowAndNameTheirCodeRow) {
  EXPECT_EQ(kStateNameRowCount, 221);
  EXPECT_STREQ(kStateNameRows[kStateNameRowCount].name, "");
  std::set<std::string> seen;
  for (int n = 0; n < kStateNameRowCount; ++n) {
    SCOPED_TRACE(kStateNameRows[n].name);
    const StateNameRow& row = kStateNameRows[n];
    EXPECT_TRUE(seen.insert(row.name).second) << "each row once";
    ASSERT_GE(row.canonical, 0);
    ASSERT_LT(row.canonical, kStateNameRowCount);
    const StateNameRow& code = kStateNameRows[row.canonical];
    EXPECT_EQ(std::string(code.name).size(), 2u);
    EXPECT_EQ(code.canonical, row.canonical);
    for (const char* c = row.name; *c; ++c) EXPECT_FALSE(isupper(static_cast<unsigned char>(*c)));
  }
}

TEST(StateNameTable, EveryStateOfThePackageByNameAndCode) {
  int states = 0;
  for (const char* const* row = kStateRows; *row; ++row, ++states) {
    std::string code(*row, 2), name(*row + 3);
    SCOPED_TRACE(name);
    EXPECT_EQ(StateNameToAbbreviation(code.c_str()), code);
    EXPECT_EQ(StateNameToAbbreviation(name.c_str()), code);
    std::string joined;
    for (char c : name)
      if (c != ' ') joined += c;
    EXPECT_EQ(StateNameToAbbreviation(joined.c_str()), code);
  }
  EXPECT_EQ(states, 57);
}

// Every row of the Canadian list gives its province, except the two that are US codes.
TEST(StateNameTable, EveryCanadianRowButTheUsCodes) {
  std::ifstream in(std::string(VANTREL_TEST_DATA) + "/../../../canada/tables/provinces.txt");
  ASSERT_TRUE(in.is_open());
  int rows = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == ';') continue;
    ++rows;
    size_t comma = line.find(',');
    std::string name = line.substr(0, comma), code = line.substr(comma + 1, 2);
    SCOPED_TRACE(name);
    EXPECT_EQ(IsStateName(name.c_str()), 1.0);
    EXPECT_EQ(StateNameToAbbreviation(name.c_str()), name == "AL" || name == "MO" ? name : code);
    EXPECT_EQ(StateNameToAbbreviation(code.c_str()), code);
  }
  EXPECT_EQ(rows, 71);
}

TEST(StateNames, LookUps) {
  struct Case {
    const char* text;
    const char* code;  // "" when not a state name
  };
  const std::string longText(500, 'a');
  const Case cases[] = {
      {"New York", "NY"},        {"NEW YORK", "NY"},        {"newyork", "NY"},
      {"  ny  ", "NY"},          {"District Of Columbia", "DC"}, {"Marshall Islands", "MH"},
      {"FM", "FM"},              {"Armed Forces Europe", "AE"}, {"ap", "AP"},
      {"Ontario", "ON"},         {"PQ", "QC"},              {"Newfoundland & Labrador", "NL"},
      {"b col", "BC"},           {"NU", "NU"},              {"al", "AL"},
      {"New  York", ""},         {"Yorkshire", ""},         {"N", ""},
      {"", ""},                  {longText.c_str(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text).substr(0, 40));
    EXPECT_EQ(StateNameToAbbreviation(c.text), c.code);
    EXPECT_EQ(IsStateName(c.text), c.code[0] ? 1.0 : 0.0);
  }
  EXPECT_EQ(IsStateName(nullptr), 0.0);
  EXPECT_EQ(StateNameToAbbreviation(nullptr), "");
}
