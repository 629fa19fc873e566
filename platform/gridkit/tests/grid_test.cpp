// The grid kit as a program uses it: a grid in place of a placeholder control, virtual rows
// answered by the program's hooks, and the user's keys, clicks and clipboard through the test
// driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "CGWGridCtrl.h"
#include "afxwin.h"
#include "clipboard.h"
#include "ui_driver.h"
#include "user_input.h"

namespace {

// The id the placeholder is created with. The grid must answer to the same id once it has taken
// the placeholder's place.
constexpr UINT kPlaceholderId = 300;

// A grid over rows that exist only as numbers: row r shows "r", column 1 a tick on every third
// row unless changed, columns 2.. the text "r.c" unless the user set a value.
class NumberGrid : public CGWGridCtrl {
 public:
  // The count is only stored here; OnLoad hands it to the kit, so it must be known before the grid
  // window is made.
  explicit NumberGrid(long rows) : m_rows(rows) {}
  void OnLoad() override {
    DefaultLoad();
    // Row 0 wins where it meets a column with a type of its own: cell (0,1) is a heading although
    // column 1 holds tick boxes. SetDefaultCellType covers the cells that neither a row nor a
    // column names.
    SetRowCellType(0, "CGWHeaderCell");
    SetColCellType(0, "CGWHeaderCell");
    SetColCellType(1, "CGWCheckBoxCell");
    SetDefaultCellType("CGWEditCell");
    SetColCount(5);
    // One more than the data rows, since row 0 is the heading: make(10) gives a row count of 11
    // and data rows 1 to 10.
    SetRowCount(m_rows + 1);
    SetColWidth(0, 10);
    SetColWidth(1, 4);
    PostLoad();
  }
  // Counts requests for headings and data alike, but keeps the lowest and highest row for data
  // rows only. A request for heading row 0 would otherwise pull lowestRowAsked down to 0 wherever
  // the grid is scrolled.
  CString GetDisplayText(long row, int col) override {
    ++displayRequests;
    if (row > 0) {
      lowestRowAsked = std::min(lowestRowAsked, row);
      highestRowAsked = std::max(highestRowAsked, row);
    }
    // The letters start at column 2: column 2 is "Field A" and column 4, the last, is "Field C".
    if (row == 0) return col == 0 ? "Row" : col == 1 ? "Tick" : CString("Field ") + char('A' + col - 2);
    return CGWGridCtrl::GetDisplayText(row, col);
  }
  // A stored value wins over the computed one. The test is whether an entry exists, not whether it
  // has text, so a cell cleared by Delete stays empty instead of showing its number again.
  BOOL GetValue(long row, int col, CString& value) override {
    auto it = values.find({row, col});
    if (it != values.end()) {
      value = it->second.c_str();
      return TRUE;
    }
    char text[32];
    // Row 3 gives "1" (ticked), rows 2 and 4 give "0". The click and copy tests build on these
    // values.
    if (col == 0) std::snprintf(text, sizeof text, "%ld", row);
    else if (col == 1) std::snprintf(text, sizeof text, "%d", row % 3 == 0 ? 1 : 0);
    else std::snprintf(text, sizeof text, "%ld.%d", row, col);
    value = text;
    return TRUE;
  }
  // Logs each call in order as "row,col=text" and keeps the latest text for GetValue. The log
  // therefore shows repeated sets of one cell, which the map alone would hide.
  BOOL SetValue(long row, int col, LPCSTR text) override {
    sets.push_back(std::to_string(row) + "," + std::to_string(col) + "=" + text);
    values[{row, col}] = text;
    return TRUE;
  }
  // Limits the editor to six characters before the kit's own handling runs; typing "abcdefgh" then
  // leaves "abcdef". The limit binds typing, not text set by the program.
  BOOL OnBeginEdit(long row, int col, CWnd* editor) override {
    ++beginEdits;
    editor->SendMessage(EM_LIMITTEXT, 6);
    return CGWGridCtrl::OnBeginEdit(row, col, editor);
  }
  // Reads the text from the editor itself, so its window must still exist when the hook runs. The
  // colon in "4,2:abcdef" tells these entries from those of SetValue, which use an equals sign.
  void OnEndEdit(long row, int col, CWnd* editor) override {
    CString text;
    editor->GetWindowText(text);
    ends.push_back(std::to_string(row) + "," + std::to_string(col) + ":" + static_cast<LPCSTR>(text));
  }
  // Records the arguments before the kit acts on them, then passes the key on; without the base
  // call no key would move the current cell.
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override {
    keys.push_back({ch, repeat, flags});
    CGWGridCtrl::OnKeyDown(ch, repeat, flags);
  }
  // Column 1 becomes 32 pixels wide whatever width is proposed; other columns accept the proposal.
  int OnAdjustColWidth(int col, int width) override { return col == 1 ? 32 : width; }
  // Under a dialog's key handling these codes claim arrows, Tab, Enter and Escape for the grid,
  // where they would otherwise move the focus or press a button.
  UINT OnGetDlgCode() override { return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS; }

  struct Key {
    UINT ch, repeat, flags;
  };
  long m_rows;
  long displayRequests = 0;  // of one paint: counted from the last forgetRequests
  // Starts at 1073741824, above the million rows of the largest grid here, so that the first
  // request for a data row always lowers it.
  long lowestRowAsked = 1L << 30;
  long highestRowAsked = 0;
  int beginEdits = 0;
  // Keyed by row and column; an entry here hides the computed value of that cell.
  std::map<std::pair<long, int>, std::string> values;
  std::vector<std::string> sets;
  std::vector<std::string> ends;
  std::vector<Key> keys;
  // Resets the request counts only; the logs of sets, edits and keys go on growing through a test.
  void forgetRequests() {
    displayRequests = 0;
    lowestRowAsked = 1L << 30;
    highestRowAsked = 0;
  }
};

// Gives each test its own parent window with a placeholder in it. A test calls make first, because
// middleOf and paint use the grid without checking that it exists.
class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, AFX_WND_CLASS, "Grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 520, 320), nullptr, 0));
    ASSERT_TRUE(placeholder.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 470, 250), &parent, kPlaceholderId));
  }
  // Copes with a test that made no grid or whose window is already gone. The grid goes before its
  // parent, and the last run handles what the destruction left in the queue while the window
  // objects still exist.
  void TearDown() override {
    if (grid && grid->GetSafeHwnd()) grid->DestroyWindow();
    if (parent.GetSafeHwnd()) parent.DestroyWindow();
    driver.runUntilIdle();
  }
  // Gives the new grid the focus so that the driver's keys reach it. The reference is good until
  // the fixture ends or make is called again. The check is an EXPECT, since an ASSERT cannot be
  // used in a function that returns a value.
  NumberGrid& make(long rows) {
    grid = std::make_unique<NumberGrid>(rows);
    EXPECT_TRUE(grid->CreateInPlace(&parent, kPlaceholderId));
    grid->SetFocus();
    driver.runUntilIdle();
    return *grid;
  }
  // The client point at the middle of a cell in view.
  POINT middleOf(long row, int col) {
    RECT rect;
    EXPECT_TRUE(grid->GetCellRect(row, col, rect)) << row << "," << col;
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
  // Pending messages run first, so that paints left over from earlier steps are not counted; the
  // figures then belong to the one redraw below.
  void paint() {
    driver.runUntilIdle();
    grid->forgetRequests();
    grid->RedrawWindow();
  }
  // Writes a picture only when the environment asks for it. With TMPDIR unset, "top" becomes
  // /tmp/grid-top.png.
  void keep(const std::string& name) {
    if (!std::getenv("VANTREL_KEEP_PICTURES")) return;
    const char* dir = std::getenv("TMPDIR");
    EXPECT_TRUE(driver.renderToPng(parent.GetSafeHwnd(), std::string(dir ? dir : "/tmp") + "/grid-" + name + ".png"));
  }

  // Members are destroyed in reverse order: the grid first, the application object last, after the
  // window objects.
  CWinApp app{"Grid Test"};
  uitest::Driver driver;
  CWnd parent;
  CStatic placeholder;
  std::unique_ptr<NumberGrid> grid;
};

TEST_F(GridTest, TakesThePlaceholdersPlaceAndId) {
  NumberGrid& g = make(10);
  EXPECT_EQ(::GetDlgItem(parent.GetSafeHwnd(), kPlaceholderId), g.GetSafeHwnd());
  // The old handle must no longer name a window, unless it is the very handle the grid now has.
  EXPECT_FALSE(::IsWindow(placeholder.m_hWnd) && placeholder.m_hWnd != g.GetSafeHwnd()) << "the placeholder is gone";
  CRect rect;
  g.GetWindowRect(&rect);
  parent.ScreenToClient(&rect);
  EXPECT_EQ(rect, CRect(10, 10, 470, 250));
  EXPECT_EQ(g.GetRowCount(), 11);
  EXPECT_EQ(g.GetColCount(), 5);
  // No child of the parent has id 999, so there is no place to take and creation fails.
  EXPECT_FALSE(std::make_unique<NumberGrid>(1)->CreateInPlace(&parent, 999)) << "no placeholder, no grid";
}

TEST_F(GridTest, CellTypesAreAssignedByClassName) {
  NumberGrid& g = make(4);
  struct Case {
    long row;
    int col;
    const char* type;
  } cases[] = {{0, 0, "CGWHeaderCell"}, {0, 1, "CGWHeaderCell"}, {0, 3, "CGWHeaderCell"},
               {2, 0, "CGWHeaderCell"}, {2, 1, "CGWCheckBoxCell"}, {2, 3, "CGWEditCell"}};
  for (const Case& c : cases) EXPECT_STREQ(g.GetCellObject(c.row, c.col)->GetClassName(), c.type) << c.row << "," << c.col;
  // An unknown class name is refused with FALSE, and column 2 keeps the default type.
  EXPECT_FALSE(g.SetColCellType(2, "CNoSuchCell"));
  EXPECT_STREQ(g.GetCellObject(2, 2)->GetClassName(), "CGWEditCell") << "a failed assignment changes nothing";
}

TEST_F(GridTest, WidthsAreKeptInCharacterUnitsOfTheGridFont) {
  NumberGrid& g = make(4);
  g.SetColWidth(2, 25.0);
  // The width is held in whole pixels, so reading it back may be off by half a pixel. The
  // tolerance is that half pixel in character units: 0.083 for a unit of 6 pixels.
  EXPECT_NEAR(g.GetColWidth(2), 25.0, 0.5 / g.GetCharUnitPixels() + 1e-9);
  EXPECT_EQ(g.GetColWidthPixels(2), 25 * g.GetCharUnitPixels());
  g.SetColWidth(3, 40, FALSE);
  EXPECT_EQ(g.GetColWidth(3, FALSE), 40.0);
  CGWStyle right;
  right.mask = CGWStyle::kAlign;
  right.align = DT_RIGHT;
  CGWStyle grey;
  grey.mask = CGWStyle::kBack;
  grey.back = RGB(224, 224, 224);
  // The two styles set different flags, so the second adds its fill without undoing the first
  // one's alignment. Column 2 has no style and stays left-aligned.
  g.SetColStyle(0, 0, g.AddStyle(right));
  g.SetColStyle(0, 0, g.AddStyle(grey));
  CGWStyle look = g.GetCellStyle(1, 0);
  EXPECT_EQ(look.align, UINT(DT_RIGHT)) << "styles on one column combine";
  EXPECT_EQ(look.back, RGB(224, 224, 224));
  EXPECT_EQ(g.GetCellStyle(1, 2).align, UINT(DT_LEFT));
}

TEST_F(GridTest, AMillionRowsAreAskedForOnlyInViewAndScrollToTheLastAndBack) {
  NumberGrid& g = make(1000000);
  paint();
  long inView = g.GetRowsInView();
  EXPECT_GT(inView, 5);
  EXPECT_LE(g.highestRowAsked, inView + 1);
  // Five columns for each row in view, with room for two more rows, plus five headings: with 10
  // rows in view at most 65 requests, however many rows exist.
  EXPECT_LE(g.displayRequests, (inView + 2) * 5 + 5);

  g.forgetRequests();
  driver.pressKey(VK_END, false, true);  // Ctrl+End
  paint();
  EXPECT_EQ(g.GetCurrentRow(), 1000000);
  EXPECT_EQ(g.highestRowAsked, 1000000);
  EXPECT_GE(g.lowestRowAsked, 1000000 - inView - 1) << "only the rows in view were asked for";
  EXPECT_LE(g.displayRequests, (inView + 2) * 5 + 5);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  ASSERT_TRUE(::GetScrollInfo(g.GetSafeHwnd(), SB_VERT, &info));
  // The bar counts data rows from 0, so a million rows run from 0 to 999999 and position 0 is row
  // 1. At the end, position plus page equals nMax + 1.
  EXPECT_EQ(info.nMax, 999999);
  EXPECT_EQ(info.nPos + static_cast<int>(info.nPage), 1000000) << "the thumb is at the end";

  g.forgetRequests();
  driver.pressKey(VK_HOME, false, true);
  paint();
  EXPECT_EQ(g.GetTopRow(), 1);
  EXPECT_EQ(g.GetCurrentRow(), 1);
  EXPECT_LE(g.highestRowAsked, inView + 1);
  keep("top");

  // The thumb dragged from the top to the middle of the bar: the position comes whole (beyond
  // 16 bits) from the scroll information.
  RECT r;
  g.GetWindowRect(&r);
  // A screen point inside the bar at the grid's right edge, close to its top, where the thumb
  // rests while row 1 is the top row.
  POINT thumb{r.right - 1 - 8, r.top + 1 + 17 + 3};
  win32::mouseButton(win32::MouseButton::left, true, thumb, 300000);
  driver.runUntilIdle();
  win32::mouseMove(POINT{thumb.x, (r.top + r.bottom) / 2});
  driver.runUntilIdle();
  win32::mouseButton(win32::MouseButton::left, false, POINT{thumb.x, (r.top + r.bottom) / 2}, 300100);
  driver.runUntilIdle();
  // The limits are wide because the pixel reached depends on the bar's layout, yet both lie far
  // above 65535, so a position cut to 16 bits would fail.
  EXPECT_GT(g.GetTopRow(), 300000);
  EXPECT_LT(g.GetTopRow(), 700000);
  info.fMask = SIF_POS;
  ASSERT_TRUE(::GetScrollInfo(g.GetSafeHwnd(), SB_VERT, &info));
  EXPECT_EQ(info.nPos, g.GetTopRow() - 1);
  keep("middle");
}

TEST_F(GridTest, TheWheelAndThePageKeysScrollRows) {
  NumberGrid& g = make(200);
  driver.turnWheel(g.GetSafeHwnd(), -2);
  driver.runUntilIdle();
  // Row 1 plus 2 notches times 3 rows is row 7. Five notches back would be 15 rows, but scrolling
  // stops at row 1.
  EXPECT_EQ(g.GetTopRow(), 7) << "two notches of three rows";
  driver.turnWheel(g.GetSafeHwnd(), 5);
  driver.runUntilIdle();
  EXPECT_EQ(g.GetTopRow(), 1);
  driver.pressKey(VK_NEXT);
  driver.runUntilIdle();
  EXPECT_EQ(g.GetCurrentRow(), 1 + g.GetRowsInView());
}

TEST_F(GridTest, KeysArriveWithRepeatCountAndScanCode) {
  NumberGrid& g = make(5);
  driver.pressKey(VK_CONTROL);
  win32::keyEvent(VK_CONTROL, true, 29, true);  // the right Ctrl key
  win32::keyEvent(VK_CONTROL, false, 29, true);
  driver.runUntilIdle();
  ASSERT_GE(g.keys.size(), 2u);
  EXPECT_EQ(g.keys[0].ch, UINT(VK_CONTROL));
  EXPECT_EQ(g.keys[0].repeat, 1u);
  EXPECT_EQ(g.keys[0].flags & 0x1FF, 29u);
  // The low nine bits are the scan code and the extended-key flag: 29 + 256 = 285 for the right
  // Ctrl. The key code is the same for both Ctrl keys, so only this flag tells them apart.
  EXPECT_EQ(g.keys.back().flags & 0x1FF, 285u);
}

TEST_F(GridTest, ArrowsTabAndTheHomeKeysMoveTheCurrentCell) {
  NumberGrid& g = make(5);
  EXPECT_EQ(g.GetCurrentRow(), 1);
  EXPECT_EQ(g.GetCurrentCol(), 1) << "the first cell that is not fixed";
  // Each step starts where the one before it ended. Tab wraps from the last column to column 1 of
  // the next row, and Shift+Tab goes back. Up and Left stop at the first data cell, and Ctrl+End
  // goes to the last row but keeps the column.
  struct Step {
    UINT key;
    bool shift, control;
    long row;
    int col;
  } steps[] = {{VK_RIGHT, false, false, 1, 2}, {VK_DOWN, false, false, 2, 2}, {VK_TAB, false, false, 2, 3},
               {VK_END, false, false, 2, 4},   {VK_TAB, false, false, 3, 1},  {VK_TAB, true, false, 2, 4},
               {VK_UP, false, false, 1, 4},    {VK_UP, false, false, 1, 4},   {VK_HOME, false, false, 1, 1},
               {VK_LEFT, false, false, 1, 1},  {VK_END, false, true, 5, 1}};
  for (const Step& s : steps) {
    driver.pressKey(s.key, s.shift, s.control);
    driver.runUntilIdle();
    EXPECT_EQ(g.GetCurrentRow(), s.row) << "key " << s.key;
    EXPECT_EQ(g.GetCurrentCol(), s.col) << "key " << s.key;
  }
}

TEST_F(GridTest, ClicksTickBoxesAndEditCells) {
  NumberGrid& g = make(10);
  ASSERT_TRUE(driver.clickAt(g.GetSafeHwnd(), middleOf(2, 1)));
  ASSERT_TRUE(driver.clickAt(g.GetSafeHwnd(), middleOf(3, 1)));
  // Row 2 starts at "0" and row 3 at "1", so one click each gives opposite results. Unlike a text
  // cell, a box needs no earlier click to become current.
  EXPECT_EQ(g.sets, (std::vector<std::string>{"2,1=1", "3,1=0"})) << "a click on a box changes its value";

  ASSERT_TRUE(driver.clickAt(g.GetSafeHwnd(), middleOf(4, 2)));
  EXPECT_EQ(g.GetCurrentRow(), 4);
  EXPECT_EQ(g.GetOpenEditor(), nullptr) << "the first click makes the cell current";
  ASSERT_TRUE(driver.clickAt(g.GetSafeHwnd(), middleOf(4, 2)));
  ASSERT_NE(g.GetOpenEditor(), nullptr) << "a click on the current cell edits it";
  CString text;
  g.GetOpenEditor()->GetWindowText(text);
  EXPECT_STREQ(text, "4.2");
  EXPECT_TRUE(driver.type(g.GetOpenEditor()->GetSafeHwnd(), "abcdefgh"));
  driver.pressKey(VK_RETURN);
  driver.runUntilIdle();
  EXPECT_EQ(g.GetOpenEditor(), nullptr);
  EXPECT_EQ(g.ends, (std::vector<std::string>{"4,2:abcdef"})) << "the begin-edit hook's limit holds";
  EXPECT_EQ(g.sets.back(), "4,2=abcdef");

  ASSERT_TRUE(driver.clickAt(g.GetSafeHwnd(), middleOf(5, 3)));
  driver.pressKey(VK_RETURN);
  driver.runUntilIdle();
  ASSERT_NE(g.GetOpenEditor(), nullptr) << "Enter edits the current cell";
  // Counted before the edit ends, because the edit of cell (4,2) has already left entries in the
  // log.
  size_t setsBefore = g.sets.size();
  driver.pressKey(VK_RETURN);
  driver.runUntilIdle();
  EXPECT_EQ(g.ends.back(), "5,3:5.3") << "the end-of-edit hook runs for an unchanged text";
  EXPECT_EQ(g.sets.size(), setsBefore) << "an unchanged text sets no value";
}

TEST_F(GridTest, TypingStartsAnEditAndEscapeDropsIt) {
  NumberGrid& g = make(5);
  // Moves from the tick box in column 1 to column 2, whose cells can be edited as text.
  driver.pressKey(VK_RIGHT);
  driver.pressKey('X');
  driver.runUntilIdle();
  ASSERT_NE(g.GetOpenEditor(), nullptr);
  CString text;
  g.GetOpenEditor()->GetWindowText(text);
  EXPECT_STREQ(text, "x") << "the typed character replaces the value";
  driver.pressKey(VK_ESCAPE);
  driver.runUntilIdle();
  EXPECT_EQ(g.GetOpenEditor(), nullptr);
  EXPECT_TRUE(g.sets.empty());
  EXPECT_TRUE(g.ends.empty()) << "Escape ends no edit";
  EXPECT_EQ(::GetFocus(), g.GetSafeHwnd());

  driver.pressKey('Y');
  // No run between the two keys: the arrow must find the editor opened by the character before it,
  // store "y" and then move down.
  driver.pressKey(VK_DOWN);
  driver.runUntilIdle();
  EXPECT_EQ(g.sets, (std::vector<std::string>{"1,2=y"})) << "an arrow key ends the edit and moves";
  EXPECT_EQ(g.GetCurrentRow(), 2);
}

TEST_F(GridTest, DeleteClearsTheCurrentCellButNoWholeRows) {
  NumberGrid& g = make(8);
  driver.pressKey(VK_RIGHT);
  driver.pressKey(VK_DELETE);
  driver.runUntilIdle();
  EXPECT_EQ(g.sets, (std::vector<std::string>{"1,2="}));
  // A drag down the fixed column selects whole rows.
  POINT from = middleOf(2, 0), to = middleOf(4, 0);
  // ClientToScreen overwrites its argument, and the raw mouse input takes screen points.
  POINT screenFrom = from, screenTo = to;
  ::ClientToScreen(g.GetSafeHwnd(), &screenFrom);
  ::ClientToScreen(g.GetSafeHwnd(), &screenTo);
  win32::mouseButton(win32::MouseButton::left, true, screenFrom, 100000);
  win32::mouseMove(screenTo);
  win32::mouseButton(win32::MouseButton::left, false, screenTo, 100050);
  driver.runUntilIdle();
  ASSERT_TRUE(g.IsRowSelection());
  long first, last;
  g.GetSelectedRows(first, last);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 4);
  driver.pressKey(VK_DELETE);
  driver.runUntilIdle();
  EXPECT_EQ(g.sets.size(), 1u) << "Delete clears nothing while whole rows are selected";
  keep("rows");
  driver.pressKey('C', false, true);
  driver.runUntilIdle();
  std::string copied;
  ASSERT_TRUE(win32::readClipboardText(nullptr, copied));
  // The fixed column is left out and ticks copy as 0 or 1: row 3 starts with "1". Each row ends
  // with a line break, whereas a single cell is copied without one.
  EXPECT_EQ(copied, "0\t2.2\t2.3\t2.4\r\n1\t3.2\t3.3\t3.4\r\n0\t4.2\t4.3\t4.4\r\n");
}

TEST_F(GridTest, CopyAndPasteGoThroughTheClipboard) {
  NumberGrid& g = make(8);
  driver.pressKey(VK_RIGHT);
  driver.pressKey(VK_RIGHT);
  driver.pressKey('C', false, true);
  driver.runUntilIdle();
  std::string copied;
  ASSERT_TRUE(win32::readClipboardText(nullptr, copied));
  EXPECT_EQ(copied, "1.3");
  driver.pressKey(VK_DOWN);
  driver.pressKey('V', false, true);
  driver.runUntilIdle();
  EXPECT_EQ(g.sets, (std::vector<std::string>{"2,3=1.3"}));

  // Text copied elsewhere: two rows of two cells, the second clipped at the last column.
  g.sets.clear();
  ASSERT_TRUE(win32::writeClipboardText(nullptr, "a\tb\r\nc\td\te\r\n"));
  driver.pressKey(VK_RIGHT);
  driver.pressKey('V', false, true);
  driver.runUntilIdle();
  // From (2,3) Right leads to (2,4), the last column, so only the first cell of each line fits;
  // "b", "d" and "e" are dropped, not wrapped.
  EXPECT_EQ(g.sets, (std::vector<std::string>{"2,4=a", "3,4=c"}));
  g.sets.clear();
  driver.pressKey(VK_LEFT);
  driver.pressKey(VK_LEFT);
  driver.pressKey('V', false, true);
  driver.runUntilIdle();
  // Two steps left reach (2,2), which shows that the paste did not move the current cell. All five
  // texts now fit, and the final line break adds no third row.
  EXPECT_EQ(g.sets, (std::vector<std::string>{"2,2=a", "2,3=b", "3,2=c", "3,3=d", "3,4=e"}));
}

TEST_F(GridTest, ADoubleClickOnAHeadingDividerFitsTheColumnAsTheHookSays) {
  NumberGrid& g = make(5);
  RECT rect;
  ASSERT_TRUE(g.GetCellRect(0, 1, rect));
  POINT divider{rect.right - 1, (rect.top + rect.bottom) / 2};
  ::ClientToScreen(g.GetSafeHwnd(), &divider);
  // Two full clicks 20 ms apart at the same point, close enough to count as a double click.
  for (DWORD time : {200000u, 200020u}) {
    win32::mouseButton(win32::MouseButton::left, true, divider, time);
    win32::mouseButton(win32::MouseButton::left, false, divider, time + 5);
  }
  driver.runUntilIdle();
  EXPECT_EQ(g.GetColWidthPixels(1), 32);
  EXPECT_TRUE(g.sets.empty()) << "a click on a heading changes no value";
}

}  // namespace
