// The display seam: what a display backend or the test driver needs of the window layer.
//
// The layer itself never shows anything. A top-level window keeps its picture in a cairo
// surface; a backend shows those surfaces and feeds input to the input routing. Without a
// backend (the default, and always in tests) nothing is shown and input comes from the test
// driver. Modal loops and menus, which on a desktop wait for the user, ask the handlers below
// instead when they have nothing else to do.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "winuser.h"

typedef struct _cairo_surface cairo_surface_t;

namespace win32 {

// Called by a modal loop (dialog or message box) each time its queue has run dry. Returns
// true when it did something (the loop then looks at the queue again); false leaves the loop
// waiting for input.
using ModalIdleHandler = std::function<bool(HWND dialog)>;
ModalIdleHandler setModalIdleHandler(ModalIdleHandler handler);

// For a framework that runs a modal loop of its own (as MFC's CWnd::RunModalLoop does): call
// this where the loop of DialogBoxParamA calls the handler, each time the queue has run dry;
// true when the handler did something.
bool notifyModalIdle(HWND dialog);

// Called by a menu's modal loop (a menu bar's or TrackPopupMenu's) each time its queue has run
// dry. Returns true when it did something; false closes the menu, since nobody is there to choose.
// Without a handler the loop waits for input, as on a desktop.
using MenuIdleHandler = std::function<bool(HWND owner)>;
MenuIdleHandler setMenuIdleHandler(MenuIdleHandler handler);
// The menus open now, outermost first (a menu bar's popup, then its submenus); empty when none.
std::vector<HMENU> openMenus();
// True while a menu's modal loop runs on this thread.
bool menuTracking();

// The program's message pump. A loop that pumps (the program's main loop, a modal dialog's)
// pushes how it pre-translates messages and what it does when idle, for as long as it runs; the
// test driver pumps through the innermost, so the messages of what a test does take the path
// the program's own take (PreTranslateMessage, accelerators, IsDialogMessage, idle updates).
struct MessagePump {
  std::function<bool(MSG*)> preTranslate;  // true: taken; not to be translated and dispatched
  std::function<bool(LONG count)> idle;    // true: call again with the next count
};
class ScopedMessagePump {
 public:
  explicit ScopedMessagePump(MessagePump pump);
  ~ScopedMessagePump();
  ScopedMessagePump(const ScopedMessagePump&) = delete;
  ScopedMessagePump& operator=(const ScopedMessagePump&) = delete;

 private:
  MessagePump pump_;
};
// One message through the innermost pump: pre-translated, else translated and dispatched. With no
// pump pushed, a message of a dialog goes through IsDialogMessage.
void pumpMessage(MSG& msg);
// The innermost pump's idle work, run through once (counts 0, 1, ... while it asks for more).
void runPumpIdle();

// Paints everything pending in a window and its children, then writes the window's picture
// (frame included) as a PNG file. False when the window does not exist or the file cannot be
// written.
bool renderWindowToPng(HWND hwnd, const std::string& path);

// A top-level window's picture, with everything pending painted first: what a display backend
// shows. Null for a child window or a stale handle. The surface belongs to the window.
cairo_surface_t* windowPicture(HWND topLevel);

// True for the dialogs that MessageBoxA makes; their text is the static with id 0xFFFF.
bool isMessageBox(HWND dialog);
constexpr int kMessageBoxTextId = 0xFFFF;

// The nesting depth of modal loops running on this thread.
int modalDepth();

// A desktop backend (platform/win32/desktop): it shows the top-level windows of the thread that
// started it and feeds that thread's input through the routing of user_input.h. The layer calls
// it only on that thread, so the backend's connection is used by one thread alone. Without one
// (headless) nothing below is called.
class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;
  // A top-level window was shown, hidden, moved, sized, raised, enabled or disabled, or is being
  // destroyed (its record still exists, without WS_VISIBLE).
  virtual void windowChanged(HWND topLevel) = 0;
  // Something was painted into a top-level window's picture.
  virtual void pictureChanged(HWND topLevel) = 0;
  // The layer activated a window (NULL: none).
  virtual void activated(HWND topLevel) = 0;
  // Reads what the desktop sent, without waiting; called each time the queue is looked at.
  virtual void dispatchPending() = 0;
  // Waits for the desktop or for the queue's wake-up, at most `timeoutMs` (-1: no limit). What
  // was painted reaches the screen first.
  virtual void wait(int timeoutMs) = 0;
  virtual void setCursor(HCURSOR cursor) = 0;
  virtual void beep() = 0;
};
// Installs the backend for the calling thread, once, with the desktop's screen and work area;
// the queue's wake-ups also write `wakeFd` (-1: none).
void setDisplayBackend(std::shared_ptr<DisplayBackend> backend, RECT screen, RECT workArea, int wakeFd);
// The backend when the calling thread is the display's; null otherwise (and headless).
DisplayBackend* displayBackend();
// The screen and work area: the desktop's, else 1024 x 768 with a 28-pixel task bar.
RECT displayScreen();
RECT displayWorkArea();

}  // namespace win32
