// CCmdUI: one command's interface state request. The framework makes one for each item of a
// menu that opens and for each tool-bar button at idle time, routes it through OnCmdMsg
// with CN_UPDATE_COMMAND_UI, and the update handler that answers enables, checks or
// relabels the item. DoUpdate greys an item nobody answers for only when asked to and only
// when no command handler exists either.
#pragma once

#include "AfxDefs.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
 public:
  CCmdUI() = default;
  virtual ~CCmdUI() = default;

  virtual void Enable(BOOL on = TRUE);
  virtual void SetCheck(int check = 1);  // 0 clear, 1 checked, 2 indeterminate
  virtual void SetRadio(BOOL on = TRUE);
  virtual void SetText(LPCSTR text);
  void ContinueRouting() { m_bContinueRouting = TRUE; }
  // Routes the request to the target; TRUE when a handler answered.
  BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

  UINT m_nID = 0;
  UINT m_nIndex = 0;       // the item's position in m_pMenu
  CMenu* m_pMenu = nullptr;
  CMenu* m_pSubMenu = nullptr;
  CWnd* m_pOther = nullptr;  // a window that stands for the item (a tool bar, a button)
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bContinueRouting = FALSE;
  UINT m_nIndexMax = 0;
  CMenu* m_pParentMenu = nullptr;
};
