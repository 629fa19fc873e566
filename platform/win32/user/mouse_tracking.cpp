// TrackMouseEvent with TME_LEAVE: a window asks to hear when the mouse leaves its client area,
// and gets one WM_MOUSELEAVE when a later move lands elsewhere (or on its non-client area). The
// routing tells this file where each move lands while a window is waiting. Hover tracking
// (TME_HOVER) and the non-client variant are not done.
#include "user_input.h"
#include "user_window.h"

namespace win32 {
namespace {

HWND& leaveWatcher() {
  static thread_local HWND watcher = nullptr;
  return watcher;
}

}  // namespace

bool mouseLeaveTracked() { return leaveWatcher() != nullptr; }

void noteMouseOver(HWND hwnd, LRESULT hit) {
  HWND& watcher = leaveWatcher();
  if (!watcher || (hwnd == watcher && hit == HTCLIENT)) return;
  HWND left = watcher;
  watcher = nullptr;
  if (IsWindow(left)) PostMessageA(left, WM_MOUSELEAVE, 0, 0);
}

}  // namespace win32

using namespace win32;

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track) {
  if (!track || track->cbSize < sizeof(TRACKMOUSEEVENT)) return FALSE;
  if (track->dwFlags & TME_QUERY) {
    track->dwFlags = leaveWatcher() ? TME_LEAVE : 0;
    track->hwndTrack = leaveWatcher();
    return TRUE;
  }
  if (!(track->dwFlags & TME_LEAVE)) return TRUE;
  if (track->dwFlags & TME_CANCEL) {
    if (leaveWatcher() == track->hwndTrack) leaveWatcher() = nullptr;
    return TRUE;
  }
  if (!IsWindow(track->hwndTrack)) return FALSE;
  leaveWatcher() = track->hwndTrack;
  return TRUE;
}
