// What the filter screens' tests share: the list program started on a small list of the test's
// own (its list fields mapped onto the table's columns under names of their own), the list
// window's screens, the controls of the builder, and answers to its message boxes.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FieldList.h"
#include "FileObject.h"
#include "FilterCountProg.h"
#include "JobStore.h"
#include "KR8W32App.h"
#include "KR8W32Doc.h"
#include "KR8W32View.h"
#include "ListmgrTestSupport.h"
#include "MainFrm.h"
#include "ProgramResources.h"
#include "RecordFilter.h"
#include "dBaseNewFilters.h"
#include "listmgr_filter.h"
#include "ui_driver.h"
#include "user_input.h"
#include "user_resources.h"
#include "vt32_shell.h"
#include "wininet.h"

namespace filtertest {

// A list column and the name of the list field mapped onto it.
struct MappedColumn {
  ListColumn column;
  const char* listName;
};

// The operator entries as the builder's list shows them, in code order.
const char* const kOperators[] = {"<  (Less Than)",    "<= (Less/Equal)",   "<> (Not Equal)", "=  (Equal)",
                                  ">  (Greater Than)", ">= (Greater/Equal)", "Contains",       "Is Blank"};

// A message box as it was shown.
struct ShownBox {
  std::string caption;
  std::string text;
};

class FilterScreenTest : public ::testing::Test {
 protected:
  static constexpr const char* kHelpHost = "help.vantrel.test";

  void SetUp() override {
    // Where this installation's help pages live, found before the shell's own (empty) entry.
    auto help = std::make_shared<win32::ResourceSet>();
    help->script = "filter_test_help.rc";
    help->strings[IDS_HELP_HOST] = kHelpHost;
    win32::registerResources(nullptr, help);
    RegisterProgramResources();
    setenv("VANTREL_REGISTRY", folder.file("registry").c_str(), 1);
    ::mkdir(folder.file("registry").c_str(), 0700);
    JobStore::SetStoreFolder(folder.file("").c_str());
    std::ofstream(folder.file("VT_DAT.xml")) << "<?xml version=\"1.0\"?>\r\n<VT_DAT>\r\n</VT_DAT>\r\n";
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
    EXPECT_EQ(driver.pendingAnswers(), 0u) << "a box the test expected was not shown";
  }

  // Starts the program on a dBase list of the columns and rows, its list fields mapped.
  void startOn(const std::string& name, const std::vector<MappedColumn>& columns,
               const std::vector<std::vector<std::string>>& rows, const std::vector<int>& deleted = {}) {
    std::vector<ListColumn> plain;
    for (const MappedColumn& c : columns) plain.push_back(c.column);
    listPath = folder.file(name);
    makeTable(listPath, plain, rows, deleted);
    startProgram(listPath);
    int32_t offset = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
      fields.AddField(int32_t(c), columns[c].listName, 1, columns[c].column.length, offset, columns[c].column.length);
      offset += columns[c].column.length;
    }
    list()->SetFieldList(&fields);
  }
  void startProgram(const std::string& path) {
    commandLine = path.c_str();
    app->m_lpCmdLine = commandLine.GetBuffer(commandLine.GetLength());
    ASSERT_TRUE(app->InitInstance());
    driver.runUntilIdle();
    ASSERT_NE(list(), nullptr) << "the list did not open";
  }

  CMainFrame* main() { return dynamic_cast<CMainFrame*>(app->m_pMainWnd); }
  CView* activeScreen() {
    CMDIChildWnd* child = main() ? main()->MDIGetActive() : nullptr;
    return child ? child->GetActiveView() : nullptr;
  }
  CKR8W32Doc* document() {
    CMDIChildWnd* child = main() ? main()->MDIGetActive() : nullptr;
    return child ? dynamic_cast<CKR8W32Doc*>(child->GetActiveDocument()) : nullptr;
  }
  FileObject* list() { return document() ? document()->GetFileObject() : nullptr; }
  RecordFilter* filter() { return list() ? dynamic_cast<RecordFilter*>(list()->GetFilter()) : nullptr; }
  dBaseNewFilters* builder() { return dynamic_cast<dBaseNewFilters*>(activeScreen()); }
  FilterCountProg* countScreen() { return dynamic_cast<FilterCountProg*>(activeScreen()); }
  HWND control(int id) {
    CView* screen = activeScreen();
    return screen ? ::GetDlgItem(screen->GetSafeHwnd(), id) : nullptr;
  }
  std::string text(int id) {
    char buffer[512] = {};
    ::GetWindowTextA(control(id), buffer, sizeof buffer);
    return buffer;
  }
  bool checked(int id) { return ::SendMessageA(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  bool enabled(int id) { return ::IsWindowEnabled(control(id)) != FALSE; }
  std::vector<std::string> entries(int listId) {
    std::vector<std::string> all;
    HWND box = control(listId);
    int count = static_cast<int>(::SendMessageA(box, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char buffer[512] = {};
      ::SendMessageA(box, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
      all.push_back(buffer);
    }
    return all;
  }
  int selection(int listId) { return static_cast<int>(::SendMessageA(control(listId), LB_GETCURSEL, 0, 0)); }

  // Opens the builder as the user does: the list window's Database menu.
  void openBuilder() {
    ASSERT_TRUE(driver.chooseMenu(main()->GetSafeHwnd(), "&Database/Filter..."));
    driver.runUntilIdle();
    ASSERT_NE(builder(), nullptr) << "the builder is not the list window's screen";
  }
  // Fills the input as the user does; an empty field or operator leaves that list alone.
  void enter(const std::string& field, int op, const std::string& value, bool orConnector = false,
             bool wholeWord = false) {
    if (!field.empty()) {
      EXPECT_TRUE(driver.choose(control(IDC_FILTER_FIELDS), field)) << field;
    }
    if (op >= 0) {
      EXPECT_TRUE(driver.choose(control(IDC_FILTER_OPERATORS), kOperators[op])) << kOperators[op];
    }
    if (enabled(IDC_FILTER_VALUE)) replaceValue(value);
    if (wholeWord) driver.click(control(IDC_FILTER_WHOLE_WORD));
    driver.click(control(orConnector ? IDC_FILTER_OR : IDC_FILTER_AND));
  }
  // Into the value box, in place of what it holds: click in, select all, type over it.
  void replaceValue(const std::string& value) {
    driver.type(control(IDC_FILTER_VALUE), "");
    driver.pressKey(VK_END);
    driver.pressKey(VK_HOME, true);
    driver.pressKey(VK_DELETE);
    driver.type(control(IDC_FILTER_VALUE), value);
  }
  void add(const std::string& field, int op, const std::string& value, bool orConnector = false) {
    enter(field, op, value, orConnector);
    driver.click(control(IDC_FILTER_ADD));
  }
  // The next message box is recorded and answered with its first button.
  void expectBox(ShownBox& shown) {
    driver.answerNextMessageBox([&shown](const uitest::DialogInfo& info) {
      shown.caption = info.caption;
      shown.text = info.text;
      return IDOK;
    });
  }
  // A click that reaches the queue while the program is busy: pressed and released at the
  // control's centre, taken when the program next reads its messages.
  void queueClick(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    win32::mouseMove(centre);
    win32::mouseButton(win32::MouseButton::left, true, centre, clickTime += 1000);
    win32::mouseButton(win32::MouseButton::left, false, centre, clickTime += 10);
  }
  // Runs the given number of the count's posted steps, one at a time.
  void runCountSteps(int steps) {
    for (int i = 0; i < steps; ++i) {
      FilterCountProg* screen = countScreen();
      ASSERT_NE(screen, nullptr) << "the count ended after " << i << " steps";
      MSG msg;
      ASSERT_TRUE(::PeekMessageA(&msg, screen->GetSafeHwnd(), FilterCountProg::kCountStep, FilterCountProg::kCountStep, PM_REMOVE))
          << "no step waiting after " << i << " steps";
      ::DispatchMessageA(&msg);
    }
  }
  // The main window's picture, in the test's folder (kept in TMPDIR with VANTREL_KEEP_PICTURES).
  void picture(const std::string& name) {
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::getenv("VANTREL_KEEP_PICTURES") ? std::string(dir ? dir : "/tmp") + "/filter-" + name + ".png"
                                                            : folder.file(name + ".png");
    EXPECT_TRUE(driver.renderToPng(main()->GetSafeHwnd(), path)) << path;
  }
  std::vector<FilterConditionFields> documentConditions() {
    std::vector<FilterCondition> all;
    filter()->GetConditions(all);
    std::vector<FilterConditionFields> fieldsOf;
    for (const FilterCondition& c : all) fieldsOf.push_back(ReadConditionFields(c));
    return fieldsOf;
  }

  ListTestFolder folder;
  std::string listPath;
  FieldList fields;
  CString commandLine;
  uitest::Driver driver;
  std::unique_ptr<CKR8W32App> app;
  DWORD clickTime = 500000;
};

}  // namespace filtertest
