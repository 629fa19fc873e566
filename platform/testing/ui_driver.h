// The test driver for screens: find a window, act on it as a user would (click, type,
// choose, press keys), answer the next modal dialog or message box, run the message queue
// until it is idle, and render a window to a PNG file.
//
// A driver lives for one test. While it lives, every modal loop that runs dry hands its dialog
// to the next queued answer; a dialog nobody expected fails the test and is cancelled, so a
// test never hangs on a box it did not foresee. A menu that is open with nothing left for the
// test to do in it fails the test the same way and closes.
//
// Actions go through the window layer's input routing only, as a user's do: a click is a press
// and release at a screen point (a control's centre, or a point given), which lands on whatever
// window is there (a radio button inside a group box, a list box's scroll bar, a caption's close
// box); a key is a key with its scan code, and text is typed key by key. Then the queue runs
// until idle through the program's own pump (PreTranslateMessage, accelerators,
// IsDialogMessage, the application's OnIdle), or the innermost modal loop's.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "windows.h"

namespace uitest {

struct DialogInfo {
  HWND dialog = nullptr;
  bool messageBox = false;
  std::string caption;
  std::string text;                  // a message box's message; empty for other dialogs
  std::vector<std::string> buttons;  // push-button texts in tab order, as written ("&Yes")
};

class Driver {
 public:
  Driver();
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Finding windows among the descendants of `parent` (NULL: all top-level windows).
  HWND find(HWND parent, int id) const;
  HWND findByText(HWND parent, const std::string& text) const;  // "&OK" and "OK" both find "&OK"
  HWND findByClass(HWND parent, const std::string& className, int index = 0) const;
  static DialogInfo describe(HWND dialog);

  // Acting. Each returns false, changing nothing, when a user could not do it (the window is
  // hidden or disabled, the item does not exist).
  bool click(HWND window);
  bool doubleClick(HWND window);
  bool rightClick(HWND window);
  // A click at a point of a window's client area, or at a point of the screen.
  bool clickAt(HWND window, POINT client);
  void clickAtScreen(POINT screen, bool rightButton = false);
  // Gives the edit the focus as Tab would (selecting its text) and types the Windows-1252 text
  // key by key: characters without a key of their own arrive as a desktop sends them.
  bool type(HWND edit, const std::string& text);
  // The same keys as type(), as a fast typist gives them: every key is in the input queue before
  // the first is read; then the queue runs until idle. "\r" in the text is Enter.
  bool typeAhead(HWND edit, const std::string& text);
  // Chooses an item of a list box or combo box by index or by its text.
  bool choose(HWND listOrCombo, int index);
  bool choose(HWND listOrCombo, const std::string& text);
  // Presses the left button at one point of a window's client area, moves to the other with the
  // button held and releases it there, as a user drags (a selection, a divider).
  bool drag(HWND window, POINT from, POINT to);
  // Moves the mouse over a point of a window's client area, or of the screen.
  bool moveMouse(HWND window, POINT client);
  void moveMouseAtScreen(POINT screen);
  // Turns the wheel over a window by notches (positive: away from the user).
  void turnWheel(HWND window, int notches);
  // Presses and releases a key, with modifiers held, where the keyboard input goes.
  void pressKey(UINT virtualKey, bool shift = false, bool control = false, bool alt = false);

  // Menus. An action queued here runs the next time an open menu waits for the user; it acts
  // as any other (keys, clicks), and the menu's own loop takes what it does.
  void whileMenuOpen(std::function<void(Driver&)> action);
  // Opens a window's menu bar by a click on a title ("&File" or "File").
  bool openMenu(HWND window, const std::string& title);
  // Chooses an item of a window's menu bar by its path ("&Database/&Browse...") with clicks;
  // false, with the menu closed, when an item is missing or greyed.
  bool chooseMenu(HWND window, const std::string& path);
  // The innermost menu that is open (NULL when none is), for an action queued by whileMenuOpen.
  HMENU innermostOpenMenu() const;

  // Answers: the next modal dialog (or message box) that waits for the user goes to the
  // oldest queued answer. A message-box answer returns the id of the button to press.
  void answerNextDialog(std::function<void(Driver&, const DialogInfo&)> answer);
  void answerNextMessageBox(std::function<int(const DialogInfo&)> answer);
  // The next tracked popup menu (TrackPopupMenu) gets a click on the item whose command the
  // answer names (0: the menu is closed with Escape).
  void answerNextPopupMenu(std::function<UINT(HMENU menu)> answer);
  size_t pendingAnswers() const { return answers_.size() + menuActions_.size(); }
  // A standing answer takes every dialog or message box that no queued answer waits for, until
  // it is set to nothing: for a walk over commands whose screens the test cannot foresee one by
  // one. Queued answers still go first.
  void answerEveryDialog(std::function<void(Driver&, const DialogInfo&)> answer);

  // Dispatches until nothing is waiting; more than `cap` messages fail the test (a runaway
  // chain of posted messages). Returns the number dispatched.
  int runUntilIdle(int cap = 20000);

  bool renderToPng(HWND window, const std::string& path);

 private:
  struct Answer {
    bool messageBox;
    std::function<void(Driver&, const DialogInfo&)> dialogAnswer;
    std::function<int(const DialogInfo&)> boxAnswer;
  };
  struct MenuAction {
    int choice;  // the chooseMenu call it belongs to, 0 for none
    std::function<void(Driver&)> action;
  };
  bool onModalIdle(HWND dialog);
  bool onMenuIdle();
  bool clickAt(HWND window, POINT client, bool twice, bool rightButton);
  void press(POINT screen, bool rightButton, bool down);
  // A key goes into the input queue; `read` runs the queue until idle after it.
  void key(UINT virtualKey, bool down, bool read = true);
  void pressKeyWith(UINT virtualKey, bool shift, bool control, bool alt, bool read);
  bool typeKeys(HWND edit, const std::string& text, bool readEachKey);

  std::deque<Answer> answers_;
  std::set<HWND> answered_;
  std::deque<MenuAction> menuActions_;
  int choices_ = 0;
  // The driver's own clock for presses: separate clicks are far apart, a double click's close.
  DWORD clock_ = 0;
  std::function<void(Driver&, const DialogInfo&)> standingAnswer_;
  std::function<bool(HWND)> previous_;
  std::function<bool(HWND)> previousMenu_;
};

// Writes at `path` a stand-in for the desktop's opener that appends its arguments, one a line,
// to "<path>.args", and names it in VANTREL_OPENER, so a test sees what the program would open.
void installRecordingOpener(const std::string& path);

}  // namespace uitest
