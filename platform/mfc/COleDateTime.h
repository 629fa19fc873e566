// COleDateTime and COleDateTimeSpan: the automation DATE (days since 30 December 1899, the
// time of day as the fraction) with a status, as the framework's OLE date class has them.
// Conversions go through the COM layer's variant time calls, so dates agree with VARIANTs.
// Deliberately absent: locale-dependent parsing beyond the layer's VarDateFromStr.
#pragma once

#include "CString.h"
#include "CTime.h"
#include "oleauto.h"

class COleDateTimeSpan {
 public:
  enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTimeSpan() = default;
  COleDateTimeSpan(double span) : m_span(span) {}
  COleDateTimeSpan(LONG days, int hours, int minutes, int seconds) { SetDateTimeSpan(days, hours, minutes, seconds); }

  void SetDateTimeSpan(LONG days, int hours, int minutes, int seconds);
  DateTimeSpanStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeSpanStatus status) { m_status = status; }
  double GetTotalDays() const { return m_span; }
  double GetTotalHours() const { return m_span * 24; }
  double GetTotalMinutes() const { return m_span * 24 * 60; }
  double GetTotalSeconds() const { return m_span * 24 * 60 * 60; }
  LONG GetDays() const { return static_cast<LONG>(m_span); }
  LONG GetHours() const;
  LONG GetMinutes() const;
  LONG GetSeconds() const;
  operator double() const { return m_span; }

  COleDateTimeSpan operator+(const COleDateTimeSpan& other) const { return m_span + other.m_span; }
  COleDateTimeSpan operator-(const COleDateTimeSpan& other) const { return m_span - other.m_span; }
  COleDateTimeSpan operator-() const { return -m_span; }
  BOOL operator==(const COleDateTimeSpan& other) const { return m_span == other.m_span; }
  BOOL operator<(const COleDateTimeSpan& other) const { return m_span < other.m_span; }
  BOOL operator>(const COleDateTimeSpan& other) const { return m_span > other.m_span; }

  double m_span = 0;
  DateTimeSpanStatus m_status = valid;
};

class COleDateTime {
 public:
  enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

  static COleDateTime GetCurrentTime();

  COleDateTime() = default;
  COleDateTime(DATE date) : m_dt(date) {}
  COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
  }
  COleDateTime(const SYSTEMTIME& time);
  COleDateTime(const FILETIME& time);
  COleDateTime(time_t time);

  DateTimeStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeStatus status) { m_status = status; }
  // Each returns 0 on success and 1 (with the status invalid) for a date that does not exist.
  int SetDateTime(int year, int month, int day, int hour, int minute, int second);
  int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
  int SetTime(int hour, int minute, int second) { return SetDateTime(1899, 12, 30, hour, minute, second); }
  BOOL GetAsSystemTime(SYSTEMTIME& time) const;

  int GetYear() const { return part().wYear; }
  int GetMonth() const { return part().wMonth; }
  int GetDay() const { return part().wDay; }
  int GetHour() const { return part().wHour; }
  int GetMinute() const { return part().wMinute; }
  int GetSecond() const { return part().wSecond; }
  int GetDayOfWeek() const { return part().wDayOfWeek + 1; }  // 1 = Sunday
  int GetDayOfYear() const;
  operator DATE() const { return m_dt; }

  // Without a format: "m/d/yyyy h:mm:ss AM", the date alone at midnight and the time alone on
  // day 0, as the US locale prints variant dates. With one: the strftime codes.
  CString Format(LPCSTR format = nullptr) const;
  // FALSE, and the status invalid, when the text is no date.
  BOOL ParseDateTime(LPCSTR text, DWORD flags = 0, LCID lcid = 0);

  COleDateTime operator+(const COleDateTimeSpan& span) const { return COleDateTime(m_dt + span.m_span); }
  COleDateTime operator-(const COleDateTimeSpan& span) const { return COleDateTime(m_dt - span.m_span); }
  COleDateTimeSpan operator-(const COleDateTime& other) const { return COleDateTimeSpan(m_dt - other.m_dt); }
  const COleDateTime& operator+=(const COleDateTimeSpan& span) { m_dt += span.m_span; return *this; }
  const COleDateTime& operator-=(const COleDateTimeSpan& span) { m_dt -= span.m_span; return *this; }
  BOOL operator==(const COleDateTime& other) const { return m_dt == other.m_dt; }
  BOOL operator!=(const COleDateTime& other) const { return m_dt != other.m_dt; }
  BOOL operator<(const COleDateTime& other) const { return m_dt < other.m_dt; }
  BOOL operator>(const COleDateTime& other) const { return m_dt > other.m_dt; }
  BOOL operator<=(const COleDateTime& other) const { return m_dt <= other.m_dt; }
  BOOL operator>=(const COleDateTime& other) const { return m_dt >= other.m_dt; }

  DATE m_dt = 0;
  DateTimeStatus m_status = valid;

 private:
  SYSTEMTIME part() const;
};
