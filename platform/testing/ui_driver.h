// The test driver for screens: find a window, act on it as a user would (click, type,
// choose, press keys), answer the next modal dialog or message box, run the message queue
// until it is idle, and render a window to a PNG file.
//
// A driver lives for one test. While it lives, every modal loop that runs dry hands its dialog
// to the next queued answer; a dialog nobody expected fails the test and is cancelled, so a
// test never hangs on a box it did not foresee. Actions deliver what a real user's action
// delivers (a click is a mouse-button press and release at the control's centre, so the
// control takes the focus, auto buttons change state and BN_CLICKED follows) and then run the
// queue until idle.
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
  // Gives the edit the focus as Tab would (selecting its text) and types the characters.
  bool type(HWND edit, const std::string& text);
  // Chooses an item of a list box or combo box by index or by its text.
  bool choose(HWND listOrCombo, int index);
  bool choose(HWND listOrCombo, const std::string& text);
  // Moves the mouse over a point of a window's client area (WM_SETCURSOR, then WM_MOUSEMOVE
  // to the window, or to the window that has captured the mouse).
  bool moveMouse(HWND window, POINT client);
  // Presses and releases a key on the window that has the focus, with modifiers held.
  void pressKey(UINT virtualKey, bool shift = false, bool control = false, bool alt = false);

  // Answers: the next modal dialog (or message box) that waits for the user goes to the
  // oldest queued answer. A message-box answer returns the id of the button to press.
  void answerNextDialog(std::function<void(Driver&, const DialogInfo&)> answer);
  void answerNextMessageBox(std::function<int(const DialogInfo&)> answer);
  // The next tracked popup menu returns the command the answer chooses (0: dismissed).
  void answerNextPopupMenu(std::function<UINT(HMENU menu)> answer);
  size_t pendingAnswers() const { return answers_.size() + menuAnswers_.size(); }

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
  bool onModalIdle(HWND dialog);
  bool clickAt(HWND window, POINT client, bool twice);

  std::deque<Answer> answers_;
  std::set<HWND> answered_;
  // Mouse messages go to the window that has captured the mouse, in its coordinates.
  void postMouse(HWND window, UINT message, WPARAM keys, POINT client);

  std::deque<std::function<UINT(HMENU)>> menuAnswers_;
  std::function<bool(HWND)> previous_;
  std::function<UINT(HMENU, HWND)> previousMenu_;
};

}  // namespace uitest
