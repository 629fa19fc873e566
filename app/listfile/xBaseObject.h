// The list format for dBase-family tables (dBase III+, IV and V, FoxBase, FoxPro, Clipper, and
// the tables of the ACT and GoldMine contact managers).
//
// It does no table I/O of its own: every read, write, mark and create goes through the table
// library (kr8db32.h). It recognises the variant from the file's first byte, keeps one
// 32-byte description per table field (name, type, length, decimals, record offset, mapped
// list field), answers field values as text and maps list fields to table fields. Memo
// contents are never shown as field values (a memo field reads as one blank); a record copy
// carries them with CopyMemoField. Values are read into areas sized by the field's length, so
// a long character field (FoxPro and Clipper allow more than 254 bytes) never overflows; the
// text-answering operations cut at the callers' 256-byte field areas.
//
// The library is initialised when the first object is made and terminated when the last one
// goes; the counter and the areas for names and dates are shared and not locked (one thread).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FileBase.h"
#include "kr8db32.h"

// One table field as the object describes it.
struct xBaseFieldEntry {
  char name[12];
  int32_t type;    // character code of the type letter
  int32_t length;
  int32_t decimals;
  int32_t offset;  // sum of the lengths of the fields before it
  int32_t listFieldId;  // -1 when no list field is mapped to it
};
static_assert(sizeof(xBaseFieldEntry) == 32, "a field description entry is 32 bytes");

class xBaseObject : public FileBase {
 public:
  static constexpr int32_t kFileClass = 2;
  // The callers' field areas: a value answered as text has at most 255 characters.
  static constexpr int32_t kFieldTextSize = 256;

  xBaseObject();
  ~xBaseObject() override;

  bool Open(const char* path) override;
  bool Close() override;
  int32_t GetFileClass() override { return m_nFileClass; }
  int32_t GetFileSubtype() override { return m_nFileSubtype; }
  const char* GetTypeName() override;
  const char* GetLastUpdate() override;
  const char* GetFileTimeText() override { return m_szTimeText; }
  bool SetRecordLength(int32_t) override { return true; }
  void Reset() override;
  bool ReadRecord(int32_t index) override;
  bool ReadNext() override;
  bool ReadPrevious() override;
  int32_t GetCurrentIndex() override { return m_nCurrentIndex; }
  int32_t GetRecordLength() override { return m_recordInfo.recordLength; }
  bool GetField(int16_t index, char* output) override;
  bool GetMappedField(int32_t id, char* output) override;
  bool PutField(int16_t index, const char* value) override;
  bool PutMappedFieldN(int32_t id, const char* value, int32_t length) override;
  bool PutMappedField(int32_t id, const char* value) override;
  bool GetMappedFieldFixed(int32_t id, char* buffer, int32_t size) override;
  const char* GetFieldName(int16_t index) override;
  const char* GetMappedFieldName(int32_t id) override;
  char GetFieldType(int16_t index) override;
  char GetMappedFieldType(int32_t id) override;
  int16_t GetFieldCount() override { return static_cast<int16_t>(m_recordInfo.fieldCount); }
  bool DeleteRecord() override;
  bool UndeleteRecord() override;
  bool IsRecordDeleted() override;
  const char* GetErrorText() override;
  bool GetFieldAtOffset(int32_t offset, char* buffer, int32_t size) override;
  bool PutFieldAtOffset(int32_t offset, const char* value, int32_t length) override;
  uint16_t FieldIndexAtOffset(int32_t offset) override;
  int32_t FieldOffset(int16_t index) override;
  int16_t FindField(const char* name) override;
  int32_t GetFieldLength(int16_t index) override;
  int32_t GetFieldDecimals(int16_t index) override;
  bool Create(const char* path, const FieldDescriptor* descriptors, int32_t count, int32_t subtype) override;
  bool IsReadOnly() override { return m_bFileOpen && m_fileInfo.memoMissing != 0; }
  bool IsCutShort() override { return m_bFileOpen && m_fileInfo.cutShort != 0; }
  std::string GetMissingMemoFile() override;
  bool AppendBlankRecord() override;
  bool SetDelimiter(char) override { return false; }
  void BuildFieldMap() override;

  // Copies the memo of the source's current record (field sourceIndex) into field
  // targetIndex of this object's current record and stores the record. A record copy calls
  // it for each memo field, so that copying, packing or restructuring keeps memo contents.
  bool CopyMemoField(xBaseObject& source, int16_t sourceIndex, int16_t targetIndex);
  // The value of field index of the current record whole, however long the field (trailing
  // blanks removed, as GetField gives it); false when it cannot be read.
  bool GetFieldText(int16_t index, std::string& value);
  // The memo text of field index of the current record (empty for an empty memo); false when
  // the field is no memo field or its memo cannot be read.
  bool GetMemoText(int16_t index, std::string& text);
  // Writes the text as the memo of field index of the current record and stores the record.
  bool PutMemoText(int16_t index, const std::string& text);

 private:
  // Keeps the library's code as the object's error code; answers false.
  bool KeepLibraryError();
  const xBaseFieldEntry* Entry(int16_t index) const;
  const FieldMapEntry* MappedEntry(int32_t id) const;
  // The value as GetField answers it, whole (no cut at the callers' field area), in the
  // object's value area, its length in length; null on failure.
  const char* ReadFieldText(int16_t index, size_t& length);
  // Subtype and open mode from the version byte; false when the probe open fails.
  bool RecogniseVariant(const char* path, int32_t& mode);
  void TakeFileTime(const char* path, uint8_t& versionByte, bool& versionRead);
  bool ReadFieldDescriptions();

  int32_t m_nHandle = 0;
  DBFileInfo m_fileInfo{};
  DBRecordInfo m_recordInfo{};
  char m_szTimeText[15] = {};
  std::vector<xBaseFieldEntry> m_fields;  // the field description table
  std::vector<char> m_valueArea;          // sized for the longest field
};
