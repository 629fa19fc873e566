// Swapping one list-manager screen for the next inside the list window: the next screen is made
// in the same frame for the same document, gets its parameters, then its initial update, and
// becomes the active view; the current screen's window goes (and with it the current screen).
#pragma once

#include <functional>

#include "afxwin.h"

// `prepare` hands the new screen its parameters before its initial update. Returns the new
// screen, or null (the current one stays) when it could not be made.
CView* SwapListScreen(CView* current, CRuntimeClass* target, const std::function<void(CView*)>& prepare);
