// The one place that turns a field definition into the descriptor a new table is created with:
// names are cut to the table format's ten characters and trimmed in the same way wherever a
// name is entered, compared or written, and sizes are kept within what the table's subtype
// can hold, so no value goes into a column of another name or silently nowhere.
#pragma once

#include <cstdint>

#include "FieldDescriptor.h"

struct FieldDef;
struct TableLimits;

constexpr int32_t kFieldNameLength = 10;
constexpr int32_t kFieldNameSize = 12;

// The name without surrounding blanks, cut to ten characters, then trimmed again.
void CutFieldName(const char* name, char (&out)[kFieldNameSize]);

// The descriptor of a field of a restructured table: C at most 254, D 8, L 1, M 10; N and F at
// most the subtype's numeric length, decimals that leave two places for the sign and point,
// and at most the subtype's decimals.
FieldDescriptor MakeClampedDescriptor(const FieldDef& def, const TableLimits& limits);

// The descriptor of a field copied as it stands: decimals only for N and F.
FieldDescriptor MakeCopiedDescriptor(const char* name, char type, int32_t length, int32_t decimals);
