// The text toolkit's trims: which bytes each one takes away, on each side, over a table of
// texts with spaces, tabs, line ends, other control bytes and Windows-1252 letters.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "TextKit.h"

namespace {

struct Case {
  const char* input;
  const char* right;   // TrimRight
  const char* left;    // TrimLeft
  const char* spaces;  // TrimSpaces
  const char* blanks;  // TrimBlanks, Trimmed
};

const Case kCases[] = {
    {"", "", "", "", ""},
    {"   ", "", "", "", ""},
    {"  ab  ", "  ab", "ab  ", "ab", "ab"},
    {"\tab\t", "\tab", "\tab\t", "\tab", "ab"},
    {" \t ab\r\n", " \t ab", "\t ab\r\n", "\t ab", "ab"},
    {"a b\x01\x1f ", "a b", "a b\x01\x1f ", "a b", "a b"},
    {"\001ab", "\001ab", "\001ab", "\001ab", "ab"},
    {" \xe9t\xe9\xa0", " \xe9t\xe9\xa0", "\xe9t\xe9\xa0", "\xe9t\xe9\xa0", "\xe9t\xe9\xa0"},
};

std::string inPlace(const char* input, const std::function<void(char*)>& trim) {
  char buffer[64];
  std::strcpy(buffer, input);
  trim(buffer);
  return buffer;
}

TEST(TextKit, EachTrimTakesItsBlanksFromItsSides) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("input \"") + c.input + "\"");
    EXPECT_EQ(inPlace(c.input, [](char* t) { textkit::TrimRight(t); }), c.right);
    EXPECT_EQ(inPlace(c.input, [](char* t) { textkit::TrimLeft(t); }), c.left);
    EXPECT_EQ(inPlace(c.input, [](char* t) { textkit::TrimSpaces(t); }), c.spaces);
    EXPECT_EQ(inPlace(c.input, [](char* t) { textkit::TrimBlanks(t); }), c.blanks);
    EXPECT_EQ(textkit::Trimmed(c.input), c.blanks);
  }
}

TEST(TextKit, TrimRightAnswersTheLengthAndTrustsAGivenOne) {
  char text[] = "ab  \0zz  ";
  EXPECT_EQ(textkit::TrimRight(text), 2u);
  EXPECT_STREQ(text, "ab");
  // A known length: only the bytes before it are looked at.
  char area[] = "ab c   xyz";
  EXPECT_EQ(textkit::TrimRight(area, 7), 4u);
  EXPECT_STREQ(area, "ab c");
}

TEST(TextKit, SetTrimsTakeOnlyTheSetsCharacters) {
  struct SetCase {
    const char* input;
    const char* set;
    const char* expected;
  };
  const SetCase cases[] = {
      {" \tNAME\t ", " \t", "NAME"},
      {"\r\n NAME \r\n", " \t", "\r\n NAME \r\n"},
      {" \t\r\n<a> b\n", textkit::kXmlWhiteSpace.data(), "<a> b"},
      {" \t ", " \t", ""},
      {"xxaxx", "x", "a"},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(std::string("input \"") + c.input + "\"");
    EXPECT_EQ(inPlace(c.input, [&](char* t) { textkit::TrimSet(t, c.set); }), c.expected);
    EXPECT_EQ(textkit::Trimmed(c.input, c.set), c.expected);
  }
}

}  // namespace
