/*
 * Makes a scrolling view out of a dialog template: Create turns the template into a child window
 * and passes the context to JoinDocument, OnInitialUpdate fills the controls before the base
 * class's update runs, and PreTranslateMessage gives the form a dialog's keyboard handling.
 */
#include "CFormView.h"

#include "CDialog.h"
#include "CFrameWnd.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
END_MESSAGE_MAP()

CFormView::CFormView(UINT templateId) : m_lpszTemplateName(MAKEINTRESOURCE(templateId)), m_nIDHelp(templateId) {}
CFormView::CFormView(LPCSTR templateName) : m_lpszTemplateName(templateName) {}

BOOL CFormView::Create(LPCSTR, LPCSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id, CCreateContext* context) {
  const DLGTEMPLATE* found = win32::findDialogTemplate(AfxGetResourceHandle(), m_lpszTemplateName);
  if (found == nullptr || parent == nullptr) {
    PostNcDestroy();
    return FALSE;
  }
  // The form is a child control-parent of the frame: no caption, border or frame of its own.
  DLGTEMPLATE form = *found;
  // Only the copy is changed, so the template that was found keeps its styles. WS_VISIBLE is
  // removed as well, so that the form appears only after it has been placed and JoinDocument has
  // run.
  form.style &= ~static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE |
                                    WS_BORDER | WS_DLGFRAME);
  form.style |= WS_CHILD | DS_CONTROL;
  form.exStyle |= WS_EX_CONTROLPARENT;
  if (!AfxCreateDialogWindow(this, form, parent->m_hWnd, false)) {
    PostNcDestroy();
    return FALSE;
  }
  CRect size;
  // Measured before SetWindowPos, while the window still has the template's size: that size
  // becomes the scrolling range, whatever room the caller's rectangle then gives.
  GetClientRect(&size);
  SetScrollSizes(MM_TEXT, size.Size());
  SetDlgCtrlID(static_cast<int>(id));
  ModifyStyle(0, style & (WS_BORDER | WS_CLIPSIBLINGS));
  SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
  JoinDocument(context);
  if (style & WS_VISIBLE) ShowWindow(SW_SHOWNORMAL);
  return TRUE;
}

void CFormView::OnInitialUpdate() {
  UpdateData(FALSE);
  CScrollView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* msg) {
  bool input = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) ||
               (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST);
  // Messages other than key and mouse input, and input for windows outside the form, are left to
  // the caller.
  if (!input || (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd))) return FALSE;
  // IsDialogMessage would eat the frames' accelerators, so the frames see the keys first.
  for (CFrameWnd* frame = GetParentFrame(); frame != nullptr; frame = frame->GetParentFrame())
    if (frame->PreTranslateMessage(msg)) return TRUE;
  return ::IsDialogMessageA(m_hWnd, msg);
}
