// The tool-tip window class fed as a program feeds it (TTM_RELAYEVENT from its pump): a tool of
// fixed text, one whose text is a string resource and one whose window answers TTN_NEEDTEXT,
// each shown after the initial delay (not before it) and hidden after the automatic-pop delay; a deleted tool
// and a deactivated control show nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>

#include "data/driver_dialogs.h"
#include "driver_dialogs_resources.h"
#include "ui_driver.h"
#include "user_display.h"
#include "windows.h"

namespace {

// Drives the tool-tip control with real waits and simulated mouse moves and checks when it shows,
// with which text, and when it hides. In the fixture the driver's mouse moves pass through a
// message pump that relays them to the tip, whose timers then run out while the test sleeps and
// fire when the queue is next read. The owner window supplies the text of one tool on request and
// counts the requests. The last test leaves the relaying out and lets the tip subclass the button
// instead.
int asked = 0;

LRESULT CALLBACK ownerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TTN_NEEDTEXTA) {
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
    ++asked;
    // The text is written into the buffer inside the notification, which holds 80 characters with
    // the terminator.
    strcpy(info->szText, "Asked for");
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class ToolTipClass : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { register_driver_dialogs_resources(); }
  void SetUp() override {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ownerProc;
    wc.lpszClassName = "TipOwner";
    RegisterClassA(&wc);
    asked = 0;
    owner = CreateWindowExA(0, "TipOwner", "Tips", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr, nullptr, nullptr);
    button = CreateWindowExA(0, "Button", "Go", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24, owner, nullptr, nullptr, nullptr);
    tip = CreateWindowExA(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, owner, nullptr, nullptr, nullptr);
    ASSERT_NE(tip, nullptr);
    // With TTF_IDISHWND the id is the button's handle and the tool covers that window, so its
    // rectangle stays empty. LPSTR_TEXTCALLBACK makes the tip ask the owner for the text.
    TOOLINFOA byWindow{sizeof byWindow, TTF_IDISHWND, owner, reinterpret_cast<UINT_PTR>(button), {}, nullptr, LPSTR_TEXTCALLBACK, 0, nullptr};
    // Tools 2 and 3 are areas of the owner in its client coordinates, one above the other with a
    // gap between them.
    TOOLINFOA fixed{sizeof fixed, 0, owner, 2, {10, 60, 90, 80}, nullptr, const_cast<LPSTR>("Fixed text"), 0, nullptr};
    // The text is a resource id in place of a pointer, found through the resources registered in
    // SetUpTestSuite.
    TOOLINFOA fromResource{sizeof fromResource, 0, owner, 3, {10, 100, 90, 120}, nullptr, MAKEINTRESOURCEA(IDS_GREETING), 0, nullptr};
    for (TOOLINFOA* tool : {&byWindow, &fixed, &fromResource}) EXPECT_TRUE(SendMessageA(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(tool)));
    EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 3);
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 20);
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_RESHOW, 20);
    EXPECT_EQ(SendMessageA(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 20);
  }
  void TearDown() override {
    // The button is a child and the tip an owned popup, so both go with the owner; the class can
    // be unregistered only once its window is gone.
    DestroyWindow(owner);
    UnregisterClassA("TipOwner", nullptr);
  }
  // Moves the pointer, waits longer than the 20 ms delay set in SetUp and returns the text of the
  // tip, or an empty string while it is hidden.
  std::string restOn(HWND window, POINT client) {
    driver.moveMouse(window, client);
    usleep(50 * 1000);
    // The timer's message waits in the queue, so without this the tip would stay hidden however
    // long the sleep.
    driver.runUntilIdle();
    char text[128] = "";
    GetWindowTextA(tip, text, sizeof text);
    // A hidden tip may still hold its last text, so visibility decides and not the text alone.
    return IsWindowVisible(tip) ? text : "";
  }

  uitest::Driver driver;
  // The program's pump relays the mouse to its tip, as a frame's PreTranslateMessage does.
  win32::ScopedMessagePump pump{win32::MessagePump{[this](MSG* msg) {
                                                     // The tip is read when a message arrives and not
                                                     // when the pump is built, at which time it is still
                                                     // null.
                                                     if (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST)
                                                       SendMessageA(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
                                                     return false;
                                                   },
                                                   {}}};
  HWND owner = nullptr, button = nullptr, tip = nullptr;
};

TEST_F(ToolTipClass, EachToolShowsItsTextAfterTheDelay) {
  // Not before the initial delay (long here, so that a slow machine cannot pass it unseen).
  SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 400);
  driver.moveMouse(button, POINT{5, 5});
  EXPECT_FALSE(IsWindowVisible(tip));
  EXPECT_EQ(asked, 0) << "the text is asked for when the tip shows";
  usleep(450 * 1000);
  driver.runUntilIdle();
  EXPECT_TRUE(IsWindowVisible(tip));
  SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 20);
  // This point is in none of the tools, and the tip must go with the move itself, without a
  // further wait.
  driver.moveMouse(owner, POINT{200, 150});
  EXPECT_FALSE(IsWindowVisible(tip)) << "the pointer left the tool";
  asked = 0;
  EXPECT_EQ(restOn(button, POINT{5, 5}), "Asked for");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(restOn(owner, POINT{20, 70}), "Fixed text");
  EXPECT_EQ(restOn(owner, POINT{20, 110}), "Hello\tthere") << "the string resource, read when shown";
  EXPECT_EQ(restOn(owner, POINT{200, 150}), "") << "no tool there";
  // Still 1: showing the fixed text and the resource text sent the owner no request.
  EXPECT_EQ(asked, 1);
}

TEST_F(ToolTipClass, ATipPopsAfterItsTimeAndADeletedToolOrAnInactiveControlShowsNothing) {
  SendMessageA(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, 200);
  // About 50 ms pass in here, well short of the 200 ms after which the tip pops; the sleep below
  // goes past them.
  ASSERT_EQ(restOn(owner, POINT{20, 70}), "Fixed text");
  usleep(250 * 1000);
  driver.runUntilIdle();
  EXPECT_FALSE(IsWindowVisible(tip)) << "popped after the automatic-pop delay";

  // The owner and the id 2 are enough to name the tool to delete, so the rectangle and the text
  // stay empty.
  TOOLINFOA fixed{sizeof fixed, 0, owner, 2, {}, nullptr, nullptr, 0, nullptr};
  SendMessageA(tip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&fixed));
  EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 2);
  // Still inside the deleted tool's old rectangle, but not the point where the pointer already
  // rests, so the mouse really moves.
  EXPECT_EQ(restOn(owner, POINT{22, 72}), "");

  SendMessageA(tip, TTM_ACTIVATE, FALSE, 0);
  EXPECT_EQ(restOn(owner, POINT{20, 110}), "");
  SendMessageA(tip, TTM_ACTIVATE, TRUE, 0);
  // Reactivating brings back a tool that was not deleted, so TTM_ACTIVATE had kept the list of
  // tools.
  EXPECT_EQ(restOn(owner, POINT{22, 112}), "Hello\tthere");
}

}  // namespace

namespace {

// A tool added with TTF_SUBCLASS needs no relaying: the tip hears its window's mouse itself, and
// gives the window its procedure back when the tool goes.
TEST(ToolTipSubclass, AWatchedWindowsToolShowsWithoutRelayingAndGetsItsProcedureBack) {
  uitest::Driver driver;
  HWND owner = CreateWindowExA(0, "#32770", "Tips", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr, nullptr, nullptr);
  HWND button = CreateWindowExA(0, "Button", "Go", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24, owner, nullptr, nullptr, nullptr);
  HWND tip = CreateWindowExA(0, TOOLTIPS_CLASS, nullptr, WS_POPUP, 0, 0, 0, 0, owner, nullptr, nullptr, nullptr);
  // Read before the tool is added, as TTF_SUBCLASS replaces the procedure; it is compared after
  // the deletion while the button still exists.
  LONG_PTR own = GetWindowLongPtrA(button, GWLP_WNDPROC);
  TOOLINFOA tool{sizeof tool, TTF_IDISHWND | TTF_SUBCLASS, owner, reinterpret_cast<UINT_PTR>(button), {}, nullptr,
                 const_cast<LPSTR>("Starts the job"), 0, nullptr};
  ASSERT_TRUE(SendMessageA(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool)));
  SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 20);
  driver.moveMouse(button, POINT{5, 5});
  usleep(50 * 1000);
  driver.runUntilIdle();
  EXPECT_TRUE(IsWindowVisible(tip));
  char text[64] = "";
  GetWindowTextA(tip, text, sizeof text);
  EXPECT_STREQ(text, "Starts the job");
  ASSERT_TRUE(driver.click(button)) << "the button still takes its clicks";
  // The click on the tool hides the tip, although no pump relays the button messages.
  EXPECT_FALSE(IsWindowVisible(tip));
  SendMessageA(tip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&tool));
  EXPECT_EQ(GetWindowLongPtrA(button, GWLP_WNDPROC), own);
  DestroyWindow(owner);
}

}  // namespace
