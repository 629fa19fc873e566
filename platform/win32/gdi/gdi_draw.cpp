// Lines, shapes, fills, 3-D edges and frame controls, pixel-exact for the axis-aligned cases
// the controls use (a 1-pixel line is a filled 1-pixel rectangle, ends excluded as on Windows).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gdi_objects.h"

namespace win32 {
namespace {

// Turns GDI drawing calls into cairo operations on the surface behind a device context. A public
// call looks up its DC, maps logical coordinates to device ones with toDevice, and hands the
// result to a helper that opens a Canvas; canvas.sx and canvas.sy then shift device coordinates to
// surface ones. Straight edges and fills go out as whole-pixel rectangles, while polygons, rounded
// boxes and ellipses build a cairo path that is filled and then outlined. Pen, brush, raster mode
// and current position are read from dc.state on each call. An unknown DC handle makes a call
// return its failure value.
HBRUSH resolveBrush(HBRUSH brush) {
  uintptr_t value = reinterpret_cast<uintptr_t>(brush);
  // A brush argument may be a system colour index plus one instead of a handle: COLOR_WINDOW is 5,
  // so the value 6 becomes GetSysColorBrush(5). Zero is kept out of the range, so a null brush
  // passes through unchanged.
  if (value > 0 && value <= COLOR_GRADIENTINACTIVECAPTION + 1) return GetSysColorBrush(static_cast<int>(value - 1));
  return brush;
}

// The selected pen in device terms. When visible is false the other fields carry no meaning; when
// it is true, width is at least one pixel.
struct PenInfo {
  bool visible;
  COLORREF color;
  int width;
  int style;
};

// The DC_PEN test compares handles and comes first, because that pen's colour lives in the DC
// state and not in the shared stock object. A handle that does not resolve to a pen counts as
// invisible, just like PS_NULL.
PenInfo penOf(const DeviceContext& dc) {
  if (dc.state.pen == reinterpret_cast<HPEN>(GetStockObject(DC_PEN))) return {true, dc.state.dcPenColor, 1, PS_SOLID};
  auto pen = gdiObjectAs<GdiPen>(dc.state.pen);
  if (!pen || (pen->pen.lopnStyle & PS_STYLE_MASK) == PS_NULL) return {false, 0, 0, PS_NULL};
  // Width follows the horizontal scale alone. A width of 3 at scale 0.5 is 1.5 and rounds to 2,
  // while a width of 0 is raised to one pixel.
  int width = std::max(1, static_cast<int>(std::lround(pen->pen.lopnWidth.x * deviceScaleX(dc))));
  return {true, pen->pen.lopnColor, width, static_cast<int>(pen->pen.lopnStyle & PS_STYLE_MASK)};
}

// Maps the ROP2 mode to a cairo operator and may replace the colour, so callers must set the
// source colour afterwards. DIFFERENCE stores |source - destination| per channel: with white, 0x30
// becomes 0xCF and a second pass brings 0x30 back. Modes not listed keep the pen colour and the
// current operator.
void setOperator(cairo_t* cr, const DeviceContext& dc, COLORREF& color) {
  switch (dc.state.rop2) {
    case R2_NOT:
      cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
      color = 0xFFFFFF;
      break;
    case R2_XORPEN:
      cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
      break;
    case R2_BLACK: color = 0; break;
    case R2_WHITE: color = 0xFFFFFF; break;
    default: break;
  }
}

// A device-space line from a to b, b excluded.
void strokeLine(DeviceContext& dc, POINT a, POINT b) {
  PenInfo pen = penOf(dc);
  // R2_NOP leaves the destination untouched, so it is settled here; setOperator has no case for
  // it.
  if (!pen.visible || dc.state.rop2 == R2_NOP) return;
  Canvas canvas(dc);
  cairo_t* cr = canvas.get();
  if (!cr) return;
  COLORREF color = pen.color;
  setOperator(cr, dc, color);
  canvas.setColor(color);
  // Only one-pixel pens get a dash pattern; a wider styled pen is stroked unbroken by the general
  // path at the end. PS_DOT alternates one pixel on and one off, other styles six on and two off.
  if (pen.style != PS_SOLID && pen.width == 1) {
    double dashes[] = {pen.style == PS_DOT ? 1.0 : 6.0, pen.style == PS_DOT ? 1.0 : 2.0};
    cairo_set_dash(cr, dashes, 2, 0);
  }
  // Centres the thickness on the line: width 3 covers one pixel on either side, and width 2 puts
  // its extra pixel above or to the left.
  int half = pen.width / 2;
  if (a.y == b.y && pen.style == PS_SOLID) {
    LONG left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    // The span is half open, so a leftward line must move by one to keep its start and drop its
    // end. From 10 to 5, [5,10) becomes [6,11), which paints pixels 6 to 10. Equal end points give
    // an empty span and paint nothing.
    if (b.x < a.x) ++left, ++right;
    cairo_rectangle(cr, canvas.sx(left), canvas.sy(a.y - half), right - left, pen.width);
    cairo_fill(cr);
    return;
  }
  if (a.x == b.x && pen.style == PS_SOLID) {
    LONG top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    // The same shift for an upward line, so that the starting pixel is painted and the end pixel
    // is not.
    if (b.y < a.y) ++top, ++bottom;
    cairo_rectangle(cr, canvas.sx(a.x - half), canvas.sy(top), pen.width, bottom - top);
    cairo_fill(cr);
    return;
  }
  // Slanted and styled lines are stroked by cairo. The half-pixel offsets run the stroke through
  // pixel centres; on whole coordinates a one-pixel line would straddle two rows or columns. Butt
  // caps keep it from reaching past its ends.
  cairo_set_line_width(cr, pen.width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, canvas.sx(a.x) + 0.5, canvas.sy(a.y) + 0.5);
  cairo_line_to(cr, canvas.sx(b.x) + 0.5, canvas.sy(b.y) + 0.5);
  cairo_stroke(cr);
}

// Expects device coordinates with right and bottom excluded. It does not consult the ROP2 mode, so
// a caller that needs one has to set up its own Canvas.
void fillRectColor(DeviceContext& dc, const RECT& r, COLORREF color) {
  if (IsRectEmpty(&r)) return;
  Canvas canvas(dc);
  if (!canvas.get()) return;
  canvas.setColor(color);
  cairo_rectangle(canvas.get(), canvas.sx(r.left), canvas.sy(r.top), r.right - r.left, r.bottom - r.top);
  cairo_fill(canvas.get());
}

// Fills or strokes a closed path built by `path` in surface coordinates.
template <typename Path>
void shape(DeviceContext& dc, Path path) {
  Canvas canvas(dc);
  cairo_t* cr = canvas.get();
  if (!cr) return;
  bool hollow;
  // A hollow brush skips the fill but not the outline, so the flag has to be read before the
  // colour is used.
  COLORREF fill = brushColor(dc, dc.state.brush, &hollow);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  path(canvas);
  if (!hollow) {
    canvas.setColor(fill);
    // Keeps the path so that the pen can outline the same shape. The fill comes first because the
    // inner half of the stroke lies over it.
    cairo_fill_preserve(cr);
  }
  PenInfo pen = penOf(dc);
  if (pen.visible) {
    canvas.setColor(pen.color);
    cairo_set_line_width(cr, pen.width);
    cairo_stroke(cr);
  }
  // With an invisible pen nothing has consumed the path after the preserving fill, so it is
  // dropped here.
  cairo_new_path(cr);
}

// Draws one-pixel strips just inside r for the sides named in flags. Bottom and right come last
// and win the shared corners: on a 10 by 10 box, pixels (9,0) and (0,9) take the bottomRight
// colour. Changing the order changes how bevels look.
void edgeRing(DeviceContext& dc, const RECT& r, UINT flags, COLORREF topLeft, COLORREF bottomRight) {
  if (flags & BF_TOP) fillRectColor(dc, RECT{r.left, r.top, r.right, r.top + 1}, topLeft);
  if (flags & BF_LEFT) fillRectColor(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, topLeft);
  if (flags & BF_BOTTOM) fillRectColor(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  if (flags & BF_RIGHT) fillRectColor(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

// The three points are fractions of the box, so the mark scales with it while the stroke stays 2
// pixels wide. In a 16 by 16 box they fall at (3.52, 8), (6.72, 11.52) and (12.48, 4.48).
void drawCheckMark(DeviceContext& dc, const RECT& box, COLORREF color) {
  Canvas canvas(dc);
  cairo_t* cr = canvas.get();
  if (!cr) return;
  canvas.setColor(color);
  double x = canvas.sx(box.left), y = canvas.sy(box.top);
  double w = box.right - box.left, h = box.bottom - box.top;
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, x + w * 0.22, y + h * 0.5);
  cairo_line_to(cr, x + w * 0.42, y + h * 0.72);
  cairo_line_to(cr, x + w * 0.78, y + h * 0.28);
  cairo_stroke(cr);
}

void drawArrow(DeviceContext& dc, const RECT& box, int direction, COLORREF color) {
  Canvas canvas(dc);
  cairo_t* cr = canvas.get();
  if (!cr) return;
  canvas.setColor(color);
  double cx = canvas.sx(box.left) + (box.right - box.left) / 2.0, cy = canvas.sy(box.top) + (box.bottom - box.top) / 2.0;
  // Half the arrow's base: a quarter of the shorter side, but at least 2 so that small buttons
  // still show an arrow. A 16 by 16 box gives 4, a triangle 8 wide and 4 deep.
  double s = std::max(2.0, std::min(box.right - box.left, box.bottom - box.top) / 4.0);
  switch (direction) {
    case DFCS_SCROLLUP:
      cairo_move_to(cr, cx - s, cy + s / 2); cairo_line_to(cr, cx + s, cy + s / 2); cairo_line_to(cr, cx, cy - s / 2);
      break;
    case DFCS_SCROLLLEFT:
      cairo_move_to(cr, cx + s / 2, cy - s); cairo_line_to(cr, cx + s / 2, cy + s); cairo_line_to(cr, cx - s / 2, cy);
      break;
    case DFCS_SCROLLRIGHT:
      cairo_move_to(cr, cx - s / 2, cy - s); cairo_line_to(cr, cx - s / 2, cy + s); cairo_line_to(cr, cx + s / 2, cy);
      break;
    // DFCS_SCROLLDOWN lands here, as does any value without a case of its own.
    default:
      cairo_move_to(cr, cx - s, cy - s / 2); cairo_line_to(cr, cx + s, cy - s / 2); cairo_line_to(cr, cx, cy + s / 2);
      break;
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

}  // namespace
}  // namespace win32

using namespace win32;

// Multiplies in 64 bits, so the product of two ints cannot overflow, and rounds halves away from
// zero: 5 * 1 / 2 gives 3 and -7 * 1 / 2 gives -4. A zero denominator or a result outside int
// gives -1, which can also be a genuine result.
int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  long long product = static_cast<long long>(number) * numerator;
  long long half = std::llabs(denominator) / 2;
  // Rounding is done on absolute values and the sign is put back afterwards, since integer
  // division truncates toward zero and adding half to a negative product would round the wrong
  // way.
  long long result = (product >= 0) == (denominator > 0) ? (std::llabs(product) + half) / std::llabs(denominator)
                                                         : -((std::llabs(product) + half) / std::llabs(denominator));
  if (result > INT32_MAX || result < INT32_MIN) return -1;
  return static_cast<int>(result);
}

// The position is kept in logical units and converted only when a line is drawn, so a mapping
// change in between affects where that line starts.
BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old) {
  auto dc = findDC(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->state.position;
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  auto dc = findDC(hdc);
  if (!dc) return FALSE;
  POINT from = dc->state.position;
  strokeLine(*dc, toDevice(*dc, from.x, from.y), toDevice(*dc, x, y));
  // The position moves even when the pen is invisible or the mode is R2_NOP. The end pixel was
  // left out, so a following LineTo starts on it.
  dc->state.position = POINT{x, y};
  return TRUE;
}

// Neither reads nor moves the current position. Each segment leaves out its end, so joints are
// left to the next segment and the last point stays unpainted.
BOOL Polyline(HDC hdc, const POINT* points, int count) {
  auto dc = findDC(hdc);
  if (!dc || !points || count < 2) return FALSE;
  for (int i = 1; i < count; ++i)
    strokeLine(*dc, toDevice(*dc, points[i - 1].x, points[i - 1].y), toDevice(*dc, points[i].x, points[i].y));
  return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
  auto dc = findDC(hdc);
  if (!dc || !points || count < 2) return FALSE;
  shape(*dc, [&](Canvas& canvas) {
    for (int i = 0; i < count; ++i) {
      POINT p = toDevice(*dc, points[i].x, points[i].y);
      if (i == 0) cairo_move_to(canvas.get(), canvas.sx(p.x) + 0.5, canvas.sy(p.y) + 0.5);
      else cairo_line_to(canvas.get(), canvas.sx(p.x) + 0.5, canvas.sy(p.y) + 0.5);
    }
    // Joins the last point to the first, so callers need not repeat the starting point.
    cairo_close_path(canvas.get());
  });
  return TRUE;
}

// Built from strips and lines instead of shape(), which keeps the edges on whole pixels without
// smoothing.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  auto dc = findDC(hdc);
  if (!dc) return FALSE;
  RECT r = toDevice(*dc, RECT{left, top, right, bottom});
  PenInfo pen = penOf(*dc);
  bool hollow;
  COLORREF fill = brushColor(*dc, dc->state.brush, &hollow);
  if (!pen.visible) {
    // With no pen the filled area is one pixel smaller at the right and bottom, as on Windows: a
    // device box of 0,0,10,10 fills 9 by 9 pixels.
    if (!hollow) fillRectColor(*dc, RECT{r.left, r.top, r.right - 1, r.bottom - 1}, fill);
    return TRUE;
  }
  if (!hollow) fillDeviceRect(*dc, r, dc->state.brush);
  // A thick border grows inward as nested rings and stops once a ring would be empty. A 5 by 5 box
  // with a width of 10 gets three rings, for i = 0, 1 and 2.
  for (int i = 0; i < pen.width && r.right - r.left > 2 * i && r.bottom - r.top > 2 * i; ++i) {
    RECT ring{r.left + i, r.top + i, r.right - i, r.bottom - i};
    if (pen.style == PS_SOLID && dc->state.rop2 == R2_COPYPEN) {
      edgeRing(*dc, ring, BF_RECT, pen.color, pen.color);
    } else {
      // Corners are real pixels, hence the -1 on right and bottom. Each side omits its end and the
      // next begins there, so a one-pixel solid pen touches each corner of a ring at least two
      // pixels across once. An inverting mode depends on this, because a second touch would undo
      // the first.
      POINT corners[] = {{ring.left, ring.top}, {ring.right - 1, ring.top}, {ring.right - 1, ring.bottom - 1}, {ring.left, ring.bottom - 1}};
      for (int k = 0; k < 4; ++k) strokeLine(*dc, corners[k], corners[(k + 1) % 4]);
    }
  }
  return TRUE;
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
  auto dc = findDC(hdc);
  if (!dc) return FALSE;
  RECT r = toDevice(*dc, RECT{left, top, right, bottom});
  double rx = width * deviceScaleX(*dc) / 2, ry = height * deviceScaleY(*dc) / 2;
  shape(*dc, [&](Canvas& c) {
    cairo_t* cr = c.get();
    // The outline runs through pixel centres, which makes it one pixel shorter than the box in
    // each direction.
    double x = c.sx(r.left) + 0.5, y = c.sy(r.top) + 0.5, w = r.right - r.left - 1, h = r.bottom - r.top - 1;
    // Corners are circular, so the smaller of the two radii wins and neither may exceed half a
    // side. A corner size of 20 by 10 at scale 1 gives a radius of 5 in a large enough box;
    // negative values are raised to 0, for square corners.
    double radius = std::max(0.0, std::min({rx, ry, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    // The arcs run clockwise from the top right. Cairo links each arc to the previous end point
    // with a line, and that supplies the straight sides, so the order matters.
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
  });
  return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  auto dc = findDC(hdc);
  if (!dc) return FALSE;
  RECT r = toDevice(*dc, RECT{left, top, right, bottom});
  shape(*dc, [&](Canvas& c) {
    cairo_t* cr = c.get();
    double w = r.right - r.left - 1, h = r.bottom - r.top - 1;
    // Leaves the path empty, so shape() paints nothing. Scaling by zero would put the cairo
    // context into an error state.
    if (w <= 0 || h <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, c.sx(r.left) + 0.5 + w / 2, c.sy(r.top) + 0.5 + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Undoes the scaling before shape() strokes, otherwise the pen would be stretched with the
    // ellipse. The path itself survives the restore.
    cairo_restore(cr);
  });
  return TRUE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  auto dc = findDC(hdc);
  if (!dc || !rect) return 0;
  fillDeviceRect(*dc, toDevice(*dc, *rect), resolveBrush(brush));
  return 1;
}

// The border is one device pixel thick whatever the mapping scale. An empty rectangle paints
// nothing but still counts as success.
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  auto dc = findDC(hdc);
  if (!dc || !rect) return 0;
  RECT r = toDevice(*dc, *rect);
  if (IsRectEmpty(&r)) return 1;
  brush = resolveBrush(brush);
  fillDeviceRect(*dc, RECT{r.left, r.top, r.right, r.top + 1}, brush);
  fillDeviceRect(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, brush);
  fillDeviceRect(*dc, RECT{r.left, r.top, r.left + 1, r.bottom}, brush);
  fillDeviceRect(*dc, RECT{r.right - 1, r.top, r.right, r.bottom}, brush);
  return 1;
}

// Subtracting from white inverts each channel, so a second call on the same rectangle restores it.
BOOL InvertRect(HDC hdc, const RECT* rect) {
  auto dc = findDC(hdc);
  if (!dc || !rect) return FALSE;
  RECT r = toDevice(*dc, *rect);
  Canvas canvas(*dc);
  if (!canvas.get()) return FALSE;
  cairo_set_operator(canvas.get(), CAIRO_OPERATOR_DIFFERENCE);
  cairo_set_source_rgb(canvas.get(), 1, 1, 1);
  cairo_rectangle(canvas.get(), canvas.sx(r.left), canvas.sy(r.top), r.right - r.left, r.bottom - r.top);
  cairo_fill(canvas.get());
  return TRUE;
}

BOOL DrawFocusRect(HDC hdc, const RECT* rect) {
  auto dc = findDC(hdc);
  if (!dc || !rect) return FALSE;
  RECT r = toDevice(*dc, *rect);
  if (IsRectEmpty(&r)) return TRUE;
  Canvas canvas(*dc);
  cairo_t* cr = canvas.get();
  if (!cr) return FALSE;
  // A dotted frame drawn by inverting every other pixel, so that drawing it twice removes it.
  cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
  cairo_set_source_rgb(cr, 1, 1, 1);
  for (LONG x = r.left; x < r.right; x += 2) {
    cairo_rectangle(cr, canvas.sx(x), canvas.sy(r.top), 1, 1);
    if (r.bottom - 1 > r.top) cairo_rectangle(cr, canvas.sx(x + ((r.bottom - 1 - r.top) & 1)), canvas.sy(r.bottom - 1), 1, 1);
  }
  // Starts two rows down: the top row already holds the corner pixel, and the pixel below that
  // must stay off for the dots to alternate.
  for (LONG y = r.top + 2; y < r.bottom - 1; y += 2) {
    cairo_rectangle(cr, canvas.sx(r.left), canvas.sy(y), 1, 1);
    if (r.right - 1 > r.left) cairo_rectangle(cr, canvas.sx(r.right - 1), canvas.sy(y + ((r.right - 1 - r.left) & 1)), 1, 1);
  }
  // All dots are filled in one go. With cairo's default winding rule, dots that overlap in a
  // single path are inverted once, not twice.
  cairo_fill(cr);
  return TRUE;
}

// Works from outside in: outer ring, inner ring, middle, then the optional write-back. Rings are
// one device pixel thick at any scale because the rectangle is converted first.
BOOL DrawEdge(HDC hdc, LPRECT rect, UINT edge, UINT flags) {
  auto dc = findDC(hdc);
  if (!dc || !rect) return FALSE;
  RECT r = toDevice(*dc, *rect);
  bool flat = flags & (BF_FLAT | BF_MONO);
  COLORREF light = GetSysColor(COLOR_3DLIGHT), hilight = GetSysColor(COLOR_3DHILIGHT);
  COLORREF shadow = GetSysColor(COLOR_3DSHADOW), dark = GetSysColor(COLOR_3DDKSHADOW);
  int rings = 0;
  if (edge & BDR_OUTER) {
    COLORREF tl, br;
    if (flat) tl = br = (flags & BF_MONO) ? GetSysColor(COLOR_WINDOWFRAME) : shadow;
    else if (edge & BDR_RAISEDOUTER) tl = light, br = dark;
    else tl = shadow, br = hilight;
    edgeRing(*dc, r, flags, tl, br);
    ++rings;
  }
  RECT inner = r;
  // Shrinks only the sides that were drawn, so an omitted side leaves the inner ring and the
  // middle flush with the original boundary.
  if (rings) {
    if (flags & BF_LEFT) ++inner.left;
    if (flags & BF_TOP) ++inner.top;
    if (flags & BF_RIGHT) --inner.right;
    if (flags & BF_BOTTOM) --inner.bottom;
  }
  if (edge & BDR_INNER) {
    COLORREF tl, br;
    if (flat) tl = br = GetSysColor(COLOR_3DFACE);
    else if (edge & BDR_RAISEDINNER) tl = hilight, br = shadow;
    else tl = dark, br = light;
    edgeRing(*dc, inner, flags, tl, br);
    if (flags & BF_LEFT) ++inner.left;
    if (flags & BF_TOP) ++inner.top;
    if (flags & BF_RIGHT) --inner.right;
    if (flags & BF_BOTTOM) --inner.bottom;
  }
  if (flags & BF_MIDDLE) fillRectColor(*dc, inner, GetSysColor(COLOR_3DFACE));
  // Hands the remaining interior back in logical units. EDGE_RAISED with BF_RECT on 0,0,100,50 at
  // scale 1 returns 2,2,98,48.
  if (flags & BF_ADJUST) {
    POINT a = toLogical(*dc, inner.left, inner.top), b = toLogical(*dc, inner.right, inner.bottom);
    *rect = RECT{a.x, a.y, b.x, b.y};
  }
  return TRUE;
}

BOOL DrawFrameControl(HDC hdc, LPRECT rect, UINT type, UINT state) {
  auto dc = findDC(hdc);
  if (!dc || !rect) return FALSE;
  // A logical copy, so the caller's rectangle is not changed. DrawEdge converts it itself, while
  // the fill, check mark and arrow helpers need it passed through toDevice first.
  RECT r = *rect;
  bool inactive = state & DFCS_INACTIVE;
  COLORREF mark = GetSysColor(inactive ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
  switch (type) {
    case DFC_BUTTON:
      // The low byte selects the kind of control and the higher bits are state flags, so it has to
      // be masked before comparing.
      if ((state & 0xFF) == DFCS_BUTTONCHECK) {
        fillRectColor(*dc, toDevice(*dc, r), GetSysColor(inactive || (state & DFCS_PUSHED) ? COLOR_3DFACE : COLOR_WINDOW));
        DrawEdge(hdc, &r, EDGE_SUNKEN, BF_RECT);
        if (state & DFCS_CHECKED) drawCheckMark(*dc, toDevice(*dc, r), mark);
      } else if ((state & 0xFF) == DFCS_BUTTONRADIO) {
        RECT d = toDevice(*dc, r);
        Canvas canvas(*dc);
        cairo_t* cr = canvas.get();
        if (!cr) return FALSE;
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
        double cx = canvas.sx(d.left) + (d.right - d.left) / 2.0, cy = canvas.sy(d.top) + (d.bottom - d.top) / 2.0;
        // The half pixel keeps the one-pixel outline inside the box: a 13 by 13 box gives a radius
        // of 6, and the stroke reaches 6.5.
        double radius = std::min(d.right - d.left, d.bottom - d.top) / 2.0 - 0.5;
        cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
        canvas.setColor(GetSysColor(inactive ? COLOR_3DFACE : COLOR_WINDOW));
        cairo_fill_preserve(cr);
        canvas.setColor(GetSysColor(COLOR_3DSHADOW));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (state & DFCS_CHECKED) {
          cairo_arc(cr, cx, cy, radius / 2.5, 0, 2 * M_PI);
          canvas.setColor(mark);
          cairo_fill(cr);
        }
      } else {
        fillRectColor(*dc, toDevice(*dc, r), GetSysColor(COLOR_3DFACE));
        DrawEdge(hdc, &r, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
      }
      return TRUE;
    case DFC_SCROLL: {
      fillRectColor(*dc, toDevice(*dc, r), GetSysColor(COLOR_3DFACE));
      // A pressed button gets a single sunken ring where a released one has two raised rings.
      DrawEdge(hdc, &r, (state & DFCS_PUSHED) ? BDR_SUNKENOUTER : EDGE_RAISED, BF_RECT | ((state & DFCS_FLAT) ? BF_FLAT : 0));
      // A combo box button shows the same arrow as scrolling down.
      int direction = (state & 0xFF) == DFCS_SCROLLCOMBOBOX ? DFCS_SCROLLDOWN : static_cast<int>(state & 0xFF);
      drawArrow(*dc, toDevice(*dc, r), direction, mark);
      return TRUE;
    }
    case DFC_CAPTION: {
      fillRectColor(*dc, toDevice(*dc, r), GetSysColor(COLOR_3DFACE));
      DrawEdge(hdc, &r, EDGE_RAISED, BF_RECT);
      RECT d = toDevice(*dc, r);
      // The rectangle is already in device units, so the margins are real pixels. A 16 by 14
      // button leaves an 8 by 8 area for the cross.
      InflateRect(&d, -4, -3);
      Canvas canvas(*dc);
      if (!canvas.get()) return FALSE;
      canvas.setColor(mark);
      cairo_set_antialias(canvas.get(), CAIRO_ANTIALIAS_DEFAULT);
      cairo_set_line_width(canvas.get(), 1.5);
      cairo_move_to(canvas.get(), canvas.sx(d.left), canvas.sy(d.top));
      cairo_line_to(canvas.get(), canvas.sx(d.right), canvas.sy(d.bottom));
      cairo_move_to(canvas.get(), canvas.sx(d.right), canvas.sy(d.top));
      cairo_line_to(canvas.get(), canvas.sx(d.left), canvas.sy(d.bottom));
      cairo_stroke(canvas.get());
      return TRUE;
    }
    default:
      return FALSE;
  }
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
  auto dc = findDC(hdc);
  if (!dc) return FALSE;
  RECT r = toDevice(*dc, RECT{x, y, x + width, y + height});
  switch (rop) {
    case BLACKNESS: fillRectColor(*dc, r, 0); return TRUE;
    case WHITENESS: fillRectColor(*dc, r, 0xFFFFFF); return TRUE;
    case DSTINVERT:
    case PATINVERT: {
      Canvas canvas(*dc);
      if (!canvas.get()) return FALSE;
      cairo_set_operator(canvas.get(), CAIRO_OPERATOR_DIFFERENCE);
      bool hollow;
      // White turns the difference into a plain inversion; PATINVERT uses the brush colour
      // instead.
      COLORREF color = rop == DSTINVERT ? 0xFFFFFF : brushColor(*dc, dc->state.brush, &hollow);
      canvas.setColor(color);
      cairo_rectangle(canvas.get(), canvas.sx(r.left), canvas.sy(r.top), r.right - r.left, r.bottom - r.top);
      cairo_fill(canvas.get());
      return TRUE;
    }
    // Other raster codes, PATCOPY among them, paint with the selected brush.
    default: fillDeviceRect(*dc, r, dc->state.brush); return TRUE;
  }
}

// Returns the requested colour, not the one stored; CLR_INVALID reports only an unknown DC.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  auto dc = findDC(hdc);
  if (!dc) return CLR_INVALID;
  POINT p = toDevice(*dc, x, y);
  fillRectColor(*dc, RECT{p.x, p.y, p.x + 1, p.y + 1}, color);
  return color;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  auto dc = findDC(hdc);
  if (!dc || !dc->surface) return CLR_INVALID;
  POINT p = toDevice(*dc, x, y);
  if (!PtInRect(&dc->visible, p)) return CLR_INVALID;
  cairo_surface_t* s = dc->surface.get();
  // Cairo may hold pending drawing, so it must be flushed before the pixel memory is read
  // directly.
  cairo_surface_flush(s);
  int sx = p.x + dc->origin.x, sy = p.y + dc->origin.y;
  // The raw read below has no bounds check of its own, so the shifted point must be tested against
  // the surface size.
  if (sx < 0 || sy < 0 || sx >= cairo_image_surface_get_width(s) || sy >= cairo_image_surface_get_height(s)) return CLR_INVALID;
  const uint8_t* row = cairo_image_surface_get_data(s) + sy * cairo_image_surface_get_stride(s);
  uint32_t pixel;
  memcpy(&pixel, row + sx * 4, 4);
  // The surface word holds red in the high byte of its colour part while a COLORREF holds it in
  // the lowest: 0xFF8000 is returned as 0x0080FF.
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

BOOL DrawIcon(HDC hdc, int, int, HICON) { return findDC(hdc) ? TRUE : FALSE; }
BOOL DrawIconEx(HDC hdc, int, int, HICON, int, int, UINT, HBRUSH, UINT) { return findDC(hdc) ? TRUE : FALSE; }
