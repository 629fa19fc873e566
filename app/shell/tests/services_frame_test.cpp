// The services frame as a user meets it: the welcome screen at start-up (its page online and
// offline, its link and Overview), the file selection (the stored file, long, empty and missing
// names, Browse, Next onto a list), the finish screen after an order and after an update, and
// the download confirmation.
#include "AfxCommDlg.h"
#include "ProcessedFolderStore.h"
#include "Serv_Download_File_Confirm.h"
#include "Serv_Finish_Screen.h"
#include "Serv_Select_File.h"
#include "Serv_Welcome_Screen.h"
#include "ServicesFrameTest.h"
#include "VT_Finish_Screen.h"
#include "listmgr_finish.h"

namespace {

using namespace servicestest;

// Starts the program once for each case. The local page is expected offline and also online
// without a web host; the remote page needs both the connection and the host.
TEST_F(ServicesFrame, StartUpWithoutAListShowsTheWelcomeScreenOnItsPage) {
  struct Case {
    wininet::ConnectedState state;
    bool hosts;
    bool online;
    const char* address;  // "" for the local page
    const char* opens;    // what a click on the page opens, "" for nothing
  };
  // The case with hosts comes last because the loop sets the hosts and does not take them away
  // again.
  const Case cases[] = {
      {wininet::ConnectedState::Offline, false, false, "", ""},
      {wininet::ConnectedState::Online, false, true, "", ""},
      {wininet::ConnectedState::Online, true, true, "www.quillon.test/vt/vtscreens.asp?page=intro",
       "http://www.quillon.test/vt/vtscreens.asp?page=intro"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address[0] ? c.address : (c.online ? "online without a web host" : "offline"));
    if (c.hosts && !hostsSet) setHosts();
    // Connection and server state are set before start(), since the start itself settles whether
    // the program is online and which page it shows.
    wininet::setConnectedState(c.state);
    TransferEnvironment::SetServerReachable(c.online ? 1 : 0);
    // An offline start asks whether to retry. The answer has to be queued first, because the
    // question comes up inside start().
    if (!c.online) expectBox("retry", "&No");
    ASSERT_TRUE(start(""));
    EXPECT_EQ(app->StartedOnline(), c.online);
    ASSERT_NE(frame(), nullptr);
    EXPECT_TRUE(frame()->IsWindowVisible());
    EXPECT_EQ(frame()->GetStyle() & (WS_CAPTION | WS_MAXIMIZEBOX), 0u) << "no caption and no maximize box";
    EXPECT_STREQ(screenClass(), "Serv_Welcome_Screen");
    EXPECT_TRUE(controlsInside(screen())) << "the frame fits the form";
    browser::BrowserPage* page = pageOf(screen(), IDC_WELCOME_BROWSER);
    ASSERT_NE(page, nullptr);
    if (c.address[0]) {
      EXPECT_EQ(page->Location(), c.address);
      EXPECT_EQ(page->GetSource(), browser::BrowserPage::Source::Remote);
      clickPageText(screen(), IDC_WELCOME_BROWSER, c.opens);
    } else {
      EXPECT_EQ(page->Location(), programFolder() + "1.htm");
      EXPECT_EQ(page->GetSource(), browser::BrowserPage::Source::Local);
      EXPECT_NE(page->Layout().Text().find("Welcome to Vantrel"), std::string::npos) << page->Layout().Text();
      if (!c.online) picture("welcome");
    }
    driver.runUntilIdle();
    // opened() gives what was opened since it was last asked: the check after Overview below sees
    // the help address alone, without this link.
    EXPECT_EQ(opened(), c.opens[0] ? std::string(c.opens) + "\n" : "");
    if (c.hosts) {
      driver.click(driver.findByText(screen()->m_hWnd, "&Overview"));
      EXPECT_EQ(opened(), "http://help.quillon.test/vt/vthelp.asp?page=VT_Overview\n");
      EXPECT_STREQ(screenClass(), "Serv_Welcome_Screen") << "the screen stays";
    }
    // A program is started once, so the next case gets a new one, and the store folder is set
    // again after the exchange. The last round leaves an unstarted program behind.
    closeProgram(app, driver);
    app = std::make_unique<CKR8W32App>();
    JobStore::SetStoreFolder(folder.c_str());
  }
}

// The local page is found beside a program whose folder is 120 characters long.
TEST_F(ServicesFrame, TheWelcomePageIsFoundBesideAProgramInADeepFolder) {
  // This case runs twice. Without the variable it builds the deep folder and runs itself from
  // there as a child process; with the variable set, it is that child and goes straight to the
  // checks at the end.
  if (!std::getenv("VT32_WELCOME_DEEP_CHILD")) {
    std::string deep = processFolder("welcome-deep") + "/";
    // Fills the path up to 119 characters, and the slash before the file name makes 120. The
    // process folder's path with its slash must be shorter than 119 for this: the subtraction is
    // unsigned, and at least one letter is needed to name a new folder.
    deep += std::string(120 - deep.size() - 1, 'w');
    ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
    ASSERT_EQ(deep.size() + 1, 120u);
    // The unnamed stream closes at the end of the statement, so the page is complete on disk
    // before the child starts.
    std::ofstream(deep + "/1.htm") << "<html><body><p>Deep <b>welcome</b></p></body></html>";
    std::string output;
    // The name passed must stay that of this very test. If the test is renamed without it, the
    // child no longer runs the checks below.
    EXPECT_TRUE(runCaseFromFolder(deep, "ServicesFrame.TheWelcomePageIsFoundBesideAProgramInADeepFolder",
                                  "VT32_WELCOME_DEEP_CHILD", output))
        << output;
    return;
  }
  ASSERT_TRUE(start(""));
  browser::BrowserPage* page = pageOf(screen(), IDC_WELCOME_BROWSER);
  ASSERT_NE(page, nullptr);
  // 120 for the folder with its slash and 5 for "1.htm" make 125, so a folder cut short anywhere
  // would show here.
  EXPECT_EQ(page->Location().size(), 120u + std::strlen("1.htm")) << page->Location();
  EXPECT_EQ(page->Layout().Text(), "Deep welcome");
}

TEST_F(ServicesFrame, TheFileSelectionStartsWithTheStoredFileAndRefusesEmptyAndMissingNames) {
  writeTable(file("STORED.DBF"), {{"Ann", "Ames"}});
  // Stored before the start, so that the selection page has a file to begin with.
  AddSingleProcessedFile(file("STORED.DBF").c_str());
  ASSERT_TRUE(start(""));
  driver.click(driver.findByText(screen()->m_hWnd, "&Next >>"));
  ASSERT_STREQ(screenClass(), "Serv_Select_File");
  EXPECT_TRUE(controlsInside(screen()));
  HWND edit = ::GetDlgItem(screen()->m_hWnd, IDC_SELECT_FILE_NAME);
  char shown[300] = {};
  ::GetWindowTextA(edit, shown, sizeof shown);
  EXPECT_EQ(std::string(shown), file("STORED.DBF"));
  HWND banner = nullptr;  // the labels share its id, 65535: it is the one picture
  // The static types under SS_TYPEMASK are numbers and not separate bits, so the masked style is
  // compared whole; testing for the SS_BITMAP bits alone would also match other types.
  for (HWND child = ::GetWindow(screen()->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    if ((::GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) banner = child;
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(::GetDlgCtrlID(banner), static_cast<int>(Serv_Select_File::kBannerId));
  picture("select-file");
  RECT bannerRect{};
  ::GetClientRect(banner, &bannerRect);
  EXPECT_EQ(bannerRect.bottom, 38) << "the banner is the bitmap's height";

  struct Case {
    std::string typed;
    const char* message;
  };
  // An empty name and a missing file each have their own message. Both must leave the page open
  // and the stored file as it was.
  const Case cases[] = {{"", Serv_Select_File::kNoNameText}, {file("MISSING.DBF"), Serv_Select_File::kMissingFileText}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    replaceText(edit, c.typed);
    // The expected box is queued before the click that raises it; no pending answer afterwards
    // proves that it did come up.
    expectBox(c.message, "OK");
    EXPECT_TRUE(driver.click(driver.findByText(screen()->m_hWnd, "&Next >>")));
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    EXPECT_STREQ(screenClass(), "Serv_Select_File") << "the page stays";
    EXPECT_EQ(storedCurrentFile(), file("STORED.DBF")) << "nothing but an existing file is kept";
  }
  // "&Help" goes to the page's help topic, of which this installation sets no address.
  expectBox("This installation sets no address for this page.", "&OK");
  driver.click(driver.findByText(screen()->m_hWnd, "&Help"));
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  // "<< &Previous" with an empty name keeps nothing and brings back the welcome screen.
  driver.click(driver.findByText(screen()->m_hWnd, "<< &Previous"));
  EXPECT_STREQ(screenClass(), "Serv_Welcome_Screen");
  EXPECT_EQ(storedCurrentFile(), file("STORED.DBF"));
  EXPECT_EQ(static_cast<Serv_Welcome_Screen*>(screen())->GetPageAddress(), CString((programFolder() + "1.htm").c_str()))
      << "the start-up's outcome: the page of a start without a web host";
}

// 259 characters are what a MAX_PATH buffer of 260 holds beside its closing null. The name is used
// at exactly that length, with more typed behind it.
TEST_F(ServicesFrame, TheFirst259TypedCharactersNameTheListThatNextOpens) {
  std::string name = file("");
  // Pads the folder's path with L and leaves 4 places for ".DBF", which makes 259 in all. The
  // table under this name really exists, so Next can open it.
  name += std::string(259 - name.size() - 4, 'L') + ".DBF";
  ASSERT_EQ(name.size(), 259u);
  writeTable(name, {{"Ann", "Ames"}, {"Bob", "Byrd"}});
  ASSERT_TRUE(start(""));
  driver.click(driver.findByText(screen()->m_hWnd, "&Next >>"));
  ASSERT_STREQ(screenClass(), "Serv_Select_File");
  auto* page = static_cast<Serv_Select_File*>(screen());
  // Types 300 characters, the 259 of the real name and 41 more. The page must drop the tail, or
  // Next would look for a file that does not exist.
  replaceText(::GetDlgItem(page->m_hWnd, IDC_SELECT_FILE_NAME), name + std::string(41, 'x'));
  EXPECT_EQ(std::string(page->GetFileName()), name);
  driver.pressKey(VK_RETURN);  // the default button, "&Next >>"
  ASSERT_NE(document(), nullptr);
  EXPECT_EQ(std::string(document()->GetPathName()), name);
  EXPECT_FALSE(frame()->IsWindowVisible()) << "the list's window takes the frame's place";
  // The name stored for the next start is the shortened one as well.
  EXPECT_EQ(storedCurrentFile(), name);
}

TEST_F(ServicesFrame, BrowseNamesTheListThroughTheFileDialog) {
  writeTable(file("FOUND.DBF"), {{"Cy", "Cole"}});
  ASSERT_TRUE(start(""));
  driver.click(driver.findByText(screen()->m_hWnd, "&Next >>"));
  // The file dialog is modal, so its answer is queued before Browse is clicked: it types the name
  // into the dialog and presses OK there.
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "Open");
    d.type(d.find(info.dialog, AFX_IDC_FILE_NAME), file("FOUND.DBF"));
    d.click(d.find(info.dialog, IDOK));
  });
  driver.click(driver.findByText(screen()->m_hWnd, "Browse"));
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  char shown[300] = {};
  ::GetDlgItemTextA(screen()->m_hWnd, IDC_SELECT_FILE_NAME, shown, sizeof shown);
  EXPECT_EQ(std::string(shown), file("FOUND.DBF"));
  driver.click(driver.findByText(screen()->m_hWnd, "&Next >>"));
  ASSERT_NE(document(), nullptr);
  // The title with its record count shows that the list was really opened and read, beyond its
  // name being taken over.
  EXPECT_STREQ(document()->GetTitle(), "FOUND (1 record)");
  EXPECT_EQ(storedCurrentFile(), file("FOUND.DBF"));
}

// Shows the finish screen in three list windows of one program. The page address depends on
// whether it was an update, the Advanced button on that and on the list being dBase.
TEST_F(ServicesFrame, TheFinishScreenAfterARunInAListWindow) {
  struct Case {
    const char* list;
    bool update;
    bool dBaseList;
    const char* page;
    bool advanced;
  };
  // Each of the first and last cases misses one condition for Advanced: ORDER.DBF is dBase but no
  // update, TEXTLIST.TXT is an update but no dBase list.
  const Case cases[] = {{"ORDER.DBF", false, true, "finish", false},
                        {"UPDATE.DBF", true, true, "finishupdate", true},
                        {"TEXTLIST.TXT", true, false, "finishupdate", false}};
  // Set before the start; without a web host the screen would show a local page, as the services
  // frame's own finish screen does below.
  setHosts();
  ASSERT_TRUE(start(""));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    // The text list is written as fixed columns of 10 characters, and the dBase lists as tables of
    // one record.
    if (std::string(c.list).find(".DBF") != std::string::npos)
      writeTable(file(c.list), {{"Ann", "Ames"}});
    else
      std::ofstream(file(c.list)) << "Mo        Moss      \r\nNed       Nash      \r\n";
    ASSERT_NE(app->OpenDocumentFile(file(c.list).c_str()), nullptr);
    driver.runUntilIdle();
    Serv_Finish_Screen* finish = Serv_Finish_Screen::ShowAfterRun(view(), c.update, c.dBaseList);
    ASSERT_NE(finish, nullptr);
    driver.runUntilIdle();
    EXPECT_EQ(std::string(finish->GetPageAddress()), std::string("www.quillon.test/vt/vtscreens.asp?page=") + c.page);
    HWND advanced = ::GetDlgItem(finish->m_hWnd, IDC_FINISH_ADVANCED);
    // IsWindowEnabled gives a BOOL, in which any nonzero value means true, so it is turned into a
    // bool before it is compared.
    EXPECT_EQ(::IsWindowEnabled(advanced) != FALSE, c.advanced);
    if (c.advanced) picture("finish-in-list-window");
    // The way on to the advanced screen and back is walked just for the case whose button is
    // enabled.
    if (!c.advanced) continue;
    driver.click(advanced);
    // The lists of earlier cases are still open, so the active child window is asked for; it is
    // the one this case has just opened.
    CMDIChildWnd* child = main()->MDIGetActive();
    ASSERT_NE(child, nullptr);
    ASSERT_NE(dynamic_cast<VT_Finish_Screen*>(child->GetActiveView()), nullptr);
    HWND previousButton = ::GetDlgItem(child->GetActiveView()->m_hWnd, IDC_FINISH_PREVIOUS);
    EXPECT_TRUE(::IsWindowEnabled(previousButton));
    driver.click(previousButton);
    EXPECT_NE(dynamic_cast<Serv_Finish_Screen*>(main()->MDIGetActive()->GetActiveView()), nullptr)
        << "its \"<< Previous\" comes back";
  }
}

// "Exit Vantrel" after an order: the advice, then the program ends through its own close, so
// that the list's window closes as the user's Exit closes it and its settings are written.
TEST_F(ServicesFrame, ExitVantrelAfterAnOrderAdvisesABackupAndEndsThroughTheProgramsClose) {
  writeTable(file("ORDER.DBF"), {{"Ann", "Ames"}});
  ASSERT_TRUE(start(file("ORDER.DBF")));
  ASSERT_NE(document(), nullptr);
  // false and true stand for no update and a dBase list, the same pair as ORDER.DBF in the test
  // above.
  Serv_Finish_Screen* finish = Serv_Finish_Screen::ShowAfterRun(view(), false, true);
  ASSERT_NE(finish, nullptr);
  driver.runUntilIdle();
  // Queued before the click, as the advice appears while the exit is being handled.
  expectBox("We recommend that you ALWAYS make a backup copy", "OK");
  driver.click(::GetDlgItem(finish->m_hWnd, IDC_FINISH_EXIT_PROGRAM));
  driver.runUntilIdle();
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_EQ(app->GetOpenDocumentCount(), 0) << "the list's window was closed";
  // Either state counts as ended: no main window object, or an object whose window is destroyed.
  EXPECT_TRUE(app->m_pMainWnd == nullptr || app->m_pMainWnd->m_hWnd == nullptr) << "the main window is gone";
  // The settings file is a compound document. Its ListInfo stream begins with the list's path,
  // ended by a zero byte, so the part before the first zero is compared. Finding it proves that
  // the list's settings were written on the way out.
  std::string output = runPython(
      "import olefile,sys\n"
      "o=olefile.OleFileIO(sys.argv[1])\n"
      "print(o.openstream('ListInfo').read().split(bytes(1))[0].decode('cp1252'))\n",
      file("ORDER.RQ7"));
  EXPECT_EQ(output, file("ORDER.DBF") + "\n");
}

// Here the screen stands in the services frame with no list behind it. An order and an update
// therefore look alike: both show the local page and both leave Advanced disabled, unlike an
// update in a dBase list's window.
TEST_F(ServicesFrame, TheServicesFramesFinishScreenHasNoListToGoOnTo) {
  struct Case {
    bool update;
    const char* page;
  };
  for (const Case& c : {Case{false, "default.htm"}, Case{true, "default.htm"}}) {
    SCOPED_TRACE(c.update);
    ASSERT_TRUE(start(""));
    app->ShowServiceFinishScreen(c.update);
    driver.runUntilIdle();
    ASSERT_STREQ(screenClass(), "Serv_Finish_Screen");
    EXPECT_EQ(frame()->GetStyle() & (WS_CAPTION | WS_MAXIMIZEBOX), 0u);
    EXPECT_TRUE(controlsInside(screen()));
    EXPECT_EQ(std::string(static_cast<Serv_Finish_Screen*>(screen())->GetPageAddress()), programFolder() + c.page);
    HWND advanced = ::GetDlgItem(screen()->m_hWnd, IDC_FINISH_ADVANCED);
    EXPECT_FALSE(::IsWindowEnabled(advanced));
    if (!c.update) picture("finish");
    // A click on the disabled button must change nothing.
    driver.click(advanced);
    EXPECT_STREQ(screenClass(), "Serv_Finish_Screen");
    // As in the welcome test, the next round needs a program that has not been started.
    closeProgram(app, driver);
    app = std::make_unique<CKR8W32App>();
    JobStore::SetStoreFolder(folder.c_str());
  }
}

// The MDI close keys close the services frame too (it has no close guard); the program then
// holds no frame that is gone, and a list still opens.
TEST_F(ServicesFrame, ControlF4ClosesTheFrameAndTheProgramGoesOnWithoutIt) {
  writeTable(file("AFTER.DBF"), {{"Ann", "Ames"}});
  ASSERT_TRUE(start(""));
  ASSERT_NE(frame(), nullptr);
  // The click puts the keyboard focus inside the frame, so that the key reaches it and not some
  // other window.
  driver.click(::GetDlgItem(screen()->m_hWnd, IDC_WELCOME_BROWSER));
  driver.pressKey(VK_F4, false, true);
  driver.runUntilIdle();
  // The program's pointer must be cleared with the window; a stale one would be used by the calls
  // below.
  EXPECT_EQ(frame(), nullptr);
  ASSERT_NE(app->OpenDocumentFile(file("AFTER.DBF").c_str()), nullptr);
  driver.runUntilIdle();
  EXPECT_STREQ(document()->GetTitle(), "AFTER (1 record)");
  // Nothing is checked after these two calls: they have to get through without a crash once the
  // frame is gone.
  app->ShowServiceFinishScreen(false);
  app->ShowServiceFrame(true);
}

TEST_F(ServicesFrame, TheDownloadConfirmationKeepsEachNameTo259AndAnswersTheChoice) {
  // 300 characters exceed the 259 the dialog keeps, and the differing letters tell the two names
  // apart.
  std::string first = std::string(300, 'F'), second = std::string(300, 'S');
  struct Case {
    const char* action;
    int result;
    int choice;
  };
  // The choice is 0 for the first name and 1 for the second. The third case goes to the second and
  // back, which shows that the last click counts.
  const Case cases[] = {
      {"OK", IDOK, 0}, {"second then OK", IDOK, 1}, {"second then first then OK", IDOK, 0}, {"Escape", IDCANCEL, 0}};
  ASSERT_TRUE(start(""));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Serv_Download_File_Confirm dialog(first.c_str(), second.c_str(), main());
    // Queued before DoModal(), which does not return until this answer has closed the dialog.
    driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
      EXPECT_EQ(info.caption, "Download File Confirm");
      // With room for 400 characters the buffer cannot be what shortens the names, so a length of
      // 259 is the dialog's own doing.
      char text[400] = {};
      ::GetDlgItemTextA(info.dialog, IDC_CONFIRM_FIRST_NAME, text, sizeof text);
      EXPECT_EQ(std::string(text), first.substr(0, 259));
      ::GetDlgItemTextA(info.dialog, IDC_CONFIRM_SECOND_NAME, text, sizeof text);
      EXPECT_EQ(std::string(text), second.substr(0, 259));
      ::GetDlgItemTextA(info.dialog, IDC_CONFIRM_UPDATE_NAME, text, sizeof text);
      // The name to be updated is the second one, cut like the others.
      EXPECT_EQ(std::string(text), second.substr(0, 259));
      EXPECT_EQ(::IsDlgButtonChecked(info.dialog, IDC_CONFIRM_FIRST_NAME), BST_CHECKED);
      // One picture is enough, so it is taken in the plain OK case. The file is removed again
      // unless VANTREL_KEEP_PICTURES is set.
      if (std::string(c.action) == "OK") {
        std::string path = processFolder("pictures") + "/services-download-confirm.png";
        EXPECT_TRUE(d.renderToPng(info.dialog, path));
        if (!std::getenv("VANTREL_KEEP_PICTURES")) std::remove(path.c_str());
      }
      std::string action = c.action;
      // Returns at once, since the key has ended the dialog and its controls must not be clicked
      // any more.
      if (action == "Escape") return d.pressKey(VK_ESCAPE);
      // The clicks follow the order of these two lines and not that of the words in the action.
      // "second then first then OK" works because the second name is tried first here; swapped, it
      // would end on choice 1.
      if (action.find("second") != std::string::npos) d.click(d.find(info.dialog, IDC_CONFIRM_SECOND_NAME));
      if (action.find("first") != std::string::npos) d.click(d.find(info.dialog, IDC_CONFIRM_FIRST_NAME));
      d.click(d.find(info.dialog, IDC_CONFIRM_OK));
    });
    EXPECT_EQ(dialog.DoModal(), c.result);
    // After Escape the choice is still 0, the same as for the first name, so the result of
    // DoModal() is what tells a cancel from that choice.
    EXPECT_EQ(dialog.GetChoice(), c.choice);
    EXPECT_EQ(driver.pendingAnswers(), 0u);
  }
}

}  // namespace
