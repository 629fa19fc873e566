// Shared by the structure editor and restructure tests: tables of a chosen subtype built through
// the facade, the Modify dialog run through the test driver, and the message boxes it shows.
#pragma once

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../listfile/tests/ListTestFolder.h"
#include "FieldList.h"
#include "FileObject.h"
#include "KR8W32View.h"
#include "ListmgrTestSupport.h"
#include "ProgramResources.h"
#include "afxwin.h"
#include "dBMgrModifyList.h"
#include "listmgr_structure.h"
#include "ui_driver.h"

namespace structuretest {

inline void makeTableOf(const std::string& path, int32_t subtype, const std::vector<ListColumn>& columns) {
  makeTable(path, columns, {}, {}, subtype);
}

struct Box {
  std::string caption;
  std::string text;
};

class ModifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterProgramResources();
    // The dialog's help goes through the list window's host, as in the program.
    InstallListScreenHost();
  }
  void open(const std::string& path) {
    list = std::make_unique<FileObject>();
    ASSERT_TRUE(list->Open(path.c_str())) << path;
  }
  // Runs the Modify dialog over the list; `act` does what the user does and must end it.
  void modify(std::function<void(uitest::Driver&, dBMgrModifyList&, HWND)> act) {
    dBMgrModifyList dialog;
    dialog.SetFileObject(list.get());
    driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) { act(d, dialog, info.dialog); });
    dialog.DoModal();
    EXPECT_EQ(driver.pendingAnswers(), 0u);
  }
  // The next message box is noted and answered with the button.
  void expectBox(int button = IDOK) {
    driver.answerNextMessageBox([this, button](const uitest::DialogInfo& info) {
      boxes.push_back({info.caption, info.text});
      return button;
    });
  }
  static std::string textOf(HWND dialog, int id) {
    char text[256] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  static std::vector<std::string> listed(HWND dialog) {
    std::vector<std::string> names;
    HWND box = ::GetDlgItem(dialog, IDC_FIELD_LIST);
    const int count = int(::SendMessageA(box, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char name[64] = {};
      ::SendMessageA(box, LB_GETTEXT, WPARAM(i), LPARAM(name));
      names.push_back(name);
    }
    return names;
  }
  // Types into a box and leaves it with Tab, so that its rule runs.
  void enter(uitest::Driver& d, HWND dialog, int id, const std::string& text) {
    ASSERT_TRUE(d.type(d.find(dialog, id), text));
    d.pressKey(VK_TAB);
    d.runUntilIdle();
  }
  // With VANTREL_KEEP_PICTURES set, the window's picture is kept in TMPDIR to be looked at.
  static void keep(uitest::Driver& d, HWND window, const std::string& name) {
    if (!std::getenv("VANTREL_KEEP_PICTURES")) return;
    const char* dir = std::getenv("TMPDIR");
    EXPECT_TRUE(d.renderToPng(window, std::string(dir ? dir : "/tmp") + "/structure-" + name + ".png"));
  }
  // Cancel, confirming the question when there were changes.
  void cancel(uitest::Driver& d, HWND dialog, bool changed) {
    if (changed) expectBox(IDYES);
    ASSERT_TRUE(d.click(d.find(dialog, IDC_MODIFY_CANCEL)));
  }

  CWinApp app{"Structure Editor Test"};
  uitest::Driver driver;
  ListTestFolder folder;
  std::unique_ptr<FileObject> list;
  std::vector<Box> boxes;
};

}  // namespace structuretest
