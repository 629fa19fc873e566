// CRecentFileList: the most-recently-used file list of the File menu, kept in the profile
// section "Recent File List" as "File1" ... "FileN", newest first, names compared ignoring
// case.
#pragma once

#include <vector>

#include "CString.h"

class CRecentFileList {
 public:
  CRecentFileList(UINT start, LPCSTR section, LPCSTR entryFormat, int size);

  int GetSize() const { return static_cast<int>(m_names.size()); }
  const CString& operator[](int index) const { return m_names.at(static_cast<size_t>(index)); }
  void Add(LPCSTR pathName);
  void Remove(int index);
  void ReadList();
  void WriteList();

  UINT m_nStart;
  CString m_strSectionName;
  CString m_strEntryFormat;

 private:
  int m_nSize;
  std::vector<CString> m_names;
};
