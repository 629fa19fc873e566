// A list window of the program for the list manager's screen tests: the list program of the
// shell's tests started without a list, lists in a folder of the test's own, the list's
// document and its active screen, the commands of the main screen, and boxes answered by the
// button a user would press.
#pragma once

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../listfile/tests/ListTestFolder.h"
#include "../../shell/tests/ListProgramTest.h"
#include "FileObject.h"
#include "RecordFilter.h"
#include "user_input.h"

class ListWindowTest : public listtest::ListProgram {
 protected:
  void SetUp() override {
    ListProgram::SetUp();
    ASSERT_TRUE(start(""));
  }
  // Opens the list into the list window; its main screen is then the active view.
  void openList(const std::string& path) {
    ASSERT_NE(app->OpenDocumentFile(path.c_str()), nullptr) << path;
    driver.runUntilIdle();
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
  void expectMessageBox(const std::string& text, int answer) {
    driver.answerNextMessageBox([this, text, answer](const uitest::DialogInfo& info) {
      EXPECT_EQ(info.text, text);
      boxCaption = info.caption;
      return answer;
    });
  }

  ListTestFolder lists;
  std::string boxCaption;
};
