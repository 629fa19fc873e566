/*
 * Checks the street and postal-code lookups against one small container, together with two static
 * helpers that compare and split civic numbers. A lookup works as a cursor: a Find call places the
 * object on the first record and tells whether there is one, and FindStreetNext or FindNext moves
 * it on. Streets and Codes drain such a lookup into strings, so comparing whole vectors checks the
 * order and number of records as well as their text. Both classes must first be given the folder
 * of the container, and Initialize returns 0 when that worked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanadianDataFixture.h"
#include "cCanadianStreetData.h"
#include "cCanadianZipCodeData.h"

namespace {

// Drops the last slash and what follows it, so "/a/b/c.db" gives "/a/b". Without a slash rfind
// returns npos and the whole path comes back.
std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// Every street record of a lookup as "type name low-high odd/even postal code".
std::vector<std::string> Streets(cCanadianStreetData& data, bool found) {
  std::vector<std::string> out;
  // The getters read the current record, so its string is built before FindStreetNext moves on. A
  // false found skips the loop, and the empty vector stands for nothing found.
  for (bool more = found; more; more = data.FindStreetNext())
    out.push_back(std::string(1, data.GetAddressType()) + " " + data.GetStreetName() + " " + data.GetRangeLow() + "-" +
                  data.GetRangeHigh() + " " + data.GetRangeOddEven() + " " + data.GetPostalCode());
  return out;
}

TEST(CanadianStreetData, FindsTheStreetsOfAPostalCodeOrItsMunicipality) {
  cCanadianStreetData data;
  ASSERT_EQ(data.Initialize(FolderOf(canada_test::SmallContainer()).c_str()), 0);
  struct Case {
    const char* street;
    const char* postalCode;
    bool withinPostalCode;
    std::vector<std::string> streets;
  };
  // With withinPostalCode false the code only leads to its municipality: K1A0B1 finds KING on
  // K1A0C1. A trailing * matches by prefix, and case, blanks at the end of the street and a blank
  // inside the code do not count. Codes of five or seven characters find nothing, even where
  // K1A0B1 would. Routes and general delivery have no range, hence the bare "-".
  const Case cases[] = {
      {"PO BOX", "k1a 0l1", true, {"3 PO BOX 1-100 B K1A0L1"}},
      {"CP", "J8X0L1", true, {"3 CP 1-50 B J8X0L1"}},
      {"P*", "K1A0L1", true, {"3 PO BOX 1-100 B K1A0L1"}},
      {"RR 2", "K0A0R1", true, {"4 RR 2 - B K0A0R1"}},
      {"RR 3", "K0A0R1", true, {}},
      {"GD", "K0A0G1", true, {"5 GD - B K0A0G1"}},
      {"PR", "K0A0G1", true, {"5 PR - B K0A0G1"}},
      {"main ", "K1A0B2", true, {"1 MAIN 2-98 E K1A0B2"}},
      {"M*", "K1A0B1", true, {"1 MAIN 1-99 O K1A0B1"}},
      {"MAIN", "K1A0B1", false, {"1 MAIN 1-99 O K1A0B1", "1 MAIN 2-98 E K1A0B2"}},
      {"KING", "K1A0B1", false, {"1 KING 12A-30 B K1A0C1"}},
      {"GD", "K1A0B1", false, {"5 GD - B K0A0G1"}},
      {"MAIN", "K1A0B", true, {}},
      {"MAIN", "K1A0B11", true, {}},
      {"MAIN", "X0X0X0", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.street) + " in " + c.postalCode);
    // FindStreet runs as an argument, so the cursor already stands on the first record when
    // Streets starts to read.
    EXPECT_EQ(Streets(data, data.FindStreet(c.street, c.postalCode, c.withinPostalCode)), c.streets);
  }
}

TEST(CanadianStreetData, TestsCivicNumbersAgainstRanges) {
  struct Case {
    const char* number;
    const char* low;
    const char* high;
    const char* code;
    bool inRange;
  };
  // A suffix counts only where the number equals a bound. There a bare 12 lies below 12A, and
  // fractions lie above letters: 12 1/2 is inside 12A-30, while 12A is outside 12 1/2-30 and 30
  // 1/2 is past 30C. The codes "1" and "2" act like O and E.
  const Case cases[] = {
      {"30", "12A", "30", "B", true},         {"14", "12A", "30", "O", false},
      {"31", "12A", "30", "B", false},        {"20", "12A", "30", "E", true},
      {"12", "12A", "30", "B", false},        {"12A", "12A", "30", "B", true},
      {"12B", "12A", "30", "B", true},        {"12 1/2", "12A", "30", "B", true},
      {"30B", "12", "30C", "B", true},        {"30D", "12", "30C", "B", false},
      {"30 1/2", "12", "30C", "B", false},    {"12 3/4", "12 1/2", "30", "B", true},
      {"12 1/4", "12 1/2", "30", "B", false}, {"12A", "12 1/2", "30", "B", false},
      {"13", "1", "99", "1", true},           {"13", "1", "99", "2", false},
      {"12", "2", "98", "E", true},           {"12", "2", "98", "O", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " in " + c.low + "-" + c.high + " " + c.code);
    EXPECT_EQ(cCanadianStreetData::IsAddressInRange(c.number, c.low, c.high, c.code), c.inRange);
  }
}

TEST(CanadianStreetData, SplitsACivicNumberFromItsSuffix) {
  struct Case {
    const char* text;
    const char* number;
    char suffix;
  };
  // A fraction becomes one character: 1/4, 1/2 and 3/4 give '1', '2' and '3', which keeps them in
  // order of size. 5/8 is dropped without a suffix, and 1/2 with no number before it stays whole.
  const Case cases[] = {
      {"12 1/2", "12", '2'}, {"12 1/4", "12", '1'}, {"7 3/4", "7", '3'},    {"12B", "12", 'B'},   {"125", "125", '\0'},
      {"5", "5", '\0'},      {"", "", '\0'},        {"12 5/8", "12", '\0'}, {"1/2", "1/2", '\0'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The suffix starts as 'x', so an expected '\0' proves that SplitRange writes it even when the
    // text has none.
    char number[16], suffix = 'x';
    cCanadianStreetData::SplitRange(c.text, number, sizeof(number), &suffix);
    EXPECT_STREQ(number, c.number);
    EXPECT_EQ(suffix, c.suffix);
  }
}

TEST(CanadianLookups, InitializeNeedsAFolderThatHoldsTheData) {
  std::string folder = FolderOf(canada_test::SmallContainer());
  std::string backslashed = folder;
  for (char& c : backslashed)
    if (c == '/') c = '\\';
  struct Case {
    std::string folder;
    int status;
  };
  const Case cases[] = {
      {folder, 0},         {folder + "/", 0},          {backslashed, 0}, {"", 3},
      {"/nonexistent", 3}, {std::string(261, 'a'), 3}, {"/", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.substr(0, 40));
    // New objects for each folder, so that data opened by an earlier case cannot decide the status
    // of this one.
    cCanadianStreetData streets;
    cCanadianZipCodeData codes;
    EXPECT_EQ(streets.Initialize(c.folder.c_str()), c.status);
    EXPECT_EQ(codes.Initialize(c.folder.c_str()), c.status);
  }
}

// Each record of a postal-code lookup as "postal code city / short city province".
std::vector<std::string> Codes(cCanadianZipCodeData& data, bool found) {
  std::vector<std::string> out;
  for (bool more = found; more; more = data.FindNext())
    out.push_back(std::string(data.m_szPostalCode) + " " + data.m_szCity + " / " + data.GetCityAbbreviation() + " " +
                  data.m_szProvince);
  return out;
}

TEST(CanadianZipCodeData, FindsMunicipalitiesAndPostalCodes) {
  cCanadianZipCodeData data;
  ASSERT_EQ(data.Initialize(FolderOf(canada_test::SmallContainer()).c_str()), 0);
  // Lower case and a hyphen are accepted in a postal code, but a partial code is not taken as a
  // prefix.
  EXPECT_EQ(Codes(data, data.FindZip("k1a-0b1")), (std::vector<std::string>{"K1A0B1 Ottawa / Ottawa ON"}));
  EXPECT_EQ(Codes(data, data.FindZip("K1A0B")), (std::vector<std::string>{}));
  EXPECT_EQ(Codes(data, data.FindZipInCity("ottawa  ", "on")).size(), 7u);
  EXPECT_EQ(Codes(data, data.FindZipInCity("Niagara Falls", "ON")),
            (std::vector<std::string>{"L2E0A1 Niagara Falls / Niagara Falls ON"}))
      << "13 characters are short enough";
  // A longer name needs a short form: this one has its words abbreviated, while Bluewater Heights
  // below is cut to its first 13 characters, "Bluewater Hei".
  EXPECT_EQ(Codes(data, data.FindZipInCity("SOUTH BRUCE PENINSULA", "ON")),
            (std::vector<std::string>{"N0H0A1 South Bruce Peninsula / S Bruce Pen ON"}));
  EXPECT_EQ(Codes(data, data.FindZipInCity("BLUEWATER HEIGHTS", "ON")),
            (std::vector<std::string>{"N0M0A1 Bluewater Heights / Bluewater Hei ON"}));
  EXPECT_EQ(Codes(data, data.FindCityInState("GAT*", "QC")),
            (std::vector<std::string>{"J8X0A1 Gatineau / Gatineau QC"}));
  EXPECT_EQ(Codes(data, data.FindCityInState("GAT*", "ON")), (std::vector<std::string>{}));
}

}  // namespace
