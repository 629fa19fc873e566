/*
 * Wraps the Win32 file calls around one handle, opened by the constructor and closed by the
 * destructor. Read and Write leave their byte count in a member, while ReadEx reports through the
 * caller's pointer and leaves that member alone.
 */
#include "cFile.h"

#include "cException.h"

cFile::cFile(const char* name, DWORD creationDisposition, DWORD access, DWORD shareMode,
             DWORD flagsAndAttributes, LPSECURITY_ATTRIBUTES security, HANDLE templateFile)
    : m_hFile(CreateFileA(name, access, shareMode, security, creationDisposition, flagsAndAttributes,
                          templateFile)) {
  // The destructor does not run after this throw, so CloseHandle is not given the invalid handle.
  if (m_hFile == INVALID_HANDLE_VALUE) throw cException(cException::kCannotOpenFile, name);
  m_strName = name;
}

cFile::~cFile() { CloseHandle(m_hFile); }

bool cFile::Read(void* buffer, DWORD count) {
  m_dwTransferCount = 0;
  return ReadFile(m_hFile, buffer, count, &m_dwTransferCount, nullptr) != FALSE;
}

bool cFile::Write(const void* buffer, DWORD count) {
  m_dwTransferCount = 0;
  return WriteFile(m_hFile, buffer, count, &m_dwTransferCount, nullptr) != FALSE;
}

bool cFile::ReadEx(void* buffer, DWORD count, DWORD* bytesRead, LPOVERLAPPED overlapped) {
  return ReadFile(m_hFile, buffer, count, bytesRead, overlapped) != FALSE;
}

DWORD cFile::Seek(LONG distanceLow, LONG distanceHigh, DWORD moveMethod) {
  // INVALID_SET_FILE_POINTER can also be a valid low half of a position, so only GetLastError()
  // tells them apart and no older error may remain.
  SetLastError(NO_ERROR);
  return SetFilePointer(m_hFile, distanceLow, &distanceHigh, moveMethod);
}

DWORD cFile::SeekFrom(LONG distance, DWORD moveMethod) {
  SetLastError(NO_ERROR);
  return SetFilePointer(m_hFile, distance, nullptr, moveMethod);
}

bool cFile::Seek(ULONGLONG offsetFromStart) {
  LARGE_INTEGER distance;
  distance.QuadPart = static_cast<LONGLONG>(offsetFromStart);
  return SetFilePointerEx(m_hFile, distance, nullptr, FILE_BEGIN) != FALSE;
}
