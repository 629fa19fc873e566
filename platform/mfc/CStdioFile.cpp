/*
 * Adds line reading and line-end translation to CFile, with a read-ahead buffer between the caller
 * and the handle. Reads take their bytes from nextByte, which leaves the handle ahead of the
 * caller's position. Operations that depend on the handle's real position therefore call
 * dropReadAhead first, while GetPosition just subtracts the unread bytes.
 */
#include "CStdioFile.h"

#include <string>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {
constexpr UINT kReadAheadSize = 4096;
}

CStdioFile::CStdioFile(LPCSTR fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

BOOL CStdioFile::Open(LPCSTR fileName, UINT openFlags, CFileException* error) {
  dropReadAhead();
  m_bText = (openFlags & typeBinary) ? FALSE : TRUE;
  // The text and binary flags are consumed here and not passed down to the base class.
  return CFile::Open(fileName, openFlags & ~(typeText | typeBinary), error);
}

void CStdioFile::Close() {
  dropReadAhead();
  CFile::Close();
}

void CStdioFile::Abort() {
  // Has to precede the base call, because giving bytes back needs the handle still open.
  dropReadAhead();
  CFile::Abort();
}

void CStdioFile::dropReadAhead() {
  // Bytes read ahead but not consumed are given back, so the handle's position is the
  // caller's position again.
  size_t unread = m_readAhead.size() - m_readAt;
  // With 4096 bytes buffered and 10 consumed, the handle moves back by 4086.
  if (unread > 0 && m_hFile != hFileNull) SetFilePointer(m_hFile, -static_cast<LONG>(unread), nullptr, FILE_CURRENT);
  m_readAhead.clear();
  m_readAt = 0;
}

int CStdioFile::nextByte() {
  if (m_readAt == m_readAhead.size()) {
    m_readAhead.resize(kReadAheadSize);
    m_readAt = 0;
    UINT n = CFile::Read(m_readAhead.data(), kReadAheadSize);
    m_readAhead.resize(n);
    // The buffer is empty and m_readAt is 0 here, so a later call tries the file again.
    if (n == 0) return -1;
  }
  // The unsigned cast keeps byte 0xFF at 255, distinct from the -1 that means the end.
  return static_cast<unsigned char>(m_readAhead[m_readAt++]);
}

UINT CStdioFile::Read(void* buffer, UINT count) {
  char* out = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count) {
    int c = nextByte();
    if (c < 0) break;
    if (m_bText && c == '\r') {
      int following = nextByte();
      if (following == '\n') {
        c = '\n';
      } else if (following >= 0) {
        // Puts the byte after a lone "\r" back. This works even if fetching it refilled the
        // buffer, since m_readAt is then 1.
        --m_readAt;
      }
    }
    out[done++] = static_cast<char>(c);
  }
  return done;
}

void CStdioFile::Write(const void* buffer, UINT count) {
  // Without this the data would land after the read-ahead bytes instead of at the caller's
  // position.
  dropReadAhead();
  if (!m_bText) {
    CFile::Write(buffer, count);
    return;
  }
  const char* in = static_cast<const char*>(buffer);
  std::string disk;
  disk.reserve(count + count / 16);
  for (UINT i = 0; i < count; ++i) {
    // "a\nb" is 3 bytes in memory and 4 on disk.
    if (in[i] == '\n') disk += '\r';
    disk += in[i];
  }
  CFile::Write(disk.data(), static_cast<UINT>(disk.size()));
}

LONG CStdioFile::Seek(LONG offset, UINT from) {
  dropReadAhead();
  return CFile::Seek(offset, from);
}

DWORD CStdioFile::GetPosition() const {
  return CFile::GetPosition() - static_cast<DWORD>(m_readAhead.size() - m_readAt);
}

BOOL CStdioFile::ReadString(CString& line) {
  std::string text;
  int c = nextByte();
  // FALSE means that not one byte was left. An empty line returns TRUE with empty text, and so
  // does a last line that has text but no line end.
  if (c < 0) {
    line.Empty();
    return FALSE;
  }
  for (; c >= 0 && c != '\n'; c = nextByte()) text += static_cast<char>(c);
  if (m_bText && !text.empty() && text.back() == '\r') text.pop_back();
  line = CString(text);
  return TRUE;
}

LPSTR CStdioFile::ReadString(LPSTR buffer, UINT count) {
  if (count == 0) return nullptr;
  UINT done = 0;
  // One byte is reserved for the terminator. A line that does not fit is continued by the next
  // call, and a missing "\n" in the buffer shows this.
  while (done + 1 < count) {
    int c = nextByte();
    if (c < 0) break;
    if (m_bText && c == '\r') {
      int following = nextByte();
      if (following == '\n')
        c = '\n';
      else if (following >= 0)
        --m_readAt;
    }
    buffer[done++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[done] = '\0';
  return done == 0 ? nullptr : buffer;
}

void CStdioFile::WriteString(LPCSTR text) {
  if (text != nullptr) Write(text, static_cast<UINT>(std::char_traits<char>::length(text)));
}
