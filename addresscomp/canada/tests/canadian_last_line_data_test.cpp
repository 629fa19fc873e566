// The province and municipality names of npm canada, read back through the last-line parser.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cCanadianLastLine.h"

namespace {

// The "KEY": "VALUE" or ["VALUE", "KEY"] pairs of one of the package's JSON files.
std::vector<std::pair<std::string, std::string>> ReadPairs(const char* file, const std::regex& pattern) {
  std::ifstream in(std::string(VANTREL_CANADA_DIR) + "/data/" + file);
  EXPECT_TRUE(in) << file;
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string line;
  std::smatch match;
  while (std::getline(in, line))
    if (std::regex_search(line, match, pattern)) pairs.emplace_back(match[1], match[2]);
  return pairs;
}

class CanadianLastLineData : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(m_lastLine.Initialize(""), 1); }
  cCanadianLastLine m_lastLine;
};

TEST_F(CanadianLastLineData, EveryProvinceAndTerritoryNameGivesItsCode) {
  const std::regex entry("\"([A-Z]{2})\": \"([^\"]+)\"");
  auto regions = ReadPairs("provinces.json", entry);
  auto territories = ReadPairs("territories.json", entry);
  regions.insert(regions.end(), territories.begin(), territories.end());
  ASSERT_EQ(regions.size(), 13u);
  for (const auto& region : regions) {
    std::string name = region.second;
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    char code[3] = "";
    EXPECT_TRUE(m_lastLine.FindProvince(name.c_str(), true, code)) << name;
    EXPECT_STREQ(code, region.first.c_str()) << name;
  }
}

TEST_F(CanadianLastLineData, EveryMunicipalitySplitsBackFromItsLastLine) {
  auto cities = ReadPairs("cities.json", std::regex("\\[\"([^\"]+)\", \"([A-Z]{2})\"\\]"));
  ASSERT_GT(cities.size(), 7000u);
  // Names the rules cannot give back: a country word inside is removed, and since a found NL
  // lets the search go on for a longer name further left, a state code (DE, LA) or a province
  // name (LABRADOR) inside a Newfoundland name is taken as the province.
  const std::set<std::string> notGivenBack = {"NEW CANADA",   "UPPER CANADA VILLAGE", "BAY DE VERDE",
                                              "FLEUR DE LYS", "PORT DE GRAVE",        "LA POILE",
                                              "LA SCIE",      "LABRADOR CITY"};
  std::set<std::string> missed;
  for (const auto& city : cities) {
    std::string line = city.first + " " + city.second + " K1A 0B1";
    bool parsed = m_lastLine.Parse(line.c_str(), 0);
    bool back = parsed && city.first == m_lastLine.GetMunicipality() && city.second == m_lastLine.GetProvince() &&
                std::string("K1A0B1") == m_lastLine.GetPostalCode();
    if (!back) missed.insert(city.first);
  }
  EXPECT_EQ(missed, notGivenBack);
}

}  // namespace
