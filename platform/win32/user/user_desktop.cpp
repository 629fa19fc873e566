// The desktop as the program sees it, with fixed values so that layouts are the same on
// every machine: one screen (1024 x 768 with a 28-pixel task bar at the bottom headless, the
// display's size and work area under a desktop backend) and the classic Windows metrics. The
// colour scheme and the rectangle helpers live in GDI, which draws with them.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "user_display.h"
#include "winuser.h"
#include "wingdi.h"

namespace {

// Answers the program's questions about screen size, window metrics and standard fonts.
// GetSystemMetrics computes the values that depend on the screen from the display's rectangles and
// looks the others up in a constant table. SystemParametersInfoA fills the caller's buffer with
// the work area, the non-client metrics or a font built by messageFont. Nothing here keeps state
// between calls, so their order does not matter.
constexpr int kScreenWidth = 1024, kScreenHeight = 768, kTaskBarHeight = 28;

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

// Clears the whole struct first, so every field not set here is zero whatever the caller's buffer
// held.
void messageFont(LOGFONTA& lf, LONG weight) {
  lf = LOGFONTA{};
  // A negative height asks for a character height of 11, without the internal leading that a
  // positive cell height includes.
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
    // The work area less a 19-pixel caption: headless, 768 - 28 - 19 = 721.
    case SM_CYFULLSCREEN: return work.bottom - work.top - 19;
    // A maximized window is larger than the work area by 8, twice the SM_CXFRAME of 4: headless,
    // 1024 + 8 = 1032.
    case SM_CXMAXIMIZED: return work.right - work.left + 8;
    case SM_CYMAXIMIZED: return work.bottom - work.top + 8;
    default: break;
  }
  for (const SystemMetric& m : kSystemMetrics)
    if (m.index == index) return m.value;
  return 0;
}

// The size argument is not read, so data must point to the struct that the action calls for. FALSE
// means null data or an action not handled here, and nothing has been written.
BOOL SystemParametersInfoA(UINT action, UINT, PVOID data, UINT) {
  switch (action) {
    case SPI_GETWORKAREA:
      if (!data) return FALSE;
      *static_cast<RECT*>(data) = win32::displayWorkArea();
      return TRUE;
    case SPI_GETNONCLIENTMETRICS: {
      if (!data) return FALSE;
      auto* m = static_cast<NONCLIENTMETRICSA*>(data);
      // Only the members assigned here are written; others keep the caller's values.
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
