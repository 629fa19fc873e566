// DATE: calendar conversions on both sides of 1899-12-30, the range limits, and the text forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ole2.h"
#include "stringapi.h"

namespace {

// Checks DATE conversions against known days in both directions, then refusals, rounding and text.
// A DATE counts days from 1899-12-30 with the time of day as its fraction. Before that day the
// whole part is negative but the fraction still counts forward from midnight, so 1899-12-29 06:00
// is -1.25 and not -0.75. The expected values throughout rest on this. Days of the week run from 0
// for Sunday to 6 for Saturday.
struct CalendarCase {
  WORD year, month, day, hour, minute, second;
  DATE date;
  WORD dayOfWeek;
};

// -2.75 is two days back, 28 December, then 0.75 of a day forward, 18:00. The rows for the years
// 100 and 9999 hold the first and last days of the range.
const CalendarCase kCalendar[] = {
    {1899, 12, 30, 0, 0, 0, 0.0, 6},
    {1899, 12, 31, 0, 0, 0, 1.0, 0},
    {1900, 1, 1, 12, 0, 0, 2.5, 1},
    {1899, 12, 29, 0, 0, 0, -1.0, 5},
    {1899, 12, 29, 6, 0, 0, -1.25, 5},
    {1899, 12, 28, 18, 0, 0, -2.75, 4},
    {1800, 1, 1, 0, 0, 0, -36522.0, 3},
    {100, 1, 1, 0, 0, 0, -657434.0, 5},
    {2000, 2, 29, 0, 0, 0, 36585.0, 2},
    {2026, 12, 26, 9, 30, 0, 46382.0 + 9.5 / 24, 6},
    {9999, 12, 31, 23, 59, 59, 2958465.0 + 86399.0 / 86400, 5},
};

TEST(VariantDate, SystemTimeAndDateConvertBothWays) {
  for (const CalendarCase& c : kCalendar) {
    // The third field of SYSTEMTIME is the day of the week. It stays 0 whatever the date, so the
    // conversion has to ignore it.
    SYSTEMTIME st = {c.year, c.month, 0, c.day, c.hour, c.minute, c.second, 0};
    DOUBLE value = 0;
    ASSERT_TRUE(SystemTimeToVariantTime(&st, &value)) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_NEAR(value, c.date, 1e-9) << c.year << "-" << c.month << "-" << c.day;

    SYSTEMTIME back = {};
    // Converts the table's date, not the value computed above, so an error in one direction cannot
    // hide one in the other.
    ASSERT_TRUE(VariantTimeToSystemTime(c.date, &back)) << c.date;
    EXPECT_EQ(back.wYear, c.year) << c.date;
    EXPECT_EQ(back.wMonth, c.month) << c.date;
    EXPECT_EQ(back.wDay, c.day) << c.date;
    EXPECT_EQ(back.wHour, c.hour) << c.date;
    EXPECT_EQ(back.wMinute, c.minute) << c.date;
    EXPECT_EQ(back.wSecond, c.second) << c.date;
    EXPECT_EQ(back.wDayOfWeek, c.dayOfWeek) << c.date;

    UDATE udate = {st, 0};
    DATE fromUdate = 0;
    EXPECT_EQ(VarDateFromUdate(&udate, 0, &fromUdate), S_OK);
    EXPECT_NEAR(fromUdate, c.date, 1e-9);
  }
}

TEST(VariantDate, InvalidDatesAreRefused) {
  // With the day of the week third, {2025, 2, 0, 29} is 29 February of a common year. 1900 is no
  // leap year either, unlike 2000 in kCalendar. The years 99 and 10000 give the days just outside
  // the range.
  const SYSTEMTIME invalid[] = {
      {2025, 2, 0, 29, 0, 0, 0, 0},  {2025, 13, 0, 1, 0, 0, 0, 0}, {99, 12, 0, 31, 0, 0, 0, 0},
      {10000, 1, 0, 1, 0, 0, 0, 0},  {2025, 1, 0, 1, 24, 0, 0, 0}, {1900, 2, 0, 29, 0, 0, 0, 0},
  };
  for (SYSTEMTIME st : invalid) {
    DOUBLE value;
    EXPECT_FALSE(SystemTimeToVariantTime(&st, &value)) << st.wYear << "-" << st.wMonth << "-" << st.wDay;
  }
  SYSTEMTIME out;
  // These two values lie one day beyond the last and first days of kCalendar.
  EXPECT_FALSE(VariantTimeToSystemTime(2958466.0, &out));
  EXPECT_FALSE(VariantTimeToSystemTime(-657435.0, &out));
  // NaN compares false with both limits, so a check that merely looks for values too small or too
  // large would let it through.
  EXPECT_FALSE(VariantTimeToSystemTime(NAN, &out));
}

TEST(VariantDate, RoundsToTheNearestSecondAcrossMidnight) {
  SYSTEMTIME st;
  // Half a millisecond before midnight of 1899-12-31 (after the epoch) and of 1899-12-29 (before it).
  ASSERT_TRUE(VariantTimeToSystemTime(1.0 + 86399.9995 / 86400, &st));
  // 23:59:59.9995 rounds up to a full day, which must carry into 1900-01-01 00:00 and not appear
  // as hour 24.
  EXPECT_EQ(st.wDay, 1);
  EXPECT_EQ(st.wMonth, 1);
  EXPECT_EQ(st.wHour, 0);
  ASSERT_TRUE(VariantTimeToSystemTime(-1.0 - 86399.9995 / 86400, &st));
  // The value is almost -2.0, which stands for 28 December, but the time belongs to the 29th, so
  // the carry goes forward to the 30th.
  EXPECT_EQ(st.wDay, 30);
  EXPECT_EQ(st.wMonth, 12);
  EXPECT_EQ(st.wYear, 1899);
}

TEST(VariantDate, TextForms) {
  struct Case {
    const char16_t* text;
    HRESULT result;
    DATE date;
  };
  // A time without a date falls on day 0, so 6:00 PM is 0.75. Slashed dates are month first:
  // 13/1/2025 is refused, not reread as day first.
  const Case cases[] = {
      {u"12/25/2025", S_OK, 46016.0},
      {u" 1/1/1900 12:00 PM ", S_OK, 2.5},
      {u"12/29/1899 6:00:00 am", S_OK, -1.25},
      {u"1899-12-28 18:00", S_OK, -2.75},
      {u"12/30/1899", S_OK, 0.0},
      {u"6:00 PM", S_OK, 0.75},
      {u"13/1/2025", DISP_E_TYPEMISMATCH, 0},
      {u"2/29/2025", DISP_E_TYPEMISMATCH, 0},
      {u"12:61", DISP_E_TYPEMISMATCH, 0},
      {u"13:00 PM", DISP_E_TYPEMISMATCH, 0},
      {u"", DISP_E_TYPEMISMATCH, 0},
      {u"tomorrow", DISP_E_TYPEMISMATCH, 0},
  };
  for (const Case& c : cases) {
    // No row expects -99, so a call that reports success without writing a value is caught.
    DATE value = -99;
    EXPECT_EQ(VarDateFromStr(c.text, 0, 0, &value), c.result) << win32::narrow1252(c.text);
    if (c.result == S_OK) {
      EXPECT_NEAR(value, c.date, 1e-9) << win32::narrow1252(c.text);
    }
  }
  DATE dayOnly;
  EXPECT_EQ(VarDateFromStr(u"12/29/1899 6:00", 0, VAR_DATEVALUEONLY, &dayOnly), S_OK);
  // Dropping the time cuts -1.25 toward zero; rounding down would give -2.0, the day before.
  EXPECT_EQ(dayOnly, -1.0);

  struct Written {
    DATE date;
    const char16_t* text;
  };
  // Day 0 is written as a time alone, and midnight on another day as a date alone.
  const Written written[] = {
      {0.0, u"12:00:00 AM"},
      {2.5, u"1/1/1900 12:00:00 PM"},
      {-1.25, u"12/29/1899 6:00:00 AM"},
      {-657434.0, u"1/1/100"},
      {2958465.0 + 86399.0 / 86400, u"12/31/9999 11:59:59 PM"},
  };
  for (const Written& w : written) {
    BSTR text = nullptr;
    ASSERT_EQ(VarBstrFromDate(w.date, 0, 0, &text), S_OK) << w.date;
    EXPECT_EQ(std::u16string(text), w.text) << w.date;
    DATE back;
    // Reading the text back shows that the shortened forms lose nothing: 1/1/100 must stay the
    // year 100.
    EXPECT_EQ(VarDateFromStr(text, 0, 0, &back), S_OK);
    EXPECT_NEAR(back, w.date, 1e-9);
    SysFreeString(text);
  }
}

}  // namespace
