// QSortWithContext and BSearchWithContext over fixed-width records.
#include "RecordSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

using namespace proclib;

namespace {

// Sorts and searches small records through a comparison that receives a context pointer, and
// checks the results against std::sort or against known positions. The key alone decides the
// order. The serial number tells records with equal keys apart, which shows which of them was
// moved or found.
struct Record {
  int32_t key;
  int32_t serial;
};

// The context counts the calls, to show it reaches the comparison.
int compareByKey(void* context, const void* a, const void* b) {
  ++*static_cast<int*>(context);
  int32_t ka = static_cast<const Record*>(a)->key, kb = static_cast<const Record*>(b)->key;
  // Comparing avoids the overflow that subtracting two distant int32_t keys could cause; ka > kb
  // supplies 1 or 0.
  return ka < kb ? -1 : ka > kb;
}

TEST(RecordSort, SortsEveryShape) {
  // A fixed seed gives the same records on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (size_t count : {0, 1, 2, 8, 9, 10, 100, 5000}) {
    // One distinct value makes all keys equal, three give long runs of duplicates, and a million
    // leave few repeats.
    for (int distinct : {1, 3, 1000000}) {
      std::vector<Record> records(count);
      for (size_t i = 0; i < count; ++i) records[i] = {int32_t(random() % distinct), int32_t(i)};
      std::vector<Record> expected = records;
      int calls = 0;
      QSortWithContext(records.data(), count, sizeof(Record), compareByKey, &calls);
      std::sort(expected.begin(), expected.end(), [](const Record& a, const Record& b) { return a.key < b.key; });
      // Neither sort promises to keep equal records in their order, so the serials may differ and
      // are not compared.
      for (size_t i = 0; i < count; ++i) ASSERT_EQ(records[i].key, expected[i].key) << count << "/" << distinct;
      // With no record or a single one there is nothing to compare, so calls may stay 0.
      if (count > 1) {
        EXPECT_GT(calls, 0);
      }
    }
  }
  // Already sorted and reversed input.
  std::vector<Record> ascending(1000), descending(1000);
  for (int i = 0; i < 1000; ++i) {
    ascending[size_t(i)] = {i, i};
    descending[size_t(i)] = {999 - i, i};
  }
  int calls = 0;
  QSortWithContext(ascending.data(), 1000, sizeof(Record), compareByKey, &calls);
  QSortWithContext(descending.data(), 1000, sizeof(Record), compareByKey, &calls);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(ascending[size_t(i)].key, i);
    EXPECT_EQ(descending[size_t(i)].key, i);
  }
}

TEST(RecordSort, ShortSortKeepsTheFirstOfEqualLargest) {
  // The largest record moves to the end; among equal largest ones the first found is moved.
  Record records[] = {{5, 0}, {5, 1}, {1, 2}};
  int calls = 0;
  // The second pointer addresses the last record itself, not the place behind it. The first 5
  // (serial 0) trades places with the 1 at the end, leaving serials 2, 1, 0; the remaining pair is
  // then already in order.
  ShortSortWithContext(reinterpret_cast<char*>(records), reinterpret_cast<char*>(records + 2), sizeof(Record),
                       compareByKey, &calls);
  EXPECT_EQ(records[0].key, 1);
  EXPECT_EQ(records[2].serial, 0);
  EXPECT_EQ(records[1].serial, 1);
}

TEST(RecordSort, BinarySearch) {
  std::vector<Record> records;
  for (int i = 0; i < 11; ++i) records.push_back({i * 10, i});
  int calls = 0;
  for (int i = 0; i < 11; ++i) {
    // The serial of -1 shows that the record returned comes from the array and is not the key
    // passed in.
    Record key = {i * 10, -1};
    auto* found = static_cast<Record*>(BSearchWithContext(&key, records.data(), records.size(), sizeof(Record),
                                                          compareByKey, &calls));
    ASSERT_NE(found, nullptr) << i;
    EXPECT_EQ(found->serial, i);
    // Falls between two keys, or beyond the last one when i is 10 (105 against 100).
    Record missing = {i * 10 + 5, -1};
    EXPECT_EQ(BSearchWithContext(&missing, records.data(), records.size(), sizeof(Record), compareByKey, &calls),
              nullptr);
  }
  Record key = {0, -1};
  // Key 0 is in the array, but a count of 0 means that no record may be looked at.
  EXPECT_EQ(BSearchWithContext(&key, records.data(), 0, sizeof(Record), compareByKey, &calls), nullptr);

  // With equal records, the first one probed wins: of four, the lower middle one (index 1).
  std::vector<Record> equal = {{7, 0}, {7, 1}, {7, 2}, {7, 3}};
  Record seven = {7, -1};
  auto* probed = static_cast<Record*>(BSearchWithContext(&seven, equal.data(), 4, sizeof(Record), compareByKey, &calls));
  ASSERT_NE(probed, nullptr);
  EXPECT_EQ(probed->serial, 1);
  // Of three records the middle one is index 1 as well.
  auto* probedOdd = static_cast<Record*>(BSearchWithContext(&seven, equal.data(), 3, sizeof(Record), compareByKey, &calls));
  EXPECT_EQ(probedOdd->serial, 1);
}

}  // namespace
