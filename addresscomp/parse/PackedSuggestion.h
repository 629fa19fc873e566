// The compact form in which a detail record waits for scoring: its place and a short heap text of
// the seventeen street, range, ZIP and unit fields of a SuggestionRecord (the rest of the 1,000
// bytes of a record stay unwritten until the record is scored).
//
// Text form: each field in kPackedFields order followed by the mark 0xA6; a blank field is
// written as nothing; a field of more than one character equal to the field before it in the
// order is written as the one byte 0xAB; trailing marks are dropped. The text stays within
// kPackedTextLimit bytes: a field that would not fit is left out (its mark is still written while
// there is room). Unpacking reads the fields back in order; a field longer than its array gives
// "...", a missing one stays empty.
#pragma once

#include <memory>

#include "SuggestionRecord.h"

enum { kPackedTextLimit = 1023 };
enum : unsigned char { kPackedFieldMark = 0xA6, kPackedRepeatMark = 0xAB };

struct PackedSuggestion {
  const PlaceCandidate* place = nullptr;
  std::unique_ptr<char[]> text;
};

PackedSuggestion PackSuggestion(const SuggestionRecord& record);
// Zeroes the record, fills it and frees the packed text.
void UnpackSuggestion(PackedSuggestion& packed, SuggestionRecord& record);
