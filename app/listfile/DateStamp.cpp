/*
 * Fills a three-field date from the computer's local clock, not from UTC.
 */
#include "DateStamp.h"

#include "windows.h"

void DateStamp::SetToday() {
  SYSTEMTIME today;
  GetLocalTime(&today);
  m_nYear = static_cast<int16_t>(today.wYear);
  m_nMonth = static_cast<int16_t>(today.wMonth);
  m_nDay = static_cast<int16_t>(today.wDay);
}
