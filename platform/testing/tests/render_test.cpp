// A dialog rendered to PNG shows its controls and their texts.
#include <gtest/gtest.h>
#include <cairo.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "data/driver_dialogs.h"
#include "driver_dialogs_resources.h"
#include "ui_driver.h"
#include "windows.h"

namespace {

// Renders dialogs and message boxes to PNG files, reads them back with cairo and judges them by
// the share of dark pixels where a text should or should not be. Control rectangles are taken on
// the screen and shifted by the window's corner to match the picture. The message box tests do
// their checks inside the answer given to the driver, since the box exists only while MessageBoxA
// is running. Pictures are deleted afterwards unless an environment variable keeps them.
INT_PTR CALLBACK plainProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) {
    SetDlgItemTextA(dialog, IDC_NAME, "SMITH");
    CheckRadioButton(dialog, IDC_TITLE_MR, IDC_TITLE_DR, IDC_TITLE_MS);
    return TRUE;
  }
  return FALSE;
}

// The process id in the name keeps test processes running side by side from overwriting each
// other's pictures.
std::string temporaryPath(const char* name) {
  const char* dir = getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/" + name + "-" + std::to_string(getpid()) + ".png";
}

// The share of dark pixels in a rectangle of the picture.
double darkShare(cairo_surface_t* s, RECT r) {
  int dark = 0, all = 0;
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (LONG y = r.top; y < r.bottom; ++y)
    for (LONG x = r.left; x < r.right; ++x) {
      // Rows are stride bytes apart, which may be more than width * 4, and a pixel takes 4 bytes.
      // Nothing is clipped here, so the rectangle must lie within the picture.
      const unsigned char* p = data + y * stride + x * 4;
      ++all;
      // All three colour bytes must be below 100, so a strong pure colour, such as a blue of 0, 0,
      // 255, does not count as dark.
      if (p[0] < 100 && p[1] < 100 && p[2] < 100) ++dark;
    }
  // An empty rectangle counts no pixels and gives 0 instead of dividing by zero.
  return all ? double(dark) / all : 0;
}

TEST(Render, DialogPictureShowsControlsAndTexts) {
  register_driver_dialogs_resources();
  HWND dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_CUSTOMER), nullptr, plainProc, 0);
  ASSERT_NE(dialog, nullptr);
  ShowWindow(dialog, SW_SHOW);
  uitest::Driver driver;
  std::string path = temporaryPath("customer");
  ASSERT_TRUE(driver.renderToPng(dialog, path));
  cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
  // Cairo reports a failed load through the status of the surface it returns, not through a null
  // pointer, so the status is checked before the pixels are read.
  ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
  RECT window;
  GetWindowRect(dialog, &window);
  EXPECT_EQ(cairo_image_surface_get_width(picture), window.right - window.left);
  EXPECT_EQ(cairo_image_surface_get_height(picture), window.bottom - window.top);
  auto onPicture = [&](HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    // The picture begins at the window's corner: a control at 130, 90 on the screen in a window at
    // 100, 50 is at 30, 40 in the picture.
    OffsetRect(&r, -window.left, -window.top);
    return r;
  };
  // Texts leave dark pixels where they are drawn; an empty area of the face leaves none.
  EXPECT_GT(darkShare(picture, onPicture(GetDlgItem(dialog, IDOK))), 0.03);
  EXPECT_GT(darkShare(picture, onPicture(GetDlgItem(dialog, IDC_NAME_LABEL))), 0.03);
  EXPECT_GT(darkShare(picture, onPicture(GetDlgItem(dialog, IDC_NAME))), 0.03);
  RECT empty = onPicture(GetDlgItem(dialog, IDC_MAILINGS));
  // Moved down by 30, the rectangle of the control becomes a sample of the bare face, so the
  // layout must keep that spot free.
  OffsetRect(&empty, 0, 30);
  EXPECT_LT(darkShare(picture, empty), 0.001);
  cairo_surface_destroy(picture);
  if (!getenv("VANTREL_KEEP_PICTURES")) unlink(path.c_str());
  DestroyWindow(dialog);
}

TEST(Render, MessageBoxPictureShowsItsTextAndButtons) {
  uitest::Driver driver;
  std::string path = temporaryPath("message-box");
  // Queued before MessageBoxA, which does not return until the box is answered; the driver calls
  // this from the box's own modal loop.
  driver.answerNextMessageBox([&](const uitest::DialogInfo& info) {
    EXPECT_TRUE(driver.renderToPng(info.dialog, path));
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
    RECT window, text, yes;
    GetWindowRect(info.dialog, &window);
    GetWindowRect(GetDlgItem(info.dialog, 0xFFFF), &text);
    GetWindowRect(GetDlgItem(info.dialog, IDYES), &yes);
    OffsetRect(&text, -window.left, -window.top);
    OffsetRect(&yes, -window.left, -window.top);
    EXPECT_GT(darkShare(picture, text), 0.03);
    EXPECT_GT(darkShare(picture, yes), 0.03);
    cairo_surface_destroy(picture);
    // The driver clicks the button with this id, and MessageBoxA then returns it.
    return IDYES;
  });
  EXPECT_EQ(MessageBoxA(nullptr, "Your file did NOT transfer sucessfully.\nDo want to retry?", "Warning", MB_YESNO | MB_ICONEXCLAMATION), IDYES);
  if (!getenv("VANTREL_KEEP_PICTURES")) unlink(path.c_str());
}

}  // namespace

namespace {

// A message box holds its whole text, drawn in its own font at its own width, and its icon
// at the icon's full size, above the buttons.
TEST(Render, MessageBoxesFitTheirTextAndIcon) {
  struct Case {
    const char* text;
    UINT type;
  } cases[] = {
      {"Saved.", MB_OK},
      {"The folder /srv/lists/shared/north is read-only: the list opens read-only and its settings are not kept.\n"
       "(OLE Failed on Create (0x80030005))",
       MB_OK | MB_ICONEXCLAMATION},
      {"Going back closes the list CUSTOMERS.\nClose it?", MB_YESNO | MB_ICONQUESTION},
      {"One\nTwo\nThree\nFour\nFive lines, the last one longer than the others by far, long enough to wrap in the "
       "box at the width it takes for its widest lines and more",
       MB_OKCANCEL | MB_ICONHAND},
  };
  uitest::Driver driver;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The answer runs within the MessageBoxA call of the same pass, so what it captures by
    // reference is still alive.
    driver.answerNextMessageBox([&](const uitest::DialogInfo& info) {
      HWND text = GetDlgItem(info.dialog, 0xFFFF), button = GetDlgItem(info.dialog, IDOK);
      // An MB_YESNO box has no OK button, so Yes stands in for the row of buttons.
      if (!button) button = GetDlgItem(info.dialog, IDYES);
      RECT client, area, buttonRect;
      GetClientRect(info.dialog, &client);
      GetClientRect(text, &area);
      GetWindowRect(button, &buttonRect);
      // A RECT is passed as two points, hence the 2; both corners move from screen to client
      // coordinates.
      MapWindowPoints(nullptr, info.dialog, reinterpret_cast<POINT*>(&buttonRect), 2);
      HDC dc = CreateCompatibleDC(nullptr);
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(text, WM_GETFONT, 0, 0)));
      // The width goes in as the limit to wrap at, and the height comes out. A single word wider
      // than the limit pushes the right edge beyond it, which the first check below catches.
      RECT needed{0, 0, area.right, 0};
      DrawTextA(dc, c.text, -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
      SelectObject(dc, old);
      DeleteDC(dc);
      EXPECT_LE(needed.right, area.right);
      EXPECT_LE(needed.bottom, area.bottom) << "every line shows";
      RECT textRect;
      GetWindowRect(text, &textRect);
      MapWindowPoints(nullptr, info.dialog, reinterpret_cast<POINT*>(&textRect), 2);
      EXPECT_LE(textRect.bottom, buttonRect.top);
      EXPECT_LE(textRect.right, client.right);
      EXPECT_LE(buttonRect.bottom, client.bottom);
      if (c.type & MB_ICONMASK) {
        HWND icon = GetDlgItem(info.dialog, 20);
        RECT iconRect;
        GetClientRect(icon, &iconRect);
        EXPECT_GE(iconRect.right, GetSystemMetrics(SM_CXICON));
        EXPECT_GE(iconRect.bottom, GetSystemMetrics(SM_CYICON));
      }
      // The index of the case, 0 to 3, gives each picture its own name.
      std::string picture = temporaryPath(("message-box-fit-" + std::to_string(&c - cases)).c_str());
      EXPECT_TRUE(driver.renderToPng(info.dialog, picture));
      if (!getenv("VANTREL_KEEP_PICTURES")) unlink(picture.c_str());
      // The driver clicks the button with the returned id, OK or Yes, which closes the box.
      return GetDlgCtrlID(button);
    });
    MessageBoxA(nullptr, c.text, "Message", c.type);
    // An answer still waiting would mean that no box came and none of the checks above ran.
    EXPECT_EQ(driver.pendingAnswers(), 0u);
  }
}

}  // namespace
