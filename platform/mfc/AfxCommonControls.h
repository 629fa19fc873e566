// The common controls as framework classes: thin wrappers of the window layer's list view,
// header, progress, tab, spin, tool-tip and rich edit controls, the image list, the tool-bar
// control's messages (answered by CToolBar's own window), and one control the layer does not
// have, kept by the framework itself: the animation control (it remembers the clip it was given
// and whether it plays; nothing moves on screen).
#pragma once

#include <map>

#include "CGdiObject.h"
#include "CWnd.h"
#include "gdi_imagelist.h"

// Holds one image list handle, and the destructor hands whatever it still holds to
// DeleteImageList. An object whose raw handle was given to another control must therefore live at
// least as long as that control draws with it.
class CImageList : public CObject {
  // Creating an object by its run-time class needs the default constructor below, which leaves the
  // handle null until Create or Attach.
  DECLARE_DYNCREATE(CImageList)
 public:
  CImageList() = default;
  ~CImageList() override { DeleteImageList(); }
  static CImageList* FromHandle(HIMAGELIST list);
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
  BOOL Attach(HIMAGELIST list);
  HIMAGELIST Detach();
  BOOL DeleteImageList();
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }
  // Lets the object stand where a raw handle is expected. Ownership stays here, so a caller must
  // not destroy what it gets.
  operator HIMAGELIST() const { return m_hImageList; }
  int GetImageCount() const { return ::ImageList_GetImageCount(m_hImageList); }
  int Add(CBitmap* image, CBitmap* mask);
  // The colour marks the pixels to treat as transparent. Write black as RGB(0, 0, 0): a plain 0
  // would fit both the null mask pointer of the other overload and this colour, and the call would
  // not compile.
  int Add(CBitmap* image, COLORREF mask);
  // Index -1 tells ImageList_ReplaceIcon to append instead of replace. The result is the new
  // image's index, or -1 on failure; the list takes a copy of the picture, so the caller still
  // owns the icon.
  int Add(HICON icon) { return ::ImageList_ReplaceIcon(m_hImageList, -1, icon); }
  // Images behind the removed one move down by one, so indexes kept elsewhere must be adjusted; -1
  // removes all of them.
  BOOL Remove(int index) { return ::ImageList_Remove(m_hImageList, index); }
  BOOL Draw(class CDC* dc, int index, POINT at, UINT style);

  HIMAGELIST m_hImageList = nullptr;
};

// Keeps no data of its own: rows, columns, selection and colours live in the control's window, and
// the inline methods ask for them by message. The window must exist before any of them gives a
// useful answer.
class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
  // Returns the row the item really got, or -1 on failure. In a sorted list view that row can
  // differ from the one asked for, so use the result for later calls.
  int InsertItem(const LVITEMA* item) { return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(item))); }
  int InsertItem(int index, LPCSTR text);
  int InsertItem(int index, LPCSTR text, int image);
  // Later rows move up by one, so a loop that deletes several rows should run from the last index
  // to the first.
  BOOL DeleteItem(int index) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(index))); }
  BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
  // The caller fills in the mask, the item and the subitem first. To read text it must also supply
  // the buffer and its size, as the control writes through that pointer.
  BOOL GetItem(LVITEMA* item) const { return static_cast<BOOL>(SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL SetItem(const LVITEMA* item) { return static_cast<BOOL>(SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL SetItemText(int index, int subItem, LPCSTR text);
  CString GetItemText(int index, int subItem) const;
  int GetItemText(int index, int subItem, LPSTR text, int max) const;
  BOOL SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  // Changes just the bits named in the mask. With state LVIS_SELECTED and mask LVIS_SELECTED |
  // LVIS_FOCUSED, the row gains the selection and loses the focus; index -1 applies the change to
  // all rows.
  BOOL SetItemState(int index, UINT state, UINT mask);
  UINT GetItemState(int index, UINT mask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(index), static_cast<LPARAM>(mask)));
  }
  // The search excludes the start row, so -1 begins at the first row and passing each result back
  // in walks on. It ends with -1: with rows 2 and 5 selected, LVNI_SELECTED gives 2, 5, then -1.
  int GetNextItem(int start, int flags) const {
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELPARAM(flags, 0)));
  }
  UINT GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
  int GetSelectionMark() const { return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK)); }
  int SetSelectionMark(int index) { return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, index)); }
  POSITION GetFirstSelectedItemPosition() const;
  // Takes the position by reference because it moves it on; start from
  // GetFirstSelectedItemPosition and stop once the position is null.
  int GetNextSelectedItem(POSITION& position) const;
  BOOL EnsureVisible(int index, BOOL partialOK) {
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), partialOK));
  }
  BOOL GetItemRect(int index, LPRECT rect, UINT code) const;
  BOOL GetSubItemRect(int index, int subItem, int area, CRect& rect) const;
  // The structure is both input and output: the caller sets the point in client coordinates, and
  // the control fills in the flags and the item. The result is -1 when no item is there.
  int HitTest(LVHITTESTINFO* info) const { return static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info))); }
  int HitTest(CPoint point, UINT* flags = nullptr) const;
  int SubItemHitTest(LVHITTESTINFO* info) {
    return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info)));
  }
  int GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
  int GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }
  // Both rows are included. The rows are only marked for repainting, so they change on screen with
  // the next paint.
  BOOL RedrawItems(int first, int last) { return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(first), last)); }
  // For a virtual list view (LVS_OWNERDATA) this sets the number of rows; for an ordinary one it
  // merely reserves room and adds none.
  void SetItemCount(int count) { SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(count)); }

  int InsertColumn(int index, const LVCOLUMNA* column) {
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(column)));
  }
  int InsertColumn(int index, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  BOOL DeleteColumn(int index) { return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(index))); }
  BOOL GetColumn(int index, LVCOLUMNA* column) const {
    return static_cast<BOOL>(SendMessage(LVM_GETCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(column)));
  }
  BOOL SetColumn(int index, const LVCOLUMNA* column) {
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(column)));
  }
  int GetColumnWidth(int index) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(index))); }
  // The width travels in the low 16 bits, so LVSCW_AUTOSIZE (-1) is sent as 0xFFFF and larger
  // widths than 16 bits can hold are cut.
  BOOL SetColumnWidth(int index, int width) {
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(index), MAKELPARAM(width, 0)));
  }
  class CHeaderCtrl* GetHeaderCtrl();
  // Measures the text alone. A column needs some padding on top of this width, or the text is
  // shown shortened.
  int GetStringWidth(LPCSTR text) const {
    return static_cast<int>(SendMessage(LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text)));
  }
  DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
  // The zero mask in wParam makes this replace the whole extended style. With 0x1 set, passing
  // 0x20 leaves 0x20; to add a bit, pass GetExtendedStyle() | 0x20, which gives 0x21. The previous
  // style is returned.
  DWORD SetExtendedStyle(DWORD style) {
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
  }
  COLORREF GetBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR)); }
  BOOL SetBkColor(COLORREF color) { return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(color))); }
  BOOL SetTextColor(COLORREF color) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(color))); }
  BOOL SetTextBkColor(COLORREF color) {
    return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(color)));
  }
  // The kind picks the slot: LVSIL_NORMAL, LVSIL_SMALL or LVSIL_STATE.
  CImageList* SetImageList(CImageList* list, int kind);
  CImageList* GetImageList(int kind) const;
  // Owner-drawn list views (LVS_OWNERDRAWFIXED) draw here; the parent's WM_DRAWITEM comes back.
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  // Turns the reflected WM_DRAWITEM into a call of DrawItem, so a derived class overrides that and
  // not this.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CHeaderCtrl : public CWnd {
  DECLARE_DYNAMIC(CHeaderCtrl)
 public:
  int GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
};

class CProgressCtrl : public CWnd {
  DECLARE_DYNAMIC(CProgressCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Lower bound in the low word, upper in the high word, each 16 bits: 0 to 100 is sent as
  // 0x00640000. Use SetRange32 for bounds beyond a short.
  void SetRange(short lower, short upper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(lower, upper)); }
  void SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
  void GetRange(int& lower, int& upper) const;
  int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
  int SetPos(int pos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos))); }
  int OffsetPos(int delta) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(delta))); }
  int SetStep(int step) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step))); }
  // Moves by the amount last given to SetStep and starts over from the low end when it passes the
  // upper bound, whereas OffsetPos stops at the bound.
  int StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
};

class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
  BOOL InsertItem(int index, LPCSTR text);
  // The message answers with the new tab's index, or -1 on failure. The comparison is what makes
  // this a truth value: a first tab gets index 0, which would otherwise read as failure.
  BOOL InsertItem(int index, TCITEMA* item) {
    return SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)) >= 0;
  }
  BOOL GetItem(int index, TCITEMA* item) const {
    return static_cast<BOOL>(SendMessage(TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
  }
  BOOL SetItem(int index, TCITEMA* item) {
    return static_cast<BOOL>(SendMessage(TCM_SETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
  }
  BOOL DeleteItem(int index) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(index))); }
  BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
  int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
  // Returns the tab selected before, or -1. The control sends no TCN_SELCHANGE for a change made
  // by message, so the caller must switch the page itself.
  int SetCurSel(int index) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index))); }
  BOOL GetItemRect(int index, LPRECT rect) const {
    return static_cast<BOOL>(SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
  }
  // With larger TRUE, a display area becomes the window rectangle needed around it; with FALSE, a
  // window rectangle shrinks to the area left below the tabs. The rectangle is changed in place.
  void AdjustRect(BOOL larger, LPRECT rect) { SendMessage(TCM_ADJUSTRECT, larger, reinterpret_cast<LPARAM>(rect)); }
};

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)
 public:
  // The spin control wants the upper bound in the low word, the reverse of the progress bar: 0 to
  // 100 is sent as 0x00000064. Swapping the two words would turn the direction of the arrows
  // round.
  void SetRange(short lower, short upper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(upper, lower)); }
  void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
  // The 32-bit message returns the plain position; the older UDM_GETPOS keeps 16 bits and puts an
  // error flag in the high word.
  int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS32)); }
  int SetPos(int pos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, pos)); }
  // The result is the buddy the control had before this call, not the new one.
  CWnd* SetBuddy(CWnd* buddy) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(AfxSafeHwnd(buddy)))));
  }
};

class CRichEditCtrl : public CWnd {
  DECLARE_DYNAMIC(CRichEditCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // The limit goes in lParam here, unlike the plain edit's EM_LIMITTEXT. Zero selects the
  // control's default limit and does not forbid typing.
  void LimitText(LONG max = 0) { SendMessage(EM_EXLIMITTEXT, 0, max); }
  void SetSel(LONG start, LONG end);
  void GetSel(LONG& start, LONG& end) const;
  void ReplaceSel(LPCSTR text, BOOL canUndo = FALSE) { SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text)); }
  void SetReadOnly(BOOL readOnly = TRUE) { SendMessage(EM_SETREADONLY, readOnly); }
  // When sysColor is nonzero the control takes the system window colour and ignores the colour
  // argument.
  COLORREF SetBackgroundColor(BOOL sysColor, COLORREF color) {
    return static_cast<COLORREF>(SendMessage(EM_SETBKGNDCOLOR, sysColor, static_cast<LPARAM>(color)));
  }
  // A rich edit control notifies its parent only of events in this mask, so EN_CHANGE needs
  // ENM_CHANGE here. The call replaces the mask and returns the old one; combine with GetEventMask
  // to add a bit.
  DWORD SetEventMask(DWORD mask) { return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, static_cast<LPARAM>(mask))); }
  DWORD GetEventMask() const { return static_cast<DWORD>(SendMessage(EM_GETEVENTMASK)); }
  int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
  BOOL GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, modified); }
};

// The animation control of the framework: a plain window that remembers its clip.
class CAnimateCtrl : public CWnd {
  DECLARE_DYNAMIC(CAnimateCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL Open(LPCSTR fileName);
  // A plain 0 would be ambiguous between this overload and the file name, so a zero id needs a
  // cast to UINT.
  BOOL Open(UINT resourceId);
  BOOL Play(UINT from, UINT to, UINT repeat);
  BOOL Stop();
  BOOL Close();
  BOOL Seek(UINT to);
  BOOL IsPlaying() const { return m_bPlaying; }
  CString GetClip() const { return m_strClip; }

 protected:
  CString m_strClip;
  BOOL m_bPlaying = FALSE;
};

// The tool-tip control: a window of the layer's tool-tip class. A tool is a window (id 0) or a
// rectangle of it; its text is given, a string id, or asked of the window (TTN_NEEDTEXT) when
// nothing is given. The control watches each tool's window for the mouse itself; RelayEvent
// feeds it other messages as well.
class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)
 public:
  BOOL Create(CWnd* parent, DWORD style = 0);
  // Window and tool id together name the tool, so later calls of DelTool, UpdateTipText and
  // GetText must repeat the pair used here.
  BOOL AddTool(CWnd* wnd, LPCSTR text = LPSTR_TEXTCALLBACK, LPCRECT rect = nullptr, UINT_PTR toolId = 0);
  BOOL AddTool(CWnd* wnd, UINT textId, LPCRECT rect = nullptr, UINT_PTR toolId = 0);
  void DelTool(CWnd* wnd, UINT_PTR toolId = 0);
  void UpdateTipText(LPCSTR text, CWnd* wnd, UINT_PTR toolId = 0);
  void GetText(CString& text, CWnd* wnd, UINT_PTR toolId = 0) const;
  int GetToolCount() const;
  void Activate(BOOL activate);
  void RelayEvent(LPMSG msg);
  void SetDelayTime(UINT delay);
  // Sets one delay in milliseconds, chosen by a TTDT_ value such as TTDT_INITIAL or TTDT_AUTOPOP.
  void SetDelayTime(DWORD which, int delay);
  int GetDelayTime(DWORD which) const;
  // A width makes longer texts break into several lines; -1 removes the limit. The previous width
  // is returned.
  int SetMaxTipWidth(int width);
  void Pop();

 protected:
  // The tool's record as the control keys it: a window tool by its handle, else by its id.
  static TOOLINFO ToolInfo(CWnd* wnd, UINT_PTR toolId);
};

// The tool-bar control's messages, sent to a tool bar's window (CToolBar answers them).
class CToolBarCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolBarCtrl)
 public:
  BOOL EnableButton(int id, BOOL enable = TRUE);
  BOOL CheckButton(int id, BOOL check = TRUE);
  BOOL IsButtonEnabled(int id) const;
  BOOL IsButtonChecked(int id) const;
  int GetButtonCount() const;
  // Bridges the two ways of naming a button: the enable and check calls take a command id, while
  // GetItemRect takes a position.
  int CommandToIndex(UINT id) const;
  BOOL GetItemRect(int index, LPRECT rect) const;
  DWORD GetStyle() const;
  void SetStyle(DWORD style);
};
