/*
 * Checks the conversions between calendar fields, 100-nanosecond ticks since 1601, Unix time,
 * packed DOS date and time, and local time. Most tests turn a SYSTEMTIME into a FILETIME first and
 * use that as the common form in which results are compared. The local time tests share a fixture
 * that fixes the TZ variable, since the conversions depend on the zone of the whole process. The
 * last test compares readings of the running clocks instead of fixed values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "windows.h"

namespace {

// The weekday stays 0 for every date, so a correct weekday after a round trip must have been
// computed from the ticks and not carried over.
SYSTEMTIME makeTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
  SYSTEMTIME t = {};
  t.wYear = WORD(year);
  t.wMonth = WORD(month);
  t.wDay = WORD(day);
  t.wHour = WORD(hour);
  t.wMinute = WORD(minute);
  t.wSecond = WORD(second);
  t.wMilliseconds = WORD(ms);
  return t;
}

// Ticks checked independently: (datetime(...) - datetime(1601, 1, 1)) in 100 ns.
struct CalendarCase {
  SYSTEMTIME time;
  // Counted from Sunday as 0; 1 January 1601 was a Monday, hence 1.
  WORD dayOfWeek;
  // For 1 January 1970: 134774 days of 86400 seconds, times 10000000 ticks, is 116444736000000000.
  uint64_t ticks;
};

TEST(FileTimeCalendar, RoundTripsThroughSystemTime) {
  const CalendarCase cases[] = {
      {makeTime(1601, 1, 1), 1, 0ULL},
      {makeTime(1601, 12, 31, 23, 59, 59, 999), 1, 315359999990000ULL},
      {makeTime(1900, 3, 1), 4, 94405824000000000ULL},
      {makeTime(1970, 1, 1), 4, 116444736000000000ULL},
      {makeTime(2000, 2, 29, 12, 30, 15, 250), 2, 125963010152500000ULL},
      {makeTime(2024, 12, 31, 23, 59, 59), 2, 133801631990000000ULL},
      {makeTime(2100, 3, 1), 1, 157520160000000000ULL},
      {makeTime(30827, 12, 31, 23, 59, 59, 999), 5, 9223149887999990000ULL},
  };
  for (const CalendarCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.time.wYear) + "-" + std::to_string(c.time.wMonth) + "-" + std::to_string(c.time.wDay));
    FILETIME ft;
    ASSERT_TRUE(SystemTimeToFileTime(&c.time, &ft));
    EXPECT_EQ(win32::fileTimeTicks(ft), c.ticks);
    SYSTEMTIME back;
    ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
    EXPECT_EQ(back.wYear, c.time.wYear);
    EXPECT_EQ(back.wMonth, c.time.wMonth);
    EXPECT_EQ(back.wDay, c.time.wDay);
    EXPECT_EQ(back.wHour, c.time.wHour);
    EXPECT_EQ(back.wMinute, c.time.wMinute);
    EXPECT_EQ(back.wSecond, c.time.wSecond);
    EXPECT_EQ(back.wMilliseconds, c.time.wMilliseconds);
    EXPECT_EQ(back.wDayOfWeek, c.dayOfWeek);
  }
}

TEST(FileTimeCalendar, RefusesTimesThatDoNotExist) {
  // Each row breaks one rule. 1900 is divisible by 100 but not by 400, so it has no 29 February;
  // seconds stop at 59, which leaves out leap seconds.
  const SYSTEMTIME invalid[] = {
      makeTime(1600, 12, 31),         makeTime(1900, 2, 29),           makeTime(2001, 2, 29),
      makeTime(2024, 4, 31),          makeTime(2024, 13, 1),           makeTime(2024, 0, 1),
      makeTime(2024, 1, 0),           makeTime(2024, 1, 1, 24),        makeTime(2024, 1, 1, 0, 60),
      makeTime(2024, 1, 1, 0, 0, 60), makeTime(2024, 1, 1, 0, 0, 0, 1000),
  };
  for (const SYSTEMTIME& t : invalid) {
    FILETIME ft;
    SetLastError(0);
    EXPECT_FALSE(SystemTimeToFileTime(&t, &ft)) << t.wYear << "-" << t.wMonth << "-" << t.wDay << " " << t.wHour;
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  }
  // The top bit makes the count negative when read as a signed 64-bit number, and such times are
  // refused.
  const FILETIME negative = win32::fileTimeFromTicks(0x8000000000000000ULL);
  SYSTEMTIME t;
  EXPECT_FALSE(FileTimeToSystemTime(&negative, &t));
}

TEST(FileTimeCalendar, CompareAndUnixConversions) {
  // The second value has a low half of 0 and a high half of 1, so a comparison that looked at the
  // low halves first would put it before 5.
  const FILETIME early = win32::fileTimeFromTicks(5), late = win32::fileTimeFromTicks(0x100000000ULL);
  EXPECT_EQ(CompareFileTime(&early, &late), -1);
  EXPECT_EQ(CompareFileTime(&late, &early), 1);
  EXPECT_EQ(CompareFileTime(&late, &late), 0);

  const FILETIME ft = win32::fileTimeFromUnixTime(1700000000, 123456789);
  // 1700000000 seconds are 17000000000000000 ticks, and 123456789 ns are 1234567 whole ticks. The
  // remaining 89 ns are lost, which is why 123456700 comes back.
  EXPECT_EQ(win32::fileTimeTicks(ft), 116444736000000000ULL + 17000000001234567ULL);
  int64_t seconds, nanoseconds;
  win32::unixTimeFromFileTime(ft, seconds, nanoseconds);
  EXPECT_EQ(seconds, 1700000000);
  EXPECT_EQ(nanoseconds, 123456700);
  // Five ticks are 500 ns before 1970. Seconds round down to -1 so that the nanoseconds stay
  // positive: -1 s + 999999500 ns.
  win32::unixTimeFromFileTime(win32::fileTimeFromTicks(116444736000000000ULL - 5), seconds, nanoseconds);
  EXPECT_EQ(seconds, -1);
  EXPECT_EQ(nanoseconds, 999999500);
}

struct DosCase {
  SYSTEMTIME time;
  // Years since 1980 in the top 7 bits, then 4 bits of month and 5 of day. 0xFF9F is 127, 12 and
  // 31, the last day of 2107.
  WORD date;
  // 5 bits of hour, 6 of minute and 5 of seconds halved. 0xBF7D is 23, 59 and 29, which stands for
  // 58 seconds.
  WORD timeOfDay;
};

TEST(DosDateTime, CoversTheFatRangeInTwoSecondSteps) {
  const DosCase cases[] = {
      {makeTime(1980, 1, 1), 0x0021, 0x0000},
      {makeTime(2107, 12, 31, 23, 59, 58), 0xFF9F, 0xBF7D},
      {makeTime(2024, 2, 29, 13, 45, 30), WORD((44 << 9) | (2 << 5) | 29), WORD((13 << 11) | (45 << 5) | 15)},
  };
  for (const DosCase& c : cases) {
    FILETIME ft, back;
    ASSERT_TRUE(SystemTimeToFileTime(&c.time, &ft));
    WORD date = 0, time = 0;
    ASSERT_TRUE(FileTimeToDosDateTime(&ft, &date, &time)) << c.time.wYear;
    EXPECT_EQ(date, c.date);
    EXPECT_EQ(time, c.timeOfDay);
    ASSERT_TRUE(DosDateTimeToFileTime(date, time, &back));
    // An exact round trip is possible because each case has an even second and no milliseconds.
    EXPECT_EQ(CompareFileTime(&ft, &back), 0);
  }

  // An odd second is cut to the even one below; milliseconds are dropped.
  SYSTEMTIME odd = makeTime(2000, 6, 15, 10, 20, 31, 900);
  FILETIME ft;
  WORD date, time;
  ASSERT_TRUE(SystemTimeToFileTime(&odd, &ft));
  ASSERT_TRUE(FileTimeToDosDateTime(&ft, &date, &time));
  // 31 seconds are stored as 15, which reads back as 30.
  EXPECT_EQ(time & 0x1F, 15);

  // One second before and the first moment after the years that 7 bits can count from 1980. Both
  // are valid FILETIMEs, so only the DOS step may refuse them.
  for (const SYSTEMTIME& outside : {makeTime(1979, 12, 31, 23, 59, 59), makeTime(2108, 1, 1)}) {
    ASSERT_TRUE(SystemTimeToFileTime(&outside, &ft));
    SetLastError(0);
    EXPECT_FALSE(FileTimeToDosDateTime(&ft, &date, &time)) << outside.wYear;
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  }
}

TEST(DosDateTime, RefusesFieldsThatNameNoTime) {
  // The bit fields can hold more than the calendar allows: 4 bits reach month 15, 6 bits minute
  // 63, and 5 bits of halved seconds reach 62. The values must therefore be checked after
  // unpacking.
  const struct {
    WORD date, time;
  } invalid[] = {
      {0x0000, 0x0000},                        // month 0, day 0 (an unset zip entry)
      {WORD((44 << 9) | (2 << 5) | 30), 0},    // 30 February
      {WORD((44 << 9) | (13 << 5) | 1), 0},    // month 13
      {0x0021, WORD(24 << 11)},                // hour 24
      {0x0021, WORD((23 << 11) | (60 << 5))},  // minute 60
      {0x0021, WORD(30)},                      // second 60
  };
  for (const auto& c : invalid) {
    FILETIME ft;
    EXPECT_FALSE(DosDateTimeToFileTime(c.date, c.time, &ft)) << std::hex << c.date << " " << c.time;
  }
}

// Sets a fixed time zone for one test and puts the old one back.
class LocalTime : public ::testing::Test {
 protected:
  // The old value is copied into a string before TZ is changed, because setenv may invalidate the
  // pointer that getenv returned.
  void SetUp() override {
    const char* old = getenv("TZ");
    hadZone_ = old != nullptr;
    if (old) oldZone_ = old;
    // New York's rules, written out so that no zone database is needed.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library take up the new value. The rule means five hours behind UTC, with
    // daylight time from the second Sunday in March to the first Sunday in November.
    tzset();
  }
  void TearDown() override {
    // A variable that was not set is removed again, which is not the same as setting it to an
    // empty string.
    if (hadZone_)
      setenv("TZ", oldZone_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

  // Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a function
  // that returns one.
  static FILETIME fileTime(const SYSTEMTIME& t) {
    FILETIME ft;
    EXPECT_TRUE(SystemTimeToFileTime(&t, &ft));
    return ft;
  }

 private:
  bool hadZone_ = false;
  std::string oldZone_;
};

TEST_F(LocalTime, UsesTheOffsetInForceAtTheMomentConverted) {
  // Both directions are checked for each row. Noon UTC is 07:00 in January and 08:00 in July, so
  // one fixed offset cannot satisfy the table.
  const struct {
    SYSTEMTIME utc, local;
  } cases[] = {
      {makeTime(2024, 1, 15, 12, 0, 0, 500), makeTime(2024, 1, 15, 7, 0, 0, 500)},  // standard time
      {makeTime(2024, 7, 15, 12, 0), makeTime(2024, 7, 15, 8, 0)},                  // daylight time
      {makeTime(2024, 3, 1, 2, 0), makeTime(2024, 2, 29, 21, 0)},                   // back over a leap day
      {makeTime(1601, 1, 2, 0, 0), makeTime(1601, 1, 1, 19, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.utc.wMonth) + "/" + std::to_string(c.utc.wDay));
    const FILETIME utc = fileTime(c.utc), local = fileTime(c.local);
    FILETIME converted;
    ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &converted));
    EXPECT_EQ(CompareFileTime(&converted, &local), 0);
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &converted));
    EXPECT_EQ(CompareFileTime(&converted, &utc), 0);
  }
}

TEST_F(LocalTime, RefusesResultsOutsideTheFileTimeRange) {
  const FILETIME start = fileTime(makeTime(1601, 1, 1, 1, 0));  // 20:00 the day before, locally
  FILETIME converted;
  SetLastError(0);
  EXPECT_FALSE(FileTimeToLocalFileTime(&start, &converted));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  const FILETIME last = fileTime(makeTime(30827, 12, 31, 23, 0));
  // The last hours of the range still convert, as local time lies five hours earlier: 23:00
  // becomes 18:00.
  ASSERT_TRUE(FileTimeToLocalFileTime(&last, &converted));
  SYSTEMTIME local;
  ASSERT_TRUE(FileTimeToSystemTime(&converted, &local));
  EXPECT_EQ(local.wHour, 18);
  const FILETIME beyond = win32::fileTimeFromTicks(0x8000000000000000ULL);
  EXPECT_FALSE(FileTimeToLocalFileTime(&beyond, &converted));
  EXPECT_FALSE(LocalFileTimeToFileTime(&beyond, &converted));
}

TEST_F(LocalTime, SkippedAndRepeatedHoursResolveOnce) {
  FILETIME utc;
  // 02:30 on 10 March 2024 does not occur: taken with the standard offset of before the change.
  const FILETIME skipped = fileTime(makeTime(2024, 3, 10, 2, 30));
  ASSERT_TRUE(LocalFileTimeToFileTime(&skipped, &utc));
  // 02:30 plus the five hours of standard time.
  FILETIME expected = fileTime(makeTime(2024, 3, 10, 7, 30));
  EXPECT_EQ(CompareFileTime(&utc, &expected), 0);
  // 01:30 on 3 November 2024 occurs twice: the first time, still in daylight time.
  const FILETIME repeated = fileTime(makeTime(2024, 11, 3, 1, 30));
  ASSERT_TRUE(LocalFileTimeToFileTime(&repeated, &utc));
  // 01:30 plus the four hours of daylight time; the second occurrence would be 06:30 UTC.
  expected = fileTime(makeTime(2024, 11, 3, 5, 30));
  EXPECT_EQ(CompareFileTime(&utc, &expected), 0);
}

TEST_F(LocalTime, ClockReadingsAgree) {
  // Replaces the zone set by the fixture, whose TearDown still restores the one from before the
  // test.
  setenv("TZ", "UTC-3", 1);  // three hours east of UTC all year
  tzset();
  FILETIME before, after;
  SYSTEMTIME local;
  // The local reading is taken between two UTC readings, so with the shift removed it must lie
  // between them.
  GetSystemTimeAsFileTime(&before);
  GetLocalTime(&local);
  GetSystemTimeAsFileTime(&after);
  FILETIME localTime = fileTime(local);
  const int64_t shift = 3 * 3600 * int64_t(win32::kFileTimeTicksPerSecond);
  // Milliseconds are the resolution of SYSTEMTIME.
  EXPECT_GE(int64_t(win32::fileTimeTicks(localTime)) - shift, int64_t(win32::fileTimeTicks(before)) - 10000);
  EXPECT_LE(int64_t(win32::fileTimeTicks(localTime)) - shift, int64_t(win32::fileTimeTicks(after)));

  SYSTEMTIME system;
  GetSystemTime(&system);
  EXPECT_GE(system.wYear, 2024);

  LARGE_INTEGER frequency, first, second;
  ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
  EXPECT_EQ(frequency.QuadPart, 10000000);
  ASSERT_TRUE(QueryPerformanceCounter(&first));
  // Read between two counter readings; neither clock may run backwards.
  const ULONGLONG ticks = GetTickCount64();
  ASSERT_TRUE(QueryPerformanceCounter(&second));
  EXPECT_GE(second.QuadPart, first.QuadPart);
  EXPECT_GE(GetTickCount64(), ticks);
  EXPECT_GT(ticks, 0u);
}

}  // namespace
