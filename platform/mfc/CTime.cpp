/*
 * Turns calendar parts, Windows time structures and packed DOS stamps into seconds since 1970, and
 * those seconds back into parts or text. The constructors that take local parts end in one mktime
 * call, so summer-time rules are applied in a single place; a FILETIME skips it, being UTC
 * already. Moments are formatted by strftime, spans by a small formatter of their own.
 */
#include "CTime.h"

#include "timeapi.h"

namespace {
// mktime wants years from 1900 and months from 0, so March 2024 goes in as 124 and 2. It also
// carries parts out of range, making month 13 the next January, and returns -1 for a moment it
// cannot represent.
time_t fromLocalParts(int year, int month, int day, int hour, int minute, int second, int nDST) {
  struct tm parts {};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  parts.tm_isdst = nDST < 0 ? -1 : (nDST > 0 ? 1 : 0);
  return mktime(&parts);
}

CString formatTm(LPCSTR format, const struct tm& parts) {
  if (format == nullptr || *format == '\0') return CString();
  char buffer[512];
  // strftime returns 0 when the text does not fit the 512 bytes, and the result is then empty.
  size_t n = strftime(buffer, sizeof buffer, format, &parts);
  return CString(buffer, static_cast<int>(n));
}
}  // namespace

CTime CTime::GetCurrentTime() { return CTime(time(nullptr)); }

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int nDST)
    : m_time(fromLocalParts(year, month, day, hour, minute, second, nDST)) {}

CTime::CTime(const SYSTEMTIME& time, int nDST)
    : CTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond, nDST) {}

CTime::CTime(const FILETIME& time, int nDST) {
  // A FILETIME is UTC; the framework goes through local parts, which gives the same moment.
  (void)nDST;
  int64_t seconds = 0, nanoseconds = 0;
  win32::unixTimeFromFileTime(time, seconds, nanoseconds);
  m_time = static_cast<time_t>(seconds);
}

// Years since 1980, month and day are packed in 7, 4 and 5 bits; hour, minute and two-second steps
// in 5, 6 and 5. 0x5821 with 0x63C5 gives 2024-01-01 12:30:10.
CTime::CTime(WORD dosDate, WORD dosTime, int nDST)
    : CTime((dosDate >> 9) + 1980, (dosDate >> 5) & 0xF, dosDate & 0x1F, dosTime >> 11, (dosTime >> 5) & 0x3F,
            (dosTime & 0x1F) * 2, nDST) {}

struct tm CTime::local() const {
  struct tm parts {};
  localtime_r(&m_time, &parts);
  return parts;
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const {
  // Without a caller's buffer the result lives in one struct per thread, which the next such call
  // overwrites.
  static thread_local struct tm shared;
  struct tm* target = ptm ? ptm : &shared;
  return localtime_r(&m_time, target);
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const {
  static thread_local struct tm shared;
  struct tm* target = ptm ? ptm : &shared;
  return gmtime_r(&m_time, target);
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& time) const {
  struct tm parts = local();
  time.wYear = static_cast<WORD>(parts.tm_year + 1900);
  time.wMonth = static_cast<WORD>(parts.tm_mon + 1);
  time.wDayOfWeek = static_cast<WORD>(parts.tm_wday);
  time.wDay = static_cast<WORD>(parts.tm_mday);
  time.wHour = static_cast<WORD>(parts.tm_hour);
  time.wMinute = static_cast<WORD>(parts.tm_min);
  time.wSecond = static_cast<WORD>(parts.tm_sec);
  time.wMilliseconds = 0;
  return TRUE;
}

CString CTime::Format(LPCSTR format) const { return formatTm(format, local()); }

CString CTime::FormatGmt(LPCSTR format) const {
  struct tm parts {};
  gmtime_r(&m_time, &parts);
  return formatTm(format, parts);
}

// Each part is what remains after the larger units: 90061 seconds under %D %H:%M:%S give 1
// 01:01:01.
CString CTimeSpan::Format(LPCSTR format) const {
  CString out;
  for (const char* p = format ? format : ""; *p; ++p) {
    if (*p != '%' || p[1] == '\0') {
      out += *p;
      continue;
    }
    CString part;
    switch (*++p) {
      case 'D': part.Format("%ld", GetDays()); break;
      case 'H': part.Format("%02d", GetHours()); break;
      case 'M': part.Format("%02d", GetMinutes()); break;
      case 'S': part.Format("%02d", GetSeconds()); break;
      case '%': part = "%"; break;
      default: part = CString('%') + *p; break;
    }
    out += part;
  }
  return out;
}
