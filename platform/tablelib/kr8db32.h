// The dBase-family table library: its function interface (service functions _SC..., table
// functions _DB...), as the program's list formats call it.
//
// Tables are the public dBase family formats: a 32-byte header, 32-byte field descriptors,
// records that begin with the deletion mark, the end-of-file byte 0x1A, memo texts in a ".dbt"
// (dBase III+ and IV styles) or ".fpt" (FoxPro) file beside the table. Tables are known by
// their first byte; the type codes that _DBCreateFile takes are the program's subtypes 1-10.
// Dates cross the interface as "MM/DD/YYYY" texts and are stored as YYYYMMDD; numbers are
// stored right-aligned in their width; texts are Windows-1252 bytes, passed through unchanged.
//
// Every function answers 0 or more on success and a negative error code on failure; the code
// is also kept as the library's last error (_SCGetErrorCode, _DBGetErrorStr). Handles are
// small positive numbers, checked on every call. The library keeps one record buffer and one
// current record per open table. A record already in the file is written at once, under a
// fcntl lock of its bytes (tried again as often as _SCSetLockRetryCount says); appended
// records are gathered and reach the file, with the end-of-file byte, at the latest every
// 64 KB and at close. Every write to the file brings the header's last-update date and record
// count up to date. A table is opened for reading and reopened for writing at its first write.
//
// Not provided: indexes (.ndx/.mdx/.cdx/.ntx), the DBUse/DBGlobal classes and code-page
// translation; nothing of the program calls them. One thread only, as the program uses it.
#pragma once

#include <cstddef>
#include <cstdint>

// The 24-byte field description the library answers and _DBCreateFile takes (the program's
// FieldDescriptor has the same layout).
struct DBFieldDescription {
  char name[12];     // zero-terminated
  int32_t type;      // character code of the type letter
  int32_t length;
  int32_t decimals;
};
static_assert(sizeof(DBFieldDescription) == 24, "a field description is 24 bytes");

// What _DBGetFileInfo answers about an open table.
struct DBFileInfo {
  int32_t versionByte;
  int32_t headerLength;
  int32_t recordLength;
  int32_t recordCount;
  int32_t hasMemoFile;
  int32_t readOnly;
  int32_t cutShort;     // 1 when the file ends inside a record its header counts
  int32_t memoMissing;  // 1 when memo fields have no memo file: every write is refused
};

// What _DBGetRecordInfo answers: the record length (deletion mark included) and field count.
struct DBRecordInfo {
  int32_t recordLength;
  int32_t fieldCount;
  int32_t reserved;
};

// Error codes (negative); -2010 and -2020 are the ones an open may answer while leaving the
// table open (-2020 when both apply; DBFileInfo tells either). A table opened with -2010 is
// read-only: its writes answer -2014.
enum : int32_t {
  DBERR_INVALID_HANDLE = -2001,
  DBERR_TOO_MANY_TABLES = -2002,
  DBERR_OPEN_FAILED = -2003,
  DBERR_NOT_A_TABLE = -2004,
  DBERR_CORRUPT_HEADER = -2005,
  DBERR_READ_FAILED = -2006,
  DBERR_WRITE_FAILED = -2007,
  DBERR_RECORD_RANGE = -2008,
  DBERR_END_OF_FILE = -2009,
  DBERR_MEMO_MISSING = -2010,
  DBERR_FIELD_NOT_FOUND = -2011,
  DBERR_INVALID_VALUE = -2012,
  DBERR_LOCKED = -2013,
  DBERR_READ_ONLY = -2014,
  DBERR_INVALID_DEFINITION = -2015,
  DBERR_CREATE_FAILED = -2016,
  DBERR_MEMO_CORRUPT = -2017,
  DBERR_INVALID_ARGUMENT = -2018,
  DBERR_NOT_A_MEMO = -2019,
  DBERR_TABLE_CUT_SHORT = -2020,    // the table opened with the records the file holds whole
  DBERR_MEMO_FIELD_NARROW = -2021,  // the memo's block number has more digits than the field
};

// ORed into _DBCreateFile's type code: the caller owns what stands at the table's name and its
// memo file's (a name it claimed, a file the user chose to overwrite), and a regular file there
// is emptied and written. Without it a create fails (DBERR_CREATE_FAILED) when anything stands at
// either name, a link included; with it a link at a name still fails, so nothing is written
// through one.
enum : int32_t { DB_CREATE_REPLACE = 0x10000 };

// _DBPutRecord flags.
enum : int32_t { DB_APPEND_RECORD = 0, DB_REWRITE_RECORD = 0x100 };

// Open modes: the type code in the low byte; 0x1000 marks an ordinary open, 1 alone a probe.
enum : int32_t { DB_OPEN_PROBE = 1, DB_OPEN_BASE = 0x1000 };

// _DBGetLastUpdate formats: 1 "MM/DD/YY", 2 "YYYYMMDD", 3 "MM/DD/YYYY".
enum : int32_t { DB_DATE_SHORT = 1, DB_DATE_STORED = 2, DB_DATE_LONG = 3 };

// The bytes an output area of _DBGetNamedStr/_DBGetNamedData must hold for a field of that
// length: the longest text any type answers (a 4-byte binary memo reference reads as up to
// 10 digits, a date as 10 characters), plus the terminator.
constexpr size_t DBValueAreaSize(int32_t fieldLength) {
  return (fieldLength > 16 ? size_t(fieldLength) : size_t(16)) + 1;
}

extern "C" {
// Service functions.
int32_t _SCInitialize(int32_t maxTables, int32_t option);
int32_t _SCSetLockRetryCount(int32_t count);
int32_t _SCTerminate();
int32_t _SCGetErrorCode();
int32_t _SCSetErrorCode(int32_t code);

// Table functions. Record numbers are 1-based, field indexes 0-based.
const char* _DBGetErrorStr();
int32_t _DBOpenFile(int32_t* handle, const char* path, int32_t mode);
int32_t _DBCloseFile(int32_t handle);
int32_t _DBCreateFile(const char* path, int32_t fieldCount, const DBFieldDescription* fields, int32_t typeCode);
int32_t _DBGetRecordCount(int32_t handle, int32_t* count);
int32_t _DBGetFileInfo(int32_t handle, DBFileInfo* info);
int32_t _DBGetRecordInfo(int32_t handle, DBRecordInfo* info);
int32_t _DBGetFieldDescription(int32_t handle, int32_t index, DBFieldDescription* description);
// name must hold 12 bytes.
int32_t _DBGetFieldName(int32_t handle, char* name, int32_t index);
int32_t _DBGetRecord(int32_t handle, int32_t recordNumber);
int32_t _DBIsEndOfFile(int32_t handle);
// The stored text of a field of the current record; a memo field answers its block number.
// output must hold DBValueAreaSize(field length) bytes. Answers the text's length.
int32_t _DBGetNamedStr(int32_t handle, const char* fieldName, char* output);
// As _DBGetNamedStr, but a date field answers "MM/DD/YYYY" (empty when blank).
int32_t _DBGetNamedData(int32_t handle, const char* fieldName, char* output);
// Stores a value into the record buffer: C cut or padded, N and F right-aligned, D from
// "MM/DD/YYYY" (or YYYYMMDD), L from T/F/Y/N/1/0/?. Memo fields take _DBPutMemo.
int32_t _DBPutFieldData(int32_t handle, int32_t index, const char* value);
int32_t _DBPutRecord(int32_t handle, int32_t* recordNumber, int32_t flag);
int32_t _DBClearBuffer(int32_t handle);
int32_t _DBMarkRecordInActive(int32_t handle, int32_t recordNumber);
int32_t _DBMarkRecordActive(int32_t handle, int32_t recordNumber);
int32_t _DBIsRecordDeleted(int32_t handle);
// text must hold 11 bytes.
int32_t _DBGetLastUpdate(int32_t handle, char* text, int32_t format);

// Memo texts of the record buffer. _DBGetMemo answers the memo's length and copies at most
// size - 1 bytes and a terminator (size 0: only the length). _DBPutMemo writes the text into
// the memo file and its block number into the record buffer (an empty text clears the field);
// a field too narrow for the block number fails with -2021 before anything changes.
// _DBCopyMemo copies the memo of the source table's record buffer into the target's memo file
// and record buffer: what a record copy needs so that no memo is lost.
int32_t _DBGetMemo(int32_t handle, int32_t index, char* buffer, int32_t size);
int32_t _DBPutMemo(int32_t handle, int32_t index, const char* text, int32_t length);
int32_t _DBCopyMemo(int32_t sourceHandle, int32_t sourceIndex, int32_t targetHandle, int32_t targetIndex);
}
