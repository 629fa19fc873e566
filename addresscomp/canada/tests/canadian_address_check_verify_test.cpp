#include <gtest/gtest.h>

#include "CanadianCaseData.h"

namespace {

using canada_test::CheckInput;

TEST(CanadianVerification, Explore) {
  cCanadianAddressCheck check;
  ASSERT_EQ(check.Initialize(canada_test::CaseDataFolder().c_str()), 0);
  const CheckInput inputs[] = {
      {"12 MAIN ST", "", "OTTAWA", "ON", "K1A0B2"},
      {"12 MAIN ST", "", "OTAWA", "ON", "K1A0B2"},
      {"12 MAIN ST", "", "OTTAWA", "ON", ""},
      {"12 MAIN ST", "", "OTTAWA", "ONTARIO", "K1A0B2"},
      {"12 MAIN ST", "", "OTTAWA", "ONT", "K1A0B2"},
      {"123 RUE PRINCIPALE", "", "GATINEAU", "QC", "J8X1A1"},
      {"123 PRINCIPALE ST", "", "GATINEAU", "QC", "J8X1A1"},
      {"11 KING ST", "", "OTTAWA", "ON", "K1A0C1"},
      {"KING ST", "", "OTTAWA", "ON", "K1A0C1"},
      {"5-123 MAIN ST", "", "OTTAWA", "ON", "K1A0B3"},
      {"123 MAIN ST APT 5", "", "OTTAWA", "ON", "K1A0B3"},
      {"#5 123 MAIN ST", "", "OTTAWA", "ON", "K1A0B3"},
      {"7-123 MAIN ST", "", "OTTAWA", "ON", "K1A0B3"},
      {"211 MAIN ST", "", "OTTAWA", "ON", "K1A0B4"},
      {"301 MAIN ST PH 1", "", "OTTAWA", "ON", "K1A0B5"},
      {"RR 2", "", "OTTAWA", "ON", "K0A0R1"},
      {"ROUTE RURALE 2", "", "OTTAWA", "ON", "K0A0R1"},
      {"RR 3", "", "OTTAWA", "ON", "K0A0R1"},
      {"15 LAKEVIEW DR RR 2", "", "OTTAWA", "ON", "K0A0R1"},
      {"999 NOWHERE ST", "", "OTTAWA", "ON", "K0A0R1"},
      {"GD", "", "OTTAWA", "ON", "K1A0G1"},
      {"GEN DEL", "", "OTTAWA", "ON", "K1A0G1"},
      {"POSTE RESTANTE", "", "OTTAWA", "ON", "K1A0G1"},
      {"PO BOX 12 STN A", "", "OTTAWA", "ON", "K1A0L2"},
      {"CP 12", "", "GATINEAU", "QC", "J8X0L1"},
      {"CASE POSTALE 12", "", "GATINEAU", "QC", "J8X0L1"},
      {"PO BOX 12", "", "GATINEAU", "QC", "J8X0L1"},
      {"PO BOX 900 STN A", "", "OTTAWA", "ON", "K1A0L2"},
      {"5 SPARKS ST", "", "Bytown", "QC", "K1A0L5"},
      {"ACME", "5 SPARKS ST", "Bytown", "QC", "K1A0L5"},
      {"50 BANK ST", "", "OTTAWA", "ON", "K1A0T1"},
      {"15 OAK", "", "OTTAWA", "ON", "K1A0D1"},
      {"15 OAK RD", "", "OTTAWA", "ON", "K1A0D1"},
      {"5-15 ELM ST", "", "", "ON", "K1A0E1"},
      {"15 ELM ST", "", "", "ON", "K1A0E1"},
      {"15 PINE ST", "", "OTTAWA", "ON", "K1A0F1"},
      {"12 SHERBROOKE", "", "MONTREAL", "QC", "H2X1A1"},
      {"12 SHERBROOKE", "", "Montr\xE9" "al", "QC", "H2X1A1"},
      {"", "", "OTTAWA", "ON", "K1A0B2"},
  };
  for (const CheckInput& in : inputs) {
    canada_test::SetInputs(check, in);
    int result = check.VerifyAddress();
    std::printf("%-22s -> %s || %s/%s/%s/%s ext=%s suite=%s|%s|%s\n", in.address, canada_test::DescribeResult(check, result).c_str(), check.GetRange(), check.GetStreetName(), check.GetStreetType(), check.GetCityAbbreviation(), check.GetExtraInformation(), check.GetSuite(), check.GetSuiteName(), check.GetSuiteNumber());
  }
}

}  // namespace
