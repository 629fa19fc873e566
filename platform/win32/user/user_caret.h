// Inside the window manager: where the owner of the caret paints it (see caret.cpp).
#pragma once

#include "winuser.h"

namespace win32 {

// True, with the caret's rectangle in the window's client coordinates, when the caret belongs to
// the window and is shown and lit now.
bool caretToPaint(HWND hwnd, RECT* rect);

}  // namespace win32
