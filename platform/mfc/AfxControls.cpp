/*
 * Creates the standard controls from their system window classes and holds the parts of their
 * wrappers that need more than one message. Owner-draw messages arrive at a control through
 * OnChildNotify, go to the shared reflection helper first and fall back to CWnd when it declines
 * them. List box and combo box texts share one reader that asks for the length before the text.
 * The check list box adds its own state to each row: mouse and keyboard handlers change it and
 * notify the parent, and its DrawItem paints it.
 */
#include "AfxControls.h"

#include <algorithm>

#include "CDC.h"

// The second name must be the direct base, since run-time type checks follow this chain: a
// CCheckListBox also counts as a CListBox and a CWnd.
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

BEGIN_MESSAGE_MAP(CCheckListBox, CListBox)
  ON_WM_LBUTTONDOWN()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()


BOOL CButton::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("BUTTON", caption, style, rect, parent, id);
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // CWnd sees the message only when the helper returns FALSE, so a drawn item is not handled
  // twice.
  return AfxReflectOwnerDraw(*this, message, lParam, pResult) || CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CStatic::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("STATIC", text, style, rect, parent, id);
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("EDIT", nullptr, style, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL noScroll) {
  SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
  // Must follow EM_SETSEL, because it scrolls to wherever the caret stands by then.
  if (!noScroll) SendMessage(EM_SCROLLCARET);
}

void CEdit::GetSel(int& start, int& end) const {
  DWORD s = 0, e = 0;
  // The two pointers receive full 32-bit positions; the message's return value has room for just
  // 16 bits each.
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = static_cast<int>(s);
  end = static_cast<int>(e);
}

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("LISTBOX", nullptr, style, rect, parent, id);
}

CString AfxItemText(const CWnd& control, UINT lengthMessage, UINT textMessage, int index) {
  CString text;
  int length = static_cast<int>(control.SendMessage(lengthMessage, static_cast<WPARAM>(index)));
  // The length message answers -1 for a bad index, and the caller then gets an empty string.
  if (length < 0) return text;
  // One extra character holds the terminating null, which ReleaseBuffer then uses to set the
  // string's length.
  control.SendMessage(textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.GetBuffer(length + 1)));
  text.ReleaseBuffer();
  return text;
}

void CListBox::GetText(int index, CString& text) const { text = AfxItemText(*this, LB_GETTEXTLEN, LB_GETTEXT, index); }

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return AfxReflectOwnerDraw(*this, message, lParam, pResult) || CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

CCheckListBox::ItemState* CCheckListBox::StateOf(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  // The map creates an entry on first access, so an untouched row starts unchecked and enabled.
  return &m_states[index];
}

void CCheckListBox::SetCheck(int index, int check) {
  if (ItemState* state = StateOf(index)) {
    state->check = check;
    Invalidate();
  }
}

int CCheckListBox::GetCheck(int index) const {
  ItemState* state = StateOf(index);
  return state ? state->check : 0;
}

void CCheckListBox::Enable(int index, BOOL enabled) {
  if (ItemState* state = StateOf(index)) state->enabled = enabled;
}

BOOL CCheckListBox::IsEnabled(int index) const {
  ItemState* state = StateOf(index);
  return state ? state->enabled : FALSE;
}

void CCheckListBox::OnLButtonDown(UINT flags, CPoint point) {
  // A click on the box in front of an item toggles it; elsewhere the list box selects.
  int height = std::max(1, GetItemHeight(0));
  // With rows 16 high and row 3 on top, a click at y = 40 gives 3 + 40 / 16 = 5. The minimum
  // height of 1 above prevents division by zero.
  int index = GetTopIndex() + point.y / height;
  if (point.x < height && index < GetCount() && IsEnabled(index)) {
    // The state changes before the parent is told, so its handler already reads the new value.
    SetCheck(index, GetCheck(index) ? 0 : 1);
    GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
  }
  CListBox::OnLButtonDown(flags, point);
}

void CCheckListBox::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  int index = GetCaretIndex();
  if (ch == VK_SPACE && index >= 0 && IsEnabled(index)) {
    SetCheck(index, GetCheck(index) ? 0 : 1);
    GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
  }
  CListBox::OnKeyDown(ch, repeat, flags);
}

void CCheckListBox::DrawItem(LPDRAWITEMSTRUCT item) {
  // An empty list reports item -1 when only the focus is to be drawn.
  if (item == nullptr || static_cast<int>(item->itemID) < 0) return;
  CDC* dc = CDC::FromHandle(item->hDC);
  // The box a check box button draws, whole and centred on the item's line.
  constexpr int kBox = 13;
  // In a row 16 high the box starts (16 - 13) / 2 = 1 below the top; a row lower than the box gets
  // offset 0.
  const int top = item->rcItem.top + std::max(0, static_cast<int>(item->rcItem.bottom - item->rcItem.top) - kBox) / 2;
  RECT box{item->rcItem.left + 1, top, item->rcItem.left + 1 + kBox, top + kBox};
  const int index = static_cast<int>(item->itemID);
  ::DrawFrameControl(item->hDC, &box, DFC_BUTTON,
                     DFCS_BUTTONCHECK | (GetCheck(index) ? DFCS_CHECKED : 0) | (IsEnabled(index) ? 0 : DFCS_INACTIVE));
  CString text;
  GetText(static_cast<int>(item->itemID), text);
  CRect textRect = item->rcItem;
  textRect.left += kBox + 4;
  dc->DrawText(text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("COMBOBOX", nullptr, style, rect, parent, id);
}

void CComboBox::GetLBText(int index, CString& text) const { text = AfxItemText(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index); }

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return AfxReflectOwnerDraw(*this, message, lParam, pResult) || CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("SCROLLBAR", nullptr, style, rect, parent, id);
}
