// The list program's shell as a user meets it: start-up with its command lines, job store and
// components; opening lists of each kind into the one list window; the commands' states; the
// main screen's category panel; the About box, titles and recent files.
#include "ListProgramTest.h"
#include "Service_View.h"
#include "afxdlgs.h"

// A secondary screen of a list window: it hands the window back to the main list screen when
// the frame passes it a close request at its activation.
class TestSecondaryScreen : public CKR8ItemView {
  // Both tests that use such a screen hand it over as a RUNTIME_CLASS. The DYNCREATE pair puts a
  // creating function into that CRuntimeClass, and the constructor without arguments is what that
  // function calls.
  DECLARE_DYNCREATE(TestSecondaryScreen)
 public:
  TestSecondaryScreen() : CKR8ItemView(IDD_ITEM_FORM) {}

 protected:
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override {
    CKR8ItemView::OnActivateView(activate, activated, deactivated);
    auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame());
    // The order of the conditions matters: activate is tested first, so a deactivation never takes
    // the frame's request away. The swap is the last statement, so nothing here touches this view
    // after it has been replaced.
    if (activate && frame && frame->TakeCloseRequest()) CKR8W32View::SwapScreen(this, RUNTIME_CLASS(CKR8W32View));
  }
};
IMPLEMENT_DYNCREATE(TestSecondaryScreen, CKR8ItemView)

// A screen known as a process screen by its class name (one that no screen of the program has yet).
class Services_Rslt_View : public CKR8ItemView {
  // IMPLEMENT_DYNCREATE stores the class name as text in the CRuntimeClass, and that text is what
  // marks this screen as a process screen. Renaming the class would change what
  // NothingClosesWhileAProcessScreenRuns exercises.
  DECLARE_DYNCREATE(Services_Rslt_View)
 public:
  Services_Rslt_View() : CKR8ItemView(IDD_ITEM_FORM) {}
};
IMPLEMENT_DYNCREATE(Services_Rslt_View, CKR8ItemView)

namespace {

using namespace listtest;
using shelltest::processFolder;

TEST(CommandLine, TheNumberAfterTheFileName) {
  // An empty command line gives -1, while a file without a number gives 0, so the two can be told
  // apart. Blanks inside the number drop out: the "3 4" after "file" joins to 34. The 19-digit
  // number is still beyond the 32-bit range after the cut, so it ends at the largest int32_t,
  // 2147483647.
  struct Case {
    const char* line;
    // The file name as already parsed, without its quotes. The code is whatever follows this name
    // in the line.
    const char* file;
    int32_t code;
  } cases[] = {
      {"", "", -1},
      {"X.QEV 34", "X.QEV", 34},
      {"list.dbf", "list.dbf", 0},
      {"file  3 4", "file", 34},
      {"\"my list.dbf\" 9", "my list.dbf", 9},
      // Longer than the 16-character code buffer: cut, never overrun.
      {"a.dbf 1234567890123456789", "a.dbf", 2147483647},
      {"a.dbf -5", "a.dbf", -5},
  };
  for (const Case& c : cases) EXPECT_EQ(CKR8W32App::CommandCodeOf(c.line, c.file), c.code) << c.line;
  // The line and the file name are the same 400 characters, so no code is left over and the result
  // is 0, not the -1 of an empty line.
  std::string longLine(400, 'x');
  EXPECT_EQ(CKR8W32App::CommandCodeOf(longLine.c_str(), longLine.c_str()), 0) << "a line over 260 characters is cut";
}

TEST(CommandLine, UpdateArchiveExtensionInAnyCase) {
  // The extension counts only at the very end of the name and needs its dot: "x.qev.txt", a bare
  // "qev" and a folder called "a.qev" are all turned down.
  const std::pair<const char*, bool> cases[] = {{"JOB.QEV", true}, {"/a/job.qev", true}, {"x.QeV", true},
                                                {"x.qevx", false}, {"x.qev.txt", false}, {"qev", false},
                                                {"/a.qev/list", false}};
  for (const auto& c : cases) EXPECT_EQ(CKR8W32App::IsUpdateArchiveName(c.first), c.second) << c.first;
}

TEST(MainFrame, ShortenTextKeepsTheStartAndTheEnd) {
  // A missing text, an empty text and a limit of 0 each come back as a null pointer, not as an
  // empty string, so a caller has to test the result before using it.
  EXPECT_EQ(CMainFrame::ShortenText(nullptr, 60), nullptr);
  EXPECT_EQ(CMainFrame::ShortenText("", 60), nullptr);
  EXPECT_EQ(CMainFrame::ShortenText("abc", 0), nullptr);
  EXPECT_STREQ(CMainFrame::ShortenText("short title", 60), "short title");
  std::string sixty(60, 'a');
  // The boundary case: a text of exactly the limit, 60 characters, stays whole.
  EXPECT_STREQ(CMainFrame::ShortenText(sixty.c_str(), 60), sixty.c_str());
  // This title has 55 + 6 + 6 = 67 characters. With a limit of 60 the last 6 stay, 3 go to the
  // dots, and 60 - 6 - 3 = 51 are left for the start.
  std::string longTitle = std::string(55, 'h') + "middle" + "END123";
  std::string shortened = CMainFrame::ShortenText(longTitle.c_str(), 60);
  EXPECT_EQ(shortened, std::string(51, 'h') + "..." + "END123");
  EXPECT_EQ(shortened.size(), 60u);
}

TEST(AboutBox, ReleaseAndBuild) {
  // The dialog is constructed but never shown, so both texts have to be filled in by the
  // constructor and not when the window is created.
  CAboutDlg dialog;
  EXPECT_STREQ(dialog.m_strVersion, "Release 6.0.0 Build # 4501");
  EXPECT_STREQ(dialog.m_strProduct, "Vantrel");
  // The build number also stands inside the version text above and in the text
  // AltHAOpensTheAboutBox expects; a new build changes the three together.
  EXPECT_EQ(GetBuildNumber(), 4501);
}

TEST(CategoryPanel, RectanglesFollowTheLayout) {
  DialogLayout layout{};
  // The height 16 is not a multiple of 5 or 3, so the integer divisions show: 16/5 counts as 3 in
  // the top edge and 16/3 as 5 above the separator.
  layout.CH_HI = 16;
  layout.CH_WIDE = 7;
  layout.DLG_WIDE = 600;
  layout.DLG_LENGTH = 400;
  layout.BMP_HI = 38;
  // The second argument is the width of a row: the left column runs from 100 to 100 + 120 = 220,
  // and the right column from 500 - 120 = 380 to 500.
  ServiceCategoryPanel::Layout l = ServiceCategoryPanel::Compute(layout, 120);
  // xL = 100, xR2 = 500, y0 = 400/4 - 16/5 = 97.
  EXPECT_EQ(l.banner.right, 600);
  EXPECT_EQ(l.banner.bottom, 38);
  // The caption starts one character height left of the rows, 100 - 16 = 84, and ends at the top
  // edge 97, so its own top is 97 - 16 = 81.
  EXPECT_EQ(l.caption.left, 84);
  EXPECT_EQ(l.caption.top, 81);
  EXPECT_EQ(l.caption.bottom, 97);
  EXPECT_EQ(l.rows[0].left, 100);
  EXPECT_EQ(l.rows[0].right, 220);
  EXPECT_EQ(l.rows[0].top, 113);
  EXPECT_EQ(l.rows[1].left, 380);
  EXPECT_EQ(l.rows[1].right, 500);
  // Rows are numbered across, then down: 0 and 1 share a line and row 2 starts the next. Each line
  // is 16 high with a gap of 8, so the tops are 113, 137, 161 and 185.
  EXPECT_EQ(l.rows[2].top, 113 + 16 + 8);
  // Row 6 is on the fourth line: four heights and three gaps below 113 give 113 + 64 + 24 = 201.
  EXPECT_EQ(l.rows[6].bottom, 113 + 4 * 16 + 3 * 8);
  // 201 + 5 = 206. The separator is one pixel high, which puts the top of row 8 at 206 + 1 + 5 + 1
  // = 213.
  int separatorTop = l.rows[6].bottom + 16 / 3;
  EXPECT_EQ(l.separator.top, separatorTop);
  EXPECT_EQ(l.separator.bottom, separatorTop + 1);
  EXPECT_EQ(l.rows[8].top, separatorTop + 1 + 5 + 1);
  EXPECT_EQ(l.rows[8].right, 500);
  EXPECT_EQ(l.group.bottom, l.rows[8].bottom + 7);
  EXPECT_EQ(l.contact1.top, l.group.bottom + 8);
  EXPECT_EQ(l.contact2.top, l.contact1.bottom);
}

TEST(CategoryPanel, ServiceIdsCheckTheirButtons) {
  // The ids 0 and -1, which stand for no particular category here, check the same button as 3, so
  // the panel does not come up without a choice.
  const std::pair<int16_t, UINT> cases[] = {{0, IDC_CATEGORY_COA},       {3, IDC_CATEGORY_COA},
                                            {9, IDC_CATEGORY_CORRECTION}, {5, IDC_CATEGORY_PHONE},
                                            {21, IDC_CATEGORY_AREA_CODE}, {22, IDC_CATEGORY_NCOA},
                                            {-1, IDC_CATEGORY_COA}};
  for (const auto& c : cases) EXPECT_EQ(ServiceCategoryPanel::ButtonOf(c.first), c.second) << c.first;
}

TEST_F(ListProgram, StartsWithoutArgumentsAndNoListWindow) {
  ASSERT_TRUE(start(""));
  EXPECT_EQ(app->m_nCommandCode, -1);
  // The default of 7 is a value the program would not store, so reading 0 proves that start-up
  // wrote the entry and did not merely leave it out.
  EXPECT_EQ(profileInt("QEVFileSection", "UsingQEVFile", 7), 0u);
  EXPECT_EQ(app->GetOpenDocumentCount(), 0);
  ASSERT_NE(main(), nullptr);
  CString title;
  main()->GetWindowText(title);
  EXPECT_STREQ(title, "Vantrel");
  // The services frame is the one child, and no list's window.
  EXPECT_EQ(document(), nullptr);
  ASSERT_NE(app->m_pServicesFrame, nullptr);
  EXPECT_EQ(main()->MDIGetActive(), static_cast<CMDIChildWnd*>(app->m_pServicesFrame));
}

// The connection state is set before start() because the check belongs to start-up. Answering No
// leaves the transfer mode at -1 and start() still succeeds.
TEST_F(ListProgram, WithoutAConnectionTheUserIsAskedToRetryAndStartUpGoesOn) {
  wininet::setConnectedState(wininet::ConnectedState::Offline);
  driver.answerNextMessageBox([](const uitest::DialogInfo& info) {
    EXPECT_NE(info.text.find("retry"), std::string::npos) << info.text;
    return IDNO;
  });
  ASSERT_TRUE(start(""));
  EXPECT_EQ(app->m_nTransferMode, -1);
  // An answer that is still queued would mean the box never came up, and then the check of its
  // text inside the callback would not have run at all. Other tests below count the pending
  // answers for the same reason.
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(ListProgram, AMissingJobStoreEndsStartUp) {
  ::unlink(file("VT_DAT.xml").c_str());
  driver.answerNextMessageBox([](const uitest::DialogInfo& info) {
    EXPECT_EQ(info.text, "Missing VT_DAT.xml file");
    return IDOK;
  });
  EXPECT_FALSE(start(""));
}

TEST_F(ListProgram, AReadOnlyJobStoreIsMadeWritable) {
  // This is asserted because the final check would pass by itself if the attribute had never been
  // set.
  ASSERT_TRUE(::SetFileAttributesA(file("VT_DAT.xml").c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(start(""));
  // A store that had vanished would fail here too: GetFileAttributesA then returns
  // INVALID_FILE_ATTRIBUTES, which has the read-only bit set.
  EXPECT_EQ(::GetFileAttributesA(file("VT_DAT.xml").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
}

TEST_F(ListProgram, ComponentsLoadFromTheProgramsFolderOnly) {
  EXPECT_TRUE(CKR8W32App::RegisterComponentDll("Locivex.dll"));
  EXPECT_FALSE(CKR8W32App::RegisterComponentDll("NoSuchComponent.dll"));
  EXPECT_TRUE(CKR8W32App::RegisterComponentDll("Ondrel2.dll"));
  // A module in the current folder, not beside the program, is never loaded.
  char programFolder[512] = {};
  // readlink does not terminate what it writes. The zeroed buffer and the size reduced by one keep
  // the path a proper string.
  ASSERT_GT(::readlink("/proc/self/exe", programFolder, sizeof programFolder - 1), 0);
  // The component asked for as "Ondrel2.dll" is the file libOndrel2.so in the program's folder, so
  // "HereOnly.dll" below stands for libHereOnly.so.
  std::string ondrel = std::string(programFolder).substr(0, std::string(programFolder).rfind('/')) + "/libOndrel2.so";
  std::string here = file("libHereOnly.so");
  // The bytes are those of a component that was just loaded, under a name that is not beside the
  // program. A refusal therefore comes from the place of the file and not from its contents.
  std::ofstream(here, std::ios::binary) << readAll(ondrel);
  char cwd[512];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(::chdir(folder.c_str()), 0);
  // The result is kept and checked only after the old current folder is back, because the current
  // folder belongs to the whole process and later tests would inherit it.
  bool loaded = CKR8W32App::RegisterComponentDll("HereOnly.dll");
  ASSERT_EQ(::chdir(cwd), 0);
  EXPECT_FALSE(loaded);
}

TEST_F(ListProgram, ATableOnTheCommandLineOpensTheFirstTime) {
  writeTable(file("NAMES.DBF"), {{"Ann", "Ames"}, {"Bob", "Byrd"}, {"Cy", "Cole"}});
  ASSERT_TRUE(start(file("NAMES.DBF")));
  EXPECT_EQ(app->m_nCommandCode, 0);
  ASSERT_NE(document(), nullptr);
  EXPECT_STREQ(document()->GetTitle(), "NAMES (3 records)");
  EXPECT_TRUE(document()->IsFirstOpen());
  ASSERT_NE(view(), nullptr);
  EXPECT_FALSE(::IsWindowVisible(view()->GetDlgItem(IDC_SERVICE_UPDATE)->m_hWnd)) << "first open: no Update";
  EXPECT_TRUE(::IsWindowVisible(view()->GetDlgItem(IDC_SERVICE_NEXT)->m_hWnd));
  // The panel and the banner exclude each other: a plain list gets the panel, code 34 or an update
  // archive the banner.
  ASSERT_NE(view()->GetPanel(), nullptr);
  EXPECT_EQ(view()->GetBanner(), nullptr);
  // An open list holds its settings file, so the list is closed before another process reads that
  // file.
  app->CloseAllDocuments(TRUE);
  // The script reads the compound file independently of the program's own code. The stored path
  // ends at the first zero byte, which bytes(1) spells without a backslash escape, and print adds
  // the line end expected below.
  std::string output = runPython(
      "import olefile,sys\n"
      "o=olefile.OleFileIO(sys.argv[1])\n"
      "print(o.openstream('ListInfo').read().split(bytes(1))[0].decode('cp1252'))\n",
      file("NAMES.RQ7"));
  EXPECT_EQ(output, file("NAMES.DBF") + "\n");
}

TEST_F(ListProgram, TheRecordCountInTheTitle) {
  // The plural starts at two: both 0 and 1 take "record".
  struct Case {
    const char* name;
    size_t rows;
    const char* title;
  } cases[] = {{"ONE.DBF", 1, "ONE (1 record)"}, {"NONE.DBF", 0, "NONE (0 record)"}, {"TWO.DBF", 2, "TWO (2 records)"}};
  ASSERT_TRUE(start(""));
  // The list of the previous pass is left open on purpose. Opening the next one has to replace it,
  // so the counts of windows and documents stay at 1.
  for (const Case& c : cases) {
    // The round brackets choose the vector constructor that repeats one row c.rows times; with 0
    // it gives a table without records.
    writeTable(file(c.name), std::vector<std::pair<std::string, std::string>>(c.rows, {"Al", "Apt"}));
    ASSERT_NE(app->OpenDocumentFile(file(c.name).c_str()), nullptr) << c.name;
    driver.runUntilIdle();
    ASSERT_NE(document(), nullptr);
    EXPECT_STREQ(document()->GetTitle(), c.title);
    EXPECT_EQ(CChildFrame::LiveCount(), 1) << "one list window at a time";
    EXPECT_EQ(app->GetOpenDocumentCount(), 1);
  }
}

TEST_F(ListProgram, AListMovedWithItsSettingsFileOpens) {
  writeTable(file("MOVE.DBF"), {{"Di", "Dunn"}});
  ASSERT_TRUE(start(""));
  ASSERT_NE(app->OpenDocumentFile(file("MOVE.DBF").c_str()), nullptr);
  // The first open creates MOVE.RQ7 with the old path of the table in it. Closing releases both
  // files before they are renamed.
  app->CloseAllDocuments(TRUE);
  std::string other = processFolder("moved");
  ASSERT_EQ(::rename(file("MOVE.DBF").c_str(), (other + "/MOVE.DBF").c_str()), 0);
  ASSERT_EQ(::rename(file("MOVE.RQ7").c_str(), (other + "/MOVE.RQ7").c_str()), 0);
  // The path stored in the settings file no longer exists, so the table has to be found by its
  // name beside the settings file, and the parameters then have to carry the new path.
  ASSERT_NE(app->OpenDocumentFile((other + "/MOVE.RQ7").c_str()), nullptr);
  driver.runUntilIdle();
  ASSERT_NE(document(), nullptr);
  EXPECT_STREQ(document()->GetParameters()->GetListInfo(), (other + "/MOVE.DBF").c_str());
  EXPECT_STREQ(document()->GetTitle(), "MOVE (1 record)");
}

// A list opened through a symbolic link is the file the link leads to: its settings file is
// the real list's, so another program opening the list by either name meets the lock.
TEST_F(ListProgram, AListReachedByALinkSharesTheRealListsSettingsFileAndLock) {
  std::string real = processFolder("real");
  writeTable(real + "/LIST.DBF", {{"Di", "Dunn"}});
  ASSERT_EQ(::symlink((real + "/LIST.DBF").c_str(), file("LINK.DBF").c_str()), 0);
  ASSERT_TRUE(start(file("LINK.DBF")));
  ASSERT_NE(document(), nullptr);
  EXPECT_STREQ(document()->GetParameters()->GetPath(), (real + "/LIST.RQ7").c_str());
  EXPECT_FALSE(exists(file("LINK.RQ7")));
  // Another program opening the list by its own name opens this settings file: it is held.
  const std::string settings = real + "/LIST.RQ7";
  // Each byte becomes one 16-bit unit, which is correct for a path of plain ASCII characters such
  // as the one used here.
  const std::u16string wide(settings.begin(), settings.end());
  // A real second process is needed, since the lock has to hold between programs and not merely
  // inside this one.
  pid_t other = fork();
  ASSERT_GE(other, 0);
  // The child reports through its exit code: 0 only for a sharing violation, 1 for success or for
  // a different error, such as a missing file. It leaves with _exit so that the copied test
  // program runs no exit handlers or further tests.
  if (other == 0) {
    IStorage* storage = nullptr;
    HRESULT hr = StgOpenStorage(reinterpret_cast<const OLECHAR*>(wide.c_str()), nullptr,
                                STGM_SHARE_EXCLUSIVE | STGM_READWRITE, nullptr, 0, &storage);
    ::_exit(hr == STG_E_SHAREVIOLATION ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  // WIFEXITED is tested first because the exit status means nothing for a child that was ended by
  // a signal.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another program would open the list as well";
}

TEST_F(ListProgram, AnotherListsSettingsFileIsKeptWhenTheUserSaysNo) {
  writeTable(file("FIRST.DBF"), {{"Ed", "Eads"}});
  ASSERT_TRUE(start(""));
  // This open makes FIRST.RQ7, which stores the path of FIRST.DBF. Unlike in the moved list's
  // test, the table stays where it is and only the settings file gets another name.
  ASSERT_NE(app->OpenDocumentFile(file("FIRST.DBF").c_str()), nullptr);
  app->CloseAllDocuments(TRUE);
  // The settings file now sits beside a data file of another name.
  writeTable(file("SECOND.DBF"), {{"Flo", "Fenn"}});
  ASSERT_EQ(::rename(file("FIRST.RQ7").c_str(), file("SECOND.RQ7").c_str()), 0);
  // Both files are read before the attempt, so the comparison afterwards shows that saying No
  // changed neither of them by a single byte.
  std::string settings = readAll(file("SECOND.RQ7")), data = readAll(file("SECOND.DBF"));
  expectBox("associates to " + file("FIRST.DBF"), "&No");
  EXPECT_EQ(app->OpenDocumentFile(file("SECOND.DBF").c_str()), nullptr);
  EXPECT_EQ(readAll(file("SECOND.RQ7")), settings);
  EXPECT_EQ(readAll(file("SECOND.DBF")), data);
  EXPECT_EQ(app->GetOpenDocumentCount(), 0);
}

TEST_F(ListProgram, ListsThatDoNotOpenSaySoAndLeaveNothingBehind) {
  ASSERT_TRUE(start(""));
  // An update archive without its list.
  std::ofstream(file("JOB12345.QEV")) << "x";
  driver.answerNextMessageBox([](const uitest::DialogInfo& info) {
    EXPECT_EQ(info.text, "Can't find original file");
    return IDOK;
  });
  EXPECT_EQ(app->OpenDocumentFile(file("JOB12345.QEV").c_str()), nullptr);
  // A settings file whose data file is gone: the settings file stays.
  writeTable(file("GONE.DBF"), {{"Gil", "Gray"}});
  // Opened once with success, so that a genuine settings file exists before the table is deleted.
  ASSERT_NE(app->OpenDocumentFile(file("GONE.DBF").c_str()), nullptr);
  app->CloseAllDocuments(TRUE);
  ::unlink(file("GONE.DBF").c_str());
  expectBox(file("GONE.DBF") + " does not exist", "&OK");
  EXPECT_EQ(app->OpenDocumentFile(file("GONE.RQ7").c_str()), nullptr);
  EXPECT_TRUE(exists(file("GONE.RQ7")));
  // A corrupt settings file.
  writeTable(file("BAD.DBF"), {{"Hal", "Hunt"}});
  std::ofstream(file("BAD.RQ7")) << "not a compound file";
  expectBox("is not a valid Vantrel format file", "&OK");
  EXPECT_EQ(app->OpenDocumentFile(file("BAD.DBF").c_str()), nullptr);
  EXPECT_EQ(readAll(file("BAD.RQ7")), "not a compound file");
  // A table that cannot be opened: the settings file this open made is gone again.
  std::ofstream(file("JUNK.DBF")) << "";
  expectBox("Could not open " + file("JUNK.DBF"), "&OK");
  EXPECT_EQ(app->OpenDocumentFile(file("JUNK.DBF").c_str()), nullptr);
  EXPECT_FALSE(exists(file("JUNK.RQ7")));
  // A delimited list whose conversion the user declines.
  std::ofstream(file("LIST.CSV")) << "FIRST,LAST,CITY\r\nIda,Irwin,Ames\r\nJo,Judd,Bend\r\nKit,Kane,Cody\r\n";
  expectBox("You must convert your CSV to DBF in order for Vantrel to process it.", "&No");
  EXPECT_EQ(app->OpenDocumentFile(file("LIST.CSV").c_str()), nullptr);
  EXPECT_FALSE(exists(file("LIST.RQ7")));
  // Five opens have failed by now. A document left over from one of them would show here.
  EXPECT_EQ(app->GetOpenDocumentCount(), 0);
}

TEST_F(ListProgram, CommandStatesFollowTheListAndItsResults) {
  writeTable(file("STATE.DBF"), {{"Kai", "Kerr"}, {"Lu", "Lamb"}});
  ASSERT_TRUE(start(file("STATE.DBF")));
  CKR8W32Doc* doc = document();
  ASSERT_NE(doc, nullptr);
  for (UINT id : {ID_LIST_MODIFY, ID_LIST_PACK, ID_LIST_BROWSE, ID_LIST_FILTER, ID_PROCESS_COA, ID_PROCESS_UPDATE_LIST})
    EXPECT_TRUE(doc->IsCommandEnabled(id)) << id;
  for (UINT id : CKR8W32Doc::kResultCommands) EXPECT_FALSE(doc->IsCommandEnabled(id)) << id;
  // Result bytes 1,0,0,0,0,0,0,1.
  doc->SetResultByte(0, 1);
  doc->SetResultByte(7, 1);
  // This carries the result bytes over into the command states; the states are compared after it.
  view()->SyncResultsCommands();
  for (UINT id : CKR8W32Doc::kResultCommands)
    EXPECT_EQ(doc->IsCommandEnabled(id), id == ID_RESULTS_COA || id == ID_RESULTS_AREA_CODE) << id;
  // The list window's own menu shows the same through its update handlers.
  CMenu* menu = main()->GetMenu();
  ASSERT_NE(menu, nullptr);
  // MFC runs the update handlers of a popup when it gets WM_INITMENUPOPUP, so the message is sent
  // before the states are read. The popup is addressed by position, 2 and then 11 within it: an
  // item inserted ahead of either makes this line reach a different menu.
  main()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu->GetSubMenu(2)->GetSubMenu(11)->m_hMenu), 0);
  EXPECT_EQ(menu->GetMenuState(ID_RESULTS_COA, MF_BYCOMMAND) & MF_GRAYED, 0u);
  EXPECT_NE(menu->GetMenuState(ID_RESULTS_PHONE, MF_BYCOMMAND) & MF_GRAYED, 0u);
  // A secondary screen greys them all.
  doc->DisableListCommands();
  for (UINT id : {ID_LIST_MODIFY, ID_LIST_BROWSE, ID_PROCESS_COA, ID_RESULTS_COA}) EXPECT_FALSE(doc->IsCommandEnabled(id));
}

TEST_F(ListProgram, AFixedLengthListOffersBrowseAndFilterOnly) {
  // Two records of two 10-character fields, with no header and no separators from which field
  // names could be taken.
  std::ofstream(file("FIXED.TXT")) << "Mo        Moss      \r\nNed       Nash      \r\n";
  ASSERT_TRUE(start(file("FIXED.TXT")));
  CKR8W32Doc* doc = document();
  ASSERT_NE(doc, nullptr);
  // Guards the rest of the test: if the text file were taken for a dBASE table, the expectations
  // below would be about another kind of list.
  ASSERT_NE(doc->GetFileObject()->GetFileClass(), FileObject::kDbaseClass);
  for (UINT id : {ID_LIST_MODIFY, ID_LIST_IMPORT, ID_LIST_EXPORT, ID_LIST_DELETE, ID_LIST_RECALL, ID_LIST_PACK})
    EXPECT_FALSE(doc->IsCommandEnabled(id)) << id;
  EXPECT_TRUE(doc->IsCommandEnabled(ID_LIST_BROWSE));
  EXPECT_TRUE(doc->IsCommandEnabled(ID_LIST_FILTER));
  // Browse on it without mapped fields refuses.
  driver.answerNextMessageBox([](const uitest::DialogInfo& info) {
    EXPECT_EQ(info.text, "Fields have not yet been defined!\nFixed Length files must be formated");
    return IDOK;
  });
  view()->SendMessage(WM_COMMAND, ID_LIST_BROWSE);
  driver.runUntilIdle();
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(ListProgram, CommandCodesPickTheScreen) {
  writeTable(file("CODE.DBF"), {{"Oz", "Orr"}});
  struct Case {
    const char* code;
    bool banner;
    // Compared only when there is no banner, so the 34 in the last case is not used.
    int16_t selected;
  } cases[] = {{"", false, 0}, {" 9", false, 9}, {" 3", false, 3}, {" 34", true, 34}};
  for (const Case& c : cases) {
    // The code is read at start-up, so each case needs a fresh program. The fixture's SetUp has
    // already run when the body begins, hence TearDown comes first, and the last SetUp is matched
    // by the framework's own TearDown. The table is written anew after each SetUp.
    TearDown();
    SetUp();
    writeTable(file("CODE.DBF"), {{"Oz", "Orr"}});
    ASSERT_TRUE(start(file("CODE.DBF") + c.code)) << c.code;
    ASSERT_NE(view(), nullptr) << c.code;
    EXPECT_EQ(view()->GetBanner() != nullptr, c.banner) << c.code;
    if (!c.banner) {
      EXPECT_EQ(view()->GetSelectedService(), c.selected) << c.code;
      // Service 0, from a file without a number, leads to the first category's button through the
      // same mapping the panel uses.
      UINT button = ServiceCategoryPanel::ButtonOf(c.selected);
      EXPECT_EQ(view()->IsDlgButtonChecked(button), BST_CHECKED) << c.code;
    }
  }
}

TEST_F(ListProgram, PreviousAsksAndClosesTheListWindow) {
  writeTable(file("PREV.DBF"), {{"Pat", "Park"}});
  ASSERT_TRUE(start(file("PREV.DBF")));
  ASSERT_NE(view(), nullptr);
  // No keeps the list open on its screen; Yes closes it.
  for (const char* answer : {"&No", "&Yes"}) {
    expectBox("Going back closes the list PREV.\nClose it?", answer);
    ASSERT_TRUE(driver.click(view()->GetDlgItem(IDC_SERVICE_PREVIOUS)->m_hWnd));
    driver.runUntilIdle();
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    EXPECT_EQ(app->GetOpenDocumentCount(), std::string(answer) == "&No" ? 1 : 0) << answer;
  }
}

TEST_F(ListProgram, AClickedCategoryIsRememberedForTheList) {
  // Started without a code (a file on the command line brings code 0, which overrides it).
  writeTable(file("PICK.DBF"), {{"Quin", "Quay"}});
  ASSERT_TRUE(start(""));
  ASSERT_NE(app->OpenDocumentFile(file("PICK.DBF").c_str()), nullptr);
  driver.runUntilIdle();
  ASSERT_TRUE(driver.click(view()->GetDlgItem(IDC_CATEGORY_AREA_CODE)->m_hWnd));
  EXPECT_EQ(view()->GetSelectedService(), 21);
  // Next opens the services wizard on the area code update's options page.
  ASSERT_TRUE(driver.click(view()->GetDlgItem(IDC_SERVICE_NEXT)->m_hWnd));
  driver.runUntilIdle();
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  CMDIChildWnd* child = main()->MDIGetActive();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(dynamic_cast<Service_View*>(child->GetActiveView()) != nullptr, true) << "the wizard shows";
  // The list is closed from the wizard, without going back to the list screen, and the choice has
  // to outlast that.
  app->CloseAllDocuments(TRUE);
  ASSERT_NE(app->OpenDocumentFile(file("PICK.DBF").c_str()), nullptr);
  driver.runUntilIdle();
  ASSERT_NE(view(), nullptr);
  // The screen was built anew. Without a remembered choice the service would be 0 and
  // IDC_CATEGORY_COA would be checked instead.
  EXPECT_EQ(view()->IsDlgButtonChecked(IDC_CATEGORY_AREA_CODE), BST_CHECKED);
}

TEST_F(ListProgram, KeyboardContextMenuOpensBesideTheCorner) {
  writeTable(file("MENU.DBF"), {{"Rae", "Ross"}});
  ASSERT_TRUE(start(file("MENU.DBF")));
  POINT corner{0, 0};
  ::ClientToScreen(view()->m_hWnd, &corner);
  // Windows sends -1, -1 as the position when the context menu is asked for by the keyboard. The
  // menu then opens 5 pixels right of and below the view's client corner, while a mouse position
  // is returned unchanged.
  POINT at = view()->ContextMenuPoint(POINT{-1, -1});
  EXPECT_EQ(at.x, corner.x + 5);
  EXPECT_EQ(at.y, corner.y + 5);
  POINT mouse = view()->ContextMenuPoint(POINT{40, 50});
  EXPECT_EQ(mouse.x, 40);
  EXPECT_EQ(mouse.y, 50);
}

TEST_F(ListProgram, RecentFilesNameTheSettingsFile) {
  ASSERT_TRUE(start(""));
  app->AddToRecentFileList("/lists/a.dbf");
  app->AddToRecentFileList("/lists/report.doc.txt");
  ASSERT_NE(app->m_pRecentFileList, nullptr);
  EXPECT_STREQ((*app->m_pRecentFileList)[0], "/lists/a.RQ7");
  // A new entry goes to the front of the list, so "/lists/a.RQ7" at index 0 together with an empty
  // index 1 shows that "report.doc.txt", with its two dots, was not entered. The size is tested
  // first because index 1 may not exist.
  EXPECT_EQ(app->m_pRecentFileList->GetSize() > 1 ? CString((*app->m_pRecentFileList)[1]) : CString(""), CString(""));
}

TEST_F(ListProgram, RecentFilesShowInTheFileMenuAndOpenTheirList) {
  writeTable(file("FIRST.DBF"), {{"Al", "Ash"}});
  writeTable(file("SECOND.DBF"), {{"Bo", "Birch"}, {"Cy", "Cole"}});
  ASSERT_TRUE(start(""));
  // Each call refreshes the File menu through its update handlers, which is where the recent files
  // are filled in, and then returns the texts with grey items marked. Separators have no text and
  // are left out.
  auto fileMenu = [&] {
    std::vector<std::string> items;
    CMenu* file = main()->GetMenu()->GetSubMenu(0);
    main()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file->m_hMenu), 0);
    for (int i = 0; i < int(file->GetMenuItemCount()); ++i) {
      CString text;
      file->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
      bool grey = file->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED;
      if (!text.IsEmpty()) items.push_back(std::string(grey ? "(grey) " : "") + static_cast<const char*>(text));
    }
    return items;
  };
  std::vector<std::string> empty = fileMenu();
  EXPECT_NE(std::find(empty.begin(), empty.end(), "(grey) Recent File"), empty.end());
  for (const char* name : {"FIRST.DBF", "SECOND.DBF"}) {
    ASSERT_NE(app->OpenDocumentFile(file(name).c_str()), nullptr);
    driver.runUntilIdle();
  }
  std::vector<std::string> items = fileMenu();
  std::vector<std::string> recent;
  // Recent files read "&1 path": an ampersand, one digit and a space. The test for the space at
  // index 2 keeps out ordinary items such as "&Open...", which has a letter there.
  for (const std::string& item : items)
    if (item.rfind("&", 0) == 0 && item.size() > 2 && item[2] == ' ') recent.push_back(item);
  ASSERT_EQ(recent.size(), 2u);
  // The newest comes first: SECOND was opened last and gets number 1, which leaves FIRST under
  // number 2.
  EXPECT_EQ(recent[0].substr(0, 3), "&1 ");
  EXPECT_NE(recent[0].find("SECOND.RQ7"), std::string::npos) << recent[0];
  EXPECT_NE(recent[1].find("FIRST.RQ7"), std::string::npos) << recent[1];
  EXPECT_EQ(std::find(items.begin(), items.end(), "(grey) Recent File"), items.end());
  // Chosen as a user chooses it, by its number in the open menu, the older one opens its list.
  driver.whileMenuOpen([](uitest::Driver& d) { d.pressKey('2'); });
  ASSERT_TRUE(driver.openMenu(main()->m_hWnd, "&File"));
  driver.runUntilIdle();
  ASSERT_NE(document(), nullptr);
  EXPECT_STREQ(document()->GetTitle(), "FIRST (1 record)");
}

TEST_F(ListProgram, FileOpenStartsOnEveryListKindAndAnOverlongPathLeavesTheListOpen) {
  writeTable(file("OPEN.DBF"), {{"Di", "Dee"}});
  // A list whose path is longer than the program can hold: 30 folders of 12 characters.
  std::string deep = folder;
  // Each pass adds 12 characters, slash included, so the 30 folders alone make 360, well over the
  // limit of 259, while each single name stays short enough for the file system. They are made one
  // by one since mkdir creates one level at a time.
  for (int i = 0; i < 30; ++i) {
    deep += "/folder-" + std::to_string(1000 + i);
    ::mkdir(deep.c_str(), 0755);
  }
  writeTable(deep + "/DEEP.DBF", {{"Ed", "Eve"}});
  ASSERT_GT(deep.size(), 300u);
  ASSERT_TRUE(start(file("OPEN.DBF")));
  std::vector<std::string> types;
  std::string selected;
  // The callback runs while the dialog is open. It first records the file types and the one
  // selected, then types the long path and presses OK, which brings up the box queued after it.
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    HWND combo = ::GetDlgItem(info.dialog, AFX_IDC_FILE_TYPES);
    for (LRESULT i = 0, n = ::SendMessageA(combo, CB_GETCOUNT, 0, 0); i < n; ++i) {
      char text[256] = {};
      ::SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
      types.push_back(text);
      if (i == ::SendMessageA(combo, CB_GETCURSEL, 0, 0)) selected = text;
    }
    HWND edit = ::GetDlgItem(info.dialog, AFX_IDC_FILE_NAME);
    ::SetWindowTextA(edit, "");
    d.type(edit, deep + "/DEEP.DBF");
    d.click(::GetDlgItem(info.dialog, IDOK));
  });
  expectBox("Vantrel opens lists whose path has at most 259", "&OK");
  ASSERT_TRUE(driver.chooseMenu(main()->m_hWnd, "&File/&Open..."));
  driver.runUntilIdle();
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_EQ(selected, "All Lists");
  for (const char* kind : {"Access Files (*.mdb)", "Excel Workbooks (*.xlsx;*.xls)", "xBase Files (*.dbf)"})
    EXPECT_NE(std::find(types.begin(), types.end(), kind), types.end()) << kind;
  ASSERT_NE(document(), nullptr) << "the open list stays";
  // The overlong path has to be refused before the open list is given up, although opening another
  // list normally replaces it.
  EXPECT_STREQ(document()->GetTitle(), "OPEN (1 record)");
}

// The desktop names files in UTF-8 and the program's texts are Windows-1252: File > Open lists
// a UTF-8 name as the program reads it, opens it typed so, and titles the list by it; a name
// 1252 cannot show is listed with '?' and refused with a message that says why.
TEST_F(ListProgram, AUtf8FileNameIsListedTypedAndTitledInTheProgramsCharacters) {
  // C3 A9 is the UTF-8 form of the character that Windows-1252 holds as the single byte E9. The
  // three bytes E4 B8 AD of the next name are a character that 1252 does not have.
  writeTable(file("Liste \xC3\xA9.dbf"), {{"Gu", "Gay"}});
  writeTable(file("Liste \xE4\xB8\xAD.dbf"), {{"Hu", "Ho"}});
  ASSERT_TRUE(start(""));
  std::vector<std::string> listed;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    HWND edit = ::GetDlgItem(info.dialog, AFX_IDC_FILE_NAME);
    auto typeAndOpen = [&](const std::string& text) {
      ::SetWindowTextA(edit, "");
      d.type(edit, text);
      d.click(::GetDlgItem(info.dialog, IDOK));
    };
    // Typing a folder and pressing OK moves the dialog into that folder and leaves it open, so its
    // file list can be read and further names typed.
    typeAndOpen(folder);
    HWND list = ::GetDlgItem(info.dialog, AFX_IDC_FILE_LIST);
    for (LRESULT i = 0, n = ::SendMessageA(list, LB_GETCOUNT, 0, 0); i < n; ++i) {
      char text[MAX_PATH] = {};
      ::SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
      // Keeps the two names this test wrote and passes over other entries of the folder.
      if (std::string(text).rfind("Liste ", 0) == 0) listed.push_back(text);
    }
    // Queued here, inside the dialog's callback, because the refusal appears while the dialog is
    // still open. After it the dialog takes the next name, and that one ends it.
    expectBox("Liste ?.dbf\nThis name has characters that cannot be shown in Windows-1252", "&OK");
    typeAndOpen("Liste ?.dbf");
    typeAndOpen("Liste \xE9.dbf");
  });
  ASSERT_TRUE(driver.chooseMenu(main()->m_hWnd, "&File/&Open..."));
  driver.runUntilIdle();
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  // The order is part of the expectation: '?' has a lower code than E9.
  EXPECT_EQ(listed, (std::vector<std::string>{"Liste ?.dbf", "Liste \xE9.dbf"}));
  ASSERT_NE(document(), nullptr);
  EXPECT_STREQ(document()->GetTitle(), "Liste \xE9 (1 record)");
  char title[256] = {};
  ::GetWindowTextA(main()->MDIGetActive()->m_hWnd, title, sizeof title);
  EXPECT_NE(std::string(title).find("Liste \xE9"), std::string::npos) << title;
  EXPECT_TRUE(exists(file("Liste \xC3\xA9.RQ7"))) << "the settings file is named in UTF-8 beside it";
}

TEST_F(ListProgram, TheStatusBarSpeaksOfTheListWindowWhileOneIsOpen) {
  writeTable(file("IDLE.DBF"), {{"Fy", "Fox"}});
  ASSERT_TRUE(start(""));
  // Reads the bar afresh on each call. The two longer texts are compared by their beginning only,
  // which is what rfind at position 0 tests.
  auto status = [&] {
    CString text;
    main()->GetStatusBar().GetWindowText(text);
    return std::string(text);
  };
  EXPECT_EQ(status().rfind("Open a list with File > Open, or name it in the services window", 0), 0u) << status();
  ASSERT_NE(app->OpenDocumentFile(file("IDLE.DBF").c_str()), nullptr);
  driver.runUntilIdle();
  EXPECT_EQ(status(), "Choose a command from the Database menu, or a service and Next >>.");
  app->CloseAllDocuments(TRUE);
  driver.runUntilIdle();
  EXPECT_EQ(status().rfind("Open a list with File > Open, or name it in the services window", 0), 0u) << status();
}

TEST_F(ListProgram, TheStatusBarPromptsForTheCommandUnderThePointer) {
  writeTable(file("HINT.DBF"), {{"Gu", "Gray"}});
  ASSERT_TRUE(start(file("HINT.DBF")));
  auto status = [&] {
    CString text;
    main()->GetStatusBar().GetWindowText(text);
    return std::string(text);
  };
  struct Case {
    const char* menu;
    UINT command;
    const char* prompt;
  } cases[] = {
      {"&Database", ID_LIST_BROWSE, "See and edit the list's records in a grid"},
      {"&Database", ID_LIST_PACK, "Remove the deleted records from the list for good"},
      {"&File", ID_SYSTEM_OPTIONS, "Change the program's folders, options and user details"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    std::string shown;
    // Both callbacks are queued before openMenu, which does not return until the menu has closed.
    // The first one puts the pointer on the item, the second reads the prompt and ends the menu;
    // without EndMenu the loop would keep running.
    driver.whileMenuOpen([&](uitest::Driver& d) {
      HMENU menu = d.innermostOpenMenu();
      ASSERT_NE(menu, nullptr);
      for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        RECT item;
        // The item is looked up by its command, so its position in the menu may change.
        // GetMenuItemRect gives screen coordinates, which is why the pointer is moved by screen
        // position and not within a window.
        if (::GetMenuItemID(menu, i) != c.command || !::GetMenuItemRect(nullptr, menu, UINT(i), &item)) continue;
        d.moveMouseAtScreen(POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
      }
    });
    // Once the menu's own loop has taken the move, the prompt is read and the menu closed.
    driver.whileMenuOpen([&](uitest::Driver&) {
      shown = status();
      ::EndMenu();
    });
    ASSERT_TRUE(driver.openMenu(main()->m_hWnd, c.menu));
    driver.runUntilIdle();
    EXPECT_EQ(shown, c.prompt);
  }
}

TEST_F(ListProgram, DialogsOpenCentredOverTheMainWindow) {
  writeTable(file("MID.DBF"), {{"Hy", "Hale"}});
  ASSERT_TRUE(start(file("MID.DBF")));
  RECT frame;
  main()->GetWindowRect(&frame);
  // The three commands lead to dialogs of different kinds; the last two need the list that is open
  // here or the program's options.
  for (const char* path : {"&Help/&About Vantrel...", "&Database/&Modify...", "&File/System &Options..."}) {
    SCOPED_TRACE(path);
    RECT shown{};
    // The rectangle has to be taken while the dialog exists. It is ended with IDCANCEL so that
    // nothing is changed for the next pass.
    driver.answerNextDialog([&](uitest::Driver&, const uitest::DialogInfo& info) {
      ::GetWindowRect(info.dialog, &shown);
      ::EndDialog(info.dialog, IDCANCEL);
    });
    ASSERT_TRUE(driver.chooseMenu(main()->m_hWnd, path));
    driver.runUntilIdle();
    // The centres are compared, so the size of the dialog does not matter. Two pixels are allowed
    // for halving odd widths and heights.
    EXPECT_NEAR((shown.left + shown.right) / 2, (frame.left + frame.right) / 2, 2);
    EXPECT_NEAR((shown.top + shown.bottom) / 2, (frame.top + frame.bottom) / 2, 2);
  }
}

TEST_F(ListProgram, TheToolBarShowsATipForEachButtonWhileAListIsOpen) {
  writeTable(file("TIPS.DBF"), {{"Io", "Ives"}});
  ASSERT_TRUE(start(file("TIPS.DBF")));
  CToolBar& bar = main()->GetToolBar();
  HWND tip = AfxGetToolTipWindow();
  ASSERT_NE(tip, nullptr);
  ::SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 20);
  ::SendMessageA(tip, TTM_SETDELAYTIME, TTDT_RESHOW, 20);
  struct Case {
    UINT command;
    const char* tip;
  } cases[] = {{ID_LIST_BROWSE, "Browse the list (Ctrl+B)"}, {57601, "Open a list (Ctrl+O)"}, {57664, "About Vantrel"}};
  // The first show delay and the one for moving on to another button were both cut to 20
  // milliseconds above, so the pauses of 60 in this loop are long enough.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    RECT button;
    // GetItemRect wants the position of a button and not its command, hence the conversion.
    bar.GetItemRect(bar.CommandToIndex(c.command), &button);
    // The pointer rests on the button past the tip's delay, as a user's does.
    ASSERT_TRUE(driver.moveMouse(bar.m_hWnd, POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2}));
    usleep(60 * 1000);
    driver.runUntilIdle();
    char text[128] = "";
    ::GetWindowTextA(tip, text, sizeof text);
    EXPECT_TRUE(::IsWindowVisible(tip));
    EXPECT_STREQ(text, c.tip);
    // The pointer leaves the tool bar, so that the next button has to bring up its own tip from
    // the start and does not meet the one still showing.
    ASSERT_TRUE(driver.moveMouse(main()->m_hWnd, POINT{300, 300}));
    usleep(60 * 1000);
    driver.runUntilIdle();
  }
}

TEST_F(ListProgram, WindowPositionIsKeptInKr8Size) {
  ASSERT_TRUE(start(""));
  RECT r{};
  // Read before the window is destroyed, since the entries are written on its way out and there is
  // no rectangle to compare afterwards.
  main()->GetWindowRect(&r);
  main()->DestroyWindow();
  // The cast turns the unsigned profile value back into a signed one, as a window may lie at
  // negative coordinates.
  EXPECT_EQ(static_cast<int>(profileInt("Kr8Size", "Kr8lx", -9)), r.left);
  EXPECT_EQ(static_cast<int>(profileInt("Kr8Size", "Kr8ty", -9)), r.top);
  EXPECT_EQ(static_cast<int>(profileInt("Kr8Size", "Kr8rx", -9)), r.right);
  EXPECT_EQ(static_cast<int>(profileInt("Kr8Size", "Kr8by", -9)), r.bottom);
}

TEST_F(ListProgram, AltHAOpensTheAboutBox) {
  // On the list screen, whose "&Help" button shares the letter with the Help menu.
  writeTable(file("ABOUT.DBF"), {{"Sal", "Sims"}});
  ASSERT_TRUE(start(file("ABOUT.DBF")));
  std::string version;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "About Vantrel");
    char text[128] = {};
    ::GetDlgItemTextA(info.dialog, IDC_ABOUT_VERSION, text, sizeof text);
    version = text;
    shelltest::Picture picture(d, info.dialog, "about");
    EXPECT_TRUE(picture.valid());
    d.click(d.findByText(info.dialog, "&Close"));
  });
  // This answers the menu that Alt+H opens further down: 'A' picks the About command inside the
  // menu's own loop.
  driver.whileMenuOpen([](uitest::Driver& d) { d.pressKey('A'); });
  ASSERT_NE(view(), nullptr);
  ::SetFocus(view()->GetDlgItem(IDC_SERVICE_NEXT)->m_hWnd);
  // The last argument is Alt. The focus was put on a button of the list screen first, so the key
  // passes the form whose own "&Help" button could claim it.
  driver.pressKey('H', false, false, true);
  driver.runUntilIdle();
  // The text stays empty if the dialog never opened, so this also proves that Alt+H reached the
  // menu.
  EXPECT_EQ(version, "Release 6.0.0 Build # 4501");
}

TEST_F(ListProgram, ASecondaryScreenGreysTheCommandsAndACloseRequestReturnsToTheMainScreen) {
  writeTable(file("SWAP.DBF"), {{"Tam", "Toll"}});
  ASSERT_TRUE(start(file("SWAP.DBF")));
  CKR8W32Doc* doc = document();
  ASSERT_TRUE(doc->IsCommandEnabled(ID_LIST_BROWSE));
  ASSERT_NE(CKR8W32View::SwapScreen(view(), RUNTIME_CLASS(TestSecondaryScreen)), nullptr);
  driver.runUntilIdle();
  CMDIChildWnd* child = main()->MDIGetActive();
  ASSERT_NE(dynamic_cast<TestSecondaryScreen*>(child->GetActiveView()), nullptr);
  for (UINT id : {ID_LIST_BROWSE, ID_LIST_MODIFY, ID_PROCESS_COA, ID_PROCESS_UPDATE_LIST, ID_RESULTS_COA})
    EXPECT_FALSE(doc->IsCommandEnabled(id)) << id;
  // The close keys on the secondary screen bring the main list screen back; the list stays.
  child->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  driver.runUntilIdle();
  ASSERT_EQ(app->GetOpenDocumentCount(), 1);
  ASSERT_NE(view(), nullptr) << "the main list screen is back";
  // The main list screen has to undo the disabling that the secondary screen brought with it.
  EXPECT_TRUE(doc->IsCommandEnabled(ID_LIST_BROWSE));
  EXPECT_NE(view()->GetPanel(), nullptr);
  // On the main list screen the same keys close the list window.
  main()->MDIGetActive()->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  driver.runUntilIdle();
  EXPECT_EQ(app->GetOpenDocumentCount(), 0);
}

TEST_F(ListProgram, NothingClosesWhileAProcessScreenRuns) {
  writeTable(file("BUSY.DBF"), {{"Uma", "Upton"}});
  ASSERT_TRUE(start(file("BUSY.DBF")));
  ASSERT_NE(CKR8W32View::SwapScreen(view(), RUNTIME_CLASS(Services_Rslt_View)), nullptr);
  driver.runUntilIdle();
  // The refusal names the settings file, BUSY.RQ7, and not the table the user opened.
  std::string refusal = file("BUSY.RQ7") + " is in process.\nMust cancel the process before shutting down.";
  CMDIChildWnd* child = main()->MDIGetActive();
  // One answer serves one box, so each of the four attempts queues its own: the close command, the
  // window's close key, closing the whole program and opening another list.
  expectBox(refusal, "&OK");
  child->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
  driver.runUntilIdle();
  expectBox(refusal, "&OK");
  child->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  driver.runUntilIdle();
  expectBox(refusal, "&OK");
  main()->SendMessage(WM_CLOSE);
  driver.runUntilIdle();
  expectBox(refusal, "&OK");
  writeTable(file("OTHER.DBF"), {{"Vic", "Vale"}});
  EXPECT_EQ(app->OpenDocumentFile(file("OTHER.DBF").c_str()), nullptr) << "another list waits for the process";
  driver.runUntilIdle();
  EXPECT_EQ(app->GetOpenDocumentCount(), 1);
  // The same child window is still active, so the process screen was neither closed nor replaced
  // by the attempts.
  EXPECT_EQ(main()->MDIGetActive(), child);
  EXPECT_TRUE(::IsWindow(main()->m_hWnd));
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(ListProgram, TheUpdateButtonFollowsTheJobRecord) {
  writeTable(file("JOB.DBF"), {{"Val", "Vance"}});
  ASSERT_TRUE(start(""));
  // Opened and closed once so that the passes below are no longer first opens. At a first open the
  // Update button is hidden whatever the job record says.
  ASSERT_NE(app->OpenDocumentFile(file("JOB.DBF").c_str()), nullptr);
  app->CloseAllDocuments(TRUE);
  // No job stored for the list (the record reads as all zero bytes), then a job with one byte set.
  struct Case {
    bool store;
    bool shown;
  } cases[] = {{false, false}, {true, true}};
  for (const Case& c : cases) {
    if (c.store) {
      JobRecord record{};
      record.WALKSEQ = 1;
      // The store is written while the list is closed, and it goes out of scope before the list is
      // opened again and reads the record.
      ServicesStore store(file("JOB.DBF"));
      ASSERT_TRUE(store.SaveJobRecord(record));
    }
    ASSERT_NE(app->OpenDocumentFile(file("JOB.DBF").c_str()), nullptr);
    driver.runUntilIdle();
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(document()->IsFirstOpen());
    EXPECT_EQ(::IsWindowVisible(view()->GetDlgItem(IDC_SERVICE_UPDATE)->m_hWnd) != FALSE, c.shown) << c.store;
    app->CloseAllDocuments(TRUE);
  }
}

TEST_F(ListProgram, WebPagesWithoutAnAddressSaySo) {
  ASSERT_TRUE(start(""));
  for (UINT id : {ID_WEB_HOME, ID_WEB_SUPPORT, ID_WEB_DMM, ID_HELP_PAGE}) {
    expectBox("This installation sets no address for this page.", "&OK");
    main()->SendMessage(WM_COMMAND, id);
    driver.runUntilIdle();
  }
  // An empty address is what makes the command show the box instead of opening a page.
  EXPECT_EQ(CMainFrame::PageAddress(ID_WEB_HOME), "");
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(ListProgram, AnUpdateArchiveOpensItsListOnTheBanner) {
  writeTable(file("UPD.DBF"), {{"Wes", "Wynn"}});
  ASSERT_TRUE(start(""));
  // This open creates UPD.RQ7, the settings file that the archive is expected to lead to.
  ASSERT_NE(app->OpenDocumentFile(file("UPD.DBF").c_str()), nullptr);
  app->CloseAllDocuments(TRUE);
  // The other product's file beside the program names the list under the archive's whole base
  // name; a five-character key of another job's archive does not take it.
  char folder[512] = {};
  ASSERT_GT(::readlink("/proc/self/exe", folder, sizeof folder - 1), 0);
  std::string profile = std::string(folder).substr(0, std::string(folder).rfind('/')) + "/PARCELON.INI";
  // The profile beside the program is shared by test processes that run at the same time, so the
  // process id goes into the key. The closing calls with a null value delete both keys again.
  std::string archive = "JOB" + std::to_string(::getpid()) + "77";
  // With process id 12345 the archive is JOB1234577 and the second key is 34577, the end of that
  // name. A lookup by these five characters would lead to /nowhere/OTHER.DBF and the open would
  // fail.
  std::string other = std::to_string(::getpid()) + "77";
  ::WritePrivateProfileStringA("Associated Files Section", archive.c_str(), file("UPD.DBF").c_str(), profile.c_str());
  ::WritePrivateProfileStringA("Associated Files Section", other.substr(other.size() - 5).c_str(), "/nowhere/OTHER.DBF",
                               profile.c_str());
  std::ofstream(file(archive + ".qev")) << "x";
  ASSERT_NE(app->OpenDocumentFile(file(archive + ".qev").c_str()), nullptr);
  driver.runUntilIdle();
  CKR8W32Doc* doc = document();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->IsUpdateArchive());
  EXPECT_STREQ(doc->GetListPath(), file("UPD.RQ7").c_str());
  EXPECT_NE(view()->GetBanner(), nullptr) << "an update archive opens on the banner";
  EXPECT_EQ(view()->GetPanel(), nullptr);
  // Updating the list is a command for a plain list, so it is grey on an archive, while browsing
  // the list behind the archive stays possible.
  EXPECT_FALSE(doc->IsCommandEnabled(ID_PROCESS_UPDATE_LIST));
  EXPECT_TRUE(doc->IsCommandEnabled(ID_LIST_BROWSE));
  app->CloseAllDocuments(TRUE);
  ::WritePrivateProfileStringA("Associated Files Section", archive.c_str(), nullptr, profile.c_str());
  ::WritePrivateProfileStringA("Associated Files Section", other.substr(other.size() - 5).c_str(), nullptr, profile.c_str());
}

// A program installed deep in the file system still finds the other product's file beside it.
TEST_F(ListProgram, AnUpdateArchiveIsFoundBesideAProgramInADeepFolder) {
  // The case runs twice. Without the variable it starts the test program again from the deep
  // folder and reports that run's output; with the variable it is that second run and does the
  // real checks.
  if (!std::getenv("VT32_DEEP_CHILD")) {
    std::string deep = processFolder("deep-program") + "/" + std::string(90, 'd');
    ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
    std::string output;
    // The name has to match this test's suite and case exactly, because it tells the second run
    // which case to execute.
    EXPECT_TRUE(runCaseFromFolder(deep, "ListProgram.AnUpdateArchiveIsFoundBesideAProgramInADeepFolder",
                                  "VT32_DEEP_CHILD", output))
        << output;
    return;
  }
  char self[4096] = {};
  // The folder name alone has 90 characters, so a path of 80 or fewer would mean that the second
  // run did not start from the deep folder.
  ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 80);
  std::string profile = std::string(self).substr(0, std::string(self).rfind('/')) + "/PARCELON.INI";
  writeTable(file("DEEP.DBF"), {{"Wes", "Wynn"}});
  ::WritePrivateProfileStringA("Associated Files Section", "JOB12345", file("DEEP.DBF").c_str(), profile.c_str());
  std::ofstream(file("JOB12345.QEV")) << "x";
  ASSERT_TRUE(start(""));
  ASSERT_NE(app->OpenDocumentFile(file("DEEP.DBF").c_str()), nullptr) << "the list gets its settings file";
  ASSERT_NE(app->OpenDocumentFile(file("JOB12345.QEV").c_str()), nullptr);
  ASSERT_NE(document(), nullptr);
  EXPECT_TRUE(document()->IsUpdateArchive());
  EXPECT_STREQ(document()->GetListPath(), file("DEEP.RQ7").c_str());
}

TEST_F(ListProgram, AMinimisedWindowKeepsTheWorkAreaInKr8Size) {
  ASSERT_TRUE(start(""));
  // Windows parks a minimised window at -32000, -32000 with a small size. Saving that rectangle
  // would bring the program back off the screen next time, so the work area is stored in its
  // place.
  main()->MoveWindow(-32000, -32000, 160, 24);
  RECT work{};
  ASSERT_TRUE(::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  main()->DestroyWindow();
  EXPECT_EQ(static_cast<int>(profileInt("Kr8Size", "Kr8lx", -9)), work.left);
  EXPECT_EQ(static_cast<int>(profileInt("Kr8Size", "Kr8ty", -9)), work.top);
  EXPECT_EQ(static_cast<int>(profileInt("Kr8Size", "Kr8rx", -9)), work.right);
  EXPECT_EQ(static_cast<int>(profileInt("Kr8Size", "Kr8by", -9)), work.bottom);
}

TEST_F(ListProgram, F1OnTheMainWindowOpensItsPageOnlyWithoutAListWindow) {
  writeTable(file("HELP.DBF"), {{"Xia", "Xu"}});
  ASSERT_TRUE(start(""));
  HELPINFO help{};
  help.cbSize = sizeof help;
  expectBox("This installation sets no address for this page.", "&OK");
  // F1 reaches a window as WM_HELP with a HELPINFO. With no list open the main window looks for
  // its page and, having no address, shows the box queued above.
  EXPECT_TRUE(main()->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&help)));
  driver.runUntilIdle();
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  ASSERT_NE(app->OpenDocumentFile(file("HELP.DBF").c_str()), nullptr);
  driver.runUntilIdle();
  // No answer is queued this time because no box is due. The result is still true, which keeps the
  // message from being passed on for default handling.
  EXPECT_TRUE(main()->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&help))) << "handled, and nothing opens";
  driver.runUntilIdle();
}

TEST_F(ListProgram, BrowseOpensTheBrowseDialogOnTheList) {
  writeTable(file("SEE.DBF"), {{"Yul", "York"}, {"Zed", "Zane"}});
  ASSERT_TRUE(start(file("SEE.DBF")));
  bool shown = false;
  driver.answerNextDialog([&](uitest::Driver&, const uitest::DialogInfo& info) {
    shown = true;
    ::EndDialog(info.dialog, IDCANCEL);
  });
  ::SetFocus(view()->GetDlgItem(IDC_SERVICE_NEXT)->m_hWnd);
  driver.pressKey('B', false, true);  // Ctrl+B
  driver.runUntilIdle();
  EXPECT_TRUE(shown);
  // Leaving the dialog with Cancel returns to the list, which stays open.
  EXPECT_EQ(app->GetOpenDocumentCount(), 1);
}

}  // namespace

