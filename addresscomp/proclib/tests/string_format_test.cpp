// cString::Format: conversions, argument widths on this platform, errors and fixed buffers.
#include "cString.h"
#include "StrException.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace proclib;

namespace {

TEST(cStringFormat, Conversions) {
  cString s;
  // A text obeys its precision but not its width: "%5.2s" gives "ab" without padding. An unknown
  // conversion such as "%q" puts out its letter alone.
  EXPECT_STREQ(s.Format("%5.2s|%d|%%|%q", "abc", 7), "ab|7|%|q");
  EXPECT_STREQ(s.Format("%s", static_cast<const char*>(nullptr)), "(null)");
  EXPECT_STREQ(s.Format("%05d|%-4d|%+d|%x|%X|%o|%u", 42, 7, 3, 255, 255, 8, 4000000000u), "00042|7   |+3|ff|FF|10|4000000000");
  EXPECT_STREQ(s.Format("%c%c", 'O', 'K'), "OK");
  EXPECT_STREQ(s.Format("%.2f|%e|%g", 3.14159, 1.5, 0.25), "3.14|1.500000e+00|0.25");
  // Each "*" takes one integer ahead of the value, width before precision: 6, 2, 1.0 gives "
  // 1.00".
  EXPECT_STREQ(s.Format("%*d|%-*d|%.*f|%*.*f", 4, 1, 3, 2, 1, 2.26, 6, 2, 1.0), "   1|2  |2.3|  1.00");
  EXPECT_STREQ(s.Format("%.*s|%s", 2, "abcdef", "end"), "ab|end") << "a '*' precision takes its argument";
  cString inner("INNER");
  // "%!" takes a pointer to a cString, not the object itself.
  EXPECT_STREQ(s.Format("[%!]", &inner), "[INNER]");
  const char16_t wide[] = u"Caf\u00e9";
  EXPECT_STREQ(s.Format("%S|%ls", wide, wide), "Caf\xE9|Caf\xE9");
  EXPECT_STREQ(s.Format("%C", char16_t(0x00C9)), "\xC9");
  EXPECT_STREQ(s.Format("%S", static_cast<const char16_t*>(nullptr)), "(null)");
  EXPECT_STREQ(s.Format("abc%"), "abc") << "a conversion cut off by the end adds nothing";
  EXPECT_STREQ(s.Format("%5"), "");
  EXPECT_STREQ(s.Format(""), "");
}

TEST(cStringFormat, ArgumentsTakeTheWidthTheirConversionNames) {
  cString s;
  LONG negative = -1;
  int64_t big = int64_t(1) << 40;
  // The text after the number shows that reading it used up exactly one argument; a wrong width
  // could shift what follows.
  EXPECT_STREQ(s.Format("%ld|%s", negative, "after"), "-1|after") << "l is the 32-bit LONG";
  EXPECT_STREQ(s.Format("%lu|%lx", ULONG(4000000000u), ULONG(0xABCDEF01u)), "4000000000|abcdef01");
  EXPECT_STREQ(s.Format("%I64d|%s|%lld|%I64u", big, "mid", -big, uint64_t(UINT64_MAX)),
               "1099511627776|mid|-1099511627776|18446744073709551615");
  EXPECT_STREQ(s.Format("%I64x|%I32d|%Id", uint64_t(0x123456789ABull), -5, intptr_t(-big)),
               "123456789ab|-5|-1099511627776");
  // Just the low 16 bits count: 70000 - 65536 = 4464, which is below 32768 and so reads the same
  // signed and unsigned.
  EXPECT_STREQ(s.Format("%hd|%hu", 70000, 70000), "4464|4464");

  void* pointer = reinterpret_cast<void*>(uintptr_t(0x7F00ABCD1234ull));
  EXPECT_STREQ(s.Format("%p|%d", pointer, 9), "00007F00ABCD1234|9");

  // Mixed doubles and integers keep their order.
  EXPECT_STREQ(s.Format("%d %.1f %I64d %.1f %s", 1, 2.0, int64_t(3), 4.0, "5"), "1 2.0 3 4.0 5");
}

TEST(cStringFormat, Errors) {
  cString s;
  // Returns 0 when nothing is thrown, so a format that is wrongly accepted fails the comparison
  // with its code.
  auto codeOf = [&](auto format) {
    try {
      format();
    } catch (const StrException& error) {
      return error.GetCode();
    }
    return 0;
  };
  EXPECT_EQ(codeOf([&] { s.Format("%***f", 1, 2, 3, 1.0); }), 5);
  // "%n" is refused with a code of its own, after "%d" has already been put out.
  EXPECT_EQ(codeOf([&] { s.Format("%d%n", 1, nullptr); }), 6);
  EXPECT_STREQ(s, "1") << "the string holds what was formatted before the error";
  EXPECT_EQ(codeOf([&] { s.Format("%0000000000000000000000000000000000000000d", 1); }), 5)
      << "a conversion longer than its buffer is refused";
}

TEST(cStringFormat, NumbersAreCutToTheirBuffers) {
  cString s;
  // The width asks for 200 characters, but 63 and the NUL fill the buffer. The "|" is literal text
  // and is still added, which makes 64.
  s.Format("%200d|", 1);
  EXPECT_EQ(s.GetLength(), 63 + 1) << "integers are formatted in 64 bytes";
  // 1e300 would need 301 digits before the point and six after it.
  s.Format("%f", 1e300);
  EXPECT_EQ(s.GetLength(), 127) << "floating point in 128 bytes";
  s.Format("%s", std::string(500, 'x').c_str());
  EXPECT_EQ(s.GetLength(), 500) << "texts are not cut";
}

TEST(cStringFormat, SizesAnEmptyStringFromTheFormat) {
  cString s;
  // The estimate is 81, and setting the low five bits rounds it up to 95.
  s.Format("%s-%d", "a", 1);
  // One literal character, 64 for the text, 16 for the number.
  EXPECT_EQ(s.GetCapacity(), (1 + 64 + 16) | 0x1F);
  cString owned("0123456789");
  int capacity = owned.GetCapacity();
  owned.Format("%d", 5);
  EXPECT_EQ(owned.GetCapacity(), capacity) << "a string with a buffer keeps it";
  EXPECT_STREQ(owned, "5");
  // The first argument points into the string being formatted, so the old "5" must be read before
  // it is overwritten.
  owned.Format("%s%s", owned.GetText(), "6");
  EXPECT_STREQ(owned, "56") << "formatting may read the string itself";
}

}  // namespace
