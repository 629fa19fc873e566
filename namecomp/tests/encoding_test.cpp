// The conversions between the caller's encoding and Latin-1: the kept converters give what
// Python's codecs give, byte by byte and for whole texts; which texts are taken for UTF-8.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "CommandOutput.h"
#include "ConvertEncoding.h"

namespace {

using namespace namecomp;

// Python's encoding of the Latin-1 text, or "FAIL" when a character has no form there.
std::string pythonFromLatin1(const std::string& text, const char* encoding) {
  std::string hex;
  for (unsigned char c : text) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", c);
    hex += two;
  }
  std::string command = std::string("/usr/bin/python3 -c \"import sys\ntry: sys.stdout.buffer.write(bytes.fromhex(sys.argv[1])"
                                    ".decode('latin-1').encode('") +
                        encoding + "'))\nexcept UnicodeError: sys.stdout.write('FAIL')\" " + hex;
  return commandOutput(command);
}

TEST(EncodingConverter, GivesWhatPythonsCodecsGive) {
  std::string everyByte;
  for (int c = 1; c < 256; ++c)
    if (c != 0x1A) everyByte += char(c);
  const std::string texts[] = {"JOHN SMITH", "Jos\xE9 M\xFCller", everyByte, "", "\x80 C1"};
  for (const char* target : {"UTF-8", "windows-1252", "UTF-16LE", "UTF-16"}) {
    cEncodingConverter converter;
    ASSERT_TRUE(converter.Open("ISO-8859-1", target));
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::string(target) + ": " + text.substr(0, 12));
      std::string out, want = pythonFromLatin1(text, target);
      ASSERT_FALSE(want.empty() && !text.empty()) << "python3 under /usr/bin is needed";
      int failure = converter.Convert(text.data(), text.size(), &out);
      EXPECT_EQ(failure ? "FAIL" : out, want);
      int once = 0;
      cString alone = ConvertEncoding(text.c_str(), "ISO-8859-1", target, &once);
      EXPECT_EQ(once, failure);
    }
  }
  cEncodingConverter unknown;
  std::string out;
  EXPECT_FALSE(unknown.Open("no-such-encoding", "UTF-8"));
  EXPECT_EQ(unknown.Convert("A", 1, &out), 1);
}

TEST(EncodingConverter, TellsWellFormedUtf8) {
  struct Case {
    const char* text;
    bool utf8;
  } cases[] = {
      {"JOHN SMITH", false},                 // plain ASCII is no reason to convert
      {"JOS\xC3\x89", true},                 // two bytes
      {"\xE2\x80\x99", true},                // three bytes
      {"\xF0\x9F\x98\x80", true},            // four bytes
      {"JOS\xC9", false},                    // Windows-1252
      {"\xC3", false},                       // cut short
      {"\xC0\x80", false},                   // overlong
      {"\xED\xA0\x80", false},               // a surrogate
      {"\xF4\x90\x80\x80", false},           // past U+10FFFF
      {"\xC3\xA9\xE9", false},               // UTF-8, then a Windows-1252 letter
  };
  for (const Case& c : cases) EXPECT_EQ(IsNonAsciiUtf8(c.text, std::strlen(c.text)), c.utf8) << c.text;
}

}  // namespace
