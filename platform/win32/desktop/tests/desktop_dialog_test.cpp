// Dialogs on a real X server: filled in by mouse and keyboard, their combo lists, and the owner
// a modal dialog disables.

#include "x11_desktop_fixture.h"

namespace {

using namespace desktop_test;

// Opens modal dialogs on a private X server and checks how they take input, where their combo list
// drops, and what happens to the owner behind them. In each test one step of the script opens the
// Person dialog and blocks in DialogBoxParamA, so the steps after it run from inside the dialog's
// own message loop, and one of them has to close the dialog before play() can return. Results are
// gathered in locals and checked once the script is over. Where the X side matters, the tests read
// or change it through observer_, a connection separate from the program's.
class X11DesktopIntl : public X11Desktop {
  std::string layout() const override { return "-layout us -variant intl"; }
};

TEST_F(X11DesktopIntl, ADialogIsFilledInByMouseAndKeyboardWithADeadKeyAndTheEuro) {
  Person person;
  INT_PTR result = 0;
  ASSERT_TRUE(play({
      [&] {
        // The call returns only when the dialog is closed, so result is set after the last step's
        // Return key has been handled. The empty string that follows starts no command.
        result = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_PERSON), nullptr, personProc, reinterpret_cast<LPARAM>(&person));
        return std::string();
      },
      pause(300),
      [] { return clickAt(centreOf(GetDlgItem(findDialog("Person"), IDC_NAME))); },
      [] { return xdotool("type --delay 20 'Jo Smith'"); },
      // An acute accent by its dead key, then e; the euro sign by AltGr.
      [] { return xdotool("key --delay 20 space dead_acute e EuroSign"); },
      [] { return clickAt(centreOf(GetDlgItem(findDialog("Person"), IDC_TITLE_DR))); },
      [] { return xdotool("key Return"); },
  }));
  EXPECT_EQ(result, IDOK);
  // The name is in Windows-1252: after the typed space comes \xE9, the composed e with acute, and
  // \x80, the euro sign.
  EXPECT_EQ(person.name, "Jo Smith \xE9\x80");
  EXPECT_EQ(person.title, IDC_TITLE_DR);
}

TEST_F(X11Desktop, AComboListDropsUnderItsBoxAndChoosesByClick) {
  Person person;
  INT_PTR result = 0;
  RECT box{}, list{};
  ASSERT_TRUE(play({
      [&] {
        result = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_PERSON), nullptr, personProc, reinterpret_cast<LPARAM>(&person));
        return std::string();
      },
      pause(300),
      [&] {
        HWND combo = GetDlgItem(findDialog("Person"), IDC_STATE);
        GetWindowRect(combo, &box);
        // Five pixels in from the right edge at mid height, where the box has its drop button.
        return clickAt(POINT{box.right - 5, (box.top + box.bottom) / 2});
      },
      pause(300),
      [&] {
        HWND dropped = FindWindowA("ComboLBox", nullptr);
        // The shell command false does nothing; list then stays all zero, and the position checks
        // after the script fail instead of a click landing at random.
        if (!dropped || !IsWindowVisible(dropped)) return std::string("false");
        GetWindowRect(dropped, &list);
        // The second item, a row's height under the first.
        HWND combo = GetDlgItem(findDialog("Person"), IDC_STATE);
        int row = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0));
        // The middle of the second row: with rows of 16 pixels, y is 16 + 8 = 24. Only y is a
        // client coordinate. The x is already a screen one, so what ClientToScreen makes of it is
        // overwritten below.
        POINT second{list.left + 20, row + row / 2};
        ClientToScreen(dropped, &second);
        second.x = list.left + 20;
        return clickAt(second);
      },
      pause(200),
      [] { return xdotool("key Return"); },
  }));
  EXPECT_EQ(list.top, box.bottom);
  EXPECT_EQ(list.left, box.left);
  EXPECT_EQ(result, IDOK);
  // personProc adds Iowa, Kansas and Maine, so index 1 is Kansas; -1 would mean no choice.
  EXPECT_EQ(person.state, 1);
}

TEST_F(X11Desktop, AClickOnTheDisabledOwnerOfAModalDialogChangesNothing) {
  HWND owner = frame("Owner", recordingProc);
  Person person;
  INT_PTR result = 0;
  bool stillOpen = false, dialogActive = false;
  ASSERT_TRUE(play({
      pause(200),
      [&] {
        // Cleared just before the dialog opens, so that clicks recorded from here on belong to
        // this script.
        seen.clear();
        result = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_PERSON), owner, personProc, reinterpret_cast<LPARAM>(&person));
        return std::string();
      },
      pause(300),
      [&] {
        RECT r;
        GetWindowRect(owner, &r);
        return clickAt(POINT{r.right - 20, r.bottom - 20});  // clear of the dialog
      },
      pause(200),
      [&] {
        HWND dialog = findDialog("Person");
        stillOpen = dialog != nullptr;
        dialogActive = GetActiveWindow() == dialog;
        return xdotool("key Escape");
      },
  }));
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(dialogActive);
  EXPECT_TRUE(seenOf(WM_LBUTTONDOWN).empty());
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(X11Desktop, TheWindowManagerOffersTheButtonsTheStyleHas) {
  HWND owner = frame("Sizable", recordingProc);
  // The Motif decorations word of a shown window: minimize 32, maximize 64, resize 4.
  auto decorations = [&](const char* title) -> long {
    Atom motif = XInternAtom(observer_, "_MOTIF_WM_HINTS", False), type;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window xid = xWindowTitled(title);
    if (!xid || XGetWindowProperty(observer_, xid, motif, 0, 5, False, motif, &type, &format, &count, &after, &data) !=
                    Success || count < 3) {
      if (data) XFree(data);
      return -1;
    }
    // Xlib hands over format-32 data as an array of long, whatever the size of long. The
    // decorations are its third item, which is why fewer than three items count as no answer.
    long value = reinterpret_cast<long*>(data)[2];
    XFree(data);
    return value;
  };
  long frameDecorations = -1, dialogDecorations = -1;
  Person person;
  ASSERT_TRUE(play({
      pause(200),
      [&] {
        DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_PERSON), owner, personProc, reinterpret_cast<LPARAM>(&person));
        return std::string();
      },
      pause(300),
      [&] {
        XSync(observer_, False);
        frameDecorations = decorations("Sizable");
        dialogDecorations = decorations("Person");
        return xdotool("key Escape");
      },
  }));
  EXPECT_EQ(frameDecorations & (32 | 64 | 4), 32 | 64 | 4);
  // -1 has all bits set, so without this check a missing property would read as a dialog that has
  // both boxes.
  ASSERT_GE(dialogDecorations, 0);
  EXPECT_EQ(dialogDecorations & (32 | 64), 0) << "a dialog has no minimize or maximize box";
}

}  // namespace

namespace {

// A window manager that iconifies a modal dialog (some iconify its owners with it) does what
// an ICCCM manager does: it marks the window iconic and unmaps it. A dialog has no minimize
// box and its owner is disabled behind it, so both come back at once; a frame free to
// minimize stays minimized.
TEST_F(X11Desktop, AModalDialogAndItsDisabledOwnerAreNotMinimizedAway) {
  HWND owner = frame("Owner", recordingProc);
  frame("Other", recordingProc);
  Person person;
  auto iconify = [&](const char* title) {
    ::Window xid = xWindowTitled(title);
    Atom state = XInternAtom(observer_, "WM_STATE", False);
    // WM_STATE holds two items, the state and the icon window; 0 says there is no icon window.
    long value[2] = {IconicState, 0};
    XChangeProperty(observer_, xid, state, state, 32, PropModeReplace, reinterpret_cast<unsigned char*>(value), 2);
    XUnmapWindow(observer_, xid);
    XFlush(observer_);
  };
  auto viewable = [&](const char* title) {
    XSync(observer_, False);
    XWindowAttributes a{};
    return XGetWindowAttributes(observer_, xWindowTitled(title), &a) && a.map_state == IsViewable;
  };
  // The start values are the opposite of what is expected, so a step that did not run fails the
  // checks.
  bool dialogShown = false, ownerShown = false, otherShown = true;
  ASSERT_TRUE(play({
      pause(200),
      [&] {
        DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_PERSON), owner, personProc, reinterpret_cast<LPARAM>(&person));
        return std::string();
      },
      pause(300),
      [&] {
        iconify("Person");
        iconify("Owner");
        iconify("Other");
        return std::string();
      },
      pause(400),
      [&] {
        dialogShown = viewable("Person");
        ownerShown = viewable("Owner");
        otherShown = viewable("Other");
        // Ended by a call, not by a key, which would depend on where the focus went after the
        // unmapping.
        EndDialog(findDialog("Person"), IDCANCEL);
        return std::string();
      },
  }));
  EXPECT_TRUE(dialogShown) << "a dialog has no minimize box";
  EXPECT_TRUE(ownerShown) << "the owner is disabled behind its modal dialog";
  EXPECT_FALSE(otherShown) << "a frame with a minimize box, enabled, may be minimized";
}

}  // namespace
