// The Tab key in the program's dialogs while a process screen runs: the process screens pump
// messages themselves, so a dialog opened from one would not see Tab as a dialog key. The
// dialog bases look at a plain Tab press first and move the focus themselves.
#pragma once

#include "afxwin.h"

// True (the focus moved) when the message is a single Tab press (word parameter 9, long
// parameter 0x000F0001, whatever its message number), a process screen is the active view of
// the active list window or of one after it, and the dialog has a control to move to.
bool MoveFocusOnProcessTab(CWnd& dialog, const MSG& message);
