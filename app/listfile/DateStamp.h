// A calendar date of three 16-bit fields, as the service and report code keep it.
//
// Nothing but a holder: no validation, no arithmetic, no formatting.
#pragma once

#include <cstdint>

class DateStamp {
 public:
  DateStamp() = default;

  // Today's local date: four-digit year, month 1-12, day 1-31.
  void SetToday();

  int16_t GetLeadingShort() const { return m_nYear; }
  int16_t GetMonth() const { return m_nMonth; }
  int16_t GetDay() const { return m_nDay; }

 private:
  int16_t m_nYear = 0;
  int16_t m_nMonth = 0;
  int16_t m_nDay = 0;
};
static_assert(sizeof(DateStamp) == 6, "a date stamp is three 16-bit fields");
