/*
 * Turns a SuggestionRecord into one short heap text and back; the text takes far less room than
 * the record. Both directions walk kPackedFields, which makes the table's order and sizes the
 * format itself: text packed under one order cannot be read under another. PackSuggestion leaves
 * its source as it is, while UnpackSuggestion uses the packed text up, so a PackedSuggestion
 * yields its fields once.
 */
#include "PackedSuggestion.h"

#include <cstddef>
#include <cstring>

namespace {

struct PackedField {
  size_t offset;
  size_t size;  // the array, terminator included
};

#define FIELD(name) {offsetof(SuggestionRecord, name), sizeof(SuggestionRecord::name)}
// Primary low, house number and primary high stand side by side, as do the unit numbers, so equal
// neighbours shrink to a single mark.
const PackedField kPackedFields[] = {
    FIELD(preDirection), FIELD(streetName), FIELD(suffix), FIELD(postDirection), FIELD(primaryLow),
    FIELD(houseNumber), FIELD(primaryHigh), FIELD(primaryOddEven), FIELD(zip), FIELD(plus4Low), FIELD(plus4High),
    FIELD(firmName), FIELD(unitLow), FIELD(unitNumber), FIELD(unitHigh), FIELD(unitDesignator), FIELD(unitOddEven)};
#undef FIELD
static_assert(sizeof kPackedFields / sizeof kPackedFields[0] == 17, "the packed fields");

const char* FieldOf(const SuggestionRecord& record, const PackedField& field) {
  return reinterpret_cast<const char*>(&record) + field.offset;
}
char* FieldOf(SuggestionRecord& record, const PackedField& field) {
  return reinterpret_cast<char*>(&record) + field.offset;
}

bool IsBlankField(const char* text, size_t length) {
  for (size_t i = 0; i < length; ++i)
    if (text[i] != ' ') return false;
  return true;
}

}  // namespace

PackedSuggestion PackSuggestion(const SuggestionRecord& record) {
  char text[kPackedTextLimit + 1];
  size_t used = 0;
  const char* previous = nullptr;
  size_t previousLength = 0;
  for (const PackedField& field : kPackedFields) {
    const char* value = FieldOf(record, field);
    size_t length = strnlen(value, field.size - 1);
    const char* written = value;
    size_t writtenLength = length;
    if (IsBlankField(value, length)) {
      writtenLength = 0;
    } else if (length > 1 && previous && length == previousLength && std::memcmp(value, previous, length) == 0) {
      static const char kRepeat[] = {char(kPackedRepeatMark)};
      written = kRepeat;
      writtenLength = 1;
    }
    // With the present arrays neither limit is reached: 195 characters and 17 marks make 212 bytes
    // at most.
    if (used + writtenLength + 1 > kPackedTextLimit) writtenLength = 0;
    if (used + 1 > kPackedTextLimit) break;
    std::memcpy(text + used, written, writtenLength);
    used += writtenLength;
    text[used++] = char(kPackedFieldMark);
    previous = value;
    previousLength = length;
  }
  while (used > 0 && static_cast<unsigned char>(text[used - 1]) == kPackedFieldMark) --used;
  PackedSuggestion packed;
  packed.place = record.place;
  packed.text.reset(new char[used + 1]);
  std::memcpy(packed.text.get(), text, used);
  packed.text[used] = '\0';
  return packed;
}

void UnpackSuggestion(PackedSuggestion& packed, SuggestionRecord& record) {
  // The zeroed arrays supply the terminators: the copies below write at most size - 1 bytes and
  // rely on the last byte staying zero.
  std::memset(&record, 0, sizeof record);
  record.place = packed.place;
  const char* at = packed.text ? packed.text.get() : "";
  const char* previous = "";
  for (const PackedField& field : kPackedFields) {
    const char* end = std::strchr(at, char(kPackedFieldMark));
    size_t length = end ? size_t(end - at) : std::strlen(at);
    char* value = FieldOf(record, field);
    if (length == 1 && static_cast<unsigned char>(at[0]) == kPackedRepeatMark) {
      std::strncpy(value, previous, field.size - 1);
    } else if (length >= field.size) {
      std::strncpy(value, "...", field.size - 1);
    } else {
      std::memcpy(value, at, length);
    }
    // Points at the restored text, not at the mark, so a chain of repeats works: 120, mark, mark
    // gives 120 in primaryLow, houseNumber and primaryHigh.
    previous = value;
    if (!end) {
      // Trailing marks were dropped, so from here on the position rests on the terminator and the
      // remaining fields read as empty.
      at += length;
      continue;
    }
    at = end + 1;
  }
  packed.text.reset();
}
