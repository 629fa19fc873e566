/*
 * Turns field names and definitions into zero-filled descriptors, either clamped to a table's
 * limits or copied as they stand. Both builders pass the name through CutFieldName, so a name has
 * the same form in each, and both give decimals to N and F alone.
 */
#include "FieldDescriptorRules.h"

#include <algorithm>
#include <cstring>

#include "FieldDef.h"
#include "FieldTable.h"
#include "TextKit.h"

namespace {

// A field name's blanks: what the user may type around it.
constexpr char kNameBlanks[] = " \t";

bool IsNumericType(int32_t type) { return type == 'N' || type == 'F'; }

}  // namespace

void CutFieldName(const char* name, char (&out)[kFieldNameSize]) {
  std::memset(out, 0, sizeof out);
  if (!name) return;
  name += std::strspn(name, kNameBlanks);
  std::strncpy(out, name, kFieldNameLength);
  // The cut can leave a blank at the end: "ABCDEFGHI JK" is cut to "ABCDEFGHI " and only this
  // second trim gives "ABCDEFGHI".
  textkit::TrimSet(out, kNameBlanks);
}

FieldDescriptor MakeClampedDescriptor(const FieldDef& def, const TableLimits& limits) {
  FieldDescriptor descriptor;
  std::memset(&descriptor, 0, sizeof descriptor);
  CutFieldName(def.name, descriptor.name);
  descriptor.type = def.type;
  int32_t length = def.length;
  int32_t decimals = 0;
  switch (def.type) {
    case 'C': length = std::min(length, 254); break;
    case 'D': length = std::min(length, 8); break;
    case 'L': length = std::min(length, 1); break;
    case 'M': length = std::min(length, 10); break;
    case 'N':
    case 'F':
      decimals = def.decimals;
      length = std::min(length, limits.maxNumericLength);
      // The length is clamped first because the decimals follow from it: with limits 19 and 15, an
      // N field of length 25 and 20 decimals gets length 19, decimals 17, then 15.
      if (length - decimals < 2 && length > 2) decimals = length - 2;
      decimals = std::min(decimals, limits.maxDecimals);
      break;
    default: break;
  }
  descriptor.length = length;
  descriptor.decimals = std::max(decimals, 0);
  return descriptor;
}

FieldDescriptor MakeCopiedDescriptor(const char* name, char type, int32_t length, int32_t decimals) {
  FieldDescriptor descriptor;
  std::memset(&descriptor, 0, sizeof descriptor);
  CutFieldName(name, descriptor.name);
  descriptor.type = type;
  descriptor.length = length;
  descriptor.decimals = IsNumericType(type) ? decimals : 0;
  return descriptor;
}
