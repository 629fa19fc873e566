// Verification over the case fixtures (tests/data/canada_cases.txt): each row gives the result,
// status and error letters, the whole classification string and the lines.
#include <gtest/gtest.h>

#include <string>

#include "CanadianCaseData.h"
#include "CanadianVerificationCases.h"

namespace {

using canada_test::CheckInput;

using Case = canada_test::VerificationCase;
using canada_test::Options;

class CanadianVerification : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(m_check.Initialize(canada_test::CaseDataFolder().c_str()), 0); }

  std::string Verify(const CheckInput& input, const Options& options = {}) {
    m_check.SetDiacriticsMode(options.diacritics);
    m_check.SetLVRReplace(options.lvrReplace);
    m_check.DisableSuiteStandardization(options.suiteStandardizationOff);
    canada_test::SetInputs(m_check, input);
    return canada_test::DescribeResult(m_check, m_check.VerifyAddress());
  }

  void Check(const Case* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      const Case& c = cases[i];
      EXPECT_EQ(Verify(c.input, c.options), c.expected) << c.what;
    }
  }

  cCanadianAddressCheck m_check;
};

TEST_F(CanadianVerification, EnglishAndFrenchStreets) {
  Check(canada_test::kEnglishAndFrenchStreets, std::size(canada_test::kEnglishAndFrenchStreets));
}

TEST_F(CanadianVerification, CivicAndSuiteNumbers) {
  Check(canada_test::kCivicAndSuiteNumbers, std::size(canada_test::kCivicAndSuiteNumbers));
}

TEST_F(CanadianVerification, RuralRoutesGeneralDeliveryAndBoxes) {
  Check(canada_test::kRuralRoutesGeneralDeliveryAndBoxes, std::size(canada_test::kRuralRoutesGeneralDeliveryAndBoxes));
}

TEST_F(CanadianVerification, EqualCandidates) {
  Check(canada_test::kEqualCandidates, std::size(canada_test::kEqualCandidates));
}

TEST_F(CanadianVerification, Diacritics) {
  const CheckInput plain = {"12 SHERBROOKE", "", "MONTREAL", "QC", "H2X1A1"};
  const CheckInput accented = {"12 SHERBROOKE", "",
                               "Montr\xE9"
                               "al",
                               "QC", "H2X1A1"};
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

TEST(CanadianVerificationUninitialised, ReturnsZeroAndABlankStatus) {
  cCanadianAddressCheck check;
  canada_test::SetInputs(check, {"12 MAIN ST", "", "OTTAWA", "ON", "K1A0B2"});
  EXPECT_EQ(canada_test::DescribeResult(check, check.VerifyAddress()), "0      | 12 MAIN ST |  | OTTAWA ON K1A0B2");
}

}  // namespace
