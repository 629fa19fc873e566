// VerifyAddress with every add-on data set open: foreign and Canadian inputs, address swapping,
// the CASS refusal of a ZIP+4 that DPV does not confirm, type E records, unique ZIPs, the suites
// that SuiteLink and RazidOzizuv fill in, LACSLink conversions and the company/address exchange;
// and Canadian addresses with the Canadian data.
#include <gtest/gtest.h>

#include <string>

#include "CanadianCasesFolder.h"
#include "EngineFixture.h"
#include "SwappingCases.h"
#include "VerificationCases.h"
#include "cAddressCheck.h"

using engine_test::ExpectOutput;
using engine_test::EngineOutput;
using engine_test::TempFolder;
using engine_test::UsFolder;

using engine_test::ExpectEngineCases;
using engine_test::GiveInputs;

// The US folder with DPV, SuiteLink, LACSLink and eLOT, RBDI data of the US date and the suites
// of two firms at 10001-7010 point 00 in RazidOzizuv.
class VerificationWithAddOnData : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_test::WriteRbdi(us.folder, engine_test::kRbdiEntries, engine_test::kRbdiDate);
    engine_test::WriteRazidOzizuv(us.folder, engine_test::kRazidOzizuvRows);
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
  ExpectEngineCases(engine, engine_test::kForeignAndCanadianInputs);
  EXPECT_EQ(engine.GetStatementOfAccuracy().GetTotalRecords(), 3) << "the foreign address is not counted";
}

TEST_F(VerificationWithAddOnData, AddressSwapping) {
  for (const engine_test::SwappingCase& c : engine_test::kSwappingCases) {
    SCOPED_TRACE(c.name);
    engine.DisableAddressSwapping(!c.swapping);
    GiveInputs(engine, {"", c.address, c.address2, "", "", "10001", ""});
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
  GiveInputs(engine, {"", "400 PINE ST STE 3", "", "", "", "10001", ""});
  EXPECT_FALSE(engine.VerifyAddress());
  EXPECT_STREQ(engine.GetErrorCode(), "R");
  EXPECT_STREQ(engine.GetStatusCode(), "X");
  EXPECT_STREQ(engine.GetPlus4(), "");
  EXPECT_STREQ(engine.GetDeliveryPointCode(), "");
  EXPECT_STREQ(engine.GetAddressKey(), "10001000000");
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kHighRiseExact), 0) << "the coder's count is taken back";
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kZip4Coded), 0);

  GiveInputs(engine, {"", "100 MAIN ST", "", "", "", "10001", ""});
  EXPECT_TRUE(engine.VerifyAddress());
  EXPECT_STREQ(engine.GetStatusCode(), "V");
  EXPECT_STREQ(engine.GetAddressKey(), "10001100100");
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kZip4Coded), 1);
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kDpvConfirmed), 1);
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kRecordsVerified), 2);
  EXPECT_EQ(engine.FindSuggestion(), 0);
  EXPECT_STREQ(engine.GetResults(), "AE20,AS22");
}

TEST_F(VerificationWithAddOnData, RecordKindsAndTheirKeys) { ExpectEngineCases(engine, engine_test::kRecordKinds); }

TEST_F(VerificationWithAddOnData, SuiteLinkAndRazidOzizuvFillTheSuite) {
  ExpectEngineCases(engine, engine_test::kSuitesFilledIn);
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kSuiteLinkMatched), 1);
  EXPECT_STREQ(engine.GetReserved("RBDI10001100100"), "R");
}

TEST_F(VerificationWithAddOnData, ElotOfTheVerifiedAddress) {
  ASSERT_TRUE(engine.IsElotAvailable());
  ExpectEngineCases(engine, engine_test::kElotCases);
}

TEST_F(VerificationWithAddOnData, ClearPropertiesStartsTheNextAddressEmpty) {
  GiveInputs(engine, {"Beta Corp", "300 OAK ST", "", "", "", "10001", "US"});
  ASSERT_TRUE(engine.VerifyAddress());
  ASSERT_STRNE(engine.GetResults(), "");
  engine.ClearProperties();
  for (const engine_test::Expected& e : engine_test::kClearedOutputs) ExpectOutput(e, EngineOutput(engine, e.output));
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kRecordsVerified), 1) << "the counters survive";
}

// LACSLink through VerifyAddress; each return code is counted for the CASS summary.
TEST_F(VerificationWithAddOnData, LacsLinkConvertsTheOldAddress) {
  ExpectEngineCases(engine, engine_test::kLacsLinkCases);
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kLacsReturnA), 1);
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kLacsReturn92), 1);
  EXPECT_EQ(engine.GetCassCounter(CassSummaryRecord::kLacsReturn00), 1);
}

TEST_F(VerificationWithAddOnData, CompanyAndAddressExchanged) {
  ExpectEngineCases(engine, engine_test::kCompanyExchangeCases);
}

// The Canadian road with the Canadian check on its case fixture; the Statement of Accuracy counts
// every record and the accurate one.
TEST(VerificationWithCanadianData, CanadianAddressesThroughTheEngine) {
  const std::string folder = engine_test::CanadianCasesFolder();
  cAddressCheck engine;
  engine.SetPathToCanadaFiles(folder.c_str());
  ASSERT_EQ(engine.InitializeDataFiles(), 0) << engine.GetInitializeErrorString();
  ASSERT_TRUE(engine.IsCanadianDataAvailable());
  ExpectEngineCases(engine, engine_test::kCanadianCases);
  cStatementOfAccuracy& statement = engine.GetStatementOfAccuracy();
  EXPECT_EQ(statement.GetTotalRecords(), 3);
  EXPECT_EQ(statement.GetAccurateRecords(), 1) << "only the address as the data hold it";
}

// A Reserved key the engine does not answer itself goes to the coder: the pattern of the line the
// coder parsed last, whatever the key's case.
TEST_F(VerificationWithAddOnData, ReservedParsePatternIsTheCodersLastParse) {
  GiveInputs(engine, {"", "123 N MAIN ST APT 4", "", "", "", "10001", ""});
  engine.VerifyAddress();
  const std::string pattern = engine.GetReserved("ParsePattern");
  EXPECT_EQ(pattern.rfind("1D?S", 0), 0u) << pattern;
  EXPECT_EQ(engine.GetReserved("PARSEPATTERN"), pattern);
  EXPECT_STREQ(engine.GetReserved("ParsePatterns"), "");
}
