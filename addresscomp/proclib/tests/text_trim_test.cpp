// The trims: blanks at either end, and at the right the control characters too.
#include "TextTrim.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace proclib;

TEST(TextTrim, RightLeftAndBoth) {
  struct Case {
    const char* text;
    TrimSet set;
    const char* right;
    int lastIndex;
    const char* left;
    const char* both;
  } cases[] = {
      {"", TrimSet::kBlanks, "", -1, "", ""},
      {"   ", TrimSet::kBlanks, "", -1, "", ""},
      {"A", TrimSet::kBlanks, "A", 0, "A", "A"},
      {" A B  ", TrimSet::kBlanks, " A B", 3, "A B  ", "A B"},
      {"\tA ", TrimSet::kBlanks, "\tA", 1, "\tA ", "\tA"},
      {"AB \t", TrimSet::kBlanksAndControls, "AB", 1, "AB \t", "AB"},
      {"  A B  ", TrimSet::kBlanksAndControls, "  A B", 4, "A B  ", "A B"},
      {"AB\r\n", TrimSet::kBlanksAndControls, "AB", 1, "AB\r\n", "AB"},
      // A no-break space (0xA0) is a letter of the text, not a blank.
      {"AB\xA0", TrimSet::kBlanksAndControls, "AB\xA0", 2, "AB\xA0", "AB\xA0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    char right[16], left[16], both[16];
    std::strcpy(right, c.text);
    std::strcpy(left, c.text);
    std::strcpy(both, c.text);
    EXPECT_EQ(TrimRight(right, c.set), c.lastIndex);
    EXPECT_STREQ(right, c.right);
    TrimLeft(left);
    EXPECT_STREQ(left, c.left);
    TrimBoth(both, c.set);
    EXPECT_STREQ(both, c.both);
  }
}
