// The ZIP engine over a small converted fixture (tests/data/zip-fixture: one ZIP with two
// records, coordinates and time zones of each form, a city without abbreviation) and over the
// build's national tables, which are compared with the package they come from.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "cZipCodeData.h"

namespace {

using engine_test::TempFolder;

// Runs a shell command and returns what it wrote to standard output. The command's exit status is
// dropped and a pipe that can't be opened gives an empty text, so callers have to notice a failed
// command by its missing output, as the two tests below do with a count and a non-empty check.
std::string Output(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  char buffer[4096];
  size_t read;
  while (pipe && (read = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) text.append(buffer, read);
  return text;
}

// Googletest builds a new fixture for each test, so the conversion and Initialize run again every
// time and no search position carries over from one test to another.
class ZipFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The single quotes keep a path with blanks one argument. Only standard output is discarded,
    // so the converter's error messages still reach the test log.
    std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_TEST_DATA + "/zip-fixture' '" +
                          folder.folder() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ASSERT_EQ(zips.Initialize(folder.folder().c_str(), folder.folder().c_str(), ""), 0)
        << zips.GetInitializeErrorString();
  }
  // Members are destroyed in reverse order, so the engine goes before the folder its data was
  // loaded from. Keep the folder declared first.
  TempFolder folder;
  cZipCodeData zips;
};

TEST_F(ZipFixture, SearchesAndTheFormsOfEachField) {
  // One search and the exact texts its getters should give. Where found is false the text columns
  // are not compared.
  struct Case {
    const char* zip;
    bool lastLine;
    bool found;
    const char* city;
    const char* abbreviation;
    const char* latitude;
    const char* longitude;
    const char* zoneCode;
    const char* zone;
    const char* county;
  } cases[] = {
      // The number counts, not the text: the add-on is not read, 1234 is 01234.
      {"12345-6789", false, true, "Schenectady", "Schdy", "42.8142", "-73.9857", "05", "Eastern Time", "Schenectady County"},
      {"  12345", false, true, "Schenectady", "Schdy", "42.8142", "-73.9857", "05", "Eastern Time", "Schenectady County"},
      // Without a county the zone characters are blanks: code "0 " (the leading blank read as 0).
      {"1234", false, true, "Testville", "Testville", "42.1000", "-72.5000", "0 ", "", ""},
      {"94080", false, true, "South San Francisco", "South San Fra", "37.6547", "-122.4077", "08", "Pacific Time",
       "San Mateo County"},
      {"96720", false, true, "Hilo", "Hilo", "19.7000", "-155.0900", "10", "Hawaii Time", "Hawaii County"},
      {"00601", false, true, "Null Island", "Null Island", " 4.5000", "-0.5000", "0 ", "", ""},
      {"", false, false, "", "", "", "", "", "", ""},
      {"99999", false, false, "", "", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zip);
    ASSERT_EQ(zips.FindZip(c.zip, c.lastLine), c.found);
    if (!c.found) {
      // A failed search must not leave the previous ZIP standing: the empty input runs right after
      // 00601 was found and still has to read 00000.
      EXPECT_STREQ(zips.GetZip(), "00000");
      continue;
    }
    EXPECT_STREQ(zips.GetCity(), c.city);
    EXPECT_STREQ(zips.GetCityAbbreviation(), c.abbreviation);
    // Coordinates are compared as text, padding included: the latitude 4.5 of 00601 is expected
    // with a leading blank, " 4.5000".
    EXPECT_STREQ(zips.GetLatitude(), c.latitude);
    EXPECT_STREQ(zips.GetLongitude(), c.longitude);
    EXPECT_STREQ(zips.GetTimeZoneCode(), c.zoneCode);
    EXPECT_STREQ(zips.GetTimeZone(), c.zone);
    EXPECT_STREQ(zips.GetCountyName(), c.county);
    EXPECT_STREQ(zips.GetMsa(), "");
  }

  ASSERT_TRUE(zips.FindZip("12345", false));
  EXPECT_STREQ(zips.GetZip(), "12345");
  EXPECT_STREQ(zips.GetCountyFips(), "36093");
  EXPECT_STREQ(zips.GetAreaCode(), "518");
  EXPECT_STREQ(zips.GetFinanceNumber(), "361234");
  EXPECT_STREQ(zips.GetZipType(), "U");
  EXPECT_STREQ(zips.GetLastLineIndicator(), "L");
  EXPECT_STREQ(zips.GetFacilityCode(), "P");
  EXPECT_STREQ(zips.GetAutomation(), "A");
  EXPECT_STREQ(zips.GetLastLineNumber(), "X12345");
  // FindZipNext goes on from the FindZip just before it: 12345 has two records, Schenectady and
  // then General Electric.
  ASSERT_TRUE(zips.FindZipNext());
  EXPECT_STREQ(zips.GetCity(), "General Electric");
  // A record that is not the last-line one carries a blank here, not an empty text. This is the
  // record the search with lastLine set passes over further down.
  EXPECT_STREQ(zips.GetLastLineIndicator(), " ");
  // The second record's preferred number equals the first record's own last-line number, X12345,
  // which ties the alternative city name to the main one.
  EXPECT_STREQ(zips.GetPreferredLastLineNumber(), "X12345");
  // After the last record the getters keep it.
  EXPECT_FALSE(zips.FindZipNext());
  EXPECT_STREQ(zips.GetCity(), "General Electric");

  // The last-line record only: one record, then nothing.
  ASSERT_TRUE(zips.FindZip("12345", true));
  EXPECT_STREQ(zips.GetCity(), "Schenectady");
  EXPECT_FALSE(zips.FindZipNext());

  // A postal code without Canadian data: nothing found, no coordinates.
  EXPECT_FALSE(zips.FindZip("K1A 0B1", false));
  EXPECT_STREQ(zips.GetLatitude(), " ");
  EXPECT_STREQ(zips.GetLongitude(), " ");
  // A ZIP search after the postal code brings the coordinates back, so the blanks belong to that
  // one search and don't stick.
  ASSERT_TRUE(zips.FindZip("12345", false));
  EXPECT_STREQ(zips.GetLatitude(), "42.8142");
}

TEST_F(ZipFixture, CitySearchesAndCounties) {
  // The name is given in small letters on purpose: the city search must ignore case.
  ASSERT_TRUE(zips.FindZipInCity("south san francisco", "CA"));
  EXPECT_STREQ(zips.GetZip(), "94080");
  EXPECT_FALSE(zips.FindZipInCityNext());
  EXPECT_FALSE(zips.FindZipInCity("NOWHERE", "CA"));

  ASSERT_TRUE(zips.FindCityInState("SOUTH SAN FRANCISCO", "CA"));
  EXPECT_STREQ(zips.GetCity(), "South San Francisco");
  EXPECT_STREQ(zips.GetState(), "CA");
  EXPECT_STREQ(zips.GetCityAbbreviation(), "South San Fra");
  // A city search fills city, state and abbreviation but belongs to no single ZIP, so the ZIP
  // reads 00000 and the fields that depend on one are empty.
  EXPECT_STREQ(zips.GetZip(), "00000");
  for (const char* empty : {zips.GetCountyFips(), zips.GetCountyName(), zips.GetAreaCode(), zips.GetFinanceNumber()})
    EXPECT_STREQ(empty, "");
  // An empty state matches every state, and the state given back is the one asked for.
  ASSERT_TRUE(zips.FindCityInState("SCHENECTADY", ""));
  EXPECT_STREQ(zips.GetState(), "");
  // No ZIP of the city in the empty state gives an abbreviation: the city stands for it.
  EXPECT_STREQ(zips.GetCityAbbreviation(), "Schenectady");
  // Over-long texts are cut to the search record's fields, not written past them.
  std::string longCity(300, 'A'), longState(300, 'B');
  EXPECT_FALSE(zips.FindCityInState(longCity.c_str(), longState.c_str()));
  EXPECT_FALSE(zips.FindZipInCity(longCity.c_str(), longState.c_str()));

  EXPECT_STREQ(zips.LookupCountyName("36093"), "Schenectady County");
  // An unknown county gives an empty text and not a null pointer, which EXPECT_STREQ would tell
  // apart.
  EXPECT_STREQ(zips.LookupCountyName("99999"), "");

  // An area without ZIPs keeps the start values, longitudes turned west-negative.
  float lowLatitude = 1, lowLongitude = 1, highLatitude = 1, highLongitude = 1;
  // The call returns true even for an area without ZIPs; a caller can tell such an area only by
  // the values.
  ASSERT_TRUE(zips.GetSCFArea("999", lowLatitude, lowLongitude, highLatitude, highLongitude));
  EXPECT_EQ(lowLatitude, 99999.0f);
  EXPECT_EQ(lowLongitude, -99999.0f);
  EXPECT_EQ(highLatitude, 0.0f);
  // If turning the sign makes this a negative zero, the check still holds, since -0.0 equals 0.0.
  EXPECT_EQ(highLongitude, 0.0f);
  ASSERT_TRUE(zips.GetSCFArea("123", lowLatitude, lowLongitude, highLatitude, highLongitude));
  EXPECT_NEAR(lowLatitude, 42.8142f, 1e-4);
  EXPECT_NEAR(lowLongitude, -73.9857f, 1e-4);
}

// Before Initialize the searches must return false instead of reading tables that aren't loaded,
// including a FindZipNext with no search before it.
TEST(ZipEngine, SearchesNeedTheNationalData) {
  cZipCodeData zips;
  EXPECT_FALSE(zips.FindZip("12345", false));
  EXPECT_FALSE(zips.FindZipNext());
  EXPECT_FALSE(zips.FindZipInCity("X", "NY"));
  EXPECT_FALSE(zips.FindCityInState("X", "NY"));
  EXPECT_EQ(zips.GetMode(), cZipCodeData::kNoCanadianData);
}

TEST(ZipEngine, DistancesAndBearings) {
  // A distance or bearing of -1 means that the value is not compared in that row. 9999 and 999 are
  // the results for a point out of range: latitude -90 and longitude -180 are refused, while
  // latitude 90 is accepted.
  struct Case {
    double latitude1, longitude1, latitude2, longitude2, distance, bearing;
  } cases[] = {
      {40, -74, 34, -118, 2438.43, -1},
      {0, 0, 10, 10, 974.8, 44.56},
      {0, 0, 0, 10, -1, 90},
      {0, 0, 0, -10, -1, 270},
      {12.5, 33.25, 12.5, 33.25, 0, 0},
      {-90, 0, 10, 10, 9999, 999},
      {90, 0, 10, 10, -1, -1},
      {0, 180.5, 10, 10, 9999, 999},
      {0, -180, 10, 10, 9999, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.latitude1 << "," << c.longitude1 << " to " << c.latitude2 << ","
                                    << c.longitude2);
    double distance = cZipCodeData::ComputeDistance(c.latitude1, c.longitude1, c.latitude2, c.longitude2);
    double bearing = cZipCodeData::ComputeBearing(c.latitude1, c.longitude1, c.latitude2, c.longitude2);
    if (c.distance >= 0) {
      // This allows only a few units in the last binary place, so the engine has to round to
      // hundredths itself: 2438.43 would not match an unrounded distance.
      EXPECT_DOUBLE_EQ(distance, c.distance);
    }
    if (c.bearing >= 0) {
      // Bearings run clockwise from north through 360, so due west is 270 and not -90.
      EXPECT_DOUBLE_EQ(bearing, c.bearing);
    }
    // These two checks also cover the rows marked -1, where nothing else is looked at.
    EXPECT_FALSE(std::isnan(distance));
    EXPECT_FALSE(std::isnan(bearing));
  }
  EXPECT_LT(cZipCodeData::ComputeDistance(90, 0, 10, 10), 9999);
  // Sums that round past 1 or -1: nearly equal points, antipodes, the poles.
  for (const double* points : {(const double[]){40.7484, -73.9967, 40.7484, -73.99670000000001},
                               (const double[]){0, 0, 0, 179.99999999999},
                               (const double[]){30, 20, -30, -160},
                               (const double[]){89.99999999, 0, 89.99999999, 90}}) {
    double distance = cZipCodeData::ComputeDistance(points[0], points[1], points[2], points[3]);
    double bearing = cZipCodeData::ComputeBearing(points[0], points[1], points[2], points[3]);
    // An inverse sine or cosine of a value even slightly beyond 1 or -1 is NaN, which would then
    // spread through the result.
    EXPECT_FALSE(std::isnan(distance)) << points[0] << "," << points[1];
    EXPECT_FALSE(std::isnan(bearing)) << points[0] << "," << points[1];
    EXPECT_GE(distance, 0);
    // Half the circumference for the radius 3959.43 used in the script below is about 12438.9, so
    // no two points can lie farther apart than this bound.
    EXPECT_LE(distance, 12440);
  }
}

TEST(ZipEngine, RandomDistancesAgreeWithAHaversine) {
  std::mt19937 random(20261229);
  // The lower bounds stay clear of latitude -90 and longitude -180, which the engine refuses with
  // 9999.
  std::uniform_real_distribution<double> latitude(-89.9, 90), longitude(-179.9, 180);
  std::ostringstream points;
  std::vector<double> ours;
  for (int i = 0; i < 1000; ++i) {
    // Separate declarators are evaluated from left to right, so the draws keep their order; drawn
    // inside a call's argument list, their order would be unspecified.
    double a = latitude(random), b = longitude(random), c = latitude(random), d = longitude(random);
    char line[128];
    // Seventeen significant digits bring back the same double when read, so Python computes with
    // exactly the points the engine got. Four numbers of at most 24 characters fit the buffer.
    std::snprintf(line, sizeof line, "%.17g %.17g %.17g %.17g\n", a, b, c, d);
    points << line;
    ours.push_back(cZipCodeData::ComputeDistance(a, b, c, d));
  }
  TempFolder folder;
  std::vector<unsigned char> bytes;
  for (char c : points.str()) bytes.push_back(static_cast<unsigned char>(c));
  std::string input = folder.Write("points.txt", bytes);
  // A second formula computes the same distances independently. Its radius has to match the
  // engine's: a difference of 0.01 would move the farthest points by about 0.03, beyond the
  // tolerance. The min keeps rounding from pushing asin out of its domain.
  std::string script =
      "import math,sys\n"
      "for line in open(sys.argv[1]):\n"
      "  a,b,c,d=[math.radians(float(x)) for x in line.split()]\n"
      "  h=math.sin((c-a)/2)**2+math.cos(a)*math.cos(c)*math.sin((d-b)/2)**2\n"
      "  print('%.6f' % (2*3959.43*math.asin(min(1.0,math.sqrt(h)))))\n";
  std::vector<unsigned char> scriptBytes(script.begin(), script.end());
  std::string scriptPath = folder.Write("haversine.py", scriptBytes);
  std::istringstream theirs(Output("/usr/bin/python3 '" + scriptPath + "' '" + input + "'"));
  double expected;
  size_t index = 0;
  while (theirs >> expected) {
    ASSERT_LT(index, ours.size());
    // One hundredth is allowed for the engine's rounding, and the tiny extra keeps a gap of just
    // that size from failing on binary rounding.
    EXPECT_NEAR(ours[index], expected, 0.0100001) << index;
    ++index;
  }
  // If Python fails, the loop above never runs; only this count makes the test fail then.
  EXPECT_EQ(index, 1000u);
}

TEST(ZipEngine, SpringCitiesOfIllinoisAsThePackageListsThem) {
  // The JavaScript uses double quotes only, because a single quote would end the shell's quoting.
  // With -e there is no script path, so argv[1] is the package folder. The set folds the many ZIPs
  // of one city into one name.
  std::string script = std::string("'") + VANTREL_NODE + "' -e 'const c=require(process.argv[1]+\"/lib/codes.js\").codes;" +
                       "const s=new Set();for(const k in c){const r=c[k];" +
                       "if(r.state===\"IL\"&&r.city.toUpperCase().startsWith(\"SPRING\"))s.add(r.city.toUpperCase());}" +
                       "console.log([...s].join(\"\\n\"))' '" + VANTREL_ZIPCODES_DIR + "'";
  std::istringstream listed(Output(script));
  std::set<std::string> expected;
  for (std::string city; std::getline(listed, city);)
    if (!city.empty()) expected.insert(city);
  // Without this, a failed node command would look like a package that lists no such city.
  ASSERT_FALSE(expected.empty());

  cZipCodeData zips;
  ASSERT_EQ(zips.Initialize(VANTREL_NATIONAL_DATA, VANTREL_NATIONAL_DATA, ""), 0) << zips.GetInitializeErrorString();
  std::vector<std::string> walked;
  // The trailing star asks for every city that starts with SPRING.
  for (bool found = zips.FindCityInState("SPRING*", "IL"); found; found = zips.FindCityInStateNext()) {
    std::string city = zips.GetCity();
    // Both sides are compared in capitals. The cast is needed because toupper is undefined for
    // negative char values.
    for (char& c : city) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    walked.push_back(city);
    EXPECT_STREQ(zips.GetState(), "IL");
    // Ends the test if FindCityInStateNext never returns false.
    ASSERT_LT(walked.size(), 100u);
  }
  EXPECT_EQ(std::set<std::string>(walked.begin(), walked.end()), expected);
  // The set comparison swallows repeats, so a city handed out twice shows only in this count.
  EXPECT_EQ(walked.size(), expected.size()) << "each city once";
}

}  // namespace
