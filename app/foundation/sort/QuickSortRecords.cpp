/*
 * Wraps the comparator function and its context in a lambda for the inlined template sort.
 */
#include "QuickSortRecords.h"

void QuickSortRecords(void* base, size_t count, size_t width, RecordComparator compare, void* context) {
  QuickSortRecordsWith(base, count, width,
                       [compare, context](const void* a, const void* b) { return compare(a, b, context); });
}
