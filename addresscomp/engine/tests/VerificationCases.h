// The verification cases of the address check, held in tables so the engine's tests and the COM
// clients' tests (through the vtable and late bound) answer to the same expectations. Each case
// gives the inputs after a ClearProperties, whether VerifyAddress answers true, and outputs named
// as the AddressCheck interface names its properties, each judged whole or by a part of it.
// The US tables run on the engine tests' fixture with every add-on data set open (EngineFixture.h:
// DPV, SuiteLink, LACSLink, eLOT, and the RBDI and RazidOzizuv rows below); the Canadian table
// on the Canadian check's case fixture (CanadianCasesFolder.h).
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cAddressCheck.h"

namespace engine_test {

// The RBDI entries and RazidOzizuv rows the US tables expect beside the fixture.
inline const char kRbdiEntries[] = "10001,1001,00,0;10001,7010,00,1";
inline const char kRbdiDate[] = "2026-11-30";
inline const char kRazidOzizuvRows[] = "Gamma LLC|STE 120|10001|7010|00;Delta Partners|STE 130|10001|7010|00";

struct VerificationInput {
  const char* company;
  const char* address;
  const char* address2;
  const char* city;
  const char* state;
  const char* zip;
  const char* country;
};

enum class Judge { kEquals, kContains, kLacks, kEndsWith };

struct Expected {
  const char* output;
  const char* text;
  Judge judge = Judge::kEquals;
};

// VerifyAddress's answer, or either.
enum Verified { kFails = 0, kVerifies = 1, kEither = -1 };

struct VerificationCase {
  const char* name;
  VerificationInput in;
  Verified verified;
  std::vector<Expected> expected;
};

inline void ExpectOutput(const Expected& e, const std::string& value) {
  switch (e.judge) {
    case Judge::kEquals: EXPECT_EQ(value, e.text) << e.output; break;
    case Judge::kContains: EXPECT_NE(value.find(e.text), std::string::npos) << e.output << ": " << value; break;
    case Judge::kLacks: EXPECT_EQ(value.find(e.text), std::string::npos) << e.output << ": " << value; break;
    case Judge::kEndsWith:
      EXPECT_TRUE(value.size() >= std::strlen(e.text) && value.rfind(e.text) == value.size() - std::strlen(e.text))
          << e.output << ": " << value;
      break;
  }
}

inline const VerificationCase kForeignAndCanadianInputs[] = {
    {"a foreign address",
     {"", "150 MAIN ST", "", "MEXICO CITY", "", "06000", "Mexico"},
     kFails,
     {{"ErrorCode", "F"}, {"StatusCode", "X"}, {"ErrorString", "Foreign Address"}, {"Plus4", ""}}},
    // A country that is no known country does not stop verification.
    {"an unknown country", {"", "100 MAIN ST", "", "NEW YORK", "NY", "10001", "Atlantis"}, kVerifies, {}},
    // Without Canadian data; no footnotes, since only a coded letter would give a code.
    {"a Canadian postal code",
     {"", "24 SUSSEX DR", "", "OTTAWA", "ON", "K1A 0B1", ""},
     kFails,
     {{"ErrorCode", "C"}, {"StatusCode", "X"}, {"CountryCode", "CA"}, {"AddressKey", "K1A0B1"}, {"Results", ""}}},
    {"Canada without a postal code", {"", "24 SUSSEX DR", "", "OTTAWA", "ON", "", "CA"}, kFails, {{"AddressKey", "000000"}}},
};

inline const VerificationCase kRecordKinds[] = {
    {"a type E record verifies without its add-on",
     {"", "5 ELM ST", "", "", "", "10001", ""},
     kVerifies,
     {{"Plus4", ""},
      {"CarrierRoute", ""},
      {"DeliveryPointCode", ""},
      {"AddressKey", "10001G00105"},
      {"DPVFootnotes", " "},
      {"Results", "AS03", Judge::kEndsWith}}},
    {"a unique ZIP",
     {"", "10 TOWER PLZ", "", "", "", "00501", ""},
     kEither,
     {{"DPVFootnotes", "N1", Judge::kLacks}, {"DPVFootnotes", "U1", Judge::kContains}}},
};

inline const VerificationCase kSuitesFilledIn[] = {
    {"SuiteLink",
     {"Beta Corp", "300 OAK ST", "", "", "", "10001", ""},
     kVerifies,
     {{"SuiteLinkReturnCode", "A"}, {"Suite", "Ste 150"}, {"Results", "AS14", Judge::kContains}}},
    {"RazidOzizuv",
     {"Gamma LLC", "300 OAK ST", "", "", "", "10001", ""},
     kVerifies,
     {{"SuiteLinkReturnCode", "00"}, {"Suite", "Ste 120"}, {"Results", "AS15", Judge::kContains}, {"RBDI", "B"}}},
};

inline const VerificationCase kElotCases[] = {
    {"ascending", {"", "100 MAIN ST", "", "", "", "10001", ""}, kEither, {{"ELotNumber", "0012"}, {"ELotOrder", "A"}}},
    {"descending", {"", "101 MAIN ST", "", "", "", "10001", ""}, kEither, {{"ELotNumber", "0013"}, {"ELotOrder", "D"}}},
    {"sequence 0", {"", "10 N MAINLAND RD W", "", "", "", "10001", ""}, kEither,
     {{"ELotNumber", "0000"}, {"ELotOrder", "D"}}},
    {"not coded", {"", "77 NOWHERE LN", "", "", "", "10001", ""}, kEither, {{"ELotNumber", ""}, {"ELotOrder", ""}}},
};

// A converted address verifies at its new place (mixed-cased as every converted line is), one
// found only without its secondary loses it, one not found stays as it was.
inline const VerificationCase kLacsLinkCases[] = {
    {"converted",
     {"", "10 OLD MILL RD", "", "", "", "10001", ""},
     kVerifies,
     {{"LACSLinkReturnCode", "A"}, {"LACSLinkIndicator", "Y"}, {"Address", "150 Main St"}, {"Plus4", "1001"},
      {"Results", "AS13", Judge::kContains}}},
    {"found without its secondary",
     {"", "10 OLD MILL RD APT 9", "", "", "", "10001", ""},
     kVerifies,
     {{"LACSLinkReturnCode", "92"}, {"LACSLinkIndicator", "S"}, {"Address", "150 Main St"}, {"Plus4", "1001"},
      {"Results", "AS13", Judge::kContains}}},
    {"not found",
     {"", "22 OLD MILL RD", "", "", "", "10001", ""},
     kFails,
     {{"LACSLinkReturnCode", "00"}, {"LACSLinkIndicator", "N"}, {"Address", "22 Old Mill Rd"}, {"Plus4", ""},
      {"Results", "AS13", Judge::kLacks}}},
    {"not looked up",
     {"", "100 MAIN ST", "", "", "", "10001", ""},
     kVerifies,
     {{"LACSLinkReturnCode", ""}, {"LACSLinkIndicator", ""}, {"Address", "100 Main St"}, {"Plus4", "1001"},
      {"Results", "AS13", Judge::kLacks}}},
};

// A delivery line in the company field and a company in the address field are exchanged by the
// coder: the coded address carries AC07 (the company is no output line and keeps its case); a
// line that codes in neither field goes back to the company field, cased with the output lines.
inline const VerificationCase kCompanyExchangeCases[] = {
    {"exchanged",
     {"100 MAIN ST", "ACME WIDGETS", "", "", "", "10001", ""},
     kVerifies,
     {{"Company", "ACME WIDGETS"}, {"Address", "100 Main St"}, {"Results", "AC07", Judge::kContains}}},
    {"in their places",
     {"ACME WIDGETS", "100 MAIN ST", "", "", "", "10001", ""},
     kVerifies,
     {{"Company", "ACME WIDGETS"}, {"Address", "100 Main St"}, {"Results", "AC07", Judge::kLacks}}},
    {"coded in neither",
     {"77 NOWHERE LN", "ACME WIDGETS", "", "", "", "10001", ""},
     kFails,
     {{"Company", "77 Nowhere Ln"}, {"Address", "ACME WIDGETS"}, {"Results", "AC07", Judge::kLacks}}},
};

// What ClearProperties leaves after a verified address, whatever it was.
inline const Expected kClearedOutputs[] = {
    {"Address", ""},         {"Suite", ""},        {"Zip", ""},           {"Company", ""},
    {"AddressKey", ""},      {"DPVFootnotes", " "}, {"LACSLinkIndicator", " "}, {"SuiteLinkReturnCode", " "},
    {"ErrorCode", " "},      {"Results", ""},      {"RBDI", "U"},
};

// The Canadian road with the Canadian check: an address as the data hold it, one whose postal
// code the check finds (into the Canadian postal-code text, not the ZIP field), and one without
// address lines; the check's lines, its postal code as the key and its change codes.
inline const VerificationCase kCanadianCases[] = {
    {"as the data hold it",
     {"", "12 MAIN ST", "", "OTTAWA", "ON", "K1A0B2", ""},
     kVerifies,
     {{"ErrorCode", " "}, {"StatusCode", "6"}, {"Address", "12 Main St"}, {"City", "Ottawa"}, {"State", "ON"},
      {"Zip", "K1A 0B2"}, {"AddressKey", "K1A0B2"}, {"CountryCode", "CA"}, {"Results", ""}}},
    {"its postal code found",
     {"", "12 MAIN ST", "", "OTTAWA", "ON", "", "CA"},
     kVerifies,
     {{"ErrorCode", " "}, {"StatusCode", "6"}, {"Address", "12 Main St"}, {"City", "Ottawa"}, {"State", "ON"},
      {"Zip", ""}, {"AddressKey", "K1A0B2"}, {"CountryCode", "CA"}, {"Results", "AC01"}}},
    {"no address lines",
     {"", "", "", "OTTAWA", "ON", "K1A0B2", ""},
     kFails,
     {{"ErrorCode", "U"}, {"StatusCode", "X"}, {"Address", ""}, {"City", "Ottawa"}, {"State", "ON"},
      {"Zip", "K1A 0B2"}, {"AddressKey", "K1A0B2"}, {"CountryCode", "CA"}, {"Results", "AE07"}}},
};

// The result codes of verifications with and without the delivery-point tables (only the
// national files and eLOT otherwise), with and without the USPS preferred city names.
struct ResultCodeCase {
  const char* name;
  bool dpv, preferred;
  const char* address;
  const char* city;
  const char* state;
  const char* zip;
  const char* results;
};

inline const ResultCodeCase kResultCodeCases[] = {
    {"confirmed", true, false, "100 MAIN ST", "NEW YORK", "NY", "10001", "AS01"},
    {"high-rise, secondary not confirmed", true, false, "200 MAIN ST APT 25", "NEW YORK", "NY", "10001", "AE08,AS02"},
    {"street, secondary not confirmed", true, false, "100 MAIN ST APT 3", "NEW YORK", "NY", "10001", "AE17,AS02"},
    {"high-rise default", true, false, "200 MAIN ST", "NEW YORK", "NY", "10001", "AE09,AS02"},
    {"a CMRA", true, false, "102 MAIN ST", "NEW YORK", "NY", "10001", "AE14,AS01,AS10"},
    {"in the AS16 table", true, false, "104 MAIN ST", "NEW YORK", "NY", "10001", "AS01,AS16"},
    {"in the AS17 table", true, false, "106 MAIN ST", "NEW YORK", "NY", "10001", "AS01,AS17"},
    {"primary not confirmed", true, false, "110 MAIN ST", "NEW YORK", "NY", "10001", "AE10"},
    {"a false positive", true, false, "108 MAIN ST", "NEW YORK", "NY", "10001", "AE10,AS18"},
    {"no ZIP", true, false, "100 MAIN ST", "NOWHERE", "NY", "99999", "AE01"},
    {"ZIP from the city", true, false, "100 MAIN ST", "NEW YORK", "NY", "", "AC01,AS01"},
    {"state changed", true, false, "100 MAIN ST", "NEW YORK", "NJ", "10001", "AC02,AS01"},
    {"no input city", true, false, "5 GRAMATAN AVE", "", "NY", "10550", "AC03,AS01"},
    {"saint forms", true, true, "5 MARKET ST", "ST LOUIS", "MO", "63101", "AS01"},
    {"mount forms", true, true, "5 GRAMATAN AVE", "MT VERNON", "NY", "10550", "AS01"},
    {"another city than the ZIP's", true, true, "5 GRAMATAN AVE", "YONKERS", "NY", "10550", "AC03,AS01"},
    {"street spelling changed", true, false, "100 MAIN STREET", "NEW YORK", "NY", "10001", "AS01"},
    {"type E", true, false, "5 ELM ST", "NEW YORK", "NY", "10001", "AS03"},
    {"no DPV: coded", false, false, "150 MAIN ST", "NEW YORK", "NY", "10001", "AS01"},
    {"no DPV: high-rise default", false, false, "200 MAIN ST", "NEW YORK", "NY", "10001", "AE09,AS02"},
    {"no DPV: no address line", false, false, "", "NEW YORK", "NY", "10001", "AE07"},
    {"no DPV: no ZIP and no state", false, false, "150 MAIN ST", "NEW YORK", "", "", "AE01,AE07"},
    {"no DPV: range error", false, false, "500 MAIN ST", "NEW YORK", "NY", "10001", "AE10"},
};

// The engine's getter of each output the tables name.
inline std::string EngineOutput(cAddressCheck& engine, const std::string& output) {
  using Getter = const char* (cAddressCheck::*)();
  static const struct {
    const char* output;
    Getter getter;
  } kGetters[] = {
      {"Company", &cAddressCheck::GetCompany},
      {"Address", &cAddressCheck::GetAddress},
      {"Address2", &cAddressCheck::GetAddress2},
      {"Suite", &cAddressCheck::GetSuite},
      {"City", &cAddressCheck::GetCity},
      {"State", &cAddressCheck::GetState},
      {"Zip", &cAddressCheck::GetZip},
      {"Plus4", &cAddressCheck::GetPlus4},
      {"CarrierRoute", &cAddressCheck::GetCarrierRoute},
      {"DeliveryPointCode", &cAddressCheck::GetDeliveryPointCode},
      {"ErrorCode", &cAddressCheck::GetErrorCode},
      {"ErrorString", &cAddressCheck::GetErrorString},
      {"StatusCode", &cAddressCheck::GetStatusCode},
      {"RBDI", &cAddressCheck::GetRBDI},
      {"ELotNumber", &cAddressCheck::GetELotNumber},
      {"ELotOrder", &cAddressCheck::GetELotOrder},
      {"Results", &cAddressCheck::GetResults},
  };
  for (const auto& g : kGetters)
    if (output == g.output) return (engine.*g.getter)();
  using ConstGetter = const char* (cAddressCheck::*)() const;
  static const struct {
    const char* output;
    ConstGetter getter;
  } kConstGetters[] = {
      {"CountryCode", &cAddressCheck::GetCountryCode},
      {"AddressKey", &cAddressCheck::GetAddressKey},
      {"DPVFootnotes", &cAddressCheck::GetDPVFootnotes},
      {"SuiteLinkReturnCode", &cAddressCheck::GetSuiteLinkReturnCode},
      {"LACSLinkIndicator", &cAddressCheck::GetLACSLinkIndicator},
      {"LACSLinkReturnCode", &cAddressCheck::GetLACSLinkReturnCode},
  };
  for (const auto& g : kConstGetters)
    if (output == g.output) return (engine.*g.getter)();
  ADD_FAILURE() << "no engine getter for " << output;
  return "";
}

// Gives a case's inputs to the engine after a ClearProperties.
inline void GiveInputs(cAddressCheck& engine, const VerificationInput& in) {
  engine.ClearProperties();
  engine.SetCompany(in.company);
  engine.SetAddress(in.address);
  engine.SetAddress2(in.address2);
  engine.SetCity(in.city);
  engine.SetState(in.state);
  engine.SetZip(in.zip);
  engine.SetCountryCode(in.country);
}

// Runs the cases on the engine and judges their outputs.
template <size_t N>
void ExpectEngineCases(cAddressCheck& engine, const VerificationCase (&cases)[N]) {
  for (const VerificationCase& c : cases) {
    SCOPED_TRACE(c.name);
    GiveInputs(engine, c.in);
    bool verified = engine.VerifyAddress();
    if (c.verified != kEither) {
      EXPECT_EQ(verified, c.verified == kVerifies);
    }
    for (const Expected& e : c.expected) ExpectOutput(e, EngineOutput(engine, e.output));
  }
}

}  // namespace engine_test
