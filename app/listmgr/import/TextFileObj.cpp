#include "TextFileObj.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "cException.h"
#include "cFile.h"

namespace {

int32_t Saturated(int64_t value) {
  return int32_t(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

int64_t SizeOf(cFile& file) {
  LARGE_INTEGER size;
  return GetFileSizeEx(file.GetHandle(), &size) ? int64_t(size.QuadPart) : 0;
}

}  // namespace

TextFileObj::TextFileObj() = default;

TextFileObj::~TextFileObj() = default;

bool TextFileObj::OpenFile(const char* path, const char* mode) {
  if (IsOpen()) CloseFile();
  if (!path || !mode) {
    m_nErrorCode = kOpenFailed;
    return false;
  }
  const bool writes = std::strchr(mode, 'w') || std::strchr(mode, 'a');
  const bool update = std::strchr(mode, '+') != nullptr;
  DWORD disposition = std::strchr(mode, 'w') ? CREATE_ALWAYS : std::strchr(mode, 'a') ? OPEN_ALWAYS : OPEN_EXISTING;
  DWORD access = writes || update ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  try {
    m_pFile = std::make_unique<cFile>(path, disposition, access, FILE_SHARE_READ | FILE_SHARE_WRITE);
  } catch (const cException&) {
    m_nErrorCode = kOpenFailed;
    return false;
  }
  m_nFileSize = SizeOf(*m_pFile);
  m_reader.Attach(m_pFile.get(), 0);
  if (std::strchr(mode, 'a')) m_pFile->Seek(ULONGLONG(m_nFileSize));
  m_nWrite = writes ? 1 : 0;
  m_nOpen = 1;
  return true;
}

bool TextFileObj::CloseFile() {
  // The handle layer reports no failure on close: the file is closed once the object is gone.
  m_pFile.reset();
  m_reader.Attach(nullptr, 0);
  m_fields.clear();
  m_pendingLine.clear();
  m_nWrite = m_nEndOfFile = m_nOpen = m_nFieldCount = m_nPercentRead = 0;
  m_nErrorCode = kNoError;
  m_nRecordCount = m_nFileSize = m_nBytesRead = 0;
  m_bRecordCountKept = false;
  m_cDelimiter = ',';
  return true;
}

bool TextFileObj::ReadLine(std::string& line) {
  line.clear();
  if (!m_pFile || HasFailedRead()) return false;
  switch (m_reader.ReadLine(line)) {
    case TextLineReader::kLine: return true;
    case TextLineReader::kEnd: m_nEndOfFile = 1; return false;
    case TextLineReader::kReadError: break;
  }
  line.clear();
  m_nErrorCode = kReadFailed;
  return false;
}

bool TextFileObj::WriteLine(const char* text) {
  size_t length = text ? std::strlen(text) : 0;
  if (!m_pFile || !m_nWrite || (length > 0 && !m_pFile->Write(text, DWORD(length))) || !m_pFile->Write("\r\n", 2) ||
      m_pFile->GetTransferCount() != 2) {
    m_nErrorCode = kWriteFailed;
    return false;
  }
  return true;
}

int64_t TextFileObj::TextStart(const std::string& firstLine) {
  return firstLine.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
}

bool TextFileObj::Seek(int64_t offset, int origin) {
  if (!m_pFile) return false;
  int64_t base = origin == kFromStart ? 0 : origin == kFromCurrent ? int64_t(m_reader.Position()) : SizeOf(*m_pFile);
  if (origin < kFromStart || origin > kFromEnd || base + offset < 0) return false;
  m_reader.MoveTo(uint64_t(base + offset));
  return true;
}

int16_t TextFileObj::Create(const char* path) { return OpenFile(path, "w+") ? 1 : 0; }

int16_t TextFileObj::WriteRecord() {
  bool written = WriteLine(m_pendingLine.c_str());
  m_pendingLine.clear();
  return written ? 1 : kWriteFailed;
}

int32_t TextFileObj::GetFileSize() const { return Saturated(m_nFileSize); }

int32_t TextFileObj::GetBytesRead() const { return Saturated(m_nBytesRead); }

int64_t TextFileObj::MeasureFirstLine() {
  if (!m_pFile) return 0;
  // A reader of its own, so that the records' reading position stays where it is.
  TextLineReader probe;
  probe.Attach(m_pFile.get(), 0);
  std::string line;
  return probe.ReadLine(line) == TextLineReader::kLine ? int64_t(line.size()) : 0;
}

int32_t TextFileObj::GetRecordCount() {
  if (!m_bRecordCountKept) {
    int64_t firstLine = MeasureFirstLine();
    m_nRecordCount = firstLine > 0 && m_nFileSize > 0 ? m_nFileSize / firstLine : 0;
    m_bRecordCountKept = true;
  }
  return Saturated(m_nRecordCount);
}

int16_t TextFileObj::AllocFields(int16_t n) {
  try {
    m_fields.assign(size_t(std::max<int16_t>(n, 0)), TextFieldSlot{});
  } catch (const std::bad_alloc&) {
    m_fields.clear();
    m_nFieldCount = 0;
    m_nErrorCode = kOutOfMemory;
    return kOutOfMemory;
  }
  m_nFieldCount = int16_t(m_fields.size());
  return 1;
}

TextFieldSlot* TextFileObj::Slot(int16_t index) {
  return index >= 0 && index < m_nFieldCount ? &m_fields[size_t(index)] : nullptr;
}

const TextFieldSlot* TextFileObj::GetFieldSlot(int16_t index) const {
  return index >= 0 && index < m_nFieldCount ? &m_fields[size_t(index)] : nullptr;
}

void TextFileObj::SetFieldWidth(int16_t index, uint16_t width) {
  if (TextFieldSlot* slot = Slot(index)) slot->width = width;
}

void TextFileObj::SetFieldName(int16_t index, const char* name) {
  TextFieldSlot* slot = Slot(index);
  if (!slot) return;
  std::memset(slot->name, 0, sizeof slot->name);
  if (name) std::strncpy(slot->name, name, sizeof slot->name - 1);
}

void TextFileObj::SetFieldType(int16_t index, char type) {
  if (TextFieldSlot* slot = Slot(index)) slot->type = type;
}

void TextFileObj::NoteRecordRead(size_t length) {
  m_nBytesRead += int64_t(length);
  m_nPercentRead = m_nFileSize > 0 ? int16_t(std::min<int64_t>(m_nBytesRead * 100 / m_nFileSize, 100)) : 0;
}

const char* TextFileObj::CopyFieldText(const char* text, size_t length) {
  length = std::min(length, kFieldTextLimit);
  if (text && length > 0) std::memcpy(m_szField, text, length);
  m_szField[text ? length : 0] = '\0';
  return m_szField;
}
