// The button class in its styles: push and default push buttons, check boxes and radio
// buttons (plain and automatic, with three states), group boxes and owner-drawn buttons that
// paint through WM_DRAWITEM.
#include <algorithm>
#include <cstring>

#include "control_common.h"

namespace win32 {
namespace {

// Keeps the state of one button window and answers its messages, with the button's type read from
// the window style. Mouse and Space presses both go through BM_SETSTATE to set the pushed look,
// and a release while pushed ends in performClick, which changes the check state of automatic
// types and then notifies the parent. Handlers change the state and invalidate; the drawing itself
// happens later in paintButton, which reads the same ButtonState. State changes are sent as
// messages to the window itself, so a subclass procedure sees them too.
struct ButtonState : ControlBase {
  UINT check = BST_UNCHECKED;
  // Drawn as pressed. During a mouse press it goes on and off as the pointer enters and leaves the
  // button, and the release counts as a click only if it is on.
  bool pushed = false;
  // A mouse press is in progress and this window took the capture for it. A press by Space sets
  // pushed but not this, which is how onKillFocus tells the two apart.
  bool tracking = false;
  bool focused = false;
  // Borrowed from whoever sent BM_SETIMAGE: it is handed back when replaced and never deleted
  // here.
  HANDLE image = nullptr;
};

// Read afresh at each use, because BM_SETSTYLE can change the type while the window lives, for
// example from BS_PUSHBUTTON to BS_DEFPUSHBUTTON.
UINT typeOf(HWND hwnd) { return static_cast<UINT>(GetWindowLongA(hwnd, GWL_STYLE) & BS_TYPEMASK); }

bool isCheckType(UINT type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE ||
         type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

// A click as the user makes it: automatic buttons change their state first, then the parent
// hears BN_CLICKED.
void performClick(HWND hwnd, ButtonState& s) {
  // Types without a case here only notify: a plain BS_CHECKBOX or BS_RADIOBUTTON keeps its check
  // until someone sends BM_SETCHECK.
  switch (typeOf(hwnd)) {
    case BS_AUTOCHECKBOX:
      SendMessageA(hwnd, BM_SETCHECK, s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
      break;
    case BS_AUTO3STATE:
      // Cycles unchecked (0), checked (1), indeterminate (2) and back: from 2, (2 + 1) % 3 gives
      // 0.
      SendMessageA(hwnd, BM_SETCHECK, (s.check + 1) % 3, 0);
      break;
    case BS_AUTORADIOBUTTON: {
      SendMessageA(hwnd, BM_SETCHECK, BST_CHECKED, 0);
      HWND parent = GetParent(hwnd);
      if (!parent) break;
      // The other automatic radio buttons of the group clear.
      for (HWND other = GetNextDlgGroupItem(parent, hwnd, FALSE); other && other != hwnd;
           other = GetNextDlgGroupItem(parent, other, FALSE)) {
        char className[16];
        GetClassNameA(other, className, sizeof className);
        // The class must be tested before the type, since the low style bits mean something else
        // in other classes: an edit with ES_CENTER | ES_UPPERCASE has 1 | 8 = 9, the value of
        // BS_AUTORADIOBUTTON. A longer class name is cut to 15 characters and still cannot match.
        if (strcasecmp(className, "Button") == 0 && typeOf(other) == BS_AUTORADIOBUTTON)
          SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
      }
      break;
    }
    default:
      break;
  }
  // Comes after the state change, so a parent that asks for the check state while handling
  // BN_CLICKED gets the new value.
  notifyParent(hwnd, BN_CLICKED);
}

void paintButton(HWND hwnd, HDC hdc, ButtonState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  UINT type = style & BS_TYPEMASK;
  bool enabled = IsWindowEnabled(hwnd);
  char text[512];
  GetWindowTextA(hwnd, text, sizeof text);
  // The DC's former font is put back on each way out of this function; a new early return must do
  // the same.
  HGDIOBJ oldFont = SelectObject(hdc, fontOf(s));
  if (type == BS_OWNERDRAW) {
    // The parent draws while SendMessageA waits, so the structure can live on the stack. The
    // action is ODA_DRAWENTIRE for every repaint, even one caused only by a focus or pressed
    // change.
    DRAWITEMSTRUCT dis{ODT_BUTTON, static_cast<UINT>(GetDlgCtrlID(hwnd)), 0, ODA_DRAWENTIRE, 0, hwnd, hdc, client, 0};
    if (s.pushed) dis.itemState |= ODS_SELECTED;
    if (s.focused) dis.itemState |= ODS_FOCUS;
    if (!enabled) dis.itemState |= ODS_DISABLED;
    SendMessageA(GetParent(hwnd), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    SelectObject(hdc, oldFont);
    return;
  }
  // BS_CENTER is BS_LEFT and BS_RIGHT together, so it serves as the mask for horizontal alignment;
  // zero means no alignment was given, and each kind of button then uses its own default.
  UINT align = style & BS_CENTER;
  if (type == BS_GROUPBOX) {
    HBRUSH brush = parentColors(hwnd, hdc, WM_CTLCOLORSTATIC);
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    // A group box paints only its frame and label: the controls inside it show through.
    RECT frame{client.left, client.top + tm.tmHeight / 2, client.right, client.bottom};
    DrawEdge(hdc, &frame, EDGE_ETCHED, BF_RECT);
    if (text[0]) {
      RECT label{client.left + 8, client.top, client.right - 8, client.top + tm.tmHeight};
      RECT measure = label;
      DrawTextA(hdc, text, -1, &measure, DT_SINGLELINE | DT_CALCRECT);
      // The label's background covers the frame line behind the text, with 2 pixels to spare on
      // each side. In a box starting at 0 with text 40 wide, measure.right is 48, so the fill runs
      // from 6 to 50 and the text starts at 8. The minimum keeps a long label inside the frame.
      label.right = std::min(label.right, measure.right + 2);
      label.left -= 2;
      // Filling with a hollow brush would paint nothing and leave the frame line running through
      // the text, so the face colour stands in.
      if (!isHollowBrush(brush)) FillRect(hdc, &label, brush);
      else FillRect(hdc, &label, GetSysColorBrush(COLOR_3DFACE));
      label.left += 2;
      SetBkMode(hdc, TRANSPARENT);
      if (!enabled) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
      DrawTextA(hdc, text, -1, &label, DT_SINGLELINE | DT_LEFT);
    }
    SelectObject(hdc, oldFont);
    return;
  }
  if (isCheckType(type) && !(style & BS_PUSHLIKE)) {
    HBRUSH brush = parentColors(hwnd, hdc, WM_CTLCOLORSTATIC);
    if (!isHollowBrush(brush)) FillRect(hdc, &client, brush);
    int box = 13;
    bool leftText = style & BS_LEFTTEXT;
    // BS_VCENTER covers both vertical bits and acts as a mask here. Unless the style is BS_TOP the
    // box is centred: in a client area 21 high, (21 - 13) / 2 puts it at 4 to 17.
    int top = (style & BS_VCENTER) == BS_TOP ? client.top : client.top + (client.bottom - client.top - box) / 2;
    RECT boxRect{leftText ? client.right - box : client.left, top, leftText ? client.right : client.left + box, top + box};
    bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    UINT state = (radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK) | (s.check == BST_CHECKED ? DFCS_CHECKED : 0) |
                 (!enabled || s.check == BST_INDETERMINATE ? DFCS_INACTIVE : 0) | (s.pushed ? DFCS_PUSHED : 0);
    // Together with DFCS_INACTIVE from above, this shows the indeterminate state as a greyed check
    // mark.
    if (s.check == BST_INDETERMINATE) state |= DFCS_CHECKED;
    DrawFrameControl(hdc, &boxRect, DFC_BUTTON, state);
    RECT label{leftText ? client.left : client.left + box + 4, client.top, leftText ? client.right - box - 4 : client.right, client.bottom};
    SetBkMode(hdc, TRANSPARENT);
    if (!enabled) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    UINT format = (style & BS_MULTILINE) ? DT_WORDBREAK : (DT_SINGLELINE | DT_VCENTER);
    format |= align == BS_CENTER ? DT_CENTER : align == BS_RIGHT ? DT_RIGHT : DT_LEFT;
    // A separate copy, because DT_CALCRECT shrinks its rectangle to the text, while the focus
    // frame below still needs the full label height for centring.
    RECT measure = label;
    DrawTextA(hdc, text, -1, &label, format);
    if (s.focused && text[0]) {
      DrawTextA(hdc, text, -1, &measure, format | DT_CALCRECT);
      // Centres the frame on single-line text with a margin of one pixel: for a label from 0 to 21
      // and text 13 high, the top is (21 - 13) / 2 - 1 = 3 and the bottom 3 + 13 + 2 = 18.
      // Multiline text is drawn from the top of the label, so its frame starts there. The bottom
      // is set last because it depends on the final top.
      RECT focus{measure.left - 1, label.top + (label.bottom - label.top - (measure.bottom - measure.top)) / 2 - 1, measure.right + 1, 0};
      if (style & BS_MULTILINE) focus.top = measure.top - 1;
      focus.bottom = focus.top + (measure.bottom - measure.top) + 2;
      DrawFocusRect(hdc, &focus);
    }
    SelectObject(hdc, oldFont);
    return;
  }
  // Push buttons.
  parentColors(hwnd, hdc, WM_CTLCOLORBTN);
  // The brush returned by parentColors is not used: push buttons, and check types with
  // BS_PUSHLIKE, are filled with the face colour.
  FillRect(hdc, &client, GetSysColorBrush(COLOR_3DFACE));
  RECT r = client;
  bool isDefault = type == BS_DEFPUSHBUTTON;
  // A check type gets this far only with BS_PUSHLIKE, and it stays down for as long as it is
  // checked.
  bool down = s.pushed || (isCheckType(type) && s.check == BST_CHECKED);
  if (isDefault) {
    FrameRect(hdc, &r, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&r, -1, -1);
  }
  if (down) {
    FrameRect(hdc, &r, GetSysColorBrush(COLOR_3DSHADOW));
    InflateRect(&r, -1, -1);
  } else {
    // BF_ADJUST shrinks r to the inside of the edge, so the label laid out from it does not touch
    // the border.
    DrawEdge(hdc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
  }
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  RECT label = r;
  if (down) OffsetRect(&label, 1, 1);
  // Needs both a stored handle and BS_BITMAP; with either one absent the button shows its text.
  if (auto bitmap = reinterpret_cast<HBITMAP>(s.image); bitmap && (style & BS_BITMAP)) {
    BITMAP bm{};
    GetObjectA(bitmap, sizeof bm, &bm);
    HDC memory = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(hdc, label.left + (label.right - label.left - bm.bmWidth) / 2, label.top + (label.bottom - label.top - bm.bmHeight) / 2,
           bm.bmWidth, bm.bmHeight, memory, 0, 0, SRCCOPY);
    // The bitmap has to leave the memory DC before the DC is deleted, since a bitmap can be
    // selected into only one DC at a time and its owner may use it elsewhere.
    SelectObject(memory, old);
    DeleteDC(memory);
  } else {
    UINT format = (style & BS_MULTILINE) ? (DT_WORDBREAK | DT_CENTER) : (DT_SINGLELINE | DT_VCENTER);
    if (!(style & BS_MULTILINE)) format |= align == BS_LEFT ? DT_LEFT : align == BS_RIGHT ? DT_RIGHT : DT_CENTER;
    // DT_VCENTER works only for single lines, so wrapped text is measured first and moved down by
    // half the spare height: text 26 high in a label 40 high moves by 7.
    if (style & BS_MULTILINE) {
      RECT measure = label;
      DrawTextA(hdc, text, -1, &measure, format | DT_CALCRECT);
      OffsetRect(&label, 0, (label.bottom - label.top - (measure.bottom - measure.top)) / 2);
    }
    DrawTextA(hdc, text, -1, &label, format);
  }
  if (s.focused) {
    RECT focus = client;
    InflateRect(&focus, -4, -4);
    DrawFocusRect(hdc, &focus);
  }
  SelectObject(hdc, oldFont);
}

}  // namespace

namespace {

// Tells the dialog manager how to treat the button: the default and non-default push codes let it
// move the default frame as the focus moves, and DLGC_STATIC marks a group box as something that
// takes no input.
LRESULT onGetDlgCode(HWND hwnd, ButtonState&, UINT, WPARAM, LPARAM) {
  UINT type = typeOf(hwnd);
  switch (type) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW:
    case BS_USERBUTTON:
    case BS_PUSHBOX: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
  }
}

LRESULT onGetCheck(HWND hwnd, ButtonState& state, UINT, WPARAM, LPARAM) {
  UINT type = typeOf(hwnd);
  return isCheckType(type) ? state.check : 0;
}

LRESULT onSetCheck(HWND hwnd, ButtonState& state, UINT, WPARAM wParam, LPARAM) {
  UINT type = typeOf(hwnd);
  if (!isCheckType(type)) return 0;
  if (state.check != (wParam & 3)) {
    state.check = static_cast<UINT>(wParam & 3);
    // A type with two states cannot be indeterminate, so 2 becomes checked.
    if (state.check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE) state.check = BST_CHECKED;
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  return 0;
}

// The check state fills the low two bits and the flags sit above it: a checked button with the
// focus returns 1 | 8 = 9.
LRESULT onGetState(HWND, ButtonState& state, UINT, WPARAM, LPARAM) {
  return state.check | (state.pushed ? BST_PUSHED : 0) | (state.focused ? BST_FOCUS : 0);
}

LRESULT onSetState(HWND hwnd, ButtonState& state, UINT, WPARAM wParam, LPARAM) {
  // An unchanged value causes no repaint, so mouse moves inside a held button and the auto-repeat
  // of Space do not redraw it each time.
  if (state.pushed != (wParam != 0)) {
    state.pushed = wParam != 0;
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  return 0;
}

LRESULT onSetStyle(HWND hwnd, ButtonState&, UINT, WPARAM wParam, LPARAM lParam) {
  LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  // Replaces only the low 16 bits, which hold the button styles; the WS_ bits above, such as
  // visible and disabled, are kept.
  SetWindowLongA(hwnd, GWL_STYLE, (style & ~0xFFFF) | static_cast<LONG>(wParam & 0xFFFF));
  if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

// Plays a full press and release, so a programmed click also takes the focus and notifies the
// parent as a real one does. For a group box the press starts no tracking, and the release then
// does nothing.
LRESULT onClick(HWND hwnd, ButtonState&, UINT, WPARAM, LPARAM) {
  if (!IsWindowEnabled(hwnd)) return 0;
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
  return 0;
}

LRESULT onSetImage(HWND hwnd, ButtonState& state, UINT, WPARAM, LPARAM lParam) {
  HANDLE old = state.image;
  state.image = reinterpret_cast<HANDLE>(lParam);
  InvalidateRect(hwnd, nullptr, TRUE);
  return reinterpret_cast<LRESULT>(old);
}

LRESULT onGetImage(HWND, ButtonState& state, UINT, WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>(state.image);
}

LRESULT onNcHitTest(HWND hwnd, ButtonState&, UINT message, WPARAM wParam, LPARAM lParam) {
  UINT type = typeOf(hwnd);
  // A group box is a frame around other controls: a click inside it reaches them.
  if (type == BS_GROUPBOX) return HTTRANSPARENT;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT onLButtonDownOrDblClk(HWND hwnd, ButtonState& state, UINT message, WPARAM, LPARAM) {
  UINT type = typeOf(hwnd);
  if (type == BS_GROUPBOX) return 0;
  // These types report the double click in place of a second press; the release that follows finds
  // tracking off and is ignored. Other types take it as a new press, so two quick clicks on an
  // automatic check box toggle it twice.
  if (message == WM_LBUTTONDBLCLK && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON || type == BS_OWNERDRAW)) {
    notifyParent(hwnd, BN_DOUBLECLICKED);
    return 0;
  }
  if (GetFocus() != hwnd) SetFocus(hwnd);
  // With the capture, moves and the release arrive even when the pointer has left the button,
  // which onMouseMove and onLButtonUp rely on.
  SetCapture(hwnd);
  state.tracking = true;
  SendMessageA(hwnd, BM_SETSTATE, TRUE, 0);
  return 0;
}

LRESULT onMouseMove(HWND hwnd, ButtonState& state, UINT, WPARAM, LPARAM lParam) {
  if (state.tracking) {
    RECT client;
    GetClientRect(hwnd, &client);
    // The casts to SHORT keep the sign of positions left of or above the client area: 0xFFFB has
    // to be -5, not 65531.
    SendMessageA(hwnd, BM_SETSTATE, PtInRect(&client, POINT{(SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)}), 0);
  }
  return 0;
}

LRESULT onLButtonUp(HWND hwnd, ButtonState& state, UINT, WPARAM, LPARAM) {
  if (!state.tracking) return 0;
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED, so that onCaptureChanged does
  // not take a normal release for a cancelled press.
  state.tracking = false;
  // Saved now because BM_SETSTATE clears it. The button is raised before performClick runs, so it
  // does not stay down while the parent handles the click, for instance by showing a dialog.
  bool wasPushed = state.pushed;
  ReleaseCapture();
  SendMessageA(hwnd, BM_SETSTATE, FALSE, 0);
  if (wasPushed) performClick(hwnd, state);
  return 0;
}

// Another window taking the capture cancels the press: the button comes up and no BN_CLICKED is
// sent.
LRESULT onCaptureChanged(HWND hwnd, ButtonState& state, UINT, WPARAM, LPARAM lParam) {
  if (state.tracking && reinterpret_cast<HWND>(lParam) != hwnd) {
    state.tracking = false;
    SendMessageA(hwnd, BM_SETSTATE, FALSE, 0);
  }
  return 0;
}

LRESULT onKeyDown(HWND hwnd, ButtonState&, UINT, WPARAM wParam, LPARAM) {
  UINT type = typeOf(hwnd);
  if (wParam == VK_SPACE && type != BS_GROUPBOX) SendMessageA(hwnd, BM_SETSTATE, TRUE, 0);
  return 0;
}

LRESULT onKeyUp(HWND hwnd, ButtonState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only a Space released while the button is down clicks, so a key pressed in another window and
  // released here does nothing.
  if (wParam == VK_SPACE && state.pushed) {
    SendMessageA(hwnd, BM_SETSTATE, FALSE, 0);
    performClick(hwnd, state);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);  // the Apps key's context menu
}

LRESULT onChar(HWND, ButtonState&, UINT, WPARAM, LPARAM) {
  return 0;
}

LRESULT onFocusChange(HWND hwnd, ButtonState& state, UINT, WPARAM, LPARAM) {
  state.focused = true;
  InvalidateRect(hwnd, nullptr, FALSE);
  if (GetWindowLongA(hwnd, GWL_STYLE) & BS_NOTIFY) notifyParent(hwnd, BN_SETFOCUS);
  return 0;
}

LRESULT onKillFocus(HWND hwnd, ButtonState& state, UINT, WPARAM, LPARAM) {
  state.focused = false;
  // A Space press is dropped, as its key-up will go to the window that now has the focus. A mouse
  // press still holds the capture and ends through onLButtonUp or onCaptureChanged.
  if (state.pushed && !state.tracking) state.pushed = false;
  InvalidateRect(hwnd, nullptr, FALSE);
  if (GetWindowLongA(hwnd, GWL_STYLE) & BS_NOTIFY) notifyParent(hwnd, BN_KILLFOCUS);
  return 0;
}

LRESULT onEnable(HWND hwnd, ButtonState&, UINT, WPARAM, LPARAM) {
  InvalidateRect(hwnd, nullptr, FALSE);
  return 0;
}

LRESULT onSetText(HWND hwnd, ButtonState&, UINT message, WPARAM wParam, LPARAM lParam) {
  // The default procedure has to store the text first, because paintButton reads it back with
  // GetWindowTextA.
  LRESULT r = DefWindowProcA(hwnd, message, wParam, lParam);
  InvalidateRect(hwnd, nullptr, TRUE);
  return r;
}

LRESULT onPaint(HWND hwnd, ButtonState& state, UINT, WPARAM, LPARAM) {
  return paintControl(hwnd, [&](HDC hdc) { paintButton(hwnd, hdc, state); });
}

const MessageHandler<ButtonState> kButtonHandlers[] = {
    {WM_SETFONT, fontMessage<ButtonState>},
    {WM_GETFONT, fontMessage<ButtonState>},
    {WM_GETDLGCODE, onGetDlgCode},
    {BM_GETCHECK, onGetCheck},
    {BM_SETCHECK, onSetCheck},
    {BM_GETSTATE, onGetState},
    {BM_SETSTATE, onSetState},
    {BM_SETSTYLE, onSetStyle},
    {BM_CLICK, onClick},
    {BM_SETIMAGE, onSetImage},
    {BM_GETIMAGE, onGetImage},
    {WM_NCHITTEST, onNcHitTest},
    {WM_LBUTTONDOWN, onLButtonDownOrDblClk},
    {WM_LBUTTONDBLCLK, onLButtonDownOrDblClk},
    {WM_MOUSEMOVE, onMouseMove},
    {WM_LBUTTONUP, onLButtonUp},
    {WM_CAPTURECHANGED, onCaptureChanged},
    {WM_KEYDOWN, onKeyDown},
    {WM_KEYUP, onKeyUp},
    {WM_CHAR, onChar},
    {WM_SETFOCUS, onFocusChange},
    {WM_KILLFOCUS, onKillFocus},
    {WM_ENABLE, onEnable},
    {WM_SETTEXT, onSetText},
    {WM_ERASEBKGND, leaveBackgroundToPaint<ButtonState>},
    {WM_PAINT, onPaint},
};

}  // namespace

LRESULT CALLBACK buttonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<ButtonState>(hwnd);
  // Handlers take the state by reference, so none may run for a window that has none.
  if (!s) return 0;
  return dispatchMessage(kButtonHandlers, hwnd, *s, message, wParam, lParam);
}

}  // namespace win32
