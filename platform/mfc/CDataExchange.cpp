/*
 * Moves values between a dialog's controls and program variables, in the direction given by
 * m_bSaveAndValidate: TRUE reads the controls, FALSE fills them. Each DDX function first prepares
 * its control, which records it as the last one used; the DDV checks and Fail rely on that record,
 * so a check must directly follow the exchange of the value it tests. A refused value shows a
 * message and then calls Fail, whose exception ends the pass. Variables exchanged earlier in that
 * pass keep their new values.
 */
#include "CDataExchange.h"

#include <cerrno>
#include <cstdlib>

#include "CException.h"
#include "CWnd.h"

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = ::GetDlgItem(AfxSafeHwnd(m_pDlgWnd), id);
  ASSERT(control != nullptr);
  // Recorded before the value is read, so that Fail knows where to put the focus.
  m_hWndLastControl = control;
  m_bEditLastControl = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND control = PrepareCtrl(id);
  // Must come after PrepareCtrl, which resets the flag to FALSE.
  m_bEditLastControl = TRUE;
  return control;
}

// Does not return: both directions end in an exception, so code after a call to it runs only for
// accepted input.
void CDataExchange::Fail() {
  if (!m_bSaveAndValidate) {
    // Filling the controls never fails for the user; a programming error ends the pass.
    AfxThrowNotSupportedException();
  }
  if (m_hWndLastControl != nullptr) {
    ::SetFocus(m_hWndLastControl);
    // Selects the whole text (from 0 to -1), so the user's next typing replaces the refused entry.
    if (m_bEditLastControl) ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  AfxThrowUserException();
}

namespace {
CString controlText(HWND control) {
  CString text;
  // The length leaves out the ending zero, hence the + 1 below. It may also be larger than the
  // real text, which ReleaseBuffer corrects by measuring up to the zero.
  int length = ::GetWindowTextLengthA(control);
  ::GetWindowTextA(control, text.GetBuffer(length + 1), length + 1);
  text.ReleaseBuffer();
  return text;
}

// Reads a whole number as the framework does: blanks around it are allowed, anything else
// is refused with the framework's message.
template <typename T>
void exchangeNumber(CDataExchange* pDX, int id, T& value, bool isSigned) {
  // isSigned must agree with T, since it picks both the format and the parser.
  HWND control = pDX->PrepareEditCtrl(id);
  if (!pDX->m_bSaveAndValidate) {
    CString text;
    if (isSigned)
      text.Format("%lld", static_cast<long long>(value));
    else
      text.Format("%llu", static_cast<unsigned long long>(value));
    ::SetWindowTextA(control, text);
    return;
  }
  CString text = controlText(control);
  text.TrimLeft();
  text.TrimRight();
  char* end = nullptr;
  // The parsers set errno on overflow but do not clear it on success, so an old error would
  // otherwise refuse a good number.
  errno = 0;
  long long parsed = isSigned ? std::strtoll(text, &end, 10) : static_cast<long long>(std::strtoull(text, &end, 10));
  // Empty text needs its own test because it also leaves end at a zero. The minus sign is refused
  // for unsigned values because strtoull accepts "-1" and wraps it. The cast to T and back catches
  // what does not fit: 3000000000 read into an int becomes -1294967296, which differs, and
  // 4294967296 read into a UINT becomes 0.
  bool ok = !text.IsEmpty() && end != nullptr && *end == '\0' && errno == 0 && !(! isSigned && text[0] == '-') &&
            static_cast<long long>(static_cast<T>(parsed)) == parsed;
  if (!ok) {
    // Shown before Fail, so the focus goes to the control after the box has closed.
    AfxMessageBox(isSigned ? "Please enter an integer." : "Please enter a positive integer.", MB_ICONEXCLAMATION);
    pDX->Fail();
  }
  // Reached only for accepted input; a refused entry leaves the variable as it was.
  value = static_cast<T>(parsed);
}
}  // namespace

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  HWND control = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate)
    value = controlText(control);
  else
    ::SetWindowTextA(control, value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) { exchangeNumber(pDX, id, value, true); }
void DDX_Text(CDataExchange* pDX, int id, UINT& value) { exchangeNumber(pDX, id, value, false); }

void DDX_Text(CDataExchange* pDX, int id, double& value) {
  HWND control = pDX->PrepareEditCtrl(id);
  if (!pDX->m_bSaveAndValidate) {
    CString text;
    // Fifteen significant digits keep short decimals readable: 0.1 appears as 0.1, not as
    // 0.10000000000000001.
    text.Format("%.15g", value);
    ::SetWindowTextA(control, text);
    return;
  }
  CString text = controlText(control);
  text.TrimLeft();
  text.TrimRight();
  char* end = nullptr;
  double parsed = std::strtod(text, &end);
  // strtod stops at the first character it cannot use, so "1.5x" leaves end at the x, and "abc"
  // leaves it at the a.
  if (text.IsEmpty() || *end != '\0') {
    AfxMessageBox("Please enter a number.", MB_ICONEXCLAMATION);
    pDX->Fail();
  }
  value = parsed;
}

// maxLength is the size of the buffer with its ending zero, so longer text is cut: with 4,
// "abcdef" is read as "abc".
void DDX_Text(CDataExchange* pDX, int id, LPSTR value, int maxLength) {
  HWND control = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    ::GetWindowTextA(control, value, maxLength);
  } else {
    ::SetWindowTextA(control, value);
  }
}

// The value is the button's check state: 0 unchecked, 1 checked, 2 for the undetermined state of a
// three-state box.
void DDX_Check(CDataExchange* pDX, int id, int& value) {
  HWND control = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate)
    value = static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
  else
    ::SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
  // The group starts at the control with the id and runs to the next WS_GROUP control.
  HWND control = pDX->PrepareCtrl(id);
  // Stays -1 when no button of the group is checked. When filling, -1 matches no index, so the
  // whole group is cleared.
  if (pDX->m_bSaveAndValidate) value = -1;
  int index = 0;
  for (HWND button = control; button != nullptr; button = ::GetWindow(button, GW_HWNDNEXT), ++index) {
    // The first control is exempt because it normally carries WS_GROUP itself, and the loop would
    // otherwise end at once.
    if (button != control && (::GetWindowLongA(button, GWL_STYLE) & WS_GROUP)) break;
    if (!(::SendMessageA(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
    if (pDX->m_bSaveAndValidate) {
      if (::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
    } else {
      ::SendMessageA(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  // Attaches once: later passes, in either direction, find the window already set and leave both
  // it and the last-control record alone.
  if (control.m_hWnd != nullptr) return;
  HWND item = pDX->PrepareCtrl(id);
  if (!control.SubclassWindow(item)) AfxThrowNotSupportedException();
}

// No selection reads as CB_ERR, which is -1; writing -1 clears the selection.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
  HWND control = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate)
    index = static_cast<int>(::SendMessageA(control, CB_GETCURSEL, 0, 0));
  else
    ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
  HWND control = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    // Takes the text shown in the box, which need not be an entry of its list.
    value = controlText(control);
  } else if (::SendMessageA(control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>((LPCSTR)value)) == CB_ERR) {
    ::SetWindowTextA(control, value);
  }
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& index) {
  HWND control = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate)
    index = static_cast<int>(::SendMessageA(control, LB_GETCURSEL, 0, 0));
  else
    ::SendMessageA(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Reads the selected entry; with none selected the variable becomes empty.
void DDX_LBString(CDataExchange* pDX, int id, CString& value) {
  HWND control = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    int index = static_cast<int>(::SendMessageA(control, LB_GETCURSEL, 0, 0));
    value.Empty();
    if (index != LB_ERR) {
      // LB_GETTEXTLEN leaves out the ending zero, so the buffer gets one character more.
      int length = static_cast<int>(::SendMessageA(control, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
      ::SendMessageA(control, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(value.GetBuffer(length + 1)));
      value.ReleaseBuffer();
    }
  } else {
    ::SendMessageA(control, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>((LPCSTR)value));
  }
}

// When reading, refuses text that is too long; when filling, makes the edit control itself stop
// typing at the limit. The second part acts on the last control prepared, and only if it was
// prepared as an edit control.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars) {
  if (pDX->m_bSaveAndValidate) {
    if (value.GetLength() > maxChars) {
      CString message;
      message.Format("Please enter no more than %d characters.", maxChars);
      AfxMessageBox(message, MB_ICONEXCLAMATION);
      pDX->Fail();
    }
  } else if (pDX->m_hWndLastControl != nullptr && pDX->m_bEditLastControl) {
    ::SendMessageA(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
  }
}

namespace {
// Refuses a value outside its range with the framework's message, keeping the focus on it.
template <typename Number>
void checkRange(CDataExchange* pDX, Number value, Number minValue, Number maxValue, const char* format) {
  // Both limits are allowed: with 1 and 10, the value 10 passes and 11 is refused. Nothing is
  // checked while the controls are being filled.
  if (!pDX->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
  CString message;
  // The format must hold two placeholders that match Number, as the callers' %u and %d do; the
  // compiler cannot check this through the parameter.
  message.Format(format, minValue, maxValue);
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  pDX->Fail();
}
}  // namespace

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minValue, UINT maxValue) {
  checkRange(pDX, value, minValue, maxValue, "Please enter an integer between %u and %u.");
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue) {
  checkRange(pDX, value, minValue, maxValue, "Please enter an integer between %d and %d.");
}
