// The street-range engine over the small converted fixture (tests/data/zip-fixture): searches
// with their skipped record types, the forms of the ranges and add-ons, the range tests, a
// Puerto Rico urbanization.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "cStreetData.h"

namespace {

using engine_test::TempFolder;

class StreetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_TEST_DATA + "/zip-fixture' '" +
                          folder.folder() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ASSERT_EQ(streets.Initialize(folder.folder().c_str(), folder.folder().c_str(), ""), 0)
        << streets.GetInitializeErrorString();
  }
  // The street names and types of every step of a search.
  std::vector<std::string> walk(const char* street, const char* zip, bool zipOnly) {
    std::vector<std::string> found;
    for (bool more = streets.FindStreet(street, zip, zipOnly); more && found.size() < 50;
         more = streets.FindStreetNext())
      found.push_back(std::string(streets.GetStreetName()) + " " + streets.GetAddressType());
    return found;
  }
  TempFolder folder;
  cStreetData streets;
};

TEST(StreetEngine, NothingBeforeInitialize) {
  cStreetData streets;
  EXPECT_FALSE(streets.FindStreet("MAIN", "12345", false));
  EXPECT_FALSE(streets.FindStreetNext());
  EXPECT_STREQ(streets.GetCountyFips(), "");
  EXPECT_EQ(streets.GetMode(), cStreetData::kNoCanadianData);
}

TEST_F(StreetFixture, SearchesSkipAliasAndTypeERecords) {
  struct Case {
    const char* street;
    const char* zip;
    bool zipOnly;
    std::vector<std::string> expected;
  } cases[] = {
      {"MAIN", "12345", false, {"MAIN S"}},
      {"MAIN", "   12345", false, {"MAIN S"}},
      {"MAIN", "12345-0001", true, {"MAIN S"}},
      {"M*", "12345", false, {"MAIN S", "MAPLE H", "MARKET F", "MILL S"}},
      {"M*", "12345", true, {"MAIN S", "MAPLE H", "MARKET F", "MILL S"}},
      {"main", "12345", false, {"MAIN S"}},
      {"MAIN", "", false, {}},
      {"MAIN", "99999", false, {}},
      {"NOWHERE", "12345", false, {}},
      // Without Canadian data a postal code searches the US data, which find nothing for it.
      {"MAIN", "K1A 0B1", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.street) + " in '" + c.zip + "'");
    EXPECT_EQ(walk(c.street, c.zip, c.zipOnly), c.expected);
    // A failed step leaves the current record cleared.
    EXPECT_FALSE(streets.FindStreetNext());
    EXPECT_STREQ(streets.GetZip(), "00000");
  }
}

TEST_F(StreetFixture, TheFormsOfEachField) {
  ASSERT_TRUE(streets.FindStreet("MAIN", "12345", false));
  EXPECT_STREQ(streets.GetPrimaryRangeLow(), "0000000001");
  EXPECT_STREQ(streets.GetPrimaryRangeHigh(), "0000000099");
  EXPECT_STREQ(streets.GetPrimaryRangeOddEven(), "B");
  EXPECT_STREQ(streets.GetSuffix(), "ST");
  EXPECT_STREQ(streets.GetSuiteRangeLow(), "");
  EXPECT_STREQ(streets.GetPlus4Low(), "0001");
  EXPECT_STREQ(streets.GetPlus4High(), "0099");
  EXPECT_STREQ(streets.GetCarrierRoute(), "C001");
  EXPECT_STREQ(streets.GetCountyFips(), "36093");
  EXPECT_STREQ(streets.GetCongressionalDistrict(), "20");
  EXPECT_STREQ(streets.GetZip(), "12345");
  EXPECT_STREQ(streets.GetLastLineNumber(), "X12345");
  EXPECT_STREQ(streets.GetLacsIndicator(), " ");
  EXPECT_STREQ(streets.GetBaseAlternateIndicator(), "B");
  EXPECT_STREQ(streets.GetUrbanizationName(), "");
  EXPECT_STREQ(streets.GetDeliveryInstallation(), "");

  ASSERT_TRUE(streets.FindStreet("MAPLE", "12345", false));
  EXPECT_STREQ(streets.GetSuiteName(), "STE");
  EXPECT_STREQ(streets.GetSuiteRangeLow(), "         1");
  EXPECT_STREQ(streets.GetSuiteRangeHigh(), "        20");
  EXPECT_STREQ(streets.GetSuiteRangeOddEven(), "B");
  EXPECT_STREQ(streets.GetLacsIndicator(), "L");
  EXPECT_STREQ(streets.GetBaseAlternateIndicator(), "A");

  ASSERT_TRUE(streets.FindStreet("MARKET", "12345", false));
  EXPECT_STREQ(streets.GetCompany(), "ACME WIDGETS");
  EXPECT_STREQ(streets.GetPostDirection(), "W");
  EXPECT_STREQ(streets.GetPlus4Low(), "9999");
  EXPECT_STREQ(streets.GetCarrierRoute(), "R003");

  ASSERT_TRUE(streets.FindStreet("MILL", "12345", false));
  EXPECT_STREQ(streets.GetPrimaryRangeLow(), "12A");
  EXPECT_STREQ(streets.GetPrimaryRangeHigh(), "12Z");

  // A Puerto Rico urbanization: its code names a city entry of the ZIP by last-line key.
  ASSERT_TRUE(streets.FindStreet("SOL", "00601", false));
  EXPECT_STREQ(streets.GetUrbanizationCode(), "X00602");
  EXPECT_STREQ(streets.GetUrbanizationName(), "URB LAS LOMAS");
  EXPECT_STREQ(streets.GetPrimaryRangeOddEven(), "O");
}

TEST_F(StreetFixture, RangeTests) {
  struct Case {
    const char* number;
    const char* low;
    const char* high;
    const char* oddEven;  // null: IsAddressInRange
    bool inside;
  } cases[] = {
      {"150", "100", "198", nullptr, true},
      {"199", "100", "198", nullptr, false},
      {"151", "100", "198", nullptr, true},
      {"151", "100", "198", "E", false},
      {"151", "100", "198", "O", true},
      {"150", "100", "198", "O", false},
      {"151", "100", "198", "B", true},
      // Exactly "O", "E" or "B": a lower-case letter or a longer text sets no rule.
      {"150", "100", "198", "o", true},
      {"150", "100", "198", "OO", true},
      {"150", "100", "198", " ", true},
      {"12C", "12A", "12Z", "E", true},
      // Ends of digits are numbers whatever their widths: the getters' ten-digit texts, and a
      // number of another length than the ends.
      {"300", "0000000300", "0000000300", "E", true},
      {"150", "0000000100", "0000000198", "O", false},
      {"99", "0000000100", "0000000198", nullptr, false},
      {"1000", "100", "1500", nullptr, true},
      {"1000", "100", "1500", "O", false},
      {"12A", "0000000010", "0000000020", nullptr, true},
      {"", "100", "198", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " in " << c.low << "-" << c.high << " " << (c.oddEven ? c.oddEven : "-"));
    bool inside = c.oddEven ? streets.IsAddressInRange2(c.number, c.low, c.high, c.oddEven)
                            : streets.IsAddressInRange(c.number, c.low, c.high);
    EXPECT_EQ(inside, c.inside);
  }
  // A house number longer than the range field is cut, not written past it.
  std::string longNumber = "150" + std::string(300, '9');
  EXPECT_FALSE(streets.IsAddressInRange(longNumber.c_str(), "100", "198"));
  // Texts that are not given are the empty ones.
  EXPECT_EQ(streets.IsAddressInRange(nullptr, nullptr, nullptr), streets.IsAddressInRange("", "", ""));
}

}  // namespace
