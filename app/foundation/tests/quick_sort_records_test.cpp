// The record quicksort against std::sort over sizes around its thresholds, many duplicates,
// and widths that are not a multiple of anything.
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuickSortRecords.h"

namespace {

// Sorts fixed-width byte records in place through a callback and checks both their order and that
// no record is lost or altered. The key length reaches the comparator through the context pointer,
// so it must stay alive for the whole sort call. The first test sorts random records and checks
// key order, then contents; the second sorts distinct values that arrive ascending or descending
// and expects strict order.
int CompareKeyBytes(const void* a, const void* b, void* context) {
  return memcmp(a, b, *static_cast<size_t*>(context));
}

TEST(QuickSortRecords, MatchesStdSortOnKeys) {
  std::mt19937 random(42);
  // The 8 bytes behind the 5-byte key take no part in the comparison. With an alphabet of 2 there
  // are just 32 different keys, so 100 records must hold equal keys with differing tails.
  const size_t width = 13, keyLength = 5;
  size_t sizes[] = {0, 1, 2, 3, 7, 8, 9, 10, 31, 100, 1000, 20000};
  int alphabets[] = {2, 256};  // many equal keys, then mostly distinct ones
  for (size_t count : sizes) {
    for (int alphabet : alphabets) {
      std::vector<uint8_t> records(count * width);
      for (auto& byte : records) byte = uint8_t(random() % alphabet);
      std::vector<std::string> expected;
      for (size_t i = 0; i < count; ++i)
        expected.emplace_back(reinterpret_cast<const char*>(&records[i * width]), width);

      size_t context = keyLength;
      QuickSortRecords(records.data(), count, width, CompareKeyBytes, &context);

      std::vector<std::string> got;
      for (size_t i = 0; i < count; ++i) got.emplace_back(reinterpret_cast<const char*>(&records[i * width]), width);
      for (size_t i = 1; i < count; ++i)
        ASSERT_LE(got[i - 1].compare(0, keyLength, got[i], 0, keyLength), 0) << count << " records, at " << i;
      // Same records, only moved: compare as multisets.
      std::sort(expected.begin(), expected.end());
      std::sort(got.begin(), got.end());
      ASSERT_EQ(expected, got) << count << " records";
    }
  }
}

TEST(QuickSortRecords, SortedAndReversedInputs) {
  const size_t count = 5000, width = 4;
  for (bool reversed : {false, true}) {
    std::vector<uint8_t> records(count * width);
    for (size_t i = 0; i < count; ++i) {
      uint32_t value = uint32_t(reversed ? count - i : i);
      // Storing the high byte first makes memcmp order equal to numeric order: 255 is 00 00 00 FF
      // and sorts before 256, 00 00 01 00.
      for (int b = 0; b < 4; ++b) records[i * width + b] = uint8_t(value >> (24 - 8 * b));  // big-endian key
    }
    size_t context = width;
    QuickSortRecords(records.data(), count, width, CompareKeyBytes, &context);
    for (size_t i = 1; i < count; ++i) ASSERT_LT(memcmp(&records[(i - 1) * width], &records[i * width], width), 0);
  }
}

}  // namespace
