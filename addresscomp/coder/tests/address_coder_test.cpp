// The coder opened as the engine opens it, on files a user converted with locivex_convert from
// the text fixture (tests/data/text-fixture): the open and its error codes, the ZIP, city and
// county look-ups, the street search of the detail records and the primary-range test.
#include "cAddressCoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BigEndian.h"
#include "CDetailRecord.h"
#include "DatFixture.h"
#include "NationalHeader.h"

using coder_test::TempFolder;

namespace {

// A file that cannot be opened reads as empty, with no error of its own.
std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Converts the text fixture into the folder with the converter program.
void ConvertFixture(const std::string& folder) {
  // The single quotes keep a folder name with blanks in one argument.
  std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_TEST_DATA + "/text-fixture' '" +
                        folder + "' > /dev/null";
  // A failed ASSERT leaves this helper but not its caller, which goes on with an unconverted
  // folder; in the fixture the ASSERT on Open then stops the test.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The order matters: CutStreetFiles takes the street files as entries 1 and 2.
const char* const kDataFiles[] = {"duZari.dat", "duZari.str", "duZari.nat"};

// Copies the three data files of `from` into `to`, `change` applied to the bytes of `changed`
// (which it may drop by returning false).
template <typename Change>
std::string CopyDataFiles(const std::string& from, const TempFolder& to, const char* changed, Change change) {
  for (const char* name : kDataFiles) {
    std::vector<unsigned char> bytes = ReadBytes(from + "/" + name);
    // An empty `changed` equals none of the names, so the three files are copied as they are and
    // `change` is never called.
    if (strcmp(name, changed) == 0 && !change(bytes)) continue;
    to.Write(name, bytes);
  }
  // The trailing slash is part of the form in which these tests hand a folder to Open.
  return to.folder() + "/";
}

}  // namespace

// Converts and opens afresh for each test, so no cursor or selected ZIP carries over from one to
// another. The folder is declared before the coder and therefore removed after the coder is
// destroyed.
class CoderOnFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ConvertFixture(folder.folder());
    data = folder.folder() + "/";
    // A fatal failure here keeps the test body from running. The empty third argument opens the
    // coder without regional files.
    ASSERT_EQ(coder.Open(data.c_str(), data.c_str(), ""), 1) << coder.GetErrorDetail();
  }
  TempFolder folder;
  std::string data;
  cAddressCoder coder;
};

TEST_F(CoderOnFixture, OpensWithTheDataDate) {
  EXPECT_EQ(coder.GetErrorCode(), 0);
  EXPECT_EQ(coder.GetDatabaseYear(), 2026);
  EXPECT_EQ(coder.GetDatabaseMonth(), 11);
  EXPECT_EQ(coder.GetDatabaseDay(), 30);
}

TEST_F(CoderOnFixture, ZipLookUps) {
  struct Case {
    const char* text;
    const char* city;
  };
  // Leading blanks, leading zeros and a +4 part are accepted. Zero, six digits, letters and a
  // well-formed ZIP that the table lacks (10002) all give null.
  const Case cases[] = {{"10001", "NEW YORK"}, {"  603", "AGUADILLA"}, {"00603", "AGUADILLA"}, {"10001-1234", "NEW YORK"},
                        {"0", nullptr},        {"100000", nullptr},    {"abc", nullptr},       {"10002", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ZipResult* r = coder.FindZip(c.text);
    if (!c.city) {
      EXPECT_EQ(r, nullptr);
      continue;
    }
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->city, c.city);
  }
  // The loop ended on a miss, so 10001 is searched again to give FindZipNext a starting point. The
  // ZIP has two records, and the second step returns null.
  ASSERT_NE(coder.FindZip("10001"), nullptr);
  const ZipResult* next = coder.FindZipNext();
  ASSERT_NE(next, nullptr);
  EXPECT_STREQ(next->city, "MANHATTAN");
  EXPECT_EQ(next->zipType, 'U');
  EXPECT_EQ(coder.FindZipNext(), nullptr);
  const ZipResult* last = coder.FindZipLastLine(10001);
  ASSERT_NE(last, nullptr);
  EXPECT_STREQ(last->city, "NEW YORK");
  EXPECT_STREQ(last->cityAbbreviation, "NYC");
  EXPECT_EQ(coder.FindZipLastLine(96911), nullptr);
  CountyResult county = {};
  EXPECT_EQ(coder.LookupCountyName(36047, &county), 1);
  EXPECT_STREQ(county.name, "Kings County");
  // The call returns 1 for an unknown county as well, so the result alone cannot tell a hit from a
  // miss. The preset 7 shows that the record was not touched.
  CountyResult untouched = {};
  untouched.countyCode = 7;
  EXPECT_EQ(coder.LookupCountyName(99999, &untouched), 1);
  EXPECT_EQ(untouched.countyCode, 7) << "left unchanged when absent";
}

TEST_F(CoderOnFixture, ZipsOfACity) {
  AddressFieldsRecord record = {};
  // Lower-case input must match, and the record comes back filled from the tables, with the state
  // in capitals.
  strcpy(record.City, "brooklyn");
  strcpy(record.State, "ny");
  ASSERT_EQ(coder.FindZipInCity(record), 1);
  EXPECT_STREQ(record.Zip, "11201");
  EXPECT_STREQ(record.State, "NY");
  EXPECT_STREQ(record.CityAbbreviation, "BKLYN");
  EXPECT_STREQ(record.CountyFips, "36047");
  EXPECT_STREQ(record.TimeZoneCode, "05");
  // Brooklyn has a single ZIP in the fixture, so the walk ends at once.
  EXPECT_EQ(coder.FindZipInCityNext(record), 0);
  AddressFieldsRecord none = {};
  strcpy(none.City, "NOWHERE");
  strcpy(none.State, "NY");
  EXPECT_EQ(coder.FindZipInCity(none), 0);
}

TEST_F(CoderOnFixture, CitiesOfAState) {
  struct Case {
    const char* city;
    const char* state;
    std::vector<std::string> cities;
  };
  // A trailing star matches the start of a name, and an empty state takes in all states. Names
  // come in alphabetical order, and NEW YORK is listed once although the state has to match too:
  // with PR nothing is found.
  const Case cases[] = {
      {"new york", "ny", {"NEW YORK"}}, {"MA*", "NY", {"MANHATTAN"}}, {"*", "NY", {"BROOKLYN", "HOLTSVILLE", "MANHATTAN", "NEW YORK"}},
      {"*", "", {"AGUADILLA", "BROOKLYN", "HAGATNA", "HOLTSVILLE", "MANHATTAN", "NEW YORK"}}, {"NEW YORK", "PR", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.city) + "/" + c.state);
    AddressFieldsRecord record = {};
    std::vector<std::string> found;
    // The same record goes through the whole walk and holds the city just found, so it is read
    // before the next step.
    for (int hit = coder.FindCityInState(c.city, c.state, record); hit; hit = coder.FindCityInStateNext(record))
      found.push_back(record.City);
    EXPECT_EQ(found, c.cities);
  }
}

TEST_F(CoderOnFixture, StreetSearchWithinTheSelectedZip) {
  struct Case {
    const char* zip;
    const char* key;
    std::vector<std::string> records;  // street and primary low of each record in order
  };
  // Without a star the whole name must match: MAIN does not bring MAINLAND, and MAI finds nothing.
  // 96910 is a known ZIP without street records, which is an empty result and not a failed
  // look-up.
  const Case cases[] = {
      {"10001", "MAIN", {"MAIN 100", "MAIN 101", "MAIN 200"}},
      {"10001", "main", {"MAIN 100", "MAIN 101", "MAIN 200"}},
      {"10001", "MAIN*", {"MAIN 100", "MAIN 101", "MAIN 200", "MAINLAND 10"}},
      {"10001", "*", {"5TH 1", "MAIN 100", "MAIN 101", "MAIN 200", "MAINLAND 10"}},
      {"10001", "MAI", {}},
      {"10001", "ZZZ*", {}},
      {"11201", "MAIN", {"MAIN 12A"}},
      {"96910", "*", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zip) + " " + c.key);
    // Selects the ZIP that the street search below works in; the search itself is given just the
    // key.
    ASSERT_NE(coder.FindZip(c.zip), nullptr);
    CDetailRecord detail;
    std::vector<std::string> found;
    // A negative position ends the walk, since 0 or more is a record. Running off the end also
    // leaves the detail record empty, as checked after the loop.
    for (int64_t at = detail.LoadFirstByStreet(coder.GetDatManager(), c.key); at >= 0;
         at = detail.LoadNext(coder.GetDatManager()))
      found.push_back(std::string(detail.GetStreetName()) + " " + detail.GetPrimaryLowText());
    EXPECT_EQ(found, c.records);
    EXPECT_TRUE(detail.IsEmpty());
  }
}

TEST_F(CoderOnFixture, DetailRecordFields) {
  ASSERT_NE(coder.FindZip("10001"), nullptr);
  CDetailRecord d;
  ASSERT_GE(d.LoadFirstByStreet(coder.GetDatManager(), "MAINLAND"), 0);
  EXPECT_EQ(d.GetZip(), 10001);
  EXPECT_STREQ(d.GetPreDirection(), "N");
  EXPECT_STREQ(d.GetPostDirection(), "W");
  EXPECT_STREQ(d.GetSuffix(), "RD");
  EXPECT_STREQ(d.GetUnitDesignator(), "STE");
  EXPECT_STREQ(d.GetFirmName(), "ACME WIDGETS");
  EXPECT_EQ(d.GetRecordTypeCode(), 'F');
  EXPECT_EQ(d.GetLacsIndicator(), 1);
  EXPECT_EQ(d.GetBaseAlternateIndicator(), 1);
  EXPECT_STREQ(d.GetCarrierRoute(), "C001");
  EXPECT_EQ(d.GetPlus4Low(), 3001);
  // The detail record carries the county part alone: 61, where the ZIP record has state and county
  // together as 36061.
  EXPECT_EQ(d.GetCountyFips(), 61);
  EXPECT_EQ(d.GetCongressionalDistrict(), 12);
  EXPECT_EQ(d.GetPrimaryOddEvenCode(), 'E');
  EXPECT_TRUE(d.HasNoSuiteRange());
  // The setter changes the loaded record in memory; the next load replaces its fields.
  d.SetUnitDesignator("PH");
  EXPECT_STREQ(d.GetUnitDesignator(), "PH");

  ASSERT_GE(d.LoadFirstByStreet(coder.GetDatManager(), "MAIN"), 0);
  // Two steps from MAIN 100 pass MAIN 101 and reach MAIN 200, the record with the apartments.
  d.LoadNext(coder.GetDatManager());
  d.LoadNext(coder.GetDatManager());
  EXPECT_EQ(d.GetRecordTypeCode(), 'H');
  EXPECT_STREQ(d.GetUnitDesignator(), "APT");
  EXPECT_EQ(d.GetSuiteOddEvenCode(), 'B');
  EXPECT_TRUE(d.IsSuiteRangeNumeric());
  EXPECT_EQ(d.GetSuiteHighNumber(), 20);
  EXPECT_EQ(d.GetPlus4High(), 1029);

  // The search follows the selected ZIP, so 00603 must be selected before its street can be found.
  ASSERT_NE(coder.FindZip("00603"), nullptr);
  ASSERT_GE(d.LoadFirstByStreet(coder.GetDatManager(), "CALLE SOL"), 0);
  EXPECT_STREQ(d.GetUrbanizationCode(), "U12345");
  EXPECT_STREQ(d.GetCarrierRoute(), "R005");
  EXPECT_STREQ(d.GetSuffix(), "");
  d.Clear();
  EXPECT_TRUE(d.IsEmpty());
  // A cleared record reports type 11, not 0, so emptiness is to be tested with IsEmpty.
  EXPECT_EQ(d.GetRecordType(), 11);
}

TEST_F(CoderOnFixture, PrimaryRange) {
  struct Case {
    const char* zip;
    const char* street;
    int record;  // which record of the street
    const char* house;
    int inside;
  };
  // MAIN record 0 holds the even numbers from 100 to 198 and record 1 odd ones from 101, so 150
  // and 151 each fit just one. What follows the digits is ignored there (150A, 150-2 and 150 1/2
  // count as 150), while an empty text or a leading letter is outside. 5TH takes both parities up
  // to 99. The range from 12A needs its letter: 12B is inside, 12D and plain 12 are not.
  const Case cases[] = {
      {"10001", "MAIN", 0, "100", 1},  {"10001", "MAIN", 0, "198", 1},    {"10001", "MAIN", 0, "150", 1},
      {"10001", "MAIN", 0, "151", 0},  {"10001", "MAIN", 0, "200", 0},    {"10001", "MAIN", 1, "151", 1},
      {"10001", "MAIN", 1, "150", 0},  {"10001", "MAIN", 0, "150A", 1},   {"10001", "MAIN", 0, "150-2", 1},
      {"10001", "MAIN", 0, "150 1/2", 1}, {"10001", "MAIN", 0, "", 0},    {"10001", "MAIN", 0, "A150", 0},
      {"10001", "5TH", 0, "98", 1},    {"10001", "5TH", 0, "99", 1},      {"10001", "5TH", 0, "100", 0},
      {"11201", "MAIN", 0, "12B", 1},  {"11201", "MAIN", 0, "12D", 0},    {"11201", "MAIN", 0, "12", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.street) + " " + c.house);
    ASSERT_NE(coder.FindZip(c.zip), nullptr);
    CDetailRecord d;
    ASSERT_GE(d.LoadFirstByStreet(coder.GetDatManager(), c.street), 0);
    // Steps on from the first record of the street; record 0 needs no step.
    for (int n = 0; n < c.record; ++n) d.LoadNext(coder.GetDatManager());
    AddressWorkRecord parse = {};
    strcpy(parse.AddressRange, c.house);
    EXPECT_EQ(coder.MatchPrimaryRange(parse, d), c.inside);
  }
  AddressWorkRecord unterminated;
  // Leaves no terminator in the whole record, so a scan that waits for one would run out of the
  // field.
  memset(&unterminated, '7', sizeof unterminated);
  CDetailRecord d;
  ASSERT_NE(coder.FindZip("10001"), nullptr);
  ASSERT_GE(d.LoadFirstByStreet(coder.GetDatManager(), "MAIN"), 0);
  EXPECT_EQ(coder.MatchPrimaryRange(unterminated, d), 0) << "49 characters read at most";
}

// The open's error codes and detail texts, each on a folder that shows one fault.
TEST(CoderOpen, ErrorCodes) {
  TempFolder good;
  ConvertFixture(good.folder());
  struct Case {
    const char* name;
    const char* file;     // the file changed, "" for none
    int cutTo;            // >= 0: the file cut to this length; -1 removed; -2 its date changed
    const char* regional; // "good", "empty" or "absent"
    int code;
    const char* detail;
  };
  // A duZari.dat that is absent gives -2 and one cut short -3. An absent or cut street file gives
  // -1, with the detail text telling which fault it was. A date that differs from duZari.dat gives
  // -5 for the .str and -6 for the .nat file.
  const Case cases[] = {
      {"no dat", "duZari.dat", -1, "empty", -2, "no such file"},
      {"cut dat", "duZari.dat", 200, "empty", -3, "length"},
      {"no str", "duZari.str", -1, "empty", -1, "duZari.str"},
      {"cut nat", "duZari.nat", 100, "empty", -1, "length"},
      {"str dated otherwise", "duZari.str", -2, "empty", -5, "dated otherwise"},
      {"nat dated otherwise", "duZari.nat", -2, "empty", -6, "dated otherwise"},
      {"no regional files", "", 0, "absent", -4, "REGIONAL.DAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    std::string data = CopyDataFiles(good.folder(), folder, c.file, [&](std::vector<unsigned char>& bytes) {
      if (c.cutTo >= 0) bytes.resize(size_t(c.cutTo));
      // Day 1 differs from the fixture's day 30, and the length stays the same, so the date is the
      // one thing wrong with the file.
      if (c.cutTo == -2) coderdata::WriteU16(bytes.data() + coderdata::kDayAt, 1);
      return c.cutTo != -1;
    });
    // For "absent" the data folder itself is named as the regional one. It has no REGIONAL.DAT,
    // which makes Open fail, whereas an empty name asks for no regional files.
    std::string regional = std::string(c.regional) == "absent" ? data : "";
    cAddressCoder coder;
    EXPECT_EQ(coder.Open(data.c_str(), data.c_str(), regional.c_str()), 0);
    EXPECT_EQ(coder.GetErrorCode(), c.code);
    EXPECT_NE(std::string(coder.GetErrorDetail()).find(c.detail), std::string::npos) << coder.GetErrorDetail();
  }
}

// Every street file cut at each 64 bytes is refused with code -1, the sanitizers quiet.
TEST(CoderOpen, CutStreetFiles) {
  TempFolder good;
  ConvertFixture(good.folder());
  for (const char* cutName : {kDataFiles[1], kDataFiles[2]}) {
    std::vector<unsigned char> whole = ReadBytes(good.folder() + "/" + cutName);
    // Starts with an empty file and stops at the last multiple of 64 below the full size, so the
    // whole file, which would open, is never tried.
    for (size_t cut = 0; cut < whole.size(); cut += 64) {
      SCOPED_TRACE(std::string(cutName) + " " + std::to_string(cut));
      TempFolder folder;
      std::string data = CopyDataFiles(good.folder(), folder, cutName, [&](std::vector<unsigned char>& bytes) {
        bytes.resize(cut);
        return true;
      });
      cAddressCoder coder;
      EXPECT_EQ(coder.Open(data.c_str(), data.c_str(), ""), 0);
      EXPECT_EQ(coder.GetErrorCode(), -1);
    }
  }
}

// Offsets past the end and counts that overflow, the header length kept true.
TEST(CoderOpen, StreetTablesOutsideTheirFiles) {
  TempFolder good;
  ConvertFixture(good.folder());
  struct Case {
    const char* file;
    int field;
    uint32_t value;
  };
  // Each field is the byte offset of a 32-bit header value. A value such as 0xFFFFFFF0 is so close
  // to the 32-bit limit that adding a table's size in 32 bits would wrap to a small number and
  // look valid.
  const Case cases[] = {
      {"duZari.str", 38, 0xFFFFFFF0u}, {"duZari.str", 42, 0x7FFFFFFFu}, {"duZari.str", 50, 1000},
      {"duZari.str", 58, 0xFFFFFFFFu}, {"duZari.str", 54, 1u << 31},    {"duZari.nat", 38, 0xFFFFFFFFu},
      {"duZari.nat", 42, 100},         {"duZari.nat", 46, 151},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.field));
    TempFolder folder;
    std::string data = CopyDataFiles(good.folder(), folder, c.file, [&](std::vector<unsigned char>& bytes) {
      // Overwrites four bytes in place: the file keeps its size, so the length check passes and
      // the refusal must come from the check of the tables.
      coderdata::WriteU32(bytes.data() + c.field, c.value);
      return true;
    });
    cAddressCoder coder;
    EXPECT_EQ(coder.Open(data.c_str(), data.c_str(), ""), 0);
    EXPECT_EQ(coder.GetErrorCode(), -1);
  }
}

// A street entry whose details run past the detail table, the header and tables otherwise true.
TEST(CoderOpen, StreetDetailsPastTheDetailTable) {
  TempFolder good;
  ConvertFixture(good.folder());
  std::vector<unsigned char> str = ReadBytes(good.folder() + "/duZari.str");
  // Offset 54 of the header holds where the street table starts, so the damage below lands in an
  // entry and leaves the header alone.
  uint32_t streetAt = coderdata::ReadU32(str.data() + 54);
  coderdata::WriteU32(str.data() + streetAt + 28 + 4, 0x7FFFFFFFu);
  // Replaces the converted file in its own folder, which is then opened directly, without a copy.
  good.Write("duZari.str", str);
  std::string data = good.folder() + "/";
  cAddressCoder coder;
  EXPECT_EQ(coder.Open(data.c_str(), data.c_str(), ""), 0);
  // The detail text is checked because it tells this refusal apart from the others.
  EXPECT_NE(std::string(coder.GetErrorDetail()).find("details lie outside"), std::string::npos);
}

// The build's data folder: the tables of the public data and empty street files.
TEST(CoderOpen, TheBuildsDataFolder) {
  // The macro names the data file itself, and Open wants its folder with a slash at the end.
  std::string data = std::filesystem::path(VANTREL_NATIONAL_DAT).parent_path().string() + "/";
  cAddressCoder coder;
  ASSERT_EQ(coder.Open(data.c_str(), data.c_str(), ""), 1) << coder.GetErrorDetail();
  const ZipResult* r = coder.FindZip("10001");
  ASSERT_NE(r, nullptr);
  // City names are in mixed case here, unlike the capitals of the text fixture.
  EXPECT_STREQ(r->city, "New York");
  EXPECT_EQ(r->countyFips, 36061);
  EXPECT_STREQ(r->timeZone, "05");
  CDetailRecord d;
  // The star matches every street name, so a negative result means that the ZIP has no street
  // record at all.
  EXPECT_LT(d.LoadFirstByStreet(coder.GetDatManager(), "*"), 0) << "no invented street";
}

TEST_F(CoderOnFixture, CodeAddress) {
  struct Case {
    const char* address;
    const char* zip;
    const char* city;
    char error;
    const char* codedZip;
    const char* plus4;
    const char* route;
    const char* point;
    char check;
    char defaultFlag;
    const char* line;
    const char* suite;
  };
  // Spelling (MIAN), a missing suffix and a spelled-out one are put right in the line. Without a
  // ZIP the city and state supply it. Codes N, R and Z are an unknown street, a number outside the
  // ranges and an unknown ZIP. The check digit brings the digit sum to a multiple of 10: 10001,
  // 1001 and 50 add up to 9, so it is 1. Apartment 20 has +4 1029, so apartment 5, 15 lower, has
  // 1014; without an apartment the building's default is used and flagged Y.
  const Case cases[] = {
      {"150 MAIN ST", "10001", "", ' ', "10001", "1001", "C001", "50", '1', ' ', "150 MAIN ST", ""},
      {"151 Main Street", "10001", "", ' ', "10001", "1002", "C001", "51", '9', ' ', "151 MAIN ST", ""},
      {"200 MAIN ST APT 5", "10001", "", ' ', "10001", "1014", "C002", "00", '2', ' ', "200 MAIN ST", "APT 5"},
      {"200 MAIN ST", "10001", "", ' ', "10001", "1010", "C002", "00", '6', 'Y', "200 MAIN ST", ""},
      {"150 MIAN ST", "10001", "", ' ', "10001", "1001", "C001", "50", '1', ' ', "150 MAIN ST", ""},
      {"150 MAIN", "10001", "", ' ', "10001", "1001", "C001", "50", '1', ' ', "150 MAIN ST", ""},
      {"50 5TH AVE", "10001", "", ' ', "10001", "2001", "C003", "50", '0', ' ', "50 5TH AVE", ""},
      {"10 N MAINLAND RD W", "10001", "", ' ', "10001", "3001", "C001", "10", '3', ' ', "10 N MAINLAND RD W", ""},
      {"12B MAIN ST", "", "brooklyn", ' ', "11201", "4001", "H010", "12", '7', ' ', "12B MAIN ST", ""},
      {"150 ELM ST", "10001", "", 'N', "10001", "", "", "", '\0', ' ', "150 ELM ST", ""},
      {"500 MAIN ST", "10001", "", 'R', "10001", "", "", "", '\0', ' ', "500 MAIN ST", ""},
      {"150 MAIN ST", "99999", "", 'Z', "99999", "", "", "", '\0', ' ', "150 MAIN ST", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    AddressFieldsBlock block = {};
    strcpy(block.record.Address, c.address);
    strcpy(block.record.Zip, c.zip);
    strcpy(block.record.City, c.city);
    // The state is given just with a city, so the other rows are coded from the ZIP alone.
    strcpy(block.record.State, c.city[0] ? "NY" : "");
    AddressWorkRecord input = {}, parsed = {};
    CassSummaryRecord cass;
    coder.CodeAddress(block, input, parsed, cass, 30);
    const AddressFieldsRecord& r = block.record;
    EXPECT_EQ(r.ErrorCode, c.error);
    EXPECT_STREQ(r.Zip, c.codedZip);
    EXPECT_STREQ(r.Plus4, c.plus4);
    EXPECT_STREQ(r.CarrierRoute, c.route);
    EXPECT_STREQ(r.DeliveryPoint, c.point);
    // An address that was not coded has an empty check digit, which reads as a NUL here.
    EXPECT_EQ(r.CheckDigit[0], c.check);
    EXPECT_EQ(r.DefaultFlag, c.defaultFlag);
    EXPECT_STREQ(r.Address, c.line);
    EXPECT_STREQ(r.Suite, c.suite);
    if (c.error == ' ') {
      // Chosen by the coded ZIP, not the one given: the Brooklyn row starts without a ZIP and must
      // still end in county 36047.
      EXPECT_STREQ(r.CountyFips, strcmp(c.codedZip, "11201") == 0 ? "36047" : "36061");
      EXPECT_STREQ(r.CountyName, strcmp(c.codedZip, "11201") == 0 ? "Kings County" : "New York County");
    }
  }
}

TEST_F(CoderOnFixture, CodeAddressCountsHighRiseDefaultAndExact) {
  // One summary serves the four calls, so its counters add up across them. Apartments 5 and 7
  // count as exact, the building without an apartment as the default, and 150 MAIN ST, which is no
  // high-rise, as neither.
  CassSummaryRecord cass;
  for (const char* address : {"200 MAIN ST APT 5", "200 MAIN ST", "200 MAIN ST APT 7", "150 MAIN ST"}) {
    AddressFieldsBlock block = {};
    strcpy(block.record.Address, address);
    strcpy(block.record.Zip, "10001");
    AddressWorkRecord input = {}, parsed = {};
    coder.CodeAddress(block, input, parsed, cass, 30);
  }
  EXPECT_EQ(cass.counters[CassSummaryRecord::kHighRiseExact], 2);
  EXPECT_EQ(cass.counters[CassSummaryRecord::kHighRiseDefault], 1);
  EXPECT_EQ(cass.counters[CassSummaryRecord::kRuralRouteExact], 0);
}
