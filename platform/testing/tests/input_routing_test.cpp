// The window layer's input routing, driven at screen points and keys: clicks pass through group
// boxes and skip disabled controls, a list box's own scroll bar scrolls it, a caption's close
// box cancels a dialog, key messages carry their scan codes and repeat bits, and typed
// characters arrive as Windows-1252 bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/driver_dialogs.h"
#include "driver_dialogs_resources.h"
#include "ui_driver.h"
#include "user_input.h"
#include "windows.h"

namespace {

INT_PTR CALLBACK plainProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

INT_PTR CALLBACK endingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) EndDialog(dialog, LOWORD(wParam));
  return message == WM_INITDIALOG;
}

POINT centreOnScreen(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class InputRouting : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { register_driver_dialogs_resources(); }
  uitest::Driver driver;
};

TEST_F(InputRouting, ClicksPassThroughGroupBoxesAndSkipDisabledControls) {
  HWND dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_CUSTOMER), nullptr, plainProc, 0);
  ASSERT_NE(dialog, nullptr);
  ShowWindow(dialog, SW_SHOW);
  HWND doctor = GetDlgItem(dialog, IDC_TITLE_DR), ms = GetDlgItem(dialog, IDC_TITLE_MS);
  // The group box lies over its radio buttons, first in the template.
  EXPECT_EQ(WindowFromPoint(centreOnScreen(doctor)), doctor);
  ASSERT_TRUE(driver.click(doctor));
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_TITLE_DR), BST_CHECKED);
  EXPECT_EQ(GetFocus(), doctor);

  // Inside the group box but on none of its buttons, the point is the dialog's.
  RECT box;
  GetWindowRect(ms, &box);
  POINT between{box.left - 4, box.top + 2};
  EXPECT_EQ(WindowFromPoint(between), dialog);

  // A disabled control takes no click: the press lands on the dialog behind it.
  EnableWindow(ms, FALSE);
  EXPECT_EQ(WindowFromPoint(centreOnScreen(ms)), dialog);
  driver.clickAtScreen(centreOnScreen(ms));
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_TITLE_MS), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_TITLE_DR), BST_CHECKED);
  DestroyWindow(dialog);
}

TEST_F(InputRouting, AListBoxsOwnScrollBarScrollsIt) {
  HWND top = CreateWindowExA(0, "#32770", "Lists", WS_POPUP | WS_VISIBLE | WS_CAPTION, 100, 100, 240, 200, nullptr, nullptr,
                             nullptr, nullptr);
  HWND list = CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 10, 10, 150, 120, top,
                              nullptr, nullptr, nullptr);
  ASSERT_NE(list, nullptr);
  for (int i = 0; i < 40; ++i) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("Record " + std::to_string(i)).c_str()));
  driver.runUntilIdle();
  RECT r;
  GetWindowRect(list, &r);
  POINT downArrow{r.right - 1 - 8, r.bottom - 1 - 8}, upArrow{r.right - 1 - 8, r.top + 1 + 8};
  LRESULT hit = 0;
  EXPECT_EQ(win32::windowAtPoint(downArrow, &hit), list);
  EXPECT_EQ(hit, HTVSCROLL);
  driver.clickAtScreen(downArrow);
  driver.clickAtScreen(downArrow);
  EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 2);
  driver.clickAtScreen(upArrow);
  EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 1);

  // The thumb follows the mouse while it is held.
    POINT thumb{r.right - 1 - 8, r.top + 1 + 17 + 3};
  win32::mouseButton(win32::MouseButton::left, true, thumb);
  driver.runUntilIdle();
  win32::mouseMove(POINT{thumb.x + 30, thumb.y + 40});  // off the bar: the drag goes on
  driver.runUntilIdle();
  win32::mouseButton(win32::MouseButton::left, false, POINT{thumb.x + 30, thumb.y + 40});
  driver.runUntilIdle();
  EXPECT_GT(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 5) << "dragged down by a third of its track";
  EXPECT_EQ(win32::nonClientTracker(nullptr), nullptr) << "the release ends the drag";
  DestroyWindow(top);
}

TEST_F(InputRouting, ACaptionsCloseBoxCancelsTheDialog) {
  driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo& info) {
    RECT r;
    GetWindowRect(info.dialog, &r);
    // A modal frame is 3 pixels and the caption 18; the close box sits at its right end.
    POINT closeBox{r.right - 3 - 10, r.top + 3 + 9};
    LRESULT hit = 0;
    EXPECT_EQ(win32::windowAtPoint(closeBox, &hit), info.dialog);
    EXPECT_EQ(hit, HTCLOSE);
    d.clickAtScreen(closeBox);
  });
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_CUSTOMER), nullptr, endingProc, 0), IDCANCEL);
}

TEST_F(InputRouting, ADialogMovesByItsCaption) {
  HWND dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_CUSTOMER), nullptr, plainProc, 0);
  ShowWindow(dialog, SW_SHOW);
  RECT before;
  GetWindowRect(dialog, &before);
  POINT caption{before.left + 40, before.top + 3 + 9};
  LRESULT hit = 0;
  EXPECT_EQ(win32::windowAtPoint(caption, &hit), dialog);
  EXPECT_EQ(hit, HTCAPTION);
  win32::mouseButton(win32::MouseButton::left, true, caption);
  driver.runUntilIdle();
  win32::mouseMove(POINT{caption.x + 25, caption.y + 15});
  driver.runUntilIdle();
  win32::mouseButton(win32::MouseButton::left, false, POINT{caption.x + 25, caption.y + 15});
  driver.runUntilIdle();
  RECT after;
  GetWindowRect(dialog, &after);
  EXPECT_EQ(after.left - before.left, 25);
  EXPECT_EQ(after.top - before.top, 15);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  DestroyWindow(dialog);
}

std::vector<MSG>* heard = nullptr;

LRESULT CALLBACK probeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (heard && ((message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)))
    heard->push_back(MSG{hwnd, message, wParam, lParam, 0, {}});
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST_F(InputRouting, KeyMessagesCarryScanCodesAndRepeatsAndMouseMessagesTheirKind) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = probeProc;
  wc.lpszClassName = "InputProbe";
  wc.style = CS_DBLCLKS;
  RegisterClassA(&wc);
  wc.lpszClassName = "PlainProbe";
  wc.style = 0;
  RegisterClassA(&wc);
  HWND top = CreateWindowExA(0, "PlainProbe", "probe", WS_POPUP | WS_VISIBLE, 300, 300, 200, 100, nullptr, nullptr, nullptr, nullptr);
  HWND child = CreateWindowExA(0, "InputProbe", "", WS_CHILD | WS_VISIBLE, 10, 10, 80, 40, top, nullptr, nullptr, nullptr);
  SetFocus(child);
  std::vector<MSG> messages;
  heard = &messages;

  win32::keyEvent(VK_DOWN, true);
  win32::keyEvent(VK_DOWN, true);  // held: the key repeats
  win32::keyEvent(VK_DOWN, false);
  driver.runUntilIdle();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].message, UINT(WM_KEYDOWN));
  EXPECT_EQ((messages[0].lParam >> 16) & 0x1FF, 0x150) << "scan code 0x50 with the extended bit";
  EXPECT_EQ(messages[0].lParam & 0xFFFF, 1) << "repeat count";
  EXPECT_EQ((messages[0].lParam >> 30) & 1, 0) << "the key was up before";
  EXPECT_EQ((messages[1].lParam >> 30) & 1, 1) << "a repeat: the key was already down";
  EXPECT_EQ(messages[2].message, UINT(WM_KEYUP));
  EXPECT_EQ(static_cast<DWORD>(messages[2].lParam) >> 30, 3u);

  // Alt makes system keys; the wheel goes to the focus, and on to its parent.
  messages.clear();
  driver.pressKey('X', false, false, true);
  driver.turnWheel(child, -1);
  std::vector<UINT> kinds;
  for (const MSG& m : messages) kinds.push_back(m.message);
  EXPECT_EQ(kinds, (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP, WM_SYSKEYUP, WM_MOUSEWHEEL, WM_MOUSEWHEEL}));
  EXPECT_EQ(static_cast<SHORT>(HIWORD(messages.back().wParam)), -WHEEL_DELTA);

  // A class with CS_DBLCLKS hears a double click; one without hears two presses.
  messages.clear();
  driver.doubleClick(child);
  driver.doubleClick(top);
  kinds.clear();
  for (const MSG& m : messages)
    if (m.message != WM_MOUSEMOVE) kinds.push_back(m.message);
  EXPECT_EQ(kinds, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP,
                                       WM_LBUTTONDOWN, WM_LBUTTONUP}));
  heard = nullptr;
  DestroyWindow(top);
  UnregisterClassA("InputProbe", nullptr);
  UnregisterClassA("PlainProbe", nullptr);
}

TEST_F(InputRouting, TypedCharactersArriveAsWindows1252Bytes) {
  HWND dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_CUSTOMER), nullptr, plainProc, 0);
  ShowWindow(dialog, SW_SHOW);
  HWND name = GetDlgItem(dialog, IDC_NAME);
  SetWindowLongA(name, GWL_STYLE, GetWindowLongA(name, GWL_STYLE) & ~ES_UPPERCASE);
  ASSERT_TRUE(driver.type(name, "Caf\xE9 5\x80 & Co!"));
  char text[64] = "";
  GetWindowTextA(name, text, sizeof text);
  EXPECT_STREQ(text, "Caf\xE9 5\x80 & Co!");
  // A desktop's keysyms: the euro sign and a Latin-1 letter by their keysyms, a character
  // Windows-1252 lacks refused.
  SetWindowTextA(name, "");
  EXPECT_TRUE(win32::keysymEvent(0x20AC, true));
  EXPECT_TRUE(win32::keysymEvent(0x20AC, false));
  EXPECT_TRUE(win32::keysymEvent(0x00FC, true));
  EXPECT_TRUE(win32::keysymEvent(0x00FC, false));
  EXPECT_FALSE(win32::keysymEvent(0x01000416, true)) << "Cyrillic Zhe has no Windows-1252 byte";
  driver.runUntilIdle();
  GetWindowTextA(name, text, sizeof text);
  EXPECT_STREQ(text, "\x80\xFC");
  DestroyWindow(dialog);
}

}  // namespace
