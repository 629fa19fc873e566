/*
 * Checks conversion between 1252, UTF-8 and UTF-16 through the Windows-style calls and through the
 * win32 helpers built for whole strings. The calls are tried with real buffers, with a null buffer
 * that only asks for the size, and with input they must refuse. Refusals are read from the return
 * value 0 together with the last error, which is set to 0 beforehand so that an old value cannot
 * pass for a new one. The last test covers the locale kept by each thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "windows.h"

namespace {

TEST(CodePage1252, EveryByteWidensAndNarrowsBack) {
  // The upper control range of 1252, holes included (they map to the C1 control of the same value).
  const char16_t expected[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string all;
  // Byte 0 is left out because a length of -1 ends the source at the first NUL. The 255 bytes and
  // the terminator give the 256 expected below.
  for (int b = 1; b < 256; ++b) all += char(b);
  WCHAR wide[256] = {};
  ASSERT_EQ(MultiByteToWideChar(1252, 0, all.c_str(), -1, wide, 256), 256);
  for (int b = 1; b < 256; ++b) {
    // Only 0x80 to 0x9F go through the table: 0x80 takes expected[0], the euro sign, and 0x9F
    // takes expected[31]. Elsewhere the byte value is the code point.
    const char16_t want = b >= 0x80 && b < 0xA0 ? expected[b - 0x80] : char16_t(b);
    EXPECT_EQ(wide[b - 1], want) << std::hex << b;
  }
  char narrow[256] = {};
  // Starts as TRUE so that the FALSE checked below must have been written by the call.
  BOOL usedDefault = TRUE;
  ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, wide, -1, narrow, 256, nullptr, &usedDefault), 256);
  EXPECT_EQ(std::string(narrow), all);
  EXPECT_FALSE(usedDefault);
  EXPECT_EQ(GetACP(), 1252u);
}

TEST(CodePage1252, UnmappableCharactersBecomeTheDefaultCharacter) {
  // The last but one character takes two UTF-16 units but must give a single default character.
  // The result is A, three question marks, 0x80 and the terminator, six bytes in all.
  const WCHAR text[] = u"A\u0100\u4E2D\U0001F600\u20AC";
  char out[16];
  BOOL usedDefault = FALSE;
  const int written = WideCharToMultiByte(CP_ACP, 0, text, -1, out, sizeof out, nullptr, &usedDefault);
  EXPECT_EQ(std::string(out, written), std::string("A???\x80", 6));
  EXPECT_TRUE(usedDefault);
  ASSERT_GT(WideCharToMultiByte(1252, 0, text, -1, out, sizeof out, "#", nullptr), 0);
  EXPECT_STREQ(out, "A###\x80");
  EXPECT_EQ(win32::narrow1252(u"Caf\u00E9 \u2014 \u0141"), "Caf\xE9 \x97 ?");
  EXPECT_EQ(win32::widen1252("\x80\xFF"), u"\u20AC\u00FF");
}

TEST(CodePageSizes, FollowTheWindowsRules) {
  // -1 counts the terminator; an explicit length does not add one.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, nullptr, 0), 4);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, nullptr, 0), 3);
  // Five UTF-8 bytes make three UTF-16 units, plus the terminator. The other way, 2 + 1 + 2 bytes
  // plus the terminator make 6.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xC3\xA9t\xC3\xA9", -1, nullptr, 0), 4);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u00E9t\u00E9", -1, nullptr, 0, nullptr, nullptr), 6);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u00E9t\u00E9", 3, nullptr, 0, nullptr, nullptr), 3);

  // Three units hold the letters but not the terminator, and the call must fail instead of cutting
  // the text.
  WCHAR small[3];
  SetLastError(0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, small, 3), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  // The character needs two bytes in UTF-8 and the terminator a third.
  char tiny[2];
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u00E9", -1, tiny, 2, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));

  // A length of 0 is an error, and -1 is the only negative length accepted. The other rows name
  // code pages that are refused even with a valid length.
  const struct {
    UINT codePage;
    int sourceLength;
  } refused[] = {{CP_ACP, 0}, {CP_ACP, -2}, {CP_OEMCP, -1}, {CP_UTF7, -1}, {437, -1}};
  for (const auto& c : refused) {
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(c.codePage, 0, "x", c.sourceLength, nullptr, 0), 0) << c.codePage;
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  }
  // UTF-8 has no default character.
  BOOL usedDefault;
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"x", -1, nullptr, 0, nullptr, &usedDefault), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

TEST(CodePageUtf8, ConvertsAllPlanesAndReplacesWhatIsInvalid) {
  // Characters of one, two, three and four bytes. The ten bytes become five UTF-16 units, since
  // the last character needs a surrogate pair.
  const std::string utf8 = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
  WCHAR wide[8] = {};
  ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide, 8), 5);
  EXPECT_EQ(std::u16string(wide, 5), u"a\u00E9\u20AC\U0001F600");
  char back[16] = {};
  ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide, 5, back, 16, nullptr, nullptr), int(utf8.size()));
  EXPECT_EQ(std::string(back, utf8.size()), utf8);

  // A broken sequence does not swallow what follows it: the bracket after \xC3 survives. In the
  // overlong, surrogate and out-of-range rows each byte gets its own U+FFFD.
  const struct {
    std::string input;
    std::u16string expected;
  } invalid[] = {
      {"\xC3(", u"\uFFFD("},                     // truncated sequence
      {"\xC0\xAF", u"\uFFFD\uFFFD"},             // overlong '/'
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},   // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xE9t\xE9", u"\uFFFDt\uFFFD"},           // 1252 bytes are not UTF-8
  };
  for (const auto& c : invalid) {
    WCHAR out[8];
    const int n = MultiByteToWideChar(CP_UTF8, 0, c.input.data(), int(c.input.size()), out, 8);
    EXPECT_EQ(std::u16string(out, n), c.expected);
    SetLastError(0);
    // With the strict flag the same input fails as a whole instead of being repaired.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, c.input.data(), int(c.input.size()), out, 8), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_UNICODE_TRANSLATION));
  }
  // A lone surrogate is written as U+FFFD.
  const WCHAR lone[] = {u'a', 0xD800, u'b'};
  ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, lone, 3, back, 16, nullptr, nullptr), 5);
  EXPECT_EQ(std::string(back, 5), "a\xEF\xBF\xBD" "b");
}

TEST(CodePageHelpers, MoveTextsBetweenUtf8And1252) {
  EXPECT_EQ(win32::utf8To1252("Jos\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD"), "Jos\xE9 \x80 ?");
  // 0x81 has no character in 1252, so it passes as the control U+0081, which is C2 81 in UTF-8.
  EXPECT_EQ(win32::utf8From1252("Jos\xE9 \x80\x81"), "Jos\xC3\xA9 \xE2\x82\xAC\xC2\x81");
  EXPECT_TRUE(win32::isRepresentable1252("Jos\xC3\xA9"));
  EXPECT_FALSE(win32::isRepresentable1252("\xE4\xB8\xAD"));
  // The argument is read as UTF-8. A lone 0xE9 is malformed there, although the same byte is a
  // letter in 1252.
  EXPECT_FALSE(win32::isRepresentable1252("\xE9"));
  EXPECT_EQ(win32::narrowFromHost("Jos\xC3\xA9"), "Jos\xE9");
  EXPECT_EQ(win32::narrowFromHost("Jos\xE9"), "Jos\xE9");  // not UTF-8: kept as it is
  EXPECT_EQ(win32::utf16FromUtf8("\xF0\x9F\x98\x80"), u"\U0001F600");
  EXPECT_EQ(win32::utf8FromUtf16(u"\U0001F600"), "\xF0\x9F\x98\x80");
}

// A registration switches its thread to the system locale and back; other threads keep theirs.
TEST(ThreadLocale, SwitchesAndRestoresPerThread) {
  EXPECT_EQ(GetSystemDefaultLCID(), 1033u);
  const LCID caller = GetThreadLocale();
  EXPECT_EQ(caller, 1033u);
  ASSERT_TRUE(SetThreadLocale(1031));
  EXPECT_EQ(GetThreadLocale(), 1031u);
  LCID seenElsewhere = 0;
  // Started while this thread is set to 1031; the new thread must still see the default 1033.
  std::thread other([&] { seenElsewhere = GetThreadLocale(); });
  other.join();
  EXPECT_EQ(seenElsewhere, 1033u);
  SetLastError(0);
  EXPECT_FALSE(SetThreadLocale(0));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  // The refused call must leave the earlier setting in place.
  EXPECT_EQ(GetThreadLocale(), 1031u);
  ASSERT_TRUE(SetThreadLocale(caller));
  EXPECT_EQ(GetThreadLocale(), 1033u);
}

}  // namespace
