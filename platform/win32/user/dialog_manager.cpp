// Dialogs from templates: creation with dialog units turned into pixels through the
// template's font, the dialog class's procedure (DefDlgProcA), the modal loop that nests,
// and EndDialog.
#include <algorithm>
#include <cstring>

#include "dialog_state.h"
#include "user_display.h"
#include "user_message_queue.h"

namespace win32 {
namespace {

// Constructed on first use, so a handler can be installed even while other files' static objects
// are being initialised.
ModalIdleHandler& idleHandler() {
  static ModalIdleHandler handler;
  return handler;
}

// Modal loops now nested on this thread; runModalLoop raises it on entry and lowers it on leaving.
thread_local int modalLoopDepth = 0;

}  // namespace

// The base units of the template font as Windows measures them, from the face actually used:
// the average width of the alphabet and the height of the font. Labels sized in dialog units
// then grow and shrink with the text they hold.
void dialogBaseUnits(HFONT font, int& x, int& y) {
  HDC hdc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(hdc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  TEXTMETRICA tm;
  GetTextMetricsA(hdc, &tm);
  SIZE alphabet;
  GetTextExtentPoint32A(hdc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &alphabet);
  // The font has to leave the device context before that is deleted, since the caller goes on to
  // use and may delete the font.
  SelectObject(hdc, old);
  DeleteDC(hdc);
  // Dividing the 52 letters' width by 26 gives twice the average; adding one before halving rounds
  // it. A width of 338 gives 13, then 7.
  x = (alphabet.cx / 26 + 1) / 2;
  y = tm.tmHeight;
}

namespace {

// Turns a "#number" class name into the class it stands for: "#128" (0x80) is Button and "#133"
// (0x85) is ComboBox. Other names and numbers come back unchanged.
std::string controlClassOf(const std::string& name) {
  // The template short forms of the predefined classes.
  static const char* kAtoms[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};
  if (name.size() > 1 && name[0] == '#') {
    int atom = atoi(name.c_str() + 1);
    if (atom >= 0x80 && atom <= 0x85) return kAtoms[atom - 0x80];
  }
  return name;
}

// Handles what the dialog procedure left unhandled. `state` is null for messages sent while the
// window is still being created, because createDialogFromTemplate attaches it afterwards; the
// cases that need it test for that.
LRESULT dialogDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DialogState* state) {
  switch (message) {
    case WM_ERASEBKGND: {
      // Sent to the dialog itself, so that its procedure can choose the background by returning a
      // brush.
      HBRUSH brush = reinterpret_cast<HBRUSH>(SendMessageA(hwnd, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hwnd)));
      if (!brush) brush = GetSysColorBrush(COLOR_3DFACE);
      RECT client;
      GetClientRect(hwnd, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
      return 1;
    }
    case WM_CLOSE:
      // Closing acts as pressing Cancel and destroys nothing here; the dialog procedure decides.
      // The command is posted even if there is no IDCANCEL control, then with a null handle.
      PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
      return 0;
    case WM_ACTIVATE:
      if (!state) break;
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // Only a control inside this dialog is remembered; a focus already moved elsewhere must
        // not become the one to restore.
        if (focus && IsChild(hwnd, focus)) state->lastFocus = focus;
      } else {
        HWND target = state->lastFocus && IsWindow(state->lastFocus) ? state->lastFocus : GetNextDlgTabItem(hwnd, nullptr, FALSE);
        // The first activation goes through moveDialogFocus, which also sets the default button
        // and selects an edit's text. Later ones only set the focus, so the user's selection is
        // not replaced by a full one.
        if (target && state->initialFocusPending) moveDialogFocus(hwnd, target);
        else if (target) SetFocus(target);
        else SetFocus(hwnd);
        state->initialFocusPending = false;
      }
      return 0;
    case WM_SETFOCUS: {
      if (!state) break;
      HWND target = state->lastFocus && IsWindow(state->lastFocus) ? state->lastFocus : GetNextDlgTabItem(hwnd, nullptr, FALSE);
      if (target && target != hwnd) SetFocus(target);
      return 0;
    }
    case WM_NEXTDLGCTL: {
      // With `lParam` set, `wParam` is the control itself; otherwise it is a direction, nonzero
      // meaning the previous tab stop.
      HWND target = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(hwnd, GetFocus(), wParam != 0);
      if (target) moveDialogFocus(hwnd, target);
      return 0;
    }
    case DM_GETDEFID:
      if (state && state->defaultId) return MAKELONG(state->defaultId, DC_HASDEFID);
      return 0;
    case DM_SETDEFID: {
      if (!state) return FALSE;
      HWND old = GetDlgItem(hwnd, state->defaultId);
      // The dialog code is asked first so that BM_SETSTYLE reaches push buttons only. The old
      // default loses its look before the new one gains it, and the new id is kept even if no
      // control has it.
      if (old && (SendMessageA(old, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) SendMessageA(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
      state->defaultId = static_cast<int>(wParam);
      HWND button = GetDlgItem(hwnd, state->defaultId);
      if (button && (SendMessageA(button, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON)) SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
      return TRUE;
    }
    case WM_GETFONT:
      return state ? reinterpret_cast<LRESULT>(state->font) : 0;
    case WM_SETFONT:
      // Only recorded: the controls are not told, and creation sends each of them the font itself.
      if (state) state->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

// Returns the handler it replaces, so a caller can put that back when done.
ModalIdleHandler setModalIdleHandler(ModalIdleHandler handler) {
  ModalIdleHandler old = idleHandler();
  idleHandler() = std::move(handler);
  return old;
}

int modalDepth() { return modalLoopDepth; }

bool notifyModalIdle(HWND dialog) { return idleHandler() && idleHandler()(dialog); }

bool isMessageBox(HWND dialog) {
  auto state = dialogStateOf(dialog);
  return state && state->messageBox;
}

std::shared_ptr<DialogState> dialogStateOf(HWND dialog) {
  auto w = peekWindow(dialog);
  return w ? w->dialog : nullptr;
}

// Climbs from a control through its parents to the first window that is not a child, and returns
// that if it is a dialog. A control on a child dialog thus yields the outer dialog, not the page
// it sits on.
HWND dialogOf(HWND hwnd) {
  for (auto w = peekWindow(hwnd); w; w = (w->style & WS_CHILD) ? peekWindow(w->parent) : nullptr) {
    if (w->dialog && !(w->style & WS_CHILD)) return w->handle;
    if (!(w->style & WS_CHILD)) break;
  }
  return nullptr;
}

// MulDiv rounds to the nearest pixel: 50 units at a base of 7 are 87.5, so 88.
int dialogUnitsToPixelsX(int units, int baseUnitX) { return MulDiv(units, baseUnitX, 4); }
int dialogUnitsToPixelsY(int units, int baseUnitY) { return MulDiv(units, baseUnitY, 8); }

void moveDialogFocus(HWND dialog, HWND control) {
  if (!control) return;
  auto state = dialogStateOf(dialog);
  UINT code = static_cast<UINT>(SendMessageA(control, WM_GETDLGCODE, 0, 0));
  // The default push button follows the focus among push buttons and returns to the
  // dialog's default when the focus leaves them.
  if (state) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      UINT childCode = static_cast<UINT>(SendMessageA(child, WM_GETDLGCODE, 0, 0));
      // With OK as the default, focus on Cancel marks Cancel; moving on to an edit field marks OK
      // again. `defaultId` stays unchanged throughout, which is what makes the return possible.
      bool shouldBeDefault = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
                                 ? child == control
                                 : GetDlgCtrlID(child) == state->defaultId;
      if ((childCode & DLGC_DEFPUSHBUTTON) && !shouldBeDefault) SendMessageA(child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
      if ((childCode & DLGC_UNDEFPUSHBUTTON) && shouldBeDefault) SendMessageA(child, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
  }
  SetFocus(control);
  if (code & DLGC_HASSETSEL) SendMessageA(control, EM_SETSEL, 0, -1);
}

// Builds the dialog hidden, in a fixed order: font and base units, since all sizes depend on them,
// then the window, its state and procedure, the controls, WM_INITDIALOG, and only then showing and
// focus. Returns null if creation fails or if the procedure destroyed the dialog during
// WM_INITDIALOG.
HWND createDialogFromTemplate(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM param, bool modal) {
  ensureSystemClasses();
  auto state = std::make_shared<DialogState>();
  state->modal = modal;
  if ((t.style & DS_SETFONT) && !t.fontName.empty()) {
    LOGFONTA lf{};
    // Points become pixels at 96 to the inch, and the minus asks for character height rather than
    // cell height: 8 points give -11.
    lf.lfHeight = -MulDiv(t.pointSize, 96, 72);
    lf.lfWeight = t.weight ? t.weight : FW_NORMAL;
    lf.lfItalic = t.italic;
    lf.lfCharSet = t.charset;
    strncpy(lf.lfFaceName, t.fontName.c_str(), LF_FACESIZE - 1);
    state->font = CreateFontIndirectA(&lf);
    state->ownsFont = true;
  }
  dialogBaseUnits(state->font, state->baseUnitX, state->baseUnitY);
  auto px = [&](int units) { return dialogUnitsToPixelsX(units, state->baseUnitX); };
  auto py = [&](int units) { return dialogUnitsToPixelsY(units, state->baseUnitY); };

  // Visibility is held back so the dialog does not appear before its controls exist and
  // WM_INITDIALOG has run.
  DWORD style = t.style & ~WS_VISIBLE;
  DWORD exStyle = t.exStyle | ((t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
  if (style & WS_CHILD) style &= ~WS_POPUP;
  HMENU menu = nullptr;
  if (!t.menuName.empty() && !(style & WS_CHILD)) menu = LoadMenuA(instance, t.menuName.c_str());
  RECT frame{0, 0, px(t.cx), py(t.cy)};
  // The template gives the client size; this grows it by the border, caption and menu, which
  // leaves `frame.left` and `frame.top` zero or negative.
  AdjustWindowRectEx(&frame, style, menu != nullptr, exStyle);
  int width = frame.right - frame.left, height = frame.bottom - frame.top;
  int x = px(t.x), y = py(t.y);
  if (style & WS_CHILD) {
    // A child dialog's coordinates are in its parent's client area.
  } else if (t.style & (DS_CENTER | DS_CENTERMOUSE)) {
    RECT area;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    if (owner && IsWindowVisible(owner)) GetWindowRect(owner, &area);
    x = area.left + (area.right - area.left - width) / 2;
    y = area.top + (area.bottom - area.top - height) / 2;
  } else if (owner && !(t.style & DS_ABSALIGN)) {
    POINT origin{0, 0};
    ClientToScreen(owner, &origin);
    // Adding the negative frame edge puts the client area, not the border, at the template's
    // offset. With the owner's client at 100, `x` 20 and an edge of -3, the window starts at 117
    // and its client at 120.
    x += origin.x + frame.left;
    y += origin.y + frame.top;
  }
  if (!(style & WS_CHILD)) {
    // Keep the dialog on the work area, as Windows does.
    RECT area;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    // The left and top limits are applied last, so a dialog larger than the work area keeps its
    // top left corner visible and runs over at the right and bottom.
    x = std::max<int>(area.left, std::min<int>(x, area.right - width));
    y = std::max<int>(area.top, std::min<int>(y, area.bottom - height));
  }
  const char* className = t.className.empty() ? "#32770" : t.className.c_str();
  HWND dialog = CreateWindowExA(exStyle, className, t.caption.c_str(), style, x, y, width, height, owner,
                                (style & WS_CHILD) ? nullptr : menu, instance, reinterpret_cast<LPVOID>(param));
  if (!dialog) {
    // No window took the menu over, so it is freed here; once the window exists, destroying it
    // takes the menu along.
    if (menu) DestroyMenu(menu);
    return nullptr;
  }
  auto w = peekWindow(dialog);
  w->dialog = state;
  // A template may name a class with fewer extra bytes, and DefDlgProcA calls the procedure only
  // if there is room for all the dialog's slots.
  if (w->extraBytes.size() < DLGWINDOWEXTRA) w->extraBytes.resize(DLGWINDOWEXTRA + 2, 0);
  SetWindowLongPtrA(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));

  bool hasDefault = false;
  for (const DialogItemTemplate& item : t.items) {
    DWORD itemStyle = item.style | WS_CHILD;
    DWORD itemExStyle = item.exStyle;
    std::string itemClass = controlClassOf(item.className);
    // Dialogs give every bordered control the sunken 3-D edge in place of its line, as Windows does.
    if (itemStyle & WS_BORDER) {
      itemStyle &= ~WS_BORDER;
      itemExStyle |= WS_EX_CLIENTEDGE;
    }
    HWND control = CreateWindowExA(itemExStyle | WS_EX_NOPARENTNOTIFY, itemClass.c_str(), item.text.c_str(), itemStyle,
                                   px(item.x), py(item.y), px(item.cx), py(item.cy), dialog,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), instance, nullptr);
    if (!control) {
      // With DS_NOFAILCREATE a failed control is left out; otherwise the whole dialog goes, with
      // the controls already made.
      if (t.style & DS_NOFAILCREATE) continue;
      DestroyWindow(dialog);
      return nullptr;
    }
    if (state->font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(state->font), FALSE);
    // The first default push button in template order wins; later ones do not replace `defaultId`.
    if (!hasDefault && strcasecmp(itemClass.c_str(), "Button") == 0 && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      state->defaultId = item.id;
      hasDefault = true;
    }
  }
  if (state->font) SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(state->font), FALSE);
  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  LRESULT setFocus = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  if (!IsWindow(dialog)) return nullptr;
  if ((t.style & WS_VISIBLE) || modal) {
    // A modal dialog is shown even without WS_VISIBLE, unless WM_INITDIALOG already called
    // EndDialog; then it never flashes up.
    if (!state->ended || !modal) ShowWindow(dialog, SW_SHOWNORMAL);
  }
  // A hidden dialog keeps the control for the moment it is shown and activated.
  if (setFocus && first && IsWindow(first)) {
    if (IsWindowVisible(dialog)) moveDialogFocus(dialog, first);
    else state->lastFocus = first, state->initialFocusPending = true;
  }
  return dialog;
}

// Runs messages until EndDialog sets `ended`, the window disappears or WM_QUIT arrives, then
// restores the owner and destroys the dialog. The local `state` pointer keeps the result readable
// after the window is gone.
INT_PTR runModalLoop(HWND dialog, HWND owner, MessagePump pump) {
  auto state = dialogStateOf(dialog);
  if (!state) return -1;
  if (!pump.preTranslate) pump.preTranslate = [dialog](MSG* msg) { return IsDialogMessageA(dialog, msg) != FALSE; };
  // Both callbacks are copied out because `pump` is moved from just below.
  std::function<bool(LONG)> idle = pump.idle;
  auto preTranslate = pump.preTranslate;
  ScopedMessagePump innermost(std::move(pump));
  ++modalLoopDepth;
  bool quit = false;
  int quitCode = 0;
  while (!state->ended && IsWindow(dialog)) {
    MSG msg;
    // Only looks, removing nothing: idle work is done while the queue is empty, and GetMessageA
    // below takes the message or waits for one.
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      if (owner && !(GetWindowLongA(dialog, GWL_STYLE) & DS_NOIDLEMSG))
        SendMessageA(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(dialog));
      if (idle)
        for (LONG count = 0; count < 16 && !state->ended && idle(count); ++count) {
        }
      if (state->ended) break;
      if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) continue;
      if (notifyModalIdle(dialog)) continue;
      if (state->ended || !IsWindow(dialog)) break;
    }
    // Zero means WM_QUIT, which is now consumed. It is posted again after the cleanup so that the
    // loop outside this one ends too.
    if (!GetMessageA(&msg, nullptr, 0, 0)) {
      quit = true;
      quitCode = static_cast<int>(msg.wParam);
      break;
    }
    if (!preTranslate(&msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  --modalLoopDepth;
  // -1 also covers a dialog destroyed without EndDialog and a loop ended by WM_QUIT.
  INT_PTR result = state->ended ? state->result : -1;
  // Needed for those endings too, as only EndDialog would have enabled the owner earlier. It comes
  // before DestroyWindow because a disabled window cannot take over the activation.
  if (owner && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  if (owner && IsWindow(owner) && IsWindowVisible(owner)) SetActiveWindow(owner);
  if (quit) PostQuitMessage(quitCode);
  return result;
}

}  // namespace win32

using namespace win32;

LRESULT DefDlgProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = peekWindow(hwnd);
  if (!w) return 0;
  // This copy keeps the state alive if the procedure destroys the window during the call.
  std::shared_ptr<DialogState> state = w->dialog;
  DLGPROC proc = w->extraBytes.size() >= DLGWINDOWEXTRA ? reinterpret_cast<DLGPROC>(GetWindowLongPtrA(hwnd, DWLP_DLGPROC)) : nullptr;
  if (proc) {
    // Cleared so that a result left by an earlier message is not returned for this one.
    SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 0);
    INT_PTR handled = CallWindowProcA(reinterpret_cast<WNDPROC>(proc), hwnd, message, wParam, lParam);
    if (!IsWindow(hwnd)) return handled;
    if (handled) {
      // For these messages the procedure's return value is itself the answer, such as a brush for
      // WM_CTLCOLORSTATIC. For the rest it only means "handled", and the answer is what the
      // procedure stored in DWLP_MSGRESULT.
      switch (message) {
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
        case WM_INITDIALOG:
        case WM_QUERYDRAGICON:
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
          return handled;
        default:
          return GetWindowLongPtrA(hwnd, DWLP_MSGRESULT);
      }
    }
    if (message == WM_INITDIALOG) return 0;
  }
  return dialogDefault(hwnd, message, wParam, lParam, state.get());
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND owner, DLGPROC proc, LPARAM param) {
  if (!dialogTemplate) return -1;
  if (owner) {
    if (!IsWindow(owner)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return -1;
    }
    // A control passed as owner is replaced by its top-level window, so that the whole window is
    // blocked and not just the control.
    owner = topLevelOf(owner);
  }
  // An owner that was already disabled, perhaps by an outer dialog, is left so: the loop then gets
  // null and does not enable it on leaving.
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  HWND dialog = createDialogFromTemplate(instance, *dialogTemplate, owner, proc, param, true);
  if (!dialog) {
    if (ownerWasEnabled) EnableWindow(owner, TRUE);
    return -1;
  }
  // Set only after WM_INITDIALOG has run, so an EndDialog called from there finds no owner to
  // enable; runModalLoop does it in that case.
  if (ownerWasEnabled) dialogStateOf(dialog)->reenableOwner = owner;
  return runModalLoop(dialog, ownerWasEnabled ? owner : nullptr);
}

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
  const DialogTemplate* t = findDialogTemplate(instance, templateName);
  if (!t) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return -1;
  }
  return DialogBoxIndirectParamA(instance, t, owner, proc, param);
}

HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND owner, DLGPROC proc, LPARAM param) {
  if (!dialogTemplate) return nullptr;
  return createDialogFromTemplate(instance, *dialogTemplate, owner, proc, param, false);
}

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
  const DialogTemplate* t = findDialogTemplate(instance, templateName);
  if (!t) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return CreateDialogIndirectParamA(instance, t, owner, proc, param);
}

// Only marks the dialog as ended, so the handler that calls it runs on with the window still
// alive, and the modal loop stops at its next test. A second call before that replaces the result.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  auto state = dialogStateOf(dialog);
  if (!state) return win32::fail(ERROR_INVALID_WINDOW_HANDLE);
  state->ended = true;
  state->result = result;
  if (state->modal) {
    // The owner comes back before the dialog goes, so that activation returns to it.
    if (state->reenableOwner && IsWindow(state->reenableOwner)) EnableWindow(state->reenableOwner, TRUE);
    ShowWindow(dialog, SW_HIDE);
  }
  return TRUE;
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
  auto state = dialogStateOf(dialog);
  if (!state || !rect) return FALSE;
  // Each edge is rounded by itself: at a horizontal base of 7, a left of 4 becomes 7 and a right
  // of 54 becomes 95.
  rect->left = dialogUnitsToPixelsX(rect->left, state->baseUnitX);
  rect->right = dialogUnitsToPixelsX(rect->right, state->baseUnitX);
  rect->top = dialogUnitsToPixelsY(rect->top, state->baseUnitY);
  rect->bottom = dialogUnitsToPixelsY(rect->bottom, state->baseUnitY);
  return TRUE;
}

LONG GetDialogBaseUnits(void) { return MAKELONG(8, 16); }
