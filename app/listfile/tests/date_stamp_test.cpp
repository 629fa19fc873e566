// The three-field date record: empty when made, today's local date after SetToday.
#include <gtest/gtest.h>

#include "DateStamp.h"
#include "windows.h"

namespace {

TEST(DateStamp, StartsEmptyAndTakesTodaysLocalDate) {
  DateStamp stamp;
  EXPECT_EQ(0, stamp.GetLeadingShort());
  EXPECT_EQ(0, stamp.GetMonth());
  EXPECT_EQ(0, stamp.GetDay());
  SYSTEMTIME before, after;
  GetLocalTime(&before);
  stamp.SetToday();
  GetLocalTime(&after);
  bool sameDay = before.wDay == after.wDay;  // unless the test ran across midnight
  if (sameDay) {
    EXPECT_EQ(before.wYear, stamp.GetLeadingShort()) << "the year comes first, with four digits";
    EXPECT_EQ(before.wMonth, stamp.GetMonth());
    EXPECT_EQ(before.wDay, stamp.GetDay());
  }
}

}  // namespace
