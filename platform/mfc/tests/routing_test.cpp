// Windows and message maps: the handle map, subclassing, posted step chains, command ranges,
// notifications reflected to the controls that sent them, objects that delete themselves, and
// the application's message loop with PreTranslateMessage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afxcmn.h"
#include "afxwin.h"
#include "ui_driver.h"

namespace {

// Sends, posts and types messages at windows whose handlers append a text to this one shared list,
// and the tests compare its contents and order. StepWindow is the parent that receives commands
// and posted steps, and the reflecting controls take their own notifications before it. LoopApp
// runs the same window under the application's message loop. Since the list outlives a test, the
// fixture clears it in SetUp, and tests clear it again before a part they compare on its own.
std::vector<std::string> events;

constexpr UINT WM_STEP = WM_USER + 9;
constexpr int IDC_EDIT = 100, IDC_FIRST_OPTION = 110, IDC_LAST_OPTION = 114, IDC_LIST = 120, IDC_BUTTON = 130;

// StepWindow maps a click for this control's id too, so the logged text tells which of the two
// handlers ran.
class ReflectingButton : public CButton {
 public:
  afx_msg void OnClicked() { events.push_back("button reflected"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ReflectingButton, CButton)
  ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

class ReflectingList : public CListCtrl {
 public:
  afx_msg void OnKeyDown(NMHDR* header, LRESULT* result) {
    // NMLVKEYDOWN begins with the NMHDR, so the header pointer of an LVN_KEYDOWN notification can
    // be cast to it.
    events.push_back("list key " + std::to_string(reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey));
    *result = 1;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ReflectingList, CListCtrl)
  ON_NOTIFY_REFLECT(LVN_KEYDOWN, OnKeyDown)
END_MESSAGE_MAP()

class StepWindow : public CWnd {
 public:
  ~StepWindow() override { events.push_back("window deleted"); }
  // The window object frees itself once its window is gone, so it has to be created with new and
  // must not be used after DestroyWindow.
  void PostNcDestroy() override { delete this; }
  // Each step posts the next instead of calling it, so other messages can run in between. The
  // third step ends the chain, or posts WM_CLOSE when closeAfterChain is set.
  afx_msg LRESULT OnStep(WPARAM, LPARAM) {
    events.push_back("step " + std::to_string(++steps));
    if (steps < 3)
      PostMessage(WM_STEP);
    else if (closeAfterChain)
      PostMessage(WM_CLOSE);
    return 0;
  }
  afx_msg void OnOption(UINT id) { events.push_back("option " + std::to_string(id)); }
  afx_msg void OnEditChange() { events.push_back("edit changed"); }
  afx_msg void OnButton() { events.push_back("button at parent"); }
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    events.push_back("created");
    return CWnd::OnCreate(cs);
  }
  // TRUE takes the message out of the loop before it is dispatched; FALSE lets it go on to its
  // window.
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F1) {
      events.push_back("F1 taken");
      return TRUE;
    }
    return FALSE;
  }
  int steps = 0;
  bool closeAfterChain = false;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(StepWindow, CWnd)
  ON_WM_CREATE()
  ON_MESSAGE(WM_STEP, OnStep)
  ON_COMMAND_RANGE(IDC_FIRST_OPTION, IDC_LAST_OPTION, OnOption)
  ON_EN_CHANGE(IDC_EDIT, OnEditChange)
  ON_BN_CLICKED(IDC_BUTTON, OnButton)
END_MESSAGE_MAP()

class RoutingTest : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }
  CWinApp app{"Routing Test"};
  uitest::Driver driver;
};

TEST_F(RoutingTest, HandleMapAttachAndSubclass) {
  HWND raw = ::CreateWindowExA(0, "Static", "raw", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);
  // FromHandlePermanent finds only objects attached to a handle; FromHandle makes a temporary
  // wrapper when there is none, and gives the same one for a repeated call here.
  CWnd* temporary = CWnd::FromHandle(raw);
  ASSERT_NE(temporary, nullptr);
  EXPECT_EQ(CWnd::FromHandle(raw), temporary);
  CString text;
  temporary->GetWindowText(text);
  EXPECT_STREQ(text, "raw");

  CWnd attached;
  EXPECT_TRUE(attached.Attach(raw));
  EXPECT_EQ(CWnd::FromHandlePermanent(raw), &attached);
  // Detach gives the handle back before attached is destroyed, so raw stays a live window for the
  // rest of the test.
  EXPECT_EQ(attached.Detach(), raw);
  EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);

  ReflectingButton button;
  HWND child = ::CreateWindowExA(0, "Button", "b", WS_POPUP | BS_PUSHBUTTON, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(button.SubclassWindow(child));
  // Subclassing puts AfxWndProc in place of the control's own window procedure, and
  // UnsubclassWindow takes it out again.
  EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(child, GWLP_WNDPROC)), &AfxWndProc);
  EXPECT_EQ(button.UnsubclassWindow(), child);
  EXPECT_NE(reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(child, GWLP_WNDPROC)), &AfxWndProc);
  ::DestroyWindow(child);
  ::DestroyWindow(raw);
}

TEST_F(RoutingTest, MessagesCommandsAndReflectedNotificationsReachTheirHandlers) {
  StepWindow* window = new StepWindow;
  ASSERT_TRUE(window->CreateEx(0, AFX_WND_CLASS, "Steps", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  // WM_CREATE is sent while CreateEx runs, so the entry is there without any message loop.
  EXPECT_EQ(events.front(), "created");

  // A posted chain runs one step per message until it stops posting.
  events.clear();
  window->PostMessage(WM_STEP);
  // Posted messages wait in the queue until the driver pumps them.
  driver.runUntilIdle();
  EXPECT_EQ(events, (std::vector<std::string>{"step 1", "step 2", "step 3"}));

  events.clear();
  // 110 + 2 = 112 lies within the range 110 to 114, and the one handler is told which id it was.
  window->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FIRST_OPTION + 2, BN_CLICKED));
  EXPECT_EQ(events, (std::vector<std::string>{"option 112"}));

  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 150, 30), window, IDC_EDIT));
  events.clear();
  driver.type(edit.m_hWnd, "ab");
  // Two typed characters make two change notifications.
  EXPECT_EQ(events, (std::vector<std::string>{"edit changed", "edit changed"}));

  // The control's own handler takes its notification; the parent does not see it.
  ReflectingButton button;
  ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 40, 80, 60), window, IDC_BUTTON));
  events.clear();
  driver.click(button.m_hWnd);
  EXPECT_EQ(events, (std::vector<std::string>{"button reflected"}));

  ReflectingList list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 70, 200, 150), window, IDC_LIST));
  events.clear();
  // Built by hand in the form the list would send; hwndFrom names the control to which the parent
  // reflects it.
  NMLVKEYDOWN key{};
  key.hdr.hwndFrom = list.m_hWnd;
  key.hdr.idFrom = IDC_LIST;
  key.hdr.code = LVN_KEYDOWN;
  key.wVKey = VK_DOWN;
  // The 1 is what the list's handler stored in its result, passed back through the parent.
  EXPECT_EQ(window->SendMessage(WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&key)), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"list key " + std::to_string(VK_DOWN)}));

  // Destroying the window deletes the object that owns itself.
  events.clear();
  edit.DestroyWindow();
  button.DestroyWindow();
  list.DestroyWindow();
  // The object is deleted during this call, so window dangles from here on.
  window->DestroyWindow();
  EXPECT_EQ(events, (std::vector<std::string>{"window deleted"}));
}

class LoopApp : public CWinApp {
 public:
  LoopApp() : CWinApp("Loop Test") {}
  BOOL InitInstance() override {
    StepWindow* window = new StepWindow;
    if (!window->CreateEx(0, AFX_WND_CLASS, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr))
      return FALSE;
    m_pMainWnd = window;
    initialCommandLine = m_lpCmdLine;
    // The loop must give F1 to PreTranslateMessage and run the chain, whose end closes the window.
    window->PostMessage(WM_KEYDOWN, VK_F1, 1);
    // Nothing is dispatched until the loop starts, so the flag is set in time for the third step.
    // F1 was posted first and is therefore logged before step 1.
    window->closeAfterChain = true;
    window->PostMessage(WM_STEP);
    return TRUE;
  }
  int ExitInstance() override {
    exited = true;
    // The added 40 makes it visible that the program's result comes from here.
    return CWinApp::ExitInstance() + 40;
  }
  CString initialCommandLine;
  bool exited = false;
};

TEST_F(RoutingTest, TheApplicationRunsItsLoopAsWinMainWould) {
  // The fixture already holds an application object, but AfxRunApplication runs this later one, as
  // the exited flag shows.
  LoopApp loop;
  char program[] = "/opt/vantrel/VT32", file[] = "C:\\My Lists\\a.dbf", code[] = "34";
  char* argv[] = {program, file, code};
  // Closing the main window posts the quit message; Run's result is ExitInstance's.
  int result = AfxRunApplication(3, argv);
  EXPECT_TRUE(loop.exited);
  EXPECT_STREQ(loop.m_pszExeName, "VT32");
  // The program's path is left out, and the argument with a blank gets quotes so that it still
  // reads as one file name.
  EXPECT_STREQ(loop.initialCommandLine, "\"C:\\My Lists\\a.dbf\" 34");
  EXPECT_EQ(events, (std::vector<std::string>{"created", "F1 taken", "step 1", "step 2", "step 3", "window deleted"}));
  // The base class returns the quit code, 0 here, and ExitInstance adds 40.
  EXPECT_EQ(result, 40);
}

}  // namespace
