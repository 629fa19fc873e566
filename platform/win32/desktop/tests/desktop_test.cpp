// The desktop backend on a real X server: each test starts its own Xvfb (no window manager),
// drives it with xdotool, xset, setxkbmap and xclip as a user would, and looks at the screen
// through a connection of its own.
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

// Tests the layer from real X events to the messages, text and pixels that come out of it. The
// fixture starts a server, opens observer_ as a second client and then connects the program;
// TearDown undoes this in reverse. A test makes its windows with frame(), hands a list of steps to
// play(), and checks what the window procedures recorded or what the observer sees. play() pumps
// the thread's messages while a timer works off the steps, and so steps can run inside a dialog's
// or menu's loop as well. The recording vectors are global and must be cleared by the test that
// reads them.
extern char** environ;

namespace {

// Looks through the folders of PATH for an executable, or through /usr/bin and /bin when PATH is
// not set. The tests use it to skip, not fail, where Xvfb is not installed.
bool onPath(const std::string& program) {
  const char* path = getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// Starts the command and returns at once; the caller has to reap the child with waitpid. 0 means
// that the shell could not be started, which tick() treats like a step without a command.
pid_t spawnShell(const std::string& command) {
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
  // The shell command in progress, or 0. While it is set no further step is taken.
  pid_t child = 0;
  // Set when the steps have run out and the last command has ended, which is the only success
  // play() reports.
  bool done = false;
  // Kept in the script as well as in play(), because play() cannot look at the clock while a step
  // sits in a modal loop.
  std::chrono::steady_clock::time_point deadline;
};
// The script that tick() works on. A thread timer's callback gets no pointer of its own, so play()
// leaves the script here for as long as it runs and sets it back to null afterwards.
Script* running = nullptr;

// One turn of the script, about every 20 ms: wait for the running command, or take the next step
// and start the command it returns. It can be entered again while a step is still inside it, since
// a step that opens a dialog returns only after the dialog's loop, and that loop fires this same
// timer.
void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
  Script* s = running;
  if (!s) return;
  // A menu or dialog still open after the time is up is closed, so the test fails, not hangs.
  if (std::chrono::steady_clock::now() > s->deadline) {
    // The key goes down and up again on each later tick too, so menus nested in one another are
    // closed one after the other.
    if (win32::menuTracking()) win32::keyEvent(VK_ESCAPE, true), win32::keyEvent(VK_ESCAPE, false);
    else if (HWND dialog = GetActiveWindow(); dialog && win32::modalDepth() > 0) EndDialog(dialog, -1);
    return;
  }
  if (s->done) return;
  if (s->child) {
    int status = 0;
    // WNOHANG keeps the message loop alive: 0 means the command still runs, and the program must
    // go on answering the server in the meantime.
    if (waitpid(s->child, &status, WNOHANG) == 0) return;
    s->child = 0;
  }
  // Reached on a tick after the last command was reaped, so a script does not count as done while
  // its command is still running.
  if (s->steps.empty()) {
    s->done = true;
    return;
  }
  // Taken out of the queue before it is called. If the step opens a modal loop, the nested ticks
  // must find the next step at the front and not this one again.
  auto step = std::move(s->steps.front());
  s->steps.pop_front();
  std::string command = step();  // may run a modal loop, in which this timer goes on
  // Nested ticks may have finished the whole script while the step was in its modal loop; a
  // command started then would have no tick left to wait for it.
  if (!command.empty() && !s->done) s->child = spawnShell(command);
}

// Runs the steps in the thread's message loop; false when they did not end in time.
bool play(std::deque<std::function<std::string()>> steps, int timeoutMs = 20000) {
  Script script;
  script.steps = std::move(steps);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  script.deadline = deadline;
  // Set before the timer starts, because tick() does nothing without it.
  running = &script;
  UINT_PTR timer = SetTimer(nullptr, 0, 20, tick);
  // The clock is checked between messages. GetMessageA blocks, but the 20 ms timer keeps waking
  // it, so the deadline is noticed even when nothing else arrives.
  while (!script.done && std::chrono::steady_clock::now() < deadline) {
    MSG msg;
    // 0 stands for WM_QUIT; the script then counts as not finished.
    if (!GetMessageA(&msg, nullptr, 0, 0)) break;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  KillTimer(nullptr, timer);
  running = nullptr;
  // A command left over from a script that ran out of time is killed and reaped, so it cannot send
  // input into the next test.
  if (script.child) {
    kill(script.child, SIGKILL);
    waitpid(script.child, nullptr, 0);
  }
  return script.done;
}

// A pause in a script, for what the server and the program do meanwhile.
std::function<std::string()> pause(int ms) {
  // The wait is a child process and not a sleep in this thread, so messages keep flowing:
  // pause(300) becomes "sleep 0.300000".
  return [ms] { return "sleep " + std::to_string(ms / 1000.0); };
}

std::string xdotool(const std::string& arguments) { return "xdotool " + arguments; }

// The position is in screen coordinates. The result is only the command text; the click happens
// when a step returns it.
std::string clickAt(POINT p) { return xdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1"); }

POINT centreOf(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Runs a command to its end without pumping messages and returns its exit status, or -1 if a
// signal ended it. It suits commands that only talk to the server, such as setxkbmap. One that
// needs an answer from this program, such as reading its clipboard, would wait in vain and belongs
// in play().
int runNow(const std::string& command) {
  pid_t pid = spawnShell(command);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts an Xvfb of its own (the display number it picked is read from -displayfd) and points
// DISPLAY at it; 0 when it did not start.
pid_t startXvfb(const char* screen = "1024x768x24") {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return 0;
  // The server writes its display number to this descriptor. A plain pipe stays open across exec,
  // so the number can be passed on the command line.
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
    // Leaves without running the test program's exit handlers in the copy. The pipe closes with
    // it, and the parent reads the end of file as a failed start.
    _exit(127);
  }
  if (server < 0) server = 0;
  // The parent's own copy of the write end has to go, or a server that dies early would never show
  // as end of file and the wait would last the full ten seconds of poll().
  close(pipeFds[1]);
  std::string number;
  pollfd p{pipeFds[0], POLLIN, 0};
  char c;
  while (server && poll(&p, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeFds[0]);
  // No digit arrived: the server did not start, or stayed silent too long. It is stopped and
  // reaped here, since the caller gets 0 and has nothing left to stop.
  if (number.empty()) {
    if (server) kill(server, SIGTERM), waitpid(server, nullptr, 0);
    return 0;
  }
  // The number alone, say 5, becomes ":5". Children started later, such as xdotool, inherit it.
  setenv("DISPLAY", (":" + number).c_str(), 1);
  // A value of "headless" would keep startDisplay() from using the server, and the DisplayChoice
  // test sets just that.
  unsetenv("VANTREL_DISPLAY");
  return server;
}

// Gives each test a server, an observing connection and a started display backend of its own, so
// focus, layout, selections and windows do not carry over. GoogleTest calls TearDown even when
// SetUp skips or fails, which is why the members start as 0 and null and are tested before use.
// The layout is asked for in SetUp and not in a constructor, where a derived class's override
// would not be called yet.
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
    // Opened after startXvfb(), as a null name means the DISPLAY set there.
    observer_ = XOpenDisplay(nullptr);
    ASSERT_NE(observer_, nullptr);
    register_desktop_dialogs_resources();
    ASSERT_TRUE(win32::startDisplay());
  }

  void TearDown() override {
    // A test may have destroyed its window already, hence the IsWindow check. The windows go while
    // the display is still connected.
    for (HWND hwnd : windows_)
      if (IsWindow(hwnd)) DestroyWindow(hwnd);
    // Must come before the server is killed: a display lost while in use ends the whole process,
    // as the DesktopLost test shows.
    win32::stopDisplay();
    if (observer_) XCloseDisplay(observer_);
    if (server_) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }

  // Makes and shows a top-level window with the frame menu at 100,80, 400 x 300 outside, so it
  // spans to 500,380. The title is also the class name: frames with different procedures need
  // different titles. TearDown destroys the window.
  HWND frame(const char* title, WNDPROC proc, DWORD exStyle = 0) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = title;
    wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    // Without CS_DBLCLKS the window would get a second WM_LBUTTONDOWN instead of WM_LBUTTONDBLCLK.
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
    // Only root's direct children are looked at, which is enough with no window manager to put
    // frames around them. The result is 0 when no title matches.
    XQueryTree(observer_, root, &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !found; ++i) {
      char* name = nullptr;
      // Windows without a name give 0 here and are passed over. The name belongs to the caller and
      // is freed.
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
std::vector<MSG> seen;
// Notes the input, command and drop messages in seen and leaves the rest to the default handling.
// The vector is shared by all frames that use this procedure, and the recorded hwnd tells them
// apart.
LRESULT CALLBACK recordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN: case WM_KEYUP: case WM_SYSKEYDOWN: case WM_SYSKEYUP: case WM_COMMAND: case WM_SYSCOMMAND:
    case WM_LBUTTONDOWN: case WM_DROPFILES:
      seen.push_back(MSG{hwnd, message, wParam, lParam, 0, {}});
      break;
    default:
      break;
  }
  // The low four bits of a WM_SYSCOMMAND are for the system's use and are masked off before
  // comparing.
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) return 0;  // recorded, kept open
  // The drop handle is not released here, so the test can still ask it for the file names and must
  // call DragFinish itself.
  if (message == WM_DROPFILES) return 0;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

std::vector<MSG> seenOf(UINT message) {
  std::vector<MSG> out;
  for (const MSG& m : seen)
    if (m.message == message) out.push_back(m);
  return out;
}

// Pixels -----------------------------------------------------------------------------------------

// The screen under an X window equals the layer's picture of that window at the X window's place,
// pixel for pixel; a mismatch names its first pixel.
void expectScreenShowsPicture(Display* observer, ::Window xid, HWND hwnd) {
  XWindowAttributes attributes;
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(XGetWindowAttributes(observer, xid, &attributes));
  int x = 0, y = 0;
  ::Window child;
  XTranslateCoordinates(observer, xid, DefaultRootWindow(observer), 0, 0, &x, &y, &child);
  // Taken from the root window, not from xid, so the image holds what is really on the screen
  // there, including anything that lies on top. The area has to be inside the screen, or the
  // server refuses the request.
  XImage* image = XGetImage(observer, DefaultRootWindow(observer), x, y, attributes.width, attributes.height, AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);
  cairo_surface_t* picture = win32::windowPicture(hwnd);
  ASSERT_NE(picture, nullptr);
  // Cairo wants a flush before the pixels are read directly, so that pending drawing is in them.
  cairo_surface_flush(picture);
  RECT rect;
  GetWindowRect(hwnd, &rect);
  // The picture covers the whole layer window with its frame, the X window only the part inside
  // it. If the X window is at x 104 and the layer window at 100, dx is 4 and column 0 on the
  // screen is compared with column 4 of the picture.
  int dx = x - rect.left, dy = y - rect.top;
  const unsigned char* data = cairo_image_surface_get_data(picture);
  int stride = cairo_image_surface_get_stride(picture);
  int mismatches = 0;
  std::string first;
  for (int row = 0; row < attributes.height; ++row)
    for (int col = 0; col < attributes.width; ++col) {
      // The top byte carries no colour on either side, so only the lower 24 bits are compared.
      uint32_t expected = *reinterpret_cast<const uint32_t*>(data + (row + dy) * stride + (col + dx) * 4) & 0xFFFFFF;
      uint32_t actual = static_cast<uint32_t>(XGetPixel(image, col, row)) & 0xFFFFFF;
      // mismatches counts each differing pixel, but the text is made for the first one only. Both
      // colours are printed in decimal.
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

TEST_F(X11Desktop, TheWindowShowsItsClientAreaAndMenuBarAsPaintedAlsoAfterBeingCovered) {
  HWND hwnd = frame("Shown", recordingProc);
  HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "Some text", WS_CHILD | WS_VISIBLE, 10, 10, 200, 22, hwnd, nullptr, nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  // The loop has to run before the first look, so that the map and paint messages are handled.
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
  // The X window has the menu bar on top and the client area below it, so its y is one menu bar
  // height above the client origin.
  EXPECT_EQ(y, origin.y - GetSystemMetrics(SM_CYMENU));
  expectScreenShowsPicture(observer_, xid, hwnd);

  // Another program's window covers part of it, then goes: the exposed part is copied back.
  XSetWindowAttributes a{};
  // Keeps the window out of any window manager's hands, as a popup is.
  a.override_redirect = True;
  a.background_pixel = 0xFF00FF;
  ::Window cover = XCreateWindow(observer_, DefaultRootWindow(observer_), x + 20, y + 5, 150, 100, 0, CopyFromParent, InputOutput,
                                 CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
  XMapRaised(observer_, cover);
  XSync(observer_, False);
  // Pumps messages while the cover is up, so the program meets the covered state before the cover
  // goes.
  ASSERT_TRUE(play({pause(150)}));
  XDestroyWindow(observer_, cover);
  XSync(observer_, False);
  ASSERT_TRUE(play({pause(300)}));
  expectScreenShowsPicture(observer_, xid, hwnd);

  // What is painted later reaches the screen before the thread waits.
  SetWindowTextA(edit, "Other text, longer");
  // No UpdateWindow is called: the repaint has to come from the message loop alone.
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
    // Forces the paint now; without it the 3000 changes could merge into a few paints and measure
    // nothing.
    UpdateWindow(label);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // Copying the whole window to the server each time would take far longer.
  EXPECT_LT(elapsed, 6000);
  // Time for the last text, 3000, to arrive before the pixels are compared.
  ASSERT_TRUE(play({pause(200)}));
  XSync(observer_, False);
  expectScreenShowsPicture(observer_, xWindowTitled("Gauge"), hwnd);
}

// Keys and mouse -----------------------------------------------------------------------------------

struct Person {
  std::string name;
  int title = 0;
  // -1 is also what CB_GETCURSEL gives when nothing is selected.
  int state = -1;
};

// Keeps the Person pointer in the dialog's DWLP_USER slot, where later messages find it again.
// Before WM_INITDIALOG the slot is still null, so only the WM_COMMAND branch, which comes after
// it, may use the pointer. TRUE means handled.
INT_PTR CALLBACK personProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* person = reinterpret_cast<Person*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      CheckRadioButton(dialog, IDC_TITLE_MR, IDC_TITLE_DR, IDC_TITLE_MR);
      // The order fixes the indexes the tests check: Iowa 0, Kansas 1, Maine 2.
      for (const char* state : {"Iowa", "Kansas", "Maine"}) SendDlgItemMessageA(dialog, IDC_STATE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(state));
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        char text[64] = {};
        GetDlgItemTextA(dialog, IDC_NAME, text, sizeof text);
        person->name = text;
        // Relies on the title buttons having consecutive ids from MR to DR.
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

// Searches by title alone, whatever the class, and gives null while no such window exists.
HWND findDialog(const char* title) { return FindWindowA(nullptr, title); }

// The US international layout has the dead accent keys and the euro sign that the test below
// presses.
class X11DesktopIntl : public X11Desktop {
  std::string layout() const override { return "-layout us -variant intl"; }
};

TEST_F(X11DesktopIntl, ADialogIsFilledInByMouseAndKeyboardWithADeadKeyAndTheEuro) {
  Person person;
  INT_PTR result = 0;
  ASSERT_TRUE(play({
      [&] {
        // Blocks until the last step's Return closes the dialog; the steps in between run from
        // timer ticks in the dialog's loop. On a timeout tick() ends the dialog with -1, which
        // would show up in result.
        result = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_PERSON), nullptr, personProc, reinterpret_cast<LPARAM>(&person));
        return std::string();
      },
      pause(300),
      [] { return clickAt(centreOf(GetDlgItem(findDialog("Person"), IDC_NAME))); },
      [] { return xdotool("type --delay 20 'Jo Smith'"); },
      // An acute accent by its dead key, then e; the euro sign by AltGr.
      [] { return xdotool("key --delay 20 space dead_acute e EuroSign"); },
      [] { return clickAt(centreOf(GetDlgItem(findDialog("Person"), IDC_TITLE_DR))); },
      [] { return xdotool("key Return"); },
  }));
  EXPECT_EQ(result, IDOK);
  // The composed accent and the euro sign each arrive as a single Windows-1252 byte.
  EXPECT_EQ(person.name, "Jo Smith \xE9\x80");
  EXPECT_EQ(person.title, IDC_TITLE_DR);
}

TEST_F(X11Desktop, AComboListDropsUnderItsBoxAndChoosesByClick) {
  Person person;
  INT_PTR result = 0;
  RECT box{}, list{};
  ASSERT_TRUE(play({
      [&] {
        result = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_PERSON), nullptr, personProc, reinterpret_cast<LPARAM>(&person));
        return std::string();
      },
      pause(300),
      [&] {
        HWND combo = GetDlgItem(findDialog("Person"), IDC_STATE);
        GetWindowRect(combo, &box);
        return clickAt(POINT{box.right - 5, (box.top + box.bottom) / 2});
      },
      pause(300),
      [&] {
        HWND dropped = FindWindowA("ComboLBox", nullptr);
        // Does nothing but end the step; with list still empty, the checks on its position fail.
        if (!dropped || !IsWindowVisible(dropped)) return std::string("false");
        GetWindowRect(dropped, &list);
        // The second item, a row's height under the first.
        HWND combo = GetDlgItem(findDialog("Person"), IDC_STATE);
        int row = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0));
        // One and a half rows down, so for a row of 16 pixels y is 24, inside the second row from
        // 16 to 32.
        POINT second{list.left + 20, row + row / 2};
        ClientToScreen(dropped, &second);
        // Puts x back to a screen position 20 pixels inside the list, since the conversion was
        // needed for y only.
        second.x = list.left + 20;
        return clickAt(second);
      },
      pause(200),
      [] { return xdotool("key Return"); },
  }));
  EXPECT_EQ(list.top, box.bottom);
  EXPECT_EQ(list.left, box.left);
  EXPECT_EQ(result, IDOK);
  // Row two is index 1, Kansas; personProc read it when Return pressed OK.
  EXPECT_EQ(person.state, 1);
}

TEST_F(X11Desktop, AHeldTabRepeatsWithThePreviousStateBit) {
  HWND hwnd = frame("Keys", recordingProc);
  SetFocus(hwnd);
  seen.clear();
  // A delay of 200 ms and 25 repeats a second. It can run outside play() because the server alone
  // answers it.
  ASSERT_EQ(runNow("xset r rate 200 25"), 0);
  ASSERT_TRUE(play({pause(300), [] { return xdotool("keydown Tab sleep 0.7 keyup Tab"); }, pause(200)}));
  std::vector<MSG> downs = seenOf(WM_KEYDOWN), ups = seenOf(WM_KEYUP);
  ASSERT_GE(downs.size(), 3u);
  EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(VK_TAB));
  EXPECT_EQ(static_cast<DWORD>(downs[0].lParam), 0x000F0001u);
  // Same count and scan code as the first press, with bit 30 added for a key that was already
  // down.
  for (size_t i = 1; i < downs.size(); ++i) EXPECT_EQ(static_cast<DWORD>(downs[i].lParam), 0x400F0001u) << i;
  // The releases X puts between repeats must be swallowed, leaving only the real one.
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(static_cast<DWORD>(ups[0].lParam), 0xC00F0001u);
}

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
  // A WM_PROTOCOLS message names the protocol in its first item; this is what a window manager
  // sends when its close button is pressed.
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(observer_, "WM_DELETE_WINDOW", False));
  // With an empty event mask the event goes to the client that created the window, which is the
  // program.
  XSendEvent(observer_, xid, False, NoEventMask, &e);
  XSync(observer_, False);
  ASSERT_TRUE(play({pause(200)}));
  std::vector<MSG> commands = seenOf(WM_SYSCOMMAND);
  // recordingProc answers SC_CLOSE with 0 and so keeps the window, which TearDown then destroys.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].hwnd, hwnd);
  EXPECT_EQ(commands[0].wParam & 0xFFF0, static_cast<WPARAM>(SC_CLOSE));
}

TEST_F(X11Desktop, AClickOnTheDisabledOwnerOfAModalDialogChangesNothing) {
  HWND owner = frame("Owner", recordingProc);
  Person person;
  INT_PTR result = 0;
  bool stillOpen = false, dialogActive = false;
  ASSERT_TRUE(play({
      pause(200),
      [&] {
        seen.clear();
        result = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_PERSON), owner, personProc, reinterpret_cast<LPARAM>(&person));
        return std::string();
      },
      pause(300),
      [&] {
        RECT r;
        GetWindowRect(owner, &r);
        // The frame ends at 500,380, so the click goes to 480,360.
        return clickAt(POINT{r.right - 20, r.bottom - 20});  // clear of the dialog
      },
      pause(200),
      [&] {
        HWND dialog = findDialog("Person");
        stillOpen = dialog != nullptr;
        dialogActive = GetActiveWindow() == dialog;
        return xdotool("key Escape");
      },
  }));
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(dialogActive);
  // The disabled owner must not be told of the click, and the dialog must keep its place as the
  // active window.
  EXPECT_TRUE(seenOf(WM_LBUTTONDOWN).empty());
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(X11Desktop, TheWindowManagerOffersTheButtonsTheStyleHas) {
  HWND owner = frame("Sizable", recordingProc);
  // The Motif decorations word of a shown window: minimize 32, maximize 64, resize 4.
  auto decorations = [&](const char* title) -> long {
    Atom motif = XInternAtom(observer_, "_MOTIF_WM_HINTS", False), type;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window xid = xWindowTitled(title);
    // Asks for the five items of the property from its start. A window without the property, or
    // with fewer than three items, gives -1.
    if (!xid || XGetWindowProperty(observer_, xid, motif, 0, 5, False, motif, &type, &format, &count, &after, &data) !=
                    Success || count < 3) {
      if (data) XFree(data);
      return -1;
    }
    // Format-32 items come as longs even where a long has 64 bits, so the third item is index 2 of
    // a long array.
    long value = reinterpret_cast<long*>(data)[2];
    XFree(data);
    return value;
  };
  long frameDecorations = -1, dialogDecorations = -1;
  Person person;
  ASSERT_TRUE(play({
      pause(200),
      [&] {
        DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_PERSON), owner, personProc, reinterpret_cast<LPARAM>(&person));
        return std::string();
      },
      pause(300),
      [&] {
        XSync(observer_, False);
        frameDecorations = decorations("Sizable");
        dialogDecorations = decorations("Person");
        return xdotool("key Escape");
      },
  }));
  EXPECT_EQ(frameDecorations & (32 | 64 | 4), 32 | 64 | 4);
  // Tells a missing property from one with bits set, as -1 & 96 is 96 and would look like a dialog
  // with both boxes.
  ASSERT_GE(dialogDecorations, 0);
  EXPECT_EQ(dialogDecorations & (32 | 64), 0) << "a dialog has no minimize or maximize box";
}

// Menus -------------------------------------------------------------------------------------------

// The popups (override-redirect windows) the desktop shows, by their rectangles on the screen.
std::vector<RECT> viewablePopups(Display* observer) {
  std::vector<RECT> out;
  ::Window root = DefaultRootWindow(observer), parent, *children = nullptr;
  unsigned count = 0;
  XSync(observer, False);
  // Gives the top-level windows; their positions are relative to root and so already on the
  // screen.
  XQueryTree(observer, root, &root, &parent, &children, &count);
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(observer, children[i], &a) && a.override_redirect && a.map_state == IsViewable)
      out.push_back(RECT{a.x, a.y, a.x + a.width, a.y + a.height});
  }
  if (children) XFree(children);
  return out;
}

POINT fileTitleOf(HWND frameWindow) {
  POINT p{0, 0};
  ClientToScreen(frameWindow, &p);
  // 14 pixels into the bar and half its height above the client area, which is on the first title.
  return POINT{p.x + 14, p.y - GetSystemMetrics(SM_CYMENU) / 2};
}

RECT openPopup() {
  // An empty rectangle stands for no open menu; the callers test it with IsRectEmpty.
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
        // Taken before the returned click chooses an item and the popup goes.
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
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(EqualRect(&shown[0], &popup));
  std::vector<MSG> commands = seenOf(WM_COMMAND);
  // The click and the Enter key give one command each; a third would mean that a choice was sent
  // twice.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(LOWORD(commands[0].wParam), ID_FILE_OPEN);
  EXPECT_EQ(LOWORD(commands[1].wParam), ID_FILE_OPEN);
}

TEST_F(X11Desktop, AGreyedItemCannotBeChosenAndEscapeOrAClickOutsideCloses) {
  HWND hwnd = frame("Greyed", recordingProc);
  seen.clear();
  // Start values that the checks reject, so the steps must really have run.
  bool openAfterGreyClick = false, openAfterEscape = true, openAfterOutside = true;
  int popupWindows = 0;
  ASSERT_TRUE(play({
      pause(200),
      [&] { return clickAt(fileTitleOf(hwnd)); },
      pause(250),
      [&] {
        RECT popup = openPopup();
        int row = (popup.bottom - popup.top - 6) / 3;  // two items and a separator, about
        // One and a half rows below the 3 pixels at the top: a popup 60 high has row 18, and the
        // click is 30 below its top.
        return clickAt(POINT{popup.left + 20, popup.top + 3 + row + row / 2});
      },
      pause(200),
      // Enter on the greyed item, which the click selected, chooses nothing either.
      [] { return xdotool("key Return"); },
      pause(100),
      [&] {
        RECT open = openPopup();
        openAfterGreyClick = !IsRectEmpty(&open);
        // Two keys, for the popup and for the menu bar that stays active behind it.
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
        // Counts on the server, so a menu window left mapped there is caught even if the layer
        // thinks it closed.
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
  // The tool is the button itself: its handle goes in as the id, and by TTF_SUBCLASS the tip sees
  // its mouse messages without a relay from the parent.
  TOOLINFOA tool{sizeof tool, TTF_IDISHWND | TTF_SUBCLASS, hwnd, reinterpret_cast<UINT_PTR>(button), {}, nullptr,
                 const_cast<LPSTR>("Open a list"), 0, nullptr};
  ASSERT_TRUE(SendMessageA(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool)));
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
        // Runs on the tick after the pointer has moved, well before the 300 ms delay is over; the
        // 600 ms sleep then takes the script past it.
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
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_TRUE(EqualRect(&popups[0], &tipRect));
}

// Clipboard ---------------------------------------------------------------------------------------

TEST_F(X11Desktop, TheClipboardIsTheDesktopsBothWays) {
  HWND hwnd = frame("Clip", recordingProc);
  HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 300, 22, hwnd, nullptr, nullptr, nullptr);
  std::string out = testing::TempDir() + "clip-" + std::to_string(getpid()) + ".txt";
  ASSERT_TRUE(play({
      pause(100),
      // Another program's text, UTF-8, arrives in Windows-1252.
      [] { return std::string("printf 'caf\\303\\251 \\342\\202\\254 12' | xclip -selection clipboard -i"); },
      pause(100),
      [&] {
        SendMessageA(edit, WM_PASTE, 0, 0);
        return std::string();
      },
  }));
  char text[64] = {};
  GetWindowTextA(edit, text, sizeof text);
  // Two UTF-8 bytes became \xE9 and three became \x80.
  EXPECT_STREQ(text, "caf\xE9 \x80 12");

  SetWindowTextA(edit, "Cut \xE9l\xE8ve \x80");
  // 0 to -1 selects the whole text, so the cut must leave the field empty.
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, WM_CUT, 0, 0);
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "");
  // The program now owns the selection and has to answer xclip itself, which it can do only while
  // its messages are pumped; hence play() and not runNow().
  ASSERT_TRUE(play({[&] { return "xclip -selection clipboard -o > " + out; }}));
  std::ifstream in(out, std::ios::binary);
  std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(read, "Cut \xC3\xA9l\xC3\xA8ve \xE2\x82\xAC");
  std::remove(out.c_str());
}

// A frame that keeps at least 300 x 200 pixels and counts its WM_SIZE messages.
int sizes = 0;
LRESULT CALLBACK limitedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETMINMAXINFO) {
    // The limit is for the whole window with its frame, not for the client area.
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
  // Set back after the window was shown, so that only the size changes made from outside are
  // counted.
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
  // The X window starts at the menu bar, so its y of 150 is one bar height above the client
  // origin.
  EXPECT_EQ(origin.y - GetSystemMetrics(SM_CYMENU), 150);
  EXPECT_EQ(client.right, 500);
  // The frame adds 400 - 392 = 8 pixels to the client width, so a client of 500 makes a window of
  // 500 + 400 - 392 = 508.
  EXPECT_EQ(after.right - after.left, 500 + (before.right - before.left) - (400 - 8));
  EXPECT_GE(sizes, 1);
  // Too small: the window keeps its smallest size, and the desktop is told.
  XResizeWindow(observer_, xid, 100, 60);
  XSync(observer_, False);
  ASSERT_TRUE(play({pause(200)}));
  GetWindowRect(hwnd, &after);
  // The request for 100 x 60 goes straight to the server, with no window manager to hold it back,
  // so the layer has to apply its own limit.
  EXPECT_EQ(after.right - after.left, 300);
  EXPECT_EQ(after.bottom - after.top, 200);
  XWindowAttributes a;
  XSync(observer_, False);
  ASSERT_TRUE(XGetWindowAttributes(observer_, xid, &a));
  // The X window was set back as well: the smallest width of 300 less 8 for the frame is 292.
  EXPECT_EQ(a.width, 300 - 8);
  SetWindowTextA(hwnd, "Renamed \xE9");
  ASSERT_TRUE(play({pause(100)}));
  XSync(observer_, False);
  XTextProperty name{};
  ASSERT_TRUE(XGetTextProperty(observer_, xid, &name, XInternAtom(observer_, "_NET_WM_NAME", False)));
  // _NET_WM_NAME is UTF-8, so the byte \xE9 of the title is two bytes here.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name.value), name.nitems), "Renamed \xC3\xA9");
  XFree(name.value);
}

std::vector<UINT> clicks;
// Records the left button's messages in order. Only frames made with it report; clicks on a child
// window go to the child's procedure.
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
  // A double click is down, up, double click, up. The second press must not come as another plain
  // down.
  EXPECT_EQ(clicks, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
  EXPECT_GT(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0);
}

std::vector<std::string> activations;
// Notes each change of the program's activation and each window that becomes active. Windows that
// become inactive are left out, so the expected list has no entry for them.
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
  // Bit 0 is the toggle state; only the change is checked, not the value it starts with.
  bool capsBefore = GetKeyState(VK_CAPITAL) & 1;
  activations.clear();
  ASSERT_TRUE(play({
      // Another program takes the focus, and Caps Lock is pressed there.
      [&] {
        // The root window belongs to no client, so as far as the program can tell the focus has
        // gone elsewhere.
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
  // The application messages reach both frames, the second first, before the newly focused one is
  // reported active.
  EXPECT_EQ(activations, (std::vector<std::string>{"Second app off", "First app off", "Second app on", "First app on", "First active"}));
  // Turns Caps Lock off or on again, back to the state before the test.
  runNow("xdotool key Caps_Lock");
}

// Hover and drops ---------------------------------------------------------------------------------

// A link that lights while the mouse is over it: it captures the mouse on entering and lets go
// when a move arrives outside itself.
std::vector<std::string> hoverEvents;
LRESULT CALLBACK hoverProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEMOVE) {
    // Positions outside the window can be negative while the mouse is captured, so the unsigned
    // words are cast: 0xFFF6 is -10.
    POINT p{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
    RECT client;
    GetClientRect(hwnd, &client);
    // Testing the capture makes this a two-state switch: it records one "lit" on entry and one
    // "unlit" on leaving, however many moves arrive.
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
  // The jump gives no move over the rest of the frame, so the move outside must reach the link by
  // its capture.
  EXPECT_EQ(hoverEvents, (std::vector<std::string>{"lit", "unlit"}));
}

// Another program dragging files over a window: the observer connection plays the XDND source.
TEST_F(X11Desktop, FilesDroppedFromAFileManagerArriveAsWmDropFiles) {
  HWND hwnd = frame("Drop", recordingProc, WS_EX_ACCEPTFILES);
  ASSERT_TRUE(play({pause(200)}));
  ::Window target = xWindowTitled("Drop");
  ASSERT_NE(target, 0u);
  ::Window source = XCreateSimpleWindow(observer_, DefaultRootWindow(observer_), 0, 0, 1, 1, 0, 0, 0);
  Atom selection = XInternAtom(observer_, "XdndSelection", False), uriList = XInternAtom(observer_, "text/uri-list", False);
  // The program asks the owner of XdndSelection for the dropped data, so without this the request
  // would not come to the observer.
  XSetSelectionOwner(observer_, selection, source, CurrentTime);
  // Sends one XDND message to the target. The first item is the source window in all of them, and
  // it is where the answers are sent; the other four depend on the message.
  auto send = [&](const char* type, long l1, long l2, long l3, long l4) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = target;
    e.xclient.message_type = XInternAtom(observer_, type, False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(source);
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    XSendEvent(observer_, target, False, NoEventMask, &e);
    XFlush(observer_);
  };
  POINT over = centreOf(hwnd);
  long accepted = -1, finished = -1;
  seen.clear();
  // The list holds a file with an escaped space, a web address and another file.
  std::string list = "file:///tmp/My%20Lists/a.dbf\r\nhttp://example.com/b.dbf\r\nfile:///tmp/c.csv\r\n";
  ASSERT_TRUE(play({
      [&] {
        // The protocol version, 5, goes in the top byte. Bit 0 is clear, so the offered types are
        // in the message itself, here just one.
        send("XdndEnter", 5L << 24, static_cast<long>(uriList), 0, 0);
        // Root coordinates packed into one item, x in the high half: the middle of the frame,
        // 300,230, is 300 << 16 | 230.
        send("XdndPosition", 0, (over.x << 16) | over.y, CurrentTime, static_cast<long>(XInternAtom(observer_, "XdndActionCopy", False)));
        return std::string();
      },
      pause(150),
      [&] {
        XEvent e;
        // The target's answer to the position; bit 0 says that it would take the drop there.
        if (XCheckTypedWindowEvent(observer_, source, ClientMessage, &e)) accepted = e.xclient.data.l[1] & 1;
        send("XdndDrop", 0, CurrentTime, 0, 0);
        return std::string();
      },
      pause(150),
      [&] {
        XEvent e;
        // The drop message carries no data. The target now requests the selection, and the
        // observer must answer by hand.
        if (XCheckTypedEvent(observer_, SelectionRequest, &e)) {
          XSelectionRequestEvent& r = e.xselectionrequest;
          // The data goes into the property named by the requestor before the notification is
          // sent, since the requestor reads it as soon as it is told.
          XChangeProperty(observer_, r.requestor, r.property, uriList, 8, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(list.data()), static_cast<int>(list.size()));
          XSelectionEvent answer{SelectionNotify, 0, True, observer_, r.requestor, r.selection, r.target, r.property, r.time};
          XSendEvent(observer_, r.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
          XFlush(observer_);
        }
        return std::string();
      },
      pause(150),
      [&] {
        XEvent e;
        XSync(observer_, False);
        // The target's last message, with bit 0 set when it took the drop.
        if (XCheckTypedWindowEvent(observer_, source, ClientMessage, &e)) finished = e.xclient.data.l[1] & 1;
        return std::string();
      },
  }));
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(finished, 1);
  std::vector<MSG> drops = seenOf(WM_DROPFILES);
  ASSERT_EQ(drops.size(), 1u);
  HDROP drop = reinterpret_cast<HDROP>(drops[0].wParam);
  // The index 0xFFFFFFFF asks for the number of files: two, as the web address is left out.
  ASSERT_EQ(DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0), 2u);
  char path[MAX_PATH];
  DragQueryFileA(drop, 0, path, sizeof path);
  EXPECT_STREQ(path, "/tmp/My Lists/a.dbf");
  DragQueryFileA(drop, 1, path, sizeof path);
  EXPECT_STREQ(path, "/tmp/c.csv");
  DragFinish(drop);
  // The handle must have no files left once it is released.
  EXPECT_EQ(DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0), 0u);
}

// Faults -----------------------------------------------------------------------------------------

TEST_F(X11Desktop, AnXErrorDoesNotEndTheProgram) {
  HWND hwnd = frame("Erring", recordingProc);
  ASSERT_TRUE(play({pause(200)}));
  ::Window xid = xWindowTitled("Erring");
  ASSERT_NE(xid, 0u);
  // Another client destroys the window under the program's feet; moving it then fails on the server.
  XDestroyWindow(observer_, xid);
  XSync(observer_, False);
  ASSERT_TRUE(play({pause(100)}));
  // The layer does not know that its X window is gone, so this sends requests for a window the
  // server no longer has. Errors come back later, while the loop runs, and Xlib's default handler
  // would exit the process.
  MoveWindow(hwnd, 150, 120, 420, 320, TRUE);
  InvalidateRect(hwnd, nullptr, TRUE);
  ASSERT_TRUE(play({pause(200)}));
  // The layer's window lives on without its X window.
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
  // Starts a server itself instead of using the fixture, because the size has to differ from the
  // fixture's 1024 x 768 to show that the metrics come from the display.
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
  // Disconnects before the server is killed, as TearDown does.
  win32::stopDisplay();
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
}

TEST(DesktopLost, ALostDisplayEndsTheProgramWithAMessage) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  // Runs the statement in a freshly started process and not in a plain fork of this one. In it,
  // exit code 2 means that the display did not start and 3 that the loss went unnoticed; 1 with
  // the message is the pass.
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
          // Keeps GetMessageA from blocking for good: with the server gone nothing else may
          // arrive, and the loop has to get through its 200 rounds to reach the failing exit.
          SetTimer(nullptr, 0, 10, nullptr);
          GetMessageA(&msg, nullptr, 0, 0);
          DispatchMessageA(&msg);
        }
        _exit(3);
      },
      ::testing::ExitedWithCode(1), "connection to the X display was lost");
}

TEST_F(X11Desktop, LargeClipboardTextsGoBothWaysWhole) {
  HWND hwnd = frame("Large", recordingProc);
  // Three megabytes of lines with a character of two UTF-8 bytes in each.
  std::string text1252, utf8;
  // The limit, 3 << 20, is 3145728 bytes of Windows-1252; the UTF-8 text is one byte longer for
  // each line.
  for (int i = 0; text1252.size() < (3u << 20); ++i) {
    std::string line = "Line " + std::to_string(i) + " caf";
    text1252 += line + "\xE9\r\n";
    utf8 += line + "\xC3\xA9\r\n";
  }
  std::string in = testing::TempDir() + "large-in-" + std::to_string(getpid()) + ".txt";
  std::string out = testing::TempDir() + "large-out-" + std::to_string(getpid()) + ".txt";
  // The temporary stream is closed at the end of this statement, so the file is complete when
  // xclip reads it.
  std::ofstream(in, std::ios::binary) << utf8;
  std::string pasted;
  ASSERT_TRUE(play({
      [&] { return "xclip -selection clipboard -i < " + in; },
      pause(200),
      [&] {
        win32::readClipboardText(hwnd, pasted);
        return std::string();
      },
  }));
  // xclip takes the selection in its own time; on a loaded machine that can be after the pause.
  for (int attempt = 0; attempt < 40 && pasted.size() != text1252.size(); ++attempt)
    ASSERT_TRUE(play({pause(250), [&] {
      win32::readClipboardText(hwnd, pasted);
      return std::string();
    }}));
  EXPECT_EQ(pasted.size(), text1252.size());
  // Compared as a bool, so a failure does not print megabytes of text.
  EXPECT_TRUE(pasted == text1252);
  ASSERT_TRUE(win32::writeClipboardText(hwnd, text1252));
  // Needs the running loop, since the program serves the text itself while xclip reads.
  ASSERT_TRUE(play({[&] { return "xclip -selection clipboard -o > " + out; }}));
  std::ifstream back(out, std::ios::binary);
  std::string read((std::istreambuf_iterator<char>(back)), std::istreambuf_iterator<char>());
  EXPECT_EQ(read.size(), utf8.size());
  EXPECT_TRUE(read == utf8);
  std::remove(in.c_str());
  std::remove(out.c_str());
}

// Choice ------------------------------------------------------------------------------------------

TEST(DisplayChoice, HeadlessWhenForcedOrWithoutADisplay) {
  setenv("VANTREL_DISPLAY", "headless", 1);
  // A display is named as well, so this shows that the forced choice wins over DISPLAY.
  setenv("DISPLAY", ":0", 1);
  EXPECT_FALSE(win32::startDisplay());
  EXPECT_EQ(win32::displayBackend(), nullptr);
  // Without a backend the layer answers with a fixed screen of 1024 x 768.
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  win32::stopDisplay();
  unsetenv("VANTREL_DISPLAY");
  unsetenv("DISPLAY");
  // Now nothing is forced, but with no DISPLAY there is nothing to connect to either.
  EXPECT_FALSE(win32::startDisplay());
  win32::stopDisplay();
}

TEST(DroppedUris, OnlyLocalFilesAreTaken) {
  std::string path;
  EXPECT_TRUE(win32::desktop::pathOfFileUri("file:///home/ann/My%20Lists/a.dbf", path));
  EXPECT_EQ(path, "/home/ann/My Lists/a.dbf");
  // An empty host and localhost both mean this machine; another host, below, is refused.
  EXPECT_TRUE(win32::desktop::pathOfFileUri("file://localhost/tmp/b.csv", path));
  EXPECT_EQ(path, "/tmp/b.csv");
  EXPECT_FALSE(win32::desktop::pathOfFileUri("http://example.com/a.dbf", path));
  EXPECT_FALSE(win32::desktop::pathOfFileUri("file://elsewhere.example/a.dbf", path));
  // A decoded zero byte would cut the path short at /tmp/a and name a different file.
  EXPECT_FALSE(win32::desktop::pathOfFileUri("file:///tmp/a%00b", path));
  // An escape needs two hex digits, and this one ends after the first.
  EXPECT_FALSE(win32::desktop::pathOfFileUri("file:///tmp/a%2", path));
  EXPECT_FALSE(win32::desktop::pathOfFileUri("file:", path));
}

TEST(DesktopText, Utf8AndWindows1252) {
  bool lost = false;
  EXPECT_EQ(win32::desktop::windows1252OfUtf8("\xE2\x82\xAC \xC3\xA9", &lost), "\x80 \xE9");
  EXPECT_FALSE(lost);
  // The first three bytes are one valid character that Windows-1252 lacks, and \xFF is not valid
  // UTF-8. Each becomes one question mark, and lost reports it.
  EXPECT_EQ(win32::desktop::windows1252OfUtf8("\xE4\xB8\xAD\xFF", &lost), "??");
  EXPECT_TRUE(lost);
  // \x80 and \x93 lie in the range where Windows-1252 differs from Latin-1: they are the euro sign
  // and an opening quotation mark of three UTF-8 bytes each, while \xE9 takes two.
  EXPECT_EQ(win32::desktop::utf8OfWindows1252("\x80\x93\xE9"), "\xE2\x82\xAC\xE2\x80\x9C\xC3\xA9");
}

}  // namespace
