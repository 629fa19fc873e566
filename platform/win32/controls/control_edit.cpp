// The edit class: single- and multi-line text with selection, a length limit, digits only
// (ES_NUMBER), case conversion (ES_UPPERCASE, ES_LOWERCASE), read-only, password masking and
// horizontal scrolling (ES_AUTOHSCROLL; without it a single-line edit takes no more than fits),
// EN_CHANGE and EN_KILLFOCUS; and the rich edit class, which here is an edit that holds text.
// Cut, copy and paste go through the layer's clipboard. No undo beyond the last change.
#include <algorithm>
#include <cstring>

#include "control_common.h"
#include "stringapi.h"

namespace win32 {
namespace {

struct EditState : ControlBase {
  DWORD selStart = 0, selEnd = 0;  // selEnd is the caret
  DWORD limit = 0x7FFFFFFE;
  bool modified = false;
  bool focused = false;
  char passwordChar = 0;
  LONG scrollX = 0;
  std::string undoText;
  bool canUndo = false;
  bool rich = false;
  DWORD eventMask = 0;
  COLORREF background = CLR_DEFAULT;
};

std::string& textOf(HWND hwnd) { return peekWindow(hwnd)->text; }
DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }

void notify(HWND hwnd, EditState& s, WORD code) {
  if (s.rich && code == EN_CHANGE && !(s.eventMask & ENM_CHANGE)) return;
  notifyParent(hwnd, code);
}

LONG textWidth(HWND hwnd, EditState& s, const std::string& text) {
  HDC hdc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(hdc, fontOf(s));
  SIZE size{};
  std::string shown = s.passwordChar ? std::string(text.size(), s.passwordChar) : text;
  GetTextExtentPoint32A(hdc, shown.c_str(), static_cast<int>(shown.size()), &size);
  SelectObject(hdc, old);
  ReleaseDC(hwnd, hdc);
  return size.cx;
}

constexpr int kMargin = 2;

// Replaces the selection; false when the limit, ES_NUMBER or the width refuses it.
bool replaceSelection(HWND hwnd, EditState& s, std::string inserted, bool typed) {
  DWORD style = styleOf(hwnd);
  std::string& text = textOf(hwnd);
  if (!(style & ES_MULTILINE)) inserted.erase(std::remove_if(inserted.begin(), inserted.end(), [](char c) { return c == '\r' || c == '\n'; }), inserted.end());
  if (style & ES_UPPERCASE) std::transform(inserted.begin(), inserted.end(), inserted.begin(), toUpper1252);
  if (style & ES_LOWERCASE) std::transform(inserted.begin(), inserted.end(), inserted.begin(), toLower1252);
  if (typed && (style & ES_NUMBER) && !std::all_of(inserted.begin(), inserted.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    MessageBeep(0);
    return false;
  }
  DWORD start = std::min(s.selStart, s.selEnd), end = std::max(s.selStart, s.selEnd);
  start = std::min<DWORD>(start, static_cast<DWORD>(text.size()));
  end = std::min<DWORD>(end, static_cast<DWORD>(text.size()));
  size_t newLength = text.size() - (end - start) + inserted.size();
  if (newLength > s.limit) {
    size_t room = s.limit > text.size() - (end - start) ? s.limit - (text.size() - (end - start)) : 0;
    if (room == 0 || typed) {
      notify(hwnd, s, EN_MAXTEXT);
      return false;
    }
    inserted.resize(room);
  }
  std::string updated = text.substr(0, start) + inserted + text.substr(end);
  if (typed && !(style & (ES_MULTILINE | ES_AUTOHSCROLL))) {
    RECT client;
    GetClientRect(hwnd, &client);
    if (textWidth(hwnd, s, updated) > client.right - 2 * kMargin) {
      notify(hwnd, s, EN_MAXTEXT);
      return false;
    }
  }
  s.undoText = text;
  s.canUndo = true;
  text = updated;
  s.selStart = s.selEnd = start + static_cast<DWORD>(inserted.size());
  s.modified = true;
  InvalidateRect(hwnd, nullptr, TRUE);
  notify(hwnd, s, EN_UPDATE);
  notify(hwnd, s, EN_CHANGE);
  return true;
}

void setSelection(HWND hwnd, EditState& s, LONG start, LONG end) {
  LONG length = static_cast<LONG>(textOf(hwnd).size());
  if (start < 0) {
    s.selStart = s.selEnd;
  } else {
    if (end < 0 || end > length) end = length;
    if (start > length) start = length;
    s.selStart = static_cast<DWORD>(start);
    s.selEnd = static_cast<DWORD>(end);
  }
  InvalidateRect(hwnd, nullptr, FALSE);
}

std::vector<std::pair<size_t, size_t>> lineSpans(const std::string& text) {
  std::vector<std::pair<size_t, size_t>> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == '\n') {
      size_t end = i > start && text[i - 1] == '\r' ? i - 1 : i;
      lines.emplace_back(start, end - start);
      start = i + 1;
    }
  return lines;
}

size_t lineOfChar(const std::string& text, size_t index) {
  auto lines = lineSpans(text);
  for (size_t i = 0; i < lines.size(); ++i)
    if (index <= lines[i].first + lines[i].second) return i;
  return lines.size() - 1;
}

void moveCaret(HWND hwnd, EditState& s, DWORD caret, bool extend) {
  s.selEnd = caret;
  if (!extend) s.selStart = caret;
  InvalidateRect(hwnd, nullptr, FALSE);
}

void keyDown(HWND hwnd, EditState& s, WPARAM key) {
  const std::string& text = textOf(hwnd);
  bool shift = GetKeyState(VK_SHIFT) & 0x8000;
  DWORD length = static_cast<DWORD>(text.size());
  DWORD caret = std::min(s.selEnd, length);
  switch (key) {
    case VK_LEFT:
      if (!shift && s.selStart != s.selEnd) moveCaret(hwnd, s, std::min(s.selStart, s.selEnd), false);
      else moveCaret(hwnd, s, caret > 0 ? caret - (caret > 1 && text[caret - 1] == '\n' && text[caret - 2] == '\r' ? 2 : 1) : 0, shift);
      break;
    case VK_RIGHT:
      if (!shift && s.selStart != s.selEnd) moveCaret(hwnd, s, std::max(s.selStart, s.selEnd), false);
      else moveCaret(hwnd, s, caret < length ? caret + (text[caret] == '\r' && caret + 1 < length ? 2 : 1) : length, shift);
      break;
    case VK_HOME:
    case VK_END: {
      auto lines = lineSpans(text);
      auto line = lines[lineOfChar(text, caret)];
      moveCaret(hwnd, s, static_cast<DWORD>(key == VK_HOME ? line.first : line.first + line.second), shift);
      break;
    }
    case VK_UP:
    case VK_DOWN: {
      if (!(styleOf(hwnd) & ES_MULTILINE)) break;
      auto lines = lineSpans(text);
      size_t line = lineOfChar(text, caret);
      size_t column = caret - lines[line].first;
      size_t target = key == VK_UP ? (line ? line - 1 : 0) : std::min(line + 1, lines.size() - 1);
      moveCaret(hwnd, s, static_cast<DWORD>(lines[target].first + std::min(column, lines[target].second)), shift);
      break;
    }
    case VK_DELETE:
      if (styleOf(hwnd) & ES_READONLY) break;
      if (s.selStart == s.selEnd && caret < length) s.selEnd = caret + (text[caret] == '\r' && caret + 1 < length ? 2 : 1);
      replaceSelection(hwnd, s, "", false);
      break;
    default:
      break;
  }
}

void character(HWND hwnd, EditState& s, char c) {
  DWORD style = styleOf(hwnd);
  std::string& text = textOf(hwnd);
  switch (static_cast<unsigned char>(c)) {
    case 1:  // Ctrl+A
      setSelection(hwnd, s, 0, -1);
      return;
    case 3:
      SendMessageA(hwnd, WM_COPY, 0, 0);
      return;
    case 22:
      SendMessageA(hwnd, WM_PASTE, 0, 0);
      return;
    case 24:
      SendMessageA(hwnd, WM_CUT, 0, 0);
      return;
    case 26:
      SendMessageA(hwnd, WM_UNDO, 0, 0);
      return;
    default:
      break;
  }
  if (style & ES_READONLY) {
    MessageBeep(0);
    return;
  }
  if (c == '\b') {
    if (s.selStart == s.selEnd) {
      if (s.selEnd == 0) return;
      DWORD caret = std::min<DWORD>(s.selEnd, static_cast<DWORD>(text.size()));
      s.selStart = caret - (caret > 1 && text[caret - 1] == '\n' && text[caret - 2] == '\r' ? 2 : 1);
      s.selEnd = caret;
    }
    replaceSelection(hwnd, s, "", false);
    return;
  }
  if (c == '\r') {
    if (style & ES_MULTILINE) replaceSelection(hwnd, s, "\r\n", true);
    return;
  }
  if (c == '\t' && !(style & ES_MULTILINE)) return;
  if (static_cast<unsigned char>(c) < 32 && c != '\t') return;
  replaceSelection(hwnd, s, std::string(1, c), true);
}

DWORD caretFromPoint(HWND hwnd, EditState& s, int x, int y) {
  const std::string& text = textOf(hwnd);
  auto lines = lineSpans(text);
  size_t line = 0;
  if (styleOf(hwnd) & ES_MULTILINE) {
    int height = lineHeightOf(hwnd, fontOf(s));
    line = std::min<size_t>(static_cast<size_t>(std::max(0, y - 1) / std::max(1, height)), lines.size() - 1);
  }
  auto span = lines[line];
  int target = x - kMargin + s.scrollX;
  for (size_t i = 0; i <= span.second; ++i) {
    LONG width = textWidth(hwnd, s, text.substr(span.first, i));
    if (width >= target) return static_cast<DWORD>(span.first + i);
  }
  return static_cast<DWORD>(span.first + span.second);
}

void paintEdit(HWND hwnd, HDC hdc, EditState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  DWORD style = styleOf(hwnd);
  bool enabled = IsWindowEnabled(hwnd);
  HGDIOBJ oldFont = SelectObject(hdc, fontOf(s));
  HBRUSH brush = parentColors(hwnd, hdc, (style & ES_READONLY) || !enabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
  if (s.background != CLR_DEFAULT) {
    HBRUSH own = CreateSolidBrush(s.background);
    FillRect(hdc, &client, own);
    DeleteObject(own);
  } else if (!isHollowBrush(brush)) {
    FillRect(hdc, &client, brush);
  }
  if (!enabled) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  SetBkMode(hdc, TRANSPARENT);
  std::string text = textOf(hwnd);
  if (s.passwordChar) text.assign(text.size(), s.passwordChar);
  DWORD start = std::min(s.selStart, s.selEnd), end = std::max(s.selStart, s.selEnd);
  bool showSelection = (s.focused || (style & ES_NOHIDESEL)) && start != end;
  if (style & ES_MULTILINE) {
    RECT r{client.left + kMargin, client.top + 1, client.right - kMargin, client.bottom};
    UINT format = DT_NOPREFIX | DT_EXPANDTABS | DT_EDITCONTROL | ((style & ES_AUTOHSCROLL) ? 0 : DT_WORDBREAK);
    format |= (style & ES_CENTER) ? DT_CENTER : (style & ES_RIGHT) ? DT_RIGHT : DT_LEFT;
    DrawTextA(hdc, text.c_str(), static_cast<int>(text.size()), &r, format);
    SelectObject(hdc, oldFont);
    return;
  }
  LONG full = textWidth(hwnd, s, text);
  LONG caretX = textWidth(hwnd, s, text.substr(0, std::min<size_t>(s.selEnd, text.size())));
  LONG visible = client.right - 2 * kMargin;
  if (caretX - s.scrollX > visible) s.scrollX = caretX - visible;
  if (caretX < s.scrollX) s.scrollX = caretX;
  LONG x = client.left + kMargin - s.scrollX;
  if (full <= visible) {
    s.scrollX = 0;
    x = client.left + kMargin;
    if (style & ES_CENTER) x = (client.right - full) / 2;
    else if (style & ES_RIGHT) x = client.right - kMargin - full;
  }
  int y = client.top + 1;
  TextOutA(hdc, x, y, text.c_str(), static_cast<int>(text.size()));
  if (showSelection) {
    LONG left = x + textWidth(hwnd, s, text.substr(0, start)), right = x + textWidth(hwnd, s, text.substr(0, end));
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    RECT band{left, y, right, y + tm.tmHeight};
    FillRect(hdc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    std::string selected = text.substr(start, end - start);
    TextOutA(hdc, left, y, selected.c_str(), static_cast<int>(selected.size()));
  }
  SelectObject(hdc, oldFont);
}

}  // namespace

LRESULT CALLBACK editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<EditState>(hwnd);
  if (!s) return 0;
  LRESULT result;
  if (handleFontMessage(*s, hwnd, message, wParam, lParam, result)) return result;
  DWORD style = styleOf(hwnd);
  std::string& text = textOf(hwnd);
  switch (message) {
    case WM_CREATE:
      if (style & ES_PASSWORD) s->passwordChar = '*';
      if (!(style & ES_MULTILINE) && !s->rich) s->limit = 0x7FFE;
      return 0;
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      auto msg = reinterpret_cast<const MSG*>(lParam);
      if ((style & ES_MULTILINE) && msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && (style & ES_WANTRETURN))
        code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETTEXT: {
      std::string value = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
      if (!(style & ES_MULTILINE)) value = value.substr(0, value.find_first_of("\r\n"));
      if (style & ES_UPPERCASE) std::transform(value.begin(), value.end(), value.begin(), toUpper1252);
      if (style & ES_LOWERCASE) std::transform(value.begin(), value.end(), value.begin(), toLower1252);
      text = value;
      s->selStart = s->selEnd = 0;
      s->scrollX = 0;
      s->modified = false;
      s->canUndo = false;
      InvalidateRect(hwnd, nullptr, TRUE);
      if (!s->rich) {
        notify(hwnd, *s, EN_UPDATE);
        notify(hwnd, *s, EN_CHANGE);
      }
      return TRUE;
    }
    case WM_CHAR:
      character(hwnd, *s, static_cast<char>(wParam));
      return 0;
    case WM_KEYDOWN:
      keyDown(hwnd, *s, wParam);
      return 0;
    case WM_LBUTTONDOWN:
      if (GetFocus() != hwnd) SetFocus(hwnd);
      moveCaret(hwnd, *s, caretFromPoint(hwnd, *s, (SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)), (wParam & MK_SHIFT) != 0);
      return 0;
    case WM_LBUTTONDBLCLK:
      setSelection(hwnd, *s, 0, -1);
      return 0;
    case WM_SETFOCUS:
      s->focused = true;
      InvalidateRect(hwnd, nullptr, FALSE);
      notifyParent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->focused = false;
      InvalidateRect(hwnd, nullptr, FALSE);
      notifyParent(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case EM_GETSEL: {
      DWORD start = std::min(s->selStart, s->selEnd), end = std::max(s->selStart, s->selEnd);
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = start;
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = end;
      return MAKELONG(std::min<DWORD>(start, 0xFFFF), std::min<DWORD>(end, 0xFFFF));
    }
    case EM_SETSEL:
      setSelection(hwnd, *s, static_cast<LONG>(wParam), static_cast<LONG>(lParam));
      return 0;
    case EM_EXGETSEL: {
      auto range = reinterpret_cast<CHARRANGE*>(lParam);
      if (range) *range = CHARRANGE{static_cast<LONG>(std::min(s->selStart, s->selEnd)), static_cast<LONG>(std::max(s->selStart, s->selEnd))};
      return 0;
    }
    case EM_EXSETSEL: {
      auto range = reinterpret_cast<const CHARRANGE*>(lParam);
      if (range) setSelection(hwnd, *s, range->cpMin, range->cpMax);
      return static_cast<LRESULT>(s->selEnd);
    }
    case EM_REPLACESEL:
      replaceSelection(hwnd, *s, lParam ? reinterpret_cast<LPCSTR>(lParam) : "", false);
      return 0;
    case EM_LIMITTEXT:
    case EM_EXLIMITTEXT: {
      DWORD value = static_cast<DWORD>(message == EM_EXLIMITTEXT ? lParam : wParam);
      s->limit = value ? value : ((style & ES_MULTILINE) || s->rich ? 0xFFFFFFFF : 0x7FFFFFFE);
      return 0;
    }
    case EM_GETLIMITTEXT:
      return s->limit;
    case EM_GETMODIFY:
      return s->modified;
    case EM_SETMODIFY:
      s->modified = wParam != 0;
      return 0;
    case EM_SETREADONLY:
      SetWindowLongA(hwnd, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case EM_SETPASSWORDCHAR:
      s->passwordChar = static_cast<char>(wParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case EM_GETPASSWORDCHAR:
      return static_cast<unsigned char>(s->passwordChar);
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(lineSpans(text).size());
    case EM_LINEINDEX: {
      auto lines = lineSpans(text);
      size_t line = static_cast<LONG>(wParam) < 0 ? lineOfChar(text, s->selEnd) : wParam;
      return line < lines.size() ? static_cast<LRESULT>(lines[line].first) : -1;
    }
    case EM_LINEFROMCHAR:
      return static_cast<LRESULT>(lineOfChar(text, static_cast<LONG>(wParam) < 0 ? s->selEnd : wParam));
    case EM_LINELENGTH: {
      auto lines = lineSpans(text);
      size_t line = static_cast<LONG>(wParam) < 0 ? lineOfChar(text, s->selEnd) : lineOfChar(text, wParam);
      return static_cast<LRESULT>(lines[line].second);
    }
    case EM_GETLINE: {
      auto lines = lineSpans(text);
      if (wParam >= lines.size() || !lParam) return 0;
      WORD room = *reinterpret_cast<WORD*>(lParam);
      size_t n = std::min<size_t>(room, lines[wParam].second);
      memcpy(reinterpret_cast<char*>(lParam), text.data() + lines[wParam].first, n);
      return static_cast<LRESULT>(n);
    }
    case EM_CANUNDO:
      return s->canUndo;
    case EM_UNDO:
    case WM_UNDO:
      if (!s->canUndo) return FALSE;
      std::swap(text, s->undoText);
      s->selStart = s->selEnd = static_cast<DWORD>(text.size());
      InvalidateRect(hwnd, nullptr, TRUE);
      notify(hwnd, *s, EN_CHANGE);
      return TRUE;
    case EM_EMPTYUNDOBUFFER:
      s->canUndo = false;
      return 0;
    case EM_SCROLLCARET:
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    case EM_GETRECT: {
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (r) {
        GetClientRect(hwnd, r);
        InflateRect(r, -kMargin, 0);
      }
      return 0;
    }
    case EM_SETEVENTMASK: {
      DWORD old = s->eventMask;
      s->eventMask = static_cast<DWORD>(lParam);
      return old;
    }
    case EM_GETEVENTMASK:
      return s->eventMask;
    case EM_SETBKGNDCOLOR: {
      COLORREF old = s->background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : s->background;
      s->background = wParam ? CLR_DEFAULT : static_cast<COLORREF>(lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case WM_COPY:
    case WM_CUT: {
      DWORD start = std::min(s->selStart, s->selEnd), end = std::max(s->selStart, s->selEnd);
      if (start == end || s->passwordChar) return 0;
      if (!writeClipboardText(hwnd, text.substr(start, end - start))) return 0;
      if (message == WM_CUT && !(style & ES_READONLY)) replaceSelection(hwnd, *s, "", false);
      return 0;
    }
    case WM_PASTE: {
      std::string pasted;
      if (style & ES_READONLY || !readClipboardText(hwnd, pasted)) return 0;
      // A single-line edit takes the first line only, as a paste from a longer text does.
      if (!(style & ES_MULTILINE)) pasted = pasted.substr(0, pasted.find_first_of("\r\n"));
      replaceSelection(hwnd, *s, pasted, true);
      return 0;
    }
    case WM_CLEAR:
      if (!(style & ES_READONLY)) replaceSelection(hwnd, *s, "", false);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hdc = BeginPaint(hwnd, &ps);
      paintEdit(hwnd, hdc, *s);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

LRESULT CALLBACK richEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto s = controlState<EditState>(hwnd);
    if (s) {
      s->rich = true;
      s->limit = 32767;
    }
  }
  return editProc(hwnd, message, wParam, lParam);
}

}  // namespace win32
