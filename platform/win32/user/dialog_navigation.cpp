// The dialog manager's keyboard interface: Tab and Shift+Tab through the tab stops, arrow keys
// within a group, Enter for the default button, Escape for IDCANCEL, and mnemonics; and
// TranslateMessage, which turns key presses into characters (US layout).
#include <cctype>
#include <cstring>

#include "dialog_state.h"

namespace win32 {
namespace {

bool canTakeFocus(HWND hwnd) { return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd); }

// The dialog's controls in tab order, descending into WS_EX_CONTROLPARENT children.
void collectControls(HWND parent, std::vector<HWND>& out) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) {
      if (IsWindowVisible(child) && IsWindowEnabled(child)) collectControls(child, out);
    } else {
      out.push_back(child);
    }
  }
}

char mnemonicOf(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(tolower(static_cast<unsigned char>(text[i + 1])));
  }
  return 0;
}

std::string textOf(HWND hwnd) {
  char buffer[512];
  GetWindowTextA(hwnd, buffer, sizeof buffer);
  return buffer;
}

bool handleMnemonic(HWND dialog, char key) {
  key = static_cast<char>(tolower(static_cast<unsigned char>(key)));
  std::vector<HWND> controls;
  collectControls(dialog, controls);
  for (size_t i = 0; i < controls.size(); ++i) {
    HWND control = controls[i];
    if (!IsWindowVisible(control)) continue;
    UINT code = static_cast<UINT>(SendMessageA(control, WM_GETDLGCODE, 0, 0));
    if (code & DLGC_STATIC) {
      if (GetWindowLongA(control, GWL_STYLE) & SS_NOPREFIX) continue;
      if (mnemonicOf(textOf(control)) != key) continue;
      // A label gives the focus to the next control that can take it.
      for (size_t j = i + 1; j < controls.size(); ++j)
        if (canTakeFocus(controls[j]) && !(SendMessageA(controls[j], WM_GETDLGCODE, 0, 0) & DLGC_STATIC)) {
          moveDialogFocus(dialog, controls[j]);
          return true;
        }
      return true;
    }
    if (!(code & DLGC_BUTTON) || !canTakeFocus(control) || mnemonicOf(textOf(control)) != key) continue;
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
      SendMessageA(control, BM_CLICK, 0, 0);
    } else {
      moveDialogFocus(dialog, control);
      SendMessageA(control, BM_CLICK, 0, 0);
    }
    return true;
  }
  return false;
}

void pressButton(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  if (control && !IsWindowEnabled(control)) {
    MessageBeep(0);
    return;
  }
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

}  // namespace
}  // namespace win32

using namespace win32;

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  if (!IsWindow(dialog)) return nullptr;
  std::vector<HWND> controls;
  collectControls(dialog, controls);
  if (controls.empty()) return nullptr;
  size_t count = controls.size();
  size_t start = count - 1;
  bool found = false;
  for (size_t i = 0; control && i < count; ++i)
    if (controls[i] == control) {
      start = i;
      found = true;
    }
  if (!found) start = previous ? 0 : count - 1;
  for (size_t step = 1; step <= count; ++step) {
    size_t i = previous ? (start + count - step) % count : (start + step) % count;
    HWND candidate = controls[i];
    if ((GetWindowLongA(candidate, GWL_STYLE) & WS_TABSTOP) && canTakeFocus(candidate)) return candidate;
  }
  return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  if (!IsWindow(dialog)) return nullptr;
  std::vector<HWND> controls;
  collectControls(dialog, controls);
  if (controls.empty()) return nullptr;
  size_t index = 0;
  bool found = false;
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i] == control) index = i, found = true;
  if (!found) return controls.front();
  // The group runs from the last WS_GROUP at or before the control to the next WS_GROUP.
  size_t first = index;
  while (first > 0 && !(GetWindowLongA(controls[first], GWL_STYLE) & WS_GROUP)) --first;
  size_t last = index;
  while (last + 1 < controls.size() && !(GetWindowLongA(controls[last + 1], GWL_STYLE) & WS_GROUP)) ++last;
  size_t size = last - first + 1;
  for (size_t step = 1; step <= size; ++step) {
    size_t offset = index - first;
    size_t i = first + (previous ? (offset + size - step) % size : (offset + step) % size);
    if (canTakeFocus(controls[i])) return controls[i];
  }
  return control;
}

BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
  if (!dialog || !msg || !IsWindow(dialog)) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  bool keyboard = msg->message == WM_KEYDOWN || msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
  if (keyboard) {
    UINT code = static_cast<UINT>(SendMessageA(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)));
    if (!(code & DLGC_WANTMESSAGE) || msg->message == WM_SYSCHAR) {
      HWND focus = GetFocus();
      if (msg->message == WM_KEYDOWN) {
        switch (msg->wParam) {
          case VK_TAB:
            if (code & DLGC_WANTTAB) break;
            if (HWND next = GetNextDlgTabItem(dialog, focus, (GetKeyState(VK_SHIFT) & 0x8000) != 0)) moveDialogFocus(dialog, next);
            return TRUE;
          case VK_LEFT:
          case VK_UP:
          case VK_RIGHT:
          case VK_DOWN: {
            if (code & DLGC_WANTARROWS) break;
            HWND next = GetNextDlgGroupItem(dialog, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
            if (next && next != focus) {
              UINT nextCode = static_cast<UINT>(SendMessageA(next, WM_GETDLGCODE, 0, 0));
              moveDialogFocus(dialog, next);
              if ((nextCode & DLGC_RADIOBUTTON) && (GetWindowLongA(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                SendMessageA(next, BM_CLICK, 0, 0);
            }
            return TRUE;
          }
          case VK_RETURN: {
            if (code & DLGC_WANTALLKEYS) break;
            UINT focusCode = focus ? static_cast<UINT>(SendMessageA(focus, WM_GETDLGCODE, 0, 0)) : 0;
            int id;
            if (focus && IsChild(dialog, focus) && (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
              id = GetDlgCtrlID(focus);
            else {
              LRESULT defId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
              id = HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : IDOK;
            }
            pressButton(dialog, id);
            return TRUE;
          }
          case VK_ESCAPE:
            if (code & DLGC_WANTALLKEYS) break;
            pressButton(dialog, IDCANCEL);
            return TRUE;
          default:
            break;
        }
      } else if (msg->message == WM_SYSCHAR || !(code & DLGC_WANTCHARS)) {
        if (handleMnemonic(dialog, static_cast<char>(msg->wParam))) return TRUE;
        if (msg->message == WM_CHAR && (code & DLGC_BUTTON) == 0 && !(code & DLGC_WANTCHARS)) return TRUE;
      }
    }
  }
  TranslateMessage(msg);
  DispatchMessageA(msg);
  return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  bool caps = (GetKeyState(VK_CAPITAL) & 0x0001) != 0;
  UINT vk = static_cast<UINT>(msg->wParam);
  int ch = -1;
  if (vk >= 'A' && vk <= 'Z') {
    if (control) ch = static_cast<int>(vk - 'A' + 1);
    else ch = (shift != caps) ? static_cast<int>(vk) : static_cast<int>(vk - 'A' + 'a');
  } else if (vk >= '0' && vk <= '9') {
    static const char kShifted[] = ")!@#$%^&*(";
    ch = shift ? kShifted[vk - '0'] : static_cast<int>(vk);
  } else if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
    ch = static_cast<int>('0' + vk - VK_NUMPAD0);
  } else {
    struct Key {
      UINT vk;
      char plain, shifted;
    };
    static const Key kKeys[] = {{VK_SPACE, ' ', ' '}, {VK_RETURN, '\r', '\r'}, {VK_BACK, 8, 8}, {VK_TAB, 9, 9},
                                {VK_ESCAPE, 27, 27}, {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'},
                                {0xBD, '-', '_'},   {0xBE, '.', '>'},  {0xBF, '/', '?'}, {0xC0, '`', '~'},
                                {0xDB, '[', '{'},   {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
                                {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'}, {VK_SUBTRACT, '-', '-'},
                                {VK_DECIMAL, '.', '.'}, {VK_DIVIDE, '/', '/'}};
    for (const Key& k : kKeys)
      if (k.vk == vk) ch = static_cast<unsigned char>(shift ? k.shifted : k.plain);
  }
  if (ch < 0) return FALSE;
  PostMessageA(msg->hwnd, msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(ch), msg->lParam);
  return TRUE;
}
