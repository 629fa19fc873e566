/*
 * Keeps one current record in memory and moves it between a delimited file and the caller.
 * ReadNext fills the fields from the reader, and PutField alters them and marks the record
 * changed. A changed record becomes a built line in m_pending and goes from there to the end of
 * the file. ReadNext and AppendBlankRecord put a changed record aside before they reuse the
 * fields, since it would be lost otherwise. Close discards the lines it could not write, so its
 * false answer matters.
 */
#include "CSVObject.h"

#include <cstring>
#include <limits>

#include "CSVLineFormat.h"
#include "cException.h"
#include "cFile.h"
#include "windows.h"

namespace {

constexpr int kLinesChecked = 4;  // the first line and three more with the same field count
constexpr int kMinFields = 3;

uint64_t fileSize(cFile& file) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.GetHandle(), &size)) return 0;
  return static_cast<uint64_t>(size.QuadPart);
}

// The file opened for reading and writing, or for reading only when it may not be written;
// null when it cannot be opened at all.
std::unique_ptr<cFile> openExisting(const char* path, bool& readOnly) {
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
  readOnly = false;
  try {
    return std::make_unique<cFile>(path, OPEN_EXISTING, GENERIC_READ | GENERIC_WRITE, share);
  } catch (const cException&) {
    // Only a refused access leads to a second try without writing; a missing file, for one, ends
    // here.
    if (GetLastError() != ERROR_ACCESS_DENIED) return nullptr;
  }
  try {
    readOnly = true;
    return std::make_unique<cFile>(path, OPEN_EXISTING, GENERIC_READ, share);
  } catch (const cException&) {
    return nullptr;
  }
}

}  // namespace

CSVObject::CSVObject() = default;

CSVObject::~CSVObject() { Close(); }

bool CSVObject::OpenFile(const char* path) {
  if (!path) return false;
  m_pFile = openExisting(path, m_bReadOnly);
  m_bEndsWithLineEnd.reset();
  m_pending.clear();
  return m_pFile != nullptr;
}

void CSVObject::CloseFile() {
  m_pFile.reset();
  m_pending.clear();
  m_bFileOpen = false;
  m_bReadOnly = false;
}

// The size at the moment of the call fixes the end of the pass. Without a file the pass is empty.
void CSVObject::StartPass() { m_reader.Restart(m_pFile.get(), m_pFile ? fileSize(*m_pFile) : 0); }

bool CSVObject::ReadTrimmedRecord(std::string& record) {
  if (!m_reader.ReadRecord(record)) return false;
  CSVLineFormat::TrimLineEnd(record, m_chDelimiter);
  return true;
}

void CSVObject::PrepareFields(int16_t count) {
  m_nFieldCount = count;
  m_fields.assign(static_cast<size_t>(count), std::string());
  m_bRecordChanged = false;
}

bool CSVObject::Open(const char* path) {
  // Closed before the new file replaces m_pFile, so that lines still waiting go to the file they
  // belong to.
  if (m_bFileOpen) Close();
  m_nErrorCode = 0;
  if (!OpenFile(path)) return false;
  StartPass();
  std::string record;
  int fieldCount = 0;
  bool firstHasTab = false;
  for (int line = 0; line < kLinesChecked; ++line) {
    // A file of fewer than four records gives 0 here and fails the minimum below.
    int count = ReadTrimmedRecord(record) ? CSVLineFormat::CountFields(record, m_chDelimiter) : 0;
    if (line == 0) {
      fieldCount = count;
      firstHasTab = record.find('\t') != std::string::npos;
    }
    if (count < kMinFields || count != fieldCount || count > std::numeric_limits<int16_t>::max()) {
      CloseFile();
      return false;
    }
  }
  m_nFileClass = kFileClass;
  // A tab in the first record only sets the subtype. The delimiter in use stays as it is until
  // SetDelimiter, and the fields are split by that alone.
  m_nFileSubtype = firstHasTab ? kSubtypeTab : kSubtypeComma;
  PrepareFields(static_cast<int16_t>(fieldCount));
  StartPass();
  SetPath(path);
  m_bFileOpen = true;
  m_nRecordCount = static_cast<int32_t>(std::min<uint64_t>(fileSize(*m_pFile), INT32_MAX));
  return true;
}

bool CSVObject::Create(const char* path, const FieldDescriptor*, int32_t count, int32_t) {
  if (m_bFileOpen) Close();
  m_nErrorCode = 0;
  if (!path || count < 0 || count > std::numeric_limits<int16_t>::max()) return false;
  try {
    m_pFile = std::make_unique<cFile>(path, CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE);
  } catch (const cException&) {
    return false;
  }
  m_bReadOnly = false;
  m_bEndsWithLineEnd = true;  // an empty file: nothing to end
  m_nFileClass = kFileClass;
  m_nFileSubtype = kSubtypeComma;
  PrepareFields(static_cast<int16_t>(count));
  StartPass();
  SetPath(path);
  m_bFileOpen = true;
  return true;
}

bool CSVObject::Close() {
  bool written = WriteChangedRecord();
  if (m_bFileOpen || m_pFile) CloseFile();
  FreePath();
  return written;
}

void CSVObject::Reset() {
  // Written before the pass starts, so that the records just appended lie inside the new pass.
  WriteChangedRecord();
  StartPass();
}

bool CSVObject::ReadNext() {
  if (!m_pFile || !WriteChangedRecord()) return false;
  std::string record;
  if (!ReadTrimmedRecord(record)) return false;
  CSVLineFormat::SplitFields(record, m_chDelimiter, m_fields);
  return true;
}

int32_t CSVObject::GetCurrentIndex() {
  return static_cast<int32_t>(std::min<uint64_t>(m_reader.Position(), INT32_MAX));
}

bool CSVObject::GetField(int16_t index, char* output) {
  if (index < 1 || index > m_nFieldCount || !output) return false;
  const std::string& text = m_fields[static_cast<size_t>(index - 1)];
  // 254 characters and the closing zero take 255 of the 256 bytes. A longer value leaves output as
  // it was; GetFieldText can still fetch it.
  if (text.size() > kMaxFieldText) return false;
  memcpy(output, text.c_str(), text.size() + 1);
  return true;
}

bool CSVObject::GetFieldText(int16_t index, std::string& value) const {
  if (index < 1 || index > m_nFieldCount) return false;
  value = m_fields[static_cast<size_t>(index - 1)];
  return true;
}

bool CSVObject::PutField(int16_t index, const char* value) {
  // Counts from 0: the value that GetField reads as field 3 is changed here as field 2.
  if (index < 0 || index >= m_nFieldCount || m_bReadOnly) return false;
  m_fields[static_cast<size_t>(index)] = value ? value : "";
  m_bRecordChanged = true;
  return true;
}

bool CSVObject::AppendBlankRecord() {
  if (!m_pFile || m_bReadOnly || !QueueChangedRecord()) return false;
  for (std::string& field : m_fields) field.clear();
  // The blank record is not marked as changed, so it adds no line to the file until PutField has
  // set a field.
  m_bRecordChanged = false;
  return true;
}

// Takes effect with the next line read or built; the current fields and the lines already waiting
// stay as they are.
bool CSVObject::SetDelimiter(char delimiter) {
  m_chDelimiter = delimiter;
  return true;
}

bool CSVObject::WriteChangedRecord() { return QueueChangedRecord() && WritePending(); }

bool CSVObject::QueueChangedRecord() {
  if (!m_bRecordChanged) return true;
  if (!m_pFile || m_bReadOnly) {
    m_nErrorCode = kErrorWriteFailed;
    return false;
  }
  // This tests whether the answer is known, not what it is. Lines already waiting end in CR LF, so
  // the file's last byte matters only to the first of them. If that byte cannot be read, the file
  // counts as having no line end and a CR LF goes in front.
  if (m_pending.empty() && !m_bEndsWithLineEnd) {
    uint64_t end = fileSize(*m_pFile);
    char last = '\n';
    m_bEndsWithLineEnd = end == 0 || (m_pFile->Seek(ULONGLONG(end - 1)) && m_pFile->Read(&last, 1) &&
                                      m_pFile->GetTransferCount() == 1 && (last == '\n' || last == '\r'));
  }
  // A last line without its line end would run into the appended record.
  if (m_pending.empty() && !*m_bEndsWithLineEnd) m_pending = "\r\n";
  m_pending += CSVLineFormat::BuildLine(m_fields, m_chDelimiter);
  m_bEndsWithLineEnd = true;
  m_bRecordChanged = false;
  // Below 64 KB the line just waits and the answer is true, so a failed write can show up many
  // records after the one that caused it.
  return m_pending.size() < kPendingLimit || WritePending();
}

// Sends all waiting lines in one write. After a failure m_pending stays whole, so the next try
// sends the same bytes again. SetEndOfFile cuts at the current file position, which is why the
// seek back comes before it; if either fails, the state of the last byte is unknown and is
// forgotten.
bool CSVObject::WritePending() {
  if (m_pending.empty()) return true;
  uint64_t end = fileSize(*m_pFile);
  if (m_pending.size() > std::numeric_limits<DWORD>::max() || !m_pFile->Seek(ULONGLONG(end)) ||
      !m_pFile->Write(m_pending.data(), static_cast<DWORD>(m_pending.size())) ||
      m_pFile->GetTransferCount() != m_pending.size()) {
    m_nErrorCode = kErrorWriteFailed;
    // No half record stays behind: the file ends where it did, and the lines wait.
    if (!m_pFile->Seek(ULONGLONG(end)) || !SetEndOfFile(m_pFile->GetHandle())) m_bEndsWithLineEnd.reset();
    return false;
  }
  m_pending.clear();
  return true;
}
