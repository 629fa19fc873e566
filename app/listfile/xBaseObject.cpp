/*
 * Reads and writes dBase-family tables through the handle of the table library. Open chooses
 * subtype and open mode from the first byte, opens the table and keeps its record count, file and
 * record information and field descriptions, which the calls by field index then consult. Record
 * indexes count from 0 here and from 1 in the library, hence the + 1 wherever a record number is
 * passed on. Calls by list field id look up the field map that BuildFieldMap fills and end in the
 * calls by index or offset. Values are read into one area per object and names into one buffer for
 * the whole program, so a returned pointer is good until the next such read.
 */
#include "xBaseObject.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "FileWriteTime.h"
#include "TextKit.h"
#include "UtilityObject.h"
#include "windows.h"

namespace {

// Raised by the constructor and lowered by the destructor; the library is initialised on leaving 0
// and terminated on returning to it.
int g_instanceCount = 0;
// Program-wide answers of GetFieldName and GetLastUpdate.
char g_fieldName[12];
char g_lastUpdate[16];

constexpr int32_t kInitialTables = 20;
constexpr int32_t kInitialOption = 3;
constexpr int32_t kLockRetryCount = 50;
// Opens that leave the table usable: its memo file is missing, or the file is cut short inside
// its last record and holds the records before it (a code the caller is left to read).
constexpr int32_t kTolerableOpenCode = -2010;
constexpr int32_t kCutShortOpenCode = -2020;

// Both codes come with a negative result of _DBOpenFile, so this is asked after an open has
// failed; with any other code there is no table to work with.
bool IsUsableOpen(int32_t code) { return code == kTolerableOpenCode || code == kCutShortOpenCode; }

// Indexed by subtype, so the order must follow the Subtype values: 6 gives "FoxPro 2.x" and 10
// "ACT / GoldMine". GetTypeName takes kActGoldMine as the last valid index; a name added at the
// end needs that bound moved too.
const char* const kTypeNames[] = {"Invalid File", "dBase III+",  "dBase IV",          "dBase V",
                                  "FoxBase",      "FoxPro 1.x",  "FoxPro 2.x",        "FoxPro 3.x / 5.x",
                                  "Clipper 87",   "Clipper 5.x", "ACT / GoldMine"};

// The values RecogniseVariant can assign. The names at 3, 4, 5, 8 and 9 in kTypeNames have no
// constant here because the first byte never leads to them.
enum Subtype : int32_t {
  kInvalid = 0,
  kDbaseIIIPlus = 1,
  kDbaseIV = 2,
  kFoxPro2 = 6,
  kFoxPro3 = 7,
  kActGoldMine = 10,
};

// The variants by first byte. 0x03 is decided by the probe (a memo field makes it ACT /
// GoldMine); it starts as FoxPro 2.x.
struct VersionRow {
  uint8_t versionByte;
  int32_t subtype;
};
// A first byte that is not listed leaves the subtype at kInvalid, and the table is then tried with
// the plain DB_OPEN_BASE mode.
const VersionRow kVersionRows[] = {
    {0x03, kFoxPro2}, {0x30, kFoxPro3}, {0x83, kDbaseIIIPlus}, {0x8B, kDbaseIV}, {0xF5, kFoxPro2},
};

// Looks at all bytes of the descriptor: one with an empty name but a length still counts as a
// field and does not end the list.
bool IsAllZero(const FieldDescriptor& descriptor) {
  static const FieldDescriptor kZero{};
  return std::memcmp(&descriptor, &kZero, sizeof kZero) == 0;
}

// Anything else reads as false, a blank or "?" for an unknown value included.
bool IsTrueMark(char c) { return c == 1 || c == 'T' || c == 't' || c == 'Y' || c == 'y'; }

}  // namespace

// Create copies the caller's descriptors byte for byte into the library's type. The assertion
// notices a difference in size, not members in another order, so both declarations have to be
// changed together.
static_assert(sizeof(FieldDescriptor) == sizeof(DBFieldDescription), "the descriptors share one layout");
static_assert(kReplaceClaimedName == DB_CREATE_REPLACE, "the library reads the list's replace mark");

xBaseObject::xBaseObject() {
  m_nFileClass = kFileClass;
  if (g_instanceCount == 0) {
    _SCInitialize(kInitialTables, kInitialOption);
    _SCSetLockRetryCount(kLockRetryCount);
  }
  ++g_instanceCount;
}

// The object's own table is closed before the counter goes down, because the last object then
// terminates the library.
xBaseObject::~xBaseObject() {
  if (m_bFileOpen && _DBCloseFile(m_nHandle) < 0) {
    // Nothing can report the failure from here; the library's buffers are released anyway.
  }
  m_fields.clear();
  FreePath();
  if (--g_instanceCount == 0) _SCTerminate();
}

// Always answers false so that a failing method can return it directly. The code is read, not
// cleared; GetErrorText does the clearing.
bool xBaseObject::KeepLibraryError() {
  m_nErrorCode = _SCGetErrorCode();
  return false;
}

// Null for a negative index or one past the last field. The pointer leads into m_fields and dies
// when Open, Close or BuildFieldMap refills that table.
const xBaseFieldEntry* xBaseObject::Entry(int16_t index) const {
  return index >= 0 && size_t(index) < m_fields.size() ? &m_fields[size_t(index)] : nullptr;
}

// An offset of -1 marks a list field without a table field, so callers get null for it as for an
// id outside the map.
const FileBase::FieldMapEntry* xBaseObject::MappedEntry(int32_t id) const {
  const FieldMapEntry* entry = MapEntry(id);
  return entry && entry->offset != -1 ? entry : nullptr;
}

// One open serves the time text and the version byte. The share flags let it succeed beside
// another reader or writer that allows sharing. When the file cannot be opened the time text stays
// empty, and for an empty file ReadFile succeeds with got at 0, so versionRead stays false.
void xBaseObject::TakeFileTime(const char* path, uint8_t& versionByte, bool& versionRead) {
  std::memset(m_szTimeText, 0, sizeof m_szTimeText);
  versionRead = false;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  WriteTimeTexts(file, nullptr, 0, m_szTimeText, sizeof m_szTimeText);
  DWORD got = 0;
  versionRead = ReadFile(file, &versionByte, 1, &got, nullptr) && got == 1;
  CloseHandle(file);
}

// For first bytes other than 0x03 the row decides alone: 0x30 gives subtype 7 and mode
// DB_OPEN_BASE + 7. A 0x03 table is opened once as a probe: with a memo field it becomes subtype
// 10 but is opened in the dBase III+ mode, DB_OPEN_BASE + 1; without one it stays subtype 6 with
// DB_OPEN_BASE + 6.
bool xBaseObject::RecogniseVariant(const char* path, int32_t& mode) {
  uint8_t versionByte = 0;
  bool versionRead = false;
  TakeFileTime(path, versionByte, versionRead);
  // A file that cannot be read, or is empty, is tried as a 0x03 table: the probe then fails.
  if (!versionRead) versionByte = 0x03;
  m_nFileSubtype = kInvalid;
  for (const VersionRow& row : kVersionRows)
    if (row.versionByte == versionByte) m_nFileSubtype = row.subtype;
  mode = DB_OPEN_BASE + m_nFileSubtype;
  if (versionByte != 0x03) return true;

  int32_t probe = 0;
  if (_DBOpenFile(&probe, path, DB_OPEN_PROBE) < 0 && !IsUsableOpen(_SCGetErrorCode())) {
    if (probe > 0) _DBCloseFile(probe);
    return KeepLibraryError();
  }
  DBRecordInfo info{};
  // Failures in this search are not reported: the subtype just stays FoxPro 2.x. Open reads the
  // same descriptions again from its own handle and reports the failure there.
  if (_DBGetRecordInfo(probe, &info) >= 0)
    for (int32_t i = 0; i < info.fieldCount; ++i) {
      DBFieldDescription field{};
      if (_DBGetFieldDescription(probe, i, &field) < 0) break;
      if (field.type == 'M') {
        m_nFileSubtype = kActGoldMine;
        break;
      }
    }
  // The probe's handle goes before Open opens the same path in the mode chosen here.
  _DBCloseFile(probe);
  mode = m_nFileSubtype == kActGoldMine ? DB_OPEN_BASE + kDbaseIIIPlus : DB_OPEN_BASE + kFoxPro2;
  return true;
}

// Offsets are running sums from 0: lengths 10, 8 and 1 give the offsets 0, 10 and 18. If one
// description cannot be read the whole table is emptied, so no caller meets a half-filled one.
bool xBaseObject::ReadFieldDescriptions() {
  m_fields.assign(size_t(std::max(m_recordInfo.fieldCount, 0)), xBaseFieldEntry{});
  int32_t offset = 0;
  size_t longest = 0;
  for (size_t i = 0; i < m_fields.size(); ++i) {
    DBFieldDescription field{};
    if (_DBGetFieldDescription(m_nHandle, int32_t(i), &field) < 0) {
      m_fields.clear();
      return KeepLibraryError();
    }
    xBaseFieldEntry& entry = m_fields[i];
    std::memcpy(entry.name, field.name, sizeof entry.name);
    entry.name[11] = 0;
    entry.type = field.type;
    entry.length = field.length;
    entry.decimals = field.decimals;
    entry.offset = offset;
    entry.listFieldId = -1;
    offset += field.length;
    longest = std::max(longest, size_t(field.length));
  }
  // One area serves all fields, so it is sized for the longest; ReadFieldText passes it to the
  // library without giving a size.
  m_valueArea.assign(DBValueAreaSize(int32_t(longest)), 0);
  return true;
}

// Closes a table still open first, and when that close fails the old table stays in place. A table
// with a missing memo file or a cut last record opens with true while m_nErrorCode holds the
// reason.
bool xBaseObject::Open(const char* path) {
  if (m_bFileOpen && !Close()) return false;
  int32_t mode = DB_OPEN_BASE;
  if (!RecogniseVariant(path, mode)) return false;

  if (_DBOpenFile(&m_nHandle, path, mode) < 0) {
    const int32_t code = _SCGetErrorCode();
    if (!IsUsableOpen(code)) {
      m_nHandle = 0;
      return KeepLibraryError();
    }
    // Kept for the caller to read: a cut table, or one whose memo file is missing (read-only).
    m_nErrorCode = code;
  }
  // From here a failure releases the library's table again.
  if (_DBGetRecordCount(m_nHandle, &m_nRecordCount) < 0 || _DBGetFileInfo(m_nHandle, &m_fileInfo) < 0 ||
      _DBGetRecordInfo(m_nHandle, &m_recordInfo) < 0 || !ReadFieldDescriptions()) {
    // The code is taken before the close, so that the caller finds the reason of the failed read.
    KeepLibraryError();
    _DBCloseFile(m_nHandle);
    m_nHandle = 0;
    return false;
  }
  SetPath(path);
  // No record is read here. A pass over the whole table starts with Reset, because ReadNext reads
  // the index after this one.
  m_nCurrentIndex = 0;
  m_bFileOpen = true;
  return true;
}

// When the library cannot close the table, the object keeps its handle, path and descriptions and
// still counts as open. Closing an object without a table succeeds.
bool xBaseObject::Close() {
  if (m_bFileOpen) {
    if (_DBCloseFile(m_nHandle) < 0) return KeepLibraryError();
    m_nHandle = 0;
  }
  m_bFileOpen = false;
  FreePath();
  m_fields.clear();
  return true;
}

// The table held so far is closed even if the new one then cannot be made. The new file is opened
// through Open, so the subtype reported afterwards comes from its first byte, not from the
// argument.
bool xBaseObject::Create(const char* path, const FieldDescriptor* descriptors, int32_t count, int32_t subtype) {
  if (!Close()) return false;
  if (!descriptors) return false;
  // With -1 the array must end in an all-zero descriptor; nothing else stops the count.
  if (count == -1)
    for (count = 0; !IsAllZero(descriptors[count]);) ++count;
  std::vector<DBFieldDescription> fields(size_t(std::max(count, 0)));
  if (!fields.empty()) std::memcpy(fields.data(), descriptors, fields.size() * sizeof(DBFieldDescription));
  if (_DBCreateFile(path, count, fields.data(), subtype) < 0) return KeepLibraryError();
  return Open(path);
}

// Empty unless a table is open and its memo file missing. For version 0xF5, "lists\names.dbf"
// gives "lists\names.fpt". A dot before the last slash belongs to a folder, so "a.b\names" is
// treated as having no extension and gets one added.
std::string xBaseObject::GetMissingMemoFile() {
  const char* path = m_bFileOpen && m_fileInfo.memoMissing ? GetFileName() : nullptr;
  if (!path) return std::string();
  std::string table = path;
  size_t slash = table.find_last_of("\\/");
  size_t dot = table.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = table.size();
  // The first letter of the table's extension sets the case of the answer; without an extension it
  // is upper case.
  const bool lower = dot + 1 < table.size() && table[dot + 1] >= 'a' && table[dot + 1] <= 'z';
  // FoxPro tables keep their memos in .FPT files, the dBase family (ACT and GoldMine first) in .DBT.
  const uint8_t version = uint8_t(m_fileInfo.versionByte);
  const bool foxPro = version == 0xF5 || (version >= 0x30 && version <= 0x32);
  return table.substr(0, dot) + (foxPro ? (lower ? ".fpt" : ".FPT") : (lower ? ".dbt" : ".DBT"));
}

const char* xBaseObject::GetTypeName() {
  return m_nFileSubtype >= 0 && m_nFileSubtype <= kActGoldMine ? kTypeNames[m_nFileSubtype] : nullptr;
}

const char* xBaseObject::GetLastUpdate() {
  if (_DBGetLastUpdate(m_nHandle, g_lastUpdate, DB_DATE_LONG) < 0) {
    KeepLibraryError();
    return nullptr;
  }
  return g_lastUpdate;
}

// The index -1 stands before the first record, so that ReadNext goes to index 0.
void xBaseObject::Reset() {
  FileBase::Reset();
  m_nCurrentIndex = -1;
}

// The index moves after the library has read the record; a failed read leaves it on the record
// before.
bool xBaseObject::ReadRecord(int32_t index) {
  if (_DBGetRecord(m_nHandle, index + 1) < 0) return KeepLibraryError();
  m_nCurrentIndex = index;
  return true;
}

// False means the end or a failure. After the end the index is -1 again; after another failure it
// stays at the last record read and the code is kept.
bool xBaseObject::ReadNext() {
  if (ReadRecord(m_nCurrentIndex + 1)) return true;
  // Past the last record: ready for a new pass, with no error kept.
  if (_DBIsEndOfFile(m_nHandle) > 0) Reset();
  return false;
}

bool xBaseObject::ReadPrevious() {
  if (ReadRecord(m_nCurrentIndex - 1)) return true;
  // Puts the index behind the last record when no error is held: with 5 records it becomes 5, and
  // the next ReadPrevious reads index 4.
  if (m_nErrorCode == 0) m_nCurrentIndex = m_nRecordCount;
  return false;
}

// The answer lies in a buffer shared by all objects, and the next call on any of them overwrites
// it. Copy a name that has to last longer.
const char* xBaseObject::GetFieldName(int16_t index) {
  if (_DBGetFieldName(m_nHandle, g_fieldName, index) < 0) {
    KeepLibraryError();
    return nullptr;
  }
  return g_fieldName;
}

// Dates are fetched with a call of their own and arrive as "MM/DD/YYYY", the form GetFieldAtOffset
// cuts up. The text lies in m_valueArea until the next read; a memo field answers a constant blank
// without asking the library.
const char* xBaseObject::ReadFieldText(int16_t index, size_t& length) {
  const xBaseFieldEntry* entry = Entry(index);
  if (entry && entry->type == 'M') {
    length = 1;
    return " ";
  }
  const char* name = GetFieldName(index);
  if (!name || !entry) return nullptr;
  char* area = m_valueArea.data();
  int32_t result = entry->type == 'D' ? _DBGetNamedData(m_nHandle, name, area) : _DBGetNamedStr(m_nHandle, name, area);
  if (result < 0) {
    KeepLibraryError();
    return nullptr;
  }
  // Trailing blanks go; the library gives the length, so the text is not measured again.
  length = textkit::TrimRight(area, size_t(result));
  // Numbers are stored right-aligned: "   12.50" becomes "12.50", and the length has to be
  // measured again after the shift.
  if (entry->type == 'N') {
    textkit::TrimLeft(area);
    length = std::strlen(area);
  }
  return area;
}

// The output must have room for kFieldTextSize bytes. A value of 300 characters gives the first
// 255 and a terminator.
bool xBaseObject::GetField(int16_t index, char* output) {
  size_t length = 0;
  const char* value = output ? ReadFieldText(index, length) : nullptr;
  if (!value) return false;
  length = std::min(length, size_t(kFieldTextSize - 1));
  std::memcpy(output, value, length);
  output[length] = 0;
  return true;
}

// The record is rewritten after each value, so nothing is left to flush later. A memo field
// answers true without being written, which lets a loop over all fields of a record go on; its
// text goes through PutMemoText or CopyMemoField.
bool xBaseObject::PutField(int16_t index, const char* value) {
  const xBaseFieldEntry* entry = Entry(index);
  if (entry && entry->type == 'M') return true;
  if (_DBPutFieldData(m_nHandle, index, value) < 0) return KeepLibraryError();
  int32_t record = m_nCurrentIndex + 1;
  if (_DBPutRecord(m_nHandle, &record, DB_REWRITE_RECORD) < 0) return KeepLibraryError();
  return true;
}

// The source must have read the record wanted. A failure on either side leaves its code in this
// object, the target.
bool xBaseObject::CopyMemoField(xBaseObject& source, int16_t sourceIndex, int16_t targetIndex) {
  if (_DBCopyMemo(source.m_nHandle, sourceIndex, m_nHandle, targetIndex) < 0) return KeepLibraryError();
  int32_t record = m_nCurrentIndex + 1;
  if (_DBPutRecord(m_nHandle, &record, DB_REWRITE_RECORD) < 0) return KeepLibraryError();
  return true;
}

bool xBaseObject::GetFieldText(int16_t index, std::string& value) {
  size_t length = 0;
  const char* text = ReadFieldText(index, length);
  if (!text) return false;
  value.assign(text, length);
  return true;
}

// Asks for the length first and then reads with one byte more for the terminator: a memo of 5
// characters gets 6 bytes and is cut back to 5.
bool xBaseObject::GetMemoText(int16_t index, std::string& text) {
  const xBaseFieldEntry* entry = Entry(index);
  if (!entry || entry->type != 'M') return false;
  int32_t length = _DBGetMemo(m_nHandle, index, nullptr, 0);
  if (length < 0) return KeepLibraryError();
  text.assign(size_t(length) + 1, '\0');
  if (_DBGetMemo(m_nHandle, index, &text[0], length + 1) < 0) return KeepLibraryError();
  text.resize(size_t(length));
  return true;
}

bool xBaseObject::PutMemoText(int16_t index, const std::string& text) {
  // The library takes the length as a 32-bit signed number, so a longer text is refused before the
  // cast.
  if (text.size() > size_t(INT32_MAX)) return false;
  if (_DBPutMemo(m_nHandle, index, text.data(), int32_t(text.size())) < 0) return KeepLibraryError();
  int32_t record = m_nCurrentIndex + 1;
  if (_DBPutRecord(m_nHandle, &record, DB_REWRITE_RECORD) < 0) return KeepLibraryError();
  return true;
}

bool xBaseObject::GetMappedField(int32_t id, char* output) {
  const FieldMapEntry* entry = MappedEntry(id);
  return entry ? GetField(int16_t(entry->fieldIndex), output) : false;
}

bool xBaseObject::PutMappedField(int32_t id, const char* value) {
  const FieldMapEntry* entry = MappedEntry(id);
  return entry ? PutField(int16_t(entry->fieldIndex), value) : false;
}

// Writes by offset, so it needs the maps of BuildFieldMap. The length does its work here, where
// the value "ABCDEF" with length 4 becomes "ABCD"; PutFieldAtOffset ignores it.
bool xBaseObject::PutMappedFieldN(int32_t id, const char* value, int32_t length) {
  const FieldMapEntry* entry = MappedEntry(id);
  if (!entry || !value) return false;
  // The caller's value need not be terminated: read no more than the bytes it gives.
  std::string bounded(value, strnlen(value, size_t(std::max(length, 0))));
  return PutFieldAtOffset(entry->offset, bounded.c_str(), length);
}

// The buffer is blanked with zeros even when the call then fails. It holds bytes of a fixed size:
// a text as long as size fills it without a terminator, so a caller wanting a string passes a size
// below its buffer's.
bool xBaseObject::GetMappedFieldFixed(int32_t id, char* buffer, int32_t size) {
  if (buffer && size > 0) std::memset(buffer, 0, size_t(size));
  const FieldMapEntry* entry = MappedEntry(id);
  if (!entry || !buffer || size <= 0) return false;
  size_t length = 0;
  const char* value = ReadFieldText(int16_t(entry->fieldIndex), length);
  if (!value) return false;
  length = std::min({length, size_t(size), size_t(std::max(entry->length, 0))});
  std::memcpy(buffer, value, length);
  return true;
}

const char* xBaseObject::GetMappedFieldName(int32_t id) {
  const FieldMapEntry* entry = MappedEntry(id);
  return entry ? GetFieldName(int16_t(entry->fieldIndex)) : nullptr;
}

char xBaseObject::GetFieldType(int16_t index) {
  const xBaseFieldEntry* entry = Entry(index);
  return entry ? char(entry->type) : 0;
}

char xBaseObject::GetMappedFieldType(int32_t id) {
  const FieldMapEntry* entry = MappedEntry(id);
  return entry ? GetFieldType(int16_t(entry->fieldIndex)) : 0;
}

int32_t xBaseObject::GetFieldLength(int16_t index) {
  const xBaseFieldEntry* entry = Entry(index);
  return entry ? entry->length : 0;
}

int32_t xBaseObject::GetFieldDecimals(int16_t index) {
  const xBaseFieldEntry* entry = Entry(index);
  return entry ? entry->decimals : 0;
}

int32_t xBaseObject::FieldOffset(int16_t index) {
  const xBaseFieldEntry* entry = Entry(index);
  return entry ? entry->offset : -1;
}

// Only the offset at which a field begins leads to it; one inside a field answers kNoFieldIndex.
uint16_t xBaseObject::FieldIndexAtOffset(int32_t offset) {
  return offset >= 0 && offset < kReverseMapSize ? m_reverseMap[size_t(offset)] : kNoFieldIndex;
}

// The buffer needs size + 1 bytes, since the terminator can land at buffer[size]; a logical field
// writes two bytes whatever the size. A memo field answers true and leaves the buffer as it was.
bool xBaseObject::GetFieldAtOffset(int32_t offset, char* buffer, int32_t size) {
  uint16_t index = FieldIndexAtOffset(offset);
  const xBaseFieldEntry* entry = Entry(int16_t(index));
  if (index == kNoFieldIndex || !entry || !buffer || size < 0) return false;
  size_t textLength = 0;
  const char* text = ReadFieldText(int16_t(index), textLength);
  if (!text) {
    if (_SCGetErrorCode() < 0) m_nErrorCode = _SCGetErrorCode();
    return false;
  }
  // A zero-filled copy at least as long as anything read from it below.
  std::vector<char> area(std::max({textLength, size_t(size), size_t(16)}) + 1, 0);
  std::memcpy(area.data(), text, textLength);
  const size_t n = size_t(std::min(entry->length, size));
  switch (entry->type) {
    case 'C':
    case 'F':
    case 'N':
      std::memcpy(buffer, area.data(), n);
      buffer[n] = 0;
      return true;
    case 'D':
      // Size 8 asks for the short form: "12/31/1999" gives "12/31/" and then "99" from position 8.
      if (size == 8) {
        std::memcpy(buffer, area.data(), 6);         // "MM/DD/"
        std::memcpy(buffer + 6, area.data() + 8, 2);  // "YY" of "YYYY"
        buffer[8] = 0;
      } else {
        std::memcpy(buffer, area.data(), size_t(size));
        buffer[size] = 0;
      }
      return true;
    case 'L':
      std::strcpy(buffer, IsTrueMark(area[0]) ? "T" : "F");
      return true;
    case 'M':
      return true;
    default:
      return false;
  }
}

bool xBaseObject::PutFieldAtOffset(int32_t offset, const char* value, int32_t) {
  uint16_t index = FieldIndexAtOffset(offset);
  return index != kNoFieldIndex && PutField(int16_t(index), value);
}

// Letter case counts in the comparison. A null or unknown name gives -1.
int16_t xBaseObject::FindField(const char* name) {
  if (!name) return -1;
  for (int16_t i = 0; i < GetFieldCount(); ++i) {
    const char* fieldName = GetFieldName(i);
    if (fieldName && std::strcmp(fieldName, name) == 0) return i;
  }
  return -1;
}

// Sets the deletion mark and keeps the record in the table, so the record count and the indexes do
// not change.
bool xBaseObject::DeleteRecord() {
  if (_DBMarkRecordInActive(m_nHandle, m_nCurrentIndex + 1) < 0) return KeepLibraryError();
  return true;
}

bool xBaseObject::UndeleteRecord() {
  if (_DBMarkRecordActive(m_nHandle, m_nCurrentIndex + 1) < 0) return KeepLibraryError();
  return true;
}

// A negative answer of the library, a failure, reads as not deleted.
bool xBaseObject::IsRecordDeleted() { return _DBIsRecordDeleted(m_nHandle) > 0; }

// The new record becomes the current one, ready for PutField. With 5 records the index becomes 5
// and the library gets the number 6; if the append fails, the index goes back and the count stays.
bool xBaseObject::AppendBlankRecord() {
  if (_DBClearBuffer(m_nHandle) < 0) return KeepLibraryError();
  const int32_t previous = m_nCurrentIndex;
  m_nCurrentIndex = m_nRecordCount;
  int32_t record = m_nCurrentIndex + 1;
  if (_DBPutRecord(m_nHandle, &record, DB_APPEND_RECORD) < 0) {
    m_nCurrentIndex = previous;
    return KeepLibraryError();
  }
  ++m_nRecordCount;
  return true;
}

// Reading the text clears the library's code, so ask once per failure; m_nErrorCode is left alone.
const char* xBaseObject::GetErrorText() {
  const char* text = _DBGetErrorStr();
  _SCSetErrorCode(0);
  return text;
}

// Fills both directions: m_fieldMap leads from a list field id to offset, length and field index,
// m_reverseMap from an offset to the field index. Both are emptied first, so after a failed read
// nothing is mapped. The table must be open, as the descriptions are read anew.
void xBaseObject::BuildFieldMap() {
  for (FieldMapEntry& entry : m_fieldMap) entry = FieldMapEntry();
  m_reverseMap.assign(kReverseMapSize, kNoFieldIndex);
  m_fields.clear();
  if (_DBGetRecordInfo(m_nHandle, &m_recordInfo) < 0) {
    KeepLibraryError();
    return;
  }
  if (!ReadFieldDescriptions()) return;
  for (size_t i = 0; i < m_fields.size(); ++i) {
    xBaseFieldEntry& entry = m_fields[i];
    // The lowest held list field id mapped to this offset names the list field (by its name).
    // Every id a map can hold is looked at, not only those below the list's field count, so
    // lists with ids above their count are mapped too.
    int32_t id = -1;
    if (m_pFieldList)
      for (int32_t candidate = 0; candidate < kFieldMapSize; ++candidate)
        if (!m_pFieldList->IsIdFree(candidate) && m_pFieldList->GetMappedOffset(candidate) == entry.offset) {
          id = m_pFieldList->FindIdByName(m_pFieldList->GetName(candidate));
          break;
        }
    entry.listFieldId = id;
    // A field that begins at or beyond kReverseMapSize can still be read by id or index, but not
    // reached by offset.
    if (entry.offset < kReverseMapSize) m_reverseMap[size_t(entry.offset)] = uint16_t(i);
    if (FieldMapEntry* mapped = MapEntry(id)) *mapped = FieldMapEntry{entry.offset, entry.length, int32_t(i)};
  }
}
