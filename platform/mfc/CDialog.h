// CDialog: a dialog box from a template of the resource scripts (or one built in code), modal
// or modeless. The modal loop is the framework's own, so that PreTranslateMessage of the
// dialog and its controls sees every message as the framework promises; when the queue runs
// dry it asks the window layer's modal idle handler (a desktop backend, or the test driver)
// exactly as the layer's own modal loop does.
#pragma once

#include "CWnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  explicit CDialog(LPCSTR templateName, CWnd* parent = nullptr);
  ~CDialog() override;

  virtual INT_PTR DoModal();
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  BOOL Create(LPCSTR templateName, CWnd* parent = nullptr);
  BOOL CreateIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent = nullptr);
  BOOL InitModalIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent = nullptr);
  void EndDialog(int result);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  BOOL PreTranslateMessage(MSG* msg) override;
  // Commands the dialog does not handle go to its owner, then to the application.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* control);
  void SetDefID(UINT id);
  DWORD GetDefID() const;
  void MapDialogRect(LPRECT rect) const;

  UINT m_nIDHelp = 0;
  LPCSTR m_lpszTemplateName = nullptr;
  const DLGTEMPLATE* m_lpDialogTemplate = nullptr;
  CWnd* m_pParentWnd = nullptr;

 protected:
  friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
  // The template this dialog is made from; NULL when it cannot be found.
  const DLGTEMPLATE* FindTemplate() const;
  // Creates the dialog window from a template, bound to this object; modal or not.
  BOOL CreateFromTemplate(const DLGTEMPLATE& dialogTemplate, HWND owner, bool modal);
  // Runs the modal loop of the created dialog; returns the EndDialog result.
  INT_PTR RunModalLoop(HWND owner);
  BOOL PreTranslateInput(MSG* msg);

  DECLARE_MESSAGE_MAP()
};

INT_PTR CALLBACK AfxDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Adds a visible child control to a template the framework builds itself (dialog units).
void AfxAddDialogItem(DLGTEMPLATE& dialogTemplate, LPCSTR className, LPCSTR text, int id, DWORD style, short x,
                      short y, short cx, short cy);
// Creates a dialog window from a template bound to `wnd` (a dialog, a form view, a property
// page); the object is attached before WM_INITDIALOG, when the controls exist.
BOOL AfxCreateDialogWindow(CWnd* wnd, const DLGTEMPLATE& dialogTemplate, HWND owner, bool modal);
