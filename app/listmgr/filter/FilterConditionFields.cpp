/*
 * Converts between a condition's stored image and its fields by copying bytes, which avoids
 * misaligned access to the packed layout.
 */
#include "FilterConditionFields.h"

#include <cstring>

FilterConditionFields ReadConditionFields(const FilterCondition& condition) {
  FilterConditionFields fields;
  std::memcpy(&fields, condition.image, sizeof fields);
  return fields;
}

FilterCondition MakeCondition(const FilterConditionFields& fields) {
  FilterCondition condition;
  std::memcpy(condition.image, &fields, sizeof fields);
  return condition;
}

FilterCondition MakeCondition(int32_t field, const char* value, int32_t op, int32_t connector, bool wholeWord) {
  FilterConditionFields fields;
  // Clears the text as well: strncpy writes at most 255 characters, so the last byte stays 0 and
  // ends the value.
  std::memset(&fields, 0, sizeof fields);
  fields.field = field;
  if (value) std::strncpy(fields.value, value, sizeof fields.value - 1);
  fields.wholeWord = wholeWord ? 1 : 0;
  fields.op = op;
  fields.connector = connector;
  return MakeCondition(fields);
}
