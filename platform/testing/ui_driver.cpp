// The test driver.
#include "ui_driver.h"

#include <gtest/gtest.h>

#include <cstring>

#include "user_display.h"

namespace uitest {
namespace {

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

std::string withoutPrefix(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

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

// Scan codes of the keys tests press, for the key messages' lParam.
UINT scanCodeOf(UINT vk) {
  struct Key {
    UINT vk, scan;
  };
  static const Key kKeys[] = {{VK_ESCAPE, 0x01}, {VK_BACK, 0x0E}, {VK_TAB, 0x0F}, {VK_RETURN, 0x1C}, {VK_CONTROL, 0x1D},
                              {VK_SHIFT, 0x2A},  {VK_MENU, 0x38}, {VK_SPACE, 0x39}, {VK_F1, 0x3B},    {VK_F4, 0x3E},
                              {VK_HOME, 0x47},   {VK_UP, 0x48},   {VK_PRIOR, 0x49}, {VK_LEFT, 0x4B},  {VK_RIGHT, 0x4D},
                              {VK_END, 0x4F},    {VK_DOWN, 0x50}, {VK_NEXT, 0x51},  {VK_INSERT, 0x52}, {VK_DELETE, 0x53}};
  for (const Key& k : kKeys)
    if (k.vk == vk) return k.scan;
  static const char kRows[] = "QWERTYUIOP\0\0\0\0ASDFGHJKL\0\0\0\0\0ZXCVBNM";
  for (size_t i = 0; i < sizeof kRows; ++i)
    if (kRows[i] && static_cast<UINT>(kRows[i]) == vk) return 0x10 + static_cast<UINT>(i);
  if (vk >= '1' && vk <= '9') return 0x02 + (vk - '1');
  if (vk == '0') return 0x0B;
  return 0;
}

}  // namespace

Driver::Driver() {
  previous_ = win32::setModalIdleHandler([this](HWND dialog) { return onModalIdle(dialog); });
  previousMenu_ = win32::setPopupMenuHandler([this](HMENU menu, HWND) -> UINT {
    if (menuAnswers_.empty()) {
      ADD_FAILURE() << "unexpected popup menu; dismissed";
      return 0;
    }
    auto answer = std::move(menuAnswers_.front());
    menuAnswers_.pop_front();
    return answer(menu);
  });
}

Driver::~Driver() {
  win32::setModalIdleHandler(previous_);
  win32::setPopupMenuHandler(previousMenu_);
  if (!answers_.empty()) ADD_FAILURE() << answers_.size() << " expected dialog(s) never came";
  if (!menuAnswers_.empty()) ADD_FAILURE() << menuAnswers_.size() << " expected popup menu(s) never came";
}

void Driver::answerNextPopupMenu(std::function<UINT(HMENU)> answer) { menuAnswers_.push_back(std::move(answer)); }

void Driver::postMouse(HWND window, UINT message, WPARAM keys, POINT client) {
  HWND capture = GetCapture();
  if (capture && capture != window) {
    MapWindowPoints(window, capture, &client, 1);
    window = capture;
  }
  PostMessageA(window, message, keys, MAKELPARAM(client.x, client.y));
}

bool Driver::moveMouse(HWND window, POINT client) {
  if (!IsWindow(window) || !IsWindowVisible(window)) return false;
  POINT screen = client;
  ClientToScreen(window, &screen);
  SetCursorPos(screen.x, screen.y);
  if (!GetCapture()) SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  postMouse(window, WM_MOUSEMOVE, 0, client);
  runUntilIdle();
  return true;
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
  for (HWND hwnd : descendants(parent))
    if (strcasecmp(classOf(hwnd).c_str(), className.c_str()) == 0 && index-- == 0) return hwnd;
  return nullptr;
}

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

bool Driver::clickAt(HWND window, POINT client, bool twice) {
  if (!IsWindow(window) || !IsWindowVisible(window) || !IsWindowEnabled(window)) return false;
  HWND top = GetAncestor(window, GA_ROOT);
  if (top && !IsWindowEnabled(top)) return false;
  POINT screen = client;
  ClientToScreen(window, &screen);
  SetCursorPos(screen.x, screen.y);
  if (!GetCapture()) SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
  // Each message goes where the mouse is held at that moment, as a real click's messages do.
  postMouse(window, WM_MOUSEMOVE, 0, client);
  runUntilIdle();
  postMouse(window, WM_LBUTTONDOWN, MK_LBUTTON, client);
  runUntilIdle();
  postMouse(window, WM_LBUTTONUP, 0, client);
  runUntilIdle();
  if (twice) {
    postMouse(window, WM_LBUTTONDBLCLK, MK_LBUTTON, client);
    runUntilIdle();
    postMouse(window, WM_LBUTTONUP, 0, client);
    runUntilIdle();
  }
  return true;
}

bool Driver::click(HWND window) {
  RECT client;
  if (!GetClientRect(window, &client)) return false;
  return clickAt(window, POINT{client.right / 2, client.bottom / 2}, false);
}

bool Driver::doubleClick(HWND window) {
  RECT client;
  if (!GetClientRect(window, &client)) return false;
  return clickAt(window, POINT{client.right / 2, client.bottom / 2}, true);
}

bool Driver::type(HWND edit, const std::string& text) {
  if (!IsWindow(edit) || !IsWindowVisible(edit) || !IsWindowEnabled(edit)) return false;
  HWND top = GetAncestor(edit, GA_ROOT);
  if (GetFocus() != edit) {
    if (isDialog(top)) SendMessageA(top, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
    else SetFocus(edit);
  }
  for (char c : text) PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  runUntilIdle();
  return true;
}

bool Driver::choose(HWND control, int index) {
  if (!IsWindow(control) || !IsWindowVisible(control) || !IsWindowEnabled(control)) return false;
  std::string kind = classOf(control);
  if (strcasecmp(kind.c_str(), "ListBox") == 0) {
    if (index < 0 || index >= SendMessageA(control, LB_GETCOUNT, 0, 0)) return false;
    SendMessageA(control, LB_SETTOPINDEX, index, 0);
    RECT item;
    SendMessageA(control, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    return clickAt(control, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2}, false);
  }
  if (strcasecmp(kind.c_str(), "ComboBox") == 0) {
    if (index < 0 || index >= SendMessageA(control, CB_GETCOUNT, 0, 0)) return false;
    if (!SendMessageA(control, CB_GETDROPPEDSTATE, 0, 0)) click(control);
    HWND list = findByClass(nullptr, "ComboLBox");
    if (!list) return false;
    int top = 0;
    for (int i = 0; i < index; ++i) top += static_cast<int>(SendMessageA(control, CB_GETITEMHEIGHT, i, 0));
    int height = static_cast<int>(SendMessageA(control, CB_GETITEMHEIGHT, index, 0));
    RECT client;
    GetClientRect(list, &client);
    return clickAt(list, POINT{client.right / 2, top + height / 2}, false);
  }
  return false;
}

bool Driver::choose(HWND control, const std::string& text) {
  std::string kind = classOf(control);
  bool list = strcasecmp(kind.c_str(), "ListBox") == 0;
  LRESULT index = SendMessageA(control, list ? LB_FINDSTRINGEXACT : CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(text.c_str()));
  return index >= 0 && choose(control, static_cast<int>(index));
}

void Driver::pressKey(UINT virtualKey, bool shift, bool control, bool alt) {
  HWND target = GetFocus();
  if (!target) target = GetActiveWindow();
  if (!target) return;
  auto key = [&](UINT vk, bool down) {
    LPARAM lParam = 1 | (static_cast<LPARAM>(scanCodeOf(vk)) << 16);
    if (alt) lParam |= 1 << 29;
    if (!down) lParam |= static_cast<LPARAM>(0xC0000000u);
    bool system = alt && vk != VK_MENU ? true : (vk == VK_MENU);
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    PostMessageA(target, message, vk, lParam);
  };
  if (shift) key(VK_SHIFT, true);
  if (control) key(VK_CONTROL, true);
  if (alt) key(VK_MENU, true);
  key(virtualKey, true);
  key(virtualKey, false);
  if (alt) key(VK_MENU, false);
  if (control) key(VK_CONTROL, false);
  if (shift) key(VK_SHIFT, false);
  runUntilIdle();
}

void Driver::answerNextDialog(std::function<void(Driver&, const DialogInfo&)> answer) {
  answers_.push_back(Answer{false, std::move(answer), nullptr});
}

void Driver::answerNextMessageBox(std::function<int(const DialogInfo&)> answer) {
  answers_.push_back(Answer{true, nullptr, std::move(answer)});
}

int Driver::runUntilIdle(int cap) {
  int dispatched = 0;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (++dispatched > cap) {
      ADD_FAILURE() << "the message queue did not run dry after " << cap << " messages (last: 0x" << std::hex << msg.message << ")";
      return dispatched;
    }
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (isDialog(root) && IsDialogMessageA(root, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return dispatched;
}

bool Driver::renderToPng(HWND window, const std::string& path) { return win32::renderWindowToPng(window, path); }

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
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected " << (info.messageBox ? "message box " : "dialog ") << summary() << "; cancelled";
    EndDialog(dialog, IDCANCEL);
    return true;
  }
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  answered_.insert(dialog);
  if (answer.messageBox) {
    if (!info.messageBox) {
      ADD_FAILURE() << "expected a message box but got the dialog " << summary() << "; cancelled";
      EndDialog(dialog, IDCANCEL);
      return true;
    }
    int id = answer.boxAnswer(info);
    HWND button = GetDlgItem(dialog, id);
    if (!button || !click(button)) {
      ADD_FAILURE() << "the message box " << summary() << " has no button " << id << "; cancelled";
      EndDialog(dialog, IDCANCEL);
    }
    return true;
  }
  answer.dialogAnswer(*this, info);
  return true;
}

}  // namespace uitest
