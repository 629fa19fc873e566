// An application with two document templates in a multiple-document frame: opening files of
// each kind, menu commands reaching the view, update handlers greying items, and a list
// window swapping its screen the way the program's screens do.
#include <gtest/gtest.h>
#include <cairo.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "afxdlgs.h"
#include "afxext.h"
#include "afxwin.h"
#include "data/mfc_screens.h"
#include "mfc_screens_resources.h"
#include "ui_driver.h"
#include "user_display.h"

namespace {

// Builds a small multiple-document application and drives it as a user would, through menu
// commands, dialogs, keys and paint requests. Two templates pair the same document, child frame
// and form view classes under different resource ids, so a file's extension decides which template
// opens it. The fixture starts the application before a test and closes its main window
// afterwards. Commands travel from the main frame to the active view and its document, and the
// views note what reaches them in a shared log. The last tests read pixels of the rendered frame
// and use the keyboard to change and close windows.
constexpr UINT ID_SWAP_SCREEN = 900;
// Written by the views of both kinds and cleared in SetUp. Tests clear it again before a step
// whose events they compare, as opening a window already logs an activation.
std::vector<std::string> eventLog;

class ListDoc : public CDocument {
  // The template creates documents through the run-time class, so the class needs the
  // dynamic-creation macros and a default constructor. The views and frames below need them for
  // the same reason.
  DECLARE_DYNCREATE(ListDoc)
 public:
  BOOL OnOpenDocument(LPCSTR path) override {
    opened = path;
    // FALSE for a path that does not exist makes the opening fail, and OpenDocumentFile then gives
    // null.
    return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
  }
  // Asked whenever the command's menu item or button is refreshed, so a change of packEnabled
  // shows after the next refresh, not at once.
  afx_msg void OnUpdatePack(CCmdUI* ui) { ui->Enable(packEnabled); }
  CString opened;
  BOOL packEnabled = TRUE;
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(ListDoc, CDocument)
BEGIN_MESSAGE_MAP(ListDoc, CDocument)
  ON_UPDATE_COMMAND_UI(ID_LIST_PACK, OnUpdatePack)
END_MESSAGE_MAP()

class OtherView : public CFormView {
  DECLARE_DYNCREATE(OtherView)
 public:
  OtherView() : CFormView(IDD_OTHER_FORM) {}
  void OnInitialUpdate() override {
    CFormView::OnInitialUpdate();
    // The frame lays out its view first, so that the resizing starts from current sizes. FALSE
    // lets the frame grow as well as shrink; the form brought in by the screen change needs a
    // larger frame.
    GetParentFrame()->RecalcLayout();
    ResizeParentToFit(FALSE);
  }
  void OnActivateView(BOOL activate, CView* a, CView* d) override {
    eventLog.push_back(activate ? "other on" : "other off");
    CFormView::OnActivateView(activate, a, d);
  }
};
IMPLEMENT_DYNCREATE(OtherView, CFormView)

class MainListView : public CFormView {
  DECLARE_DYNCREATE(MainListView)
 public:
  MainListView() : CFormView(IDD_MAIN_FORM) {}
  void OnActivateView(BOOL activate, CView* a, CView* d) override {
    // Logged before the base call, so the log keeps the order in which the views are told of the
    // change.
    eventLog.push_back(activate ? "main on" : "main off");
    CFormView::OnActivateView(activate, a, d);
  }
  afx_msg void OnBrowse() { eventLog.push_back("browse"); }
  afx_msg void OnPack() { eventLog.push_back("pack"); }
  // The program's screen change: the successor is made, initialised and activated before the
  // old screen goes.
  afx_msg void OnSwapScreen() {
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(OtherView);
    // Ties the new view to the same document. With a second view attached, the document survives
    // the loss of the first one.
    context.m_pCurrentDoc = GetDocument();
    CFrameWnd* frame = GetParentFrame();
    // The pane id is the one a frame looks for when it lays out its main view, so the successor
    // takes the place of the old screen.
    CView* next = static_cast<CView*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST));
    ASSERT_NE(next, nullptr);
    next->OnInitialUpdate();
    // Deactivates this view and activates the next, which logs "main off" and then "other on".
    frame->SetActiveView(next);
    // Has to come last: a view deletes itself along with its window, so no member may be touched
    // after this. Going earlier would also take away the document's last view and close the
    // document.
    DestroyWindow();
  }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(MainListView, CFormView)
BEGIN_MESSAGE_MAP(MainListView, CFormView)
  ON_COMMAND(ID_LIST_BROWSE, OnBrowse)
  ON_COMMAND(ID_LIST_PACK, OnPack)
  ON_COMMAND(ID_SWAP_SCREEN, OnSwapScreen)
END_MESSAGE_MAP()

class ChildFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(ChildFrame)
};
IMPLEMENT_DYNCREATE(ChildFrame, CMDIChildWnd)

class MainFrame : public CMDIFrameWnd {
  DECLARE_DYNCREATE(MainFrame)
 public:
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    // The base class goes first, as it sets up the frame the bars attach to. Returning -1 from
    // here stops the window's creation, and LoadFrame then fails.
    if (CMDIFrameWnd::OnCreate(cs) == -1) return -1;
    // The separator at index 0 is the pane for messages, so the key panes follow at 1, 2 and 3.
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    // The tool bar shares the frame's resource id. Create must succeed before LoadToolBar has a
    // window to fill.
    if (!toolBar.Create(this) || !toolBar.LoadToolBar(IDR_MAINFRAME)) return -1;
    if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, 4)) return -1;
    return 0;
  }
  CToolBar toolBar;
  CStatusBar statusBar;
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(MainFrame, CMDIFrameWnd)
BEGIN_MESSAGE_MAP(MainFrame, CMDIFrameWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class TestApp : public CWinApp {
 public:
  TestApp() : CWinApp("Framework Test") {}
  BOOL InitInstance() override {
    listTemplate = new CMultiDocTemplate(IDR_LISTTYPE, RUNTIME_CLASS(ListDoc), RUNTIME_CLASS(ChildFrame),
                                         RUNTIME_CLASS(MainListView));
    csvTemplate = new CMultiDocTemplate(IDR_CSVTYPE, RUNTIME_CLASS(ListDoc), RUNTIME_CLASS(ChildFrame),
                                        RUNTIME_CLASS(MainListView));
    AddDocTemplate(listTemplate);
    AddDocTemplate(csvTemplate);
    // Made with new because a frame window deletes itself when its window is destroyed.
    MainFrame* frame = new MainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME)) return FALSE;
    // Tells the framework which window is the main one; the fixture also fetches the frame from
    // here.
    m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOWNORMAL);
    return TRUE;
  }
  // Kept so that tests can compare a document's template with the one expected.
  CDocTemplate* listTemplate = nullptr;
  CDocTemplate* csvTemplate = nullptr;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestApp, CWinApp)
  ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
END_MESSAGE_MAP()

std::string tempFile(const char* name) {
  const char* dir = std::getenv("TMPDIR");
  // The process id keeps runs that share the folder apart, and the name stays last so that the
  // extension still picks the template.
  std::string path = std::string(dir ? dir : "/tmp") + "/" + std::to_string(::getpid()) + "_" + name;
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before its path is returned.
  std::ofstream(path) << "x\n";
  return path;
}

int viewCount(CDocument* doc) {
  int count = 0;
  // GetNextView moves the position on and leaves null after the last view. The view it returns is
  // not needed here.
  for (POSITION p = doc->GetFirstViewPosition(); p; doc->GetNextView(p)) ++count;
  return count;
}

class FrameworkApp : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { register_mfc_screens_resources(); }
  void SetUp() override {
    eventLog.clear();
    // A fatal failure here skips the test body, so tests can rely on main being set.
    ASSERT_TRUE(app.InitInstance());
    main = static_cast<MainFrame*>(app.m_pMainWnd);
  }
  void TearDown() override {
    // Closes the frame the way a user would, if it is still there, and then lets the queued work
    // of closing finish while app and driver still exist.
    if (app.m_pMainWnd != nullptr) app.m_pMainWnd->SendMessage(WM_CLOSE);
    driver.runUntilIdle();
  }
  TestApp app;
  uitest::Driver driver;
  MainFrame* main = nullptr;
};

TEST_F(FrameworkApp, OpensEachKindOfFileThroughItsTemplateIntoAListWindow) {
  // The capital extension shows that the match with a template's filter ignores case, while the
  // title keeps the spelling.
  std::string list = tempFile("customers.lst"), csv = tempFile("orders.CSV");
  CDocument* first = app.OpenDocumentFile(list.c_str());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetDocTemplate(), app.listTemplate);
  CDocument* second = app.OpenDocumentFile(csv.c_str());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetDocTemplate(), app.csvTemplate);
  EXPECT_STREQ(second->GetTitle(), (std::to_string(::getpid()) + "_orders.CSV").c_str());

  // Each document has its list window; the last one opened is the active child.
  CMDIChildWnd* active = main->MDIGetActive();
  ASSERT_NE(active, nullptr);
  EXPECT_TRUE(active->IsKindOf(RUNTIME_CLASS(ChildFrame)));
  EXPECT_EQ(active->GetActiveDocument(), second);
  EXPECT_TRUE(active->GetActiveView()->IsKindOf(RUNTIME_CLASS(MainListView)));
  EXPECT_EQ(viewCount(first), 1);
  // Opening the same file again finds the open document.
  EXPECT_EQ(app.OpenDocumentFile(list.c_str()), first);
  // Still two after three successful calls, because the repeated path returned the document
  // already open.
  EXPECT_EQ(app.GetOpenDocumentCount(), 2);

  // A file that cannot be opened leaves no document and no window behind.
  EXPECT_EQ(app.OpenDocumentFile((list + ".missing.lst").c_str()), nullptr);
  EXPECT_EQ(app.GetOpenDocumentCount(), 2);
  app.CloseAllDocuments(FALSE);
  // Closing the documents closes their list windows too, which leaves the frame without an active
  // child.
  EXPECT_EQ(app.GetOpenDocumentCount(), 0);
  EXPECT_EQ(main->MDIGetActive(), nullptr);
}

TEST_F(FrameworkApp, FileOpenOffersEachTemplatesFilterAndOpensThePathChosen) {
  std::string csv = tempFile("chosen.csv");
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "Open");
    HWND types = d.find(info.dialog, AFX_IDC_FILE_TYPES);
    // Two entries come from the templates in the order they were added and the third is the one
    // for all files, so index 1 is the comma filter.
    ASSERT_EQ(::SendMessageA(types, CB_GETCOUNT, 0, 0), 3);
    char name[64] = {};
    ::SendMessageA(types, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(name));
    EXPECT_STREQ(name, "Comma Files (*.csv)");
    d.type(d.find(info.dialog, AFX_IDC_FILE_NAME), csv);
    d.click(d.find(info.dialog, IDOK));
  });
  // Posted, not sent, so that the modal dialog runs inside runUntilIdle and its callback can
  // answer it.
  main->PostMessage(WM_COMMAND, ID_FILE_OPEN);
  driver.runUntilIdle();
  ASSERT_EQ(app.GetOpenDocumentCount(), 1);
  CDocument* doc = main->MDIGetActive()->GetActiveDocument();
  EXPECT_EQ(doc->GetDocTemplate(), app.csvTemplate);
  EXPECT_STREQ(doc->GetPathName(), csv.c_str());
}

TEST_F(FrameworkApp, MenuCommandsReachTheViewAndUpdateHandlersGreyThem) {
  ListDoc* doc = static_cast<ListDoc*>(app.OpenDocumentFile(tempFile("menu.lst").c_str()));
  ASSERT_NE(doc, nullptr);
  // The list window lends the main frame its document menu.
  HMENU bar = ::GetMenu(main->m_hWnd);
  ASSERT_EQ(::GetMenuItemCount(bar), 2);
  HMENU database = ::GetSubMenu(bar, 1);

  main->PostMessage(WM_COMMAND, ID_LIST_BROWSE);
  driver.runUntilIdle();
  EXPECT_EQ(eventLog.back(), "browse");

  doc->packEnabled = FALSE;
  // The frame refreshes a menu's items when the menu is about to open. The lParam gives the
  // popup's position, 1, and FALSE says it is not the system menu. Being sent, the message has
  // done its work when the states are read.
  main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(database), MAKELPARAM(1, FALSE));
  EXPECT_TRUE(::GetMenuState(database, ID_LIST_PACK, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(::GetMenuState(database, ID_LIST_BROWSE, MF_BYCOMMAND) & MF_GRAYED);
  // A greyed command is refused as the framework refuses it.
  eventLog.clear();
  main->PostMessage(WM_COMMAND, ID_LIST_PACK);
  driver.runUntilIdle();
  EXPECT_TRUE(eventLog.empty());

  doc->packEnabled = TRUE;
  main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(database), MAKELPARAM(1, FALSE));
  EXPECT_FALSE(::GetMenuState(database, ID_LIST_PACK, MF_BYCOMMAND) & MF_GRAYED);

  // Idle time gives the tool bar the same answers; a command nobody handles is greyed there.
  doc->packEnabled = FALSE;
  // Called by hand, since the tool bar is refreshed in idle time and not by the menu message
  // above.
  app.OnIdle(0);
  // The buttons come from the frame's TOOLBAR resource.
  ASSERT_EQ(main->toolBar.GetCount(), 4);
  EXPECT_EQ(main->toolBar.GetItemID(0), UINT(ID_FILE_OPEN));
  // Separators take up an index like buttons do: Open is 0, the separator 1, and Pack is 3.
  EXPECT_TRUE(main->toolBar.GetButtonStyle(1) & TBBS_SEPARATOR);
  EXPECT_EQ(main->toolBar.GetItemID(3), UINT(ID_LIST_PACK));
  EXPECT_TRUE(main->toolBar.IsButtonEnabled(ID_LIST_BROWSE));
  EXPECT_FALSE(main->toolBar.IsButtonEnabled(ID_LIST_PACK));
  EXPECT_EQ(main->statusBar.CommandToIndex(ID_INDICATOR_NUM), 2);
  EXPECT_STREQ(main->statusBar.GetPaneText(1), "CAP");
  // Each key pane holds its text in the GUI font the bar draws with ("SCRL" was cut to "SCRI").
  for (int pane = 1; pane <= 3; ++pane) {
    UINT id, style;
    int width;
    main->statusBar.GetPaneInfo(pane, id, style, width);
    CString text = main->statusBar.GetPaneText(pane);
    // Measured in the font the bar draws with, because another font would give another text width.
    CClientDC dc(&main->statusBar);
    CFont* old = dc.SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
    // The pane needs 6 pixels beyond its text for borders and margins, and the second check stops
    // it from exceeding the text by more than 12.
    EXPECT_GE(width, dc.GetTextExtent(text).cx + 6) << text;
    EXPECT_LE(width, dc.GetTextExtent(text).cx + 12) << text;
    dc.SelectObject(old);
  }
  // Clicking an enabled tool bar button sends its command.
  eventLog.clear();
  RECT browse;
  // GetItemRect takes an index, not a command id, hence the conversion first.
  main->toolBar.GetItemRect(main->toolBar.CommandToIndex(ID_LIST_BROWSE), &browse);
  main->toolBar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(browse.left + 3, browse.top + 3));
  driver.runUntilIdle();
  ASSERT_FALSE(eventLog.empty());
  EXPECT_EQ(eventLog.back(), "browse");
}

TEST_F(FrameworkApp, ASwappedScreenLeavesOneViewAndTheDocumentOpen) {
  ListDoc* doc = static_cast<ListDoc*>(app.OpenDocumentFile(tempFile("swap.lst").c_str()));
  ASSERT_NE(doc, nullptr);
  // Held from before the change, to prove later that the same frame is still active with a
  // different view in it.
  CMDIChildWnd* frame = main->MDIGetActive();
  eventLog.clear();
  main->SendMessage(WM_COMMAND, ID_SWAP_SCREEN);
  driver.runUntilIdle();

  ASSERT_EQ(viewCount(doc), 1);
  POSITION p = doc->GetFirstViewPosition();
  // Gives the view at the position and moves the position on.
  CView* view = doc->GetNextView(p);
  EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(OtherView)));
  EXPECT_EQ(frame->GetActiveView(), view);
  EXPECT_EQ(app.GetOpenDocumentCount(), 1);
  EXPECT_EQ(main->MDIGetActive(), frame);
  EXPECT_EQ(eventLog, (std::vector<std::string>{"main off", "other on"}));
  // The frame was made to fit the larger form exactly.
  CRect client, form;
  view->GetClientRect(&client);
  // ResizeParentToFit sized the frame around the form, so the view's client area equals the form's
  // full size with no scroll bars or spare room.
  EXPECT_EQ(client.Size(), static_cast<OtherView*>(view)->GetTotalSize());

  // Closing the list window closes the document with its last view.
  frame->SendMessage(WM_CLOSE);
  driver.runUntilIdle();
  EXPECT_EQ(app.GetOpenDocumentCount(), 0);
}

}  // namespace

namespace {

COLORREF pixelAt(cairo_surface_t* picture, POINT p) {
  // Drawing may still be pending, and cairo asks for a flush before the pixel memory is read
  // directly.
  cairo_surface_flush(picture);
  // Rows are a stride apart, which can be more than the width times 4. With a stride of 400, the
  // point (2,1) starts at byte 400 + 2 * 4 = 408. The bytes lie as blue, green, red, so they are
  // read in reverse for RGB.
  const unsigned char* row = cairo_image_surface_get_data(picture) + p.y * cairo_image_surface_get_stride(picture);
  const unsigned char* px = row + p.x * 4;
  return RGB(px[2], px[1], px[0]);
}

// A point of a window, in the coordinates of the frame's picture.
POINT inPicture(HWND frame, HWND window, int dx, int dy) {
  RECT f, w;
  ::GetWindowRect(frame, &f);
  ::GetWindowRect(window, &w);
  // Both rectangles are in screen coordinates, so their difference is the window's place within
  // the frame. With the frame at (50,40), the window at (60,90) and an offset of (130,110), the
  // result is (140,160).
  return POINT{w.left - f.left + dx, w.top - f.top + dy};
}

TEST_F(FrameworkApp, TheFramesPictureKeepsItsListWindowAfterTheFrameRepaints) {
  ASSERT_NE(app.OpenDocumentFile(tempFile("paint.lst").c_str()), nullptr);
  driver.runUntilIdle();
  CMDIChildWnd* child = main->MDIGetActive();
  ASSERT_NE(child, nullptr);
  // A fixed size at the client's corner settles the sample points: (130,110) falls on the form,
  // (60,8) on the caption, and (300,100) to the right of the 260-pixel-wide child.
  child->MoveWindow(0, 0, 260, 150);
  driver.runUntilIdle();
  RECT childRect;
  child->GetClientRect(&childRect);
  // The frame repaints as a whole (a desktop uncovering it): the list window must stay.
  main->Invalidate(TRUE);
  cairo_surface_t* picture = win32::windowPicture(main->m_hWnd);
  ASSERT_NE(picture, nullptr);
  POINT inside = inPicture(main->m_hWnd, child->m_hWnd, 130, 110);
  POINT caption = inPicture(main->m_hWnd, child->m_hWnd, 60, 8);
  POINT empty = inPicture(main->m_hWnd, main->m_hWndMDIClient, 300, 100);
  EXPECT_EQ(pixelAt(picture, inside), ::GetSysColor(COLOR_BTNFACE)) << "the list window's form, not the client's background";
  EXPECT_EQ(pixelAt(picture, caption), ::GetSysColor(COLOR_ACTIVECAPTION)) << "the active child's caption is drawn active";
  EXPECT_EQ(pixelAt(picture, empty), ::GetSysColor(COLOR_APPWORKSPACE)) << "the MDI client's own colour";

  // The rendered PNG shows the same.
  const char* dir = std::getenv("TMPDIR");
  std::string path = std::string(dir ? dir : "/tmp") + "/mdi-frame-" + std::to_string(::getpid()) + ".png";
  ASSERT_TRUE(driver.renderToPng(main->m_hWnd, path));
  // Loaded as a surface of this test's own, so it is destroyed below; the frame's picture is not.
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(pixelAt(png, inside), ::GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(pixelAt(png, caption), ::GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(pixelAt(png, empty), ::GetSysColor(COLOR_APPWORKSPACE));
  cairo_surface_destroy(png);
  // The picture is deleted unless the environment variable asks for it to be kept for inspection.
  if (!std::getenv("VANTREL_KEEP_PICTURES")) std::remove(path.c_str());
}

TEST_F(FrameworkApp, CtrlF6GoesToTheNextListWindowAndCtrlF4ClosesIt) {
  ASSERT_NE(app.OpenDocumentFile(tempFile("first.lst").c_str()), nullptr);
  ASSERT_NE(app.OpenDocumentFile(tempFile("second.lst").c_str()), nullptr);
  driver.runUntilIdle();
  CMDIChildWnd* second = main->MDIGetActive();
  ASSERT_NE(second, nullptr);
  ::SetFocus(second->GetActiveView()->m_hWnd);
  // The last argument holds Ctrl down. The focus was set on the active view just before, so the
  // key arrives inside the list window whose neighbour is wanted.
  driver.pressKey(VK_F6, false, true);
  CMDIChildWnd* first = main->MDIGetActive();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second) << "Ctrl+F6 activates the other list window";
  ::SetFocus(first->GetActiveView()->m_hWnd);
  driver.pressKey(VK_F4, false, true);
  EXPECT_EQ(app.GetOpenDocumentCount(), 1) << "Ctrl+F4 closes the active list window and its document";
  // With the other window closed, the one left becomes active again.
  EXPECT_EQ(main->MDIGetActive(), second);
}

}  // namespace
