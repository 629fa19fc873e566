// The abstract list file: what every list format (dBase-family table, delimited text,
// fixed-length text, workbook or database through ADO) answers, and what they share.
//
// One object stands for one open or freshly created list file. The facade creates the format
// object, owns it and forwards to it; the base holds the format codes, the path, the open flag,
// the error code, the record counter and current record, the attached FieldList (borrowed, not
// owned) and the field map that ties list field ids 0-299 to file fields. Operations report
// failure by a false, null or -1 result and keep the reason in the error code. The base does no
// I/O of its own; each format keeps its own typed table of file field descriptions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FieldDescriptor.h"
#include "FieldList.h"

// ORed into a Create's subtype by a caller that owns what stands at the name: a name it claimed
// by making an empty file there, or a file the user chose to overwrite.
constexpr int32_t kReplaceClaimedName = 0x10000;

class FileBase {
 public:
  static constexpr int32_t kFieldMapSize = 300;      // list field ids 0-299
  static constexpr int32_t kReverseMapSize = 65535;  // record offsets 0-65,534
  static constexpr uint16_t kNoFieldIndex = 0xFFFF;
  static constexpr int32_t kErrorIndexOutOfRange = 3;

  // One list field's place in the record: the file field it is mapped to.
  struct FieldMapEntry {
    int32_t offset = -1;      // record offset of the file field; -1 unmapped
    int32_t length = -1;      // that file field's own length
    int32_t fieldIndex = -1;  // that file field's index
  };

  FileBase();
  virtual ~FileBase();
  FileBase(const FileBase&) = delete;
  FileBase& operator=(const FileBase&) = delete;

  virtual bool Open(const char* path) = 0;
  virtual bool Close() = 0;
  virtual int32_t GetFileClass() = 0;
  virtual int32_t GetFileSubtype() = 0;
  virtual const char* GetTypeName() = 0;
  virtual const char* GetLastUpdate() = 0;
  virtual const char* GetFileTimeText() = 0;
  // The path given at open or create; null while none is kept.
  virtual const char* GetFileName();
  virtual void SetFieldList(FieldList* fieldList);
  virtual bool SetRecordLength(int32_t length) = 0;
  // Current record 0, error cleared.
  virtual void Reset();
  virtual bool ReadRecord(int32_t index) = 0;
  virtual bool ReadNext() = 0;
  virtual bool ReadPrevious() = 0;
  virtual int32_t GetCurrentIndex() = 0;
  // 0 <= index < record count makes it current; otherwise error 3 and the index stays.
  virtual bool SetCurrentIndex(int32_t index);
  virtual int32_t GetRecordLength() = 0;
  virtual bool GetField(int16_t index, char* output) = 0;
  virtual bool GetMappedField(int32_t id, char* output) = 0;
  virtual bool PutField(int16_t index, const char* value) = 0;
  virtual bool PutMappedFieldN(int32_t id, const char* value, int32_t length) = 0;
  virtual bool PutMappedField(int32_t id, const char* value) = 0;
  virtual bool GetMappedFieldFixed(int32_t id, char* buffer, int32_t size) = 0;
  virtual const char* GetFieldName(int16_t index) = 0;
  virtual const char* GetMappedFieldName(int32_t id) = 0;
  // 'C', 'D', 'F', 'L', 'M' or 'N'; 0 when unknown.
  virtual char GetFieldType(int16_t index) = 0;
  virtual char GetMappedFieldType(int32_t id) = 0;
  virtual int16_t GetFieldCount() = 0;
  virtual bool DeleteRecord() = 0;
  virtual bool UndeleteRecord() = 0;
  virtual bool IsRecordDeleted() = 0;
  virtual bool HasError();
  // The code of the last failure (a table library code for dBase-family files), 0 when none.
  int32_t GetErrorCode() const { return m_nErrorCode; }
  virtual const char* GetErrorText() = 0;
  // The next table name of a multi-table source; the base has none.
  virtual std::string GetTableName(bool restart);
  virtual bool OpenTable(const std::string& tableName);
  // True for a file that can be read but not changed here; callers warn before a write run.
  virtual bool IsReadOnly() { return false; }
  // A table whose file ends inside a record its header counts: it opened with the records it
  // holds whole.
  virtual bool IsCutShort() { return false; }
  // The memo file an open list's memo fields need and that is not there ("" when none is
  // missing); such a list is read-only.
  virtual std::string GetMissingMemoFile() { return std::string(); }
  // length bytes of the current record and a terminator: the buffer holds length + 1.
  virtual bool GetFieldAtOffset(int32_t offset, char* buffer, int32_t length);
  virtual bool PutFieldAtOffset(int32_t offset, const char* value, int32_t length);
  virtual uint16_t FieldIndexAtOffset(int32_t offset);
  virtual int32_t FieldOffset(int16_t index);
  virtual int16_t FindField(const char* name);
  virtual int32_t GetFieldLength(int16_t index) = 0;
  virtual int32_t GetFieldDecimals(int16_t index) = 0;
  // Makes the file at a name where nothing stands; a subtype carrying kReplaceClaimedName
  // replaces a regular file there instead (never one reached through a link).
  virtual bool Create(const char* path, const FieldDescriptor* descriptors, int32_t count, int32_t subtype) = 0;
  virtual bool AppendBlankRecord() = 0;
  virtual bool SetDelimiter(char delimiter) = 0;
  virtual bool BlankRecordRange(int32_t offset, int32_t length);
  // Rebuilds the field map (and, where the format keeps one, the reverse map) from the list.
  virtual void BuildFieldMap() = 0;

  int32_t GetRecordCount() const { return m_nRecordCount; }
  FieldList* GetFieldList() const { return m_pFieldList; }
  bool IsFileOpen() const { return m_bFileOpen; }
  bool IsFieldMapped(int32_t id) const { return GetMappedOffset(id) != -1; }
  int32_t GetMappedOffset(int32_t id) const;
  int32_t GetMappedLength(int32_t id) const;
  void SetMappedFieldCount(int32_t count) { m_nMappedFieldCount = count; }

  // These forward to the attached FieldList; without one they answer as for an id not held.
  // SetFieldMapping and ClearAllMappings change the list only: the field map follows at the
  // next BuildFieldMap.
  const char* GetListFieldName(int32_t id) const;
  int32_t GetListFieldMinLength(int32_t id) const;
  int32_t GetListFieldMaxLength(int32_t id) const;
  int32_t FindListField(const char* name) const;
  int32_t GetListFieldCount() const;
  bool AnyFieldMapped() const;
  void SetFieldMapping(int32_t id, int32_t offset, int32_t length);
  void SetListFieldText(int32_t id, const char* text);
  void ClearAllMappings();

 protected:
  // Every map word -1 and every reverse-map entry "no field".
  void ClearFieldMaps();
  // Null for an id outside 0-299.
  FieldMapEntry* MapEntry(int32_t id);
  const FieldMapEntry* MapEntry(int32_t id) const;
  void SetPath(const char* path);
  void FreePath() { m_path.reset(); }

  int32_t m_nFileClass = 0;
  int32_t m_nFileSubtype = 0;
  FieldList* m_pFieldList = nullptr;
  FieldMapEntry m_fieldMap[kFieldMapSize];
  std::vector<uint16_t> m_reverseMap;  // by record offset: index of the field starting there
  std::optional<std::string> m_path;
  bool m_bFileOpen = false;
  int32_t m_nMappedFieldCount = -1;  // kept for the output-format editors; nothing reads it back
  int32_t m_nErrorCode = 0;
  int32_t m_nRecordCount = 0;
  int32_t m_nCurrentIndex = -1;
};
