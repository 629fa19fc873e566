// The library's exported functions: the table of open tables (handles are 1-based indexes
// into it, checked on every call), the library settings, and the translation of each call
// into the open table's operations with the library's error convention.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Table.h"
#include "TableError.h"
#include "kr8db32.h"

namespace tablelib {
namespace {

constexpr int32_t kDefaultMaxTables = 20;
constexpr int32_t kDefaultLockRetries = 50;

// A slot's index plus one is its table's handle. Closing a table empties its slot but does not
// remove it, because erasing it would shift the later tables and change their handles.
struct Library {
  std::vector<std::unique_ptr<Table>> tables;
  int32_t maxTables = kDefaultMaxTables;
  int32_t lockRetries = kDefaultLockRetries;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

// Null for a handle out of range and also for one whose slot has been emptied by a close, so
// callers need a single test for both. Handle 1 is slot 0.
Table* Lookup(int32_t handle) {
  auto& tables = TheLibrary().tables;
  if (handle < 1 || size_t(handle) > tables.size()) return nullptr;
  return tables[size_t(handle - 1)].get();
}

// Answers status, keeping it as the last error when it is a failure.
int32_t Result(int32_t status) { return status < 0 ? fail(status) : status; }

}  // namespace

int32_t LockRetries() { return TheLibrary().lockRetries; }

}  // namespace tablelib

using tablelib::fail;
using tablelib::Lookup;
using tablelib::Result;
using tablelib::Table;
using tablelib::TheLibrary;

extern "C" {

// Zero or a negative count selects the default of 20. Tables already open stay open: a limit below
// their number only makes further opens fail until enough of them are closed.
int32_t _SCInitialize(int32_t maxTables, int32_t /*option: accepted for the callers; no meaning here*/) {
  TheLibrary().maxTables = maxTables > 0 ? maxTables : tablelib::kDefaultMaxTables;
  tablelib::setLastError(0);
  return 0;
}

// Zero is accepted; only negative counts are refused, and the earlier setting then stays.
int32_t _SCSetLockRetryCount(int32_t count) {
  if (count < 0) return fail(DBERR_INVALID_ARGUMENT);
  TheLibrary().lockRetries = count;
  return 0;
}

// Closes all tables even when a flush fails, so one bad table does not keep the others open.
// Unlike _DBCloseFile it leaves no table to retry with, and it reports DBERR_WRITE_FAILED whatever
// code the flush gave. The table limit and the lock retry count keep their values.
int32_t _SCTerminate() {
  int32_t result = 0;
  for (auto& table : TheLibrary().tables) {
    if (table && table->Flush() < 0) result = fail(DBERR_WRITE_FAILED);
    table.reset();
  }
  // Dropping the empty slots too makes the numbering start again: the next table opened gets
  // handle 1.
  TheLibrary().tables.clear();
  return result;
}

int32_t _SCGetErrorCode() { return tablelib::lastError(); }

int32_t _SCSetErrorCode(int32_t code) {
  tablelib::setLastError(code);
  return 0;
}

const char* _DBGetErrorStr() { return tablelib::errorText(tablelib::lastError()); }

// The handle is set to 0, which Lookup never accepts, before anything can fail. Callers must judge
// success by the handle and not by the result alone, since a table can be open while the result is
// a negative warning.
int32_t _DBOpenFile(int32_t* handle, const char* path, int32_t mode) {
  if (!handle) return fail(DBERR_INVALID_ARGUMENT);
  *handle = 0;
  auto& tables = TheLibrary().tables;
  // Takes the lowest empty slot, so handles are reused: with 1, 2 and 3 open, closing 2 gives the
  // next table handle 2.
  size_t slot = 0;
  while (slot < tables.size() && tables[slot]) ++slot;
  // Counted separately because the vector's size includes empty slots: three slots with one closed
  // table count as two open.
  size_t open = 0;
  for (auto& table : tables) open += table ? 1 : 0;
  if (int32_t(open) >= TheLibrary().maxTables) return fail(DBERR_TOO_MANY_TABLES);
  std::unique_ptr<Table> table;
  int32_t status = Table::Open(path, mode, table);
  // The pointer decides, not the status: DBERR_TABLE_CUT_SHORT and DBERR_MEMO_MISSING are negative
  // but come with a usable table.
  if (!table) return fail(status);
  // The vector grows only after the open has succeeded, so a failed open leaves no empty slot
  // behind.
  if (slot == tables.size()) tables.emplace_back();
  tables[slot] = std::move(table);
  *handle = int32_t(slot + 1);
  return Result(status);
}

int32_t _DBCloseFile(int32_t handle) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  // A failed flush returns before the slot is emptied, so the handle stays valid and the caller
  // can try the close again.
  if (int32_t status = table->Flush()) return fail(status);
  TheLibrary().tables[size_t(handle - 1)].reset();
  return 0;
}

int32_t _DBCreateFile(const char* path, int32_t fieldCount, const DBFieldDescription* fields, int32_t typeCode) {
  return Result(Table::Create(path, fields, fieldCount, typeCode));
}

int32_t _DBGetRecordCount(int32_t handle, int32_t* count) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  if (!count) return fail(DBERR_INVALID_ARGUMENT);
  *count = table->recordCount();
  return 0;
}

int32_t _DBGetFileInfo(int32_t handle, DBFileInfo* info) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  if (!info) return fail(DBERR_INVALID_ARGUMENT);
  std::memset(info, 0, sizeof *info);
  const tablelib::TableLayout& layout = table->layout();
  info->versionByte = layout.version;
  info->headerLength = layout.headerLength;
  info->recordLength = layout.recordLength;
  // Asked of the table and not of the layout, as the table's count includes appended records that
  // are still gathered in memory.
  info->recordCount = table->recordCount();
  info->hasMemoFile = table->hasMemoFile();
  info->readOnly = !table->isWritable();
  info->memoMissing = table->memoMissing();
  info->cutShort = table->layout().cutShort;
  return 0;
}

int32_t _DBGetRecordInfo(int32_t handle, DBRecordInfo* info) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  if (!info) return fail(DBERR_INVALID_ARGUMENT);
  info->recordLength = table->layout().recordLength;
  info->fieldCount = int32_t(table->layout().fields.size());
  info->reserved = 0;
  return 0;
}

// Field indexes are 0-based, unlike handles and record numbers, which start at 1.
int32_t _DBGetFieldDescription(int32_t handle, int32_t index, DBFieldDescription* description) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  if (!description) return fail(DBERR_INVALID_ARGUMENT);
  const auto& fields = table->layout().fields;
  if (index < 0 || size_t(index) >= fields.size()) return fail(DBERR_FIELD_NOT_FOUND);
  const tablelib::FieldLayout& field = fields[size_t(index)];
  std::memset(description, 0, sizeof *description);
  std::memcpy(description->name, field.name, sizeof description->name);
  // Going through unsigned char keeps a type byte above 0x7F from turning negative when it is
  // widened.
  description->type = static_cast<unsigned char>(field.type);
  description->length = field.length;
  description->decimals = field.decimals;
  return 0;
}

int32_t _DBGetFieldName(int32_t handle, char* name, int32_t index) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  if (!name) return fail(DBERR_INVALID_ARGUMENT);
  const auto& fields = table->layout().fields;
  if (index < 0 || size_t(index) >= fields.size()) return fail(DBERR_FIELD_NOT_FOUND);
  // Copies the whole 12-byte array whatever the name's length, so the caller's buffer must hold 12
  // bytes.
  std::memcpy(name, fields[size_t(index)].name, sizeof fields[0].name);
  table->SetNameHint(index);
  return 0;
}

int32_t _DBGetRecord(int32_t handle, int32_t recordNumber) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  return Result(table->ReadRecord(recordNumber));
}

// Answers 1, 0 or a negative code, so a caller that tests only for nonzero would take an invalid
// handle for the end of the file.
int32_t _DBIsEndOfFile(int32_t handle) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  return table->endOfFile() ? 1 : 0;
}

// Shared by the two calls below, which differ only in the date form they ask for. A result of zero
// or more is the text's length and passes through Result unchanged. No buffer size is passed, so
// the output must have room for the field's longest text.
static int32_t GetNamed(int32_t handle, const char* fieldName, char* output, bool dateAsInterface) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  if (!output) return fail(DBERR_INVALID_ARGUMENT);
  int32_t index = table->FieldIndex(fieldName);
  if (index < 0) return fail(DBERR_FIELD_NOT_FOUND);
  return Result(table->GetText(index, output, dateAsInterface));
}

int32_t _DBGetNamedStr(int32_t handle, const char* fieldName, char* output) {
  return GetNamed(handle, fieldName, output, false);
}

int32_t _DBGetNamedData(int32_t handle, const char* fieldName, char* output) {
  return GetNamed(handle, fieldName, output, true);
}

int32_t _DBPutFieldData(int32_t handle, int32_t index, const char* value) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  return Result(table->PutText(index, value));
}

// The record number goes in and out: a rewrite reads it, an append sets it through the reference.
int32_t _DBPutRecord(int32_t handle, int32_t* recordNumber, int32_t flag) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  if (!recordNumber) return fail(DBERR_INVALID_ARGUMENT);
  return Result(table->PutRecord(*recordNumber, flag));
}

int32_t _DBClearBuffer(int32_t handle) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  table->ClearBuffer();
  return 0;
}

int32_t _DBMarkRecordInActive(int32_t handle, int32_t recordNumber) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  return Result(table->SetMark(recordNumber, true));
}

int32_t _DBMarkRecordActive(int32_t handle, int32_t recordNumber) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  return Result(table->SetMark(recordNumber, false));
}

// Looks at the deletion mark in the record buffer, not in the file, so it speaks of the record
// last brought into the buffer.
int32_t _DBIsRecordDeleted(int32_t handle) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  return table->currentDeleted() ? 1 : 0;
}

int32_t _DBGetLastUpdate(int32_t handle, char* text, int32_t format) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  return Result(table->LastUpdate(text, format));
}

// Answers the memo's full length even when less was copied, so a result equal to or above size
// means the text was cut. A call with size 0 and a null buffer just asks for the length; the
// buffer then needs one byte more for the closing zero.
int32_t _DBGetMemo(int32_t handle, int32_t index, char* buffer, int32_t size) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  if (size < 0 || (size > 0 && !buffer)) return fail(DBERR_INVALID_ARGUMENT);
  std::string text;
  if (int32_t status = table->GetMemo(index, text)) return fail(status);
  // A longer text could not be returned as int32_t without risk of reading as a negative error
  // code.
  if (text.size() > size_t(INT32_MAX)) return fail(DBERR_MEMO_CORRUPT);
  if (size > 0) {
    // One byte is kept for the closing zero: a 10-byte memo with size 8 copies 7 bytes, puts the
    // zero at index 7 and answers 10.
    size_t copied = text.size() < size_t(size - 1) ? text.size() : size_t(size - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = 0;
  }
  return int32_t(text.size());
}

int32_t _DBPutMemo(int32_t handle, int32_t index, const char* text, int32_t length) {
  Table* table = Lookup(handle);
  if (!table) return fail(DBERR_INVALID_HANDLE);
  // Must come before the cast to size_t, which would turn -1 into a huge length.
  if (length < 0) return fail(DBERR_INVALID_ARGUMENT);
  return Result(table->PutMemo(index, text, size_t(length)));
}

// The text is held in a string of its own between read and write, so both handles may name the
// same table. If the read fails, the target is not touched.
int32_t _DBCopyMemo(int32_t sourceHandle, int32_t sourceIndex, int32_t targetHandle, int32_t targetIndex) {
  Table* source = Lookup(sourceHandle);
  Table* target = Lookup(targetHandle);
  if (!source || !target) return fail(DBERR_INVALID_HANDLE);
  std::string text;
  if (int32_t status = source->GetMemo(sourceIndex, text)) return fail(status);
  return Result(target->PutMemo(targetIndex, text.data(), text.size()));
}

}  // extern "C"
