// CKR8W32App: the program's application object. Its start-up checks the connection and the
// installed release, registers the components, checks the job store, reads the command line
// (the file to open and the number after it), registers the seven list kinds and makes the
// main window; a file named on the command line opens in a list window.
//
// Headless runs (`vt32 --headless [--screenshot FILE] [list]`) start the same way, print the
// titles of the windows and every message a box would show, optionally write a PNG of the main
// window, close and end.
#pragma once

#include <cstdint>
#include <string>

#include "InternetTransfer.h"
#include "UpdateCheck.h"
#include "afxwin.h"

class Serv_ChildFrame;

class CKR8W32App : public CWinApp {
 public:
  CKR8W32App();

  static CKR8W32App* Get();

  BOOL InitInstance() override;
  int ExitInstance() override;
  int Run() override;
  void AddToRecentFileList(LPCSTR path) override;
  CDocument* OpenDocumentFile(LPCSTR fileName) override;

  // Headless runs: set by the program's main before the framework starts.
  void SetHeadless(bool headless, const std::string& screenshot) {
    m_bHeadless = headless;
    m_strScreenshot = screenshot;
  }
  bool IsHeadless() const { return m_bHeadless; }

  // Loads a component from the program's folder, runs its "DllRegisterServer" and releases it;
  // true only when the export ran and answered success.
  static bool RegisterComponentDll(const char* fileName);
  // The number after the file name on a command line (-1 without a file name, 0 with nothing
  // after it); `fileName` is what the framework parsed as the file.
  static int32_t CommandCodeOf(const char* commandLine, const char* fileName);
  // True when the path's extension is ".QEV" in any case.
  static bool IsUpdateArchiveName(const char* path);

  // The services frame: shown or hidden, shown with the finish screen (the update page when
  // `update`), destroyed with the main window.
  void ShowServiceFrame(bool show);
  void ShowServiceFinishScreen(bool update);
  void DestroyServicesFrame();
  // Whether the start-up's connection test succeeded.
  bool StartedOnline() const { return m_bConnection; }
  // True (after the message) when the list window shows a process screen.
  bool RefuseCloseWhileProcessing();
  static void ShowAbortMsg(const char* text, const char* caption);
  static int ShowMsgBox(const char* text, int style, const char* caption);

  InternetTransfer m_transfer{};
  char m_szJobStorePath[260] = {};
  UpdateCheck m_update;
  Serv_ChildFrame* m_pServicesFrame = nullptr;
  int16_t m_nTransferMode = -1;
  uint8_t m_bServerReachable = 0;
  int32_t m_nCommandCode = -1;

 protected:
  afx_msg void OnShowTip();
  afx_msg void OnAppAbout();
  // File > Open: the dialog starts on all the kinds of list the program opens.
  afx_msg void OnFileOpen();
  DECLARE_MESSAGE_MAP()

 private:
  bool StartConnectionCheck();
  void RunUpdateCheck();
  bool CheckJobStoreFile();
  void ReadCommandCode();
  void RegisterTemplates();
  bool CreateMainFrame();
  bool CreateServicesFrame();
  int RunHeadless();

  bool m_bDownloadAccepted = false;
  bool m_bConnection = false;
  bool m_bHeadless = false;
  bool m_bStarted = false;
  bool m_bListFailed = false;
  std::string m_strScreenshot;
};
