// The names of the 104 service fields: the column name under which the job table, the update
// table and the list hold a field, and the caption that pages and messages show.
#pragma once

#include <cstdint>

using ServiceFieldId = int16_t;

class ServiceFieldNames {
 public:
  static constexpr int32_t kFieldCount = 104;
  // The column name of the field; an empty text for an id outside 0-103.
  static const char* GetFieldName(int32_t id);
  // The caption of the field; an empty text for an id outside 0-103.
  static const char* GetCaption(int32_t id);
  // The id whose column name is the given text (case-insensitive); -1 when none is.
  static int32_t FindFieldName(const char* name);
};
