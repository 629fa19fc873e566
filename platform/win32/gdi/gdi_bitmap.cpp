// Bitmaps: memory bitmaps as cairo image surfaces, .bmp decoding for bitmap resources and
// files, and the block transfers between DCs.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gdi_objects.h"

namespace win32 {
namespace {

// Alpha is forced to 0xFF, so cairo's premultiplied format needs no scaling of the colour bytes.
uint32_t argb(BYTE r, BYTE g, BYTE b) { return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }

// Writes straight into the surface memory without a bounds check. The caller keeps x and y inside
// the surface, flushes it before the first write and marks it dirty after the last, or cairo may
// draw from stale content.
void putPixel(cairo_surface_t* s, int x, int y, uint32_t pixel) {
  uint8_t* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  memcpy(row + x * 4, &pixel, 4);
}

// Decodes a packed DIB (info header, colour table, bits); a format it cannot read keeps its
// size and shows as a grey placeholder.
std::shared_ptr<GdiBitmap> decodeDib(const uint8_t* data, size_t size, size_t bitsOffset) {
  if (size < sizeof(BITMAPINFOHEADER)) return nullptr;
  BITMAPINFOHEADER h;
  // Copied rather than cast, since the data may be unaligned: in a .bmp file it starts 14 bytes
  // in.
  memcpy(&h, data, sizeof h);
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biWidth <= 0 || h.biHeight == 0) return nullptr;
  int width = h.biWidth, height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  // The limit bounds the surface allocation that a header alone can cause.
  if (width > 16384 || height > 16384) return nullptr;
  auto bitmap = makeBitmap(width, height);
  bitmap->bitsPerPixel = h.biBitCount;
  cairo_surface_t* s = bitmap->surface.get();
  cairo_surface_flush(s);
  int bpp = h.biBitCount;
  // biClrUsed of 0 means a full table for the depth: 256 entries at 8 bits, and none above 8 bits.
  size_t colours = h.biClrUsed ? h.biClrUsed : (bpp <= 8 ? (1u << bpp) : 0);
  const uint8_t* palette = data + h.biSize;
  // An offset of 0 means "not given", so the bits are taken to follow the header and table
  // directly. With a 40-byte header and 256 colours that is 40 + 1024 = 1064; BI_BITFIELDS adds
  // three 4-byte masks.
  if (bitsOffset == 0) bitsOffset = h.biSize + colours * 4 + (h.biCompression == BI_BITFIELDS ? 12 : 0);
  // DIB rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, which rounds up to 16 bytes.
  size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
  // Also checks that the colour table and every row lie within `size`. Data that is cut short
  // therefore turns the whole picture grey instead of being decoded in part.
  bool readable = (h.biCompression == BI_RGB || (h.biCompression == BI_BITFIELDS && bpp == 32)) &&
                  (bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32) && bitsOffset + stride * height <= size &&
                  h.biSize + colours * 4 <= size;
  for (int y = 0; y < height; ++y) {
    // A positive height means the rows are stored bottom-up: with height 3, y 0 reads row 2. A
    // negative height means top-down.
    int row = h.biHeight < 0 ? y : height - 1 - y;
    const uint8_t* bits = data + bitsOffset + stride * row;
    for (int x = 0; x < width; ++x) {
      if (!readable) {
        putPixel(s, x, y, argb(192, 192, 192));
        continue;
      }
      uint32_t pixel;
      if (bpp <= 8) {
        int index;
        // Packed pixels start at the high end of the byte: at 4 bits, x 0 is the upper nibble and
        // x 1 the lower; at 1 bit, x 0 is bit 7.
        if (bpp == 8) index = bits[x];
        else if (bpp == 4) index = (x & 1) ? bits[x / 2] & 0x0F : bits[x / 2] >> 4;
        else index = (bits[x / 8] >> (7 - (x & 7))) & 1;
        // An index past a short colour table is clamped to its last entry. Entries are stored
        // blue, green, red, hence the reversed order below.
        const uint8_t* q = palette + 4 * std::min<size_t>(index, colours ? colours - 1 : 0);
        pixel = argb(q[2], q[1], q[0]);
      } else {
        const uint8_t* p = bits + x * (bpp / 8);
        pixel = argb(p[2], p[1], p[0]);
      }
      putPixel(s, x, y, pixel);
    }
  }
  cairo_surface_mark_dirty(s);
  return bitmap;
}

std::shared_ptr<GdiBitmap> decodeBmpFile(const std::vector<uint8_t>& file) {
  if (file.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) || file[0] != 'B' || file[1] != 'M') return nullptr;
  BITMAPFILEHEADER fh;
  memcpy(&fh, file.data(), sizeof fh);
  // bfOffBits counts from the start of the file, but decodeDib gets the data after the file
  // header: 54 becomes 54 - 14 = 40. A value too small becomes 0, which makes decodeDib work out
  // the offset itself.
  size_t offset = fh.bfOffBits >= sizeof fh ? fh.bfOffBits - sizeof fh : 0;
  return decodeDib(file.data() + sizeof fh, file.size() - sizeof fh, offset);
}

struct BltSource {
  cairo_surface_t* surface;
  double x, y;
};

// Shared by BitBlt and StretchBlt. Both rectangles are mapped to device pixels first, so the two
// DCs may use different mapping modes.
bool blit(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
          int sourceHeight, DWORD rop) {
  auto dst = findDC(destination);
  if (!dst) return false;
  // These operations use no source pixels, so they are handed on before `source` is looked up, and
  // it may be null.
  if (rop == BLACKNESS || rop == WHITENESS || rop == PATCOPY || rop == DSTINVERT || rop == PATINVERT)
    return PatBlt(destination, x, y, width, height, rop);
  auto src = findDC(source);
  if (!src || !src->surface) return false;
  RECT d = toDevice(*dst, RECT{x, y, x + width, y + height});
  POINT s = toDevice(*src, sourceX, sourceY);
  POINT sEnd = toDevice(*src, sourceX + sourceWidth, sourceY + sourceHeight);
  double sw = std::abs(sEnd.x - s.x), sh = std::abs(sEnd.y - s.y);
  // An empty area is a success with nothing drawn; leaving here also keeps sw and sh from being
  // zero divisors below.
  if (sw <= 0 || sh <= 0 || IsRectEmpty(&d)) return true;
  cairo_surface_flush(src->surface.get());
  // A copy of the source area, so that a DC may blit onto itself.
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(sw), static_cast<int>(sh));
  cairo_t* c = cairo_create(copy);
  // Adding the source DC's origin turns device coordinates into surface coordinates. The negative
  // offset brings the area's top left corner to (0, 0) of the copy.
  cairo_set_source_surface(c, src->surface.get(), -(std::min(s.x, sEnd.x) + src->origin.x), -(std::min(s.y, sEnd.y) + src->origin.y));
  cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
  cairo_paint(c);
  cairo_destroy(c);
  Canvas canvas(*dst);
  cairo_t* cr = canvas.get();
  if (cr) {
    // The clip is set in unscaled coordinates, before the translate and scale. cairo_paint covers
    // the entire clip, so without this the copy operator would also wipe pixels outside the target
    // rectangle.
    cairo_rectangle(cr, canvas.sx(d.left), canvas.sy(d.top), d.right - d.left, d.bottom - d.top);
    cairo_clip(cr);
    cairo_translate(cr, canvas.sx(d.left), canvas.sy(d.top));
    // Stretches the copy over the target: a source 10 pixels wide drawn 20 wide gives a factor of
    // 2.
    cairo_scale(cr, (d.right - d.left) / sw, (d.bottom - d.top) / sh);
    cairo_set_source_surface(cr, copy, 0, 0);
    // Nearest keeps the exact source colours; a smoothing filter would blend mask and picture
    // edges when stretching.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    // The blend operators work per channel and equal the bitwise result when one side is 0 or 255,
    // as with black and white masks: white AND c is c, black OR c is c, white XOR c is 255 - c.
    // Every other code is drawn as a plain copy.
    switch (rop) {
      case SRCAND: cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY); break;
      case SRCPAINT: cairo_set_operator(cr, CAIRO_OPERATOR_LIGHTEN); break;
      case SRCINVERT: cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE); break;
      default: cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE); break;
    }
    cairo_paint(cr);
  }
  cairo_surface_destroy(copy);
  return true;
}

}  // namespace

HBITMAP bitmapFromBmpFile(const std::vector<uint8_t>& file) {
  auto bitmap = decodeBmpFile(file);
  return bitmap ? reinterpret_cast<HBITMAP>(addGdiObject(bitmap)) : nullptr;
}

}  // namespace win32

using namespace win32;

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  if (!findDC(hdc) || width < 0 || height < 0) return nullptr;
  return reinterpret_cast<HBITMAP>(addGdiObject(makeBitmap(width, height)));
}

HBITMAP CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
  if (width < 0 || height < 0) return nullptr;
  auto bitmap = makeBitmap(width, height);
  bitmap->bitsPerPixel = static_cast<int>(bitsPerPixel);
  // Bits of any other depth are not read, and the bitmap stays black as makeBitmap painted it.
  if (bits && (bitsPerPixel == 1 || bitsPerPixel == 32)) {
    cairo_surface_t* s = bitmap->surface.get();
    cairo_surface_flush(s);
    const uint8_t* data = static_cast<const uint8_t*>(bits);
    // Rows here are padded to 2 bytes, not to 4 as in a DIB: 17 monochrome pixels take (17 + 15) /
    // 16 * 2 = 4 bytes.
    size_t stride = bitsPerPixel == 1 ? ((width + 15) / 16) * 2 : static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const uint8_t* row = data + stride * y;
        uint32_t pixel;
        if (bitsPerPixel == 1) pixel = ((row[x / 8] >> (7 - (x & 7))) & 1) ? 0xFFFFFFFFu : 0xFF000000u;
        else pixel = argb(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
        putPixel(s, x, y, pixel);
      }
    cairo_surface_mark_dirty(s);
  }
  return reinterpret_cast<HBITMAP>(addGdiObject(bitmap));
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, HANDLE, DWORD) {
  if (!info) return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biBitCount != 32) return nullptr;
  int height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  auto bitmap = std::make_shared<GdiBitmap>();
  bitmap->width = h.biWidth;
  bitmap->height = height;
  bitmap->bitsPerPixel = 32;
  // A top-down 32-bit DIB has cairo's own layout, so the program's bits are the surface.
  bitmap->dibBits.assign(static_cast<size_t>(h.biWidth) * height * 4, 0);
  // The surface borrows dibBits and does not copy it, so the vector must not be resized while the
  // surface or the pointer handed to the program is in use.
  cairo_surface_t* s = cairo_image_surface_create_for_data(bitmap->dibBits.data(), CAIRO_FORMAT_RGB24, h.biWidth, height, h.biWidth * 4);
  bitmap->surface = std::shared_ptr<cairo_surface_t>(s, cairo_surface_destroy);
  if (bits) *bits = bitmap->dibBits.data();
  return reinterpret_cast<HBITMAP>(addGdiObject(bitmap));
}

BOOL GetBitmapDimensionEx(HBITMAP bitmap, LPSIZE size) {
  auto b = gdiObjectAs<GdiBitmap>(bitmap);
  if (!b || !size) return FALSE;
  *size = SIZE{b->width, b->height};
  return TRUE;
}

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
  return blit(destination, x, y, width, height, source, sourceX, sourceY, width, height, rop) ? TRUE : FALSE;
}

BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
  return blit(destination, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, rop) ? TRUE : FALSE;
}

// Joins header, colour table and bits into one packed DIB, decodes it to a temporary bitmap and
// stretches that through a memory DC. Returns 0 when the DIB is rejected.
int StretchDIBits(HDC hdc, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, const void* bits, const BITMAPINFO* info, UINT, DWORD rop) {
  if (!info || !bits) return 0;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  size_t colours = h.biClrUsed ? h.biClrUsed : (h.biBitCount <= 8 ? (1u << h.biBitCount) : 0);
  size_t headerSize = h.biSize + colours * 4;
  size_t stride = ((static_cast<size_t>(h.biWidth) * h.biBitCount + 31) / 32) * 4;
  size_t rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  std::vector<uint8_t> packed(headerSize + stride * rows);
  memcpy(packed.data(), info, headerSize);
  memcpy(packed.data() + headerSize, bits, stride * rows);
  // The offset is passed explicitly because the bits were placed right behind the colour table,
  // with no room for masks.
  auto bitmap = decodeDib(packed.data(), packed.size(), headerSize);
  if (!bitmap) return 0;
  HBITMAP handle = reinterpret_cast<HBITMAP>(addGdiObject(bitmap));
  HDC memory = CreateCompatibleDC(hdc);
  HGDIOBJ old = SelectObject(memory, handle);
  StretchBlt(hdc, x, y, width, height, memory, sourceX, sourceY, sourceWidth, sourceHeight, rop);
  // The DC's first bitmap goes back before the clean-up, so the temporary one is no longer
  // selected when it is deleted.
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(handle);
  return height;
}

int SetDIBitsToDevice(HDC hdc, int x, int y, DWORD width, DWORD height, int sourceX, int sourceY, UINT, UINT scanLines,
                      const void* bits, const BITMAPINFO* info, UINT usage) {
  StretchDIBits(hdc, x, y, static_cast<int>(width), static_cast<int>(height), sourceX, sourceY, static_cast<int>(width),
                static_cast<int>(height), bits, info, usage, SRCCOPY);
  return static_cast<int>(scanLines);
}
