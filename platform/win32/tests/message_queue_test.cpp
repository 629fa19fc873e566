// The thread's queue as a pump sees it: which message comes next under filters and
// PM_NOREMOVE, when WM_PAINT is made, what other threads' posts and sends do, and where input
// and the characters made of it come among the rest.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <cairo.h>

#include "user_display.h"
#include "user_input.h"
#include "windows.h"

namespace {

std::vector<std::string>* journal = nullptr;

std::string keyName(WPARAM vk) {
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return std::string(1, static_cast<char>(vk));
  return "#" + std::to_string(vk);
}

std::string characterName(WPARAM ch) { return ch == '\r' ? "\\r" : std::string(1, static_cast<char>(ch)); }

// The key messages a window is given, as the journal names them; empty for other messages.
std::string keyEntry(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_KEYDOWN: return "down " + keyName(wParam);
    case WM_KEYUP: return "up " + keyName(wParam);
    case WM_SYSKEYDOWN: return "sysdown " + keyName(wParam);
    case WM_SYSKEYUP: return "sysup " + keyName(wParam);
    case WM_CHAR: return "char " + characterName(wParam);
    case WM_SYSCHAR: return "syschar " + characterName(wParam);
    default: return "";
  }
}

LRESULT CALLBACK journalProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (journal && message == WM_PAINT) {
    char name[32];
    GetWindowTextA(hwnd, name, sizeof name);
    journal->push_back(std::string("paint ") + name);
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    EndPaint(hwnd, &paint);
    return 0;
  }
  if (journal && message == WM_USER + 1) journal->push_back("sent " + std::to_string(wParam));
  // Kept from the default procedure, which would open the menu on Alt.
  std::string key = keyEntry(message, wParam);
  if (!key.empty()) {
    if (journal) journal->push_back(key);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class MessageQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    journal = &events;
    WNDCLASSA wc{};
    wc.lpfnWndProc = journalProc;
    wc.lpszClassName = "QueueProbe";
    RegisterClassA(&wc);
  }
  void TearDown() override {
    for (HWND hwnd : created)
      if (IsWindow(hwnd)) DestroyWindow(hwnd);
    journal = nullptr;
    UnregisterClassA("QueueProbe", nullptr);
  }
  HWND make(const char* name, DWORD style, HWND parent = nullptr) {
    HWND hwnd = CreateWindowExA(0, "QueueProbe", name, style, 0, 0, 50, 50, parent, nullptr, nullptr, nullptr);
    created.push_back(hwnd);
    return hwnd;
  }
  // Dispatches everything waiting, painting included.
  void pump() {
    MSG msg;
    for (int guard = 0; guard < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) DispatchMessageA(&msg);
  }
  std::vector<std::string> events;
  std::vector<HWND> created;
};

TEST_F(MessageQueue, FiltersTakeTheirMessageAndLeaveTheOthersInOrder) {
  HWND top = make("top", WS_POPUP);
  HWND child = make("child", WS_CHILD, top);
  HWND other = make("other", WS_POPUP);
  PostMessageA(other, WM_USER + 2, 1, 0);
  PostMessageA(child, WM_USER + 3, 2, 0);
  PostMessageA(other, WM_USER + 4, 3, 0);
  PostMessageA(nullptr, WM_USER + 5, 4, 0);
  MSG msg;
  // A parent's filter takes its children's messages.
  ASSERT_TRUE(PeekMessageA(&msg, top, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.wParam, 2u);
  ASSERT_TRUE(PeekMessageA(&msg, top, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, child);
  EXPECT_FALSE(PeekMessageA(&msg, top, 0, 0, PM_REMOVE));
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 4, WM_USER + 5, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 3u);
  ASSERT_TRUE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 4u);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 1u);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, PaintWaitsForTheWindowToBeShownAndForgetsDestroyedWindows) {
  HWND hidden = make("hidden", WS_POPUP);
  HWND gone = make("gone", WS_POPUP | WS_VISIBLE);
  pump();
  events.clear();
  InvalidateRect(hidden, nullptr, TRUE);
  InvalidateRect(gone, nullptr, TRUE);
  DestroyWindow(gone);
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  ShowWindow(hidden, SW_SHOWNA);
  pump();
  EXPECT_EQ(events, std::vector<std::string>{"paint hidden"});
  // Painted, nothing is left to paint; a new invalid area is painted again.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  InvalidateRect(hidden, nullptr, FALSE);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, UINT(WM_PAINT));
  ValidateRect(hidden, nullptr);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(MessageQueue, AMessageSentFromAnotherThreadRunsBeforeThePostedOnes) {
  HWND top = make("top", WS_POPUP);
  PostMessageA(top, WM_USER + 2, 0, 0);
  std::atomic<LRESULT> answer{-1};
  std::thread sender([&] { answer = SendMessageA(top, WM_USER + 1, 7, 0); });
  while (!(GetQueueStatus(QS_SENDMESSAGE) & QS_SENDMESSAGE)) std::this_thread::yield();
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(events, std::vector<std::string>{"sent 7"});
  EXPECT_EQ(msg.message, UINT(WM_USER + 2));
  sender.join();
  EXPECT_EQ(answer, 0);
}

TEST_F(MessageQueue, PostsFromOtherThreadsWakeGetMessageAndKeepTheirOrder) {
  HWND top = make("top", WS_POPUP);
  const DWORD owner = GetCurrentThreadId();
  constexpr int kEach = 2000;
  auto poster = [&](UINT message) {
    for (int i = 0; i < kEach; ++i) {
      if (i % 2) EXPECT_TRUE(PostMessageA(top, message, i, 0));
      else EXPECT_TRUE(PostThreadMessageA(owner, message, i, 0));
    }
  };
  std::thread first(poster, WM_USER + 2), second(poster, WM_USER + 3);
  int next[2] = {0, 0};
  MSG msg;
  while (next[0] < kEach || next[1] < kEach) {
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    int which = int(msg.message - (WM_USER + 2));
    ASSERT_TRUE(which == 0 || which == 1);
    ASSERT_EQ(msg.wParam, WPARAM(next[which]));
    ASSERT_EQ(msg.hwnd, msg.wParam % 2 ? top : nullptr);
    ++next[which];
  }
  first.join();
  second.join();
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, PostedMessagesAndQuitComeBeforeInputAndInputBeforePaintAndTimers) {
  HWND top = make("top", WS_POPUP | WS_VISIBLE);
  pump();
  SetFocus(top);
  SetTimer(top, 1, 10, nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the timer is due
  InvalidateRect(top, nullptr, FALSE);
  // The user's key and click come first in time, the program's post and quit after them.
  win32::keyEvent('A', true);
  win32::mouseButton(win32::MouseButton::left, true, POINT{10, 10});
  PostMessageA(top, WM_USER + 2, 0, 0);
  PostQuitMessage(3);
  EXPECT_EQ(LOWORD(GetQueueStatus(QS_ALLEVENTS)), QS_KEY | QS_MOUSEBUTTON | QS_POSTMESSAGE | QS_PAINT | QS_TIMER);
  std::vector<UINT> order;
  MSG msg;
  for (int guard = 0; guard < 20 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
    order.push_back(msg.message);
    if (msg.message == WM_TIMER) KillTimer(top, 1);
    DispatchMessageA(&msg);
  }
  EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 2, WM_QUIT, WM_KEYDOWN, WM_LBUTTONDOWN, WM_PAINT, WM_TIMER}));
  // A key down posted by a program is a posted message, not input.
  PostMessageA(top, WM_KEYDOWN, 'B', 0);
  EXPECT_EQ(LOWORD(GetQueueStatus(QS_ALLEVENTS)), QS_POSTMESSAGE);
  win32::keyEvent('A', false);
  win32::mouseButton(win32::MouseButton::left, false, POINT{10, 10});
  pump();
}

// Keys typed ahead, all waiting before the first is read: the character TranslateMessage makes
// of a key down is read before the next key, and the key state follows the keys as they are read.
TEST_F(MessageQueue, CharactersOfAKeyComeBeforeTheKeysTypedAfterIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<UINT, bool>> keys;  // key, down
    UINT low, high;                           // the pump's filter
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {"letters then Enter",
       {{'A', true}, {'A', false}, {'B', true}, {'B', false}, {VK_RETURN, true}, {VK_RETURN, false}},
       0, 0,
       {"down A", "char a", "up A", "down B", "char b", "up B", "down #13", "char \\r", "up #13"}},
      {"Shift let go between two keys",
       {{VK_SHIFT, true}, {'A', true}, {'A', false}, {VK_SHIFT, false}, {'A', true}, {'A', false}},
       0, 0,
       {"down #16", "down A", "char A", "up A", "up #16", "down A", "char a", "up A"}},
      {"Alt with a letter, then a letter",
       {{VK_MENU, true}, {'X', true}, {'X', false}, {VK_MENU, false}, {'C', true}, {'C', false}},
       0, 0,
       {"sysdown #18", "sysdown X", "syschar x", "sysup X", "sysup #18", "down C", "char c", "up C"}},
      {"a pump that reads only the keyboard",
       {{'A', true}, {'B', true}, {'A', false}, {'B', false}},
       WM_KEYFIRST, WM_KEYLAST,
       {"down A", "char a", "down B", "char b", "up A", "up B"}},
  };
  HWND top = make("top", WS_POPUP | WS_VISIBLE);
  pump();
  SetFocus(top);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    for (auto [key, down] : c.keys) win32::keyEvent(key, down);
    MSG msg;
    for (int guard = 0; guard < 100 && PeekMessageA(&msg, nullptr, c.low, c.high, PM_REMOVE); ++guard) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    EXPECT_EQ(events, c.journal);
  }
}

// A key is addressed when it is read, not when it is typed: the keys typed after one that moves
// the focus go where the focus went, and with no focus the active window takes them as system keys.
TEST_F(MessageQueue, KeysTypedAheadGoWhereTheFocusIsWhenTheyAreRead) {
  HWND top = make("top", WS_POPUP | WS_VISIBLE);
  HWND first = make("first", WS_CHILD | WS_VISIBLE, top);
  HWND second = make("second", WS_CHILD | WS_VISIBLE, top);
  pump();
  SetFocus(first);
  std::vector<std::string> read;
  auto typeAndRead = [&](std::vector<std::pair<UINT, bool>> keys) {
    for (auto [key, down] : keys) win32::keyEvent(key, down);
    MSG msg;
    for (int guard = 0; guard < 100 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
      std::string key = keyEntry(msg.message, msg.wParam);
      char name[32] = "";
      GetWindowTextA(msg.hwnd, name, sizeof name);
      if (!key.empty()) read.push_back(std::string(name) + " " + key);
      // As a dialog does: Tab moves the focus and types nothing.
      if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB) SetFocus(second);
      else TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  };
  typeAndRead({{'A', true}, {'A', false}, {VK_TAB, true}, {VK_TAB, false}, {'B', true}, {'B', false}});
  EXPECT_EQ(read, (std::vector<std::string>{"first down A", "first char a", "first up A", "first down #9", "second up #9",
                                            "second down B", "second char b", "second up B"}));
  read.clear();
  win32::keyEvent('C', true);
  SetFocus(nullptr);
  typeAndRead({{'C', false}});
  EXPECT_EQ(read, (std::vector<std::string>{"top sysdown C", "top syschar c", "top sysup C"}));
}

}  // namespace

namespace {

LRESULT CALLBACK fillProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    FillRect(dc, &client, black);
    EndPaint(hwnd, &paint);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// The colour of a point of a top-level window's picture, as 0xRRGGBB.
uint32_t pixelAt(HWND top, int x, int y) {
  cairo_surface_t* picture = win32::windowPicture(top);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
}

// A parent that is asked to repaint two areas apart repaints what lies between them too: a
// child there (a button between a destroyed control and a hidden one) paints itself again
// rather than vanishing under the parent's background.
TEST(PaintAreas, AChildBetweenTwoRepaintedAreasOfItsParentPaintsAgain) {
  WNDCLASSA child{};
  child.lpfnWndProc = fillProc;
  child.lpszClassName = "FillProbe";
  RegisterClassA(&child);
  WNDCLASSA parentClass{};
  parentClass.lpfnWndProc = DefWindowProcA;
  parentClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  parentClass.lpszClassName = "BackgroundProbe";
  RegisterClassA(&parentClass);
  HWND parent = CreateWindowExA(0, "BackgroundProbe", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 60, nullptr, nullptr,
                                nullptr, nullptr);
  HWND boxes[3];
  for (int i = 0; i < 3; ++i)
    boxes[i] = CreateWindowExA(0, "FillProbe", "", WS_CHILD | WS_VISIBLE, 10 + 100 * i, 10, 80, 40, parent, nullptr,
                               nullptr, nullptr);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  ASSERT_EQ(pixelAt(parent, 150, 30), 0x000000u);
  // The first and the last child go; the middle one stays.
  DestroyWindow(boxes[0]);
  DestroyWindow(boxes[2]);
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_EQ(pixelAt(parent, 50, 30), 0xFFFFFFu);
  EXPECT_EQ(pixelAt(parent, 250, 30), 0xFFFFFFu);
  EXPECT_EQ(pixelAt(parent, 150, 30), 0x000000u) << "the middle child was painted over";
  DestroyWindow(parent);
  UnregisterClassA("FillProbe", nullptr);
  UnregisterClassA("BackgroundProbe", nullptr);
}

}  // namespace
