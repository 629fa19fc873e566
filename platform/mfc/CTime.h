// CTime and CTimeSpan: a moment in whole seconds since 1970 (UTC) with local-time parts,
// and a signed span of seconds, as the 4.2 framework has them. The parts and Format use the
// machine's local time zone, as on Windows.
// Deliberately absent: dates before 1970 (the framework could not hold them either).
#pragma once

#include <ctime>

#include "CString.h"

class CTimeSpan {
 public:
  CTimeSpan() = default;
  CTimeSpan(time_t seconds) : m_span(seconds) {}
  CTimeSpan(LONG days, int hours, int minutes, int seconds)
      : m_span(((static_cast<time_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}

  LONG GetDays() const { return static_cast<LONG>(m_span / (24 * 3600)); }
  LONG GetTotalHours() const { return static_cast<LONG>(m_span / 3600); }
  int GetHours() const { return static_cast<int>(GetTotalHours() - GetDays() * 24); }
  LONG GetTotalMinutes() const { return static_cast<LONG>(m_span / 60); }
  int GetMinutes() const { return static_cast<int>(GetTotalMinutes() - GetTotalHours() * 60); }
  LONG GetTotalSeconds() const { return static_cast<LONG>(m_span); }
  int GetSeconds() const { return static_cast<int>(m_span - GetTotalMinutes() * 60); }
  // %D days, %H %M %S the parts, %% a percent sign.
  CString Format(LPCSTR format) const;

  CTimeSpan operator-(CTimeSpan other) const { return m_span - other.m_span; }
  CTimeSpan operator+(CTimeSpan other) const { return m_span + other.m_span; }
  const CTimeSpan& operator+=(CTimeSpan other) { m_span += other.m_span; return *this; }
  const CTimeSpan& operator-=(CTimeSpan other) { m_span -= other.m_span; return *this; }
  BOOL operator==(CTimeSpan other) const { return m_span == other.m_span; }
  BOOL operator!=(CTimeSpan other) const { return m_span != other.m_span; }
  BOOL operator<(CTimeSpan other) const { return m_span < other.m_span; }
  BOOL operator>(CTimeSpan other) const { return m_span > other.m_span; }
  BOOL operator<=(CTimeSpan other) const { return m_span <= other.m_span; }
  BOOL operator>=(CTimeSpan other) const { return m_span >= other.m_span; }

 private:
  time_t m_span = 0;
};

class CTime {
 public:
  static CTime GetCurrentTime();

  CTime() = default;
  CTime(time_t time) : m_time(time) {}
  // Local time parts; nDST < 0 lets the C library decide whether summer time applies.
  CTime(int year, int month, int day, int hour, int minute, int second, int nDST = -1);
  CTime(const SYSTEMTIME& time, int nDST = -1);
  CTime(const FILETIME& time, int nDST = -1);
  CTime(WORD dosDate, WORD dosTime, int nDST = -1);

  time_t GetTime() const { return m_time; }
  int GetYear() const { return local().tm_year + 1900; }
  int GetMonth() const { return local().tm_mon + 1; }
  int GetDay() const { return local().tm_mday; }
  int GetHour() const { return local().tm_hour; }
  int GetMinute() const { return local().tm_min; }
  int GetSecond() const { return local().tm_sec; }
  int GetDayOfWeek() const { return local().tm_wday + 1; }  // 1 = Sunday
  struct tm* GetLocalTm(struct tm* ptm = nullptr) const;
  struct tm* GetGmtTm(struct tm* ptm = nullptr) const;
  BOOL GetAsSystemTime(SYSTEMTIME& time) const;

  // strftime codes, local time or UTC.
  CString Format(LPCSTR format) const;
  CString FormatGmt(LPCSTR format) const;

  CTimeSpan operator-(CTime other) const { return m_time - other.m_time; }
  CTime operator-(CTimeSpan span) const { return m_time - span.GetTotalSeconds(); }
  CTime operator+(CTimeSpan span) const { return m_time + span.GetTotalSeconds(); }
  const CTime& operator+=(CTimeSpan span) { m_time += span.GetTotalSeconds(); return *this; }
  const CTime& operator-=(CTimeSpan span) { m_time -= span.GetTotalSeconds(); return *this; }
  BOOL operator==(CTime other) const { return m_time == other.m_time; }
  BOOL operator!=(CTime other) const { return m_time != other.m_time; }
  BOOL operator<(CTime other) const { return m_time < other.m_time; }
  BOOL operator>(CTime other) const { return m_time > other.m_time; }
  BOOL operator<=(CTime other) const { return m_time <= other.m_time; }
  BOOL operator>=(CTime other) const { return m_time >= other.m_time; }

 private:
  struct tm local() const;
  time_t m_time = 0;
};
