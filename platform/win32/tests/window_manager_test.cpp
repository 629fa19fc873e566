/*
 * Checks windows, messages, focus, timers and hooks by making real windows and watching what
 * reaches their procedures. Most tests use a fixture whose window class writes selected messages
 * as text into a shared journal, which is then compared with the expected order. Windows and their
 * queue belong to the thread that made them, so tests with a second thread depend on when the
 * first one reads its queue or joins. The hook test keeps its own journal and window class.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "windows.h"

namespace {

// The window procedure is a plain function without access to the fixture, so it reaches the
// running test's events through this pointer. Null means that nothing is recorded.
std::vector<std::string>* journal = nullptr;

// Also called during WM_NCDESTROY, so the text of a window must still be readable then. Names
// longer than 63 characters are cut.
std::string nameOf(HWND hwnd) {
  char text[64];
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

LRESULT CALLBACK recordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (journal) {
    switch (message) {
      case WM_DESTROY: journal->push_back("destroy " + nameOf(hwnd)); break;
      case WM_NCDESTROY: journal->push_back("ncdestroy " + nameOf(hwnd)); break;
      case WM_PAINT: journal->push_back("paint " + nameOf(hwnd)); break;
      // A private message whose wParam is a step number, used to make the order of posted messages
      // visible.
      case WM_USER + 8: journal->push_back("step " + std::to_string(wParam)); break;
      case WM_TIMER: journal->push_back("timer " + std::to_string(wParam)); break;
      case WM_SETFOCUS: journal->push_back("setfocus " + nameOf(hwnd)); break;
      case WM_KILLFOCUS: journal->push_back("killfocus " + nameOf(hwnd)); break;
      default: break;
    }
  }
  // Recorded messages still get their default handling. For WM_PAINT this clears the invalid area;
  // without it the paint request would keep coming back.
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class WindowManager : public ::testing::Test {
 protected:
  void SetUp() override {
    journal = &events;
    WNDCLASSA wc{};
    wc.lpfnWndProc = recordingProc;
    wc.lpszClassName = "RecordingWindow";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    // Room for the window long that a test stores at offset 4, which takes bytes 4 to 7.
    wc.cbWndExtra = 8;
    RegisterClassA(&wc);
  }
  void TearDown() override {
    // Some handles are already gone, destroyed by the test itself or together with their parent,
    // so each is checked first. The windows must go before the class, which cannot be unregistered
    // while one of them exists.
    for (HWND hwnd : created)
      if (IsWindow(hwnd)) DestroyWindow(hwnd);
    journal = nullptr;
    UnregisterClassA("RecordingWindow", nullptr);
  }
  // For a child window the menu argument carries the control id, the number that GetDlgItem looks
  // up. The handle is kept so that TearDown can destroy the window.
  HWND make(const char* name, DWORD style, int x, int y, int w, int h, HWND parent = nullptr, int id = 0) {
    HWND hwnd = CreateWindowExA(0, "RecordingWindow", name, style, x, y, w, h, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    created.push_back(hwnd);
    return hwnd;
  }
  void pump() {
    MSG msg;
    // Ends the loop after 1000 messages, so a window that keeps asking to be painted fails its
    // test instead of hanging it.
    int guard = 0;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && ++guard < 1000) DispatchMessageA(&msg);
  }
  std::vector<std::string> events;
  std::vector<HWND> created;
};

TEST_F(WindowManager, HandlesAreCheckedAndStaleOnesRefused) {
  HWND top = make("top", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100);
  ASSERT_TRUE(IsWindow(top));
  EXPECT_TRUE(DestroyWindow(top));
  EXPECT_FALSE(IsWindow(top));
  // Cleared first so that the error read below comes from the call on the stale handle.
  SetLastError(0);
  EXPECT_FALSE(SetWindowTextA(top, "x"));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(0x12345678)));
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WindowManager, DestroyTellsTheWindowBeforeItsChildrenAndFreesChildrenFirst) {
  HWND top = make("top", WS_POPUP, 0, 0, 200, 100);
  HWND child = make("child", WS_CHILD, 0, 0, 50, 50, top, 1);
  make("grandchild", WS_CHILD, 0, 0, 10, 10, child, 2);
  events.clear();
  DestroyWindow(top);
  // WM_DESTROY travels from the parent down and WM_NCDESTROY from the innermost child up, so a
  // parent's handle outlives those of its children.
  std::vector<std::string> expected{"destroy top",           "destroy child",     "destroy grandchild",
                                    "ncdestroy grandchild", "ncdestroy child",   "ncdestroy top"};
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(IsWindow(child));
}

TEST_F(WindowManager, RectanglesInScreenAndClientCoordinates) {
  HWND top = make("top", WS_POPUP | WS_CAPTION, 100, 50, 300, 200);
  RECT window, client;
  GetWindowRect(top, &window);
  GetClientRect(top, &client);
  EXPECT_EQ(window.left, 100);
  EXPECT_EQ(window.right, 400);
  // A caption with its frame: 3-pixel frame, 18-pixel caption.
  EXPECT_EQ(client.right, 300 - 6);
  EXPECT_EQ(client.bottom, 200 - 6 - 18);
  HWND child = make("child", WS_CHILD | WS_VISIBLE, 10, 20, 50, 30, top, 7);
  POINT p{0, 0};
  ClientToScreen(child, &p);
  // Window origin, frame and the child's own offset give 113; downwards the caption is added, 50 +
  // 3 + 18 + 20 = 91.
  EXPECT_EQ(p.x, 100 + 3 + 10);
  EXPECT_EQ(p.y, 50 + 3 + 18 + 20);
  ScreenToClient(top, &p);
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, 20);
  RECT r{0, 0, 5, 5};
  // A count of 2 treats the rectangle as its two corners. The child lies at 10, 20 in its parent,
  // so bottom 5 becomes 25.
  MapWindowPoints(child, top, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.bottom, 25);
  MoveWindow(child, 1, 2, 3, 4, TRUE);
  GetWindowRect(child, &r);
  EXPECT_EQ(r.right - r.left, 3);
  EXPECT_EQ(GetDlgItem(top, 7), child);
  EXPECT_EQ(GetDlgCtrlID(child), 7);
  EXPECT_EQ(GetParent(child), top);
  // The reverse of the client calculation: 294 pixels of client width grow back to 300.
  AdjustWindowRectEx(&client, WS_POPUP | WS_CAPTION, FALSE, 0);
  EXPECT_EQ(client.right - client.left, 300);
}

TEST_F(WindowManager, WindowLongsAndSubclassing) {
  HWND top = make("top", WS_POPUP, 0, 0, 10, 10);
  SetWindowLongPtrA(top, GWLP_USERDATA, 42);
  EXPECT_EQ(GetWindowLongPtrA(top, GWLP_USERDATA), 42);
  SetWindowLongA(top, 4, 99);
  EXPECT_EQ(GetWindowLongA(top, 4), 99);
  // Static because a lambda must capture nothing to be used as a window procedure.
  static WNDPROC original;
  static int seen;
  // The static outlives the test, so a repeated run in the same process must start again from 0.
  seen = 0;
  original = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(
      +[](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_USER) ++seen;
        // The old procedure has to be called through CallWindowProcA so that the rest of the
        // window's behaviour is kept.
        return CallWindowProcA(original, h, m, w, l);
      })));
  EXPECT_EQ(original, recordingProc);
  SendMessageA(top, WM_USER, 0, 0);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(GetWindowLongA(top, GWL_STYLE) & WS_POPUP, WS_POPUP);
}

TEST_F(WindowManager, PostedMessagesComeInOrderAndPaintOnlyWhenNothingElseWaits) {
  HWND top = make("top", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
  // Uses up the first paint of the new visible window, so that the paint recorded below comes from
  // InvalidateRect.
  pump();
  events.clear();
  InvalidateRect(top, nullptr, TRUE);
  PostMessageA(top, WM_USER + 8, 1, 0);
  PostMessageA(top, WM_USER + 8, 2, 0);
  MSG msg;
  // Only looks: the message stays queued and is still recorded as step 1 by the pump. The area was
  // invalidated before either message was posted, yet its paint comes last.
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, UINT(WM_USER + 8));
  pump();
  std::vector<std::string> expected{"step 1", "step 2", "paint top"};
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(WindowManager, QuitEndsGetMessageAndTimersFire) {
  HWND top = make("top", WS_POPUP, 0, 0, 10, 10);
  SetTimer(top, 5, 10, nullptr);
  MSG msg;
  // Waits until the timer fires. The window is not visible, so no paint message comes first.
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, UINT(WM_TIMER));
  EXPECT_EQ(msg.wParam, WPARAM(5));
  // Stopped before the quit is posted, so that no new tick competes with it.
  KillTimer(top, 5);
  PostQuitMessage(3);
  // GetMessageA returns 0 for WM_QUIT, and the exit code arrives in wParam.
  EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.wParam, WPARAM(3));
}

TEST_F(WindowManager, FocusMovesWithKillAndSetMessages) {
  HWND top = make("top", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
  HWND a = make("a", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top, 1);
  HWND b = make("b", WS_CHILD | WS_VISIBLE, 20, 0, 10, 10, top, 2);
  SetFocus(a);
  // Drops the messages of the first focus change, leaving only the move from a to b.
  events.clear();
  SetFocus(b);
  std::vector<std::string> expected{"killfocus a", "setfocus b"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(GetFocus(), b);
  EXPECT_EQ(GetActiveWindow(), top);
  // A disabled window cannot keep the focus, and here no other window receives it.
  EnableWindow(b, FALSE);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_FALSE(IsWindowEnabled(b));
}

TEST_F(WindowManager, SendMessageFromAnotherThreadRunsOnTheOwningThread) {
  HWND top = make("top", WS_POPUP, 0, 0, 10, 10);
  LRESULT answer = 0;
  std::thread other([&] {
    // Blocks until the owning thread handles the message inside its GetMessageA loop. The answer 3
    // is the length of "top".
    answer = SendMessageA(top, WM_GETTEXTLENGTH, 0, 0);
    PostMessageA(top, WM_USER + 8, 9, 0);
  });
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0)) {
    DispatchMessageA(&msg);
    if (msg.message == WM_USER + 8) break;
  }
  // Must follow the loop: joining first would leave each thread waiting for the other. It also
  // makes the answer safe to read.
  other.join();
  EXPECT_EQ(answer, 3);
}

TEST_F(WindowManager, AMessagePostedBeforeTheOwnerFirstReadsItsQueueIsKept) {
  // The owner has made its window but not yet looked at its queue when another thread posts.
  HWND top = make("top", WS_POPUP, 0, 0, 10, 10);
  std::thread other([&] { EXPECT_TRUE(PostMessageA(top, WM_USER + 9, 4, 0)); });
  // Joining before the first read makes sure that the message was posted while the queue was still
  // untouched.
  other.join();
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, top, WM_USER + 9, WM_USER + 9, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 4u);
}

// What callers place windows by must agree: the desktop window is the screen, and the work
// area lies on it, as wide as the screen and above the task bar's strip.
TEST(Desktop, TheWorkAreaLiesOnTheScreen) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  ASSERT_GT(width, 0);
  ASSERT_GT(height, 0);
  RECT desktop;
  ASSERT_TRUE(GetWindowRect(GetDesktopWindow(), &desktop));
  EXPECT_EQ(desktop.left, 0);
  EXPECT_EQ(desktop.top, 0);
  EXPECT_EQ(desktop.right, width);
  EXPECT_EQ(desktop.bottom, height);
  RECT area;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
  EXPECT_EQ(area.left, 0);
  EXPECT_EQ(area.top, 0);
  EXPECT_EQ(area.right, width);
  // Leaves the height of the strip open but keeps it under half the screen.
  EXPECT_GT(area.bottom, height / 2);
  EXPECT_LE(area.bottom, height);
}

}  // namespace

namespace {

std::vector<std::string>* hookJournal = nullptr;
// Needed by the hook itself, which passes its calls on through this handle.
HHOOK installed = nullptr;

LRESULT CALLBACK cbtHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && hookJournal) {
    // For this code wParam is the new window's handle and lParam points to its creation data, with
    // the name inside lpcs.
    auto* cbt = reinterpret_cast<CBT_CREATEWNDA*>(lParam);
    hookJournal->push_back(std::string("create ") + cbt->lpcs->lpszName);
    // The window exists already: a framework attaches its object here.
    SetWindowLongPtrA(reinterpret_cast<HWND>(wParam), GWLP_USERDATA, 77);
  }
  return CallNextHookEx(installed, code, wParam, lParam);
}

TEST(WindowHooks, CreationHookRunsBeforeTheWindowHearsAnything) {
  std::vector<std::string> events;
  hookJournal = &events;
  // With no module given, the hook is limited to the current thread, whose id is passed.
  installed = SetWindowsHookExA(WH_CBT, cbtHook, nullptr, GetCurrentThreadId());
  ASSERT_NE(installed, nullptr);
  static LONG_PTR seenAtNcCreate;
  WNDCLASSA wc{};
  wc.lpszClassName = "HookProbe";
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    // WM_NCCREATE comes early in a window's life. Finding 77 here proves that the hook had already
    // run.
    if (m == WM_NCCREATE) seenAtNcCreate = GetWindowLongPtrA(h, GWLP_USERDATA);
    return DefWindowProcA(h, m, w, l);
  };
  RegisterClassA(&wc);
  HWND hwnd = CreateWindowExA(0, "HookProbe", "probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"create probe"}));
  EXPECT_EQ(seenAtNcCreate, 77);
  EXPECT_TRUE(UnhookWindowsHookEx(installed));
  // The window goes before its class. The journal pointer is cleared last, before the local vector
  // it points to ends.
  DestroyWindow(hwnd);
  UnregisterClassA("HookProbe", nullptr);
  hookJournal = nullptr;
}

}  // namespace
