// The Canadian verifier's case table as a COM client of Locivex gives it: each row's inputs put
// into IAddressCheck, verified, and its parts and codes read back equal to those the verifier
// gives on the same inputs (which answer to the table); the Statement of Accuracy's counts equal
// the engine's after the same rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "../../coder/tests/DatFixture.h"
#include "AddressCheckClient.h"
#include "CanadianVerificationCases.h"
#include "cAddressCheck.h"

namespace {

using canada_test::CheckInput;
using canada_test::VerificationCase;

// The count travels with the pointer because the case arrays differ in length, and an array
// reached through a plain pointer no longer knows its size.
struct Table {
  const char* name;
  const VerificationCase* cases;
  size_t count;
};

const Table kTables[] = {
    {"English and French streets", canada_test::kEnglishAndFrenchStreets,
     std::size(canada_test::kEnglishAndFrenchStreets)},
    {"civic and suite numbers", canada_test::kCivicAndSuiteNumbers, std::size(canada_test::kCivicAndSuiteNumbers)},
    {"rural routes, general delivery and boxes", canada_test::kRuralRoutesGeneralDeliveryAndBoxes,
     std::size(canada_test::kRuralRoutesGeneralDeliveryAndBoxes)},
    {"equal candidates", canada_test::kEqualCandidates, std::size(canada_test::kEqualCandidates)},
};

using CanadianClient = AddressCheckClient;

// Gives the engine the same row the client gets, in the same order: clear first, then the seven
// inputs. The province goes in through SetState and the postal code through SetZip, as on the
// client's side. An input added to one side must be added to the other, or the two verify
// different addresses.
void GiveEngine(cAddressCheck& engine, const CheckInput& in) {
  engine.ClearProperties();
  engine.SetCompany(in.company);
  engine.SetAddress(in.address);
  engine.SetAddress2(in.address2);
  engine.SetSuite(in.suite);
  engine.SetCity(in.city);
  engine.SetState(in.province);
  engine.SetZip(in.postalCode);
}

// Three objects take the same rows: the COM object, a cAddressCheck engine and a bare
// cCanadianAddressCheck. The verifier gives the expected address parts and codes; the engine gives
// what the verifier isn't asked for, such as the address key and results.
TEST_F(CanadianClient, TheCaseTableThroughTheVtable) {
  // The US side: the engine tests' national fixture, converted as they convert it.
  coder_test::TempFolder usFolder;
  // Single quotes keep a path with spaces as one shell argument. Standard output is dropped, while
  // error output still reaches the test log.
  std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_ENGINE_TEXT_FIXTURE + "' '" +
                        usFolder.folder() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string us = usFolder.folder() + "/", canada = canada_test::CaseDataFolder();
  put(&IAddressCheck::put_PathToUSFiles, us.c_str());
  put(&IAddressCheck::put_PathToCanadaFiles, canada.c_str());
  // Starts as an error, so a call that returns S_OK without writing its status fails the NoError
  // check.
  LocivexErrorCodes status = ErrorUnknown;
  ASSERT_EQ(check->InitializeDataFiles(&status), S_OK);
  ASSERT_EQ(status, NoError);
  cAddressCheck engine;
  engine.SetPathToUSFiles(us.c_str());
  engine.SetPathToCanadaFiles(canada.c_str());
  ASSERT_EQ(engine.InitializeDataFiles(), 0) << engine.GetInitializeErrorString();
  // A zero from InitializeDataFiles isn't taken as proof that the Canadian data is there, so it is
  // asked for separately.
  ASSERT_TRUE(engine.IsCanadianDataAvailable());
  cCanadianAddressCheck verifier;
  ASSERT_EQ(verifier.Initialize(canada.c_str()), 0);

  for (const Table& table : kTables) {
    SCOPED_TRACE(table.name);
    for (size_t i = 0; i < table.count; ++i) {
      const VerificationCase& c = table.cases[i];
      SCOPED_TRACE(c.what);
      // The verifier is reused for all rows, so its three modes are set again per row; otherwise a
      // mode from one row would carry into the next.
      verifier.SetDiacriticsMode(c.options.diacritics);
      verifier.SetLVRReplace(c.options.lvrReplace);
      verifier.DisableSuiteStandardization(c.options.suiteStandardizationOff);
      canada_test::SetInputs(verifier, c.input);
      int result = verifier.VerifyAddress();
      // Must hold before the comparisons below mean anything, since they take the verifier's
      // getters as the right answers. A mismatch ends the whole test.
      ASSERT_EQ(canada_test::DescribeResult(verifier, result), c.expected);

      // The same modes as a client sets them: Diacritics and two Reserved keys.
      EXPECT_EQ(check->put_Diacritics(DiacriticsMode(c.options.diacritics)), S_OK);
      engine.SetDiacriticsMode(c.options.diacritics);
      const std::pair<const char*, bool> reserved[] = {{"CanadaLVRReplace", c.options.lvrReplace},
                                                       {"DisableCanadianSuiteStandardization",
                                                        c.options.suiteStandardizationOff}};
      // A flag travels as text: lvrReplace true becomes CanadaLVRReplace = "T" on both client and
      // engine, false becomes "F".
      for (const auto& option : reserved) {
        BSTR key = bstrOf(option.first), value = bstrOf(option.second ? "T" : "F");
        EXPECT_EQ(check->put_Reserved(key, value), S_OK);
        // The caller owns the strings it passes in, so they are freed here once the call is back.
        SysFreeString(key);
        SysFreeString(value);
        engine.SetReserved(option.first, option.second ? "T" : "F");
      }
      // Options are set before the clear on both sides, so a row that depends on an option matches
      // only if the option outlasts ClearProperties.
      EXPECT_EQ(check->ClearProperties(), S_OK);
      put(&IAddressCheck::put_Company, c.input.company);
      put(&IAddressCheck::put_Address, c.input.address);
      put(&IAddressCheck::put_Address2, c.input.address2);
      put(&IAddressCheck::put_Suite, c.input.suite);
      put(&IAddressCheck::put_City, c.input.city);
      put(&IAddressCheck::put_State, c.input.province);
      put(&IAddressCheck::put_Zip, c.input.postalCode);
      // Neither 0 nor 1, so a result that was never written cannot pass for a verdict.
      LONG verified = -1;
      EXPECT_EQ(check->VerifyAddress(&verified), S_OK);
      GiveEngine(engine, c.input);
      EXPECT_EQ(verified, engine.VerifyAddress() ? 1 : 0);

      EXPECT_EQ(get(&IAddressCheck::get_CountryCode), "CA");
      EXPECT_EQ(get(&IAddressCheck::get_Address), verifier.GetAddress());
      EXPECT_EQ(get(&IAddressCheck::get_Address2), verifier.GetAddress2());
      EXPECT_EQ(get(&IAddressCheck::get_Suite), verifier.GetSuite());
      EXPECT_EQ(get(&IAddressCheck::get_City), verifier.GetCity());
      EXPECT_EQ(get(&IAddressCheck::get_State), verifier.GetProvince());
      // The company is the client's own text: the engine hands back the verifier's only for AC07.
      EXPECT_EQ(get(&IAddressCheck::get_Company), engine.GetCompany());
      EXPECT_EQ(get(&IAddressCheck::get_ErrorCode), verifier.GetErrorCode());
      EXPECT_EQ(get(&IAddressCheck::get_StatusCode), verifier.GetStatusCode());
      EXPECT_EQ(get(&IAddressCheck::get_ParsedGarbage), verifier.GetExtraInformation());
      EXPECT_EQ(get(&IAddressCheck::get_AddressKey), engine.GetAddressKey());
      EXPECT_EQ(get(&IAddressCheck::get_Results), engine.GetResults());
    }
  }
  // Client and engine have each verified the same rows once, so their totals must agree. A further
  // VerifyAddress on one side alone could part them.
  LONG total = -1;
  EXPECT_EQ(check->get_SOATotalRecords(&total), S_OK);
  EXPECT_EQ(total, engine.GetStatementOfAccuracy().GetTotalRecords());
  // Rules out agreement between two empty statements.
  EXPECT_GT(total, 0);
  double percentage = -1;
  EXPECT_EQ(check->get_SOAAAPercentage(&percentage), S_OK);
  EXPECT_EQ(percentage, engine.GetStatementOfAccuracy().GetAccuracyPercentage());
}

}  // namespace
