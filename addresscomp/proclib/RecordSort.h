// Search and sort over arrays of fixed-width records with a caller context.
//
// QSortWithContext is the classic run-time quicksort with a context argument (median of three,
// selection sort for ranges of up to 8 records, an explicit stack of 30 ranges, no allocation);
// BSearchWithContext is its matching bisection search. Neither is a stable sort or search: with
// several equal records, the search returns the first one it probes.
#pragma once

#include <cstddef>

namespace proclib {

typedef int (*RecordCompareWithContext)(void* context, const void* a, const void* b);

// compare is called as compare(context, key, record).
void* BSearchWithContext(const void* key, const void* base, size_t count, size_t width,
                         RecordCompareWithContext compare, void* context);

// compare is called as compare(context, a, b).
void QSortWithContext(void* base, size_t count, size_t width, RecordCompareWithContext compare, void* context);

// Selection sort of the records [lo, hi] (both inclusive), used by QSortWithContext.
void ShortSortWithContext(char* lo, char* hi, size_t width, RecordCompareWithContext compare, void* context);

}  // namespace proclib
