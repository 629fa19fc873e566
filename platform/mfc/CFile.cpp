/*
 * Wraps one Windows file handle and reports failed reads, writes, seeks and closes by throwing a
 * CFileException with the system error and the file's name. Open translates the flags into
 * CreateFileA arguments and stores the handle together with m_bCloseOnDelete, which decides
 * whether the destructor closes it. Reading, writing and seeking share that handle and its one
 * file position, so a file must be open before they are called. The static calls at the end take
 * names and need no open file.
 */
#include "CFile.h"

#include <cstring>

#include "fileapi.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {
DWORD desiredAccess(UINT flags) {
  switch (flags & 3) {
    case CFile::modeWrite: return GENERIC_WRITE;
    case CFile::modeReadWrite: return GENERIC_READ | GENERIC_WRITE;
    default: return GENERIC_READ;
  }
}

DWORD shareMode(UINT flags) {
  // The sharing mode is a value in three bits, not a set of flags: shareDenyRead (0x30) contains
  // the bits of both shareExclusive and shareDenyWrite, so it has to be compared whole.
  switch (flags & 0x70) {
    case CFile::shareDenyWrite: return FILE_SHARE_READ;
    case CFile::shareDenyRead: return FILE_SHARE_WRITE;
    case CFile::shareDenyNone: return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default: return 0;  // exclusive, and the 16-bit compatibility mode that maps onto it
  }
}

DWORD creation(UINT flags) {
  if (flags & CFile::modeCreate) return (flags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
  return OPEN_EXISTING;
}

CString fullPathOf(LPCSTR name) {
  char buffer[MAX_PATH];
  DWORD n = GetFullPathNameA(name, sizeof buffer, buffer, nullptr);
  // When the buffer is too small the call returns the size it needs, not a written length, so a
  // path that does not fit falls back to the name as given.
  return n > 0 && n < sizeof buffer ? CString(buffer) : CString(name);
}

LPCSTR nameStart(LPCSTR path) {
  LPCSTR start = path;
  for (LPCSTR p = path; *p; ++p)
    if (*p == '\\' || *p == '/' || *p == ':') start = p + 1;
  return start;
}
}  // namespace

CFile::CFile(LPCSTR fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile() {
  // A handle passed to the HANDLE constructor leaves m_bCloseOnDelete FALSE and stays open here.
  // Abort is used because it ignores a close error, where Close would throw out of a destructor.
  if (m_hFile != hFileNull && m_bCloseOnDelete) Abort();
}

BOOL CFile::Open(LPCSTR fileName, UINT openFlags, CFileException* error) {
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  m_strFileName = fullPathOf(fileName);
  HANDLE file = CreateFileA(fileName, desiredAccess(openFlags), shareMode(openFlags), nullptr, creation(openFlags),
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (error != nullptr) {
      error->m_lOsError = static_cast<LONG>(GetLastError());
      error->m_cause = CFileException::OsErrorToException(error->m_lOsError);
      error->m_strFileName = fileName;
    }
    return FALSE;
  }
  m_hFile = file;
  m_bCloseOnDelete = TRUE;
  return TRUE;
}

void CFile::Close() {
  BOOL failed = FALSE;
  if (m_hFile != hFileNull) failed = !CloseHandle(m_hFile);
  // The state is cleared before any throw, so the destructor does not close the same handle a
  // second time.
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  if (failed) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

void CFile::Abort() {
  if (m_hFile != hFileNull) CloseHandle(m_hFile);
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
}

UINT CFile::Read(void* buffer, UINT count) {
  if (count == 0) return 0;
  DWORD read = 0;
  if (!ReadFile(m_hFile, buffer, count, &read, nullptr))
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  // Fewer bytes than asked for is no error: with 10 bytes left in a disk file, a Read of 64
  // returns 10 and the next one returns 0.
  return read;
}

void CFile::Write(const void* buffer, UINT count) {
  if (count == 0) return;
  DWORD written = 0;
  if (!WriteFile(m_hFile, buffer, count, &written, nullptr))
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  // A write that succeeds but comes up short has no system error to pass on, so it is reported as
  // diskFull with -1.
  if (written != count) AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

LONG CFile::Seek(LONG offset, UINT from) {
  DWORD method = from == current ? FILE_CURRENT : from == end ? FILE_END : FILE_BEGIN;
  // 0xFFFFFFFF is both the failure mark and a possible position, so only the last error tells them
  // apart; it is cleared first so that an old error is not taken for a new one.
  SetLastError(NO_ERROR);
  DWORD position = SetFilePointer(m_hFile, offset, nullptr, method);
  if (position == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR)
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  return static_cast<LONG>(position);
}

DWORD CFile::GetPosition() const {
  SetLastError(NO_ERROR);
  DWORD position = SetFilePointer(m_hFile, 0, nullptr, FILE_CURRENT);
  if (position == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR)
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  return position;
}

DWORD CFile::GetLength() const {
  SetLastError(NO_ERROR);
  DWORD size = GetFileSize(m_hFile, nullptr);
  if (size == INVALID_FILE_SIZE && GetLastError() != NO_ERROR)
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  return size;
}

void CFile::SetLength(DWORD newLength) {
  // SetEndOfFile cuts or extends the file at the current position, so the seek has to come first,
  // and the position is left at the new end.
  Seek(static_cast<LONG>(newLength), begin);
  if (!SetEndOfFile(m_hFile)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

void CFile::Flush() {
  if (m_hFile != hFileNull && !FlushFileBuffers(m_hFile))
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

CString CFile::GetFileName() const { return CString(nameStart(m_strFileName)); }

CString CFile::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? name : name.Left(dot);
}

BOOL CFile::GetStatus(CFileStatus& status) const {
  // The name is filled in even when the result is FALSE; the other fields then keep their old
  // values. Clearing the array and copying at most one byte less than its size keeps the name
  // terminated.
  std::memset(status.m_szFullName, 0, sizeof status.m_szFullName);
  std::strncpy(status.m_szFullName, m_strFileName, sizeof status.m_szFullName - 1);
  if (m_hFile == hFileNull) return FALSE;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(m_hFile, &info)) return FALSE;
  status.m_attribute = static_cast<BYTE>(info.dwFileAttributes);
  status.m_size = static_cast<LONG>(info.nFileSizeLow);
  status.m_ctime = CTime(info.ftCreationTime);
  status.m_atime = CTime(info.ftLastAccessTime);
  status.m_mtime = CTime(info.ftLastWriteTime);
  return TRUE;
}

BOOL CFile::GetStatus(LPCSTR fileName, CFileStatus& status) {
  CString full = fullPathOf(fileName);
  std::memset(status.m_szFullName, 0, sizeof status.m_szFullName);
  std::strncpy(status.m_szFullName, full, sizeof status.m_szFullName - 1);
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA(fileName, &found);
  if (search == INVALID_HANDLE_VALUE) return FALSE;
  FindClose(search);
  status.m_attribute = static_cast<BYTE>(found.dwFileAttributes);
  status.m_size = static_cast<LONG>(found.nFileSizeLow);
  status.m_ctime = CTime(found.ftCreationTime);
  status.m_atime = CTime(found.ftLastAccessTime);
  status.m_mtime = CTime(found.ftLastWriteTime);
  return TRUE;
}

void CFile::Rename(LPCSTR oldName, LPCSTR newName) {
  if (!MoveFileA(oldName, newName)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), oldName);
}

void CFile::Remove(LPCSTR fileName) {
  if (!DeleteFileA(fileName)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
}
