// Helpers of the settings-file tests: a stand-in for a dBase-family table (that format's
// object is not part of this library yet), a small field list, and olefile (shared with the
// compound-file tests of the platform layer).
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../../platform/com/tests/storage_test_support.h"
#include "FieldList.h"
#include "FileBase.h"

using storage_test::runOlefile;

// A dBase-family table as FieldListWriter sees it: class 2, named fields one after another,
// and the field map built by the format's contract (a list field maps to the file field that
// starts at its mapped offset).
class TableStandIn : public FileBase {
 public:
  struct Column {
    const char* name;
    int32_t length;
  };
  explicit TableStandIn(std::vector<Column> columns) : m_columns(std::move(columns)) { m_nFileClass = 2; m_nFileSubtype = 1; }

  void BuildFieldMap() override {
    ClearFieldMaps();
    int32_t offset = 0;
    for (size_t index = 0; index < m_columns.size(); ++index) {
      if (m_pFieldList) {
        for (int32_t id = m_pFieldList->GetFirstId(); id != -1; id = m_pFieldList->GetNextId()) {
          if (m_pFieldList->GetMappedOffset(id) != offset) continue;
          if (FieldMapEntry* entry = MapEntry(id)) *entry = {offset, m_columns[index].length, int32_t(index)};
          break;
        }
      }
      offset += m_columns[index].length;
    }
  }
  int32_t GetRecordLength() override {
    int32_t length = 0;
    for (const Column& column : m_columns) length += column.length;
    return length;
  }
  const char* GetMappedFieldName(int32_t id) override {
    const FieldMapEntry* entry = MapEntry(id);
    return entry && entry->offset != -1 ? m_columns[size_t(entry->fieldIndex)].name : nullptr;
  }
  const char* GetFieldName(int16_t index) override { return m_columns[size_t(index)].name; }
  int16_t GetFieldCount() override { return int16_t(m_columns.size()); }
  int32_t GetFieldLength(int16_t index) override { return m_columns[size_t(index)].length; }
  int32_t GetFileClass() override { return m_nFileClass; }
  int32_t GetFileSubtype() override { return m_nFileSubtype; }

  // Nothing else is asked of a table here.
  bool Open(const char*) override { return false; }
  bool Close() override { return true; }
  const char* GetTypeName() override { return "dBase III+"; }
  const char* GetLastUpdate() override { return nullptr; }
  const char* GetFileTimeText() override { return nullptr; }
  bool SetRecordLength(int32_t) override { return true; }
  bool ReadRecord(int32_t) override { return false; }
  bool ReadNext() override { return false; }
  bool ReadPrevious() override { return false; }
  int32_t GetCurrentIndex() override { return -1; }
  bool GetField(int16_t, char*) override { return false; }
  bool GetMappedField(int32_t, char*) override { return false; }
  bool PutField(int16_t, const char*) override { return false; }
  bool PutMappedFieldN(int32_t, const char*, int32_t) override { return false; }
  bool PutMappedField(int32_t, const char*) override { return false; }
  bool GetMappedFieldFixed(int32_t, char*, int32_t) override { return false; }
  char GetFieldType(int16_t) override { return 'C'; }
  char GetMappedFieldType(int32_t) override { return 'C'; }
  bool DeleteRecord() override { return false; }
  bool UndeleteRecord() override { return false; }
  bool IsRecordDeleted() override { return false; }
  const char* GetErrorText() override { return nullptr; }
  int32_t GetFieldDecimals(int16_t) override { return 0; }
  bool Create(const char*, const FieldDescriptor*, int32_t, int32_t) override { return false; }
  bool AppendBlankRecord() override { return false; }
  bool SetDelimiter(char) override { return false; }

 private:
  std::vector<Column> m_columns;
};

// Three list fields over a 10- or 12-byte fixed-length record: NAME at 0 (4 bytes), CITY at
// 4 (6 bytes) and ZIP unmapped.
inline void addNameCityZip(FieldList& fields) {
  fields.AddField(10, "NAME", 1, 4, 0, 4);
  fields.AddField(11, "CITY", 1, 6, 4, 6);
  fields.AddField(12, "ZIP", 5, 5, -1, 0);
}
