// The test driver.
#include "ui_driver.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include <cstring>

#include "user_display.h"
#include "user_input.h"

namespace uitest {
namespace {

// Plays the user for tests: it turns calls into mouse, wheel and key input at screen positions and
// pumps the messages until the queue is dry. Modal loops take over the thread, so what should
// happen inside a dialog or a menu is queued beforehand and run by idle handlers that the
// constructor installs. Those handlers take answers and menu actions from the front of their
// queues, and report a test failure when a dialog or menu comes that nothing was queued for. The
// destructor restores the earlier handlers and reports what was left over.
std::string textOf(HWND hwnd) {
  char buffer[4096];
  GetWindowTextA(hwnd, buffer, sizeof buffer);
  return buffer;
}

std::string classOf(HWND hwnd) {
  char buffer[64];
  GetClassNameA(hwnd, buffer, sizeof buffer);
  return buffer;
}

// Drops the mnemonic marks of a label: "Save && E&xit" becomes "Save & Exit". The character after
// a mark is copied unread, so a doubled one leaves a single "&", and one at the very end stays.
std::string withoutPrefix(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// Lists the windows below a parent at any depth, or, for a null parent, each top-level window
// followed by its own descendants. The find methods take the first match, so this order decides
// between duplicates.
std::vector<HWND> descendants(HWND parent) {
  std::vector<HWND> all;
  if (!parent) {
    EnumWindows([](HWND h, LPARAM p) { reinterpret_cast<std::vector<HWND>*>(p)->push_back(h); return TRUE; },
                reinterpret_cast<LPARAM>(&all));
    std::vector<HWND> withChildren;
    for (HWND top : all) {
      withChildren.push_back(top);
      for (HWND child : descendants(top)) withChildren.push_back(child);
    }
    return withChildren;
  }
  EnumChildWindows(parent, [](HWND h, LPARAM p) { reinterpret_cast<std::vector<HWND>*>(p)->push_back(h); return TRUE; },
                   reinterpret_cast<LPARAM>(&all));
  return all;
}

bool isDialog(HWND hwnd) { return hwnd && classOf(hwnd) == "#32770"; }

// A menu item's text as a test names it: "&Open...\tCtrl+O" is "&Open..." and "Open...".
std::string itemLabel(HMENU menu, int index) {
  char buffer[512] = "";
  // By position, since separators and items that open submenus have no useful command id.
  GetMenuStringA(menu, static_cast<UINT>(index), buffer, sizeof buffer, MF_BYPOSITION);
  std::string text = buffer;
  return text.substr(0, text.find('\t'));
}

// Returns the position of the item, or -1 when it is missing or the menu is null. Separators have
// an empty label and are passed over, so an empty text finds nothing.
int findMenuItem(HMENU menu, const std::string& text) {
  for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
    std::string label = itemLabel(menu, i);
    if (!label.empty() && (label == text || withoutPrefix(label) == withoutPrefix(text))) return i;
  }
  return -1;
}

POINT centreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The symbols that need Shift on a US keyboard; typeKeys tests capital letters by their range
// instead.
const char kShiftedCharacters[] = "~!@#$%^&*()_+{}|:\"<>?";

}  // namespace

// The handlers hold this object's address, so it must stay where it is while they are installed.
// The earlier ones are kept for the destructor, which means that nested drivers have to end in
// reverse order.
Driver::Driver() : clock_(GetTickCount()) {
  previous_ = win32::setModalIdleHandler([this](HWND dialog) { return onModalIdle(dialog); });
  previousMenu_ = win32::setMenuIdleHandler([this](HWND) { return onMenuIdle(); });
}

Driver::~Driver() {
  win32::setModalIdleHandler(previous_);
  win32::setMenuIdleHandler(previousMenu_);
  // Whatever is still queued was expected by the test and did not happen, so it fails here even if
  // all its other checks passed.
  if (!answers_.empty()) ADD_FAILURE() << answers_.size() << " expected dialog(s) never came";
  if (!menuActions_.empty()) ADD_FAILURE() << menuActions_.size() << " expected menu action(s) never ran";
  // A main window closed at the end of the test posted WM_QUIT; it must not end the next
  // test's loops.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

bool Driver::onMenuIdle() {
  if (menuActions_.empty()) {
    ADD_FAILURE() << "unexpected popup menu, or a menu left open with nothing for the test to do in it; dismissed";
    return false;
  }
  // Taken off the queue before it runs, because the action may itself add actions or, in
  // chooseMenu, erase the remaining ones.
  MenuAction next = std::move(menuActions_.front());
  menuActions_.pop_front();
  next.action(*this);
  return true;
}

// Applies when no single answer is queued, so answerNextDialog and answerNextMessageBox take
// precedence over it.
void Driver::answerEveryDialog(std::function<void(Driver&, const DialogInfo&)> answer) {
  standingAnswer_ = std::move(answer);
}

void Driver::whileMenuOpen(std::function<void(Driver&)> action) { menuActions_.push_back(MenuAction{0, std::move(action)}); }

// Opens a menu by clicking its title on the bar. The menu's own loop runs inside that click, so
// this returns after the menu has closed, and the actions for it must be queued before the call.
bool Driver::openMenu(HWND window, const std::string& title) {
  HMENU bar = GetMenu(window);
  int index = findMenuItem(bar, title);
  RECT item;
  if (index < 0 || !IsWindowVisible(window) || !GetMenuItemRect(window, bar, static_cast<UINT>(index), &item)) return false;
  clickAtScreen(centreOf(item));
  return true;
}

// Walks a path such as "File/Recent/First": the click on "File" opens the menu, and the two later
// steps wait in the queue until the menu's loop is idle.
bool Driver::chooseMenu(HWND window, const std::string& path) {
  std::vector<std::string> steps;
  for (size_t start = 0;;) {
    size_t slash = path.find('/', start);
    steps.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  HMENU bar = GetMenu(window);
  // Checked before any step is queued, so that a misspelt title leaves no actions behind.
  if (findMenuItem(bar, steps[0]) < 0) return false;
  int choice = ++choices_;
  // Shared with the queued steps, which clear it when the walk fails; it is read after the menu
  // has closed.
  auto chosen = std::make_shared<bool>(true);
  for (size_t k = 1; k < steps.size(); ++k) {
    std::string step = steps[k];
    menuActions_.push_back(MenuAction{choice, [this, step, choice, chosen](Driver& d) {
      // The innermost open menu is the last one, so after a click on "Recent" the next step looks
      // for its item in the submenu.
      std::vector<HMENU> open = win32::openMenus();
      HMENU menu = open.empty() ? nullptr : open.back();
      int index = findMenuItem(menu, step);
      RECT item;
      bool grey = index >= 0 && (GetMenuState(menu, static_cast<UINT>(index), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED));
      if (index < 0 || grey || !GetMenuItemRect(nullptr, menu, static_cast<UINT>(index), &item)) {
        *chosen = false;
        // The rest of this path cannot be walked; a user gives up and closes the menu.
        for (auto it = menuActions_.begin(); it != menuActions_.end();)
          it = it->choice == choice ? menuActions_.erase(it) : it + 1;
        EndMenu();
        return;
      }
      d.clickAtScreen(centreOf(item));
    }});
  }
  if (!openMenu(window, steps[0])) return false;
  return *chosen;
}

HMENU Driver::innermostOpenMenu() const {
  std::vector<HMENU> open = win32::openMenus();
  return open.empty() ? nullptr : open.back();
}

void Driver::moveMouseAtScreen(POINT screen) {
  win32::mouseMove(screen);
  runUntilIdle();
}

// Queues an answer that gets the open menu and returns the id of the item to click. An id of 0, or
// one the menu lacks, leaves the index at -1, and Escape closes the menu.
void Driver::answerNextPopupMenu(std::function<UINT(HMENU)> answer) {
  whileMenuOpen([answer](Driver& d) {
    std::vector<HMENU> open = win32::openMenus();
    if (open.empty()) return;
    HMENU menu = open.back();
    UINT id = answer(menu);
    int index = -1;
    for (int i = 0; id && i < GetMenuItemCount(menu); ++i)
      if (GetMenuItemID(menu, i) == id) index = i;
    RECT item;
    if (index >= 0 && GetMenuItemRect(nullptr, menu, static_cast<UINT>(index), &item)) d.clickAtScreen(centreOf(item));
    // A grey item takes no click, and a user who wanted nothing closes the menu.
    if (index < 0 || (GetMenuState(menu, static_cast<UINT>(index), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED))) d.pressKey(VK_ESCAPE);
  });
}

// Stamps the button event with the driver's own clock instead of the real time, so whether two
// presses make a double click does not depend on the speed of the machine.
void Driver::press(POINT screen, bool rightButton, bool down) {
  win32::mouseButton(rightButton ? win32::MouseButton::right : win32::MouseButton::left, down, screen, clock_);
}

void Driver::clickAtScreen(POINT screen, bool rightButton) {
  clock_ += 1000;  // far from the last click: not a double click
  // The move comes first and is read on its own, so the program sees the pointer arrive before the
  // press, as with a real mouse.
  win32::mouseMove(screen);
  runUntilIdle();
  press(screen, rightButton, true);
  runUntilIdle();
  press(screen, rightButton, false);
  runUntilIdle();
}

bool Driver::drag(HWND window, POINT from, POINT to) {
  if (!IsWindow(window) || !IsWindowVisible(window) || !IsWindowEnabled(window)) return false;
  POINT start = from, end = to;
  ClientToScreen(window, &start);
  ClientToScreen(window, &end);
  clock_ += 1000;
  win32::mouseMove(start);
  runUntilIdle();
  press(start, false, true);
  runUntilIdle();
  // Through the points between, as a hand moves.
  for (int step = 1; step <= 4; ++step) {
    // Multiplying before dividing makes the fourth step land exactly on the end: from 10 to 21 the
    // points are 12, 15, 18 and 21.
    POINT at{start.x + (end.x - start.x) * step / 4, start.y + (end.y - start.y) * step / 4};
    win32::mouseMove(at);
    runUntilIdle();
  }
  press(end, false, false);
  runUntilIdle();
  return true;
}

// Unlike a click, a move is allowed over a disabled window; a hidden or destroyed one gives false.
bool Driver::moveMouse(HWND window, POINT client) {
  if (!IsWindow(window) || !IsWindowVisible(window)) return false;
  POINT screen = client;
  ClientToScreen(window, &screen);
  win32::mouseMove(screen);
  runUntilIdle();
  return true;
}

void Driver::turnWheel(HWND window, int notches) {
  RECT r;
  GetWindowRect(window, &r);
  // One notch is 120 units, so -2 sends -240, which turns the wheel towards the user. The pointer
  // is put at the middle of the window.
  win32::mouseWheel(notches * WHEEL_DELTA, centreOf(r));
  runUntilIdle();
}

HWND Driver::find(HWND parent, int id) const {
  for (HWND hwnd : descendants(parent))
    if (GetDlgCtrlID(hwnd) == id) return hwnd;
  return nullptr;
}

HWND Driver::findByText(HWND parent, const std::string& text) const {
  for (HWND hwnd : descendants(parent)) {
    std::string t = textOf(hwnd);
    if (t == text || withoutPrefix(t) == withoutPrefix(text)) return hwnd;
  }
  return nullptr;
}

HWND Driver::findByClass(HWND parent, const std::string& className, int index) const {
  // The index is counted down only on a matching class, because && stops before it otherwise: with
  // index 1 the first match is passed over and the second returned.
  for (HWND hwnd : descendants(parent))
    if (strcasecmp(classOf(hwnd).c_str(), className.c_str()) == 0 && index-- == 0) return hwnd;
  return nullptr;
}

// Collects what an answer can judge a dialog by. Only direct children that are plain or default
// push buttons are listed, in window order; check boxes, radio buttons and group boxes share the
// class but are left out by their type.
DialogInfo Driver::describe(HWND dialog) {
  DialogInfo info;
  info.dialog = dialog;
  info.messageBox = win32::isMessageBox(dialog);
  info.caption = textOf(dialog);
  if (info.messageBox) info.text = textOf(GetDlgItem(dialog, win32::kMessageBoxTextId));
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (strcasecmp(classOf(child).c_str(), "Button") != 0) continue;
    LONG type = GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) info.buttons.push_back(textOf(child));
  }
  return info;
}

bool Driver::clickAt(HWND window, POINT client, bool twice, bool rightButton) {
  if (!IsWindow(window) || !IsWindowVisible(window) || !IsWindowEnabled(window)) return false;
  HWND top = GetAncestor(window, GA_ROOT);
  // While a modal dialog is up its owner is disabled, but the controls in the owner are not
  // themselves, so the root is tested too: a user could not click there either.
  if (top && !IsWindowEnabled(top)) return false;
  POINT screen = client;
  ClientToScreen(window, &screen);
  clickAtScreen(screen, rightButton);
  if (twice) {
    clock_ += 100;  // the second press soon after the first, at the same point: a double click
    press(screen, rightButton, true);
    runUntilIdle();
    press(screen, rightButton, false);
    runUntilIdle();
  }
  return true;
}

bool Driver::clickAt(HWND window, POINT client) { return clickAt(window, client, false, false); }

// Clicks the middle of the client area, which must be a spot where the control reacts; a control
// with parts, such as a list, is better served by choose or clickAt.
bool Driver::click(HWND window) {
  RECT client;
  if (!GetClientRect(window, &client)) return false;
  return clickAt(window, POINT{client.right / 2, client.bottom / 2}, false, false);
}

bool Driver::doubleClick(HWND window) {
  RECT client;
  if (!GetClientRect(window, &client)) return false;
  return clickAt(window, POINT{client.right / 2, client.bottom / 2}, true, false);
}

bool Driver::rightClick(HWND window) {
  RECT client;
  if (!GetClientRect(window, &client)) return false;
  return clickAt(window, POINT{client.right / 2, client.bottom / 2}, false, true);
}

bool Driver::type(HWND edit, const std::string& text) { return typeKeys(edit, text, true); }

// Puts all the keys into the input before any is read, as when someone types faster than the
// program follows, whereas type lets the program react after each key event.
bool Driver::typeAhead(HWND edit, const std::string& text) {
  if (!typeKeys(edit, text, false)) return false;
  runUntilIdle();
  return true;
}

bool Driver::typeKeys(HWND edit, const std::string& text, bool readEachKey) {
  if (!IsWindow(edit) || !IsWindowVisible(edit) || !IsWindowEnabled(edit)) return false;
  HWND top = GetAncestor(edit, GA_ROOT);
  if (GetFocus() != edit) {
    // In a dialog the focus moves through WM_NEXTDLGCTL, which also keeps the default button right
    // and selects an edit's text; SetFocus alone would not. An edit that already has the focus
    // keeps its caret and selection.
    if (isDialog(top)) SendMessageA(top, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
    else SetFocus(edit);
  }
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    UINT vk = 0, scan;
    bool extended;
    if (byte == '\r' || byte == '\n') vk = VK_RETURN;
    else if (byte == '\t') vk = VK_TAB;
    else if (byte == '\b') vk = VK_BACK;
    else if (byte >= ' ' && byte < 0x7F && !win32::keyOfKeysym(byte, &vk, &scan, &extended)) vk = 0;
    if (vk) {
      bool shift = (byte >= 'A' && byte <= 'Z') || strchr(kShiftedCharacters, byte) != nullptr;
      pressKeyWith(vk, shift, false, false, readEachKey);
      continue;
    }
    // A character with no key of its own, as a desktop sends it: by its keysym.
    WCHAR wide = 0;
    // The text is read one byte at a time in code page 1252, so UTF-8 input would arrive as
    // several wrong characters.
    MultiByteToWideChar(1252, 0, &c, 1, &wide, 1);
    // Latin-1 characters are their own keysyms, others are the code point plus 0x01000000: byte
    // 0xE9 gives 0xE9, while byte 0x80, the euro sign U+20AC, gives 0x010020AC.
    unsigned keysym = wide < 0x100 ? wide : 0x01000000u | wide;
    win32::keysymEvent(keysym, true);
    if (readEachKey) runUntilIdle();
    win32::keysymEvent(keysym, false);
    if (readEachKey) runUntilIdle();
  }
  return true;
}

bool Driver::choose(HWND control, int index) {
  if (!IsWindow(control) || !IsWindowVisible(control) || !IsWindowEnabled(control)) return false;
  std::string kind = classOf(control);
  if (strcasecmp(kind.c_str(), "ListBox") == 0) {
    if (index < 0 || index >= SendMessageA(control, LB_GETCOUNT, 0, 0)) return false;
    // Scrolls the item into view first, since its rectangle would otherwise lie outside the list
    // and the click would miss it.
    SendMessageA(control, LB_SETTOPINDEX, index, 0);
    RECT item;
    SendMessageA(control, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    return clickAt(control, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2}, false, false);
  }
  if (strcasecmp(kind.c_str(), "ComboBox") == 0) {
    if (index < 0 || index >= SendMessageA(control, CB_GETCOUNT, 0, 0)) return false;
    if (!SendMessageA(control, CB_GETDROPPEDSTATE, 0, 0)) click(control);
    // The dropped list is a top-level window and not a child of the combo box, so it is searched
    // for among all windows.
    HWND list = findByClass(nullptr, "ComboLBox");
    if (!list) return false;
    int top = 0;
    // Rows may differ in height, so their heights are added up: with 20, 22 and 24, item 1 begins
    // at 20 and is clicked at 20 + 11 = 31. This holds while the list is scrolled to its first
    // row.
    for (int i = 0; i < index; ++i) top += static_cast<int>(SendMessageA(control, CB_GETITEMHEIGHT, i, 0));
    int height = static_cast<int>(SendMessageA(control, CB_GETITEMHEIGHT, index, 0));
    RECT client;
    GetClientRect(list, &client);
    return clickAt(list, POINT{client.right / 2, top + height / 2}, false, false);
  }
  return false;
}

bool Driver::choose(HWND control, const std::string& text) {
  std::string kind = classOf(control);
  bool list = strcasecmp(kind.c_str(), "ListBox") == 0;
  // The search starts from the first item and wants the whole text, in either case of letters; no
  // match gives a negative index and so false.
  LRESULT index = SendMessageA(control, list ? LB_FINDSTRINGEXACT : CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(text.c_str()));
  return index >= 0 && choose(control, static_cast<int>(index));
}

void Driver::key(UINT virtualKey, bool down, bool read) {
  win32::keyEvent(virtualKey, down);
  if (read) runUntilIdle();
}

void Driver::pressKey(UINT virtualKey, bool shift, bool control, bool alt) { pressKeyWith(virtualKey, shift, control, alt, true); }

// Modifiers go down before the key and come up after it in reverse order, so the key is pressed
// and released with all of them held.
void Driver::pressKeyWith(UINT virtualKey, bool shift, bool control, bool alt, bool read) {
  if (shift) key(VK_SHIFT, true, read);
  if (control) key(VK_CONTROL, true, read);
  if (alt) key(VK_MENU, true, read);
  key(virtualKey, true, read);
  key(virtualKey, false, read);
  if (alt) key(VK_MENU, false, read);
  if (control) key(VK_CONTROL, false, read);
  if (shift) key(VK_SHIFT, false, read);
}

// Answers for dialogs and message boxes share one queue, so they must be queued in the order in
// which the windows will come.
void Driver::answerNextDialog(std::function<void(Driver&, const DialogInfo&)> answer) {
  answers_.push_back(Answer{false, std::move(answer), nullptr});
}

void Driver::answerNextMessageBox(std::function<int(const DialogInfo&)> answer) {
  answers_.push_back(Answer{true, nullptr, std::move(answer)});
}

// Reads messages until the queue and the program's idle work have nothing more, and returns how
// many were dispatched. The cap counts over all rounds and turns an endless stream of messages
// into a test failure instead of a hang.
int Driver::runUntilIdle(int cap) {
  // While a menu is open its own loop reads the input.
  if (win32::menuTracking()) return 0;
  int dispatched = 0;
  // Idle work may post messages, which need another round; the limit of 8 ends the loop even if
  // the idle work posts each time.
  for (int round = 0; round < 8; ++round) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        // Reading WM_QUIT removed it, so it is posted again with its exit code for the loop that
        // it was meant to end.
        PostQuitMessage(static_cast<int>(msg.wParam));
        return dispatched;
      }
      if (++dispatched > cap) {
        ADD_FAILURE() << "the message queue did not run dry after " << cap << " messages (last: 0x" << std::hex << msg.message << ")";
        return dispatched;
      }
      win32::pumpMessage(msg);
    }
    // What the program does when its queue runs dry (command-state updates), then anything that
    // posted.
    win32::runPumpIdle();
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) break;
  }
  return dispatched;
}

bool Driver::renderToPng(HWND window, const std::string& path) { return win32::renderWindowToPng(window, path); }

// Called when a dialog's modal loop has nothing to read. It first catches a dialog that has had
// its answer, then tries the standing answer if the queue is empty, then the next queued answer.
// Mismatches are reported and the dialog cancelled, so that the test goes on instead of hanging.
bool Driver::onModalIdle(HWND dialog) {
  DialogInfo info = describe(dialog);
  auto summary = [&] {
    std::string buttons;
    for (const std::string& b : info.buttons) buttons += (buttons.empty() ? "" : ", ") + b;
    return "\"" + info.caption + "\"" + (info.text.empty() ? "" : " saying \"" + info.text + "\"") + " with buttons [" + buttons + "]";
  };
  if (answered_.count(dialog)) {
    ADD_FAILURE() << "the dialog " << summary() << " is still waiting after its answer; cancelled";
    EndDialog(dialog, IDCANCEL);
    return true;
  }
  if (answers_.empty() && standingAnswer_) {
    // Marked before the answer runs: the answer pumps messages and may open further dialogs, for
    // which this handler is entered again.
    answered_.insert(dialog);
    standingAnswer_(*this, info);
    return true;
  }
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected " << (info.messageBox ? "message box " : "dialog ") << summary() << "; cancelled";
    EndDialog(dialog, IDCANCEL);
    return true;
  }
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  answered_.insert(dialog);
  // The check goes one way: an answer for a message box refuses another dialog, while one from
  // answerNextDialog is also given a message box.
  if (answer.messageBox) {
    if (!info.messageBox) {
      ADD_FAILURE() << "expected a message box but got the dialog " << summary() << "; cancelled";
      EndDialog(dialog, IDCANCEL);
      return true;
    }
    int id = answer.boxAnswer(info);
    HWND button = GetDlgItem(dialog, id);
    // The click fails for a hidden or disabled button as well as for a missing one, and the box is
    // then cancelled.
    if (!button || !click(button)) {
      ADD_FAILURE() << "the message box " << summary() << " has no button " << id << "; cancelled";
      EndDialog(dialog, IDCANCEL);
    }
    return true;
  }
  // This answer has to close the dialog itself, for instance by clicking a button; if the dialog
  // idles again, it is reported as still waiting.
  answer.dialogAnswer(*this, info);
  return true;
}

void installRecordingOpener(const std::string& path) {
  // Writes a shell script that appends its arguments, one to a line, to a file beside it: with the
  // path /tmp/opener they go to /tmp/opener.args. The stream is a temporary, so the script is
  // written out and closed before its mode changes.
  std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.args\"\n";
  ::chmod(path.c_str(), 0755);
  // Replaces any earlier value, and stays set for the rest of the process, later tests included.
  setenv("VANTREL_OPENER", path.c_str(), 1);
}

}  // namespace uitest
