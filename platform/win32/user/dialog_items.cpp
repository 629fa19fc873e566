// The dialog-item calls: texts, numbers and check states of a dialog's controls by id.
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "winuser.h"

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  HWND control = GetDlgItem(dialog, id);
  return control ? SetWindowTextA(control, text) : FALSE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int size) {
  // Emptied first, so a missing control leaves an empty string and not the buffer's old content.
  // GetDlgItemInt relies on this.
  if (text && size > 0) text[0] = '\0';
  HWND control = GetDlgItem(dialog, id);
  return control ? static_cast<UINT>(GetWindowTextA(control, text, size)) : 0;
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // The longest text, "-2147483648", needs 12 bytes with its terminator.
  char buffer[16];
  if (isSigned) snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value));
  else snprintf(buffer, sizeof buffer, "%u", value);
  return SetDlgItemTextA(dialog, id, buffer);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  if (translated) *translated = FALSE;
  char buffer[64];
  if (!GetDlgItemTextA(dialog, id, buffer, sizeof buffer) && !GetDlgItem(dialog, id)) return 0;
  const char* p = buffer;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  // Without `isSigned` a minus is not skipped, so "-5" fails the digit test below.
  if (isSigned && *p == '-') {
    negative = true;
    ++p;
  }
  if (!isdigit(static_cast<unsigned char>(*p))) return 0;
  unsigned long long value = 0;
  while (isdigit(static_cast<unsigned char>(*p))) {
    value = value * 10 + static_cast<unsigned>(*p++ - '0');
    // Tested after each digit, so `value` cannot overflow its 64 bits however long the text:
    // 4294967295 passes, 4294967296 fails.
    if (value > UINT_MAX) return 0;
  }
  while (*p == ' ') ++p;
  if (*p) return 0;
  // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
  if (isSigned && value > (negative ? 2147483648ull : 2147483647ull)) return 0;
  if (translated) *translated = TRUE;
  // Negated in 64 bits, because 2147483648 does not fit an int. For "-5" the caller gets
  // 4294967291, which reads as -5 once cast back.
  return negative ? static_cast<UINT>(-static_cast<long long>(value)) : static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) return FALSE;
  SendMessageA(control, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  return control ? static_cast<UINT>(SendMessageA(control, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  if (!IsWindow(dialog)) return FALSE;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    int id = GetDlgCtrlID(child);
    // Every control in the range is set or cleared, so a `check` outside the range clears the
    // whole group.
    if (id >= first && id <= last) SendMessageA(child, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND control = GetDlgItem(dialog, id);
  return control ? SendMessageA(control, message, wParam, lParam) : 0;
}
