// Inside the window manager: calling the thread's CBT hooks.
#pragma once

#include "winuser.h"

namespace win32 {

// The result of the newest hook (which passes on to older ones itself); 0 without hooks.
LRESULT callCbtHooks(int code, WPARAM wParam, LPARAM lParam);

}  // namespace win32
