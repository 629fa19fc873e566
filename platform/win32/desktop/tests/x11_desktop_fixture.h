// The X11 desktop tests' fixture: each test starts its own Xvfb (no window manager), drives it
// with xdotool, xset, setxkbmap and xclip as a user would, and looks at the screen through a
// connection of its own. Scripts of user actions run in the program's message loop; the frames
// record the messages they see.
#pragma once

#include <gtest/gtest.h>  // before Xlib, whose macros (None, Bool) clash with its names
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "clipboard.h"
#include "data/desktop_dialogs.h"
#include "desktop_display.h"
#include "desktop_dialogs_resources.h"
#include "user_display.h"
#include "user_input.h"
#include "commctrl.h"
#include "windows.h"
#include "x11_connection.h"

extern char** environ;

namespace desktop_test {


inline bool onPath(const std::string& program) {
  const char* path = getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

inline pid_t spawnShell(const std::string& command) {
  pid_t pid = 0;
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return 0;
  return pid;
}

// A user's actions, one after the other: each step may return a shell command (xdotool, ...),
// which runs to its end before the next step. A thread timer moves the script on, so it goes on
// in whatever loop runs: the test's, a modal dialog's, a menu's.
struct Script {
  std::deque<std::function<std::string()>> steps;
  pid_t child = 0;
  bool done = false;
  std::chrono::steady_clock::time_point deadline;
};
inline Script* running = nullptr;

inline void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
  Script* s = running;
  if (!s) return;
  // A menu or dialog still open after the time is up is closed, so the test fails, not hangs.
  if (std::chrono::steady_clock::now() > s->deadline) {
    if (win32::menuTracking()) win32::keyEvent(VK_ESCAPE, true), win32::keyEvent(VK_ESCAPE, false);
    else if (HWND dialog = GetActiveWindow(); dialog && win32::modalDepth() > 0) EndDialog(dialog, -1);
    return;
  }
  if (s->done) return;
  if (s->child) {
    int status = 0;
    if (waitpid(s->child, &status, WNOHANG) == 0) return;
    s->child = 0;
  }
  if (s->steps.empty()) {
    s->done = true;
    return;
  }
  auto step = std::move(s->steps.front());
  s->steps.pop_front();
  std::string command = step();  // may run a modal loop, in which this timer goes on
  if (!command.empty() && !s->done) s->child = spawnShell(command);
}

// Runs the steps in the thread's message loop; false when they did not end in time.
inline bool play(std::deque<std::function<std::string()>> steps, int timeoutMs = 20000) {
  Script script;
  script.steps = std::move(steps);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  script.deadline = deadline;
  running = &script;
  UINT_PTR timer = SetTimer(nullptr, 0, 20, tick);
  while (!script.done && std::chrono::steady_clock::now() < deadline) {
    MSG msg;
    if (!GetMessageA(&msg, nullptr, 0, 0)) break;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  KillTimer(nullptr, timer);
  running = nullptr;
  if (script.child) {
    kill(script.child, SIGKILL);
    waitpid(script.child, nullptr, 0);
  }
  return script.done;
}

// A pause in a script, for what the server and the program do meanwhile.
inline std::function<std::string()> pause(int ms) {
  return [ms] { return "sleep " + std::to_string(ms / 1000.0); };
}

inline std::string xdotool(const std::string& arguments) { return "xdotool " + arguments; }

inline std::string clickAt(POINT p) { return xdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1"); }

inline POINT centreOf(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline int runNow(const std::string& command) {
  pid_t pid = spawnShell(command);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts an Xvfb of its own (the display number it picked is read from -displayfd) and points
// DISPLAY at it; 0 when it did not start.
inline pid_t startXvfb(const char* screen = "1024x768x24") {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return 0;
  std::string fd = std::to_string(pipeFds[1]);
  // -noreset: a server that resets when its last client leaves (setxkbmap here) refuses the next
  // connection for a moment and forgets the layout just set.
  const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", screen, "-nolisten", "tcp", nullptr};
  pid_t server = fork();
  if (server == 0) {
    // The server ends with the test, even one that crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(pipeFds[0]);
    execvp("Xvfb", const_cast<char**>(argv));
    _exit(127);
  }
  if (server < 0) server = 0;
  close(pipeFds[1]);
  std::string number;
  pollfd p{pipeFds[0], POLLIN, 0};
  char c;
  while (server && poll(&p, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeFds[0]);
  if (number.empty()) {
    if (server) kill(server, SIGTERM), waitpid(server, nullptr, 0);
    return 0;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  unsetenv("VANTREL_DISPLAY");
  return server;
}

class X11Desktop : public ::testing::Test {
 protected:
  // A keyboard layout for the server, set before the program connects (setxkbmap arguments).
  virtual std::string layout() const { return ""; }

  void SetUp() override {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    server_ = startXvfb();
    ASSERT_NE(server_, 0) << "Xvfb did not start";
    if (!layout().empty()) {
      ASSERT_EQ(runNow("setxkbmap " + layout()), 0);
    }
    observer_ = XOpenDisplay(nullptr);
    ASSERT_NE(observer_, nullptr);
    register_desktop_dialogs_resources();
    ASSERT_TRUE(win32::startDisplay());
  }

  void TearDown() override {
    for (HWND hwnd : windows_)
      if (IsWindow(hwnd)) DestroyWindow(hwnd);
    win32::stopDisplay();
    if (observer_) XCloseDisplay(observer_);
    if (server_) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }

  HWND frame(const char* title, WNDPROC proc, DWORD exStyle = 0) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = title;
    wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    wc.style = CS_DBLCLKS;
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowExA(exStyle, title, title, WS_OVERLAPPEDWINDOW, 100, 80, 400, 300, nullptr,
                                LoadMenuA(nullptr, MAKEINTRESOURCEA(IDR_FRAME_MENU)), nullptr, nullptr);
    windows_.push_back(hwnd);
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    return hwnd;
  }

  // The X window showing a layer window, found by its title on the observer's connection.
  ::Window xWindowTitled(const char* title) {
    ::Window root = DefaultRootWindow(observer_), parent, *children = nullptr;
    unsigned count = 0;
    ::Window found = 0;
    XQueryTree(observer_, root, &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !found; ++i) {
      char* name = nullptr;
      if (XFetchName(observer_, children[i], &name) && name) {
        if (strcmp(name, title) == 0) found = children[i];
        XFree(name);
      }
    }
    if (children) XFree(children);
    return found;
  }

  pid_t server_ = 0;
  Display* observer_ = nullptr;
  std::vector<HWND> windows_;
};

// Messages the test frames saw.
inline std::vector<MSG> seen;
inline LRESULT CALLBACK recordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN: case WM_KEYUP: case WM_SYSKEYDOWN: case WM_SYSKEYUP: case WM_COMMAND: case WM_SYSCOMMAND:
    case WM_LBUTTONDOWN: case WM_DROPFILES:
      seen.push_back(MSG{hwnd, message, wParam, lParam, 0, {}});
      break;
    default:
      break;
  }
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) return 0;  // recorded, kept open
  if (message == WM_DROPFILES) return 0;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

inline std::vector<MSG> seenOf(UINT message) {
  std::vector<MSG> out;
  for (const MSG& m : seen)
    if (m.message == message) out.push_back(m);
  return out;
}

// Pixels -----------------------------------------------------------------------------------------

// The screen under an X window equals the layer's picture of that window at the X window's place,
// pixel for pixel; a mismatch names its first pixel.
inline void expectScreenShowsPicture(Display* observer, ::Window xid, HWND hwnd) {
  XWindowAttributes attributes;
  ASSERT_TRUE(XGetWindowAttributes(observer, xid, &attributes));
  int x = 0, y = 0;
  ::Window child;
  XTranslateCoordinates(observer, xid, DefaultRootWindow(observer), 0, 0, &x, &y, &child);
  XImage* image = XGetImage(observer, DefaultRootWindow(observer), x, y, attributes.width, attributes.height, AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);
  cairo_surface_t* picture = win32::windowPicture(hwnd);
  ASSERT_NE(picture, nullptr);
  cairo_surface_flush(picture);
  RECT rect;
  GetWindowRect(hwnd, &rect);
  int dx = x - rect.left, dy = y - rect.top;
  const unsigned char* data = cairo_image_surface_get_data(picture);
  int stride = cairo_image_surface_get_stride(picture);
  int mismatches = 0;
  std::string first;
  for (int row = 0; row < attributes.height; ++row)
    for (int col = 0; col < attributes.width; ++col) {
      uint32_t expected = *reinterpret_cast<const uint32_t*>(data + (row + dy) * stride + (col + dx) * 4) & 0xFFFFFF;
      uint32_t actual = static_cast<uint32_t>(XGetPixel(image, col, row)) & 0xFFFFFF;
      if (expected != actual && mismatches++ == 0)
        first = "at " + std::to_string(col) + "," + std::to_string(row) + ": " + std::to_string(actual) + " for " + std::to_string(expected);
    }
  if (getenv("VANTREL_KEEP_PICTURES")) {
    // What the screen showed, to look at (README, developer notes).
    cairo_surface_t* shot = cairo_image_surface_create(CAIRO_FORMAT_RGB24, attributes.width, attributes.height);
    for (int row = 0; row < attributes.height; ++row)
      for (int col = 0; col < attributes.width; ++col)
        reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(shot) + row * cairo_image_surface_get_stride(shot))[col] =
            static_cast<uint32_t>(XGetPixel(image, col, row));
    cairo_surface_mark_dirty(shot);
    char title[64] = {};
    GetWindowTextA(hwnd, title, sizeof title);
    cairo_surface_write_to_png(shot, (testing::TempDir() + "desktop-" + title + ".png").c_str());
    cairo_surface_destroy(shot);
  }
  XDestroyImage(image);
  EXPECT_EQ(mismatches, 0) << first;
}


struct Person {
  std::string name;
  int title = 0;
  int state = -1;
};

inline INT_PTR CALLBACK personProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* person = reinterpret_cast<Person*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      CheckRadioButton(dialog, IDC_TITLE_MR, IDC_TITLE_DR, IDC_TITLE_MR);
      for (const char* state : {"Iowa", "Kansas", "Maine"}) SendDlgItemMessageA(dialog, IDC_STATE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(state));
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        char text[64] = {};
        GetDlgItemTextA(dialog, IDC_NAME, text, sizeof text);
        person->name = text;
        for (int id = IDC_TITLE_MR; id <= IDC_TITLE_DR; ++id)
          if (IsDlgButtonChecked(dialog, id)) person->title = id;
        person->state = static_cast<int>(SendDlgItemMessageA(dialog, IDC_STATE, CB_GETCURSEL, 0, 0));
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
    default:
      break;
  }
  return FALSE;
}

inline HWND findDialog(const char* title) { return FindWindowA(nullptr, title); }

}  // namespace desktop_test
