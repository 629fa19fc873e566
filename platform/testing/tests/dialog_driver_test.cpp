// Dialogs from a resource script, driven as a user drives them.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/driver_dialogs.h"
#include "driver_dialogs_resources.h"
#include "ui_driver.h"
#include "windows.h"

namespace {

// The dialog fills this in through a pointer. A test passes its address as the init parameter,
// customerProc writes the fields only on OK, and the test reads them once DialogBoxParamA has
// returned. On Cancel the defaults remain, so an empty name shows that nothing was stored.
struct Customer {
  std::string name;
  int title = 0;
  bool mailings = false;
};

// The pointer kept in DWLP_USER is null until WM_INITDIALOG has stored lParam there. Only the OK
// branch dereferences it, so messages that arrive during creation do no harm.
INT_PTR CALLBACK customerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* customer = reinterpret_cast<Customer*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      CheckRadioButton(dialog, IDC_TITLE_MR, IDC_TITLE_DR, IDC_TITLE_MR);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        // The edit is read before EndDialog, while its text can still be fetched. Names longer
        // than 63 characters are cut to leave room for the terminator.
        char name[64];
        GetDlgItemTextA(dialog, IDC_NAME, name, sizeof name);
        customer->name = name;
        // This walk, like CheckRadioButton above, needs the title ids to be consecutive, with Mr
        // lowest and Dr highest. A button whose id fell outside that range would never be
        // reported.
        for (int id = IDC_TITLE_MR; id <= IDC_TITLE_DR; ++id)
          if (IsDlgButtonChecked(dialog, id)) customer->title = id;
        customer->mailings = IsDlgButtonChecked(dialog, IDC_MAILINGS) == BST_CHECKED;
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// Resources are registered once, before the first test of the suite. GoogleTest builds a new
// fixture for each test, so each one starts with its own driver and no answers left over from
// another.
class DialogDriver : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { register_driver_dialogs_resources(); }
  uitest::Driver driver;
};

TEST_F(DialogDriver, TypedTextAndChosenRadioComeBackWhenEnterPressesTheDefaultButton) {
  Customer customer;
  // The answer has to be queued before the dialog is opened, because DialogBoxParamA does not
  // return until EndDialog has been called. The modal dialog is therefore driven from inside that
  // call.
  driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "Customer");
    HWND dialog = info.dialog;
    EXPECT_TRUE(d.type(d.find(dialog, IDC_NAME), "smith"));
    EXPECT_TRUE(d.click(d.find(dialog, IDC_TITLE_DR)));
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_TITLE_MR), UINT(BST_UNCHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_TITLE_MS), UINT(BST_UNCHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_TITLE_DR), UINT(BST_CHECKED));
    EXPECT_EQ(GetFocus(), d.find(dialog, IDC_TITLE_DR));
    EXPECT_TRUE(d.click(d.findByText(dialog, "Send mailings")));
    // The last click was on a check box, not a push button, so Enter must get to IDOK through the
    // dialog's default button.
    d.pressKey(VK_RETURN);
  });
  INT_PTR result = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_CUSTOMER), nullptr, customerProc, reinterpret_cast<LPARAM>(&customer));
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(customer.name, "SMITH");  // ES_UPPERCASE
  EXPECT_EQ(customer.title, IDC_TITLE_DR);
  EXPECT_TRUE(customer.mailings);
}

// Keys typed faster than the dialog reads them: the characters and then Enter are all waiting
// before the first is read, and the default button still finds every character in the edit.
TEST_F(DialogDriver, TextTypedAheadOfEnterReachesTheEditWhole) {
  struct Case {
    const char* keys;
    const char* name;
  };
  const Case cases[] = {
      {"typed-order.pdf\r", "TYPED-ORDER.PDF"},
      {"O'Brien & Co. #2\r", "O'BRIEN & CO. #2"},  // Shift held and let go between keys
      {"M\xFCller\r", "M\xDCLLER"},                // a character without a key of its own
      {"smithx\b\r", "SMITH"},                    // Backspace typed ahead as well
  };
  // Each case gets a new Customer, so a name left by the previous case cannot satisfy the check.
  // The trailing \r in the keys is what closes the dialog; a case without it would leave the modal
  // loop waiting.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Customer customer;
    driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
      EXPECT_TRUE(d.typeAhead(d.find(info.dialog, IDC_NAME), c.keys));
    });
    EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_CUSTOMER), nullptr, customerProc, reinterpret_cast<LPARAM>(&customer)), IDOK);
    EXPECT_EQ(customer.name, c.name);
  }
}

TEST_F(DialogDriver, EscapeCancels) {
  Customer customer;
  driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo&) { d.pressKey(VK_ESCAPE); });
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_CUSTOMER), nullptr, customerProc, reinterpret_cast<LPARAM>(&customer)), IDCANCEL);
  // The cancel branch ends the dialog without touching the customer.
  EXPECT_TRUE(customer.name.empty());
}

TEST_F(DialogDriver, TabArrowsAndMnemonicsMoveAsInADialog) {
  Customer customer;
  driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo& info) {
    HWND dialog = info.dialog;
    EXPECT_EQ(GetFocus(), d.find(dialog, IDC_NAME));  // the first tab stop
    d.pressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), d.find(dialog, IDC_TITLE_MR));
    d.pressKey(VK_RIGHT);  // arrows move within the group and check the auto radio button
    EXPECT_EQ(GetFocus(), d.find(dialog, IDC_TITLE_MS));
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_TITLE_MS), UINT(BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_TITLE_MR), UINT(BST_UNCHECKED));
    d.pressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), d.find(dialog, IDC_MAILINGS));
    d.pressKey(VK_TAB, true);
    EXPECT_EQ(GetFocus(), d.find(dialog, IDC_TITLE_MR));
    d.pressKey('N', false, false, true);  // Alt+N: the label's mnemonic reaches the edit after it
    EXPECT_EQ(GetFocus(), d.find(dialog, IDC_NAME));
    // Both searches wrap round: the tab stop after Cancel is the name edit again, and the group
    // item after Dr is Mr.
    EXPECT_EQ(GetNextDlgTabItem(dialog, d.find(dialog, IDCANCEL), FALSE), d.find(dialog, IDC_NAME));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, d.find(dialog, IDC_TITLE_DR), FALSE), d.find(dialog, IDC_TITLE_MR));
    d.click(d.find(dialog, IDCANCEL));
  });
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_CUSTOMER), nullptr, customerProc, reinterpret_cast<LPARAM>(&customer)), IDCANCEL);
}

TEST_F(DialogDriver, MessageBoxIsAnsweredWithTheButtonTheDriverChooses) {
  // The value the callback returns becomes the result of MessageBoxA. Button labels are compared
  // with their mnemonic ampersands.
  driver.answerNextMessageBox([](const uitest::DialogInfo& info) {
    EXPECT_TRUE(info.messageBox);
    EXPECT_EQ(info.caption, "Warning");
    EXPECT_EQ(info.text, "Do you want to cancel?");
    EXPECT_EQ(info.buttons, (std::vector<std::string>{"&Yes", "&No"}));
    return IDNO;
  });
  EXPECT_EQ(MessageBoxA(nullptr, "Do you want to cancel?", "Warning", MB_YESNO | MB_ICONQUESTION), IDNO);
  driver.answerNextMessageBox([](const uitest::DialogInfo&) { return IDOK; });
  EXPECT_EQ(MessageBoxA(nullptr, "File could not be created", "Error", MB_OK | MB_ICONSTOP), IDOK);
}

TEST_F(DialogDriver, AnUnexpectedMessageBoxFailsTheTestAndIsCancelled) {
  int result = 0;
  // With no answer queued, the driver records a failure. The macro catches it and passes only if
  // there is exactly one non-fatal failure containing this text, so the test itself stays green.
  EXPECT_NONFATAL_FAILURE(result = MessageBoxA(nullptr, "Surprise", "Error", MB_OKCANCEL), "unexpected message box \"Error\" saying \"Surprise\"");
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(DialogDriver, ARunawayPostingLoopIsCaughtByTheCap) {
  static HWND target;
  target = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  auto old = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(target, GWLP_WNDPROC));
  // Static, because a lambda can become a plain WNDPROC only if it captures nothing, and this one
  // still needs the old procedure to forward to.
  static WNDPROC original;
  original = old;
  SetWindowLongPtrA(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    // Handling the message posts it again, so the queue never runs dry and only the limit of 500
    // can stop runUntilIdle.
    if (m == WM_USER + 8) PostMessageA(h, WM_USER + 8, 0, 0);
    return CallWindowProcA(original, h, m, w, l);
  }));
  PostMessageA(target, WM_USER + 8, 0, 0);
  EXPECT_NONFATAL_FAILURE(driver.runUntilIdle(500), "did not run dry after 500 messages");
  DestroyWindow(target);
}

// The conversion dialog's shape: a step posted from WM_INITDIALOG, each step updating a
// counter, pumping one message (which is the repaint) and posting the next.
struct Chain {
  int steps = 0;
  int counterPaints = 0;
  std::vector<int> paintsSeenAtStep;
};
// convertProc uses this without a null check, so it must be set before the dialog opens.
// countingStatic does check it, and then just forwards the message.
Chain* chain = nullptr;
WNDPROC staticProc = nullptr;

LRESULT CALLBACK countingStatic(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT && chain) ++chain->counterPaints;
  return CallWindowProcA(staticProc, hwnd, message, wParam, lParam);
}

INT_PTR CALLBACK convertProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      staticProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(GetDlgItem(dialog, IDC_RECORD), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(countingStatic)));
      PostMessageA(dialog, WM_USER + 8, 0, 0);
      return TRUE;
    case WM_USER + 8: {
      // The count is taken before this step changes anything, so entry 0 belongs to step 1, and
      // entry 1 includes the repaint that step 1 waited for.
      chain->paintsSeenAtStep.push_back(chain->counterPaints);
      if (++chain->steps == 6) {
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      // New text invalidates the counter, which gives the loop below a WM_PAINT to find. At step 3
      // the phase label may need painting too, so the loop checks the window as well as the
      // message.
      SetDlgItemInt(dialog, IDC_RECORD, chain->steps, FALSE);
      if (chain->steps == 3) SetDlgItemTextA(dialog, IDC_PHASE, "Writing Records:");
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        if (msg.message == WM_PAINT && msg.hwnd == GetDlgItem(dialog, IDC_RECORD)) break;
      }
      // Posted only after the pump. Posted messages are retrieved ahead of WM_PAINT, so posting
      // earlier would let the loop dispatch the next step inside this one, before the counter had
      // repainted.
      PostMessageA(dialog, WM_USER + 8, 0, 0);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

TEST_F(DialogDriver, APostedStepChainRunsInsideTheModalLoopEachStepAfterARepaint) {
  Chain c;
  chain = &c;
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_CONVERT), nullptr, convertProc, 0), IDOK);
  chain = nullptr;
  EXPECT_EQ(c.steps, 6);
  ASSERT_EQ(c.paintsSeenAtStep.size(), 6u);
  // Starts at 1 because each entry is compared with the one before. Six steps give five
  // comparisons.
  for (size_t i = 1; i < c.paintsSeenAtStep.size(); ++i)
    EXPECT_GT(c.paintsSeenAtStep[i], c.paintsSeenAtStep[i - 1]) << "step " << i << " came before the counter repainted";
}

std::vector<std::string>* unwinding = nullptr;

INT_PTR CALLBACK innerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    EndDialog(dialog, 7);
    return TRUE;
  }
  if (message == WM_INITDIALOG) {
    EXPECT_FALSE(IsWindowEnabled(GetWindow(dialog, GW_OWNER))) << "the owner is disabled while its modal child runs";
  }
  return message == WM_INITDIALOG;
}

INT_PTR CALLBACK outerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDC_OPEN_INNER) {
    // This call blocks inside the outer dialog's command handler. By the time it returns, the
    // owner must be enabled again, which is checked before the outer dialog ends. The results 7
    // and 9 differ, so the log shows which loop returned.
    INT_PTR inner = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_INNER), dialog, innerProc, 0);
    unwinding->push_back("inner returned " + std::to_string(inner));
    EXPECT_TRUE(IsWindowEnabled(dialog));
    EndDialog(dialog, 9);
    return TRUE;
  }
  return message == WM_INITDIALOG;
}

TEST_F(DialogDriver, NestedModalLoopsUnwindInOrder) {
  std::vector<std::string> order;
  unwinding = &order;
  // Answers are used in the order they are queued, outer first. The click returns only after
  // outerProc has run the whole inner dialog, which is why "outer answer done" comes after "inner
  // returned 7" in the expected order.
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "Outer");
    d.click(d.findByText(info.dialog, "Open inner"));
    order.push_back("outer answer done");
  });
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "Inner");
    order.push_back("inner answered");
    d.pressKey(VK_RETURN);
  });
  INT_PTR outer = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_OUTER), nullptr, outerProc, 0);
  order.push_back("outer returned " + std::to_string(outer));
  unwinding = nullptr;
  EXPECT_EQ(order, (std::vector<std::string>{"inner answered", "inner returned 7", "outer answer done", "outer returned 9"}));
}

}  // namespace
