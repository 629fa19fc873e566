// The message-map thunks whose arguments are framework objects (device contexts, menus,
// scroll bars, list boxes); they need those classes complete, so they come after them.
#pragma once

#include "AfxMsgMap.h"
#include "CDC.h"
#include "CMenu.h"
#include "CWnd.h"

class CScrollBar;
class CListBox;

namespace afx {

template <auto F>
BOOL scroll(AFX_MSGCALL& c) {
  (self<F>(c)->*F)(LOWORD(c.wParam), static_cast<SHORT>(HIWORD(c.wParam)),
                   reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam))));
  return TRUE;
}
template <auto F>
BOOL vkeyToItem(AFX_MSGCALL& c) {
  c.result = (self<F>(c)->*F)(LOWORD(c.wParam), reinterpret_cast<CListBox*>(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam))),
                              HIWORD(c.wParam));
  return TRUE;
}
template <auto F>
BOOL ctlColor(AFX_MSGCALL& c) {
  UINT kind = c.message - WM_CTLCOLORMSGBOX;
  c.result = reinterpret_cast<LRESULT>(
      (self<F>(c)->*F)(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)), kind));
  return TRUE;
}
// A reflected colour message: the control answers with its brush, or null to let the parent.
template <auto F>
BOOL ctlColorReflect(AFX_MSGCALL& c) {
  UINT kind = c.message - WM_CTLCOLORMSGBOX;
  HBRUSH brush = (self<F>(c)->*F)(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), kind);
  c.result = reinterpret_cast<LRESULT>(brush);
  return brush != nullptr;
}
template <auto F>
BOOL eraseBackground(AFX_MSGCALL& c) {
  c.result = (self<F>(c)->*F)(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)));
  return TRUE;
}
template <auto F>
BOOL initMenu(AFX_MSGCALL& c) {
  (self<F>(c)->*F)(CMenu::FromHandle(reinterpret_cast<HMENU>(c.wParam)));
  return TRUE;
}
template <auto F>
BOOL initMenuPopup(AFX_MSGCALL& c) {
  (self<F>(c)->*F)(CMenu::FromHandle(reinterpret_cast<HMENU>(c.wParam)), LOWORD(c.lParam), static_cast<BOOL>(HIWORD(c.lParam)));
  return TRUE;
}

}  // namespace afx
