// The GDI object table, stock objects, creation, selection and deletion of pens, brushes,
// fonts and regions.
#include <cassert>
#include <cstring>

#include "gdi_objects.h"
#include "handle_table.h"

namespace win32 {
namespace {

// Owns GDI objects through one handle table and creates, inspects and deletes them. Creation
// functions fill a typed object and pass it to addGdiObject, which registers it and tags the
// handle; findGdiObject checks and strips that tag on the way back. Stock objects live in the same
// table but carry a flag that protects them from deletion. Regions are stored as single
// rectangles, so combining them is rectangle arithmetic. The table is never destroyed, so handles
// still resolve during program shutdown.
HandleTable<GdiObject>& objectTable() {
  static auto* table = new HandleTable<GdiObject>;
  return *table;
}

}  // namespace

HGDIOBJ addGdiObject(std::shared_ptr<GdiObject> object) {
  uintptr_t value = objectTable().add(std::move(object));
  // The tag is added with OR and removed with a mask, so a table value that already used those
  // bits would come back changed and could not be found.
  assert(!(value & kHandleTagMask) && "the table's own handles leave the tag bits free");
  return reinterpret_cast<HGDIOBJ>(value | kGdiObjectTag);
}

std::shared_ptr<GdiObject> findGdiObject(HGDIOBJ handle) {
  uintptr_t value = reinterpret_cast<uintptr_t>(handle);
  // Rejects handles of other kinds before the table is searched, which lets GetObjectType try a DC
  // handle here first.
  if (!(value & kGdiObjectTag)) return nullptr;
  return objectTable().find(value & ~kGdiObjectTag);
}

namespace {
// Drops only the table's reference. The handle stops resolving at once, but the object lives on
// while a shared pointer to it remains.
bool removeGdiObject(HGDIOBJ handle) {
  uintptr_t value = reinterpret_cast<uintptr_t>(handle);
  if (!(value & kGdiObjectTag)) return false;
  return objectTable().remove(value & ~kGdiObjectTag) != nullptr;
}

// Builds one stock object and registers it like any other. Indexes without a case return null, so
// gaps in the numbering stay null in the stock array.
HGDIOBJ makeStock(int index) {
  auto pen = [](UINT style, COLORREF color) {
    auto p = std::make_shared<GdiPen>();
    p->pen = LOGPEN{style, POINT{1, 0}, color};
    return std::static_pointer_cast<GdiObject>(p);
  };
  auto brush = [](UINT style, COLORREF color) {
    auto b = std::make_shared<GdiBrush>();
    b->brush = LOGBRUSH{style, color, 0};
    return std::static_pointer_cast<GdiObject>(b);
  };
  auto font = [](const char* face, LONG height, LONG weight, BYTE pitch, LONG width = 0) {
    auto f = std::make_shared<GdiFont>();
    f->logFont.lfHeight = height;
    f->logFont.lfWidth = width;
    f->logFont.lfWeight = weight;
    f->logFont.lfPitchAndFamily = pitch;
    strncpy(f->logFont.lfFaceName, face, LF_FACESIZE - 1);
    return std::static_pointer_cast<GdiObject>(f);
  };
  std::shared_ptr<GdiObject> object;
  switch (index) {
    case WHITE_BRUSH: object = brush(BS_SOLID, 0xFFFFFF); break;
    case LTGRAY_BRUSH: object = brush(BS_SOLID, 0xC0C0C0); break;
    case GRAY_BRUSH: object = brush(BS_SOLID, 0x808080); break;
    case DKGRAY_BRUSH: object = brush(BS_SOLID, 0x404040); break;
    case BLACK_BRUSH: object = brush(BS_SOLID, 0x000000); break;
    case NULL_BRUSH: object = brush(BS_NULL, 0); break;
    case DC_BRUSH: object = brush(BS_SOLID, 0xFFFFFF); break;
    case WHITE_PEN: object = pen(PS_SOLID, 0xFFFFFF); break;
    case BLACK_PEN: object = pen(PS_SOLID, 0x000000); break;
    case NULL_PEN: object = pen(PS_NULL, 0); break;
    // The colour here is a placeholder: line drawing recognises this pen by its handle and takes
    // the colour from the DC.
    case DC_PEN: object = pen(PS_SOLID, 0); break;
    case SYSTEM_FONT: object = font("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, 7); break;
    case DEVICE_DEFAULT_FONT: object = font("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, 7); break;
    case ANSI_VAR_FONT: object = font("MS Sans Serif", 13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS); break;
    // A negative height asks for a character height, while the positive ones above are cell
    // heights that include internal leading.
    case DEFAULT_GUI_FONT: object = font("MS Shell Dlg", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS); break;
    case ANSI_FIXED_FONT:
    case OEM_FIXED_FONT:
    case SYSTEM_FIXED_FONT: object = font("Courier", 13, FW_NORMAL, FIXED_PITCH | FF_MODERN); break;
    default: return nullptr;
  }
  object->stock = true;
  return addGdiObject(object);
}

}  // namespace
}  // namespace win32

using namespace win32;

HGDIOBJ GetStockObject(int index) {
  static HGDIOBJ stock[DC_PEN + 1] = {};
  static std::once_flag once;
  // All stock objects are built together on the first call, even with several threads, and their
  // handles never change, so comparing handles is enough to recognise one. makeStock must not call
  // GetStockObject, as re-entering the same once flag would deadlock.
  std::call_once(once, [] {
    for (int i = 0; i <= DC_PEN; ++i) stock[i] = makeStock(i);
  });
  if (index < 0 || index > DC_PEN) return nullptr;
  return stock[index];
}

BOOL DeleteObject(HGDIOBJ handle) {
  auto object = findGdiObject(handle);
  if (!object) return FALSE;
  // Deleting a stock object reports success but removes nothing, because its handle is shared by
  // the whole process.
  if (object->stock) return TRUE;
  // A bitmap still selected into a DC stays until it is selected out, as on Windows.
  if (auto bitmap = std::dynamic_pointer_cast<GdiBitmap>(object))
    if (bitmap->selected) return FALSE;
  return removeGdiObject(handle) ? TRUE : FALSE;
}

DWORD GetObjectType(HGDIOBJ handle) {
  // The object table is tried first and the DC lookup second; zero means the handle belongs to
  // neither.
  if (auto object = findGdiObject(handle)) return object->type();
  if (findDC(reinterpret_cast<HDC>(handle))) return OBJ_DC;
  return 0;
}

int GetObjectA(HGDIOBJ handle, int size, LPVOID buffer) {
  auto object = findGdiObject(handle);
  if (!object) return 0;
  // A null buffer asks for the size needed. A short buffer receives only the part that fits, and
  // the result is the number of bytes copied.
  auto copy = [&](const void* data, int length) {
    if (!buffer) return length;
    int n = size < length ? size : length;
    memcpy(buffer, data, n);
    return n;
  };
  if (auto pen = std::dynamic_pointer_cast<GdiPen>(object)) return copy(&pen->pen, sizeof(LOGPEN));
  if (auto brush = std::dynamic_pointer_cast<GdiBrush>(object)) return copy(&brush->brush, sizeof(LOGBRUSH));
  if (auto font = std::dynamic_pointer_cast<GdiFont>(object)) return copy(&font->logFont, sizeof(LOGFONTA));
  if (auto bitmap = std::dynamic_pointer_cast<GdiBitmap>(object)) {
    // Rows are reported rounded up to 16 bits: 3 pixels at 24 bits are 72 bits, giving 10 bytes.
    // The bits pointer refers to the bitmap's own memory and must not be used after the bitmap is
    // gone.
    BITMAP bm{0, bitmap->width, bitmap->height, ((bitmap->width * bitmap->bitsPerPixel + 15) / 16) * 2, 1,
              static_cast<WORD>(bitmap->bitsPerPixel), bitmap->dibBits.empty() ? nullptr : bitmap->dibBits.data()};
    return copy(&bm, sizeof(BITMAP));
  }
  return 0;
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (!pen) return nullptr;
  auto p = std::make_shared<GdiPen>();
  p->pen = *pen;
  return reinterpret_cast<HPEN>(addGdiObject(p));
}

HPEN CreatePen(int style, int width, COLORREF color) {
  // Only the x part of the width is read when drawing, so y stays zero.
  LOGPEN pen{static_cast<UINT>(style), POINT{width, 0}, color};
  return CreatePenIndirect(&pen);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush) return nullptr;
  auto b = std::make_shared<GdiBrush>();
  b->brush = *brush;
  // For a pattern brush lbHatch carries a bitmap handle, which is looked up now; for a hatched
  // brush the same field is the hatch style.
  if (brush->lbStyle == BS_PATTERN) b->pattern = gdiObjectAs<GdiBitmap>(reinterpret_cast<HGDIOBJ>(brush->lbHatch));
  return reinterpret_cast<HBRUSH>(addGdiObject(b));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  LOGBRUSH brush{BS_SOLID, color, 0};
  return CreateBrushIndirect(&brush);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  LOGBRUSH brush{BS_HATCHED, color, static_cast<ULONG_PTR>(hatch)};
  return CreateBrushIndirect(&brush);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  LOGBRUSH brush{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(bitmap)};
  return CreateBrushIndirect(&brush);
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  if (!font) return nullptr;
  auto f = std::make_shared<GdiFont>();
  f->logFont = *font;
  // The caller's name array may be full with no terminator, so the last byte is forced to zero.
  f->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
  return reinterpret_cast<HFONT>(addGdiObject(f));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCSTR face) {
  LOGFONTA lf{height, width, escapement, orientation, weight, static_cast<BYTE>(italic), static_cast<BYTE>(underline),
              static_cast<BYTE>(strikeOut), static_cast<BYTE>(charSet), static_cast<BYTE>(outPrecision),
              static_cast<BYTE>(clipPrecision), static_cast<BYTE>(quality), static_cast<BYTE>(pitchAndFamily), {}};
  // The empty braces above zeroed the name, so copying at most LF_FACESIZE - 1 characters leaves
  // it terminated. A null face leaves the name empty.
  if (face) strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  auto r = std::make_shared<GdiRegion>();
  // Accepts corners in any order: 10,10,0,0 is stored as 0,0,10,10.
  r->rect = RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  return reinterpret_cast<HRGN>(addGdiObject(r));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (!rect) return nullptr;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
  auto r = gdiObjectAs<GdiRegion>(region);
  if (!r) return FALSE;
  // Changes the region in place, so the handle stays the same.
  r->rect = RECT{left, top, right, bottom};
  return TRUE;
}

int GetRgnBox(HRGN region, LPRECT rect) {
  auto r = gdiObjectAs<GdiRegion>(region);
  if (!r || !rect) return ERROR;
  *rect = r->rect;
  // Tells an empty region from a filled one; ERROR is kept for a bad handle or a null rectangle.
  return IsRectEmpty(&r->rect) ? NULLREGION : SIMPLEREGION;
}

// Regions are rectangles: a combination keeps the bounding rectangle of the result.
int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode) {
  auto d = gdiObjectAs<GdiRegion>(destination);
  auto ra = gdiObjectAs<GdiRegion>(a);
  auto rb = gdiObjectAs<GdiRegion>(b);
  if (!d || !ra) return ERROR;
  // The result is built in a local copy and stored at the end, so the destination may also be one
  // of the sources, and a failed call leaves it unchanged.
  RECT result = ra->rect;
  switch (mode) {
    case RGN_COPY: break;
    case RGN_AND:
      if (!rb) return ERROR;
      IntersectRect(&result, &ra->rect, &rb->rect);
      break;
    case RGN_OR:
    // Exclusive or gives the same bounding box as a union: 0,0,10,10 with 20,0,30,10 becomes
    // 0,0,30,10.
    case RGN_XOR:
      if (!rb) return ERROR;
      UnionRect(&result, &ra->rect, &rb->rect);
      break;
    case RGN_DIFF:
      if (!rb) return ERROR;
      // SubtractRect trims only when the second rectangle spans the first completely in one
      // direction. Taking 5,0,20,10 from 0,0,10,10 leaves 0,0,5,10, while taking 5,5,20,20 leaves
      // it whole. It returns false when nothing remains, and the result is then emptied.
      if (!SubtractRect(&result, &ra->rect, &rb->rect)) SetRectEmpty(&result);
      break;
    default: return ERROR;
  }
  d->rect = result;
  return IsRectEmpty(&result) ? NULLREGION : SIMPLEREGION;
}

BOOL PtInRegion(HRGN region, int x, int y) {
  auto r = gdiObjectAs<GdiRegion>(region);
  // Points on the right and bottom edges lie outside, and an unknown region contains no point.
  return r && PtInRect(&r->rect, POINT{x, y});
}
