/*
 * Checks the 1252 case functions in two ways: against a table computed by Python for all 256 byte
 * values, and against a few pairs written out by hand. The table is read through a pipe, one row
 * per byte, and then indexed by the byte itself. The later tests pass whole strings, counted
 * buffers and single characters through the Windows-style calls and look at the bytes left behind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "windows.h"

namespace {

// Python's Unicode tables judge the 1252 case rules: a byte's capital is the 1252 byte of its
// Unicode capital when that is one character of the code page, else the byte itself.
const char* kCaseJudge = R"PY(
def char(b):
    try:
        return bytes([b]).decode('cp1252')
    except UnicodeDecodeError:
        return chr(b)
def byte(s, b):
    if len(s) != 1:
        return b
    if ord(s) in (0x81, 0x8D, 0x8F, 0x90, 0x9D):
        return ord(s)
    try:
        return s.encode('cp1252')[0]
    except UnicodeEncodeError:
        return b
for b in range(256):
    c = char(b)
    print(byte(c.upper(), b), byte(c.lower(), b), int(c.isalpha()), int(c.isupper()), int(c.islower()))
)PY";

// One row of the judge's output; the fields stand in the order in which the script prints them.
struct Judged {
  int upper, lower, alpha, isUpper, isLower;
};

// The shell sees the script inside double quotes and Python sees it inside triple single quotes,
// so the script must contain neither a double quote nor a dollar sign, backquote or backslash.
// Rows arrive in byte order, which makes table[b] the answer for byte b. A row with fewer than
// five numbers gives false, as when the interpreter cannot be started.
bool judgeWithPython(Judged (&table)[256]) {
  const std::string command = "/usr/bin/python3 -c \"exec('''" + std::string(kCaseJudge) + "''')\"";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return false;
  for (Judged& j : table)
    if (fscanf(pipe.get(), "%d %d %d %d %d", &j.upper, &j.lower, &j.alpha, &j.isUpper, &j.isLower) != 5) return false;
  return true;
}

TEST(Case1252, EveryByteAgreesWithUnicode) {
  static Judged judged[256];
  ASSERT_TRUE(judgeWithPython(judged)) << "needs /usr/bin/python3 (Debian package python3)";
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(::testing::Message() << "byte 0x" << std::hex << b);
    const char c = char(b);
    // The cast matters where char is signed: 0xC9 would otherwise compare as -55 and never equal
    // 201.
    EXPECT_EQ(static_cast<unsigned char>(win32::toUpper1252(c)), judged[b].upper);
    EXPECT_EQ(static_cast<unsigned char>(win32::toLower1252(c)), judged[b].lower);
    EXPECT_EQ(IsCharAlphaA(c) != FALSE, judged[b].alpha != 0);
    EXPECT_EQ(IsCharUpperA(c) != FALSE, judged[b].isUpper != 0);
    EXPECT_EQ(IsCharLowerA(c) != FALSE, judged[b].isLower != 0);
  }
}

TEST(Case1252, KnownPairsAndLettersWithoutCapitals) {
  const struct {
    unsigned char small, capital;
  } pairs[] = {{'a', 'A'}, {0xE9, 0xC9}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}, {0xFE, 0xDE}};
  for (const auto& p : pairs) {
    EXPECT_EQ(win32::toUpper1252(char(p.small)), char(p.capital));
    EXPECT_EQ(win32::toLower1252(char(p.capital)), char(p.small));
  }
  // 0xDF has a two-letter capital, 0xB5 and 0x83 have capitals outside 1252, and 0xF7 and 0xD7 are
  // the division and multiplication signs. Those two lie 0x20 apart like a letter pair, so a plain
  // range rule would wrongly fold them.
  for (unsigned char alone : {0xDF, 0xB5, 0x83, 0xF7, 0xD7}) EXPECT_EQ(win32::toUpper1252(char(alone)), char(alone));
  EXPECT_EQ(win32::toLower1252('\xD7'), '\xD7');
  EXPECT_TRUE(IsCharAlphaNumericA('7'));
  EXPECT_FALSE(IsCharAlphaNumericA('-'));
  EXPECT_TRUE(IsCharAlphaNumericA('\xC9'));
}

TEST(CharUpperLower, StringBufferAndSingleCharacterForms) {
  // The literal is split after \xDF because the following e would be read as another hex digit.
  char text[] = "stra\xDF" "e \xE9t\xE9 \x9A\xFF 123";
  EXPECT_EQ(CharUpperA(text), text);
  EXPECT_STREQ(text, "STRA\xDF" "E \xC9T\xC9 \x8A\x9F 123");
  EXPECT_EQ(CharLowerA(text), text);
  EXPECT_STREQ(text, "stra\xDF" "e \xE9t\xE9 \x9A\xFF 123");

  // The buffer forms stop at the count, not at a terminator.
  char buffer[] = {'a', '\0', 'b', 'c'};
  // A count of 3 covers a, the NUL and b, so c stays small.
  EXPECT_EQ(CharUpperBuffA(buffer, 3), 3u);
  EXPECT_EQ(std::string(buffer, 4), std::string("A\0Bc", 4));
  EXPECT_EQ(CharLowerBuffA(buffer, 4), 4u);
  EXPECT_EQ(std::string(buffer, 4), std::string("a\0bc", 4));

  // A character passed in the low word comes back the same way.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(CharUpperA(reinterpret_cast<LPSTR>(uintptr_t(0xE9)))), uintptr_t(0xC9));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(CharLowerA(reinterpret_cast<LPSTR>(uintptr_t('Q')))), uintptr_t('q'));
}

TEST(LstrCalls, CopyConcatenateAndCompare) {
  char buffer[8];
  // The count includes the terminator: 5 leaves room for four characters.
  EXPECT_EQ(lstrcpynA(buffer, "abcdefghij", 5), buffer);
  EXPECT_STREQ(buffer, "abcd");
  lstrcpyA(buffer, "ab");
  lstrcatA(buffer, "cd");
  EXPECT_STREQ(buffer, "abcd");
  EXPECT_EQ(lstrlenA(buffer), 4);
  EXPECT_EQ(lstrlenA(nullptr), 0);

  EXPECT_EQ(lstrcmpiA("\xC9t\xC9", "\xE9T\xE9"), 0);
  EXPECT_LT(lstrcmpiA("abc", "ABD"), 0);
  EXPECT_GT(lstrcmpA("b", "a"), 0);
  EXPECT_NE(lstrcmpA("A", "a"), 0);
  // A null string compares as an empty one.
  EXPECT_EQ(lstrcmpA(nullptr, ""), 0);
}

}  // namespace
