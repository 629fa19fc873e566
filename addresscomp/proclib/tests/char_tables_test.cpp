// cCharTables: the built-in 1252 tables, translation and folded comparison.
#include "cCharTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace proclib;

namespace {

// The rows cover letters with a case pair, accented letters and bytes that map to themselves.
// Folding strips the accent but keeps the case: 0xE9 folds to 'e' and 0xC9 to 'E'.
TEST(cCharTables, BuiltInTables) {
  cCharTables tables;
  struct Case {
    unsigned char c, upper, lower, fold;
  } cases[] = {
      {'a', 'A', 'a', 'a'},   {'Z', 'Z', 'z', 'Z'},   {0x9A, 0x8A, 0x9A, 's'}, {0x8A, 0x8A, 0x9A, 'S'},
      {0x9C, 0x8C, 0x9C, 'o'}, {0xFF, 0x9F, 0xFF, 'y'}, {0x9F, 0x9F, 0xFF, 0x9F}, {0xE9, 0xC9, 0xE9, 'e'},
      {0xC9, 0xC9, 0xE9, 'E'}, {0xF7, 0xF7, 0xF7, 0xF7}, {0xD7, 0xD7, 0xD7, 0xD7}, {0x9E, 0x9E, 0x9E, 0x9E},
      {0x8E, 0x8E, 0x8E, 0x8E}, {0xDF, 0xDF, 0xDF, 'B'}, {0xDE, 0xDE, 0xFE, 'B'}, {0xFE, 0xDE, 0xFE, 'b'},
      {0, 0, 0, 0},           {'1', '1', '1', '1'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tables.m_upper[c.c], c.upper) << int(c.c);
    EXPECT_EQ(tables.m_lower[c.c], c.lower) << int(c.c);
    EXPECT_EQ(tables.m_fold[c.c], c.fold) << int(c.c);
    EXPECT_EQ(tables.m_translate[c.c], c.c) << int(c.c);
  }
  // Index 256 lies one past the highest byte value, so the tables need at least 257 entries, the
  // last of them zero.
  EXPECT_EQ(tables.m_upper[256], 0);
  EXPECT_EQ(tables.m_translate[256], 0);
}

TEST(cCharTables, TranslateAndCompare) {
  cCharTables tables;
  char text[] = "CAF\xC9 au lait";
  tables.Translate(text, '?');
  EXPECT_STREQ(text, "CAF\xC9 au lait") << "the built-in translation is the identity";

  // A zero entry means the byte has no translation. The second argument of Translate then decides:
  // 0 drops the byte and closes the gap, while '_' takes its place.
  tables.m_translate[static_cast<unsigned char>('-')] = 0;
  char removed[] = "A-B-C";
  tables.Translate(removed, 0);
  EXPECT_STREQ(removed, "ABC");
  char replaced[] = "A-B";
  tables.Translate(replaced, '_');
  EXPECT_STREQ(replaced, "A_B");

  // Compare ignores case as well as accents, which the fold table alone would not do.
  EXPECT_EQ(tables.Compare("caf\xE9", "CAFE"), 0);
  EXPECT_LT(tables.Compare("A", "AB"), 0);
  EXPECT_GT(tables.Compare("B", "A"), 0);
  EXPECT_EQ(tables.CompareN("ABC", "ABD", 2), 0);
  // A count of 0 means no limit, not an empty comparison: C against D still decides.
  EXPECT_LT(tables.CompareN("ABC", "ABD", 0), 0);
  EXPECT_EQ(tables.Compare("", ""), 0);
}

}  // namespace
