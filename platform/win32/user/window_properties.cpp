// What a window is: its text, long values, properties, and its place among parent, owner,
// children and siblings.
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "user_message_queue.h"
#include "user_window.h"

using namespace win32;

namespace {

// Reads and changes what a window is and where it belongs: long values, text, properties, parent,
// owner and siblings. GetWindowLong and its relatives meet in getLong and setLong, which differ by
// value size only for the extra bytes. Kinship rests on WS_CHILD: with it a window is linked
// through parent and the parent's children list, without it through owner and the top-level
// z-order, and SetParent moves it from one to the other. Lookups and enumerations walk those lists
// front to back, which is topmost first, and skip handles that no longer resolve.
bool sameText(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

LONG_PTR readExtra(const std::vector<BYTE>& bytes, int index, size_t size) {
  // The sign is checked first because index + size is computed unsigned: -1 + 4 would wrap to 3
  // and pass. With 8 extra bytes, a LONG fits at offsets 0 to 4, an 8-byte LONG_PTR only at 0.
  if (index < 0 || index + size > bytes.size()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (size == sizeof(LONG)) {
    LONG value;
    // Offsets need not be aligned, so the value is copied bytewise instead of being read through a
    // cast pointer.
    memcpy(&value, &bytes[index], sizeof value);
    return value;
  }
  LONG_PTR value;
  memcpy(&value, &bytes[index], sizeof value);
  return value;
}

void writeExtra(std::vector<BYTE>& bytes, int index, size_t size, LONG_PTR value) {
  // Out of range is ignored silently here; setLong makes the same check beforehand in order to
  // report it.
  if (index < 0 || index + size > bytes.size()) return;
  if (size == sizeof(LONG)) {
    LONG v = static_cast<LONG>(value);
    memcpy(&bytes[index], &v, sizeof v);
  } else {
    memcpy(&bytes[index], &value, sizeof value);
  }
}

LONG_PTR getLong(HWND hwnd, int index, size_t size) {
  auto w = findWindow(hwnd);
  if (!w) return 0;
  switch (index) {
    // The cast to LONG makes a style with the top bit set, such as WS_POPUP, come back negative,
    // also in the pointer-sized form.
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>((w->style & WS_CHILD) ? w->parent : w->owner);
    case GWLP_ID: return static_cast<LONG_PTR>(w->id);
    case GWLP_USERDATA: return w->userData;
    default: return readExtra(w->extraBytes, index, size);
  }
}

LONG_PTR setLong(HWND hwnd, int index, size_t size, LONG_PTR value) {
  auto w = findWindow(hwnd);
  if (!w) return 0;
  // Taken before any message is sent, so the result is the value from before the call even if a
  // handler changes the window.
  LONG_PTR old = getLong(hwnd, index, size);
  switch (index) {
    case GWL_STYLE: {
      STYLESTRUCT change{w->style, static_cast<DWORD>(value)};
      // The handler gets a pointer to change and may edit styleNew. That is why the style is
      // stored only afterwards, and from the structure rather than from value.
      SendMessageA(hwnd, WM_STYLECHANGING, GWL_STYLE, reinterpret_cast<LPARAM>(&change));
      bool wasVisible = w->style & WS_VISIBLE;
      w->style = change.styleNew;
      // Switching WS_VISIBLE through the style bypasses SetWindowPos, so the parent's area has to
      // be invalidated here.
      if (wasVisible != bool(w->style & WS_VISIBLE)) invalidateParentArea(hwnd);
      SendMessageA(hwnd, WM_STYLECHANGED, GWL_STYLE, reinterpret_cast<LPARAM>(&change));
      break;
    }
    case GWL_EXSTYLE: {
      STYLESTRUCT change{w->exStyle, static_cast<DWORD>(value)};
      SendMessageA(hwnd, WM_STYLECHANGING, GWL_EXSTYLE, reinterpret_cast<LPARAM>(&change));
      w->exStyle = change.styleNew;
      SendMessageA(hwnd, WM_STYLECHANGED, GWL_EXSTYLE, reinterpret_cast<LPARAM>(&change));
      break;
    }
    case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(value); break;
    case GWLP_HWNDPARENT:
      // Only an owner can be set this way. For a child the call changes nothing, as its parent is
      // also recorded in a children list, which SetParent keeps in step.
      if (!(w->style & WS_CHILD)) w->owner = reinterpret_cast<HWND>(value);
      break;
    case GWLP_ID: w->id = static_cast<UINT_PTR>(value); break;
    case GWLP_USERDATA: w->userData = value; break;
    default:
      if (index < 0 || index + size > w->extraBytes.size()) return win32::fail(ERROR_INVALID_PARAMETER);
      writeExtra(w->extraBytes, index, size, value);
      break;
  }
  return old;
}

}  // namespace

LONG GetWindowLongA(HWND hwnd, int index) { return static_cast<LONG>(getLong(hwnd, index, sizeof(LONG))); }
LONG SetWindowLongA(HWND hwnd, int index, LONG value) { return static_cast<LONG>(setLong(hwnd, index, sizeof(LONG), value)); }
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) { return getLong(hwnd, index, sizeof(LONG_PTR)); }
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) { return setLong(hwnd, index, sizeof(LONG_PTR), value); }
WORD GetWindowWord(HWND hwnd, int index) { return static_cast<WORD>(getLong(hwnd, index, sizeof(LONG))); }

// The text travels by message, so the window procedure decides what it means and what is returned.
// Null is sent as an empty string.
int SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!findWindow(hwnd)) return FALSE;
  return static_cast<int>(SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

int GetWindowTextA(HWND hwnd, LPSTR text, int size) {
  if (!text || size <= 0) return 0;
  // Terminated up front, so the buffer holds an empty string if the handle is bad or the window
  // procedure writes nothing.
  text[0] = '\0';
  if (!findWindow(hwnd)) return 0;
  return static_cast<int>(SendMessageA(hwnd, WM_GETTEXT, size, reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthA(HWND hwnd) {
  if (!findWindow(hwnd)) return 0;
  return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE data) {
  auto w = findWindow(hwnd);
  if (!w || !name) return FALSE;
  // An integer name is stored as "#" and its number, so 5 becomes "#5". GetPropA and RemovePropA
  // build the same key, and the three must stay alike. Setting a name again replaces its value.
  w->properties[IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name)) : name] = data;
  return TRUE;
}

HANDLE GetPropA(HWND hwnd, LPCSTR name) {
  auto w = peekWindow(hwnd);
  if (!w || !name) return nullptr;
  auto it = w->properties.find(IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name)) : name);
  return it == w->properties.end() ? nullptr : it->second;
}

HANDLE RemovePropA(HWND hwnd, LPCSTR name) {
  HANDLE data = GetPropA(hwnd, name);
  if (auto w = peekWindow(hwnd))
    w->properties.erase(IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name)) : name);
  return data;
}

BOOL IsWindow(HWND hwnd) {
  return peekWindow(hwnd) ? TRUE : FALSE;
}

// True for descendants at any depth, but not for the window itself. The climb ends at the first
// window without WS_CHILD, so owned windows do not count.
BOOL IsChild(HWND parent, HWND hwnd) {
  auto w = peekWindow(hwnd);
  while (w && (w->style & WS_CHILD) && w->parent) {
    if (w->parent == parent) return TRUE;
    w = peekWindow(w->parent);
  }
  return FALSE;
}

// A popup answers with its owner. An overlapped window gives null even when it has one, and
// GW_OWNER is the way to read it.
HWND GetParent(HWND hwnd) {
  auto w = findWindow(hwnd);
  if (!w) return nullptr;
  if (w->style & WS_CHILD) return w->parent;
  if (w->style & WS_POPUP) return w->owner;
  return nullptr;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  auto w = findWindow(hwnd);
  if (!w) return nullptr;
  switch (flags) {
    case GA_PARENT: return (w->style & WS_CHILD) ? w->parent : GetDesktopWindow();
    case GA_ROOT: return topLevelOf(hwnd);
    case GA_ROOTOWNER: {
      HWND root = topLevelOf(hwnd);
      // Goes on from the root through the owners: for a control in a dialog owned by a main
      // window, GA_ROOT gives the dialog and this gives the main window.
      for (auto r = peekWindow(root); r && r->owner; r = peekWindow(r->owner)) root = r->owner;
      return root;
    }
    default: return nullptr;
  }
}

HWND SetParent(HWND child, HWND newParent) {
  auto w = findWindow(child);
  if (!w) return nullptr;
  HWND old = (w->style & WS_CHILD) ? w->parent : nullptr;
  // Checked before anything is unlinked, so a bad parent leaves the window where it was.
  if (newParent && !findWindow(newParent)) return nullptr;
  bool visible = w->style & WS_VISIBLE;
  // The old place is invalidated while the window is still linked there, the new one after the
  // move.
  if (visible) invalidateParentArea(child);
  if (old) {
    auto parent = peekWindow(old);
    if (parent) parent->children.erase(std::remove(parent->children.begin(), parent->children.end(), child), parent->children.end());
  } else {
    forgetTopLevel(child);
  }
  if (newParent) {
    // Both the parent and the WS_CHILD bit have to be set, since the walks up the tree test the
    // two together. The rect is not converted, so the same numbers now count from the new parent's
    // client origin.
    w->parent = newParent;
    w->style |= WS_CHILD;
    w->style &= ~WS_POPUP;
    peekWindow(newParent)->children.insert(peekWindow(newParent)->children.begin(), child);
  } else {
    w->parent = nullptr;
    w->style &= ~WS_CHILD;
    placeTopLevel(child, HWND_TOP);
  }
  if (visible) invalidateWindow(child, nullptr, true, true);
  // A former top-level window reports the desktop, which leaves null to mean failure.
  return old ? old : GetDesktopWindow();
}

HWND GetDesktopWindow(void) {
  // The desktop is not a window of the table; a fixed value that no table handle takes.
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(0x0000FFF0));
}

namespace {
// Returns either the parent's own list or the caller's buffer, filled with a copy of the z-order.
// The buffer must therefore outlive the result, and the list must not change while the pointer is
// in use. A child whose parent is gone has no siblings and gets null.
const std::vector<HWND>* siblingsOf(const Window& w, std::vector<HWND>& topLevel) {
  if ((w.style & WS_CHILD) && w.parent) {
    auto parent = peekWindow(w.parent);
    return parent ? &parent->children : nullptr;
  }
  topLevel = allTopLevelWindows();
  return &topLevel;
}
}  // namespace

HWND GetWindow(HWND hwnd, UINT command) {
  auto w = findWindow(hwnd);
  if (!w) return nullptr;
  std::vector<HWND> topLevel;
  const std::vector<HWND>* siblings = siblingsOf(*w, topLevel);
  switch (command) {
    case GW_CHILD: return w->children.empty() ? nullptr : w->children.front();
    case GW_OWNER: return (w->style & WS_CHILD) ? nullptr : w->owner;
    case GW_HWNDFIRST: return siblings && !siblings->empty() ? siblings->front() : nullptr;
    case GW_HWNDLAST: return siblings && !siblings->empty() ? siblings->back() : nullptr;
    case GW_HWNDNEXT:
    case GW_HWNDPREV: {
      if (!siblings) return nullptr;
      auto it = std::find(siblings->begin(), siblings->end(), hwnd);
      if (it == siblings->end()) return nullptr;
      if (command == GW_HWNDNEXT) return it + 1 == siblings->end() ? nullptr : *(it + 1);
      return it == siblings->begin() ? nullptr : *(it - 1);
    }
    case GW_ENABLEDPOPUP:
      // The topmost window owned by hwnd that is both visible and enabled wins. Only direct
      // ownership counts.
      for (HWND other : allTopLevelWindows())
        if (auto o = peekWindow(other))
          if (o->owner == hwnd && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED)) return other;
      return nullptr;
    default:
      SetLastError(ERROR_INVALID_GW_COMMAND);
      return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd) {
    // Without a handle the answer comes from the calling thread's windows alone, unlike
    // EnumWindows, which covers all threads.
    auto all = topLevelWindows();
    return all.empty() ? nullptr : all.front();
  }
  return GetWindow(hwnd, GW_CHILD);
}

HWND GetNextWindow(HWND hwnd, UINT command) { return GetWindow(hwnd, command); }

// Falls back to the window itself when it owns no popup that is visible and enabled.
HWND GetLastActivePopup(HWND hwnd) {
  HWND popup = GetWindow(hwnd, GW_ENABLEDPOPUP);
  return popup ? popup : hwnd;
}

namespace {
// Visits a child before its own children: with A holding A1, followed by B, the order is A, A1, B.
// A false result means that the callback asked to stop, and it is passed up through all levels.
bool enumDescendants(HWND parent, WNDENUMPROC callback, LPARAM param) {
  auto w = peekWindow(parent);
  if (!w) return true;
  // A copy, because the callback may destroy, move or create children while the loop runs. Each
  // handle is checked again before its turn.
  std::vector<HWND> children = w->children;
  for (HWND child : children) {
    if (!peekWindow(child)) continue;
    if (!callback(child, param)) return false;
    if (!enumDescendants(child, callback, param)) return false;
  }
  return true;
}
}  // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM param) {
  if (!callback) return FALSE;
  if (!parent) return EnumWindows(callback, param);
  return enumDescendants(parent, callback, param) ? TRUE : FALSE;
}

BOOL EnumWindows(WNDENUMPROC callback, LPARAM param) {
  if (!callback) return FALSE;
  // Works on a snapshot too, so windows created during the walk are not visited and destroyed ones
  // are skipped. FALSE from the callback ends the walk and becomes the result.
  for (HWND hwnd : allTopLevelWindows())
    if (peekWindow(hwnd) && !callback(hwnd, param)) return FALSE;
  return TRUE;
}

BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC callback, LPARAM param) {
  if (!callback) return FALSE;
  for (HWND hwnd : allTopLevelWindows())
    if (auto w = peekWindow(hwnd))
      if (w->threadId == threadId && !callback(hwnd, param)) return FALSE;
  return TRUE;
}

HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName) {
  std::vector<HWND> candidates;
  if (parent && parent != GetDesktopWindow()) {
    auto p = findWindow(parent);
    if (!p) return nullptr;
    candidates = p->children;
  } else {
    candidates = allTopLevelWindows();
  }
  // The search starts just behind childAfter. If that handle is not among the candidates, nothing
  // is ever compared and the result is null.
  bool started = childAfter == nullptr;
  for (HWND hwnd : candidates) {
    if (!started) {
      started = hwnd == childAfter;
      continue;
    }
    auto w = peekWindow(hwnd);
    if (!w) continue;
    if (className) {
      // A class is matched by atom or by name without regard to case, while the title must match
      // exactly. A null argument matches anything, and only direct children are searched.
      if (IS_INTRESOURCE(className) ? w->windowClass->atom != reinterpret_cast<ULONG_PTR>(className)
                                    : !sameText(w->windowClass->name, className))
        continue;
    }
    // Compares the stored text directly and sends no WM_GETTEXT, so no window procedure runs
    // during the search.
    if (windowName && w->text != windowName) continue;
    return hwnd;
  }
  return nullptr;
}

HWND FindWindowA(LPCSTR className, LPCSTR windowName) { return FindWindowExA(nullptr, nullptr, className, windowName); }

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) {
  auto w = findWindow(hwnd);
  if (!w) return 0;
  // The table holds windows of this process alone, so the process id is the same for each of them.
  if (processId) *processId = static_cast<DWORD>(getpid());
  return w->threadId;
}

HWND GetDlgItem(HWND dialog, int id) {
  auto w = findWindow(dialog);
  if (!w) return nullptr;
  for (HWND child : w->children)
    if (auto c = peekWindow(child))
      if (static_cast<int>(static_cast<WORD>(c->id)) == static_cast<int>(static_cast<WORD>(id)) ||
          static_cast<int>(c->id) == id)
        return child;
  SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  auto w = findWindow(hwnd);
  // Only children have a control id; for other windows the result is 0 whatever the id field
  // holds.
  if (!w || !(w->style & WS_CHILD)) return 0;
  return static_cast<int>(w->id);
}
