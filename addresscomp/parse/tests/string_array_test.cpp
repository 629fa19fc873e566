// cStringArray: growth, sizes and element assignment.
#include "cStringArray.h"

#include <gtest/gtest.h>

#include <new>

using proclib::cString;

namespace {

// Index 5 on an empty array needs six elements, more than the minimum of four, so the capacity
// becomes exactly 6. Index 6 then needs a seventh, and half again of 6 gives 9. The elements
// skipped on the way must read as empty text.
TEST(StringArray, GrowsByHalfAgainAndAtLeastFour) {
  cStringArray array;
  EXPECT_EQ(array.GetSize(), 0);
  array.SetAtGrow(5);
  EXPECT_EQ(array.GetSize(), 6);
  EXPECT_EQ(array.GetCapacity(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(array.ElementAt(i).GetText(), "");
  array.SetAt(5, "ELM");
  array.SetAtGrow(6);
  EXPECT_EQ(array.GetCapacity(), 9);
  EXPECT_EQ(array.GetSize(), 7);
  EXPECT_STREQ(array.ElementAt(5).GetText(), "ELM");
  cStringArray small;
  small.SetAtGrow(0);
  EXPECT_EQ(small.GetCapacity(), 4);
  cStringArray stepped;
  // A grow step replaces both the half-again rule and the minimum: 0 + 10 gives 10.
  stepped.SetGrowStep(10);
  stepped.SetAtGrow(0);
  EXPECT_EQ(stepped.GetCapacity(), 10);
}

TEST(StringArray, SetSizeFillsAndReleases) {
  cStringArray array;
  array.SetSize(3, cString("X"));
  EXPECT_EQ(array.GetSize(), 3);
  EXPECT_STREQ(array.ElementAt(2).GetText(), "X");
  array.SetAt(0, "A");
  array.SetSize(1);
  EXPECT_EQ(array.GetSize(), 1);
  EXPECT_STREQ(array.ElementAt(0).GetText(), "A");
  array.SetSize(0);
  EXPECT_EQ(array.GetSize(), 0);
  EXPECT_EQ(array.GetCapacity(), 0);
}

TEST(StringArray, SetAtStringTakesTheValueAsAssignmentDoes) {
  cStringArray array;
  array.SetSize(2);
  cString shared("MAIN ST", 0, true);
  array.SetAtString(0, shared);
  cString assigned;
  assigned.Assign(shared);
  EXPECT_STREQ(array.ElementAt(0).GetText(), "MAIN ST");
  // Sharing the buffer and copying it are both accepted. What counts is that SetAtString does the
  // same as Assign, so the two pointer comparisons are compared with each other.
  EXPECT_EQ(array.ElementAt(0).GetText() == shared.GetText(), assigned.GetText() == shared.GetText());
  array.SetAt(1, "ELM");
  EXPECT_STREQ(array.ElementAt(1).GetText(), "ELM");
}

TEST(StringArray, SizeBeyondTheAddressableThrowsInsteadOfEndingTheProcess) {
  cStringArray array;
  EXPECT_THROW(array.SetSize(0x1FFFFFFD), std::bad_alloc);
  // A failed SetSize must leave the array at its old size.
  EXPECT_EQ(array.GetSize(), 0);
  // This index needs 0x80000000 elements, one more than a signed 32-bit size can hold.
  EXPECT_THROW(array.SetAtGrow(0x7FFFFFFF), std::bad_alloc);
}

}  // namespace
