// The list window's "&Database/&Modify..." through the program: the Modify dialog opens on the
// open list, a renamed field reaches the table, and the list window shows the list again.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>

#include "FileObject.h"
#include "JobStore.h"
#include "KR8W32App.h"
#include "KR8W32Doc.h"
#include "ListmgrTestSupport.h"
#include "MainFrm.h"
#include "ProgramResources.h"
#include "StructureTestSupport.h"
#include "wininet.h"

namespace {

// Runs the whole program object on a table in a test folder and edits its structure through the
// menu. SetUp prepares the settings folder, job store and connection state that the test's later
// InitInstance runs with, and TearDown closes the program before it resets the job store and
// connection. The dialog and its confirmation are answered by handlers queued beforehand, after
// which the list is fetched again from the active window.
class ModifyCommandTest : public structuretest::ModifyTest {
 protected:
  void SetUp() override {
    ModifyTest::SetUp();
    setenv("VANTREL_REGISTRY", folder.file("registry").c_str(), 1);
    ::mkdir(folder.file("registry").c_str(), 0700);
    JobStore::SetStoreFolder(folder.file("").c_str());
    std::ofstream(folder.file("VT_DAT.xml")) << "<?xml version=\"1.0\"?>\r\n<VT_DAT>\r\n</VT_DAT>\r\n";
    wininet::setConnectedState(wininet::ConnectedState::Online);
  }
  void TearDown() override {
    // The main window may be missing when a test stopped early or closed it itself. Documents are
    // closed while the frame that shows them still exists.
    if (program.m_pMainWnd && program.m_pMainWnd->m_hWnd) {
      program.CloseAllDocuments(TRUE);
      program.m_pMainWnd->DestroyWindow();
    }
    driver.runUntilIdle();
    JobStore::SetStoreFolder("");
    wininet::setConnectedState(wininet::ConnectedState::Host);
  }
  CKR8W32Doc* document() {
    // Null comes back when there is no main frame, no active child window or a document of another
    // type, so callers check before they use it.
    auto* frame = dynamic_cast<CMainFrame*>(program.m_pMainWnd);
    CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
    return child ? dynamic_cast<CKR8W32Doc*>(child->GetActiveDocument()) : nullptr;
  }

  CKR8W32App program;
};

TEST_F(ModifyCommandTest, TheDatabaseMenuRunsTheStructureEditorOnTheOpenList) {
  const std::string path = folder.file("PEOPLE.DBF");
  makeTable(path, {{"FIRST", 'C', 10, 0}, {"LAST", 'C', 12, 0}}, {{"Ann", "Ames"}, {"Bob", "Byrd"}});
  CString line = path.c_str();
  // The command line points into the buffer of this local string, which therefore has to outlive
  // InitInstance.
  program.m_lpCmdLine = line.GetBuffer(line.GetLength());
  ASSERT_TRUE(program.InitInstance());
  driver.runUntilIdle();
  ASSERT_NE(document(), nullptr);
  // Queued before the menu command, because the dialog has to be answered while that command is
  // running.
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "dBMgr - Modify");
    EXPECT_EQ(listed(info.dialog), (std::vector<std::string>{"FIRST", "LAST"}));
    ASSERT_TRUE(d.choose(d.find(info.dialog, IDC_FIELD_LIST), 0));
    enter(d, info.dialog, IDC_FIELD_NAME, "GIVEN");
    // The confirmation comes up during the click on OK, so its answer has to be waiting before the
    // click.
    expectBox(IDYES);
    ASSERT_TRUE(d.click(d.find(info.dialog, IDC_MODIFY_OK)));
  });
  ASSERT_TRUE(driver.chooseMenu(program.m_pMainWnd->m_hWnd, "&Database/&Modify..."));
  driver.runUntilIdle();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "\nMake list changes permanent?");
  // The list is asked for anew after the edit instead of keeping a pointer from before it.
  FileObject* list = document() ? document()->GetFileObject() : nullptr;
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->IsFileOpen());
  EXPECT_STREQ(list->GetFieldName(0), "GIVEN");
  // Records count from 0 here, so record 1 is Bob's; his first field shows that the data came
  // through the rename.
  ASSERT_TRUE(list->ReadRecord(1));
  char value[256] = {};
  ASSERT_TRUE(list->GetField(0, value));
  EXPECT_STREQ(value, "Bob");
}

}  // namespace
