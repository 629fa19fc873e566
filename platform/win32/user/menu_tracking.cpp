// Menus being used: the modal loop of a menu bar (opened by a press on it, by Alt or F10, by
// Alt and a mnemonic) and of TrackPopupMenu, with popup windows of the menu class "#32768".
// While it runs the loop holds the mouse and reads input itself: moves select, a release on an
// item chooses it, a press outside closes the menus; arrows, Enter, Escape and mnemonics work as
// on Windows. The owner hears WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP before each popup
// shows (so update handlers grey items), WM_MENUSELECT as the selection moves, WM_ENTERIDLE,
// WM_EXITMENULOOP, and the chosen command is posted as WM_COMMAND.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "user_display.h"
#include "user_window.h"

namespace win32 {
namespace {

// Pixel sizes of a popup: the border around the items, the row heights, and the columns kept free
// on the left for the check mark and on the right for the submenu arrow. Layout, painting and
// submenu placement share them.
constexpr int kEdge = 3;
constexpr int kItemHeight = 18;
constexpr int kSeparatorHeight = 9;
constexpr int kCheckColumn = 20;
constexpr int kArrowColumn = 16;

// One open popup. items has one rectangle per menu position, separators included, so an index into
// it is also a position for the menu calls; selected is such an index, or -1 for none.
struct Level {
  HMENU menu = nullptr;
  HWND window = nullptr;
  int selected = -1;
  std::vector<RECT> items;  // client coordinates of the popup window
};

// The state of one menu loop, living on the stack of trackBar or TrackPopupMenu. levels runs from
// the outermost popup to the deepest. Setting done ends the loop at its next check, and command is
// then the result, 0 for none.
struct Tracker {
  HWND owner = nullptr;
  HMENU bar = nullptr;  // the menu bar tracked, or NULL for TrackPopupMenu
  int barItem = -1;
  bool notify = true;
  std::vector<Level> levels;
  bool done = false;
  UINT command = 0;
};

// Non-null while a menu is in use on this thread. It stops a second loop from starting inside the
// first and gives EndMenu and openMenus their target.
thread_local Tracker* current = nullptr;

MenuIdleHandler& idleHandler() {
  // One handler for the whole process, unlike current, which belongs to a thread.
  static MenuIdleHandler handler;
  return handler;
}

// Links a popup window to its level by index, not by pointer, because adding a level may move the
// vector's elements.
struct PopupState : ControlState {
  Tracker* tracker = nullptr;
  size_t level = 0;
};

std::string textOf(HMENU menu, int index) {
  // Longer texts are cut to 511 characters.
  char buffer[512] = "";
  GetMenuStringA(menu, static_cast<UINT>(index), buffer, sizeof buffer, MF_BYPOSITION);
  return buffer;
}

UINT stateOf(HMENU menu, int index) { return GetMenuState(menu, static_cast<UINT>(index), MF_BYPOSITION); }
// A popup with 8 items has the MF_SEPARATOR bit set through its item count (8 << 8 is 0x800), so
// popups are ruled out. For a position that does not exist the state is all ones: this gives false
// and isGrey gives true, so chooseItem refuses it.
bool isSeparator(HMENU menu, int index) { return (stateOf(menu, index) & MF_SEPARATOR) && !(stateOf(menu, index) & MF_POPUP); }
bool isGrey(HMENU menu, int index) { return stateOf(menu, index) & (MF_GRAYED | MF_DISABLED); }

// The key is lowered before comparing, which relies on mnemonicOf giving lower case too. The first
// match wins.
int itemWithMnemonic(HMENU menu, char key) {
  key = static_cast<char>(tolower(static_cast<unsigned char>(key)));
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    if (!isSeparator(menu, i) && mnemonicOf(textOf(menu, i)) == key) return i;
  return -1;
}

RECT barOnScreen(HWND owner, std::vector<RECT>* cells) {
  auto w = peekWindow(owner);
  if (!w) return RECT{};
  // The parts are relative to the window's top left corner, so both the cells and the bar are
  // moved by the window's screen position.
  NonClientParts parts = nonClientParts(*w);
  RECT screen = windowRectOnScreen(*w);
  if (cells) {
    *cells = menuBarItemRects(w->menu, parts.menuBar);
    for (RECT& r : *cells) OffsetRect(&r, screen.left, screen.top);
  }
  RECT bar = parts.menuBar;
  OffsetRect(&bar, screen.left, screen.top);
  return bar;
}

// Item rectangles of a popup and the popup's size.
SIZE layoutPopup(HMENU menu, std::vector<RECT>* items) {
  HDC hdc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
  int textWidth = 0, acceleratorWidth = 0;
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (isSeparator(menu, i)) continue;
    std::string text = textOf(menu, i);
    // Text after a tab is the shortcut shown at the right. It is measured apart so that shortcuts
    // get a column of their own.
    size_t tab = text.find('\t');
    RECT measure{0, 0, 0, 0};
    DrawTextA(hdc, text.substr(0, tab).c_str(), -1, &measure, DT_CALCRECT | DT_SINGLELINE);
    textWidth = std::max<int>(textWidth, measure.right);
    if (tab != std::string::npos) {
      measure = RECT{0, 0, 0, 0};
      DrawTextA(hdc, text.substr(tab + 1).c_str(), -1, &measure, DT_CALCRECT | DT_SINGLELINE);
      acceleratorWidth = std::max<int>(acceleratorWidth, measure.right);
    }
  }
  SelectObject(hdc, oldFont);
  DeleteDC(hdc);
  // With a label 60 wide and a shortcut 40 wide: 20 + 60 + 64 + 16 = 160, and the window is 166
  // wide with its borders. Without shortcuts the gap of 24 is left out.
  int width = kCheckColumn + textWidth + (acceleratorWidth ? 24 + acceleratorWidth : 0) + kArrowColumn;
  int y = kEdge;
  items->clear();
  for (int i = 0; i < count; ++i) {
    int height = isSeparator(menu, i) ? kSeparatorHeight : kItemHeight;
    // Rectangles stack down from the border. Two items and a separator end at 3 + 18 + 18 + 9 =
    // 48, and the popup is 51 high.
    items->push_back(RECT{kEdge, y, kEdge + width, y + height});
    y += height;
  }
  return SIZE{width + 2 * kEdge, y + kEdge};
}

void paintPopup(HWND hwnd, HDC hdc, const Level& level) {
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(hdc, &client, GetSysColorBrush(COLOR_MENU));
  DrawEdge(hdc, &client, EDGE_RAISED, BF_RECT);
  HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(hdc, TRANSPARENT);
  for (size_t i = 0; i < level.items.size(); ++i) {
    int index = static_cast<int>(i);
    RECT r = level.items[i];
    if (isSeparator(level.menu, index)) {
      RECT line{r.left + 1, (r.top + r.bottom) / 2 - 1, r.right - 1, (r.top + r.bottom) / 2 + 1};
      DrawEdge(hdc, &line, EDGE_ETCHED, BF_TOP);
      continue;
    }
    bool selected = index == level.selected;
    bool grey = isGrey(level.menu, index);
    if (selected) FillRect(hdc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    // Grey takes priority over the selection here, so a selected disabled item still looks
    // disabled on the highlight.
    COLORREF text = GetSysColor(grey ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    SetTextColor(hdc, text);
    HPEN pen = CreatePen(PS_SOLID, 1, text);
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    int middle = (r.top + r.bottom) / 2;
    if (stateOf(level.menu, index) & MF_CHECKED) {
      // The same two strokes are drawn twice, one pixel apart, to thicken the check mark.
      for (int t = 0; t < 2; ++t) {
        MoveToEx(hdc, r.left + 6, middle - 1 + t, nullptr);
        LineTo(hdc, r.left + 8, middle + 1 + t);
        LineTo(hdc, r.left + 13, middle - 4 + t);
      }
    }
    if (stateOf(level.menu, index) & MF_POPUP) {
      // Four vertical lines of 7, 5, 3 and 1 pixels form the arrow, since LineTo leaves out its
      // end point.
      for (int t = 0; t < 4; ++t) {
        MoveToEx(hdc, r.right - 10 + t, middle - 3 + t, nullptr);
        LineTo(hdc, r.right - 10 + t, middle + 4 - t);
      }
    }
    // The pen has to be out of the DC before it can be deleted.
    SelectObject(hdc, oldPen);
    DeleteObject(pen);
    std::string label = textOf(level.menu, index);
    size_t tab = label.find('\t');
    RECT textRect{r.left + kCheckColumn, r.top, r.right - kArrowColumn, r.bottom};
    DrawTextA(hdc, label.substr(0, tab).c_str(), -1, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (tab != std::string::npos)
      DrawTextA(hdc, label.substr(tab + 1).c_str(), -1, &textRect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(hdc, oldFont);
}

LRESULT CALLBACK popupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      // Clicking a popup must not take activation away from the owner, which would redraw its
      // caption as inactive.
      return MA_NOACTIVATE;
    case WM_ERASEBKGND:
      // Erasing is reported as done because paintPopup fills the whole client area, which avoids a
      // flash.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hdc = BeginPaint(hwnd, &ps);
      auto state = controlState<PopupState>(hwnd);
      // A paint may arrive before openPopup has set the tracker, or after the level was removed.
      // BeginPaint and EndPaint still run then, so the area is validated and the paint request
      // does not repeat.
      if (state && state->tracker && state->level < state->tracker->levels.size())
        paintPopup(hwnd, hdc, state->tracker->levels[state->level]);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

void registerPopupClass() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASSA wc{};
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = popupProc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = "#32768";
  registerSystemClass(wc);
}

void sendMenuSelect(Tracker& t, HMENU menu, int index) {
  if (!t.notify) return;
  UINT state = stateOf(menu, index);
  UINT flags = MF_HILITE | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR));
  // A submenu has no command, so its position is sent instead.
  UINT id = (state & MF_POPUP) ? static_cast<UINT>(index) : GetMenuItemID(menu, index);
  if (menu == t.bar) flags |= MF_POPUP;
  SendMessageA(t.owner, WM_MENUSELECT, MAKEWPARAM(id, flags), reinterpret_cast<LPARAM>(menu));
}

// Closes the deepest popup first; first is the number of levels to keep, so 0 closes them all.
// References to levels at or past it are stale afterwards.
void closeLevelsFrom(Tracker& t, size_t first) {
  while (t.levels.size() > first) {
    HWND window = t.levels.back().window;
    // Removed from the list before the window is destroyed, so messages sent during destruction do
    // not find a level with a dying window.
    t.levels.pop_back();
    if (IsWindow(window)) DestroyWindow(window);
  }
}

void repaintLevel(Tracker& t, size_t level) {
  if (level < t.levels.size()) InvalidateRect(t.levels[level].window, nullptr, TRUE);
}

void selectItem(Tracker& t, size_t level, int index) {
  Level& l = t.levels[level];
  // An unchanged selection sends nothing, so mouse moves within one item do not repeat
  // WM_MENUSELECT.
  if (l.selected == index) return;
  l.selected = index;
  repaintLevel(t, level);
  if (index >= 0) sendMenuSelect(t, l.menu, index);
}

// Steps the selection of a popup by `step`, skipping separators.
void stepSelection(Tracker& t, size_t level, int step) {
  Level& l = t.levels[level];
  int count = static_cast<int>(l.items.size());
  if (count == 0) return;
  int index = l.selected;
  for (int tries = 0; tries < count; ++tries) {
    // Adding count keeps the remainder from going negative: with 5 items, 0 stepping by -1 gives
    // 4, and 4 stepping by 1 gives 0. With nothing selected it starts at the end that the step
    // comes from. Grey items are not skipped, and tries ends the search when there are only
    // separators.
    index = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count;
    if (!isSeparator(l.menu, index)) {
      selectItem(t, level, index);
      return;
    }
  }
}

void openPopup(Tracker& t, HMENU menu, int parentIndex, POINT at, bool selectFirst, UINT align = 0) {
  if (!IsMenu(menu)) return;
  // Sent before the layout, because the owner may add, remove or rename items while handling it.
  if (t.notify) SendMessageA(t.owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(parentIndex, FALSE));
  // That handler may have called EndMenu, in which case no popup should appear.
  if (t.done) return;
  registerPopupClass();
  Level level;
  level.menu = menu;
  SIZE size = layoutPopup(menu, &level.items);
  if (align & TPM_RIGHTALIGN) at.x -= size.cx;
  else if (align & TPM_CENTERALIGN) at.x -= size.cx / 2;
  if (align & TPM_BOTTOMALIGN) at.y -= size.cy;
  else if (align & TPM_VCENTERALIGN) at.y -= size.cy / 2;
  // A popup stays on the screen.
  at.x = std::max<LONG>(0, std::min<LONG>(at.x, GetSystemMetrics(SM_CXSCREEN) - size.cx));
  // The inner limit keeps the far edge on the screen and the outer one is applied last, so a popup
  // larger than the screen starts at 0. Across a width of 800, a popup 166 wide asked for at 700
  // opens at 634.
  at.y = std::max<LONG>(0, std::min<LONG>(at.y, GetSystemMetrics(SM_CYSCREEN) - size.cy));
  HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "#32768", "", WS_POPUP, at.x, at.y, size.cx, size.cy, t.owner, nullptr,
                                nullptr, nullptr);
  if (!window) return;
  level.window = window;
  t.levels.push_back(level);
  auto state = controlState<PopupState>(window);
  // Linked before the window is shown, so its first visible paint finds the level.
  state->tracker = &t;
  state->level = t.levels.size() - 1;
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  if (selectFirst) stepSelection(t, t.levels.size() - 1, 1);
}

void openSubmenu(Tracker& t, size_t level, int index, bool selectFirst) {
  Level& l = t.levels[level];
  HMENU submenu = GetSubMenu(l.menu, index);
  if (!submenu) return;
  closeLevelsFrom(t, level + 1);
  RECT window;
  GetWindowRect(l.window, &window);
  // Copied, because openPopup adds a level and may move the vector that holds these rectangles.
  RECT item = t.levels[level].items[index];
  // Subtracting the border lines up the first row with the parent item. With the window at 100 and
  // the item at 21, the submenu opens at 118 and its first row is at 121. The left edge overlaps
  // the parent by the same border.
  openPopup(t, submenu, index, POINT{window.right - kEdge, window.top + item.top - kEdge}, selectFirst);
}

// Moves the highlight to another title and, when open is set, shows its popup. Popups of the old
// title close first. An index of -1 leaves no title selected.
void selectBarItem(Tracker& t, int index, bool open, bool selectFirst) {
  // TrackPopupMenu has no bar, so callers need not check for one.
  if (!t.bar) return;
  closeLevelsFrom(t, 0);
  if (t.barItem >= 0) HiliteMenuItem(t.owner, t.bar, static_cast<UINT>(t.barItem), MF_BYPOSITION | MF_UNHILITE);
  t.barItem = index;
  if (index < 0) return;
  HiliteMenuItem(t.owner, t.bar, static_cast<UINT>(index), MF_BYPOSITION | MF_HILITE);
  sendMenuSelect(t, t.bar, index);
  if (!open) return;
  std::vector<RECT> cells;
  barOnScreen(t.owner, &cells);
  HMENU popup = GetSubMenu(t.bar, index);
  // The popup hangs from the lower left corner of its title.
  if (popup && index < static_cast<int>(cells.size()))
    openPopup(t, popup, index, POINT{cells[index].left, cells[index].bottom}, selectFirst);
}

void stepBar(Tracker& t, int step) {
  int count = GetMenuItemCount(t.bar);
  if (count <= 0) return;
  int index = t.barItem;
  for (int tries = 0; tries < count; ++tries) {
    // Wraps at both ends and passes over separators; tries stops a bar made of nothing else from
    // looping.
    index = (index + step + count) % count;
    if (!isSeparator(t.bar, index)) break;
  }
  // Both arguments are worked out before the call closes the popups. If a popup was open, the next
  // title opens too, with its first item selected; otherwise only the highlight moves.
  selectBarItem(t, index, !t.levels.empty(), !t.levels.empty());
}

// Chooses an item of a popup: opens its submenu, or ends the loop with its command. A grey item
// cannot be chosen.
void chooseItem(Tracker& t, size_t level, int index, bool byKeyboard) {
  Level& l = t.levels[level];
  if (index < 0 || isSeparator(l.menu, index) || isGrey(l.menu, index)) return;
  if (stateOf(l.menu, index) & MF_POPUP) {
    selectItem(t, level, index);
    // From the keyboard the first item is selected at once, so that the arrows have a starting
    // point; the mouse selects by moving.
    openSubmenu(t, level, index, byKeyboard);
    return;
  }
  // The command is only recorded. It reaches the owner after the loop has closed the popups.
  t.command = GetMenuItemID(l.menu, index);
  t.done = true;
}

// Ends the loop without a choice; clearing command makes sure nothing is posted.
void dismiss(Tracker& t) {
  t.command = 0;
  t.done = true;
}

struct Spot {
  int level = -1;  // popup level under the point, -1 for none
  int item = -1;
  int barItem = -1;  // menu bar item under the point
};

Spot spotAt(Tracker& t, POINT screen) {
  Spot spot;
  // Deepest first, because a submenu overlaps the edge of its parent and lies on top of it.
  for (int i = static_cast<int>(t.levels.size()) - 1; i >= 0; --i) {
    RECT window;
    GetWindowRect(t.levels[i].window, &window);
    if (!PtInRect(&window, screen)) continue;
    spot.level = i;
    // The popup has no frame of its own, so window and client coordinates agree and the item
    // rectangles can be compared directly.
    POINT p{screen.x - window.left, screen.y - window.top};
    for (size_t k = 0; k < t.levels[i].items.size(); ++k)
      if (PtInRect(&t.levels[i].items[k], p)) spot.item = static_cast<int>(k);
    // Returned even when no item was hit, so a popup's border counts as inside the menu and hides
    // the bar behind it.
    return spot;
  }
  if (t.bar) {
    std::vector<RECT> cells;
    RECT bar = barOnScreen(t.owner, &cells);
    if (PtInRect(&bar, screen))
      for (size_t k = 0; k < cells.size(); ++k)
        if (PtInRect(&cells[k], screen) && !isSeparator(t.bar, static_cast<int>(k))) spot.barItem = static_cast<int>(k);
  }
  return spot;
}

// A press on a title opens it, and the release that follows lands on the same title and does
// nothing, so the menu stays open after a click. Dragging down and releasing on an item chooses
// it.
void onMouse(Tracker& t, UINT message, POINT screen) {
  Spot spot = spotAt(t, screen);
  bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN ||
               message == WM_LBUTTONDBLCLK || message == WM_NCLBUTTONDBLCLK;
  bool release = message == WM_LBUTTONUP || message == WM_NCLBUTTONUP || message == WM_RBUTTONUP;
  bool move = message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE;
  if (spot.level >= 0) {
    size_t level = static_cast<size_t>(spot.level);
    if (spot.item >= 0 && isSeparator(t.levels[level].menu, spot.item)) spot.item = -1;
    if (move || press) {
      // Moving within the selected item changes nothing, so its open submenu stays. Moving to
      // another item closes the deeper popups before selecting.
      if (spot.item >= 0 && t.levels[level].selected != spot.item) {
        closeLevelsFrom(t, level + 1);
        selectItem(t, level, spot.item);
        if (stateOf(t.levels[level].menu, spot.item) & MF_POPUP) openSubmenu(t, level, spot.item, false);
      }
    } else if (release && spot.item >= 0) {
      chooseItem(t, level, spot.item, false);
    }
    return;
  }
  if (spot.barItem >= 0) {
    if (press) {
      if (spot.barItem == t.barItem && !t.levels.empty()) dismiss(t);  // a press on the open title closes it
      else selectBarItem(t, spot.barItem, true, false);
    } else if (move && spot.barItem != t.barItem && !t.levels.empty()) {
      selectBarItem(t, spot.barItem, true, false);
    }
    return;
  }
  if (press) dismiss(t);  // a press anywhere else closes the menus
}

void onKey(Tracker& t, UINT vk) {
  bool shift = GetKeyState(VK_SHIFT) & 0x8000;
  size_t deepest = t.levels.size();
  switch (vk) {
    case VK_ESCAPE:
      // Escape goes back one step: submenu to parent, first popup to the bar title, and from there
      // out. A TrackPopupMenu menu has no bar to go back to, so its first popup ends the loop.
      if (deepest == 0 || (deepest == 1 && !t.bar)) dismiss(t);
      else closeLevelsFrom(t, deepest - 1);
      return;
    case VK_MENU:
    case VK_F10:
      dismiss(t);
      return;
    case VK_UP:
    case VK_DOWN:
      // On a bar with nothing open, Up and Down both open the selected title.
      if (deepest == 0) selectBarItem(t, t.barItem, true, true);
      else stepSelection(t, deepest - 1, vk == VK_DOWN ? 1 : -1);
      return;
    case VK_LEFT:
      // Left closes a submenu; in the first popup it moves to the title before.
      if (deepest > 1) closeLevelsFrom(t, deepest - 1);
      else if (t.bar) stepBar(t, -1);
      return;
    case VK_RIGHT: {
      if (deepest > 0) {
        Level& l = t.levels[deepest - 1];
        // Right opens the selected item's submenu if it has one that is not grey; otherwise it
        // moves on to the next title, from any depth.
        if (l.selected >= 0 && (stateOf(l.menu, l.selected) & MF_POPUP) && !isGrey(l.menu, l.selected)) {
          openSubmenu(t, deepest - 1, l.selected, true);
          return;
        }
      }
      if (t.bar) stepBar(t, 1);
      return;
    }
    case VK_TAB:
      if (t.bar && deepest == 0) stepBar(t, shift ? -1 : 1);
      return;
    case VK_RETURN:
      if (deepest == 0) selectBarItem(t, t.barItem, true, true);
      else chooseItem(t, deepest - 1, t.levels[deepest - 1].selected, true);
      return;
    default:
      return;
  }
}

void onCharacter(Tracker& t, char key) {
  if (t.levels.empty()) {
    // With no popup open the letter is looked up among the titles; after that it concerns only the
    // deepest popup.
    int index = t.bar ? itemWithMnemonic(t.bar, key) : -1;
    if (index >= 0) selectBarItem(t, index, true, true);
    else MessageBeep(0);
    return;
  }
  size_t level = t.levels.size() - 1;
  int index = itemWithMnemonic(t.levels[level].menu, key);
  if (index < 0) {
    MessageBeep(0);
    return;
  }
  // Selected first, so the owner hears WM_MENUSELECT before the choice. A grey item stays selected
  // but is not chosen.
  selectItem(t, level, index);
  chooseItem(t, level, index, true);
}

bool isMouseMessage(UINT m) { return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK); }

// The loop itself; the command chosen, 0 for none.
UINT run(Tracker& t) {
  current = &t;
  // With the capture, moves and presses outside the menus reach this loop too, which is how a
  // press elsewhere is noticed.
  SetCapture(t.owner);
  while (!t.done) {
    MSG msg;
    // Looks without removing, only to learn whether the queue is empty and the owner should be
    // told the menu is idle.
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      if (t.notify)
        SendMessageA(t.owner, WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(t.levels.empty() ? nullptr : t.levels.back().window));
      // The idle message may have ended the menu; waiting in GetMessageA now could block until
      // some later input.
      if (t.done) break;
      if (idleHandler()) {
        if (!idleHandler()(t.owner)) dismiss(t);
        // With a handler the loop polls and the handler sets the pace. Without one it falls
        // through and sleeps in GetMessageA.
        continue;
      }
    }
    if (!GetMessageA(&msg, nullptr, 0, 0)) {
      // WM_QUIT is posted again because it is meant for the application's outer loop, which would
      // otherwise miss it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      dismiss(t);
      break;
    }
    if (!IsWindow(t.owner)) {
      dismiss(t);
      break;
    }
    if (isMouseMessage(msg.message)) {
      // Uses msg.pt because lParam holds client coordinates in some of these messages and screen
      // coordinates in others.
      onMouse(t, msg.message, msg.pt);
    } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
      UINT vk = static_cast<UINT>(msg.wParam);
      bool navigation = vk == VK_ESCAPE || vk == VK_MENU || vk == VK_F10 || vk == VK_UP || vk == VK_DOWN || vk == VK_LEFT ||
                        vk == VK_RIGHT || vk == VK_RETURN || vk == VK_TAB;
      // Navigation keys are used directly. Others are translated, and the WM_CHAR that results
      // comes back through the loop to onCharacter.
      if (navigation) onKey(t, vk);
      else TranslateMessage(&msg);
    } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
      // Leaves out the space and the control characters, so they do not beep as unknown mnemonics.
      if (msg.wParam > ' ') onCharacter(t, static_cast<char>(msg.wParam));
    } else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) {
      // Releases belong to the presses the menu took.
    } else {
      // Paints, timers and other messages still reach their windows, so popups are drawn and the
      // application keeps running.
      DispatchMessageA(&msg);
    }
  }
  closeLevelsFrom(t, 0);
  if (t.bar && t.barItem >= 0 && IsWindow(t.owner)) HiliteMenuItem(t.owner, t.bar, static_cast<UINT>(t.barItem), MF_BYPOSITION | MF_UNHILITE);
  // Another window may have taken the capture meanwhile, and that one is left alone.
  if (GetCapture() == t.owner) ReleaseCapture();
  // Cleared before the closing messages, so their handlers see no menu in use.
  current = nullptr;
  if (IsWindow(t.owner) && t.notify) {
    // Flags of 0xFFFF with a null menu tell the owner that the menu has closed, for instance to
    // clear a status line.
    SendMessageA(t.owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    SendMessageA(t.owner, WM_EXITMENULOOP, t.bar ? FALSE : TRUE, 0);
  }
  return t.command;
}

// Starts a menu bar's loop; the opening step (a title opened, or only selected) runs first.
template <typename Open>
void trackBar(HWND hwnd, Open open) {
  if (current || !IsWindow(hwnd)) return;
  HMENU bar = GetMenu(hwnd);
  if (!bar || GetMenuItemCount(bar) <= 0) return;
  Tracker t;
  t.owner = hwnd;
  t.bar = bar;
  SendMessageA(hwnd, WM_ENTERMENULOOP, FALSE, 0);
  SendMessageA(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
  // Set before the opening step, since that step sends messages whose handlers may call EndMenu or
  // ask which menus are open.
  current = &t;
  if (!open(t)) {
    current = nullptr;
    // The owner has already heard WM_ENTERMENULOOP, so a failed opening must still be paired with
    // the exit message.
    SendMessageA(hwnd, WM_EXITMENULOOP, FALSE, 0);
    return;
  }
  UINT command = run(t);
  // Posted rather than sent, so the command runs from the normal message loop, after this one has
  // unwound.
  if (command && IsWindow(hwnd)) PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

}  // namespace

// Returns the previous handler so that a caller can put it back.
MenuIdleHandler setMenuIdleHandler(MenuIdleHandler handler) {
  MenuIdleHandler old = idleHandler();
  idleHandler() = std::move(handler);
  return old;
}

std::vector<HMENU> openMenus() {
  std::vector<HMENU> menus;
  if (current)
    for (const Level& l : current->levels) menus.push_back(l.menu);
  return menus;
}

bool menuTracking() { return current != nullptr; }

void trackMenuBarByMouse(HWND hwnd, POINT screen) {
  trackBar(hwnd, [&](Tracker& t) {
    Spot spot = spotAt(t, screen);
    // A press on the empty part of the bar opens nothing, and the loop does not start.
    if (spot.barItem < 0) return false;
    selectBarItem(t, spot.barItem, true, false);
    return true;
  });
}

void trackMenuBarByKey(HWND hwnd, UINT key) {
  trackBar(hwnd, [&](Tracker& t) {
    // Key 0 selects the first title without opening it; a letter opens the title with that
    // mnemonic straight away.
    if (key == 0) {
      int first = 0;
      while (first < GetMenuItemCount(t.bar) && isSeparator(t.bar, first)) ++first;
      selectBarItem(t, first, false, false);
      return true;
    }
    int index = itemWithMnemonic(t.bar, static_cast<char>(key));
    if (index < 0) {
      MessageBeep(0);
      return false;
    }
    selectBarItem(t, index, true, true);
    return true;
  });
}

}  // namespace win32

using namespace win32;

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  if (!IsMenu(menu)) return win32::fail(ERROR_INVALID_MENU_HANDLE);
  if (current || !IsWindow(owner)) return FALSE;
  Tracker t;
  t.owner = owner;
  t.notify = !(flags & TPM_NONOTIFY);
  if (t.notify) {
    SendMessageA(owner, WM_ENTERMENULOOP, TRUE, 0);
    SendMessageA(owner, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
  }
  current = &t;
  openPopup(t, menu, 0, POINT{x, y}, false, flags);
  // Nothing is open if the owner ended the menu while it was being prepared or the window could
  // not be created; the loop is then skipped with no command.
  UINT command = t.levels.empty() ? (current = nullptr, 0u) : run(t);
  current = nullptr;
  // With TPM_RETURNCMD the command is the return value and no WM_COMMAND is posted.
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(command);
  if (command) PostMessageA(owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
  return TRUE;
}

BOOL EndMenu(void) {
  if (!current) return FALSE;
  dismiss(*current);
  // done alone would not be seen while the loop waits in GetMessageA; an empty message wakes it.
  if (IsWindow(current->owner)) PostMessageA(current->owner, WM_NULL, 0, 0);
  return TRUE;
}

// Gives screen coordinates. Items of a bar can be asked for at any time, those of a popup only
// while it is open in the current loop.
BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT item, LPRECT rect) {
  if (!rect) return FALSE;
  if (hwnd && GetMenu(hwnd) == menu) {
    std::vector<RECT> cells;
    barOnScreen(hwnd, &cells);
    if (item >= cells.size()) return FALSE;
    *rect = cells[item];
    return TRUE;
  }
  if (!current) return FALSE;
  for (const Level& l : current->levels) {
    if (l.menu != menu || item >= l.items.size()) continue;
    RECT window;
    GetWindowRect(l.window, &window);
    *rect = l.items[item];
    OffsetRect(rect, window.left, window.top);
    return TRUE;
  }
  return FALSE;
}
