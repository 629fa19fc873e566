// The list box class: single, multiple and extended selection, sorted lists, owner-drawn
// fixed and variable items, LB_* messages, LBN_* notifications and WM_VKEYTOITEM.
#include <algorithm>

#include "control_item_list.h"

namespace win32 {
namespace {

struct ListBoxState : ControlBase {
  ItemList list;
  int current = -1;  // single selection
  int caret = -1;
  int anchor = -1;
  int top = 0;
  UINT itemHeight = 0;
  bool focused = false;
  bool scrollHidden = false;  // WS_VSCROLL taken away while every row fits
  int horizontalExtent = 0;    // the width the rows may take, for the horizontal scroll bar
  int left = 0;                // pixels scrolled off to the left
  bool horizontalHidden = false;
  bool syncing = false;
};

DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }
bool multiple(HWND hwnd) { return styleOf(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }

UINT heightOf(const ListBoxState& s, int index) {
  if (s.list.variable && s.list.valid(index) && s.list.items[index].height) return s.list.items[index].height;
  return s.itemHeight;
}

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
  if (s.top + rows >= static_cast<int>(s.list.items.size()) && s.itemHeight)
    rows += static_cast<int>((client.bottom - y) / static_cast<LONG>(s.itemHeight));
  return std::max(1, rows);
}

// The vertical scroll bar follows the list: shown only while there are more rows than fit
// (or greyed, with LBS_DISABLENOSCROLL), its thumb at the top row.
void syncScrollBar(HWND hwnd, ListBoxState& s) {
  DWORD style = styleOf(hwnd);
  if (!(style & WS_VSCROLL) && !s.scrollHidden) return;
  if (s.syncing) return;
  s.syncing = true;
  int count = static_cast<int>(s.list.items.size());
  int rows = visibleRows(hwnd, s);
  int lastTop = std::max(0, count - rows);
  if (s.top > lastTop) s.top = lastTop;
  bool needed = count > rows;
  if (!(style & LBS_DISABLENOSCROLL)) {
    bool shown = style & WS_VSCROLL;
    if (needed != shown) {
      ShowScrollBar(hwnd, SB_VERT, needed);
      s.scrollHidden = !needed;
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
    s.left = std::max(0, std::min(s.left, s.horizontalExtent - static_cast<int>(client.right)));
    SCROLLINFO across{sizeof across, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, s.horizontalExtent - 1),
                      static_cast<UINT>(client.right), s.left, 0};
    SetScrollInfo(hwnd, SB_HORZ, &across, TRUE);
  }
  s.syncing = false;
}

void refresh(HWND hwnd, ListBoxState& s) {
  syncScrollBar(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void scrollTo(HWND hwnd, ListBoxState& s, int top) {
  int count = static_cast<int>(s.list.items.size());
  s.top = std::max(0, std::min(top, std::max(0, count - 1)));
  refresh(hwnd, s);
}

void ensureVisible(HWND hwnd, ListBoxState& s, int index) {
  if (!s.list.valid(index)) return;
  RECT client;
  GetClientRect(hwnd, &client);
  if (index < s.top) s.top = index;
  while (s.top < index && itemRect(hwnd, s, index).bottom > client.bottom) ++s.top;
}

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
  COLORREF text = GetTextColor(hdc), background = GetBkColor(hdc);
  bool multi = multiple(hwnd);
  for (int i = s.top; i < static_cast<int>(s.list.items.size()); ++i) {
    RECT r = itemRect(hwnd, s, i);
    if (r.top >= client.bottom) break;
    bool selected = multi ? s.list.items[i].selected : i == s.current;
    if (s.list.ownerDraw) {
      UINT state = (selected ? ODS_SELECTED : 0) | (s.focused && i == s.caret ? ODS_FOCUS : 0) | (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
      DRAWITEMSTRUCT dis{ODT_LISTBOX, static_cast<UINT>(GetDlgCtrlID(hwnd)), static_cast<UINT>(i), ODA_DRAWENTIRE, state, hwnd, hdc, r, s.list.items[i].data};
      SendMessageA(GetParent(hwnd), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
      continue;
    }
    if (selected) FillRect(hdc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(hdc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : IsWindowEnabled(hwnd) ? text : GetSysColor(COLOR_GRAYTEXT));
    SetBkColor(hdc, selected ? GetSysColor(COLOR_HIGHLIGHT) : background);
    SetBkMode(hdc, TRANSPARENT);
    RECT label{r.left + 2 - s.left, r.top, r.right - 2, r.bottom};
    DrawTextA(hdc, s.list.items[i].text.c_str(), -1, &label,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | ((styleOf(hwnd) & LBS_USETABSTOPS) ? DT_EXPANDTABS : 0));
    if (s.focused && i == s.caret) DrawFocusRect(hdc, &r);
  }
  if (s.focused && s.list.items.empty()) {
    RECT r{0, 0, client.right, static_cast<LONG>(s.itemHeight)};
    DrawFocusRect(hdc, &r);
  }
  SelectObject(hdc, oldFont);
}

void moveTo(HWND hwnd, ListBoxState& s, int index) {
  if (s.list.items.empty()) return;
  index = std::max(0, std::min(index, static_cast<int>(s.list.items.size()) - 1));
  if (styleOf(hwnd) & LBS_MULTIPLESEL) {
    s.caret = index;
    ensureVisible(hwnd, s, index);
    refresh(hwnd, s);
    return;
  }
  selectSingle(hwnd, s, index, true);
}

}  // namespace

LRESULT CALLBACK listBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<ListBoxState>(hwnd);
  if (!s) return 0;
  LRESULT result;
  if (message == WM_SETFONT && !s->list.ownerDraw) {
    handleFontMessage(*s, hwnd, message, wParam, lParam, result);
    s->itemHeight = static_cast<UINT>(lineHeightOf(hwnd, fontOf(*s)));
    return 0;
  }
  if (handleFontMessage(*s, hwnd, message, wParam, lParam, result)) return result;
  DWORD style = styleOf(hwnd);
  int count = static_cast<int>(s->list.items.size());
  switch (message) {
    case WM_CREATE:
      s->list.ownerDraw = style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE);
      s->list.variable = style & LBS_OWNERDRAWVARIABLE;
      s->list.hasStrings = !s->list.ownerDraw || (style & LBS_HASSTRINGS);
      s->list.sorted = style & LBS_SORT;
      s->itemHeight = static_cast<UINT>(lineHeightOf(hwnd, fontOf(*s)));
      if (s->list.ownerDraw && !s->list.variable) s->itemHeight = s->list.measure(hwnd, 0, 0, s->itemHeight);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      int index = s->list.insert(hwnd, message == LB_ADDSTRING ? -1 : static_cast<int>(wParam), lParam, message == LB_ADDSTRING);
      if (s->list.variable) s->list.items[index].height = s->list.measure(hwnd, index, s->list.items[index].data, s->itemHeight);
      if (!multiple(hwnd) && s->current >= index) ++s->current;
      refresh(hwnd, *s);
      return index;
    }
    case LB_DELETESTRING:
      if (!s->list.remove(hwnd, static_cast<int>(wParam))) return LB_ERR;
      if (s->current == static_cast<int>(wParam)) s->current = -1;
      else if (s->current > static_cast<int>(wParam)) --s->current;
      if (s->top >= static_cast<int>(s->list.items.size())) s->top = std::max(0, static_cast<int>(s->list.items.size()) - 1);
      refresh(hwnd, *s);
      return static_cast<LRESULT>(s->list.items.size());
    case LB_RESETCONTENT:
      s->list.clear(hwnd);
      s->current = s->caret = s->anchor = -1;
      s->top = 0;
      refresh(hwnd, *s);
      return 0;
    case LB_GETCOUNT:
      return count;
    case LB_SETCURSEL:
      if (multiple(hwnd)) return LB_ERR;
      selectSingle(hwnd, *s, static_cast<int>(wParam), false);
      return s->list.valid(static_cast<int>(wParam)) ? static_cast<LRESULT>(wParam) : LB_ERR;
    case LB_GETCURSEL:
      return multiple(hwnd) ? s->caret : s->current;
    case LB_GETTEXT:
      return s->list.text(static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
    case LB_GETTEXTLEN:
      return s->list.valid(static_cast<int>(wParam)) ? s->list.text(static_cast<int>(wParam), nullptr) : LB_ERR;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
      return s->list.find(static_cast<int>(wParam), lParam, message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
      int found = s->list.find(static_cast<int>(wParam), lParam, false);
      if (found >= 0) selectSingle(hwnd, *s, found, false);
      return found;
    }
    case LB_GETITEMDATA:
      return s->list.valid(static_cast<int>(wParam)) ? static_cast<LRESULT>(s->list.items[wParam].data) : LB_ERR;
    case LB_SETITEMDATA:
      if (!s->list.valid(static_cast<int>(wParam))) return LB_ERR;
      s->list.items[wParam].data = static_cast<ULONG_PTR>(lParam);
      return 0;
    case LB_SETSEL: {
      if (!multiple(hwnd)) return LB_ERR;
      int index = static_cast<int>(lParam);
      if (index == -1)
        for (auto& item : s->list.items) item.selected = wParam != 0;
      else if (s->list.valid(index))
        s->list.items[index].selected = wParam != 0;
      else
        return LB_ERR;
      refresh(hwnd, *s);
      return 0;
    }
    case LB_GETSEL:
      if (!s->list.valid(static_cast<int>(wParam))) return LB_ERR;
      return multiple(hwnd) ? s->list.items[wParam].selected : static_cast<int>(wParam) == s->current;
    case LB_GETSELCOUNT:
      if (!multiple(hwnd)) return LB_ERR;
      return std::count_if(s->list.items.begin(), s->list.items.end(), [](const ListItem& i) { return i.selected; });
    case LB_GETSELITEMS: {
      if (!multiple(hwnd)) return LB_ERR;
      int n = 0;
      for (int i = 0; i < count && n < static_cast<int>(wParam); ++i)
        if (s->list.items[i].selected) reinterpret_cast<int*>(lParam)[n++] = i;
      return n;
    }
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: {
      if (!multiple(hwnd)) return LB_ERR;
      int first = message == LB_SELITEMRANGE ? LOWORD(lParam) : static_cast<int>(wParam);
      int last = message == LB_SELITEMRANGE ? HIWORD(lParam) : static_cast<int>(lParam);
      bool select = message == LB_SELITEMRANGE ? wParam != 0 : true;
      for (int i = std::min(first, last); i <= std::max(first, last) && i < count; ++i) s->list.items[i].selected = select;
      refresh(hwnd, *s);
      return 0;
    }
    case LB_GETTOPINDEX:
      return s->top;
    case LB_SETTOPINDEX:
      if (!s->list.valid(static_cast<int>(wParam)) && wParam != 0) return LB_ERR;
      scrollTo(hwnd, *s, static_cast<int>(wParam));
      return 0;
    case LB_GETITEMRECT:
      if (!s->list.valid(static_cast<int>(wParam)) && !(wParam == 0 && count == 0)) return LB_ERR;
      *reinterpret_cast<RECT*>(lParam) = itemRect(hwnd, *s, static_cast<int>(wParam));
      return 1;
    case LB_SETITEMHEIGHT:
      if (s->list.variable && s->list.valid(static_cast<int>(wParam))) s->list.items[wParam].height = LOWORD(lParam);
      else s->itemHeight = LOWORD(lParam);
      refresh(hwnd, *s);
      return 0;
    case LB_GETITEMHEIGHT:
      return heightOf(*s, static_cast<int>(wParam));
    case LB_ITEMFROMPOINT: {
      int index = itemAt(hwnd, *s, (SHORT)HIWORD(lParam));
      return index < 0 ? MAKELONG(std::max(0, count - 1), 1) : MAKELONG(index, 0);
    }
    case LB_SETCARETINDEX:
      if (!s->list.valid(static_cast<int>(wParam))) return LB_ERR;
      s->caret = static_cast<int>(wParam);
      refresh(hwnd, *s);
      return 0;
    case LB_GETCARETINDEX:
      return s->caret < 0 ? 0 : s->caret;
    case LB_SETTABSTOPS:
      return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      int index = itemAt(hwnd, *s, (SHORT)HIWORD(lParam));
      if (index < 0) return 0;
      if (message == WM_LBUTTONDBLCLK) {
        if (style & LBS_NOTIFY) notifyParent(hwnd, LBN_DBLCLK);
        return 0;
      }
      if (style & LBS_MULTIPLESEL || ((style & LBS_EXTENDEDSEL) && (wParam & MK_CONTROL))) {
        s->list.items[index].selected = !s->list.items[index].selected;
        s->caret = index;
        refresh(hwnd, *s);
        if (style & LBS_NOTIFY) notifyParent(hwnd, LBN_SELCHANGE);
      } else {
        selectSingle(hwnd, *s, index, true);
      }
      return 0;
    }
    case WM_KEYDOWN: {
      int target = -2;
      if (style & LBS_WANTKEYBOARDINPUT) {
        target = static_cast<int>(SendMessageA(GetParent(hwnd), WM_VKEYTOITEM, MAKEWPARAM(wParam, std::max(0, s->caret)), reinterpret_cast<LPARAM>(hwnd)));
        if (target == -2) return 0;
        if (target >= 0) {
          moveTo(hwnd, *s, target);
          return 0;
        }
      }
      RECT client;
      GetClientRect(hwnd, &client);
      int page = std::max(1, static_cast<int>(client.bottom / std::max<UINT>(1, s->itemHeight)));
      int from = multiple(hwnd) ? s->caret : s->current;
      switch (wParam) {
        case VK_UP: moveTo(hwnd, *s, from < 0 ? 0 : from - 1); break;
        case VK_DOWN: moveTo(hwnd, *s, from + 1); break;
        case VK_HOME: moveTo(hwnd, *s, 0); break;
        case VK_END: moveTo(hwnd, *s, count - 1); break;
        case VK_PRIOR: moveTo(hwnd, *s, from - page); break;
        case VK_NEXT: moveTo(hwnd, *s, from + page); break;
        case VK_SPACE:
          if ((style & LBS_MULTIPLESEL) && s->list.valid(s->caret)) {
            s->list.items[s->caret].selected = !s->list.items[s->caret].selected;
            refresh(hwnd, *s);
            if (style & LBS_NOTIFY) notifyParent(hwnd, LBN_SELCHANGE);
          }
          break;
        default: break;
      }
      return 0;
    }
    case WM_CHAR: {
      if (s->list.ownerDraw && !s->list.hasStrings) {
        LRESULT target = SendMessageA(GetParent(hwnd), WM_CHARTOITEM, MAKEWPARAM(wParam, std::max(0, s->caret)), reinterpret_cast<LPARAM>(hwnd));
        if (target >= 0) moveTo(hwnd, *s, static_cast<int>(target));
        return 0;
      }
      char prefix[2] = {static_cast<char>(wParam), 0};
      int found = s->list.find(multiple(hwnd) ? s->caret : s->current, reinterpret_cast<LPARAM>(prefix), false);
      if (found >= 0) moveTo(hwnd, *s, found);
      return 0;
    }
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
      scrollTo(hwnd, *s, scrolledTopRow(hwnd, message, wParam, s->top, visibleRows(hwnd, *s), count));
      return 0;
    case LB_SETHORIZONTALEXTENT:
      s->horizontalExtent = static_cast<int>(wParam);
      refresh(hwnd, *s);
      return 0;
    case LB_GETHORIZONTALEXTENT:
      return s->horizontalExtent;
    case WM_HSCROLL:
      s->left = scrolledLeftPixel(hwnd, wParam, s->left, std::max(1, static_cast<int>(s->itemHeight) / 2));
      refresh(hwnd, *s);
      return 0;
    case WM_SIZE:
      refresh(hwnd, *s);
      return 0;
    case WM_SETFOCUS:
      s->focused = true;
      if (s->caret < 0 && count) s->caret = std::max(0, s->current);
      refresh(hwnd, *s);
      if (style & LBS_NOTIFY) notifyParent(hwnd, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->focused = false;
      refresh(hwnd, *s);
      if (style & LBS_NOTIFY) notifyParent(hwnd, LBN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      refresh(hwnd, *s);
      return 0;
    case WM_DESTROY:
      s->list.clear(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hdc = BeginPaint(hwnd, &ps);
      paintList(hwnd, hdc, *s);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace win32
