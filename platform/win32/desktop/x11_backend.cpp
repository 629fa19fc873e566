// The X11 backend's windows, pictures, waiting and input (x11_backend.h).
#include "x11_backend.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>
#include <cairo-xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "user_input.h"
#include "user_message_queue.h"
#include "x11_connection.h"

namespace win32::desktop {
namespace {

constexpr auto kFrame = std::chrono::milliseconds(16);  // pictures reach the screen once a frame
constexpr long kEventMask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                            PointerMotionMask | EnterWindowMask | LeaveWindowMask | FocusChangeMask | StructureNotifyMask |
                            PropertyChangeMask;

// The part of a top-level window's picture its X window shows, in window coordinates: inside the
// frame and below the caption for a decorated window (the window manager draws those), all of it
// for a popup.
RECT contentOf(const win32::Window& w, bool decorated) {
  NonClientParts parts = nonClientParts(w);
  if (!decorated) return parts.window;
  int frame = parts.caption.left;
  int top = parts.caption.top + (parts.caption.bottom - parts.caption.top + 1);
  RECT r{frame, top, parts.window.right - frame, parts.window.bottom - frame};
  if (r.right <= r.left) r.right = r.left + 1;
  if (r.bottom <= r.top) r.bottom = r.top + 1;
  return r;
}

bool isDecorated(const win32::Window& w) { return (w.style & WS_CAPTION) == WS_CAPTION; }

bool isPopupThatGrabs(HWND hwnd) {
  char name[32] = {};
  GetClassNameA(hwnd, name, sizeof name);
  return strcmp(name, "#32768") == 0 || strcmp(name, "ComboLBox") == 0;
}

// The X font cursor of a standard cursor (LoadCursorA's handles carry the IDC_ number).
unsigned fontCursorOf(HCURSOR cursor) {
  switch (reinterpret_cast<uintptr_t>(cursor) & 0xFFFF) {
    case 32513: return XC_xterm;
    case 32514: case 32650: return XC_watch;
    case 32515: return XC_crosshair;
    case 32642: return XC_bottom_right_corner;
    case 32643: return XC_bottom_left_corner;
    case 32644: return XC_sb_h_double_arrow;
    case 32645: return XC_sb_v_double_arrow;
    case 32646: return XC_fleur;
    case 32648: return XC_X_cursor;
    case 32649: return XC_hand2;
    default: return XC_left_ptr;
  }
}

// The virtual key at a key's place on a US keyboard, from its PC scan code: what Ctrl+B means on
// any layout, and the key of a dead key.
UINT usKeyOfScanCode(UINT scan) {
  for (UINT vk = '0'; vk <= 'Z'; ++vk)
    if ((vk <= '9' || vk >= 'A') && scanCodeOfKey(vk) == scan) return vk;
  for (UINT vk = 0xBA; vk <= 0xDE; ++vk)
    if (scanCodeOfKey(vk) == scan) return vk;
  return 0;
}

}  // namespace

X11Backend::X11Backend(Display* display)
    : display_(display), screenNumber_(DefaultScreen(display)), root_(RootWindow(display, screenNumber_)),
      visual_(DefaultVisual(display, screenNumber_)), depth_(DefaultDepth(display, screenNumber_)) {
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  Bool detectable = False;
  // A held key repeats as presses alone, as a held key on Windows repeats as key downs.
  XkbSetDetectableAutoRepeat(display_, True, &detectable);
  XSetLocaleModifiers("");
  inputMethod_ = XOpenIM(display_, nullptr, nullptr, nullptr);
  XSetWindowAttributes a{};
  a.event_mask = PropertyChangeMask;
  selectionWindow_ = XCreateWindow(display_, root_, -10, -10, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent, CWEventMask, &a);
  gc_ = XCreateGC(display_, root_, 0, nullptr);
  // A 24-bit true-colour visual with 32-bit pixels (what Xvfb and most desktops have) takes the
  // picture's ARGB32 pixels as they are; other visuals go through cairo's xlib surface.
  directCopy_ = visual_->c_class == TrueColor && (depth_ == 24 || depth_ == 32) && visual_->red_mask == 0xFF0000 &&
                visual_->green_mask == 0xFF00 && visual_->blue_mask == 0xFF && ImageByteOrder(display_) == LSBFirst;
  int formatCount = 0;
  if (XPixmapFormatValues* formats = XListPixmapFormats(display_, &formatCount)) {
    for (int k = 0; k < formatCount; ++k)
      if (formats[k].depth == depth_ && formats[k].bits_per_pixel != 32) directCopy_ = false;
    XFree(formats);
  }
  XFlush(display_);
  lastFlush_ = std::chrono::steady_clock::now();
}

X11Backend::~X11Backend() {
  for (auto& [hwnd, shown] : shown_) {
    if (shown.inputContext) XDestroyIC(shown.inputContext);
    if (shown.target) cairo_surface_destroy(shown.target);
    XDestroyWindow(display_, shown.xid);
  }
  for (auto& [handle, cursor] : cursors_) XFreeCursor(display_, cursor);
  if (selectionWindow_) XDestroyWindow(display_, selectionWindow_);
  if (gc_) XFreeGC(display_, gc_);
  if (inputMethod_) XCloseIM(inputMethod_);
  // cairo's caches for the connection go with it, not at the program's end.
  if (device_) {
    cairo_device_finish(device_);
    cairo_device_destroy(device_);
  }
  XCloseDisplay(display_);
  if (wakeFd_ >= 0) close(wakeFd_);
}

Atom X11Backend::atom(const char* name) { return XInternAtom(display_, name, False); }

RECT X11Backend::screen() const {
  return RECT{0, 0, DisplayWidth(display_, screenNumber_), DisplayHeight(display_, screenNumber_)};
}

RECT X11Backend::workArea() const {
  RECT area = screen();
  // The window manager's work area, when it publishes one (four cardinals: x, y, width, height).
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Atom property = XInternAtom(display_, "_NET_WORKAREA", True);
  if (property &&
      XGetWindowProperty(display_, root_, property, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data && format == 32 && count >= 4) {
    auto* values = reinterpret_cast<long*>(data);
    RECT reported{static_cast<LONG>(values[0]), static_cast<LONG>(values[1]), static_cast<LONG>(values[0] + values[2]),
                  static_cast<LONG>(values[1] + values[3])};
    RECT inside;
    if (IntersectRect(&inside, &reported, &area)) area = inside;
  }
  if (data) XFree(data);
  return area;
}

HWND X11Backend::windowOf(::Window xid) const {
  auto it = byXid_.find(xid);
  return it == byXid_.end() ? nullptr : it->second;
}

// Windows ------------------------------------------------------------------------------------

void X11Backend::windowChanged(HWND hwnd) {
  auto w = peekWindow(hwnd);
  bool visible = w && (w->style & WS_VISIBLE) && !(w->style & WS_CHILD) && !w->destroying;
  if (visible) show(hwnd, *w);
  else hide(hwnd);
  updatePointerGrab();
}

void X11Backend::show(HWND hwnd, const win32::Window& w) {
  bool decorated = isDecorated(w);
  RECT content = contentOf(w, decorated);
  RECT placed{w.rect.left + content.left, w.rect.top + content.top, w.rect.left + content.right, w.rect.top + content.bottom};
  int width = placed.right - placed.left, height = placed.bottom - placed.top;
  auto found = shown_.find(hwnd);
  if (found != shown_.end() && found->second.decorated != decorated) {
    hide(hwnd);
    found = shown_.end();
  }
  if (found == shown_.end()) {
    Shown s;
    s.title = w.text;
    s.decorated = decorated;
    s.content = content;
    s.placed = placed;
    XSetWindowAttributes a{};
    a.background_pixmap = None;  // the picture covers it all; no flash of a background first
    a.bit_gravity = NorthWestGravity;
    a.override_redirect = decorated ? False : True;
    a.save_under = decorated ? False : True;
    a.event_mask = kEventMask;
    a.border_pixel = 0;
    s.xid = XCreateWindow(display_, root_, placed.left, placed.top, width, height, 0, depth_, InputOutput, visual_,
                          CWBackPixmap | CWBitGravity | CWOverrideRedirect | CWSaveUnder | CWEventMask | CWBorderPixel, &a);
    if (!directCopy_) {
      s.target = cairo_xlib_surface_create(display_, s.xid, visual_, width, height);
      if (!device_) device_ = cairo_device_reference(cairo_surface_get_device(s.target));
    }
    setTitle(s.xid, w.text);
    XClassHint classHint{const_cast<char*>("vantrel"), const_cast<char*>("Vantrel")};
    XSetClassHint(display_, s.xid, &classHint);
    Atom protocols[] = {atom("WM_DELETE_WINDOW")};
    XSetWMProtocols(display_, s.xid, protocols, 1);
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMHints(display_, s.xid, &hints);
    XSizeHints size{};
    size.flags = USPosition | PPosition | USSize | PSize;
    size.x = placed.left;
    size.y = placed.top;
    size.width = width;
    size.height = height;
    if (!(w.style & WS_THICKFRAME)) {
      size.flags |= PMinSize | PMaxSize;
      size.min_width = size.max_width = width;
      size.min_height = size.max_height = height;
    }
    XSetWMNormalHints(display_, s.xid, &size);
    if (decorated) setFrameHints(s.xid, w.style);
    if (auto owner = shown_.find(w.owner); owner != shown_.end()) {
      XSetTransientForHint(display_, s.xid, owner->second.xid);
      Atom type = atom(decorated ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_POPUP_MENU");
      XChangeProperty(display_, s.xid, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&type), 1);
      // A dialog that disabled its owner is modal.
      if (decorated && !IsWindowEnabled(w.owner)) {
        Atom modal = atom("_NET_WM_STATE_MODAL");
        XChangeProperty(display_, s.xid, atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&modal), 1);
      }
    }
    // Files may be dropped (XDND version 5); where no window under the point accepts them
    // (WS_EX_ACCEPTFILES, which may be set later) the drop is refused.
    Atom version = 5;
    XChangeProperty(display_, s.xid, atom("XdndAware"), XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&version), 1);
    if (inputMethod_)
      s.inputContext = XCreateIC(inputMethod_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, s.xid,
                                 XNFocusWindow, s.xid, nullptr);
    if (s.inputContext) {
      long imEvents = 0;
      XGetICValues(s.inputContext, XNFilterEvents, &imEvents, nullptr);
      XSelectInput(display_, s.xid, kEventMask | imEvents);
    }
    if (cursor_) {
      unsigned shape = fontCursorOf(cursor_);
      auto& cursor = cursors_[cursor_];
      if (!cursor) cursor = XCreateFontCursor(display_, shape);
      XDefineCursor(display_, s.xid, cursor);
    }
    s.dirty = true;
    shown_[hwnd] = s;
    byXid_[s.xid] = hwnd;
    XMapRaised(display_, s.xid);
    if (hwnd == GetActiveWindow() && IsWindowEnabled(hwnd)) activated(hwnd);
    XFlush(display_);
    return;
  }
  Shown& s = found->second;
  s.content = content;
  if (s.title != w.text) {
    s.title = w.text;
    setTitle(s.xid, w.text);
  }
  bool moved = placed.left != s.placed.left || placed.top != s.placed.top;
  bool sized = width != s.placed.right - s.placed.left || height != s.placed.bottom - s.placed.top;
  if ((moved || sized) && !followingDesktop_) XMoveResizeWindow(display_, s.xid, placed.left, placed.top, width, height);
  if (sized && s.target) cairo_xlib_surface_set_size(s.target, width, height);
  s.placed = placed;
  if (!decorated) XRaiseWindow(display_, s.xid);
  s.dirty = true;
}

void X11Backend::setFrameHints(::Window xid, DWORD style) {
  // The Motif hints record: flags, functions, decorations, input mode, status.
  enum : unsigned long { kFunctions = 1, kDecorations = 2 };
  enum : unsigned long { kFuncResize = 2, kFuncMove = 4, kFuncMinimize = 8, kFuncMaximize = 16, kFuncClose = 32 };
  enum : unsigned long { kDecorBorder = 2, kDecorResize = 4, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32,
                         kDecorMaximize = 64 };
  const bool sizable = (style & WS_THICKFRAME) != 0;
  unsigned long hints[5] = {kFunctions | kDecorations, kFuncMove | kFuncClose, kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
  if (sizable) hints[1] |= kFuncResize, hints[2] |= kDecorResize;
  if (style & WS_MINIMIZEBOX) hints[1] |= kFuncMinimize, hints[2] |= kDecorMinimize;
  if ((style & WS_MAXIMIZEBOX) && sizable) hints[1] |= kFuncMaximize, hints[2] |= kDecorMaximize;
  Atom motif = atom("_MOTIF_WM_HINTS");
  XChangeProperty(display_, xid, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(hints), 5);
}

void X11Backend::setTitle(::Window xid, const std::string& text1252) {
  std::string title = utf8OfWindows1252(text1252);
  XStoreName(display_, xid, title.c_str());
  XChangeProperty(display_, xid, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
}

void X11Backend::hide(HWND hwnd) {
  auto found = shown_.find(hwnd);
  if (found == shown_.end()) return;
  Shown& s = found->second;
  if (s.inputContext) XDestroyIC(s.inputContext);
  if (s.target) cairo_surface_destroy(s.target);
  XDestroyWindow(display_, s.xid);
  byXid_.erase(s.xid);
  shown_.erase(found);
  if (dropTarget_ == hwnd) dropTarget_ = nullptr;
  XFlush(display_);
}

// While a menu or a dropped list is open, every click comes here, so that one outside the
// program closes it as on Windows.
void X11Backend::updatePointerGrab() {
  ::Window grabWindow = 0;
  for (auto& [hwnd, s] : shown_)
    if (!s.decorated && isPopupThatGrabs(hwnd)) grabWindow = s.xid;
  if (grabWindow == grabWindow_) return;
  // The server lets a grab go with its window; a submenu's window takes it over.
  if (grabWindow_) XUngrabPointer(display_, CurrentTime);
  grabWindow_ = 0;
  if (grabWindow &&
      XGrabPointer(display_, grabWindow, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync, GrabModeAsync,
                   None, None, CurrentTime) == GrabSuccess)
    grabWindow_ = grabWindow;
}

void X11Backend::activated(HWND hwnd) {
  if (followingDesktop_ || !hwnd) return;
  auto found = shown_.find(hwnd);
  if (found == shown_.end()) return;
  // With a window manager the request goes to it; without one the focus is set directly.
  Atom active = XInternAtom(display_, "_NET_ACTIVE_WINDOW", True);
  Atom supported = XInternAtom(display_, "_NET_SUPPORTED", True);
  bool managed = false;
  if (active && supported) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, root_, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data) == Success && data) {
      auto* atoms = reinterpret_cast<Atom*>(data);
      managed = std::find(atoms, atoms + count, active) != atoms + count;
    }
    if (data) XFree(data);
  }
  if (managed) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = found->second.xid;
    e.xclient.message_type = active;
    e.xclient.format = 32;
    e.xclient.data.l[0] = 1;  // from an application
    e.xclient.data.l[1] = static_cast<long>(lastTime_);
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  } else {
    XRaiseWindow(display_, found->second.xid);
    XSetInputFocus(display_, found->second.xid, RevertToParent, CurrentTime);
  }
  XFlush(display_);
}

// Pictures -----------------------------------------------------------------------------------

void X11Backend::copyPicture(HWND hwnd, Shown& s, const RECT* area) {
  auto w = peekWindow(hwnd);
  if (!w || !w->surface) return;
  cairo_surface_t* picture = w->surface.get();
  cairo_surface_flush(picture);
  int pictureWidth = cairo_image_surface_get_width(picture), pictureHeight = cairo_image_surface_get_height(picture);
  RECT r = area ? *area : RECT{0, 0, s.placed.right - s.placed.left, s.placed.bottom - s.placed.top};
  // Only the part the picture covers (a window just sized is painted again soon).
  RECT inPicture{0, 0, pictureWidth - s.content.left, pictureHeight - s.content.top};
  if (!IntersectRect(&r, &r, &inPicture)) return;
  if (directCopy_) {
    // The picture's pixels are the visual's: they go to the server as they are.
    XImage* image = XCreateImage(display_, visual_, depth_, ZPixmap, 0, reinterpret_cast<char*>(cairo_image_surface_get_data(picture)),
                                 pictureWidth, pictureHeight, 32, cairo_image_surface_get_stride(picture));
    if (!image) return;
    XPutImage(display_, s.xid, gc_, image, r.left + s.content.left, r.top + s.content.top, r.left, r.top, r.right - r.left, r.bottom - r.top);
    image->data = nullptr;  // the surface's
    XDestroyImage(image);
    return;
  }
  cairo_t* cr = cairo_create(s.target);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, picture, -s.content.left, -s.content.top);
  cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s.target);
}

void X11Backend::pictureChanged(HWND hwnd) {
  auto found = shown_.find(hwnd);
  if (found == shown_.end()) return;
  found->second.dirty = true;
  if (std::chrono::steady_clock::now() - lastFlush_ >= kFrame) flushPictures();
}

void X11Backend::flushPictures() {
  bool any = false;
  for (auto& [hwnd, s] : shown_)
    if (s.dirty) {
      s.dirty = false;
      copyPicture(hwnd, s, nullptr);
      any = true;
    }
  if (any) XFlush(display_);
  lastFlush_ = std::chrono::steady_clock::now();
}

// Waiting ------------------------------------------------------------------------------------

void X11Backend::wait(int timeoutMs) {
  flushPictures();
  XFlush(display_);
  if (XPending(display_)) return;
  pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
  poll(fds, 2, timeoutMs);
  if (fds[1].revents & POLLIN) {
    uint64_t count = 0;
    ssize_t got = read(wakeFd_, &count, sizeof count);
    (void)got;  // nonblocking: an empty counter reads nothing
  }
}

void X11Backend::dispatchPending() {
  if (dispatching_) return;  // a window procedure that peeks while an event is being fed
  dispatching_ = true;
  while (XPending(display_)) {
    XEvent event;
    XNextEvent(display_, &event);
    bool filtered = XFilterEvent(&event, None);
    if (event.type == KeyPress || event.type == KeyRelease) {
      handleKey(event.xkey, filtered);
      continue;
    }
    if (!filtered) handle(event);
  }
  if (focusLeft_) {
    // The focus left one of the windows: another of them may have it now, else another program.
    focusLeft_ = false;
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    if (appActive_ && !windowOf(focus)) {
      appActive_ = false;
      for (HWND top : topLevelWindows()) SendMessageA(top, WM_ACTIVATEAPP, FALSE, 0);
    }
  }
  dispatching_ = false;
  if (std::chrono::steady_clock::now() - lastFlush_ >= kFrame) flushPictures();
}

void X11Backend::handle(XEvent& event) {
  HWND hwnd = windowOf(event.xany.window);
  switch (event.type) {
    case Expose: {
      auto found = shown_.find(hwnd);
      if (found == shown_.end()) break;
      RECT area{event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width, event.xexpose.y + event.xexpose.height};
      copyPicture(hwnd, found->second, &area);
      break;
    }
    case ConfigureNotify: {
      auto found = shown_.find(hwnd);
      if (found != shown_.end()) handleConfigure(hwnd, found->second, event.xconfigure);
      break;
    }
    case ButtonPress:
    case ButtonRelease:
      handleButton(event.xbutton);
      break;
    case MotionNotify: {
      // Only the latest of the moves waiting next in the queue matters; a move after a press
      // or release stays after it, so a quick drag still ends where the pointer went.
      XEvent later;
      while (XPending(display_) > 0) {
        XPeekEvent(display_, &later);
        if (later.type != MotionNotify) break;
        XNextEvent(display_, &later);
        event = later;
      }
      lastTime_ = event.xmotion.time;
      mouseMove(POINT{event.xmotion.x_root, event.xmotion.y_root});
      break;
    }
    case LeaveNotify:
      // Out of the program: a capturing window sees the mouse outside itself (a hovered link
      // turns back), the others see nothing.
      if (event.xcrossing.mode == NotifyNormal && event.xcrossing.detail != NotifyInferior && GetCapture())
        mouseMove(POINT{event.xcrossing.x_root, event.xcrossing.y_root});
      break;
    case FocusIn:
      if (hwnd && event.xfocus.mode != NotifyGrab && event.xfocus.mode != NotifyUngrab) handleFocusIn(hwnd);
      break;
    case FocusOut:
      if (event.xfocus.mode != NotifyGrab && event.xfocus.mode != NotifyUngrab) focusLeft_ = true;
      break;
    case ClientMessage:
      handleClientMessage(hwnd, event.xclient);
      break;
    case SelectionRequest:
      answerSelectionRequest(event.xselectionrequest);
      break;
    case SelectionClear:
      if (event.xselectionclear.selection == atom("CLIPBOARD")) ownsClipboard_ = false;
      break;
    case SelectionNotify:
      handleDropData(event.xselection);
      break;
    case PropertyNotify:
      if (hwnd && event.xproperty.atom == atom("WM_STATE") && event.xproperty.state == PropertyNewValue)
        handleWindowState(hwnd);
      else
        continueTransfer(event.xproperty);
      break;
    case MappingNotify:
      XRefreshKeyboardMapping(&event.xmapping);
      break;
    default:
      break;
  }
}

// A window manager may iconify any window, and some iconify a dialog's owners with it. As on
// Windows, a window without a minimize box, or one disabled behind a modal dialog, is not
// minimized: it is mapped again at once, so the program never vanishes behind its own dialog.
void X11Backend::handleWindowState(HWND hwnd) {
  auto found = shown_.find(hwnd);
  if (found == shown_.end()) return;
  Atom state = atom("WM_STATE"), type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool iconic = false;
  if (XGetWindowProperty(display_, found->second.xid, state, 0, 2, False, state, &type, &format, &count, &after, &data) ==
          Success &&
      data && format == 32 && count >= 1)
    iconic = reinterpret_cast<long*>(data)[0] == IconicState;
  if (data) XFree(data);
  if (!iconic) return;
  auto w = peekWindow(hwnd);
  if (!w) return;
  if (!(w->style & WS_MINIMIZEBOX) || !IsWindowEnabled(hwnd)) {
    XMapRaised(display_, found->second.xid);
    found->second.dirty = true;
    XFlush(display_);
  }
}

void X11Backend::handleConfigure(HWND hwnd, Shown& s, const XConfigureEvent& event) {
  // A window manager's frame makes the coordinates its own; the root's are asked for then.
  int x = event.x, y = event.y;
  if (!event.send_event) {
    ::Window child = 0;
    XTranslateCoordinates(display_, s.xid, root_, 0, 0, &x, &y, &child);
  }
  RECT placed{x, y, x + event.width, y + event.height};
  if (EqualRect(&placed, &s.placed)) return;
  auto w = peekWindow(hwnd);
  if (!w) return;
  // The layer's rectangle follows where the desktop put the window, frame and caption included.
  int extraWidth = (w->rect.right - w->rect.left) - (s.content.right - s.content.left);
  int extraHeight = (w->rect.bottom - w->rect.top) - (s.content.bottom - s.content.top);
  bool sized = event.width != s.placed.right - s.placed.left || event.height != s.placed.bottom - s.placed.top;
  int width = event.width + extraWidth, height = event.height + extraHeight;
  bool limited = false;
  if (sized) {
    // A size the user dragged to keeps within what the window allows.
    MINMAXINFO limits{};
    RECT work = displayWorkArea();
    limits.ptMaxSize = limits.ptMaxTrackSize = POINT{work.right - work.left + 8, work.bottom - work.top + 8};
    limits.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    SendMessageA(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    int limitedWidth = std::clamp<int>(width, limits.ptMinTrackSize.x, std::max(limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x));
    int limitedHeight = std::clamp<int>(height, limits.ptMinTrackSize.y, std::max(limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y));
    limited = limitedWidth != width || limitedHeight != height;
    width = limitedWidth;
    height = limitedHeight;
  }
  s.placed = placed;             // where the X window is now
  followingDesktop_ = !limited;  // a limited size goes back to the desktop
  SetWindowPos(hwnd, nullptr, x - s.content.left, y - s.content.top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE | (sized ? 0 : SWP_NOSIZE));
  followingDesktop_ = false;
}

void X11Backend::handleButton(const XButtonEvent& event) {
  lastTime_ = event.time;
  POINT point{event.x_root, event.y_root};
  HWND hwnd = windowOf(event.window);
  // A disabled window (the owner of a modal dialog) takes no clicks; a press raises the
  // enabled window it owns instead.
  if (hwnd && !IsWindowEnabled(hwnd) && !GetCapture()) {
    if (event.type == ButtonPress)
      for (HWND top : topLevelWindows())
        if (GetWindow(top, GW_OWNER) == hwnd && IsWindowVisible(top) && IsWindowEnabled(top)) {
          SetActiveWindow(top);
          break;
        }
    return;
  }
  bool down = event.type == ButtonPress;
  switch (event.button) {
    case Button1: mouseButton(MouseButton::left, down, point, static_cast<DWORD>(event.time)); break;
    case Button2: mouseButton(MouseButton::middle, down, point, static_cast<DWORD>(event.time)); break;
    case Button3: mouseButton(MouseButton::right, down, point, static_cast<DWORD>(event.time)); break;
    case Button4: if (down) mouseWheel(WHEEL_DELTA, point); break;
    case Button5: if (down) mouseWheel(-WHEEL_DELTA, point); break;
    default: break;
  }
}

void X11Backend::handleFocusIn(HWND hwnd) {
  followLockKeys();
  if (!appActive_) {
    appActive_ = true;
    for (HWND top : topLevelWindows()) SendMessageA(top, WM_ACTIVATEAPP, TRUE, 0);
  }
  if (!IsWindowEnabled(hwnd) || GetActiveWindow() == hwnd) return;
  followingDesktop_ = true;
  SetActiveWindow(hwnd);
  followingDesktop_ = false;
}

// The lock keys as the keyboard has them, and the modifiers held now, for GetKeyState.
void X11Backend::followLockKeys() {
  ThreadQueue& q = currentQueue();
  auto setToggle = [&](UINT vk, bool on) {
    q.keyState[vk] = static_cast<BYTE>((q.keyState[vk] & 0x80) | (on ? 1 : 0));
  };
  const char* names[] = {"Caps Lock", "Num Lock", "Scroll Lock"};
  const UINT keys[] = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
  for (int i = 0; i < 3; ++i) {
    Bool on = False;
    Atom name = XInternAtom(display_, names[i], True);
    if (name && XkbGetNamedIndicator(display_, name, nullptr, &on, nullptr, nullptr)) setToggle(keys[i], on);
  }
  char keymap[32] = {};
  XQueryKeymap(display_, keymap);
  auto pressed = [&](KeySym keysym) {
    KeyCode code = XKeysymToKeycode(display_, keysym);
    return code && (keymap[code / 8] & (1 << (code % 8)));
  };
  const std::pair<UINT, KeySym> modifiers[] = {{VK_SHIFT, XK_Shift_L}, {VK_SHIFT, XK_Shift_R}, {VK_CONTROL, XK_Control_L},
                                               {VK_CONTROL, XK_Control_R}, {VK_MENU, XK_Alt_L}};
  bool down[256] = {};
  for (auto& [vk, keysym] : modifiers) down[vk] = down[vk] || pressed(keysym);
  for (UINT vk : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
    // A modifier released while another program had the focus is let go here too.
    if (keyHeld(vk) && !down[vk]) keyEvent(vk, false);
    q.keyState[vk] = static_cast<BYTE>((q.keyState[vk] & 0x01) | (down[vk] ? 0x80 : 0));
  }
}

void X11Backend::handleClientMessage(HWND hwnd, const XClientMessageEvent& event) {
  if (event.message_type == atom("WM_PROTOCOLS") && static_cast<Atom>(event.data.l[0]) == atom("WM_DELETE_WINDOW")) {
    // The close box's request, as the layer's own close box makes it; a disabled owner of a
    // modal dialog ignores it.
    if (hwnd && IsWindowEnabled(hwnd)) PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  handleDrop(hwnd, event);
}

// Keys ---------------------------------------------------------------------------------------

void X11Backend::handleKey(XKeyEvent& event, bool filtered) {
  lastTime_ = event.time;
  bool down = event.type == KeyPress;
  HWND hwnd = windowOf(event.window);
  if (hwnd && !IsWindowEnabled(hwnd)) return;
  // An input method's result arrives as a press without a key.
  if (event.keycode == 0) {
    if (filtered || !down) return;
  }
  // The key: by its unshifted keysym, else by its place on a US keyboard.
  UINT vk = 0, scan = 0;
  bool extended = false;
  if (event.keycode) {
    KeySym plain = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(event.keycode), 0, 0);
    bool known = keyOfKeysym(static_cast<unsigned>(plain), &vk, &scan, &extended);
    UINT pcScan = event.keycode >= 9 && event.keycode < 9 + 0x58 ? event.keycode - 8 : 0;
    if (!known && pcScan) {
      vk = usKeyOfScanCode(pcScan);
      scan = pcScan;
    } else if (known && !extended && pcScan) {
      scan = pcScan;  // the right Shift is 0x36, not the left one's 0x2A
    }
  }
  if (!down) {
    if (vk) keyEvent(vk, false, scan, extended);
    return;
  }
  std::string text;
  if (!filtered) {
    char buffer[64];
    KeySym keysym = 0;
    Status status = 0;
    int length = 0;
    auto found = shown_.find(hwnd);
    XIC context = found != shown_.end() ? found->second.inputContext : nullptr;
    if (context) {
      length = Xutf8LookupString(context, &event, buffer, sizeof buffer - 1, &keysym, &status);
      if (status == XBufferOverflow || (status != XLookupChars && status != XLookupBoth)) length = 0;
    } else {
      std::string latin1(buffer, std::max(0, XLookupString(&event, buffer, sizeof buffer - 1, &keysym, nullptr)));
      std::string utf8 = utf8OfLatin1(latin1);
      length = static_cast<int>(std::min(utf8.size(), sizeof buffer - 1));
      memcpy(buffer, utf8.data(), length);
    }
    std::string utf8(buffer, std::max(0, length));
    bool lost = false;
    text = windows1252OfUtf8(utf8, &lost);
    // Delete types nothing on Windows; a character 1252 cannot hold is not typed.
    text.erase(std::remove(text.begin(), text.end(), '\x7F'), text.end());
    if (lost) {
      text.clear();
      beep();
    }
  }
  if (vk) {
    keyPressWithText(vk, scan, extended, text);
    return;
  }
  // A character without a key of its own (an input method's, another script's key).
  for (char c : text) {
    keyEvent(VK_PACKET, true, static_cast<unsigned char>(c), false);
    keyEvent(VK_PACKET, false, static_cast<unsigned char>(c), false);
  }
}

void X11Backend::setCursor(HCURSOR cursor) {
  cursor_ = cursor;
  auto& x = cursors_[cursor];
  if (!x) x = XCreateFontCursor(display_, fontCursorOf(cursor));
  for (auto& [hwnd, s] : shown_) XDefineCursor(display_, s.xid, x);
}

void X11Backend::beep() { XBell(display_, 0); }

}  // namespace win32::desktop
