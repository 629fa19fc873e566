// cFile: a thin owner of one Win32 file handle, with the line reader the configuration and
// profile readers use.
//
// The handle is closed when the object is destroyed. ReadLine reads one buffer's worth and
// positions the file after the line end it found, so nothing is cached between calls.
// A CR that ends a full buffer is checked against the next byte, so a CR LF pair split by the
// buffer's end is still one line end (no empty line appears, no line is refused as too long).
#pragma once

#include <string>

#include "windows.h"

namespace proclib {

class cFile {
 public:
  // Line modes of ReadLine.
  enum { kLineCrLf = 0, kLineCr = 1, kLineLf = 2, kLineAny = 3 };

  // Opens with CreateFileA (arguments passed through); throws cException code 1 with the file
  // name when that fails.
  cFile(const char* name, DWORD creationDisposition, DWORD desiredAccess, DWORD shareMode,
        DWORD flagsAndAttributes = FILE_ATTRIBUTE_NORMAL, LPSECURITY_ATTRIBUTES securityAttributes = nullptr,
        HANDLE templateFile = nullptr);
  ~cFile();
  cFile(const cFile&) = delete;
  cFile& operator=(const cFile&) = delete;

  DWORD Seek(LONG distanceLow, PLONG distanceHigh, DWORD moveMethod);
  // Reads one line of at most size - 1 characters into the buffer; false at the end of the
  // file. A line that does not fit throws cException code 36 with the file name.
  bool ReadLine(char* buffer, int mode, int size);
  bool Write(const void* bytes, DWORD count);
  // Reads up to count bytes; false when the read fails.
  bool Read(void* bytes, DWORD count, DWORD* readOut);

  DWORD GetSize() const;
  const char* GetName() const { return m_name.c_str(); }
  DWORD GetBytesWritten() const { return m_dwBytesWritten; }

 private:
  DWORD m_dwBytesWritten;
  HANDLE m_hFile;
  std::string m_name;
};

}  // namespace proclib
