// The fields of one stored filter condition. The list-file facade keeps a condition as its
// 269-byte image and never looks inside; the filter reads and writes the image through this
// record, packed and little-endian as the "FilterOptions" stream holds it.
#pragma once

#include <cstdint>

#include "RecordFilterBase.h"

#pragma pack(push, 1)
struct FilterConditionFields {
  int32_t field;       // list field id, or RecordFilter::kRecordNumberField / kDeletedRecordsField
  char value[256];     // zero-terminated comparison text
  uint8_t wholeWord;   // 1: text operators compare the whole field text
  int32_t op;          // RecordFilter operator code
  int32_t connector;   // 0 none (first condition), 1 AND, 2 OR
};
#pragma pack(pop)
static_assert(sizeof(FilterConditionFields) == sizeof(FilterCondition), "a condition's fields fill its image");
#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the stored conditions are little-endian and are copied as they lie in memory"
#endif

FilterConditionFields ReadConditionFields(const FilterCondition& condition);
FilterCondition MakeCondition(const FilterConditionFields& fields);
// A condition with the given parts; the value is cut to 255 characters.
FilterCondition MakeCondition(int32_t field, const char* value, int32_t op, int32_t connector, bool wholeWord = false);
