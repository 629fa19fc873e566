// The connection to the display: which backend starts, the screen it reports, an X error, and a
// lost display.

#include "x11_desktop_fixture.h"

namespace {

using namespace desktop_test;

TEST_F(X11Desktop, AnXErrorDoesNotEndTheProgram) {
  HWND hwnd = frame("Erring", recordingProc);
  ASSERT_TRUE(play({pause(200)}));
  ::Window xid = xWindowTitled("Erring");
  ASSERT_NE(xid, 0u);
  // Another client destroys the window under the program's feet; moving it then fails on the server.
  XDestroyWindow(observer_, xid);
  XSync(observer_, False);
  ASSERT_TRUE(play({pause(100)}));
  MoveWindow(hwnd, 150, 120, 420, 320, TRUE);
  InvalidateRect(hwnd, nullptr, TRUE);
  ASSERT_TRUE(play({pause(200)}));
  EXPECT_TRUE(IsWindow(hwnd));
  // The program goes on showing its other windows.
  HWND other = frame("Still here", recordingProc);
  ASSERT_TRUE(play({pause(200)}));
  XSync(observer_, False);
  ::Window shown = xWindowTitled("Still here");
  ASSERT_NE(shown, 0u);
  expectScreenShowsPicture(observer_, shown, other);
}

TEST(DesktopScreen, TheScreenAndWorkAreaAreTheDisplays) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  pid_t server = startXvfb("1280x720x24");
  ASSERT_NE(server, 0);
  ASSERT_TRUE(win32::startDisplay());
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 720);
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  RECT whole{0, 0, 1280, 720};  // no window manager publishes a smaller one
  EXPECT_TRUE(EqualRect(&work, &whole));
  // A window maximized fills it, on the screen as in the layer.
  HWND hwnd = CreateWindowExA(0, "STATIC", "Big", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr, nullptr, nullptr, nullptr);
  ShowWindow(hwnd, SW_MAXIMIZE);
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.right - r.left, 1280);
  DestroyWindow(hwnd);
  win32::stopDisplay();
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
}

TEST(DesktopLost, ALostDisplayEndsTheProgramWithAMessage) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        pid_t server = startXvfb();
        if (!server || !win32::startDisplay()) _exit(2);
        HWND hwnd = CreateWindowExA(0, "STATIC", "Lost", WS_POPUP | WS_VISIBLE, 10, 10, 100, 50, nullptr, nullptr, nullptr, nullptr);
        (void)hwnd;
        kill(server, SIGKILL);
        waitpid(server, nullptr, 0);
        for (int i = 0; i < 200; ++i) {
          MSG msg;
          SetTimer(nullptr, 0, 10, nullptr);
          GetMessageA(&msg, nullptr, 0, 0);
          DispatchMessageA(&msg);
        }
        _exit(3);
      },
      ::testing::ExitedWithCode(1), "connection to the X display was lost");
}

// Choice ------------------------------------------------------------------------------------------

TEST(DisplayChoice, HeadlessWhenForcedOrWithoutADisplay) {
  setenv("VANTREL_DISPLAY", "headless", 1);
  setenv("DISPLAY", ":0", 1);
  EXPECT_FALSE(win32::startDisplay());
  EXPECT_EQ(win32::displayBackend(), nullptr);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  win32::stopDisplay();
  unsetenv("VANTREL_DISPLAY");
  unsetenv("DISPLAY");
  EXPECT_FALSE(win32::startDisplay());
  win32::stopDisplay();
}

}  // namespace
