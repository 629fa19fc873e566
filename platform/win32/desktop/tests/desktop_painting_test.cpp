// What the program paints reaches the screen of a real X server, also after being covered.

#include "x11_desktop_fixture.h"

namespace {

using namespace desktop_test;

TEST_F(X11Desktop, TheWindowShowsItsClientAreaAndMenuBarAsPaintedAlsoAfterBeingCovered) {
  HWND hwnd = frame("Shown", recordingProc);
  HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "Some text", WS_CHILD | WS_VISIBLE, 10, 10, 200, 22, hwnd, nullptr, nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(play({pause(300)}));
  XSync(observer_, False);
  ::Window xid = xWindowTitled("Shown");
  ASSERT_NE(xid, 0u);
  // The frame and caption are the window manager's: the X window starts at the menu bar.
  RECT rect, client;
  GetWindowRect(hwnd, &rect);
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  int x = 0, y = 0;
  ::Window child;
  XTranslateCoordinates(observer_, xid, DefaultRootWindow(observer_), 0, 0, &x, &y, &child);
  EXPECT_EQ(x, origin.x);
  EXPECT_EQ(y, origin.y - GetSystemMetrics(SM_CYMENU));
  expectScreenShowsPicture(observer_, xid, hwnd);

  // Another program's window covers part of it, then goes: the exposed part is copied back.
  XSetWindowAttributes a{};
  a.override_redirect = True;
  a.background_pixel = 0xFF00FF;
  ::Window cover = XCreateWindow(observer_, DefaultRootWindow(observer_), x + 20, y + 5, 150, 100, 0, CopyFromParent, InputOutput,
                                 CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
  XMapRaised(observer_, cover);
  XSync(observer_, False);
  ASSERT_TRUE(play({pause(150)}));
  XDestroyWindow(observer_, cover);
  XSync(observer_, False);
  ASSERT_TRUE(play({pause(300)}));
  expectScreenShowsPicture(observer_, xid, hwnd);

  // What is painted later reaches the screen before the thread waits.
  SetWindowTextA(edit, "Other text, longer");
  ASSERT_TRUE(play({pause(200)}));
  expectScreenShowsPicture(observer_, xid, hwnd);
}

TEST_F(X11Desktop, ThousandsOfPaintsRunAtFullSpeedAndTheLastReachesTheScreen) {
  HWND hwnd = frame("Gauge", recordingProc);
  HWND label = CreateWindowExA(0, "STATIC", "0", WS_CHILD | WS_VISIBLE, 10, 10, 200, 20, hwnd, nullptr, nullptr, nullptr);
  ASSERT_TRUE(play({pause(200)}));
  auto start = std::chrono::steady_clock::now();
  for (int i = 1; i <= 3000; ++i) {
    SetWindowTextA(label, std::to_string(i).c_str());
    UpdateWindow(label);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // Copying the whole window to the server each time would take far longer.
  EXPECT_LT(elapsed, 6000);
  ASSERT_TRUE(play({pause(200)}));
  XSync(observer_, False);
  expectScreenShowsPicture(observer_, xWindowTitled("Gauge"), hwnd);
}

}  // namespace
