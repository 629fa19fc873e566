// Street auto-completion on the completion fixture: the shared case table, the sequence's
// life (no number, a new text without reset, the placeholder's end), the candidate list that
// keeps a line from a second verification, the suite status that skips a candidate, the end of
// a unit range that runs down or too far, and typed texts too long for a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CompletionCases.h"
#include "EngineFixture.h"
#include "cStreetData.h"

namespace {

using engine_test::TempFolder;
using engine_test::kNoSuite;
using engine_test::kPlaceHolder;
using engine_test::kRanged;
using engine_test::kSingle;

const char kZip[] = "20001";

class StreetCompletion : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_test::ConvertCompletionFixture(folder.folder());
    if (HasFatalFailure()) return;
    ASSERT_EQ(streets.Initialize(path().c_str(), path().c_str(), ""), 0) << streets.GetInitializeErrorString();
  }
  std::string path() const { return folder.folder() + "/"; }
  std::string next(const char* typed, int mode) { return streets.GetAutoCompletion(typed, kZip, mode, false); }
  // The completions of one sequence from a reset, up to its empty text.
  std::vector<std::string> sequence(const char* typed, int mode) {
    streets.ResetAutoCompletion();
    std::vector<std::string> found;
    for (std::string text = next(typed, mode); !text.empty() && found.size() < 20; text = next(typed, mode))
      found.push_back(text);
    return found;
  }
  int verifications() { return streets.GetInnerCheck().GetCassCounter(CassSummaryRecord::kRecordsVerified); }
  TempFolder folder;
  cStreetData streets;
};

TEST_F(StreetCompletion, TheCaseTable) {
  for (const engine_test::CompletionCase& c : engine_test::kCompletionCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sequence(c.typed, c.mode), c.completions);
    EXPECT_EQ(next(c.typed, c.mode), "") << "the sequence stays ended";
  }
}

TEST_F(StreetCompletion, WithoutANumberNothingAndTheNextCallStartsAfresh) {
  for (const char* typed : {"MAIN ST", "", "   "}) {
    SCOPED_TRACE(std::string("'") + typed + "'");
    streets.ResetAutoCompletion();
    EXPECT_EQ(next(typed, kSingle), "");
    EXPECT_EQ(next("100 MAIN", kSingle), "100 MAIN ST") << "the first call's arguments start the sequence";
    EXPECT_EQ(next("", kSingle), "");
  }
}

TEST_F(StreetCompletion, ANewTextWithoutResetContinuesTheSequence) {
  streets.ResetAutoCompletion();
  EXPECT_EQ(next("100", kSingle), "100 MAIN ST");
  EXPECT_EQ(next("300 OAK", kSingle), "100 N MAPLE AVE");
  EXPECT_EQ(next("300 OAK", kSingle), "");
  streets.ResetAutoCompletion();
  EXPECT_EQ(next("300 OAK", kSingle), "300 OAK ST APT 1");
}

TEST_F(StreetCompletion, APlaceholderLineEndsTheSequenceUntilTheReset) {
  streets.ResetAutoCompletion();
  EXPECT_EQ(next("300 OAK", kPlaceHolder), "300 OAK ST #");
  for (int call = 0; call < 3; ++call) EXPECT_EQ(next("100", kSingle), "");
  streets.ResetAutoCompletion();
  EXPECT_EQ(next("100", kSingle), "100 MAIN ST");
}

// A line that gave no completion (the building's default in placeholder mode) is listed all the
// same, so the loop meets it again and moves on instead of verifying it again.
TEST_F(StreetCompletion, AListedLineIsNotVerifiedAgain) {
  int before = verifications();
  EXPECT_EQ(sequence("700 WALNUT", kPlaceHolder), std::vector<std::string>{});
  EXPECT_EQ(verifications() - before, 1);
}

TEST_F(StreetCompletion, LinesAndCompletionsAreCutAt75Characters) {
  // A 49-character house number on the longest street name: the candidate is cut, and so is the
  // ranged completion built from its standardised line.
  const std::string house = "900" + std::string(46, 'A');
  const std::string typed = house + " MAR";
  std::vector<std::string> found = sequence(typed.c_str(), kRanged);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].size(), size_t(cStreetData::kLineWidth));
  EXPECT_EQ(found[0].rfind(house + " MARTIN LUTHER KING JUNIOR", 0), 0u) << found[0];
  // 200-character typed texts end: a number longer than the house-number field, a street
  // beginning that no street has.
  const std::string longNumber = std::string(196, '3') + " OAK", longStreet = "300 " + std::string(196, 'O');
  for (const std::string& text : {longNumber, longStreet}) {
    ASSERT_EQ(text.size(), 200u);
    for (int mode : {kSingle, kRanged, kPlaceHolder, kNoSuite}) EXPECT_EQ(sequence(text.c_str(), mode), std::vector<std::string>{});
  }
}

// A unit range that runs down (10 to 9) ends at its high end: two candidates, neither in the
// range as the coder reads it, and the call ends.
TEST_F(StreetCompletion, ADescendingUnitRangeEndsAtItsHighEnd) {
  int before = verifications();
  EXPECT_EQ(sequence("500 ELM", kSingle), std::vector<std::string>{});
  EXPECT_EQ(verifications() - before, 2);
}

// With DPV data: a unit the data do not confirm (suite status "R") is skipped, a line two
// records give is verified once, and a range of 99,999,999 units that DPV confirms none of is
// stepped 1,000 times before the call ends at its high end.
class StreetCompletionWithDpv : public StreetCompletion {
 protected:
  void SetUp() override {
    StreetCompletion::SetUp();
    if (HasFatalFailure()) return;
    using engine_test::Key;
    std::vector<DpvKey> points = {Key(20001, 2001, "300"), Key(20001, 2001, "300", "1"), Key(20001, 2002, "300"),
                                  Key(20001, 2003, "300"), Key(20001, 2003, "300", "3"), Key(20001, 5001, "5"),
                                  Key(20001, 6001, "600")};
    folder.Write("dph.hsa", WriteDpvTable(points, "DPV 2026-11-30"));
    for (const char* table : {"dph.hsc", "dph.hsf", "dph.hsx", "dph.hsv"}) folder.Write(table, WriteDpvTable({}, ""));
    engine_test::WriteDpvDate(folder, engine_test::kDataYear, engine_test::kDataMonth, engine_test::kDataDay);
    ASSERT_EQ(streets.Initialize(path().c_str(), path().c_str(), ""), 0) << streets.GetInitializeErrorString();
    ASSERT_FALSE(streets.GetInnerCheck().IsDpvMissing());
  }
};

TEST_F(StreetCompletionWithDpv, AnUnconfirmedUnitIsSkipped) {
  cAddressCheck& check = streets.GetInnerCheck();
  check.ClearProperties();
  check.SetAddress("300 OAK ST APT 2");
  check.SetZip(kZip);
  ASSERT_TRUE(check.VerifyAddress()) << "the unit verifies";
  ASSERT_STREQ(check.GetSuiteStatus(), "R");
  EXPECT_EQ(sequence("300 OAK", kSingle), (std::vector<std::string>{"300 OAK ST APT 1", "300 OAK ST APT 3"}));
}

TEST_F(StreetCompletionWithDpv, ALineOfTwoRecordsIsVerifiedOnce) {
  int before = verifications();
  EXPECT_EQ(sequence("5 CEDAR", kNoSuite), std::vector<std::string>{"5 CEDAR ST"});
  EXPECT_EQ(verifications() - before, 1);
}

TEST_F(StreetCompletionWithDpv, AUnitRangeIsSteppedAThousandTimesAtMost) {
  int before = verifications();
  streets.ResetAutoCompletion();
  EXPECT_EQ(next("600 BIRCH", kSingle), "");
  EXPECT_EQ(verifications() - before, cStreetData::kMostUnitSteps + 1) << "the low end, 999 steps, the high end";
}

}  // namespace
