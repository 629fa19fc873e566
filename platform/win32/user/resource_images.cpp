// Bitmaps and image lists loaded from the registered resources or from a .bmp file; GDI
// decodes the file, this half finds it.
#include <cstdio>
#include <vector>

#include "gdi_objects.h"
#include "user_resources.h"
#include "winuser.h"

using namespace win32;

// Turns a resource name or a .bmp path into a GDI bitmap, and a bitmap resource into an image
// list. LoadImageA passes icons and named bitmaps on to the other loaders and reads a file itself
// only under LR_LOADFROMFILE. ImageList_LoadImageA builds on LoadBitmapA.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
  const BitmapResource* resource = findBitmapResource(instance, name);
  if (!resource) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  HBITMAP bitmap = bitmapFromBmpFile(resource->file);
  // When the stored file cannot be decoded, the caller still gets a bitmap of the declared size.
  if (!bitmap) bitmap = CreateBitmap(resource->width, resource->height, 1, 32, nullptr);
  return bitmap;
}

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int, int, UINT flags) {
  if (type != IMAGE_BITMAP) return LoadIconA(instance, name);
  if (!(flags & LR_LOADFROMFILE)) return LoadBitmapA(instance, name);
  // An integer id is not a string pointer, so it must not reach fopen.
  if (!name || IS_INTRESOURCE(name)) return nullptr;
  FILE* f = fopen(name, "rb");
  if (!f) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  std::vector<uint8_t> file;
  uint8_t buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) file.insert(file.end(), buffer, buffer + n);
  fclose(f);
  return bitmapFromBmpFile(file);
}

HIMAGELIST ImageList_LoadImageA(HINSTANCE instance, LPCSTR name, int cx, int, COLORREF mask, UINT, UINT) {
  HBITMAP bitmap = LoadBitmapA(instance, name);
  if (!bitmap) return nullptr;
  BITMAP info;
  GetObjectA(bitmap, sizeof info, &info);
  HIMAGELIST list = ImageList_Create(cx, info.bmHeight, ILC_COLOR24 | (mask != CLR_NONE ? ILC_MASK : 0), 0, 0);
  if (mask != CLR_NONE) ImageList_AddMasked(list, bitmap, mask);
  else ImageList_Add(list, bitmap, nullptr);
  // The image list keeps its own copy of the pixels, so the source bitmap is released here.
  DeleteObject(bitmap);
  return list;
}
