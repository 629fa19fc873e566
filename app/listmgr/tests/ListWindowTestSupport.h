// A list window of the program for the list manager's screen tests: the application started
// on a list in a folder of the test process, the list's document and its active screen, the
// commands of the main screen, and boxes answered by the button a user would press.
#pragma once

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "../../listfile/tests/ListTestFolder.h"
#include "FileObject.h"
#include "JobStore.h"
#include "KR8W32App.h"
#include "KR8W32Doc.h"
#include "KR8W32View.h"
#include "MainFrm.h"
#include "RecordFilter.h"
#include "listmgr_browse_resources.h"
#include "shared_controls_resources.h"
#include "ui_driver.h"
#include "user_input.h"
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
    setenv("VANTREL_REGISTRY", folder.file("registry").c_str(), 1);
    ::mkdir(folder.file("registry").c_str(), 0700);
    JobStore::SetStoreFolder(folder.file("").c_str());
    std::ofstream(folder.file("VT_DAT.xml")) << "<?xml version=\"1.0\"?>\r\n<VT_DAT>\r\n</VT_DAT>\r\n";
    wininet::setConnectedState(wininet::ConnectedState::Online);
    app = std::make_unique<CKR8W32App>();
    line = "";
    app->m_lpCmdLine = line.GetBuffer(0);
    ASSERT_TRUE(app->InitInstance());
    driver.runUntilIdle();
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
  // Opens the list into the list window; its main screen is then the active view.
  void openList(const std::string& path) {
    ASSERT_NE(app->OpenDocumentFile(path.c_str()), nullptr) << path;
    driver.runUntilIdle();
  }
  CMainFrame* main() { return dynamic_cast<CMainFrame*>(app->m_pMainWnd); }
  CKR8W32Doc* document() {
    CMDIChildWnd* child = main() ? main()->MDIGetActive() : nullptr;
    return child ? dynamic_cast<CKR8W32Doc*>(child->GetActiveDocument()) : nullptr;
  }
  FileObject* list() { return document() ? document()->GetFileObject() : nullptr; }
  RecordFilter* filter() { return list() ? dynamic_cast<RecordFilter*>(list()->GetFilter()) : nullptr; }
  CView* screen() {
    CMDIChildWnd* child = main() ? main()->MDIGetActive() : nullptr;
    return child ? child->GetActiveView() : nullptr;
  }
  template <class Screen>
  Screen* screenAs() {
    return dynamic_cast<Screen*>(screen());
  }
  CKR8W32View* mainScreen() { return screenAs<CKR8W32View>(); }
  std::string title() { return document() ? std::string(static_cast<LPCSTR>(document()->GetTitle())) : std::string(); }
  // A Database command of the main screen, as its menu sends it.
  void command(UINT id) {
    ASSERT_NE(mainScreen(), nullptr) << "the main list screen is not active";
    mainScreen()->SendMessage(WM_COMMAND, id);
  }
  HWND control(int id) {
    CView* view = screen();
    return view ? ::GetDlgItem(view->m_hWnd, id) : nullptr;
  }
  std::string controlText(int id) {
    char text[512] = {};
    ::GetWindowTextA(control(id), text, sizeof text);
    return text;
  }
  void click(int id) {
    HWND button = control(id);
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(driver.click(button)) << id;
  }
  // A click the user makes while a run goes on: the mouse input joins the queue behind the
  // run's waiting step instead of waiting until the program is idle.
  void clickDuringRun(int id) {
    HWND button = control(id);
    ASSERT_NE(button, nullptr) << id;
    RECT r{};
    ::GetClientRect(button, &r);
    POINT at{r.right / 2, r.bottom / 2};
    ::ClientToScreen(button, &at);
    win32::mouseMove(at);
    win32::mouseButton(win32::MouseButton::left, true, at);
    win32::mouseButton(win32::MouseButton::left, false, at);
  }
  // The program's main window rendered to "<sandbox>/pictures-<pid>/<name>.png", for looking at.
  void keepPicture(const std::string& name) {
    std::string pictures = std::string(VANTREL_TEST_SANDBOX_DIR) + "/pictures-" + std::to_string(getpid());
    ::mkdir(pictures.c_str(), 0700);
    EXPECT_TRUE(driver.renderToPng(main()->m_hWnd, pictures + "/" + name + ".png")) << name;
  }
  // The next message box: its text is checked and the button answered; text and caption are
  // kept for the caller.
  void expectBox(const std::string& text, int answer) {
    driver.answerNextMessageBox([this, text, answer](const uitest::DialogInfo& info) {
      EXPECT_EQ(info.text, text);
      boxCaption = info.caption;
      return answer;
    });
  }

  // The next error box of a screen (`ShowAbortMsg`): its message must hold the text; "&OK" ends it.
  void expectErrorBox(const std::string& textPart) {
    driver.answerNextDialog([textPart](uitest::Driver& d, const uitest::DialogInfo& info) {
      std::string all = info.caption;
      for (HWND c = ::GetWindow(info.dialog, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        char text[2048] = {};
        ::GetWindowTextA(c, text, sizeof text);
        all += std::string("|") + text;
      }
      EXPECT_NE(all.find(textPart), std::string::npos) << all;
      d.click(d.findByText(info.dialog, "&OK"));
    });
  }

  ListTestFolder folder;
  uitest::Driver driver;
  std::unique_ptr<CKR8W32App> app;
  CString line;
  std::string boxCaption;
};
