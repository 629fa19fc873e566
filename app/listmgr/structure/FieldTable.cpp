/*
 * Keeps the editor's fields in a vector whose index is the position the methods take. Each entry
 * pairs the definition from the list file, which edits leave alone, with the current one, which
 * ReplaceCurrent overwrites and the record length and name searches read. Positions out of range
 * are refused or answered with a neutral value, and inserting or removing an entry shifts the
 * positions after it.
 */
#include "FieldTable.h"

#include <cstring>
#include <string>

#include "FieldDescriptorRules.h"
#include "FileObject.h"
#include "windows.h"

FieldDef MakeEmptyFieldDef() {
  FieldDef def;
  std::memset(&def, 0, sizeof def);
  def.type = 'C';
  def.listFieldId = -1;
  return def;
}

TableLimits TableLimitsFor(int32_t subtype) {
  switch (subtype) {
    case 2:  // dBase IV
    case 5:  // FoxPro 1.x
    case 6:  // FoxPro 2.x
    case 7:  // FoxPro 3.x / 5.x
      return {4000, 255, 20, 18};
    case 9:  // Clipper 5.x
      return {8192, 1023, 19, 15};
    default:
      return {4000, 128, 19, 15};
  }
}

// With no list file, or one that is not open, subtype 1 is used, which falls to the default limits
// of 4000, 128, 19 and 15.
FieldTable::FieldTable(FileObject* listFile)
    : m_pListFile(listFile),
      m_limits(TableLimitsFor(listFile && listFile->IsFileOpen() ? listFile->GetFileSubtype() : 1)) {}

bool FieldTable::AddExisting(const FieldDef& fileDef, int32_t fieldNumber) {
  if (GetCount() >= kMaxEntries) return false;
  Entry entry;
  entry.hasFileDef = true;
  entry.fileDef = fileDef;
  entry.fileFieldNumber = fieldNumber;
  entry.current = fileDef;
  m_entries.push_back(entry);
  return true;
}

bool FieldTable::InsertNew(int32_t position, const FieldDef& def) {
  // A position equal to the count is allowed and appends: with 3 entries, 0 to 3 are valid.
  if (GetCount() >= kMaxEntries || position < 0 || position > GetCount()) return false;
  Entry entry;
  entry.current = def;
  m_entries.insert(m_entries.begin() + position, entry);
  return true;
}

bool FieldTable::Remove(int32_t position) {
  if (position < 0 || position >= GetCount()) return false;
  m_entries.erase(m_entries.begin() + position);
  return true;
}

bool FieldTable::ReplaceCurrent(int32_t position, const FieldDef& def) {
  if (position < 0 || position >= GetCount()) return false;
  m_entries[size_t(position)].current = def;
  return true;
}

const FieldDef& FieldTable::GetCurrent(int32_t position) const {
  // One static object, so this reference stays valid; a reference into the vector holds only until
  // entries are added or removed.
  static const FieldDef kEmpty = MakeEmptyFieldDef();
  if (position < 0 || position >= GetCount()) return kEmpty;
  return m_entries[size_t(position)].current;
}

bool FieldTable::HasFileDef(int32_t position) const {
  return position >= 0 && position < GetCount() && m_entries[size_t(position)].hasFileDef;
}

int32_t FieldTable::GetFileFieldNumber(int32_t position) const {
  return HasFileDef(position) ? m_entries[size_t(position)].fileFieldNumber : -1;
}

int32_t FieldTable::GetRecordLength() const {
  int32_t sum = 0;
  for (const Entry& entry : m_entries) sum += entry.current.length;
  return sum;
}

int32_t FieldTable::FindName(const char* name, int32_t except) const {
  // Both names are cut and trimmed before they are compared, so " zip " finds "ZIP"; `except` lets
  // a field be checked without matching itself.
  char wanted[kFieldNameSize];
  CutFieldName(name, wanted);
  for (int32_t i = 0; i < GetCount(); ++i) {
    if (i == except) continue;
    char present[kFieldNameSize];
    CutFieldName(m_entries[size_t(i)].current.name, present);
    if (_stricmp(present, wanted) == 0) return i;
  }
  return -1;
}

int32_t FieldTable::FindNameExact(const char* name) const {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (std::strcmp(m_entries[size_t(i)].current.name, name) == 0) return i;
  return -1;
}
