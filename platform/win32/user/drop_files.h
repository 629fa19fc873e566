// Files dropped on a window (the drop part of shellapi.h): WM_DROPFILES carries an HDROP that
// DragQueryFileA reads and DragFinish frees. A display backend makes the HDROP (headless,
// nothing drops files).
#pragma once

#include <string>
#include <vector>

#include "winuser.h"

#define WM_DROPFILES 0x0233

typedef HANDLE HDROP;

UINT DragQueryFileA(HDROP drop, UINT index, LPSTR file, UINT size);
BOOL DragQueryPoint(HDROP drop, LPPOINT point);
void DragFinish(HDROP drop);
void DragAcceptFiles(HWND hwnd, BOOL accept);

namespace win32 {
// A drop of these paths (Windows-1252) at a point in the target's client coordinates.
HDROP makeDropFiles(const std::vector<std::string>& paths, POINT point);
}  // namespace win32
