// MessageBoxA as a dialog of the layer: a template built for the text and the buttons the
// style asks for, run modally like any other dialog, so that the test driver answers it.
#include <algorithm>
#include <cstring>

#include "dialog_state.h"
#include "user_display.h"

namespace {

// Builds a message box out of ordinary dialog parts and runs it modally. MessageBoxA measures the
// text with the font the dialog will use, lays out icon, text and a centred button row in pixels,
// converts these to dialog units and fills a template. The style word travels twice: MessageBoxA
// reads it for the layout, and messageBoxProc gets it again as the WM_INITDIALOG parameter to pick
// the default button. Both call buttonsFor, so the index chosen there matches the buttons in the
// template. The id given to EndDialog becomes the return value.
struct ButtonChoice {
  int id;
  const char* text;
};

// The order matters twice: it is the left-to-right order on screen and the order the
// default-button index counts in. MB_OK and unlisted types share the single OK button.
std::vector<ButtonChoice> buttonsFor(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    case MB_CANCELTRYCONTINUE: return {{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "&Try Again"}, {IDCONTINUE, "&Continue"}};
    default: return {{IDOK, "OK"}};
  }
}

// A null result means no icon: no icon item is added and the text starts at the left margin.
const char* iconFor(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return "#32513";
    case MB_ICONQUESTION: return "#32514";
    case MB_ICONEXCLAMATION: return "#32515";
    case MB_ICONASTERISK: return "#32516";
    default: return nullptr;
  }
}

INT_PTR CALLBACK messageBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      UINT type = static_cast<UINT>(lParam);
      win32::dialogStateOf(dialog)->messageBox = true;
      auto buttons = buttonsFor(type);
      // MB_DEFBUTTON2 is 0x100, which shifts down to index 1. The index is held to the last
      // button, so MB_DEFBUTTON3 on a box with only OK gives 0 instead of running past the list.
      size_t chosen = std::min<size_t>((type & MB_DEFMASK) >> 8, buttons.size() - 1);
      HWND button = GetDlgItem(dialog, buttons[chosen].id);
      SendMessageA(dialog, DM_SETDEFID, buttons[chosen].id, 0);
      win32::moveDialogFocus(dialog, button);
      // FALSE tells the dialog code that the focus is already placed; TRUE would let it choose a
      // control itself.
      return FALSE;
    }
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      // A Yes/No or Abort/Retry/Ignore box swallows this command and stays open, since neither has
      // a button that means cancel.
      if (id == IDCANCEL && !GetDlgItem(dialog, IDCANCEL)) {
        // Escape answers a box without Cancel only when its one button is OK.
        if (GetDlgItem(dialog, IDOK) && !GetDlgItem(dialog, IDNO) && !GetDlgItem(dialog, IDRETRY)) EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (GetDlgItem(dialog, id)) EndDialog(dialog, id);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  using namespace win32;
  std::string message = text ? text : "";
  // Measured in the font the box draws with, and laid out in its dialog units, rounded up so
  // that nothing comes out smaller than measured.
  constexpr int kPointSize = 8;
  LOGFONTA lf{};
  // A negative height asks for character height without internal leading. Here 8 * 96 / 72 is
  // 10.67, rounded by MulDiv to 11, so lfHeight is -11.
  lf.lfHeight = -MulDiv(kPointSize, 96, 72);
  strcpy(lf.lfFaceName, "MS Sans Serif");
  HFONT font = CreateFontIndirectA(&lf);
  int baseX = 0, baseY = 0;
  dialogBaseUnits(font, baseX, baseY);
  // Both conversions divide by the base units, so dialogBaseUnits has to fill them in first. With
  // a baseX of 6, 75 pixels give 305 / 6 = 50 units, and 76 pixels give 309 / 6 = 51.
  auto dluX = [baseX](int px) { return (px * 4 + baseX - 1) / baseX; };
  auto dluY = [baseY](int px) { return (px * 8 + baseY - 1) / baseY; };
  HDC hdc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(hdc, font);
  // Lines as written when they fit in 420 pixels, else wrapped at that width.
  RECT measure{0, 0, 0, 0};
  DrawTextA(hdc, message.c_str(), -1, &measure, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  if (measure.right > 420) {
    measure = RECT{0, 0, 420, 0};
    DrawTextA(hdc, message.c_str(), -1, &measure, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  }
  // The font must be out of the device context before DeleteObject, because GDI does not delete a
  // selected font properly.
  SelectObject(hdc, old);
  DeleteDC(hdc);
  DeleteObject(font);

  auto buttons = buttonsFor(type);
  const char* icon = iconFor(type);
  int iconWidth = icon ? GetSystemMetrics(SM_CXICON) + 12 : 0;
  int textWidth = std::max<int>(measure.right, 60), textHeight = std::max<int>(measure.bottom, icon ? GetSystemMetrics(SM_CYICON) : 13);
  int buttonWidth = 75, buttonHeight = 23, gap = 6;
  // Three buttons take 3 * 75 + 2 * 6 = 237 pixels, so the client area is at least 261 wide even
  // for a very short text.
  int buttonsWidth = static_cast<int>(buttons.size()) * buttonWidth + (static_cast<int>(buttons.size()) - 1) * gap;
  int clientWidth = std::max(12 + iconWidth + textWidth + 12, buttonsWidth + 24);
  int clientHeight = 12 + textHeight + 16 + buttonHeight + 12;

  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT | DS_NOIDLEMSG;
  t.caption = caption ? caption : "Error";
  t.fontName = "MS Sans Serif";
  t.pointSize = kPointSize;
  t.cx = static_cast<short>(dluX(clientWidth));
  t.cy = static_cast<short>(dluY(clientHeight));
  if (icon) t.items.push_back(DialogItemTemplate{"Static", icon, 20, WS_CHILD | WS_VISIBLE | SS_ICON, 0,
                                                 static_cast<short>(dluX(12)), static_cast<short>(dluY(12)),
                                                 static_cast<short>(dluX(GetSystemMetrics(SM_CXICON))),
                                                 static_cast<short>(dluY(GetSystemMetrics(SM_CYICON))), 0});
  // SS_NOPREFIX matches the DT_NOPREFIX used in measuring, so an ampersand in the message is shown
  // as written. The added 2 and 1 pixels leave slack over the measured size.
  t.items.push_back(DialogItemTemplate{"Static", message, kMessageBoxTextId, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0,
                                       static_cast<short>(dluX(12 + iconWidth)), static_cast<short>(dluY(12)),
                                       static_cast<short>(dluX(textWidth + 2)), static_cast<short>(dluY(textHeight + 1)), 0});
  int x = (clientWidth - buttonsWidth) / 2;
  for (const ButtonChoice& b : buttons) {
    t.items.push_back(DialogItemTemplate{"Button", b.text, b.id, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0,
                                         static_cast<short>(dluX(x)), static_cast<short>(dluY(clientHeight - 12 - buttonHeight)),
                                         static_cast<short>(dluX(buttonWidth)), static_cast<short>(dluY(buttonHeight)), 0});
    x += buttonWidth + gap;
  }
  // Dialog failure can come back as -1, while MessageBox callers expect 0 for failure, so negative
  // results are folded into 0.
  INT_PTR result = DialogBoxIndirectParamA(nullptr, &t, owner, messageBoxProc, static_cast<LPARAM>(type));
  return result < 0 ? 0 : static_cast<int>(result);
}
