/*
 * Keeps a bounded list of paths, newest first, and carries it between the application's profile
 * and a menu. ReadList fills the list and WriteList stores it, both through AfxGetApp, so the
 * application object has to exist by then. Add and Remove change memory alone; UpdateMenu builds
 * the menu items from whatever the list holds at that moment.
 */
#include "CRecentFileList.h"

#include <algorithm>

#include "AfxGlobals.h"
#include "CCmdUI.h"
#include "CMenu.h"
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
  // The insert can leave one name too many; the oldest, at the back, is dropped.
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
    // Empty slots are skipped and the names close up: with slot 2 empty, slot 3 lands at index 1.
    if (!name.IsEmpty()) m_names.push_back(name);
  }
}

void CRecentFileList::WriteList() {
  CWinApp* app = AfxGetApp();
  for (int i = 0; i < m_nSize; ++i) {
    CString entry;
    entry.Format(m_strEntryFormat, i + 1);
    // Slots past the end of the list are written too, with null, so a list that shrank from four
    // names to two still addresses slots 3 and 4.
    app->WriteProfileString(m_strSectionName, entry, i < GetSize() ? (LPCSTR)m_names[static_cast<size_t>(i)] : nullptr);
  }
}

CString CRecentFileList::DisplayName(const CString& path) {
  constexpr int kLongest = 48;
  if (path.GetLength() <= kLongest) return path;
  // The first folder and the file name stay; the folders between give way to "...".
  int last = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  // Starting at 1 keeps a leading slash from counting as the first folder: a long
  // "/home/a/b/x.txt" becomes "/home/.../x.txt".
  int first = path.GetLength() > 1 ? path.Find('/', 1) : -1;
  if (last <= 0 || first < 0 || first >= last) return path;
  return path.Left(first + 1) + "..." + path.Mid(last);
}

void CRecentFileList::UpdateMenu(CCmdUI* cmdUI) {
  CMenu* menu = cmdUI->m_pMenu;
  if (menu == nullptr) return;
  // Must come before the deletion below, which removes the item that carries this text.
  if (m_strOriginal.IsEmpty()) menu->GetMenuString(cmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
  for (int i = 0; i < m_nSize; ++i) menu->DeleteMenu(cmdUI->m_nID + static_cast<UINT>(i), MF_BYCOMMAND);
  if (m_names.empty()) {
    menu->InsertMenu(cmdUI->m_nIndex, MF_BYPOSITION | MF_STRING | MF_GRAYED, cmdUI->m_nID, m_strOriginal);
  } else {
    for (size_t i = 0; i < m_names.size(); ++i) {
      CString text;
      text.Format("&%d %s", static_cast<int>(i + 1), static_cast<LPCSTR>(DisplayName(m_names[i])));
      menu->InsertMenu(cmdUI->m_nIndex + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING, cmdUI->m_nID + static_cast<UINT>(i),
                       text);
    }
    // Leaves the index on the last item inserted: three names put in at 5 fill 5 to 7, and the
    // index becomes 7.
    cmdUI->m_nIndex += static_cast<UINT>(m_names.size()) - 1;
  }
  // The frame's walk over the menu goes on past the items put in.
  cmdUI->m_nIndexMax = static_cast<UINT>(menu->GetMenuItemCount());
  cmdUI->m_bEnableChanged = TRUE;
}
