// The suggestion engine's word scores: the same meaning 1.0, related rows 0.9, an unrelated row
// 0.1 (0 for unit designators), a word outside the table 0, "<none>" 0.1 for a word of the table.
#include <gtest/gtest.h>

#include "MatchScores.h"

// Drives the three word scorers from one table and the two yes/no word tests from short lists. In
// each scored row the first word is the one being judged and the second the one it is held
// against, and the order matters: N against MAIN gives 0.1, MAIN against N gives 0.
TEST(MatchScores, DirectionalSuffixAndUnitScores) {
  struct Case {
    double (*score)(const char*, const char*);
    const char* word;
    const char* other;
    double expected;
  };
  // A shared compass letter makes two directions related: N and NE, or NE and SE, give 0.9, while
  // NE and SW share none and drop to 0.1. Singular and plural suffixes are also related, as ST and
  // STS show.
  const Case cases[] = {
      {ScoreDirectionalMatch, "N", "N", 1.0},
      {ScoreDirectionalMatch, "n", "North", 1.0},
      {ScoreDirectionalMatch, "NORTE", "N", 1.0},
      {ScoreDirectionalMatch, "N", "NE", 0.9},
      {ScoreDirectionalMatch, "SOUTHWEST", "W", 0.9},
      {ScoreDirectionalMatch, "NE", "SE", 0.9},
      {ScoreDirectionalMatch, "N", "S", 0.1},
      {ScoreDirectionalMatch, "NE", "SW", 0.1},
      {ScoreDirectionalMatch, "N", "MAIN", 0.1},
      {ScoreDirectionalMatch, "N", "<none>", 0.1},
      {ScoreDirectionalMatch, "MAIN", "N", 0},
      {ScoreDirectionalMatch, "<none>", "<none>", 0},
      {ScoreSuffixMatch, "ST", "STREET", 1.0},
      {ScoreSuffixMatch, "Avenue", "av", 1.0},
      {ScoreSuffixMatch, "ST", "STS", 0.9},
      {ScoreSuffixMatch, "COURTS", "CT", 0.9},
      {ScoreSuffixMatch, "ST", "AVE", 0.1},
      {ScoreSuffixMatch, "ST", "<none>", 0.1},
      {ScoreSuffixMatch, "ST", "OAK", 0.1},
      {ScoreSuffixMatch, "OAK", "ST", 0},
      {ScoreUnitDesignatorMatch, "APT", "APARTMENT", 1.0},
      {ScoreUnitDesignatorMatch, "APT", "#", 0.9},
      {ScoreUnitDesignatorMatch, "STE", "UNIT", 0.9},
      {ScoreUnitDesignatorMatch, "FL", "BSMT", 0.9},
      {ScoreUnitDesignatorMatch, "APT", "FL", 0},
      {ScoreUnitDesignatorMatch, "LOT", "TRLR", 0},
      {ScoreUnitDesignatorMatch, "APT", "<none>", 0.1},
      {ScoreUnitDesignatorMatch, "APT", "MAIN", 0.1},
      {ScoreUnitDesignatorMatch, "MAIN", "APT", 0},
  };
  for (const Case& c : cases) {
    // The trace names the word pair, since a failure inside the loop would otherwise point at the
    // same line for each row.
    SCOPED_TRACE(std::string(c.word) + " / " + c.other);
    EXPECT_DOUBLE_EQ(c.score(c.word, c.other), c.expected);
  }
}

TEST(MatchScores, BoxAndBuildingWords) {
  for (const char* word : {"PO BOX", "po box", "BOX", "CALLER", "DRAWER", "LOCK BOX", "APARTADO", "CAJA POSTAL"})
    EXPECT_EQ(IsBoxWord(word), 1.0) << word;
  // BOXES and POBX show that the whole word must match: neither a longer word nor a near spelling
  // counts.
  for (const char* word : {"BOXES", "POBX", "", "STE"}) EXPECT_EQ(IsBoxWord(word), 0) << word;
  for (const char* word : {"BUILDING", "Bldg", "TOWER", "TOWERS", "PLAZA"})
    EXPECT_EQ(IsBuildingWord(word), 1.0) << word;
  // TOWN shares its first three letters with TOWER and is still no building word.
  for (const char* word : {"BOX", "TOWN", ""}) EXPECT_EQ(IsBuildingWord(word), 0) << word;
}
