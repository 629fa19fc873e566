// The list-file facade: the one object through which the program opens, creates, reads and
// writes a list of any format.
//
// It finds the format of an existing file by trying the formats in a fixed order (dBase
// family, workbooks and databases through ADO, fixed-length text, delimited text), owns the format object that accepted it and
// forwards to it. On top of that it keeps the list's stamp in the bound settings file up to
// date at every open (clearing the stored service results when the record count changed), lets
// the sequential reads skip what a bound record range and record filter reject, saves the
// filter's options when the list closes, and trims the values of dBase-family and ADO files.
// Every forwarding call on an empty facade answers failure (false, null, -1, 0 or empty).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "FieldDescriptor.h"
#include "FieldList.h"
#include "FileBase.h"

class ListStamp;
class ParameterObject;
class RecordFilterBase;

class FileObject {
 public:
  static constexpr int32_t kStampSize = 15;  // the stamp's last-update and file-time areas

  // Format classes. ODBC sources (class 6, subtypes 16-19) are named for the callers that
  // test for them; no format of this library produces them.
  static constexpr int32_t kDbaseClass = 2;
  static constexpr int32_t kFixedPlainClass = 3;  // record length entered by the user
  static constexpr int32_t kFixedLinesClass = 4;  // records end in a line end
  static constexpr int32_t kDelimitedClass = 5;
  static constexpr int32_t kOdbcClass = 6;
  static constexpr int32_t kAdoClass = 7;
  // Subtypes beyond the dBase-family variants 1-10.
  static constexpr int32_t kFixedPlainSubtype = 12;
  static constexpr int32_t kFixedLinesSubtype = 13;
  static constexpr int32_t kCommaSubtype = 14;
  static constexpr int32_t kTabSubtype = 15;
  static constexpr int32_t kFirstOdbcSubtype = 16, kLastOdbcSubtype = 19;
  static constexpr int32_t kFirstAdoSubtype = 20, kLastAdoSubtype = 23;

  FileObject();
  // The list document's form: the list's settings file and record filter, both borrowed.
  FileObject(ParameterObject* parameters, RecordFilterBase* filter);
  virtual ~FileObject();
  FileObject(const FileObject&) = delete;
  FileObject& operator=(const FileObject&) = delete;

  ParameterObject* GetParameters() const { return m_pParameters; }
  ListStamp* GetListStamp() const { return m_pListStamp; }
  // Binds the record range the sequential reads apply (borrowed); the stamp synchronisation
  // loads it from the settings file.
  void SetListStamp(ListStamp* stamp) { m_pListStamp = stamp; }
  RecordFilterBase* GetFilter() const { return m_pFilter; }
  void SetTrimFields() { m_nTrimFields = 1; }
  void ClearTrimFields() { m_nTrimFields = 0; }
  bool IsTrimFields() const { return m_nTrimFields != 0; }
  bool IsTableOpen() const { return m_bTableOpen; }
  bool IsListChanged() const { return m_bListChanged; }

  // False when a file is already open here or no format accepts the file.
  // Ends first a run that died while it replaced the list's files (see EndInterruptedRun).
  bool Open(const char* path);
  // Completes or undoes the swap of a run that died while it replaced the files of the list at
  // `path` (which may then be missing), and tells the user which (ListSwapJournal).
  static void EndInterruptedRun(const char* path);
  // Subtype 12 or 13 fixed-length text, 14 delimited text, any other a dBase-family table.
  // False when a file is already open here.
  bool Create(const char* path, const FieldDescriptor* descriptors, int32_t count, int32_t subtype);
  // Closes the file and saves the bound filter's options; false (the file stays) when the
  // format could not close it.
  bool Close();
  std::string GetTableName(bool restart);
  bool OpenTable(const std::string& tableName);
  bool IsFileOpen() const { return m_pFormat && m_pFormat->IsFileOpen(); }
  // True for a list that can be read but not changed here (Access, .xls): callers warn before
  // a run that would write into it.
  bool IsReadOnly() { return m_pFormat && m_pFormat->IsReadOnly(); }
  // A table cut short: it opened with the records the file holds whole (FileBase::IsCutShort).
  bool IsCutShort() { return m_pFormat && m_pFormat->IsCutShort(); }
  std::string GetMissingMemoFile() { return m_pFormat ? m_pFormat->GetMissingMemoFile() : std::string(); }
  // The filter part on every open with a filter bound; the stamp part after a dBase-family or
  // fixed-length open and after OpenTable, with a settings file bound.
  void SyncListStamp();

  // Format.
  int32_t GetFileClass() { return m_pFormat ? m_pFormat->GetFileClass() : 0; }
  int32_t GetFileSubtype() { return m_pFormat ? m_pFormat->GetFileSubtype() : 0; }
  const char* GetTypeName() { return m_pFormat ? m_pFormat->GetTypeName() : nullptr; }
  const char* GetFileName() { return m_pFormat ? m_pFormat->GetFileName() : nullptr; }
  const char* GetLastUpdate() { return m_pFormat ? m_pFormat->GetLastUpdate() : nullptr; }
  const char* GetFileTimeText() { return m_pFormat ? m_pFormat->GetFileTimeText() : nullptr; }

  // Records. After Reset there is no current record (-1) in every format.
  void Reset();
  bool ReadRecord(int32_t index);
  bool ReadNext();
  bool ReadPrevious();
  int32_t GetCurrentIndex();
  bool SetCurrentIndex(int32_t index);
  int32_t GetRecordLength() { return m_pFormat ? m_pFormat->GetRecordLength() : 0; }
  bool SetRecordLength(int32_t length) { return m_pFormat && m_pFormat->SetRecordLength(length); }
  bool AppendBlankRecord();
  bool DeleteRecord() { return m_pFormat && m_pFormat->DeleteRecord(); }
  bool UndeleteRecord() { return m_pFormat && m_pFormat->UndeleteRecord(); }
  bool IsRecordDeleted() { return m_pFormat && m_pFormat->IsRecordDeleted(); }
  int32_t GetRecordCount() const { return m_pFormat ? m_pFormat->GetRecordCount() : 0; }

  // Fields by index. Reads are trimmed for dBase-family and ADO files while trimming is on.
  bool GetField(int16_t index, char* output);
  bool PutField(int16_t index, const char* value) { return m_pFormat && m_pFormat->PutField(index, value); }
  const char* GetFieldName(int16_t index) { return m_pFormat ? m_pFormat->GetFieldName(index) : nullptr; }
  char GetFieldType(int16_t index) { return m_pFormat ? m_pFormat->GetFieldType(index) : 0; }
  int32_t GetFieldLength(int16_t index) { return m_pFormat ? m_pFormat->GetFieldLength(index) : 0; }
  int32_t GetFieldDecimals(int16_t index) { return m_pFormat ? m_pFormat->GetFieldDecimals(index) : 0; }
  int16_t GetFieldCount() { return m_pFormat ? m_pFormat->GetFieldCount() : 0; }
  int16_t FindField(const char* name) { return m_pFormat ? m_pFormat->FindField(name) : -1; }
  bool SetDelimiter(char delimiter) { return m_pFormat && m_pFormat->SetDelimiter(delimiter); }

  // Fields by record offset. GetFieldAtOffset's buffer holds length + 1 bytes.
  bool GetFieldAtOffset(int32_t offset, char* buffer, int32_t length);
  bool PutFieldAtOffset(int32_t offset, const char* value, int32_t length) {
    return m_pFormat && m_pFormat->PutFieldAtOffset(offset, value, length);
  }
  uint16_t FieldIndexAtOffset(int32_t offset) {
    return m_pFormat ? m_pFormat->FieldIndexAtOffset(offset) : FileBase::kNoFieldIndex;
  }
  int32_t FieldOffset(int16_t index) { return m_pFormat ? m_pFormat->FieldOffset(index) : -1; }

  // Fields by list field id.
  bool GetMappedField(int32_t id, char* output);
  bool GetMappedFieldFixed(int32_t id, char* buffer, int32_t size);
  bool PutMappedField(int32_t id, const char* value) { return m_pFormat && m_pFormat->PutMappedField(id, value); }
  bool PutMappedFieldN(int32_t id, const char* value, int32_t length) {
    return m_pFormat && m_pFormat->PutMappedFieldN(id, value, length);
  }
  const char* GetMappedFieldName(int32_t id) { return m_pFormat ? m_pFormat->GetMappedFieldName(id) : nullptr; }
  char GetMappedFieldType(int32_t id) { return m_pFormat ? m_pFormat->GetMappedFieldType(id) : 0; }
  int32_t GetMappedFieldLength(int32_t id) const { return m_pFormat ? m_pFormat->GetMappedLength(id) : -1; }
  int32_t GetMappedOffset(int32_t id) const { return m_pFormat ? m_pFormat->GetMappedOffset(id) : -1; }
  bool IsFieldMapped(int32_t id) const { return m_pFormat && m_pFormat->IsFieldMapped(id); }

  // List fields.
  void SetFieldList(FieldList* fieldList);
  void BuildFieldMap() {
    if (m_pFormat) m_pFormat->BuildFieldMap();
  }
  FieldList* GetFieldList() const { return m_pFormat ? m_pFormat->GetFieldList() : nullptr; }
  void SetMappedFieldCount(int32_t count) {
    if (m_pFormat) m_pFormat->SetMappedFieldCount(count);
  }
  const char* GetListFieldName(int32_t id) const { return m_pFormat ? m_pFormat->GetListFieldName(id) : nullptr; }
  int32_t GetListFieldMinLength(int32_t id) const { return m_pFormat ? m_pFormat->GetListFieldMinLength(id) : -1; }
  int32_t GetListFieldMaxLength(int32_t id) const { return m_pFormat ? m_pFormat->GetListFieldMaxLength(id) : -1; }
  int32_t FindListField(const char* name) const { return m_pFormat ? m_pFormat->FindListField(name) : -1; }
  int32_t GetListFieldCount() const { return m_pFormat ? m_pFormat->GetListFieldCount() : 0; }
  bool AnyFieldMapped() const { return m_pFormat && m_pFormat->AnyFieldMapped(); }
  void SetFieldMapping(int32_t id, int32_t offset, int32_t length) {
    if (m_pFormat) m_pFormat->SetFieldMapping(id, offset, length);
  }
  void SetListFieldText(int32_t id, const char* text) {
    if (m_pFormat) m_pFormat->SetListFieldText(id, text);
  }
  void ClearAllMappings() {
    if (m_pFormat) m_pFormat->ClearAllMappings();
  }

  // Errors.
  bool HasError() { return m_pFormat && m_pFormat->HasError(); }
  const char* GetErrorText() { return m_pFormat ? m_pFormat->GetErrorText() : nullptr; }
  int32_t GetErrorCode() const { return m_pFormat ? m_pFormat->GetErrorCode() : 0; }

  // The name of the list field mapped to the named file field, or null.
  const char* GetListNameOfFileField(const char* fileFieldName);
  // The list field's name into the caller's area of size bytes, cut there and terminated; the
  // record offset is not used. False when the id names no list field.
  bool CopyListFieldName(int32_t id, int32_t recordOffset, char* buffer, int32_t size);
  // Copies a memo of the source's current record into this file's current record; only
  // between two dBase-family files, else false.
  bool CopyMemoField(FileObject& source, int16_t sourceIndex, int16_t targetIndex);
  // The text of memo field `index` of the current record of a dBase-family list; false for any
  // other field or format.
  bool GetMemoText(int16_t index, std::string& text);
  // The program-wide option word behind it is never set.
  int32_t GetAppOptionFlag() const { return 0; }

  // What follows, beyond the list's own flag, when an opened list's record count differs from
  // its stamp. The list files know nothing of the services: the services install the hook (the
  // results they keep for the list no longer describe it). Null: only the flag is set.
  using ListChangedHook = void (*)(FileObject& list);
  static void SetListChangedHook(ListChangedHook hook);
  static ListChangedHook GetListChangedHook();

  // The format object, for the format-specific work of the list-file library itself.
  FileBase* GetFormat() const { return m_pFormat.get(); }

 private:
  bool TrimsValues();
  void RunStampPart();
  void RunFilterPart();
  void MarkListChanged();
  // Whether the current record passes the bound record range and filter.
  bool AcceptsCurrent();
  bool StampApplies() const;

  int32_t m_nTrimFields = 1;
  bool m_bListChanged = false;
  bool m_bTableOpen = false;
  std::unique_ptr<FileBase> m_pFormat;
  ParameterObject* m_pParameters = nullptr;
  ListStamp* m_pListStamp = nullptr;
  RecordFilterBase* m_pFilter = nullptr;
  bool m_bNoCurrentRecord = true;  // since Reset, until a record is read or made current
  bool m_bStampLoaded = false;     // the bound range was loaded for the open file
};
