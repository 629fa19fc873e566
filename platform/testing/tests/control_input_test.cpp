// The standard controls as a user meets them through the driver: a dialog opens with its first
// edit's text selected, a multi-line edit scrolls (its scroll bar, the wheel, the page keys) and
// keeps the caret in view, paints its selection and its caret, a list view with more rows than
// fit reaches its last row by its scroll bar and by Page Down, bordered controls wear the
// sunken edge, and the selected tab joins its page.
#include <gtest/gtest.h>
#include <cairo.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "control_gallery_resources.h"
#include "data/control_gallery.h"
#include "ui_driver.h"
#include "windows.h"

namespace {

void fillRows(HWND list, int count) {
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = 120;
  column.pszText = const_cast<char*>("Record");
  SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  for (int i = 0; i < count; ++i) {
    std::string text = "Record " + std::to_string(i);
    LVITEMA item{LVIF_TEXT, i, 0, 0, 0, const_cast<char*>(text.c_str()), 0, 0, 0, 0};
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
}

INT_PTR CALLBACK galleryProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      SetDlgItemTextA(dialog, IDC_KEY, "SMITH");
      fillRows(GetDlgItem(dialog, IDC_ROWS), 40);
      HWND pages = GetDlgItem(dialog, IDC_PAGES);
      const char* titles[] = {"General", "Fields", "Output"};
      for (int i = 0; i < 3; ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(titles[i]);
        SendMessageA(pages, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
      }
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

std::string temporaryPath(const char* name) {
  const char* dir = getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/" + name + "-" + std::to_string(getpid()) + ".png";
}

DWORD selectionOf(HWND edit) {
  DWORD start = 0, end = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return MAKELONG(start, end);
}

int firstVisible(HWND edit) { return static_cast<int>(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0)); }

// The pixel of a picture at a point of a window, as 0xRRGGBB.
struct Picture {
  cairo_surface_t* surface;
  RECT window;
  explicit Picture(const std::string& path, HWND top) : surface(cairo_image_surface_create_from_png(path.c_str())) {
    GetWindowRect(top, &window);
  }
  ~Picture() { cairo_surface_destroy(surface); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  unsigned at(HWND control, POINT client) const {
    ClientToScreen(control, &client);
    const unsigned char* p = cairo_image_surface_get_data(surface) + (client.y - window.top) * cairo_image_surface_get_stride(surface) +
                             (client.x - window.left) * 4;
    return unsigned(p[2]) << 16 | unsigned(p[1]) << 8 | p[0];
  }
};

unsigned rgbOf(COLORREF c) { return unsigned(GetRValue(c)) << 16 | unsigned(GetGValue(c)) << 8 | GetBValue(c); }

class ControlInput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { register_control_gallery_resources(); }
  HWND open() {
    HWND dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_GALLERY), nullptr, galleryProc, 0);
    ShowWindow(dialog, SW_SHOW);
    driver.runUntilIdle();
    return dialog;
  }
  uitest::Driver driver;
};

TEST_F(ControlInput, ADialogOpensWithItsFirstEditsTextSelected) {
  bool answered = false;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    HWND key = GetDlgItem(info.dialog, IDC_KEY);
    EXPECT_EQ(GetFocus(), key);
    EXPECT_EQ(selectionOf(key), MAKELONG(0, 5)) << "typing replaces the whole text";
    d.pressKey(VK_ESCAPE);
    answered = true;
  });
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_GALLERY), nullptr, galleryProc, 0), IDCANCEL);
  EXPECT_TRUE(answered);

  // A dialog created hidden selects the text when it is shown and takes the focus.
  HWND dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_GALLERY), nullptr, galleryProc, 0);
  HWND key = GetDlgItem(dialog, IDC_KEY);
  ShowWindow(dialog, SW_SHOW);
  driver.runUntilIdle();
  EXPECT_EQ(GetFocus(), key);
  EXPECT_EQ(selectionOf(key), MAKELONG(0, 5));
  ASSERT_TRUE(driver.type(key, "JONES"));
  char text[16] = "";
  GetWindowTextA(key, text, sizeof text);
  EXPECT_STREQ(text, "JONES");
  DestroyWindow(dialog);
}

TEST_F(ControlInput, BorderedControlsWearTheSunkenEdge) {
  HWND dialog = open();
  for (int id : {IDC_KEY, IDC_NOTES, IDC_ROWS}) {
    LONG style = GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE), exStyle = GetWindowLongA(GetDlgItem(dialog, id), GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_CLIENTEDGE) << id;
    EXPECT_FALSE(style & WS_BORDER) << id << ": the edge replaces the line";
  }
  DestroyWindow(dialog);
}

TEST_F(ControlInput, AMultiLineEditScrollsAndKeepsItsCaretInView) {
  HWND dialog = open();
  HWND notes = GetDlgItem(dialog, IDC_NOTES);
  std::string typed;
  for (int i = 1; i <= 12; ++i) typed += "Line " + std::to_string(i) + (i < 12 ? "\r" : "");
  ASSERT_TRUE(driver.type(notes, typed));
  EXPECT_EQ(SendMessageA(notes, EM_GETLINECOUNT, 0, 0), 12);
  int top = firstVisible(notes);
  EXPECT_GT(top, 0) << "the view followed the caret down";
  RECT client;
  GetClientRect(notes, &client);
  POINT caret{};
  ASSERT_TRUE(GetCaretPos(&caret));
  EXPECT_GE(caret.y, 0);
  EXPECT_LT(caret.y, client.bottom) << "the caret stands in view";
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(notes, SB_VERT, &info);
  EXPECT_EQ(info.nMax, 11);
  EXPECT_EQ(info.nPos, top);
  int view = static_cast<int>(info.nPage);
  EXPECT_EQ(top, 12 - view);

  // The scroll bar's up arrow, clicked where it is on the screen.
  RECT r;
  GetWindowRect(notes, &r);
  POINT upArrow{r.right - 2 - 8, r.top + 2 + 8}, downArrow{r.right - 2 - 8, r.bottom - 2 - 8};
  driver.clickAtScreen(upArrow);
  EXPECT_EQ(firstVisible(notes), top - 1);
  driver.clickAtScreen(downArrow);
  driver.clickAtScreen(downArrow);
  EXPECT_EQ(firstVisible(notes), top) << "never past the last line";

  // The wheel: three lines a notch.
  driver.turnWheel(notes, 1);
  EXPECT_EQ(firstVisible(notes), std::max(0, top - 3));
  // EM_LINESCROLL, as a program scrolls.
  SendMessageA(notes, EM_LINESCROLL, 0, 100);
  EXPECT_EQ(firstVisible(notes), top);
  SendMessageA(notes, EM_LINESCROLL, 0, -100);
  EXPECT_EQ(firstVisible(notes), 0);

  // Keys: Ctrl+Home takes the caret and the view to the start, Page Down a page on.
  driver.pressKey(VK_END, false, true);
  driver.pressKey(VK_HOME, false, true);
  EXPECT_EQ(selectionOf(notes), MAKELONG(0, 0));
  EXPECT_EQ(firstVisible(notes), 0);
  driver.pressKey(VK_NEXT);
  EXPECT_EQ(SendMessageA(notes, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), view);
  EXPECT_EQ(firstVisible(notes), std::min(view, 12 - view));
  driver.pressKey(VK_PRIOR);
  EXPECT_EQ(firstVisible(notes), 0);
  EXPECT_EQ(SendMessageA(notes, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 0);

  // A click on the third line in view puts the caret there.
  int lineHeight = client.bottom / view;
  ASSERT_TRUE(driver.clickAt(notes, POINT{3, 1 + 2 * lineHeight + lineHeight / 2}));
  EXPECT_EQ(SendMessageA(notes, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 2);
  DestroyWindow(dialog);
}

TEST_F(ControlInput, AMultiLineEditWrapsAtItsWidthAndCountsTheLinesShown) {
  HWND dialog = open();
  HWND notes = GetDlgItem(dialog, IDC_NOTES);
  const char* text = "The quick brown fox jumps over the lazy dog near the riverbank at dawn";
  SetWindowTextA(notes, text);
  int lines = static_cast<int>(SendMessageA(notes, EM_GETLINECOUNT, 0, 0));
  EXPECT_GT(lines, 1);
  // Lines break after a space: every shown line but the first starts a word.
  for (int i = 1; i < lines; ++i) {
    LRESULT start = SendMessageA(notes, EM_LINEINDEX, i, 0);
    ASSERT_GT(start, 0);
    EXPECT_EQ(text[start - 1], ' ') << "line " << i;
    EXPECT_NE(text[start], ' ') << "line " << i;
  }
  // Ctrl+End goes to the last shown line.
  SetFocus(notes);
  driver.pressKey(VK_END, false, true);
  EXPECT_EQ(SendMessageA(notes, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), lines - 1);
  DestroyWindow(dialog);
}

TEST_F(ControlInput, TheEditPaintsItsSelectionAndItsBlinkingCaret) {
  HWND dialog = open();
  HWND notes = GetDlgItem(dialog, IDC_NOTES);
  ASSERT_TRUE(driver.type(notes, "First line\rSecond line\rThird"));
  SendMessageA(notes, EM_SETSEL, 6, 18);  // "line\r\nSecond" across two lines
  std::string path = temporaryPath("edit-selection");
  ASSERT_TRUE(driver.renderToPng(dialog, path));
  int height = 0;
  {
    HDC hdc = GetDC(notes);
    HGDIOBJ old = SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessageA(notes, WM_GETFONT, 0, 0)));
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    height = tm.tmHeight;
    SelectObject(hdc, old);
    ReleaseDC(notes, hdc);
  }
  unsigned highlight = rgbOf(GetSysColor(COLOR_HIGHLIGHT)), window = rgbOf(GetSysColor(COLOR_WINDOW));
  POINT caret{};
  GetCaretPos(&caret);
  {
    Picture picture(path, dialog);
    // The band covers the end of the first line and the start of the second, not the third.
    auto highlighted = [&](int line) {
      int count = 0;
      for (int x = 2; x < 100; ++x) count += picture.at(notes, POINT{x, 1 + line * height + 1}) == highlight;
      return count;
    };
    EXPECT_GT(highlighted(0), 5);
    EXPECT_GT(highlighted(1), 5);
    EXPECT_EQ(highlighted(2), 0);
    EXPECT_EQ(picture.at(notes, POINT{caret.x, caret.y + height / 2}), 0u) << "the caret is drawn lit at first";
    EXPECT_EQ(picture.at(notes, POINT{100, 1 + 2 * height + 2}), window);
  }
  // A blink later it is out, and the next one lights it again.
  UINT blink = GetCaretBlinkTime();
  // One blink and not two: the second is due long after the queue has run.
  SetCaretBlinkTime(150);
  SendMessageA(notes, EM_SETSEL, 0, 0);
  GetCaretPos(&caret);
  usleep(200 * 1000);
  driver.runUntilIdle();
  if (!getenv("VANTREL_KEEP_PICTURES")) unlink(path.c_str());
  path = temporaryPath("edit-caret-out");
  ASSERT_TRUE(driver.renderToPng(dialog, path));
  {
    Picture picture(path, dialog);
    EXPECT_NE(picture.at(notes, POINT{caret.x, caret.y + height / 2}), 0u) << "the caret blinked out";
  }
  SetCaretBlinkTime(blink);
  // Without the focus, no caret.
  SetFocus(GetDlgItem(dialog, IDC_KEY));
  EXPECT_EQ(GetCaretPos(&caret), TRUE) << "the single-line edit owns the caret now";
  if (!getenv("VANTREL_KEEP_PICTURES")) unlink(path.c_str());
  DestroyWindow(dialog);
}

TEST_F(ControlInput, AListViewReachesItsLastRowByItsScrollBarAndByPageDown) {
  HWND dialog = open();
  HWND list = GetDlgItem(dialog, IDC_ROWS);
  int perPage = static_cast<int>(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0));
  ASSERT_GT(perPage, 1);
  ASSERT_LT(perPage, 40);
  auto lastInView = [&] { return static_cast<int>(SendMessageA(list, LVM_GETTOPINDEX, 0, 0)) + perPage - 1; };
  EXPECT_LT(lastInView(), 39);

  // By mouse: clicks on the track below the thumb page down, as far as the last row.
  RECT r;
  GetWindowRect(list, &r);
  POINT track{r.right - 2 - 8, r.bottom - 2 - 17 - 3};
  int clicks = 0;
  for (; clicks < 40 && lastInView() < 39; ++clicks) driver.clickAtScreen(track);
  EXPECT_EQ(lastInView(), 39) << "after " << clicks << " clicks";
  EXPECT_LT(clicks, 40);
  // A click on the last row in view selects row 39.
  RECT row{};
  row.left = LVIR_BOUNDS;
  SendMessageA(list, LVM_GETITEMRECT, 39, reinterpret_cast<LPARAM>(&row));
  ASSERT_TRUE(driver.clickAt(list, POINT{20, (row.top + row.bottom) / 2}));
  EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 39);

  // By keys: from the first row, Page Down walks to the last.
  driver.pressKey(VK_HOME);
  EXPECT_EQ(SendMessageA(list, LVM_GETTOPINDEX, 0, 0), 0);
  int presses = 0;
  for (; presses < 40 && SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) != 39; ++presses)
    driver.pressKey(VK_NEXT);
  EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 39);
  EXPECT_EQ(lastInView(), 39);
  DestroyWindow(dialog);
}

TEST_F(ControlInput, TheSelectedTabJoinsItsPage) {
  HWND dialog = open();
  HWND pages = GetDlgItem(dialog, IDC_PAGES);
  ASSERT_TRUE(driver.clickAt(pages, [&] {
    RECT second;
    SendMessageA(pages, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    return POINT{(second.left + second.right) / 2, (second.top + second.bottom) / 2};
  }()));
  EXPECT_EQ(SendMessageA(pages, TCM_GETCURSEL, 0, 0), 1);
  std::string path = temporaryPath("controls");
  ASSERT_TRUE(driver.renderToPng(dialog, path));
  RECT first, second, inside{};
  SendMessageA(pages, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
  SendMessageA(pages, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
  SendMessageA(pages, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&inside));
  {
    Picture picture(path, dialog);
    unsigned face = rgbOf(GetSysColor(COLOR_3DFACE)), light = rgbOf(GetSysColor(COLOR_3DHILIGHT));
    int pageTop = second.bottom + 1;  // the white line of the page's raised edge
    // Under the selected tab the page's top edge is gone; under the others it runs on.
    EXPECT_EQ(picture.at(pages, POINT{(second.left + second.right) / 2, pageTop}), face);
    EXPECT_EQ(picture.at(pages, POINT{(first.left + first.right) / 2, pageTop}), light);
  }
  if (!getenv("VANTREL_KEEP_PICTURES")) unlink(path.c_str());
  DestroyWindow(dialog);
}

}  // namespace
