// CStdioFile: a CFile read and written by lines. In text mode (the default, as with the
// framework's stream files) a line ends with "\r\n" on disk and "\n" in memory; typeBinary
// keeps the bytes as they are.
// Reads go through a buffer of this object; Seek, Write and GetPosition account for it.
// Deliberately absent: m_pStream (there is no C stream underneath).
#pragma once

#include <vector>

#include "CFile.h"

class CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)
 public:
  CStdioFile() = default;
  CStdioFile(LPCSTR fileName, UINT openFlags);

  BOOL Open(LPCSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
  void Close() override;
  void Abort() override;
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  LONG Seek(LONG offset, UINT from) override;
  DWORD GetPosition() const override;

  // The next line without its line end; FALSE at the end of the file.
  BOOL ReadString(CString& line);
  // Up to count-1 bytes of the next line, keeping its "\n"; NULL at the end of the file.
  LPSTR ReadString(LPSTR buffer, UINT count);
  // Writes the text; in text mode each "\n" goes to disk as "\r\n".
  void WriteString(LPCSTR text);

 private:
  int nextByte();  // -1 at the end
  void dropReadAhead();

  BOOL m_bText = TRUE;
  std::vector<char> m_readAhead;
  size_t m_readAt = 0;
};
