// The dialog manager's keyboard interface: Tab and Shift+Tab through the tab stops, arrow keys
// within a group, Enter for the default button, Escape for IDCANCEL, and mnemonics.

#include <cctype>
#include <cstring>

#include "dialog_state.h"

namespace win32 {
namespace {

// A control's own visible and disabled styles decide, not its dialog's: a dialog that is still
// hidden (while WM_INITDIALOG runs) has its first tab stop all the same.
bool canTakeFocus(HWND hwnd) {
  LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// The dialog's controls in tab order, descending into WS_EX_CONTROLPARENT children.
void collectControls(HWND parent, std::vector<HWND>& out) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) {
      // A container is never listed itself, and a hidden or disabled one drops its whole subtree.
      // Plain controls are listed whatever their state, so callers must test canTakeFocus
      // themselves.
      if (canTakeFocus(child)) collectControls(child, out);
    } else {
      out.push_back(child);
    }
  }
}

std::string textOf(HWND hwnd) {
  char buffer[512];
  // Longer text is cut to 511 characters, so a mnemonic beyond that is not found.
  GetWindowTextA(hwnd, buffer, sizeof buffer);
  return buffer;
}

// Takes the first match in tab order, so with duplicate mnemonics the earlier control wins. True
// means the key is used up.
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
      // A matching label with no focusable control after it still uses up the key.
      return true;
    }
    if (!(code & DLGC_BUTTON) || !canTakeFocus(control) || mnemonicOf(textOf(control)) != key) continue;
    // Push buttons are clicked without a focus change here; other buttons, such as check boxes,
    // get the focus before their click.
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

// The dialog that Escape ends: a dialog nested in another as its child (a property page in its
// sheet) hands it to the dialog it sits in, as the sheet's Cancel is the one that closes.
HWND outermostDialog(HWND dialog) {
  // The climb stops at the first parent that is not of the dialog class, even if another dialog
  // lies above it. A class name too long for the buffer is truncated and still cannot equal the
  // six-character one.
  HWND outer = dialog;
  while (GetWindowLongA(outer, GWL_STYLE) & WS_CHILD) {
    HWND parent = GetParent(outer);
    char className[16] = {};
    if (!parent || !GetClassNameA(parent, className, sizeof className) || std::strcmp(className, "#32770") != 0) break;
    outer = parent;
  }
  return outer;
}

// A missing control does not stop the command: it goes out with a null lParam, so Escape reaches a
// dialog that has no Cancel button. Only a control that exists and is disabled blocks it, with a
// beep.
void pressButton(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  if (control && !IsWindowEnabled(control)) {
    MessageBeep(0);
    return;
  }
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

}  // namespace

// Returns the lowercase character after the first single '&', or 0 if there is none. In "A&&B &C"
// the pair at 1 and 2 is skipped as a literal ampersand and the '&' at 5 gives 'c'. A trailing '&'
// marks nothing.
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
  // A null or unlisted control starts the search just outside the list. With five controls,
  // forwards starts at 4 and tries (4 + 1) % 5 = 0 first; backwards starts at 0 and tries (0 + 5 -
  // 1) % 5 = 4.
  if (!found) start = previous ? 0 : count - 1;
  // Running up to count itself makes the start the last candidate, so a lone tab stop finds
  // itself. Adding count before subtracting keeps the unsigned index from wrapping below zero.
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
    // Wraps inside the group only. For a group at 3 to 5, going forwards from 5 gives offset (2 +
    // 1) % 3 = 0, control 3; going backwards from 3 gives (0 + 3 - 1) % 3 = 2, control 5.
    size_t offset = index - first;
    size_t i = first + (previous ? (offset + size - step) % size : (offset + step) % size);
    if (canTakeFocus(controls[i])) return controls[i];
  }
  return control;
}

// TRUE means the message was acted on or already dispatched here, so the caller must not dispatch
// it again. FALSE leaves it untouched for the caller.
BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
  if (!dialog || !msg || !IsWindow(dialog)) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  bool keyboard = msg->message == WM_KEYDOWN || msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
  if (keyboard) {
    UINT code = static_cast<UINT>(SendMessageA(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)));
    // A control that claims the message keeps its key downs and characters, but Alt mnemonics are
    // still tried.
    if (!(code & DLGC_WANTMESSAGE) || msg->message == WM_SYSCHAR) {
      HWND focus = GetFocus();
      if (msg->message == WM_KEYDOWN) {
        switch (msg->wParam) {
          case VK_TAB:
            // Breaking out of the switch leads to the translate and dispatch at the end, which is
            // how a control gets a key it asked for.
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
              // Only automatic radio buttons are selected by the arrows; other controls just
              // receive the focus.
              if ((nextCode & DLGC_RADIOBUTTON) && (GetWindowLongA(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                SendMessageA(next, BM_CLICK, 0, 0);
            }
            return TRUE;
          }
          case VK_RETURN: {
            if (code & DLGC_WANTALLKEYS) break;
            UINT focusCode = focus ? static_cast<UINT>(SendMessageA(focus, WM_GETDLGCODE, 0, 0)) : 0;
            int id;
            // A focused push button takes Enter ahead of the dialog's default button.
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
            pressButton(outermostDialog(dialog), IDCANCEL);
            return TRUE;
          default:
            break;
        }
      } else if (msg->message == WM_SYSCHAR || !(code & DLGC_WANTCHARS)) {
        if (handleMnemonic(dialog, static_cast<char>(msg->wParam))) return TRUE;
        // An unmatched plain character stops here unless a button has the message. An unmatched
        // WM_SYSCHAR is dispatched, so the window's menu can still answer it.
        if (msg->message == WM_CHAR && (code & DLGC_BUTTON) == 0 && !(code & DLGC_WANTCHARS)) return TRUE;
      }
    }
  }
  // Translating an unused key down posts the character message that brings mnemonics back through
  // this function.
  TranslateMessage(msg);
  DispatchMessageA(msg);
  return TRUE;
}
