// The fields of the list-structure editor in field order: for each its definition in the list
// file (with its field number there) when it has one, and its current, edited definition.
// The table's limits follow the list's table subtype.
#pragma once

#include <cstdint>
#include <vector>

#include "FieldDef.h"

class FileObject;

struct TableLimits {
  int32_t maxRecordLength;
  int32_t maxFieldCount;
  int32_t maxNumericLength;
  int32_t maxDecimals;
};

// The limits of a dBase-family subtype (1-10; any other takes dBase III+'s).
TableLimits TableLimitsFor(int32_t subtype);

class FieldTable {
 public:
  static constexpr int32_t kMaxEntries = 1023;

  explicit FieldTable(FileObject* listFile);

  const TableLimits& GetLimits() const { return m_limits; }
  FileObject* GetListFile() const { return m_pListFile; }
  int32_t GetCount() const { return int32_t(m_entries.size()); }

  // False when the table is full or the position is outside 0 .. count.
  bool AddExisting(const FieldDef& fileDef, int32_t fieldNumber);
  bool InsertNew(int32_t position, const FieldDef& def);
  bool Remove(int32_t position);
  bool ReplaceCurrent(int32_t position, const FieldDef& def);

  // The entry's current definition; the empty definition for a position outside the table.
  const FieldDef& GetCurrent(int32_t position) const;
  bool HasFileDef(int32_t position) const;
  // The field number of the entry's file definition, -1 for a field added in the editor.
  int32_t GetFileFieldNumber(int32_t position) const;
  // The sum of the current lengths.
  int32_t GetRecordLength() const;
  // The position whose current name equals the name (trimmed, ignoring case), other than
  // `except`; -1 when none.
  int32_t FindName(const char* name, int32_t except) const;
  // The same, compared exactly.
  int32_t FindNameExact(const char* name) const;

 private:
  struct Entry {
    bool hasFileDef = false;
    FieldDef fileDef{};
    int32_t fileFieldNumber = -1;
    FieldDef current{};
  };

  FileObject* m_pListFile;
  TableLimits m_limits;
  std::vector<Entry> m_entries;
};
