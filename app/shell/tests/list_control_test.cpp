// The program's list control as the services framework makes it: where the selection bar
// reaches in each highlight mode, when a selected row is drawn highlighted, the check-box
// state images a click turns, and a selection that leaves the focus rectangle in place.
#include "CListCtrlEx.h"
#include "ShellScreenTest.h"

namespace {

constexpr int kListId = 199;
constexpr int kEditId = 200;

// A borderless window with the list (300 x 120 pixels, two columns of 80 and 60) and an edit
// that can take the focus from it.
class ListScreen : public CDialog {
 public:
  // Passing 0 leaves out LVS_SHOWSELALWAYS, which gives a list that shows its selection only while
  // it has the focus.
  explicit ListScreen(DWORD extraStyle = LVS_SHOWSELALWAYS) {
    static DLGTEMPLATE layout = [] {
      DLGTEMPLATE t;
      t.style = WS_POPUP | DS_SETFONT;
      t.cx = 260;
      t.cy = 120;
      t.fontName = "MS Sans Serif";
      t.pointSize = 8;
      AfxAddDialogItem(t, "Edit", "", kEditId, WS_BORDER | WS_TABSTOP, 200, 100, 50, 12);
      return t;
    }();
    CreateIndirect(&layout, nullptr);
    list.Create(WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | LVS_NOLABELWRAP |
                    LVS_ALIGNLEFT | LVS_NOSORTHEADER | extraStyle,
                CRect(0, 0, 300, 120), this, kListId);
    list.SetFont(GetFont());
    list.InsertColumn(0, "Field", LVCFMT_LEFT, 80);
    list.InsertColumn(1, "Length", LVCFMT_RIGHT, 60);
    for (const char* name : {"FIRST", "LAST", "ZIP"}) {
      // Inserting at the current count appends: FIRST is row 0, LAST row 1 and ZIP row 2. LAST
      // gets an empty length, so its second column is plain background.
      int row = list.InsertItem(list.GetItemCount(), name);
      list.SetItemText(row, 1, row == 1 ? "" : "10");
    }
    ShowWindow(SW_SHOW);
  }
  ~ListScreen() override { DestroyWindow(); }
  // The row in the list's client coordinates. The list sits at (0, 0) of a borderless window, so
  // the same numbers address pixels in a picture of the whole screen.
  CRect rowRect(int row) {
    CRect r;
    list.GetItemRect(row, r, LVIR_BOUNDS);
    return r;
  }
  CListCtrlEx list;
};

class ListControlTest : public shelltest::ScreenTest {
 protected:
  const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF window = ::GetSysColor(COLOR_WINDOW);
};

}  // namespace

TEST_F(ListControlTest, TheBarReachesAsFarAsTheModeSays) {
  ListScreen screen;
  // SetHighlightMode returns the mode that was set before. The refused 3 leaves the initial 0 in
  // force.
  EXPECT_EQ(screen.list.SetHighlightMode(3), 0) << "mode 3 is refused";
  EXPECT_EQ(screen.list.GetHighlightMode(), 0);
  screen.list.SelectItem(0);
  screen.list.SetFocus();
  struct Case {
    int mode;
    bool atSecondColumn, beyondColumns;
  } cases[] = {{2, true, true}, {1, true, false}, {0, false, false}};
  // Carries the mode of the last round, so each call's return value is checked: 0, then 2, then 1.
  int previous = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(screen.list.SetHighlightMode(c.mode), previous);
    previous = c.mode;
    EXPECT_TRUE(screen.list.GetStyle() & LVS_OWNERDRAWFIXED);
    driver.runUntilIdle();
    shelltest::Picture picture(driver, screen.GetSafeHwnd(), "list-mode-" + std::to_string(c.mode));
    CRect row = screen.rowRect(0);
    CRect client;
    screen.list.GetClientRect(&client);
    // Sampling one pixel below the row's top stays clear of the letters, whose colour would
    // otherwise be read instead of the bar's.
    int y = row.top + 1;
    // Pixel 60 lies past the short text FIRST but before the first column's end at 80: mode 0
    // covers the text alone and leaves it unlit. The columns end at 140, so the pixel near the
    // client's right edge is lit only by mode 2.
    EXPECT_EQ(picture.pixel(row.left + 60, y) == highlight, c.atSecondColumn) << "mode " << c.mode;
    EXPECT_EQ(picture.pixel(client.right - 2, y) == highlight, c.beyondColumns) << "mode " << c.mode;
    EXPECT_EQ(picture.pixel(row.left + 120, screen.rowRect(1).top + 1), window) << "an unselected row";
  }
}

TEST_F(ListControlTest, TheWholeRowBarFollowsAResize) {
  ListScreen screen;
  screen.list.SetHighlightMode(2);
  screen.list.SelectItem(2);
  screen.list.SetFocus();
  driver.runUntilIdle();
  // The window grows first so that the wider list fits into it and shows in the picture.
  screen.MoveWindow(0, 0, 500, 200);
  screen.list.MoveWindow(0, 0, 460, 150);
  driver.runUntilIdle();
  shelltest::Picture picture(driver, screen.GetSafeHwnd(), "list-mode-2-wide");
  CRect row = screen.rowRect(2);
  // 455 is inside the new width of 460 but beyond the old 300, so it is lit only if the bar was
  // drawn again to the new width.
  EXPECT_EQ(picture.pixel(455, row.top + 1), highlight);
  EXPECT_EQ(picture.pixel(455, screen.rowRect(1).top + 1), window);
}

TEST_F(ListControlTest, ASelectedRowIsHighlightedWithTheFocusOrWhenAlwaysShown) {
  struct Case {
    DWORD style;
    bool listFocused;
    // Without LVS_SHOWSELALWAYS the selected row is lit only while the list has the focus. The
    // drop target is lit in all four cases.
    bool selectedLit, dropLit;
  } cases[] = {
      {LVS_SHOWSELALWAYS, false, true, true},
      {LVS_SHOWSELALWAYS, true, true, true},
      {0, false, false, true},
      {0, true, true, true},
  };
  for (const Case& c : cases) {
    ListScreen screen(c.style);
    screen.list.SetHighlightMode(1);
    screen.list.SelectItem(0);
    screen.list.SetItemState(2, LVIS_DROPHILITED, LVIS_DROPHILITED);
    screen.list.SetFocus();
    // The list has the focus first and loses it to the edit by a real click, so the row must be
    // redrawn when the focus leaves.
    if (!c.listFocused) driver.click(screen.GetDlgItem(kEditId)->GetSafeHwnd());
    driver.runUntilIdle();
    shelltest::Picture picture(driver, screen.GetSafeHwnd(), "list-focus");
    // Pixel 100 is in the second column, left of its right-aligned "10", where mode 1 draws the
    // bar.
    EXPECT_EQ(picture.pixel(100, screen.rowRect(0).top + 1) == highlight, c.selectedLit) << c.style << " " << c.listFocused;
    EXPECT_EQ(picture.pixel(100, screen.rowRect(2).top + 1) == highlight, c.dropLit) << c.style << " " << c.listFocused;
  }
}

TEST_F(ListControlTest, AClickOnTheStateIconTurnsItsCheck) {
  ListScreen screen;
  screen.list.SetHighlightMode(2);
  HIMAGELIST states = ImageList_Create(16, 16, ILC_COLOR24, 2, 0);
  ImageList_SetImageCount(states, 2);
  screen.list.SendMessage(LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(states));
  struct Case {
    UINT before, after;
  } cases[] = {{1, 2}, {2, 1}, {0, 1}, {3, 1}};
  for (const Case& c : cases) {
    screen.list.SetItemState(1, INDEXTOSTATEIMAGEMASK(c.before), LVIS_STATEIMAGEMASK);
    CRect row = screen.rowRect(1);
    // Four pixels from the row's left edge is within the 16-pixel state icon.
    driver.clickAt(screen.list.GetSafeHwnd(), POINT{row.left + 4, (row.top + row.bottom) / 2});
    // The state image's index is kept in the item state from bit 12 up, so the shift gives the
    // plain number back.
    EXPECT_EQ(screen.list.GetItemState(1, LVIS_STATEIMAGEMASK) >> 12, c.after) << c.before;
  }
  // Elsewhere on the row a click selects it and leaves the check alone.
  CRect row = screen.rowRect(1);
  // 40 pixels is past the icon. The state is still 1 from the last case, and must stay so.
  driver.clickAt(screen.list.GetSafeHwnd(), POINT{row.left + 40, row.top + 2});
  EXPECT_EQ(screen.list.GetItemState(1, LVIS_STATEIMAGEMASK) >> 12, 1u);
  ImageList_Destroy(states);
}

TEST_F(ListControlTest, SelectItemLeavesTheFocusRectangleWhereItWas) {
  ListScreen screen;
  screen.list.SetHighlightMode(2);
  // Row 0 starts with both focus and selection. SelectItem then moves the selection and the
  // selection mark to row 2, while the focus stays behind.
  screen.list.SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
  screen.list.SelectItem(2);
  EXPECT_EQ(screen.list.GetNextItem(-1, LVNI_FOCUSED), 0);
  EXPECT_EQ(screen.list.GetSelectionMark(), 2);
  EXPECT_TRUE(screen.list.GetItemState(2, LVIS_SELECTED));
  EXPECT_FALSE(screen.list.GetItemState(0, LVIS_SELECTED)) << "a single-selection list";
}
