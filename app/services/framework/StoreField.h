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

// A numbered array of 32-bit values inside a record: an element named tag holding one item
// element per value, named by itemFormat and the item's number from 0.
struct StoreArray {
  const char* tag;
  const char* itemFormat;
  size_t offset;
  int count;
};

#define STORE_ARRAY(Record, tag, member, itemFormat) \
  StoreArray { tag, itemFormat, offsetof(Record, member), int(sizeof(Record::member) / sizeof(int32_t)) }

struct StoreRecord;

// A record nested in another as a group element: its tag, its own layout, where it starts in
// the outer record and how many bytes a read clears first (0: the group holds some of the outer
// record's own fields, which the outer read has cleared).
struct StoreGroup {
  const char* tag;
  const StoreRecord* record;
  size_t offset;
  size_t size;
};

// How a record is laid out in its element: groups before its fields, its fields, its arrays and
// groups after its arrays, in this order. One reader, one writer of a new element and one
// updater of an element that holds the record follow it (JobStoreRecords.cpp).
struct StoreRecord {
  const StoreGroup* leadingGroups;
  size_t leadingGroupCount;
  const StoreField* fields;
  size_t fieldCount;
  const StoreArray* arrays;
  size_t arrayCount;
  const StoreGroup* trailingGroups;
  size_t trailingGroupCount;
};

#define STORE_TABLE(table) table, sizeof(table) / sizeof((table)[0])
#define STORE_NONE nullptr, 0
