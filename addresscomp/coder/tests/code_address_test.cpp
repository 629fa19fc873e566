// CodeAddress on the coding fixture (tests/data/coding-fixture): the line kinds (street, box,
// rural route, highway contract, general delivery, military, Puerto Rico), the error letters,
// aliases, the early warning, the company line, the pre-parsed mode, the standardisation and
// suite modes, the second pass in the city's ZIPs, the delivery-point data and the counters.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DatFixture.h"
#include "DpvKeys.h"
#include "cAddressCoder.h"
#include "cAddressLineParser.h"

using coder_test::TempFolder;

namespace {

// Converts a text fixture, opens one address coder over the result and checks what CodeAddress
// writes back for known addresses. Code() puts a line and a ZIP into zeroed records and returns
// them after the call; tests that need other fields fill a Coded themselves and call the coder
// directly. The coder and the summary record cass are shared by the calls within a test, so their
// order matters: counters add up, and a retry announced by one call is taken up or dropped by the
// next. GoogleTest builds a new fixture object for each test, so none of this carries over.
template <size_t N>
void Set(char (&field)[N], const char* text) {
  // snprintf cuts the text at N - 1 characters and still writes the terminator, so a long value
  // can't run past its field. Going through "%s" keeps a percent sign in the text from being read
  // as a format.
  snprintf(field, N, "%s", text);
}

// The initialisers zero the records, so a field that a test leaves alone reads as an empty string.
// r() refers into block: Code(...).r().ErrorCode works because the temporary lives to the end of
// the full expression, but a reference kept longer needs a named Coded.
struct Coded {
  AddressFieldsBlock block = {};
  AddressWorkRecord input = {}, parsed = {};
  const AddressFieldsRecord& r() const { return block.record; }
};

}  // namespace

class CodingFixture : public ::testing::Test {
 protected:
  // A failed ASSERT in here keeps the test body from running, so no test codes against a folder
  // that was not converted or a coder that did not open.
  void SetUp() override {
    // The single quotes keep a path with blanks together as one shell argument. The concatenation
    // has to start from a std::string, since two character pointers can't be added. Only standard
    // output is discarded; messages on the error stream still reach the test log.
    std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_TEST_DATA +
                          "/coding-fixture' '" + folder.folder() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    data = folder.folder() + "/";
    ASSERT_EQ(coder.Open(data.c_str(), data.c_str(), ""), 1) << coder.GetErrorDetail();
  }

  // Codes the address line in the ZIP with the options given (defaults: early warning off, no
  // DPV, CASS off, short form, suites apart, aliases converted).
  Coded Code(const char* address, const char* zip, int standardization = cAddressCoder::kShortFormat,
             int suiteMode = cAddressCoder::kParseSuite, int aliasMode = cAddressCoder::kConvertAlias,
             char earlyWarning = 0, char cassEnabled = 0) {
    Coded c;
    Set(c.block.record.Address, address);
    Set(c.block.record.Zip, zip);
    // The same cass goes into each call, so counters accumulate over a test. dpvMissing is read
    // from the fixture rather than passed to Code(), so a test changes it once for all its later
    // calls.
    coder.CodeAddress(c.block, c.input, c.parsed, cass, 30, earlyWarning, dpvMissing, cassEnabled, standardization,
                      suiteMode, aliasMode);
    return c;
  }

  // Members are destroyed in reverse order, so with folder declared before coder the coder goes
  // first, while the folder it was opened on still exists. Keep that order.
  TempFolder folder;
  std::string data;
  cAddressCoder coder;
  CassSummaryRecord cass;
  char dpvMissing = 1;
};

// A row with an error letter expects an empty add-on, route and delivery point and a blank type
// and default flag, yet the address line is still returned. The 'M' of 50 ELM ST holds only while
// no delivery-point data are consulted; a later test codes the same line to 1004.
TEST_F(CodingFixture, LineKindsAndErrorLetters) {
  struct Case {
    const char* address;
    const char* zip;
    char error;
    const char* plus4;
    const char* route;
    // Two digits from the end of the house or box number: 150 gives "50", box 142 gives "42", and
    // box 7 is padded to "07". RR 2 without a box and general delivery give "99". The unit has no
    // part in it: 500 CEDAR ST APT 3 gives "00", from the 500.
    const char* point;
    char type;
    // 'Y' means the route or building matched but the box or unit did not. APT 3 has its own
    // add-on, 6003, while APT 30 falls back to 6000, the same as 500 CEDAR ST with no unit. The
    // fallback changes the add-on, not the delivery point: RR 2 BOX 75 gets 3000 but keeps "75".
    char defaultFlag;
    const char* line;
  };
  const Case cases[] = {
      {"150 OAK ST", "20001", ' ', "1001", "C001", "50", 'S', ' ', "150 OAK ST"},
      {"150 OAK AVE", "20001", ' ', "1002", "C002", "50", 'S', ' ', "150 OAK AVE"},
      {"150 OAK", "20001", 'T', "", "", "", ' ', ' ', "150 OAK"},  // suffix alone tells ST from AVE
      {"50 ELM ST", "20001", 'M', "", "", "", ' ', ' ', "50 ELM ST"},
      {"150 ASH ST", "20001", 'N', "", "", "", ' ', ' ', "150 ASH ST"},
      {"", "20001", 'U', "", "", "", ' ', ' ', ""},
      {"150 OAK ST", "30001", 'N', "", "", "", ' ', ' ', "150 OAK ST"},  // a ZIP without streets
      {"900 OAK ST", "20001", 'R', "", "", "", ' ', ' ', "900 OAK ST"},
      {"150 OAK ST", "", 'Z', "", "", "", ' ', ' ', "150 OAK ST"},
      {"PO BOX 42", "20001", ' ', "2001", "B001", "42", 'P', ' ', "PO BOX 42"},
      {"P.O. BOX 142", "20001", ' ', "2002", "B001", "42", 'P', ' ', "PO BOX 142"},
      {"PO BOX 420", "20001", 'R', "", "", "", ' ', ' ', "PO BOX 420"},
      {"RR 2 BOX 15", "20001", ' ', "3001", "R002", "15", 'R', ' ', "RR 2 BOX 15"},
      {"RR 2 BOX 75", "20001", ' ', "3000", "R002", "75", 'R', 'Y', "RR 2 BOX 75"},
      {"RR 2", "20001", ' ', "3000", "R002", "99", 'R', 'Y', "RR 2"},
      {"RR 3 BOX 15", "20001", 'N', "", "", "", ' ', ' ', "RR 3 BOX 15"},  // no near route numbers
      {"HC 3 BOX 7", "20001", ' ', "3101", "H003", "07", 'R', ' ', "HC 3 BOX 7"},
      {"GENERAL DELIVERY", "20001", ' ', "9998", "G001", "99", 'G', ' ', "GENERAL DELIVERY"},
      {"PSC 1234 BOX 567", "09001", ' ', "9001", "C001", "67", 'M', ' ', "PSC 1234 BOX 567"},
      {"UNIT 2050 BOX 12", "09001", ' ', "9100", "C002", "12", 'M', 'Y', "UNIT 2050 BOX 12"},
      {"12 CALLE SOL", "00901", ' ', "1101", "C001", "12", 'S', ' ', "12 CALLE SOL"},
      {"500 CEDAR ST APT 3", "20001", ' ', "6003", "C001", "00", 'H', ' ', "500 CEDAR ST"},
      {"500 CEDAR ST", "20001", ' ', "6000", "C001", "00", 'H', 'Y', "500 CEDAR ST"},
      {"500 CEDAR ST APT 30", "20001", ' ', "6000", "C001", "00", 'H', 'Y', "500 CEDAR ST"},
      {"700 PINE ST STE 104", "20001", ' ', "7004", "C002", "00", 'H', ' ', "700 PINE ST"},
      {"700 PINE ST STE 500", "20001", ' ', "7000", "C002", "00", 'H', 'Y', "700 PINE ST"},  // the low end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " " + c.zip);
    Coded coded = Code(c.address, c.zip);
    const AddressFieldsRecord& r = coded.r();
    EXPECT_EQ(r.ErrorCode, c.error);
    EXPECT_STREQ(r.Plus4, c.plus4);
    EXPECT_STREQ(r.CarrierRoute, c.route);
    EXPECT_STREQ(r.DeliveryPoint, c.point);
    EXPECT_EQ(r.AddressType, c.type);
    EXPECT_EQ(r.DefaultFlag, c.defaultFlag);
    EXPECT_STREQ(r.Address, c.line);
    // The digit is computed from ZIP, add-on and delivery point, so without an add-on the field
    // must stay empty. Its value for a coded address is checked in the next test.
    if (c.error != ' ') {
      EXPECT_EQ(r.CheckDigit[0], '\0');
    }
  }
}

TEST_F(CodingFixture, CheckDigitCountyAndDistrict) {
  // The ZIP's county comes with a failed street too.
  Coded unknown = Code("150 ASH ST", "20001");
  EXPECT_EQ(unknown.r().ErrorCode, 'N');
  EXPECT_STREQ(unknown.r().CountyFips, "11001");
  // A failed street yields the county number but no county name; the coded address below gets
  // both.
  EXPECT_STREQ(unknown.r().CountyName, "");

  Coded c = Code("150 OAK ST", "20001");
  // 2+0+0+0+1 + 1+0+0+1 + 5+0 = 10: the check digit is 0.
  EXPECT_EQ(c.r().CheckDigit[0], '0');
  EXPECT_STREQ(c.r().CountyFips, "11001");
  EXPECT_STREQ(c.r().CountyName, "District of Columbia");
  EXPECT_STREQ(c.r().CongressionalDistrict, "01");
  // Code() passes only a line and a ZIP, so the state and city checked here were filled in by the
  // coder.
  EXPECT_STREQ(c.r().State, "DC");
  EXPECT_STREQ(c.r().City, "WASHINGTON");
}

// BROAD ST is an alias of LINCOLN AVE, and both modes must reach the same add-on, 4001. The mode
// decides only which street name the output line carries and which code is reported.
TEST_F(CodingFixture, AliasesConvertedOrKept) {
  Coded converted = Code("20 BROAD ST", "20001");
  EXPECT_EQ(converted.r().ErrorCode, ' ');
  EXPECT_STREQ(converted.r().Plus4, "4001");
  EXPECT_STREQ(converted.r().Address, "20 LINCOLN AVE");
  // After coding, the StreetName of the input record holds the alias code instead of a name: AC04
  // when the line was converted, AC05 when the alias was kept. Code that reads this field as a
  // street name has to allow for that.
  EXPECT_STREQ(converted.input.StreetName, "AC04");
  EXPECT_EQ(converted.r().AddressType, 'S');

  Coded kept = Code("20 BROAD ST", "20001", cAddressCoder::kShortFormat, cAddressCoder::kParseSuite,
                    cAddressCoder::kPreserveAlias);
  EXPECT_EQ(kept.r().ErrorCode, ' ');
  EXPECT_STREQ(kept.r().Plus4, "4001");
  EXPECT_STREQ(kept.r().Address, "20 BROAD ST");
  EXPECT_STREQ(kept.input.StreetName, "AC05");

  // The base street itself carries no alias code.
  Coded base = Code("20 LINCOLN AVE", "20001");
  EXPECT_STREQ(base.r().Plus4, "4001");
  EXPECT_STREQ(base.input.StreetName, "LINCOLN");
}

// NEWPORT LN codes normally, with type 'E', while the early warning is off. Switched on, the same
// line turns into error 'W' and loses its add-on, so the option changes the result and not just a
// flag.
TEST_F(CodingFixture, EarlyWarningStreets) {
  Coded off = Code("50 NEWPORT LN", "20001");
  EXPECT_EQ(off.r().ErrorCode, ' ');
  EXPECT_EQ(off.r().AddressType, 'E');
  EXPECT_STREQ(off.r().Plus4, "5001");
  EXPECT_EQ(off.r().EwsFlag, ' ');
  EXPECT_EQ(cass.counters[CassSummaryRecord::kEarlyWarning], 0);

  Coded on = Code("50 NEWPORT LN", "20001", cAddressCoder::kShortFormat, cAddressCoder::kParseSuite,
                  cAddressCoder::kConvertAlias, 1);
  EXPECT_EQ(on.r().ErrorCode, 'W');
  EXPECT_EQ(on.r().EwsFlag, 'Y');
  EXPECT_STREQ(on.r().Plus4, "");
  EXPECT_EQ(cass.counters[CassSummaryRecord::kEarlyWarning], 1);

  // Early warning on changes nothing for a street of the national data.
  Coded known = Code("150 OAK ST", "20001", cAddressCoder::kShortFormat, cAddressCoder::kParseSuite,
                     cAddressCoder::kConvertAlias, 1);
  EXPECT_EQ(known.r().ErrorCode, ' ');
  EXPECT_EQ(known.r().EwsFlag, ' ');
  // Still 1 from the call before: cass is not reset between calls, so this shows that the known
  // street added nothing.
  EXPECT_EQ(cass.counters[CassSummaryRecord::kEarlyWarning], 1);
}

// When the company field holds the delivery line and the address field does not, the two are
// exchanged in the record and AC07 is reported in the ChangeCode of the input record.
TEST_F(CodingFixture, CompanyFieldHoldingTheDeliveryLine) {
  Coded c;
  Set(c.block.record.Company, "150 OAK ST");
  Set(c.block.record.Address, "ACME SUPPLY");
  Set(c.block.record.Zip, "20001");
  coder.CodeAddress(c.block, c.input, c.parsed, cass, 30);
  EXPECT_EQ(c.r().ErrorCode, ' ');
  EXPECT_STREQ(c.r().Plus4, "1001");
  EXPECT_STREQ(c.r().Address, "150 OAK ST");
  EXPECT_STREQ(c.r().Company, "ACME SUPPLY");
  EXPECT_STREQ(c.input.ChangeCode, "AC07");

  // A company beside a delivery line stays where it is.
  Coded kept;
  // This company starts with a number, much as a delivery line does. The exchange must not happen
  // on that alone, because the address field already holds a line that codes.
  Set(kept.block.record.Company, "12 GROUP");
  Set(kept.block.record.Address, "150 OAK ST");
  Set(kept.block.record.Zip, "20001");
  coder.CodeAddress(kept.block, kept.input, kept.parsed, cass, 30);
  EXPECT_STREQ(kept.r().Company, "12 GROUP");
  EXPECT_STREQ(kept.input.ChangeCode, "");
}

// The Address field is left empty here and the parts are given in the parsed record, which puts
// the parser into pre-parsed mode. The blanks after "150 " and "OAK  " must not reach the output
// line, and for a box the range carries the box number: "15" with "RR 2" becomes RR 2 BOX 15.
TEST_F(CodingFixture, PreParsedRecords) {
  struct Case {
    const char* range;
    const char* street;
    const char* suffix;
    const char* plus4;
    const char* line;
  };
  const Case cases[] = {
      {"150 ", "OAK  ", "ST", "1001", "150 OAK ST"},
      {"42", "PO BOX", "", "2001", "PO BOX 42"},
      {"15", "RR 2", "", "3001", "RR 2 BOX 15"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.street);
    Coded c;
    Set(c.block.record.Zip, "20001");
    Set(c.parsed.AddressRange, k.range);
    Set(c.parsed.StreetName, k.street);
    Set(c.parsed.Suffix, k.suffix);
    coder.CodeAddress(c.block, c.input, c.parsed, cass, 30);
    EXPECT_TRUE(coder.GetParser()->IsPreParsed());
    EXPECT_EQ(c.r().ErrorCode, ' ');
    EXPECT_STREQ(c.r().Plus4, k.plus4);
    EXPECT_STREQ(c.r().Address, k.line);
  }
  // The parse service reads its line after a pre-parsed coding.
  AddressWorkRecord service = {};
  // The pre-parsed mode belongs to one coding. If it stuck, this call would pass over its own
  // text.
  coder.ParseAddressLine("150 OAK AVE", service);
  EXPECT_STREQ(service.StreetName, "OAK");
  EXPECT_STREQ(service.Suffix, "AVE");
  // A line given is parsed, whatever the parsed record held.
  Coded c;
  Set(c.block.record.Address, "150 OAK AVE");
  Set(c.block.record.Zip, "20001");
  // A leftover street name that must lose against the line: 1002 is the add-on of 150 OAK AVE.
  Set(c.parsed.StreetName, "ELM");
  coder.CodeAddress(c.block, c.input, c.parsed, cass, 30);
  EXPECT_FALSE(coder.GetParser()->IsPreParsed());
  EXPECT_STREQ(c.r().Plus4, "1002");
}

// The long format spells words out, ST to STREET and N to NORTH. With CASS on, the long format is
// overruled and 150 OAK ST stays short. Combining the suite moves the unit to the end of the line
// and leaves the Suite field empty, so a caller finds it in one place only.
TEST_F(CodingFixture, StandardisationCassAndSuiteModes) {
  struct Case {
    const char* address;
    int standardization;
    int suiteMode;
    char cassEnabled;
    const char* line;
    const char* suite;
  };
  const Case cases[] = {
      {"150 OAK ST", cAddressCoder::kShortFormat, cAddressCoder::kParseSuite, 0, "150 OAK ST", ""},
      {"150 OAK ST", cAddressCoder::kLongFormat, cAddressCoder::kParseSuite, 0, "150 OAK STREET", ""},
      {"150 OAK ST", cAddressCoder::kAutoFormat, cAddressCoder::kParseSuite, 0, "150 OAK STREET", ""},
      {"150 OAK ST", cAddressCoder::kLongFormat, cAddressCoder::kParseSuite, 1, "150 OAK ST", ""},
      {"500 CEDAR ST APT 3", cAddressCoder::kShortFormat, cAddressCoder::kParseSuite, 0, "500 CEDAR ST", "APT 3"},
      {"500 CEDAR ST APT 3", cAddressCoder::kShortFormat, cAddressCoder::kCombineSuite, 0, "500 CEDAR ST APT 3", ""},
      {"500 CEDAR ST # 3", cAddressCoder::kShortFormat, cAddressCoder::kParseSuite, 0, "500 CEDAR ST", "# 3"},
      {"10 N MAPLE DR", cAddressCoder::kShortFormat, cAddressCoder::kParseSuite, 0, "10 N MAPLE DR", ""},
      {"10 NORTH MAPLE DRIVE", cAddressCoder::kLongFormat, cAddressCoder::kParseSuite, 0, "10 NORTH MAPLE DRIVE", ""},
  };
  for (const Case& k : cases) {
    // std::to_string takes the char cassEnabled as an int, so the trace shows 0 or 1; appending
    // the char itself would put a raw byte into the message.
    SCOPED_TRACE(std::string(k.address) + " " + std::to_string(k.standardization) + std::to_string(k.suiteMode) +
                 std::to_string(k.cassEnabled));
    Coded c = Code(k.address, "20001", k.standardization, k.suiteMode, cAddressCoder::kConvertAlias, 0, k.cassEnabled);
    EXPECT_EQ(c.r().ErrorCode, ' ');
    EXPECT_STREQ(c.r().Address, k.line);
    EXPECT_STREQ(c.r().Suite, k.suite);
  }
  // The suite field given beside the line is the unit of the address.
  Coded unit;
  Set(unit.block.record.Address, "500 CEDAR ST");
  Set(unit.block.record.Suite, "APT 4");
  Set(unit.block.record.Zip, "20001");
  coder.CodeAddress(unit.block, unit.input, unit.parsed, cass, 30);
  EXPECT_STREQ(unit.r().Plus4, "6004");
  EXPECT_EQ(unit.r().DefaultFlag, ' ');
  // A line that already ends with the suite field reads the unit once.
  Coded once;
  Set(once.block.record.Address, "500 CEDAR ST APT 4");
  Set(once.block.record.Suite, "APT 4");
  Set(once.block.record.Zip, "20001");
  coder.CodeAddress(once.block, once.input, once.parsed, cass, 30);
  EXPECT_STREQ(once.r().Plus4, "6004");
  // The unit stands in both the line and the field. The copy must be recognised as such, not left
  // over as unparsed text.
  EXPECT_STREQ(once.parsed.Garbage, "");
  EXPECT_STREQ(once.r().Suite, "APT 4");
}

// The second pass is the caller's job: when GetRetryFlag() is nonzero, CodeAddress is called again
// with the same records, just as the first call left them. That call tries the other ZIPs of the
// city, here changing 20001 to 20002.
TEST_F(CodingFixture, SecondPassInTheCitysOtherZips) {
  Coded c;
  Set(c.block.record.Address, "120 WALNUT ST");
  Set(c.block.record.Zip, "20001");
  Set(c.block.record.City, "Washington");
  Set(c.block.record.State, "DC");
  coder.CodeAddress(c.block, c.input, c.parsed, cass, 30);
  EXPECT_EQ(c.r().ErrorCode, 'N');
  // An ASSERT, because without the flag the next call would be another first pass and the checks
  // after it would mean nothing.
  ASSERT_NE(coder.GetRetryFlag(), 0);
  coder.CodeAddress(c.block, c.input, c.parsed, cass, 30);
  EXPECT_EQ(coder.GetRetryFlag(), 0);
  EXPECT_EQ(c.r().ErrorCode, ' ');
  EXPECT_STREQ(c.r().Zip, "20002");
  EXPECT_STREQ(c.r().Plus4, "8001");

  // A street no ZIP of the city has: the second pass gives the first pass's answer.
  Coded none;
  Set(none.block.record.Address, "120 ASH ST");
  Set(none.block.record.Zip, "20001");
  Set(none.block.record.City, "WASHINGTON");
  Set(none.block.record.State, "DC");
  coder.CodeAddress(none.block, none.input, none.parsed, cass, 30);
  ASSERT_NE(coder.GetRetryFlag(), 0);
  coder.CodeAddress(none.block, none.input, none.parsed, cass, 30);
  EXPECT_EQ(none.r().ErrorCode, 'N');
  // The ZIP given must survive a second pass that finds nothing; no ZIP that was merely tried may
  // stay in the record.
  EXPECT_STREQ(none.r().Zip, "20001");
  EXPECT_EQ(coder.GetRetryFlag(), 0);

  // No retry for a city of one ZIP, nor after a coded address, nor for another record.
  struct NoRetry {
    const char* address;
    const char* zip;
    const char* city;
    const char* state;
  };
  // Each element names NoRetry because a range-for over a braced list has to deduce one element
  // type, which bare inner braces don't allow.
  for (const NoRetry& k : {NoRetry{"120 ASH ST", "30001", "EMPTYVILLE", "GA"},
                           NoRetry{"150 OAK ST", "20001", "WASHINGTON", "DC"}}) {
    Coded c;
    Set(c.block.record.Address, k.address);
    Set(c.block.record.Zip, k.zip);
    Set(c.block.record.City, k.city);
    Set(c.block.record.State, k.state);
    coder.CodeAddress(c.block, c.input, c.parsed, cass, 30);
    EXPECT_EQ(coder.GetRetryFlag(), 0) << k.address;
  }
  // The second pass of this record is over, so the same records start a new first pass and raise
  // the flag again. The next call brings a different address: it has to be coded in its own ZIP,
  // and the pending retry has to lapse.
  coder.CodeAddress(none.block, none.input, none.parsed, cass, 30);
  ASSERT_NE(coder.GetRetryFlag(), 0);
  Coded other = Code("150 OAK AVE", "20001");
  EXPECT_STREQ(other.r().Plus4, "1002");
  EXPECT_EQ(coder.GetRetryFlag(), 0);
  // Another record of the same line (another city) is no second pass of the first either.
  coder.CodeAddress(none.block, none.input, none.parsed, cass, 30);
  ASSERT_NE(coder.GetRetryFlag(), 0);
  Coded same;
  Set(same.block.record.Address, "120 WALNUT ST");
  Set(same.block.record.Zip, "20002");
  coder.CodeAddress(same.block, same.input, same.parsed, cass, 30);
  EXPECT_EQ(same.r().ErrorCode, ' ');
  EXPECT_STREQ(same.r().Zip, "20002");
}

// 50 ELM ST is 'M' on address data alone. Only its key under add-on 1004 is in the table, so the
// delivery-point data single out that record and the address codes.
TEST_F(CodingFixture, DeliveryPointDataTellEqualRecordsApartAndEvaluateTheResult) {
  // The delivery points: 50 ELM ST under add-on 1004 only, 150 OAK ST with its add-on.
  std::vector<DpvKey> keys = {MakeDpvKey(DpvKeyText(20001, 1004, "50", "")),
                              MakeDpvKey(DpvKeyText(20001, 1001, "150", ""))};
  folder.Write("dph.hsa", WriteDpvTable(keys, "TEST 2026-11"));
  // These four tables are written without keys, so the footnotes expected below rest on the two
  // keys of dph.hsa.
  for (const char* name : {"dph.hsc", "dph.hsf", "dph.hsx", "dph.hsv"}) folder.Write(name, WriteDpvTable({}, ""));
  ASSERT_TRUE(coder.OpenDpv(data.c_str())) << coder.GetDpvLookup().GetVersionText();

  EXPECT_EQ(Code("50 ELM ST", "20001").r().ErrorCode, 'M');  // DPV missing: not asked
  // Opening the tables is not enough; the calls have to pass this as 0 before the data are
  // consulted.
  dpvMissing = 0;
  Coded elm = Code("50 ELM ST", "20001");
  EXPECT_EQ(elm.r().ErrorCode, ' ');
  EXPECT_STREQ(elm.r().Plus4, "1004");
  EXPECT_STREQ(elm.r().CarrierRoute, "C003");
  EXPECT_EQ(coder.GetDpvLookup().GetFootnotes(), "BB");
  Code("152 OAK ST", "20001");
  // The street codes, but 150 is the only OAK ST number with a key, so 152 is not confirmed. The
  // exact "M3" also shows that the "BB" of the address before is gone.
  EXPECT_EQ(coder.GetDpvLookup().GetFootnotes(), "M3");
  Code("GENERAL DELIVERY", "20001");
  EXPECT_EQ(coder.GetDpvLookup().GetFootnotes(), "G1");
}

// Of the three lines for each route, the listed box counts as exact, while the unlisted box and
// the missing box both count as default, hence 1 and 2. The last two lines, a plain street and a
// failed one, must add to none of these counters.
TEST_F(CodingFixture, CountersOfRoutesAndHighRises) {
  for (const char* address : {"RR 2 BOX 15", "RR 2 BOX 75", "RR 2", "HC 3 BOX 7", "HC 3 BOX 70", "HC 3",
                              "500 CEDAR ST APT 3", "500 CEDAR ST", "150 OAK ST", "150 ASH ST"}) {
    Coded c = Code(address, "20001");
    EXPECT_EQ(c.r().CoderFlagA, c.r().AddressType == 'H' && c.r().DefaultFlag == 'Y' ? 'Y' : ' ') << address;
    // Highway contract lines carry type 'R' too, so this flag is 'Y' for HC 3 as well as for RR 2.
    // Only the counters tell the two kinds apart.
    EXPECT_EQ(c.r().CoderFlagB, c.r().AddressType == 'R' && c.r().DefaultFlag == 'Y' ? 'Y' : ' ') << address;
  }
  EXPECT_EQ(cass.counters[CassSummaryRecord::kRuralRouteExact], 1);
  EXPECT_EQ(cass.counters[CassSummaryRecord::kRuralRouteDefault], 2);
  EXPECT_EQ(cass.counters[CassSummaryRecord::kHighwayContractExact], 1);
  EXPECT_EQ(cass.counters[CassSummaryRecord::kHighwayContractDefault], 2);
  EXPECT_EQ(cass.counters[CassSummaryRecord::kHighRiseExact], 1);
  EXPECT_EQ(cass.counters[CassSummaryRecord::kHighRiseDefault], 1);
}
