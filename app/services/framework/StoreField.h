// StoreField: one row of a record's tag table: the element name of a field, how its value is
// written as element text, and where the value lives in the record. The readers and writers of
// the job store are driven by these tables, so a tag is spelled once for both directions.
#pragma once

#include <cstddef>

enum class StoreFieldKind {
  Flag8,         // a byte, "1" or "0"
  Flag16,        // a 16-bit flag, "1" or "0"
  Short,         // 16-bit integer, "%i"
  Long,          // 32-bit integer, "%li"
  Double,        // "%8.2f"
  JobNumber,     // a double, "%010.0f"
  WholeShort,    // 16-bit integer written as a job number, read through a double
  WholeLong,     // 32-bit integer, "%li", read through a double
  LongAsJobNumber,  // 32-bit integer written as a job number, read as "%li"
  Text,          // zero-terminated text of `width` bytes
  UnstoredText,  // a text whose element is written empty and never updated (a secret)
};

struct StoreField {
  const char* tag;
  StoreFieldKind kind;
  size_t offset;
  size_t width;  // bytes of a text field, terminator included
};

#define STORE_FIELD(Record, member, kind) \
  StoreField { #member, kind, offsetof(Record, member), sizeof(Record::member) }
