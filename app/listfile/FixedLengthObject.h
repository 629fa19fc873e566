// The list format for fixed-length records in a plain file: every record has the same number
// of bytes, every field is character data at a fixed position, and the file has no header.
//
// Records that end in a line end are format class 4 (subtype 13): the record length, line end
// included, comes from the first line. Records without line ends are class 3 (subtype 12): the
// file opens with a provisional length and the caller supplies the real one (SetRecordLength).
// Field positions never come from the file but from the attached FieldList (mapped offset and
// length), or, for a file this object created, from the field descriptors given to Create.
// Every field position is checked against the record length when the map is built and on
// every read and write, so no list can reach outside the record. A changed record reaches the
// file before another record is read or appended, at Reset, Close and destruction; a failed
// write is reported (error 4) and the change kept, never taken for success.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FileBase.h"
#include "FixedLengthWindow.h"

class cFile;

class FixedLengthObject : public FileBase {
 public:
  static constexpr int32_t kClassPlain = 3;
  static constexpr int32_t kClassLineEnds = 4;
  static constexpr int32_t kSubtypePlain = 12;
  static constexpr int32_t kSubtypeLineEnds = 13;

  enum ErrorCode : int32_t {
    kNoError = 0,
    kOpenError = 1,
    kCloseError = 2,
    kReadRecordError = 3,
    kWriteRecordError = 4,
    kReadFieldError = 5,
    kWriteFieldError = 6,
    kAccessViolation = 7,
    kTooManyFiles = 8,
    kInvalidPath = 9,
  };

  FixedLengthObject();
  ~FixedLengthObject() override;

  // True when the file is open and one of the two layouts was recognised. A file that opens but
  // shows neither stays attached until Close or destruction.
  bool Open(const char* path) override;
  // False (error 4) when the last change could not be written.
  bool Close() override;
  int32_t GetFileClass() override { return m_nFileClass; }
  int32_t GetFileSubtype() override { return m_nFileSubtype; }
  const char* GetTypeName() override { return "Fixed Length"; }
  // Month/day/year and hour:minute:second of the file's last write, taken at open.
  const char* GetLastUpdate() override { return m_szLastUpdate; }
  const char* GetFileTimeText() override { return m_szFileTime; }
  void SetFieldList(FieldList* fieldList) override { FileBase::SetFieldList(fieldList); }
  // The real record length of a plain file: false below 1 or when a pending change could not
  // be written; the record count follows, and so does the field map.
  bool SetRecordLength(int32_t length) override;
  // Writes pending changes, then no current record.
  void Reset() override;
  bool ReadRecord(int32_t index) override;
  bool ReadNext() override { return ReadRecord(m_nCurrentIndex + 1); }
  bool ReadPrevious() override { return ReadRecord(m_nCurrentIndex - 1); }
  int32_t GetCurrentIndex() override { return m_nCurrentIndex; }
  // Writes a changed record where it was read before another one becomes current.
  bool SetCurrentIndex(int32_t index) override;
  int32_t GetRecordLength() override { return m_nRecordLength; }
  bool GetField(int16_t, char*) override { return false; }
  // At most 255 characters, for the callers' 256-byte buffers.
  bool GetMappedField(int32_t id, char* output) override;
  bool PutField(int16_t index, const char* value) override;
  bool PutMappedFieldN(int32_t id, const char* value, int32_t length) override;
  bool PutMappedField(int32_t id, const char* value) override;
  // At most size - 1 bytes, then the terminator.
  bool GetMappedFieldFixed(int32_t id, char* buffer, int32_t size) override;
  const char* GetFieldName(int16_t) override { return nullptr; }
  const char* GetMappedFieldName(int32_t id) override { return GetListFieldName(id); }
  char GetFieldType(int16_t) override { return 'C'; }
  char GetMappedFieldType(int32_t) override { return 'C'; }
  int16_t GetFieldCount() override { return static_cast<int16_t>(m_fieldTable.size()); }
  // The format has no deleted mark.
  bool DeleteRecord() override { return true; }
  bool UndeleteRecord() override { return true; }
  bool IsRecordDeleted() override { return false; }
  const char* GetErrorText() override;
  // Copies length bytes and a terminator: the buffer holds length + 1.
  bool GetFieldAtOffset(int32_t offset, char* buffer, int32_t length) override;
  bool PutFieldAtOffset(int32_t offset, const char* value, int32_t length) override;
  int32_t GetFieldLength(int16_t) override { return 0; }
  int32_t GetFieldDecimals(int16_t) override { return 0; }
  // A new class-4 file: with descriptors, their fields one after another and room for CR LF;
  // without, count is the record length. The subtype is not used.
  bool Create(const char* path, const FieldDescriptor* descriptors, int32_t count, int32_t subtype) override;
  // A blank record after the last whole record, made current; in a class-4 file it ends in the
  // file's own line end (CR LF in a created file). Bytes that trailed the records (an
  // end-of-file mark) move behind it. In a file made by Create the new record is a changed
  // record: it reaches the file with the next store (a failed write is reported there).
  bool AppendBlankRecord() override;
  bool SetDelimiter(char) override { return false; }
  bool BlankRecordRange(int32_t offset, int32_t length) override;
  // Maps each mapped list field whose area lies inside the record to {offset, length}.
  void BuildFieldMap() override;

 private:
  struct FieldTableEntry {
    int32_t length;
    int32_t offset;
    char type;
  };

  bool OpenFile(const char* path, uint32_t creationDisposition);
  void TakeFileTimes(const char* path);
  void UseRecordLength(int32_t length);
  // Whether offset .. offset + length - 1 lies inside the record.
  bool InsideRecord(int64_t offset, int64_t length) const;
  // The mapped area of a list field: the map's offset and the list's mapped length.
  bool MappedArea(int32_t id, int32_t& offset, int32_t& length) const;
  // Writes the record bytes and fills the rest of the area with blanks.
  void WriteArea(int32_t offset, int32_t length, const char* value, int32_t valueLength);
  // Stores a changed current record at its own offset; false (error 4) when that fails.
  bool StoreChangedRecord();
  bool StoreAndFlush();
  uint64_t FileLength() const;
  void CloseFile();

  std::unique_ptr<cFile> m_pFile;
  int32_t m_nRecordLength = 0;
  std::vector<char> m_record;
  bool m_bRecordChanged = false;
  bool m_bCreated = false;  // the file was made by Create, so only this object's records are in it
  FixedLengthWindow m_window;
  std::vector<FieldTableEntry> m_fieldTable;
  std::string m_lineEnd;  // what ends each record of a class-4 file
  char m_szLastUpdate[15] = {};
  char m_szFileTime[15] = {};
};
