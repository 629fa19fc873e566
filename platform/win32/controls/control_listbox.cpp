// The list box class: single, multiple and extended selection, sorted lists, owner-drawn
// fixed and variable items, LB_* messages, LBN_* notifications and WM_VKEYTOITEM.
#include <algorithm>

#include "control_item_list.h"

namespace win32 {
namespace {

// Runs the list box control: listBoxProc fetches the window's state and hands each message to
// dispatchMessage with the kListBoxHandlers table, whose handlers read or change the item list and
// the view fields. Handlers that alter rows or selection end in refresh, which first settles the
// scroll bars and the top row and then invalidates the window, so paintList later draws from
// settled state. Selection is kept in two places: current for single-selection lists, and each
// item's selected flag for LBS_MULTIPLESEL and LBS_EXTENDEDSEL lists; multiple() decides which one
// counts. LBN_* notices go out only under LBS_NOTIFY.
struct ListBoxState : ControlBase {
  ItemList list;
  int current = -1;  // single selection
  // The row that carries the focus rectangle and that keys start from in multiple-selection lists.
  // selectSingle sets it together with current, while with LBS_MULTIPLESEL moveTo moves it without
  // touching any selected flag.
  int caret = -1;
  int anchor = -1;
  // Index of the first row drawn. itemRect, itemAt and visibleRows all measure from it, so
  // vertical scrolling goes by whole rows and not by pixels.
  int top = 0;
  UINT itemHeight = 0;
  bool focused = false;
  bool scrollHidden = false;  // WS_VSCROLL taken away while every row fits
  int horizontalExtent = 0;    // the width the rows may take, for the horizontal scroll bar
  int left = 0;                // pixels scrolled off to the left
  bool horizontalHidden = false;
  // True while syncScrollBar runs. Showing or hiding a bar changes the client area, which sends
  // WM_SIZE, and onSize leads back into syncScrollBar; the flag ends that inner call at once.
  bool syncing = false;
};

// Asks the window each time, because ShowScrollBar switches the WS_VSCROLL and WS_HSCROLL bits and
// a copy kept from earlier would be stale.
DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }
bool multiple(HWND hwnd) { return styleOf(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }

// A height of 0 on an item counts as not set and gives the shared height. An index outside the
// list gives the shared height too, which lets itemRect answer for row 0 of an empty list.
UINT heightOf(const ListBoxState& s, int index) {
  if (s.list.variable && s.list.valid(index) && s.list.items[index].height) return s.list.items[index].height;
  return s.itemHeight;
}

// Adds up the heights between top and index, in either direction, since variable rows rule out a
// plain multiplication. With 16-pixel rows and top 3, row 5 spans y 32 to 48, and row 1, scrolled
// off, spans -32 to -16.
RECT itemRect(HWND hwnd, const ListBoxState& s, int index) {
  RECT client;
  GetClientRect(hwnd, &client);
  LONG y = 0;
  if (index >= s.top)
    for (int i = s.top; i < index; ++i) y += heightOf(s, i);
  else
    for (int i = index; i < s.top; ++i) y -= heightOf(s, i);
  return RECT{0, y, client.right, y + static_cast<LONG>(heightOf(s, index))};
}

// The lower edge belongs to the next row: with 16-pixel rows y 15 hits the top row and y 16 the
// one after it. A y above the client area or below the last row gives -1.
int itemAt(HWND hwnd, const ListBoxState& s, int y) {
  LONG top = 0;
  for (int i = s.top; i < static_cast<int>(s.list.items.size()); ++i) {
    LONG bottom = top + heightOf(s, i);
    if (y >= top && y < bottom) return i;
    top = bottom;
  }
  (void)hwnd;
  return -1;
}

// The rows that fit whole in the client area (at least one).
int visibleRows(HWND hwnd, const ListBoxState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  int rows = 0;
  LONG y = 0;
  for (int i = s.top; i < static_cast<int>(s.list.items.size()); ++i) {
    y += heightOf(s, i);
    if (y > client.bottom) break;
    ++rows;
  }
  // When the list ends before the client area does, the blank space counts as rows too. With 100
  // pixels, 16-pixel rows and three rows left from top, 52 pixels remain, so 3 + 3 = 6 rows fit.
  // Without this, a view scrolled to the end would report too small a page. The loop's break
  // cannot lead here, as the row that failed to fit is not counted.
  if (s.top + rows >= static_cast<int>(s.list.items.size()) && s.itemHeight)
    rows += static_cast<int>((client.bottom - y) / static_cast<LONG>(s.itemHeight));
  return std::max(1, rows);
}

// The vertical scroll bar follows the list: shown only while there are more rows than fit
// (or greyed, with LBS_DISABLENOSCROLL), its thumb at the top row.
void syncScrollBar(HWND hwnd, ListBoxState& s) {
  DWORD style = styleOf(hwnd);
  // A list that never had WS_VSCROLL is left alone. scrollHidden keeps a list in play after its
  // bar was taken away below, when the style bit is gone but the bar may be needed again.
  if (!(style & WS_VSCROLL) && !s.scrollHidden) return;
  if (s.syncing) return;
  s.syncing = true;
  int count = static_cast<int>(s.list.items.size());
  int rows = visibleRows(hwnd, s);
  int lastTop = std::max(0, count - rows);
  // Pulls the view back after rows were deleted or the window grew: with 8 rows of which 6 fit,
  // lastTop is 2, so a top of 5 becomes 2 and no blank space is left under the last row.
  if (s.top > lastTop) s.top = lastTop;
  bool needed = count > rows;
  if (!(style & LBS_DISABLENOSCROLL)) {
    bool shown = style & WS_VSCROLL;
    if (needed != shown) {
      ShowScrollBar(hwnd, SB_VERT, needed);
      s.scrollHidden = !needed;
      // Counted again because the bar's change may have altered the client area, and the page size
      // given to SetScrollInfo has to match the new one.
      rows = visibleRows(hwnd, s);
    }
  }
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | ((style & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0u), 0,
                  std::max(0, count - 1), static_cast<UINT>(rows), s.top, 0};
  SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
  if ((style & WS_HSCROLL) || s.horizontalHidden) {
    RECT client;
    GetClientRect(hwnd, &client);
    bool wide = s.horizontalExtent > client.right;
    if (wide != static_cast<bool>(style & WS_HSCROLL) && !(style & LBS_DISABLENOSCROLL)) {
      ShowScrollBar(hwnd, SB_HORZ, wide);
      s.horizontalHidden = !wide;
      GetClientRect(hwnd, &client);
    }
    // Keeps the right end of the extent from scrolling past the right edge: an extent of 300 in a
    // 200-pixel client area allows left to reach 100. If everything fits, the difference is
    // negative and left becomes 0.
    s.left = std::max(0, std::min(s.left, s.horizontalExtent - static_cast<int>(client.right)));
    SCROLLINFO across{sizeof across, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, s.horizontalExtent - 1),
                      static_cast<UINT>(client.right), s.left, 0};
    SetScrollInfo(hwnd, SB_HORZ, &across, TRUE);
  }
  s.syncing = false;
}

void refresh(HWND hwnd, ListBoxState& s) {
  // Comes before the repaint request because it may change top and left, which paintList reads.
  syncScrollBar(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void scrollTo(HWND hwnd, ListBoxState& s, int top) {
  int count = static_cast<int>(s.list.items.size());
  // Only keeps top on an existing row, or at 0 for an empty list. For a list with a vertical
  // scroll bar, syncScrollBar, called through refresh, then tightens this to the last full page.
  s.top = std::max(0, std::min(top, std::max(0, count - 1)));
  refresh(hwnd, s);
}

void ensureVisible(HWND hwnd, ListBoxState& s, int index) {
  if (!s.list.valid(index)) return;
  RECT client;
  GetClientRect(hwnd, &client);
  // Scrolling up puts the row at the top; scrolling down, in the loop below, drops one row at a
  // time until the row's bottom edge fits, as heights may differ. The loop stops at the row
  // itself, so a row taller than the window shows from its top. Nothing is repainted here; callers
  // follow with refresh.
  if (index < s.top) s.top = index;
  while (s.top < index && itemRect(hwnd, s, index).bottom > client.bottom) ++s.top;
}

// Makes index the only selection, whatever the style; an invalid index, such as -1 from
// LB_SETCURSEL, clears it. notify is true for moves by mouse or keyboard and false for
// LB_SETCURSEL and LB_SELECTSTRING, so a program's own change raises no LBN_SELCHANGE.
void selectSingle(HWND hwnd, ListBoxState& s, int index, bool notify) {
  if (multiple(hwnd)) {
    for (auto& item : s.list.items) item.selected = false;
    if (s.list.valid(index)) s.list.items[index].selected = true;
  }
  s.current = s.list.valid(index) ? index : -1;
  s.caret = s.current;
  s.anchor = s.current;
  ensureVisible(hwnd, s, index);
  refresh(hwnd, s);
  if (notify && (styleOf(hwnd) & LBS_NOTIFY)) notifyParent(hwnd, LBN_SELCHANGE);
}

void paintList(HWND hwnd, HDC hdc, ListBoxState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  HGDIOBJ oldFont = SelectObject(hdc, fontOf(s));
  HBRUSH brush = parentColors(hwnd, hdc, WM_CTLCOLORLISTBOX);
  FillRect(hdc, &client, brush);
  // Read after parentColors has had the DC and before the loop, which overwrites the text and
  // background colours for selected rows; unselected rows get these two back.
  COLORREF text = GetTextColor(hdc), background = GetBkColor(hdc);
  bool multi = multiple(hwnd);
  for (int i = s.top; i < static_cast<int>(s.list.items.size()); ++i) {
    RECT r = itemRect(hwnd, s, i);
    if (r.top >= client.bottom) break;
    bool selected = multi ? s.list.items[i].selected : i == s.current;
    if (s.list.ownerDraw) {
      // The owner learns selection, focus and disabling only from these bits, as nothing more is
      // drawn for its rows: no highlight, text or focus rectangle.
      UINT state = (selected ? ODS_SELECTED : 0) | (s.focused && i == s.caret ? ODS_FOCUS : 0) | (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
      DRAWITEMSTRUCT dis{ODT_LISTBOX, static_cast<UINT>(GetDlgCtrlID(hwnd)), static_cast<UINT>(i), ODA_DRAWENTIRE, state, hwnd, hdc, r, s.list.items[i].data};
      SendMessageA(GetParent(hwnd), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
      continue;
    }
    if (selected) FillRect(hdc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(hdc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : IsWindowEnabled(hwnd) ? text : GetSysColor(COLOR_GRAYTEXT));
    SetBkColor(hdc, selected ? GetSysColor(COLOR_HIGHLIGHT) : background);
    SetBkMode(hdc, TRANSPARENT);
    // Only the text moves with horizontal scrolling. The highlight and focus rectangle use r and
    // keep spanning the full client width.
    RECT label{r.left + 2 - s.left, r.top, r.right - 2, r.bottom};
    DrawTextA(hdc, s.list.items[i].text.c_str(), -1, &label,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | ((styleOf(hwnd) & LBS_USETABSTOPS) ? DT_EXPANDTABS : 0));
    if (s.focused && i == s.caret) DrawFocusRect(hdc, &r);
  }
  // An empty list has no caret row, so the focus shows as a rectangle where row 0 would be.
  if (s.focused && s.list.items.empty()) {
    RECT r{0, 0, client.right, static_cast<LONG>(s.itemHeight)};
    DrawFocusRect(hdc, &r);
  }
  SelectObject(hdc, oldFont);
}

void moveTo(HWND hwnd, ListBoxState& s, int index) {
  if (s.list.items.empty()) return;
  // Clamping here lets onKeyDown pass plain sums: with 10 rows, page down from row 7 by 6 asks for
  // 13 and lands on 9, and page up from row 2 asks for -4 and lands on 0.
  index = std::max(0, std::min(index, static_cast<int>(s.list.items.size()) - 1));
  // With LBS_MULTIPLESEL a move shifts the caret alone, and the space bar or a click toggles rows.
  // Extended selection falls through and selects the row it lands on, like a single-selection
  // list.
  if (styleOf(hwnd) & LBS_MULTIPLESEL) {
    s.caret = index;
    ensureVisible(hwnd, s, index);
    refresh(hwnd, s);
    return;
  }
  selectSingle(hwnd, s, index, true);
}

}  // namespace

namespace {

LRESULT onCreate(HWND hwnd, ListBoxState& state, UINT, WPARAM, LPARAM) {
  DWORD style = styleOf(hwnd);
  state.list.ownerDraw = style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE);
  state.list.variable = style & LBS_OWNERDRAWVARIABLE;
  state.list.hasStrings = !state.list.ownerDraw || (style & LBS_HASSTRINGS);
  state.list.sorted = style & LBS_SORT;
  // Set before the measuring below, which takes it as the starting height. Fixed owner-drawn rows
  // are measured once, here; variable rows are measured one by one as they are added.
  state.itemHeight = static_cast<UINT>(lineHeightOf(hwnd, fontOf(state)));
  if (state.list.ownerDraw && !state.list.variable) state.itemHeight = state.list.measure(hwnd, 0, 0, state.itemHeight);
  return 0;
}

LRESULT onGetDlgCode(HWND, ListBoxState&, UINT, WPARAM, LPARAM) {
  // Tells the dialog manager to leave arrow keys and characters to the list, which would otherwise
  // be used for moving between controls and for mnemonics.
  return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

LRESULT onAddOrInsertString(HWND hwnd, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  // LB_ADDSTRING passes -1 as the place and true for the last argument, LB_INSERTSTRING the
  // caller's index and false. The index that comes back is the row's real place, and the lines
  // below depend on it.
  int index = state.list.insert(hwnd, message == LB_ADDSTRING ? -1 : static_cast<int>(wParam), lParam, message == LB_ADDSTRING);
  if (state.list.variable) state.list.items[index].height = state.list.measure(hwnd, index, state.list.items[index].data, state.itemHeight);
  // Keeps the same row selected when one goes in at or above it: current 2 becomes 3 after an
  // insert at 1. A current of -1 is below any row index and stays. Multiple selection needs no
  // shift, as its flags sit in the items.
  if (!multiple(hwnd) && state.current >= index) ++state.current;
  refresh(hwnd, state);
  return index;
}

LRESULT onDeleteString(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM) {
  if (!state.list.remove(hwnd, static_cast<int>(wParam))) return LB_ERR;
  // Deleting the selected row leaves no selection; deleting one above it moves current up, so 4
  // becomes 3 after row 2 goes.
  if (state.current == static_cast<int>(wParam)) state.current = -1;
  else if (state.current > static_cast<int>(wParam)) --state.current;
  if (state.top >= static_cast<int>(state.list.items.size())) state.top = std::max(0, static_cast<int>(state.list.items.size()) - 1);
  refresh(hwnd, state);
  return static_cast<LRESULT>(state.list.items.size());
}

LRESULT onResetContent(HWND hwnd, ListBoxState& state, UINT, WPARAM, LPARAM) {
  state.list.clear(hwnd);
  state.current = state.caret = state.anchor = -1;
  state.top = 0;
  refresh(hwnd, state);
  return 0;
}

LRESULT onGetCount(HWND, ListBoxState& state, UINT, WPARAM, LPARAM) {
  int count = static_cast<int>(state.list.items.size());
  return count;
}

LRESULT onSetCurSel(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM) {
  if (multiple(hwnd)) return LB_ERR;
  selectSingle(hwnd, state, static_cast<int>(wParam), false);
  // The answer follows the index and not the outcome: passing -1 clears the selection and still
  // returns LB_ERR.
  return state.list.valid(static_cast<int>(wParam)) ? static_cast<LRESULT>(wParam) : LB_ERR;
}

LRESULT onGetCurSel(HWND hwnd, ListBoxState& state, UINT, WPARAM, LPARAM) {
  return multiple(hwnd) ? state.caret : state.current;
}

LRESULT onGetText(HWND, ListBoxState& state, UINT, WPARAM wParam, LPARAM lParam) {
  return state.list.text(static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
}

LRESULT onGetTextLen(HWND, ListBoxState& state, UINT, WPARAM wParam, LPARAM) {
  return state.list.valid(static_cast<int>(wParam)) ? state.list.text(static_cast<int>(wParam), nullptr) : LB_ERR;
}

LRESULT onFindString(HWND, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  return state.list.find(static_cast<int>(wParam), lParam, message == LB_FINDSTRINGEXACT);
}

LRESULT onSelectString(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int found = state.list.find(static_cast<int>(wParam), lParam, false);
  if (found >= 0) selectSingle(hwnd, state, found, false);
  return found;
}

LRESULT onGetItemData(HWND, ListBoxState& state, UINT, WPARAM wParam, LPARAM) {
  return state.list.valid(static_cast<int>(wParam)) ? static_cast<LRESULT>(state.list.items[wParam].data) : LB_ERR;
}

LRESULT onSetItemData(HWND, ListBoxState& state, UINT, WPARAM wParam, LPARAM lParam) {
  if (!state.list.valid(static_cast<int>(wParam))) return LB_ERR;
  state.list.items[wParam].data = static_cast<ULONG_PTR>(lParam);
  return 0;
}

LRESULT onSetSel(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM lParam) {
  if (!multiple(hwnd)) return LB_ERR;
  // LB_SETSEL carries the index in lParam and the on/off flag in wParam. An index of -1 applies
  // the flag to all rows.
  int index = static_cast<int>(lParam);
  if (index == -1)
    for (auto& item : state.list.items) item.selected = wParam != 0;
  else if (state.list.valid(index))
    state.list.items[index].selected = wParam != 0;
  else
    return LB_ERR;
  refresh(hwnd, state);
  return 0;
}

LRESULT onGetSel(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM) {
  if (!state.list.valid(static_cast<int>(wParam))) return LB_ERR;
  return multiple(hwnd) ? state.list.items[wParam].selected : static_cast<int>(wParam) == state.current;
}

LRESULT onGetSelCount(HWND hwnd, ListBoxState& state, UINT, WPARAM, LPARAM) {
  if (!multiple(hwnd)) return LB_ERR;
  return std::count_if(state.list.items.begin(), state.list.items.end(), [](const ListItem& i) { return i.selected; });
}

LRESULT onGetSelItems(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int count = static_cast<int>(state.list.items.size());
  if (!multiple(hwnd)) return LB_ERR;
  int n = 0;
  // Stops at the capacity given in wParam, so the caller's array is not overrun. The result is the
  // number of indices written, in ascending order.
  for (int i = 0; i < count && n < static_cast<int>(wParam); ++i)
    if (state.list.items[i].selected) reinterpret_cast<int*>(lParam)[n++] = i;
  return n;
}

LRESULT onSelItemRange(HWND hwnd, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  int count = static_cast<int>(state.list.items.size());
  if (!multiple(hwnd)) return LB_ERR;
  int first = message == LB_SELITEMRANGE ? LOWORD(lParam) : static_cast<int>(wParam);
  int last = message == LB_SELITEMRANGE ? HIWORD(lParam) : static_cast<int>(lParam);
  bool select = message == LB_SELITEMRANGE ? wParam != 0 : true;
  for (int i = std::min(first, last); i <= std::max(first, last) && i < count; ++i) state.list.items[i].selected = select;
  refresh(hwnd, state);
  return 0;
}

LRESULT onGetTopIndex(HWND, ListBoxState& state, UINT, WPARAM, LPARAM) {
  return state.top;
}

LRESULT onSetTopIndex(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM) {
  // Index 0 is accepted even for an empty list, where no index is valid.
  if (!state.list.valid(static_cast<int>(wParam)) && wParam != 0) return LB_ERR;
  scrollTo(hwnd, state, static_cast<int>(wParam));
  return 0;
}

LRESULT onGetItemRect(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int count = static_cast<int>(state.list.items.size());
  if (!state.list.valid(static_cast<int>(wParam)) && !(wParam == 0 && count == 0)) return LB_ERR;
  *reinterpret_cast<RECT*>(lParam) = itemRect(hwnd, state, static_cast<int>(wParam));
  return 1;
}

LRESULT onSetItemHeight(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM lParam) {
  // Only a variable list with a valid index gets a height for one row; otherwise the shared height
  // changes for all rows that have none of their own.
  if (state.list.variable && state.list.valid(static_cast<int>(wParam))) state.list.items[wParam].height = LOWORD(lParam);
  else state.itemHeight = LOWORD(lParam);
  refresh(hwnd, state);
  return 0;
}

LRESULT onGetItemHeight(HWND, ListBoxState& state, UINT, WPARAM wParam, LPARAM) {
  return heightOf(state, static_cast<int>(wParam));
}

LRESULT onItemFromPoint(HWND hwnd, ListBoxState& state, UINT, WPARAM, LPARAM lParam) {
  int count = static_cast<int>(state.list.items.size());
  int index = itemAt(hwnd, state, (SHORT)HIWORD(lParam));
  // The high word tells whether the point missed the rows. A miss gives the last row with 1, so a
  // point under a list of 5 rows returns row 4 and 1; an empty list gives 0 and 1.
  return index < 0 ? MAKELONG(std::max(0, count - 1), 1) : MAKELONG(index, 0);
}

LRESULT onSetCaretIndex(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM) {
  if (!state.list.valid(static_cast<int>(wParam))) return LB_ERR;
  state.caret = static_cast<int>(wParam);
  refresh(hwnd, state);
  return 0;
}

LRESULT onGetCaretIndex(HWND, ListBoxState& state, UINT, WPARAM, LPARAM) {
  return state.caret < 0 ? 0 : state.caret;
}

LRESULT onSetTabStops(HWND, ListBoxState&, UINT, WPARAM, LPARAM) {
  return TRUE;
}

LRESULT onLButtonDownOrDblClk(HWND hwnd, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD style = styleOf(hwnd);
  // Taking the focus sends WM_SETFOCUS at once, and onFocusChange may refresh the view, so the row
  // is looked up afterwards.
  if (GetFocus() != hwnd) SetFocus(hwnd);
  int index = itemAt(hwnd, state, (SHORT)HIWORD(lParam));
  if (index < 0) return 0;
  // The first press of the pair arrived as WM_LBUTTONDOWN and has already dealt with the
  // selection, so only the notice is left to send.
  if (message == WM_LBUTTONDBLCLK) {
    if (style & LBS_NOTIFY) notifyParent(hwnd, LBN_DBLCLK);
    return 0;
  }
  // A click toggles one row in an LBS_MULTIPLESEL list, and with Ctrl in an extended one. A plain
  // click in an extended list clears the other rows through selectSingle.
  if (style & LBS_MULTIPLESEL || ((style & LBS_EXTENDEDSEL) && (wParam & MK_CONTROL))) {
    state.list.items[index].selected = !state.list.items[index].selected;
    state.caret = index;
    refresh(hwnd, state);
    if (style & LBS_NOTIFY) notifyParent(hwnd, LBN_SELCHANGE);
  } else {
    selectSingle(hwnd, state, index, true);
  }
  return 0;
}

LRESULT onKeyDown(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM) {
  DWORD style = styleOf(hwnd);
  int count = static_cast<int>(state.list.items.size());
  int target = -2;
  if (style & LBS_WANTKEYBOARDINPUT) {
    // The parent may take the key over: -2 means it did everything, 0 or more names the row to go
    // to, and -1 asks for the normal handling below. The key goes in the low word and the caret,
    // at least 0, in the high word.
    target = static_cast<int>(SendMessageA(GetParent(hwnd), WM_VKEYTOITEM, MAKEWPARAM(wParam, std::max(0, state.caret)), reinterpret_cast<LPARAM>(hwnd)));
    if (target == -2) return 0;
    if (target >= 0) {
      moveTo(hwnd, state, target);
      return 0;
    }
  }
  RECT client;
  GetClientRect(hwnd, &client);
  int page = std::max(1, static_cast<int>(client.bottom / std::max<UINT>(1, state.itemHeight)));
  // With no row yet this is -1. Down then reaches row 0 by adding 1, while up is sent to 0
  // explicitly.
  int from = multiple(hwnd) ? state.caret : state.current;
  switch (wParam) {
    case VK_UP: moveTo(hwnd, state, from < 0 ? 0 : from - 1); break;
    case VK_DOWN: moveTo(hwnd, state, from + 1); break;
    case VK_HOME: moveTo(hwnd, state, 0); break;
    case VK_END: moveTo(hwnd, state, count - 1); break;
    case VK_PRIOR: moveTo(hwnd, state, from - page); break;
    case VK_NEXT: moveTo(hwnd, state, from + page); break;
    case VK_SPACE:
      if ((style & LBS_MULTIPLESEL) && state.list.valid(state.caret)) {
        state.list.items[state.caret].selected = !state.list.items[state.caret].selected;
        refresh(hwnd, state);
        if (style & LBS_NOTIFY) notifyParent(hwnd, LBN_SELCHANGE);
      }
      break;
    default: break;
  }
  return 0;
}

LRESULT onChar(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM) {
  // Without stored strings there is no text to match, so the parent picks the row; a negative
  // answer leaves the list as it is.
  if (state.list.ownerDraw && !state.list.hasStrings) {
    LRESULT target = SendMessageA(GetParent(hwnd), WM_CHARTOITEM, MAKEWPARAM(wParam, std::max(0, state.caret)), reinterpret_cast<LPARAM>(hwnd));
    if (target >= 0) moveTo(hwnd, state, static_cast<int>(target));
    return 0;
  }
  char prefix[2] = {static_cast<char>(wParam), 0};
  int found = state.list.find(multiple(hwnd) ? state.caret : state.current, reinterpret_cast<LPARAM>(prefix), false);
  if (found >= 0) moveTo(hwnd, state, found);
  return 0;
}

LRESULT onVScroll(HWND hwnd, ListBoxState& state, UINT message, WPARAM wParam, LPARAM) {
  int count = static_cast<int>(state.list.items.size());
  scrollTo(hwnd, state, scrolledTopRow(hwnd, message, wParam, state.top, visibleRows(hwnd, state), count));
  return 0;
}

LRESULT onSetHorizontalExtent(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM) {
  state.horizontalExtent = static_cast<int>(wParam);
  refresh(hwnd, state);
  return 0;
}

LRESULT onGetHorizontalExtent(HWND, ListBoxState& state, UINT, WPARAM, LPARAM) {
  return state.horizontalExtent;
}

LRESULT onHScroll(HWND hwnd, ListBoxState& state, UINT, WPARAM wParam, LPARAM) {
  // One step is half a row height, 8 pixels for 16-pixel rows, and at least 1 so that scrolling
  // still moves. refresh then limits left to the extent.
  state.left = scrolledLeftPixel(hwnd, wParam, state.left, std::max(1, static_cast<int>(state.itemHeight) / 2));
  refresh(hwnd, state);
  return 0;
}

LRESULT onSize(HWND hwnd, ListBoxState& state, UINT, WPARAM, LPARAM) {
  refresh(hwnd, state);
  return 0;
}

LRESULT onFocusChange(HWND hwnd, ListBoxState& state, UINT, WPARAM, LPARAM) {
  DWORD style = styleOf(hwnd);
  int count = static_cast<int>(state.list.items.size());
  state.focused = true;
  // A list that gets the focus with no caret takes the selected row, or row 0 if none is selected,
  // so the focus rectangle has a row to appear on.
  if (state.caret < 0 && count) state.caret = std::max(0, state.current);
  refresh(hwnd, state);
  if (style & LBS_NOTIFY) notifyParent(hwnd, LBN_SETFOCUS);
  return 0;
}

LRESULT onKillFocus(HWND hwnd, ListBoxState& state, UINT, WPARAM, LPARAM) {
  DWORD style = styleOf(hwnd);
  state.focused = false;
  refresh(hwnd, state);
  if (style & LBS_NOTIFY) notifyParent(hwnd, LBN_KILLFOCUS);
  return 0;
}

LRESULT onEnable(HWND hwnd, ListBoxState& state, UINT, WPARAM, LPARAM) {
  refresh(hwnd, state);
  return 0;
}

LRESULT onDestroy(HWND hwnd, ListBoxState& state, UINT, WPARAM, LPARAM) {
  state.list.clear(hwnd);
  return 0;
}

LRESULT onPaint(HWND hwnd, ListBoxState& state, UINT, WPARAM, LPARAM) {
  return paintControl(hwnd, [&](HDC hdc) { paintList(hwnd, hdc, state); });
}

// Rows take the font's height unless the owner draws them (and measured them).
LRESULT onSetFont(HWND hwnd, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  // The font must be stored first, as the height below is taken from fontOf(state).
  fontMessage(hwnd, state, message, wParam, lParam);
  if (!state.list.ownerDraw) state.itemHeight = static_cast<UINT>(lineHeightOf(hwnd, fontOf(state)));
  return 0;
}

// Related messages share a handler, which tells them apart by its message argument, as
// onFindString does for the exact search. Erasing is left to painting, since paintList fills the
// whole client area.
const MessageHandler<ListBoxState> kListBoxHandlers[] = {
    {WM_SETFONT, onSetFont},
    {WM_GETFONT, fontMessage<ListBoxState>},
    {WM_CREATE, onCreate},
    {WM_GETDLGCODE, onGetDlgCode},
    {LB_ADDSTRING, onAddOrInsertString},
    {LB_INSERTSTRING, onAddOrInsertString},
    {LB_DELETESTRING, onDeleteString},
    {LB_RESETCONTENT, onResetContent},
    {LB_GETCOUNT, onGetCount},
    {LB_SETCURSEL, onSetCurSel},
    {LB_GETCURSEL, onGetCurSel},
    {LB_GETTEXT, onGetText},
    {LB_GETTEXTLEN, onGetTextLen},
    {LB_FINDSTRING, onFindString},
    {LB_FINDSTRINGEXACT, onFindString},
    {LB_SELECTSTRING, onSelectString},
    {LB_GETITEMDATA, onGetItemData},
    {LB_SETITEMDATA, onSetItemData},
    {LB_SETSEL, onSetSel},
    {LB_GETSEL, onGetSel},
    {LB_GETSELCOUNT, onGetSelCount},
    {LB_GETSELITEMS, onGetSelItems},
    {LB_SELITEMRANGE, onSelItemRange},
    {LB_SELITEMRANGEEX, onSelItemRange},
    {LB_GETTOPINDEX, onGetTopIndex},
    {LB_SETTOPINDEX, onSetTopIndex},
    {LB_GETITEMRECT, onGetItemRect},
    {LB_SETITEMHEIGHT, onSetItemHeight},
    {LB_GETITEMHEIGHT, onGetItemHeight},
    {LB_ITEMFROMPOINT, onItemFromPoint},
    {LB_SETCARETINDEX, onSetCaretIndex},
    {LB_GETCARETINDEX, onGetCaretIndex},
    {LB_SETTABSTOPS, onSetTabStops},
    {WM_LBUTTONDOWN, onLButtonDownOrDblClk},
    {WM_LBUTTONDBLCLK, onLButtonDownOrDblClk},
    {WM_KEYDOWN, onKeyDown},
    {WM_CHAR, onChar},
    {WM_VSCROLL, onVScroll},
    {WM_MOUSEWHEEL, onVScroll},
    {LB_SETHORIZONTALEXTENT, onSetHorizontalExtent},
    {LB_GETHORIZONTALEXTENT, onGetHorizontalExtent},
    {WM_HSCROLL, onHScroll},
    {WM_SIZE, onSize},
    {WM_SETFOCUS, onFocusChange},
    {WM_KILLFOCUS, onKillFocus},
    {WM_ENABLE, onEnable},
    {WM_DESTROY, onDestroy},
    {WM_ERASEBKGND, leaveBackgroundToPaint<ListBoxState>},
    {WM_PAINT, onPaint},
};

}  // namespace

LRESULT CALLBACK listBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<ListBoxState>(hwnd);
  // A window without list box state answers 0 to each message, so handlers can rely on a valid
  // reference.
  if (!s) return 0;
  return dispatchMessage(kListBoxHandlers, hwnd, *s, message, wParam, lParam);
}

}  // namespace win32
