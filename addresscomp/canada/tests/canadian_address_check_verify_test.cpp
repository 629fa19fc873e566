// Verification over the case fixtures (tests/data/canada_cases.txt): each row gives the result,
// status and error letters, the whole classification string and the lines.
#include <gtest/gtest.h>

#include <string>

#include "CanadianCaseData.h"

namespace {

using canada_test::CheckInput;

// What a row gets when it names no options: no accents, receiver data left as given and suites
// standardised.
struct Options {
  int diacritics = cCanadianAddressCheck::kDiacriticsOff;
  bool lvrReplace = false;
  bool suiteStandardizationOff = false;
};

// The options come last and have a default, so a row can end after its expected text.
struct Case {
  const char* what;
  CheckInput input;
  const char* expected;  // as DescribeResult writes it
  Options options = {};
};

// The framework builds a new fixture for each test, so the container is opened once per test and
// the rows within a test share one check.
class CanadianVerification : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(m_check.Initialize(canada_test::CaseDataFolder().c_str()), 0); }

  // Sets all three options on each call, not just those that differ from the defaults, because the
  // check is shared and a row would otherwise inherit the options of the one before. Options and
  // inputs must be in place before VerifyAddress runs.
  std::string Verify(const CheckInput& input, const Options& options = {}) {
    m_check.SetDiacriticsMode(options.diacritics);
    m_check.SetLVRReplace(options.lvrReplace);
    m_check.DisableSuiteStandardization(options.suiteStandardizationOff);
    canada_test::SetInputs(m_check, input);
    return canada_test::DescribeResult(m_check, m_check.VerifyAddress());
  }

  // Takes a pointer and a count because each test has an array of its own length. EXPECT lets the
  // remaining rows run after one fails.
  void Check(const Case* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      const Case& c = cases[i];
      EXPECT_EQ(Verify(c.input, c.options), c.expected) << c.what;
    }
  }

  cCanadianAddressCheck m_check;
};

TEST_F(CanadianVerification, EnglishAndFrenchStreets) {
  // Expected texts start with the result, then the status and error letters side by side, then the
  // classification: "1 6  V" has a blank error and "4 XU N" has error U. Classifications begin
  // with V for result 1, C for 3 and N for 4. Parts ending in M occur where the input left
  // something out, as C64M for the missing postal code. A missing French type is put before the
  // name, while a given English type stays behind it.
  const Case cases[] = {
      {"as given", {"12 MAIN ST", "", "OTTAWA", "ON", "K1A0B2"}, "1 6  V | 12 Main St |  | Ottawa ON K1A0B2"},
      {"municipality one letter off",
       {"12 MAIN ST", "", "OTAWA", "ON", "K1A0B2"},
       "3 6  C60T | 12 Main St |  | Ottawa ON K1A0B2"},
      {"no postal code", {"12 MAIN ST", "", "OTTAWA", "ON", ""}, "3 6  C64M | 12 Main St |  | Ottawa ON K1A0B2"},
      {"province name", {"12 MAIN ST", "", "OTTAWA", "ONTARIO", "K1A0B2"}, "1 6  V | 12 Main St |  | Ottawa ON K1A0B2"},
      {"province abbreviation",
       {"12 MAIN ST", "", "OTTAWA", "ONT", "K1A0B2"},
       "1 6  V | 12 Main St |  | Ottawa ON K1A0B2"},
      {"province abbreviation marked",
       {"12 MAIN ST", "", "OTTAWA", "ALB", "K1A0B2"},
       "3 6  C62T62I | 12 Main St |  | Ottawa ON K1A0B2"},
      {"French order",
       {"123 RUE PRINCIPALE", "", "GATINEAU", "QC", "J8X1A1"},
       "1 6  V | 123 Rue Principale |  | Gatineau QC J8X1A1"},
      {"English type for a French one",
       {"123 PRINCIPALE ST", "", "GATINEAU", "QC", "J8X1A1"},
       "1 6  V | 123 Principale St |  | Gatineau QC J8X1A1"},
      {"missing type",
       {"12 SHERBROOKE", "", "MONTREAL", "QC", "H2X1A1"},
       "3 6  C14M | 12 Rue Sherbrooke |  | Montreal QC H2X1A1"},
      {"no address lines", {"", "", "OTTAWA", "ON", "K1A0B2"}, "4 XU N |  |  | Ottawa ON K1A0B2"},
  };
  Check(cases, std::size(cases));
}

TEST_F(CanadianVerification, CivicAndSuiteNumbers) {
  // "#5" in front is accepted with a correction and rewritten as "5-123"; with standardisation off
  // it stays a separate suite 5. Suites written after the street, or passed in their own input,
  // are not moved in front. Leaving the suite out fails at 211 MAIN ST just as a suite outside its
  // range does at 123.
  const Case cases[] = {
      {"odd number in an even range",
       {"11 KING ST", "", "OTTAWA", "ON", "K1A0C1"},
       "4 XR N11I | 11 King St |  | Ottawa ON K1A0C1"},
      {"no number", {"KING ST", "", "OTTAWA", "ON", "K1A0C1"}, "4 XR N11M | King St |  | Ottawa ON K1A0C1"},
      {"suite before the number",
       {"5-123 MAIN ST", "", "OTTAWA", "ON", "K1A0B3"},
       "1 6  V | 5-123 Main St |  | Ottawa ON K1A0B3"},
      {"suite after the street",
       {"123 MAIN ST APT 5", "", "OTTAWA", "ON", "K1A0B3"},
       "1 6  V | 123 Main St |  | Ottawa ON K1A0B3 | suite Apt 5"},
      {"suite with #",
       {"#5 123 MAIN ST", "", "OTTAWA", "ON", "K1A0B3"},
       "3 6  C17I | 5-123 Main St |  | Ottawa ON K1A0B3"},
      {"suite with #, standardisation off",
       {"#5 123 MAIN ST", "", "OTTAWA", "ON", "K1A0B3"},
       "3 6  C17I | 123 Main St |  | Ottawa ON K1A0B3 | suite 5",
       {cCanadianAddressCheck::kDiacriticsOff, false, true}},
      {"suite outside its range",
       {"7-123 MAIN ST", "", "OTTAWA", "ON", "K1A0B3"},
       "4 XS N17I | 7-123 Main St |  | Ottawa ON K1A0B3"},
      {"no suite where one is named",
       {"211 MAIN ST", "", "OTTAWA", "ON", "K1A0B4"},
       "4 XS N17M | 211 Main St |  | Ottawa ON K1A0B4"},
      {"penthouse",
       {"301 MAIN ST PH 1", "", "OTTAWA", "ON", "K1A0B5"},
       "1 6  V | 301 Main St |  | Ottawa ON K1A0B5 | suite Ph 1"},
      {"suite in its own input",
       {"123 MAIN ST", "", "OTTAWA", "ON", "K1A0B3", "APT 5"},
       "1 6  V | 123 Main St |  | Ottawa ON K1A0B3 | suite Apt 5"},
  };
  Check(cases, std::size(cases));
}

TEST_F(CanadianVerification, RuralRoutesGeneralDeliveryAndBoxes) {
  // A wrong route number is corrected to the one on the code, RR 3 to RR 2, but a box number
  // outside its range fails. A rural code accepts even a street it does not know, unchanged and
  // marked Q. For a receiver the street number is replaced either way, 5 by 1. The city and
  // province are replaced only with the option on, which turns result 1 into 3.
  const Case cases[] = {
      {"route", {"RR 2", "", "OTTAWA", "ON", "K0A0R1"}, "1 6  VQ | RR 2 |  | Ottawa ON K0A0R1"},
      {"French route", {"ROUTE RURALE 2", "", "OTTAWA", "ON", "K0A0R1"}, "1 6  VQ | RR 2 |  | Ottawa ON K0A0R1"},
      {"another route number", {"RR 3", "", "OTTAWA", "ON", "K0A0R1"}, "3 6  CQ24I | RR 2 |  | Ottawa ON K0A0R1"},
      {"a street on the route",
       {"15 LAKEVIEW DR RR 2", "", "OTTAWA", "ON", "K0A0R1"},
       "1 6  V | 15 Lakeview Dr RR 2 |  | Ottawa ON K0A0R1"},
      {"a rural code that misses the line",
       {"999 NOWHERE ST", "", "OTTAWA", "ON", "K0A0R1"},
       "1 6  VQ | 999 Nowhere St |  | Ottawa ON K0A0R1"},
      {"general delivery", {"GD", "", "OTTAWA", "ON", "K1A0G1"}, "1 6  V | GD |  | Ottawa ON K1A0G1"},
      {"general delivery in two words",
       {"GEN DEL", "", "OTTAWA", "ON", "K1A0G1"},
       "3 6  C42I | GD |  | Ottawa ON K1A0G1"},
      {"poste restante", {"POSTE RESTANTE", "", "OTTAWA", "ON", "K1A0G1"}, "1 6  V | PR |  | Ottawa ON K1A0G1"},
      {"box at a station",
       {"PO BOX 12 STN A", "", "OTTAWA", "ON", "K1A0L2"},
       "3 6  C54T | PO Box 12 STN A |  | Ottawa ON K1A0L2"},
      {"French box", {"CP 12", "", "GATINEAU", "QC", "J8X0L1"}, "1 6  V | CP 12 |  | Gatineau QC J8X0L1"},
      {"French box in words",
       {"CASE POSTALE 12", "", "GATINEAU", "QC", "J8X0L1"},
       "1 6  V | CP 12 |  | Gatineau QC J8X0L1"},
      {"English box in Quebec",
       {"PO BOX 12", "", "GATINEAU", "QC", "J8X0L1"},
       "1 6  V | PO Box 12 |  | Gatineau QC J8X0L1"},
      {"box outside its range",
       {"PO BOX 900 STN A", "", "OTTAWA", "ON", "K1A0L2"},
       "4 XR N34I | PO Box 900 STN A |  | Ottawa ON K1A0L2"},
      {"receiver, replace off",
       {"5 SPARKS ST", "", "Bytown", "QC", "K1A0L5", "", "ACME"},
       "1 6  V | 1 Sparks St |  | Bytown QC K1A0L5 | company Acme"},
      {"receiver, replace on",
       {"5 SPARKS ST", "", "Bytown", "QC", "K1A0L5", "", "ACME"},
       "3 6  C62I | 1 Sparks St |  | Ottawa ON K1A0L5 | company Acme",
       {cCanadianAddressCheck::kDiacriticsOff, true, false}},
      {"building without suites",
       {"50 BANK ST", "", "OTTAWA", "ON", "K1A0T1"},
       "1 6  V1A | 50 Bank St |  | Ottawa ON K1A0T1"},
  };
  Check(cases, std::size(cases));
}

TEST_F(CanadianVerification, EqualCandidates) {
  // Candidates that score equally fail only when they differ in a way the input cannot settle. OAK
  // exists with two types: giving none ends in error M, giving another in T. For ELM the suite
  // decides, and with it the city: 5-15 leads to Nepean and 15 to Ottawa. The two PINE records are
  // identical, so either one will do and the result is 1.
  const Case cases[] = {
      {"two types, none given",
       {"15 OAK", "", "OTTAWA", "ON", "K1A0D1"},
       "4 XM N13I14M | 15 Oak |  | Ottawa ON K1A0D1"},
      {"two types, another given",
       {"15 OAK RD", "", "OTTAWA", "ON", "K1A0D1"},
       "4 XT N13I14I | 15 Oak Rd |  | Ottawa ON K1A0D1"},
      {"the record with suites for a suite",
       {"5-15 ELM ST", "", "", "ON", "K1A0E1"},
       "3 6  C60M | 5-15 Elm St |  | Nepean ON K1A0E1"},
      {"the record without suites for none",
       {"15 ELM ST", "", "", "ON", "K1A0E1"},
       "3 6  C60M | 15 Elm St |  | Ottawa ON K1A0E1"},
      {"two identical records",
       {"15 PINE ST", "", "OTTAWA", "ON", "K1A0F1"},
       "1 6  V | 15 Pine St |  | Ottawa ON K1A0F1"},
  };
  Check(cases, std::size(cases));
}

TEST_F(CanadianVerification, Diacritics) {
  const CheckInput plain = {"12 SHERBROOKE", "", "MONTREAL", "QC", "H2X1A1"};
  // The literal is split after \xE9 because a hex escape takes in all hex digits that follow, and
  // the "a" of "al" is one.
  const CheckInput accented = {"12 SHERBROOKE", "",
                               "Montr\xE9"
                               "al",
                               "QC", "H2X1A1"};
  // Both inputs run in all three modes. Off removes an accent that was typed, on adds one that was
  // not, and auto follows the input. Result and classification are the same in all six rows, so
  // the mode affects only how the city is written.
  const Case cases[] = {
      {"off, plain",
       plain,
       "3 6  C14M | 12 Rue Sherbrooke |  | Montreal QC H2X1A1",
       {cCanadianAddressCheck::kDiacriticsOff}},
      {"off, accented",
       accented,
       "3 6  C14M | 12 Rue Sherbrooke |  | Montreal QC H2X1A1",
       {cCanadianAddressCheck::kDiacriticsOff}},
      {"auto, plain",
       plain,
       "3 6  C14M | 12 Rue Sherbrooke |  | Montreal QC H2X1A1",
       {cCanadianAddressCheck::kDiacriticsAuto}},
      {"auto, accented",
       accented,
       "3 6  C14M | 12 Rue Sherbrooke |  | Montr\xE9"
       "al QC H2X1A1",
       {cCanadianAddressCheck::kDiacriticsAuto}},
      {"on, plain",
       plain,
       "3 6  C14M | 12 Rue Sherbrooke |  | Montr\xE9"
       "al QC H2X1A1",
       {cCanadianAddressCheck::kDiacriticsOn}},
      {"on, accented",
       accented,
       "3 6  C14M | 12 Rue Sherbrooke |  | Montr\xE9"
       "al QC H2X1A1",
       {cCanadianAddressCheck::kDiacriticsOn}},
  };
  Check(cases, std::size(cases));
}

// A plain test without the fixture, whose SetUp would open the container.
TEST(CanadianVerificationUninitialised, ReturnsZeroAndABlankStatus) {
  cCanadianAddressCheck check;
  canada_test::SetInputs(check, {"12 MAIN ST", "", "OTTAWA", "ON", "K1A0B2"});
  // Status, error and classification are all blank, and the address and city come back in the
  // upper case in which they were set.
  EXPECT_EQ(canada_test::DescribeResult(check, check.VerifyAddress()), "0      | 12 MAIN ST |  | OTTAWA ON K1A0B2");
}

}  // namespace
