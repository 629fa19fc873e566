// CRecentFileList: the most-recently-used file list of the File menu, kept in the profile
// section "Recent File List" as "File1" ... "FileN", newest first, names compared ignoring
// case.
#pragma once

#include <vector>

#include "CString.h"

class CCmdUI;

class CRecentFileList {
 public:
  CRecentFileList(UINT start, LPCSTR section, LPCSTR entryFormat, int size);

  int GetSize() const { return static_cast<int>(m_names.size()); }
  const CString& operator[](int index) const { return m_names.at(static_cast<size_t>(index)); }
  void Add(LPCSTR pathName);
  void Remove(int index);
  void ReadList();
  void WriteList();
  // Puts the names into the menu in place of the item being updated (the first recent-file
  // command), numbered "&1 ", "&2 ", ...; with no names the item stays as the menu script wrote
  // it ("Recent File"), greyed.
  void UpdateMenu(CCmdUI* cmdUI);
  // A name as the menu shows it: the path, with the middle folders left out when it is long.
  static CString DisplayName(const CString& path);

  UINT m_nStart;
  CString m_strSectionName;
  CString m_strEntryFormat;

 private:
  int m_nSize;
  std::vector<CString> m_names;
  CString m_strOriginal;  // the placeholder item's text, put back when the list empties
};
