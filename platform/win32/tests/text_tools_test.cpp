/*
 * Checks the trimming and case helpers with tables of inputs and expected results, each row run
 * through all the functions of its group. Many rows hold control characters, embedded NULs or
 * bytes above 0x7F, because the helpers work on counted strings and must not stop at a NUL.
 */
#include <gtest/gtest.h>

#include <string>

#include "text_tools.h"

namespace {

using namespace std::literals;

TEST(TextTools, TrimsCutOnlyTheNamedCharactersAtEachEnd) {
  struct Case {
    std::string text;
    std::string_view cut;
    // Expected results of trimmed, trimmedLeft and trimmedRight. The name gives the end that is
    // cut, not the one that is kept. Cutting stops at the first character outside the set: with
    // kBlanks, "\t\r\n x" loses only its tab.
    std::string both, left, right;
  };
  const Case cases[] = {
      {"  a b\t", win32::kBlanks, "a b", "a b\t", "  a b"},
      {"\t\r\n x \r\n", win32::kBlanks, "\r\n x \r\n", "\r\n x \r\n", "\t\r\n x \r\n"},
      {"\t\r\n x \r\n", win32::kWhiteSpace, "x", "x \r\n", "\t\r\n x"},
      {"\v\fx\f", win32::kCWhiteSpace, "x", "x\f", "\v\fx"},
      {" \t ", win32::kBlanks, "", "", ""},
      {"", win32::kWhiteSpace, "", "", ""},
      {"x", win32::kBlanks, "x", "x", "x"},
      {"ab\0\0"s, "\0"sv, "ab", "ab\0\0"s, "ab"},
      {" \0x "s, win32::kBlanks, "\0x"s, "\0x "s, " \0x"s},  // a NUL is text unless named
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(win32::trimmed(c.text, c.cut), c.both);
    EXPECT_EQ(win32::trimmedLeft(c.text, c.cut), c.left);
    EXPECT_EQ(win32::trimmedRight(c.text, c.cut), c.right);
  }
}

// ASCII case leaves the 1252 letters alone; the 1252 comparison folds them too.
TEST(TextTools, AsciiCaseAndWindows1252CaseDiffer) {
  // Only the t changes; the 0xE9 bytes around it are outside ASCII and stay.
  EXPECT_EQ(win32::asciiUpper("Key=\xe9t\xe9 z"), "KEY=\xe9T\xe9 Z");
  EXPECT_EQ(win32::asciiLower("BEGIN \xc9T\xc9"), "begin \xc9t\xc9");
  struct Case {
    std::string a, b;
    // The answers expected from the ASCII comparison and from the 1252 one.
    bool ascii, windows1252;
  };
  const Case cases[] = {
      {"Path", "PATH", true, true},
      {"\xe9t\xe9", "\xc9T\xc9", false, true},
      {"\x9a", "\x8a", false, true},  // s and S with caron
      {"ab", "abc", false, false},
      {"a\0b"s, "A\0B"s, true, true},
      {"a\0b"s, "a"s, false, false},
      {"[", "{", false, false},  // not letters, though 0x20 apart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(win32::equalsIgnoringAsciiCase(c.a, c.b), c.ascii);
    EXPECT_EQ(win32::equalsIgnoringCase1252(c.a, c.b), c.windows1252);
  }
}

}  // namespace
