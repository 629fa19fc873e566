// The control wrappers over the layer's controls, the framework's own animation and tool-tip
// controls, the HTML view's page, drawing through the GDI wrappers, and the OLE pieces.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "afxcmn.h"
#include "afxdisp.h"
#include "afxext.h"
#include "afxwin.h"

namespace {

// Creates real child controls through the wrapper classes, drives them by method calls or window
// messages, and reads the results back. The fixture makes an application object and then a visible
// top-level window that serves as parent to the controls. Small derived classes record what
// reaches them, which shows that a message sent to a parent ends up in the handler of the control
// or of the owner. The OLE test at the end uses no fixture, as it needs no window.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, AFX_WND_CLASS, "Controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  }
  CWinApp app{"Controls Test"};
  CWnd parent;
};

TEST_F(ControlsTest, ListAndComboAndProgressWrappersDriveTheLayersControls) {
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 100), &parent, 10));
  EXPECT_EQ(list.InsertColumn(0, "Field", LVCFMT_LEFT, 80), 0);
  EXPECT_EQ(list.InsertColumn(1, "Length", LVCFMT_RIGHT, 40), 1);
  EXPECT_EQ(list.InsertItem(0, "NAME"), 0);
  EXPECT_EQ(list.InsertItem(1, "CITY"), 1);
  EXPECT_TRUE(list.SetItemText(1, 1, "28"));
  EXPECT_TRUE(list.SetItemData(1, 77));
  EXPECT_EQ(list.GetItemCount(), 2);
  EXPECT_STREQ(list.GetItemText(1, 0), "CITY");
  EXPECT_STREQ(list.GetItemText(1, 1), "28");
  EXPECT_EQ(list.GetItemData(1), 77u);
  EXPECT_TRUE(list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
  // The position works as a cursor: GetNextSelectedItem returns the row it stands for and moves it
  // on, leaving null once no further selected row follows.
  POSITION p = list.GetFirstSelectedItemPosition();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(list.GetNextSelectedItem(p), 1);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(list.GetColumnWidth(1), 40);

  CComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 110, 200, 200), &parent, 11));
  combo.AddString("dBase");
  combo.AddString("Excel");
  // Starting at -1 searches from the first item, and the result is the index of the match, not a
  // success flag, so 0 would be a hit too.
  EXPECT_EQ(combo.SelectString(-1, "Excel"), 1);
  CString text;
  combo.GetLBText(combo.GetCurSel(), text);
  EXPECT_STREQ(text, "Excel");

  CProgressCtrl progress;
  ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(0, 210, 200, 230), &parent, 12));
  progress.SetRange32(0, 500);
  progress.SetPos(125);
  // Both start at a value outside the range set, so a GetRange that wrote nothing would fail the
  // check on high.
  int low = -1, high = -1;
  progress.GetRange(low, high);
  EXPECT_EQ(high, 500);
  EXPECT_EQ(progress.GetPos(), 125);
}

// A static that picks its own colours, as a link control does, and answers nothing when off.
class ColouredLabel : public CStatic {
 public:
  afx_msg HBRUSH CtlColor(CDC* dc, UINT kind) {
    lastKind = kind;
    // A null brush means the control declines, and the message then gets the parent's own answer.
    if (!own) return nullptr;
    dc->SetTextColor(RGB(0, 0, 255));
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  }
  bool own = true;
  // Starts at a value that is no CTLCOLOR kind, so the test can tell that the handler really ran.
  UINT lastKind = 99;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ColouredLabel, CStatic)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

// A sorted owner-drawn combo box without strings orders its items by CompareItem.
class NumberCombo : public CComboBox {
 public:
  // The sign gives the order: negative puts the first item before the second, zero ranks them
  // equal. The item data are compared directly instead of being subtracted, since they are
  // unsigned and a difference could not go below zero.
  int CompareItem(LPCOMPAREITEMSTRUCT item) override {
    ++calls;
    return item->itemData1 < item->itemData2 ? -1 : item->itemData1 > item->itemData2 ? 1 : 0;
  }
  int calls = 0;
};

class ParentWithCloseUp : public CWnd {
 public:
  afx_msg void OnCloseUp() { ++closeUps; }
  int closeUps = 0;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ParentWithCloseUp, CWnd)
  ON_CBN_CLOSEUP(21, OnCloseUp)
END_MESSAGE_MAP()

TEST_F(ControlsTest, ControlsAnswerTheirReflectedColourAndCompareMessages) {
  ColouredLabel label;
  ASSERT_TRUE(label.Create("www.example.com", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 120, 16), &parent, 20));
  CClientDC dc(&label);
  // Sent to the parent, where a static control asks for its colours. The framework passes it back
  // to the label, whose handler sets the text colour on the same device context and supplies the
  // brush.
  LRESULT brush = parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                     reinterpret_cast<LPARAM>(label.GetSafeHwnd()));
  EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)));
  EXPECT_EQ(label.lastKind, UINT(CTLCOLOR_STATIC));
  EXPECT_EQ(::GetTextColor(dc.GetSafeHdc()), RGB(0, 0, 255));
  label.own = false;
  brush = parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(label.GetSafeHwnd()));
  EXPECT_NE(reinterpret_cast<HBRUSH>(brush), static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH))) << "the parent's own answer";

  NumberCombo numbers;
  ASSERT_TRUE(numbers.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT | CBS_OWNERDRAWFIXED, CRect(0, 20, 120, 120), &parent, 22));
  // Without CBS_HASSTRINGS the combo box keeps the pointer value itself as item data and reads no
  // text through it. Adding 30, 10, 20 with CBS_SORT calls CompareItem for the places and yields
  // 10, 20, 30.
  for (DWORD_PTR value : {30, 10, 20}) numbers.AddString(reinterpret_cast<LPCSTR>(value));
  EXPECT_GT(numbers.calls, 0);
  EXPECT_EQ(numbers.GetItemData(0), 10u);
  EXPECT_EQ(numbers.GetItemData(1), 20u);
  EXPECT_EQ(numbers.GetItemData(2), 30u);
}

TEST_F(ControlsTest, ClosingADroppedListReachesTheCloseUpHandler) {
  ParentWithCloseUp owner;
  ASSERT_TRUE(owner.CreateEx(0, AFX_WND_CLASS, "Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
  CComboBox combo;
  // The id 21 must match the ON_CBN_CLOSEUP entry of the owner, or the notification finds no
  // handler.
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 150, 100), &owner, 21));
  combo.AddString("dBase");
  combo.ShowDropDown(TRUE);
  combo.ShowDropDown(FALSE);
  EXPECT_EQ(owner.closeUps, 1);
  owner.DestroyWindow();
}

TEST_F(ControlsTest, ListBoxHorizontalExtentBringsItsScrollBar) {
  CListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, CRect(0, 0, 100, 80), &parent, 23));
  list.AddString("a line");
  EXPECT_FALSE(list.GetStyle() & WS_HSCROLL);
  // An extent of 400 exceeds the 100-pixel-wide box, so the scroll bar and its style bit appear;
  // 20 fits, and both go again.
  list.SetHorizontalExtent(400);
  EXPECT_EQ(list.GetHorizontalExtent(), 400);
  EXPECT_TRUE(list.GetStyle() & WS_HSCROLL);
  list.SetHorizontalExtent(20);
  EXPECT_FALSE(list.GetStyle() & WS_HSCROLL);
}

TEST_F(ControlsTest, ModuleStateIsOneForTheProgramWithItsResourceHandle) {
  AFX_MODULE_STATE* state = AfxGetModuleState();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state, AfxGetModuleState()) << "one state for the program";
  EXPECT_EQ(state->m_hCurrentResourceHandle, AfxGetResourceHandle());
}

TEST_F(ControlsTest, FrameworkOwnAnimationAndToolTipControlsKeepTheirState) {
  CAnimateCtrl animation;
  ASSERT_TRUE(animation.Create(WS_CHILD, CRect(0, 0, 40, 40), &parent, 20));
  // Nothing is open yet, so there is no clip to play.
  EXPECT_FALSE(animation.Play(0, 0xFFFF, 1));
  EXPECT_TRUE(animation.Open(300u));
  // A repeat count of -1 plays until stopped, so the clip cannot run out before IsPlaying is
  // asked.
  EXPECT_TRUE(animation.Play(0, 0xFFFF, static_cast<UINT>(-1)));
  EXPECT_TRUE(animation.IsPlaying());
  animation.Stop();
  EXPECT_FALSE(animation.IsPlaying());

  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&parent));
  CButton button;
  ASSERT_TRUE(button.Create("OK", WS_CHILD | WS_VISIBLE, CRect(0, 50, 60, 70), &parent, 21));
  tips.AddTool(&button, "Accept the order");
  // Replaces the text of the tool already registered for the button, so the count stays at one.
  tips.UpdateTipText("Send the order", &button);
  CString tip;
  tips.GetText(tip, &button);
  EXPECT_STREQ(tip, "Send the order");
  EXPECT_EQ(tips.GetToolCount(), 1);
}

TEST_F(ControlsTest, DrawingThroughTheGdiWrappers) {
  CClientDC dc(&parent);
  CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
  CPen* old = dc.SelectObject(&pen);
  ASSERT_NE(old, nullptr);
  dc.MoveTo(10, 10);
  dc.LineTo(100, 10);
  // The old pen goes back in before pen is destroyed, because a GDI object must not be deleted
  // while selected.
  dc.SelectObject(old);
  dc.FillSolidRect(20, 20, 5, 5, RGB(0, 0, 255));
  EXPECT_EQ(::GetPixel(dc, 21, 21), RGB(0, 0, 255));
  CFont font;
  // The size is in tenths of a point, so 80 asks for 8 points.
  ASSERT_TRUE(font.CreatePointFont(80, "MS Sans Serif", &dc));
  dc.SelectObject(&font);
  CSize extent = dc.GetTextExtent("Vantrel");
  EXPECT_GT(extent.cx, 20);
  EXPECT_GT(extent.cy, 5);
  // Shows the wait cursor for as long as this object lives.
  CWaitCursor wait;
  EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_WAIT));
}

TEST(OleSupport, InitialisesOleAndCarriesStatusCodesInExceptions) {
  EXPECT_TRUE(AfxOleInit());
  bool caught = false;
  try {
    AfxThrowOleException(STG_E_FILENOTFOUND);
  } catch (COleException* e) {
    caught = true;
    EXPECT_EQ(e->m_sc, STG_E_FILENOTFOUND);
    EXPECT_EQ(COleException::Process(e), STG_E_FILENOTFOUND);
    // Framework exceptions are thrown by pointer, and the handler that ends their journey must
    // release them.
    e->Delete();
  }
  EXPECT_TRUE(caught) << "AfxThrowOleException throws a COleException";
  CMemoryException memory;
  EXPECT_EQ(COleException::Process(&memory), E_OUTOFMEMORY);
}

}  // namespace
