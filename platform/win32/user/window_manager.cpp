// The window table and the class table, and the geometry every window shares: non-client
// insets, client origins and the walk up to the top-level window.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>

#include "handle_table.h"
#include "user_message_queue.h"
#include "user_window.h"
#include "text_tools.h"

namespace win32 {
namespace {

// Keeps the process-wide tables of window handles, top-level z-order and registered classes, and
// works out the geometry built on them. A handle becomes a shared_ptr through peekWindow or
// findWindow, so a caller can go on using the object after its handle has left the table.
// RegisterClassExA runs ensureSystemClasses, classFrom and addClass in that order, and findClass
// later picks a match by name and instance. Screen positions start from nonClientInsets and climb
// the parent chain through clientOriginOnScreen and windowRectOnScreen, which call each other. The
// z-order and the class list each have their own mutex.
HandleTable<Window>& windowTable() {
  static auto* table = new HandleTable<Window>;  // windows may be destroyed during exit
  return *table;
}

struct ClassTable {
  std::mutex mutex;
  std::vector<std::shared_ptr<WindowClass>> classes;
  // Atoms are handed out upward from here by addClass and are not reused after a class is
  // unregistered.
  ATOM nextAtom = 0xC000;
};

ClassTable& classTable() {
  static auto* table = new ClassTable;
  return *table;
}

// Turns an integer name into text, so that names and atoms can travel as one string type. The
// first registered class has atom 0xC000, which passed as a name becomes "#49152", the form
// findClass also compares against. Null gives an empty string.
std::string classNameOf(LPCSTR name) {
  if (!name) return {};
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name));
  return name;
}

}  // namespace

// Leaves the last error alone, which suits internal walks and queries where a stale handle is an
// ordinary case.
std::shared_ptr<Window> peekWindow(HWND hwnd) { return windowTable().find(reinterpret_cast<uintptr_t>(hwnd)); }

std::shared_ptr<Window> findWindow(HWND hwnd) {
  auto w = peekWindow(hwnd);
  if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

std::vector<std::shared_ptr<Window>> allWindows() { return windowTable().all(); }

HWND addWindow(std::shared_ptr<Window> w) {
  HWND hwnd = reinterpret_cast<HWND>(windowTable().add(w));
  // The object must know its own handle, because topLevelOf returns w->handle rather than the
  // value it was asked about.
  w->handle = hwnd;
  return hwnd;
}

// Drops only the table entry. The z-order list and the parent's children list are separate, so
// code that walks them looks each handle up again and skips those that no longer resolve.
void removeWindow(HWND hwnd) { windowTable().remove(reinterpret_cast<uintptr_t>(hwnd)); }

// Top-level windows are ordered by a z counter: the most recently raised is on top.
namespace {
std::mutex zMutex;
std::vector<HWND> zOrder;  // topmost first
}  // namespace

void placeTopLevel(HWND hwnd, HWND insertAfter) {
  std::lock_guard<std::mutex> lock(zMutex);
  // Taking the window out first keeps it in the list at most once. It also means that a window
  // asked to go after itself is no longer found and lands at the front.
  zOrder.erase(std::remove(zOrder.begin(), zOrder.end(), hwnd), zOrder.end());
  if (insertAfter == HWND_BOTTOM) {
    zOrder.push_back(hwnd);
    return;
  }
  auto it = std::find(zOrder.begin(), zOrder.end(), insertAfter);
  // An insertAfter that is not in the list counts as the top. HWND_TOPMOST and HWND_NOTOPMOST both
  // go to the front as well, since the list has no separate topmost band.
  if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST || it == zOrder.end())
    zOrder.insert(zOrder.begin(), hwnd);
  else
    zOrder.insert(it + 1, hwnd);
}

void forgetTopLevel(HWND hwnd) {
  std::lock_guard<std::mutex> lock(zMutex);
  zOrder.erase(std::remove(zOrder.begin(), zOrder.end(), hwnd), zOrder.end());
}

std::vector<HWND> topLevelWindows() {
  std::vector<HWND> all;
  {
    // The lock covers only the copy, so zMutex is not held during the window lookups below. A
    // window removed in between simply fails its lookup and is left out.
    std::lock_guard<std::mutex> lock(zMutex);
    all = zOrder;
  }
  std::vector<HWND> mine;
  DWORD self = currentThreadId();
  for (HWND hwnd : all)
    if (auto w = peekWindow(hwnd))
      if (w->threadId == self) mine.push_back(hwnd);
  return mine;
}

std::vector<HWND> allTopLevelWindows() {
  std::lock_guard<std::mutex> lock(zMutex);
  return zOrder;
}

// An exact instance match wins at once, and otherwise the first class with a matching name is
// returned, whatever its instance. System classes are stored with a null instance, so a program
// reaches them through that fallback, while its own class of the same name comes first. The system
// classes must already be registered, so GetClassInfoExA calls ensureSystemClasses before it comes
// here.
std::shared_ptr<WindowClass> findClass(const std::string& name, HINSTANCE instance) {
  ClassTable& t = classTable();
  std::lock_guard<std::mutex> lock(t.mutex);
  std::shared_ptr<WindowClass> global;
  for (auto& c : t.classes) {
    bool nameMatches = equalsIgnoringAsciiCase(c->name, name) || (name.size() > 1 && name[0] == '#' && "#" + std::to_string(c->atom) == name);
    if (!nameMatches) continue;
    if (c->instance == instance) return c;
    if (!global) global = c;
  }
  return global;
}

namespace {
ATOM addClass(std::shared_ptr<WindowClass> c) {
  ClassTable& t = classTable();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (auto& existing : t.classes)
    if (equalsIgnoringAsciiCase(existing->name, c->name) && (existing->instance == c->instance || existing->system == c->system)) {
      // Registering a system class again is not an error and yields the atom it already has, so
      // the registrar may run on every ensureSystemClasses call.
      if (c->system) return existing->atom;
      SetLastError(ERROR_CLASS_ALREADY_EXISTS);
      return 0;
    }
  c->atom = t.nextAtom++;
  t.classes.push_back(c);
  return c->atom;
}

std::shared_ptr<WindowClass> classFrom(const WNDCLASSEXA& wc) {
  auto c = std::make_shared<WindowClass>();
  c->name = classNameOf(wc.lpszClassName);
  c->style = wc.style;
  c->proc = wc.lpfnWndProc;
  // Negative sizes are clamped to zero, so the extraBytes allocation below cannot receive a huge
  // converted count. The bytes start as zero.
  c->classExtra = std::max(0, wc.cbClsExtra);
  c->windowExtra = std::max(0, wc.cbWndExtra);
  c->instance = wc.hInstance;
  c->icon = wc.hIcon;
  c->cursor = wc.hCursor;
  c->background = wc.hbrBackground;
  if (wc.lpszMenuName) c->menuName = classNameOf(wc.lpszMenuName);
  c->extraBytes.assign(c->classExtra, 0);
  return c;
}
}  // namespace

namespace {
// Set during static initialisation, read afterwards; atomic so that a thread's first lookup
// never sees it half written.
std::atomic<SystemClassRegistrar> systemClassRegistrar{nullptr};
}  // namespace

void setSystemClassRegistrar(SystemClassRegistrar registrar) { systemClassRegistrar.store(registrar); }

// Does nothing until a registrar is set. No class lock is held during the call, which leaves the
// registrar free to use registerSystemClass, whose addClass takes that non-recursive mutex.
void ensureSystemClasses() {
  if (SystemClassRegistrar registrar = systemClassRegistrar.load()) registrar();
}

void registerSystemClass(const WNDCLASSA& wc) {
  WNDCLASSEXA ex{sizeof(WNDCLASSEXA), wc.style, wc.lpfnWndProc, wc.cbClsExtra, wc.cbWndExtra, nullptr, wc.hIcon,
                 wc.hCursor, wc.hbrBackground, wc.lpszMenuName, wc.lpszClassName, nullptr};
  auto c = classFrom(ex);
  c->system = true;
  c->style |= CS_GLOBALCLASS;
  addClass(c);
}

// Frame kinds exclude each other and the thickest wins, while edges, caption, menu and scroll bars
// add up. A window with WS_THICKFRAME, a caption and a menu has left 4, top 4 + 18 + 19 = 41,
// right 4 and bottom 4, and WS_VSCROLL raises right to 21. AdjustWindowRectEx relies on the same
// numbers, so a change here moves both directions of the conversion together.
RECT nonClientInsets(const Window& w) {
  RECT insets{0, 0, 0, 0};
  int frame = 0;
  if (w.style & WS_THICKFRAME) frame = 4;
  else if ((w.style & WS_DLGFRAME) || (w.exStyle & WS_EX_DLGMODALFRAME)) frame = 3;
  else if (w.style & WS_BORDER) frame = 1;
  int edge = 0;
  if (w.exStyle & WS_EX_CLIENTEDGE) edge += 2;
  if (w.exStyle & WS_EX_STATICEDGE) edge += 1;
  insets = RECT{frame + edge, frame + edge, frame + edge, frame + edge};
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared. Testing for
  // any bit would give a title bar to a window that has just a border.
  if ((w.style & WS_CAPTION) == WS_CAPTION) insets.top += (w.exStyle & WS_EX_TOOLWINDOW) ? 15 : 18;
  if (w.menu && !(w.style & WS_CHILD)) insets.top += 19;
  // A combo box's scroll styles belong to its dropped list.
  bool scrolls = !(w.windowClass && strcasecmp(w.windowClass->name.c_str(), "ComboBox") == 0);
  if (scrolls && (w.style & WS_VSCROLL)) insets.right += 17;
  if (scrolls && (w.style & WS_HSCROLL)) insets.bottom += 17;
  return insets;
}

RECT clientRectOf(const Window& w) {
  RECT insets = nonClientInsets(w);
  LONG width = (w.rect.right - w.rect.left) - insets.left - insets.right;
  LONG height = (w.rect.bottom - w.rect.top) - insets.top - insets.bottom;
  // A window smaller than its own frame gets an empty client area, not a negative one. With a
  // thick frame and a caption, 200 by 100 leaves 192 by 74.
  return RECT{0, 0, std::max<LONG>(0, width), std::max<LONG>(0, height)};
}

POINT clientOriginOnScreen(const Window& w) {
  RECT screen = windowRectOnScreen(w);
  RECT insets = nonClientInsets(w);
  return POINT{screen.left + insets.left, screen.top + insets.top};
}

// A child's rect is relative to its parent's client origin, so that origin is added, and finding
// it recurses up to the first window without WS_CHILD. A child at (10, 10) in a parent whose
// client area starts at (104, 122) is at (114, 132) on the screen. If the parent's handle no
// longer resolves, the rect is returned unshifted.
RECT windowRectOnScreen(const Window& w) {
  RECT r = w.rect;
  if ((w.style & WS_CHILD) && w.parent) {
    if (auto parent = peekWindow(w.parent)) {
      POINT origin = clientOriginOnScreen(*parent);
      OffsetRect(&r, origin.x, origin.y);
    }
  }
  return r;
}

// Ownership is not followed, only parents of WS_CHILD windows. When a parent is gone, the last
// window reached is the answer, and an unknown handle gives null.
HWND topLevelOf(HWND hwnd) {
  auto w = peekWindow(hwnd);
  while (w && (w->style & WS_CHILD) && w->parent) {
    auto parent = peekWindow(w->parent);
    if (!parent) break;
    w = parent;
  }
  return w ? w->handle : nullptr;
}

// Each window on the way up must have WS_VISIBLE, and the walk must end at a window that is not a
// child. A child whose chain breaks off therefore counts as hidden even if its own bit is set.
bool isVisibleToRoot(HWND hwnd) {
  for (auto w = peekWindow(hwnd); w; w = (w->style & WS_CHILD) ? peekWindow(w->parent) : nullptr) {
    if (!(w->style & WS_VISIBLE)) return false;
    if (!(w->style & WS_CHILD)) return true;
  }
  return false;
}

void notifyParent(HWND control, WORD code) {
  auto w = peekWindow(control);
  if (!w || !w->parent) return;
  // The id shares wParam with the code and keeps only its low 16 bits, whereas the WM_NOTIFY
  // overload passes the id whole.
  SendMessageA(w->parent, WM_COMMAND, MAKEWPARAM(w->id, code), reinterpret_cast<LPARAM>(control));
}

// The three header fields are filled in here, so the caller sets just the members that follow the
// NMHDR in its own structure. The parent's answer is passed back, and without a parent it is 0.
LRESULT notifyParent(HWND control, NMHDR* header, UINT code) {
  auto w = peekWindow(control);
  if (!w || !w->parent) return 0;
  header->hwndFrom = control;
  header->idFrom = w->id;
  header->code = code;
  return SendMessageA(w->parent, WM_NOTIFY, w->id, reinterpret_cast<LPARAM>(header));
}

}  // namespace win32

using namespace win32;

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
  if (!wc || !wc->lpszClassName) return static_cast<ATOM>(win32::fail(ERROR_INVALID_PARAMETER));
  // System classes go in first so that addClass can see them. An application class may then share
  // a system name under its own instance, but with a null instance it collides and gets
  // ERROR_CLASS_ALREADY_EXISTS.
  ensureSystemClasses();
  return addClass(classFrom(*wc));
}

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (!wc) return static_cast<ATOM>(win32::fail(ERROR_INVALID_PARAMETER));
  WNDCLASSEXA ex{sizeof(WNDCLASSEXA), wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance,
                 wc->hIcon, wc->hCursor, wc->hbrBackground, wc->lpszMenuName, wc->lpszClassName, nullptr};
  return RegisterClassExA(&ex);
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance) {
  std::string name = classNameOf(className);
  ClassTable& t = classTable();
  std::lock_guard<std::mutex> lock(t.mutex);
  // System classes are passed over, and the instance has to match exactly, without the fallback
  // that findClass has.
  for (auto it = t.classes.begin(); it != t.classes.end(); ++it)
    if (!(*it)->system && equalsIgnoringAsciiCase((*it)->name, name) && (*it)->instance == instance) {
      t.classes.erase(it);
      return TRUE;
    }
  return win32::fail(ERROR_CLASS_DOES_NOT_EXIST);
}

BOOL GetClassInfoExA(HINSTANCE instance, LPCSTR className, LPWNDCLASSEXA wc) {
  ensureSystemClasses();
  auto c = findClass(classNameOf(className), instance);
  if (!c || !wc) return win32::fail(ERROR_CLASS_DOES_NOT_EXIST);
  wc->style = c->style;
  wc->lpfnWndProc = c->proc;
  wc->cbClsExtra = c->classExtra;
  wc->cbWndExtra = c->windowExtra;
  wc->hInstance = c->instance;
  wc->hIcon = c->icon;
  wc->hCursor = c->cursor;
  wc->hbrBackground = c->background;
  wc->lpszMenuName = nullptr;
  // This is the caller's own pointer, not the stored name, so it stays valid only as long as the
  // argument does.
  wc->lpszClassName = className;
  wc->hIconSm = nullptr;
  return TRUE;
}

BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA wc) {
  WNDCLASSEXA ex{};
  if (!GetClassInfoExA(instance, className, &ex) || !wc) return FALSE;
  *wc = WNDCLASSA{ex.style, ex.lpfnWndProc, ex.cbClsExtra, ex.cbWndExtra, ex.hInstance, ex.hIcon, ex.hCursor,
                  ex.hbrBackground, ex.lpszMenuName, ex.lpszClassName};
  return TRUE;
}

int GetClassNameA(HWND hwnd, LPSTR name, int size) {
  auto w = findWindow(hwnd);
  if (!w || !name || size <= 0) return 0;
  // One place is kept for the terminator. With size 5, "Button" is cut to "Butt" and the result is
  // 4.
  std::string text = w->windowClass->name.substr(0, size - 1);
  std::copy(text.begin(), text.end(), name);
  name[text.size()] = '\0';
  return static_cast<int>(text.size());
}

ULONG_PTR GetClassLongPtrA(HWND hwnd, int index) {
  auto w = findWindow(hwnd);
  if (!w) return 0;
  WindowClass& c = *w->windowClass;
  switch (index) {
    case GCL_STYLE: return c.style;
    case GCLP_WNDPROC: return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(c.background);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCL_CBWNDEXTRA: return c.windowExtra;
    case GCL_CBCLSEXTRA: return c.classExtra;
    default:
      // Non-negative indexes are byte offsets into the class's extra bytes. With 8 bytes, offset 4
      // is the last that fits a LONG, since 5 + 4 is 9. The sign is tested first because the sum
      // is unsigned.
      if (index >= 0 && index + sizeof(LONG) <= c.extraBytes.size()) {
        LONG value;
        memcpy(&value, &c.extraBytes[index], sizeof value);
        return static_cast<ULONG_PTR>(value);
      }
      return win32::fail(ERROR_INVALID_PARAMETER);
  }
}

ULONG_PTR SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  auto w = findWindow(hwnd);
  if (!w) return 0;
  // Read before the switch overwrites it. For an offset out of range, this read also takes the
  // error path, and the default case below then writes nothing.
  ULONG_PTR old = GetClassLongPtrA(hwnd, index);
  WindowClass& c = *w->windowClass;
  switch (index) {
    case GCL_STYLE: c.style = static_cast<UINT>(value); break;
    case GCLP_WNDPROC: c.proc = reinterpret_cast<WNDPROC>(value); break;
    case GCLP_HBRBACKGROUND: c.background = reinterpret_cast<HBRUSH>(value); break;
    case GCLP_HCURSOR: c.cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCLP_HICON: c.icon = reinterpret_cast<HICON>(value); break;
    default:
      if (index >= 0 && index + sizeof(LONG) <= c.extraBytes.size()) {
        LONG v = static_cast<LONG>(value);
        memcpy(&c.extraBytes[index], &v, sizeof v);
      }
      break;
  }
  return old;
}

// Only the low 32 bits survive the cast, so on a 64-bit build pointer entries call for the Ptr
// form.
DWORD GetClassLongA(HWND hwnd, int index) { return static_cast<DWORD>(GetClassLongPtrA(hwnd, index)); }
DWORD SetClassLongA(HWND hwnd, int index, LONG value) { return static_cast<DWORD>(SetClassLongPtrA(hwnd, index, value)); }
