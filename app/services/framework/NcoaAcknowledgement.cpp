#include "NcoaAcknowledgement.h"

#include <cstdlib>
#include <cstring>

#include "afxwin.h"

const char kNcoaProfileSection[] = "NCOA Section";
const char kNcoaAcknowledgementDate[] = "Acknowlegement Date";

namespace {

constexpr int kDaysUntilDue = 350;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1 March of year 0 of the proleptic Gregorian calendar: only differences matter.
long dayNumber(int year, int month, int day) {
  if (month <= 2) --year;
  long era = (year >= 0 ? year : year - 399) / 400;
  long yearOfEra = year - era * 400;
  long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra;
}

}  // namespace

bool IsNcoaAcknowledgementDue() {
  CWinApp* app = AfxGetApp();
  if (!app) return true;
  CString stored = app->GetProfileString(kNcoaProfileSection, kNcoaAcknowledgementDate);
  SYSTEMTIME now;
  GetLocalTime(&now);
  return IsNcoaAcknowledgementDue(stored, now);
}

bool IsNcoaAcknowledgementDue(LPCSTR storedDate, const SYSTEMTIME& now) {
  if (!storedDate || !*storedDate) return true;
  char text[20] = {};
  std::strncpy(text, storedDate, 19);

  // Month and day end at '/', the year at the next blank (a time may follow).
  char* rest = nullptr;
  const char* monthText = strtok_r(text, "/", &rest);
  const char* dayText = monthText ? strtok_r(nullptr, "/", &rest) : nullptr;
  const char* yearText = dayText ? strtok_r(nullptr, " ", &rest) : nullptr;
  if (!yearText) return true;
  int month = std::atoi(monthText), day = std::atoi(dayText), year = std::atoi(yearText);
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return true;

  // Calendar days, as date arithmetic on the local clock counts them (no daylight-saving hour).
  double stored = static_cast<double>(dayNumber(year, month, day));
  double current = static_cast<double>(dayNumber(now.wYear, now.wMonth, now.wDay)) +
                   (now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond) / 86400.0;
  long wholeDays = static_cast<long>(current - stored);  // cut towards zero
  return wholeDays > kDaysUntilDue;
}
