// The tool-tip class ("tooltips_class32"): a popup that names the tool under the pointer. Its
// owner registers tools (a rectangle of a window, or a whole window with TTF_IDISHWND) and relays
// the mouse messages of those windows (TTM_RELAYEVENT); when the pointer rests on a tool for
// the initial delay the tip asks for its text if it has none of its own (TTN_NEEDTEXT to the
// tool's window: a text, a string id with its instance, or nothing, which shows no tip), shows
// itself below the pointer without taking the activation, and hides after the automatic-pop
// delay, on a button press, or when the pointer leaves the tool. Clicks pass through it. A tool
// added with TTF_SUBCLASS needs no relaying: the tip takes over the tool window's procedure and
// relays that window's mouse messages itself, until the tool goes or the window does.
// Not done: balloons, tracking tips, '&' prefixes (texts show as given).
#include <map>
#include <algorithm>
#include <cstring>

#include "control_common.h"
#include "timeapi.h"

namespace win32 {
namespace {

// One registered tool, found again by the pair of `hwnd` and `id`. With TTF_IDISHWND, `id` is
// itself the handle of the window that forms the tool and `rect` is not used; otherwise `rect` is
// in client coordinates of `hwnd`.
struct Tool {
  UINT flags = 0;
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  RECT rect{};
  HINSTANCE instance = nullptr;
  bool callback = false;
  UINT textId = 0;  // a string resource of `instance`, read when shown
  std::string text;
  LPARAM lParam = 0;
};

// `hovered` and `shown` are indexes into `tools`, -1 for none. They move apart: `hovered` is set
// as soon as the pointer enters a tool, `shown` once the delay has run and a text was found, and
// hiding the tip clears `shown` alone. Removing a tool shifts the indexes after it, so both are
// reset first.
struct ToolTipState : ControlBase {
  std::vector<Tool> tools;
  bool active = true;
  UINT initialDelay = 500, popDelay = 5000, reshowDelay = 100;
  // Above zero, texts wrap at this width; -1 or 0 keeps them on one line.
  int maxWidth = -1;
  int hovered = -1;  // the tool under the pointer
  int shown = -1;    // the tool whose tip is showing
  // Tick count of the last hide, from which relay decides between the short and the initial delay.
  DWORD poppedAt = 0;
  // Screen position of the last move that was relayed. The tip is placed later, from a timer,
  // which carries no position of its own.
  POINT pointer{};
};

constexpr UINT_PTR kShowTimer = 1, kPopTimer = 2;
constexpr int kPadding = 3;

// Returns -1 for a null `info` too, so a caller that has checked the index may read `info` without
// testing it again.
int findTool(const ToolTipState& s, const TOOLINFOA* info) {
  if (!info) return -1;
  for (size_t i = 0; i < s.tools.size(); ++i)
    if (s.tools[i].hwnd == info->hwnd && s.tools[i].id == info->uId) return static_cast<int>(i);
  return -1;
}

// Sorts the caller's pointer into one of three forms: ask when shown, a string resource, or
// characters, which are copied so the caller's buffer may go. The callback mark is a pointer value
// that leads to no text, so it has to be ruled out before the copy.
void storeText(Tool& tool, const TOOLINFOA* info) {
  tool.callback = info->lpszText == LPSTR_TEXTCALLBACKA;
  tool.textId = 0;
  tool.text.clear();
  if (tool.callback || !info->lpszText) return;
  // A resource id travels as a pointer whose value fits in 16 bits: MAKEINTRESOURCE(201) ends up
  // as textId 201, with `text` left empty.
  if (IS_INTRESOURCE(info->lpszText)) tool.textId = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(info->lpszText));
  else tool.text = info->lpszText;
}

// A tool whose window is gone or hidden yields the empty rectangle, which contains no point, so
// toolAt passes over it without a test of its own.
RECT toolOnScreen(const Tool& tool) {
  RECT r{};
  if (tool.flags & TTF_IDISHWND) {
    HWND window = reinterpret_cast<HWND>(tool.id);
    if (IsWindow(window) && IsWindowVisible(window)) GetWindowRect(window, &r);
    return r;
  }
  if (!IsWindow(tool.hwnd) || !IsWindowVisible(tool.hwnd)) return r;
  r = tool.rect;
  // The rectangle is converted as two points. With the client area's corner at (100, 50) on the
  // screen, {10, 10, 60, 30} becomes {110, 60, 160, 80}.
  MapWindowPoints(tool.hwnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Where tools overlap, the one earlier in the list wins. The right and bottom edges of a rectangle
// lie outside it, so tools that share an edge do not compete for it.
int toolAt(const ToolTipState& s, POINT screen) {
  for (size_t i = 0; i < s.tools.size(); ++i) {
    RECT r = toolOnScreen(s.tools[i]);
    if (PtInRect(&r, screen)) return static_cast<int>(i);
  }
  return -1;
}

// Windows whose procedure a tip took over for TTF_SUBCLASS tools: the procedure they had, and
// the tips that hear their mouse messages.
struct Relayed {
  WNDPROC previous = nullptr;
  std::vector<HWND> tips;
};

// One map for all tips of a thread. A window's procedure runs on the thread that created the
// window, so relayingProc looks in the map of that thread.
std::map<HWND, Relayed>& relayedWindows() {
  static thread_local std::map<HWND, Relayed> windows;
  return windows;
}

HWND watchedWindow(const Tool& tool) { return (tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.id) : tool.hwnd; }

// Stands in for the procedure of a watched window: the tips hear a mouse message first, then the
// previous procedure handles every message as before. `previous` and the list of tips are copied
// because a tip may notify program code, which can add or delete tools and so change the map
// during the loop.
LRESULT CALLBACK relayingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto it = relayedWindows().find(hwnd);
  if (it == relayedWindows().end()) return DefWindowProcA(hwnd, message, wParam, lParam);
  WNDPROC previous = it->second.previous;
  if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_NCMOUSEMOVE) {
    MSG msg{hwnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    // The tips compare screen coordinates, while `lParam` of a client mouse message is relative to
    // the window, so the pointer's position is read here.
    GetCursorPos(&msg.pt);
    std::vector<HWND> tips = it->second.tips;
    for (HWND tip : tips)
      if (IsWindow(tip)) SendMessageA(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
  }
  // The last message a window gets. Dropping the entry now keeps a later window with the same
  // handle value from inheriting this procedure. The erase goes by key, since `it` may no longer
  // be valid after the tips have run.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    relayedWindows().erase(hwnd);
  }
  return CallWindowProcA(previous, hwnd, message, wParam, lParam);
}

// The procedure is replaced once per window, however many tips and tools watch it. A second
// replacement would store relayingProc as its own predecessor and call itself without end.
void relayFrom(HWND tip, HWND window) {
  if (!IsWindow(window)) return;
  auto it = relayedWindows().find(window);
  if (it == relayedWindows().end()) {
    Relayed relayed;
    relayed.previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(relayingProc)));
    it = relayedWindows().emplace(window, relayed).first;
  }
  // A tip is listed once even with several tools in the window, so it hears each mouse message
  // once.
  if (std::find(it->second.tips.begin(), it->second.tips.end(), tip) == it->second.tips.end()) it->second.tips.push_back(tip);
}

// The window's procedure comes back once no TTF_SUBCLASS tool of any tip watches it, unless
// someone has taken the procedure over since.
void stopRelaying(HWND tip, HWND window, const std::vector<Tool>& remaining) {
  // `remaining` must no longer hold the tool being removed, or that tool would count as a reason
  // to go on watching.
  auto it = relayedWindows().find(window);
  if (it == relayedWindows().end()) return;
  for (const Tool& tool : remaining)
    if ((tool.flags & TTF_SUBCLASS) && watchedWindow(tool) == window) return;
  auto& tips = it->second.tips;
  tips.erase(std::remove(tips.begin(), tips.end(), tip), tips.end());
  if (!tips.empty()) return;
  // Writing the old procedure back is right only while ours is on top; otherwise it would cut out
  // the one installed later. In that case the entry stays, with no tips, because relayingProc
  // still needs `previous` to pass messages on.
  if (IsWindow(window) && GetWindowLongPtrA(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(relayingProc))
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.previous));
  else if (IsWindow(window))
    return;  // another procedure sits above ours and still calls it
  relayedWindows().erase(it);
}

// `header` may be the first member of a larger structure, as in textOf. The send returns after the
// window has handled it, so any answer is already in that structure. It goes to the tool's `hwnd`,
// even when the tool is another window named by `id`.
void notifyTool(HWND tip, const Tool& tool, NMHDR* header, UINT code) {
  header->hwndFrom = tip;
  header->idFrom = tool.id;
  header->code = code;
  if (IsWindow(tool.hwnd)) SendMessageA(tool.hwnd, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(header));
}

std::string loadString(HINSTANCE instance, UINT id) {
  // Starts empty, so an id without a string gives an empty text; longer strings are cut at 1023
  // characters.
  char buffer[1024] = "";
  LoadStringA(instance, id, buffer, sizeof buffer);
  return buffer;
}

// The text of the tool now: its own, its string, or what its window answers.
std::string textOf(HWND tip, const Tool& tool) {
  if (tool.textId) return loadString(tool.instance, tool.textId);
  if (!tool.callback) return tool.text;
  NMTTDISPINFOA info{};
  // The window may fill this buffer, point `lpszText` at a text of its own, or put a string id
  // there with `hinst`. Starting at `szText` makes the first way work without touching the
  // pointer.
  info.lpszText = info.szText;
  info.hinst = nullptr;
  info.uFlags = tool.flags;
  info.lParam = tool.lParam;
  notifyTool(tip, tool, &info.hdr, TTN_NEEDTEXTA);
  if (!info.lpszText || info.lpszText == LPSTR_TEXTCALLBACKA) return "";
  if (IS_INTRESOURCE(info.lpszText))
    return loadString(info.hinst, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(info.lpszText)));
  // A text that fills the buffer to its last byte may lack a terminator, so the length is bounded
  // by the buffer's size.
  if (info.lpszText == info.szText) return std::string(info.szText, strnlen(info.szText, sizeof info.szText));
  return info.lpszText;
}

HFONT tipFont(const ToolTipState& s) {
  return s.font ? s.font : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Measuring in show and drawing in paintTip must use the same flags, or lines would break at other
// places than the window was sized for.
UINT textFormat(const ToolTipState& s) { return DT_NOPREFIX | (s.maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE); }

// Hides the tip but leaves `hovered` alone, so further moves over the same tool do not bring it
// back. `shown` is cleared before the window is hidden and TTN_POP is sent, so a nested call finds
// nothing left to do.
void pop(HWND hwnd, ToolTipState& s) {
  KillTimer(hwnd, kPopTimer);
  if (s.shown < 0) return;
  int was = s.shown;
  s.shown = -1;
  s.poppedAt = GetTickCount();
  ShowWindow(hwnd, SW_HIDE);
  NMHDR header{};
  if (was < static_cast<int>(s.tools.size())) notifyTool(hwnd, s.tools[was], &header, TTN_POP);
}

// Runs when the delay has passed. The text is fetched first, since an empty one ends the attempt
// with nothing changed on the screen.
void show(HWND hwnd, ToolTipState& s) {
  if (s.hovered < 0 || s.hovered >= static_cast<int>(s.tools.size()) || !s.active) return;
  std::string text = textOf(hwnd, s.tools[s.hovered]);
  if (text.empty()) return;
  SetWindowTextA(hwnd, text.c_str());
  HDC hdc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(hdc, tipFont(s));
  RECT size{0, 0, s.maxWidth > 0 ? s.maxWidth : 0, 0};
  // Only measures: DT_CALCRECT draws nothing and writes the extent into `size`. When wrapping, the
  // width given is the limit.
  DrawTextA(hdc, text.c_str(), -1, &size, textFormat(s) | DT_CALCRECT);
  SelectObject(hdc, old);
  ReleaseDC(hwnd, hdc);
  // The extra 2 is the frame's left and right line. A text of 100 by 13 makes a window of 108 by
  // 19, and paintTip's inset of 4 and 3 on each side leaves 100 by 13 again.
  int width = size.right + 2 * kPadding + 2, height = size.bottom + 2 * kPadding;
  // Below the pointer, kept on the work area.
  RECT area;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  // With a work area from 0 to 1024 and a width of 108, a pointer at 1000 puts the tip at 916. A
  // tip wider than the area starts at its left edge.
  int x = std::max<int>(area.left, std::min<int>(s.pointer.x, area.right - width));
  int y = s.pointer.y + 20;
  // Flips above the pointer when there is no room below. With the bottom at 768, a pointer at 750
  // and a height of 19, 770 + 19 is too far down, so the tip goes to 729.
  if (y + height > area.bottom) y = s.pointer.y - height - 2;
  s.shown = s.hovered;
  SetWindowPos(hwnd, HWND_TOPMOST, x, y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(hwnd, nullptr, TRUE);
  NMHDR header{};
  notifyTool(hwnd, s.tools[s.shown], &header, TTN_SHOW);
  // The window told of TTN_SHOW may have hidden the tip already; a timer is then not wanted.
  if (s.shown >= 0) SetTimer(hwnd, kPopTimer, s.popDelay, nullptr);
}

void relay(HWND hwnd, ToolTipState& s, const MSG& msg) {
  if (!s.active) return;
  switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: {
      s.pointer = msg.pt;
      int under = toolAt(s, msg.pt);
      // Moves within one tool change nothing but the stored position, so the delay counts from
      // entering the tool and is not restarted by each move.
      if (under == s.hovered) return;
      // Read before pop, which clears `shown`.
      bool wasShowing = s.shown >= 0;
      pop(hwnd, s);
      KillTimer(hwnd, kShowTimer);
      s.hovered = under;
      // Moving from one tip straight to the next tool shows it after the short delay.
      bool recent = wasShowing || GetTickCount() - s.poppedAt < s.reshowDelay;
      // With the default delays, a tool entered 60 ms after the last tip went waits 100 ms, and
      // one entered 400 ms after it waits 500.
      if (under >= 0) SetTimer(hwnd, kShowTimer, recent ? s.reshowDelay : s.initialDelay, nullptr);
      return;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
      // A press hides the tip; it comes back only once the pointer has left the tool.
      KillTimer(hwnd, kShowTimer);
      pop(hwnd, s);
      return;
    default:
      return;
  }
}

// Must come before the list shrinks or the tip is switched off: a pending show timer would
// otherwise act on an index that may by then name another tool.
void forgetHover(HWND hwnd, ToolTipState& s) {
  KillTimer(hwnd, kShowTimer);
  pop(hwnd, s);
  s.hovered = -1;
}

void paintTip(HWND hwnd, HDC hdc, ToolTipState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(hdc, &client, GetSysColorBrush(COLOR_INFOBK));
  FrameRect(hdc, &client, GetSysColorBrush(COLOR_INFOTEXT));
  HGDIOBJ old = SelectObject(hdc, tipFont(s));
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, GetSysColor(COLOR_INFOTEXT));
  RECT text = client;
  InflateRect(&text, -(kPadding + 1), -kPadding);
  // Draws the window text that show stored, so a repaint does not ask the tool's window again.
  DrawTextA(hdc, peekWindow(hwnd)->text.c_str(), -1, &text, textFormat(s));
  SelectObject(hdc, old);
}

}  // namespace

namespace {

LRESULT onAddTool(HWND hwnd, ToolTipState& state, UINT, WPARAM, LPARAM lParam) {
  auto info = reinterpret_cast<TOOLINFOA*>(lParam);
  if (!info) return FALSE;
  Tool tool;
  tool.flags = info->uFlags;
  tool.hwnd = info->hwnd;
  tool.id = info->uId;
  tool.rect = info->rect;
  tool.instance = info->hinst;
  tool.lParam = info->lParam;
  storeText(tool, info);
  int existing = findTool(state, info);
  // A tool with the same window and id is replaced in place, which keeps the other tools' indexes
  // as they are.
  if (existing >= 0) state.tools[existing] = tool;
  else state.tools.push_back(tool);
  if (tool.flags & TTF_SUBCLASS) relayFrom(hwnd, watchedWindow(tool));
  return TRUE;
}

LRESULT onDelTool(HWND hwnd, ToolTipState& state, UINT, WPARAM, LPARAM lParam) {
  auto info = reinterpret_cast<TOOLINFOA*>(lParam);
  int index = findTool(state, info);
  if (index < 0) return 0;
  // The order matters: hide while the index still names this tool, so TTN_POP reaches its window;
  // copy it; erase it; then let stopRelaying judge by the tools that are left.
  forgetHover(hwnd, state);
  Tool gone = state.tools[index];
  state.tools.erase(state.tools.begin() + index);
  if (gone.flags & TTF_SUBCLASS) stopRelaying(hwnd, watchedWindow(gone), state.tools);
  return 0;
}

LRESULT onNewToolRect(HWND, ToolTipState& state, UINT, WPARAM, LPARAM lParam) {
  auto info = reinterpret_cast<TOOLINFOA*>(lParam);
  int index = findTool(state, info);
  if (index >= 0) state.tools[index].rect = info->rect;
  return 0;
}

LRESULT onUpdateTipText(HWND hwnd, ToolTipState& state, UINT, WPARAM, LPARAM lParam) {
  auto info = reinterpret_cast<TOOLINFOA*>(lParam);
  int index = findTool(state, info);
  if (index < 0) return 0;
  state.tools[index].instance = info->hinst;
  storeText(state.tools[index], info);
  if (state.shown == index) {
    SetWindowTextA(hwnd, textOf(hwnd, state.tools[index]).c_str());
    InvalidateRect(hwnd, nullptr, TRUE);
  }
  return 0;
}

LRESULT onGetText(HWND, ToolTipState& state, UINT, WPARAM wParam, LPARAM lParam) {
  auto info = reinterpret_cast<TOOLINFOA*>(lParam);
  int index = findTool(state, info);
  if (index < 0 || !info->lpszText) return 0;
  const Tool& tool = state.tools[index];
  // The tool's window is not asked here, so a callback tool gives an empty text.
  std::string text = tool.textId ? loadString(tool.instance, tool.textId) : tool.text;
  // `wParam` is the room in characters with the terminator, 80 when not given. "Print" with room
  // for 5 is returned as "Prin", and the result is 4.
  size_t room = wParam ? wParam : 80;
  size_t n = std::min(text.size(), room - 1);
  memcpy(info->lpszText, text.data(), n);
  info->lpszText[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT onGetToolInfo(HWND, ToolTipState& state, UINT, WPARAM, LPARAM lParam) {
  auto info = reinterpret_cast<TOOLINFOA*>(lParam);
  int index = findTool(state, info);
  if (index < 0) return FALSE;
  const Tool& tool = state.tools[index];
  info->uFlags = tool.flags;
  info->rect = tool.rect;
  info->hinst = tool.instance;
  info->lParam = tool.lParam;
  return TRUE;
}

LRESULT onGetToolCount(HWND, ToolTipState& state, UINT, WPARAM, LPARAM) {
  return static_cast<LRESULT>(state.tools.size());
}

LRESULT onActivate(HWND hwnd, ToolTipState& state, UINT, WPARAM wParam, LPARAM) {
  state.active = wParam != 0;
  if (!state.active) forgetHover(hwnd, state);
  return 0;
}

LRESULT onSetDelayTime(HWND, ToolTipState& state, UINT, WPARAM wParam, LPARAM lParam) {
  // The delay is the signed low word: 0xFFFF must read as -1, which restores a default, and not as
  // 65535 ms.
  int value = static_cast<int>(static_cast<SHORT>(LOWORD(lParam)));
  switch (wParam) {
    case TTDT_AUTOMATIC:
      if (value < 0) value = 500;
      // The other two follow from the one value: 200 gives 200, 2000 and 40, and 500 gives back
      // the defaults.
      state.initialDelay = value, state.popDelay = 10 * value, state.reshowDelay = value / 5;
      break;
    case TTDT_INITIAL: state.initialDelay = value < 0 ? 500 : value; break;
    case TTDT_AUTOPOP: state.popDelay = value < 0 ? 5000 : value; break;
    case TTDT_RESHOW: state.reshowDelay = value < 0 ? 100 : value; break;
    default: break;
  }
  return 0;
}

LRESULT onGetDelayTime(HWND, ToolTipState& state, UINT, WPARAM wParam, LPARAM) {
  return wParam == TTDT_AUTOPOP ? state.popDelay : wParam == TTDT_RESHOW ? state.reshowDelay : state.initialDelay;
}

LRESULT onSetMaxTipWidth(HWND, ToolTipState& state, UINT, WPARAM, LPARAM lParam) {
  int old = state.maxWidth;
  state.maxWidth = static_cast<int>(lParam);
  return old;
}

LRESULT onGetMaxTipWidth(HWND, ToolTipState& state, UINT, WPARAM, LPARAM) {
  return state.maxWidth;
}

LRESULT onRelayEvent(HWND hwnd, ToolTipState& state, UINT, WPARAM, LPARAM lParam) {
  if (lParam) relay(hwnd, state, *reinterpret_cast<const MSG*>(lParam));
  return 0;
}

LRESULT onPop(HWND hwnd, ToolTipState& state, UINT, WPARAM, LPARAM) {
  pop(hwnd, state);
  return 0;
}

LRESULT onTimer(HWND hwnd, ToolTipState& state, UINT, WPARAM wParam, LPARAM) {
  // A window timer repeats until killed. Killing it first makes both timers fire once, even if
  // show sends messages that take long.
  KillTimer(hwnd, wParam);
  if (wParam == kShowTimer) show(hwnd, state);
  else if (wParam == kPopTimer) pop(hwnd, state);
  return 0;
}

LRESULT onNcHitTest(HWND, ToolTipState&, UINT, WPARAM, LPARAM) {
  return HTTRANSPARENT;
}

LRESULT onDestroy(HWND hwnd, ToolTipState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  std::vector<Tool> tools;
  // The swap leaves `state.tools` empty, so stopRelaying sees no remaining tool and releases each
  // window at the first tool that watches it; a further tool of that window then changes nothing.
  tools.swap(state.tools);
  for (const Tool& tool : tools)
    if (tool.flags & TTF_SUBCLASS) stopRelaying(hwnd, watchedWindow(tool), state.tools);
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT onMouseActivate(HWND, ToolTipState&, UINT, WPARAM, LPARAM) {
  return MA_NOACTIVATE;
}

LRESULT onPaint(HWND hwnd, ToolTipState& state, UINT, WPARAM, LPARAM) {
  return paintControl(hwnd, [&](HDC hdc) { paintTip(hwnd, hdc, state); });
}

const MessageHandler<ToolTipState> kToolTipHandlers[] = {
    {WM_SETFONT, fontMessage<ToolTipState>},
    {WM_GETFONT, fontMessage<ToolTipState>},
    {TTM_ADDTOOLA, onAddTool},
    {TTM_DELTOOLA, onDelTool},
    {TTM_NEWTOOLRECTA, onNewToolRect},
    {TTM_UPDATETIPTEXTA, onUpdateTipText},
    {TTM_GETTEXTA, onGetText},
    {TTM_GETTOOLINFOA, onGetToolInfo},
    {TTM_GETTOOLCOUNT, onGetToolCount},
    {TTM_ACTIVATE, onActivate},
    {TTM_SETDELAYTIME, onSetDelayTime},
    {TTM_GETDELAYTIME, onGetDelayTime},
    {TTM_SETMAXTIPWIDTH, onSetMaxTipWidth},
    {TTM_GETMAXTIPWIDTH, onGetMaxTipWidth},
    {TTM_RELAYEVENT, onRelayEvent},
    {TTM_POP, onPop},
    {WM_TIMER, onTimer},
    {WM_NCHITTEST, onNcHitTest},
    {WM_DESTROY, onDestroy},
    {WM_MOUSEACTIVATE, onMouseActivate},
    {WM_ERASEBKGND, leaveBackgroundToPaint<ToolTipState>},
    {WM_PAINT, onPaint},
};

}  // namespace

LRESULT CALLBACK toolTipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<ToolTipState>(hwnd);
  // The handlers take the state by reference, so a window without one gets 0 and reaches none of
  // them.
  if (!s) return 0;
  return dispatchMessage(kToolTipHandlers, hwnd, *s, message, wParam, lParam);
}

}  // namespace win32
