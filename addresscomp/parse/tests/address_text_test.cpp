// The address text helpers: one-shot replacement, digit tests, Latin-1 classes and
// mixed casing of names.
#include "AddressText.h"

#include "cRegExp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace addresstext;

namespace {

// MixedCaseName rewrites its argument, so the constant text is copied first.
std::string mixed(const char* text) {
  char buffer[128];
  snprintf(buffer, sizeof buffer, "%s", text);
  MixedCaseName(buffer);
  return buffer;
}

}  // namespace

TEST(AddressText, ReplaceFirst) {
  char text[200] = "ST LOUIS";
  EXPECT_EQ(ReplaceFirst("ST", "SAINT", text), 1);
  EXPECT_STREQ(text, "SAINT LOUIS");
  EXPECT_EQ(ReplaceFirst("XX", "Y", text), 0);
  EXPECT_STREQ(text, "SAINT LOUIS");
  // The callers' loop removing every blank ends.
  char blanks[200] = "A B  C";
  // The result doubles as the loop condition: 1 after a replacement, 0 once no blank is left.
  while (ReplaceFirst(" ", "", blanks)) {
  }
  EXPECT_STREQ(blanks, "ABC");
  // An empty pattern replaces nothing, so a loop over it ends too.
  EXPECT_EQ(ReplaceFirst("", "X", blanks), 0);
  EXPECT_STREQ(blanks, "ABC");
  // A result over 199 characters is refused and the text left alone.
  char longText[400];
  // With the B this makes 191 characters. Putting twelve in its place would give 202 and is
  // refused, while nine give exactly 199 and are accepted.
  std::string many(190, 'A');
  snprintf(longText, sizeof longText, "%sB", many.c_str());
  EXPECT_EQ(ReplaceFirst("B", "CCCCCCCCCCCC", longText), 0);
  EXPECT_EQ(std::string(longText), many + "B");
  EXPECT_EQ(ReplaceFirst("B", "CCCCCCCCC", longText), 1);
  EXPECT_EQ(strlen(longText), 199u);
}

TEST(AddressText, DigitTests) {
  // Empty text passes this test and IsDigitsOrDash but not HasDigit, so a caller that needs at
  // least one digit must check for empty text itself.
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits("123"));
  EXPECT_FALSE(IsAllDigits("12A"));
  EXPECT_FALSE(HasDigit(""));
  EXPECT_TRUE(HasDigit("A1"));
  EXPECT_TRUE(IsDigitsOrDash("12-34"));
  EXPECT_TRUE(IsDigitsOrDash(""));
  EXPECT_FALSE(IsDigitsOrDash("12 34"));
  // Two letters are too short to count as a word here, even without digits.
  EXPECT_FALSE(IsWordWithoutDigits("AB"));
  EXPECT_TRUE(IsWordWithoutDigits("MAIN"));
  EXPECT_FALSE(IsWordWithoutDigits("MAIN 4"));
  EXPECT_FALSE(IsWordWithoutDigits("MAI1"));
}

TEST(AddressText, Latin1Classes) {
  EXPECT_EQ(ToUpperLatin1(0xE9), 0xC9);
  EXPECT_EQ(ToUpperLatin1(0xF7), 0xF7);  // the division sign has no capital
  EXPECT_EQ(ToLowerLatin1(0xD7), 0xD7);
  EXPECT_EQ(ToLowerLatin1('A'), 'a');
  EXPECT_TRUE(IsLetterLatin1(0xDF));
  // Negative values must be answered with false and not used as a character code.
  EXPECT_FALSE(IsLetterLatin1(-1));
  EXPECT_FALSE(IsLetterLatin1('1'));
  EXPECT_TRUE(IsPunctuationLatin1(0xD7));
  EXPECT_FALSE(IsPunctuationLatin1(-1));
  EXPECT_TRUE(IsSpaceLatin1(0xA0));
  EXPECT_TRUE(IsApostrophe(0xB4));
  EXPECT_FALSE(IsDigitChar(-1));
  char text[] = "A.B-C";
  ReplacePunctuation(text, ' ');
  EXPECT_STREQ(text, "A B C");
  // The array is larger than its text because PrependText grows it in place: 3 + 4 characters and
  // the terminator.
  char prefixed[16] = "MAIN";
  PrependText("12 ", prefixed);
  EXPECT_STREQ(prefixed, "12 MAIN");
}

TEST(AddressText, MixedCaseNames) {
  struct Case {
    const char* text;
    const char* cased;
  };
  const Case cases[] = {
      {"MCDONALD", "McDonald"},      {"O'BRIEN", "O'Brien"},   {"D'ANGELO", "D'Angelo"},
      {"MACADAM", "MacAdam"},        {"MACHINE", "Machine"},   {"123 MAIN ST NW", "123 Main St NW"},
      {"US HWY 1", "US Hwy 1"},      {"LOUIS XIV", "Louis XIV"}, {"12TH", "12th"},
      {"12B", "12B"},                {"PO BOX 5", "PO Box 5"}, {"SMITH-JONES", "Smith-Jones"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(mixed(c.text), c.cased);
  }
  char nameMode[] = "GD NO 5";
  // Mode 1 leaves GD and NO in capitals, whereas mode 0 below cases every word alike, even the
  // directional NW that MixedCaseName keeps.
  MixedCaseText(nameMode, 1);
  EXPECT_STREQ(nameMode, "GD NO 5");
  char plain[] = "GD NW";
  MixedCaseText(plain, 0);
  EXPECT_STREQ(plain, "Gd Nw");
}

TEST(AddressText, MatchStart) {
  cRegExp pattern;
  pattern.Compile("B[O]*X", 1);
  cRegExpMatch match;
  const char* text = "12 BOX 5 BOX 6";
  // Matching starts at offset 9, the second BOX, so the match itself is not the first one in the
  // text.
  ASSERT_TRUE(pattern.Match(text + 9, match));
  EXPECT_STREQ(match.GetMatchText(), "BOX");
  // The first occurrence of the matched text, wherever the match itself was.
  EXPECT_EQ(FindMatchStart(text, match), 3);
  // Text that does not contain the matched characters gives -1, which must be ruled out before the
  // result is used as an index.
  EXPECT_EQ(FindMatchStart("NONE", match), -1);
}
