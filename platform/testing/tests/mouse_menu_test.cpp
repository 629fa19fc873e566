// The driver's mouse follows the capture, and it answers popup menus.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui_driver.h"
#include "windows.h"

namespace {

std::vector<UINT>* seen = nullptr;

LRESULT CALLBACK capturingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (seen && (message == WM_SETCURSOR || message == WM_MOUSEMOVE || message == WM_COMMAND)) seen->push_back(message);
  if (message == WM_MOUSEMOVE && !GetCapture()) SetCapture(hwnd);  // as a hover link does
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST(DriverMouse, MovesGoToTheCapturingWindow) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = capturingProc;
  wc.lpszClassName = "HoverProbe";
  RegisterClassA(&wc);
  HWND top = CreateWindowExA(0, "HoverProbe", "top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  HWND link = CreateWindowExA(0, "HoverProbe", "link", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, top, nullptr, nullptr, nullptr);
  std::vector<UINT> messages;
  seen = &messages;
  uitest::Driver driver;
  driver.moveMouse(link, POINT{5, 5});
  EXPECT_EQ(GetCapture(), link);
  // The link is asked for the cursor, and its default procedure asks the parent first.
  EXPECT_EQ(messages, (std::vector<UINT>{WM_SETCURSOR, WM_SETCURSOR, WM_MOUSEMOVE}));
  messages.clear();
  driver.moveMouse(top, POINT{150, 80});  // outside the link: the captured link still hears it
  EXPECT_EQ(messages, (std::vector<UINT>{WM_MOUSEMOVE}));
  ReleaseCapture();

  HMENU popup = CreatePopupMenu();
  AppendMenuA(popup, MF_STRING, 40, "&Copy");
  AppendMenuA(popup, MF_STRING | MF_GRAYED, 41, "&Paste");
  driver.answerNextPopupMenu([](HMENU menu) { return GetMenuItemID(menu, 0); });
  messages.clear();
  EXPECT_TRUE(TrackPopupMenu(popup, TPM_RIGHTBUTTON, 0, 0, 0, top, nullptr));
  driver.runUntilIdle();
  EXPECT_EQ(messages, (std::vector<UINT>{WM_COMMAND}));
  driver.answerNextPopupMenu([](HMENU) { return 41u; });
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, top, nullptr), 0) << "a grayed item cannot be chosen";
  EXPECT_NONFATAL_FAILURE(TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, top, nullptr), "unexpected popup menu");
  DestroyMenu(popup);
  seen = nullptr;
  DestroyWindow(top);
  UnregisterClassA("HoverProbe", nullptr);
}

}  // namespace
