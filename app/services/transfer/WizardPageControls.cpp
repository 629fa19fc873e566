/*
 * Builds the child windows of a page inside control objects the caller owns, and reads or destroys
 * them later. The makers ignore what Create returns; the steps after it test the window handle
 * instead.
 */
#include "WizardPageControls.h"

#include <string>

namespace wizardpage {

CFont* PageFont(CWnd* view) {
  CWnd* next = view ? view->GetDlgItem(kNextButton) : nullptr;
  return next ? next->GetFont() : nullptr;
}

int TextWidth(CWnd* view, const char* text) {
  if (view == nullptr || view->GetSafeHwnd() == nullptr) return 0;
  CClientDC dc(view);
  CFont* font = PageFont(view);
  // A fresh device context holds the system font, so the page font must be selected before
  // measuring; without one, the width is the system font's.
  CFont* old = font ? dc.SelectObject(font) : nullptr;
  int width = dc.GetTextExtent(CString(text)).cx;
  if (old) dc.SelectObject(old);
  return width;
}

namespace {

void takeFont(CWnd& control, CWnd* view) {
  if (CFont* font = PageFont(view); font && control.GetSafeHwnd()) control.SetFont(font);
}

}  // namespace

void MakePicture(CStatic& control, CWnd* view, const CRect& area, CBitmap& bitmap) {
  control.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, area, view, kNoId);
  // The control only borrows the bitmap, which must outlive its window.
  if (control.GetSafeHwnd() && bitmap.GetSafeHandle()) control.SetBitmap(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
}

void MakeLabel(CStatic& control, CWnd* view, const char* text, const CRect& area, UINT id, DWORD align) {
  control.Create(text, WS_CHILD | WS_VISIBLE | align, area, view, id);
  takeFont(control, view);
}

void MakeEdit(CEdit& control, CWnd* view, const CRect& area, UINT id, DWORD extraStyle) {
  control.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | extraStyle, area, view, id);
  takeFont(control, view);
}

void MakeButton(CButton& control, CWnd* view, const char* text, DWORD style, const CRect& area, UINT id) {
  control.Create(text, WS_CHILD | WS_VISIBLE | style, area, view, id);
  takeFont(control, view);
}

void Destroy(CWnd& control) {
  // The test lets a page call this twice, or for a control never made.
  if (control.GetSafeHwnd()) control.DestroyWindow();
}

std::string TextOf(const CWnd& control) {
  if (control.GetSafeHwnd() == nullptr) return std::string();
  // Holds 1023 bytes and the terminator; longer text comes back cut.
  char text[1024] = {};
  ::GetWindowTextA(control.GetSafeHwnd(), text, sizeof text);
  return text;
}

}  // namespace wizardpage
