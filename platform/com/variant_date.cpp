// DATE: days since 1899-12-30 with the time of day as the fraction. Before that day the
// integer part counts backwards but the fraction still counts forwards from midnight, so
// -1.25 is 1899-12-29 06:00 and the magnitude of the fraction is the time.
// Valid years are 100 to 9999, as on Windows. Times round to the nearest second.
#include <cctype>
#include <cmath>
#include <cstdio>

#include "oleauto.h"
#include "stringapi.h"
#include "variant_date_text.h"

namespace {

// Seconds in one DATE unit. It turns a time of day into a fraction in composeDate and back in
// splitDate.
constexpr double kSecondsPerDay = 86400.0;

// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // January and February count as months of the previous year, so a leap day falls at the end of
  // the computed year and needs no special case.
  y -= m <= 2;
  // Floor division: C++ rounds towards zero, which would put years below 0 in the wrong 400-year
  // era.
  long long era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of a year that starts on 1 March. For 30 December the month index is 9, giving (153 * 9 +
  // 2) / 5 = 275 days before the month, plus 29, so 304.
  unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Inverse of daysFromCivil: it finds the era, the year in the era, the March-based day of the
// year, then month and day.
void civilFromDays(long long z, int& y, unsigned& m, unsigned& d) {
  z += 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The subtractions take out the leap days that have passed, so the last day of a leap year
  // doesn't spill into the next year.
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long year = static_cast<long long>(yoe) + era * 400;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  // Month indexes 0 to 9 are March to December; 10 and 11 are January and February, for which the
  // next line adds back the year.
  m = mp + (mp < 10 ? 3 : -9);
  y = static_cast<int>(year + (m <= 2));
}

// Works out to -25569. Adding it to a DATE day number gives days since 1970-01-01, and subtracting
// it goes the other way.
const long long kEpochDays = daysFromCivil(1899, 12, 30);

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int daysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// The DATE of a calendar day number (days since the epoch) and seconds into that day.
DATE composeDate(long long dayNumber, double secondsOfDay) {
  // Day -1 at 06:00 is 21600 seconds, a fraction of 0.25. It is subtracted because the day is
  // negative, giving -1.25 and not -0.75.
  double fraction = secondsOfDay / kSecondsPerDay;
  return dayNumber >= 0 ? dayNumber + fraction : dayNumber - fraction;
}

// The month test must come before daysInMonth, which uses the month as a table index.
bool validDate(int year, int month, int day) {
  return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// Splits a DATE into calendar day number and whole seconds of that day; false when out of range.
bool splitDate(DATE date, long long& dayNumber, long long& seconds) {
  if (!std::isfinite(date)) return false;
  double whole = std::trunc(date);
  dayNumber = static_cast<long long>(whole);
  // Truncation goes towards zero, so -1.25 splits into day -1 and a magnitude of 0.25, which is
  // 21600 seconds.
  seconds = std::llround(std::fabs(date - whole) * kSecondsPerDay);
  // Rounding can reach a full day: -1.999999 gives 86400 seconds, which becomes midnight of day 0.
  // The carry adds 1 for negative days too, since time runs forwards in them.
  if (seconds >= 86400) {
    seconds -= 86400;
    dayNumber += 1;
  }
  int y;
  unsigned m, d;
  // The year is checked after the carry, so the last half second of 9999-12-31 is out of range.
  civilFromDays(dayNumber + kEpochDays, y, m, d);
  return y >= 100 && y <= 9999;
}

}  // namespace

extern "C" {

INT SystemTimeToVariantTime(LPSYSTEMTIME st, DOUBLE* pvtime) {
  if (!st || !pvtime) return FALSE;
  // wDayOfWeek and wMilliseconds are not read. On failure *pvtime is left as it was.
  if (!validDate(st->wYear, st->wMonth, st->wDay) || st->wHour > 23 || st->wMinute > 59 || st->wSecond > 59)
    return FALSE;
  long long dayNumber = daysFromCivil(st->wYear, st->wMonth, st->wDay) - kEpochDays;
  *pvtime = composeDate(dayNumber, st->wHour * 3600.0 + st->wMinute * 60.0 + st->wSecond);
  return TRUE;
}

INT VariantTimeToSystemTime(DOUBLE vtime, LPSYSTEMTIME st) {
  if (!st) return FALSE;
  long long dayNumber, seconds;
  // The fields are filled in only after the split succeeds, so a failed call leaves *st unchanged.
  if (!splitDate(vtime, dayNumber, seconds)) return FALSE;
  int y;
  unsigned m, d;
  civilFromDays(dayNumber + kEpochDays, y, m, d);
  st->wYear = static_cast<WORD>(y);
  st->wMonth = static_cast<WORD>(m);
  st->wDay = static_cast<WORD>(d);
  // 1970-01-01 was a Thursday.
  long long weekday = (dayNumber + kEpochDays + 4) % 7;
  // The remainder keeps the sign of a date before 1970. Day 0 gives -25565 % 7 = -1, which becomes
  // 6, a Saturday.
  st->wDayOfWeek = static_cast<WORD>(weekday < 0 ? weekday + 7 : weekday);
  st->wHour = static_cast<WORD>(seconds / 3600);
  st->wMinute = static_cast<WORD>(seconds / 60 % 60);
  st->wSecond = static_cast<WORD>(seconds % 60);
  st->wMilliseconds = 0;
  return TRUE;
}

HRESULT VarDateFromUdate(UDATE* pudateIn, ULONG dwFlags, DATE* pdateOut) {
  if (!pudateIn || !pdateOut) return E_INVALIDARG;
  SYSTEMTIME st = pudateIn->st;
  // The flags replace fields of the local copy before validation, so a time-only call accepts any
  // date fields and a date-only call any time fields.
  if (dwFlags & VAR_TIMEVALUEONLY) st.wYear = 1899, st.wMonth = 12, st.wDay = 30;
  if (dwFlags & VAR_DATEVALUEONLY) st.wHour = st.wMinute = st.wSecond = 0;
  DOUBLE value;
  if (!SystemTimeToVariantTime(&st, &value)) return E_INVALIDARG;
  *pdateOut = value;
  return S_OK;
}

HRESULT VarUdateFromDate(DATE dateIn, ULONG dwFlags, UDATE* pudateOut) {
  if (!pudateOut) return E_INVALIDARG;
  if (!VariantTimeToSystemTime(dateIn, &pudateOut->st)) return E_INVALIDARG;
  if (dwFlags & VAR_TIMEVALUEONLY) pudateOut->st.wYear = 1899, pudateOut->st.wMonth = 12, pudateOut->st.wDay = 30;
  if (dwFlags & VAR_DATEVALUEONLY) pudateOut->st.wHour = pudateOut->st.wMinute = pudateOut->st.wSecond = 0;
  const SYSTEMTIME& st = pudateOut->st;
  // Counted after the flags have been applied, with 1 January as 1. A time-only result is
  // 1899-12-30 and so gives 364.
  pudateOut->wDayOfYear =
      static_cast<USHORT>(daysFromCivil(st.wYear, st.wMonth, st.wDay) - daysFromCivil(st.wYear, 1, 1) + 1);
  return S_OK;
}

HRESULT VarDateFromStr(LPCOLESTR strIn, LCID, ULONG dwFlags, DATE* pdateOut) {
  if (!strIn || !pdateOut) return E_INVALIDARG;
  std::u16string_view wide(strIn);
  std::optional<DATE> date = com::dateFromText(win32::narrow1252(wide));
  if (!date) return DISP_E_TYPEMISMATCH;
  // Taken before either flag changes the value. For -1.25 the date alone is -1 and the time alone
  // 0.25; with both flags the result is 0.
  double whole = std::trunc(*date);
  if (dwFlags & VAR_DATEVALUEONLY) *date = whole;
  if (dwFlags & VAR_TIMEVALUEONLY) *date = std::fabs(*date - whole);
  *pdateOut = *date;
  return S_OK;
}

HRESULT VarBstrFromDate(DATE dateIn, LCID, ULONG, BSTR* pbstrOut) {
  if (!pbstrOut) return E_INVALIDARG;
  long long dayNumber, seconds;
  // Only the success of the split matters here: dateToText reports an out-of-range date as empty
  // text, while this function must return an error.
  if (!splitDate(dateIn, dayNumber, seconds)) return E_INVALIDARG;
  std::u16string text = win32::widen1252(com::dateToText(dateIn));
  *pbstrOut = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *pbstrOut ? S_OK : E_OUTOFMEMORY;
}

}  // extern "C"

namespace com {

namespace {

// A cursor over the text. A failed take or number leaves the position where it was, so the caller
// can try another form.
struct TextReader {
  std::string_view text;
  size_t at = 0;
  void skipBlanks() {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  }
  bool atEnd() const { return at >= text.size(); }
  bool take(char c) {
    if (at < text.size() && text[at] == c) {
      ++at;
      return true;
    }
    return false;
  }
  // A run of 1 to maxDigits digits.
  bool number(int& value, int maxDigits) {
    size_t start = at;
    value = 0;
    // Stops at maxDigits and leaves further digits unread, so a five-digit year fails at the next
    // separator. The limits of 2 and 4 used here also keep the value well inside an int.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < size_t(maxDigits))
      value = value * 10 + (text[at++] - '0');
    return at > start;
  }
};

bool readTime(TextReader& in, double& seconds) {
  int hour, minute, second = 0;
  if (!in.number(hour, 2) || !in.take(':') || !in.number(minute, 2)) return false;
  // Seconds are optional, but a second colon must be followed by them.
  if (in.take(':') && !in.number(second, 2)) return false;
  in.skipBlanks();
  std::string_view rest = in.text.substr(in.at);
  auto isMarker = [&](const char* marker) {
    return rest.size() >= 2 && std::toupper(static_cast<unsigned char>(rest[0])) == marker[0] &&
           std::toupper(static_cast<unsigned char>(rest[1])) == marker[1];
  };
  if (isMarker("AM") || isMarker("PM")) {
    if (hour < 1 || hour > 12) return false;
    bool afternoon = isMarker("PM");
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. With a marker, hours 0 and 13 or more
    // have already been refused.
    hour = hour % 12 + (afternoon ? 12 : 0);
    in.at += 2;
  }
  if (hour > 23 || minute > 59 || second > 59) return false;
  seconds = hour * 3600.0 + minute * 60.0 + second;
  return true;
}

}  // namespace

std::optional<DATE> dateFromText(std::string_view text) {
  TextReader in{text};
  in.skipBlanks();
  long long dayNumber = 0;
  double seconds = 0;
  size_t start = in.at;
  int first;
  bool haveDate = false;
  // The character after the first number decides what it was: a slash makes it a month, a dash a
  // year, and anything else sends the reader back to parse a time.
  if (in.number(first, 4)) {
    if (in.take('/')) {
      int day, year;
      if (!in.number(day, 2) || !in.take('/') || !in.number(year, 4)) return std::nullopt;
      // Years are taken as written, so a two-digit year is below 100 and fails.
      if (!validDate(year, first, day)) return std::nullopt;
      dayNumber = daysFromCivil(year, first, day) - kEpochDays;
      haveDate = true;
    } else if (in.take('-')) {
      int month, day;
      if (!in.number(month, 2) || !in.take('-') || !in.number(day, 2)) return std::nullopt;
      if (!validDate(first, month, day)) return std::nullopt;
      dayNumber = daysFromCivil(first, month, day) - kEpochDays;
      haveDate = true;
    } else {
      in.at = start;  // a time
    }
  }
  in.skipBlanks();
  bool haveTime = false;
  if (!in.atEnd()) {
    // Whatever follows the date must be a time; it is never skipped.
    if (!readTime(in, seconds)) return std::nullopt;
    haveTime = true;
  }
  in.skipBlanks();
  // Refuses trailing text as well as empty or blank input, which has neither a date nor a time.
  if (!in.atEnd() || (!haveDate && !haveTime)) return std::nullopt;
  return composeDate(dayNumber, seconds);
}

std::string dateToText(DATE date) {
  long long dayNumber, seconds;
  if (!splitDate(date, dayNumber, seconds)) return std::string();
  int y;
  unsigned m, d;
  civilFromDays(dayNumber + kEpochDays, y, m, d);
  char dateText[16], timeText[16];
  std::snprintf(dateText, sizeof dateText, "%u/%u/%d", m, d, y);
  int hour = static_cast<int>(seconds / 3600);
  // Hours 0 and 12 both print as 12, so 00:05:00 is "12:05:00 AM" and 13:05:00 is "1:05:00 PM".
  std::snprintf(timeText, sizeof timeText, "%d:%02d:%02d %s", hour % 12 == 0 ? 12 : hour % 12,
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60), hour < 12 ? "AM" : "PM");
  // Day 0 is "no date": only the time shows, as Automation shows it.
  if (dayNumber == 0) return timeText;
  // Midnight is left out when there is a date. On day 0 the line above has already returned it as
  // "12:00:00 AM".
  if (seconds == 0) return dateText;
  return std::string(dateText) + " " + timeText;
}

}  // namespace com
