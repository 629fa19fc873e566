// The edit class: single- and multi-line text with selection, a length limit, digits only
// (ES_NUMBER), case conversion (ES_UPPERCASE, ES_LOWERCASE), read-only, password masking and
// horizontal scrolling (ES_AUTOHSCROLL; without it a single-line edit takes no more than fits),
// EN_CHANGE and EN_KILLFOCUS; and the rich edit class, which here is an edit that holds text.
// A multi-line edit wraps its lines at the width unless it scrolls sideways, scrolls up and down
// (its scroll bar, the wheel, the page keys, EM_LINESCROLL) and keeps the caret in view; the line
// messages (EM_GETLINECOUNT, EM_LINEINDEX, ...) count the lines as shown, wrapped. While focused
// the edit owns the caret and paints it. Cut, copy and paste go through the layer's clipboard.
// No undo beyond the last change; tabs are measured and drawn as the font draws them, without
// tab stops.
#include <algorithm>
#include <cstring>

#include "control_common.h"
#include "stringapi.h"
#include "user_caret.h"

namespace win32 {
namespace {

// State of one edit, plain or rich. The text itself is kept in the window and reached through
// textOf; the positions here are byte offsets into it. The laidOut members record what lines was
// computed from, so layout can tell when it is out of date.
struct EditState : ControlBase {
  // selStart is the fixed end of the selection and may be greater than selEnd after a selection
  // made backwards. Code that needs a range takes the smaller and the larger of the two.
  DWORD selStart = 0, selEnd = 0;  // selEnd is the caret
  DWORD limit = 0x7FFFFFFE;
  bool modified = false;
  bool focused = false;
  char passwordChar = 0;
  // Pixels by which the text is shifted to the left; for a single-line edit it returns to 0 as
  // soon as the whole text fits.
  LONG scrollX = 0;
  // Holds the text before the last change. After an undo it holds the undone text, so a second
  // undo restores it.
  std::string undoText;
  bool canUndo = false;
  bool rich = false;
  DWORD eventMask = 0;
  COLORREF background = CLR_DEFAULT;
  int topLine = 0;  // the first line in view of a multi-line edit
  bool dragging = false;
  // The lines as shown, kept until the text, the width or the font changes.
  struct Line {
    size_t start, length;  // length without the line's CR LF
  };
  std::vector<Line> lines;
  std::string laidOutText;
  // No width is negative, as textAreaWidth returns at least 1, so -1 forces the first layout to be
  // computed.
  LONG laidOutWidth = -1;
  HFONT laidOutFont = nullptr;
  DWORD laidOutStyle = 0;
};

// Returns a reference to the window's own text, so assigning to it changes the edit's content. The
// window must exist.
std::string& textOf(HWND hwnd) { return peekWindow(hwnd)->text; }
DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }

void notify(HWND hwnd, EditState& s, WORD code) {
  // A rich edit starts with an empty event mask, so it reports no EN_CHANGE until EM_SETEVENTMASK
  // asks for ENM_CHANGE. Other codes go out regardless.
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

// The blank space at the left and right of the text. Wrapping, drawing, the width check for typed
// text and EM_GETRECT all use it and have to agree.
constexpr int kMargin = 2;

void keepCaretInView(HWND hwnd, EditState& s);
void refreshView(HWND hwnd, EditState& s);

// Replaces the selection; false when the limit, ES_NUMBER or the width refuses it.
bool replaceSelection(HWND hwnd, EditState& s, std::string inserted, bool typed) {
  // The checks run in a fixed order: line breaks and case first, then digits, then the limit, and
  // the width last, since each looks at the text as the steps before left it. Nothing in the edit
  // changes until all have passed.
  DWORD style = styleOf(hwnd);
  std::string& text = textOf(hwnd);
  if (!(style & ES_MULTILINE)) inserted.erase(std::remove_if(inserted.begin(), inserted.end(), [](char c) { return c == '\r' || c == '\n'; }), inserted.end());
  if (style & ES_UPPERCASE) std::transform(inserted.begin(), inserted.end(), inserted.begin(), toUpper1252);
  if (style & ES_LOWERCASE) std::transform(inserted.begin(), inserted.end(), inserted.begin(), toLower1252);
  // Digits are demanded of typed text alone; EM_REPLACESEL may put other characters into an
  // ES_NUMBER edit.
  if (typed && (style & ES_NUMBER) && !std::all_of(inserted.begin(), inserted.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    MessageBeep(0);
    return false;
  }
  // The selection is put in order and cut to the text's length, so the substr calls below stay
  // within the text even if the text has become shorter since.
  DWORD start = std::min(s.selStart, s.selEnd), end = std::max(s.selStart, s.selEnd);
  start = std::min<DWORD>(start, static_cast<DWORD>(text.size()));
  end = std::min<DWORD>(end, static_cast<DWORD>(text.size()));
  size_t newLength = text.size() - (end - start) + inserted.size();
  if (newLength > s.limit) {
    // Room is what the limit leaves once the selection is gone. With a limit of 10, 8 characters
    // and 2 of them selected, 6 remain and the room is 4: six typed or pasted characters are
    // refused whole, while EM_REPLACESEL inserts the first 4.
    size_t room = s.limit > text.size() - (end - start) ? s.limit - (text.size() - (end - start)) : 0;
    if (room == 0 || typed) {
      notify(hwnd, s, EN_MAXTEXT);
      return false;
    }
    inserted.resize(room);
  }
  std::string updated = text.substr(0, start) + inserted + text.substr(end);
  // Without ES_AUTOHSCROLL a single-line edit cannot scroll, so the whole resulting text is
  // measured against the width between the margins before it is accepted.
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
  // The view is brought up to date before the notifications, so a parent that queries the edit in
  // its handler sees the new caret and scroll position.
  keepCaretInView(hwnd, s);
  refreshView(hwnd, s);
  notify(hwnd, s, EN_UPDATE);
  notify(hwnd, s, EN_CHANGE);
  return true;
}

void setSelection(HWND hwnd, EditState& s, LONG start, LONG end);

bool isMultiLine(HWND hwnd) { return (styleOf(hwnd) & ES_MULTILINE) != 0; }

// The masked text has as many bytes as the real one, so offsets from layout and the selection fit
// both.
std::string shownText(HWND hwnd, const EditState& s) {
  const std::string& text = textOf(hwnd);
  return s.passwordChar ? std::string(text.size(), s.passwordChar) : text;
}

// Widths measured in the edit's font on one device context.
class Measure {
 public:
  // Selects the font for the object's lifetime, which saves fetching a device context for each
  // width. The destructor restores the old font and releases the context; a copy would do so
  // twice, hence the deleted copy operations.
  Measure(HWND hwnd, const EditState& s) : hwnd_(hwnd), hdc_(GetDC(hwnd)), old_(SelectObject(hdc_, fontOf(s))) {}
  ~Measure() {
    SelectObject(hdc_, old_);
    ReleaseDC(hwnd_, hdc_);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;
  LONG width(const std::string& text, size_t start, size_t length) const {
    SIZE size{};
    if (length) GetTextExtentPoint32A(hdc_, text.data() + start, static_cast<int>(length), &size);
    return size.cx;
  }

 private:
  // Members are initialised in this order, and old_ needs hdc_, so hdc_ must stay declared before
  // it.
  HWND hwnd_;
  HDC hdc_;
  HGDIOBJ old_;
};

LONG textAreaWidth(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  // At least 1 even in a window narrower than its margins, so layout and scrolling work with a
  // positive width.
  return std::max<LONG>(1, client.right - 2 * kMargin);
}

// Breaks one logical line [start, start + length) into lines no wider than `width`: after the
// last space that fits, or inside a word longer than the width.
void wrapLine(const Measure& m, const std::string& text, size_t start, size_t length, LONG width,
              std::vector<EditState::Line>& out) {
  // Each turn takes at least one character, even if that one is wider than the line, so the loop
  // ends. The push after it adds what is left, which gives an empty logical line a row of its own.
  while (length > 0 && m.width(text, start, length) > width) {
    size_t low = 1, high = length;  // the longest prefix that fits, at least one character
    // Binary search, relying on a longer prefix being no narrower. Rounding mid up is necessary:
    // with low = 4 and high = 5, rounding down would give 4 again and never finish.
    while (low < high) {
      size_t mid = (low + high + 1) / 2;
      if (m.width(text, start, mid) <= width) low = mid;
      else high = mid - 1;
    }
    size_t cut = low;
    // Looks back for a place next to a space. If six characters of "aaa bbb ccc" fit, the search
    // starts at 6 and stops at 4, after the first space, giving "aaa ". If there is no space the
    // cut stays at low, inside the word.
    for (size_t i = low; i > 0; --i)
      if (text[start + i] == ' ' || text[start + i - 1] == ' ') {
        cut = i;
        break;
      }
    while (cut < length && text[start + cut] == ' ') ++cut;  // spaces stay at the end of the line
    out.push_back({start, cut});
    start += cut;
    length -= cut;
  }
  out.push_back({start, length});
}

// Returns the lines as shown, rebuilding them when text, width, font or wrapping style differ from
// the last time. Handlers can therefore call it freely and need not invalidate anything. The
// reference stays good until the next rebuild, so do not keep it across a change of the text.
const std::vector<EditState::Line>& layout(HWND hwnd, EditState& s) {
  const std::string& text = textOf(hwnd);
  DWORD style = styleOf(hwnd);
  LONG width = textAreaWidth(hwnd);
  DWORD shape = style & (ES_MULTILINE | ES_AUTOHSCROLL | WS_HSCROLL);
  // The text is compared last because that is the costly test; the others usually settle it first
  // when something changed. It measures the real text, which is right because wrapping applies to
  // multi-line edits and these are never masked.
  if (s.laidOutWidth == width && s.laidOutFont == fontOf(s) && s.laidOutStyle == shape && s.laidOutText == text) return s.lines;
  s.lines.clear();
  bool wraps = (style & ES_MULTILINE) && !(style & (ES_AUTOHSCROLL | WS_HSCROLL));
  Measure m(hwnd, s);
  size_t start = 0;
  // Runs one step past the end so that the last line is closed too. Empty text gives one line {0,
  // 0}, and "a\r\n" gives {0, 1} and {3, 0}; there is always at least one line, which lineOfChar
  // and its callers rely on.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n') continue;
    size_t end = i > start && text[i - 1] == '\r' ? i - 1 : i;
    if (wraps) wrapLine(m, text, start, end - start, width, s.lines);
    else s.lines.push_back({start, end - start});
    start = i + 1;
  }
  s.laidOutText = text;
  s.laidOutWidth = width;
  s.laidOutFont = fontOf(s);
  s.laidOutStyle = shape;
  return s.lines;
}

// The line that holds a character; the caret after a wrapped line's last character stands at
// the start of the next line.
size_t lineOfChar(HWND hwnd, EditState& s, size_t index) {
  const auto& lines = layout(hwnd, s);
  for (size_t i = 0; i < lines.size(); ++i) {
    bool hardEnd = i + 1 == lines.size() || lines[i + 1].start > lines[i].start + lines[i].length;
    if (index < lines[i].start + lines[i].length || (hardEnd && index <= lines[i].start + lines[i].length)) return i;
  }
  return lines.size() - 1;
}

int linesInView(HWND hwnd, EditState& s) {
  if (!isMultiLine(hwnd)) return 1;
  RECT client;
  GetClientRect(hwnd, &client);
  // One pixel is taken off because the text starts at y = 1. A client height of 50 with lines of
  // 16 holds 49 / 16 = 3 whole lines; the result is at least 1, so paging moves somewhere.
  return std::max(1, static_cast<int>(client.bottom - 1) / std::max(1, lineHeightOf(hwnd, fontOf(s))));
}

int highestTopLine(HWND hwnd, EditState& s) {
  return std::max(0, static_cast<int>(layout(hwnd, s).size()) - linesInView(hwnd, s));
}

// Where a line's text starts across the client area: scrolled, or aligned while it fits.
LONG lineOrigin(HWND hwnd, EditState& s, LONG lineWidth) {
  DWORD style = styleOf(hwnd);
  RECT client;
  GetClientRect(hwnd, &client);
  if (lineWidth <= textAreaWidth(hwnd) && s.scrollX == 0) {
    if (style & ES_CENTER) return (client.right - lineWidth) / 2;
    if (style & ES_RIGHT) return client.right - kMargin - lineWidth;
  }
  return kMargin - s.scrollX;
}

// Client coordinates of the caret. It uses the same origin and line height as paintEdit, so the
// caret stands between the characters as drawn.
POINT caretPoint(HWND hwnd, EditState& s) {
  const std::string shown = shownText(hwnd, s);
  size_t caret = std::min<size_t>(s.selEnd, shown.size());
  size_t line = lineOfChar(hwnd, s, caret);
  const auto& span = layout(hwnd, s)[line];
  Measure m(hwnd, s);
  LONG x = lineOrigin(hwnd, s, m.width(shown, span.start, span.length)) + m.width(shown, span.start, caret - span.start);
  int y = 1 + (static_cast<int>(line) - s.topLine) * lineHeightOf(hwnd, fontOf(s));
  return POINT{x, y};
}

// Scrolls so that the caret's line and column are in view.
void keepCaretInView(HWND hwnd, EditState& s) {
  const std::string shown = shownText(hwnd, s);
  size_t caret = std::min<size_t>(s.selEnd, shown.size());
  size_t line = lineOfChar(hwnd, s, caret);
  if (isMultiLine(hwnd)) {
    int view = linesInView(hwnd, s);
    if (static_cast<int>(line) < s.topLine) s.topLine = static_cast<int>(line);
    if (static_cast<int>(line) >= s.topLine + view) s.topLine = static_cast<int>(line) - view + 1;
  }
  const auto& span = layout(hwnd, s)[line];
  Measure m(hwnd, s);
  LONG caretX = m.width(shown, span.start, caret - span.start);
  LONG visible = textAreaWidth(hwnd);
  // Scrolls no further than needed: a caret at 150 with 100 visible pixels gives an offset of 50,
  // which puts it at the right edge.
  if (caretX - s.scrollX > visible) s.scrollX = caretX - visible;
  if (caretX < s.scrollX) s.scrollX = caretX;
  DWORD style = styleOf(hwnd);
  // Wrapped lines never scroll sideways (spaces left at a line's end may pass the width).
  if ((style & ES_MULTILINE) && !(style & (ES_AUTOHSCROLL | WS_HSCROLL))) s.scrollX = 0;
  // Once all the text fits, the offset is dropped, which also lets lineOrigin apply centring or
  // right alignment again.
  if (!(style & ES_MULTILINE) && m.width(shown, 0, shown.size()) <= visible) s.scrollX = 0;
}

// The view after any change: the top line within range, the scroll bar's thumb, the caret's place.
void refreshView(HWND hwnd, EditState& s) {
  // The clamp here allows callers to set topLine freely; paging and EM_LINESCROLL add to it
  // without checking the range.
  s.topLine = std::max(0, std::min(s.topLine, highestTopLine(hwnd, s)));
  if (isMultiLine(hwnd) && (styleOf(hwnd) & WS_VSCROLL)) {
    int count = static_cast<int>(layout(hwnd, s).size());
    // The range ends at count - 1 and the page is the lines in view, so the thumb's last position
    // is the highest top line: 10 lines with 3 in view give 9 - 3 + 1 = 7.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, count - 1), static_cast<UINT>(linesInView(hwnd, s)), s.topLine, 0};
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
  }
  if (s.focused) {
    POINT p = caretPoint(hwnd, s);
    SetCaretPos(p.x, p.y);
  }
  InvalidateRect(hwnd, nullptr, FALSE);
}

void scrollToLine(HWND hwnd, EditState& s, int top) {
  s.topLine = top;
  refreshView(hwnd, s);
}

// A negative start drops the selection at the caret, and a negative end means the end of the text,
// so 0 and -1 select everything. A start beyond the end is kept in that order, which leaves the
// caret at the front of the range.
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
  keepCaretInView(hwnd, s);
  refreshView(hwnd, s);
}

// Without extend both ends move and the selection disappears; with it selStart stays put as the
// anchor, for Shift and for dragging.
void moveCaret(HWND hwnd, EditState& s, DWORD caret, bool extend) {
  s.selEnd = caret;
  if (!extend) s.selStart = caret;
  keepCaretInView(hwnd, s);
  refreshView(hwnd, s);
}

// The character of a line nearest to a distance across it from the line's start.
DWORD charAtX(HWND hwnd, EditState& s, size_t line, LONG x) {
  const std::string shown = shownText(hwnd, s);
  const auto& span = layout(hwnd, s)[line];
  Measure m(hwnd, s);
  for (size_t i = 0; i < span.length; ++i) {
    LONG before = m.width(shown, span.start, i), after = m.width(shown, span.start, i + 1);
    // The boundary is the middle of the character: for one from 10 to 17, x = 13 puts the caret
    // before it and x = 14 after it.
    if (x < (before + after + 1) / 2) return static_cast<DWORD>(span.start + i);
  }
  return static_cast<DWORD>(span.start + span.length);
}

LONG caretColumnX(HWND hwnd, EditState& s) {
  const std::string shown = shownText(hwnd, s);
  size_t caret = std::min<size_t>(s.selEnd, shown.size());
  const auto& span = layout(hwnd, s)[lineOfChar(hwnd, s, caret)];
  return Measure(hwnd, s).width(shown, span.start, caret - span.start);
}

void keyDown(HWND hwnd, EditState& s, WPARAM key) {
  const std::string& text = textOf(hwnd);
  bool shift = GetKeyState(VK_SHIFT) & 0x8000;
  bool control = GetKeyState(VK_CONTROL) & 0x8000;
  DWORD length = static_cast<DWORD>(text.size());
  DWORD caret = std::min(s.selEnd, length);
  switch (key) {
    case VK_LEFT:
      // With a selection and no Shift, the arrow puts the caret at that side of the selection
      // instead of moving by a character.
      if (!shift && s.selStart != s.selEnd) moveCaret(hwnd, s, std::min(s.selStart, s.selEnd), false);
      else moveCaret(hwnd, s, caret > 0 ? caret - (caret > 1 && text[caret - 1] == '\n' && text[caret - 2] == '\r' ? 2 : 1) : 0, shift);
      break;
    case VK_RIGHT:
      if (!shift && s.selStart != s.selEnd) moveCaret(hwnd, s, std::max(s.selStart, s.selEnd), false);
      else moveCaret(hwnd, s, caret < length ? caret + (text[caret] == '\r' && caret + 1 < length ? 2 : 1) : length, shift);
      break;
    case VK_HOME:
    case VK_END: {
      if (control) {
        moveCaret(hwnd, s, key == VK_HOME ? 0 : length, shift);
        break;
      }
      auto line = layout(hwnd, s)[lineOfChar(hwnd, s, caret)];
      moveCaret(hwnd, s, static_cast<DWORD>(key == VK_HOME ? line.start : line.start + line.length), shift);
      break;
    }
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
      if (!isMultiLine(hwnd)) break;
      int count = static_cast<int>(layout(hwnd, s).size());
      int line = static_cast<int>(lineOfChar(hwnd, s, caret));
      // The arrows move by one line and the page keys by the number of lines in view; the target
      // is then held within the text.
      int step = (key == VK_UP || key == VK_DOWN) ? 1 : linesInView(hwnd, s);
      int target = std::max(0, std::min(count - 1, line + ((key == VK_UP || key == VK_PRIOR) ? -step : step)));
      LONG x = caretColumnX(hwnd, s);
      // A page moves the view with the caret, as far as the text goes.
      if (step > 1) s.topLine += target - line;
      moveCaret(hwnd, s, charAtX(hwnd, s, static_cast<size_t>(target), x), shift);
      break;
    }
    case VK_DELETE:
      if (styleOf(hwnd) & ES_READONLY) break;
      // With nothing selected, the next character or line break is selected first, so that
      // replaceSelection removes it.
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
      // The clipboard keys go through window messages, so they behave just like the same command
      // sent by a parent.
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
  // Placed after the control keys so that select all and copy still work in a read-only edit;
  // paste and cut check the style in their own handlers.
  if (style & ES_READONLY) {
    MessageBeep(0);
    return;
  }
  if (c == '\b') {
    if (s.selStart == s.selEnd) {
      if (s.selEnd == 0) return;
      DWORD caret = std::min<DWORD>(s.selEnd, static_cast<DWORD>(text.size()));
      // Backspace selects the character before the caret, or both bytes of a CR LF, and lets
      // replaceSelection delete it.
      s.selStart = caret - (caret > 1 && text[caret - 1] == '\n' && text[caret - 2] == '\r' ? 2 : 1);
      s.selEnd = caret;
    }
    replaceSelection(hwnd, s, "", false);
    return;
  }
  if (c == '\r') {
    // Enter is stored as CR LF, the form that layout and the caret movement expect. A single-line
    // edit ignores the key.
    if (style & ES_MULTILINE) replaceSelection(hwnd, s, "\r\n", true);
    return;
  }
  if (c == '\t' && !(style & ES_MULTILINE)) return;
  if (static_cast<unsigned char>(c) < 32 && c != '\t') return;
  replaceSelection(hwnd, s, std::string(1, c), true);
}

DWORD caretFromPoint(HWND hwnd, EditState& s, int x, int y) {
  size_t line = 0;
  if (isMultiLine(hwnd)) {
    int height = std::max(1, lineHeightOf(hwnd, fontOf(s)));
    int row = s.topLine + (y < 1 ? -1 : (y - 1) / height);
    line = static_cast<size_t>(std::max(0, std::min<int>(row, static_cast<int>(layout(hwnd, s).size()) - 1)));
  }
  const std::string shown = shownText(hwnd, s);
  const auto& span = layout(hwnd, s)[line];
  LONG origin = lineOrigin(hwnd, s, Measure(hwnd, s).width(shown, span.start, span.length));
  return charAtX(hwnd, s, line, x - origin);
}

void paintEdit(HWND hwnd, HDC hdc, EditState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  DWORD style = styleOf(hwnd);
  bool enabled = IsWindowEnabled(hwnd);
  HGDIOBJ oldFont = SelectObject(hdc, fontOf(s));
  // Read-only and disabled edits ask for the colours of a static control, as Windows edits do.
  HBRUSH brush = parentColors(hwnd, hdc, (style & ES_READONLY) || !enabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
  if (s.background != CLR_DEFAULT) {
    HBRUSH own = CreateSolidBrush(s.background);
    FillRect(hdc, &client, own);
    DeleteObject(own);
  } else if (!isHollowBrush(brush)) {
    FillRect(hdc, &client, brush);
  }
  // Has to follow parentColors, which sets the text colour. The result is remembered because
  // drawing a selection changes it, and each line starts by setting it back.
  if (!enabled) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  COLORREF textColor = GetTextColor(hdc);
  SetBkMode(hdc, TRANSPARENT);
  const std::string shown = shownText(hwnd, s);
  const auto& lines = layout(hwnd, s);
  DWORD start = std::min(s.selStart, s.selEnd), end = std::max(s.selStart, s.selEnd);
  bool showSelection = (s.focused || (style & ES_NOHIDESEL)) && start != end;
  int height = lineHeightOf(hwnd, fontOf(s));
  Measure m(hwnd, s);
  int last = std::min<int>(static_cast<int>(lines.size()), s.topLine + linesInView(hwnd, s) + 1);
  for (int i = isMultiLine(hwnd) ? s.topLine : 0; i < last; ++i) {
    const auto& line = lines[static_cast<size_t>(i)];
    int y = 1 + (i - s.topLine) * height;
    LONG x = lineOrigin(hwnd, s, m.width(shown, line.start, line.length));
    SetTextColor(hdc, textColor);
    TextOutA(hdc, x, y, shown.data() + line.start, static_cast<int>(line.length));
    // The part of the selection that lies on this line; from is not below to when the line has
    // none.
    size_t from = std::max<size_t>(start, line.start), to = std::min<size_t>(end, line.start + line.length);
    if (showSelection && from < to) {
      // The line has already been drawn in the normal colour; the selected part is painted over
      // it. Both edges are measured from the start of the line, like the caret's position.
      LONG left = x + m.width(shown, line.start, from - line.start), right = x + m.width(shown, line.start, to - line.start);
      RECT band{left, y, right, y + height};
      FillRect(hdc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
      SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
      TextOutA(hdc, left, y, shown.data() + from, static_cast<int>(to - from));
    }
  }
  RECT caretRect;
  // Drawn last so that neither text nor selection covers it.
  if (caretToPaint(hwnd, &caretRect)) {
    HBRUSH ink = CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT));
    FillRect(hdc, &caretRect, ink);
    DeleteObject(ink);
  }
  SelectObject(hdc, oldFont);
}

}  // namespace

namespace {

LRESULT onCreate(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM) {
  DWORD style = styleOf(hwnd);
  // A multi-line edit never masks its text, whatever its style says.
  if ((style & ES_PASSWORD) && !(style & ES_MULTILINE)) state.passwordChar = '*';
  // A rich edit has already received its own limit at WM_NCCREATE, which precedes WM_CREATE, and
  // keeps it.
  if (!(style & ES_MULTILINE) && !state.rich) state.limit = 0x7FFE;
  return 0;
}

LRESULT onGetDlgCode(HWND hwnd, EditState&, UINT, WPARAM, LPARAM lParam) {
  DWORD style = styleOf(hwnd);
  LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  auto msg = reinterpret_cast<const MSG*>(lParam);
  // Enter is claimed from the dialog only with ES_WANTRETURN; otherwise it goes to the default
  // button. lParam may be null when the dialog asks in general.
  if ((style & ES_MULTILINE) && msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && (style & ES_WANTRETURN))
    code |= DLGC_WANTALLKEYS;
  return code;
}

LRESULT onSetText(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM lParam) {
  DWORD style = styleOf(hwnd);
  std::string& text = textOf(hwnd);
  std::string value = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
  // The text ends at the first line break here, whereas replaceSelection removes the breaks and
  // joins the lines. Without a break substr keeps everything.
  if (!(style & ES_MULTILINE)) value = value.substr(0, value.find_first_of("\r\n"));
  if (style & ES_UPPERCASE) std::transform(value.begin(), value.end(), value.begin(), toUpper1252);
  if (style & ES_LOWERCASE) std::transform(value.begin(), value.end(), value.begin(), toLower1252);
  text = value;
  state.selStart = state.selEnd = 0;
  state.scrollX = 0;
  state.topLine = 0;
  refreshView(hwnd, state);
  state.modified = false;
  // New text from the program counts as unmodified and cannot be undone.
  state.canUndo = false;
  InvalidateRect(hwnd, nullptr, TRUE);
  if (!state.rich) {
    notify(hwnd, state, EN_UPDATE);
    notify(hwnd, state, EN_CHANGE);
  }
  return TRUE;
}

LRESULT onChar(HWND hwnd, EditState& state, UINT, WPARAM wParam, LPARAM) {
  character(hwnd, state, static_cast<char>(wParam));
  return 0;
}

LRESULT onKeyDown(HWND hwnd, EditState& state, UINT, WPARAM wParam, LPARAM) {
  keyDown(hwnd, state, wParam);
  return 0;
}

LRESULT onLButtonDownOrDblClk(HWND hwnd, EditState& state, UINT, WPARAM wParam, LPARAM lParam) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  moveCaret(hwnd, state, caretFromPoint(hwnd, state, (SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)), (wParam & MK_SHIFT) != 0);
  state.dragging = true;
  // With the mouse captured, movements and the release still arrive when the pointer is outside
  // the window.
  SetCapture(hwnd);
  return 0;
}

LRESULT onMouseMove(HWND hwnd, EditState& state, UINT, WPARAM wParam, LPARAM lParam) {
  // Dragging with the button held extends the selection, scrolling as the pointer leaves.
  if (state.dragging && (wParam & MK_LBUTTON)) moveCaret(hwnd, state, caretFromPoint(hwnd, state, (SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)), true);
  return 0;
}

LRESULT onLButtonUpOrCaptureChanged(HWND hwnd, EditState& state, UINT message, WPARAM, LPARAM) {
  if (state.dragging) {
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back to this handler; the
    // nested call then finds nothing to do.
    state.dragging = false;
    if (message == WM_LBUTTONUP && GetCapture() == hwnd) ReleaseCapture();
  }
  return 0;
}

LRESULT onLButtonDblclk(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM) {
  setSelection(hwnd, state, 0, -1);
  return 0;
}

LRESULT onFocusChange(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM) {
  // refreshView positions the caret only while focused is set, and the caret must exist by then,
  // so the order is flag, CreateCaret, refreshView. A new caret is hidden until ShowCaret.
  state.focused = true;
  CreateCaret(hwnd, nullptr, 1, lineHeightOf(hwnd, fontOf(state)));
  refreshView(hwnd, state);
  ShowCaret(hwnd);
  notifyParent(hwnd, EN_SETFOCUS);
  return 0;
}

LRESULT onKillFocus(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM) {
  state.focused = false;
  // The caret is shared by the windows of a thread, so it is given up before another window makes
  // its own. The repaint hides the selection unless ES_NOHIDESEL is set.
  DestroyCaret();
  InvalidateRect(hwnd, nullptr, FALSE);
  notifyParent(hwnd, EN_KILLFOCUS);
  return 0;
}

LRESULT onEnable(HWND hwnd, EditState&, UINT, WPARAM, LPARAM) {
  InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

LRESULT onDestroy(HWND hwnd, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  if (state.focused) DestroyCaret();
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT onGetSel(HWND, EditState& state, UINT, WPARAM wParam, LPARAM lParam) {
  DWORD start = std::min(state.selStart, state.selEnd), end = std::max(state.selStart, state.selEnd);
  if (wParam) *reinterpret_cast<DWORD*>(wParam) = start;
  if (lParam) *reinterpret_cast<DWORD*>(lParam) = end;
  // The pointers receive the full 32-bit offsets. The packed result has 16 bits for each, so
  // larger offsets are held at 0xFFFF.
  return MAKELONG(std::min<DWORD>(start, 0xFFFF), std::min<DWORD>(end, 0xFFFF));
}

LRESULT onSetSel(HWND hwnd, EditState& state, UINT, WPARAM wParam, LPARAM lParam) {
  setSelection(hwnd, state, static_cast<LONG>(wParam), static_cast<LONG>(lParam));
  return 0;
}

LRESULT onExGetSel(HWND, EditState& state, UINT, WPARAM, LPARAM lParam) {
  auto range = reinterpret_cast<CHARRANGE*>(lParam);
  if (range) *range = CHARRANGE{static_cast<LONG>(std::min(state.selStart, state.selEnd)), static_cast<LONG>(std::max(state.selStart, state.selEnd))};
  return 0;
}

LRESULT onExSetSel(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM lParam) {
  auto range = reinterpret_cast<const CHARRANGE*>(lParam);
  if (range) setSelection(hwnd, state, range->cpMin, range->cpMax);
  return static_cast<LRESULT>(state.selEnd);
}

LRESULT onReplaceSel(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM lParam) {
  replaceSelection(hwnd, state, lParam ? reinterpret_cast<LPCSTR>(lParam) : "", false);
  return 0;
}

LRESULT onLimitText(HWND hwnd, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD style = styleOf(hwnd);
  DWORD value = static_cast<DWORD>(message == EM_EXLIMITTEXT ? lParam : wParam);
  // A value of 0 asks for the largest limit, not for an empty edit.
  state.limit = value ? value : ((style & ES_MULTILINE) || state.rich ? 0xFFFFFFFF : 0x7FFFFFFE);
  return 0;
}

LRESULT onGetLimitText(HWND, EditState& state, UINT, WPARAM, LPARAM) {
  return state.limit;
}

LRESULT onGetModify(HWND, EditState& state, UINT, WPARAM, LPARAM) {
  return state.modified;
}

LRESULT onSetModify(HWND, EditState& state, UINT, WPARAM wParam, LPARAM) {
  state.modified = wParam != 0;
  return 0;
}

LRESULT onSetReadOnly(HWND hwnd, EditState&, UINT, WPARAM wParam, LPARAM) {
  DWORD style = styleOf(hwnd);
  // The style bit is the sole record of the read-only state; handlers read it afresh each time.
  SetWindowLongA(hwnd, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

LRESULT onSetPasswordChar(HWND hwnd, EditState& state, UINT, WPARAM wParam, LPARAM) {
  if (styleOf(hwnd) & ES_MULTILINE) return 0;
  state.passwordChar = static_cast<char>(wParam);
  InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

LRESULT onGetPasswordChar(HWND, EditState& state, UINT, WPARAM, LPARAM) {
  return static_cast<unsigned char>(state.passwordChar);
}

LRESULT onGetLineCount(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM) {
  return static_cast<LRESULT>(layout(hwnd, state).size());
}

LRESULT onLineIndex(HWND hwnd, EditState& state, UINT, WPARAM wParam, LPARAM) {
  const auto& lines = layout(hwnd, state);
  size_t line = static_cast<LONG>(wParam) < 0 ? lineOfChar(hwnd, state, state.selEnd) : wParam;
  return line < lines.size() ? static_cast<LRESULT>(lines[line].start) : -1;
}

LRESULT onLineFromChar(HWND hwnd, EditState& state, UINT, WPARAM wParam, LPARAM) {
  return static_cast<LRESULT>(lineOfChar(hwnd, state, static_cast<LONG>(wParam) < 0 ? state.selEnd : wParam));
}

LRESULT onLineLength(HWND hwnd, EditState& state, UINT, WPARAM wParam, LPARAM) {
  // wParam is a character offset, not a line number; a negative one means the caret's line.
  size_t index = static_cast<LONG>(wParam) < 0 ? state.selEnd : wParam;
  return static_cast<LRESULT>(layout(hwnd, state)[lineOfChar(hwnd, state, index)].length);
}

LRESULT onGetLine(HWND hwnd, EditState& state, UINT, WPARAM wParam, LPARAM lParam) {
  std::string& text = textOf(hwnd);
  const auto& lines = layout(hwnd, state);
  if (wParam >= lines.size() || !lParam) return 0;
  // The caller puts the buffer's size into its first WORD, so it has to be read before the copy
  // overwrites it. The copied text gets no terminator.
  WORD room = *reinterpret_cast<WORD*>(lParam);
  size_t n = std::min<size_t>(room, lines[wParam].length);
  memcpy(reinterpret_cast<char*>(lParam), text.data() + lines[wParam].start, n);
  return static_cast<LRESULT>(n);
}

LRESULT onGetFirstVisibleLine(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM) {
  return isMultiLine(hwnd) ? state.topLine : 0;
}

LRESULT onLineScroll(HWND hwnd, EditState& state, UINT, WPARAM wParam, LPARAM lParam) {
  if (!isMultiLine(hwnd)) return FALSE;
  state.scrollX = std::max<LONG>(0, state.scrollX + static_cast<LONG>(wParam) * std::max(1, lineHeightOf(hwnd, fontOf(state)) / 2));
  scrollToLine(hwnd, state, state.topLine + static_cast<int>(lParam));
  return TRUE;
}

LRESULT onScroll(HWND hwnd, EditState& state, UINT, WPARAM wParam, LPARAM) {
  // Accepts the line and page codes, which are the lowest four; thumb codes are refused.
  if (!isMultiLine(hwnd) || LOWORD(wParam) > SB_PAGEDOWN) return FALSE;
  int before = state.topLine;
  scrollToLine(hwnd, state, scrolledTopRow(hwnd, WM_VSCROLL, wParam, state.topLine, linesInView(hwnd, state), static_cast<int>(layout(hwnd, state).size())));
  // The low word reports how far the view really moved after clamping, which is why the old top
  // line is read beforehand.
  return MAKELONG(static_cast<WORD>(state.topLine - before), TRUE);
}

LRESULT onVScroll(HWND hwnd, EditState& state, UINT message, WPARAM wParam, LPARAM) {
  if (!isMultiLine(hwnd)) return 0;
  scrollToLine(hwnd, state, scrolledTopRow(hwnd, message, wParam, state.topLine, linesInView(hwnd, state), static_cast<int>(layout(hwnd, state).size())));
  return 0;
}

LRESULT onSize(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM) {
  // No rewrapping is requested here: layout notices the new width by itself when refreshView calls
  // it.
  refreshView(hwnd, state);
  return 0;
}

LRESULT onCanUndo(HWND, EditState& state, UINT, WPARAM, LPARAM) {
  return state.canUndo;
}

LRESULT onUndo(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM) {
  std::string& text = textOf(hwnd);
  if (!state.canUndo) return FALSE;
  // Swapping rather than copying makes the next undo a redo.
  std::swap(text, state.undoText);
  state.selStart = state.selEnd = static_cast<DWORD>(text.size());
  keepCaretInView(hwnd, state);
  refreshView(hwnd, state);
  notify(hwnd, state, EN_CHANGE);
  return TRUE;
}

LRESULT onEmptyUndoBuffer(HWND, EditState& state, UINT, WPARAM, LPARAM) {
  state.canUndo = false;
  return 0;
}

LRESULT onScrollCaret(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM) {
  keepCaretInView(hwnd, state);
  refreshView(hwnd, state);
  return TRUE;
}

LRESULT onGetRect(HWND hwnd, EditState&, UINT, WPARAM, LPARAM lParam) {
  RECT* r = reinterpret_cast<RECT*>(lParam);
  if (r) {
    GetClientRect(hwnd, r);
    InflateRect(r, -kMargin, 0);
  }
  return 0;
}

LRESULT onSetEventMask(HWND, EditState& state, UINT, WPARAM, LPARAM lParam) {
  DWORD old = state.eventMask;
  state.eventMask = static_cast<DWORD>(lParam);
  return old;
}

LRESULT onGetEventMask(HWND, EditState& state, UINT, WPARAM, LPARAM) {
  return state.eventMask;
}

LRESULT onSetBkgndColor(HWND hwnd, EditState& state, UINT, WPARAM wParam, LPARAM lParam) {
  COLORREF old = state.background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : state.background;
  // A nonzero wParam returns to the system colour, after which paintEdit uses the parent's brush
  // again.
  state.background = wParam ? CLR_DEFAULT : static_cast<COLORREF>(lParam);
  InvalidateRect(hwnd, nullptr, TRUE);
  return old;
}

LRESULT onCopyOrCut(HWND hwnd, EditState& state, UINT message, WPARAM, LPARAM) {
  DWORD style = styleOf(hwnd);
  std::string& text = textOf(hwnd);
  DWORD start = std::min(state.selStart, state.selEnd), end = std::max(state.selStart, state.selEnd);
  // Masked text is not copied, so a password cannot reach the clipboard this way.
  if (start == end || state.passwordChar) return 0;
  // If the clipboard does not take the text, a cut leaves it in the edit. On a read-only edit a
  // cut only copies.
  if (!writeClipboardText(hwnd, text.substr(start, end - start))) return 0;
  if (message == WM_CUT && !(style & ES_READONLY)) replaceSelection(hwnd, state, "", false);
  return 0;
}

LRESULT onPaste(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM) {
  DWORD style = styleOf(hwnd);
  std::string pasted;
  if (style & ES_READONLY || !readClipboardText(hwnd, pasted)) return 0;
  // A single-line edit takes the first line only, as a paste from a longer text does.
  if (!(style & ES_MULTILINE)) pasted = pasted.substr(0, pasted.find_first_of("\r\n"));
  // A paste is judged like typing: text that breaks ES_NUMBER or exceeds the limit is refused
  // whole, not shortened.
  replaceSelection(hwnd, state, pasted, true);
  return 0;
}

LRESULT onClear(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM) {
  DWORD style = styleOf(hwnd);
  if (!(style & ES_READONLY)) replaceSelection(hwnd, state, "", false);
  return 0;
}

LRESULT onPaint(HWND hwnd, EditState& state, UINT, WPARAM, LPARAM) {
  return paintControl(hwnd, [&](HDC hdc) { paintEdit(hwnd, hdc, state); });
}

const MessageHandler<EditState> kEditHandlers[] = {
    {WM_SETFONT, fontMessage<EditState>},
    {WM_GETFONT, fontMessage<EditState>},
    {WM_CREATE, onCreate},
    {WM_GETDLGCODE, onGetDlgCode},
    {WM_SETTEXT, onSetText},
    {WM_CHAR, onChar},
    {WM_KEYDOWN, onKeyDown},
    {WM_LBUTTONDOWN, onLButtonDownOrDblClk},
    {WM_MOUSEMOVE, onMouseMove},
    {WM_LBUTTONUP, onLButtonUpOrCaptureChanged},
    {WM_CAPTURECHANGED, onLButtonUpOrCaptureChanged},
    {WM_LBUTTONDBLCLK, onLButtonDblclk},
    {WM_SETFOCUS, onFocusChange},
    {WM_KILLFOCUS, onKillFocus},
    {WM_ENABLE, onEnable},
    {WM_DESTROY, onDestroy},
    {EM_GETSEL, onGetSel},
    {EM_SETSEL, onSetSel},
    {EM_EXGETSEL, onExGetSel},
    {EM_EXSETSEL, onExSetSel},
    {EM_REPLACESEL, onReplaceSel},
    {EM_LIMITTEXT, onLimitText},
    {EM_EXLIMITTEXT, onLimitText},
    {EM_GETLIMITTEXT, onGetLimitText},
    {EM_GETMODIFY, onGetModify},
    {EM_SETMODIFY, onSetModify},
    {EM_SETREADONLY, onSetReadOnly},
    {EM_SETPASSWORDCHAR, onSetPasswordChar},
    {EM_GETPASSWORDCHAR, onGetPasswordChar},
    {EM_GETLINECOUNT, onGetLineCount},
    {EM_LINEINDEX, onLineIndex},
    {EM_LINEFROMCHAR, onLineFromChar},
    {EM_LINELENGTH, onLineLength},
    {EM_GETLINE, onGetLine},
    {EM_GETFIRSTVISIBLELINE, onGetFirstVisibleLine},
    {EM_LINESCROLL, onLineScroll},
    {EM_SCROLL, onScroll},
    {WM_VSCROLL, onVScroll},
    {WM_MOUSEWHEEL, onVScroll},
    {WM_SIZE, onSize},
    {EM_CANUNDO, onCanUndo},
    {EM_UNDO, onUndo},
    {WM_UNDO, onUndo},
    {EM_EMPTYUNDOBUFFER, onEmptyUndoBuffer},
    {EM_SCROLLCARET, onScrollCaret},
    {EM_GETRECT, onGetRect},
    {EM_SETEVENTMASK, onSetEventMask},
    {EM_GETEVENTMASK, onGetEventMask},
    {EM_SETBKGNDCOLOR, onSetBkgndColor},
    {WM_COPY, onCopyOrCut},
    {WM_CUT, onCopyOrCut},
    {WM_PASTE, onPaste},
    {WM_CLEAR, onClear},
    {WM_ERASEBKGND, leaveBackgroundToPaint<EditState>},
    {WM_PAINT, onPaint},
};

}  // namespace

LRESULT CALLBACK editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<EditState>(hwnd);
  if (!s) return 0;
  return dispatchMessage(kEditHandlers, hwnd, *s, message, wParam, lParam);
}

LRESULT CALLBACK richEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Marks the state as rich at WM_NCCREATE, before onCreate and notify look at the flag. All else
  // is left to editProc, so both classes share one table.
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
