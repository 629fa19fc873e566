// Invalid areas and painting: InvalidateRect and its relatives keep a bounding rectangle of
// what each window must repaint; the queue turns it into WM_PAINT once nothing else is
// waiting, parents before children. Every top-level window keeps its picture in a cairo
// surface, which child windows paint into through their DCs.
#include <algorithm>

#include "gdi_objects.h"
#include "user_display.h"
#include "user_message_queue.h"
#include "user_window.h"

namespace win32 {
namespace {

// Collects what windows must repaint and turns it into drawing on the top-level window's picture.
// invalidateWindow merges an area into a window's single box, passes it down to visible children
// and wakes the owning thread; findWindowToPaint then names the next window due for WM_PAINT,
// while paintNow sends that message at once. BeginPaint takes the box and the pending flags out of
// the Window record before the program draws, and EndPaint tells the display. Frames wait
// separately in frameNeeded and are drawn through WM_NCPAINT. Message handlers run in the middle
// of these walks and may change or destroy windows.
void unionInto(Window& w, const RECT& r, bool erase) {
  if (IsRectEmpty(&r)) return;
  if (w.hasInvalid) UnionRect(&w.invalid, &w.invalid, &r);
  else w.invalid = r;
  w.hasInvalid = true;
  w.eraseNeeded = w.eraseNeeded || erase;
}

// Depth first, a window before its children. A hidden window, or one with redrawing switched off,
// hides its whole subtree from the search. Frames waiting on the way are drawn as a side effect.
HWND searchPaint(HWND hwnd) {
  auto w = peekWindow(hwnd);
  if (!w || !(w->style & WS_VISIBLE) || w->redrawDisabled) return nullptr;
  // A frame that waits together with an invalid area is left to BeginPaint. The flag is cleared
  // before the send, so a request made by the handler is not lost.
  if (w->frameNeeded && !w->hasInvalid) {
    w->frameNeeded = false;
    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
  }
  if (w->hasInvalid) return hwnd;
  // Walks a copy, because a WM_NCPAINT handler further down may add or remove children. The list
  // is topmost first, so going backwards lets the topmost sibling paint last, over the others.
  std::vector<HWND> children = w->children;
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (HWND found = searchPaint(*it)) return found;
  return nullptr;
}

// Unlike searchPaint, this checks the ancestors' visibility too, and switched-off redrawing holds
// back just the window's own WM_PAINT: its children are still visited.
void paintTree(HWND hwnd, bool children) {
  auto w = peekWindow(hwnd);
  if (!w || !isVisibleToRoot(hwnd)) return;
  if (w->frameNeeded && !w->hasInvalid) {
    w->frameNeeded = false;
    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
  }
  if (w->hasInvalid && !w->redrawDisabled) SendMessageA(hwnd, WM_PAINT, 0, 0);
  // The WM_PAINT handler may have destroyed the window; the shared pointer keeps the record
  // readable, but its children must not be painted then.
  if (!children || !peekWindow(hwnd)) return;
  std::vector<HWND> list = w->children;
  for (auto it = list.rbegin(); it != list.rend(); ++it) paintTree(*it, true);
}

// A DC on a window: its client area (or the whole window) on the top-level window's picture,
// clipped by its ancestors and, for BeginPaint, by the update rectangle (client coordinates).
HDC createWindowDC(HWND hwnd, bool wholeWindow, const RECT* paintClip) {
  auto w = peekWindow(hwnd);
  if (!w) return nullptr;
  auto top = peekWindow(topLevelOf(hwnd));
  if (!top) return nullptr;
  // Comes before the surface is taken: after a resize this replaces it, and the DC would otherwise
  // draw on a picture of the old size.
  ensureSurface(*top);
  auto dc = std::make_shared<DeviceContext>();
  dc->window = hwnd;
  dc->surface = top->surface;
  RECT topScreen = windowRectOnScreen(*top);
  RECT windowScreen = windowRectOnScreen(*w);
  POINT origin = wholeWindow ? POINT{windowScreen.left, windowScreen.top} : clientOriginOnScreen(*w);
  // Where the DC's (0,0) lies on the picture: with the top-level window at (100,50) on the screen
  // and the client area at (104,72), the origin is (4,22).
  dc->origin = POINT{origin.x - topScreen.left, origin.y - topScreen.top};
  dc->visible = wholeWindow ? RECT{0, 0, windowScreen.right - windowScreen.left, windowScreen.bottom - windowScreen.top}
                            : clientRectOf(*w);
  if (paintClip) IntersectRect(&dc->visible, &dc->visible, paintClip);
  // Ancestors clip their children to their client areas.
  for (auto a = (w->style & WS_CHILD) ? peekWindow(w->parent) : nullptr; a;
       a = (a->style & WS_CHILD) ? peekWindow(a->parent) : nullptr) {
    POINT ao = clientOriginOnScreen(*a);
    RECT client = clientRectOf(*a);
    // Brings the ancestor's client area into the DC's coordinates. A 200 by 150 parent with its
    // client origin at (100,100) and a child's at (150,120) gives (-50,-20,150,130), so the child
    // cannot draw beyond x 150 or y 130.
    OffsetRect(&client, ao.x - origin.x, ao.y - origin.y);
    IntersectRect(&dc->visible, &dc->visible, &client);
  }
  // Child rectangles are in this window's client coordinates, which are the DC's own coordinates
  // unless it covers the whole window; hence no shift here and no exclusion for a window DC.
  if (!wholeWindow && (w->style & WS_CLIPCHILDREN)) {
    for (HWND child : w->children) {
      auto c = peekWindow(child);
      if (!c || !(c->style & WS_VISIBLE)) continue;
      RECT r;
      if (IntersectRect(&r, &c->rect, &dc->visible)) dc->excluded.push_back(r);
    }
  }
  return addDC(dc);
}

}  // namespace

// A null clientRect means the whole client area and the frame as well; a given rectangle is cut to
// the client area and leaves this window's frame alone.
void invalidateWindow(HWND hwnd, const RECT* clientRect, bool erase, bool children) {
  auto w = peekWindow(hwnd);
  if (!w) return;
  RECT client = clientRectOf(*w);
  RECT r = client;
  if (clientRect) IntersectRect(&r, clientRect, &client);
  if (!clientRect) w->frameNeeded = true;
  if (IsRectEmpty(&r)) {
    // With an empty client area there is nothing to merge, but the frame was just marked, so the
    // thread must still wake to draw it.
    if (!clientRect) wakeThread(w->threadId);
    return;
  }
  unionInto(*w, r, erase);
  // The window repaints the bounding rectangle of all it was asked to, so every child under any
  // part of it repaints after it: also one that lies between two areas asked for separately.
  const RECT painted = w->invalid;
  // For example, (0,0,10,10) and later (90,0,100,10) make the box (0,0,100,10), which also takes
  // in a child at (40,0,60,10).
  if (children)
    for (HWND child : w->children) {
      auto c = peekWindow(child);
      if (!c || !(c->style & WS_VISIBLE)) continue;
      RECT overlap;
      if (!IntersectRect(&overlap, &painted, &c->rect)) continue;
      RECT insets = nonClientInsets(*c);
      // From this window's client coordinates to the child's. A child at (40,30) with 2-pixel
      // insets turns (40,30,60,50) into (-2,-2,18,18); the recursive call cuts off the negative
      // part, which lies on the frame.
      OffsetRect(&overlap, -(c->rect.left + insets.left), -(c->rect.top + insets.top));
      if (insets.left || insets.top || insets.right || insets.bottom) c->frameNeeded = true;
      // What the window paints covers its children's children too, so they all repaint after
      // it, whatever their own clipping.
      invalidateWindow(child, &overlap, erase, true);
    }
  wakeThread(w->threadId);
}

// The child's rect is already in the parent's client coordinates, so it serves unchanged as the
// area to repaint.
void invalidateParentArea(HWND hwnd) {
  auto w = peekWindow(hwnd);
  if (!w || !(w->style & WS_CHILD) || !w->parent) return;
  invalidateWindow(w->parent, &w->rect, true, true);
}

// Keeps the picture while the size is unchanged and otherwise starts a new one, without copying
// the old contents. An empty window still gets a 1 by 1 surface.
void ensureSurface(Window& top) {
  int width = std::max<LONG>(1, top.rect.right - top.rect.left);
  int height = std::max<LONG>(1, top.rect.bottom - top.rect.top);
  if (top.surface && cairo_image_surface_get_width(top.surface.get()) == width &&
      cairo_image_surface_get_height(top.surface.get()) == height)
    return;
  top.surface = makeSurface(width, height);
}

std::atomic<long>& paintFlagsSet() {
  static auto* count = new std::atomic<long>(0);  // windows may be destroyed during exit
  return *count;
}

HWND findWindowToPaint() {
  // Nothing is invalid and no frame waits anywhere: the walk would find nothing and send nothing.
  if (paintFlagsSet().load() == 0) return nullptr;
  // A count above zero does not promise a find: the flags may belong to another thread's windows
  // or to hidden ones.
  for (HWND top : topLevelWindows())
    if (HWND found = searchPaint(top)) return found;
  return nullptr;
}

// Paints what is pending in a window (and its children) at once, as RDW_UPDATENOW does.
void paintNow(HWND hwnd, bool children) { paintTree(hwnd, children); }

// Works from the outside in: r starts as the whole window and shrinks by each part drawn, so the
// order of frame, caption, menu bar, edges and scroll bars fixes where each one lies.
void paintNonClient(HWND hwnd) {
  auto w = peekWindow(hwnd);
  if (!w) return;
  RECT insets = nonClientInsets(*w);
  if (!insets.left && !insets.top && !insets.right && !insets.bottom) return;
  HDC hdc = GetWindowDC(hwnd);
  RECT r{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  int frame = 0;
  // The widest style wins. WS_CAPTION contains the WS_DLGFRAME bit, so a captioned window without
  // a sizing border gets 3.
  if (w->style & WS_THICKFRAME) frame = 4;
  else if ((w->style & WS_DLGFRAME) || (w->exStyle & WS_EX_DLGMODALFRAME)) frame = 3;
  else if (w->style & WS_BORDER) frame = 1;
  if (frame == 1) {
    FrameRect(hdc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
  } else if (frame > 1) {
    DrawEdge(hdc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    // The raised edge has already taken 2 pixels, so a frame of 4 adds two rings in the face
    // colour and a frame of 3 adds one.
    for (int i = 2; i < frame; ++i) {
      FrameRect(hdc, &r, GetSysColorBrush(COLOR_3DFACE));
      InflateRect(&r, -1, -1);
    }
  }
  // WS_CAPTION is two bits, one of them WS_BORDER; without the full comparison a window with a
  // plain border would get a caption.
  if ((w->style & WS_CAPTION) == WS_CAPTION) {
    int captionHeight = (w->exStyle & WS_EX_TOOLWINDOW) ? 15 : 18;
    RECT caption{r.left, r.top, r.right, r.top + captionHeight - 1};
    bool active = w->captionActive || GetActiveWindow() == hwnd;
    FillRect(hdc, &caption, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    // The last row of the caption height is a separating line: of 18 rows, 17 carry the caption
    // colour.
    RECT line{r.left, r.top + captionHeight - 1, r.right, r.top + captionHeight};
    FillRect(hdc, &line, GetSysColorBrush(COLOR_3DFACE));
    LOGFONTA lf{};
    lf.lfHeight = -11;
    lf.lfWeight = FW_BOLD;
    strcpy(lf.lfFaceName, "MS Sans Serif");
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ oldFont = SelectObject(hdc, font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT textRect{caption.left + 3, caption.top, caption.right - 3, caption.bottom};
    DrawTextA(hdc, w->text.c_str(), -1, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // The previous font goes back before the deletion, since a font must not be deleted while it
    // is selected into a DC.
    SelectObject(hdc, oldFont);
    DeleteObject(font);
    if (w->style & WS_SYSMENU) {
      RECT close{caption.right - 18, caption.top + 2, caption.right - 2, caption.bottom - 2};
      DrawFrameControl(hdc, &close, DFC_CAPTION, 0);
    }
    r.top += captionHeight;
  }
  if (w->menu && !(w->style & WS_CHILD)) {
    RECT bar{r.left, r.top, r.right, r.top + 19};
    drawMenuBar(hdc, w->menu, bar);
    r.top += 19;
  }
  if (w->exStyle & WS_EX_CLIENTEDGE) DrawEdge(hdc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  if (w->exStyle & WS_EX_STATICEDGE) DrawEdge(hdc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  if (w->style & (WS_VSCROLL | WS_HSCROLL)) {
    drawWindowScrollBars(hdc, *w, r);
  }
  // Goes through ReleaseDC because that also reports the changed picture to the display; this
  // drawing has no EndPaint to do so.
  ReleaseDC(hwnd, hdc);
}

}  // namespace win32

using namespace win32;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (!hwnd) {
    for (HWND top : topLevelWindows()) invalidateWindow(top, nullptr, erase, true);
    return TRUE;
  }
  auto w = findWindow(hwnd);
  if (!w) return FALSE;
  // Without WS_CLIPCHILDREN the window's painting runs over its children, so they must repaint
  // after it; with the style they are left out of its DC and keep their pictures.
  invalidateWindow(hwnd, rect, erase, !(w->style & WS_CLIPCHILDREN));
  return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
  RECT box;
  // A region is reduced to its bounding box, so an L-shaped one repaints its empty corner too.
  // Without a usable region the whole window is invalidated.
  if (region && GetRgnBox(region, &box) != ERROR) return InvalidateRect(hwnd, &box, erase);
  return InvalidateRect(hwnd, nullptr, erase);
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  auto w = findWindow(hwnd);
  if (!w) return FALSE;
  if (!rect) {
    w->hasInvalid = false;
    w->eraseNeeded = false;
    return TRUE;
  }
  RECT rest;
  // SubtractRect shrinks the box when the remainder is still a rectangle: (0,0,100,100) less
  // (0,0,100,40) leaves (0,40,100,100). Less (0,0,50,50) it stays whole, so some of it may be
  // repainted needlessly.
  if (w->hasInvalid && SubtractRect(&rest, &w->invalid, rect)) w->invalid = rest;
  else if (w->hasInvalid) {
    RECT inside;
    // An empty remainder makes SubtractRect return FALSE; the area is dropped once the given
    // rectangle is seen to cover the whole box.
    if (IntersectRect(&inside, &w->invalid, rect) && EqualRect(&inside, &w->invalid)) w->hasInvalid = false;
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
  auto w = findWindow(hwnd);
  if (!w) return FALSE;
  if (rect) *rect = w->hasInvalid ? w->invalid : RECT{0, 0, 0, 0};
  if (erase && w->hasInvalid && w->eraseNeeded) {
    HDC hdc = GetDC(hwnd);
    // A nonzero answer means the background is done, so BeginPaint will not ask for it again. The
    // area itself stays invalid.
    if (SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0)) w->eraseNeeded = false;
    ReleaseDC(hwnd, hdc);
  }
  return w->hasInvalid ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
  auto w = findWindow(hwnd);
  if (!w) return FALSE;
  paintNow(hwnd, false);
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
  if (!hwnd) {
    for (HWND top : topLevelWindows()) RedrawWindow(top, rect, region, flags);
    return TRUE;
  }
  auto w = findWindow(hwnd);
  if (!w) return FALSE;
  RECT box;
  if (region && GetRgnBox(region, &box) != ERROR) rect = &box;
  // RDW_ALLCHILDREN overrides everything, then RDW_NOCHILDREN; with neither, the window's clipping
  // style decides as in InvalidateRect.
  bool children = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
  if (flags & RDW_INVALIDATE) invalidateWindow(hwnd, rect, (flags & RDW_ERASE) != 0, children);
  if (flags & RDW_FRAME) w->frameNeeded = true;
  if (flags & RDW_VALIDATE) ValidateRect(hwnd, rect);
  // Children are painted at once just for RDW_ALLCHILDREN; others invalidated above wait for the
  // queue.
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) paintNow(hwnd, (flags & RDW_ALLCHILDREN) != 0);
  return TRUE;
}

BOOL LockWindowUpdate(HWND) { return TRUE; }

// Moves no pixels: the distances are ignored and the area is erased and repainted, so the program
// draws its contents at the new position.
BOOL ScrollWindow(HWND hwnd, int, int, const RECT* scroll, const RECT*) { return InvalidateRect(hwnd, scroll, TRUE); }

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
  auto w = findWindow(hwnd);
  if (!w || !paint) return nullptr;
  if (w->frameNeeded) {
    w->frameNeeded = false;
    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
  }
  // The area is taken and the flags cleared before anything is drawn, so what is invalidated
  // during painting counts as new work. With nothing invalid the empty area clips away all
  // drawing.
  RECT area = w->hasInvalid ? w->invalid : RECT{0, 0, 0, 0};
  bool erase = w->eraseNeeded;
  w->hasInvalid = false;
  w->eraseNeeded = false;
  *paint = PAINTSTRUCT{};
  paint->hdc = createWindowDC(hwnd, false, &area);
  paint->rcPaint = area;
  paint->fErase = TRUE;
  if (erase && !IsRectEmpty(&area)) paint->fErase = SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
  return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  if (paint) releaseDC(paint->hdc);
  // A child draws on its top-level window's surface, so that window is the one reported.
  if (DisplayBackend* display = displayBackend()) display->pictureChanged(topLevelOf(hwnd));
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  // No window means a memory DC, not one that draws on the screen.
  if (!hwnd) return CreateCompatibleDC(nullptr);
  if (!findWindow(hwnd)) return nullptr;
  return createWindowDC(hwnd, false, nullptr);
}

HDC GetDCEx(HWND hwnd, HRGN, DWORD flags) {
  if (flags & DCX_WINDOW) return GetWindowDC(hwnd);
  return GetDC(hwnd);
}

HDC GetWindowDC(HWND hwnd) {
  if (!hwnd) return CreateCompatibleDC(nullptr);
  if (!findWindow(hwnd)) return nullptr;
  return createWindowDC(hwnd, true, nullptr);
}

int ReleaseDC(HWND hwnd, HDC hdc) {
  releaseDC(hdc);
  if (hwnd)
    if (DisplayBackend* display = displayBackend()) display->pictureChanged(topLevelOf(hwnd));
  return 1;
}
