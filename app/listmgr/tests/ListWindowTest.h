// A list window of the program for the list screens' tests: the program started on a list in
// a folder of this process (registry and job store included), the window's active screen,
// boxes answered by their button, and the file dialog answered with a path and a type.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AfxCommDlg.h"
#include "JobStore.h"
#include "KR8W32App.h"
#include "KR8W32Doc.h"
#include "KR8W32View.h"
#include "MainFrm.h"
#include "listmgr_browse_resources.h"
#include "shared_controls_resources.h"
#include "ui_driver.h"
#include "vt32_shell.h"
#include "vt32_shell_resources.h"
#include "wininet.h"

class ListWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    register_shared_controls_resources();
    register_vt32_shell_resources();
    register_listmgr_browse_resources();
  }
  void SetUp() override {
    folder = std::string(VANTREL_TEST_SANDBOX_DIR) + "/listwindow-" + std::to_string(getpid());
    ::mkdir(folder.c_str(), 0700);
    ::mkdir((folder + "/registry").c_str(), 0700);
    setenv("VANTREL_REGISTRY", (folder + "/registry").c_str(), 1);
    JobStore::SetStoreFolder(folder.c_str());
    std::ofstream(folder + "/VT_DAT.xml") << "<?xml version=\"1.0\"?>\r\n<VT_DAT>\r\n</VT_DAT>\r\n";
    wininet::setConnectedState(wininet::ConnectedState::Online);
    app = std::make_unique<CKR8W32App>();
  }
  void TearDown() override {
    if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd) {
      app->CloseAllDocuments(TRUE);
      app->m_pMainWnd->DestroyWindow();
    }
    driver.runUntilIdle();
    app.reset();
    JobStore::SetStoreFolder("");
    wininet::setConnectedState(wininet::ConnectedState::Host);
  }
  bool start(const std::string& list) {
    line = list.c_str();
    app->m_lpCmdLine = line.GetBuffer(line.GetLength());
    BOOL ok = app->InitInstance();
    driver.runUntilIdle();
    return ok != FALSE && document() != nullptr;
  }
  std::string file(const std::string& name) const { return folder + "/" + name; }
  CMDIChildWnd* child() {
    auto* main = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
    return main ? main->MDIGetActive() : nullptr;
  }
  CKR8W32Doc* document() { return child() ? dynamic_cast<CKR8W32Doc*>(child()->GetActiveDocument()) : nullptr; }
  CView* screen() { return child() ? child()->GetActiveView() : nullptr; }
  HWND control(int id) { return screen() ? ::GetDlgItem(screen()->m_hWnd, id) : nullptr; }
  std::string text(int id) {
    char value[512] = {};
    ::GetWindowTextA(control(id), value, sizeof value);
    return value;
  }
  // A Database command of the list window, as its menu or key sends it.
  void command(UINT id) {
    child()->SendMessage(WM_COMMAND, id);
    driver.runUntilIdle();
  }
  // The next box: its text must hold textPart; the button is pressed.
  void expectBox(const std::string& textPart, const std::string& button) {
    driver.answerNextDialog([textPart, button](uitest::Driver& d, const uitest::DialogInfo& info) {
      std::string all = info.caption + "|" + info.text;
      for (HWND c = ::GetWindow(info.dialog, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        char t[1024] = {};
        ::GetWindowTextA(c, t, sizeof t);
        all += std::string("|") + t;
      }
      EXPECT_NE(all.find(textPart), std::string::npos) << all;
      HWND b = d.findByText(info.dialog, button);
      ASSERT_NE(b, nullptr) << button << " in " << all;
      d.click(b);
    });
  }
  // The next file dialog: the type at typeIndex (0-based) chosen, the path typed, OK pressed.
  void answerFileDialog(const std::string& path, int typeIndex) {
    driver.answerNextDialog([path, typeIndex](uitest::Driver& d, const uitest::DialogInfo& info) {
      HWND types = ::GetDlgItem(info.dialog, AFX_IDC_FILE_TYPES);
      ASSERT_NE(types, nullptr);
      ::SendMessageA(types, CB_SETCURSEL, WPARAM(typeIndex), 0);
      ::SendMessageA(info.dialog, WM_COMMAND, MAKEWPARAM(AFX_IDC_FILE_TYPES, CBN_SELCHANGE), LPARAM(types));
      d.type(::GetDlgItem(info.dialog, AFX_IDC_FILE_NAME), path);
      d.click(::GetDlgItem(info.dialog, IDOK));
    });
  }

  std::string folder;
  CString line;
  uitest::Driver driver;
  std::unique_ptr<CKR8W32App> app;
};
