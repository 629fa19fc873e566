// The program's message box, warning box and go-to-record box, answered as a user answers.
#include <vector>

#include "AbortMsgBox.h"
#include "GoldGoToBox.h"
#include "MsgBoxObj.h"
#include "ShellScreenTest.h"
#include "shared_controls.h"

namespace {

// Each test hands the driver an answer before it opens a box, because the opening call returns
// only once the box has closed. The queued answer runs while the box is on screen: it checks
// caption, text and buttons, then clicks or presses Escape. The test afterwards compares what the
// call or the box object reports. For the message box, a helper window also notes whether the box
// existed when each posted message arrived, which separates dispatch before the box from dispatch
// inside its loop.
class MessageBoxTest : public shelltest::ScreenTest {};

// A window that counts the WM_APP messages dispatched to it.
class Counter : public CDialog {
 public:
  Counter() {
    static DLGTEMPLATE layout = [] {
      DLGTEMPLATE t;
      t.style = WS_POPUP;
      t.cx = 10;
      t.cy = 10;
      return t;
    }();
    // Creates a modeless dialog, so the constructor returns with a real window that posted
    // messages can reach.
    CreateIndirect(&layout, nullptr);
  }
  // The window goes while the two record members still exist, since WindowProc writes to them for
  // messages that arrive until then.
  ~Counter() override { DestroyWindow(); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_APP) {
      ++seen;
      boxOpen.push_back(boxShown());
    }
    return CDialog::WindowProc(message, wParam, lParam);
  }
  // Whether the program's message box exists, found by its text control.
  static bool boxShown() {
    bool found = false;
    // The callback captures nothing, so it can be passed as a plain function pointer; the result
    // travels through the LPARAM instead. It returns TRUE even after a hit, so the walk covers the
    // remaining top-level windows too.
    EnumWindows([](HWND top, LPARAM out) {
                  if (::GetDlgItem(top, IDC_MSGBOX_TEXT)) *reinterpret_cast<bool*>(out) = true;
                  return TRUE;
                },
                reinterpret_cast<LPARAM>(&found));
    return found;
  }
  int seen = 0;
  // One entry for each WM_APP, in the order of dispatch: true if the box existed at that moment.
  std::vector<bool> boxOpen;
};

}  // namespace

TEST_F(MessageBoxTest, ButtonStylesLabelAndAnswer) {
  // Styles 0 and -1 expect the same labels, so a negative style falls back to the default pair.
  struct Case {
    int style;
    const char* first;
    const char* second;
  } cases[] = {{0, "&Format", "&OK"}, {1, "&Ok", "&Cancel"}, {4, "&Yes", "&No"}, {5, "&Retry", "&Cancel"}, {-1, "&Format", "&OK"}};
  for (const Case& c : cases) {
    // The answer is the button's position, not a Windows button id: "&No" gives 2, and Escape
    // counts as the second button in every style.
    struct Press {
      const char* how;
      int expected;
    } presses[] = {{"first", 1}, {"second", 2}, {"escape", 2}};
    for (const Press& press : presses) {
      driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
        EXPECT_EQ(info.caption, "Wrong list");
        EXPECT_EQ(shelltest::windowText(::GetDlgItem(info.dialog, IDC_MSGBOX_TEXT)), "The list has no records.");
        ASSERT_EQ(info.buttons.size(), 2u);
        EXPECT_EQ(info.buttons[0], c.first) << c.style;
        EXPECT_EQ(info.buttons[1], c.second) << c.style;
        // One picture is enough, so only one of the fifteen runs takes it.
        if (c.style == 4 && std::string(press.how) == "first") {
          shelltest::Picture picture(d, info.dialog, "message-box-yes-no");
          EXPECT_TRUE(picture.valid());
        }
        std::string how = press.how;
        if (how == "escape") d.pressKey(VK_ESCAPE);
        else d.click(d.findByText(info.dialog, how == "first" ? c.first : c.second));
      });
      EXPECT_EQ(ShowMsgBox("The list has no records.", c.style, "Wrong list"), press.expected)
          << "style " << c.style << ", " << press.how;
    }
  }
}

TEST_F(MessageBoxTest, ExactlyOnePendingMessageIsDispatchedBeforeTheBox) {
  Counter counter;
  // Both messages wait in the queue before the call. If the box dispatched none beforehand, the
  // record would be true, true; if it emptied the queue, false, false.
  counter.PostMessage(WM_APP);
  counter.PostMessage(WM_APP);
  // The first button has the id IDOK here too, although style 4 labels it "&Yes".
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) { d.click(d.find(info.dialog, IDOK)); });
  EXPECT_EQ(ShowMsgBox("Stop?", 4, "Message"), 1);
  // The first went before the box was made; the second waited for the box's own loop.
  EXPECT_EQ(counter.boxOpen, (std::vector<bool>{false, true}));
}

TEST_F(MessageBoxTest, WarningBoxShowsItsTextAndOneButton) {
  for (bool escape : {false, true}) {
    driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
      EXPECT_EQ(info.caption, "Message");
      EXPECT_EQ(shelltest::windowText(::GetDlgItem(info.dialog, IDC_ABORT_TEXT)), "\n\nC:\\LISTS\\A.RQ7 is in process.");
      ASSERT_EQ(info.buttons.size(), 1u);
      EXPECT_EQ(info.buttons[0], "&OK");
      shelltest::Picture picture(d, info.dialog, "warning-box");
      EXPECT_TRUE(picture.valid());
      if (escape) d.pressKey(VK_ESCAPE);
      else d.click(d.findByText(info.dialog, "&OK"));
    });
    ShowAbortMsg("\n\nC:\\LISTS\\A.RQ7 is in process.", "Message");
    // The call's result is not used, so the emptied answer queue is the proof that the box
    // appeared and was answered.
    EXPECT_EQ(driver.pendingAnswers(), 0u);
  }
}

TEST_F(MessageBoxTest, GoToRecordTakesOnlyNumbersOfTheList) {
  // The list has 1200 records, so 1201 is the first number beyond it. 4294968496 is 2 to the power
  // 32 plus 1200: cut to 32 bits it would pass as 1200, so the expected 0 shows that it is refused
  // rather than wrapped.
  struct Case {
    const char* entry;
    bool typed;  // typed into the digits-only edit, else pasted
    int32_t chosen;
  } cases[] = {
      {"1200", true, 1200}, {"1201", true, 0}, {"0", true, 0}, {"", true, 0}, {"-5", false, 0},
      {"99999999999", true, 0}, {"4294968496", true, 0}, {"7", true, 7},
  };
  for (const Case& c : cases) {
    GoldGoToBox box(1200, nullptr);
    driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
      EXPECT_EQ(info.caption, "Go to record");
      HWND edit = ::GetDlgItem(info.dialog, IDC_GOTO_NUMBER);
      EXPECT_EQ(shelltest::windowText(edit), "1200");
      if (c.chosen == 1200) {
        shelltest::Picture picture(d, info.dialog, "go-to-record");
        EXPECT_TRUE(picture.valid());
      }
      if (c.typed) {
        // The edit opens holding 1200, which must be gone before the entry is typed, or the new
        // digits would join the old ones.
        d.type(edit, std::string(1, '\b'));
        ::SetWindowTextA(edit, "");
        d.type(edit, c.entry);
      } else {
        ::SetWindowTextA(edit, c.entry);
      }
      // The entry, even the pasted "-5", stands in the edit unchanged, so a result of 0 comes from
      // the box's own check and not from the edit dropping characters.
      EXPECT_EQ(shelltest::windowText(edit), c.entry);
      d.click(d.findByText(info.dialog, "&OK"));
    });
    // OK closes the box with IDOK even for a refused entry; a caller has to test the chosen record
    // for 0 as well.
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(box.GetChosenRecord(), c.chosen) << "\"" << c.entry << "\"";
  }
  // The edit still holds the valid 1200 when Cancel is clicked, so the 0 shows that the number
  // counts only after OK.
  GoldGoToBox cancelled(1200, nullptr);
  driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo& info) { d.click(d.findByText(info.dialog, "&Cancel")); });
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(cancelled.GetChosenRecord(), 0);
}
