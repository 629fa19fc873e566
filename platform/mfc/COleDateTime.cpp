/*
 * Converts between calendar parts, system times, text and the DATE number, and splits spans into
 * hours, minutes and seconds. The constructors from SYSTEMTIME, FILETIME and time_t end in
 * SetDateTime, which checks the parts and sets value and status together. Reading goes the other
 * way through part(), which the getters and Format share. A failed conversion leaves m_dt at 0
 * with the status invalid.
 */
#include "COleDateTime.h"

#include <cmath>

#include "stringapi.h"

namespace {
constexpr double kSecondsPerDay = 24.0 * 60 * 60;

int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}
}  // namespace

void COleDateTimeSpan::SetDateTimeSpan(LONG days, int hours, int minutes, int seconds) {
  m_span = days + (hours * 3600.0 + minutes * 60.0 + seconds) / kSecondsPerDay;
  m_status = valid;
}

// The parts of a span count whole seconds, rounded, as the framework does.
LONG COleDateTimeSpan::GetHours() const {
  // Rounding to whole seconds comes before the split, so a binary fraction just under a full hour
  // is not cut down to the hour before. A span of -1.5 days gives 129600 seconds, 36 hours, 12
  // after the modulus, and -12 with the sign put back.
  double seconds = std::round(std::fabs(m_span) * kSecondsPerDay);
  return static_cast<LONG>(std::fmod(seconds / 3600, 24)) * (m_span < 0 ? -1 : 1);
}
LONG COleDateTimeSpan::GetMinutes() const {
  double seconds = std::round(std::fabs(m_span) * kSecondsPerDay);
  return static_cast<LONG>(std::fmod(seconds / 60, 60)) * (m_span < 0 ? -1 : 1);
}
LONG COleDateTimeSpan::GetSeconds() const {
  double seconds = std::round(std::fabs(m_span) * kSecondsPerDay);
  return static_cast<LONG>(std::fmod(seconds, 60)) * (m_span < 0 ? -1 : 1);
}

COleDateTime COleDateTime::GetCurrentTime() { return COleDateTime(time(nullptr)); }

COleDateTime::COleDateTime(const SYSTEMTIME& time) {
  SetDateTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}

COleDateTime::COleDateTime(const FILETIME& time) {
  FILETIME local{};
  SYSTEMTIME parts{};
  // A FILETIME is in UTC, so it is moved to local time before it is split into parts.
  if (FileTimeToLocalFileTime(&time, &local) && FileTimeToSystemTime(&local, &parts))
    *this = COleDateTime(parts);
  else
    m_status = invalid;
}

COleDateTime::COleDateTime(time_t time) {
  CTime moment(time);
  SYSTEMTIME parts{};
  moment.GetAsSystemTime(parts);
  *this = COleDateTime(parts);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
  // The month test stands before daysInMonth, which uses the month as an array index; && stops
  // there for month 0 or 13.
  bool ok = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
            day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
            second >= 0 && second <= 59;
  SYSTEMTIME parts{};
  parts.wYear = static_cast<WORD>(year);
  parts.wMonth = static_cast<WORD>(month);
  parts.wDay = static_cast<WORD>(day);
  parts.wHour = static_cast<WORD>(hour);
  parts.wMinute = static_cast<WORD>(minute);
  parts.wSecond = static_cast<WORD>(second);
  double date = 0;
  if (ok && SystemTimeToVariantTime(&parts, &date)) {
    m_dt = date;
    m_status = valid;
    return 0;
  }
  m_dt = 0;
  m_status = invalid;
  return 1;
}

SYSTEMTIME COleDateTime::part() const {
  SYSTEMTIME parts{};
  // Without a valid status the parts stay zero, so GetYear and GetDayOfYear then return 0.
  if (m_status == valid) VariantTimeToSystemTime(m_dt, &parts);
  return parts;
}

BOOL COleDateTime::GetAsSystemTime(SYSTEMTIME& time) const {
  if (m_status != valid) return FALSE;
  return VariantTimeToSystemTime(m_dt, &time) ? TRUE : FALSE;
}

int COleDateTime::GetDayOfYear() const {
  SYSTEMTIME parts = part();
  int day = parts.wDay;
  // Adds the full months before this one: 1 March 2024 is 1 + 31 + 29 = 61.
  for (int m = 1; m < parts.wMonth; ++m) day += daysInMonth(parts.wYear, m);
  return day;
}

CString COleDateTime::Format(LPCSTR format) const {
  if (m_status == null) return CString();
  if (m_status == invalid) return CString("Invalid DateTime");
  SYSTEMTIME parts = part();
  if (format == nullptr) {
    CString date, time;
    date.Format("%d/%d/%d", parts.wMonth, parts.wDay, parts.wYear);
    // Hours 0 and 12 both print as 12, and 13 prints as 1.
    int hour12 = parts.wHour % 12 == 0 ? 12 : parts.wHour % 12;
    time.Format("%d:%02d:%02d %s", hour12, parts.wMinute, parts.wSecond, parts.wHour < 12 ? "AM" : "PM");
    bool hasTime = parts.wHour || parts.wMinute || parts.wSecond;
    bool hasDate = std::floor(m_dt) != 0;
    // The time is tested first, so midnight on day 0 still prints as a date, 12/30/1899, and not
    // as an empty string.
    if (!hasTime) return date;
    if (!hasDate) return time;
    return date + " " + time;
  }
  struct tm tmParts {};
  tmParts.tm_year = parts.wYear - 1900;
  tmParts.tm_mon = parts.wMonth - 1;
  tmParts.tm_mday = parts.wDay;
  tmParts.tm_hour = parts.wHour;
  tmParts.tm_min = parts.wMinute;
  tmParts.tm_sec = parts.wSecond;
  tmParts.tm_wday = parts.wDayOfWeek;
  tmParts.tm_yday = GetDayOfYear() - 1;
  char buffer[512];
  // strftime returns 0 when the result does not fit the buffer, and the text is then empty.
  size_t n = strftime(buffer, sizeof buffer, format, &tmParts);
  return CString(buffer, static_cast<int>(n));
}

BOOL COleDateTime::ParseDateTime(LPCSTR text, DWORD flags, LCID lcid) {
  std::u16string wide = win32::widen1252(std::string_view(text ? text : ""));
  DATE date = 0;
  if (text == nullptr || FAILED(VarDateFromStr(reinterpret_cast<LPCOLESTR>(wide.c_str()), lcid, flags, &date))) {
    m_dt = 0;
    m_status = invalid;
    return FALSE;
  }
  m_dt = date;
  m_status = valid;
  return TRUE;
}
