// The desktop as the program sees it, with fixed values so that layouts are the same on
// every machine: one screen (1024 x 768 with a 28-pixel task bar at the bottom headless, the
// display's size and work area under a desktop backend), the classic Windows colour scheme and
// metrics; and the rectangle helpers.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "user_display.h"
#include "winuser.h"
#include "wingdi.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768, kTaskBarHeight = 28;

struct SystemColour {
  int index;
  COLORREF color;
};

// The classic scheme.
const SystemColour kSystemColours[] = {
    {COLOR_SCROLLBAR, RGB(212, 208, 200)},     {COLOR_BACKGROUND, RGB(58, 110, 165)},
    {COLOR_ACTIVECAPTION, RGB(10, 36, 106)},   {COLOR_INACTIVECAPTION, RGB(128, 128, 128)},
    {COLOR_MENU, RGB(212, 208, 200)},          {COLOR_WINDOW, RGB(255, 255, 255)},
    {COLOR_WINDOWFRAME, RGB(0, 0, 0)},         {COLOR_MENUTEXT, RGB(0, 0, 0)},
    {COLOR_WINDOWTEXT, RGB(0, 0, 0)},          {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
    {COLOR_ACTIVEBORDER, RGB(212, 208, 200)},  {COLOR_INACTIVEBORDER, RGB(212, 208, 200)},
    {COLOR_APPWORKSPACE, RGB(128, 128, 128)},  {COLOR_HIGHLIGHT, RGB(10, 36, 106)},
    {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}, {COLOR_BTNFACE, RGB(212, 208, 200)},
    {COLOR_BTNSHADOW, RGB(128, 128, 128)},     {COLOR_GRAYTEXT, RGB(128, 128, 128)},
    {COLOR_BTNTEXT, RGB(0, 0, 0)},             {COLOR_INACTIVECAPTIONTEXT, RGB(212, 208, 200)},
    {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},  {COLOR_3DDKSHADOW, RGB(64, 64, 64)},
    {COLOR_3DLIGHT, RGB(212, 208, 200)},       {COLOR_INFOTEXT, RGB(0, 0, 0)},
    {COLOR_INFOBK, RGB(255, 255, 225)},        {25, RGB(181, 181, 181)},
    {COLOR_HOTLIGHT, RGB(0, 0, 128)},          {COLOR_GRADIENTACTIVECAPTION, RGB(166, 202, 240)},
    {COLOR_GRADIENTINACTIVECAPTION, RGB(192, 192, 192)},
};
constexpr int kColourCount = sizeof(kSystemColours) / sizeof(kSystemColours[0]);

struct SystemMetric {
  int index;
  int value;
};

const SystemMetric kSystemMetrics[] = {
    {SM_CXSCREEN, kScreenWidth}, {SM_CYSCREEN, kScreenHeight}, {SM_CXVSCROLL, 17}, {SM_CYHSCROLL, 17},
    {SM_CYCAPTION, 19}, {SM_CXBORDER, 1}, {SM_CYBORDER, 1}, {SM_CXDLGFRAME, 3}, {SM_CYDLGFRAME, 3},
    {SM_CYVTHUMB, 17}, {SM_CXHTHUMB, 17}, {SM_CXICON, 32}, {SM_CYICON, 32}, {SM_CXCURSOR, 32},
    {SM_CYCURSOR, 32}, {SM_CYMENU, 19}, {SM_CXFULLSCREEN, kScreenWidth},
    {SM_CYFULLSCREEN, kScreenHeight - kTaskBarHeight - 19}, {SM_CYVSCROLL, 17}, {SM_CXHSCROLL, 17},
    {SM_CXMIN, 112}, {SM_CYMIN, 27}, {SM_CXSIZE, 18}, {SM_CYSIZE, 18}, {SM_CXFRAME, 4}, {SM_CYFRAME, 4},
    {SM_CXMINTRACK, 112}, {SM_CYMINTRACK, 27}, {SM_CXDOUBLECLK, 4}, {SM_CYDOUBLECLK, 4}, {SM_CXEDGE, 2},
    {SM_CYEDGE, 2}, {SM_CXSMICON, 16}, {SM_CYSMICON, 16}, {SM_CYSMCAPTION, 16},
    {SM_CXMAXIMIZED, kScreenWidth + 8}, {SM_CYMAXIMIZED, kScreenHeight - kTaskBarHeight + 8},
    {SM_CXMENUCHECK, 13}, {SM_CYMENUCHECK, 13}, {SM_CMONITORS, 1}, {SM_CXVIRTUALSCREEN, kScreenWidth},
    {SM_CYVIRTUALSCREEN, kScreenHeight},
};

void messageFont(LOGFONTA& lf, LONG weight) {
  lf = LOGFONTA{};
  lf.lfHeight = -11;
  lf.lfWeight = weight;
  strcpy(lf.lfFaceName, "MS Sans Serif");
}

}  // namespace

int GetSystemMetrics(int index) {
  RECT screen = win32::displayScreen(), work = win32::displayWorkArea();
  int width = screen.right - screen.left, height = screen.bottom - screen.top;
  switch (index) {
    case SM_CXSCREEN: case SM_CXFULLSCREEN: case SM_CXVIRTUALSCREEN: return width;
    case SM_CYSCREEN: case SM_CYVIRTUALSCREEN: return height;
    case SM_CYFULLSCREEN: return work.bottom - work.top - 19;
    case SM_CXMAXIMIZED: return work.right - work.left + 8;
    case SM_CYMAXIMIZED: return work.bottom - work.top + 8;
    default: break;
  }
  for (const SystemMetric& m : kSystemMetrics)
    if (m.index == index) return m.value;
  return 0;
}

BOOL SystemParametersInfoA(UINT action, UINT, PVOID data, UINT) {
  switch (action) {
    case SPI_GETWORKAREA:
      if (!data) return FALSE;
      *static_cast<RECT*>(data) = win32::displayWorkArea();
      return TRUE;
    case SPI_GETNONCLIENTMETRICS: {
      if (!data) return FALSE;
      auto* m = static_cast<NONCLIENTMETRICSA*>(data);
      m->iBorderWidth = 1;
      m->iScrollWidth = m->iScrollHeight = 17;
      m->iCaptionWidth = m->iCaptionHeight = 18;
      m->iSmCaptionWidth = m->iSmCaptionHeight = 15;
      m->iMenuWidth = m->iMenuHeight = 18;
      messageFont(m->lfCaptionFont, FW_BOLD);
      messageFont(m->lfSmCaptionFont, FW_BOLD);
      messageFont(m->lfMenuFont, FW_NORMAL);
      messageFont(m->lfStatusFont, FW_NORMAL);
      messageFont(m->lfMessageFont, FW_NORMAL);
      return TRUE;
    }
    case SPI_GETICONTITLELOGFONT:
      if (!data) return FALSE;
      messageFont(*static_cast<LOGFONTA*>(data), FW_NORMAL);
      return TRUE;
    default:
      return FALSE;
  }
}

DWORD GetSysColor(int index) {
  for (const SystemColour& c : kSystemColours)
    if (c.index == index) return c.color;
  return 0;
}

HBRUSH GetSysColorBrush(int index) {
  static HBRUSH brushes[kColourCount] = {};
  static std::once_flag once;
  std::call_once(once, [] {
    for (int i = 0; i < kColourCount; ++i) brushes[i] = CreateSolidBrush(kSystemColours[i].color);
  });
  for (int i = 0; i < kColourCount; ++i)
    if (kSystemColours[i].index == index) return brushes[i];
  return nullptr;
}

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (!rect) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(LPRECT destination, const RECT* source) {
  if (!destination || !source) return FALSE;
  *destination = *source;
  return TRUE;
}

BOOL InflateRect(LPRECT rect, int dx, int dy) {
  if (!rect) return FALSE;
  rect->left -= dx;
  rect->right += dx;
  rect->top -= dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
  if (!rect) return FALSE;
  rect->left += dx;
  rect->right += dx;
  rect->top += dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL IsRectEmpty(const RECT* rect) { return !rect || rect->right <= rect->left || rect->bottom <= rect->top; }

BOOL EqualRect(const RECT* a, const RECT* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* rect, POINT point) {
  return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

BOOL IntersectRect(LPRECT destination, const RECT* a, const RECT* b) {
  if (!destination || !a || !b) return FALSE;
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right), std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    SetRectEmpty(destination);
    return FALSE;
  }
  *destination = r;
  return TRUE;
}

BOOL UnionRect(LPRECT destination, const RECT* a, const RECT* b) {
  if (!destination || !a || !b) return FALSE;
  if (IsRectEmpty(a)) {
    *destination = IsRectEmpty(b) ? RECT{0, 0, 0, 0} : *b;
  } else if (IsRectEmpty(b)) {
    *destination = *a;
  } else {
    *destination = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                        std::max(a->bottom, b->bottom)};
  }
  return !IsRectEmpty(destination);
}

BOOL SubtractRect(LPRECT destination, const RECT* a, const RECT* b) {
  if (!destination || !a || !b) return FALSE;
  RECT r = *a, overlap;
  if (IntersectRect(&overlap, a, b)) {
    // Only a cut across a whole side leaves a rectangle.
    if (overlap.top == a->top && overlap.bottom == a->bottom) {
      if (overlap.left == a->left) r.left = overlap.right;
      else if (overlap.right == a->right) r.right = overlap.left;
    } else if (overlap.left == a->left && overlap.right == a->right) {
      if (overlap.top == a->top) r.top = overlap.bottom;
      else if (overlap.bottom == a->bottom) r.bottom = overlap.top;
    }
  }
  if (IsRectEmpty(&r)) {
    SetRectEmpty(destination);
    return FALSE;
  }
  *destination = r;
  return TRUE;
}
