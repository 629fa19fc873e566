// The number-word tables and the fraction test.
#include "NumberWords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

using namespace number_words;

TEST(NumberWords, TablesFollowTheirRule) {
  // Sets drop repeats, so a size of 102 means that many different words in each table. The loop
  // also ties the tables together: the same index must hold the same value in both.
  std::set<std::string> cardinals, ordinals;
  for (int i = 0; i < kTableSize; ++i) {
    cardinals.insert(CardinalTable()[i].word);
    ordinals.insert(OrdinalTable()[i].word);
    EXPECT_EQ(CardinalTable()[i].value, OrdinalTable()[i].value) << i;
  }
  EXPECT_EQ(cardinals.size(), 102u);
  EXPECT_EQ(ordinals.size(), 102u);
  struct Case {
    const char* word;
    bool ordinal;
    int value;
    const char* suffix;
  } cases[] = {{"ZERO", false, 0, "TH"},         {"TWELVE", false, 12, "TH"},   {"NINTY", false, 90, "TH"},
               {"NINTYNINE", false, 99, "TH"},   {"TWENTYONE", false, 21, "ST"}, {"THOUSAND", false, 1000, "TH"},
               {"TWELFTH", true, 12, "TH"},      {"NINTIETH", true, 90, "TH"},  {"NINETYNINTH", true, 99, "TH"},
               {"TWENTYFIRST", true, 21, "ST"}, {"THIRTYSECOND", true, 32, "ND"}, {"HUNDREDTH", true, 100, "TH"},
               {"THIRTEENTH", true, 13, "TH"},   {"FORTYTHIRD", true, 43, "RD"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const NumberWord* row = c.ordinal ? FindOrdinal(c.word, int(std::strlen(c.word))) : FindCardinal(c.word, int(std::strlen(c.word)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->value, c.value);
    EXPECT_STREQ(row->suffix, c.suffix);
  }
  // A word without its own row gives a null pointer; no near spelling is tried.
  EXPECT_EQ(FindCardinal("NINETY", 6), nullptr);
  EXPECT_EQ(FindOrdinal("NINETIETH", 9), nullptr);
  // 111 ends in 1 but takes TH, because endings 11 to 13 go before the last digit. 122 and 203
  // follow their last digit.
  EXPECT_STREQ(OrdinalSuffix(111), "TH");
  EXPECT_STREQ(OrdinalSuffix(122), "ND");
  EXPECT_STREQ(OrdinalSuffix(203), "RD");
}

// The part before the slash may be missing, the part after it may not, and a second slash fails.
// The size of the fraction does not matter, since 12/8 passes. 1/10 is accepted while 1/9 and 9/2
// are not.
TEST(NumberWords, FractionTest) {
  struct Case {
    const char* text;
    bool fraction;
  } cases[] = {{"1/2", true},  {"3/4", true}, {"/2", true},   {"12/8", true}, {"1/10", true}, {"1/9", false},
               {"9/2", false}, {"1/", false}, {"1/2/", false}, {"1/2/3", false}, {"12", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(IsFraction(c.text), c.fraction) << c.text;
}
