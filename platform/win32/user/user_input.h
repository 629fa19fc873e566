// Input routing: how a mouse event at a screen point or a key press becomes the messages a
// window system sends. A display backend and the test driver both feed input here, so a test
// that clicks at a point sees what a user's click does.
//
// Mouse: the window under the point is found by WM_NCHITTEST from the topmost window down
// (HTTRANSPARENT passes the point to the windows beneath, disabled windows take nothing), unless
// a window has captured the mouse. The window is asked WM_SETCURSOR and, on a button press,
// WM_MOUSEACTIVATE; then the client or non-client message is queued as input, a double click for
// classes with CS_DBLCLKS. A window that tracks its non-client area (a close box being pressed, a
// scroll bar's thumb being dragged) keeps the mouse until the button is released.
//
// Keys: queued as input for the window that has the focus when the key is read (the active window,
// as system keys, when nothing has the focus), with the PC scan code, the extended bit, the repeat
// count and the previous-state bit in lParam; keys pressed with Alt, and F10, are system keys.
// TranslateMessage turns them into Windows-1252 characters, posted, so that each is read before
// the input still waiting (user_message_queue.h). Mouse input is addressed as it is fed.
#pragma once

#include <string>

#include "timeapi.h"
#include "winuser.h"

namespace win32 {

enum class MouseButton { left, right, middle };

void mouseMove(POINT screen);
// `time` (milliseconds) tells two presses apart from a double click.
void mouseButton(MouseButton button, bool down, POINT screen, DWORD time = GetTickCount());
// One notch is WHEEL_DELTA; positive turns away from the user.
void mouseWheel(int delta, POINT screen);

// A key by its virtual-key code; scan code 0 takes the key's PC scan code.
void keyEvent(UINT virtualKey, bool down, UINT scanCode = 0, bool extended = false);
// A key press as a desktop's input method reports it, with the Windows-1252 characters it typed
// (empty for none: a dead key, a key that types nothing): TranslateMessage posts those for this
// key down in place of the US layout's.
void keyPressWithText(UINT virtualKey, UINT scanCode, bool extended, const std::string& text1252);
// A key as a desktop reports it, by keysym (X11 numbering: Latin-1 keysyms are their code points,
// 0x01000000 + U for other characters, 0xFFxx for function keys). Keys with a virtual key go as
// that key; any other character as VK_PACKET carrying its Windows-1252 byte. False when the
// keysym means nothing here (a character Windows-1252 lacks).
bool keysymEvent(unsigned keysym, bool down);
// The virtual key, PC scan code and extended bit of a keysym; false when it has none.
bool keyOfKeysym(unsigned keysym, UINT* virtualKey, UINT* scanCode, bool* extended);
UINT scanCodeOfKey(UINT virtualKey, bool* extended = nullptr);
// Whether a key is held down now (as fed, ahead of the messages still queued).
bool keyHeld(UINT virtualKey);

// TrackMouseEvent's leave notice: whether a window waits for it, and where a move landed.
bool mouseLeaveTracked();
void noteMouseOver(HWND hwnd, LRESULT hit);

// The window a screen point belongs to and its hit-test code; NULL for none.
HWND windowAtPoint(POINT screen, LRESULT* hit);

// For the default window procedure: a press in the non-client area (close box, scroll bar) keeps
// the mouse for `hwnd` until the button is released; the later moves and the release arrive as
// WM_NCMOUSEMOVE and WM_NCLBUTTONUP whatever lies under the mouse.
void trackNonClient(HWND hwnd, LRESULT hit);
void endNonClientTracking();
HWND nonClientTracker(LRESULT* hit);

}  // namespace win32
