// The thread's queue as a pump sees it: which message comes next under filters and
// PM_NOREMOVE, when WM_PAINT is made, and what other threads' posts and sends do.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <cairo.h>

#include "user_display.h"
#include "windows.h"

namespace {

std::vector<std::string>* journal = nullptr;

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
