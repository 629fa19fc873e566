// The built-in catalogue of the Canadian data tables: every table's name, kind, file and field
// layout, read-only and never freed.
//
// Kind 1 rows describe the fixed-length source records (position and width per field); kind 3
// rows the variable-length records of a container subfile, whose counted fields (types 2 and 3)
// are a length byte '0' + n followed by n characters and whose other fields are exactly their
// width. The rows are sorted by name ignoring case, then by kind; TableFindDescriptor bisects.
#pragma once

#include <cstddef>

enum FieldType {
  kFieldText = 1,
  kFieldCountedText = 2,
  kFieldCountedNumber = 3,
  kFieldFiller = 4,
  kFieldPostalCode = 5,
};

enum TableKind { kTableFixed = 1, kTableVariable = 3 };

struct FieldDescriptor {
  const char* name;  // null ends a field list
  int position;      // 1-based byte position in a fixed-length record
  int width;         // full width (kind 1) or largest width (kind 3)
  int type;          // FieldType
};

struct TableDescriptor {
  const char* name;
  int kind;  // TableKind
  const char* fileName;
  int recordLength;  // kind 1 only
  int granularity;   // kind 3 only: records start at multiples of it (0 reads as 1)
  const FieldDescriptor* fields;
};

// The longest record line a kind-3 table may hold, line feed included.
constexpr int kLongestVariableRecord = 255;

// The catalogue in its order; count rows.
const TableDescriptor* TableCatalogue(size_t* count);

// The row of (name ignoring case, kind), or null.
const TableDescriptor* TableFindDescriptor(const char* name, int kind);

// The number of fields of a descriptor; the index of a field by exact name, or -1.
int TableFieldCount(const TableDescriptor* descriptor);
int TableFieldIndex(const TableDescriptor* descriptor, const char* name);

// Whether a field is stored counted in a kind-3 record.
inline bool IsCountedField(const FieldDescriptor& field) {
  return field.type == kFieldCountedText || field.type == kFieldCountedNumber;
}
