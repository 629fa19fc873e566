// The tab control class: a row of tabs along the top, the selected one raised and joined to the
// page below, TCM_* messages, TCN_SELCHANGING (which may refuse) and TCN_SELCHANGE. One row only.
#include <algorithm>
#include <cstring>

#include "control_common.h"

namespace win32 {
namespace {

struct TabItem {
  std::string text;
  int image = -1;
  LPARAM param = 0;
};

struct TabState : ControlBase {
  std::vector<TabItem> items;
  int current = -1;
  int focusItem = -1;
  HIMAGELIST images = nullptr;
};

int tabHeight(HWND hwnd, TabState& s) { return lineHeightOf(hwnd, fontOf(s)) + 7; }

RECT tabRect(HWND hwnd, TabState& s, int index) {
  HDC hdc = GetDC(hwnd);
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
  if (index == s.current) return true;
  NMHDR header{};
  if (notify && notifyParent(hwnd, &header, TCN_SELCHANGING)) return false;
  s.current = index;
  s.focusItem = index;
  InvalidateRect(hwnd, nullptr, TRUE);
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
  if (s.current >= 0 && s.current < static_cast<int>(s.items.size())) order.push_back(s.current);
  for (int i : order) {
    RECT r = tabRect(hwnd, s, i);
    bool selected = i == s.current;
    if (selected) InflateRect(&r, 2, 2), r.bottom = page.top + 2;
    FillRect(hdc, &r, GetSysColorBrush(COLOR_3DFACE));
    DrawEdge(hdc, &r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
    RECT label = r;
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
    size_t n = std::min<size_t>(item.text.size(), out->cchTextMax - 1);
    memcpy(out->pszText, item.text.data(), n);
    out->pszText[n] = '\0';
  }
  if (out->mask & TCIF_IMAGE) out->iImage = item.image;
  if (out->mask & TCIF_PARAM) out->lParam = item.param;
}

void storeItem(TabItem& item, const TCITEMA* in) {
  if ((in->mask & TCIF_TEXT) && in->pszText) item.text = in->pszText;
  if (in->mask & TCIF_IMAGE) item.image = in->iImage;
  if (in->mask & TCIF_PARAM) item.param = in->lParam;
}

}  // namespace

LRESULT CALLBACK tabProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<TabState>(hwnd);
  if (!s) return 0;
  LRESULT result;
  if (handleFontMessage(*s, hwnd, message, wParam, lParam, result)) return result;
  int count = static_cast<int>(s->items.size());
  int index = static_cast<int>(wParam);
  switch (message) {
    case TCM_INSERTITEMA: {
      if (!lParam) return -1;
      TabItem item;
      storeItem(item, reinterpret_cast<const TCITEMA*>(lParam));
      index = std::max(0, std::min(index, count));
      s->items.insert(s->items.begin() + index, item);
      if (s->current < 0) s->current = 0;
      else if (s->current >= index && count > 0) ++s->current;
      InvalidateRect(hwnd, nullptr, TRUE);
      return index;
    }
    case TCM_SETITEMA:
      if (index < 0 || index >= count || !lParam) return FALSE;
      storeItem(s->items[index], reinterpret_cast<const TCITEMA*>(lParam));
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TCM_GETITEMA:
      if (index < 0 || index >= count || !lParam) return FALSE;
      copyItem(s->items[index], reinterpret_cast<TCITEMA*>(lParam));
      return TRUE;
    case TCM_DELETEITEM:
      if (index < 0 || index >= count) return FALSE;
      s->items.erase(s->items.begin() + index);
      if (s->current >= static_cast<int>(s->items.size())) s->current = static_cast<int>(s->items.size()) - 1;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TCM_DELETEALLITEMS:
      s->items.clear();
      s->current = -1;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TCM_GETITEMCOUNT: return count;
    case TCM_GETCURSEL: return s->current;
    case TCM_SETCURSEL: {
      if (index < 0 || index >= count) return -1;
      int old = s->current;
      select(hwnd, *s, index, false);
      return old;
    }
    case TCM_GETCURFOCUS: return s->focusItem < 0 ? s->current : s->focusItem;
    case TCM_SETCURFOCUS:
      if (index >= 0 && index < count) select(hwnd, *s, index, true);
      return 0;
    case TCM_GETITEMRECT:
      if (index < 0 || index >= count || !lParam) return FALSE;
      *reinterpret_cast<RECT*>(lParam) = tabRect(hwnd, *s, index);
      return TRUE;
    case TCM_SETIMAGELIST: {
      HIMAGELIST old = s->images;
      s->images = reinterpret_cast<HIMAGELIST>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(s->images);
    case TCM_ADJUSTRECT: {
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return 0;
      int height = tabHeight(hwnd, *s);
      if (wParam) {
        r->top -= height;
        InflateRect(r, 2, 2);
      } else {
        r->top += height;
        InflateRect(r, -2, -2);
      }
      return 0;
    }
    case TCM_HITTEST: {
      struct HitTest {
        POINT pt;
        UINT flags;
      };
      auto* hit = reinterpret_cast<HitTest*>(lParam);
      if (!hit) return -1;
      for (int i = 0; i < count; ++i) {
        RECT r = tabRect(hwnd, *s, i);
        if (PtInRect(&r, hit->pt)) {
          hit->flags = 6;
          return i;
        }
      }
      hit->flags = 1;
      return -1;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN: {
      POINT p{(SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)};
      for (int i = 0; i < count; ++i) {
        RECT r = tabRect(hwnd, *s, i);
        if (PtInRect(&r, p)) {
          SetFocus(hwnd);
          select(hwnd, *s, i, true);
          break;
        }
      }
      return 0;
    }
    case WM_KEYDOWN:
      if ((wParam == VK_LEFT || wParam == VK_RIGHT) && count) {
        int target = std::max(0, std::min(count - 1, s->current + (wParam == VK_LEFT ? -1 : 1)));
        select(hwnd, *s, target, true);
      }
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hdc = BeginPaint(hwnd, &ps);
      paintTabs(hwnd, hdc, *s);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace win32
