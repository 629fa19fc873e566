// ListScreenHost: the list window as the list manager's screens see it. The screens replace
// one another inside the window, go back to the window's main screen, answer a close request
// and open help pages; the window that does these lives above them, in the shell, which
// installs its host at start-up. Until then no screen can be shown, so asking for the host
// before that is a fault of the program's set-up.
#pragma once

#include "afxwin.h"

class ListDocument;

class ListScreenHost {
 public:
  virtual ~ListScreenHost() = default;

  // The new screen is made in current's frame for the same document, `before` runs before its
  // initial update, `after` after it, it becomes the active view and current's window goes.
  // Returns the new screen (null when it could not be made; current stays).
  virtual CView* SwapScreen(CView* current, CRuntimeClass* target, void (*before)(CView*), void (*after)(CView*)) = 0;
  // The run-time class of the list window's main screen.
  virtual CRuntimeClass* MainScreen() = 0;
  // Opens the help page of that name in the user's browser.
  virtual void OpenHelpPage(const char* page) = 0;
  // A secondary screen of document's list (null: of no list) became the active view: the
  // list's Database, Process and Results commands go off while it is shown.
  virtual void NoteSecondaryScreen(ListDocument* document) = 0;
  // True once after a close request on screen's list window was turned into a return to the
  // main screen.
  virtual bool TakeCloseRequest(CView* screen) = 0;

  static void Install(ListScreenHost* host);
  static ListScreenHost& Installed();
};

// The installed host's operations, as the screens call them.
CView* SwapScreen(CView* current, CRuntimeClass* target, void (*before)(CView*) = nullptr,
                  void (*after)(CView*) = nullptr);
CRuntimeClass* MainListScreen();
void OpenHelpPage(const char* page);
bool TakeCloseRequest(CView* screen);
