/*
 * Wraps a GDI device context in an object whose drawing calls use one handle while measuring calls
 * may use another. Attach sets both handles and Detach clears both. How a context was obtained
 * decides how it ends: a plain CDC deletes its handle, while the paint, client and window forms
 * give theirs back to the window and detach before the base destructor runs. FromHandle lends a
 * wrapper for a handle that belongs to someone else. The selecting calls and the coordinate
 * setters return the previous state, so a caller can put it back.
 */
#include "CDC.h"

#include "AfxTempMaps.h"
#include "CWnd.h"

IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CDC::~CDC() {
  // Only m_hDC decides this: a context held in m_hAttribDC alone is not deleted here.
  if (m_hDC != nullptr) ::DeleteDC(Detach());
}

CDC* CDC::FromHandle(HDC hdc) {
  if (hdc == nullptr) return nullptr;
  // The second function clears both handles, so a wrapper released through it leaves ~CDC nothing
  // to delete.
  return afx::temporaryFor<CDC, HDC>(hdc, [](CDC& dc, HDC h) { dc.m_hDC = dc.m_hAttribDC = h; },
                                     [](CDC& dc) { dc.m_hDC = dc.m_hAttribDC = nullptr; });
}

BOOL CDC::Attach(HDC hdc) {
  // A failed creation call passes its null handle here, which becomes the FALSE its caller sees;
  // the handles already held stay as they were.
  if (hdc == nullptr) return FALSE;
  m_hDC = m_hAttribDC = hdc;
  return TRUE;
}

HDC CDC::Detach() {
  HDC hdc = m_hDC;
  m_hDC = m_hAttribDC = nullptr;
  return hdc;
}

// With a null dc, GDI makes a memory context that matches the screen.
BOOL CDC::CreateCompatibleDC(CDC* dc) { return Attach(::CreateCompatibleDC(AfxSafeHdc(dc))); }
BOOL CDC::CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* devMode) {
  return Attach(::CreateDCA(driver, device, output, devMode));
}
BOOL CDC::DeleteDC() {
  if (m_hDC == nullptr) return FALSE;
  // Detach empties the object before the handle is deleted, so the destructor cannot delete it a
  // second time.
  return ::DeleteDC(Detach());
}
CWnd* CDC::GetWindow() const { return CWnd::FromHandle(::WindowFromDC(m_hDC)); }

// A plain context has no print job, so the document calls report failure: -1 here and FALSE from
// ResetDC.
int CDC::StartDoc(LPCSTR) { return -1; }
int CDC::StartDoc(const DOCINFOA*) { return -1; }
int CDC::StartPage() { return -1; }
int CDC::EndPage() { return -1; }
int CDC::EndDoc() { return -1; }
int CDC::AbortDoc() { return -1; }
BOOL CDC::ResetDC(const DEVMODEA*) { return FALSE; }

CPen* CDC::SelectObject(CPen* pen) { return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, AfxSafeHandle(pen)))); }
CBrush* CDC::SelectObject(CBrush* brush) {
  return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, AfxSafeHandle(brush))));
}
CFont* CDC::SelectObject(CFont* font) { return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, AfxSafeHandle(font)))); }
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, AfxSafeHandle(bitmap))));
}
CGdiObject* CDC::SelectObject(CGdiObject* object) { return CGdiObject::FromHandle(::SelectObject(m_hDC, AfxSafeHandle(object))); }
CGdiObject* CDC::SelectStockObject(int index) { return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index))); }
CPen* CDC::GetCurrentPen() const { return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN))); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT))); }

CPoint CDC::SetWindowOrg(int x, int y) {
  // Zeroed first, so a call that fails returns (0, 0) rather than stack contents; the other
  // coordinate calls below do the same.
  POINT old{};
  ::SetWindowOrgEx(m_hDC, x, y, &old);
  return old;
}
CPoint CDC::SetViewportOrg(int x, int y) {
  POINT old{};
  ::SetViewportOrgEx(m_hDC, x, y, &old);
  return old;
}
CPoint CDC::GetViewportOrg() const {
  POINT p{};
  ::GetViewportOrgEx(m_hDC, &p);
  return p;
}
CPoint CDC::GetWindowOrg() const {
  POINT p{};
  ::GetWindowOrgEx(m_hDC, &p);
  return p;
}
CSize CDC::SetWindowExt(int cx, int cy) {
  SIZE old{};
  ::SetWindowExtEx(m_hDC, cx, cy, &old);
  return old;
}
CSize CDC::SetViewportExt(int cx, int cy) {
  SIZE old{};
  ::SetViewportExtEx(m_hDC, cx, cy, &old);
  return old;
}
CPoint CDC::OffsetViewportOrg(int dx, int dy) {
  POINT old{};
  ::OffsetViewportOrgEx(m_hDC, dx, dy, &old);
  return old;
}
CPoint CDC::MoveTo(int x, int y) {
  POINT old{};
  ::MoveToEx(m_hDC, x, y, &old);
  return old;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  HBRUSH brush = ::CreateSolidBrush(color);
  ::FillRect(m_hDC, rect, brush);
  ::DeleteObject(brush);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  RECT r{x, y, x + cx, y + cy};
  FillSolidRect(&r, color);
}
void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
  Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  // The top and left strips stop one pixel short, leaving the top right and bottom left corners to
  // the other colour. For a 10 x 5 box at (0, 0) they cover columns 0 to 8 and rows 0 to 3.
  FillSolidRect(x, y, cx - 1, 1, topLeft);
  FillSolidRect(x, y, 1, cy - 1, topLeft);
  // The width of -1 counts back from the far edge: for that 10 x 5 box the strip lies between x =
  // 10 and x = 9.
  FillSolidRect(x + cx, y, -1, cy, bottomRight);
  FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

CSize CDC::GetTextExtent(LPCSTR text, int length) const {
  SIZE size{};
  ::GetTextExtentPoint32A(m_hAttribDC ? m_hAttribDC : m_hDC, text, length, &size);
  return size;
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(AfxSafeHwnd(wnd)) { Attach(::BeginPaint(m_hWnd, &m_ps)); }
CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  // The handle ended with EndPaint, so it must be gone from the object before ~CDC would call
  // DeleteDC on it.
  Detach();
}
// A null wnd gives the context of the whole screen. The window handle is kept because ReleaseDC
// needs the same one.
CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? AfxSafeHwnd(wnd) : nullptr) { Attach(::GetDC(m_hWnd)); }
CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }
CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd ? AfxSafeHwnd(wnd) : nullptr) { Attach(::GetWindowDC(m_hWnd)); }
CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
