// Rendering a window's picture to a PNG file: everything pending is painted first, then the
// window's part of its top-level surface is written with cairo.
#include "gdi_objects.h"
#include "user_display.h"
#include "user_window.h"

namespace win32 {

bool renderWindowToPng(HWND hwnd, const std::string& path) {
  auto w = findWindow(hwnd);
  if (!w) return false;
  HWND topHandle = topLevelOf(hwnd);
  auto top = peekWindow(topHandle);
  if (!top) return false;
  // A full repaint, so that the picture shows the window as it is now.
  RedrawWindow(topHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  bool visible = top->style & WS_VISIBLE;
  // A hidden window is painted for the picture as if it were shown.
  if (!visible) top->style |= WS_VISIBLE;
  paintNow(topHandle, true);
  if (!visible) top->style &= ~WS_VISIBLE;
  ensureSurface(*top);
  RECT topRect = windowRectOnScreen(*top), rect = windowRectOnScreen(*w);
  int width = std::max<LONG>(1, rect.right - rect.left), height = std::max<LONG>(1, rect.bottom - rect.top);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(out);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, top->surface.get(), topRect.left - rect.left, topRect.top - rect.top);
  cairo_paint(cr);
  cairo_destroy(cr);
  bool written = cairo_surface_write_to_png(out, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(out);
  return written;
}

cairo_surface_t* windowPicture(HWND topLevel) {
  auto w = findWindow(topLevel);
  if (!w || (w->style & WS_CHILD)) return nullptr;
  paintNow(topLevel, true);
  ensureSurface(*w);
  cairo_surface_flush(w->surface.get());
  return w->surface.get();
}

}  // namespace win32
