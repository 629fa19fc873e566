// One open table: its layout, record buffer, current record, memo file, and the file
// traffic behind them.
//
// Reads come from a window of records read ahead in one piece, so a sequential pass costs
// one system call per 64 KB. Appended records are gathered in memory (their order on disk is
// the file's end, so nothing else can need them there) and written in one piece with the
// end-of-file byte and the header's record count and date, at the latest every 64 KB, when a
// record outside them is written, and at close. A record already in the file is written
// through at once, under a lock of its byte range. The file is opened for reading only and
// reopened for writing at its first write, so a read-only table can be browsed. The record
// count is the one read at open plus this table's own appends: records another program
// appends meanwhile are not read until the table is opened again, but gathered records are
// written after them (the count is read again under the header lock), so an appended record's
// number is settled when it reaches the file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FileDescriptor.h"
#include "MemoFile.h"
#include "TableLayout.h"

namespace tablelib {

// The retry count of record locks that the program sets (_SCSetLockRetryCount).
int32_t LockRetries();

class Table {
 public:
  // 0, or with the table open DBERR_TABLE_CUT_SHORT (the records the file holds whole) or
  // DBERR_MEMO_MISSING (its memo fields read as empty, and every write is refused with
  // DBERR_READ_ONLY), or an error with no table. An open never writes: a cut table's header is
  // put right by the caller's first write.
  static int32_t Open(const char* path, int32_t mode, std::unique_ptr<Table>& table);
  // Writes an empty table (and its memo file) of the variant the type code names, at names
  // where nothing stands unless the type code carries DB_CREATE_REPLACE.
  static int32_t Create(const char* path, const DBFieldDescription* fields, int32_t fieldCount, int32_t typeCode);

  ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // Writes what is gathered; on failure the table stays open and the records stay gathered.
  int32_t Flush();

  const TableLayout& layout() const { return layout_; }
  int32_t recordCount() const { return recordCount_; }
  bool hasMemoFile() const { return memo_.IsOpen(); }
  bool isWritable() const { return writable_; }
  bool memoMissing() const { return memoMissing_; }
  bool endOfFile() const { return endOfFile_; }
  bool currentDeleted() const { return buffer_[0] == kDeletedMark; }

  // -1 when no field has the name. The hint (the index whose name was last asked for) is
  // tried first, as callers ask for a name and then for its value.
  int32_t FieldIndex(const char* name) const;
  void SetNameHint(int32_t index) { nameHint_ = index; }

  int32_t ReadRecord(int32_t number);
  // The text's length, or an error code.
  int32_t GetText(int32_t index, char* output, bool dateAsInterface) const;
  int32_t PutText(int32_t index, const char* value);
  void ClearBuffer();
  // flag DB_REWRITE_RECORD writes record `number`; DB_APPEND_RECORD appends and sets it.
  int32_t PutRecord(int32_t& number, int32_t flag);
  int32_t SetMark(int32_t number, bool deleted);
  int32_t LastUpdate(char* text, int32_t format) const;

  int32_t GetMemo(int32_t index, std::string& text) const;
  int32_t PutMemo(int32_t index, const char* data, size_t length);

 private:
  Table() = default;

  int32_t MakeWritable();
  uint64_t RecordOffset(int32_t number) const {
    return uint64_t(layout_.headerLength) + uint64_t(number - 1) * uint64_t(layout_.recordLength);
  }
  int32_t LoadRecord(int32_t number, uint8_t* destination);
  int32_t StoreRecord(int32_t number, const uint8_t* source);
  int32_t WriteThrough(int32_t number, const uint8_t* source);
  // Under the header lock: writes the header's date and record count when they differ from
  // what this table last wrote.
  int32_t UpdateHeader(int32_t recordCount);
  // Under the header lock: the records the file's header counts now (another program may have
  // appended since), no more than the file holds whole.
  int32_t RecordsInFile(int32_t& count) const;
  const FieldLayout* MemoField(int32_t index) const;

  std::string hostPath_;
  FileDescriptor fd_;
  bool writable_ = false;
  bool memoMissing_ = false;  // memo fields and no memo file: read-only
  TableLayout layout_;
  TableHeaderRecord header_{};  // as it stands in the file
  MemoFile memo_;

  std::vector<uint8_t> buffer_;  // the record buffer, deletion mark first
  int32_t current_ = 0;          // 1-based; 0 before the first read
  bool endOfFile_ = false;
  int32_t recordCount_ = 0;    // records of the table, gathered ones included
  int32_t recordsOnDisk_ = 0;  // records the file's header counts
  int32_t nameHint_ = -1;

  std::vector<uint8_t> window_;  // records read ahead
  int32_t windowFirst_ = 0;
  int32_t windowCount_ = 0;
  std::vector<uint8_t> pending_;  // appended records not yet in the file
  int32_t pendingFirst_ = 0;
  int32_t pendingCount_ = 0;
};

}  // namespace tablelib
