// The regional files of the coder's third folder (REGIONAL.DAT, REGIONAL.STR), searched after
// the national files: a national set from the text fixture, and a regional set of ZIPs 12345
// and 12346 (and a shadowed 10001) whose streets index detail records that follow the national
// ones in duZari.nat. And the ZIP table's walk over a city's ZIPs, which the search over both
// tables rests on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BigEndian.h"
#include "CDetailRecord.h"
#include "DatFixture.h"
#include "StreetFileLayout.h"
#include "StreetFileWriter.h"
#include "TextTables.h"
#include "cAddressCoder.h"

using coder_test::TempFolder;

namespace {

DatContents RegionalTables(const DatContents& national) {
  DatContents r;
  r.year = national.year;
  r.month = national.month;
  r.day = national.day;
  r.cities = {{"NEW TOWN", -1}, {"NEW YORK", -1}, {"SHADOWED", -1}};
  r.counties = {{36099, "Test County", 5}};
  r.zips = {coder_test::Zip(10001, 2, -1, "NY", "R00001", 'L', 40.0f, 74.0f),
            coder_test::Zip(12345, 0, 0, "NY", "R00002", 'L', 42.5f, 73.5f),
            coder_test::Zip(12346, 1, 0, "NY", "R00003", 'L', 42.7f, 73.2f)};
  return r;
}

DetailRow RegionalStreet() {
  DetailRow row;
  row.zip = 12345;
  row.street = "ELM";
  row.suffix = 171;  // ST
  row.type = 6;      // S
  row.primaryLow = "1";
  row.primaryHigh = "99";
  row.primaryNumeric = true;
  row.primaryParity = 12;
  row.plus4Low = row.plus4High = 1;
  row.routeType = 'C';
  row.routeNumber = 7;
  return row;
}

// Adds `offset` to the first-detail index of every street entry of a street file.
void ShiftDetailIndexes(std::vector<unsigned char>& streets, uint32_t offset) {
  using namespace coderdata;
  uint32_t at = ReadU32(streets.data() + kStreetListAt), count = ReadU32(streets.data() + kStreetListCountAt);
  for (uint32_t n = 0; n < count; ++n) {
    unsigned char* first = streets.data() + at + n * kStreetEntrySize + kStreetNameWidth;
    WriteU32(first, ReadU32(first) + offset);
  }
}

struct Sets {
  std::vector<unsigned char> dat, str, nat, regionalDat, regionalStr;
};

Sets MakeSets() {
  DatContents national;
  TextTableError error;
  std::vector<DetailRow> details;
  std::string fixture = std::string(VANTREL_TEST_DATA) + "/text-fixture";
  EXPECT_TRUE(ReadTextTables(fixture, national, error)) << error.Describe();
  EXPECT_TRUE(ReadStreetRows(fixture, national, details, error)) << error.Describe();
  DatContents regional = RegionalTables(national);
  Sets sets;
  sets.dat = WriteDatFile(national);
  sets.str = WriteStreetFiles(national, details).streets;
  std::vector<DetailRow> all = details;
  all.push_back(RegionalStreet());
  sets.nat = WriteStreetFiles(national, all).details;
  sets.regionalDat = WriteDatFile(regional);
  sets.regionalStr = WriteStreetFiles(regional, {RegionalStreet()}).streets;
  ShiftDetailIndexes(sets.regionalStr, uint32_t(details.size()));
  return sets;
}

class RegionalFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    sets = MakeSets();
    Write(sets);
    ASSERT_EQ(coder.Open(data.c_str(), data.c_str(), regional.c_str()), 1) << coder.GetErrorDetail();
  }
  void Write(const Sets& s) {
    data = national.folder() + "/";
    regional = third.folder() + "/";
    national.Write("duZari.dat", s.dat);
    national.Write("duZari.str", s.str);
    national.Write("duZari.nat", s.nat);
    third.Write("REGIONAL.DAT", s.regionalDat);
    third.Write("REGIONAL.STR", s.regionalStr);
  }
  TempFolder national, third;
  std::string data, regional;
  Sets sets;
  cAddressCoder coder;
};

}  // namespace

TEST_F(RegionalFiles, AZipTheNationalTableLacksIsFoundRegionally) {
  const ZipResult* found = coder.FindZip("12345");
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->city, "NEW TOWN");
  EXPECT_EQ(found->countyFips, 36099);
  EXPECT_EQ(coder.FindZipNext(), nullptr);
  // A ZIP of both tables is the national one's.
  found = coder.FindZip("10001");
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->city, "NEW YORK");
  found = coder.FindZipNext();
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->city, "MANHATTAN");
  EXPECT_EQ(coder.FindZipNext(), nullptr);
  const ZipResult* lastLine = coder.FindZipLastLine(12346);
  ASSERT_NE(lastLine, nullptr);
  EXPECT_STREQ(lastLine->city, "NEW YORK");
  char city[29];
  EXPECT_TRUE(coder.GetDatManager().MatchCityInZip(12345, "R00002", 'C', city));
  EXPECT_STREQ(city, "NEW TOWN");
}

TEST_F(RegionalFiles, StreetsOfARegionalZipAndOfTheNationalOnes) {
  ASSERT_NE(coder.FindZip("12345"), nullptr);
  CDetailRecord detail;
  detail.LoadFirstByStreet(coder.GetDatManager(), "ELM");
  ASSERT_FALSE(detail.IsEmpty());
  EXPECT_EQ(detail.GetZip(), 12345);
  EXPECT_EQ(detail.GetPlus4Low(), 1);
  EXPECT_STREQ(detail.GetCarrierRoute(), "C007");
  detail.LoadFirstByStreet(coder.GetDatManager(), "MAIN");
  EXPECT_TRUE(detail.IsEmpty());

  ASSERT_NE(coder.FindZip("10001"), nullptr);
  detail.LoadFirstByStreet(coder.GetDatManager(), "MAIN");
  ASSERT_FALSE(detail.IsEmpty());
  EXPECT_EQ(detail.GetZip(), 10001);
  detail.LoadFirstByStreet(coder.GetDatManager(), "ELM");
  EXPECT_TRUE(detail.IsEmpty());
}

TEST_F(RegionalFiles, CitiesCountiesAndScfAreasTakeInBoth) {
  AddressFieldsRecord record = {};
  strcpy(record.City, "NEW YORK");
  strcpy(record.State, "NY");
  ASSERT_EQ(coder.FindZipInCity(record), 1);
  EXPECT_STREQ(record.Zip, "10001");
  ASSERT_EQ(coder.FindZipInCityNext(record), 1);
  EXPECT_STREQ(record.Zip, "12346");
  EXPECT_EQ(coder.FindZipInCityNext(record), 0);

  AddressFieldsRecord found = {};
  ASSERT_EQ(coder.FindCityInState("NEW TOWN", "NY", found), 1);
  EXPECT_STREQ(found.City, "NEW TOWN");

  CountyResult county = {};
  coder.LookupCountyName(36099, &county);
  EXPECT_STREQ(county.name, "Test County");
  coder.LookupCountyName(36061, &county);
  EXPECT_STREQ(county.name, "New York County");

  ScfArea area{123, 0, 0, 0, 0};
  ASSERT_TRUE(coder.GetSCFArea(&area));
  EXPECT_FLOAT_EQ(area.minimumLatitude, 42.5f);
  EXPECT_FLOAT_EQ(area.maximumLatitude, 42.7f);
  EXPECT_FLOAT_EQ(area.minimumLongitude, 73.2f);
  EXPECT_FLOAT_EQ(area.maximumLongitude, 73.5f);
}

TEST_F(RegionalFiles, WithoutAThirdFolderNothingRegionalIsFound) {
  cAddressCoder plain;
  ASSERT_EQ(plain.Open(data.c_str(), data.c_str(), ""), 1) << plain.GetErrorDetail();
  EXPECT_EQ(plain.FindZip("12345"), nullptr);
  // The same coder opened again without the regional folder forgets it.
  ASSERT_EQ(coder.Open(data.c_str(), data.c_str(), ""), 1);
  EXPECT_EQ(coder.FindZip("12345"), nullptr);
}

// A regional set that is missing, cut, or whose streets lie outside duZari.nat: -4.
TEST_F(RegionalFiles, RefusedRegionalSets) {
  struct Case {
    const char* name;
    bool dropDat, dropStr;
    size_t cutStrTo;        // 0: whole
    uint32_t detailShift;   // added again to the streets' first detail
  };
  const Case cases[] = {
      {"no REGIONAL.DAT", true, false, 0, 0},
      {"no REGIONAL.STR", false, true, 0, 0},
      {"REGIONAL.STR cut", false, false, 70, 0},
      {"streets past duZari.nat", false, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    std::vector<unsigned char> str = sets.regionalStr;
    if (c.detailShift) ShiftDetailIndexes(str, c.detailShift);
    if (c.cutStrTo) str.resize(c.cutStrTo);
    if (!c.dropDat) folder.Write("REGIONAL.DAT", sets.regionalDat);
    if (!c.dropStr) folder.Write("REGIONAL.STR", str);
    cAddressCoder refused;
    std::string third = folder.folder() + "/";
    EXPECT_EQ(refused.Open(data.c_str(), data.c_str(), third.c_str()), 0);
    EXPECT_EQ(refused.GetErrorCode(), -4);
    EXPECT_NE(std::string(refused.GetErrorDetail()).find("REGIONAL"), std::string::npos) << refused.GetErrorDetail();
  }
}

// The walk over a city's ZIPs keeps its own place: a ZIP look-up between two steps does not move
// it (it used to share the look-up's cursor and hand out 10001 again).
TEST(ZipTable, ACitysZipWalkKeepsItsPlaceAcrossAZipLookUp) {
  TempFolder folder;
  std::string path = folder.Write("duZari.dat", WriteDatFile(coder_test::SmallDat()));
  coder_test::DatReaders readers;
  ASSERT_EQ(readers.Load(path), 4);
  EXPECT_EQ(readers.zips.FindZipInCity("BROOKLYN", "NY"), 10001);
  ASSERT_NE(readers.zips.FindZip(603), nullptr);
  EXPECT_EQ(readers.zips.FindZipInCityNext(), 11201);
  EXPECT_EQ(readers.zips.FindZipInCityNext(), 0);
}
