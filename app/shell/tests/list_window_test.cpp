// The list window and the main window's menus as a user meets them: the list window's menu
// while it is open and after it closes, its controls' tips, the Results items greyed by the
// list's result bytes, and the Internet and Help pages opened through the desktop's opener
// (a script of this test that records its arguments).
#include <sys/stat.h>

#include <sstream>

#include "ListProgramTest.h"
#include "user_resources.h"

namespace {

using namespace listtest;

class ListWindow : public ListProgram {
 protected:
  CChildFrame* frame() { return main() ? dynamic_cast<CChildFrame*>(main()->MDIGetActive()) : nullptr; }
  std::vector<std::string> menuBar() {
    std::vector<std::string> titles;
    HMENU bar = ::GetMenu(main()->m_hWnd);
    for (int i = 0; bar && i < ::GetMenuItemCount(bar); ++i) {
      char text[64] = {};
      ::GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
      titles.push_back(text);
    }
    return titles;
  }
};

const std::vector<std::string> kMainMenu = {"&File", "&Internet", "&Help"};

TEST_F(ListWindow, TheListMenuIsShownWhileTheListIsOpenAndKeptInItsPlace) {
  writeTable(file("MENU.DBF"), {{"Ann", "Ames"}});
  ASSERT_TRUE(start(""));
  EXPECT_EQ(menuBar(), kMainMenu);
  ASSERT_NE(app->OpenDocumentFile(file("MENU.DBF").c_str()), nullptr);
  driver.runUntilIdle();
  ASSERT_NE(frame(), nullptr);
  HMENU listMenu = frame()->GetListMenu();
  ASSERT_NE(listMenu, nullptr);
  EXPECT_EQ(::GetMenu(main()->m_hWnd), listMenu);
  EXPECT_EQ(menuBar(), (std::vector<std::string>{"&File", "&Database", "&Process", "&Internet", "&Help"}));
  // Another window put its menu in the list window's place; when the focus leaves the list
  // window it has its own again, and activating it shows it.
  HMENU other = ::CreateMenu();
  frame()->m_hMenuShared = other;
  ::SetFocus(frame()->m_hWnd);
  ::SetFocus(main()->m_hWnd);
  EXPECT_EQ(frame()->m_hMenuShared, listMenu);
  frame()->MDIActivate();
  EXPECT_EQ(::GetMenu(main()->m_hWnd), listMenu);
  ::DestroyMenu(other);
  // Closed, the main window has its own menu again.
  app->CloseAllDocuments(FALSE);
  driver.runUntilIdle();
  EXPECT_EQ(menuBar(), kMainMenu);
}

TEST_F(ListWindow, ItsControlsAskForNoTip) {
  writeTable(file("TIPS.DBF"), {{"Bo", "Bell"}});
  ASSERT_TRUE(start(file("TIPS.DBF")));
  ASSERT_NE(frame(), nullptr);
  ASSERT_NE(view(), nullptr);
  TOOLTIPTEXTA tip{};
  // The request comes from the thread's tip window, which the list window's creation set up.
  ASSERT_NE(AfxGetToolTipWindow(), nullptr);
  tip.hdr.hwndFrom = AfxGetToolTipWindow();
  // A tool whose id has a string with a tip part, which a frame would otherwise show.
  tip.hdr.idFrom = IDR_DBF_TYPE;
  tip.hdr.code = TTN_NEEDTEXTA;
  std::strcpy(tip.szText, "stale");
  frame()->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
  EXPECT_STREQ(tip.szText, "");
  ASSERT_NE(tip.lpszText, nullptr);
  EXPECT_STREQ(tip.lpszText, "");
}

TEST_F(ListWindow, ResultsWithoutResultsAreGreyedInTheOpenMenu) {
  writeTable(file("RES.DBF"), {{"Cy", "Cole"}, {"Di", "Dunn"}});
  ASSERT_TRUE(start(file("RES.DBF")));
  document()->SetResultByte(0, 1);
  document()->SetResultByte(7, 1);
  view()->SyncResultsCommands();
  struct Case {
    const char* item;
    bool chosen;
  } cases[] = {{"&Phone && Fax Append", false},  {"&Address Correction", false}, {"&Duplicate Check", false},
               {"&Change of Address", true},     {"Area Code &Update", true}};
  // A chosen item with no current update of its service does nothing more.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(driver.chooseMenu(main()->m_hWnd, std::string("&Process/Re&sults/") + c.item), c.chosen);
    driver.runUntilIdle();
    EXPECT_EQ(driver.pendingAnswers(), 0u);
  }
}

// The deployment's addresses, as an installation's string table gives them.
class WebPages : public ListWindow {
 protected:
  void SetUp() override {
    ListWindow::SetUp();
    auto set = std::make_shared<win32::ResourceSet>();
    set->script = "deployment-test";
    set->strings[IDS_WEB_HOST] = "www.quillon.test";
    set->strings[IDS_HELP_HOST] = "help.quillon.test";
    set->strings[IDS_DMM_ADDRESS] = "http://pe.postal.test/";
    previous = AfxGetResourceHandle();
    AfxSetResourceHandle(kDeployment);
    win32::registerResources(kDeployment, set);
    opener = folder + "/opener";
    uitest::installRecordingOpener(opener);
  }
  void TearDown() override {
    ListWindow::TearDown();
    win32::unregisterResources(kDeployment);
    AfxSetResourceHandle(previous);
    unsetenv("VANTREL_OPENER");
  }
  std::string opened() {
    std::string text = readAll(opener + ".args");
    ::unlink((opener + ".args").c_str());
    return text;
  }
  const HINSTANCE kDeployment = reinterpret_cast<HINSTANCE>(0x7e57);
  HINSTANCE previous = nullptr;
  std::string opener;
};

TEST_F(WebPages, TheInternetAndHelpCommandsOpenTheirPages) {
  ASSERT_TRUE(start(""));
  struct Case {
    const char* path;
    const char* address;
  } cases[] = {
      {"&Internet/Quillon Data Home Page", "http://www.quillon.test/key/vt.asp?key=homepage"},
      {"&Internet/Vantrel Technical Support", "http://www.quillon.test/Tech/vantrel.htm"},
      {"&Internet/Vantrel Comments and Suggestions", "http://www.quillon.test/cgi-bin/contact.asp"},
      {"&Internet/Vantrel eSupport", "http://www.quillon.test/key/vt.asp?key=eSupport"},
      {"&Internet/Mailing Software", "http://www.quillon.test/key/vt.asp?key=MailingSoftware"},
      {"&Internet/Mailing Supplies", "http://www.quillon.test/software/mailing/supplies.htm"},
      {"&Internet/Mailings Lists ", "http://www.quillon.test/key/vt.asp?key=MailingLists"},
      {"&Internet/Clarivane", "http://www.quillon.test/key/vt.asp?key=CLV"},
      {"&Internet/ZIP Code Lookup", "http://www.quillon.test//lookups//addressverify.asp"},
      {"&Internet/USPS Domestic Mail Manual (DMM)", "http://pe.postal.test/"},
      {"&Help/&Vantrel Help", "http://help.quillon.test/vt/vthelp.asp?page=main"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_TRUE(driver.chooseMenu(main()->m_hWnd, c.path));
    driver.runUntilIdle();
    EXPECT_EQ(opened(), std::string(c.address) + "\n");
  }
  // F1 on the main window opens the help page while no list window is open.
  HELPINFO help{};
  help.cbSize = sizeof help;
  main()->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
  EXPECT_EQ(opened(), "http://help.quillon.test/vt/vthelp.asp?page=main\n");
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

}  // namespace
