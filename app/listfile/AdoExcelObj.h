// The list format for Excel workbooks (.xls, .xlsx) and Access databases (.mdb, .accdb),
// reached through ADO: a connection to the file, its table list, and one open table as a
// recordset whose rows are the records and whose columns are the fields.
//
// One file holds several tables: Open connects and lists them; nothing can be read until
// OpenTable has opened one. The table walk (GetTableName) keeps one cursor for the whole
// process, shared by all objects. Access databases and .xls workbooks can only be read here:
// their writes are refused with an error (IsReadOnly says so beforehand); .xlsx workbooks are
// written back when the list closes. No row is ever appended.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FileBase.h"
#include "ado.h"

// One column of the open table as the object describes it.
struct AdoFieldEntry {
  int32_t type;         // character code of the type letter
  int32_t length;
  int32_t decimals;     // always 0
  int32_t offset;       // logical offset of the column
  int32_t listFieldId;  // -1 when no list field is mapped to it
};
static_assert(sizeof(AdoFieldEntry) == 20, "a column description is five 32-bit words");

class AdoExcelObj : public FileBase {
 public:
  static constexpr int32_t kFileClass = 7;
  static constexpr int32_t kSubtypeAccess = 21;
  static constexpr int32_t kSubtypeExcel = 22;
  static constexpr int32_t kFieldTextSize = 256;  // the callers' field areas
  static constexpr int32_t kErrorProvider = 1;    // the provider failed; GetErrorText gives its text
  static constexpr int32_t kErrorReadOnly = 2;    // the source can be read but not changed here
  static constexpr int32_t kErrorNoTable = 3;     // no such table, or none open

  AdoExcelObj();
  ~AdoExcelObj() override;

  bool Open(const char* path) override;
  bool Close() override;
  int32_t GetFileClass() override { return m_nFileClass; }
  int32_t GetFileSubtype() override { return m_nFileSubtype; }
  const char* GetTypeName() override;
  const char* GetLastUpdate() override { return m_szLastUpdate; }
  const char* GetFileTimeText() override { return m_szFileTime; }
  std::string GetTableName(bool restart) override;
  bool OpenTable(const std::string& tableName) override;
  // True for a source that can be read but not changed here (Access, .xls).
  bool IsReadOnly() override;

  void Reset() override;
  bool ReadRecord(int32_t index) override;
  bool ReadNext() override;
  bool ReadPrevious() override;
  int32_t GetCurrentIndex() override { return m_nCurrentIndex; }
  bool SetCurrentIndex(int32_t index) override;
  bool SetRecordLength(int32_t) override { return true; }
  int32_t GetRecordLength() override;
  int16_t GetFieldCount() override;
  const char* GetFieldName(int16_t index) override;
  char GetFieldType(int16_t index) override;
  int32_t GetFieldLength(int16_t index) override;
  int32_t GetFieldDecimals(int16_t) override { return 0; }
  bool GetField(int16_t index, char* output) override;
  bool PutField(int16_t index, const char* value) override;
  bool GetMappedField(int32_t id, char* output) override;
  bool GetMappedFieldFixed(int32_t id, char* buffer, int32_t size) override;
  bool PutMappedField(int32_t id, const char* value) override;
  bool PutMappedFieldN(int32_t id, const char* value, int32_t length) override;
  const char* GetMappedFieldName(int32_t id) override;
  char GetMappedFieldType(int32_t id) override;
  bool GetFieldAtOffset(int32_t offset, char* buffer, int32_t size) override;
  bool PutFieldAtOffset(int32_t offset, const char* value, int32_t length) override;
  uint16_t FieldIndexAtOffset(int32_t offset) override;
  int32_t FieldOffset(int16_t index) override;
  bool DeleteRecord() override;
  bool UndeleteRecord() override { return true; }
  bool IsRecordDeleted() override { return false; }
  const char* GetErrorText() override;
  bool SetDelimiter(char) override { return false; }
  bool Create(const char*, const FieldDescriptor*, int32_t, int32_t) override { return false; }
  bool AppendBlankRecord() override;
  void BuildFieldMap() override;

  // The type letter of an ADO data type for the source kind (Access or Excel).
  static char TypeLetter(int32_t adoType, bool access);

 private:
  bool OpenConnection(const std::string& prefix, const std::string& path);
  bool ConnectByOdbc(std::vector<std::string>& drivers, const std::string& path);
  void ReadFileTime(const char* path);
  void SetProviderError(const _com_error& error);
  void SetError(int32_t code, const std::string& text);
  FieldPtr Column(int16_t index);
  bool ValueText(int16_t index, std::string& text);
  const FieldMapEntry* MappedEntry(int32_t id) const;
  int32_t ColumnLength(int16_t index);
  static int32_t NumberTextWidth(int32_t adoType, int32_t precision);

  char m_szLastUpdate[15];
  char m_szFileTime[15];
  int32_t m_nJetOleDb = 0;
  uint8_t m_bAccess = 0;
  uint8_t m_bExcel = 0;
  int32_t m_bPendingChange = 0;
  std::vector<std::string> m_tableNames;
  _ConnectionPtr m_pConnection;
  _RecordsetPtr m_pRecordset;
  int32_t m_bConnectionOpen = 0;
  int32_t m_bTableOpen = 0;
  std::vector<AdoFieldEntry> m_fields;
  std::string m_errorText;
  bool m_bComInitialised = false;

  static std::string s_lastTableName;  // the table walk's cursor, one for the process
};
