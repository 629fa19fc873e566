// CWinApp: the application object. One static instance exists; AfxGetApp finds it. It holds
// the program's names and command line, the profile (under the current user's key
// Software\<company>\<application>\<section> once SetRegistryKey named the company, else in
// an INI file named after the program), the document templates with the documents they opened,
// the recent-file list, and the standard File commands.
// AfxWinMain runs it as WinMain would; AfxRunApplication is the entry a Linux main() calls.
#pragma once

#include <memory>
#include <vector>

#include "AfxColl.h"
#include "CCommandLineInfo.h"
#include "CRecentFileList.h"
#include "CWinThread.h"

class CDocTemplate;
class CDocument;

class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)
 public:
  explicit CWinApp(LPCSTR appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitApplication();
  BOOL InitInstance() override { return TRUE; }
  int ExitInstance() override;
  int Run() override;
  BOOL OnIdle(LONG count) override;

  // The profile.
  void SetRegistryKey(LPCSTR company);
  void SetRegistryKey(UINT companyId);
  UINT GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue);
  CString GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue = nullptr);
  BOOL WriteProfileInt(LPCSTR section, LPCSTR entry, int value);
  // A NULL entry removes the section, a NULL value removes the entry.
  BOOL WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value);
  // The application's key (created when missing); the caller closes it. NULL without a
  // registry key.
  HKEY GetAppRegistryKey();
  HKEY GetSectionKey(LPCSTR section);
  void LoadStdProfileSettings(UINT maxRecentFiles = 4);
  void SaveStdProfileSettings();

  // Documents.
  void AddDocTemplate(CDocTemplate* docTemplate);
  POSITION GetFirstDocTemplatePosition() const;
  CDocTemplate* GetNextDocTemplate(POSITION& position) const;
  virtual CDocument* OpenDocumentFile(LPCSTR fileName);
  virtual void AddToRecentFileList(LPCSTR pathName);
  // Closes every document of every template (without asking when ending the session).
  void CloseAllDocuments(BOOL endSession);
  BOOL SaveAllModified();
  int GetOpenDocumentCount();
  // The file dialog with one filter per template; TRUE when the user chose a name.
  BOOL DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL openFileDialog, CDocTemplate* docTemplate);

  // The command line.
  void ParseCommandLine(CCommandLineInfo& info);
  BOOL ProcessShellCommand(CCommandLineInfo& info);
  void EnableShellOpen() { m_bShellOpen = TRUE; }
  void RegisterShellFileTypes(BOOL compatibility = FALSE);
  void Enable3dControls() {}
  void Enable3dControlsStatic() {}
  void SetDialogBkColor(COLORREF = RGB(192, 192, 192), COLORREF = RGB(0, 0, 0)) {}

  // Cursors and icons.
  HCURSOR LoadCursor(UINT id) const;
  HCURSOR LoadStandardCursor(LPCSTR name) const { return ::LoadCursorA(nullptr, name); }
  HICON LoadIcon(UINT id) const;
  HICON LoadStandardIcon(LPCSTR name) const { return ::LoadIconA(nullptr, name); }
  void BeginWaitCursor() { CCmdTarget::BeginWaitCursor(); }
  void EndWaitCursor() { CCmdTarget::EndWaitCursor(); }
  virtual void WinHelp(DWORD_PTR data, UINT command = 0x0001);
  virtual int DoMessageBox(LPCSTR prompt, UINT type, UINT helpId);

  // The standard File commands.
  afx_msg void OnFileNew();
  afx_msg void OnFileOpen();
  afx_msg void OnFilePrintSetup();
  afx_msg void OnAppExit();
  afx_msg BOOL OnOpenRecentFile(UINT id);
  afx_msg void OnUpdateRecentFileMenu(CCmdUI* cmdUI);

  HINSTANCE m_hInstance = nullptr;
  HINSTANCE m_hPrevInstance = nullptr;
  LPSTR m_lpCmdLine = nullptr;
  int m_nCmdShow = SW_SHOWNORMAL;
  LPCSTR m_pszAppName = nullptr;
  LPCSTR m_pszRegistryKey = nullptr;
  LPCSTR m_pszProfileName = nullptr;
  LPCSTR m_pszExeName = nullptr;
  LPCSTR m_pszHelpFilePath = nullptr;
  CRecentFileList* m_pRecentFileList = nullptr;
  BOOL m_bHelpMode = FALSE;

 protected:
  friend int AfxWinMain(HINSTANCE, HINSTANCE, LPSTR, int);
  friend int AfxRunApplication(int argc, char** argv);
  // Sets the names the constructor could not know (program name, command line).
  void SetStartupNames(LPCSTR exeName, LPCSTR commandLine);

  DECLARE_MESSAGE_MAP()

 private:
  CString m_appName, m_registryKey, m_profileName, m_exeName, m_commandLine;
  CPtrList m_templateList;
  std::unique_ptr<CRecentFileList> m_recentFiles;
  BOOL m_bShellOpen = FALSE;
};

// The framework's entry: initialises the application object and runs its message loop.
int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);
// The same from a Linux main(): the command line is the arguments after the program's name,
// each quoted when it holds a blank.
int AfxRunApplication(int argc, char** argv);

