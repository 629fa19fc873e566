// Inside GDI: the objects behind HPEN, HBRUSH, HFONT, HBITMAP and HRGN, and the device
// context behind HDC, with the helpers that turn them into cairo and pango calls.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "wingdi.h"

namespace win32 {

struct GdiObject {
  virtual ~GdiObject() = default;
  virtual DWORD type() const = 0;
  bool stock = false;
};

struct GdiPen : GdiObject {
  LOGPEN pen{};
  DWORD type() const override { return OBJ_PEN; }
};

struct GdiBitmap;

struct GdiBrush : GdiObject {
  LOGBRUSH brush{};
  std::shared_ptr<GdiBitmap> pattern;
  DWORD type() const override { return OBJ_BRUSH; }
};

struct GdiFont : GdiObject {
  LOGFONTA logFont{};
  DWORD type() const override { return OBJ_FONT; }
};

struct GdiBitmap : GdiObject {
  std::shared_ptr<cairo_surface_t> surface;  // CAIRO_FORMAT_RGB24 or ARGB32
  int width = 0;
  int height = 0;
  int bitsPerPixel = 32;
  std::vector<uint8_t> dibBits;  // CreateDIBSection's memory, copied to the surface on use
  bool selected = false;
  DWORD type() const override { return OBJ_BITMAP; }
};

struct GdiRegion : GdiObject {
  RECT rect{};
  DWORD type() const override { return OBJ_REGION; }
};

// GDI object and DC handles carry a tag in the top two of their 32 bits, which the tables' own
// handles never reach (they would need 16,384 slots), so that neither kind ever equals a
// window handle or one of the other kind.
constexpr uintptr_t kHandleTagMask = 0xC0000000u;
constexpr uintptr_t kGdiObjectTag = 0x80000000u;
constexpr uintptr_t kDcTag = 0x40000000u;

HGDIOBJ addGdiObject(std::shared_ptr<GdiObject> object);
std::shared_ptr<GdiObject> findGdiObject(HGDIOBJ handle);
template <typename T>
std::shared_ptr<T> gdiObjectAs(HGDIOBJ handle) {
  return std::dynamic_pointer_cast<T>(findGdiObject(handle));
}

std::shared_ptr<cairo_surface_t> makeSurface(int width, int height);
// A bitmap decoded from the bytes of a .bmp file; null when they are not one.
HBITMAP bitmapFromBmpFile(const std::vector<uint8_t>& file);
std::shared_ptr<GdiBitmap> makeBitmap(int width, int height);

struct DcState {
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;
  COLORREF textColor = 0x000000;
  COLORREF bkColor = 0xFFFFFF;
  COLORREF dcBrushColor = 0xFFFFFF;
  COLORREF dcPenColor = 0x000000;
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  UINT textAlign = TA_LEFT | TA_TOP;
  int mapMode = MM_TEXT;
  POINT windowOrg{0, 0};
  POINT viewportOrg{0, 0};
  SIZE windowExt{1, 1};
  SIZE viewportExt{1, 1};
  POINT position{0, 0};
  bool hasClip = false;
  RECT clip{};  // device coordinates
  int characterExtra = 0;
};

struct DeviceContext {
  HWND window = nullptr;
  bool memory = false;
  bool info = false;  // a DC that only measures
  std::shared_ptr<cairo_surface_t> surface;
  POINT origin{0, 0};   // where device (0, 0) lies on the surface
  RECT visible{};       // device coordinates that the DC may draw on
  std::vector<RECT> excluded;  // device rectangles left alone (children of WS_CLIPCHILDREN windows)
  DcState state;
  std::vector<DcState> saved;
};

std::shared_ptr<DeviceContext> findDC(HDC hdc);
HDC addDC(std::shared_ptr<DeviceContext> dc);
void releaseDC(HDC hdc);

// Coordinates.
POINT toDevice(const DeviceContext& dc, int x, int y);
POINT toLogical(const DeviceContext& dc, int x, int y);
RECT toDevice(const DeviceContext& dc, const RECT& r);  // normalised
double deviceScaleX(const DeviceContext& dc);
double deviceScaleY(const DeviceContext& dc);

// A cairo context on the DC's surface, clipped, in surface pixels; null when the DC has no
// surface. Destroyed with the object.
class Canvas {
 public:
  explicit Canvas(DeviceContext& dc);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_t* get() const { return cr_; }
  // Surface coordinates of a device point.
  double sx(LONG x) const { return x + origin_.x; }
  double sy(LONG y) const { return y + origin_.y; }
  void setColor(COLORREF color) const;

 private:
  cairo_t* cr_ = nullptr;
  POINT origin_{};
};

void setCairoColor(cairo_t* cr, COLORREF color);
// Fills a device rectangle with a brush.
void fillDeviceRect(DeviceContext& dc, const RECT& r, HBRUSH brush);
COLORREF brushColor(const DeviceContext& dc, HBRUSH brush, bool* hollow);

// Text (gdi_text.cpp).
struct FontMetrics {
  int height, ascent, descent, internalLeading, averageWidth, maxWidth, weight;
};
// The font the DC has selected, or the system font.
std::shared_ptr<GdiFont> selectedFont(const DeviceContext& dc);
FontMetrics fontMetrics(const LOGFONTA& font, double scale);
SIZE textExtent(const LOGFONTA& font, double scale, const std::string& text1252);
// Draws one line of text with its top-left at surface point (x, y).
void drawTextLine(cairo_t* cr, const LOGFONTA& font, double scale, const std::string& text1252, double x, double y,
                  COLORREF color, int underlineIndex);

}  // namespace win32
