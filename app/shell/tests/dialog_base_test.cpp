// The dialog bases' Tab rule: a single Tab press moves the focus itself while a process screen
// is the active view of a list window; a repeated Tab, or no process screen, is left to the
// dialog as in a plain dialog. The presses go to PreTranslateMessage directly, as the
// framework's loop hands them over, and once as a user's key through the driver.
#include "GlbDlg.h"
#include "GlbDlgP.h"
#include "ProcessViews.h"
#include "ShellScreenTest.h"
#include "afxext.h"
#include "shared_controls.h"

namespace {

class FilterCountProg : public CView {
  DECLARE_DYNCREATE(FilterCountProg)
 public:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(FilterCountProg, CView)

class PlainListView : public CView {
  DECLARE_DYNCREATE(PlainListView)
 public:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PlainListView, CView)

// The main frame with list windows whose active views are of the given classes, the first
// made last so that it is the active one.
class ListWindows {
 public:
  ListWindows(CWinApp& app, std::initializer_list<CRuntimeClass*> views) : app_(app) {
    frame_ = new CMDIFrameWnd;
    frame_->Create(nullptr, "Vantrel", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600));
    app.m_pMainWnd = frame_;
    std::vector<CRuntimeClass*> order(views.begin(), views.end());
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      CCreateContext context;
      context.m_pNewViewClass = *it;
      auto* child = new CMDIChildWnd;
      child->Create(nullptr, "List", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), frame_, &context);
      CView* view = DYNAMIC_DOWNCAST(CView, child->GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
      child->SetActiveView(view);
    }
  }
  ~ListWindows() {
    frame_->DestroyWindow();
    app_.m_pMainWnd = nullptr;
    // The main window's end asked the program to quit; the next dialog of the test must not.
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }

 private:
  CWinApp& app_;
  CMDIFrameWnd* frame_;
};

class DialogBaseTest : public shelltest::ScreenTest {};

MSG tabPress(LPARAM lParam, UINT message = WM_KEYDOWN) {
  MSG msg{};
  msg.hwnd = ::GetFocus();
  msg.message = message;
  msg.wParam = VK_TAB;
  msg.lParam = lParam;
  return msg;
}

// The Tab press handed to a modeless dialog on the go-to template, its edit focused: whether
// PreTranslateMessage took it and which control has the focus afterwards.
template <class Dialog>
std::pair<BOOL, int> pressTab(Dialog& dialog, LPARAM lParam, UINT message = WM_KEYDOWN) {
  ::SetFocus(dialog.GetDlgItem(IDC_GOTO_NUMBER)->GetSafeHwnd());
  MSG msg = tabPress(lParam, message);
  BOOL taken = dialog.PreTranslateMessage(&msg);
  return {taken, ::GetDlgCtrlID(::GetFocus())};
}

class ModelessGlbDlg : public GlbDlg {
 public:
  ModelessGlbDlg() : GlbDlg(IDD_GOTO_RECORD, nullptr) {
    Create(IDD_GOTO_RECORD);
    ShowWindow(SW_SHOW);
  }
  ~ModelessGlbDlg() override { DestroyWindow(); }
};

class ModelessPlainDialog : public CDialog {
 public:
  ModelessPlainDialog() {
    Create(IDD_GOTO_RECORD);
    ShowWindow(SW_SHOW);
  }
  ~ModelessPlainDialog() override { DestroyWindow(); }
};

}  // namespace

TEST(ProcessViews, TheProcessScreensIgnoringCase) {
  for (const char* name : {"dBExportImportProc", "FILTERCOUNTPROG", "service_view", "Serv_PhApp_Update_Process",
                           "dBMgr_Import_Proc", "Services_Rslt_View"})
    EXPECT_TRUE(IsProcessView(name)) << name;
  for (const char* name : std::initializer_list<const char*>{"CKR8W32View", "Service_Views", "", nullptr})
    EXPECT_FALSE(IsProcessView(name)) << (name ? name : "null");
}

TEST_F(DialogBaseTest, TabMovesTheFocusWhileAProcessScreenIsShown) {
  // The active list window shows the main list; the one after it runs a filter count.
  ListWindows windows(app_, {RUNTIME_CLASS(PlainListView), RUNTIME_CLASS(FilterCountProg)});
  ModelessGlbDlg dialog;
  ModelessPlainDialog plain;
  EXPECT_EQ(pressTab(dialog, 0x000F0001), std::make_pair(TRUE, static_cast<int>(IDOK)));
  // The rule looks at the key and its long parameter only, whatever the message.
  EXPECT_EQ(pressTab(dialog, 0x000F0001, WM_KEYUP), std::make_pair(TRUE, static_cast<int>(IDOK)));
  // A repeated Tab is the dialog's own business, exactly as in a plain dialog.
  EXPECT_EQ(pressTab(dialog, 0x400F0001), pressTab(plain, 0x400F0001));
  EXPECT_EQ(pressTab(dialog, 0x400F0001, WM_KEYUP), pressTab(plain, 0x400F0001, WM_KEYUP));
}

TEST_F(DialogBaseTest, WithoutAProcessScreenTabIsAPlainDialogsTab) {
  for (bool withWindows : {false, true}) {
    std::unique_ptr<ListWindows> windows;
    if (withWindows) windows = std::make_unique<ListWindows>(app_, std::initializer_list<CRuntimeClass*>{RUNTIME_CLASS(PlainListView)});
    ModelessGlbDlg dialog;
    ModelessPlainDialog plain;
    for (UINT message : {WM_KEYDOWN, WM_KEYUP})
      EXPECT_EQ(pressTab(dialog, 0x000F0001, message), pressTab(plain, 0x000F0001, message)) << withWindows;
  }
}

TEST_F(DialogBaseTest, APropertyPageKeepsTheSameRule) {
  ListWindows windows(app_, {RUNTIME_CLASS(FilterCountProg)});
  GlbDlgP page(IDD_GOTO_RECORD);
  page.Create(IDD_GOTO_RECORD);
  page.ShowWindow(SW_SHOW);
  EXPECT_EQ(pressTab(page, 0x000F0001, WM_KEYUP), std::make_pair(TRUE, static_cast<int>(IDOK)));
  page.DestroyWindow();
}

namespace {

constexpr int kNotesId = 600;

const DLGTEMPLATE& notesLayout() {
  static DLGTEMPLATE layout = [] {
    DLGTEMPLATE t;
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;
    t.cx = 200;
    t.cy = 80;
    t.fontName = "MS Sans Serif";
    t.pointSize = 8;
    AfxAddDialogItem(t, "Edit", "", kNotesId, ES_MULTILINE | ES_WANTRETURN | WS_BORDER | WS_TABSTOP, 7, 7, 186, 40);
    AfxAddDialogItem(t, "Button", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 75, 55, 50, 14);
    return t;
  }();
  return layout;
}

// A modal dialog with a multi-line edit and OK, on the program's base or on the plain one.
template <class Base>
class NotesDialog : public Base {
 public:
  NotesDialog() : Base(0u, nullptr) { this->m_lpDialogTemplate = &notesLayout(); }
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) tabPresses().push_back(msg->lParam);
    return Base::PreTranslateMessage(msg);
  }
  // The long parameters of the Tab presses the dialog's pre-translation saw.
  static std::vector<LPARAM>& tabPresses() {
    static std::vector<LPARAM> seen;
    return seen;
  }
};

// What a user's Tab press in the edit does: the control with the focus afterwards and the
// edit's text.
template <class Dialog>
std::pair<int, std::string> tabInNotes(uitest::Driver& driver) {
  Dialog dialog;
  std::pair<int, std::string> outcome;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    HWND edit = ::GetDlgItem(info.dialog, kNotesId);
    d.type(edit, "a");
    d.pressKey(VK_TAB);
    outcome = {::GetDlgCtrlID(::GetFocus()), shelltest::windowText(edit)};
    ::EndDialog(info.dialog, IDCANCEL);
  });
  dialog.DoModal();
  return outcome;
}

}  // namespace

TEST_F(DialogBaseTest, AUsersTabPressGoesThroughThePreTranslation) {
  {
    ListWindows windows(app_, {RUNTIME_CLASS(FilterCountProg)});
    NotesDialog<GlbDlg>::tabPresses().clear();
    EXPECT_EQ(tabInNotes<NotesDialog<GlbDlg>>(driver), std::make_pair(static_cast<int>(IDOK), std::string("a")));
    EXPECT_EQ(NotesDialog<GlbDlg>::tabPresses(), std::vector<LPARAM>{0x000F0001}) << "the press the rule looks for";
  }
  ListWindows windows(app_, {RUNTIME_CLASS(PlainListView)});
  EXPECT_EQ(tabInNotes<NotesDialog<GlbDlg>>(driver), tabInNotes<NotesDialog<CDialog>>(driver));
}
