// VerifyAddress with every add-on data set open: foreign and Canadian inputs, address swapping,
// the CASS refusal of a ZIP+4 that DPV does not confirm, type E records, unique ZIPs, the suites
// that SuiteLink and RazidOzizuv fill in, LACSLink conversions and the company/address exchange;
// and Canadian addresses with the Canadian data.
#include <gtest/gtest.h>

#include <string>

#include "CanadianCasesFolder.h"
#include "EngineFixture.h"
#include "SwappingCases.h"
#include "cAddressCheck.h"

using engine_test::TempFolder;
using engine_test::UsFolder;

namespace {

struct Input {
  const char* company;
  const char* address;
  const char* address2;
  const char* city;
  const char* state;
  const char* zip;
  const char* country;
};

void SetInputs(cAddressCheck& engine, const Input& in) {
  engine.ClearProperties();
  engine.SetCompany(in.company);
  engine.SetAddress(in.address);
  engine.SetAddress2(in.address2);
  engine.SetCity(in.city);
  engine.SetState(in.state);
  engine.SetZip(in.zip);
  engine.SetCountryCode(in.country);
}

}  // namespace

// The US folder with DPV, SuiteLink, LACSLink and eLOT, RBDI data of the US date and the suites
// of two firms at 10001-7010 point 00 in RazidOzizuv.
class VerificationWithAddOnData : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_test::WriteRbdi(us.folder, "10001,1001,00,0;10001,7010,00,1", "2026-11-30");
    engine_test::WriteRazidOzizuv(us.folder, "Gamma LLC|STE 120|10001|7010|00;Delta Partners|STE 130|10001|7010|00");
    Open(engine, false);
  }
  void Open(cAddressCheck& check, bool cass) {
    check.SetCASSEnable(cass);
    for (auto set : {&cAddressCheck::SetPathToUSFiles, &cAddressCheck::SetPathToDPVFiles,
                     &cAddressCheck::SetPathToSuiteLinkDataFiles, &cAddressCheck::SetPathToLACSLinkDataFiles,
                     &cAddressCheck::SetPathToRazidOzizuvDataFiles, &cAddressCheck::SetPathToRBDIFiles})
      (check.*set)(us.path.c_str());
    ASSERT_EQ(check.InitializeDataFiles(), 0) << check.GetInitializeErrorString();
    ASSERT_TRUE(check.IsRazidOzizuvAvailable() && check.IsRbdiAvailable() && !check.IsDpvMissing());
  }
  UsFolder us;
  cAddressCheck engine;
};

TEST_F(VerificationWithAddOnData, ForeignAndCanadianInputs) {
  SetInputs(engine, {"", "150 MAIN ST", "", "MEXICO CITY", "", "06000", "Mexico"});
  EXPECT_FALSE(engine.VerifyAddress());
  EXPECT_STREQ(engine.GetErrorCode(), "F");
  EXPECT_STREQ(engine.GetStatusCode(), "X");
  EXPECT_STREQ(engine.GetErrorString(), "Foreign Address");
  EXPECT_STREQ(engine.GetPlus4(), "") << "not coded";

  SetInputs(engine, {"", "100 MAIN ST", "", "NEW YORK", "NY", "10001", "Atlantis"});
  EXPECT_TRUE(engine.VerifyAddress()) << "a country that is no known country does not stop verification";

  SetInputs(engine, {"", "24 SUSSEX DR", "", "OTTAWA", "ON", "K1A 0B1", ""});
  EXPECT_FALSE(engine.VerifyAddress());
  EXPECT_STREQ(engine.GetErrorCode(), "C");
  EXPECT_STREQ(engine.GetStatusCode(), "X");
  EXPECT_STREQ(engine.GetCountryCode(), "CA");
  EXPECT_STREQ(engine.GetAddressKey(), "K1A0B1");
  EXPECT_STREQ(engine.GetResults(), "") << "no footnotes: only a coded letter would give a code";

  SetInputs(engine, {"", "24 SUSSEX DR", "", "OTTAWA", "ON", "", "CA"});
  EXPECT_FALSE(engine.VerifyAddress());
  EXPECT_STREQ(engine.GetAddressKey(), "000000") << "no postal code given";
  EXPECT_EQ(engine.GetStatementOfAccuracy().GetTotalRecords(), 3) << "the foreign address is not counted";
}

TEST_F(VerificationWithAddOnData, AddressSwapping) {
  for (const engine_test::SwappingCase& c : engine_test::kSwappingCases) {
    SCOPED_TRACE(c.name);
    engine.DisableAddressSwapping(!c.swapping);
    SetInputs(engine, {"", c.address, c.address2, "", "", "10001", ""});
    EXPECT_EQ(engine.VerifyAddress(), c.verified);
    EXPECT_STREQ(engine.GetErrorCode(), c.error);
    EXPECT_STREQ(engine.GetAddress(), c.outAddress);
    EXPECT_STREQ(engine.GetAddress2(), c.outAddress2);
    EXPECT_EQ(std::string(engine.GetResults()).find("AC06") != std::string::npos, c.ac06) << engine.GetResults();
  }
}

TEST(VerificationInCassMode, UnconfirmedZip4LosesItsAddon) {
  UsFolder us;
  cAddressCheck engine;
  engine.SetCASSEnable(1);
  engine.SetPathToUSFiles(us.path.c_str());
  ASSERT_EQ(engine.InitializeDataFiles(), 0) << engine.GetInitializeErrorString();
  ASSERT_TRUE(engine.GetCASSEnable());
  SetInputs(engine, {"", "400 PINE ST STE 3", "", "", "", "10001", ""});
  EXPECT_FALSE(engine.VerifyAddress());
  EXPECT_STREQ(engine.GetErrorCode(), "R");
  EXPECT_STREQ(engine.GetStatusCode(), "X");
  EXPECT_STREQ(engine.GetPlus4(), "");
  EXPECT_STREQ(engine.GetDeliveryPointCode(), "");
  EXPECT_STREQ(engine.GetAddressKey(), "10001000000");
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kHighRiseExact), 0) << "the coder's count is taken back";
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kZip4Coded), 0);

  SetInputs(engine, {"", "100 MAIN ST", "", "", "", "10001", ""});
  EXPECT_TRUE(engine.VerifyAddress());
  EXPECT_STREQ(engine.GetStatusCode(), "V");
  EXPECT_STREQ(engine.GetAddressKey(), "10001100100");
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kZip4Coded), 1);
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kDpvConfirmed), 1);
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kRecordsVerified), 2);
  EXPECT_EQ(engine.FindSuggestion(), 0);
  EXPECT_STREQ(engine.GetResults(), "AE20,AS22");
}

TEST_F(VerificationWithAddOnData, RecordKindsAndTheirKeys) {
  SetInputs(engine, {"", "5 ELM ST", "", "", "", "10001", ""});
  EXPECT_TRUE(engine.VerifyAddress()) << "a type E record verifies without its add-on";
  EXPECT_STREQ(engine.GetPlus4(), "");
  EXPECT_STREQ(engine.GetCarrierRoute(), "");
  EXPECT_STREQ(engine.GetDeliveryPointCode(), "");
  EXPECT_STREQ(engine.GetAddressKey(), "10001G00105");
  EXPECT_STREQ(engine.GetDPVFootnotes(), " ");
  EXPECT_EQ(std::string(engine.GetResults()).rfind("AS03"), std::string(engine.GetResults()).size() - 4)
      << engine.GetResults();

  SetInputs(engine, {"", "10 TOWER PLZ", "", "", "", "00501", ""});
  engine.VerifyAddress();
  std::string footnotes = engine.GetDPVFootnotes();
  EXPECT_EQ(footnotes.find("N1"), std::string::npos) << footnotes;
  EXPECT_NE(footnotes.find("U1"), std::string::npos) << footnotes;
}

TEST_F(VerificationWithAddOnData, SuiteLinkAndRazidOzizuvFillTheSuite) {
  SetInputs(engine, {"Beta Corp", "300 OAK ST", "", "", "", "10001", ""});
  EXPECT_TRUE(engine.VerifyAddress());
  EXPECT_STREQ(engine.GetSuiteLinkReturnCode(), "A");
  EXPECT_STREQ(engine.GetSuite(), "Ste 150");
  EXPECT_NE(std::string(engine.GetResults()).find("AS14"), std::string::npos) << engine.GetResults();
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kSuiteLinkMatched), 1);

  SetInputs(engine, {"Gamma LLC", "300 OAK ST", "", "", "", "10001", ""});
  EXPECT_TRUE(engine.VerifyAddress());
  EXPECT_STREQ(engine.GetSuiteLinkReturnCode(), "00");
  EXPECT_STREQ(engine.GetSuite(), "Ste 120");
  EXPECT_NE(std::string(engine.GetResults()).find("AS15"), std::string::npos) << engine.GetResults();
  EXPECT_STREQ(engine.GetRBDI(), "B");
  EXPECT_STREQ(engine.GetReserved("RBDI10001100100"), "R");
}

TEST_F(VerificationWithAddOnData, ElotOfTheVerifiedAddress) {
  ASSERT_TRUE(engine.IsElotAvailable());
  struct Case {
    const char* address;
    const char* number;
    const char* order;
  };
  const Case cases[] = {
      {"100 MAIN ST", "0012", "A"},
      {"101 MAIN ST", "0013", "D"},
      {"10 N MAINLAND RD W", "0000", "D"},
      {"77 NOWHERE LN", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    SetInputs(engine, {"", c.address, "", "", "", "10001", ""});
    engine.VerifyAddress();
    EXPECT_STREQ(engine.GetELotNumber(), c.number);
    EXPECT_STREQ(engine.GetELotOrder(), c.order);
  }
}

TEST_F(VerificationWithAddOnData, ClearPropertiesStartsTheNextAddressEmpty) {
  SetInputs(engine, {"Beta Corp", "300 OAK ST", "", "", "", "10001", "US"});
  ASSERT_TRUE(engine.VerifyAddress());
  ASSERT_STRNE(engine.GetResults(), "");
  engine.ClearProperties();
  struct Case {
    const char* name;
    std::string value;
    const char* expected;
  };
  const Case cases[] = {
      {"address", engine.GetAddress(), ""},          {"suite", engine.GetSuite(), ""},
      {"ZIP", engine.GetZip(), ""},                  {"company", engine.GetCompany(), ""},
      {"address key", engine.GetAddressKey(), ""},   {"footnotes", engine.GetDPVFootnotes(), " "},
      {"LACSLink indicator", engine.GetLACSLinkIndicator(), " "}, {"SuiteLink", engine.GetSuiteLinkReturnCode(), " "},
      {"error code", engine.GetErrorCode(), " "},    {"results", engine.GetResults(), ""},
      {"RBDI", engine.GetRBDI(), "U"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kRecordsVerified), 1) << "the counters survive";
}

// LACSLink through VerifyAddress: a converted address verifies at its new place (mixed-cased as
// every converted line is), one found only without its secondary loses it, one not found stays
// as it was; each return code is counted for the CASS summary.
TEST_F(VerificationWithAddOnData, LacsLinkConvertsTheOldAddress) {
  struct Case {
    const char* address;
    bool verified;
    const char* code;
    const char* indicator;
    const char* outAddress;
    const char* plus4;
    bool as13;
  };
  const Case cases[] = {
      {"10 OLD MILL RD", true, "A", "Y", "150 Main St", "1001", true},
      {"10 OLD MILL RD APT 9", true, "92", "S", "150 Main St", "1001", true},
      {"22 OLD MILL RD", false, "00", "N", "22 Old Mill Rd", "", false},
      {"100 MAIN ST", true, "", "", "100 Main St", "1001", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    SetInputs(engine, {"", c.address, "", "", "", "10001", ""});
    EXPECT_EQ(engine.VerifyAddress(), c.verified);
    EXPECT_STREQ(engine.GetLACSLinkReturnCode(), c.code);
    EXPECT_STREQ(engine.GetLACSLinkIndicator(), c.indicator);
    EXPECT_STREQ(engine.GetAddress(), c.outAddress);
    EXPECT_STREQ(engine.GetPlus4(), c.plus4);
    EXPECT_EQ(std::string(engine.GetResults()).find("AS13") != std::string::npos, c.as13) << engine.GetResults();
  }
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kLacsReturnA), 1);
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kLacsReturn92), 1);
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kLacsReturn00), 1);
}

// A delivery line given in the company field and a company in the address field are exchanged by
// the coder: the coded address carries AC07 (the company is no output line and keeps its case); a
// line that codes in neither field goes back to the company field.
TEST_F(VerificationWithAddOnData, CompanyAndAddressExchanged) {
  struct Case {
    const char* company;
    const char* address;
    bool verified;
    const char* outCompany;
    const char* outAddress;
    bool ac07;
  };
  const Case cases[] = {
      {"100 MAIN ST", "ACME WIDGETS", true, "ACME WIDGETS", "100 Main St", true},
      {"ACME WIDGETS", "100 MAIN ST", true, "ACME WIDGETS", "100 Main St", false},
      // The line is cased with the output lines before the two fields are given back.
      {"77 NOWHERE LN", "ACME WIDGETS", false, "77 Nowhere Ln", "ACME WIDGETS", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.company);
    SetInputs(engine, {c.company, c.address, "", "", "", "10001", ""});
    EXPECT_EQ(engine.VerifyAddress(), c.verified);
    EXPECT_STREQ(engine.GetCompany(), c.outCompany);
    EXPECT_STREQ(engine.GetAddress(), c.outAddress);
    EXPECT_EQ(std::string(engine.GetResults()).find("AC07") != std::string::npos, c.ac07) << engine.GetResults();
  }
}

// The Canadian road with the Canadian check on its case fixture: an address as the data hold it,
// one whose postal code the check finds, and one without address lines; the engine hands back
// the check's lines, its postal code as the key and its change codes, and the Statement of
// Accuracy counts every record and the accurate one.
TEST(VerificationWithCanadianData, CanadianAddressesThroughTheEngine) {
  const std::string folder = engine_test::CanadianCasesFolder();
  cAddressCheck engine;
  engine.SetPathToCanadaFiles(folder.c_str());
  ASSERT_EQ(engine.InitializeDataFiles(), 0) << engine.GetInitializeErrorString();
  ASSERT_TRUE(engine.IsCanadianDataAvailable());
  struct Case {
    Input in;
    bool verified;
    const char* error;
    const char* status;
    const char* address;
    const char* city;
    const char* postalCode;
    const char* key;
    const char* results;
  };
  const Case cases[] = {
      {{"", "12 MAIN ST", "", "OTTAWA", "ON", "K1A0B2", ""}, true, " ", "6", "12 Main St", "Ottawa", "K1A 0B2", "K1A0B2", ""},
      // The postal code found goes to the Canadian postal-code text, not to the ZIP field.
      {{"", "12 MAIN ST", "", "OTTAWA", "ON", "", "CA"}, true, " ", "6", "12 Main St", "Ottawa", "", "K1A0B2", "AC01"},
      {{"", "", "", "OTTAWA", "ON", "K1A0B2", ""}, false, "U", "X", "", "Ottawa", "K1A 0B2", "K1A0B2", "AE07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.address);
    SetInputs(engine, c.in);
    EXPECT_EQ(engine.VerifyAddress(), c.verified);
    EXPECT_STREQ(engine.GetErrorCode(), c.error);
    EXPECT_STREQ(engine.GetStatusCode(), c.status);
    EXPECT_STREQ(engine.GetAddress(), c.address);
    EXPECT_STREQ(engine.GetCity(), c.city);
    EXPECT_STREQ(engine.GetState(), "ON");
    EXPECT_STREQ(engine.GetZip(), c.postalCode);
    EXPECT_STREQ(engine.GetAddressKey(), c.key);
    EXPECT_STREQ(engine.GetCountryCode(), "CA");
    EXPECT_STREQ(engine.GetResults(), c.results);
  }
  cStatementOfAccuracy& statement = engine.GetStatementOfAccuracy();
  EXPECT_EQ(statement.GetTotalRecords(), 3);
  EXPECT_EQ(statement.GetAccurateRecords(), 1) << "only the address as the data hold it";
}

// A Reserved key the engine does not answer itself goes to the coder: the pattern of the line the
// coder parsed last, whatever the key's case.
TEST_F(VerificationWithAddOnData, ReservedParsePatternIsTheCodersLastParse) {
  SetInputs(engine, {"", "123 N MAIN ST APT 4", "", "", "", "10001", ""});
  engine.VerifyAddress();
  const std::string pattern = engine.GetReserved("ParsePattern");
  EXPECT_EQ(pattern.rfind("1D?S", 0), 0u) << pattern;
  EXPECT_EQ(engine.GetReserved("PARSEPATTERN"), pattern);
  EXPECT_STREQ(engine.GetReserved("ParsePatterns"), "");
}
