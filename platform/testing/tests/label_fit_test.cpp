// Labels laid out in dialog units for Windows show whole: the font's base units and its text
// widths grow and shrink together.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "data/label_fit.h"
#include "label_fit_resources.h"
#include "ui_driver.h"
#include "windows.h"

namespace {

// Measures the texts of two controls in the font each one reports through WM_GETFONT and checks
// that they fit the client widths the dialog layout gave them. The dialog is also rendered to a
// picture on the way. A second test pins the stock system font at 16 high and 7 wide, both in its
// LOGFONT and as selected into a device context.
INT_PTR CALLBACK plainProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The width a control's text takes in the control's own font; a check box adds its box.
LONG textWidthIn(HWND control, bool checkBox) {
  char text[128];
  GetWindowTextA(control, text, sizeof text);
  HDC dc = GetDC(control);
  // The font has to be selected before measuring, or the extent would be that of whatever font the
  // device context came with; the old one goes back before the release.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)));
  SIZE size;
  GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  // A check box needs room beside its text: with a mark 13 wide, a text of 60 needs 77.
  return size.cx + (checkBox ? GetSystemMetrics(SM_CXMENUCHECK) + 4 : 0);
}

TEST(LabelFit, EveryLabelOfAWindowsLayoutShowsWhole) {
  register_label_fit_resources();
  HWND dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_LABEL_FIT), nullptr, plainProc, 0);
  ASSERT_NE(dialog, nullptr);
  ShowWindow(dialog, SW_SHOW);
  struct Case {
    int id;
    bool checkBox;
  };
  for (const Case& c : {Case{IDC_PERMIT_LABEL, false}, Case{IDC_SHOW_TIPS, true}}) {
    HWND control = GetDlgItem(dialog, c.id);
    RECT client;
    GetClientRect(control, &client);
    // A client rectangle starts at 0, so its right edge is its width; a text exactly as wide as
    // its control passes.
    EXPECT_LE(textWidthIn(control, c.checkBox), client.right) << "control " << c.id;
  }
  uitest::Driver driver;
  const char* dir = getenv("TMPDIR");
  std::string path = std::string(dir ? dir : "/tmp") + "/label-fit-" + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(driver.renderToPng(dialog, path));
  if (!getenv("VANTREL_KEEP_PICTURES")) unlink(path.c_str());
  DestroyWindow(dialog);
}

TEST(LabelFit, TheSystemFontIsSixteenBySeven) {
  LOGFONTA font{};
  ASSERT_EQ(GetObjectA(GetStockObject(SYSTEM_FONT), sizeof font, &font), int(sizeof font));
  EXPECT_EQ(font.lfHeight, 16);
  EXPECT_EQ(font.lfWidth, 7);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  TEXTMETRICA tm;
  ASSERT_TRUE(GetTextMetricsA(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmAveCharWidth, 7);
  SelectObject(dc, old);
  DeleteDC(dc);
}

}  // namespace
