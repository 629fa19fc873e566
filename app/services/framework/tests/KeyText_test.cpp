// The key text helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KeyText.h"

// Pins the exact output of the key text helpers for fixed inputs, with each test working on its
// own local buffers.
TEST(KeyText, MakeFiveCharKeyTakesFirstThreeAndLastTwo) {
  // "St. Mary's" counts as stmarys, so the key is stm and ys. "ABCD" gives abcd0 and not abccd: a
  // short text is padded, its letters are not used twice.
  struct Case {
    const char* text;
    const char* key;
  } cases[] = {{"Main Street", "maiet"}, {"Elm", "elm00"}, {"", "00000"},  {"  O'Hare  ", "ohare"},
               {"St. Mary's", "stmys"},  {"ABCD", "abcd0"}, {"ABCDE", "abcde"}};
  for (const Case& c : cases) {
    char key[6] = {};
    MakeFiveCharKey(c.text, key);
    EXPECT_STREQ(key, c.key) << c.text;
  }
}

TEST(KeyText, PadZerosLowerPadsOrCuts) {
  char text[16] = "ABCDEFG";
  PadZerosLower(text, 5);
  EXPECT_STREQ(text, "abcde");
  char shortText[16] = "Xy";
  PadZerosLower(shortText, 6);
  EXPECT_STREQ(shortText, "xy0000");
}

TEST(KeyText, StripBlanksRunsWordsTogetherWithinTheBuffer) {
  char out[32] = {};
  EXPECT_EQ(StripBlanks("   12 N. Main   St  ", out, sizeof(out)), 9u);
  EXPECT_STREQ(out, "12NMainSt");

  // The output is bounded by its size, and a text over 259 characters is read to 259 only.
  char small[5] = {'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(StripBlanks("abc def ghi", small, 4), 4u);
  // The four letters fill the stated size and leave no terminator, so the string is built with a
  // length; the fifth byte, still x, shows that nothing was written past the size.
  EXPECT_EQ(std::string(small, 5), "abcdx");
  std::string longText(400, 'q');
  std::string big(400, '\0');
  EXPECT_EQ(StripBlanks(longText.c_str(), &big[0], big.size()), 259u);
}
