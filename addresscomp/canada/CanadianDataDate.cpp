/*
 * Reads the data's effective date from one text subfile of the container and checks dates against
 * the calendar. Reading and checking are separate steps: the reader accepts any positive numbers,
 * so month 13 passes it and fails only in the validity check.
 */
#include "CanadianDataDate.h"

#include <cstring>

#include "CanadaContainer.h"

namespace {

const char kDateLabel[] = "EFFECTIVE DATE:";
enum { kInfoLineLimit = 200, kMonthOffset = 5, kDayOffset = 8, kLongestYear = 4 };

// The decimal number at `at` of the line (leading blanks allowed when `blanks`), 0 when none
// starts there or it has more than `digits` digits.
int NumberAt(const char* line, size_t lineLength, size_t at, bool blanks, int digits) {
  if (at >= lineLength) return 0;
  while (blanks && at < lineLength && line[at] == ' ') ++at;
  // Too many digits give 0 rather than a shortened number: "20135" read with a limit of 4 is 0,
  // not 2013.
  int value = 0, count = 0;
  for (; at < lineLength && line[at] >= '0' && line[at] <= '9'; ++at) {
    if (++count > digits) return 0;
    value = value * 10 + (line[at] - '0');
  }
  return value;
}

}  // namespace

bool ReadCanadianDataDate(const char* containerPath, CanadianDataDate* date) {
  SubfileHandle* handle = ContainerOpen(containerPath, "r");
  if (!handle) return false;
  if (!ContainerOpenSubfile(handle, "info.txt")) {
    ContainerClose(handle);
    return false;
  }
  char line[kInfoLineLimit];
  while (ContainerGets(line, sizeof(line), handle)) {
    line[std::strcspn(line, "\r")] = '\0';
    line[std::strcspn(line, "\n")] = '\0';
    const char* label = std::strstr(line, kDateLabel);
    if (!label) continue;
    size_t lineLength = std::strlen(line);
    // sizeof counts the label's terminator, hence the - 1 to land just after the colon.
    size_t at = size_t(label - line) + sizeof(kDateLabel) - 1;
    // The month and day stand at fixed places after where the year starts.
    size_t yearAt = at;
    while (yearAt < lineLength && line[yearAt] == ' ') ++yearAt;
    date->year = NumberAt(line, lineLength, yearAt, false, kLongestYear);
    date->month = NumberAt(line, lineLength, yearAt + kMonthOffset, false, 2);
    date->day = NumberAt(line, lineLength, yearAt + kDayOffset, false, 2);
    // A labelled line with a missing number has already overwritten date, and the search goes on.
    // True therefore means only that the subfile was opened, not that a date was found.
    if (date->year > 0 && date->month > 0 && date->day > 0) break;
  }
  ContainerClose(handle);
  return true;
}

bool IsValidDataDate(const CanadianDataDate& date) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (date.year <= 0 || date.month < 1 || date.month > 12 || date.day < 1) return false;
  // By this rule 2000 is a leap year and 1900 is not.
  bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
  int days = kDays[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
  return date.day <= days;
}
