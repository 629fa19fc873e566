// The standard controls as their callers use them: messages in, notifications out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "windows.h"

namespace {

// Drives the controls through window messages and checks their answers and what they tell their
// parent. The fixture makes a parent window whose procedure records commands and notifications
// through a global pointer to the fixture's list, and tests count the records by control id and
// code. Draw requests are recorded just while a test has set the second pointer. The parent
// procedure also answers questions from controls, and some expected numbers rest on those answers.
struct Note {
  UINT message;
  int id;
  UINT code;
};
// Globals, because the window procedure has no way to the fixture. Null means that nothing is
// recorded, so messages that arrive outside a test's span are harmless.
std::vector<Note>* notes = nullptr;
std::vector<DRAWITEMSTRUCT>* draws = nullptr;
UINT lastListKeyFlags = 0;

// WM_COMMAND packs the control id in the low word of wParam and the code in the high word;
// WM_NOTIFY brings both in the NMHDR at lParam.
LRESULT CALLBACK parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (notes && message == WM_COMMAND) notes->push_back(Note{message, LOWORD(wParam), HIWORD(wParam)});
  if (notes && message == WM_NOTIFY) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    notes->push_back(Note{message, static_cast<int>(header->idFrom), header->code});
    // A notification's NMHDR is the first member of the larger structure, so once the code is
    // known the same pointer can be read as that structure.
    if (header->code == LVN_KEYDOWN) lastListKeyFlags = reinterpret_cast<NMLVKEYDOWN*>(lParam)->flags;
  }
  // Copies the structure, since the sender's own may be gone once the message returns.
  if (draws && message == WM_DRAWITEM) draws->push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
  // The owner-drawn list view test expects rows of exactly this height.
  if (message == WM_MEASUREITEM) reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 18;
  // An index tells the list box which item to select, and -1 asks it for its usual handling of the
  // key. End therefore selects item 0, while Down still moves by one.
  if (message == WM_VKEYTOITEM) return LOWORD(wParam) == VK_END ? 0 : -1;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Gives each test a fresh parent window and an empty record.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    notes = &received;
    WNDCLASSA wc{};
    wc.lpfnWndProc = parentProc;
    wc.lpszClassName = "ControlParent";
    RegisterClassA(&wc);
    parent = CreateWindowExA(0, "ControlParent", "parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    // The order matters: the windows go first, since a class can't be unregistered while a window
    // of it exists. Destroying the parent destroys the controls made by `make` as well. `notes` is
    // cleared before `received` dies with the fixture.
    DestroyWindow(parent);
    notes = nullptr;
    UnregisterClassA("ControlParent", nullptr);
  }
  HWND make(const char* className, DWORD style, int id, const char* text = "", int width = 150, int height = 100) {
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, 10, 10, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  }
  // Commands and notifications are counted alike, so tests give their controls different ids to
  // keep the records apart.
  int count(int id, UINT code) const {
    int n = 0;
    for (const Note& note : received) n += note.id == id && note.code == code;
    return n;
  }
  void type(HWND edit, const std::string& text) {
    // The cast keeps '\xE9' as 0xE9; a signed char would be extended to a negative number.
    for (char c : text) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  }
  // Texts of 256 characters or more come back cut to 255.
  std::string textOf(HWND hwnd) {
    char buffer[256];
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
  }
  HWND parent;
  std::vector<Note> received;
};

TEST_F(Controls, EditLimitsDigitsCaseAndReadOnly) {
  HWND digits = make("Edit", ES_NUMBER | ES_AUTOHSCROLL, 1);
  type(digits, "12a3");
  // The letter is refused without a notice, so the four characters typed give three EN_CHANGE
  // notices.
  EXPECT_EQ(textOf(digits), "123");
  EXPECT_EQ(count(1, EN_CHANGE), 3);
  SendMessageA(digits, EM_LIMITTEXT, 4, 0);
  type(digits, "456");
  // One place is left under the limit of 4, so '4' goes in, and '5' and '6' are refused with
  // EN_MAXTEXT.
  EXPECT_EQ(textOf(digits), "1234");
  EXPECT_GE(count(1, EN_MAXTEXT), 1);
  SendMessageA(digits, EM_SETSEL, 1, 3);
  DWORD start = 0, end = 0;
  SendMessageA(digits, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 3u);
  type(digits, "9");
  // The selection from 1 to 3 covers "23", which the typed '9' replaces. The caret then stands
  // after the '9', so the backspace below removes it and leaves "14".
  EXPECT_EQ(textOf(digits), "194");
  SendMessageA(digits, WM_CHAR, '\b', 1);
  EXPECT_EQ(textOf(digits), "14");

  HWND upper = make("Edit", ES_UPPERCASE | ES_AUTOHSCROLL, 2);
  type(upper, "caf\xE9");
  // Upper-casing follows Windows-1252, where 0xE9 becomes 0xC9.
  EXPECT_EQ(textOf(upper), "CAF\xC9");
  HWND readOnly = make("Edit", ES_READONLY, 3, "fixed");
  type(readOnly, "x");
  EXPECT_EQ(textOf(readOnly), "fixed");
  // Without ES_AUTOHSCROLL a single-line edit takes no more than it can show.
  HWND narrow = make("Edit", 0, 4, "", 30, 20);
  type(narrow, "wwwwwwwwwwwwwwwwwwww");
  EXPECT_LT(textOf(narrow).size(), 20u);
  SetFocus(digits);
  // Moving the focus on to the second edit is what makes the first report its loss.
  SetFocus(upper);
  EXPECT_EQ(count(1, EN_KILLFOCUS), 1);
}

TEST_F(Controls, MultiLineEditCountsLines) {
  HWND edit = make("Edit", ES_MULTILINE | ES_WANTRETURN, 1);
  SetWindowTextA(edit, "one\r\ntwo\r\nthree");
  EXPECT_EQ(SendMessageA(edit, EM_GETLINECOUNT, 0, 0), 3);
  // "one" and "two" take three characters and two for the line break, so the third line starts at
  // 2 * 5 = 10.
  EXPECT_EQ(SendMessageA(edit, EM_LINEINDEX, 2, 0), 10);
  // EM_LINELENGTH takes a character index, not a line number; index 10 lies in "three".
  EXPECT_EQ(SendMessageA(edit, EM_LINELENGTH, 10, 0), 5);
  SendMessageA(edit, EM_SETSEL, 3, 3);
  // Splits the text right after "one", which adds a fourth line.
  SendMessageA(edit, WM_CHAR, '\r', 1);
  EXPECT_EQ(SendMessageA(edit, EM_GETLINECOUNT, 0, 0), 4);
}

TEST_F(Controls, SortedListBoxFindsSelectsAndNotifies) {
  HWND list = make("ListBox", LBS_SORT | LBS_NOTIFY | LBS_WANTKEYBOARDINPUT, 5);
  for (const char* s : {"pear", "Apple", "banana"}) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  char text[32];
  SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "Apple");
  // A start of -1 searches from the top. The sorted order is Apple, banana, pear, so the prefix
  // "ban" finds index 1, and the exact search finds "PEAR" at 2 whatever its case.
  EXPECT_EQ(SendMessageA(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("ban")), 1);
  EXPECT_EQ(SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("PEAR")), 2);
  EXPECT_EQ(SendMessageA(list, LB_SETCURSEL, 1, 0), 1);
  EXPECT_EQ(count(5, LBN_SELCHANGE), 0) << "LB_SETCURSEL does not notify";
  RECT item;
  SendMessageA(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
  // A click is a user's action and does notify, unlike the LB_SETCURSEL above.
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, item.top + 1));
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(count(5, LBN_SELCHANGE), 1);
  // The parent's WM_VKEYTOITEM answer decides: End goes to item 0 here.
  SendMessageA(list, WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 0);
  SendMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
  // The parent answers -1 for Down, so the list box moves the selection itself from 0 to 1.
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
  // The answer is the number of items left. The selected "banana" moves up from 1 to 0, and the
  // selection goes with it.
  EXPECT_EQ(SendMessageA(list, LB_DELETESTRING, 0, 0), 2);
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 0);
}

TEST_F(Controls, ListBoxScrollBarComesWithMoreRowsThanFitAndScrolls) {
  HWND list = make("ListBox", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 7, "", 150, 100);
  for (int i = 0; i < 3; ++i) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("short " + std::to_string(i)).c_str()));
  // The list asked for WS_VSCROLL when it was made; the style bit afterwards tells whether the bar
  // is showing.
  EXPECT_FALSE(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL) << "three rows fit: no scroll bar";
  RECT wide;
  GetClientRect(list, &wide);

  for (int i = 3; i < 30; ++i) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("row " + std::to_string(i)).c_str()));
  EXPECT_TRUE(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL);
  RECT narrow;
  GetClientRect(list, &narrow);
  EXPECT_LT(narrow.right, wide.right) << "the scroll bar takes its room from the client area";
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &info));
  int rows = static_cast<int>(info.nPage);
  // The range counts row indexes, so 30 rows end at 29. nPage is the number of rows in view, which
  // the steps below use because it depends on the font.
  EXPECT_EQ(info.nMax, 29);
  EXPECT_GT(rows, 3);
  EXPECT_LT(rows, 30);

  // One scroll message and the first visible row expected after it.
  struct Step {
    UINT message;
    WPARAM wParam;
    int top;
  };
  // The steps build on each other, so their order can't be changed. A wheel notch scrolls three
  // rows: from 30 - rows one notch up gives 27 - rows, and from 0 two notches down give 6.
  const Step steps[] = {
      {WM_VSCROLL, SB_LINEDOWN, 1},
      {WM_VSCROLL, SB_PAGEDOWN, 1 + rows},
      {WM_VSCROLL, SB_BOTTOM, 30 - rows},
      {WM_VSCROLL, SB_LINEDOWN, 30 - rows},  // the last row stays at the bottom
      {WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(WHEEL_DELTA)), 27 - rows},
      {WM_VSCROLL, SB_TOP, 0},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-2 * WHEEL_DELTA)), 6},
  };
  for (const Step& step : steps) {
    SendMessageA(list, step.message, step.wParam, 0);
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), step.top) << step.message << " " << step.wParam;
    // The bar's position and the list's top row must agree after a step.
    EXPECT_EQ(GetScrollPos(list, SB_VERT), step.top);
  }

  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  EXPECT_FALSE(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(Controls, OnlyASingleLineEditMasksItsText) {
  // A mask of 0 means that the edit shows its text plainly.
  struct Case {
    const char* name;
    DWORD style;
    LRESULT mask;
  } cases[] = {
      {"single line", ES_PASSWORD | ES_AUTOHSCROLL, '*'},
      {"multi-line, read-only sample", ES_PASSWORD | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL, 0},
  };
  int id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND edit = make("Edit", c.style, ++id, "secret");
    EXPECT_EQ(SendMessageA(edit, EM_GETPASSWORDCHAR, 0, 0), c.mask);
    SendMessageA(edit, EM_SETPASSWORDCHAR, '#', 0);
    // The multi-line edit ignores the new character and still answers 0.
    EXPECT_EQ(SendMessageA(edit, EM_GETPASSWORDCHAR, 0, 0), c.mask ? '#' : 0);
    // Masking affects what is drawn; reading the text gives the real one in both cases.
    EXPECT_EQ(textOf(edit), "secret");
  }
}

TEST_F(Controls, EditsCutCopyAndPasteThroughTheClipboard) {
  HWND from = make("Edit", ES_AUTOHSCROLL, 8, "JOHN SMITH");
  HWND to = make("Edit", ES_AUTOHSCROLL, 9, "");
  // Characters 5 to 9 are "SMITH"; the space at 4 stays behind after the cut.
  SendMessageA(from, EM_SETSEL, 5, 10);
  SendMessageA(from, WM_CUT, 0, 0);
  EXPECT_EQ(textOf(from), "JOHN ");
  SendMessageA(to, WM_PASTE, 0, 0);
  EXPECT_EQ(textOf(to), "SMITH");

  // Text another part of the program put there, read and written through the clipboard calls.
  ASSERT_TRUE(OpenClipboard(parent));
  EXPECT_FALSE(OpenClipboard(parent)) << "one opener at a time";
  ASSERT_TRUE(EmptyClipboard());
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 12);
  // Exactly 12 bytes without a closing zero: nine for the first line, two for the line break and
  // one for the 'x'. The paste has to stop at the block's size or the line's end.
  memcpy(GlobalLock(block), "Caf\xE9 line\r\nx", 12);
  GlobalUnlock(block);
  // From here on the clipboard owns the block, so the test must not free it.
  EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
  EXPECT_TRUE(CloseClipboard());
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  // Emptying the clipboard makes the window that opened it the owner, and that lasts after
  // closing.
  EXPECT_EQ(GetClipboardOwner(), parent);
  SetWindowTextA(to, "");
  SendMessageA(to, WM_PASTE, 0, 0);
  EXPECT_EQ(textOf(to), "Caf\xE9 line") << "a single-line edit takes the first line; the text has no zero";

  // From 0 to -1 selects the whole text.
  SendMessageA(to, EM_SETSEL, 0, -1);
  SendMessageA(to, WM_COPY, 0, 0);
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE copied = GetClipboardData(CF_TEXT);
  ASSERT_NE(copied, nullptr);
  // Nine characters and the closing zero that the edit adds when it copies.
  EXPECT_EQ(GlobalSize(copied), 10u);
  // The handle still belongs to the clipboard, so it is locked and unlocked here but not freed.
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(copied)), "Caf\xE9 line");
  GlobalUnlock(copied);
  EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
  EXPECT_TRUE(CloseClipboard());
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr) << "reading needs the clipboard open";
  EXPECT_EQ(GetLastError(), DWORD(ERROR_CLIPBOARD_NOT_OPEN));
}

TEST_F(Controls, ButtonsCheckAndClick) {
  HWND check = make("Button", BS_AUTOCHECKBOX, 6, "&Check");
  SendMessageA(check, BM_CLICK, 0, 0);
  // The automatic style flips its own state on a click, in addition to notifying the parent.
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(count(6, BN_CLICKED), 1);
  HWND plain = make("Button", BS_CHECKBOX, 7, "Plain");
  SendMessageA(plain, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(plain, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "a plain check box leaves its state to the program";
  EXPECT_EQ(count(7, BN_CLICKED), 1);
  EnableWindow(plain, FALSE);
  SendMessageA(plain, BM_CLICK, 0, 0);
  // The count stays at 1 because a disabled button ignores the click.
  EXPECT_EQ(count(7, BN_CLICKED), 1);
  HWND push = make("Button", BS_PUSHBUTTON, 8, "Push");
  EXPECT_EQ(SendMessageA(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
  SendMessageA(push, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  // A dialog learns from this answer which button Enter presses, so a change of style has to show
  // in it.
  EXPECT_EQ(SendMessageA(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
}

TEST_F(Controls, ReportListViewItemsStatesAndHitTest) {
  HWND list = make("SysListView32", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 199, "", 300, 200);
  LVCOLUMNA column{LVCF_TEXT | LVCF_WIDTH, 0, 100, const_cast<LPSTR>("Name"), 0, 0};
  EXPECT_EQ(SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column)), 0);
  column.pszText = const_cast<LPSTR>("Size");
  column.cx = 60;
  SendMessageA(list, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&column));
  for (int i = 0; i < 3; ++i) {
    std::string name = "row" + std::to_string(i);
    // Inserting at index i appends, as i rows exist by then. The lParam is 100 + i, and the state
    // image is the first one.
    LVITEMA item{LVIF_TEXT | LVIF_PARAM | LVIF_STATE, i, 0, INDEXTOSTATEIMAGEMASK(1), LVIS_STATEIMAGEMASK, &name[0], 0, 0, 100 + i, 0};
    EXPECT_EQ(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), i);
    LVITEMA sub{};
    sub.iSubItem = 1;
    std::string size = std::to_string(i * 10);
    sub.pszText = &size[0];
    SendMessageA(list, LVM_SETITEMTEXTA, i, reinterpret_cast<LPARAM>(&sub));
  }
  EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_NE(GetDlgItem(list, 0), nullptr) << "the header is the list's child 0";
  char text[16];
  // Asks for row 2, column 1, where the loop stored 2 * 10.
  LVITEMA get{LVIF_TEXT, 2, 1, 0, 0, text, sizeof text, 0, 0, 0};
  SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&get));
  EXPECT_STREQ(text, "20");
  // Inserting rows may have sent notices of its own; they must not count below.
  received.clear();
  LVITEMA state{};
  state.state = state.stateMask = LVIS_SELECTED;
  SendMessageA(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
  EXPECT_EQ(count(199, LVN_ITEMCHANGING), 1);
  EXPECT_EQ(count(199, LVN_ITEMCHANGED), 1);
  // Selecting row 2 has to take the selection from row 1, which leaves a count of one.
  SendMessageA(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state));
  EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 2) << "single selection";
  EXPECT_EQ(SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
  // LVM_GETITEMRECT reads `left` on entry as the part of the row that is wanted, then overwrites
  // the rectangle.
  RECT bounds{LVIR_BOUNDS, 0, 0, 0}, label{LVIR_LABEL, 0, 0, 0};
  SendMessageA(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&bounds));
  SendMessageA(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&label));
  // The bounds span both columns, 100 + 60 = 160, while the label ends with the first one at 100.
  EXPECT_EQ(bounds.right, 160);
  EXPECT_EQ(label.right, 100);
  // x = 120 lies between 100 and 160, inside the second column; y is the middle of row 1.
  LVHITTESTINFO hit{{120, (bounds.top + bounds.bottom) / 2}, 0, -1, 0};
  EXPECT_EQ(SendMessageA(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 1);
  EXPECT_EQ(hit.iSubItem, 1);
  EXPECT_TRUE(hit.flags & LVHT_ONITEMLABEL);
  // Inside the control but to the right of the last column's end at 160, so no item is hit.
  hit.pt.x = 250;
  EXPECT_EQ(SendMessageA(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), -1);
  // The message answers with the previous mark, and -1 means that there was none.
  EXPECT_EQ(SendMessageA(list, LVM_SETSELECTIONMARK, 0, 2), -1);
  EXPECT_EQ(SendMessageA(list, LVM_GETSELECTIONMARK, 0, 0), 2);
}

TEST_F(Controls, ReportListViewScrollsToItsLastRowAndItsHeaderResizesColumns) {
  HWND list = make("SysListView32", LVS_REPORT | WS_BORDER, 12, "", 200, 120);
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = 80;
  column.pszText = const_cast<char*>("Name");
  SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  column.pszText = const_cast<char*>("City");
  SendMessageA(list, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&column));
  for (int i = 0; i < 3; ++i) {
    std::string text = "row " + std::to_string(i);
    LVITEMA item{LVIF_TEXT, i, 0, 0, 0, const_cast<char*>(text.c_str()), 0, 0, 0, 0};
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
  // The two columns take 160 of a box 200 wide, and three rows fit its height, so neither bar is
  // needed.
  EXPECT_FALSE(GetWindowLongA(list, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) << "everything fits";
  for (int i = 3; i < 40; ++i) {
    std::string text = "row " + std::to_string(i);
    LVITEMA item{LVIF_TEXT, i, 0, 0, 0, const_cast<char*>(text.c_str()), 0, 0, 0, 0};
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
  EXPECT_TRUE(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL);
  int perPage = static_cast<int>(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0));
  ASSERT_GT(perPage, 1);
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(list, SB_VERT, &info);
  EXPECT_EQ(info.nMax, 39);

  // Page Down from the first row walks the focus to the last row, the view following it.
  LVITEMA focus{};
  focus.stateMask = focus.state = LVIS_FOCUSED | LVIS_SELECTED;
  SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&focus));
  // The limit of 40 presses ends the loop even if the focus fails to move, and the check after it
  // then reports the failure.
  for (int press = 0; press < 40 && !(SendMessageA(list, LVM_GETITEMSTATE, 39, LVIS_FOCUSED) & LVIS_FOCUSED); ++press)
    SendMessageA(list, WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_TRUE(SendMessageA(list, LVM_GETITEMSTATE, 39, LVIS_FOCUSED) & LVIS_FOCUSED);
  // The notice carries the key's flags: Page Down's extended scan code 0x151.
  SendMessageA(list, WM_KEYDOWN, VK_NEXT, MAKELPARAM(1, 0x151));
  EXPECT_EQ(lastListKeyFlags, 0x151u);
  // With the last of 40 rows at the bottom, the first visible one is 40 less a page.
  EXPECT_EQ(SendMessageA(list, LVM_GETTOPINDEX, 0, 0), 40 - perPage);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 40 - perPage);
  SendMessageA(list, WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(SendMessageA(list, LVM_GETTOPINDEX, 0, 0), 0);
  SendMessageA(list, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
  EXPECT_EQ(SendMessageA(list, LVM_GETTOPINDEX, 0, 0), 3);

  // Dragging the first column's divider in the header widens it; the columns then pass the box.
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  ASSERT_NE(header, nullptr);
  // The press must land on the divider at x = 80, the first column's right edge. Moving 110 to the
  // right gives 80 + 110 = 190.
  SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(80, 5));
  SendMessageA(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(190, 5));
  SendMessageA(header, WM_LBUTTONUP, 0, MAKELPARAM(190, 5));
  EXPECT_EQ(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0), 190);
  EXPECT_EQ(count(0, HDN_ENDTRACKA), 1) << "the header's notification reaches the list's parent under the header's id";
  // The columns now take 190 + 80 = 270, more than the box's 200.
  EXPECT_TRUE(GetWindowLongA(list, GWL_STYLE) & WS_HSCROLL);
  SendMessageA(list, WM_HSCROLL, SB_PAGERIGHT, 0);
  EXPECT_GT(GetScrollPos(list, SB_HORZ), 0);
}

TEST_F(Controls, OwnerDrawnListViewDrawsEachRowInItsBounds) {
  std::vector<DRAWITEMSTRUCT> drawn;
  // Set before the list is made, so that its first drawing is recorded too.
  draws = &drawn;
  HWND list = make("SysListView32", LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS, 199, "", 300, 200);
  LVCOLUMNA column{LVCF_WIDTH, 0, 80, nullptr, 0, 0};
  SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  SendMessageA(list, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&column));
  for (int i = 0; i < 2; ++i) {
    LVITEMA item{LVIF_PARAM, i, 0, 0, 0, nullptr, 0, 0, 50 + i, 0};
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
  LVITEMA state{};
  state.state = state.stateMask = LVIS_SELECTED;
  SendMessageA(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
  RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Cleared before the assertion below, which returns at once on failure and would leave the
  // global pointing at a dead local vector.
  draws = nullptr;
  ASSERT_GE(drawn.size(), 2u);
  // Rows are drawn from the top down, so the last record is that of row 1, the selected one.
  const DRAWITEMSTRUCT& second = drawn[drawn.size() - 1];
  EXPECT_EQ(second.CtlType, UINT(ODT_LISTVIEW));
  EXPECT_EQ(second.itemID, 1u);
  // The lParam given on insertion, 50 + 1, reaches the parent as itemData.
  EXPECT_EQ(second.itemData, ULONG_PTR(51));
  EXPECT_TRUE(second.itemState & ODS_SELECTED);
  RECT bounds{LVIR_BOUNDS, 0, 0, 0};
  SendMessageA(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&bounds));
  EXPECT_TRUE(EqualRect(&second.rcItem, &bounds));
  EXPECT_EQ(bounds.bottom - bounds.top, 18) << "the row height the parent measured";
  EXPECT_EQ(bounds.right, 160);
}

TEST_F(Controls, ImageListDrawsMaskedImagesTransparently) {
  HDC screen = GetDC(nullptr);
  HDC hdc = CreateCompatibleDC(screen);
  HBITMAP strip = CreateCompatibleBitmap(hdc, 8, 4);
  HGDIOBJ old = SelectObject(hdc, strip);
  // The strip holds two images of 4 by 4. The two leftmost columns are green and the rest is
  // magenta, so the first image is half green and the second one wholly masked.
  RECT all{0, 0, 8, 4}, left{0, 0, 2, 4};
  HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255)), green = CreateSolidBrush(RGB(0, 128, 0));
  FillRect(hdc, &all, magenta);
  FillRect(hdc, &left, green);
  // A bitmap can be selected into one device context at a time, so the strip is released before
  // the image list works with it.
  SelectObject(hdc, old);
  HIMAGELIST images = ImageList_Create(4, 4, ILC_COLOR24 | ILC_MASK, 2, 0);
  // The answer is the index of the first image added; a width of 8 yields 8 / 4 = 2 images.
  EXPECT_EQ(ImageList_AddMasked(images, strip, RGB(255, 0, 255)), 0);
  EXPECT_EQ(ImageList_GetImageCount(images), 2);
  HBITMAP target = CreateCompatibleBitmap(hdc, 10, 10);
  SelectObject(hdc, target);
  RECT whole{0, 0, 10, 10};
  FillRect(hdc, &whole, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ImageList_Draw(images, 0, hdc, 2, 2, ILD_TRANSPARENT);
  // The image is drawn at (2, 2), so this is its green corner. The pixel at x = 5 below is the
  // image's column 3, which is magenta and so left out.
  EXPECT_EQ(GetPixel(hdc, 2, 2), RGB(0, 128, 0));
  EXPECT_EQ(GetPixel(hdc, 5, 2), RGB(255, 255, 255)) << "the mask colour shows what is underneath";
  // Takes the target out of the device context, as a bitmap that is still selected can't be
  // deleted.
  SelectObject(hdc, old);
  ImageList_Destroy(images);
  EXPECT_FALSE(ImageList_Destroy(images));
  for (HGDIOBJ o : {static_cast<HGDIOBJ>(strip), static_cast<HGDIOBJ>(target), static_cast<HGDIOBJ>(magenta), static_cast<HGDIOBJ>(green)})
    DeleteObject(o);
  DeleteDC(hdc);
  ReleaseDC(nullptr, screen);
}

TEST_F(Controls, ProgressTabAndSpin) {
  HWND progress = make(PROGRESS_CLASSA, 0, 10);
  // The answer is the previous range, here the default 0 to 100.
  EXPECT_EQ(SendMessageA(progress, PBM_SETRANGE32, 0, 1000), MAKELONG(0, 100));
  SendMessageA(progress, PBM_SETPOS, 1500, 0);
  EXPECT_EQ(SendMessageA(progress, PBM_GETPOS, 0, 0), 1000) << "positions are clamped to the range";

  HWND tab = make(WC_TABCONTROLA, 0, 11);
  for (const char* name : {"First", "Second"}) {
    TCITEMA item{TCIF_TEXT, 0, 0, const_cast<LPSTR>(name), 0, -1, 0};
    // An index past the end appends, so the tabs keep the order of the loop.
    SendMessageA(tab, TCM_INSERTITEMA, 9, reinterpret_cast<LPARAM>(&item));
  }
  EXPECT_EQ(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0), 2);
  RECT second;
  SendMessageA(tab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
  // The point comes from the tab's own rectangle, as its width depends on the font. The change is
  // asked about first and reported after, one notice for each.
  SendMessageA(tab, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(second.left + 2, second.top + 2));
  EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(count(11, TCN_SELCHANGING), 1);
  EXPECT_EQ(count(11, TCN_SELCHANGE), 1);

  HWND buddy = make("Edit", 0, 12, "5");
  HWND spin = make(UPDOWN_CLASSA, UDS_SETBUDDYINT | UDS_ALIGNRIGHT, 13, "", 16, 20);
  SendMessageA(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
  SendMessageA(spin, UDM_SETRANGE32, 0, 10);
  SendMessageA(spin, UDM_SETPOS32, 0, 5);
  // y = 1 is in the upper half of the 20 high control, the up arrow, so 5 becomes 6 in both the
  // control and its buddy.
  SendMessageA(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 1));
  EXPECT_EQ(textOf(buddy), "6");
  EXPECT_EQ(count(13, UDN_DELTAPOS), 1);
  // The control takes its position from the buddy's text before it steps. Had it kept its own 6,
  // the click would give 7 and not 10.
  SetWindowTextA(buddy, "10");
  SendMessageA(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 1));
  EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, 0), 10) << "the top of the range holds";
}

TEST_F(Controls, StaticNotifiesOnlyWithSsNotify) {
  HWND quiet = make("Static", SS_LEFT, 20, "text");
  HWND link = make("Static", SS_LEFT | SS_NOTIFY, 21, "link");
  // The message is sent straight to the control, past any hit testing, so what is tested is the
  // control's own decision to notify.
  SendMessageA(quiet, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(count(20, STN_CLICKED), 0);
  EXPECT_EQ(count(21, STN_CLICKED), 1);
  // With this answer the system offers a real click to the window beneath, so a plain label
  // doesn't block the mouse.
  EXPECT_EQ(SendMessageA(quiet, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
  EXPECT_EQ(SendMessageA(link, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

}  // namespace
