// cBlobFile: a handle on a data file opened as one contiguous block of bytes in memory.
//
// The bytes of one physical file are loaded (or mapped) once per process and shared by every
// handle that opens it (cBlobEntry); the last handle to close frees them unless the entry is
// sticky. All opens and closes of the process run under one lock; reading the bytes takes
// none, because they never change while a handle holds them.
// A handle reports failures through its error code and text with a null data pointer; nothing
// is thrown. Codes: 0, a system error number, 22 for the handle's own name and range errors,
// or a zlib status. The handle closes itself when it is destroyed; it is not copied.
// Offsets and counts that a caller reads from a file's header are to be checked with
// IsWithin before the caller trusts them.
#pragma once

#include <cstdint>

#include "windows.h"

namespace proclib {

class cBlobEntry;

class cBlobFile {
 public:
  enum { kErrorTextSize = 256, kRangeError = 22 };

  cBlobFile();
  // Opens the whole file (no offset, no length, no mode).
  explicit cBlobFile(const char* path);
  ~cBlobFile();
  cBlobFile(const cBlobFile&) = delete;
  cBlobFile& operator=(const cBlobFile&) = delete;

  // Opens [offset, offset + length) of the file; length 0 means up to its end. The mode text
  // may hold the words "preload", "sticky", "rw" and "decompress" (see cBlobEntry). True
  // exactly when the data pointer is set.
  bool Open(const char* path, uint32_t offset, uint32_t length, const char* mode);
  void Close();

  unsigned char* GetData() const { return m_pData; }
  uint32_t GetLength() const;
  uint32_t GetOffset() const { return m_nOffset; }
  int GetErrorCode() const { return m_nErrorCode; }
  const char* GetErrorText() const { return m_szErrorText; }
  const cBlobEntry* GetEntry() const { return m_pEntry; }

  // Whether `count` records of `width` bytes starting `offset` bytes into the opened range lie
  // inside it (no overflow, whatever the values).
  bool IsWithin(uint64_t offset, uint64_t count, uint64_t width = 1) const;

  // For the loaders: the error fields, the text always ended within kErrorTextSize bytes.
  void RecordError(int code, const char* text);
  void RecordSystemError(DWORD code);

 private:
  unsigned char* m_pData;
  uint32_t m_nOffset;
  uint32_t m_nLength;
  cBlobEntry* m_pEntry;
  int32_t m_nErrorCode;
  char m_szErrorText[kErrorTextSize];
};

}  // namespace proclib
