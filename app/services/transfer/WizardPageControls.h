// WizardPageControls: what the order pages share when they lay their controls out on the
// wizard's view: the font of the view's Next button (every page control takes it), the width of
// a text in that font, and the making of the four kinds of control the pages hold (a picture, a
// label, an edit, a button) at a rectangle with an id. A control that cannot be made stays
// without a window; the pages test nothing but GetSafeHwnd.
#pragma once

#include <string>

#include "afxwin.h"

namespace wizardpage {

constexpr UINT kNextButton = 7616;
constexpr UINT kPreviousButton = 7615;
constexpr UINT kNoId = 65535;

CFont* PageFont(CWnd* view);
// The width of text as the view's device context measures it in the page font.
int TextWidth(CWnd* view, const char* text);
void MakePicture(CStatic& control, CWnd* view, const CRect& area, CBitmap& bitmap);
void MakeLabel(CStatic& control, CWnd* view, const char* text, const CRect& area, UINT id, DWORD align = SS_RIGHT);
void MakeEdit(CEdit& control, CWnd* view, const CRect& area, UINT id, DWORD extraStyle = 0);
void MakeButton(CButton& control, CWnd* view, const char* text, DWORD style, const CRect& area, UINT id);
void Destroy(CWnd& control);
std::string TextOf(const CWnd& control);

}  // namespace wizardpage
