// In-place sort of fixed-width records with a three-way comparator and a context pointer.
//
// A non-recursive quicksort with median-of-three pivots and a selection sort for short ranges;
// it is not stable. It never allocates: pending ranges live on a fixed stack of 30, which is
// enough because the larger side is always the one deferred (fewer than 2^30 records).
// QuickSortRecordsWith is the same sort with the comparator inlined, for callers that know
// their comparison at compile time.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Negative, zero or positive as the first record sorts before, with or after the second.
typedef int (*RecordComparator)(const void* first, const void* second, void* context);

void QuickSortRecords(void* base, size_t count, size_t width, RecordComparator compare, void* context);

// Exchanges two records of width bytes.
inline void SwapRecords(char* first, char* second, size_t width) {
  if (first == second) return;
  // Eight bytes at a time, then the tail; the same exchange as byte by byte.
  for (; width >= 8; width -= 8, first += 8, second += 8) {
    uint64_t a, b;
    memcpy(&a, first, 8);
    memcpy(&b, second, 8);
    memcpy(first, &b, 8);
    memcpy(second, &a, 8);
  }
  for (; width > 0; --width, ++first, ++second) {
    char c = *first;
    *first = *second;
    *second = c;
  }
}

// The short-range sort: repeatedly moves the greatest of lo..hi to hi (of equal greatest
// records the first one found stays the candidate).
template <typename Compare>
void SelectionSortRecords(char* lo, char* hi, size_t width, Compare& compare) {
  while (hi > lo) {
    char* greatest = lo;
    for (char* p = lo + width; p <= hi; p += width)
      if (compare(p, greatest) > 0) greatest = p;
    SwapRecords(greatest, hi, width);
    hi -= width;
  }
}

template <typename Compare>
void QuickSortRecordsWith(void* base, size_t count, size_t width, Compare compare) {
  constexpr int kStackSize = 30;
  constexpr size_t kSelectionSortLimit = 8;
  if (count < 2 || width == 0) return;
  assert(count < (size_t(1) << kStackSize));
  char* lowStack[kStackSize];
  char* highStack[kStackSize];
  int top = 0;
  char* lo = static_cast<char*>(base);
  char* hi = lo + width * (count - 1);

  for (;;) {
    size_t size = static_cast<size_t>(hi - lo) / width + 1;
    if (size <= kSelectionSortLimit) {
      SelectionSortRecords(lo, hi, width, compare);
    } else {
      char* mid = lo + (size / 2) * width;
      if (compare(lo, mid) > 0) SwapRecords(lo, mid, width);
      if (compare(lo, hi) > 0) SwapRecords(lo, hi, width);
      if (compare(mid, hi) > 0) SwapRecords(mid, hi, width);

      char* loCursor = lo;
      char* hiCursor = hi;
      for (;;) {
        if (mid > loCursor) {
          do loCursor += width;
          while (loCursor < mid && compare(loCursor, mid) <= 0);
        }
        if (mid <= loCursor) {
          do loCursor += width;
          while (loCursor <= hi && compare(loCursor, mid) <= 0);
        }
        do hiCursor -= width;
        while (hiCursor > mid && compare(hiCursor, mid) > 0);
        if (hiCursor < loCursor) break;
        SwapRecords(loCursor, hiCursor, width);
        // The pivot travels with the record it was swapped with.
        if (mid == hiCursor) mid = loCursor;
      }

      // Skip the records equal to the pivot, which are already in place.
      hiCursor += width;
      if (mid < hiCursor) {
        do hiCursor -= width;
        while (hiCursor > mid && compare(hiCursor, mid) == 0);
      }
      if (mid >= hiCursor) {
        do hiCursor -= width;
        while (hiCursor > lo && compare(hiCursor, mid) == 0);
      }

      // Defer the larger side and continue with the smaller one, which bounds the stack.
      if (hiCursor - lo >= hi - loCursor) {
        if (lo < hiCursor) {
          lowStack[top] = lo;
          highStack[top] = hiCursor;
          ++top;
        }
        if (loCursor < hi) {
          lo = loCursor;
          continue;
        }
      } else {
        if (loCursor < hi) {
          lowStack[top] = loCursor;
          highStack[top] = hi;
          ++top;
        }
        if (lo < hiCursor) {
          hi = hiCursor;
          continue;
        }
      }
    }
    if (--top < 0) return;
    lo = lowStack[top];
    hi = highStack[top];
  }
}
