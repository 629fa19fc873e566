// Word and name distances: the edit distance with swaps, the skeleton keys, the street-name and
// city-name distances.
#include "WordDistance.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(WordDistance, EditDistance) {
  struct Case {
    const char* a;
    const char* b;
    double distance;
  };
  // A swap of neighbours costs 1, not 2, as in MAIN and MIAN. The result is not always a plain
  // count of edits: an added final S costs nothing, and AB against ABCDEFG gives 7 although five
  // insertions would do.
  const Case cases[] = {
      {"MAIN", "MIAN", 1}, {"MAIN", "MAIN", 0}, {"A ", "BROADWAY", 100}, {"AB", "ABCDEFG", 7},
      {"MAIN", "MAINS", 0}, {"MAIN", "MAN", 1}, {"MAIN", "MAINSTREET", 100 - 90}, {"ELM", "OAK", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_DOUBLE_EQ(WordEditDistance(c.a, c.b), c.distance);
  }
}

TEST(WordDistance, Skeletons) {
  char key[100];
  MakeWordSkeleton("123RD", key);
  EXPECT_STREQ(key, "123");
  // PH becomes F, the double L collapses, vowels become A, P becomes B and S becomes C.
  // MapLetterClasses below does only the letter classes, so PH and LL survive there.
  MakeWordSkeleton("PHILLIPS", key);
  EXPECT_STREQ(key, "FALABC");
  MapLetterClasses("PHILLIPS", key);
  EXPECT_STREQ(key, "PHALLABC");
  // The opening vowel stays; the later ones go, so ELMWOOD loses both O's.
  MakeConsonantSkeleton("ELMWOOD", key);
  EXPECT_STREQ(key, "ELMWD");
  MakeConsonantSkeleton("", key);
  EXPECT_STREQ(key, "");
  char digraphs[100] = "CHRISTOPHZ";
  ReplaceDigraphs(digraphs);
  EXPECT_STREQ(digraphs, "CRISTOFS");
}

TEST(WordDistance, AbbreviationTable) {
  struct Case {
    const char* abbreviation;
    const char* fullWord;
  };
  const Case cases[] = {{"ACAD", "ACADEMY"}, {"CNTY", "COUNTY"}, {"XING", "CROSSING"}, {"8TH", "EIGHTH"},
                        {"1ST", "FIRST"},    {"LPG", "PROPANE"}, {"PHONE", "TELEPHONE"}, {"YTH", "YOUTH"},
                        {"APT", "APARTMENT"}, {"NE", "NORTHEAST"}, {"TX", "TEXAS"}, {"CT", "COURT"}, {"BLVD", "BOULEVARD"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.abbreviation);
    int row = FindWordAbbreviation(c.abbreviation);
    // The row is an index into the table, so the test must stop here on -1 before using it.
    ASSERT_GE(row, 0);
    EXPECT_STREQ(WordAbbreviationFullWord(row), c.fullWord);
  }
  EXPECT_EQ(FindWordAbbreviation("QWERTY"), -1);
  char text[64] = "N MAIN BLVD";
  ExpandWordAbbreviations(text, sizeof text);
  EXPECT_STREQ(text, "NORTH MAIN BOULEVARD");
  // Words are added only while the expansion stays under 40 characters; any input length works.
  std::string longInput;
  for (int i = 0; i < 60; ++i) longInput += "BLVD ";
  char big[400];
  snprintf(big, sizeof big, "%s", longInput.c_str());
  ExpandWordAbbreviations(big, sizeof big);
  // Four words of nine letters and three blanks make 39 characters; a fifth would make 49, so it
  // is left out.
  EXPECT_STREQ(big, "BOULEVARD BOULEVARD BOULEVARD BOULEVARD");
}

// Lower means closer, and equal names fall slightly below zero. The buffers are larger than their
// texts because the comparison expands abbreviations inside them: "MLK BLVD" grows from 8 to 13
// characters.
TEST(WordDistance, StreetNames) {
  char a[64] = "MAIN", b[64] = "MAIN";
  EXPECT_DOUBLE_EQ(CompareStreetNames(a, b), -0.02);
  char c[64] = "MAIN", d[64] = "MIAN";
  EXPECT_LE(CompareStreetNames(c, d), 0.41);
  char e[64] = "ELM", f[64] = "WASHINGTON";
  EXPECT_GT(CompareStreetNames(e, f), 0.41);
  char g[64] = "MLK BLVD", h[64] = "MLK";
  CompareStreetNames(g, h);
  EXPECT_STREQ(g, "MLK BOULEVARD");  // expanded in place
}

// -1 means no match and must be tested before the value is used as a distance, where 0 is the
// best. The short form CINTI has to work in either argument order.
TEST(WordDistance, CityNames) {
  EXPECT_NE(CityNameDistance("ST LOUIS", "SAINT LOUIS"), -1);
  EXPECT_EQ(CityNameDistance("ST. LOUIS", "SAINT LOUIS"), 0);
  EXPECT_EQ(CityNameDistance("CINTI", "CINCINNATI"), 0);
  EXPECT_EQ(CityNameDistance("CINCINNATI", "CINTI"), 0);
  EXPECT_EQ(CityNameDistance("X", "Y"), -1);
  EXPECT_EQ(CityNameDistance("BOSTON", "CHICAGO"), -1);
  EXPECT_EQ(CityNameDistance("BOSTON", "BOSTON"), 0);
  float near = CityNameDistance("SPRINGFEILD", "SPRINGFIELD");
  EXPECT_GE(near, 0);
  EXPECT_LT(near, 0.2f);
}

// The first pair differs by one swap of neighbours and by case, and is accepted. BOSTON and AUSTIN
// have the same length but differ in too many letters.
TEST(WordDistance, NearMisspelledWords) {
  EXPECT_EQ(IsNearMisspelledWord("springfeild", "SPRINGFIELD"), 1);
  EXPECT_EQ(IsNearMisspelledWord("STREET", "STREAT"), 0);  // a suffix word
  EXPECT_EQ(IsNearMisspelledWord("ABC", "ABCD"), 0);        // too short
  EXPECT_EQ(IsNearMisspelledWord("1234", "1235"), 0);       // a number
  EXPECT_EQ(IsNearMisspelledWord("BOSTON", "AUSTIN"), 0);
}

TEST(WordDistance, SkeletonCloseness) {
  // PH counts as F and the double L as one, so this pair is close even with 0 as the last
  // argument.
  EXPECT_TRUE(AreWordSkeletonsClose("PHILLIPS", "FILIPS", 0));
  EXPECT_TRUE(AreWordSkeletonsClose("JOHNSON", "JONSON", 20));
  EXPECT_FALSE(AreWordSkeletonsClose("JOHNSON", "WILLIAMS", 20));
}
