// Turning a field's stored bytes into the text the interface answers, and a caller's text
// into stored bytes: dates "MM/DD/YYYY" <-> YYYYMMDD, numbers right-aligned in their width,
// logicals as one of T, F or ?, character values cut or padded with blanks.
//
// A value that the field cannot hold (a number too wide, a date that is no date, a logical
// that is neither true nor false) is refused with DBERR_INVALID_VALUE and nothing is stored,
// so a field never carries bytes that a dBase reader would reject.
#pragma once

#include <cstdint>
#include <string>

#include "TableLayout.h"

namespace tablelib {

// The blank image of a field in a new record.
void BlankField(const FieldLayout& field, uint8_t* stored);

// 0 or DBERR_INVALID_VALUE; a memo field is refused (memo texts go through the memo file).
int32_t EncodeFieldText(const FieldLayout& field, const char* text, uint8_t* stored);

// The stored bytes as text (dates as stored); a binary memo reference as its block number.
// output holds DBValueAreaSize(field.length) bytes; answers the text's length.
size_t DecodeStoredText(const FieldLayout& field, const uint8_t* stored, char* output);

// "YYYYMMDD" -> "MM/DD/YYYY"; empty for a blank date; the stored text unchanged otherwise.
// Answers the text's length.
size_t DateToInterface(const uint8_t* stored, char* output);

// The block number a memo field refers to, 0 for none; false when the stored bytes cannot be a
// block number (a damaged record).
bool ReadMemoBlock(const FieldLayout& field, const uint8_t* stored, uint32_t& block);
// As ReadMemoBlock, with a damaged reference read as none.
uint32_t MemoBlockOf(const FieldLayout& field, const uint8_t* stored);
// The largest block number the field's width can hold.
uint32_t LargestMemoBlock(const FieldLayout& field);
// False, with the field unchanged, when the block number does not fit the field.
bool StoreMemoBlock(const FieldLayout& field, uint32_t block, uint8_t* stored);

}  // namespace tablelib
