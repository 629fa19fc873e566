// The standard controls as framework classes: thin wrappers that send the window layer's
// control messages (buttons, statics, edits, list boxes, check list boxes, combo boxes and
// scroll bars). Owner-drawn kinds get DrawItem / MeasureItem from their parent's reflected
// WM_DRAWITEM / WM_MEASUREITEM.
#pragma once

#include <map>
#include <type_traits>

#include "CWnd.h"

// The owner-draw messages a parent reflects to its control: TRUE when the message was one
// of them and went to the control's DrawItem or MeasureItem.
template <class T, class = void>
struct AfxHasMeasureItem : std::false_type {};
// Chosen when a call of MeasureItem on the control compiles; otherwise the false default above
// stands. A renamed or inaccessible MeasureItem gives no error here: the type simply counts as
// having none, and WM_MEASUREITEM is no longer passed to it.
template <class T>
struct AfxHasMeasureItem<T, std::void_t<decltype(std::declval<T&>().MeasureItem(LPMEASUREITEMSTRUCT{}))>> : std::true_type {};

template <class T, class = void>
struct AfxHasCompareItem : std::false_type {};
// The same test for CompareItem, which list boxes and combo boxes have and buttons lack.
template <class T>
struct AfxHasCompareItem<T, std::void_t<decltype(std::declval<T&>().CompareItem(LPCOMPAREITEMSTRUCT{}))>> : std::true_type {};

// Called from a control's OnChildNotify with the control itself. The checks at compile time keep a
// class without MeasureItem or CompareItem, such as CButton, from needing them: for it those
// messages return FALSE and go on to CWnd. The calls are virtual, so although CListBox passes
// itself as a CListBox, a CCheckListBox is drawn by its own DrawItem.
template <class Control>
BOOL AfxReflectOwnerDraw(Control& control, UINT message, LPARAM lParam, LRESULT* pResult) {
  // Comparison is handled apart because its result is the sort order (-1, 0 or 1), which the TRUE
  // stored at the end would overwrite.
  if constexpr (AfxHasCompareItem<Control>::value) {
    if (message == WM_COMPAREITEM) {
      LRESULT order = control.CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      if (pResult) *pResult = order;
      return TRUE;
    }
  }
  if (message == WM_DRAWITEM) {
    control.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  } else if constexpr (AfxHasMeasureItem<Control>::value) {
    if (message != WM_MEASUREITEM) return FALSE;
    control.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
  } else {
    return FALSE;
  }
  // Drawing and measuring both answer TRUE for handled; a caller that wants no result may pass
  // null.
  if (pResult) *pResult = TRUE;
  return TRUE;
}

// An item's text read by its length and text messages (list box, combo box).
CString AfxItemText(const CWnd& control, UINT lengthMessage, UINT textMessage, int index);

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
 public:
  BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // 0 is unchecked, 1 checked and 2 the undetermined state of a three-state button.
  int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
  void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
  UINT GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
  void SetState(BOOL highlight) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(highlight)); }
  // The low byte holds the button's kind in its lowest four bits, but also flags such as
  // BS_LEFTTEXT (0x20), so mask further before comparing with a single kind.
  UINT GetButtonStyle() const { return GetStyle() & 0xFF; }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
  // Returns the bitmap shown before, or null. The button does not take over the new one, so the
  // caller must keep it alive while it is shown and free it afterwards.
  HBITMAP SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
  }
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
 public:
  // The default id suits labels that are never looked up; give a real id to a static that must be
  // found again.
  BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
  HICON SetIcon(HICON icon) { return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon))); }
  HBITMAP SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
  }
};

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetLimitText(UINT max) { SendMessage(EM_LIMITTEXT, max); }
  // Zero means the largest size the control allows, not an empty field. The limit applies to
  // typing and pasting; text set by the program can exceed it.
  void LimitText(int max = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(max)); }
  UINT GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
  // 0 and -1 select the whole text, and a start of -1 removes the selection. Unless noScroll is
  // set, the view then follows the caret.
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  // With nothing selected the text is inserted at the caret. Undo is possible only if canUndo is
  // TRUE.
  void ReplaceSel(LPCSTR text, BOOL canUndo = FALSE) { SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text)); }
  void SetReadOnly(BOOL readOnly = TRUE) { SendMessage(EM_SETREADONLY, readOnly); }
  BOOL GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, modified); }
  int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
  // Gives the position of the line's first character; -1 means the line with the caret.
  int LineIndex(int line = -1) const { return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(line))); }
  int LineLength(int index = -1) const { return static_cast<int>(SendMessage(EM_LINELENGTH, static_cast<WPARAM>(index))); }
  // Going through unsigned char keeps a character above 0x7F from being sign-extended: 0x95 stays
  // 0x95. Zero shows the typed text again.
  void SetPasswordChar(char ch) { SendMessage(EM_SETPASSWORDCHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch))); }
  void Clear() { SendMessage(WM_CLEAR); }
  void Copy() { SendMessage(WM_COPY); }
  void Cut() { SendMessage(WM_CUT); }
  void Paste() { SendMessage(WM_PASTE); }
};

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
  // Returns the new item's index, which in a sorted list depends on the text, or a negative value
  // on failure.
  int AddString(LPCSTR text) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
  // Puts the text exactly at the index, even in a sorted list, and -1 appends it.
  int InsertString(int index, LPCSTR text) {
    return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
  }
  // Returns the number of items left, not the index; the items behind move down by one.
  int DeleteString(UINT index) { return static_cast<int>(SendMessage(LB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
  // For single-selection lists. Passing -1 clears the selection, and the message then also returns
  // -1, which is no failure in that case.
  int SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
  int GetSel(int index) const { return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(index))); }
  // For multiple-selection lists. The flag goes first in the message and the index second; index
  // -1 applies it to all items.
  int SetSel(int index, BOOL select = TRUE) { return static_cast<int>(SendMessage(LB_SETSEL, select, index)); }
  int GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
  // The message has no size argument, so the buffer must hold GetTextLen(index) + 1 characters.
  // The CString overload does this sizing itself.
  int GetText(int index, LPSTR buffer) const {
    return static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
  }
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index))); }
  // Matches the beginning of an item, ignoring case. The search starts behind the given index and
  // wraps round to the top, so -1 searches the whole list from its first item.
  int FindString(int startAfter, LPCSTR text) const {
    return static_cast<int>(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
  }
  // Matches the whole text of an item, still ignoring case.
  int FindStringExact(int startAfter, LPCSTR text) const {
    return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
  }
  int SelectString(int startAfter, LPCSTR text) {
    return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
  }
  // A bad index yields -1, which cannot be told from a stored value of -1.
  DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index))); }
  int SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
  }
  int GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
  int SetTopIndex(int index) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(index))); }
  int GetCaretIndex() const { return static_cast<int>(SendMessage(LB_GETCARETINDEX)); }
  // Only a list with rows of varying height looks at the index; for others pass 0.
  int GetItemHeight(int index) const { return static_cast<int>(SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(index))); }
  // The width the rows may take; with WS_HSCROLL a scroll bar shows while it exceeds the box.
  void SetHorizontalExtent(int extent) { SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent)); }
  int GetHorizontalExtent() const { return static_cast<int>(SendMessage(LB_GETHORIZONTALEXTENT)); }
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  // Does nothing by default, so the height already in the structure stays.
  virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
  // The order of two items of a sorted owner-drawn list without strings.
  virtual int CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
  // Serves CCheckListBox too, which inherits it and overrides DrawItem alone.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// A list box whose items carry a check box in front; the check state is kept by the object.
class CCheckListBox : public CListBox {
  DECLARE_DYNAMIC(CCheckListBox)
 public:
  // Stores the value and repaints the list; an index out of range is ignored. The parent is not
  // notified, as that happens only for clicks and the space key.
  void SetCheck(int index, int check);
  // Returns 0 for an index out of range, the same as for an unchecked item.
  int GetCheck(int index) const;
  void Enable(int index, BOOL enabled = TRUE);
  // An index out of range counts as disabled, which makes the mouse and key handlers ignore it.
  BOOL IsEnabled(int index) const;
  void SetCheckStyle(UINT style) { m_nStyle = style; }
  UINT GetCheckStyle() const { return m_nStyle; }
  // Toggles the check of the item clicked on its box, as a user's click does.
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  // The space bar toggles the caret's item if it is enabled, and the key still goes on to the list
  // box afterwards.
  afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
  // Runs only for an owner-drawn list, and reads the label back from the list box, so the style
  // must include LBS_HASSTRINGS as well.
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  struct ItemState {
    int check = 0;
    BOOL enabled = TRUE;
  };
  // The state kept for each item, by the item's data slot.
  ItemState* StateOf(int index) const;
  UINT m_nStyle = BS_AUTOCHECKBOX;
  DECLARE_MESSAGE_MAP()

 private:
  // Keyed by item index and filled on demand. It is mutable because even a const query such as
  // GetCheck may add the default entry.
  mutable std::map<int, ItemState> m_states;
};

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
  int AddString(LPCSTR text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
  int InsertString(int index, LPCSTR text) {
    return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
  }
  int DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
  // Passing -1 clears the selection and the text in the edit field. The parent gets no
  // CBN_SELCHANGE for a change made this way.
  int SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }
  // The buffer must hold GetLBTextLen(index) + 1 characters, since the message cannot check its
  // size.
  int GetLBText(int index, LPSTR buffer) const {
    return static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
  }
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const { return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index))); }
  int FindString(int startAfter, LPCSTR text) const {
    return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
  }
  int FindStringExact(int startAfter, LPCSTR text) const {
    return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
  }
  // Finds like FindString and also selects the match; without a match the selection stays and the
  // result is negative.
  int SelectString(int startAfter, LPCSTR text) {
    return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
  }
  DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index))); }
  int SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
  }
  // Limits what the user can type into the edit field; longer list items can still be selected.
  BOOL LimitText(int max) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(max))); }
  void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, show); }
  BOOL GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
  // The order of two items of a sorted owner-drawn list without strings.
  virtual int CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // SB_CTL says that the window itself is the scroll bar, not a window with bars at its edges.
  int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
  int SetScrollPos(int pos, BOOL redraw = TRUE) { return ::SetScrollPos(m_hWnd, SB_CTL, pos, redraw); }
  void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE) { ::SetScrollRange(m_hWnd, SB_CTL, minPos, maxPos, redraw); }
  void GetScrollRange(LPINT minPos, LPINT maxPos) const { ::GetScrollRange(m_hWnd, SB_CTL, minPos, maxPos); }
};

// The notification of a check list box whose item changed its check.
#define CLBN_CHKCHANGE 40
