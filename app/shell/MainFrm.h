// CMainFrame: the program's main window (menu bar, tool bar, status bar), the Internet and Help
// commands that open the maker's pages, System Options, and the window position kept at the end.
#pragma once

#include <string>

#include "DeploymentText.h"
#include "afxext.h"
#include "afxwin.h"

class CMainFrame : public CMDIFrameWnd {
  DECLARE_DYNCREATE(CMainFrame)
 public:
  CMainFrame();

  // The first (maximum - 9) characters, "..." and the last 6 of a text longer than maximum;
  // null for a null or empty text or a maximum of 0. One shared buffer holds the result.
  static const char* ShortenText(const char* text, int maximum);
  static bool IsProcessView(const char* className);
  void EnableProcessButtons(bool enable);
  bool NoteActiveList(const char*) { return true; }
  CToolBar& GetToolBar() { return m_wndToolBar; }
  CStatusBar& GetStatusBar() { return m_wndStatusBar; }

  // The page address of an Internet command, "" when the installation sets no host for it.
  static std::string PageAddress(UINT command);
  // The help page of a key, "" without a help host.
  static std::string HelpAddress(const char* key);
  // Opens an address, or says that the installation sets none.
  static void OpenPage(const std::string& address);

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // The idle text speaks of the list window while one is open.
  void GetMessageString(UINT id, CString& message) const override;
  void OnUpdateFrameTitle(BOOL addToTitle) override;
  // The tool bar's tips are the main frame's own: their requests are answered here, before the
  // routing that gives every other request to the active list window first.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnHelpPage();
  afx_msg BOOL OnHelpInfo(HELPINFO* info);
  afx_msg void OnSystemOptions();
  afx_msg void OnWebPage(UINT id);
  afx_msg void OnClose();
  afx_msg void OnDestroy();
  afx_msg void OnInitMenu(CMenu* menu);
  DECLARE_MESSAGE_MAP()

 private:
  void WriteSponsorKeys();
  // The idle text for what the active window shows: no list window, the services wizard in the
  // list window, or the list window's other screens.
  UINT IdleTextId() const;
  CToolBar m_wndToolBar;
  CStatusBar m_wndStatusBar;
  UINT m_nIdleText = 0;  // the idle text last chosen, 0 before any
};

// The other product's file beside the program ("PARCELON.INI"), found by the program's whole
// path; "" when the program's folder cannot be told.
std::string ProgramProfilePath();
