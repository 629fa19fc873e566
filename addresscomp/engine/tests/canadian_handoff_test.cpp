// The exchange with the Canadian verifier, followed call by call on a recording verifier: the
// inputs in the verifier's setter order, the results at the engine's widths, the Statement of
// Accuracy counts, the change codes of a classification code and the Canadian Reserved keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CanadianHandOff.h"

namespace {

// A verifier that writes down each input it is given and answers from texts the test sets.
class RecordingVerifier {
 public:
  // Setters append here in call order, and so does GetClassificationCode. The other getters leave
  // no trace, so a test can compare the whole log without counting reads.
  std::vector<std::string> calls;
  // Answers start empty, so a getter whose text the test did not set returns "" and not null.
  std::string company, address, address2, suite, city, abbreviation, province, postalCode;
  std::string range, rangeSuffix, streetName, streetType, direction, suiteName, suiteNumber, extra;
  std::string routeName, routeNumber, lockBoxName, lockBoxNumber, qualifier, addressType;
  // These three start as one blank, unlike the empty texts above; a test that wants an empty code
  // must set "" itself.
  std::string error = " ", status = " ", classification = " ";
  char typeLetter = '1';
  uint32_t flagsLow = 0, flagsHigh = 0;
  unsigned char lvrReplace = 0;

  // Each setter logs its name and the text exactly as received, so any trimming or change of case
  // seen in the log was done by the caller. The text must not be null, since it is joined to a
  // std::string.
  void SetCompany(const char* t) { calls.push_back(std::string("Company=") + t); }
  void SetAddress(const char* t) { calls.push_back(std::string("Address=") + t); }
  void SetAddress2(const char* t) { calls.push_back(std::string("Address2=") + t); }
  void SetSuite(const char* t) { calls.push_back(std::string("Suite=") + t); }
  void SetCity(const char* t) { calls.push_back(std::string("City=") + t); }
  void SetProvince(const char* t) { calls.push_back(std::string("Province=") + t); }
  void SetPostalCode(const char* t) { calls.push_back(std::string("PostalCode=") + t); }
  void SetRange(const char* t) { calls.push_back(std::string("Range=") + t); }
  void SetStreetName(const char* t) { calls.push_back(std::string("StreetName=") + t); }
  void SetStreetType(const char* t) { calls.push_back(std::string("StreetType=") + t); }
  void SetStreetDirection(const char* t) { calls.push_back(std::string("StreetDirection=") + t); }
  void SetSuiteName(const char* t) { calls.push_back(std::string("SuiteName=") + t); }
  void SetSuiteNumber(const char* t) { calls.push_back(std::string("SuiteNumber=") + t); }

  // The text getters return pointers into the verifier's own strings; they hold only until that
  // string is changed or the verifier is destroyed.
  const char* GetCompany() { return company.c_str(); }
  const char* GetAddress() { return address.c_str(); }
  const char* GetAddress2() { return address2.c_str(); }
  const char* GetSuite() { return suite.c_str(); }
  const char* GetCity() { return city.c_str(); }
  const char* GetCityAbbreviation() { return abbreviation.c_str(); }
  const char* GetProvince() { return province.c_str(); }
  const char* GetPostalCode() { return postalCode.c_str(); }
  const char* GetErrorCode() { return error.c_str(); }
  const char* GetStatusCode() { return status.c_str(); }
  char GetAddressTypeLetter() { return typeLetter; }
  const char* GetRange() { return range.c_str(); }
  const char* GetRangeSuffix() { return rangeSuffix.c_str(); }
  const char* GetStreetName() { return streetName.c_str(); }
  const char* GetStreetType() { return streetType.c_str(); }
  const char* GetStreetDirection() { return direction.c_str(); }
  const char* GetSuiteName() { return suiteName.c_str(); }
  const char* GetSuiteNumber() { return suiteNumber.c_str(); }
  const char* GetExtraInformation() { return extra.c_str(); }
  const char* GetRouteServiceName() { return routeName.c_str(); }
  const char* GetRouteServiceNumber() { return routeNumber.c_str(); }
  const char* GetLockBoxName() { return lockBoxName.c_str(); }
  const char* GetLockBoxNumber() { return lockBoxNumber.c_str(); }
  const char* GetDeliveryInstallationQualifier() { return qualifier.c_str(); }
  const char* GetCanadaAddressType() { return addressType.c_str(); }
  // The one getter that logs its call: the answer is the same for every result, so only the log
  // can show which number was handed over.
  const char* GetClassificationCode(int result) {
    calls.push_back("Classification of " + std::to_string(result));
    return classification.c_str();
  }
  unsigned char GetLVRReplace() { return lvrReplace; }
  uint32_t GetResultFlagsLow() { return flagsLow; }
  uint32_t GetResultFlagsHigh() { return flagsHigh; }
};

// Takes the place of the engine's statement in CountGoodResult; separate counters let a test see
// that one kind of count did not raise another.
struct CountingStatement {
  int accurate = 0, apartments = 0, rural = 0;
  void CountAccurateRecord() { ++accurate; }
  void CountQuestionableApartment() { ++apartments; }
  void CountQuestionableRural() { ++rural; }
};

}  // namespace

// Gives each input a distinct text and compares the whole log, so a missing, extra, swapped or
// misrouted call fails. The first six values come from the record, the postal code from its own
// argument and the last six from the parsed address.
TEST(CanadianHandOff, InputsInTheVerifiersOrder) {
  // Zero-filling makes every field not set below an empty text; the direction fallback depends on
  // PostDirection being empty here.
  AddressFieldsRecord record = {};
  AddressWorkRecord parsed = {};
  std::strcpy(record.Company, "Maple Co");
  std::strcpy(record.Address, "24 SUSSEX DR");
  std::strcpy(record.Address2, "BUILDING B");
  std::strcpy(record.Suite, "SUITE 3");
  std::strcpy(record.City, "OTTAWA");
  std::strcpy(record.State, "ON");
  std::strcpy(parsed.AddressRange, "24");
  std::strcpy(parsed.StreetName, "SUSSEX");
  std::strcpy(parsed.Suffix, "DR");
  std::strcpy(parsed.PreDirection, "N");
  std::strcpy(parsed.SuiteName, "SUITE");
  std::strcpy(parsed.SuiteRange, "3");
  RecordingVerifier verifier;
  // The postal code is given in lower case with a blank and expected unchanged: the hand-over does
  // not normalise it.
  canadian_handoff::HandInputs(verifier, record, parsed, "k1a 0b1");
  const std::vector<std::string> expected = {
      "Company=Maple Co", "Address=24 SUSSEX DR", "Address2=BUILDING B", "Suite=SUITE 3", "City=OTTAWA",
      "Province=ON", "PostalCode=k1a 0b1", "Range=24", "StreetName=SUSSEX", "StreetType=DR",
      "StreetDirection=N", "SuiteName=SUITE", "SuiteNumber=3"};
  EXPECT_EQ(verifier.calls, expected) << "the pre-direction stands in for an empty post-direction";
  // With both directions filled, "E" must win over the "N" still standing in PreDirection.
  std::strcpy(parsed.PostDirection, "E");
  // Without this the second round would land at entries 13 to 25, and entry 10 would still show
  // the first round's "N".
  verifier.calls.clear();
  canadian_handoff::HandInputs(verifier, record, parsed, "");
  // Entries count from zero: 0 to 6 are Company to PostalCode, 7 to 9 are Range, StreetName and
  // StreetType, so 10 is the direction.
  EXPECT_EQ(verifier.calls[10], "StreetDirection=E");
}

// Overlong answers are filled with one repeated character each, so the result shows both where a
// text was cut and whether it reached the right field.
TEST(CanadianHandOff, ResultsAtTheEnginesWidths) {
  RecordingVerifier verifier;
  verifier.company = std::string(60, 'C');
  // Blanks must go before the cut: trimming first leaves 100 letters, cut to 75. Cutting first
  // would keep the two leading blanks and only 73 letters.
  verifier.address = "  " + std::string(100, 'A') + "  ";
  verifier.address2 = "UNIT 4 ";
  verifier.suite = std::string(40, 'S');
  verifier.city = std::string(60, 'M');
  verifier.abbreviation = std::string(20, 'B');
  verifier.province = " ON ";
  verifier.postalCode = "K1A0B1";
  verifier.range = std::string(60, '9');
  verifier.streetName = std::string(90, 'N');
  verifier.streetType = "DR";
  verifier.direction = "E";
  verifier.suiteName = "SUITE";
  verifier.suiteNumber = std::string(40, '7');
  verifier.extra = std::string(80, 'X');
  // Replaces the default blank, so the first character of the error text is its terminating NUL,
  // which the ErrorCode check below expects.
  verifier.error = "";
  verifier.status = "6";
  verifier.typeLetter = 'K';
  AddressFieldsRecord record = {};
  AddressWorkRecord parsed = {};
  std::string postalCode;
  canadian_handoff::TakeResults(verifier, record, parsed, postalCode);
  // The value is a std::string, so the fields are compared by content and not by the address of
  // their arrays.
  struct Case {
    const char* field;
    std::string value;
    std::string expected;
  };
  // Built after TakeResults because each row copies its field; built earlier, the rows would hold
  // empty texts. The cut lengths differ by field: a 60-character company keeps 40, a city of the
  // same length 48 and a range 49.
  const Case cases[] = {
      {"company", record.Company, std::string(40, 'C')},     {"address", record.Address, std::string(75, 'A')},
      {"address 2", record.Address2, "UNIT 4"},              {"suite", record.Suite, std::string(30, 'S')},
      {"city", record.City, std::string(48, 'M')},           {"abbreviation", record.CityAbbreviation, std::string(13, 'B')},
      {"province", record.State, "ON"},                      {"range", parsed.AddressRange, std::string(49, '9')},
      {"street name", parsed.StreetName, std::string(75, 'N')}, {"street type", parsed.Suffix, "DR"},
      {"direction", parsed.PostDirection, "E"},              {"suite name", parsed.SuiteName, "SUITE"},
      {"suite number", parsed.SuiteRange, std::string(30, '7')}, {"extra information", parsed.Garbage, std::string(49, 'X')},
      {"postal code", postalCode, "K1A0B1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.field;
  EXPECT_EQ(record.ErrorCode, '\0') << "an empty error text gives a NUL byte";
  EXPECT_EQ(record.StatusCode, '6');
  EXPECT_EQ(record.AddressType, 'K');
}

// Compares the input place with the verifier's place and tests the result flags. The flag rows
// show that a questionable apartment or rural record still counts as accurate when the place
// agrees.
TEST(CanadianHandOff, StatementOfAccuracyCounts) {
  struct Case {
    const char* name;
    const char* city;
    const char* state;
    const char* postalCode;
    uint32_t low, high;
    int accurate, apartments, rural;
  };
  // The numbers are low flags, high flags, then the expected accurate, apartment and rural counts.
  // Bit 20 of the low word (0x100000) counts an apartment while its neighbour 0x80000 does not; in
  // the high word 0x8000 counts a rural record and 0x2000 does not.
  const Case cases[] = {
      {"the same place", "OTTAWA", "ON", "K1A0B1", 0, 0, 1, 0, 0},
      {"written otherwise", " ottawa\t", "O.N.", "k1a-0b1", 0, 0, 1, 0, 0},
      {"another city", "HULL", "ON", "K1A0B1", 0, 0, 0, 0, 0},
      {"another postal code", "OTTAWA", "ON", "K1A0B2", 0, 0, 0, 0, 0},
      {"a questionable apartment", "OTTAWA", "ON", "K1A0B1", 0x100000, 0, 1, 1, 0},
      {"questionable rural bits", "OTTAWA", "ON", "K1A0B1", 0, 0x8000, 1, 0, 1},
      {"other bits", "OTTAWA", "ON", "K1A0B1", 0x80000, 0x2000, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new verifier and a new statement for each row, so the counts start from zero and no flags
    // carry over.
    RecordingVerifier verifier;
    verifier.city = "OTTAWA";
    verifier.province = "ON";
    // The blank here differs from the first row's "K1A0B1", so even the plain case passes only if
    // separators are ignored in the comparison.
    verifier.postalCode = "K1A 0B1";
    verifier.flagsLow = c.low;
    verifier.flagsHigh = c.high;
    CountingStatement statement;
    canadian_handoff::CountGoodResult(verifier, statement, c.city, c.state, c.postalCode);
    EXPECT_EQ(statement.accurate, c.accurate);
    EXPECT_EQ(statement.apartments, c.apartments);
    EXPECT_EQ(statement.rural, c.rural);
  }
}

// The classification is read as groups of a number and a letter, and the letter can decide: 13T
// and 16T give codes, while 13M and 16I give none.
TEST(CanadianHandOff, ChangeCodesOfTheClassification) {
  struct Case {
    const char* classification;
    std::vector<std::string> codes;
  };
  // A code is listed once even if its number repeats: C62M62I gives a single AC02. A text without
  // groups, such as "V", gives an empty list.
  const Case cases[] = {
      {"V", {}},
      {"C64M", {"AC01"}},
      {"C64I62T60I", {"AC01", "AC02", "AC03"}},
      {"C13T14I15M16T", {"AC10", "AC11", "AC12", "AC13"}},
      {"C16I13M", {}},
      {"C62M62I", {"AC02"}},
  };
  for (const Case& c : cases) EXPECT_EQ(canadian_handoff::ChangeCodesOfClassification(c.classification), c.codes) << c.classification;
}

// Asks for each key through ReservedValue, with some keys in other letter cases to show that case
// does not matter.
TEST(CanadianHandOff, ReservedKeys) {
  RecordingVerifier verifier;
  verifier.addressType = "1";
  verifier.range = "24";
  verifier.rangeSuffix = "A";
  verifier.suiteName = "SUITE";
  verifier.suiteNumber = "3";
  verifier.routeName = "RR";
  verifier.routeNumber = "4";
  // This one text answers two keys below, CanadaLockBoxName and CanadaDeliveryInstallationType.
  verifier.lockBoxName = "STN";
  verifier.lockBoxNumber = "12";
  verifier.qualifier = "MAIN";
  verifier.extra = "REAR";
  verifier.classification = "C64M";
  verifier.lvrReplace = 1;
  struct Case {
    const char* key;
    // The kept result of the last check. It decides CanadaCorrectable: 1 gives V, 3 gives C, 4
    // gives N and 2 a blank. For the classification code it is passed on to the verifier.
    int result;
    const char* value;
  };
  const Case cases[] = {
      {"CanadaAddressType", 0, "1"},         {"canadarange", 0, "24"},
      {"CanadaRangeSuffix", 0, "A"},         {"CanadaSuiteName", 0, "SUITE"},
      {"CanadaSuiteNumber", 0, "3"},         {"CanadaRouteServiceName", 0, "RR"},
      {"CanadaRouteServiceNumber", 0, "4"},  {"CanadaLockBoxName", 0, "STN"},
      {"CanadaLockBoxNumber", 0, "12"},      {"CanadaDeliveryInstallationType", 0, "STN"},
      {"CANADADELIVERYINSTALLATIONQUALIFIER", 0, "MAIN"}, {"CanadaExtraInformation", 0, "REAR"},
      {"CanadaLVRReplace", 0, "T"},          {"canadacorrectable", 1, "V"},
      {"CanadaCorrectable", 3, "C"},         {"CanadaCorrectable", 4, "N"},
      {"CanadaCorrectable", 2, " "},         {"CanadaClassificationCode", 7, "C64M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Declared inside the loop, so a key that leaves the value untouched cannot pass with the text
    // of the row before.
    std::string value;
    EXPECT_TRUE(canadian_handoff::ReservedValue(verifier, c.key, c.result, value));
    EXPECT_EQ(value, c.value);
  }
  // Relies on the classification row being the last in the table and the only one with result 7.
  EXPECT_EQ(verifier.calls.back(), "Classification of 7") << "the kept result is handed over";
  // A preset text shows that an unanswered key returns false and leaves the caller's value as it
  // was.
  std::string value = "unchanged";
  EXPECT_FALSE(canadian_handoff::ReservedValue(verifier, "CanadaPostalCode", 0, value));
  EXPECT_EQ(value, "unchanged");
}
