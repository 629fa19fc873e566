// CArchive: the stream a document serializes through, over a CFile. Only what the program's
// documents reach: direction, the file, raw bytes and lines of text.
#pragma once

#include "CFile.h"

class CDocument;

class CArchive {
 public:
  enum Mode { store = 0, load = 1 };
  CArchive(CFile* file, UINT mode) : m_pFile(file), m_nMode(mode) {}

  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  CFile* GetFile() const { return m_pFile; }
  UINT Read(void* buffer, UINT count) { return m_pFile->Read(buffer, count); }
  void Write(const void* buffer, UINT count) { m_pFile->Write(buffer, count); }
  void Flush() { m_pFile->Flush(); }
  void Close() {}

  CDocument* m_pDocument = nullptr;

 private:
  CFile* m_pFile;
  UINT m_nMode;
};
