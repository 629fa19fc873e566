// How one screen gives way to the next inside a frame, the same for the services frame's
// screens and a list window's: the next screen is made in the current one's frame for the same
// document as its first pane, `before` runs before its initial update and `after` after it, it
// becomes the active view, and the current screen's window goes (the framework deletes the
// view). A screen fits its frame to its form: the frame's layout is recomputed, the frame is
// sized to the form (exactly, then shrinking only) and centred in the main window.
#pragma once

#include "afxwin.h"

// The new screen, or null when it could not be made (the current one then stays).
CView* SwapScreenInFrame(CView* current, CRuntimeClass* target, void (*before)(CView*) = nullptr,
                         void (*after)(CView*) = nullptr);
// Makes a screen of `target` in an empty frame as its first pane, for no document, with the
// same two steps; the new screen, or null.
CView* CreateScreenInFrame(CFrameWnd* frame, CRuntimeClass* target, void (*before)(CView*) = nullptr);
void FitFrameToForm(CScrollView* form);
