// The effective date of the Canadian data, read from the container's "info.txt": the line that
// holds "EFFECTIVE DATE:" carries year, month and day right after the label (the year where
// the number starts, leading blanks allowed; the month 5 and the day 8 characters later, as in
// 2013-06-14). The first such line whose three numbers are all positive is used; each number
// is read inside its line, and a year of more than four digits is no year.
#pragma once

struct CanadianDataDate {
  int month = -1;
  int day = -1;
  int year = -1;
};

// Reads the date lines of "info.txt" into date (kept as it was when no line holds the label).
// False when the container or the subfile cannot be opened.
bool ReadCanadianDataDate(const char* containerPath, CanadianDataDate* date);
// Month 1 to 12, day within the month (February 29 in leap years).
bool IsValidDataDate(const CanadianDataDate& date);
