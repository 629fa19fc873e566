// The X11 backend's selections (x11_backend.h): the layer's clipboard as the CLIPBOARD selection,
// owner and requestor, any size (large answers go in pieces, INCR), UTF-8 on the desktop and
// Windows-1252 in the program; and files dropped from a file manager (XDND) as WM_DROPFILES.
// What other programs send is limited in size, and only local file URIs are taken.
#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "drop_files.h"
#include "user_input.h"
#include "x11_backend.h"
#include "x11_connection.h"

namespace win32::desktop {
namespace {

constexpr size_t kMostText = 64u << 20;        // what the program takes from another's selection
constexpr size_t kMostUriList = 1u << 20;      // a drop's list of files
constexpr int kAnswerTimeoutMs = 2000;          // a selection owner that does not answer
constexpr size_t kPiece = 64u << 10;            // an INCR piece

}  // namespace

// The clipboard ------------------------------------------------------------------------------

void X11Backend::publishClipboard(const std::string& text1252) {
  clipboardUtf8_ = utf8OfWindows1252(text1252);
  XSetSelectionOwner(display_, atom("CLIPBOARD"), selectionWindow_, lastTime_);
  ownsClipboard_ = XGetSelectionOwner(display_, atom("CLIPBOARD")) == selectionWindow_;
  XFlush(display_);
}

bool X11Backend::fetchClipboard(std::string& text1252) {
  Atom clipboard = atom("CLIPBOARD");
  ::Window owner = XGetSelectionOwner(display_, clipboard);
  if (owner == None || owner == selectionWindow_) return false;  // the program's own text
  Atom property = atom("VANTREL_CLIPBOARD");
  for (Atom target : {atom("UTF8_STRING"), static_cast<Atom>(XA_STRING)}) {
    XDeleteProperty(display_, selectionWindow_, property);
    XConvertSelection(display_, clipboard, target, property, selectionWindow_, lastTime_);
    XEvent answer;
    if (!waitForEvent(SelectionNotify, selectionWindow_, answer, kAnswerTimeoutMs)) return false;
    if (answer.xselection.property == None) continue;  // the owner cannot give this form
    std::string data;
    Atom type = 0;
    if (!readProperty(selectionWindow_, property, data, type)) return false;
    text1252 = windows1252OfUtf8(type == XA_STRING ? utf8OfLatin1(data) : data);
    return true;
  }
  return false;
}

// Waits for one event of a type on a window, up to a time limit, serving the selection requests
// that come meanwhile (another program may ask for this program's own selection).
bool X11Backend::waitForEvent(int type, ::Window window, XEvent& event, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (XCheckTypedWindowEvent(display_, window, type, &event)) return true;
    XEvent request;
    while (XCheckTypedEvent(display_, SelectionRequest, &request)) answerSelectionRequest(request.xselectionrequest);
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    XFlush(display_);
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(std::min<long long>(left, 50)));
    XEventsQueued(display_, QueuedAfterReading);
  }
}

// Reads a property the other side wrote, whole or in INCR pieces, and deletes it; false when it
// is larger than the program takes, or when the other side stops answering.
bool X11Backend::readProperty(::Window window, Atom property, std::string& data, Atom& type) {
  auto readOnce = [&](std::string& out, Atom& gotType) {
    out.clear();
    long offset = 0;
    for (;;) {
      Atom actual = 0;
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char* bytes = nullptr;
      if (XGetWindowProperty(display_, window, property, offset, static_cast<long>(kPiece / 4), False, AnyPropertyType, &actual,
                             &format, &count, &after, &bytes) != Success) return false;
      gotType = actual;
      size_t size = count * static_cast<size_t>(format == 32 ? sizeof(long) : format / 8);
      if (bytes && format == 8) out.append(reinterpret_cast<char*>(bytes), size);
      else if (bytes && format == 32 && actual == atom("INCR")) out.assign(reinterpret_cast<char*>(bytes), size);
      if (bytes) XFree(bytes);
      if (out.size() > kMostText) return false;
      if (after == 0 || format != 8) break;
      offset += static_cast<long>(count / 4);
    }
    XDeleteProperty(display_, window, property);
    return true;
  };
  if (!readOnce(data, type)) return false;
  if (type != atom("INCR")) return true;
  // In pieces: each deletion asks for the next one; an empty piece ends it.
  data.clear();
  XFlush(display_);
  for (;;) {
    XEvent event;
    bool newValue = false;
    while (!newValue) {
      if (!waitForEvent(PropertyNotify, window, event, kAnswerTimeoutMs)) return false;
      newValue = event.xproperty.atom == property && event.xproperty.state == PropertyNewValue;
    }
    std::string piece;
    Atom pieceType = 0;
    if (!readOnce(piece, pieceType)) return false;
    XFlush(display_);
    // A notice of a property already gone (the INCR announcement's own) is not a piece; the
    // end is an empty piece of a real type.
    if (pieceType == None) continue;
    if (piece.empty()) return true;
    type = pieceType;
    data += piece;
    if (data.size() > kMostText) return false;
  }
}

void X11Backend::answerSelectionRequest(const XSelectionRequestEvent& request) {
  XSelectionEvent answer{};
  answer.type = SelectionNotify;
  answer.requestor = request.requestor;
  answer.selection = request.selection;
  answer.target = request.target;
  answer.time = request.time;
  answer.property = None;
  Atom property = request.property == None ? request.target : request.property;  // an old client
  Atom utf8 = atom("UTF8_STRING"), targets = atom("TARGETS");
  if (request.selection == atom("CLIPBOARD") && ownsClipboard_) {
    if (request.target == targets) {
      Atom offered[] = {targets, utf8, XA_STRING, atom("TEXT")};
      XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(offered), 4);
      answer.property = property;
    } else if (request.target == utf8 || request.target == XA_STRING || request.target == atom("TEXT")) {
      Atom type = request.target == XA_STRING ? XA_STRING : utf8;
      std::string data = type == XA_STRING ? latin1OfUtf8(clipboardUtf8_) : clipboardUtf8_;
      // Beyond a few pieces the answer goes in pieces, as large answers usually do: one request
      // would hold the server (and the requestor's reading) for its whole size.
      size_t most = std::min<size_t>(kPiece * 4, std::max<long>(XExtendedMaxRequestSize(display_), XMaxRequestSize(display_)) * 4 - 256);
      if (data.size() <= most) {
        XChangeProperty(display_, request.requestor, property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
      } else {
        // Too large for one request: the requestor deletes the property for each next piece.
        long size = static_cast<long>(data.size());
        XSelectInput(display_, request.requestor, PropertyChangeMask);
        XChangeProperty(display_, request.requestor, property, atom("INCR"), 32, PropModeReplace, reinterpret_cast<unsigned char*>(&size), 1);
        transfers_[{request.requestor, property}] = Transfer{request.requestor, property, type, std::move(data), 0};
      }
      answer.property = property;
    }
  }
  XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
  XFlush(display_);
}

void X11Backend::continueTransfer(const XPropertyEvent& event) {
  if (event.state != PropertyDelete) return;
  auto found = transfers_.find({event.window, event.atom});
  if (found == transfers_.end()) return;
  Transfer& t = found->second;
  size_t size = std::min(kPiece, t.data.size() - t.sent);
  XChangeProperty(display_, t.requestor, t.property, t.type, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(t.data.data() + t.sent), static_cast<int>(size));
  t.sent += size;
  if (size == 0) {
    XSelectInput(display_, t.requestor, NoEventMask);
    transfers_.erase(found);
  }
  XFlush(display_);
}

// Drops --------------------------------------------------------------------------------------

void X11Backend::handleDrop(HWND hwnd, const XClientMessageEvent& event) {
  auto found = shown_.find(hwnd);
  if (found == shown_.end() || event.format != 32) return;
  ::Window self = found->second.xid;
  auto reply = [&](const char* type, long accepted, long action) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = dropSource_;
    e.xclient.message_type = atom(type);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(self);
    e.xclient.data.l[1] = accepted;
    e.xclient.data.l[2] = 0;
    e.xclient.data.l[3] = 0;
    e.xclient.data.l[4] = action;
    if (std::strcmp(type, "XdndFinished") == 0) e.xclient.data.l[2] = action;
    XSendEvent(display_, dropSource_, False, NoEventMask, &e);
    XFlush(display_);
  };
  Atom copy = atom("XdndActionCopy");
  if (event.message_type == atom("XdndEnter")) {
    dropSource_ = static_cast<::Window>(event.data.l[0]);
    dropTarget_ = nullptr;
  } else if (event.message_type == atom("XdndPosition")) {
    if (static_cast<::Window>(event.data.l[0]) != dropSource_) return;
    dropPoint_ = POINT{static_cast<LONG>((event.data.l[2] >> 16) & 0xFFFF), static_cast<LONG>(event.data.l[2] & 0xFFFF)};
    LRESULT hit = 0;
    HWND under = windowAtPoint(dropPoint_, &hit);
    dropTarget_ = nullptr;
    for (HWND w = under; w; w = GetParent(w))
      if (GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) {
        dropTarget_ = w;
        break;
      }
    reply("XdndStatus", dropTarget_ ? 1 : 0, dropTarget_ ? static_cast<long>(copy) : 0);
  } else if (event.message_type == atom("XdndLeave")) {
    dropSource_ = 0;
    dropTarget_ = nullptr;
  } else if (event.message_type == atom("XdndDrop")) {
    if (static_cast<::Window>(event.data.l[0]) != dropSource_) return;
    if (!dropTarget_) {
      reply("XdndFinished", 0, 0);
      dropSource_ = 0;
      return;
    }
    XConvertSelection(display_, atom("XdndSelection"), atom("text/uri-list"), atom("VANTREL_DROP"), self,
                      static_cast<Time>(event.data.l[2]));
    XFlush(display_);
  }
}

void X11Backend::handleDropData(const XSelectionEvent& event) {
  if (event.selection != atom("XdndSelection") || !dropSource_) return;
  HWND target = dropTarget_;
  ::Window source = dropSource_;
  std::vector<std::string> paths;
  if (event.property != None && target) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* bytes = nullptr;
    if (XGetWindowProperty(display_, event.requestor, event.property, 0, static_cast<long>(kMostUriList / 4), True, AnyPropertyType,
                           &type, &format, &count, &after, &bytes) == Success && bytes && format == 8 && after == 0) {
      std::string list(reinterpret_cast<char*>(bytes), count);
      size_t start = 0;
      while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        std::string line = list.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string path;
        if (!line.empty() && line[0] != '#' && pathOfFileUri(line, path)) paths.push_back(windows1252OfUtf8(path));
        start = end + 1;
      }
    }
    if (bytes) XFree(bytes);
  }
  if (target && !paths.empty()) {
    POINT point = dropPoint_;
    ScreenToClient(target, &point);
    PostMessageA(target, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDropFiles(paths, point)), 0);
  }
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = source;
  e.xclient.message_type = atom("XdndFinished");
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(event.requestor);
  e.xclient.data.l[1] = paths.empty() ? 0 : 1;
  e.xclient.data.l[2] = paths.empty() ? 0 : static_cast<long>(atom("XdndActionCopy"));
  XSendEvent(display_, source, False, NoEventMask, &e);
  XFlush(display_);
  dropSource_ = 0;
  dropTarget_ = nullptr;
}

}  // namespace win32::desktop
