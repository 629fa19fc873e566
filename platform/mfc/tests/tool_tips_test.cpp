// Tool tips as a user meets them: resting the pointer on a flat tool bar's button raises it and,
// after the delay, shows the tip of its command with the command's prompt in the status bar; a
// view that enables tool tips shows what its TTN_NEEDTEXT handler answers for the control under
// the pointer, and nothing when the answer is empty; the tool bar is also reachable as the
// tool-bar control.
#include <gtest/gtest.h>
#include <cairo.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "afxext.h"
#include "afxwin.h"
#include "data/mfc_screens.h"
#include "mfc_screens_resources.h"
#include "ui_driver.h"

namespace {

constexpr UINT IDC_TIP_BUTTON = 1234, IDC_SILENT_BUTTON = 1235;

class TipForm : public CFormView {
  DECLARE_DYNCREATE(TipForm)
 public:
  TipForm() : CFormView(IDD_INPUT_FORM) {}
  void OnInitialUpdate() override {
    CFormView::OnInitialUpdate();
    button.Create("Open", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 20, 120, 44), this, IDC_TIP_BUTTON);
    silent.Create("Quiet", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 60, 120, 84), this, IDC_SILENT_BUTTON);
    EnableToolTips(TRUE);
  }
  afx_msg BOOL OnNeedText(UINT, NMHDR* header, LRESULT* result) {
    auto* tip = reinterpret_cast<TOOLTIPTEXT*>(header);
    // The frame routes every tip's request here first: the tool bar's tools are not ours.
    if (!(tip->uFlags & TTF_IDISHWND)) return FALSE;
    UINT id = static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom)));
    ++asked;
    // The quiet button's request is answered with no text.
    strcpy(tip->szText, id == IDC_TIP_BUTTON ? "Opens a list" : "");
    *result = 0;
    return TRUE;
  }
  CButton button, silent;
  int asked = 0;
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TipForm, CFormView)
BEGIN_MESSAGE_MAP(TipForm, CFormView)
  ON_NOTIFY_EX(TTN_NEEDTEXT, 0, OnNeedText)
END_MESSAGE_MAP()

class TipFrame : public CFrameWnd {
  DECLARE_DYNCREATE(TipFrame)
 public:
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    if (!toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC) ||
        !toolBar.LoadToolBar(IDR_MAINFRAME))
      return -1;
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS};
    if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, 2)) return -1;
    return 0;
  }
  afx_msg void OnBrowse() {}
  CToolBar toolBar;
  CStatusBar statusBar;
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TipFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(TipFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_COMMAND(ID_LIST_BROWSE, OnBrowse)
END_MESSAGE_MAP()

class ToolTipsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { register_mfc_screens_resources(); }
  void SetUp() override {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    frame = new TipFrame;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(TipForm);
    ASSERT_TRUE(frame->LoadFrame(IDR_INPUTFRAME, WS_OVERLAPPEDWINDOW, nullptr, &context));
    app.m_pMainWnd = frame;
    frame->MoveWindow(40, 30, 520, 360);
    frame->InitialUpdateFrame(nullptr, TRUE);
    form = static_cast<TipForm*>(frame->GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
    ASSERT_NE(form, nullptr);
    driver.runUntilIdle();
    tip = AfxGetToolTipWindow();
    ASSERT_NE(tip, nullptr) << "the view's EnableToolTips made the thread's tool-tip control";
    ::SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 20);
    ::SendMessageA(tip, TTM_SETDELAYTIME, TTDT_RESHOW, 20);
  }
  void TearDown() override {
    if (::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
    app.m_pMainWnd = nullptr;
    driver.runUntilIdle();
  }
  // Rests the pointer on a point of a window for longer than the delay.
  void restOn(HWND window, POINT client) {
    ASSERT_TRUE(driver.moveMouse(window, client));
    usleep(60 * 1000);
    driver.runUntilIdle();
  }
  std::string tipText() const {
    char text[128] = "";
    ::GetWindowTextA(tip, text, sizeof text);
    return ::IsWindowVisible(tip) ? text : "";
  }
  POINT buttonCentre(UINT id) const {
    RECT r;
    frame->toolBar.GetItemRect(frame->toolBar.CommandToIndex(id), &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

  CWinApp app{"Tip Test"};
  uitest::Driver driver;
  TipFrame* frame = nullptr;
  TipForm* form = nullptr;
  HWND tip = nullptr;
};

TEST_F(ToolTipsTest, AToolBarButtonShowsItsCommandsTipAndPromptAfterTheDelay) {
  HWND active = ::GetActiveWindow();
  restOn(frame->toolBar.m_hWnd, buttonCentre(ID_LIST_BROWSE));
  EXPECT_EQ(tipText(), "Browse") << "the text after the newline of the command's string";
  EXPECT_STREQ(frame->statusBar.GetPaneText(0), "Browses the records of the list") << "fly-by help";
  EXPECT_EQ(::GetActiveWindow(), active) << "a tip takes no activation";
  RECT shown, bar;
  ::GetWindowRect(tip, &shown);
  POINT pointer = buttonCentre(ID_LIST_BROWSE);
  frame->toolBar.ClientToScreen(&pointer);
  EXPECT_GT(shown.top, pointer.y) << "below the pointer";
  POINT onTip{(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2};
  EXPECT_NE(::WindowFromPoint(onTip), tip) << "clicks pass through a tip";

  // The next button: its own tip after the short delay, its own prompt.
  restOn(frame->toolBar.m_hWnd, buttonCentre(ID_LIST_PACK));
  EXPECT_EQ(tipText(), "Pack");
  EXPECT_STREQ(frame->statusBar.GetPaneText(0), "Removes the deleted records");

  // Off the bar: the tip goes and the status bar is idle again.
  frame->toolBar.GetClientRect(&bar);
  ASSERT_TRUE(driver.moveMouse(form->m_hWnd, POINT{300, 200}));
  EXPECT_EQ(tipText(), "");
  EXPECT_STREQ(frame->statusBar.GetPaneText(0), "Ready");

  // A press hides a tip that shows.
  restOn(frame->toolBar.m_hWnd, buttonCentre(ID_LIST_BROWSE));
  ASSERT_EQ(tipText(), "Browse");
  driver.clickAt(frame->toolBar.m_hWnd, buttonCentre(ID_LIST_BROWSE));
  EXPECT_EQ(tipText(), "");
}

TEST_F(ToolTipsTest, AViewThatEnablesToolTipsShowsWhatItsHandlerAnswers) {
  restOn(form->button.m_hWnd, POINT{10, 10});
  EXPECT_EQ(tipText(), "Opens a list");
  EXPECT_EQ(form->asked, 1);
  std::string path = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/tool-tip-" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(driver.renderToPng(tip, path));
  if (!getenv("VANTREL_KEEP_PICTURES")) unlink(path.c_str());

  // No text, no tip.
  restOn(form->silent.m_hWnd, POINT{10, 10});
  EXPECT_EQ(form->asked, 2);
  EXPECT_EQ(tipText(), "");

  // Deactivated, the control shows nothing.
  ::SendMessageA(tip, TTM_ACTIVATE, FALSE, 0);
  restOn(form->button.m_hWnd, POINT{12, 12});
  EXPECT_EQ(tipText(), "");
  ::SendMessageA(tip, TTM_ACTIVATE, TRUE, 0);
}

TEST_F(ToolTipsTest, AFlatToolBarRaisesTheButtonUnderThePointerAndAnswersAsTheToolBarControl) {
  CToolBarCtrl& control = frame->toolBar.GetToolBarCtrl();
  EXPECT_EQ(control.m_hWnd, frame->toolBar.m_hWnd);
  EXPECT_TRUE(control.GetStyle() & TBSTYLE_FLAT);
  EXPECT_EQ(control.GetButtonCount(), 4);
  EXPECT_EQ(control.CommandToIndex(ID_LIST_PACK), 3);
  EXPECT_TRUE(control.EnableButton(ID_LIST_PACK, FALSE));
  EXPECT_FALSE(control.IsButtonEnabled(ID_LIST_PACK));
  EXPECT_FALSE(frame->toolBar.IsButtonEnabled(ID_LIST_PACK));
  EXPECT_TRUE(control.CheckButton(ID_LIST_BROWSE, TRUE));
  EXPECT_TRUE(control.IsButtonChecked(ID_LIST_BROWSE));
  control.CheckButton(ID_LIST_BROWSE, FALSE);

  // The Browse button: its command has a handler, so it is enabled (Open's is not).
  RECT open;
  ASSERT_TRUE(control.GetItemRect(control.CommandToIndex(ID_LIST_BROWSE), &open));
  std::string path = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/flat-bar-" + std::to_string(getpid()) + ".png";
  auto edgeColour = [&] {
    EXPECT_TRUE(driver.renderToPng(frame->toolBar.m_hWnd, path));
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    const unsigned char* p = cairo_image_surface_get_data(s) + open.top * cairo_image_surface_get_stride(s) + (open.left + 4) * 4;
    COLORREF c = RGB(p[2], p[1], p[0]);
    cairo_surface_destroy(s);
    unlink(path.c_str());
    return c;
  };
  EXPECT_EQ(edgeColour(), ::GetSysColor(COLOR_BTNFACE)) << "flat while the pointer is elsewhere";
  ASSERT_TRUE(driver.moveMouse(frame->toolBar.m_hWnd, POINT{(open.left + open.right) / 2, (open.top + open.bottom) / 2}));
  EXPECT_EQ(edgeColour(), ::GetSysColor(COLOR_BTNHIGHLIGHT)) << "raised under the pointer";
  ASSERT_TRUE(driver.moveMouse(form->m_hWnd, POINT{300, 200}));
  EXPECT_EQ(edgeColour(), ::GetSysColor(COLOR_BTNFACE)) << "flat again once the pointer left";
}

}  // namespace
