/*
 * Checks a table that keeps shared objects under integer handles, with a generation in the low
 * bits and the slot number above them. One test adds and removes an item repeatedly to run a
 * two-bit generation through its cycle. The other tries handles that were not given out, then
 * checks that an object found earlier outlives its removal.
 */
#include <gtest/gtest.h>

#include <set>

#include "handle_table.h"

namespace {

struct Item {
  int value;
};

// Two generation bits: a slot's generations run 1, 2, 3, 1, ... and never 0, so every handle a
// slot hands out differs from the one before it and none is 0.
TEST(HandleTable, ReusedSlotsSkipGenerationZeroAndRefuseOldHandles) {
  win32::HandleTable<Item, 2> table;
  std::set<uintptr_t> handles;
  uintptr_t previous = 0;
  for (int round = 0; round < 7; ++round) {
    uintptr_t handle = table.add(std::make_shared<Item>(Item{round}));
    SCOPED_TRACE(round);
    EXPECT_NE(handle & 3, 0u);
    EXPECT_EQ(handle >> 2, 1u);  // always the one slot
    EXPECT_NE(handle, previous);
    ASSERT_NE(table.find(handle), nullptr);
    EXPECT_EQ(table.find(handle)->value, round);
    // Only the handle just before is tried, because older values come round again.
    if (previous) {
      EXPECT_EQ(table.find(previous), nullptr);
    }
    EXPECT_NE(table.remove(handle), nullptr);
    EXPECT_EQ(table.remove(handle), nullptr);
    handles.insert(handle);
    previous = handle;
  }
  // Slot 1 gives 5, 6, 7 and then 5 again, so seven rounds yield three distinct handles.
  EXPECT_EQ(handles.size(), 3u);
  EXPECT_EQ(table.size(), 0u);
}

TEST(HandleTable, ForgedHandlesFindNothingAndLookupsKeepObjectsAlive) {
  win32::HandleTable<Item> table;
  uintptr_t first = table.add(std::make_shared<Item>(Item{1}));
  uintptr_t second = table.add(std::make_shared<Item>(Item{2}));
  for (uintptr_t forged : {uintptr_t(0), uintptr_t(1), first + 1, second + (uintptr_t(1) << 16), ~uintptr_t(0)}) {
    SCOPED_TRACE(forged);
    EXPECT_EQ(table.find(forged), nullptr);
    EXPECT_EQ(table.remove(forged), nullptr);
  }
  // This shared pointer keeps the item alive after the table lets go of it.
  std::shared_ptr<Item> held = table.find(first);
  EXPECT_EQ(table.remove(first)->value, 1);
  EXPECT_EQ(held->value, 1);
  EXPECT_EQ(table.size(), 1u);
  ASSERT_EQ(table.all().size(), 1u);
  EXPECT_EQ(table.all()[0]->value, 2);
}

}  // namespace
