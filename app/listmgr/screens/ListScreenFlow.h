// How the export and import screens hand the list window on: the next screen is made in the
// same frame, set up by the caller, then shown in place of the current one; or the window goes
// back to where the operation started (the finish screen when it was opened from there, the
// list's main screen otherwise).
#pragma once


#include "afxwin.h"

// The next screen made in current's frame for its document; not yet updated or shown. Null when
// it could not be made.
CView* CreateListScreen(CView* current, CRuntimeClass* target);
// Runs next's initial update, makes it the active view and destroys current.
void ShowListScreen(CView* current, CView* next);
// Removes a screen that was made but is not to be shown.
void DiscardListScreen(CView* next);
// Back to the finish screen (when returnToFinish is set and the program has one) or to the
// list's main screen.
CView* ReturnToListOrFinish(CView* current, bool returnToFinish);
