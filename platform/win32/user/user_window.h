// Inside the window manager: the window and class records behind HWND and ATOM, and the
// helpers the rest of the user part uses to find, walk and measure windows.
//
// Window state belongs to the thread that created the window; other threads post and send
// to it (sent messages are carried over to the owning thread) but do not touch its fields.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "winuser.h"
#include "wingdi.h"

typedef struct _cairo_surface cairo_surface_t;

namespace win32 {

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int classExtra = 0;
  int windowExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menuName;
  std::vector<BYTE> extraBytes;
  ATOM atom = 0;
  bool system = false;  // the layer's own control classes
};

// State that a standard control keeps beside its window (text lists, check state, ...).
struct ControlState {
  virtual ~ControlState() = default;
};

struct DialogState;

// The windows' flags of pending paint work that are set, all windows of all threads together:
// while none is, no window has anything to paint and the queue need not walk the windows.
std::atomic<long>& paintFlagsSet();

// A flag of pending paint work (an invalid area, a frame to draw) that keeps paintFlagsSet()
// up to date as it changes and as its window goes. It changes by exchange, so that another
// thread invalidating the window while its owner paints it cannot miscount.
class PaintFlag {
 public:
  PaintFlag() = default;
  PaintFlag(const PaintFlag&) = delete;
  PaintFlag& operator=(const PaintFlag&) = delete;
  ~PaintFlag() {
    if (set_.load()) paintFlagsSet().fetch_sub(1);
  }
  PaintFlag& operator=(bool set) {
    if (set_.load() != set && set_.exchange(set) != set) paintFlagsSet().fetch_add(set ? 1 : -1);
    return *this;
  }
  operator bool() const { return set_.load(); }

 private:
  std::atomic<bool> set_{false};
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> windowClass;
  WNDPROC proc = nullptr;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;  // child windows
  HWND owner = nullptr;   // top-level windows
  std::vector<HWND> children;  // z-order, topmost first
  RECT rect{};  // window rectangle: parent client coordinates for children, screen otherwise
  UINT_PTR id = 0;
  LONG_PTR userData = 0;
  std::vector<BYTE> extraBytes;
  HMENU menu = nullptr;  // menu bar of a top-level window
  HINSTANCE instance = nullptr;
  DWORD threadId = 0;
  std::map<std::string, HANDLE> properties;
  std::shared_ptr<ControlState> control;
  std::shared_ptr<DialogState> dialog;

  // Painting.
  PaintFlag hasInvalid;
  RECT invalid{};  // client coordinates; the bounding box of what needs repainting
  bool eraseNeeded = false;
  PaintFlag frameNeeded;
  bool redrawDisabled = false;  // WM_SETREDRAW FALSE
  std::shared_ptr<cairo_surface_t> surface;  // top-level windows: the window's picture

  // Scroll bars of the window itself.
  SCROLLINFO scroll[2]{};
  // The caption is drawn active (WM_NCACTIVATE): the active top-level window, the active MDI child.
  bool captionActive = false;

  bool creating = true;
  bool destroying = false;
};

// Lookup: null (last error ERROR_INVALID_WINDOW_HANDLE) when the handle names no window.
std::shared_ptr<Window> findWindow(HWND hwnd);
// Lookup without touching the last error.
std::shared_ptr<Window> peekWindow(HWND hwnd);
std::vector<std::shared_ptr<Window>> allWindows();
// Top-level windows of the current thread, topmost first.
std::vector<HWND> topLevelWindows();
std::vector<HWND> allTopLevelWindows();
HWND addWindow(std::shared_ptr<Window> w);
void removeWindow(HWND hwnd);
void placeTopLevel(HWND hwnd, HWND insertAfter);
void forgetTopLevel(HWND hwnd);

std::shared_ptr<WindowClass> findClass(const std::string& name, HINSTANCE instance);
void registerSystemClass(const WNDCLASSA& wc);
// Registers the standard controls and the dialog class before a class is looked up, through the
// registrar the control library installs (the window manager sits below the controls and does
// not name them); without one, only the classes registered so far exist.
void ensureSystemClasses();
using SystemClassRegistrar = void (*)();
void setSystemClassRegistrar(SystemClassRegistrar registrar);

// Geometry.
RECT nonClientInsets(const Window& w);  // left/top/right/bottom thickness of frame, caption, menu
POINT clientOriginOnScreen(const Window& w);
RECT windowRectOnScreen(const Window& w);
RECT clientRectOf(const Window& w);  // {0,0,width,height}
HWND topLevelOf(HWND hwnd);
bool isVisibleToRoot(HWND hwnd);  // the window and all its ancestors are visible

// Painting helpers (user_paint.cpp).
void invalidateWindow(HWND hwnd, const RECT* clientRect, bool erase, bool children);
void invalidateParentArea(HWND hwnd);  // the parent's area under the window
void ensureSurface(Window& topLevel);
// The first window of this thread that is visible and has something to repaint; NULL if none.
HWND findWindowToPaint();
void paintNonClient(HWND hwnd);
void paintNow(HWND hwnd, bool children);
void drawMenuBar(HDC hdc, HMENU menu, const RECT& bar);
void drawWindowScrollBars(HDC hdc, Window& w, const RECT& inner);
// A window's own scroll bars (window_scrollbars.cpp): the part `along` pixels into a bar `length`
// pixels long (SB_LINEUP, SB_PAGEDOWN, ..., SB_THUMBTRACK on the thumb, whose start is returned),
// and the position a thumb dragged to start at `thumbStart` stands for.
int scrollBarPartAt(HWND hwnd, int bar, int along, int length, int* thumbStart);
int scrollBarPosAt(HWND hwnd, int bar, int thumbStart, int length);
// While a thumb is dragged, GetScrollInfo's track position is where it is; NULL ends the drag.
void setThumbTrackPosition(HWND hwnd, int bar, int position);

// The parts of the non-client area in window coordinates (nonclient_area.cpp); empty rectangles
// for the parts a window does not have.
struct NonClientParts {
  RECT window{};
  RECT caption{};
  RECT closeBox{};
  RECT menuBar{};
  RECT verticalBar{};
  RECT horizontalBar{};
  RECT client{};
};
NonClientParts nonClientParts(const Window& w);
LRESULT nonClientHitTest(HWND hwnd, POINT screen);
// The default window procedure's part for presses, moves and releases in the non-client area.
LRESULT nonClientMouse(HWND hwnd, UINT message, WPARAM hit, POINT screen);
// The menu bar's modal loop (menu_tracking.cpp): opened by a press on the bar at `screen`, or by
// the keyboard (Alt or F10: `key` 0; Alt+letter: the letter).
void trackMenuBarByMouse(HWND hwnd, POINT screen);
void trackMenuBarByKey(HWND hwnd, UINT key);
// The rectangles of a menu bar's items, in window coordinates.
std::vector<RECT> menuBarItemRects(HMENU menu, const RECT& bar);

// Control state access.
template <typename T>
std::shared_ptr<T> controlState(HWND hwnd) {
  auto w = peekWindow(hwnd);
  if (!w) return nullptr;
  auto state = std::dynamic_pointer_cast<T>(w->control);
  if (!state) {
    state = std::make_shared<T>();
    w->control = state;
  }
  return state;
}

// The mnemonic of a control's or menu item's text: the letter after a single '&', lower case; 0 for none.
char mnemonicOf(const std::string& text);

// Sends WM_COMMAND with a notification code to a control's parent.
void notifyParent(HWND control, WORD code);
// Sends WM_NOTIFY with an NMHDR-headed record to a control's parent.
LRESULT notifyParent(HWND control, NMHDR* header, UINT code);

}  // namespace win32
