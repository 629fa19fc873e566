// The caret: one per thread, owned by the window that made it (the focus window, as a rule),
// hidden until shown as often as it was hidden, and blinking by a timer of its owner. The caret
// is not drawn over the window's picture by the window manager: the owner paints it (the edit
// does) where `caretToPaint` says, so a repaint never leaves half a caret behind, and each blink
// invalidates the caret's rectangle. Bitmap carets draw as the solid block of their size.
#include "synchapi.h"
#include "user_caret.h"
#include "user_window.h"
#include "wingdi.h"

namespace win32 {
namespace {

struct Caret {
  HWND owner = nullptr;
  RECT rect{};     // owner's client coordinates
  int hidden = 1;  // a new caret is hidden until ShowCaret
  bool lit = true; // the blink phase
};

Caret& caret() {
  static thread_local Caret c;
  return c;
}

UINT& blinkTime() {
  static UINT ms = 530;
  return ms;
}

constexpr UINT_PTR kBlinkTimer = 0xFFF0;

void invalidateCaret() {
  Caret& c = caret();
  if (c.owner && IsWindow(c.owner)) InvalidateRect(c.owner, &c.rect, FALSE);
}

void CALLBACK blink(HWND, UINT, UINT_PTR, DWORD) {
  Caret& c = caret();
  if (!c.owner || !IsWindow(c.owner)) return;
  c.lit = !c.lit;
  invalidateCaret();
}

// A caret shown again, or moved, is lit at once and blinks from then on.
void restartBlink() {
  Caret& c = caret();
  c.lit = true;
  if (c.owner && c.hidden == 0 && blinkTime() != INFINITE) SetTimer(c.owner, kBlinkTimer, blinkTime(), blink);
}

}  // namespace

bool caretToPaint(HWND hwnd, RECT* rect) {
  const Caret& c = caret();
  if (c.owner != hwnd || c.hidden > 0 || !c.lit) return false;
  *rect = c.rect;
  return true;
}

}  // namespace win32

using namespace win32;

BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height) {
  if (!IsWindow(hwnd)) return FALSE;
  DestroyCaret();
  Caret& c = caret();
  if (bitmap && bitmap != reinterpret_cast<HBITMAP>(1)) {
    BITMAP info{};
    if (GetObjectA(bitmap, sizeof info, &info)) width = info.bmWidth, height = info.bmHeight;
  }
  c.owner = hwnd;
  c.rect = RECT{0, 0, width > 0 ? width : 1, height > 0 ? height : 1};
  c.hidden = 1;
  c.lit = true;
  return TRUE;
}

BOOL DestroyCaret(void) {
  Caret& c = caret();
  if (!c.owner) return FALSE;
  if (IsWindow(c.owner)) KillTimer(c.owner, kBlinkTimer);
  bool wasShown = c.hidden == 0;
  if (wasShown) invalidateCaret();
  c = Caret{};
  return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
  Caret& c = caret();
  if (!c.owner || (hwnd && hwnd != c.owner) || c.hidden == 0) return FALSE;
  if (--c.hidden == 0) {
    restartBlink();
    invalidateCaret();
  }
  return TRUE;
}

BOOL HideCaret(HWND hwnd) {
  Caret& c = caret();
  if (!c.owner || (hwnd && hwnd != c.owner)) return FALSE;
  if (c.hidden++ == 0) {
    KillTimer(c.owner, kBlinkTimer);
    invalidateCaret();
  }
  return TRUE;
}

BOOL SetCaretPos(int x, int y) {
  Caret& c = caret();
  if (!c.owner) return FALSE;
  if (c.rect.left == x && c.rect.top == y) return TRUE;
  invalidateCaret();
  OffsetRect(&c.rect, x - c.rect.left, y - c.rect.top);
  if (c.hidden == 0) {
    restartBlink();
    invalidateCaret();
  }
  return TRUE;
}

BOOL GetCaretPos(LPPOINT point) {
  const Caret& c = caret();
  if (!c.owner || !point) return FALSE;
  *point = POINT{c.rect.left, c.rect.top};
  return TRUE;
}

UINT GetCaretBlinkTime(void) { return blinkTime(); }

BOOL SetCaretBlinkTime(UINT milliseconds) {
  if (milliseconds == 0) return FALSE;
  blinkTime() = milliseconds;
  return TRUE;
}
