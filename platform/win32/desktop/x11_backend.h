// The X11 desktop backend: each visible top-level window of the display's thread gets an X window
// that shows its picture (the layer's cairo surface is the backing store); the X events become
// the layer's input through user_input.h; the layer's clipboard joins the CLIPBOARD selection.
//
// Windows with a caption are decorated by the window manager, which shows their client area and
// menu bar; windows without one (menus, dropped lists, tool tips) are override-redirect and show
// whole. Xlib is used on the display's thread only; other threads wake it through an eventfd.
// Not done here: drawing of any kind (the layer draws), window-manager-driven sizing limits.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <map>
#include <string>

#include "user_display.h"
#include "user_window.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_device cairo_device_t;

namespace win32::desktop {

class X11Backend : public DisplayBackend {
 public:
  explicit X11Backend(Display* display);
  ~X11Backend() override;
  X11Backend(const X11Backend&) = delete;
  X11Backend& operator=(const X11Backend&) = delete;

  int wakeFd() const { return wakeFd_; }
  RECT screen() const;
  RECT workArea() const;

  void windowChanged(HWND topLevel) override;
  void pictureChanged(HWND topLevel) override;
  void activated(HWND topLevel) override;
  void dispatchPending() override;
  void wait(int timeoutMs) override;
  void setCursor(HCURSOR cursor) override;
  void beep() override;

  // The clipboard's side (x11_clipboard.cpp).
  void publishClipboard(const std::string& text1252);
  bool fetchClipboard(std::string& text1252);

 private:
  // One top-level window of the layer on the desktop.
  struct Shown {
    ::Window xid = 0;
    cairo_surface_t* target = nullptr;  // an xlib surface on xid, for visuals not copied directly
    XIC inputContext = nullptr;
    RECT content{};  // the part of the layer's picture shown, window coordinates
    RECT placed{};   // the X window's place on the screen, as last asked or reported
    std::string title;  // Windows-1252, as the window manager was last told
    bool decorated = false;
    bool dirty = false;
  };
  // A selection answer too large for one request, sent in pieces (the INCR protocol).
  struct Transfer {
    ::Window requestor;
    Atom property;
    Atom type;
    std::string data;
    size_t sent = 0;
  };

  void show(HWND hwnd, const win32::Window& w);
  void hide(HWND hwnd);
  void setTitle(::Window xid, const std::string& text1252);
  // The window manager's buttons and functions as the window's style offers them (the Motif
  // hints, which window managers read): a dialog gets no minimize or maximize box, and a window
  // of fixed size no maximize.
  void setFrameHints(::Window xid, DWORD style);
  void copyPicture(HWND hwnd, Shown& shown, const RECT* area);
  void flushPictures();
  void handle(XEvent& event);
  void handleKey(XKeyEvent& event, bool filtered);
  void handleButton(const XButtonEvent& event);
  void handleConfigure(HWND hwnd, Shown& shown, const XConfigureEvent& event);
  void handleWindowState(HWND hwnd);
  void handleFocusIn(HWND hwnd);
  void handleClientMessage(HWND hwnd, const XClientMessageEvent& event);
  void followLockKeys();
  void updatePointerGrab();
  HWND windowOf(::Window xid) const;
  Atom atom(const char* name);

  // Selections (x11_clipboard.cpp).
  void answerSelectionRequest(const XSelectionRequestEvent& request);
  void continueTransfer(const XPropertyEvent& event);
  bool waitForEvent(int type, ::Window window, XEvent& event, int timeoutMs);
  bool readProperty(::Window window, Atom property, std::string& data, Atom& type);
  // Drops (XDND) (x11_clipboard.cpp).
  void handleDrop(HWND hwnd, const XClientMessageEvent& event);
  void handleDropData(const XSelectionEvent& event);

  Display* display_;
  cairo_device_t* device_ = nullptr;
  GC gc_ = nullptr;
  bool directCopy_ = false;
  int screenNumber_;
  ::Window root_;
  Visual* visual_;
  int depth_;
  int wakeFd_ = -1;
  XIM inputMethod_ = nullptr;
  ::Window selectionWindow_ = 0;  // unmapped; owns the CLIPBOARD and receives conversions
  std::string clipboardUtf8_;
  bool ownsClipboard_ = false;
  std::map<std::pair<::Window, Atom>, Transfer> transfers_;
  Time lastTime_ = CurrentTime;
  std::map<HWND, Shown> shown_;
  std::map<::Window, HWND> byXid_;
  std::map<HCURSOR, Cursor> cursors_;
  HCURSOR cursor_ = nullptr;
  ::Window grabWindow_ = 0;  // the popup holding the pointer grab
  bool dispatching_ = false;
  bool followingDesktop_ = false;  // a change the desktop made, not to be sent back to it
  bool appActive_ = false;
  bool focusLeft_ = false;
  // The drop being offered (XDND): its source window and the window it is over.
  ::Window dropSource_ = 0;
  HWND dropTarget_ = nullptr;
  POINT dropPoint_{};
  std::chrono::steady_clock::time_point lastFlush_{};
};

}  // namespace win32::desktop
