// The combo box class: drop-down lists, drop-downs with an edit field and simple combos;
// sorted, owner-drawn fixed and variable items (WM_MEASUREITEM, WM_DRAWITEM, WM_COMPAREITEM),
// CB_* messages and CBN_* notifications. The dropped list is a popup window of class
// ComboLBox below the control.
//
// Geometry: the control's window is as high as its selection field (item height + 6); the
// height it was created with is the height of the dropped list. The selection field that an
// owner-drawn combo paints is {3, 3, width - 19, height - 3}; the arrow button takes the
// 16 pixels inside the right border.
#include <algorithm>
#include <cstring>

#include "control_item_list.h"

namespace win32 {
namespace {

// fieldRect and paintCombo both subtract this width, so the field and the arrow button stay clear
// of each other.
constexpr int kButtonWidth = 16;
constexpr int kEditId = 1001;

// State of one combo box. current is the selection that messages report, hot the row highlighted
// while the list is open; moving hot commits nothing until chooseFromList makes it the current
// item. Both are -1 when no item applies.
struct ComboState : ControlBase {
  ItemList list;
  int current = -1;
  int hot = -1;  // the highlighted item of the dropped list
  // Height of a row that has no height of its own, and the least room for rows that openList gives
  // the list.
  UINT itemHeight = 0;
  // Height of the selection field without the 6 pixels that fitHeight adds for the border and
  // margin.
  UINT fieldHeight = 0;
  // Counted from the top edge of the control, so openList subtracts the control's own height to
  // find the room left for rows.
  int droppedHeight = 0;
  // A minimum, not a fixed width: the list is at least as wide as the control, so 0 means the
  // control's width.
  int droppedWidth = 0;
  bool dropped = false;
  bool focused = false;
  bool extendedUi = false;
  HWND listWindow = nullptr;
  // Stays null for CBS_DROPDOWNLIST. Handlers test it to choose between the text of the edit field
  // and the text of the selected item.
  HWND edit = nullptr;
};

DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }
// The low two style bits hold a number, not flags: CBS_SIMPLE is 1, CBS_DROPDOWN 2 and
// CBS_DROPDOWNLIST 3. Compare the result with ==; testing it with & would confuse 3 with 1 and 2.
UINT kindOf(HWND hwnd) { return styleOf(hwnd) & 3; }

// A stored height of 0 counts as not set and falls back to the common height, as does an index
// outside the list. Hit testing, painting and the list's size all use this function, so their rows
// line up.
UINT heightOf(const ComboState& s, int index) {
  if (s.list.variable && s.list.valid(index) && s.list.items[index].height) return s.list.items[index].height;
  return s.itemHeight;
}

// For a client area of 120 by 24 this gives {3, 3, 101, 21}: 18 pixels high, which is the field
// height that fitHeight started from.
RECT fieldRect(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  return RECT{3, 3, client.right - 2 - kButtonWidth - 1, client.bottom - 3};
}

// Call this after each change of fieldHeight. A field of 18 makes the window 24 high; the edit
// field is then moved into the rectangle computed from the new client area, so the resize has to
// come first. A simple combo keeps the height it was created with.
void fitHeight(HWND hwnd, ComboState& s) {
  if (kindOf(hwnd) == CBS_SIMPLE) return;
  RECT r;
  GetWindowRect(hwnd, &r);
  SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, static_cast<int>(s.fieldHeight) + 6, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (s.edit) {
    RECT field = fieldRect(hwnd);
    MoveWindow(s.edit, field.left, field.top, field.right - field.left, field.bottom - field.top, TRUE);
  }
}

std::string selectedText(const ComboState& s) { return s.list.valid(s.current) && s.list.hasStrings ? s.list.items[s.current].text : ""; }

// The one place that changes the selection by index. An invalid index clears it, and hot follows
// so that an open list highlights the same row. It sends no CBN_SELCHANGE; callers acting for the
// user send that themselves, while CB_SETCURSEL and its like stay silent.
void setCurrent(HWND hwnd, ComboState& s, int index) {
  s.current = s.list.valid(index) ? index : -1;
  s.hot = s.current;
  if (s.edit) SetWindowTextA(s.edit, selectedText(s).c_str());
  InvalidateRect(hwnd, nullptr, TRUE);
  if (s.listWindow) InvalidateRect(s.listWindow, nullptr, TRUE);
}

// Does nothing when the list is closed, so callers need not check first. accepted only chooses the
// last notification; the selection must already have been set by then, as chooseFromList does.
void closeList(HWND hwnd, ComboState& s, bool accepted) {
  if (!s.dropped) return;
  // Cleared before the window is destroyed and the parent notified, so a nested call during either
  // returns at once.
  s.dropped = false;
  if (s.listWindow) {
    HWND list = s.listWindow;
    // The field is emptied first, so code that runs while the window is being destroyed finds no
    // list window to invalidate.
    s.listWindow = nullptr;
    DestroyWindow(list);
  }
  if (GetCapture() == hwnd) ReleaseCapture();
  notifyParent(hwnd, CBN_CLOSEUP);
  notifyParent(hwnd, accepted ? CBN_SELENDOK : CBN_SELENDCANCEL);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void openList(HWND hwnd, ComboState& s) {
  if (s.dropped || kindOf(hwnd) == CBS_SIMPLE) return;
  // Sent before the rows are measured: a parent that fills the combo in answer to CBN_DROPDOWN
  // gets a list sized for the new items.
  notifyParent(hwnd, CBN_DROPDOWN);
  s.dropped = true;
  s.hot = s.current;
  RECT r;
  GetWindowRect(hwnd, &r);
  int content = 0;
  for (int i = 0; i < static_cast<int>(s.list.items.size()); ++i) content += static_cast<int>(heightOf(s, i));
  // With a dropped height of 200 and a control 24 high the room is 176. Five rows of 16 need 80,
  // so the window becomes 82 high with its border; twenty rows need 320 and are held to 176,
  // giving 178. Room and height are both kept to at least one common row.
  int room = std::max<int>(static_cast<int>(s.itemHeight), s.droppedHeight - (r.bottom - r.top));
  int height = std::max<int>(static_cast<int>(s.itemHeight), std::min(content, room)) + 2;
  int width = std::max<int>(s.droppedWidth, r.right - r.left);
  s.listWindow = CreateWindowExA(WS_EX_TOOLWINDOW, "ComboLBox", "", WS_POPUP | WS_BORDER, r.left, r.bottom, width, height,
                                 hwnd, nullptr, nullptr, nullptr);
  // The list finds its combo through this value. Messages that arrive during CreateWindowExA come
  // before it is set, which is why comboListProc copes with a null combo.
  SetWindowLongPtrA(s.listWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(hwnd));
  // Shown without activation, so the focus stays with the combo; losing it would make onKillFocus
  // close the list again.
  ShowWindow(s.listWindow, SW_SHOWNA);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Shared by a mouse click, Enter and F4. The comparison has to precede setCurrent, which
// overwrites current. Picking the item that is already selected still closes the list with
// CBN_SELENDOK but sends no CBN_SELCHANGE.
void chooseFromList(HWND hwnd, ComboState& s, int index) {
  bool changed = index != s.current;
  setCurrent(hwnd, s, index);
  if (changed) notifyParent(hwnd, CBN_SELCHANGE);
  closeList(hwnd, s, true);
}

void drawItem(HWND combo, ComboState& s, HDC hdc, int index, RECT r, UINT state) {
  // An owner-drawn combo leaves everything to the parent, including the background and the focus
  // rectangle. With no selection the item is -1, passed as an unsigned value, and its data is 0.
  if (s.list.ownerDraw) {
    DRAWITEMSTRUCT dis{ODT_COMBOBOX, static_cast<UINT>(GetDlgCtrlID(combo)), static_cast<UINT>(index), ODA_DRAWENTIRE, state,
                       combo, hdc, r, s.list.valid(index) ? s.list.items[index].data : 0};
    SendMessageA(GetParent(combo), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    return;
  }
  bool selected = state & ODS_SELECTED;
  FillRect(hdc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : (state & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  if (s.list.valid(index)) {
    RECT label{r.left + 2, r.top, r.right - 2, r.bottom};
    DrawTextA(hdc, s.list.items[index].text.c_str(), -1, &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  if (state & ODS_FOCUS) DrawFocusRect(hdc, &r);
}

// Paints the frame and arrow button, and for a drop-down list the selected item too. In the other
// kinds the edit child shows the text, so nothing is drawn in the field here.
void paintCombo(HWND hwnd, HDC hdc, ComboState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  HGDIOBJ oldFont = SelectObject(hdc, fontOf(s));
  bool enabled = IsWindowEnabled(hwnd);
  // Asked after the font is selected and before anything is filled, because the parent may set
  // colours on this device context while it chooses the brush.
  HBRUSH brush = parentColors(hwnd, hdc, kindOf(hwnd) == CBS_DROPDOWNLIST ? WM_CTLCOLORLISTBOX : WM_CTLCOLOREDIT);
  FillRect(hdc, &client, enabled ? brush : GetSysColorBrush(COLOR_3DFACE));
  RECT frame = client;
  DrawEdge(hdc, &frame, EDGE_SUNKEN, BF_RECT);
  RECT button{client.right - 2 - kButtonWidth, 2, client.right - 2, client.bottom - 2};
  DrawFrameControl(hdc, &button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (s.dropped ? DFCS_PUSHED | DFCS_FLAT : 0) | (enabled ? 0 : DFCS_INACTIVE));
  if (kindOf(hwnd) == CBS_DROPDOWNLIST) {
    UINT state = ODS_COMBOBOXEDIT | (enabled ? 0 : ODS_DISABLED);
    // While the list is open the highlight belongs to its hot row, so the field is drawn plain.
    if (s.focused && !s.dropped) state |= ODS_SELECTED | ODS_FOCUS;
    drawItem(hwnd, s, hdc, s.current, fieldRect(hwnd), state);
  }
  SelectObject(hdc, oldFont);
}

// Walks the rows from the top of the list, as the list's painting does; the two must add up
// heights alike. With rows of 16, y = 20 falls in 16 to 31 and gives row 1. A y above the first
// row or below the last gives -1.
int listItemAt(const ComboState& s, int y) {
  int top = 0;
  for (int i = 0; i < static_cast<int>(s.list.items.size()); ++i) {
    int bottom = top + static_cast<int>(heightOf(s, i));
    if (y >= top && y < bottom) return i;
    top = bottom;
  }
  return -1;
}

// With the list open this moves just the highlight and tells the parent nothing; with it closed it
// moves the selection and sends CBN_SELCHANGE. Clamping lets Home and End pass the whole count:
// from item 3 of 5, -5 gives -2 and lands on 0, while +5 gives 8 and lands on 4.
void step(HWND hwnd, ComboState& s, int delta) {
  int count = static_cast<int>(s.list.items.size());
  if (!count) return;
  int target = std::max(0, std::min(count - 1, (s.dropped ? s.hot : s.current) + delta));
  if (s.current < 0 && delta > 0) target = 0;
  if (s.dropped) {
    s.hot = target;
    if (s.listWindow) InvalidateRect(s.listWindow, nullptr, TRUE);
    return;
  }
  // At either end of the list the key changes nothing, so no CBN_SELCHANGE is sent.
  if (target == s.current) return;
  setCurrent(hwnd, s, target);
  notifyParent(hwnd, CBN_SELCHANGE);
}

}  // namespace

// Window procedure of the dropped list. The list keeps no state of its own: it reads the combo's
// items and hot row, and hands a click to chooseFromList.
LRESULT CALLBACK comboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND combo = reinterpret_cast<HWND>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  // The combo is looked up anew for each message, since its window may be gone. The local shared
  // pointer keeps the state alive until the message is done, even if a parent destroys the combo
  // while handling a notification.
  auto s = combo ? std::dynamic_pointer_cast<ComboState>(peekWindow(combo) ? peekWindow(combo)->control : nullptr) : nullptr;
  switch (message) {
    case WM_MOUSEACTIVATE:
      // A click must not activate the popup: the combo would lose the focus and close the list
      // before the button is released.
      return MA_NOACTIVATE;
    case WM_LBUTTONUP: {
      if (!s) return 0;
      // The cast to SHORT keeps a position above the window negative, so it matches no row.
      int index = listItemAt(*s, (SHORT)HIWORD(lParam));
      if (index >= 0) chooseFromList(combo, *s, index);
      return 0;
    }
    case WM_MOUSEMOVE: {
      if (!s) return 0;
      int index = listItemAt(*s, (SHORT)HIWORD(lParam));
      // Repaints when the pointer enters another row, not at each movement within one.
      if (index >= 0 && index != s->hot) {
        s->hot = index;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      return paintControl(hwnd, [&](HDC hdc) {
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(hdc, &client, GetSysColorBrush(COLOR_WINDOW));
        if (s) {
          HGDIOBJ oldFont = SelectObject(hdc, fontOf(*s));
          int y = 0;
          // Stops at the first row that starts below the client area, so a long list costs no more
          // than the rows it shows.
          for (int i = 0; i < static_cast<int>(s->list.items.size()) && y < client.bottom; ++i) {
            RECT r{0, y, client.right, y + static_cast<LONG>(heightOf(*s, i))};
            drawItem(combo, *s, hdc, i, r, i == s->hot ? ODS_SELECTED | ODS_FOCUS : 0);
            y = r.bottom;
          }
          SelectObject(hdc, oldFont);
        }
      });
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

namespace {

// Reads the style into the item list first, then settles the heights, then creates the edit field,
// and fits the window last because that needs both the final field height and the edit.
LRESULT onCreate(HWND hwnd, ComboState& state, UINT, WPARAM, LPARAM lParam) {
  DWORD style = styleOf(hwnd);
  auto cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
  state.list.controlType = ODT_COMBOBOX;
  state.list.ownerDraw = style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE);
  state.list.variable = style & CBS_OWNERDRAWVARIABLE;
  // Owner-drawn items without CBS_HASSTRINGS carry just a data value; selectedText then returns an
  // empty string and onChar ignores typed letters.
  state.list.hasStrings = !state.list.ownerDraw || (style & CBS_HASSTRINGS);
  state.list.sorted = style & CBS_SORT;
  state.droppedHeight = cs ? cs->cy : 100;
  state.itemHeight = static_cast<UINT>(lineHeightOf(hwnd, fontOf(state)));
  state.fieldHeight = state.itemHeight + 2;
  if (state.list.ownerDraw) {
    // Index -1 asks for the height of the selection field. Fixed rows are measured once, as item
    // 0; variable rows are measured one by one as they are added.
    state.fieldHeight = state.list.measure(hwnd, -1, 0, state.fieldHeight);
    if (!state.list.variable) state.itemHeight = state.list.measure(hwnd, 0, 0, state.itemHeight);
  }
  if (kindOf(hwnd) != CBS_DROPDOWNLIST) {
    RECT field = fieldRect(hwnd);
    // Given its height here because fitHeight leaves a simple combo, edit field included, as it
    // is.
    state.edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ((style & CBS_UPPERCASE) ? ES_UPPERCASE : 0),
                              field.left, field.top, field.right - field.left, static_cast<int>(state.fieldHeight), hwnd,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), nullptr, nullptr);
  }
  fitHeight(hwnd, state);
  return 0;
}

LRESULT onGetDlgCode(HWND, ComboState& state, UINT, WPARAM, LPARAM) {
  return DLGC_WANTARROWS | DLGC_WANTCHARS | (state.dropped ? DLGC_WANTALLKEYS : 0);
}

LRESULT onCommand(HWND hwnd, ComboState& state, UINT, WPARAM wParam, LPARAM lParam) {
  // The second test matters when there is no edit field: a command from a menu has a null lParam,
  // which would equal the null handle.
  if (reinterpret_cast<HWND>(lParam) == state.edit && state.edit) {
    if (HIWORD(wParam) == EN_CHANGE) notifyParent(hwnd, CBN_EDITCHANGE);
    else if (HIWORD(wParam) == EN_UPDATE) notifyParent(hwnd, CBN_EDITUPDATE);
  }
  return 0;
}

LRESULT onSetText(HWND hwnd, ComboState& state, UINT, WPARAM, LPARAM lParam) {
  if (state.edit) return SetWindowTextA(state.edit, reinterpret_cast<LPCSTR>(lParam));
  {
    // Without an edit field, setting the text means selecting the item with exactly that text.
    // When none matches, the selection stays and CB_ERR is returned.
    int found = state.list.find(-1, lParam, true);
    if (found >= 0) setCurrent(hwnd, state, found);
    return found >= 0 ? TRUE : CB_ERR;
  }
}

LRESULT onGetTextOrLength(HWND, ComboState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  std::string text;
  if (state.edit) {
    char buffer[4096];
    GetWindowTextA(state.edit, buffer, sizeof buffer);
    text = buffer;
  } else {
    text = selectedText(state);
  }
  if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(text.size());
  if (!wParam || !lParam) return 0;
  // One place is kept for the terminator: a buffer of 4 receives three characters of a longer text
  // and returns 3, and a buffer of 1 receives just the terminator.
  size_t n = std::min<size_t>(text.size(), wParam - 1);
  memcpy(reinterpret_cast<char*>(lParam), text.data(), n);
  reinterpret_cast<char*>(lParam)[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT onAddOrInsertString(HWND hwnd, ComboState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  // CB_ADDSTRING passes no position and lets the list choose it; CB_INSERTSTRING uses the caller's
  // index. The index returned is the one to use from here on.
  int index = state.list.insert(hwnd, message == CB_ADDSTRING ? -1 : static_cast<int>(wParam), lParam, message == CB_ADDSTRING);
  if (state.list.variable) state.list.items[index].height = state.list.measure(hwnd, index, state.list.items[index].data, state.itemHeight);
  // Keeps the same item selected: with item 3 current, an insertion at 1 makes it item 4.
  if (state.current >= index) ++state.current;
  if (state.listWindow) InvalidateRect(state.listWindow, nullptr, TRUE);
  return index;
}

LRESULT onDeleteString(HWND hwnd, ComboState& state, UINT, WPARAM wParam, LPARAM) {
  if (!state.list.remove(hwnd, static_cast<int>(wParam))) return CB_ERR;
  // Deleting the selected item clears the selection and the edit text. Deleting one before it
  // shifts the index: current 5 becomes 4 when item 2 goes.
  if (state.current == static_cast<int>(wParam)) setCurrent(hwnd, state, -1);
  else if (state.current > static_cast<int>(wParam)) --state.current;
  return static_cast<LRESULT>(state.list.items.size());
}

LRESULT onResetContent(HWND hwnd, ComboState& state, UINT, WPARAM, LPARAM) {
  state.list.clear(hwnd);
  setCurrent(hwnd, state, -1);
  return CB_OKAY;
}

LRESULT onGetCount(HWND, ComboState& state, UINT, WPARAM, LPARAM) {
  int count = static_cast<int>(state.list.items.size());
  return count;
}

LRESULT onGetCurSel(HWND, ComboState& state, UINT, WPARAM, LPARAM) {
  return state.current;
}

LRESULT onSetCurSel(HWND hwnd, ComboState& state, UINT, WPARAM wParam, LPARAM) {
  setCurrent(hwnd, state, static_cast<int>(wParam));
  return state.list.valid(static_cast<int>(wParam)) ? static_cast<LRESULT>(wParam) : CB_ERR;
}

LRESULT onGetLbText(HWND, ComboState& state, UINT, WPARAM wParam, LPARAM lParam) {
  return state.list.text(static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
}

LRESULT onGetLbTextLen(HWND, ComboState& state, UINT, WPARAM wParam, LPARAM) {
  return state.list.valid(static_cast<int>(wParam)) ? state.list.text(static_cast<int>(wParam), nullptr) : CB_ERR;
}

LRESULT onFindString(HWND, ComboState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  return state.list.find(static_cast<int>(wParam), lParam, message == CB_FINDSTRINGEXACT);
}

LRESULT onSelectString(HWND hwnd, ComboState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int found = state.list.find(static_cast<int>(wParam), lParam, false);
  if (found >= 0) setCurrent(hwnd, state, found);
  return found;
}

LRESULT onGetItemData(HWND, ComboState& state, UINT, WPARAM wParam, LPARAM) {
  return state.list.valid(static_cast<int>(wParam)) ? static_cast<LRESULT>(state.list.items[wParam].data) : CB_ERR;
}

LRESULT onSetItemData(HWND, ComboState& state, UINT, WPARAM wParam, LPARAM lParam) {
  if (!state.list.valid(static_cast<int>(wParam))) return CB_ERR;
  state.list.items[wParam].data = static_cast<ULONG_PTR>(lParam);
  return CB_OKAY;
}

LRESULT onSetItemHeight(HWND hwnd, ComboState& state, UINT, WPARAM wParam, LPARAM lParam) {
  // Index -1 sets the field and resizes the control. A valid index in a variable list sets that
  // row alone; otherwise the height shared by the rows is set.
  if (static_cast<int>(wParam) == -1) {
    state.fieldHeight = static_cast<UINT>(lParam);
    fitHeight(hwnd, state);
  } else if (state.list.variable && state.list.valid(static_cast<int>(wParam))) {
    state.list.items[wParam].height = static_cast<UINT>(lParam);
  } else {
    state.itemHeight = static_cast<UINT>(lParam);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  return CB_OKAY;
}

LRESULT onGetItemHeight(HWND, ComboState& state, UINT, WPARAM wParam, LPARAM) {
  return static_cast<int>(wParam) == -1 ? state.fieldHeight : heightOf(state, static_cast<int>(wParam));
}

LRESULT onShowDropdown(HWND hwnd, ComboState& state, UINT, WPARAM wParam, LPARAM) {
  if (wParam) openList(hwnd, state);
  else closeList(hwnd, state, false);
  return TRUE;
}

LRESULT onGetDroppedState(HWND, ComboState& state, UINT, WPARAM, LPARAM) {
  return state.dropped;
}

LRESULT onGetDroppedControlRect(HWND hwnd, ComboState& state, UINT, WPARAM, LPARAM lParam) {
  RECT* r = reinterpret_cast<RECT*>(lParam);
  if (!r) return CB_ERR;
  GetWindowRect(hwnd, r);
  r->bottom = r->top + state.droppedHeight;
  return CB_OKAY;
}

LRESULT onSetDroppedWidth(HWND, ComboState& state, UINT, WPARAM wParam, LPARAM) {
  // Takes effect the next time the list opens; an open list keeps its width.
  state.droppedWidth = static_cast<int>(wParam);
  return state.droppedWidth;
}

LRESULT onGetDroppedWidth(HWND hwnd, ComboState& state, UINT, WPARAM, LPARAM) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return std::max<LONG>(state.droppedWidth, r.right - r.left);
}

LRESULT onSetExtendedUi(HWND, ComboState& state, UINT, WPARAM wParam, LPARAM) {
  state.extendedUi = wParam != 0;
  return CB_OKAY;
}

LRESULT onGetExtendedUi(HWND, ComboState& state, UINT, WPARAM, LPARAM) {
  return state.extendedUi;
}

LRESULT onLimitText(HWND, ComboState& state, UINT, WPARAM wParam, LPARAM) {
  if (state.edit) SendMessageA(state.edit, EM_LIMITTEXT, wParam, 0);
  return TRUE;
}

LRESULT onGetEditSel(HWND, ComboState& state, UINT, WPARAM wParam, LPARAM lParam) {
  return state.edit ? SendMessageA(state.edit, EM_GETSEL, wParam, lParam) : CB_ERR;
}

LRESULT onSetEditSel(HWND, ComboState& state, UINT, WPARAM, LPARAM lParam) {
  // The casts to SHORT turn 0xFFFF back into -1, which the edit understands as the end of the text
  // or as no selection.
  return state.edit ? (SendMessageA(state.edit, EM_SETSEL, static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))), TRUE) : CB_ERR;
}

LRESULT onLButtonDownOrDblClk(HWND hwnd, ComboState& state, UINT, WPARAM, LPARAM) {
  // Focus is moved only if neither the combo nor its edit has it, so a click does not repeat the
  // focus notifications. It comes before openList because losing or gaining focus later could
  // disturb the open list.
  if (GetFocus() != hwnd && (!state.edit || GetFocus() != state.edit)) SetFocus(state.edit ? state.edit : hwnd);
  if (state.dropped) closeList(hwnd, state, false);
  else openList(hwnd, state);
  return 0;
}

// Enter and F4 accept the highlighted row of an open list; Escape closes it and leaves current as
// it was before the arrows moved the highlight.
LRESULT onKeyDown(HWND hwnd, ComboState& state, UINT, WPARAM wParam, LPARAM) {
  int count = static_cast<int>(state.list.items.size());
  switch (wParam) {
    case VK_F4:
      if (state.dropped) chooseFromList(hwnd, state, state.hot);
      else openList(hwnd, state);
      return 0;
    case VK_UP: step(hwnd, state, -1); return 0;
    case VK_DOWN:
      if (!state.dropped && (GetKeyState(VK_MENU) & 0x8000)) openList(hwnd, state);
      else step(hwnd, state, 1);
      return 0;
    case VK_HOME: step(hwnd, state, -count); return 0;
    case VK_END: step(hwnd, state, count); return 0;
    case VK_RETURN:
      if (state.dropped) chooseFromList(hwnd, state, state.hot);
      return 0;
    case VK_ESCAPE:
      if (state.dropped) closeList(hwnd, state, false);
      return 0;
    default: return 0;
  }
}

LRESULT onChar(HWND hwnd, ComboState& state, UINT, WPARAM wParam, LPARAM lParam) {
  if (state.edit) return SendMessageA(state.edit, WM_CHAR, wParam, lParam);
  if (!state.list.hasStrings) return 0;
  char prefix[2] = {static_cast<char>(wParam), 0};
  // The search starts from the current item, so pressing the same letter again moves on to the
  // next item that begins with it.
  int found = state.list.find(state.current, reinterpret_cast<LPARAM>(prefix), false);
  if (found >= 0 && found != state.current) {
    setCurrent(hwnd, state, found);
    notifyParent(hwnd, CBN_SELCHANGE);
  }
  return 0;
}

LRESULT onFocusChange(HWND hwnd, ComboState& state, UINT, WPARAM, LPARAM) {
  state.focused = true;
  // Handing the focus on sends this window WM_KILLFOCUS at once; onKillFocus recognises the edit
  // as the receiver and ignores it.
  if (state.edit) SetFocus(state.edit);
  InvalidateRect(hwnd, nullptr, TRUE);
  notifyParent(hwnd, CBN_SETFOCUS);
  return 0;
}

LRESULT onKillFocus(HWND hwnd, ComboState& state, UINT, WPARAM wParam, LPARAM) {
  // Focus passing to the combo's own edit field is not a loss: otherwise the list would close and
  // the parent would get CBN_KILLFOCUS.
  if (state.edit && reinterpret_cast<HWND>(wParam) == state.edit) return 0;
  state.focused = false;
  closeList(hwnd, state, false);
  InvalidateRect(hwnd, nullptr, TRUE);
  notifyParent(hwnd, CBN_KILLFOCUS);
  return 0;
}

LRESULT onEnable(HWND hwnd, ComboState& state, UINT, WPARAM wParam, LPARAM) {
  if (state.edit) EnableWindow(state.edit, static_cast<BOOL>(wParam));
  InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

LRESULT onDestroy(HWND hwnd, ComboState& state, UINT, WPARAM, LPARAM) {
  // The list window goes first because it paints from the items that are cleared next.
  closeList(hwnd, state, false);
  state.list.clear(hwnd);
  return 0;
}

LRESULT onPaint(HWND hwnd, ComboState& state, UINT, WPARAM, LPARAM) {
  return paintControl(hwnd, [&](HDC hdc) { paintCombo(hwnd, hdc, state); });
}

// The edit field shows the box's font too; rows and the field take its height unless the owner
// draws them.
LRESULT onSetFont(HWND hwnd, ComboState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  // The font has to be stored before the line height is measured, since fontOf reads it from the
  // state.
  fontMessage(hwnd, state, message, wParam, lParam);
  if (state.edit) SendMessageA(state.edit, WM_SETFONT, wParam, lParam);
  if (!state.list.ownerDraw) {
    state.itemHeight = static_cast<UINT>(lineHeightOf(hwnd, fontOf(state)));
    state.fieldHeight = state.itemHeight + 2;
    fitHeight(hwnd, state);
  }
  return 0;
}

// A message reaches a handler through its row here. Handlers that serve two messages tell them
// apart by the message argument.
const MessageHandler<ComboState> kComboBoxHandlers[] = {
    {WM_SETFONT, onSetFont},
    {WM_GETFONT, fontMessage<ComboState>},
    {WM_CREATE, onCreate},
    {WM_GETDLGCODE, onGetDlgCode},
    {WM_COMMAND, onCommand},
    {WM_SETTEXT, onSetText},
    {WM_GETTEXT, onGetTextOrLength},
    {WM_GETTEXTLENGTH, onGetTextOrLength},
    {CB_ADDSTRING, onAddOrInsertString},
    {CB_INSERTSTRING, onAddOrInsertString},
    {CB_DELETESTRING, onDeleteString},
    {CB_RESETCONTENT, onResetContent},
    {CB_GETCOUNT, onGetCount},
    {CB_GETCURSEL, onGetCurSel},
    {CB_SETCURSEL, onSetCurSel},
    {CB_GETLBTEXT, onGetLbText},
    {CB_GETLBTEXTLEN, onGetLbTextLen},
    {CB_FINDSTRING, onFindString},
    {CB_FINDSTRINGEXACT, onFindString},
    {CB_SELECTSTRING, onSelectString},
    {CB_GETITEMDATA, onGetItemData},
    {CB_SETITEMDATA, onSetItemData},
    {CB_SETITEMHEIGHT, onSetItemHeight},
    {CB_GETITEMHEIGHT, onGetItemHeight},
    {CB_SHOWDROPDOWN, onShowDropdown},
    {CB_GETDROPPEDSTATE, onGetDroppedState},
    {CB_GETDROPPEDCONTROLRECT, onGetDroppedControlRect},
    {CB_SETDROPPEDWIDTH, onSetDroppedWidth},
    {CB_GETDROPPEDWIDTH, onGetDroppedWidth},
    {CB_SETEXTENDEDUI, onSetExtendedUi},
    {CB_GETEXTENDEDUI, onGetExtendedUi},
    {CB_LIMITTEXT, onLimitText},
    {CB_GETEDITSEL, onGetEditSel},
    {CB_SETEDITSEL, onSetEditSel},
    {WM_LBUTTONDOWN, onLButtonDownOrDblClk},
    {WM_KEYDOWN, onKeyDown},
    {WM_CHAR, onChar},
    {WM_SETFOCUS, onFocusChange},
    {WM_KILLFOCUS, onKillFocus},
    {WM_ENABLE, onEnable},
    {WM_DESTROY, onDestroy},
    {WM_ERASEBKGND, leaveBackgroundToPaint<ComboState>},
    {WM_PAINT, onPaint},
};

}  // namespace

LRESULT CALLBACK comboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<ComboState>(hwnd);
  if (!s) return 0;
  return dispatchMessage(kComboBoxHandlers, hwnd, *s, message, wParam, lParam);
}

}  // namespace win32
