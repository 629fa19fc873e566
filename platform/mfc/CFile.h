// CFile: a binary file over the window layer's CreateFileA handles, with the 4.2 framework's
// open flags, status record and exception-throwing calls (Read, Write, Seek ... throw a
// CFileException*, Open reports through its optional exception record instead).
// Deliberately absent: Duplicate, LockRange/UnlockRange.
#pragma once

#include "CFileException.h"
#include "CObject.h"
#include "CString.h"
#include "CTime.h"

struct CFileStatus {
  CTime m_ctime;
  CTime m_mtime;
  CTime m_atime;
  LONG m_size = 0;
  BYTE m_attribute = 0;
  BYTE m_padding = 0;
  char m_szFullName[MAX_PATH] = {};
};

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  enum OpenFlags {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = static_cast<int>(0x8000)
  };
  enum Attribute { normal = 0x00, readOnly = 0x01, hidden = 0x02, system = 0x04, volume = 0x08, directory = 0x10, archive = 0x20 };
  enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };
  static inline const HANDLE hFileNull = INVALID_HANDLE_VALUE;

  CFile() = default;
  explicit CFile(HANDLE file) : m_hFile(file) {}
  // Opens or throws.
  CFile(LPCSTR fileName, UINT openFlags);
  ~CFile() override;

  virtual BOOL Open(LPCSTR fileName, UINT openFlags, CFileException* error = nullptr);
  virtual void Close();
  // Closes without throwing, whatever state the file is in.
  virtual void Abort();

  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual LONG Seek(LONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  DWORD SeekToEnd() { return static_cast<DWORD>(Seek(0, end)); }
  virtual DWORD GetPosition() const;
  virtual DWORD GetLength() const;
  virtual void SetLength(DWORD newLength);
  virtual void Flush();

  virtual CString GetFileName() const;   // name and extension
  virtual CString GetFileTitle() const;  // name without extension
  virtual CString GetFilePath() const { return m_strFileName; }
  virtual void SetFilePath(LPCSTR newName) { m_strFileName = newName; }

  BOOL GetStatus(CFileStatus& status) const;
  static BOOL GetStatus(LPCSTR fileName, CFileStatus& status);
  static void Rename(LPCSTR oldName, LPCSTR newName);
  static void Remove(LPCSTR fileName);

  HANDLE m_hFile = INVALID_HANDLE_VALUE;

 protected:
  BOOL m_bCloseOnDelete = FALSE;
  CString m_strFileName;
};
