// The tip of the day: which line is the next tip, where an opening continues, a changed or
// missing or tipless file, and what Close and Escape store.
#include <sys/time.h>

#include <fstream>

#include "CTipDlg.h"
#include "ShellScreenTest.h"
#include "shared_controls.h"

namespace {

// Each test scripts the tip dialog's clicks and checks the texts shown and the entries left in the
// profile's Tip section. SetUp gives a known start with no tip file and no stored entries. run()
// queues its script before DoModal, because the modal call returns only once the script has closed
// the dialog, and it leaves nextEnabled and startupShown for the test to read. Runs within one
// test share the profile, so an opening continues from what the one before it stored.
class TipDialogTest : public shelltest::ScreenTest {
 protected:
  void SetUp() override {
    folder = tempFolder("tips");
    CTipDlg::SetTipFolder(folder.c_str());
    std::remove((folder + "/VTTips.txt").c_str());
    // A null entry name deletes the whole section, so stored() gives its fallback of -99 until a
    // dialog writes the entry.
    app_.WriteProfileString("Tip", nullptr, nullptr);
  }
  // The folder is static in CTipDlg and outlives the fixture, so it is reset after each test.
  void TearDown() override { CTipDlg::SetTipFolder(nullptr); }
  void writeTips(const std::string& text, time_t stamp = 1700000000) {
    std::string path = folder + "/VTTips.txt";
    // The temporary stream closes at the end of this statement. It must be closed before utimes,
    // or a later flush would replace the chosen stamp.
    std::ofstream(path, std::ios::binary) << text;
    struct timeval times[2] = {{stamp, 0}, {stamp, 0}};
    utimes(path.c_str(), times);
  }
  // Opens the dialog, presses Next Tip `nexts` times, and closes it with Close or Escape;
  // returns the tips shown, the first one included.
  std::vector<std::string> run(int nexts, bool escape = false, bool tickStartup = false) {
    std::vector<std::string> shown;
    CTipDlg dialog;
    // The script captures locals by reference, which holds because it runs inside DoModal, before
    // this method returns.
    driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
      HWND text = ::GetDlgItem(info.dialog, IDC_TIP_TEXT);
      shown.push_back(shelltest::windowText(text));
      for (int i = 0; i < nexts; ++i) {
        d.click(::GetDlgItem(info.dialog, IDC_TIP_NEXT));
        shown.push_back(shelltest::windowText(text));
      }
      nextEnabled = ::IsWindowEnabled(::GetDlgItem(info.dialog, IDC_TIP_NEXT));
      // Read before the click below, so the flag tells how the box opened, not how it was left.
      startupShown = ::IsDlgButtonChecked(info.dialog, IDC_TIP_STARTUP) == BST_CHECKED;
      if (tickStartup) d.click(::GetDlgItem(info.dialog, IDC_TIP_STARTUP));
      if (escape) d.pressKey(VK_ESCAPE);
      else d.click(d.findByText(info.dialog, "&Close"));
    });
    dialog.DoModal();
    return shown;
  }
  int stored(const char* entry, int absent = -99) { return static_cast<int>(app_.GetProfileInt("Tip", entry, absent)); }
  std::string folder;
  bool nextEnabled = false, startupShown = false;
};

// Lines that are empty or begin with a semicolon, a space or a tab are no tips, which leaves
// three.
const char kTips[] = "; Vantrel tips\r\n   indented note\r\n\r\n\tTabbed\r\nFirst tip.\r\nSecond tip.\r\n;end\r\nThird tip.\r\n";

}  // namespace

TEST_F(TipDialogTest, TipsComeInOrderSkippingCommentsAndWrapRound) {
  writeTips(kTips);
  // Three presses give four texts, the last being the wrap to the first tip.
  EXPECT_EQ(run(3), (std::vector<std::string>{"First tip.\n", "Second tip.\n", "Third tip.\n", "First tip.\n"}));
  EXPECT_TRUE(nextEnabled);
  // The next opening continues after the tip shown last.
  EXPECT_EQ(run(0), (std::vector<std::string>{"Second tip.\n"}));
}

TEST_F(TipDialogTest, AChangedFileStartsAgainAndEscapeStillStoresThePosition) {
  writeTips(kTips, 1700000000);
  // One press ends on the second tip, so the next opening must show the third.
  run(1, /*escape=*/true);
  EXPECT_GT(stored("FilePos"), 0) << "Escape stores the position too";
  EXPECT_EQ(stored("StartUp"), -99) << "only Close stores the box";
  EXPECT_EQ(run(0), (std::vector<std::string>{"Third tip.\n"}));
  // The text is identical and only the stamp differs, so it is the file's time that sends the
  // dialog back to the first tip.
  writeTips(kTips, 1700000999);
  EXPECT_EQ(run(0), (std::vector<std::string>{"First tip.\n"}));
}

TEST_F(TipDialogTest, TheStartUpBoxIsStoredAsItShows) {
  writeTips(kTips);
  run(0, false, /*tickStartup=*/true);
  EXPECT_FALSE(startupShown) << "a missing value reads 0";
  EXPECT_EQ(stored("StartUp"), 1);
  run(0);
  EXPECT_TRUE(startupShown);
  EXPECT_EQ(stored("StartUp"), 1);
  // The click toggles a box that opened ticked, so Close stores 0.
  run(0, false, true);
  EXPECT_EQ(stored("StartUp"), 0);
}

TEST_F(TipDialogTest, FilesThatGiveNoTip) {
  // No file: its message, Next disabled, no position stored.
  EXPECT_EQ(run(0), (std::vector<std::string>{"Tips file does not exist in the Vantrel directory"}));
  EXPECT_FALSE(nextEnabled);
  EXPECT_EQ(stored("FilePos"), -99);
  // Files without a tip stop after one pass.
  for (const char* text : {"", "; only a comment\r\n\r\n  and an indented line\r\n"}) {
    writeTips(text);
    EXPECT_EQ(run(0), (std::vector<std::string>{"Trouble reading the tips file"})) << "\"" << text << "\"";
    EXPECT_FALSE(nextEnabled);
  }
}

TEST_F(TipDialogTest, AStoredPositionOutsideTheFile) {
  writeTips(kTips);
  // This leaves the position after the first tip. Without the overwrite below, the next opening
  // would show the second.
  run(0);
  app_.WriteProfileInt("Tip", "FilePos", 100000);
  EXPECT_EQ(run(0), (std::vector<std::string>{"First tip.\n"})) << "beyond the end: the first tip";
  app_.WriteProfileInt("Tip", "FilePos", -5);
  driver.answerNextMessageBox([](const uitest::DialogInfo& box) {
    EXPECT_EQ(box.text, "Trouble reading the tips file");
    return IDOK;
  });
  // After the message box the dialog still opens, with an empty tip text.
  EXPECT_EQ(run(0), (std::vector<std::string>{""}));
}

TEST_F(TipDialogTest, ThePictureShowsTheBulbHeadingAndTip) {
  writeTips(kTips);
  CTipDlg dialog;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    shelltest::Picture picture(d, info.dialog, "tip-dialog");
    ASSERT_TRUE(picture.valid());
    CRect bulb;
    ::GetWindowRect(::GetDlgItem(info.dialog, IDC_TIP_BULB), &bulb);
    POINT origin{0, 0};
    ::ClientToScreen(info.dialog, &origin);
    RECT window;
    ::GetWindowRect(info.dialog, &window);
    // The picture starts at the window's outer corner, so screen positions become offsets from it:
    // a bulb at 130 in a window at 100 gives x = 30.
    int x = bulb.left - window.left, y = bulb.top - window.top;
    EXPECT_EQ(picture.pixel(x + 15, y + 12), RGB(0xFF, 0xE0, 0x30)) << "the bulb's glass";
    EXPECT_EQ(picture.pixel(x + bulb.Width() - 3, y + bulb.Height() - 3), RGB(255, 255, 255)) << "the white panel";
    d.click(d.findByText(info.dialog, "&Close"));
  });
  dialog.DoModal();
}

TEST_F(TipDialogTest, TheTipFileIsThePrograms) {
  CTipDlg::SetTipFolder(nullptr);
  char program[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  std::string folder = program;
  folder.erase(folder.find_last_of('/'));
  EXPECT_EQ(std::string(CTipDlg::GetTipFilePath()), folder + "/VTTips.txt");
  // The sample that ships beside the program opens on its first tip.
  std::vector<std::string> shown = run(0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("Open a list with File Open", 0), 0u) << shown[0];
}
