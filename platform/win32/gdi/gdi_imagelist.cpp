// Image lists: equally sized images cut from bitmaps, with transparency from a mask bitmap or
// a mask colour, drawn with the blend and overlay styles the list controls use.
#include <algorithm>
#include <cstring>
#include <map>

#include "gdi_objects.h"
#include "handle_table.h"

namespace win32 {
namespace {

// Stores equally sized pictures as one cairo surface per image and paints them into a DC. Handles
// resolve through a process-wide table to a shared ImageList. Both add calls go through addImages,
// which slices a bitmap into columns and turns masked pixels transparent at that moment, so
// drawing needs no separate mask. ImageList_Draw forwards to ImageList_DrawEx, which layers
// background, image, highlight tint and overlay in that order. Images are addressed by their
// position in the vector.
struct ImageList {
  int cx = 16, cy = 16;
  UINT flags = 0;
  std::vector<std::shared_ptr<cairo_surface_t>> images;
  // CLR_NONE means no background is painted behind the image.
  COLORREF background = CLR_NONE;
  std::map<int, int> overlays;  // overlay number -> image
};

// The table is created on first use and never destroyed, so it stays usable while other static
// objects are torn down.
HandleTable<ImageList>& lists() {
  static auto* table = new HandleTable<ImageList>;
  return *table;
}

// The returned pointer shares ownership, so a list destroyed during a call lives until that call
// ends.
std::shared_ptr<ImageList> findList(HIMAGELIST handle) { return lists().find(reinterpret_cast<uintptr_t>(handle)); }

// Reads raw memory without checks: the surface must be flushed first and x and y must lie inside
// it.
uint32_t pixelAt(cairo_surface_t* s, int x, int y) {
  uint32_t p;
  memcpy(&p, cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4, 4);
  return p;
}

// Cuts a bitmap into images; `transparent` says which source pixels become see-through.
template <typename Transparent>
int addImages(ImageList& list, const GdiBitmap& bitmap, Transparent transparent) {
  int first = static_cast<int>(list.images.size());
  cairo_surface_flush(bitmap.surface.get());
  // Only whole columns count, except that a bitmap narrower than one image still yields one. With
  // cx 16, a width of 40 gives two images and drops the last 8 columns; a width of 10 gives one.
  for (int left = 0; left + list.cx <= bitmap.width || (left == 0 && bitmap.width > 0); left += list.cx) {
    auto image = makeSurface(list.cx, list.cy);
    cairo_surface_t* s = image.get();
    cairo_surface_flush(s);
    for (int y = 0; y < list.cy; ++y)
      for (int x = 0; x < list.cx; ++x) {
        uint32_t p = 0;
        if (left + x < bitmap.width && y < bitmap.height) {
          // Source alpha is ignored and forced to opaque, so transparency comes from the callback
          // alone. Pixels beyond the bitmap stay 0, which is fully transparent.
          p = pixelAt(bitmap.surface.get(), left + x, y) | 0xFF000000u;
          if (transparent(left + x, y, p)) p = 0;
        }
        memcpy(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4, &p, 4);
      }
    // Tells cairo that the pixels were written behind its back; without it, cached content could
    // be drawn.
    cairo_surface_mark_dirty(s);
    list.images.push_back(image);
    if (left + list.cx > bitmap.width) break;
  }
  return first;
}

}  // namespace
}  // namespace win32

using namespace win32;

// The initial and grow counts are not used: the list starts empty and grows as needed.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
  if (cx <= 0 || cy <= 0) return nullptr;
  auto list = std::make_shared<ImageList>();
  list->cx = cx;
  list->cy = cy;
  list->flags = flags;
  return reinterpret_cast<HIMAGELIST>(lists().add(list));
}

BOOL ImageList_Destroy(HIMAGELIST handle) { return lists().remove(reinterpret_cast<uintptr_t>(handle)) ? TRUE : FALSE; }

int ImageList_GetImageCount(HIMAGELIST handle) {
  auto list = findList(handle);
  return list ? static_cast<int>(list->images.size()) : 0;
}

BOOL ImageList_SetImageCount(HIMAGELIST handle, UINT count) {
  auto list = findList(handle);
  if (!list) return FALSE;
  while (list->images.size() < count) list->images.push_back(makeSurface(list->cx, list->cy));
  // Only ever shortens the list, since the loop above has filled it with blank surfaces. Growing
  // through resize alone would leave null images.
  list->images.resize(count);
  return TRUE;
}

int ImageList_Add(HIMAGELIST handle, HBITMAP image, HBITMAP mask) {
  auto list = findList(handle);
  auto bitmap = gdiObjectAs<GdiBitmap>(image);
  if (!list || !bitmap) return -1;
  auto maskBitmap = gdiObjectAs<GdiBitmap>(mask);
  if (maskBitmap) cairo_surface_flush(maskBitmap->surface.get());
  return addImages(*list, *bitmap, [&](int x, int y, uint32_t) {
    // The mask counts only when the list was created with ILC_MASK. Without one, or outside its
    // bounds, the pixel stays opaque.
    if (!maskBitmap || !(list->flags & ILC_MASK) || x >= maskBitmap->width || y >= maskBitmap->height) return false;
    // Any mask colour other than black means transparent.
    return (pixelAt(maskBitmap->surface.get(), x, y) & 0xFFFFFF) != 0;
  });
}

int ImageList_AddMasked(HIMAGELIST handle, HBITMAP image, COLORREF maskColor) {
  auto list = findList(handle);
  auto bitmap = gdiObjectAs<GdiBitmap>(image);
  if (!list || !bitmap) return -1;
  // A COLORREF keeps red in its low byte and the surface in its high one, so the key is reordered:
  // RGB(255,128,0) is 0x0080FF and becomes 0xFF8000.
  uint32_t key = (uint32_t(GetRValue(maskColor)) << 16) | (uint32_t(GetGValue(maskColor)) << 8) | GetBValue(maskColor);
  return addImages(*list, *bitmap, [&](int, int, uint32_t p) { return (p & 0xFFFFFF) == key; });
}

int ImageList_ReplaceIcon(HIMAGELIST handle, int index, HICON) {
  auto list = findList(handle);
  if (!list) return -1;
  // Icons carry no pixels in this layer: the slot is a transparent image.
  if (index < 0 || index >= static_cast<int>(list->images.size())) {
    list->images.push_back(makeSurface(list->cx, list->cy));
    return static_cast<int>(list->images.size()) - 1;
  }
  list->images[index] = makeSurface(list->cx, list->cy);
  return index;
}

BOOL ImageList_Remove(HIMAGELIST handle, int index) {
  auto list = findList(handle);
  if (!list) return FALSE;
  // A negative index empties the whole list, which is what ImageList_RemoveAll relies on.
  if (index < 0) {
    list->images.clear();
    return TRUE;
  }
  if (index >= static_cast<int>(list->images.size())) return FALSE;
  // Later images move down by one, so indexes held by callers change.
  list->images.erase(list->images.begin() + index);
  return TRUE;
}

BOOL ImageList_DrawEx(HIMAGELIST handle, int index, HDC hdc, int x, int y, int dx, int dy, COLORREF background,
                      COLORREF, UINT style) {
  auto list = findList(handle);
  auto dc = findDC(hdc);
  if (!list || !dc || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  int width = dx > 0 ? dx : list->cx, height = dy > 0 ? dy : list->cy;
  POINT p = toDevice(*dc, x, y);
  Canvas canvas(*dc);
  cairo_t* cr = canvas.get();
  if (!cr) return FALSE;
  // A smaller dx or dy crops the image from its top left corner and does not scale it; zero or
  // less means full size.
  cairo_rectangle(cr, canvas.sx(p.x), canvas.sy(p.y), width, height);
  cairo_clip(cr);
  if (background == CLR_DEFAULT) background = list->background;
  if (!(style & ILD_TRANSPARENT) && background != CLR_NONE) {
    canvas.setColor(background);
    cairo_paint(cr);
  }
  cairo_set_source_surface(cr, list->images[index].get(), canvas.sx(p.x), canvas.sy(p.y));
  cairo_paint(cr);
  // Builds the highlight colour in a temporary group, where the IN operator keeps it only where
  // the image has alpha. Painting it directly would tint the transparent parts too. Popping the
  // group also restores the operator.
  if (style & (ILD_BLEND50 | ILD_BLEND25)) {
    cairo_push_group(cr);
    cairo_set_source_surface(cr, list->images[index].get(), canvas.sx(p.x), canvas.sy(p.y));
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_IN);
    canvas.setColor(GetSysColor(COLOR_HIGHLIGHT));
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, (style & ILD_BLEND50) ? 0.5 : 0.25);
  }
  // The overlay number sits in bits 8 to 11, so a style of 0x0200 selects overlay 2 and zero means
  // none. The size check covers images removed after the overlay was set.
  int overlay = static_cast<int>((style & ILD_OVERLAYMASK) >> 8);
  auto it = list->overlays.find(overlay);
  if (overlay && it != list->overlays.end() && it->second < static_cast<int>(list->images.size())) {
    cairo_set_source_surface(cr, list->images[it->second].get(), canvas.sx(p.x), canvas.sy(p.y));
    cairo_paint(cr);
  }
  return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC hdc, int x, int y, UINT style) {
  return ImageList_DrawEx(handle, index, hdc, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, style);
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
  auto list = findList(handle);
  if (!list || !cx || !cy) return FALSE;
  *cx = list->cx;
  *cy = list->cy;
  return TRUE;
}

// Returns the previous colour so that callers can restore it; CLR_NONE may also mean an unknown
// handle.
COLORREF ImageList_SetBkColor(HIMAGELIST handle, COLORREF color) {
  auto list = findList(handle);
  if (!list) return CLR_NONE;
  COLORREF old = list->background;
  list->background = color;
  return old;
}

COLORREF ImageList_GetBkColor(HIMAGELIST handle) {
  auto list = findList(handle);
  return list ? list->background : CLR_NONE;
}

BOOL ImageList_SetOverlayImage(HIMAGELIST handle, int image, int overlay) {
  auto list = findList(handle);
  // The style field has four bits and zero stands for no overlay, which leaves 1 to 15.
  if (!list || overlay < 1 || overlay > 15) return FALSE;
  list->overlays[overlay] = image;
  return TRUE;
}
