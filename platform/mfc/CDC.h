// CDC and its window forms (CPaintDC, CClientDC, CWindowDC): a device context of the window
// layer with the framework's drawing calls. A CDC may stand for a printer: then m_bPrinting
// is set, m_hAttribDC answers the measuring calls, and the document calls (StartDoc ... EndDoc,
// ResetDC for a page's orientation) drive the PDF job of CPrinterDC.
#pragma once

#include "AfxGeometry.h"
#include "AfxPrintRecords.h"
#include "CGdiObject.h"
#include "CString.h"

class CWnd;

// Owns the handle in m_hDC unless it is detached first: the destructor deletes whatever is still
// there. Most drawing calls are thin forwards to GDI on m_hDC and do not check it for null, so an
// object must be attached before it is drawn with.
class CDC : public CObject {
  DECLARE_DYNCREATE(CDC)
 public:
  CDC() = default;
  ~CDC() override;

  // The wrapper is a temporary one and does not own hdc, so do not keep the pointer for later use;
  // null gives null.
  static CDC* FromHandle(HDC hdc);
  // Takes over the handle without releasing one already held, so call Detach or DeleteDC first on
  // an object in use. A null handle is refused with FALSE.
  BOOL Attach(HDC hdc);
  // Hands ownership to the caller, who must then delete or release the handle.
  HDC Detach();
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return GetSafeHdc(); }
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* devMode);
  // Returns FALSE when nothing is attached, so a second call does no harm.
  BOOL DeleteDC();
  CWnd* GetWindow() const;
  BOOL IsPrinting() const { return m_bPrinting; }

  // Printing; the screen's DC refuses them.
  virtual int StartDoc(LPCSTR documentName);
  virtual int StartDoc(const DOCINFOA* info);
  virtual int StartPage();
  virtual int EndPage();
  virtual int EndDoc();
  virtual int AbortDoc();
  // Virtual, like the document calls above, so that a derived context with a real print job can
  // answer in their place.
  virtual BOOL ResetDC(const DEVMODEA* devMode);

  // Objects.
  CPen* SelectObject(CPen* pen);
  // Each typed overload returns the object that was selected before. Select it back before
  // destroying your own object, since GDI does not delete a pen, brush, font or bitmap properly
  // while it is selected in a context.
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  CGdiObject* SelectObject(CGdiObject* object);
  // Works on raw handles and returns the previous one without making a wrapper.
  HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
  CGdiObject* SelectStockObject(int index);
  CPen* GetCurrentPen() const;
  CFont* GetCurrentFont() const;
  // The number returned identifies the saved state for RestoreDC; 0 means that saving failed.
  int SaveDC() { return ::SaveDC(m_hDC); }
  // A positive value names a state returned by SaveDC, and a negative one counts back from the
  // latest, so -1 undoes the last SaveDC. States saved after the restored one are dropped.
  BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }

  // Attributes and coordinates.
  COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
  COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
  COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
  COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  UINT SetTextAlign(UINT flags) { return ::SetTextAlign(m_hDC, flags); }
  int SetROP2(int mode) { return ::SetROP2(m_hDC, mode); }
  // Virtual, so a derived context can adjust the mapping; code holding a CDC pointer must call
  // this rather than the GDI function to get that behaviour.
  virtual int SetMapMode(int mode) { return ::SetMapMode(m_hDC, mode); }
  int GetMapMode() const { return ::GetMapMode(m_hDC); }
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
  CPoint GetViewportOrg() const;
  CPoint GetWindowOrg() const;
  CSize SetWindowExt(int cx, int cy);
  CSize SetViewportExt(int cx, int cy);
  CPoint OffsetViewportOrg(int dx, int dy);
  void DPtoLP(LPPOINT points, int count = 1) const { ::DPtoLP(m_hDC, points, count); }
  // A RECT has the layout of two POINTs, left/top and right/bottom, hence the count of 2. The
  // result is not normalised: in a mapping mode whose y axis points up, top can end up greater
  // than bottom.
  void DPtoLP(LPRECT rect) const { ::DPtoLP(m_hDC, reinterpret_cast<LPPOINT>(rect), 2); }
  void LPtoDP(LPPOINT points, int count = 1) const { ::LPtoDP(m_hDC, points, count); }
  void LPtoDP(LPRECT rect) const { ::LPtoDP(m_hDC, reinterpret_cast<LPPOINT>(rect), 2); }
  // Asks the measuring context and falls back to m_hDC when there is none; GetTextExtent and
  // GetTextMetrics choose in the same way.
  virtual int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hAttribDC ? m_hAttribDC : m_hDC, index); }
  int GetClipBox(LPRECT rect) const { return ::GetClipBox(m_hDC, rect); }
  // Can only shrink the clip area; to widen it again, restore a saved state or select a new
  // region.
  int IntersectClipRect(int l, int t, int r, int b) { return ::IntersectClipRect(m_hDC, l, t, r, b); }
  int IntersectClipRect(LPCRECT rect) { return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom); }
  int ExcludeClipRect(int l, int t, int r, int b) { return ::ExcludeClipRect(m_hDC, l, t, r, b); }
  // A null region removes the clipping. GDI works with a copy of the region, so the caller still
  // owns its own and may delete it afterwards.
  int SelectClipRgn(CRgn* region) { return ::SelectClipRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr); }

  // Drawing.
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
  // Starts at the current position, which MoveTo sets, and makes the end point the new one. The
  // end pixel itself is not drawn: from (0, 0) to (3, 0), a one-pixel pen in MM_TEXT paints x = 0,
  // 1 and 2.
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
  BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
  BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
  BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
  BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
  BOOL RoundRect(int l, int t, int r, int b, int w, int h) { return ::RoundRect(m_hDC, l, t, r, b, w, h); }
  BOOL Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
  BOOL Ellipse(LPCRECT rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
  // The brush is dereferenced, so unlike the source of BitBlt it must not be null; the same holds
  // for FrameRect.
  void FillRect(LPCRECT rect, CBrush* brush) { ::FillRect(m_hDC, rect, *brush); }
  void FrameRect(LPCRECT rect, CBrush* brush) { ::FrameRect(m_hDC, rect, *brush); }
  // Makes and deletes its own brush, so the brush selected in the context is left alone.
  void FillSolidRect(LPCRECT rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
  void DrawFocusRect(LPCRECT rect) { ::DrawFocusRect(m_hDC, rect); }
  BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, rect, edge, flags); }
  BOOL PatBlt(int x, int y, int w, int h, DWORD rop) { return ::PatBlt(m_hDC, x, y, w, h, rop); }
  // The source may be null for raster operations that read no source, such as PATCOPY or
  // BLACKNESS.
  BOOL BitBlt(int x, int y, int w, int h, CDC* source, int sx, int sy, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, w, h, (source ? source->m_hDC : nullptr), sx, sy, rop);
  }
  BOOL StretchBlt(int x, int y, int w, int h, CDC* source, int sx, int sy, int sw, int sh, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, w, h, (source ? source->m_hDC : nullptr), sx, sy, sw, sh, rop);
  }
  COLORREF SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
  BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }

  // Text.
  BOOL TextOut(int x, int y, LPCSTR text, int length) { return ::TextOutA(m_hDC, x, y, text, length); }
  BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT length, LPINT widths) {
    return ::ExtTextOutA(m_hDC, x, y, options, rect, text, length, widths);
  }
  // A length of -1 means the text ends at its zero. With DT_CALCRECT nothing is drawn and rect is
  // changed to the size the text needs.
  int DrawText(LPCSTR text, int length, LPRECT rect, UINT format) { return ::DrawTextA(m_hDC, text, length, rect, format); }
  int DrawText(const CString& text, LPRECT rect, UINT format) { return DrawText(text, text.GetLength(), rect, format); }
  CSize GetTextExtent(LPCSTR text, int length) const;
  CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
  BOOL GetTextMetrics(LPTEXTMETRICA metrics) const { return ::GetTextMetricsA(m_hAttribDC ? m_hAttribDC : m_hDC, metrics); }

  // The drawing handle, and the one whose ownership counts.
  HDC m_hDC = nullptr;
  // The handle for measuring. Attach makes it equal to m_hDC, so the two differ only where it is
  // assigned separately.
  HDC m_hAttribDC = nullptr;
  // Attach and Detach leave this flag alone, so it has to be set separately from the handle.
  BOOL m_bPrinting = FALSE;
};

// Lives for one WM_PAINT: the constructor calls BeginPaint, which validates the update region, and
// the destructor calls EndPaint. Create it only while handling that message; elsewhere use
// CClientDC.
class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  // Filled by BeginPaint and needed unchanged by EndPaint; its rcPaint tells which part needs
  // drawing.
  PAINTSTRUCT m_ps{};

 protected:
  HWND m_hWnd;
};

// Borrows a context for the client area and releases it on destruction, so keep it as a
// short-lived local.
class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 protected:
  HWND m_hWnd;
};

// Like CClientDC, but covering the whole window with its caption and borders; its origin is the
// window's top left corner.
class CWindowDC : public CDC {
  DECLARE_DYNAMIC(CWindowDC)
 public:
  explicit CWindowDC(CWnd* wnd);
  ~CWindowDC() override;

 protected:
  HWND m_hWnd;
};

// The handle of a framework object that may be NULL.
inline HDC AfxSafeHdc(const CDC* dc) { return dc ? dc->m_hDC : nullptr; }
