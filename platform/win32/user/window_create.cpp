// Creating and destroying windows, with the messages in Windows' order: WM_NCCREATE,
// WM_CREATE, WM_SIZE, WM_MOVE on creation; WM_DESTROY from the window down to its children,
// WM_NCDESTROY from the deepest children up, owned windows first.
#include <algorithm>

#include "user_display.h"
#include "user_hooks.h"
#include "user_message_queue.h"
#include "user_window.h"

namespace win32 {
namespace {

// Builds a window's record, makes it known and lets hooks and its procedure accept or refuse it;
// destruction takes the same things apart in two passes. CreateWindowExA links the window to its
// parent or the top-level order before sending the first message, since handlers already use the
// handle. DestroyWindow first hides it, destroys owned windows and gives up focus and capture,
// then runs sendDestroy over the intact tree and sendNcDestroyAndRemove from the leaves up.
// Handlers can destroy windows at many of these steps, so handles are looked up again.
constexpr int kDefaultX = 40, kDefaultY = 30, kDefaultWidth = 640, kDefaultHeight = 480;

// Children are kept topmost first, so a new child starts below its siblings.
void linkChild(Window& parent, HWND child) { parent.children.push_back(child); }

void unlinkChild(HWND parentHandle, HWND child) {
  if (auto parent = peekWindow(parentHandle))
    parent->children.erase(std::remove(parent->children.begin(), parent->children.end(), child), parent->children.end());
}

void sendDestroy(HWND hwnd) {
  auto w = peekWindow(hwnd);
  if (!w) return;
  SendMessageA(hwnd, WM_DESTROY, 0, 0);
  // The list is copied after WM_DESTROY, so children the handler destroyed itself are gone from
  // it, while later changes cannot upset the loop.
  std::vector<HWND> children = w->children;
  for (HWND child : children) sendDestroy(child);
}

void sendNcDestroyAndRemove(HWND hwnd) {
  auto w = peekWindow(hwnd);
  if (!w) return;
  std::vector<HWND> children = w->children;
  for (HWND child : children) sendNcDestroyAndRemove(child);
  ThreadQueue& q = currentQueue();
  // The queue must not keep a handle that is about to become invalid. The handle itself still
  // works during WM_NCDESTROY, because removeWindow comes last.
  if (q.focus == hwnd) q.focus = nullptr;
  if (q.active == hwnd) q.active = nullptr;
  if (q.capture == hwnd) q.capture = nullptr;
  forgetWindowMessages(hwnd);
  SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
  if (w->parent && (w->style & WS_CHILD)) unlinkChild(w->parent, hwnd);
  forgetTopLevel(hwnd);
  if (w->menu && !(w->style & WS_CHILD)) DestroyMenu(w->menu);
  removeWindow(hwnd);
}

}  // namespace
}  // namespace win32

using namespace win32;

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parentHandle, HMENU menu, HINSTANCE instance, LPVOID param) {
  ensureSystemClasses();
  // A class given by atom is looked up as text: atom 32770 becomes "#32770". A null name becomes
  // an empty one instead of being taken for atom 0.
  std::string name = !className ? std::string()
                     : IS_INTRESOURCE(className) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(className))
                                                 : std::string(className);
  auto windowClass = findClass(name, instance);
  if (!windowClass) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  std::shared_ptr<Window> parent;
  // HWND_MESSAGE counts as no parent, so such a window is a top-level one without an owner, and
  // WS_CHILD together with it fails below.
  if (parentHandle && parentHandle != HWND_MESSAGE) {
    parent = findWindow(parentHandle);
    if (!parent) return nullptr;
  }
  if ((style & WS_CHILD) && !parent) {
    SetLastError(ERROR_TLW_WITH_WSCHILD);
    return nullptr;
  }

  auto w = std::make_shared<Window>();
  w->windowClass = windowClass;
  w->proc = windowClass->proc;
  // Visibility is held back until ShowWindow at the end, so the window is not painted before its
  // WM_CREATE has run.
  w->style = style & ~WS_VISIBLE;
  w->exStyle = exStyle;
  if ((style & (WS_CHILD | WS_POPUP)) == 0) w->style |= WS_CAPTION | WS_CLIPSIBLINGS;
  w->instance = instance;
  w->threadId = currentThreadId();
  // A thread that makes a window has a message queue from then on, as on Windows: another
  // thread may send or post to the window before this one first asks its queue for messages.
  currentQueue();
  w->extraBytes.assign(windowClass->windowExtra, 0);
  if (style & WS_CHILD) {
    w->parent = parentHandle;
    // For a child the menu argument carries its id, not a menu.
    w->id = reinterpret_cast<UINT_PTR>(menu);
  } else {
    // An owner is always a top-level window: given a button as parent, a popup belongs to the
    // window that contains the button.
    w->owner = parent ? topLevelOf(parentHandle) : nullptr;
    w->menu = menu;
  }
  if (x == CW_USEDEFAULT) {
    x = (style & WS_CHILD) ? 0 : kDefaultX;
    // A top-level window with a default x ignores the given y; a child keeps it, so x default with
    // y 5 gives (0,5).
    if (y == CW_USEDEFAULT || !(style & WS_CHILD)) y = (style & WS_CHILD) ? 0 : kDefaultY;
  }
  if (width == CW_USEDEFAULT) {
    width = (style & WS_CHILD) ? 0 : kDefaultWidth;
    height = (style & WS_CHILD) ? 0 : kDefaultHeight;
  }
  // With every value left to default, a top-level window gets (40,30,680,510). Negative sizes
  // become zero.
  w->rect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
  if (windowName) w->text = windowName;

  HWND hwnd = addWindow(w);
  if (style & WS_CHILD) linkChild(*parent, hwnd);
  else placeTopLevel(hwnd, HWND_TOP);

  CREATESTRUCTA cs{param, instance, menu, parentHandle, height, width, y, x, static_cast<LONG>(style), windowName, className, exStyle};
  CBT_CREATEWNDA cbt{&cs, HWND_TOP};
  if (callCbtHooks(HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt))) {
    if (peekWindow(hwnd)) DestroyWindow(hwnd);
    return nullptr;
  }
  // The record outlives its window through w, so the handle is what tells whether a hook or
  // handler destroyed it; this is asked again after each message that could.
  if (!peekWindow(hwnd)) return nullptr;
  if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (!peekWindow(hwnd)) return nullptr;
  // Refusal differs between the two messages: WM_NCCREATE refuses with zero, WM_CREATE with -1.
  if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (!peekWindow(hwnd)) return nullptr;
  w->creating = false;
  RECT client = clientRectOf(*w);
  SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(w->rect.left, w->rect.top));
  if ((style & WS_CHILD) && !(exStyle & WS_EX_NOPARENTNOTIFY) && parent)
    SendMessageA(parentHandle, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, w->id), reinterpret_cast<LPARAM>(hwnd));
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return peekWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
  auto w = findWindow(hwnd);
  if (!w) return FALSE;
  // A handler that calls DestroyWindow again for a window already on its way out gets success and
  // starts no second round.
  if (w->destroying) return TRUE;
  w->destroying = true;
  if (w->style & WS_VISIBLE) {
    if (w->style & WS_CHILD) invalidateParentArea(hwnd);
    w->style &= ~WS_VISIBLE;
  }
  // Owned windows go before their owner.
  if (!(w->style & WS_CHILD))
    for (HWND other : allTopLevelWindows())
      if (auto o = peekWindow(other))
        if (o->owner == hwnd) DestroyWindow(other);
  ThreadQueue& q = currentQueue();
  if (q.focus && (q.focus == hwnd || IsChild(hwnd, q.focus))) {
    HWND newFocus = (w->style & WS_CHILD) ? w->parent : nullptr;
    // Focus inside a dying child goes to its parent, unless the parent is gone or being destroyed
    // too; then, as for a top-level window, no window keeps it.
    SetFocus(newFocus && peekWindow(newFocus) && !peekWindow(newFocus)->destroying ? newFocus : nullptr);
  }
  if (q.capture && (q.capture == hwnd || IsChild(hwnd, q.capture))) ReleaseCapture();
  if ((w->style & WS_CHILD) && w->parent && !(w->exStyle & WS_EX_NOPARENTNOTIFY))
    SendMessageA(w->parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, w->id), reinterpret_cast<LPARAM>(hwnd));
  callCbtHooks(HCBT_DESTROYWND, reinterpret_cast<WPARAM>(hwnd), 0);
  // Read now, because sendNcDestroyAndRemove clears the queue's active window.
  bool wasActive = q.active == hwnd;
  HWND owner = w->owner;
  if (!(w->style & WS_CHILD))
    if (DisplayBackend* display = displayBackend()) display->windowChanged(hwnd);
  sendDestroy(hwnd);
  sendNcDestroyAndRemove(hwnd);
  if (wasActive) {
    q.active = nullptr;
    // The owner becomes active only if it survived the handlers and is visible; otherwise no
    // window is activated here.
    if (owner && IsWindow(owner) && IsWindowVisible(owner)) SetActiveWindow(owner);
  }
  return TRUE;
}
