// Device contexts: the table behind HDC, window and memory DCs, selection, attributes,
// mapping modes, clipping, and the cairo context every drawing call works through.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "gdi_objects.h"
#include "handle_table.h"

namespace win32 {
namespace {

// Created on first use and never destroyed, so DC handles still resolve while other static objects
// are torn down at exit.
HandleTable<DeviceContext>& dcTable() {
  static auto* table = new HandleTable<DeviceContext>;
  return *table;
}

void selectDefaults(DeviceContext& dc) {
  dc.state.pen = reinterpret_cast<HPEN>(GetStockObject(BLACK_PEN));
  dc.state.brush = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  dc.state.font = reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// In the fixed modes the two extents describe one inch: logical units in the window extent, 96
// pixels in the viewport extent, matching LOGPIXELSX and LOGPIXELSY. In MM_TWIPS 1440 units are 96
// pixels, so 15 twips make one pixel. The negative height makes logical y grow upwards.
// MM_ISOTROPIC and MM_ANISOTROPIC reach the default case and keep the extents they find.
void applyMapMode(DcState& s) {
  switch (s.mapMode) {
    case MM_TEXT: s.windowExt = {1, 1}; s.viewportExt = {1, 1}; break;
    case MM_LOENGLISH: s.windowExt = {100, 100}; s.viewportExt = {96, -96}; break;
    case MM_HIENGLISH: s.windowExt = {1000, 1000}; s.viewportExt = {96, -96}; break;
    case MM_LOMETRIC: s.windowExt = {254, 254}; s.viewportExt = {96, -96}; break;
    case MM_HIMETRIC: s.windowExt = {2540, 2540}; s.viewportExt = {96, -96}; break;
    case MM_TWIPS: s.windowExt = {1440, 1440}; s.viewportExt = {96, -96}; break;
    default: break;
  }
}

}  // namespace

// cairo has no use for an empty image here, so each side is at least 1 pixel; the shared pointer
// destroys the surface with its last owner.
std::shared_ptr<cairo_surface_t> makeSurface(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height));
  return std::shared_ptr<cairo_surface_t>(surface, cairo_surface_destroy);
}

// The recorded size may be 0 while the surface is 1 by 1, so callers must take the size from the
// bitmap, not from the surface. The paint matters because a new ARGB32 surface is transparent, and
// GDI bitmaps are expected to start as opaque black.
std::shared_ptr<GdiBitmap> makeBitmap(int width, int height) {
  auto bitmap = std::make_shared<GdiBitmap>();
  bitmap->width = std::max(0, width);
  bitmap->height = std::max(0, height);
  bitmap->surface = makeSurface(width, height);
  cairo_t* cr = cairo_create(bitmap->surface.get());
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return bitmap;
}

// The tag bits are tested before the table is asked, so a handle of another kind gives null even
// if its remaining bits equal a DC's table value. Most functions below rely on this null to report
// failure.
std::shared_ptr<DeviceContext> findDC(HDC hdc) {
  uintptr_t value = reinterpret_cast<uintptr_t>(hdc);
  if ((value & kHandleTagMask) != kDcTag) return nullptr;
  return dcTable().find(value & ~kDcTag);
}

// Replaces the pen, brush and font of the given state with the stock defaults, so anything the
// caller put there is lost; the bitmap is left as it was.
HDC addDC(std::shared_ptr<DeviceContext> dc) {
  selectDefaults(*dc);
  uintptr_t value = dcTable().add(std::move(dc));
  // The tag is OR-ed in here and masked out again in findDC and releaseDC. That only gives back
  // the same value if the table never uses those bits.
  assert(!(value & kHandleTagMask) && "the table's own handles leave the tag bits free");
  return reinterpret_cast<HDC>(value | kDcTag);
}

void releaseDC(HDC hdc) {
  auto dc = findDC(hdc);
  if (!dc) return;
  // Clears the mark while the state is still at hand; otherwise SelectObject would go on refusing
  // this bitmap for every other DC.
  if (auto bitmap = gdiObjectAs<GdiBitmap>(dc->state.bitmap)) bitmap->selected = false;
  dcTable().remove(reinterpret_cast<uintptr_t>(hdc) & ~kDcTag);
}

// Subtract the window origin, scale, add the viewport origin. With 100 logical units to -96
// pixels, y 50 maps to 50 * -96 / 100 = -48. The arithmetic is in double, so nothing is cut off
// before the final rounding. The window extents must not be zero.
POINT toDevice(const DeviceContext& dc, int x, int y) {
  const DcState& s = dc.state;
  double dx = double(x - s.windowOrg.x) * s.viewportExt.cx / s.windowExt.cx + s.viewportOrg.x;
  double dy = double(y - s.windowOrg.y) * s.viewportExt.cy / s.windowExt.cy + s.viewportOrg.y;
  return POINT{static_cast<LONG>(std::lround(dx)), static_cast<LONG>(std::lround(dy))};
}

// The inverse of toDevice, dividing by the viewport extents: -48 * 100 / -96 is 50 again. Because
// both directions round, a round trip need not return the exact starting value.
POINT toLogical(const DeviceContext& dc, int x, int y) {
  const DcState& s = dc.state;
  double lx = double(x - s.viewportOrg.x) * s.windowExt.cx / s.viewportExt.cx + s.windowOrg.x;
  double ly = double(y - s.viewportOrg.y) * s.windowExt.cy / s.viewportExt.cy + s.windowOrg.y;
  return POINT{static_cast<LONG>(std::lround(lx)), static_cast<LONG>(std::lround(ly))};
}

// A negative extent swaps the corners, so they are sorted again: in MM_LOENGLISH {0, 0, 100, 50}
// becomes {0, -48, 96, 0}. Without this IsRectEmpty and IntersectRect would treat the area as
// empty.
RECT toDevice(const DeviceContext& dc, const RECT& r) {
  POINT a = toDevice(dc, r.left, r.top), b = toDevice(dc, r.right, r.bottom);
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Pixels per logical unit without the sign, for lengths rather than positions: 96 / 254 in
// MM_LOMETRIC.
double deviceScaleX(const DeviceContext& dc) { return std::fabs(double(dc.state.viewportExt.cx) / dc.state.windowExt.cx); }
double deviceScaleY(const DeviceContext& dc) { return std::fabs(double(dc.state.viewportExt.cy) / dc.state.windowExt.cy); }

void setCairoColor(cairo_t* cr, COLORREF color) {
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

// Opens a cairo context limited to what the DC may draw on: its visible area, cut by the clip
// rectangle if there is one, minus the excluded rectangles. All of these are in device
// coordinates; sx and sy turn them into surface coordinates. A DC without a surface gets no
// context, so users test get() for null before drawing.
Canvas::Canvas(DeviceContext& dc) : origin_(dc.origin) {
  if (!dc.surface) return;
  cr_ = cairo_create(dc.surface.get());
  RECT clip = dc.visible;
  if (dc.state.hasClip) IntersectRect(&clip, &clip, &dc.state.clip);
  cairo_new_path(cr_);
  // A clip of size 0 is still added as a path, so that nothing is drawn instead of everything.
  cairo_rectangle(cr_, sx(clip.left), sy(clip.top), std::max<LONG>(0, clip.right - clip.left), std::max<LONG>(0, clip.bottom - clip.top));
  if (!dc.excluded.empty()) {
    // Under the even-odd rule a rectangle inside the outer one is a hole: its points are enclosed
    // twice and so count as outside.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    for (const RECT& r : dc.excluded) {
      RECT e;
      // The part of an excluded rectangle beyond the clip is cut off first. There it would be
      // enclosed only once, and would open an area to drawing instead of closing it.
      if (IntersectRect(&e, &r, &clip)) cairo_rectangle(cr_, sx(e.left), sy(e.top), e.right - e.left, e.bottom - e.top);
    }
  }
  cairo_clip(cr_);
  // cairo_clip used the even-odd rule; later fills on this context expect the normal one.
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

Canvas::~Canvas() {
  if (cr_) cairo_destroy(cr_);
}

void Canvas::setColor(COLORREF color) const { setCairoColor(cr_, color); }

COLORREF brushColor(const DeviceContext& dc, HBRUSH brush, bool* hollow) {
  *hollow = false;
  // The stock DC_BRUSH has no colour of its own. It stands for the colour set by SetDCBrushColor,
  // so it is handled before the brush object is looked at.
  if (brush == reinterpret_cast<HBRUSH>(GetStockObject(DC_BRUSH))) return dc.state.dcBrushColor;
  auto b = gdiObjectAs<GdiBrush>(brush);
  // An unknown handle is treated like a null brush: the caller draws nothing.
  if (!b || b->brush.lbStyle == BS_NULL) {
    *hollow = true;
    return 0;
  }
  return b->brush.lbColor;
}

// Takes device coordinates, so callers convert first. The rectangle does not include its right and
// bottom edges.
void fillDeviceRect(DeviceContext& dc, const RECT& r, HBRUSH brush) {
  if (IsRectEmpty(&r)) return;
  Canvas canvas(dc);
  cairo_t* cr = canvas.get();
  if (!cr) return;
  auto b = gdiObjectAs<GdiBrush>(brush);
  if (b && b->brush.lbStyle == BS_PATTERN && b->pattern) {
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(b->pattern->surface.get());
    // The pattern is not moved to the rectangle, so its tiles start at the surface's origin and
    // neighbouring fills join without a seam.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, pattern);
    cairo_rectangle(cr, canvas.sx(r.left), canvas.sy(r.top), r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    return;
  }
  bool hollow;
  COLORREF color = brushColor(dc, brush, &hollow);
  if (hollow) return;
  canvas.setColor(color);
  cairo_rectangle(cr, canvas.sx(r.left), canvas.sy(r.top), r.right - r.left, r.bottom - r.top);
  cairo_fill(cr);
}

}  // namespace win32

using namespace win32;

HDC CreateCompatibleDC(HDC) {
  auto dc = std::make_shared<DeviceContext>();
  dc->memory = true;
  auto bitmap = makeBitmap(1, 1);
  // The stock mark keeps SelectObject from ever flagging this 1 by 1 placeholder as selected, so
  // it can always be put back. Callers do that before they delete their own bitmap.
  bitmap->stock = true;
  HBITMAP handle = reinterpret_cast<HBITMAP>(addGdiObject(bitmap));
  dc->state.bitmap = handle;
  dc->surface = bitmap->surface;
  dc->visible = RECT{0, 0, 1, 1};
  return addDC(dc);
}

HDC CreateDCA(LPCSTR, LPCSTR, LPCSTR, const void*) { return CreateCompatibleDC(nullptr); }

BOOL DeleteDC(HDC hdc) {
  if (!findDC(hdc)) return FALSE;
  releaseDC(hdc);
  return TRUE;
}

HWND WindowFromDC(HDC hdc) {
  auto dc = findDC(hdc);
  return dc ? dc->window : nullptr;
}

int SaveDC(HDC hdc) {
  auto dc = findDC(hdc);
  if (!dc) return 0;
  // Stores a full copy of the state. The returned level is the new depth, counted from 1, so 0 is
  // free to mean failure.
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int saved) {
  auto dc = findDC(hdc);
  if (!dc || dc->saved.empty()) return FALSE;
  int count = static_cast<int>(dc->saved.size());
  // A negative value counts back from the newest: with three levels, -1 gives 3 + -1 + 1 = 3 and
  // -3 gives 1. Zero stays 0 and is refused below.
  int level = saved < 0 ? count + saved + 1 : saved;
  if (level < 1 || level > count) return FALSE;
  DcState state = dc->saved[level - 1];
  // Drops the restored level and all levels above it; restoring level 2 of 3 leaves one.
  dc->saved.resize(level - 1);
  // The bitmap must go back through SelectObject, before the state is overwritten, since that also
  // moves the `selected` marks and switches the surface and visible area.
  if (dc->memory && state.bitmap != dc->state.bitmap) SelectObject(hdc, state.bitmap);
  HBITMAP bitmap = dc->state.bitmap;
  dc->state = state;
  // Keeps the handle that is really selected now. If SelectObject refused the saved bitmap,
  // copying its handle would make the state disagree with the surface.
  dc->state.bitmap = bitmap;
  return TRUE;
}

// The object's own type decides which slot changes, and the previous handle is returned so the
// caller can restore it. Null means that nothing was changed.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ handle) {
  auto dc = findDC(hdc);
  auto object = findGdiObject(handle);
  if (!dc || !object) return nullptr;
  DcState& s = dc->state;
  HGDIOBJ old = nullptr;
  switch (object->type()) {
    case OBJ_PEN: old = s.pen; s.pen = reinterpret_cast<HPEN>(handle); break;
    case OBJ_BRUSH: old = s.brush; s.brush = reinterpret_cast<HBRUSH>(handle); break;
    case OBJ_FONT: old = s.font; s.font = reinterpret_cast<HFONT>(handle); break;
    case OBJ_BITMAP: {
      // Bitmaps go only into memory DCs; the surface of any other DC is not the program's to
      // replace.
      if (!dc->memory) return nullptr;
      auto bitmap = std::static_pointer_cast<GdiBitmap>(object);
      // A bitmap can be in one DC at a time; selecting it again where it already is remains
      // allowed.
      if (bitmap->selected && handle != s.bitmap) return nullptr;
      // The old mark is cleared before the new one is set. In the other order, selecting the same
      // bitmap again would leave it unmarked.
      if (auto previous = gdiObjectAs<GdiBitmap>(s.bitmap)) previous->selected = false;
      old = s.bitmap;
      s.bitmap = reinterpret_cast<HBITMAP>(handle);
      bitmap->selected = !bitmap->stock;
      // Drawing goes to dc->surface and is limited by dc->visible, so both must follow the bitmap.
      dc->surface = bitmap->surface;
      dc->visible = RECT{0, 0, bitmap->width, bitmap->height};
      break;
    }
    case OBJ_REGION: {
      RECT box = std::static_pointer_cast<GdiRegion>(object)->rect;
      s.hasClip = true;
      s.clip = box;
      // For a region the result is a region type, not an earlier handle, so it must not be
      // selected back.
      return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(SIMPLEREGION));
    }
    default: return nullptr;
  }
  return old;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  auto dc = findDC(hdc);
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_PEN: return dc->state.pen;
    case OBJ_BRUSH: return dc->state.brush;
    case OBJ_FONT: return dc->state.font;
    case OBJ_BITMAP: return dc->state.bitmap;
    default: return nullptr;
  }
}

// Makes a getter and setter for one state field. The setter returns the earlier value, or
// `failure` for an unknown DC; values are stored without a range check. Because the fields lie in
// DcState, SaveDC and RestoreDC cover them.
#define DC_ATTRIBUTE(type, getter, setter, field, failure) \
  type getter(HDC hdc) {                                   \
    auto dc = findDC(hdc);                                 \
    return dc ? dc->state.field : failure;                 \
  }                                                        \
  type setter(HDC hdc, type value) {                       \
    auto dc = findDC(hdc);                                 \
    if (!dc) return failure;                               \
    type old = dc->state.field;                            \
    dc->state.field = value;                               \
    return old;                                            \
  }
DC_ATTRIBUTE(COLORREF, GetTextColor, SetTextColor, textColor, CLR_INVALID)
DC_ATTRIBUTE(COLORREF, GetBkColor, SetBkColor, bkColor, CLR_INVALID)
DC_ATTRIBUTE(int, GetBkMode, SetBkMode, bkMode, 0)
DC_ATTRIBUTE(int, GetROP2, SetROP2, rop2, 0)
DC_ATTRIBUTE(UINT, GetTextAlign, SetTextAlign, textAlign, GDI_ERROR)
#undef DC_ATTRIBUTE

COLORREF SetDCBrushColor(HDC hdc, COLORREF color) {
  auto dc = findDC(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF old = dc->state.dcBrushColor;
  dc->state.dcBrushColor = color;
  return old;
}

COLORREF SetDCPenColor(HDC hdc, COLORREF color) {
  auto dc = findDC(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF old = dc->state.dcPenColor;
  dc->state.dcPenColor = color;
  return old;
}

int SetTextCharacterExtra(HDC hdc, int extra) {
  auto dc = findDC(hdc);
  if (!dc) return 0x80000000;
  int old = dc->state.characterExtra;
  dc->state.characterExtra = extra;
  return old;
}

// The mode is not stored. blit always uses the nearest pixel, so COLORONCOLOR is reported as the
// earlier mode.
int SetStretchBltMode(HDC hdc, int) { return findDC(hdc) ? COLORONCOLOR : 0; }

int SetMapMode(HDC hdc, int mode) {
  auto dc = findDC(hdc);
  if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  int old = dc->state.mapMode;
  dc->state.mapMode = mode;
  // Runs after mapMode is set, because it reads it. It replaces the extents but leaves both
  // origins alone; a change from MM_TEXT to MM_ANISOTROPIC starts with extents of 1 by 1.
  applyMapMode(dc->state);
  return old;
}

int GetMapMode(HDC hdc) {
  auto dc = findDC(hdc);
  return dc ? dc->state.mapMode : 0;
}

namespace {
// Common frame of the origin and extent functions: finds the DC, then lets `change` report and
// modify. `old` is passed on even when null, so each callback tests it before writing.
template <typename T, typename F>
BOOL updatePair(HDC hdc, T* old, F change) {
  auto dc = findDC(hdc);
  if (!dc) return FALSE;
  change(*dc, old);
  return TRUE;
}
}  // namespace

BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT old) {
  // The earlier value is written out before the new one is stored; the setters below keep the same
  // order.
  return updatePair(hdc, old, [&](DeviceContext& dc, LPPOINT o) { if (o) *o = dc.state.windowOrg; dc.state.windowOrg = {x, y}; });
}
BOOL GetWindowOrgEx(HDC hdc, LPPOINT origin) {
  return updatePair(hdc, origin, [&](DeviceContext& dc, LPPOINT o) { if (o) *o = dc.state.windowOrg; });
}
BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old) {
  return updatePair(hdc, old, [&](DeviceContext& dc, LPPOINT o) { if (o) *o = dc.state.viewportOrg; dc.state.viewportOrg = {x, y}; });
}
BOOL GetViewportOrgEx(HDC hdc, LPPOINT origin) {
  return updatePair(hdc, origin, [&](DeviceContext& dc, LPPOINT o) { if (o) *o = dc.state.viewportOrg; });
}
BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT old) {
  return updatePair(hdc, old, [&](DeviceContext& dc, LPPOINT o) {
    if (o) *o = dc.state.viewportOrg;
    dc.state.viewportOrg.x += dx;
    dc.state.viewportOrg.y += dy;
  });
}
BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT old) {
  return updatePair(hdc, old, [&](DeviceContext& dc, LPPOINT o) {
    if (o) *o = dc.state.windowOrg;
    dc.state.windowOrg.x += dx;
    dc.state.windowOrg.y += dy;
  });
}
BOOL SetWindowExtEx(HDC hdc, int x, int y, LPSIZE old) {
  return updatePair(hdc, old, [&](DeviceContext& dc, LPSIZE o) {
    if (o) *o = dc.state.windowExt;
    // The extents can be set only in the two free modes. Zeros are ignored because toDevice and
    // toLogical divide by these values. The call still returns TRUE and reports the extent in
    // force.
    if ((dc.state.mapMode == MM_ISOTROPIC || dc.state.mapMode == MM_ANISOTROPIC) && x && y) dc.state.windowExt = {x, y};
  });
}
BOOL GetWindowExtEx(HDC hdc, LPSIZE extent) {
  return updatePair(hdc, extent, [&](DeviceContext& dc, LPSIZE o) { if (o) *o = dc.state.windowExt; });
}
BOOL SetViewportExtEx(HDC hdc, int x, int y, LPSIZE old) {
  return updatePair(hdc, old, [&](DeviceContext& dc, LPSIZE o) {
    if (o) *o = dc.state.viewportExt;
    if ((dc.state.mapMode == MM_ISOTROPIC || dc.state.mapMode == MM_ANISOTROPIC) && x && y) dc.state.viewportExt = {x, y};
  });
}
BOOL GetViewportExtEx(HDC hdc, LPSIZE extent) {
  return updatePair(hdc, extent, [&](DeviceContext& dc, LPSIZE o) { if (o) *o = dc.state.viewportExt; });
}

BOOL LPtoDP(HDC hdc, LPPOINT points, int count) {
  auto dc = findDC(hdc);
  if (!dc || !points) return FALSE;
  // Converts in place; a count of 0 or less changes nothing and still succeeds.
  for (int i = 0; i < count; ++i) points[i] = toDevice(*dc, points[i].x, points[i].y);
  return TRUE;
}

BOOL DPtoLP(HDC hdc, LPPOINT points, int count) {
  auto dc = findDC(hdc);
  if (!dc || !points) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = toLogical(*dc, points[i].x, points[i].y);
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, LPPOINT point) {
  auto dc = findDC(hdc);
  if (!dc || !point) return FALSE;
  *point = dc->state.position;
  return TRUE;
}

// The region is taken as device coordinates and its rectangle is copied, so changing or deleting
// the region later does not affect the DC. A null region removes the clip rectangle.
int SelectClipRgn(HDC hdc, HRGN region) {
  auto dc = findDC(hdc);
  if (!dc) return ERROR;
  if (!region) {
    dc->state.hasClip = false;
    return SIMPLEREGION;
  }
  auto r = gdiObjectAs<GdiRegion>(region);
  if (!r) return ERROR;
  dc->state.hasClip = true;
  dc->state.clip = r->rect;
  return IsRectEmpty(&r->rect) ? NULLREGION : SIMPLEREGION;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  auto dc = findDC(hdc);
  if (!dc) return ERROR;
  // The clip is kept in device coordinates, so a later change of mapping mode or origin does not
  // move it.
  RECT r = toDevice(*dc, RECT{left, top, right, bottom});
  // Without hasClip the stored rectangle has no meaning, so the first call sets it and only later
  // calls intersect. The clip can therefore shrink but not grow here.
  if (dc->state.hasClip) IntersectRect(&dc->state.clip, &dc->state.clip, &r);
  else dc->state.clip = r;
  dc->state.hasClip = true;
  return IsRectEmpty(&dc->state.clip) ? NULLREGION : SIMPLEREGION;
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
  auto dc = findDC(hdc);
  if (!dc) return ERROR;
  // Exclusions are collected in a list next to the state, and Canvas cuts them out whenever
  // something is drawn.
  dc->excluded.push_back(toDevice(*dc, RECT{left, top, right, bottom}));
  return COMPLEXREGION;
}

int GetClipBox(HDC hdc, LPRECT rect) {
  auto dc = findDC(hdc);
  if (!dc || !rect) return ERROR;
  RECT clip = dc->visible;
  if (dc->state.hasClip) IntersectRect(&clip, &clip, &dc->state.clip);
  POINT a = toLogical(*dc, clip.left, clip.top), b = toLogical(*dc, clip.right, clip.bottom);
  *rect = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  // When y grows upwards the top is the larger value, so the corners stay unsorted: a 96 by 96
  // pixel area in MM_LOENGLISH is {0, 0, 100, -100}.
  if (dc->state.mapMode != MM_TEXT && dc->state.viewportExt.cy < 0) *rect = RECT{a.x, a.y, b.x, b.y};
  // Emptiness is judged on the device rectangle, since the flipped logical one would look empty to
  // IsRectEmpty.
  return IsRectEmpty(&clip) ? NULLREGION : SIMPLEREGION;
}

BOOL RectVisible(HDC hdc, const RECT* rect) {
  auto dc = findDC(hdc);
  if (!dc || !rect) return FALSE;
  // The rectangle is mapped to device pixels first, because the visible area and the clip are kept
  // there. A partial overlap is enough for TRUE.
  RECT clip = dc->visible, r = toDevice(*dc, *rect), overlap;
  if (dc->state.hasClip) IntersectRect(&clip, &clip, &dc->state.clip);
  return IntersectRect(&overlap, &clip, &r);
}

BOOL PtVisible(HDC hdc, int x, int y) {
  RECT r{x, y, x + 1, y + 1};
  return RectVisible(hdc, &r);
}

// Describes one fixed screen, whatever the DC. The values fit together: 1024 pixels at 96 per inch
// are 270.9 mm, reported as 271, and 768 are 203. A change to the 96 must also be made in
// applyMapMode.
int GetDeviceCaps(HDC hdc, int index) {
  if (!findDC(hdc)) return 0;
  switch (index) {
    case HORZRES: return 1024;
    case VERTRES: return 768;
    case HORZSIZE: return 271;
    case VERTSIZE: return 203;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case ASPECTX:
    case ASPECTY: return 36;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    default: return 0;
  }
}
