// BSearchWithContext, QSortWithContext and ShortSortWithContext (see RecordSort.h).
#include "RecordSort.h"

namespace proclib {

namespace {

// Ranges of at most this many records go to the selection sort.
constexpr size_t kShortRange = 8;
// Each pushed range is the larger part, and the sort goes on with a part at most half the size
// of the current one, so 30 entries hold any count below 2^30 records.
constexpr int kStackSize = 30;

void swapRecords(char* a, char* b, size_t width) {
  if (a == b) return;
  for (size_t i = 0; i < width; ++i) {
    char t = a[i];
    a[i] = b[i];
    b[i] = t;
  }
}

}  // namespace

void* BSearchWithContext(const void* key, const void* base, size_t count, size_t width,
                         RecordCompareWithContext compare, void* context) {
  const char* lo = static_cast<const char*>(base);
  while (count > 0) {
    // The middle record for an odd count, the lower middle one for an even count.
    size_t probe = (count - 1) / 2;
    const char* record = lo + probe * width;
    int result = compare(context, key, record);
    if (result == 0) return const_cast<char*>(record);
    if (result < 0) {
      count = probe;
    } else {
      lo = record + width;
      count -= probe + 1;
    }
  }
  return nullptr;
}

void ShortSortWithContext(char* lo, char* hi, size_t width, RecordCompareWithContext compare, void* context) {
  while (hi > lo) {
    char* largest = lo;
    for (char* p = lo + width; p <= hi; p += width)
      if (compare(context, p, largest) > 0) largest = p;
    swapRecords(largest, hi, width);
    hi -= width;
  }
}

void QSortWithContext(void* base, size_t count, size_t width, RecordCompareWithContext compare, void* context) {
  if (count < 2 || width == 0) return;
  char* loStack[kStackSize];
  char* hiStack[kStackSize];
  int depth = 0;

  char* lo = static_cast<char*>(base);
  char* hi = lo + width * (count - 1);
  for (;;) {
    size_t size = size_t(hi - lo) / width + 1;
    if (size <= kShortRange) {
      ShortSortWithContext(lo, hi, width, compare, context);
    } else {
      char* mid = lo + (size / 2) * width;
      if (compare(context, lo, mid) > 0) swapRecords(lo, mid, width);
      if (compare(context, lo, hi) > 0) swapRecords(lo, hi, width);
      if (compare(context, mid, hi) > 0) swapRecords(mid, hi, width);

      char* up = lo;
      char* down = hi;
      for (;;) {
        if (mid > up) {
          do up += width;
          while (up < mid && compare(context, up, mid) <= 0);
        }
        if (mid <= up) {
          do up += width;
          while (up <= hi && compare(context, up, mid) <= 0);
        }
        do down -= width;
        while (down > mid && compare(context, down, mid) > 0);
        if (down < up) break;
        swapRecords(up, down, width);
        // The partition value travels with the swap.
        if (mid == down) mid = up;
      }

      // Records equal to the partition value next to it need no further sorting.
      down += width;
      if (mid < down) {
        do down -= width;
        while (down > mid && compare(context, down, mid) == 0);
      }
      if (mid >= down) {
        do down -= width;
        while (down > lo && compare(context, down, mid) == 0);
      }

      // Now [lo, down] and [up, hi] are left. Go on with the smaller part, keep the larger.
      bool lowerIsLarger = down - lo >= hi - up;
      char* keepLo = lowerIsLarger ? lo : up;
      char* keepHi = lowerIsLarger ? down : hi;
      char* nextLo = lowerIsLarger ? up : lo;
      char* nextHi = lowerIsLarger ? hi : down;
      bool keepLeft = keepLo < keepHi;
      bool nextLeft = nextLo < nextHi;
      if (keepLeft && nextLeft && depth == kStackSize) {
        // Out of stack (only for counts of 2^30 records and more): finish the smaller part
        // here instead of keeping the larger one.
        ShortSortWithContext(nextLo, nextHi, width, compare, context);
        nextLeft = false;
      }
      if (keepLeft && nextLeft) {
        loStack[depth] = keepLo;
        hiStack[depth] = keepHi;
        ++depth;
      }
      if (nextLeft) {
        lo = nextLo;
        hi = nextHi;
        continue;
      }
      if (keepLeft) {
        lo = keepLo;
        hi = keepHi;
        continue;
      }
    }
    if (depth == 0) return;
    --depth;
    lo = loStack[depth];
    hi = hiStack[depth];
  }
}

}  // namespace proclib
