// The list format for delimited text: one record per line, fields separated by a delimiter
// (',' unless the caller sets another, usually a tab), each written in double quotes.
//
// Fields are known only by position: no names, types or lengths, no field map. Reading goes
// record by record from the start of the file (GetField counts fields from 1); writing appends
// whole records at the end (PutField counts from 0), so a changed record is added as a new line
// and the line it was read from stays as it was. The record count is the file's length in bytes
// at open and the current index is the byte position reached, both for progress display.
// A read-only file opens for reading only; changes to it are refused rather than lost.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CSVRecordReader.h"
#include "FileBase.h"

class cFile;

class CSVObject : public FileBase {
 public:
  static constexpr int32_t kFileClass = 5;
  static constexpr int32_t kSubtypeComma = 14;
  static constexpr int32_t kSubtypeTab = 15;
  // The longest value GetField hands out: its callers' buffers hold 256 bytes.
  static constexpr size_t kMaxFieldText = 254;
  // Error code of a record that could not be written; the record is kept for another try.
  static constexpr int32_t kErrorWriteFailed = 4;

  CSVObject();
  ~CSVObject() override;

  // A delimited file has at least four lines with the same number (three or more) of fields.
  bool Open(const char* path) override;
  bool IsReadOnly() override { return m_bReadOnly; }
  // Writes a changed record first; false when that fails.
  bool Close() override;
  int32_t GetFileClass() override { return m_nFileClass; }
  int32_t GetFileSubtype() override { return m_nFileSubtype; }
  const char* GetTypeName() override { return nullptr; }
  const char* GetLastUpdate() override { return nullptr; }
  const char* GetFileTimeText() override { return nullptr; }
  const char* GetFileName() override { return FileBase::GetFileName(); }
  bool SetRecordLength(int32_t) override { return false; }
  // Writes a changed record, then the next ReadNext reads the first line again. The error code
  // and the current index are left alone.
  void Reset() override;
  bool ReadRecord(int32_t) override { return false; }
  // Writes a changed record first (false when that fails), then reads the next record.
  bool ReadNext() override;
  bool ReadPrevious() override { return false; }
  int32_t GetCurrentIndex() override;
  bool SetCurrentIndex(int32_t) override { return false; }
  int32_t GetRecordLength() override { return 0; }
  // Field 1 is the first; false for a value longer than kMaxFieldText.
  bool GetField(int16_t index, char* output) override;
  // Field index (from 1) of the current record whole, however long; false for another index.
  bool GetFieldText(int16_t index, std::string& value) const;
  bool GetMappedField(int32_t, char*) override { return false; }
  // Field 0 is the first; false on a file that was opened read-only.
  bool PutField(int16_t index, const char* value) override;
  bool PutMappedFieldN(int32_t, const char*, int32_t) override { return false; }
  bool PutMappedField(int32_t, const char*) override { return false; }
  bool GetMappedFieldFixed(int32_t, char*, int32_t) override { return false; }
  const char* GetFieldName(int16_t) override { return nullptr; }
  const char* GetMappedFieldName(int32_t) override { return nullptr; }
  char GetFieldType(int16_t) override { return 0; }
  char GetMappedFieldType(int32_t) override { return 0; }
  int16_t GetFieldCount() override { return m_nFieldCount; }
  bool DeleteRecord() override { return false; }
  bool UndeleteRecord() override { return false; }
  bool IsRecordDeleted() override { return false; }
  const char* GetErrorText() override { return nullptr; }
  int32_t GetFieldLength(int16_t) override { return 0; }
  int32_t GetFieldDecimals(int16_t) override { return 0; }
  // Descriptors and subtype are not used: count fields, comma-delimited, any old file emptied.
  bool Create(const char* path, const FieldDescriptor* descriptors, int32_t count, int32_t subtype) override;
  // Writes a changed record, then starts an empty one; false when the write fails or the file
  // was opened read-only. The record count does not change.
  bool AppendBlankRecord() override;
  bool SetDelimiter(char delimiter) override;
  void BuildFieldMap() override {}

 private:
  bool OpenFile(const char* path);
  void PrepareFields(int16_t count);
  // Reads and trims the next record; false at the end of the pass.
  bool ReadTrimmedRecord(std::string& record);
  void StartPass();
  // Appends the changed record as a new line, and every line still waiting before it; true
  // when nothing had to be written.
  bool WriteChangedRecord();
  // Adds the changed record's line to those waiting to be written; they go out once they fill
  // kPendingLimit bytes or at the next other operation, so an export of many records is not
  // a write call per record. False when a write this caused failed.
  bool QueueChangedRecord();
  bool WritePending();
  void CloseFile();

  std::unique_ptr<cFile> m_pFile;
  std::vector<std::string> m_fields;
  int16_t m_nFieldCount = 0;
  bool m_bRecordChanged = false;
  char m_chDelimiter = ',';
  bool m_bReadOnly = false;
  CSVRecordReader m_reader;
  // Whether the file's last byte ends a line; learnt at the first write.
  std::optional<bool> m_bEndsWithLineEnd;
  static constexpr size_t kPendingLimit = 64 * 1024;
  std::string m_pending;  // whole lines not yet written, the separating line end included
};
