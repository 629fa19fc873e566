// The key text helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KeyText.h"

TEST(KeyText, MakeFiveCharKeyTakesFirstThreeAndLastTwo) {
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

  // The output is bounded by its size and always terminated, and a text over 259 characters
  // is read to 259 only.
  char small[5] = {'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(StripBlanks("abc def ghi", small, 4), 3u);
  EXPECT_EQ(std::string(small, 5), std::string("abc\0x", 5));
  std::string longText(400, 'q');
  std::string big(400, 'x');
  EXPECT_EQ(StripBlanks(longText.c_str(), &big[0], big.size()), 259u);
  EXPECT_EQ(big[259], '\0');
  // Punctuation goes with the blanks: a ZIP+4 runs together.
  char zip[16];
  StripBlanks(" 02134-1234 ", zip, sizeof zip);
  EXPECT_STREQ(zip, "021341234");
}
