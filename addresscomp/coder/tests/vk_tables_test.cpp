// The auxiliary tables of duZari.dat: the ZIP, city, county and phone readers over a small file
// written by WriteDatFile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "BigEndian.h"
#include "DatFixture.h"
#include "NationalHeader.h"

using namespace coder_test;

// Writes a small table file afresh for each test and loads it into four readers, which the tests
// then query for ZIPs, cities, counties and phone exchanges. Load returns how many readers
// accepted the file, so 4 is full success, 3 means one table was refused and 0 that the file as a
// whole was. The later tests damage the bytes or the contents before loading and use readers of
// their own.
class DatTables : public ::testing::Test {
 protected:
  void SetUp() override {
    path = folder.Write("duZari.dat", WriteDatFile(SmallDat()));
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on loaded
    // readers.
    ASSERT_EQ(readers.Load(path), 4) << readers.zips.GetLoadError();
  }
  TempFolder folder;
  std::string path;
  DatReaders readers;
};

TEST_F(DatTables, ZipRecordsDecodeWithCityCountyAndZone) {
  const ZipResult* r = readers.zips.FindZip(10001);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->zip, 10001);
  EXPECT_STREQ(r->city, "NEW YORK");
  EXPECT_STREQ(r->cityAbbreviation, "NYC");
  EXPECT_STREQ(r->state, "NY");
  EXPECT_EQ(r->countyFips, 36061);
  EXPECT_STREQ(r->timeZone, "05");
  EXPECT_STREQ(r->lastLineNumber, "V20001");
  EXPECT_EQ(r->lastLineIndicator, 'L');
  EXPECT_NEAR(r->latitude, 40.75, 1e-5);
  EXPECT_NEAR(r->longitude, 73.99, 1e-5);
  // FindZipNext goes on from the ZIP that FindZip last found: 10001 has two records, first NEW
  // YORK and then BROOKLYN.
  r = readers.zips.FindZipNext();
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->city, "BROOKLYN");
  EXPECT_EQ(r->countyFips, 36047);
  EXPECT_EQ(readers.zips.FindZipNext(), nullptr);
  EXPECT_EQ(readers.zips.FindZipNext(), nullptr) << "stays at the end until the next FindZip";
}

TEST_F(DatTables, ZipsAtTheTableEndsAndAbsentOnes) {
  const ZipResult* first = readers.zips.FindZip(42);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->countyFips, 0) << "no county";
  EXPECT_STREQ(first->timeZone, "  ");
  ASSERT_NE(readers.zips.FindZip(603), nullptr) << "a ZIP whose only record is the second";
  EXPECT_STREQ(readers.zips.FindZip(603)->city, "AGUADILLA");
  ASSERT_NE(readers.zips.FindZip(99950), nullptr);
  EXPECT_EQ(readers.zips.FindZipNext(), nullptr) << "the last record of the table has no next";
  // The absent ZIPs cover zero, a value below 42, a gap next to 10001, a value above 99950 and a
  // negative one.
  for (int32_t absent : {0, 1, 10002, 99999, -5}) EXPECT_EQ(readers.zips.FindZip(absent), nullptr) << absent;
}

TEST_F(DatTables, ZipsOfACityAndState) {
  struct Case {
    const char* city;
    const char* state;
    std::vector<int32_t> zips;
  };
  // Case does not matter, and AKX still finds the Alaska ZIP, so only the first two letters of the
  // state count. RAMEY belongs to ZIP 603 in the MatchCityInZip test, yet this walk does not give
  // it.
  const Case cases[] = {
      {"brooklyn", "ny", {10001, 11201}},
      {"LAST TOWN", "AKX", {99950}},
      {"NEW YORK", "NJ", {}},
      {"RAMEY", "PR", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.city);
    std::vector<int32_t> found;
    // A ZIP of 0 ends the walk, which works because 0 is never a ZIP of the table.
    for (int32_t zip = readers.zips.FindZipInCity(c.city, c.state); zip; zip = readers.zips.FindZipInCityNext())
      found.push_back(zip);
    EXPECT_EQ(found, c.zips);
  }
}

TEST_F(DatTables, ScfBoundsStartEmptySoScfZeroIsSearched) {
  // The bounds come in as 1 to show that the call overwrites them. An SCF is the ZIP divided by
  // 100, so 42 falls in SCF 0 and 603 in SCF 6; with one ZIP in the area the minimum and maximum
  // are equal.
  ScfArea area{0, 1, 1, 1, 1};
  EXPECT_TRUE(readers.zips.GetSCFArea(&area));
  EXPECT_FLOAT_EQ(area.minimumLatitude, 18.0f);
  EXPECT_FLOAT_EQ(area.maximumLatitude, 18.0f);
  EXPECT_FLOAT_EQ(area.minimumLongitude, 66.5f);
  // No ZIP begins with 123 here, so the starting bounds remain: minimum 99999 above maximum 0, an
  // inverted range that a caller can recognize.
  ScfArea none{123, 1, 1, 1, 1};
  readers.zips.GetSCFArea(&none);
  EXPECT_FLOAT_EQ(none.minimumLatitude, 99999);
  EXPECT_FLOAT_EQ(none.maximumLatitude, 0);
  EXPECT_FLOAT_EQ(none.minimumLongitude, 99999);
  EXPECT_FLOAT_EQ(none.maximumLongitude, 0);
  ScfArea ny{100, 0, 0, 0, 0};
  readers.zips.GetSCFArea(&ny);
  EXPECT_FLOAT_EQ(ny.minimumLatitude, 40.75f) << "the first record of each ZIP";
  // A second call for the same SCF must give the same bounds, so nothing may carry over from the
  // first.
  ScfArea again{100, 0, 0, 0, 0};
  readers.zips.GetSCFArea(&again);
  EXPECT_EQ(again.scf, ny.scf);
  EXPECT_FLOAT_EQ(again.minimumLatitude, ny.minimumLatitude);
  EXPECT_FLOAT_EQ(again.maximumLatitude, ny.maximumLatitude);
  EXPECT_FLOAT_EQ(again.minimumLongitude, ny.minimumLongitude);
  EXPECT_FLOAT_EQ(again.maximumLongitude, ny.maximumLongitude);
}

TEST_F(DatTables, MatchCityInZip) {
  struct Case {
    int32_t zip;
    char mode;
    const char* text;
    bool result;
    const char* output;
  };
  // Mode C takes the start of a last-line number and gives the city; mode N takes the start of a
  // city and gives the number. The first fitting record wins, so V1 gives AGUADILLA and the longer
  // V197 gives RAMEY. A known ZIP with no fitting record is still true, with empty output.
  const Case cases[] = {
      {10001, 'C', "v20002", true, "BROOKLYN"}, {10001, 'C', "V2", true, "NEW YORK"},
      {10001, 'N', "brook", true, "V20002"},    {10001, 'N', "", true, "V20001"},
      {10001, 'C', "", true, "NEW YORK"},       {10001, 'C', "X", true, ""},
      {603, 'C', "V197", true, "RAMEY"},        {603, 'C', "v19710", true, "RAMEY"},
      {603, 'C', "V1971X", true, ""},           {603, 'C', "V1", true, "AGUADILLA"},
      {10002, 'C', "V", false, ""},             {10001, 'X', "V", false, "untouched"},
      {10001, 'C', "V2000100000000000000000000000000000000000000000", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.zip) + c.mode + c.text);
    // The preset text tells two failures apart: an absent ZIP empties the output, while an unknown
    // mode leaves it alone.
    char output[29] = "untouched";
    EXPECT_EQ(readers.zips.MatchCityInZip(c.zip, c.mode, c.text, output), c.result);
    EXPECT_STREQ(output, c.output);
  }
}

TEST_F(DatTables, CountiesAndCities) {
  CountyResult county;
  ASSERT_TRUE(readers.counties.FindCounty(36047, &county));
  // The county code is the last three digits of the FIPS number: 36047 is state 36, county 47.
  EXPECT_EQ(county.countyCode, 47);
  EXPECT_STREQ(county.name, "Kings");
  EXPECT_FALSE(readers.counties.FindCounty(36048, &county));
  EXPECT_STREQ(county.name, "") << "zeroed first";
  struct IndexCase {
    int16_t index;
    int32_t fips;
    const char* zone;
  };
  // Indexes 0 and 1 are the two counties; 2 is just past them, -1 is the value for no county, and
  // 32767 is the largest an int16_t holds.
  for (const IndexCase& c : {IndexCase{0, 36047, "05"}, IndexCase{1, 36061, "05"}, IndexCase{2, 0, ""},
                             IndexCase{-1, 0, ""}, IndexCase{32767, 0, ""}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(readers.counties.GetFips(c.index), c.fips);
    EXPECT_STREQ(readers.counties.GetTimeZoneCode(c.index), c.zone);
  }
  EXPECT_STREQ(readers.cities.GetCityName(3), "BROOKLYN");
  EXPECT_STREQ(readers.cities.GetAbbreviation(3), "BKLYN");
  EXPECT_STREQ(readers.cities.GetAbbreviation(0), "") << "no abbreviation";
  EXPECT_STREQ(readers.cities.GetCityName(5), "") << "past the table";
  EXPECT_STREQ(readers.cities.GetCityName(65535), "");
}

TEST_F(DatTables, PhoneExchangesWithTheirCoordinateSigns) {
  EXPECT_TRUE(readers.phones.Find(212));
  EXPECT_FALSE(readers.phones.Find(213));
  struct Case {
    int16_t area;
    int16_t exchange;
    int32_t zip;
    double latitude;
    double longitude;
  };
  // The signs must differ by area: 212 lies north and west, 671 has a positive longitude and 684 a
  // negative latitude.
  const Case cases[] = {
      {212, 0, 10001, 40.71, -74.0}, {212, 555, 10002, 40.72, -74.1},
      {671, 0, 96910, 13.47, 144.75}, {684, 0, 96799, -14.27, -170.70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    const ExchangeResult* r = readers.phones.FindExchange(c.area, c.exchange);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->zip, c.zip);
    EXPECT_NEAR(r->latitude, c.latitude, 1e-5);
    EXPECT_NEAR(r->longitude, c.longitude, 1e-5);
  }
  // Area 212 has an exchange 0, but an unknown exchange does not fall back to it.
  EXPECT_EQ(readers.phones.FindExchange(212, 1), nullptr);
}

TEST(DatTablesEmpty, NoCountiesFindsNone) {
  TempFolder folder;
  DatContents dat = SmallDat();
  dat.counties.clear();
  // With the counties gone, the ZIP rows must give up their county indexes too, or they would
  // point into an empty table.
  for (DatZipRow& zip : dat.zips) zip.county = -1;
  DatReaders readers;
  ASSERT_EQ(readers.Load(folder.Write("duZari.dat", WriteDatFile(dat))), 4);
  // The header stores the last index and not a count, so an empty table is -1.
  EXPECT_EQ(readers.counties.GetLastIndex(), -1);
  CountyResult county;
  EXPECT_FALSE(readers.counties.FindCounty(0, &county));
  EXPECT_FALSE(readers.counties.FindCounty(36061, &county));
}

// Every prefix of the file that ends on a 64-byte boundary (and one byte short of the whole) is
// refused by every reader: the header's length no longer matches.
TEST(DatTablesRefused, CutFiles) {
  TempFolder folder;
  std::vector<unsigned char> whole = WriteDatFile(SmallDat());
  std::vector<size_t> cuts;
  for (size_t cut = 0; cut < whole.size(); cut += 64) cuts.push_back(cut);
  // One byte short is the closest cut possible and is added by hand, as the steps of 64 need not
  // reach it.
  cuts.push_back(whole.size() - 1);
  for (size_t cut : cuts) {
    SCOPED_TRACE(cut);
    DatReaders readers;
    std::vector<unsigned char> part(whole.begin(), whole.begin() + long(cut));
    EXPECT_EQ(readers.Load(folder.Write("cut.dat", part)), 0);
    EXPECT_STRNE(readers.zips.GetLoadError(), "");
    // 10001 is in the whole file, so a null result shows that refused readers hold no data.
    EXPECT_EQ(readers.zips.FindZip(10001), nullptr);
    EXPECT_STREQ(readers.cities.GetCityName(0), "");
  }
}

// Offsets past the end and counts that overflow the file are refused by the reader of that
// table, with the table named; the header length is kept true so only the table check can
// refuse.
TEST(DatTablesRefused, OffsetsAndCountsOutsideTheFile) {
  struct Case {
    int field;
    uint32_t value;
    bool wide;
    const char* table;
  };
  // The values lie on both sides of the signed 32-bit limit, and a count of 10 is only slightly
  // too large. For the 16-bit county index, 0xFFFE reads as -2, one below the -1 that stands for
  // an empty table.
  const Case cases[] = {
      {kZipTableAt, 0xFFFFFF00u, true, "ZIP"},     {kZipCountAt, 0x7FFFFFFFu, true, "ZIP"},
      {kZipCountAt, 0x80000000u, true, "ZIP"},     {kZipCountAt, 10, true, "ZIP"},
      {kCityTableAt, 1u << 30, true, "city"},      {kCityCountAt, 0xFFFFFFFFu, true, "city"},
      {kAbbreviationCountAt, 1000, true, "city abbreviation"},
      {kPhoneTableAt, 0xFFFFFFFFu, true, "phone"}, {kPhoneCountAt, 0x40000000u, true, "phone"},
      {kCountyTableAt, 0x7FFFFFFFu, true, "county"}, {kLastCountyIndexAt, 0x7FFF, false, "county"},
      {kLastCountyIndexAt, 0xFFFE, false, "county"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + std::to_string(c.value));
    std::vector<unsigned char> bytes = WriteDatFile(SmallDat());
    // The county index is a 16-bit field; a 32-bit write there would also change the two bytes
    // after it.
    if (c.wide)
      coderdata::WriteU32(bytes.data() + c.field, c.value);
    else
      coderdata::WriteU16(bytes.data() + c.field, c.value);
    DatReaders readers;
    EXPECT_EQ(readers.Load(folder.Write("bad.dat", bytes)), 3) << "only the reader of that table refuses";
    std::string errors = std::string(readers.cities.GetLoadError()) + readers.counties.GetLoadError() +
                         readers.zips.GetLoadError() + readers.phones.GetLoadError();
    // The errors of all four readers are joined, so the check holds whichever of them refused, as
    // long as the text names the table.
    EXPECT_NE(errors.find(std::string("the ") + c.table + " table"), std::string::npos) << errors;
  }
}

TEST(DatTablesRefused, WrongMagicVersionOrKind) {
  struct Case {
    int at;
    unsigned char byte;
  };
  TempFolder folder;
  for (const Case& c : {Case{coderdata::kMagicAt, 'X'}, Case{coderdata::kVersionAt + 1, 9},
                        Case{coderdata::kFileKindAt, 'S'}}) {
    SCOPED_TRACE(c.at);
    std::vector<unsigned char> bytes = WriteDatFile(SmallDat());
    // Each case changes a single byte of a good file, so no other check can be the cause of the
    // refusal.
    bytes[size_t(c.at)] = c.byte;
    DatReaders readers;
    EXPECT_EQ(readers.Load(folder.Write("bad.dat", bytes)), 0);
  }
  DatReaders missing;
  EXPECT_EQ(missing.Load(folder.folder() + "/absent.dat"), 0);
  EXPECT_NE(std::string(missing.zips.GetLoadError()).find("cannot be mapped"), std::string::npos);
}

TEST(DatTablesHeader, DateWords) {
  std::vector<unsigned char> bytes = WriteDatFile(SmallDat());
  coderdata::NationalDate date = coderdata::ReadNationalDate(bytes.data());
  EXPECT_EQ(date.year, 2026);
  EXPECT_EQ(date.month, 11);
  EXPECT_EQ(date.day, 30);
  // A two-digit year is taken as one of the 1900s: 99 reads as 1999, while 2026 above is kept
  // whole.
  coderdata::WriteU16(bytes.data() + coderdata::kYearAt, 99);
  EXPECT_EQ(coderdata::ReadNationalDate(bytes.data()).year, 1999);
}
