// One field definition of the list-structure editor: name, type, size, the list field mapped to
// it and the sizes last given to it under each sized type, so that switching a field's type back
// and forth loses nothing.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct FieldDef {
  char name[12];       // zero-terminated, at most 10 characters
  int32_t type;        // 'C', 'N', 'F', 'D', 'L' or 'M'
  int32_t length;
  int32_t decimals;
  int32_t listFieldId;  // -1 when no list field is mapped to it
  int32_t offset;       // byte offset in the record when a list field maps to it
  int16_t lastCharacterLength;  // 0: none chosen yet
  int16_t lastNumericLength;
  int16_t lastFloatLength;
  int16_t lastNumericDecimals;
  int16_t lastFloatDecimals;
};
#pragma pack(pop)
static_assert(sizeof(FieldDef) == 42, "a field definition is 42 bytes");

// An empty definition: no name, Character, no list field.
FieldDef MakeEmptyFieldDef();
