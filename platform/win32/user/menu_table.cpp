// Menus and accelerator tables: menus are entries of a table of item lists; a menu bar is
// drawn in its window's non-client area (menu_tracking.cpp opens and tracks them).
#include <algorithm>
#include <cstring>

#include "user_display.h"
#include "handle_table.h"
#include "user_window.h"

namespace win32 {
namespace {

// One entry of a menu. An item with MF_POPUP uses submenu and leaves id at 0 when built by
// itemFrom; other items use id.
struct MenuItem {
  UINT flags = 0;  // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HELP, ...
  UINT id = 0;
  HMENU submenu = nullptr;
  std::string text;
  ULONG_PTR data = 0;
};

struct Menu {
  std::vector<MenuItem> items;
  bool popup = false;
  UINT defaultItem = static_cast<UINT>(-1);
};

HandleTable<Menu>& menus() {
  // Allocated once and not deleted, so menu calls made while static objects are being destroyed at
  // exit still find the table.
  static auto* table = new HandleTable<Menu>;
  return *table;
}

// Sets the last error on a bad handle, so callers can simply return their failure value.
std::shared_ptr<Menu> findMenu(HMENU handle) {
  auto menu = menus().find(reinterpret_cast<uintptr_t>(handle));
  if (!menu) SetLastError(ERROR_INVALID_MENU_HANDLE);
  return menu;
}

// The item a position or command names; by command, submenus are searched too.
MenuItem* locate(HMENU handle, UINT item, UINT flags, std::shared_ptr<Menu>* owner = nullptr, size_t* index = nullptr) {
  // The result points into the menu's item vector, so it goes stale as soon as an item is added to
  // or removed from that menu. Callers that change the vector ask for owner and index, which name
  // the menu really holding the item, possibly a submenu.
  auto menu = findMenu(handle);
  if (!menu) return nullptr;
  if (flags & MF_BYPOSITION) {
    if (item >= menu->items.size()) return nullptr;
    if (owner) *owner = menu;
    if (index) *index = item;
    return &menu->items[item];
  }
  for (size_t i = 0; i < menu->items.size(); ++i) {
    MenuItem& m = menu->items[i];
    // Popups and separators are not matched by command, so a separator with id 0 is not found when
    // looking for command 0.
    if (!(m.flags & MF_POPUP) && !(m.flags & MF_SEPARATOR) && m.id == item) {
      if (owner) *owner = menu;
      if (index) *index = i;
      return &m;
    }
    // Depth first in item order, so with duplicate ids the earliest one in reading order is
    // returned.
    if (m.flags & MF_POPUP)
      if (MenuItem* found = locate(m.submenu, item, flags, owner, index)) return found;
  }
  return nullptr;
}

MenuItem itemFrom(UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
  MenuItem m;
  // Drops the bits that tell a call what to do, such as MF_BYPOSITION, so they do not end up as
  // item state.
  m.flags = flags & ~(MF_BYPOSITION | MF_CHANGE | MF_APPEND | MF_DELETE | MF_REMOVE);
  if (flags & MF_POPUP) m.submenu = reinterpret_cast<HMENU>(idOrPopup);
  else m.id = static_cast<UINT>(idOrPopup);
  // For bitmap and owner-drawn items the Win32 text argument is a handle or a caller's value, not
  // a string, so it must not be read as one.
  if (text && !(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW))) m.text = text;
  return m;
}

// Builds from the leaves up: a nested popup is complete before it is attached to its parent, which
// then owns it for DestroyMenu.
HMENU buildMenu(const std::vector<MenuTemplateItem>& items, bool popup) {
  HMENU menu = popup ? CreatePopupMenu() : CreateMenu();
  for (const MenuTemplateItem& item : items) {
    if (item.flags & MF_POPUP) AppendMenuA(menu, item.flags, reinterpret_cast<UINT_PTR>(buildMenu(item.children, true)), item.text.c_str());
    else AppendMenuA(menu, item.flags, item.id, item.text.c_str());
  }
  return menu;
}

struct AcceleratorTable {
  std::vector<ACCEL> entries;
};

HandleTable<AcceleratorTable>& acceleratorTables() {
  static auto* table = new HandleTable<AcceleratorTable>;
  return *table;
}

}  // namespace

std::vector<RECT> menuBarItemRects(HMENU handle, const RECT& bar) {
  std::vector<RECT> cells;
  auto menu = findMenu(handle);
  if (!menu) return cells;
  // A memory DC is enough for measuring, so cells can be worked out without a window. It needs the
  // same font as drawMenuBar, or titles would not fit their cells.
  HDC hdc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
  LONG x = bar.left + 6;
  for (const MenuItem& item : menu->items) {
    // A separator gets a cell of no width, so cell numbers stay equal to item positions. Drawing,
    // hit testing and GetMenuItemRect index by position.
    if (item.flags & MF_SEPARATOR) {
      cells.push_back(RECT{x, bar.top, x, bar.bottom});
      continue;
    }
    RECT measure{0, 0, 0, 0};
    DrawTextA(hdc, item.text.c_str(), -1, &measure, DT_CALCRECT | DT_SINGLELINE);
    // A title is its text width plus 12. With the bar at 0 and a text 30 wide, the cell runs from
    // 6 to 48 and the next title starts at 48; centred drawing leaves 6 pixels on both sides.
    cells.push_back(RECT{x, bar.top, x + measure.right + 12, bar.bottom});
    x = cells.back().right;
  }
  SelectObject(hdc, oldFont);
  DeleteDC(hdc);
  return cells;
}

void drawMenuBar(HDC hdc, HMENU handle, const RECT& bar) {
  // Filled before the handle is looked up, so a bad menu leaves an empty bar and not old pixels.
  FillRect(hdc, &bar, GetSysColorBrush(COLOR_MENU));
  auto menu = findMenu(handle);
  if (!menu) return;
  std::vector<RECT> cells = menuBarItemRects(handle, bar);
  HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(hdc, TRANSPARENT);
  for (size_t i = 0; i < menu->items.size() && i < cells.size(); ++i) {
    const MenuItem& item = menu->items[i];
    if (item.flags & MF_SEPARATOR) continue;
    RECT cell = cells[i];
    // MF_HILITE is set by HiliteMenuItem while the title is selected in a menu loop. Its colour
    // takes priority over grey here.
    bool open = item.flags & MF_HILITE;
    if (open) FillRect(hdc, &cell, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(hdc, GetSysColor(open ? COLOR_HIGHLIGHTTEXT : (item.flags & (MF_GRAYED | MF_DISABLED)) ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
    DrawTextA(hdc, item.text.c_str(), -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  SelectObject(hdc, oldFont);
}

}  // namespace win32

using namespace win32;

HMENU CreateMenu(void) { return reinterpret_cast<HMENU>(menus().add(std::make_shared<Menu>())); }

HMENU CreatePopupMenu(void) {
  auto menu = std::make_shared<Menu>();
  menu->popup = true;
  return reinterpret_cast<HMENU>(menus().add(menu));
}

BOOL DestroyMenu(HMENU handle) {
  // Taken out of the table before its submenus are destroyed, so a link back to this menu finds
  // nothing and the recursion ends. A submenu that is already gone just fails, and that result is
  // ignored.
  auto menu = menus().remove(reinterpret_cast<uintptr_t>(handle));
  if (!menu) return win32::fail(ERROR_INVALID_MENU_HANDLE);
  for (MenuItem& item : menu->items)
    if (item.flags & MF_POPUP) DestroyMenu(item.submenu);
  return TRUE;
}

BOOL IsMenu(HMENU handle) { return menus().find(reinterpret_cast<uintptr_t>(handle)) ? TRUE : FALSE; }

BOOL AppendMenuA(HMENU handle, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
  auto menu = findMenu(handle);
  if (!menu) return FALSE;
  menu->items.push_back(itemFrom(flags, idOrPopup, text));
  return TRUE;
}

// Inserts before the located item, in whichever submenu holds it when searching by command.
BOOL InsertMenuA(HMENU handle, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
  std::shared_ptr<Menu> owner;
  size_t index = 0;
  if (position == static_cast<UINT>(-1) || !locate(handle, position, flags, &owner, &index)) {
    // Position -1 or a position past the end appends: with 3 items, position 3 makes the new one
    // the fourth. An unknown command is an error, since it gives no place to insert.
    if ((flags & MF_BYPOSITION) || position == static_cast<UINT>(-1)) return AppendMenuA(handle, flags, idOrPopup, text);
    return FALSE;
  }
  owner->items.insert(owner->items.begin() + index, itemFrom(flags, idOrPopup, text));
  return TRUE;
}

BOOL ModifyMenuA(HMENU handle, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
  MenuItem* item = locate(handle, position, flags);
  if (!item) return FALSE;
  *item = itemFrom(flags, idOrPopup, text);
  return TRUE;
}

// Detaches the item but leaves its submenu alive, so the caller must destroy that menu or attach
// it elsewhere. DeleteMenu destroys it.
BOOL RemoveMenu(HMENU handle, UINT position, UINT flags) {
  std::shared_ptr<Menu> owner;
  size_t index = 0;
  if (!locate(handle, position, flags, &owner, &index)) return FALSE;
  owner->items.erase(owner->items.begin() + index);
  return TRUE;
}

BOOL DeleteMenu(HMENU handle, UINT position, UINT flags) {
  std::shared_ptr<Menu> owner;
  size_t index = 0;
  MenuItem* item = locate(handle, position, flags, &owner, &index);
  if (!item) return FALSE;
  // The submenu goes first, while item still points at a live entry; the erase below invalidates
  // it.
  if (item->flags & MF_POPUP) DestroyMenu(item->submenu);
  owner->items.erase(owner->items.begin() + index);
  return TRUE;
}

HMENU GetSubMenu(HMENU handle, int position) {
  auto menu = findMenu(handle);
  if (!menu || position < 0 || position >= static_cast<int>(menu->items.size())) return nullptr;
  const MenuItem& item = menu->items[position];
  return (item.flags & MF_POPUP) ? item.submenu : nullptr;
}

int GetMenuItemCount(HMENU handle) {
  auto menu = findMenu(handle);
  return menu ? static_cast<int>(menu->items.size()) : -1;
}

// Returns -1 for a popup or a bad position and 0 for a separator.
UINT GetMenuItemID(HMENU handle, int position) {
  auto menu = findMenu(handle);
  if (!menu || position < 0 || position >= static_cast<int>(menu->items.size())) return static_cast<UINT>(-1);
  const MenuItem& item = menu->items[position];
  if (item.flags & MF_POPUP) return static_cast<UINT>(-1);
  return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

UINT GetMenuState(HMENU handle, UINT id, UINT flags) {
  MenuItem* item = locate(handle, id, flags);
  if (!item) return static_cast<UINT>(-1);
  UINT state = item->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_MENUBREAK | MF_MENUBARBREAK | MF_HILITE);
  // A popup carries its item count above the low byte: 5 items give 0x510 with MF_POPUP. A count
  // of 8 sets the same bit as MF_SEPARATOR, so test MF_POPUP before trusting that bit.
  if (item->flags & MF_POPUP) state |= static_cast<UINT>(GetMenuItemCount(item->submenu)) << 8;
  return state;
}

int GetMenuStringA(HMENU handle, UINT id, LPSTR text, int size, UINT flags) {
  MenuItem* item = locate(handle, id, flags);
  if (!item) return 0;
  // A null buffer asks for the length, without the terminator.
  if (!text) return static_cast<int>(item->text.size());
  if (size <= 0) return 0;
  // size includes the terminator: "Open" with size 3 copies "Op" and returns 2.
  size_t length = std::min<size_t>(item->text.size(), size - 1);
  memcpy(text, item->text.data(), length);
  text[length] = '\0';
  return static_cast<int>(length);
}

BOOL GetMenuItemInfoA(HMENU handle, UINT id, BOOL byPosition, LPMENUITEMINFOA info) {
  MenuItem* item = locate(handle, id, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
  if (!item || !info) return FALSE;
  if (info->fMask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = item->flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW | MF_MENUBREAK | MF_MENUBARBREAK);
  if (info->fMask & MIIM_STATE) info->fState = item->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
  if (info->fMask & MIIM_ID) info->wID = item->id;
  if (info->fMask & MIIM_SUBMENU) info->hSubMenu = item->submenu;
  if (info->fMask & MIIM_DATA) info->dwItemData = item->data;
  if (info->fMask & (MIIM_STRING | MIIM_TYPE)) {
    if (info->dwTypeData && info->cch > 0) {
      size_t length = std::min<size_t>(item->text.size(), info->cch - 1);
      memcpy(info->dwTypeData, item->text.data(), length);
      info->dwTypeData[length] = '\0';
    }
    // Reports the full length even when the copy was cut: "Open" with cch 3 copies "Op" and sets
    // cch to 4. A caller can pass a null buffer first and then allocate cch + 1.
    info->cch = static_cast<UINT>(item->text.size());
  }
  return TRUE;
}

BOOL SetMenuItemInfoA(HMENU handle, UINT id, BOOL byPosition, LPCMENUITEMINFOA info) {
  MenuItem* item = locate(handle, id, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
  if (!item || !info) return FALSE;
  // MF_HILITE is not cleared here, so changing an item's state while its title is open does not
  // drop the highlight.
  if (info->fMask & MIIM_STATE) item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT)) | info->fState;
  if (info->fMask & MIIM_ID) item->id = info->wID;
  if (info->fMask & MIIM_SUBMENU) {
    item->submenu = info->hSubMenu;
    // MF_POPUP must follow the handle, because lookups, drawing and destruction decide by the flag
    // and not by submenu.
    item->flags = info->hSubMenu ? (item->flags | MF_POPUP) : (item->flags & ~MF_POPUP);
  }
  if (info->fMask & MIIM_DATA) item->data = info->dwItemData;
  if ((info->fMask & (MIIM_STRING | MIIM_TYPE)) && info->dwTypeData) item->text = info->dwTypeData;
  if (info->fMask & MIIM_FTYPE) item->flags = (item->flags & ~MF_SEPARATOR) | (info->fType & MF_SEPARATOR);
  return TRUE;
}

BOOL InsertMenuItemA(HMENU handle, UINT id, BOOL byPosition, LPCMENUITEMINFOA info) {
  if (!info) return FALSE;
  UINT flags = (byPosition ? MF_BYPOSITION : MF_BYCOMMAND) | (info->fType & MF_SEPARATOR) | ((info->fMask & MIIM_STATE) ? info->fState : 0);
  UINT_PTR idOrPopup = info->wID;
  // With a submenu the one id-or-popup argument carries its handle; a null hSubMenu leaves an
  // ordinary command item.
  if ((info->fMask & MIIM_SUBMENU) && info->hSubMenu) {
    flags |= MF_POPUP;
    idOrPopup = reinterpret_cast<UINT_PTR>(info->hSubMenu);
  }
  return InsertMenuA(handle, id, flags, idOrPopup, info->dwTypeData);
}

// enable holds both the lookup mode and the new state. MF_ENABLED is 0, so passing it clears both
// grey bits. The old bits are returned, or -1 when there is no such item.
BOOL EnableMenuItem(HMENU handle, UINT id, UINT enable) {
  MenuItem* item = locate(handle, id, enable & MF_BYPOSITION);
  if (!item) return -1;
  UINT old = item->flags & (MF_GRAYED | MF_DISABLED);
  item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return static_cast<BOOL>(old);
}

// Returns the previous check bit, so 0 means it was unchecked, while -1 means there is no such
// item.
DWORD CheckMenuItem(HMENU handle, UINT id, UINT check) {
  MenuItem* item = locate(handle, id, check & MF_BYPOSITION);
  if (!item) return static_cast<DWORD>(-1);
  DWORD old = item->flags & MF_CHECKED;
  item->flags = (item->flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return old;
}

BOOL CheckMenuRadioItem(HMENU handle, UINT first, UINT last, UINT check, UINT flags) {
  // With first 10, last 12 and check 11, items 10 and 12 are cleared and 11 is checked. Ids
  // without an item are passed over.
  for (UINT id = first; id <= last; ++id) CheckMenuItem(handle, id, (flags & MF_BYPOSITION) | (id == check ? MF_CHECKED : MF_UNCHECKED));
  return TRUE;
}

BOOL SetMenuDefaultItem(HMENU handle, UINT item, UINT) {
  auto menu = findMenu(handle);
  if (!menu) return FALSE;
  menu->defaultItem = item;
  return TRUE;
}

HMENU GetMenu(HWND hwnd) {
  auto w = findWindow(hwnd);
  // A child window has no menu bar; in Win32 its menu argument is a control id.
  return w && !(w->style & WS_CHILD) ? w->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  auto w = findWindow(hwnd);
  if (!w || (w->style & WS_CHILD)) return FALSE;
  if (menu && !findMenu(menu)) return FALSE;
  // Only gaining or losing a bar changes the size of the client area. Swapping one menu for
  // another needs just a repaint of the frame.
  bool changed = (w->menu != nullptr) != (menu != nullptr);
  // Stored before SetWindowPos, so that the frame is recalculated with the new menu. The old menu
  // is not destroyed and stays with the caller.
  w->menu = menu;
  if (changed) SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  w->frameNeeded = true;
  invalidateWindow(hwnd, nullptr, false, false);
  return TRUE;
}

BOOL DrawMenuBar(HWND hwnd) {
  auto w = findWindow(hwnd);
  if (!w) return FALSE;
  // Nothing is drawn directly: the frame is marked and the window invalidated, so several menu
  // changes can share one repaint.
  w->frameNeeded = true;
  invalidateWindow(hwnd, nullptr, false, false);
  return TRUE;
}

HMENU GetSystemMenu(HWND, BOOL) { return nullptr; }

BOOL HiliteMenuItem(HWND hwnd, HMENU handle, UINT id, UINT flags) {
  MenuItem* item = locate(handle, id, flags & MF_BYPOSITION);
  if (!item) return FALSE;
  bool on = flags & MF_HILITE;
  // An unchanged highlight returns early and saves a repaint.
  if (bool(item->flags & MF_HILITE) == on) return TRUE;
  item->flags = on ? (item->flags | MF_HILITE) : (item->flags & ~MF_HILITE);
  // Only the window's own bar is redrawn; popups show their selection from the tracking state
  // instead.
  if (hwnd && GetMenu(hwnd) == handle) DrawMenuBar(hwnd);
  return TRUE;
}

HMENU LoadMenuA(HINSTANCE instance, LPCSTR name) {
  const MenuTemplate* t = findMenuTemplate(instance, name);
  if (!t) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return buildMenu(t->items, false);
}

HMENU LoadMenuIndirectA(LPCMENUTEMPLATEA menuTemplate) {
  return menuTemplate ? buildMenu(menuTemplate->items, false) : nullptr;
}

HACCEL CreateAcceleratorTableA(LPACCEL entries, int count) {
  if (!entries || count <= 0) return nullptr;
  auto table = std::make_shared<AcceleratorTable>();
  // The entries are copied, so the caller may free its array after the call.
  table->entries.assign(entries, entries + count);
  return reinterpret_cast<HACCEL>(acceleratorTables().add(table));
}

BOOL DestroyAcceleratorTable(HACCEL table) { return acceleratorTables().remove(reinterpret_cast<uintptr_t>(table)) ? TRUE : FALSE; }

int CopyAcceleratorTableA(HACCEL handle, LPACCEL entries, int count) {
  auto table = acceleratorTables().find(reinterpret_cast<uintptr_t>(handle));
  if (!table) return 0;
  // A null array asks how many entries there are, so the caller can size its buffer.
  if (!entries) return static_cast<int>(table->entries.size());
  int n = std::min<int>(count, static_cast<int>(table->entries.size()));
  std::copy(table->entries.begin(), table->entries.begin() + n, entries);
  return n;
}

HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name) {
  const std::vector<AcceleratorEntry>* entries = findAccelerators(instance, name);
  // An empty resource counts as missing, since a table without entries cannot be created.
  if (!entries || entries->empty()) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  std::vector<ACCEL> table;
  for (const AcceleratorEntry& e : *entries) table.push_back(ACCEL{e.flags, e.key, e.command});
  return CreateAcceleratorTableA(table.data(), static_cast<int>(table.size()));
}

// Returns 1 when the message was used, and the message loop must then not translate or dispatch
// it.
int TranslateAcceleratorA(HWND hwnd, HACCEL handle, LPMSG msg) {
  auto table = acceleratorTables().find(reinterpret_cast<uintptr_t>(handle));
  if (!table || !msg || !hwnd) return 0;
  bool keyDown = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
  bool character = msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
  if (!keyDown && !character) return 0;
  bool shift = GetKeyState(VK_SHIFT) & 0x8000, control = GetKeyState(VK_CONTROL) & 0x8000;
  // The WM_SYS messages count as Alt being down, even if the key state no longer says so.
  bool alt = (GetKeyState(VK_MENU) & 0x8000) || msg->message == WM_SYSKEYDOWN || msg->message == WM_SYSCHAR;
  for (const ACCEL& a : table->entries) {
    bool matches;
    if (a.fVirt & FVIRTKEY) {
      // Modifiers must match exactly: an entry for Ctrl+S does not fire on Ctrl+Shift+S.
      matches = keyDown && a.key == (msg->wParam & 0xFFFF) && bool(a.fVirt & FSHIFT) == shift &&
                bool(a.fVirt & FCONTROL) == control && bool(a.fVirt & FALT) == alt;
    } else {
      // Shift and Control are not compared for characters, because the character already reflects
      // them: 'a' and 'A' are different keys here.
      matches = character && a.key == (msg->wParam & 0xFFFF) && bool(a.fVirt & FALT) == alt;
    }
    if (!matches) continue;
    // A disabled window gets no command, and returning 0 lets the key go on as normal input.
    if (!IsWindowEnabled(hwnd)) return 0;
    // The high word 1 marks an accelerator, where a menu choice has 0. Command 100 is sent as
    // 0x10064.
    SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
    return 1;
  }
  return 0;
}
