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

// The partition step of the sort, around the pivot at mid (which moves when it is exchanged).
// The cursors meet the records in this order: the lower cursor steps up (passing over the
// pivot) to the next record greater than the pivot, or past hi; the upper cursor steps down to
// the next record not greater than it, or to the pivot, or once when it is at or next to the
// pivot; while the cursors have not crossed, their records are exchanged.
//
// Which records are greater than the pivot is worked out 64 at a time into a word of bits, with
// no jump on the answers, and the cursors move by finding bits; so the cost no longer depends
// on how well the processor guesses each comparison. The cursors end exactly where stepping
// record by record would leave them: a record's bit is used only while no exchange has touched
// it, because exchanges happen only at the cursors and the cursors never come back over the
// records they left, except for the last exchanged ones, which bound the search instead (the
// lower cursor stops at the greater record it left behind the upper one, the upper cursor at
// the one not greater it left behind the lower one).
template <typename Compare>
void PartitionRecords(char* lo, size_t size, size_t width, Compare& compare, char*& mid, char*& loCursor,
                      char*& hiCursor) {
  constexpr size_t kWordBits = 64;
  ptrdiff_t pivot = static_cast<ptrdiff_t>((mid - lo) / width);
  auto greaterWord = [&](size_t word) {
    size_t first = word * kWordBits;
    size_t last = first + kWordBits < size ? first + kWordBits : size;
    uint64_t bits = 0;
    const char* record = lo + first * width;
    for (size_t i = first; i < last; ++i, record += width)
      bits |= uint64_t(compare(record, mid) > 0) << (i - first);
    if (static_cast<size_t>(pivot) >= first && static_cast<size_t>(pivot) < last)
      bits &= ~(uint64_t(1) << (pivot - first));  // the pivot is never greater than itself
    return bits;
  };
  size_t lowerWord = SIZE_MAX, upperWord = SIZE_MAX;
  uint64_t lowerBits = 0, upperBits = 0;

  ptrdiff_t lower = 0, upper = static_cast<ptrdiff_t>(size) - 1;
  ptrdiff_t lowerLimit = static_cast<ptrdiff_t>(size);  // where the lower cursor stops at the latest
  ptrdiff_t upperLimit = 0;                             // where the upper cursor stops at the latest
  for (;;) {
    // The lower cursor: the next greater record above it, below its limit.
    ptrdiff_t next = lower + 1;
    for (;;) {
      if (next >= lowerLimit) {
        next = lowerLimit;
        break;
      }
      size_t word = static_cast<size_t>(next) / kWordBits;
      if (word != lowerWord) {
        lowerBits = greaterWord(word);
        lowerWord = word;
      }
      uint64_t found = lowerBits & (~uint64_t(0) << (static_cast<size_t>(next) % kWordBits));
      if (found) {
        next = static_cast<ptrdiff_t>(word * kWordBits) + __builtin_ctzll(found);
        if (next > lowerLimit) next = lowerLimit;
        break;
      }
      next = static_cast<ptrdiff_t>((word + 1) * kWordBits);
    }
    lower = next;

    // The upper cursor: one step when it is at or next to the pivot, else the next record below
    // it that is not greater (the pivot at the latest), above its limit.
    next = upper - 1;
    if (next > pivot) {
      for (;;) {
        if (next <= upperLimit) {
          next = upperLimit;
          break;
        }
        size_t word = static_cast<size_t>(next) / kWordBits;
        if (word != upperWord) {
          upperBits = greaterWord(word);
          upperWord = word;
        }
        size_t bit = static_cast<size_t>(next) % kWordBits;
        uint64_t below = bit == kWordBits - 1 ? ~uint64_t(0) : (uint64_t(1) << (bit + 1)) - 1;
        uint64_t found = ~upperBits & below;
        if (found) {
          next = static_cast<ptrdiff_t>(word * kWordBits + kWordBits - 1) - __builtin_clzll(found);
          if (next < upperLimit) next = upperLimit;
          break;
        }
        next = static_cast<ptrdiff_t>(word * kWordBits) - 1;
      }
    }
    upper = next;

    if (upper < lower) break;
    SwapRecords(lo + lower * width, lo + upper * width, width);
    // The pivot travels with the record it was swapped with.
    if (pivot == upper) {
      pivot = lower;
      mid = lo + pivot * width;
    }
    lowerLimit = upper;
    upperLimit = lower;
  }
  loCursor = lo + lower * width;
  hiCursor = lo + upper * width;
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

      char* loCursor;
      char* hiCursor;
      PartitionRecords(lo, size, width, compare, mid, loCursor, hiCursor);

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
