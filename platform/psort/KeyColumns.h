// The key of a record: the bytes at the command's columns, compared as unsigned bytes.
//
// A record that ends inside the columns has a shorter key; a key that is a prefix of another
// sorts first, as in any byte-wise order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

struct KeyColumns {
  size_t first = 0;
  size_t last = SIZE_MAX;  // inclusive

  // The first eight key bytes as a big-endian number, zero-padded: prefixes that differ order
  // their keys as compare does; equal prefixes leave it to compare.
  uint64_t prefix(const uint8_t* record, size_t length) const {
    size_t keyBytes = keyLength(length);
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i) value = value << 8 | (i < keyBytes ? record[first + i] : 0);
    return value;
  }

  int compare(const uint8_t* a, size_t aLength, const uint8_t* b, size_t bLength) const {
    size_t aKey = keyLength(aLength);
    size_t bKey = keyLength(bLength);
    size_t common = aKey < bKey ? aKey : bKey;
    if (common > 0) {
      int order = memcmp(a + first, b + first, common);
      if (order != 0) return order;
    }
    return aKey < bKey ? -1 : (aKey > bKey ? 1 : 0);
  }

 private:
  size_t keyLength(size_t recordLength) const {
    if (recordLength <= first) return 0;
    size_t end = last == SIZE_MAX || last + 1 > recordLength ? recordLength : last + 1;
    return end - first;
  }
};
