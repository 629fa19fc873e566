// Inside the dialog manager: what a dialog window keeps beside its window record.
#pragma once

#include "user_display.h"
#include "user_window.h"

namespace win32 {

struct DialogState {
  bool modal = false;
  bool ended = false;
  INT_PTR result = 0;
  HFONT font = nullptr;
  bool ownsFont = false;
  int baseUnitX = 8;
  int baseUnitY = 16;
  int defaultId = IDOK;
  HWND lastFocus = nullptr;
  // The first focus of a dialog created hidden waits for its showing, and then selects the
  // text of an edit as any focus the dialog manager gives does.
  bool initialFocusPending = false;
  bool messageBox = false;
  HWND reenableOwner = nullptr;  // the owner a modal run disabled
  ~DialogState() {
    if (ownsFont && font) DeleteObject(font);
  }
};

std::shared_ptr<DialogState> dialogStateOf(HWND dialog);
// The top-level dialog that a window belongs to, or NULL.
HWND dialogOf(HWND hwnd);
// Creates a dialog (modal or modeless) from a template; NULL when it fails.
HWND createDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialogTemplate, HWND owner, DLGPROC proc,
                              LPARAM param, bool modal);
// Runs the modal loop of a created dialog and destroys it; returns the EndDialog result.
// The modal loop of a dialog until EndDialog. `pump` says how the loop pre-translates messages
// (IsDialogMessage when empty) and what it does when idle (besides WM_ENTERIDLE to the owner);
// it is the innermost pump while the loop runs.
INT_PTR runModalLoop(HWND dialog, HWND owner, MessagePump pump = {});
// Gives a control the focus as the dialog manager does (selects an edit's text, moves the
// default push button).
void moveDialogFocus(HWND dialog, HWND control);
// The base units of a dialog whose template font is `font` (the system font when null).
void dialogBaseUnits(HFONT font, int& x, int& y);
// Dialog units to pixels through the template font's base units.
int dialogUnitsToPixelsX(int units, int baseUnitX);
int dialogUnitsToPixelsY(int units, int baseUnitY);

}  // namespace win32
