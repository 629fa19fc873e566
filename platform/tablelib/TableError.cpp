/*
 * Keeps one error code for the whole process, shared by all tables and calls, and finds a code's
 * English text by a linear search of a fixed list. The code stays until another one overwrites it:
 * a call that succeeds does not reset it, so the value has meaning only after a call that reported
 * failure.
 */
#include "TableError.h"

#include "kr8db32.h"

namespace tablelib {
namespace {

int32_t g_lastError = 0;

struct ErrorText {
  int32_t code;
  const char* text;
};

// A code without a row here reads as "Unknown error", so a new DBERR_ code needs its own row. The
// row for 0 gives a cleared error a text.
const ErrorText kErrorTexts[] = {
    {0, "No error"},
    {DBERR_INVALID_HANDLE, "Invalid table handle"},
    {DBERR_TOO_MANY_TABLES, "Too many open tables"},
    {DBERR_OPEN_FAILED, "Table file could not be opened"},
    {DBERR_NOT_A_TABLE, "File is not a dBase table"},
    {DBERR_CORRUPT_HEADER, "Table header is corrupt"},
    {DBERR_READ_FAILED, "Table file could not be read"},
    {DBERR_WRITE_FAILED, "Table file could not be written"},
    {DBERR_RECORD_RANGE, "Record number out of range"},
    {DBERR_END_OF_FILE, "End of file"},
    {DBERR_MEMO_MISSING, "Memo file not found"},
    {DBERR_FIELD_NOT_FOUND, "Field not found"},
    {DBERR_INVALID_VALUE, "Invalid value for the field type"},
    {DBERR_LOCKED, "Record is locked by another user"},
    {DBERR_READ_ONLY, "Table is read-only"},
    {DBERR_INVALID_DEFINITION, "Invalid field definition"},
    {DBERR_CREATE_FAILED, "Table file could not be created"},
    {DBERR_MEMO_CORRUPT, "Memo file is corrupt"},
    {DBERR_INVALID_ARGUMENT, "Invalid argument"},
    {DBERR_NOT_A_MEMO, "Field is not a memo field"},
    {DBERR_TABLE_CUT_SHORT, "Table file is cut short: its last record is incomplete"},
    {DBERR_MEMO_FIELD_NARROW, "Memo field is too narrow for the memo's block number"},
};

}  // namespace

int32_t fail(int32_t code) {
  g_lastError = code;
  return code;
}

int32_t lastError() { return g_lastError; }

void setLastError(int32_t code) { g_lastError = code; }

// The answer points to a string literal, so callers must neither free nor change it.
const char* errorText(int32_t code) {
  for (const ErrorText& entry : kErrorTexts)
    if (entry.code == code) return entry.text;
  return "Unknown error";
}

}  // namespace tablelib
