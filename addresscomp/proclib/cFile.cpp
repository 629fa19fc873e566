// cFile (see cFile.h).
#include "cFile.h"

#include <cstring>

#include "cException.h"

namespace proclib {

namespace {

// Offset of the line end in the bytes read and how many bytes it takes; -1 when none.
struct LineEnd {
  int offset;
  int length;
};

LineEnd findLineEnd(const char* bytes, int count, int mode) {
  for (int i = 0; i < count; ++i) {
    char c = bytes[i];
    switch (mode) {
      case cFile::kLineCrLf:
        if (c == '\r' && i + 1 < count && bytes[i + 1] == '\n') return {i, 2};
        break;
      case cFile::kLineCr:
        if (c == '\r') return {i, 1};
        break;
      case cFile::kLineLf:
        if (c == '\n') return {i, 1};
        break;
      case cFile::kLineAny:
        if (c == '\n') return {i, 1};
        if (c == '\r') return {i, (i + 1 < count && bytes[i + 1] == '\n') ? 2 : 1};
        break;
    }
  }
  return {-1, 0};
}

}  // namespace

cFile::cFile(const char* name, DWORD creationDisposition, DWORD desiredAccess, DWORD shareMode,
             DWORD flagsAndAttributes, LPSECURITY_ATTRIBUTES securityAttributes, HANDLE templateFile)
    : m_dwBytesWritten(0),
      m_hFile(CreateFileA(name, desiredAccess, shareMode, securityAttributes, creationDisposition, flagsAndAttributes,
                          templateFile)),
      m_name(name) {
  if (m_hFile == INVALID_HANDLE_VALUE) throw cException(1, name);
}

cFile::~cFile() { CloseHandle(m_hFile); }

DWORD cFile::Seek(LONG distanceLow, PLONG distanceHigh, DWORD moveMethod) {
  return SetFilePointer(m_hFile, distanceLow, distanceHigh, moveMethod);
}

DWORD cFile::GetSize() const { return GetFileSize(m_hFile, nullptr); }

bool cFile::ReadLine(char* buffer, int mode, int size) {
  if (size < 2) return false;
  DWORD start = SetFilePointer(m_hFile, 0, nullptr, FILE_CURRENT);
  DWORD wanted = DWORD(size - 1);
  DWORD read = 0;
  if (!ReadFile(m_hFile, buffer, wanted, &read, nullptr) || read == 0) return false;
  buffer[read] = '\0';
  if (mode < kLineCrLf || mode > kLineAny) return true;

  int count = int(read);
  LineEnd end = findLineEnd(buffer, count, mode);
  bool crEndsFullBuffer = read == wanted && buffer[count - 1] == '\r' &&
                          (mode == kLineCrLf || mode == kLineAny) && (end.offset < 0 || end.offset == count - 1);
  if (crEndsFullBuffer) {
    // Whether that CR starts a CR LF pair depends on the byte after the buffer.
    char next = 0;
    DWORD peeked = 0;
    if (ReadFile(m_hFile, &next, 1, &peeked, nullptr) && peeked == 1 && next == '\n') end = {count - 1, 2};
  }

  if (end.offset < 0) {
    if (read == wanted) throw cException(36, m_name.c_str());
    return true;  // the last line of a file without a line end
  }
  buffer[end.offset] = '\0';
  SetFilePointer(m_hFile, LONG(start + DWORD(end.offset + end.length)), nullptr, FILE_BEGIN);
  return true;
}

bool cFile::Write(const void* bytes, DWORD count) {
  m_dwBytesWritten = 0;
  return WriteFile(m_hFile, bytes, count, &m_dwBytesWritten, nullptr) != FALSE;
}

bool cFile::Read(void* bytes, DWORD count, DWORD* readOut) {
  DWORD read = 0;
  BOOL ok = ReadFile(m_hFile, bytes, count, &read, nullptr);
  if (readOut) *readOut = read;
  return ok != FALSE;
}

}  // namespace proclib
