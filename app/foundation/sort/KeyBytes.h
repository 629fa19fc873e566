// Unsigned byte-wise comparison of two keys of the same length, as memcmp orders them,
// eight bytes at a time (as big-endian words) so that short keys need no library call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

inline int CompareKeyBytes(const void* first, const void* second, size_t length) {
  const unsigned char* a = static_cast<const unsigned char*>(first);
  const unsigned char* b = static_cast<const unsigned char*>(second);
  for (; length >= 8; length -= 8, a += 8, b += 8) {
    uint64_t x, y;
    memcpy(&x, a, 8);
    memcpy(&y, b, 8);
    if (x != y) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
      x = __builtin_bswap64(x);
      y = __builtin_bswap64(y);
#endif
      return x < y ? -1 : 1;
    }
  }
  for (; length > 0; --length, ++a, ++b)
    if (*a != *b) return *a < *b ? -1 : 1;
  return 0;
}
