// Top-level windows and the desktop: its close request, and moves, sizes and titles both ways.

#include "x11_desktop_fixture.h"

namespace {

using namespace desktop_test;

TEST_F(X11Desktop, TheCloseRequestOfTheDesktopArrivesAsTheCloseBoxCommand) {
  HWND hwnd = frame("Closing", recordingProc);
  ASSERT_TRUE(play({pause(200)}));
  ::Window xid = xWindowTitled("Closing");
  ASSERT_NE(xid, 0u);
  seen.clear();
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = xid;
  e.xclient.message_type = XInternAtom(observer_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(observer_, "WM_DELETE_WINDOW", False));
  XSendEvent(observer_, xid, False, NoEventMask, &e);
  XSync(observer_, False);
  ASSERT_TRUE(play({pause(200)}));
  std::vector<MSG> commands = seenOf(WM_SYSCOMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].hwnd, hwnd);
  EXPECT_EQ(commands[0].wParam & 0xFFF0, static_cast<WPARAM>(SC_CLOSE));
}

// A frame that keeps at least 300 x 200 pixels and counts its WM_SIZE messages.
int sizes = 0;
LRESULT CALLBACK limitedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETMINMAXINFO) {
    reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = POINT{300, 200};
    return 0;
  }
  if (message == WM_SIZE) ++sizes;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST_F(X11Desktop, MovesAndSizesByTheDesktopReachTheWindowWithinItsLimitsAndTitlesReachTheDesktop) {
  HWND hwnd = frame("Sized", limitedProc);
  ASSERT_TRUE(play({pause(200)}));
  ::Window xid = xWindowTitled("Sized");
  ASSERT_NE(xid, 0u);
  RECT before;
  GetWindowRect(hwnd, &before);
  sizes = 0;
  // Moved and made larger, as a window manager would on the user's drag.
  XMoveResizeWindow(observer_, xid, 200, 150, 500, 350);
  XSync(observer_, False);
  ASSERT_TRUE(play({pause(200)}));
  RECT after, client;
  GetWindowRect(hwnd, &after);
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  EXPECT_EQ(origin.x, 200);
  EXPECT_EQ(origin.y - GetSystemMetrics(SM_CYMENU), 150);
  EXPECT_EQ(client.right, 500);
  EXPECT_EQ(after.right - after.left, 500 + (before.right - before.left) - (400 - 8));
  EXPECT_GE(sizes, 1);
  // Too small: the window keeps its smallest size, and the desktop is told.
  XResizeWindow(observer_, xid, 100, 60);
  XSync(observer_, False);
  ASSERT_TRUE(play({pause(200)}));
  GetWindowRect(hwnd, &after);
  EXPECT_EQ(after.right - after.left, 300);
  EXPECT_EQ(after.bottom - after.top, 200);
  XWindowAttributes a;
  XSync(observer_, False);
  ASSERT_TRUE(XGetWindowAttributes(observer_, xid, &a));
  EXPECT_EQ(a.width, 300 - 8);
  SetWindowTextA(hwnd, "Renamed \xE9");
  ASSERT_TRUE(play({pause(100)}));
  XSync(observer_, False);
  XTextProperty name{};
  ASSERT_TRUE(XGetTextProperty(observer_, xid, &name, XInternAtom(observer_, "_NET_WM_NAME", False)));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name.value), name.nitems), "Renamed \xC3\xA9");
  XFree(name.value);
}

}  // namespace
