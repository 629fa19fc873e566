#include "CRecentFileList.h"

#include "AfxGlobals.h"
#include "CWinApp.h"

CRecentFileList::CRecentFileList(UINT start, LPCSTR section, LPCSTR entryFormat, int size)
    : m_nStart(start), m_strSectionName(section), m_strEntryFormat(entryFormat), m_nSize(size < 0 ? 0 : size) {}

void CRecentFileList::Add(LPCSTR pathName) {
  if (pathName == nullptr || *pathName == '\0' || m_nSize == 0) return;
  for (size_t i = 0; i < m_names.size(); ++i) {
    if (m_names[i].CompareNoCase(pathName) == 0) {
      m_names.erase(m_names.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  m_names.insert(m_names.begin(), CString(pathName));
  if (static_cast<int>(m_names.size()) > m_nSize) m_names.resize(static_cast<size_t>(m_nSize));
}

void CRecentFileList::Remove(int index) {
  if (index >= 0 && index < GetSize()) m_names.erase(m_names.begin() + index);
}

void CRecentFileList::ReadList() {
  m_names.clear();
  CWinApp* app = AfxGetApp();
  for (int i = 0; i < m_nSize; ++i) {
    CString entry;
    entry.Format(m_strEntryFormat, i + 1);
    CString name = app->GetProfileString(m_strSectionName, entry, "");
    if (!name.IsEmpty()) m_names.push_back(name);
  }
}

void CRecentFileList::WriteList() {
  CWinApp* app = AfxGetApp();
  for (int i = 0; i < m_nSize; ++i) {
    CString entry;
    entry.Format(m_strEntryFormat, i + 1);
    app->WriteProfileString(m_strSectionName, entry, i < GetSize() ? (LPCSTR)m_names[static_cast<size_t>(i)] : nullptr);
  }
}
