/*
 * Implements the shared ownership of GDI handles: creators and loaders pass their result to
 * Attach, which frees the previous object, and DeleteObject frees the current one. FromHandle
 * instead hands out temporary wrappers that don't own what they wrap.
 */
#include "CGdiObject.h"

#include "AfxGlobals.h"
#include "AfxTempMaps.h"
#include "CDC.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {
// Each kind keeps its own temporaries, so a wrapper is always of the class it is used as.
template <class T>
T* temporaryGdi(HGDIOBJ object) {
  if (object == nullptr) return nullptr;
  // The second function clears the handle when the wrapper is let go, so its destructor doesn't
  // delete an object that belongs to someone else.
  return afx::temporaryFor<T, HGDIOBJ>(object, [](T& o, HGDIOBJ h) { o.m_hObject = h; },
                                       [](T& o) { o.m_hObject = nullptr; });
}
}  // namespace

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) { return temporaryGdi<CGdiObject>(object); }
CPen* CPen::FromHandle(HPEN pen) { return temporaryGdi<CPen>(pen); }
CBrush* CBrush::FromHandle(HBRUSH brush) { return temporaryGdi<CBrush>(brush); }
CFont* CFont::FromHandle(HFONT font) { return temporaryGdi<CFont>(font); }
CBitmap* CBitmap::FromHandle(HBITMAP bitmap) { return temporaryGdi<CBitmap>(bitmap); }

// A null handle is refused before the old object is freed, so a failed creation leaves the wrapper
// as it was.
BOOL CGdiObject::Attach(HGDIOBJ object) {
  if (object == nullptr) return FALSE;
  DeleteObject();
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ object = m_hObject;
  m_hObject = nullptr;
  return object;
}

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  // Detaching first leaves the wrapper empty even if GDI refuses the deletion.
  return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int index) { return Attach(::GetStockObject(index)); }

BOOL CFont::CreatePointFont(int pointSize, LPCSTR face, CDC* dc) {
  LOGFONTA font{};
  HDC screen = ::GetDC(nullptr);
  HDC measure = dc ? AfxSafeHdc(dc) : screen;
  // 720 is 72 points per inch times ten. A size of 120 at 96 dpi gives 16; the minus sign asks for
  // character height, not cell height.
  font.lfHeight = -::MulDiv(pointSize, ::GetDeviceCaps(measure, LOGPIXELSY), 720);
  ::ReleaseDC(nullptr, screen);
  font.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(font.lfFaceName, face ? face : "", LF_FACESIZE);
  return CreateFontIndirect(&font);
}

BOOL CBitmap::LoadBitmap(UINT id) { return Attach(::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCE(id))); }
BOOL CBitmap::LoadBitmap(LPCSTR name) { return Attach(::LoadBitmapA(AfxGetResourceHandle(), name)); }
// The bitmap takes its colour format from the DC; a fresh memory DC yields a monochrome one.
BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(AfxSafeHdc(dc), width, height));
}
