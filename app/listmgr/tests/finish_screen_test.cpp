// The finish screen as a user meets it at the end of a list operation: its banner and the
// backup line with the list's name, each button's screen and the way back to this one (the
// filter builder also through its count, the export also through its filter detour and a run,
// the pack through "&Cancel" and through a run), Browse with its refusals, Help's page, the
// close keys, and "Exit Vantrel", which closes the list (its filter saved) before the program
// ends.
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "AfxCommDlg.h"
#include "ExportNthRecordOption.h"
#include "FilterScreenTest.h"
#include "ParameterObject.h"
#include "VT_Finish_Screen.h"
#include "dBMgrPack.h"
#include "listmgr_browse.h"
#include "listmgr_export.h"
#include "listmgr_finish.h"
#include "nthrecselresult.h"

namespace {

using filtertest::FilterScreenTest;

enum Op { kLess, kLessOrEqual, kNotEqual, kEqual, kGreater, kGreaterOrEqual, kContains, kIsBlank };

const std::vector<filtertest::MappedColumn> kColumns = {{{"NAME", 'C', 10, 0}, "NAME"}, {{"CITY", 'C', 12, 0}, "CITY"}};

std::vector<std::vector<std::string>> rowsOf(int count) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= count; ++i) rows.push_back({"N" + std::to_string(i), "CITY" + std::to_string(i)});
  return rows;
}

class FinishScreen : public FilterScreenTest {
 protected:
  void startOnRecords(int count, const std::vector<int>& deleted = {}) {
    startOn("CUSTOMERS.DBF", kColumns, rowsOf(count), deleted);
  }
  VT_Finish_Screen* finish() { return dynamic_cast<VT_Finish_Screen*>(activeScreen()); }
  // The finish screen in the list window, shown as the screens that end on it show it.
  void showFinishScreen() {
    ASSERT_NE(CKR8W32View::SwapScreen(activeScreen(), RUNTIME_CLASS(VT_Finish_Screen)), nullptr);
    driver.runUntilIdle();
    ASSERT_NE(finish(), nullptr);
  }
  void press(int id) {
    ASSERT_NE(control(id), nullptr) << id;
    ASSERT_TRUE(driver.click(control(id))) << id;
    driver.runUntilIdle();
  }
  // The next box's text is checked and its only button pressed.
  void expectStopBox(const std::string& text) {
    driver.answerNextMessageBox([text](const uitest::DialogInfo& info) {
      EXPECT_EQ(info.text, text);
      return IDOK;
    });
  }
};

TEST_F(FinishScreen, ShowsTheBannerAndTheBackupLineNamesTheList) {
  startOnRecords(3);
  showFinishScreen();
  EXPECT_EQ(text(IDC_FINISH_BACKUP_NAME), "automatically created with a filename of CUSTOMERS.bak");
  EXPECT_EQ(VT_Finish_Screen::BackupLineText("ORDERS 2024"),
            CString("automatically created with a filename of ORDERS 2024.bak"));
  // The banner lies over the top of the form: as wide as the screen, as high as its picture,
  // clear of the first row of buttons.
  HWND banner = nullptr;
  for (HWND c = ::GetWindow(finish()->GetSafeHwnd(), GW_CHILD); c && !banner; c = ::GetWindow(c, GW_HWNDNEXT))
    if ((::GetWindowLongA(c, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) banner = c;
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(::GetDlgCtrlID(banner), 0xFFFF);
  RECT client{}, bannerRect{}, filterButton{};
  ::GetClientRect(finish()->GetSafeHwnd(), &client);
  ::GetWindowRect(banner, &bannerRect);
  ::GetWindowRect(control(IDC_FINISH_FILTER), &filterButton);
  EXPECT_EQ(bannerRect.right - bannerRect.left, client.right);
  EXPECT_GT(bannerRect.bottom - bannerRect.top, 40);
  EXPECT_LE(bannerRect.bottom, filterButton.top);
  EXPECT_TRUE(::IsWindowEnabled(control(IDC_FINISH_PREVIOUS))) << "the services' finish screen to go back to";
  for (int id : {IDC_FINISH_EXIT, IDC_FINISH_FILTER, IDC_FINISH_BROWSE, IDC_FINISH_EXPORT, IDC_FINISH_PACK, IDC_FINISH_HELP})
    EXPECT_TRUE(::IsWindowEnabled(control(id))) << id;
  picture("finish-screen");
  // The list window's close keys bring the main screen back; the list stays open.
  main()->MDIGetActive()->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  driver.runUntilIdle();
  EXPECT_NE(dynamic_cast<CKR8W32View*>(activeScreen()), nullptr);
  EXPECT_EQ(app->GetOpenDocumentCount(), 1);
}

TEST_F(FinishScreen, FilterComesBackHereFromCancelOkAndACount) {
  startOnRecords(5);
  showFinishScreen();
  press(IDC_FINISH_FILTER);
  ASSERT_NE(builder(), nullptr);
  EXPECT_EQ(builder()->GetCallingScreen(), dBaseNewFilters::kFromFinishScreen);
  press(IDC_FILTER_CANCEL);
  ASSERT_NE(finish(), nullptr) << "Cancel";
  EXPECT_EQ(filter()->IsOn(), 0);

  press(IDC_FINISH_FILTER);
  add("RECORD NO", kGreater, "3");
  driver.click(control(IDC_FILTER_ON));
  // A count swaps the builder out and a new one in: the way back stays this screen.
  press(IDC_FILTER_COUNT);
  ASSERT_NE(builder(), nullptr) << "the count ended on the builder";
  EXPECT_EQ(text(IDC_FILTER_TOTAL), "2");
  press(IDC_FILTER_OK);
  ASSERT_NE(finish(), nullptr) << "OK after a count";
  EXPECT_EQ(filter()->IsOn(), 1);
  EXPECT_EQ(documentConditions().size(), 1u);
}

TEST_F(FinishScreen, BrowseOpensTheBrowseDialogAndStaysHere) {
  startOnRecords(5);
  showFinishScreen();
  std::string caption;
  driver.answerNextDialog([&caption](uitest::Driver& d, const uitest::DialogInfo& info) {
    caption = info.caption;
    d.click(::GetDlgItem(info.dialog, IDC_BROWSE_CLOSE));
  });
  press(IDC_FINISH_BROWSE);
  EXPECT_EQ(caption, "Browse - " + listPath);
  EXPECT_NE(finish(), nullptr);
  // A filter that no record passes: the box says so and the screen stays.
  filter()->SetConditions({MakeCondition(RecordFilter::kRecordNumberField, "9", kGreater, 0)});
  filter()->SetOn(1);
  expectStopBox("You have no records to browse!\nPlease reset the filter.");
  press(IDC_FINISH_BROWSE);
  EXPECT_NE(finish(), nullptr);
}

TEST_F(FinishScreen, BrowseOnAnEmptyListDoesNothing) {
  startOnRecords(0);
  showFinishScreen();
  press(IDC_FINISH_BROWSE);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_NE(finish(), nullptr);
}

TEST_F(FinishScreen, PackComesBackHereFromCancelAndFromARun) {
  startOnRecords(4, {1});
  showFinishScreen();
  press(IDC_FINISH_PACK);
  ASSERT_NE(dynamic_cast<dBMgrPack*>(activeScreen()), nullptr);
  press(IDCANCEL);
  ASSERT_NE(finish(), nullptr) << "&Cancel";
  EXPECT_EQ(list()->GetRecordCount(), 4);

  press(IDC_FINISH_PACK);
  press(IDOK);
  ASSERT_NE(finish(), nullptr) << "the pack's end";
  EXPECT_EQ(list()->GetRecordCount(), 3);
  EXPECT_EQ(text(IDC_FINISH_BACKUP_NAME), "automatically created with a filename of CUSTOMERS.bak");
}

TEST_F(FinishScreen, ExportStartsFreshAndComesBackAlsoThroughItsFilterDetour) {
  startOnRecords(5);
  showFinishScreen();
  press(IDC_FINISH_EXPORT);
  ASSERT_NE(dynamic_cast<ExportNthRecordOption*>(activeScreen()), nullptr);
  EXPECT_TRUE(checked(IDC_EXPORT_ALL)) << "a fresh start";
  EXPECT_TRUE(entries(IDC_EXPORT_SELECTED).empty());
  press(IDC_EXPORT_CANCEL);
  ASSERT_NE(finish(), nullptr) << "the export's Cancel";

  press(IDC_FINISH_EXPORT);
  ::SendMessageA(control(IDC_EXPORT_AVAILABLE), LB_SETCURSEL, 1, 0);
  driver.click(control(IDC_EXPORT_ADD));
  driver.click(control(IDC_EXPORT_EVERY));
  ::SetWindowTextA(control(IDC_EXPORT_EVERY_N), "2");
  press(IDC_EXPORT_FILTER);
  ASSERT_NE(builder(), nullptr);
  EXPECT_EQ(builder()->GetCallingScreen(), dBaseNewFilters::kFromExportNth);
  EXPECT_EQ(builder()->GetReturnFlag(), 1);
  press(IDC_FILTER_CANCEL);
  ASSERT_NE(dynamic_cast<ExportNthRecordOption*>(activeScreen()), nullptr) << "the builder's way back";
  EXPECT_TRUE(checked(IDC_EXPORT_EVERY)) << "the options kept over the detour";
  EXPECT_EQ(text(IDC_EXPORT_EVERY_N), "2");
  EXPECT_EQ(entries(IDC_EXPORT_SELECTED), (std::vector<std::string>{"CITY"}));
  press(IDC_EXPORT_CANCEL);
  EXPECT_NE(finish(), nullptr) << "the export still ends here after the detour";

  // A whole run: the options, the file, the result screen, and back here.
  press(IDC_FINISH_EXPORT);
  ::SendMessageA(control(IDC_EXPORT_AVAILABLE), LB_SETCURSEL, 0, 0);
  driver.click(control(IDC_EXPORT_ADD_ALL));
  const std::string out = folder.file("OUT.CSV");
  driver.answerNextDialog([out](uitest::Driver& d, const uitest::DialogInfo& info) {
    HWND types = ::GetDlgItem(info.dialog, AFX_IDC_FILE_TYPES);
    ::SendMessageA(types, CB_SETCURSEL, 1, 0);  // comma-delimited
    ::SendMessageA(info.dialog, WM_COMMAND, MAKEWPARAM(AFX_IDC_FILE_TYPES, CBN_SELCHANGE), LPARAM(types));
    d.type(::GetDlgItem(info.dialog, AFX_IDC_FILE_NAME), out);
    d.click(::GetDlgItem(info.dialog, IDOK));
  });
  press(IDC_EXPORT_SAVE);
  ASSERT_NE(dynamic_cast<nthrecselresult*>(activeScreen()), nullptr) << "the result screen";
  EXPECT_EQ(text(IDC_RESULT_EXPORTED), "5");
  press(IDC_RESULT_OK);
  EXPECT_NE(finish(), nullptr) << "the result's OK";
  EXPECT_EQ(ListTestFolder::read(out).substr(0, 12), "\"N1\",\"CITY1\"");
}

TEST_F(FinishScreen, TheFilterDetourOfAnExportFromTheMenuEndsOnTheListScreen) {
  startOnRecords(5);
  ASSERT_TRUE(driver.chooseMenu(main()->GetSafeHwnd(), "&Database/&Export..."));
  driver.runUntilIdle();
  ASSERT_NE(dynamic_cast<ExportNthRecordOption*>(activeScreen()), nullptr);
  press(IDC_EXPORT_FILTER);
  ASSERT_NE(builder(), nullptr);
  EXPECT_EQ(builder()->GetReturnFlag(), 0);
  press(IDC_FILTER_OK);
  ASSERT_NE(dynamic_cast<ExportNthRecordOption*>(activeScreen()), nullptr);
  press(IDC_EXPORT_CANCEL);
  EXPECT_NE(dynamic_cast<CKR8W32View*>(activeScreen()), nullptr);
}

TEST_F(FinishScreen, HelpOpensTheOrganizeFilePage) {
  std::string opener = folder.file("opener");
  uitest::installRecordingOpener(opener);
  startOnRecords(2);
  showFinishScreen();
  press(IDC_FINISH_HELP);
  unsetenv("VANTREL_OPENER");
  EXPECT_EQ(ListTestFolder::read(opener + ".args"),
            std::string("http://") + kHelpHost + "/vt/vthelp.asp?page=OrganizeFile\n");
  EXPECT_NE(finish(), nullptr);
}

TEST_F(FinishScreen, ExitClosesTheListWithItsFilterAndEndsTheProgram) {
  startOnRecords(5);
  const FilterCondition condition = MakeCondition(RecordFilter::kRecordNumberField, "2", kGreater, 0);
  filter()->SetConditions({condition});
  filter()->SetOn(1);
  showFinishScreen();
  press(IDC_FINISH_EXIT);
  EXPECT_EQ(app->m_pMainWnd, nullptr) << "the main window is gone";
  EXPECT_EQ(app->GetOpenDocumentCount(), 0);
  // The list's close saved its filter in the settings file.
  ParameterObject settings;
  ASSERT_TRUE(settings.Open((listPath.substr(0, listPath.size() - 4) + ParameterObject::kExtension).c_str()));
  ASSERT_TRUE(settings.OpenSubStorage(RecordFilter::kSubStorage));
  ASSERT_TRUE(settings.OpenStream(RecordFilter::kStream));
  std::string stored(2 + sizeof condition.image, '\0');
  ASSERT_TRUE(settings.Read(&stored[0], uint32_t(stored.size())));
  settings.CloseStream();
  settings.CloseSubStorage();
  settings.Close();
  EXPECT_EQ(stored, std::string("\x01\x00", 2) + std::string(reinterpret_cast<const char*>(condition.image), sizeof condition.image));
}

}  // namespace
