/*
 * Keeps one record of a fixed-length file in m_record and moves it between the file and the
 * callers' fields. Open or Create sets up the file, the record length and the window; ReadRecord
 * then fills the buffer, and the Put methods change it and set m_bRecordChanged.
 * StoreChangedRecord hands a changed buffer to the window at the current index times the record
 * length, so it has to run before the index, the length or the buffer moves on. StoreAndFlush also
 * writes the window's pending bytes to the file. Mapped fields go through the map from
 * BuildFieldMap, PutField through the table made by Create.
 */
#include "FixedLengthObject.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "FileWriteTime.h"
#include "FixedLengthLayout.h"
#include "cException.h"
#include "cFile.h"
#include "windows.h"

namespace {

// Indexed by m_nErrorCode, so the order must match ErrorCode: kWriteRecordError is 4 and picks the
// fifth text.
const char* const kErrorTexts[] = {
    "No Error.",
    "File Open Error.",
    "File Close Error.",
    "Error reading record.",
    "Error writing record.",
    "Error reading field data.",
    "Error writing field data.",
    "File access violation\n File may be read only\nor is in use by another application",
    "Error to many files opened.",
    "Error invalid file or directory path.",
};

// Folds the system's reasons into the codes callers know: a sharing violation and a denied access
// both give 7, and a reason not listed gives the general open error.
int32_t openErrorCode(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return FixedLengthObject::kInvalidPath;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return FixedLengthObject::kAccessViolation;
    case ERROR_TOO_MANY_OPEN_FILES:
      return FixedLengthObject::kTooManyFiles;
    default:
      return FixedLengthObject::kOpenError;
  }
}

constexpr char kBlank = ' ';

}  // namespace

FixedLengthObject::FixedLengthObject() {
  m_nFileClass = kClassPlain;
  m_nFileSubtype = kSubtypePlain;
}

FixedLengthObject::~FixedLengthObject() {
  if (m_pFile) Close();
}

// A code outside the table gives null, so callers must be ready for no text.
const char* FixedLengthObject::GetErrorText() {
  if (m_nErrorCode < 0 || m_nErrorCode >= int32_t(sizeof kErrorTexts / sizeof kErrorTexts[0])) return nullptr;
  return kErrorTexts[m_nErrorCode];
}

// Asks the system at each call and gives 0 without a file. Bytes still waiting in the window are
// not counted, which is why callers that need the true length flush first.
uint64_t FixedLengthObject::FileLength() const {
  LARGE_INTEGER size;
  if (!m_pFile || !GetFileSizeEx(m_pFile->GetHandle(), &size)) return 0;
  return static_cast<uint64_t>(size.QuadPart);
}

bool FixedLengthObject::OpenFile(const char* path, uint32_t creationDisposition) {
  if (m_pFile) Close();
  if (!path) {
    m_nErrorCode = kInvalidPath;
    return false;
  }
  try {
    // Others may keep reading and writing the file while it is open here. The constructor reports
    // a failed open by throwing, and the catch turns that into an error code.
    m_pFile = std::make_unique<cFile>(path, creationDisposition, GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE);
  } catch (const cException&) {
    m_nErrorCode = openErrorCode(GetLastError());
    return false;
  }
  return true;
}

// Lets the file go without storing anything; Close stores first. The window is detached before the
// reset because it was given the raw pointer of this cFile.
void FixedLengthObject::CloseFile() {
  m_window.Detach();
  m_bCreated = false;
  m_pFile.reset();
  m_bFileOpen = false;
  m_bRecordChanged = false;
}

// Uses a read-only handle of its own before the file is opened for writing, so the times can be
// had even when that open is refused. Both texts are emptied first and stay empty on failure.
void FixedLengthObject::TakeFileTimes(const char* path) {
  m_szLastUpdate[0] = '\0';
  m_szFileTime[0] = '\0';
  HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return;
  WriteTimeTexts(handle, m_szLastUpdate, sizeof m_szLastUpdate, m_szFileTime, sizeof m_szFileTime);
  CloseHandle(handle);
}

// Keeps the length, the buffer and the window in step. The buffer starts out blank, and a length
// below 1 leaves it empty, which ReadRecord and AppendBlankRecord refuse.
void FixedLengthObject::UseRecordLength(int32_t length) {
  m_nRecordLength = length;
  m_record.assign(static_cast<size_t>(std::max(length, 0)), kBlank);
  m_window.SetRecordLength(length);
}

bool FixedLengthObject::Open(const char* path) {
  m_nErrorCode = kNoError;
  if (path) TakeFileTimes(path);
  if (!OpenFile(path, OPEN_EXISTING)) return false;
  m_window.Attach(m_pFile.get(), true, 0);
  m_fieldTable.clear();  // field positions of an opened file come from the list only
  SetPath(path);
  m_bFileOpen = true;
  m_nCurrentIndex = -1;

  uint64_t length = FileLength();
  FixedLengthLayout::Result layout;
  // Detection reads through the cFile directly and moves its position. That does not disturb the
  // window, which seeks before each transfer.
  if (FixedLengthLayout::DetectLineEnds(*m_pFile, length, layout)) {
    m_nFileClass = kClassLineEnds;
    m_nFileSubtype = kSubtypeLineEnds;
  } else if (FixedLengthLayout::DetectPlain(*m_pFile, length, layout)) {
    m_nFileClass = kClassPlain;
    m_nFileSubtype = kSubtypePlain;
  } else {
    return false;
  }
  UseRecordLength(layout.recordLength);
  m_nRecordCount = layout.recordCount;
  m_lineEnd = layout.lineEnd;
  return true;
}

bool FixedLengthObject::Create(const char* path, const FieldDescriptor* descriptors, int32_t count, int32_t) {
  m_nErrorCode = kNoError;
  // Checked before the file is made, so that a bad description never empties an existing file.
  std::vector<FieldTableEntry> table;
  // Without descriptors count is the whole record length, line end included; with them it is the
  // number of fields.
  int64_t recordLength = count;
  if (descriptors) {
    if (count < 0) return false;
    // Summed in 64 bits so that large lengths cannot wrap. An offset cut to INT32_MAX below never
    // gets used, because the record length is then too large and the description is refused.
    int64_t offset = 0;
    for (int32_t n = 0; n < count; ++n) {
      if (descriptors[n].length < 0) return false;
      table.push_back({descriptors[n].length, static_cast<int32_t>(std::min<int64_t>(offset, INT32_MAX)),
                       static_cast<char>(descriptors[n].type)});
      offset += descriptors[n].length;
    }
    // Fields of 10, 5 and 8 bytes get offsets 0, 10 and 15 and a record length of 25.
    recordLength = offset + 2;  // room for CR LF
  }
  // The table is held to INT16_MAX entries because GetFieldCount and PutField work with 16-bit
  // numbers.
  if (recordLength < 1 || recordLength > INT32_MAX || table.size() > size_t(INT16_MAX)) return false;
  if (!OpenFile(path, CREATE_ALWAYS)) return false;
  // Records are appended one after another: the window gathers them into large writes.
  m_window.Attach(m_pFile.get(), true, 0);
  m_bCreated = true;
  m_fieldTable = std::move(table);
  UseRecordLength(static_cast<int32_t>(recordLength));
  m_nFileClass = kClassLineEnds;
  m_nFileSubtype = kSubtypeLineEnds;
  m_lineEnd = "\r\n";
  m_bFileOpen = true;
  SetPath(path);
  m_nRecordCount = 0;
  m_nCurrentIndex = -1;
  return true;
}

// Success means the window has the record, not yet that the file does. On failure m_bRecordChanged
// stays set, so the next call tries again.
bool FixedLengthObject::StoreChangedRecord() {
  if (!m_bRecordChanged) return true;
  if (m_nCurrentIndex < 0) {
    m_bRecordChanged = false;  // no record to store it in
    return true;
  }
  // The offset is worked out in 64 bits: record 30,000,000 of 100 bytes starts at 3,000,000,000,
  // past what 32 bits hold.
  if (!m_window.Write(int64_t(m_nCurrentIndex) * m_nRecordLength, m_record.data(), m_nRecordLength)) {
    m_nErrorCode = kWriteRecordError;
    return false;
  }
  m_bRecordChanged = false;
  return true;
}

bool FixedLengthObject::StoreAndFlush() {
  if (!StoreChangedRecord()) return false;
  if (!m_window.Flush()) {
    m_nErrorCode = kWriteRecordError;
    return false;
  }
  return true;
}

// The file is let go even when the store fails; the result is kept aside first so that the caller
// still learns of it.
bool FixedLengthObject::Close() {
  bool stored = !m_pFile || StoreAndFlush();
  CloseFile();
  FreePath();
  return stored;
}

bool FixedLengthObject::SetRecordLength(int32_t length) {
  // A pending record must be stored under the old length, since its offset is index times length.
  // The window is emptied so that the next read fills it to suit the new length.
  if (length < 1 || !StoreAndFlush() || !m_window.FlushAndEmpty()) return false;
  UseRecordLength(length);
  // A plain file of 1000 bytes opens as one record of 1000; with a real length of 80 it has 12
  // records, and the last 40 bytes belong to none.
  m_nRecordCount = static_cast<int32_t>(std::min<uint64_t>(FileLength() / uint64_t(length), INT32_MAX));
  // The map was checked against the old length. A field at offset 5000 is left out while the
  // provisional length is 4096, and comes in once the length is 6000.
  if (m_pFieldList) BuildFieldMap();
  return true;
}

void FixedLengthObject::Reset() {
  bool stored = StoreAndFlush();
  FileBase::Reset();
  // Set after the base Reset, so error 4 stands whatever that call does to the code.
  if (!stored) m_nErrorCode = kWriteRecordError;
  m_nCurrentIndex = -1;
}

bool FixedLengthObject::ReadRecord(int32_t index) {
  // The read below overwrites m_record, so a change that cannot be stored stops it.
  if (!StoreChangedRecord()) return false;
  // An index outside the file is refused without an error code, which is how ReadNext and
  // ReadPrevious end. From index -1, ReadNext reads record 0.
  if (index < 0 || index >= m_nRecordCount || m_record.empty()) return false;
  if (!m_window.Read(int64_t(index) * m_nRecordLength, m_record.data(), m_nRecordLength)) {
    m_nErrorCode = kReadRecordError;
    return false;
  }
  m_nCurrentIndex = index;
  return true;
}

bool FixedLengthObject::SetCurrentIndex(int32_t index) {
  // Must come before the index moves, because the changed record is stored at the offset of
  // m_nCurrentIndex.
  if (!StoreChangedRecord()) return false;
  return FileBase::SetCurrentIndex(index);
}

bool FixedLengthObject::InsideRecord(int64_t offset, int64_t length) const {
  // The 64-bit sum cannot wrap, even for offset 2,147,483,647 with length 1. The buffer size is
  // tested too, since the area is used to index m_record.
  return offset >= 0 && length >= 0 && offset + length <= m_nRecordLength &&
         size_t(m_nRecordLength) <= m_record.size();
}

// The length is asked from the list at each call rather than taken from the map, so callers check
// the area again with InsideRecord.
bool FixedLengthObject::MappedArea(int32_t id, int32_t& offset, int32_t& length) const {
  if (!IsFieldMapped(id) || !m_pFieldList) return false;
  offset = GetMappedOffset(id);
  length = m_pFieldList->GetMappedLength(id);
  return true;
}

// Checks nothing itself: the area must lie inside the record and valueLength must not exceed
// length. With both lengths equal no blanks are written and the bytes after the value stay.
void FixedLengthObject::WriteArea(int32_t offset, int32_t length, const char* value, int32_t valueLength) {
  memcpy(m_record.data() + offset, value, size_t(valueLength));
  memset(m_record.data() + offset + valueLength, kBlank, size_t(length - valueLength));
  m_bRecordChanged = true;
}

bool FixedLengthObject::GetMappedFieldFixed(int32_t id, char* buffer, int32_t size) {
  if (!buffer || size < 1) return false;
  // Cleared before any check, so the caller gets a terminated text even on failure.
  memset(buffer, 0, size_t(size));
  int32_t offset, length;
  if (!MappedArea(id, offset, length)) return false;
  // The smallest limit wins: an area of 20, a list maximum of 12 and a buffer of 10 give 9 bytes
  // plus the terminator. Trailing blanks are copied as they are.
  int32_t n = std::min({length, m_pFieldList->GetMaxLength(id), size - 1});
  if (n < 1) return false;
  if (!InsideRecord(offset, n)) {
    m_nErrorCode = kReadFieldError;
    return false;
  }
  memcpy(buffer, m_record.data() + offset, size_t(n));
  return true;
}

bool FixedLengthObject::GetMappedField(int32_t id, char* output) {
  int32_t offset, length;
  if (!output || !MappedArea(id, offset, length)) return false;
  // An area of 300 asks for a size of 256, which is 255 characters and the terminator; a negative
  // length asks for 1 and is refused there.
  return GetMappedFieldFixed(id, output, std::min(std::max(length, 0), 255) + 1);
}

bool FixedLengthObject::PutMappedField(int32_t id, const char* value) {
  int32_t offset, length;
  if (!MappedArea(id, offset, length)) return false;
  if (!InsideRecord(offset, length)) {
    m_nErrorCode = kWriteFieldError;
    return false;
  }
  // Replaces the whole field: "AB" in a field of 5 is followed by three blanks, a longer value is
  // cut, and null blanks the field.
  int32_t n = value ? static_cast<int32_t>(strnlen(value, size_t(length))) : 0;
  WriteArea(offset, length, value, n);
  return true;
}

bool FixedLengthObject::PutMappedFieldN(int32_t id, const char* value, int32_t count) {
  int32_t offset, length;
  if (!MappedArea(id, offset, length) || count < 0) return false;
  if (!InsideRecord(offset, length)) {
    m_nErrorCode = kWriteFieldError;
    return false;
  }
  // A count of 0 or a null value blanks the whole field, unlike a value that begins with its
  // terminator, which leaves the bytes as they were.
  if (count == 0 || !value) {
    WriteArea(offset, length, "", 0);
    return true;
  }
  // Exactly the bytes given, cut to the field; the rest of the field stays as it was.
  int32_t n = static_cast<int32_t>(strnlen(value, size_t(std::min(count, length))));
  // Passing n as the area too turns off the blank fill: "AB" over "XYZ12" gives "ABZ12".
  WriteArea(offset, n, value, n);
  return true;
}

bool FixedLengthObject::PutField(int16_t index, const char* value) {
  // Only Create fills the table, so for an opened file every index is refused.
  if (index < 0 || size_t(index) >= m_fieldTable.size()) return false;
  const FieldTableEntry& field = m_fieldTable[size_t(index)];
  if (!InsideRecord(field.offset, field.length)) {
    m_nErrorCode = kWriteFieldError;
    return false;
  }
  int32_t n = value ? static_cast<int32_t>(strnlen(value, size_t(field.length))) : 0;
  // No text blanks the field; shorter text replaces just its own bytes and leaves the rest.
  if (n == 0)
    WriteArea(field.offset, field.length, "", 0);
  else
    WriteArea(field.offset, n, value, n);
  return true;
}

bool FixedLengthObject::PutFieldAtOffset(int32_t offset, const char* value, int32_t length) {
  if (!value || !InsideRecord(offset, length)) {
    m_nErrorCode = kWriteFieldError;
    return false;
  }
  // Copies length bytes without looking for a terminator, so value must hold that many.
  memcpy(m_record.data() + offset, value, size_t(length));
  m_bRecordChanged = true;
  return true;
}

bool FixedLengthObject::GetFieldAtOffset(int32_t offset, char* buffer, int32_t length) {
  if (!buffer || !InsideRecord(offset, length)) return false;
  memcpy(buffer, m_record.data() + offset, size_t(length));
  buffer[length] = '\0';
  return true;
}

// The line end counts as part of the record: in an 82-byte CR LF record, blanking 2 bytes at
// offset 80 wipes it.
bool FixedLengthObject::BlankRecordRange(int32_t offset, int32_t length) {
  if (!InsideRecord(offset, length)) {
    m_nErrorCode = kWriteFieldError;
    return false;
  }
  memset(m_record.data() + offset, kBlank, size_t(length));
  m_bRecordChanged = true;
  return true;
}

bool FixedLengthObject::AppendBlankRecord() {
  if (!m_pFile || m_record.empty()) return false;
  // The buffer is about to be blanked, so the record in it has to be stored first.
  if (!StoreChangedRecord()) return false;
  std::fill(m_record.begin(), m_record.end(), kBlank);
  if (m_nFileClass == kClassLineEnds && m_lineEnd.size() <= m_record.size())
    std::copy(m_lineEnd.begin(), m_lineEnd.end(), m_record.end() - static_cast<std::ptrdiff_t>(m_lineEnd.size()));
  if (m_nRecordCount == INT32_MAX) {
    m_nErrorCode = kWriteRecordError;
    return false;
  }
  if (m_bCreated) {
    // Nothing trails the records of a file made here: the blank record is a changed record,
    // stored through the window with what the caller puts in it.
    ++m_nRecordCount;
    m_nCurrentIndex = m_nRecordCount - 1;
    m_bRecordChanged = true;
    return true;
  }
  // The code below writes past the window, so nothing may be pending in it, and it may not keep an
  // old copy of the bytes at the end of the file.
  if (!m_window.FlushAndEmpty()) {
    m_nErrorCode = kWriteRecordError;
    return false;
  }
  // The record goes after the last whole record; whatever trailed the records follows it.
  uint64_t position = uint64_t(m_nRecordCount) * uint64_t(m_nRecordLength);
  // With 100 records of 82 bytes in a file of 8201, position is 8200 and the trailer 1 byte; the
  // new record goes to 8200 and the trailer to 8282.
  uint64_t fileLength = FileLength();
  std::vector<char> trailer(fileLength > position ? size_t(fileLength - position) : 0);
  // The trailer is read before the record overwrites it. Each transfer count is compared because a
  // call can succeed with fewer bytes than asked.
  bool written = (trailer.empty() || (m_pFile->Seek(ULONGLONG(position)) &&
                                      m_pFile->Read(trailer.data(), DWORD(trailer.size())) &&
                                      m_pFile->GetTransferCount() == trailer.size())) &&
                 m_pFile->Seek(ULONGLONG(position)) && m_pFile->Write(m_record.data(), DWORD(m_nRecordLength)) &&
                 m_pFile->GetTransferCount() == DWORD(m_nRecordLength) &&
                 (trailer.empty() ||
                  (m_pFile->Write(trailer.data(), DWORD(trailer.size())) && m_pFile->GetTransferCount() == trailer.size()));
  if (!written) {
    m_nErrorCode = kWriteRecordError;
    return false;
  }
  ++m_nRecordCount;
  m_nCurrentIndex = m_nRecordCount - 1;
  return true;
}

void FixedLengthObject::BuildFieldMap() {
  // Old entries go first, so without a list the map ends up empty.
  ClearFieldMaps();
  if (!m_pFieldList) return;
  for (int32_t id = 0; id < kFieldMapSize; ++id) {
    const FieldObject* field = m_pFieldList->GetField(id);
    if (!field || field->GetMappedOffset() == -1 || field->GetMappedLength() <= 0) continue;
    // A stale or foreign list may describe areas this record does not have: left unmapped.
    if (!InsideRecord(field->GetMappedOffset(), field->GetMappedLength())) continue;
    // Entries are filed under the id found for the field's name. When two fields lead to the same
    // id, the later one's area stands.
    int32_t target = m_pFieldList->FindIdByName(field->GetName());
    if (target == -1) target = id;  // an unnamed field maps under its own id
    if (FieldMapEntry* entry = MapEntry(target)) {
      entry->offset = field->GetMappedOffset();
      entry->length = field->GetMappedLength();
      entry->fieldIndex = -1;
    }
  }
}
