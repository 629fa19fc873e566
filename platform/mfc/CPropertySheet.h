// CPropertySheet and CPropertyPage: a dialog with a tab per page. The sheet is the framework's
// own dialog (a tab control above the pages, OK, Cancel, Apply and Help below; the window
// layer has no property-sheet call); each page is a child dialog made from its template the
// first time it is shown. Switching pages asks the page being left (OnKillActive: FALSE keeps
// it) and then tells the new one (OnSetActive); OK asks the active page the same way, then
// tells every page that was shown (OnOK) and ends with IDOK.
// Deliberately absent: wizard mode and modeless sheets.
#pragma once

#include <vector>

#include "CDialog.h"

#define PSH_DEFAULT 0x00000000
#define PSH_HASHELP 0x00000200
#define PSH_NOAPPLYNOW 0x00000080
#define PSH_PROPTITLE 0x00000001
#define PSH_USEHICON 0x00000002
#define PSH_WIZARD 0x00000020

#define AFX_IDC_TAB_CONTROL 0x3020
#define ID_APPLY_NOW 0x3021

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)
 public:
  explicit CPropertyPage(UINT templateId, UINT captionId = 0);
  explicit CPropertyPage(LPCSTR templateName, UINT captionId = 0);

  virtual BOOL OnSetActive();
  virtual BOOL OnKillActive();
  virtual BOOL OnApply();
  virtual void OnReset() {}
  void OnOK() override {}
  void OnCancel() override { OnReset(); }
  void SetModified(BOOL changed = TRUE);
  CString GetCaption() const;

  struct {
    DWORD dwFlags = 0;
    LPCSTR pszTitle = nullptr;
  } m_psp;
  CString m_strCaption;

 protected:
  friend class CPropertySheet;
  CPropertySheet* m_pSheet = nullptr;
  BOOL m_bFirstSetActive = TRUE;
};

class CPropertySheet : public CDialog {
  DECLARE_DYNAMIC(CPropertySheet)
 public:
  CPropertySheet() : CPropertySheet(static_cast<LPCSTR>(nullptr)) {}
  explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
  explicit CPropertySheet(LPCSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);

  void AddPage(CPropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetActiveIndex() const { return m_nActive; }
  CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
  int GetPageIndex(CPropertyPage* page) const;
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
  void SetTitle(LPCSTR title, UINT style = 0);
  CWnd* GetTabControl() const { return GetDlgItem(AFX_IDC_TAB_CONTROL); }
  void PressButton(int button);
  void EndDialog(int result) { CDialog::EndDialog(result); }

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // Ctrl+Tab and Ctrl+PgDn go to the next page, Ctrl+Shift+Tab and Ctrl+PgUp back.
  BOOL PreTranslateMessage(MSG* msg) override;
  afx_msg void OnApplyNow();
  void OnPageChanged();

  struct {
    DWORD dwFlags = 0;
    UINT nStartPage = 0;
  } m_psh;
  CString m_strCaption;

 protected:
  BOOL ShowPage(int index);
  DLGTEMPLATE m_template;
  std::vector<CPropertyPage*> m_pages;
  int m_nActive = -1;

  DECLARE_MESSAGE_MAP()
};

#define PSBTN_OK 1
#define PSBTN_CANCEL 2
#define PSBTN_APPLYNOW 3
