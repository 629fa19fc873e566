// A frame with a menu bar, a status bar and a form view, driven as a user drives it: keys reach
// the system-close, help and context-menu handlers; the menu bar opens by a click, by Alt+F and
// by Alt alone, its update handlers grey items and its prompts show in the status bar; keys
// typed into the form pass PreTranslateMessage and the frame's accelerators.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "afxext.h"
#include "afxwin.h"
#include "data/mfc_screens.h"
#include "mfc_screens_resources.h"
#include "ui_driver.h"
#include "user_display.h"

namespace {

// Shared log of what the form's and the frame's handlers saw, in order. Clear it before a step
// whose exact contents are compared.
std::vector<std::string> events;

class InputForm : public CFormView {
  DECLARE_DYNCREATE(InputForm)
 public:
  InputForm() : CFormView(IDD_INPUT_FORM) {}
  BOOL PreTranslateMessage(MSG* msg) override {
    // For WM_KEYDOWN, wParam holds the virtual-key code and not the character. Alt combinations
    // arrive as WM_SYSKEYDOWN and leave no entry here.
    if (msg->message == WM_KEYDOWN) events.push_back("pretranslate " + std::to_string(msg->wParam));
    return CFormView::PreTranslateMessage(msg);
  }
};
IMPLEMENT_DYNCREATE(InputForm, CFormView)

class InputFrame : public CFrameWnd {
  DECLARE_DYNCREATE(InputFrame)
 public:
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    // A result of -1 makes the window's creation fail, so LoadFrame returns FALSE and the
    // assertion in SetUp stops the test.
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    // The separator makes pane 0, the message pane that statusText reads for the prompts.
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS};
    if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, 2)) return -1;
    return 0;
  }
  afx_msg void OnSysCommand(UINT id, LPARAM lParam) {
    // Windows uses the low four bits of the id internally, so they are masked off before
    // comparing: 0xF063 still counts as SC_CLOSE, 0xF060.
    if ((id & 0xFFF0) == SC_CLOSE) {
      events.push_back("system close");
      return;  // the test keeps its frame
    }
    CFrameWnd::OnSysCommand(id, lParam);
  }
  afx_msg BOOL OnHelpInfo(HELPINFO* info) {
    events.push_back("help for " + std::to_string(info->iCtrlId));
    return TRUE;
  }
  afx_msg void OnContextMenu(CWnd*, CPoint point) {
    events.push_back("context menu at " + std::to_string(point.x) + "," + std::to_string(point.y));
  }
  afx_msg void OnOpen() { events.push_back("open"); }
  afx_msg void OnBrowse() { events.push_back("browse"); }
  afx_msg void OnPack() { events.push_back("pack"); }
  // Reads the flag at each update, so a test can change packEnabled after the frame exists and see
  // it in the next popup.
  afx_msg void OnUpdatePack(CCmdUI* ui) { ui->Enable(packEnabled); }
  CStatusBar statusBar;
  BOOL packEnabled = TRUE;
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(InputFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(InputFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_SYSCOMMAND()
  ON_WM_HELPINFO()
  ON_WM_CONTEXTMENU()
  ON_COMMAND(ID_FILE_OPEN, OnOpen)
  ON_COMMAND(ID_LIST_BROWSE, OnBrowse)
  ON_COMMAND(ID_LIST_PACK, OnPack)
  ON_UPDATE_COMMAND_UI(ID_LIST_PACK, OnUpdatePack)
END_MESSAGE_MAP()

class InputApp : public CWinApp {
 public:
  InputApp() : CWinApp("Input Test") {}
  BOOL OnIdle(LONG count) override {
    // The count starts at zero for each idle period and grows within it, so this counts periods
    // and not calls.
    if (count == 0) ++idles;
    return CWinApp::OnIdle(count);
  }
  int idles = 0;
};

class UserInput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { register_mfc_screens_resources(); }
  // The main window of an earlier test posted WM_QUIT as it went; this test's loops start afresh.
  static void forgetQuit() {
    MSG msg;
    // The filter takes WM_QUIT alone out of the queue and leaves other messages for the test's
    // loops.
    while (::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }
  void SetUp() override {
    forgetQuit();
    events.clear();
    // There is no matching delete: a CFrameWnd deletes itself when its window is destroyed, as
    // TearDown does.
    frame = new InputFrame;
    CCreateContext context;
    // The frame creates its view from this runtime class while LoadFrame runs, so the form is
    // looked up by its pane id afterwards.
    context.m_pNewViewClass = RUNTIME_CLASS(InputForm);
    ASSERT_TRUE(frame->LoadFrame(IDR_INPUTFRAME, WS_OVERLAPPEDWINDOW, nullptr, &context));
    app.m_pMainWnd = frame;
    frame->MoveWindow(40, 30, 520, 360);
    frame->ShowWindow(SW_SHOWNORMAL);
    form = static_cast<InputForm*>(frame->GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
    ASSERT_NE(form, nullptr);
    edit = ::GetDlgItem(form->m_hWnd, IDC_INPUT_EDIT);
    ASSERT_NE(edit, nullptr);
    driver.runUntilIdle();
  }
  void TearDown() override {
    if (::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
    app.m_pMainWnd = nullptr;
    driver.runUntilIdle();
    // Destroying the main window posts WM_QUIT, which must not stay behind for the next test on
    // this thread.
    forgetQuit();
  }
  std::string statusText() const { return std::string(frame->statusBar.GetPaneText(0)); }
  // Looks for a whole entry anywhere in the log, so entries from other handlers do not disturb the
  // check.
  bool saw(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }

  InputApp app;
  uitest::Driver driver;
  InputFrame* frame = nullptr;
  InputForm* form = nullptr;
  HWND edit = nullptr;
};

TEST_F(UserInput, KeysAndTheRightButtonReachTheFramesHandlers) {
  ASSERT_TRUE(driver.click(edit));
  ASSERT_EQ(::GetFocus(), edit);
  // The three flags are Shift, Ctrl and Alt in that order: here Alt+F4, below Shift+F10, and
  // Ctrl+B in the last test.
  driver.pressKey(VK_F4, false, false, true);
  EXPECT_TRUE(saw("system close")) << "Alt+F4 is the system menu's Close, not a bare WM_CLOSE";
  driver.pressKey(VK_F1);
  EXPECT_TRUE(saw("help for " + std::to_string(IDC_INPUT_EDIT))) << "F1 asks help for the focused control";
  events.clear();
  driver.pressKey(VK_F10, true);
  driver.pressKey(VK_APPS);
  std::vector<std::string> menus;
  // Key presses can add pretranslate entries too, so only those that begin with "context" are
  // kept; rfind from position 0 is a prefix test.
  for (const std::string& e : events)
    if (e.rfind("context", 0) == 0) menus.push_back(e);
  EXPECT_EQ(menus, (std::vector<std::string>{"context menu at -1,-1", "context menu at -1,-1"})) << "the keyboard's context menu";
  EXPECT_FALSE(win32::menuTracking());

  events.clear();
  RECT area;
  form->GetWindowRect(&area);
  // Both the window rectangle and the point of WM_CONTEXTMENU are in screen coordinates, so the
  // logged numbers match without conversion.
  POINT spot{area.left + 30, area.bottom - 10};  // the form itself, below its controls
  driver.clickAtScreen(spot, true);
  EXPECT_EQ(events, (std::vector<std::string>{"context menu at " + std::to_string(spot.x) + "," + std::to_string(spot.y)}));
}

TEST_F(UserInput, TheMenuBarOpensByClickAndByKeysAndDeliversItsCommands) {
  // A click on the title, then Down and Enter.
  driver.whileMenuOpen([](uitest::Driver& d) {
    d.pressKey(VK_DOWN);
    d.pressKey(VK_RETURN);
  });
  // The keys are handed over before the menu opens because openMenu returns only after the menu
  // has closed again.
  ASSERT_TRUE(driver.openMenu(frame->m_hWnd, "&Database"));
  // The exact match also shows that Down and Enter went to the menu: had they passed the form's
  // PreTranslateMessage, they would be in the log.
  EXPECT_EQ(events, (std::vector<std::string>{"browse"}));
  EXPECT_FALSE(win32::menuTracking());

  // Alt+F opens File with its first item selected.
  events.clear();
  driver.whileMenuOpen([](uitest::Driver& d) { d.pressKey(VK_RETURN); });
  ::SetFocus(edit);
  driver.pressKey('F', false, false, true);
  EXPECT_EQ(events, (std::vector<std::string>{"open"}));
  EXPECT_EQ(::GetWindowTextLengthA(edit), 0) << "the mnemonic is not typed into the edit";

  // Alt alone selects the bar; Right moves to Database, Down opens it, the mnemonic chooses.
  events.clear();
  driver.whileMenuOpen([](uitest::Driver& d) {
    d.pressKey(VK_RIGHT);
    d.pressKey(VK_DOWN);
    d.pressKey('B');
  });
  driver.pressKey(VK_MENU);
  EXPECT_EQ(events, (std::vector<std::string>{"browse"}));

  // Choosing by path, with clicks.
  events.clear();
  EXPECT_TRUE(driver.chooseMenu(frame->m_hWnd, "&Database/&Browse..."));
  // This path leaves out the ampersands that the one above has; both spellings must find their
  // item.
  EXPECT_TRUE(driver.chooseMenu(frame->m_hWnd, "File/Open..."));
  EXPECT_EQ(events, (std::vector<std::string>{"browse", "open"}));
}

TEST_F(UserInput, GreyItemsCannotBeChosenAndTheMenuClosesWithoutACommand) {
  frame->packEnabled = FALSE;
  EXPECT_FALSE(driver.chooseMenu(frame->m_hWnd, "&Database/&Pack...")) << "the update handler greys Pack as the popup opens";
  // Enter on the grey item does nothing; Escape twice leaves the menu.
  driver.whileMenuOpen([](uitest::Driver& d) {
    // The first Down selects Browse and the second Pack: a grey item can be selected, though not
    // chosen.
    d.pressKey(VK_DOWN);
    d.pressKey(VK_DOWN);
    d.pressKey(VK_RETURN);
  });
  driver.whileMenuOpen([](uitest::Driver& d) {
    EXPECT_TRUE(win32::menuTracking()) << "Enter on a grey item keeps the menu open";
    // The first Escape closes the popup but stays on the menu bar; the second leaves the bar.
    d.pressKey(VK_ESCAPE);
    d.pressKey(VK_ESCAPE);
  });
  ASSERT_TRUE(driver.openMenu(frame->m_hWnd, "&Database"));
  EXPECT_FALSE(win32::menuTracking());
  EXPECT_TRUE(events.empty());

  // A click outside the menus closes them.
  RECT area;
  form->GetWindowRect(&area);
  // The callback runs inside openMenu below, while area is still in scope, so capturing it by
  // reference works.
  driver.whileMenuOpen([&](uitest::Driver& d) { d.clickAtScreen(POINT{area.right - 20, area.bottom - 20}); });
  ASSERT_TRUE(driver.openMenu(frame->m_hWnd, "&File"));
  EXPECT_FALSE(win32::menuTracking());
  EXPECT_TRUE(events.empty());
}

TEST_F(UserInput, TheStatusBarShowsThePromptOfTheSelectedItem) {
  std::string shown;
  driver.whileMenuOpen([](uitest::Driver& d) { d.pressKey(VK_DOWN); });
  // Each prompt is read one callback after the key that selected its item. This one reads Browse's
  // prompt and moves on to Pack, whose prompt the next one appends after the bar.
  driver.whileMenuOpen([&](uitest::Driver& d) {
    shown = statusText();
    d.pressKey(VK_DOWN);
  });
  driver.whileMenuOpen([&](uitest::Driver& d) {
    shown += "|" + statusText();
    // "#32768" is the window class that Windows gives to popup menus.
    HWND popup = ::FindWindowA("#32768", nullptr);
    EXPECT_NE(popup, nullptr) << "the open menu is a window of its own";
    if (std::getenv("VANTREL_KEEP_PICTURES")) {
      const char* dir = std::getenv("TMPDIR");
      std::string base = std::string(dir ? dir : "/tmp") + "/menu-";
      EXPECT_TRUE(d.renderToPng(popup, base + "popup.png"));
      EXPECT_TRUE(d.renderToPng(frame->m_hWnd, base + "frame.png"));
    }
    d.pressKey(VK_ESCAPE);
    d.pressKey(VK_ESCAPE);
  });
  ASSERT_TRUE(driver.openMenu(frame->m_hWnd, "&Database"));
  EXPECT_EQ(shown, "Browses the records of the list|Removes the deleted records");
  EXPECT_EQ(statusText(), "Ready") << "the idle message returns when the menu closes";
}

TEST_F(UserInput, KeysTypedIntoAFormPassPreTranslateMessageAndTheAccelerators) {
  // SetUp has already run the loop until idle, so the counter must restart for the check to speak
  // of the typing alone.
  app.idles = 0;
  ASSERT_TRUE(driver.type(edit, "ab"));
  EXPECT_GT(app.idles, 0) << "the application's idle time runs as the queue runs dry";
  driver.pressKey('B', false, true);
  char text[16] = "";
  ::GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "ab") << "Ctrl+B is the accelerator, not a character";
  EXPECT_TRUE(saw("browse"));
  // 65 and 66 are the codes of the A and B keys, the same for lower-case letters.
  EXPECT_TRUE(saw("pretranslate 65"));
  EXPECT_TRUE(saw("pretranslate 66"));
}

}  // namespace
