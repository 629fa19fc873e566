// Keys and the mouse from a real X server: repeats, double clicks, the wheel, focus and the lock
// keys, and the pointer leaving the program.

#include "x11_desktop_fixture.h"

namespace {

using namespace desktop_test;

// Sends keys, clicks, wheel turns, focus changes and pointer moves through the X server and
// compares the window messages that result. Small window procedures note what they get in global
// vectors, which outlive a test, so each test empties the one it uses before its script runs. The
// input comes from xdotool or from observer_, and the checks follow when play() has worked off the
// steps and the program's loop has handled the events.
TEST_F(X11Desktop, AHeldTabRepeatsWithThePreviousStateBit) {
  HWND hwnd = frame("Keys", recordingProc);
  SetFocus(hwnd);
  seen.clear();
  // Repeats start after 200 ms and then come 25 a second, so a key held for 0.7 s gives about (700
  // - 200) / 40 = 12 of them; the test asks for only three downs in all.
  ASSERT_EQ(runNow("xset r rate 200 25"), 0);
  ASSERT_TRUE(play({pause(300), [] { return xdotool("keydown Tab sleep 0.7 keyup Tab"); }, pause(200)}));
  std::vector<MSG> downs = seenOf(WM_KEYDOWN), ups = seenOf(WM_KEYUP);
  ASSERT_GE(downs.size(), 3u);
  EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(VK_TAB));
  // Repeat count 1 in the low word and scan code 0x0F, Tab, above it; bit 30 is clear because the
  // key was up before.
  EXPECT_EQ(static_cast<DWORD>(downs[0].lParam), 0x000F0001u);
  // 0x40000000 is bit 30: the key was already down.
  for (size_t i = 1; i < downs.size(); ++i) EXPECT_EQ(static_cast<DWORD>(downs[i].lParam), 0x400F0001u) << i;
  // X reports a repeat as a release and a press, and those releases must not come through as
  // WM_KEYUP.
  ASSERT_EQ(ups.size(), 1u);
  // Bits 30 and 31 together: the key was down and is now going up.
  EXPECT_EQ(static_cast<DWORD>(ups[0].lParam), 0xC00F0001u);
}

std::vector<UINT> clicks;
LRESULT CALLBACK clickProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_LBUTTONUP) clicks.push_back(message);
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST_F(X11Desktop, DoubleClicksAndTheWheelArrive) {
  HWND hwnd = frame("Wheel", clickProc);
  HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER, 10, 10, 200, 100, hwnd, nullptr, nullptr, nullptr);
  for (int i = 0; i < 60; ++i) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("Row " + std::to_string(i)).c_str()));
  clicks.clear();
  RECT r;
  GetWindowRect(hwnd, &r);
  ASSERT_TRUE(play({
      pause(200),
      [&] { return xdotool("mousemove " + std::to_string(r.right - 40) + " " + std::to_string(r.bottom - 40) + " click --repeat 2 --delay 80 1"); },
      pause(100),
      [&] {
        POINT p = centreOf(list);
        return xdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1 click --repeat 3 5");  // the wheel turns what has the focus
      },
      pause(200),
  }));
  // The second press arrives as a double click in place of a WM_LBUTTONDOWN. The later click on
  // the list adds nothing, as it goes to the list's own procedure.
  EXPECT_EQ(clicks, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
  // X button 5 is the wheel turned down; 60 rows in a list 100 pixels high leave room to scroll.
  EXPECT_GT(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0);
}

std::vector<std::string> activations;
LRESULT CALLBACK activationProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ACTIVATEAPP || (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE)) {
    char title[32] = {};
    GetWindowTextA(hwnd, title, sizeof title);
    if (message == WM_ACTIVATEAPP) activations.push_back(std::string(title) + (wParam ? " app on" : " app off"));
    else activations.push_back(std::string(title) + " active");
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST_F(X11Desktop, TheDesktopsFocusActivatesAndTheLockKeysFollowTheKeyboard) {
  HWND first = frame("First", activationProc);
  HWND second = frame("Second", activationProc);
  ASSERT_TRUE(play({pause(200)}));
  ASSERT_EQ(GetActiveWindow(), second);
  ::Window firstX = xWindowTitled("First");
  // The low bit of GetKeyState is the toggle, apart from whether the key is held.
  bool capsBefore = GetKeyState(VK_CAPITAL) & 1;
  activations.clear();
  ASSERT_TRUE(play({
      // Another program takes the focus, and Caps Lock is pressed there.
      [&] {
        // With the focus on the root window the program gets no key events, so it has to learn the
        // new Caps Lock state when the focus comes back.
        XSetInputFocus(observer_, DefaultRootWindow(observer_), RevertToNone, CurrentTime);
        XSync(observer_, False);
        return xdotool("key Caps_Lock");
      },
      pause(150),
      [&] {
        XSetInputFocus(observer_, firstX, RevertToNone, CurrentTime);
        XSync(observer_, False);
        return std::string();
      },
      pause(150),
  }));
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_NE(static_cast<bool>(GetKeyState(VK_CAPITAL) & 1), capsBefore);
  // Both frames hear of the program losing and regaining the focus; only the frame given the focus
  // becomes active, and last.
  EXPECT_EQ(activations, (std::vector<std::string>{"Second app off", "First app off", "Second app on", "First app on", "First active"}));
  runNow("xdotool key Caps_Lock");
}

// Hover and drops ---------------------------------------------------------------------------------

// A link that lights while the mouse is over it: it captures the mouse on entering and lets go
// when a move arrives outside itself.
std::vector<std::string> hoverEvents;
LRESULT CALLBACK hoverProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEMOVE) {
    // Under capture a position can lie left of or above the window, so the words are read as
    // signed: 0xFFFB is -5.
    POINT p{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
    RECT client;
    GetClientRect(hwnd, &client);
    // The capture doubles as the lit state, so further moves inside record nothing more.
    if (PtInRect(&client, p) && GetCapture() != hwnd) {
      SetCapture(hwnd);
      hoverEvents.push_back("lit");
    } else if (!PtInRect(&client, p) && GetCapture() == hwnd) {
      ReleaseCapture();
      hoverEvents.push_back("unlit");
    }
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST_F(X11Desktop, AHoveredWindowHearsOfThePointerLeavingTheProgram) {
  HWND hwnd = frame("Hover", recordingProc);
  WNDCLASSA wc{};
  wc.lpfnWndProc = hoverProc;
  wc.lpszClassName = "HoverLink";
  RegisterClassA(&wc);
  HWND link = CreateWindowExA(0, "HoverLink", "", WS_CHILD | WS_VISIBLE, 20, 20, 100, 20, hwnd, nullptr, nullptr, nullptr);
  hoverEvents.clear();
  ASSERT_TRUE(play({
      pause(200),
      [&] {
        POINT p = centreOf(link);
        return xdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y));
      },
      pause(150),
      [] { return xdotool("mousemove 1000 740"); },  // off the program's windows at once
      pause(200),
  }));
  EXPECT_EQ(hoverEvents, (std::vector<std::string>{"lit", "unlit"}));
}

}  // namespace
