// CGdiObject and its kinds (CPen, CBrush, CFont, CBitmap, CRgn): owners of GDI handles of the
// window layer, deleted with the object unless detached. FromHandle of a handle no object
// owns gives a temporary wrapper until the next idle time.
#pragma once

#include "AfxGeometry.h"
#include "CObject.h"

// Base of the wrappers, which add typed creation and conversion but no data of their own. At most
// one handle is held, and null means empty. Creating into a wrapper that is in use replaces its
// object.
class CGdiObject : public CObject {
  DECLARE_DYNCREATE(CGdiObject)
 public:
  CGdiObject() = default;
  // Does nothing for an empty or detached wrapper. Select the object out of any DC before the
  // wrapper ends, because GDI won't delete a pen or brush that is still selected.
  ~CGdiObject() override { DeleteObject(); }

  static CGdiObject* FromHandle(HGDIOBJ object);
  BOOL Attach(HGDIOBJ object);
  // The caller owns the returned handle and must delete it.
  HGDIOBJ Detach();
  BOOL DeleteObject();
  BOOL CreateStockObject(int index);
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  // Returns the number of bytes written, or 0 on failure.
  int GetObject(int size, LPVOID buffer) const { return ::GetObjectA(m_hObject, size, buffer); }
  operator HGDIOBJ() const { return GetSafeHandle(); }

  // Writing this directly bypasses Attach: the old handle isn't freed and the new one becomes
  // owned.
  HGDIOBJ m_hObject = nullptr;
};

class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)
 public:
  CPen() = default;
  // A constructor can't report failure; test GetSafeHandle for null afterwards.
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  static CPen* FromHandle(HPEN pen);
  BOOL CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
  BOOL CreatePenIndirect(LPLOGPEN pen) { return Attach(::CreatePenIndirect(pen)); }
  // Lends the handle for a call. It is still owned here and goes invalid when the wrapper ends.
  operator HPEN() const { return static_cast<HPEN>(GetSafeHandle()); }
};

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)
 public:
  CBrush() = default;
  // Explicit, so that a plain colour number isn't silently turned into a brush.
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  // The hatch style comes first; with one argument the value is taken as a solid colour.
  CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
  static CBrush* FromHandle(HBRUSH brush);
  BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
  BOOL CreateHatchBrush(int hatch, COLORREF color) { return Attach(::CreateHatchBrush(hatch, color)); }
  // Makes a brush of its own from the colour as it is now, so it can be deleted like the others,
  // but it doesn't follow a later change of the system colours.
  BOOL CreateSysColorBrush(int index) { return Attach(::CreateSolidBrush(::GetSysColor(index))); }
  BOOL CreateBrushIndirect(const LOGBRUSH* brush) { return Attach(::CreateBrushIndirect(brush)); }
  operator HBRUSH() const { return static_cast<HBRUSH>(GetSafeHandle()); }
};

class CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)
 public:
  static CFont* FromHandle(HFONT font);
  // GDI picks the nearest match, so success doesn't mean that the named face is installed.
  BOOL CreateFontIndirect(const LOGFONTA* font) { return Attach(::CreateFontIndirectA(font)); }
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                  BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                  BYTE pitchAndFamily, LPCSTR face) {
    return Attach(::CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                                outPrecision, clipPrecision, quality, pitchAndFamily, face));
  }
  // A font of the given size in tenths of a point, for the screen.
  BOOL CreatePointFont(int pointSize, LPCSTR face, class CDC* dc = nullptr);
  // Gives the attributes the font was requested with, not those of the face GDI chose.
  int GetLogFont(LOGFONTA* font) const { return GetObject(sizeof(LOGFONTA), font); }
  operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }
};

class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)
 public:
  static CBitmap* FromHandle(HBITMAP bitmap);
  BOOL LoadBitmap(UINT id);
  BOOL LoadBitmap(LPCSTR name);
  BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
  // The bits are copied and may be freed after the call; null leaves the contents undefined.
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
  }
  // Fills in size and format; the bits pointer is null unless the bitmap is a DIB section.
  int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
  operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }
};

class CRgn : public CGdiObject {
  DECLARE_DYNAMIC(CRgn)
 public:
  // The right and bottom edges lie outside the region: 0, 0, 10, 10 covers pixels 0 to 9 each way.
  BOOL CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
  BOOL CreateRectRgnIndirect(LPCRECT rect) { return Attach(::CreateRectRgnIndirect(rect)); }
  operator HRGN() const { return static_cast<HRGN>(GetSafeHandle()); }
};

// The handle of a framework object that may be NULL.
inline HGDIOBJ AfxSafeHandle(const CGdiObject* object) { return object ? object->m_hObject : nullptr; }
