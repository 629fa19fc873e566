// Popups on a real X server: the menu bar's menus and tool tips, each a window of its own.

#include "x11_desktop_fixture.h"

namespace {

using namespace desktop_test;

// Menus -------------------------------------------------------------------------------------------

// The popups (override-redirect windows) the desktop shows, by their rectangles on the screen.
std::vector<RECT> viewablePopups(Display* observer) {
  std::vector<RECT> out;
  ::Window root = DefaultRootWindow(observer), parent, *children = nullptr;
  unsigned count = 0;
  XSync(observer, False);
  // Root's children are the top-level windows, so the positions read below are screen coordinates.
  XQueryTree(observer, root, &root, &parent, &children, &count);
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    // A window can vanish between the query and this call, which then gives 0 and the window is
    // passed over.
    if (XGetWindowAttributes(observer, children[i], &a) && a.override_redirect && a.map_state == IsViewable)
      out.push_back(RECT{a.x, a.y, a.x + a.width, a.y + a.height});
  }
  if (children) XFree(children);
  return out;
}

POINT fileTitleOf(HWND frameWindow) {
  POINT p{0, 0};
  ClientToScreen(frameWindow, &p);
  // The menu bar lies just above the client area. Half its height up is its middle: with a bar of
  // 20 pixels and a client top at 130, y is 120.
  return POINT{p.x + 14, p.y - GetSystemMetrics(SM_CYMENU) / 2};
}

RECT openPopup() {
  // Stays empty when no menu is shown, so IsRectEmpty is the callers' test for a closed menu.
  // #32768 is the window class of menus.
  RECT r{};
  HWND popup = FindWindowA("#32768", nullptr);
  if (popup && IsWindowVisible(popup)) GetWindowRect(popup, &r);
  return r;
}

TEST_F(X11Desktop, TheMenuBarOpensAsARealWindowByClickAndByAltF) {
  HWND hwnd = frame("Menus", recordingProc);
  seen.clear();
  RECT popup{};
  std::vector<RECT> shown;
  ASSERT_TRUE(play({
      pause(200),
      // By the mouse: the popup is a window of its own on the desktop; its first item is chosen.
      [&] { return clickAt(fileTitleOf(hwnd)); },
      pause(250),
      [&] {
        popup = openPopup();
        // Read while the menu is open, as the click returned below closes it.
        shown = viewablePopups(observer_);
        return clickAt(POINT{popup.left + 20, popup.top + 3 + 9});
      },
      pause(200),
      // By the keyboard: Alt+F opens it with its first item selected; Enter chooses it.
      [] { return xdotool("key alt+f"); },
      pause(200),
      [] { return xdotool("key Return"); },
      pause(200),
  }));
  EXPECT_FALSE(IsRectEmpty(&popup));
  // Exactly one X popup, and at the same place as the layer's menu window.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(EqualRect(&shown[0], &popup));
  std::vector<MSG> commands = seenOf(WM_COMMAND);
  // One command from the mouse and one from the keyboard.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(LOWORD(commands[0].wParam), ID_FILE_OPEN);
  EXPECT_EQ(LOWORD(commands[1].wParam), ID_FILE_OPEN);
}

TEST_F(X11Desktop, AGreyedItemCannotBeChosenAndEscapeOrAClickOutsideCloses) {
  HWND hwnd = frame("Greyed", recordingProc);
  seen.clear();
  // Each flag starts as the opposite of what is expected, so a step that was left out shows up as
  // a failure.
  bool openAfterGreyClick = false, openAfterEscape = true, openAfterOutside = true;
  int popupWindows = 0;
  ASSERT_TRUE(play({
      pause(200),
      [&] { return clickAt(fileTitleOf(hwnd)); },
      pause(250),
      [&] {
        RECT popup = openPopup();
        // The 6 is the 3 pixels that the clicks leave out at the top, taken at both edges. A popup
        // 60 high gives rows of 18 and a click at 3 + 18 + 9 = 30 below its top.
        int row = (popup.bottom - popup.top - 6) / 3;  // two items and a separator, about
        return clickAt(POINT{popup.left + 20, popup.top + 3 + row + row / 2});
      },
      pause(200),
      // Enter on the greyed item, which the click selected, chooses nothing either.
      [] { return xdotool("key Return"); },
      pause(100),
      [&] {
        RECT open = openPopup();
        openAfterGreyClick = !IsRectEmpty(&open);
        // One Escape closes the popup and the second leaves the menu bar, so the next click starts
        // from a closed menu.
        return xdotool("key Escape Escape");
      },
      pause(200),
      [&] {
        RECT open = openPopup();
        openAfterEscape = !IsRectEmpty(&open);
        return clickAt(fileTitleOf(hwnd));
      },
      pause(250),
      [&] { return clickAt(POINT{900, 700}); },  // outside the program
      pause(250),
      [&] {
        RECT open = openPopup();
        openAfterOutside = !IsRectEmpty(&open);
        // Asks the server too: the menu's X window must be gone, not only the layer's window
        // hidden.
        popupWindows = static_cast<int>(viewablePopups(observer_).size());
        return std::string();
      },
  }));
  EXPECT_TRUE(openAfterGreyClick);
  EXPECT_FALSE(openAfterEscape);
  EXPECT_FALSE(openAfterOutside);
  EXPECT_EQ(popupWindows, 0);
  EXPECT_TRUE(seenOf(WM_COMMAND).empty());
}

TEST_F(X11Desktop, AButtonShowsItsTipAfterAPauseAsAWindowOfItsOwn) {
  HWND hwnd = frame("Tips", recordingProc);
  HWND button = CreateWindowExA(0, "Button", "Go", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24, hwnd, nullptr, nullptr, nullptr);
  HWND tip = CreateWindowExA(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, hwnd, nullptr, nullptr, nullptr);
  ASSERT_NE(tip, nullptr);
  // TTF_IDISHWND makes the id field the button's window handle, and TTF_SUBCLASS lets the tip
  // watch the button's mouse messages itself, so the test need not relay them.
  TOOLINFOA tool{sizeof tool, TTF_IDISHWND | TTF_SUBCLASS, hwnd, reinterpret_cast<UINT_PTR>(button), {}, nullptr,
                 const_cast<LPSTR>("Open a list"), 0, nullptr};
  ASSERT_TRUE(SendMessageA(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool)));
  // 300 ms lies between the two looks below: the first comes right after the move, the second
  // after another 600 ms.
  SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 300);
  bool shownEarly = true, shown = false;
  RECT tipRect{};
  std::vector<RECT> popups;
  ASSERT_TRUE(play({
      pause(200),
      [&] {
        POINT p = centreOf(button);
        return xdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y));
      },
      [&] {
        // No pause stands before this step; waiting here would let the 300 ms run out and the tip
        // appear.
        shownEarly = IsWindowVisible(tip);
        return std::string("sleep 0.6");
      },
      [&] {
        shown = IsWindowVisible(tip);
        GetWindowRect(tip, &tipRect);
        popups = viewablePopups(observer_);
        return std::string();
      },
  }));
  EXPECT_FALSE(shownEarly);
  EXPECT_TRUE(shown);
  // The tip must be the one popup on the server, and have the same rectangle there as in the
  // layer.
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_TRUE(EqualRect(&popups[0], &tipRect));
}

}  // namespace
