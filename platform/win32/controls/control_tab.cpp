// The tab control class: a row of tabs along the top, the selected one raised and joined to the
// page below, TCM_* messages, TCN_SELCHANGING (which may refuse) and TCN_SELCHANGE. One row only.
#include <algorithm>
#include <cstring>

#include "control_common.h"

namespace win32 {
namespace {

// Tabs live in a vector in TabState and are addressed by index; their rectangles are not stored
// but measured again by tabRect for painting, hit testing and clicks, so these agree after a
// change of text or font. Each change of selection asked for by a click, an arrow key or a
// TCM_SETCUR message goes through select, which decides whether the parent is asked and told.
// Handlers check the index from the message before they use it, since select does not.
struct TabItem {
  std::string text;
  // -1 means no image was given.
  int image = -1;
  LPARAM param = 0;
};

struct TabState : ControlBase {
  std::vector<TabItem> items;
  // -1 means no tab is selected, as when the control is empty.
  int current = -1;
  // While this is -1, onGetCurFocus answers with the selected tab instead.
  int focusItem = -1;
  // Belongs to the caller; the control only keeps the handle and gives it back.
  HIMAGELIST images = nullptr;
};

// This is both the bottom of the tab row and the top of the page, so painting and onAdjustRect
// must both take it from here.
int tabHeight(HWND hwnd, TabState& s) { return lineHeightOf(hwnd, fontOf(s)) + 7; }

// Each tab starts where the one before ends, so the widths are added up from the first. With texts
// 30 and 40 wide, tab 0 spans 2 to 44 and tab 1 spans 44 to 96. A negative index gives an empty
// rectangle, one past the end that of the last tab.
RECT tabRect(HWND hwnd, TabState& s, int index) {
  HDC hdc = GetDC(hwnd);
  // The text must be measured with the font it is drawn in, or labels would not fit their tabs.
  HGDIOBJ old = SelectObject(hdc, fontOf(s));
  LONG x = 2;
  RECT r{};
  for (int i = 0; i <= index && i < static_cast<int>(s.items.size()); ++i) {
    SIZE size{};
    GetTextExtentPoint32A(hdc, s.items[i].text.c_str(), static_cast<int>(s.items[i].text.size()), &size);
    r = RECT{x, 2, x + size.cx + 12, tabHeight(hwnd, s)};
    x = r.right;
  }
  SelectObject(hdc, old);
  ReleaseDC(hwnd, hdc);
  return r;
}

bool select(HWND hwnd, TabState& s, int index, bool notify) {
  // Choosing the selected tab again succeeds without any notification.
  if (index == s.current) return true;
  NMHDR header{};
  // Sent while current still holds the old index, so the parent can save the page it is leaving; a
  // nonzero reply keeps that tab.
  if (notify && notifyParent(hwnd, &header, TCN_SELCHANGING)) return false;
  s.current = index;
  s.focusItem = index;
  InvalidateRect(hwnd, nullptr, TRUE);
  // Sent after the change, so a parent that asks for the selection gets the new tab.
  if (notify) notifyParent(hwnd, &header, TCN_SELCHANGE);
  return true;
}

void paintTabs(HWND hwnd, HDC hdc, TabState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(hdc, &client, GetSysColorBrush(COLOR_3DFACE));
  HGDIOBJ old = SelectObject(hdc, fontOf(s));
  int height = tabHeight(hwnd, s);
  RECT page{client.left, height, client.right, client.bottom};
  DrawEdge(hdc, &page, EDGE_RAISED, BF_RECT);
  SetBkMode(hdc, TRANSPARENT);
  // The selected tab is drawn last, larger, and over the page's top edge, so that it joins its
  // page: no line runs under it.
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(s.items.size()); ++i)
    if (i != s.current) order.push_back(i);
  // With three tabs and tab 1 selected the order is 0, 2, 1. The check leaves out a selection of
  // -1.
  if (s.current >= 0 && s.current < static_cast<int>(s.items.size())) order.push_back(s.current);
  for (int i : order) {
    RECT r = tabRect(hwnd, s, i);
    bool selected = i == s.current;
    // A tab at 44 to 96, with the page starting at 20, grows to 42 to 98 and reaches down to 22,
    // which covers the page's 2-pixel raised edge.
    if (selected) InflateRect(&r, 2, 2), r.bottom = page.top + 2;
    FillRect(hdc, &r, GetSysColorBrush(COLOR_3DFACE));
    DrawEdge(hdc, &r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
    RECT label = r;
    // The label stops at the page's top so that the overlap does not push the text down.
    if (selected) label.bottom = page.top;
    DrawTextA(hdc, s.items[i].text.c_str(), -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (selected && GetFocus() == hwnd) {
      RECT focus = label;
      InflateRect(&focus, -3, -3);
      DrawFocusRect(hdc, &focus);
    }
  }
  SelectObject(hdc, old);
}

void copyItem(const TabItem& item, TCITEMA* out) {
  if ((out->mask & TCIF_TEXT) && out->pszText && out->cchTextMax > 0) {
    // One place is kept for the terminator: "Settings" into a buffer of 4 gives "Set". The test
    // for a positive cchTextMax keeps the subtraction from going below zero.
    size_t n = std::min<size_t>(item.text.size(), out->cchTextMax - 1);
    memcpy(out->pszText, item.text.data(), n);
    out->pszText[n] = '\0';
  }
  if (out->mask & TCIF_IMAGE) out->iImage = item.image;
  if (out->mask & TCIF_PARAM) out->lParam = item.param;
}

void storeItem(TabItem& item, const TCITEMA* in) {
  // The text is copied, so the caller's buffer may go afterwards. Fields not named in the mask
  // keep their values, which lets TCM_SETITEMA change the text alone.
  if ((in->mask & TCIF_TEXT) && in->pszText) item.text = in->pszText;
  if (in->mask & TCIF_IMAGE) item.image = in->iImage;
  if (in->mask & TCIF_PARAM) item.param = in->lParam;
}

}  // namespace

namespace {

LRESULT onInsertItem(HWND hwnd, TabState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int count = static_cast<int>(state.items.size());
  int index = static_cast<int>(wParam);
  if (!lParam) return -1;
  TabItem item;
  storeItem(item, reinterpret_cast<const TCITEMA*>(lParam));
  // An index past the end appends: 99 with three tabs becomes 3. The index really used is
  // returned.
  index = std::max(0, std::min(index, count));
  state.items.insert(state.items.begin() + index, item);
  // The first tab becomes the selected one without notifying the parent. Later insertions at or
  // before the selection move it along: with tab 1 selected, inserting at 0 makes it 2, still the
  // same tab.
  if (state.current < 0) state.current = 0;
  else if (state.current >= index && count > 0) ++state.current;
  InvalidateRect(hwnd, nullptr, TRUE);
  return index;
}

LRESULT onSetItem(HWND hwnd, TabState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int count = static_cast<int>(state.items.size());
  int index = static_cast<int>(wParam);
  if (index < 0 || index >= count || !lParam) return FALSE;
  storeItem(state.items[index], reinterpret_cast<const TCITEMA*>(lParam));
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

LRESULT onGetItem(HWND, TabState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int count = static_cast<int>(state.items.size());
  int index = static_cast<int>(wParam);
  if (index < 0 || index >= count || !lParam) return FALSE;
  copyItem(state.items[index], reinterpret_cast<TCITEMA*>(lParam));
  return TRUE;
}

LRESULT onDeleteItem(HWND hwnd, TabState& state, UINT, WPARAM wParam, LPARAM) {
  int count = static_cast<int>(state.items.size());
  int index = static_cast<int>(wParam);
  if (index < 0 || index >= count) return FALSE;
  state.items.erase(state.items.begin() + index);
  // Keeps the index inside the list: deleting the last of three tabs while it is selected selects
  // tab 1, and deleting the only tab leaves -1.
  if (state.current >= static_cast<int>(state.items.size())) state.current = static_cast<int>(state.items.size()) - 1;
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

LRESULT onDeleteAllItems(HWND hwnd, TabState& state, UINT, WPARAM, LPARAM) {
  state.items.clear();
  state.current = -1;
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

LRESULT onGetItemCount(HWND, TabState& state, UINT, WPARAM, LPARAM) {
  int count = static_cast<int>(state.items.size());
  return count;
}

LRESULT onGetCurSel(HWND, TabState& state, UINT, WPARAM, LPARAM) {
  return state.current;
}

LRESULT onSetCurSel(HWND hwnd, TabState& state, UINT, WPARAM wParam, LPARAM) {
  int count = static_cast<int>(state.items.size());
  int index = static_cast<int>(wParam);
  if (index < 0 || index >= count) return -1;
  int old = state.current;
  // A selection set by this message does not notify the parent, so a parent may send it from its
  // own handler without being called back.
  select(hwnd, state, index, false);
  return old;
}

LRESULT onGetCurFocus(HWND, TabState& state, UINT, WPARAM, LPARAM) {
  return state.focusItem < 0 ? state.current : state.focusItem;
}

LRESULT onSetCurFocus(HWND hwnd, TabState& state, UINT, WPARAM wParam, LPARAM) {
  int count = static_cast<int>(state.items.size());
  int index = static_cast<int>(wParam);
  // Unlike TCM_SETCURSEL this notifies, so the parent can refuse the change.
  if (index >= 0 && index < count) select(hwnd, state, index, true);
  return 0;
}

LRESULT onGetItemRect(HWND hwnd, TabState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int count = static_cast<int>(state.items.size());
  int index = static_cast<int>(wParam);
  if (index < 0 || index >= count || !lParam) return FALSE;
  *reinterpret_cast<RECT*>(lParam) = tabRect(hwnd, state, index);
  return TRUE;
}

LRESULT onSetImageList(HWND, TabState& state, UINT, WPARAM, LPARAM lParam) {
  HIMAGELIST old = state.images;
  state.images = reinterpret_cast<HIMAGELIST>(lParam);
  return reinterpret_cast<LRESULT>(old);
}

LRESULT onGetImageList(HWND, TabState& state, UINT, WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>(state.images);
}

LRESULT onAdjustRect(HWND hwnd, TabState& state, UINT, WPARAM wParam, LPARAM lParam) {
  RECT* r = reinterpret_cast<RECT*>(lParam);
  if (!r) return 0;
  int height = tabHeight(hwnd, state);
  // A nonzero wParam turns a page area into the control's rectangle, zero does the reverse, and
  // the two undo each other. At a tab height of 20, a control of 0, 0, 200, 100 has the page area
  // 2, 22, 198, 98.
  if (wParam) {
    r->top -= height;
    InflateRect(r, 2, 2);
  } else {
    r->top += height;
    InflateRect(r, -2, -2);
  }
  return 0;
}

LRESULT onHitTest(HWND hwnd, TabState& state, UINT, WPARAM, LPARAM lParam) {
  int count = static_cast<int>(state.items.size());
  // The layout has to match what the sender passes in lParam: the point first, then the flags.
  struct HitTest {
    POINT pt;
    UINT flags;
  };
  auto* hit = reinterpret_cast<HitTest*>(lParam);
  if (!hit) return -1;
  for (int i = 0; i < count; ++i) {
    RECT r = tabRect(hwnd, state, i);
    if (PtInRect(&r, hit->pt)) {
      hit->flags = 6;
      return i;
    }
  }
  hit->flags = 1;
  return -1;
}

LRESULT onGetDlgCode(HWND, TabState&, UINT, WPARAM, LPARAM) {
  // Makes a dialog leave the arrow keys to onKeyDown instead of moving the focus with them.
  return DLGC_WANTARROWS;
}

LRESULT onLButtonDownOrDblClk(HWND hwnd, TabState& state, UINT, WPARAM, LPARAM lParam) {
  int count = static_cast<int>(state.items.size());
  POINT p{(SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)};
  for (int i = 0; i < count; ++i) {
    RECT r = tabRect(hwnd, state, i);
    if (PtInRect(&r, p)) {
      // Focus is taken first, so it is already here when the parent hears of the change. A click
      // beside the tabs changes neither focus nor selection.
      SetFocus(hwnd);
      select(hwnd, state, i, true);
      break;
    }
  }
  return 0;
}

LRESULT onKeyDown(HWND hwnd, TabState& state, UINT, WPARAM wParam, LPARAM) {
  int count = static_cast<int>(state.items.size());
  if ((wParam == VK_LEFT || wParam == VK_RIGHT) && count) {
    // Stops at both ends instead of wrapping: Right on the last of three tabs gives 2 again, and
    // select then does nothing.
    int target = std::max(0, std::min(count - 1, state.current + (wParam == VK_LEFT ? -1 : 1)));
    select(hwnd, state, target, true);
  }
  return 0;
}

LRESULT onFocusChange(HWND hwnd, TabState&, UINT, WPARAM, LPARAM) {
  // The focus rectangle is drawn only while the control has the focus, so gaining and losing it
  // both need a repaint.
  InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

LRESULT onPaint(HWND hwnd, TabState& state, UINT, WPARAM, LPARAM) {
  return paintControl(hwnd, [&](HDC hdc) { paintTabs(hwnd, hdc, state); });
}

const MessageHandler<TabState> kTabHandlers[] = {
    {WM_SETFONT, fontMessage<TabState>},
    {WM_GETFONT, fontMessage<TabState>},
    {TCM_INSERTITEMA, onInsertItem},
    {TCM_SETITEMA, onSetItem},
    {TCM_GETITEMA, onGetItem},
    {TCM_DELETEITEM, onDeleteItem},
    {TCM_DELETEALLITEMS, onDeleteAllItems},
    {TCM_GETITEMCOUNT, onGetItemCount},
    {TCM_GETCURSEL, onGetCurSel},
    {TCM_SETCURSEL, onSetCurSel},
    {TCM_GETCURFOCUS, onGetCurFocus},
    {TCM_SETCURFOCUS, onSetCurFocus},
    {TCM_GETITEMRECT, onGetItemRect},
    {TCM_SETIMAGELIST, onSetImageList},
    {TCM_GETIMAGELIST, onGetImageList},
    {TCM_ADJUSTRECT, onAdjustRect},
    {TCM_HITTEST, onHitTest},
    {WM_GETDLGCODE, onGetDlgCode},
    {WM_LBUTTONDOWN, onLButtonDownOrDblClk},
    {WM_KEYDOWN, onKeyDown},
    {WM_SETFOCUS, onFocusChange},
    {WM_KILLFOCUS, onFocusChange},
    {WM_ERASEBKGND, leaveBackgroundToPaint<TabState>},
    {WM_PAINT, onPaint},
};

}  // namespace

LRESULT CALLBACK tabProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<TabState>(hwnd);
  if (!s) return 0;
  return dispatchMessage(kTabHandlers, hwnd, *s, message, wParam, lParam);
}

}  // namespace win32
