// A thin owner of one open file handle, as the match-key builder and the external sort use it.
//
// Only construction throws (cException code 1 with the file name); reads, writes and seeks
// report failure by their results and leave the object usable. The destructor closes the
// handle. It does no buffering of its own: every call is one system call.
#pragma once

#include <string>

#include "windows.h"

class cFile {
 public:
  cFile(const char* name, DWORD creationDisposition, DWORD access, DWORD shareMode,
        DWORD flagsAndAttributes = FILE_ATTRIBUTE_NORMAL, LPSECURITY_ATTRIBUTES security = nullptr,
        HANDLE templateFile = nullptr);
  ~cFile();
  cFile(const cFile&) = delete;
  cFile& operator=(const cFile&) = delete;

  // Closes the file and frees an object that was made with new.
  void DeletingDestructor() { delete this; }

  // One synchronous read or write at the current position; the bytes moved go to the
  // transfer count. A short read at the end of the file is a success with a smaller count.
  bool Read(void* buffer, DWORD count);
  bool Write(const void* buffer, DWORD count);
  bool ReadEx(void* buffer, DWORD count, DWORD* bytesRead, LPOVERLAPPED overlapped);

  // Moves by the signed 64-bit distance high:low from the start, the current position or the
  // end (FILE_BEGIN, FILE_CURRENT, FILE_END); the low 32 bits of the new position, or
  // INVALID_SET_FILE_POINTER with GetLastError() set on failure.
  DWORD Seek(LONG distanceLow, LONG distanceHigh, DWORD moveMethod);
  DWORD SeekFrom(LONG distance, DWORD moveMethod);
  // Moves to a 64-bit offset from the start; false on failure.
  bool Seek(ULONGLONG offsetFromStart);

  DWORD GetTransferCount() const { return m_dwTransferCount; }
  HANDLE GetHandle() const { return m_hFile; }
  const char* GetName() const { return m_strName.c_str(); }

 private:
  DWORD m_dwTransferCount = 0;
  HANDLE m_hFile;
  std::string m_strName;
};
