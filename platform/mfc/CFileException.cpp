/*
 * Translates Windows error codes and errno values into the framework's causes, throws them and
 * words them for the user. ThrowOsError and ThrowErrno work out a cause and pass it with the
 * original number to AfxThrowFileException, which allocates the exception. GetErrorMessage later
 * turns the stored cause and file name into a sentence.
 */
#include "CFileException.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {
struct CauseOfError {
  LONG osError;
  int cause;
};
// OsErrorToException searches this from the top. Several system errors may share a cause, as the
// two disk-full codes do; a nonzero error without an entry becomes generic.
const CauseOfError kCauses[] = {
    {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
    {ERROR_PATH_NOT_FOUND, CFileException::badPath},
    {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
    {ERROR_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_INVALID_HANDLE, CFileException::fileNotFound},
    {ERROR_INVALID_DRIVE, CFileException::badPath},
    {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
    {ERROR_WRITE_PROTECT, CFileException::accessDenied},
    {ERROR_NOT_READY, CFileException::hardIO},
    {ERROR_SEEK, CFileException::badSeek},
    {ERROR_WRITE_FAULT, CFileException::hardIO},
    {ERROR_READ_FAULT, CFileException::hardIO},
    {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
    {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
    {ERROR_HANDLE_EOF, CFileException::endOfFile},
    {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
    {ERROR_DISK_FULL, CFileException::diskFull},
    {ERROR_FILE_EXISTS, CFileException::accessDenied},
    {ERROR_ALREADY_EXISTS, CFileException::accessDenied},
    {ERROR_INVALID_NAME, CFileException::badPath},
    {ERROR_BAD_PATHNAME, CFileException::badPath},
    {ERROR_FILENAME_EXCED_RANGE, CFileException::badPath},
    {ERROR_DIRECTORY, CFileException::badPath},
    {ERROR_CANNOT_MAKE, CFileException::directoryFull},
    {ERROR_FILE_INVALID, CFileException::invalidFile},
};

// Indexed by the cause itself, so the order must be that of the enum: sharingViolation is 11 and
// its sentence is at index 11. A new cause needs its sentence at the same place. The file name is
// the only argument given to Format, so a sentence can hold one %s at most.
const char* const kCauseTexts[] = {
    "No error occurred.",
    "An unspecified error occurred while accessing %s.",
    "%s was not found.",
    "%s contains an incorrect path.",
    "%s could not be opened because there are too many open files.",
    "Access to %s was denied.",
    "An incorrect file handle was associated with %s.",
    "%s could not be removed because it is the current directory.",
    "%s could not be created because the directory is full.",
    "Seek failed on %s.",
    "A hardware I/O error was reported while accessing %s.",
    "A sharing violation occurred while accessing %s.",
    "A locking violation occurred while accessing %s.",
    "Disk full while accessing %s.",
    "An attempt was made to access %s past its end.",
};
}  // namespace

int CFileException::OsErrorToException(LONG osError) {
  for (const CauseOfError& c : kCauses)
    if (c.osError == osError) return c.cause;
  return osError == 0 ? none : generic;
}

void CFileException::ThrowOsError(LONG osError, LPCSTR fileName) {
  AfxThrowFileException(OsErrorToException(osError), osError, fileName);
}

void CFileException::ThrowErrno(int error, LPCSTR fileName) {
  // A number not listed below keeps the cause generic. The exception's m_lOsError will hold the
  // errno value and not a Windows code, so it must not be looked up as one.
  int cause = generic;
  switch (error) {
    case ENOENT: cause = fileNotFound; break;
    case ENOTDIR: cause = badPath; break;
    case EMFILE: cause = tooManyOpenFiles; break;
    case EACCES:
    case EPERM: cause = accessDenied; break;
    case ENOSPC: cause = diskFull; break;
    case EIO: cause = hardIO; break;
    default: break;
  }
  AfxThrowFileException(cause, error, fileName);
}

BOOL CFileException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext) {
  if (pnHelpContext) *pnHelpContext = 0;
  // A cause outside the table, such as 99, is worded as generic, which keeps the index inside
  // kCauseTexts.
  int cause = m_cause >= none && m_cause <= endOfFile ? m_cause : generic;
  CString text;
  text.Format(kCauseTexts[cause], m_strFileName.IsEmpty() ? "an unnamed file" : (LPCSTR)m_strFileName);
  AfxCopyMessage(lpszError, nMaxError, text);
  return TRUE;
}

void AfxThrowFileException(int cause, LONG osError, LPCSTR fileName) {
  throw new CFileException(cause, osError, fileName);
}
