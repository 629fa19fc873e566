// The Canadian road of the street and ZIP engines, over the ZIP fixture with a small Canadian
// container beside it (CanadianSearchFolder.h): a postal code searches the Canadian streets and
// municipalities, a province by code or name the municipalities; the search mode follows each
// first step; the range test of a Canadian match is the Canadian one; the getters give the
// Canadian values and the empty texts the Canadian data have no value for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanadianSearchFolder.h"
#include "EngineFixture.h"
#include "cStreetData.h"
#include "cZipCodeData.h"

namespace {

class CanadianSearches : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder = new std::string(engine_test::UsAndCanadianFolder()); }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(streets.Initialize(folder->c_str(), folder->c_str(), ""), 0) << streets.GetInitializeErrorString();
    ASSERT_EQ(zips.Initialize(folder->c_str(), folder->c_str(), ""), 0) << zips.GetInitializeErrorString();
  }
  // Each step of a street search: name, type, direction, range, side, postal code, suite range.
  std::vector<std::string> streetSteps(const char* street, const char* postalCode, bool withinPostalCode) {
    std::vector<std::string> found;
    for (bool more = streets.FindStreet(street, postalCode, withinPostalCode); more && found.size() < 20;
         more = streets.FindStreetNext())
      found.push_back(std::string(streets.GetStreetName()) + "|" + streets.GetSuffix() + "|" +
                      streets.GetPostDirection() + "|" + streets.GetPrimaryRangeLow() + "-" +
                      streets.GetPrimaryRangeHigh() + "|" + streets.GetPrimaryRangeOddEven() + "|" + streets.GetZip() +
                      "|" + streets.GetSuiteRangeLow() + "-" + streets.GetSuiteRangeHigh());
    return found;
  }
  // Each step of a ZIP search: postal code, municipality, province, short municipality.
  template <class First>
  std::vector<std::string> zipSteps(First first, bool (cZipCodeData::*next)()) {
    std::vector<std::string> found;
    for (bool more = first(); more && found.size() < 20; more = (zips.*next)())
      found.push_back(std::string(zips.GetZip()) + "|" + zips.GetCity() + "|" + zips.GetState() + "|" +
                      zips.GetCityAbbreviation());
    return found;
  }
  static std::string* folder;
  cStreetData streets;
  cZipCodeData zips;
};

std::string* CanadianSearches::folder = nullptr;

TEST_F(CanadianSearches, StreetSearchesByPostalCodeAndMunicipality) {
  EXPECT_EQ(streets.GetMode(), cStreetData::kUsSearch) << "Canadian data open";
  struct Case {
    const char* street;
    const char* postalCode;
    bool withinPostalCode;
    std::vector<std::string> steps;
  } cases[] = {
      {"MAIN", "K1A 0B2", true, {"MAIN|ST||2-98|E|K1A0B2|1-6"}},
      {"main", "  k1a0b2", true, {"MAIN|ST||2-98|E|K1A0B2|1-6"}},
      {"MAIN", "K1A0B2", false, {"MAIN|ST||2-98|E|K1A0B2|1-6", "MAIN|ST||101-199|O|K1A0B3|-"}},
      {"M*", "K1A0B2", true, {"MAIN|ST||2-98|E|K1A0B2|1-6"}},
      {"KING", "K1A0C1", true, {"KING|ST|E|1-99C|B|K1A0C1|-"}},
      {"PO BOX", "K1A0L2", true, {"PO BOX|||1-100|B|K1A0L2|-"}},
      {"ELM", "K1A0E1", true, {"ELM|ST||1-99|B|K1A0E1|-", "ELM|ST||1-99|B|K1A0E1|-"}},
      {"NOWHERE", "K1A0B2", true, {}},
      {"MAIN", "K1A0B", true, {}},
      {"MAIN", "K1A0B22", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.street) + " in '" + c.postalCode + "'");
    EXPECT_EQ(streetSteps(c.street, c.postalCode, c.withinPostalCode), c.steps);
    EXPECT_EQ(streets.GetMode(), c.steps.empty() ? cStreetData::kCanadianNotFound : cStreetData::kCanadianMatch);
    EXPECT_FALSE(streets.FindStreetNext()) << "after the last match";
  }
  // A US search after them: the US data again, mode 3.
  EXPECT_EQ(streetSteps("MAIN", "12345", false), std::vector<std::string>{"MAIN|ST||0000000001-0000000099|B|12345|-"});
  EXPECT_EQ(streets.GetMode(), cStreetData::kUsSearch);
}

TEST_F(CanadianSearches, StreetGettersOfACanadianMatch) {
  ASSERT_TRUE(streets.FindStreet("PO BOX", "K1A0L2", true));
  EXPECT_STREQ(streets.GetAddressType(), "3");
  EXPECT_STREQ(streets.GetDeliveryInstallation(), "STN A");
  ASSERT_TRUE(streets.FindStreet("MAIN", "K1A0B2", true));
  struct Case {
    const char* name;
    const char* (cStreetData::*getter)();
    const char* expected;
  } cases[] = {
      {"AddressType", &cStreetData::GetAddressType, "1"},
      {"Company", &cStreetData::GetCompany, ""},
      {"SuiteRangeOddEven", &cStreetData::GetSuiteRangeOddEven, "B"},
      {"Plus4Low", &cStreetData::GetPlus4Low, ""},
      {"Plus4High", &cStreetData::GetPlus4High, ""},
      {"CarrierRoute", &cStreetData::GetCarrierRoute, ""},
      {"CongressionalDistrict", &cStreetData::GetCongressionalDistrict, ""},
      {"LacsIndicator", &cStreetData::GetLacsIndicator, ""},
      {"BaseAlternateIndicator", &cStreetData::GetBaseAlternateIndicator, ""},
      {"DeliveryInstallation", &cStreetData::GetDeliveryInstallation, ""},
      // The getters the Canadian data do not answer read the US record, empty here.
      {"PreDirection", &cStreetData::GetPreDirection, ""},
      {"SuiteName", &cStreetData::GetSuiteName, ""},
      {"CountyFips", &cStreetData::GetCountyFips, ""},
      {"UrbanizationName", &cStreetData::GetUrbanizationName, ""},
  };
  for (const Case& c : cases) EXPECT_STREQ((streets.*c.getter)(), c.expected) << c.name;
}

TEST_F(CanadianSearches, TheRangeTestOfACanadianMatchIsTheCanadianOne) {
  struct Case {
    const char* number;
    const char* low;
    const char* high;
    const char* code;
    bool canadian;  // IsAddressInRange2 after a Canadian hit
    bool us;        // IsAddressInRange2 after a US search
    bool plain;     // IsAddressInRange, whatever the search
  } cases[] = {
      // '1' and '2' are the Canadian odd and even codes; the US test knows only O, E and B.
      {"6", "1", "9", "1", false, true, true},
      {"5", "1", "9", "1", true, true, true},
      {"5", "2", "8", "2", false, true, true},
      {"5", "1", "9", "E", false, false, true},
      // At a bound with a suffix the Canadian test reads the number's own suffix.
      {"99C", "1", "99C", "B", true, false, false},
      {"99D", "1", "99C", "B", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " in " << c.low << "-" << c.high << " " << c.code);
    ASSERT_TRUE(streets.FindStreet("MAIN", "K1A0B2", true));
    EXPECT_EQ(streets.IsAddressInRange2(c.number, c.low, c.high, c.code), c.canadian);
    EXPECT_EQ(streets.IsAddressInRange(c.number, c.low, c.high), c.plain) << "never the Canadian test";
    ASSERT_TRUE(streets.FindStreet("MAIN", "12345", false));
    EXPECT_EQ(streets.IsAddressInRange2(c.number, c.low, c.high, c.code), c.us);
  }
}

TEST_F(CanadianSearches, ZipSearchesOfPostalCodesMunicipalitiesAndProvinces) {
  EXPECT_EQ(zips.GetMode(), cZipCodeData::kUsSearch) << "Canadian data open";
  struct PostalCodeCase {
    const char* postalCode;
    std::vector<std::string> steps;
  } byPostalCode[] = {
      {"K1A 0B2", {"K1A0B2|Ottawa|ON|Ottawa"}},
      {"k1a0b2", {"K1A0B2|Ottawa|ON|Ottawa"}},
      {"K1A0E1", {"K1A0E1|Ottawa|ON|Ottawa", "K1A0E1|Nepean|ON|Nepean"}},
      // A municipality longer than a short name: its abbreviation from the data.
      {"J3B1A1", {"J3B1A1|Saint-Jean-Sur-Richelieu|QC|St-Jean-Sur-R"}},
      {"Z9Z9Z9", {}},
  };
  for (const PostalCodeCase& c : byPostalCode) {
    SCOPED_TRACE(c.postalCode);
    EXPECT_EQ(zipSteps([&] { return zips.FindZip(c.postalCode, false); }, &cZipCodeData::FindZipNext), c.steps);
    EXPECT_EQ(zips.GetMode(), c.steps.empty() ? cZipCodeData::kCanadianNotFound : cZipCodeData::kCanadianMatch);
  }
  const std::vector<std::string> ottawa = {"K1A0B2|Ottawa|ON|Ottawa", "K1A0B3|Ottawa|ON|Ottawa",
                                           "K1A0C1|Ottawa|ON|Ottawa", "K1A0E1|Ottawa|ON|Ottawa",
                                           "K1A0L2|Ottawa|ON|Ottawa"};
  const std::vector<std::string> gatineau = {"J8X1A1|Gatineau|QC|Gatineau"};
  struct MunicipalityCase {
    const char* city;
    const char* state;
    std::vector<std::string> zipsInCity, citiesInState;
  } byMunicipality[] = {
      {"OTTAWA", "ON", ottawa, {ottawa[0]}},
      {"Ottawa", "Ontario", ottawa, {ottawa[0]}},
      {"OTTAWA", "ONTARIO", ottawa, {ottawa[0]}},
      // A province's name is its code: cut to two letters, QUEBEC would name none.
      {"GATINEAU", "QUEBEC", gatineau, gatineau},
      {"Gatineau", "Quebec", gatineau, gatineau},
      {"GATINEAU", "QC", gatineau, gatineau},
      {"S*", "QC", {}, {"J3B1A1|Saint-Jean-Sur-Richelieu|QC|St-Jean-Sur-R"}},
      {"OTTAWA", "QC", {}, {}},
      {"NOWHERE", "ON", {}, {}},
  };
  for (const MunicipalityCase& c : byMunicipality) {
    SCOPED_TRACE(std::string(c.city) + ", " + c.state);
    EXPECT_EQ(zipSteps([&] { return zips.FindZipInCity(c.city, c.state); }, &cZipCodeData::FindZipInCityNext),
              c.zipsInCity);
    EXPECT_EQ(zips.GetMode(), c.zipsInCity.empty() ? cZipCodeData::kCanadianNotFound : cZipCodeData::kCanadianMatch);
    EXPECT_EQ(zipSteps([&] { return zips.FindCityInState(c.city, c.state); }, &cZipCodeData::FindCityInStateNext),
              c.citiesInState);
  }
  // A US first step after them: the US data, mode 3.
  ASSERT_TRUE(zips.FindZip("12345", false));
  EXPECT_EQ(zips.GetMode(), cZipCodeData::kUsSearch);
  EXPECT_STREQ(zips.GetCity(), "Schenectady");
}

TEST_F(CanadianSearches, ZipGettersOfACanadianMatch) {
  ASSERT_TRUE(zips.FindZip("12345", false));
  ASSERT_TRUE(zips.FindZip("K1A0B2", false));
  struct Case {
    const char* name;
    const char* (cZipCodeData::*getter)();
    const char* expected;
  } cases[] = {
      {"ZipType", &cZipCodeData::GetZipType, ""},
      {"Latitude", &cZipCodeData::GetLatitude, " "},
      {"Longitude", &cZipCodeData::GetLongitude, " "},
      // The getters that read the US record: zero-filled at the Canadian first step.
      {"CountyFips", &cZipCodeData::GetCountyFips, ""},
      {"CountyName", &cZipCodeData::GetCountyName, ""},
      {"AreaCode", &cZipCodeData::GetAreaCode, ""},
      {"FinanceNumber", &cZipCodeData::GetFinanceNumber, ""},
      {"TimeZone", &cZipCodeData::GetTimeZone, ""},
      {"TimeZoneCode", &cZipCodeData::GetTimeZoneCode, ""},
      {"LastLineIndicator", &cZipCodeData::GetLastLineIndicator, " "},
      {"LastLineNumber", &cZipCodeData::GetLastLineNumber, ""},
  };
  for (const Case& c : cases) EXPECT_STREQ((zips.*c.getter)(), c.expected) << c.name;
  // A postal code found nowhere: still no coordinates, until a US first step.
  EXPECT_FALSE(zips.FindZip("Z9Z9Z9", false));
  EXPECT_STREQ(zips.GetLatitude(), " ");
  EXPECT_FALSE(zips.FindZipNext());
  EXPECT_FALSE(zips.FindZipInCityNext());
  EXPECT_FALSE(zips.FindCityInStateNext());
  ASSERT_TRUE(zips.FindZip("12345", false));
  EXPECT_STREQ(zips.GetLatitude(), "42.8142");
}

}  // namespace
