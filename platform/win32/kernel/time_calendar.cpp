// FILETIME <-> SYSTEMTIME and the DOS date and time fields, in the proleptic Gregorian calendar.
#include "timeapi.h"

namespace {

// Converts between 100-ns tick counts and calendar fields by splitting a count into whole days and
// a time of day; daysFromCivil and civilFromDays handle the date part as inverses of each other.
// Both count from 1970-01-01, so kDay1601 links them to the FILETIME scale. The DOS calls only
// pack and unpack bit fields and go through the SYSTEMTIME calls for the arithmetic. The Unix
// conversions need no calendar, just a shift between epochs.
constexpr int64_t kTicksPerMillisecond = 10000;
constexpr int64_t kTicksPerDay = 864000000000LL;
constexpr int kLastYear = 30827;  // the last year a SYSTEMTIME may name

// Days from 1970-01-01 of a civil date (March-based eras of 400 years).
int64_t daysFromCivil(int64_t year, unsigned month, unsigned day) {
  // January and February count as the end of the previous March-based year, so a leap day comes
  // last and shifts no later month.
  year -= month <= 2;
  // Division truncates toward zero, so negative years are lowered first to round down: year -1
  // gives era -1, year 399 of it.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yearOfEra = unsigned(year - era * 400);
  // Five months from March span 153 days. 1 January has index 10: (1530 + 2) / 5 = 306 days after
  // 1 March.
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + int64_t(dayOfEra) - 719468;
}

void civilFromDays(int64_t days, int64_t& year, unsigned& month, unsigned& day) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned dayOfEra = unsigned(days - era * 146097);
  // Leap days come out before dividing by 365. On the era's last day, (146096 - 100 + 4 - 1) / 365
  // stays 399, where a plain division would give 400.
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
  day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  year = int64_t(yearOfEra) + era * 400 + (month <= 2);
}

bool isLeapYear(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned daysInMonth(unsigned year, unsigned month) {
  static const unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isValidDate(unsigned year, unsigned month, unsigned day) {
  // The month is checked first because daysInMonth uses it as a table index.
  return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// Day 0 of the FILETIME scale, 1601-01-01, counted from 1970-01-01.
const int64_t kDay1601 = daysFromCivil(1601, 1, 1);

}  // namespace

extern "C" BOOL FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime) {
  if (!lpFileTime || !lpSystemTime) return win32::fail(ERROR_INVALID_PARAMETER);
  const uint64_t ticks = win32::fileTimeTicks(*lpFileTime);
  if (ticks > uint64_t(INT64_MAX)) return win32::fail(ERROR_INVALID_PARAMETER);
  const int64_t days = int64_t(ticks / kTicksPerDay);
  const int64_t ticksOfDay = int64_t(ticks % kTicksPerDay);
  int64_t year;
  unsigned month, day;
  civilFromDays(kDay1601 + days, year, month, day);
  lpSystemTime->wYear = WORD(year);
  lpSystemTime->wMonth = WORD(month);
  lpSystemTime->wDay = WORD(day);
  lpSystemTime->wDayOfWeek = WORD((days + 1) % 7);  // 1601-01-01 was a Monday
  // Ticks below a millisecond are dropped, so a round trip through SYSTEMTIME can lose up to 9999
  // ticks.
  const int64_t milliseconds = ticksOfDay / kTicksPerMillisecond;
  lpSystemTime->wHour = WORD(milliseconds / 3600000);
  lpSystemTime->wMinute = WORD(milliseconds / 60000 % 60);
  lpSystemTime->wSecond = WORD(milliseconds / 1000 % 60);
  lpSystemTime->wMilliseconds = WORD(milliseconds % 1000);
  return TRUE;
}

extern "C" BOOL SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime) {
  if (!lpSystemTime || !lpFileTime) return win32::fail(ERROR_INVALID_PARAMETER);
  const SYSTEMTIME& t = *lpSystemTime;
  // The day of the week is ignored, as on Windows.
  if (t.wYear < 1601 || t.wYear > kLastYear || !isValidDate(t.wYear, t.wMonth, t.wDay) || t.wHour > 23 ||
      t.wMinute > 59 || t.wSecond > 59 || t.wMilliseconds > 999)
    return win32::fail(ERROR_INVALID_PARAMETER);
  // The year limits above keep this day count non-negative and its product with kTicksPerDay
  // within int64_t.
  const int64_t days = daysFromCivil(t.wYear, t.wMonth, t.wDay) - kDay1601;
  const int64_t milliseconds = ((int64_t(t.wHour) * 60 + t.wMinute) * 60 + t.wSecond) * 1000 + t.wMilliseconds;
  *lpFileTime = win32::fileTimeFromTicks(uint64_t(days * kTicksPerDay + milliseconds * kTicksPerMillisecond));
  return TRUE;
}

extern "C" BOOL FileTimeToDosDateTime(const FILETIME* lpFileTime, LPWORD lpFatDate, LPWORD lpFatTime) {
  SYSTEMTIME t;
  if (!lpFatDate || !lpFatTime || !FileTimeToSystemTime(lpFileTime, &t))
    return win32::fail(ERROR_INVALID_PARAMETER);
  // The year field has seven bits: 1980 + 127 = 2107. Halving the seconds loses odd ones, so 59 is
  // stored as 29 and reads back as 58.
  if (t.wYear < 1980 || t.wYear > 2107) return win32::fail(ERROR_INVALID_PARAMETER);
  *lpFatDate = WORD(((t.wYear - 1980) << 9) | (t.wMonth << 5) | t.wDay);
  *lpFatTime = WORD((t.wHour << 11) | (t.wMinute << 5) | (t.wSecond / 2));
  return TRUE;
}

extern "C" BOOL DosDateTimeToFileTime(WORD wFatDate, WORD wFatTime, LPFILETIME lpFileTime) {
  SYSTEMTIME t = {};
  t.wYear = WORD(1980 + (wFatDate >> 9));
  t.wMonth = WORD((wFatDate >> 5) & 0x0F);
  t.wDay = WORD(wFatDate & 0x1F);
  t.wHour = WORD(wFatTime >> 11);
  t.wMinute = WORD((wFatTime >> 5) & 0x3F);
  t.wSecond = WORD((wFatTime & 0x1F) * 2);
  // A field out of range (month 0, 30 February, second 60) names no time: refused.
  return SystemTimeToFileTime(&t, lpFileTime);
}

extern "C" LONG CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2) {
  // Neither pointer is checked, so both must be valid. The comparison is unsigned over all 64
  // bits.
  const uint64_t a = win32::fileTimeTicks(*lpFileTime1);
  const uint64_t b = win32::fileTimeTicks(*lpFileTime2);
  return a < b ? -1 : a > b ? 1 : 0;
}

namespace win32 {

FILETIME fileTimeFromUnixTime(int64_t seconds, int64_t nanoseconds) {
  const int64_t kEpochSeconds = int64_t(kFileTimeUnixEpoch / kFileTimeTicksPerSecond);
  if (seconds < -kEpochSeconds) return fileTimeFromTicks(0);
  return fileTimeFromTicks(uint64_t(seconds + kEpochSeconds) * kFileTimeTicksPerSecond + uint64_t(nanoseconds / 100));
}

void unixTimeFromFileTime(const FILETIME& time, int64_t& seconds, int64_t& nanoseconds) {
  // Clearing the top bit keeps the count non-negative, so the subtraction cannot overflow.
  const int64_t ticks = int64_t(fileTimeTicks(time) & uint64_t(INT64_MAX)) - int64_t(kFileTimeUnixEpoch);
  const int64_t perSecond = int64_t(kFileTimeTicksPerSecond);
  // Rounds down before 1970 so nanoseconds stay non-negative: -1 tick gives second -1 and
  // 999999900 ns.
  seconds = ticks >= 0 ? ticks / perSecond : -((-ticks + perSecond - 1) / perSecond);
  nanoseconds = (ticks - seconds * perSecond) * 100;
}

}  // namespace win32
