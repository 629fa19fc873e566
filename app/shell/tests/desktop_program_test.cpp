// The program on a real X server (an Xvfb of this test, driven with xdotool as a user would):
// the list window shows, and Alt+H, A opens the About box, which the server shows as a window of
// its own. Skipped where Xvfb or xdotool is not installed (Debian packages xvfb and xdotool).
#include "DesktopProgramTest.h"

namespace {

using namespace desktoptest;

TEST_F(DesktopProgram, TheSampleShowsAndAltHAOpensTheAboutBox) {
  writeTable(file("SAMPLE.DBF"), {{"Ann", "Ames"}, {"Bob", "Byrd"}});
  ASSERT_TRUE(start(file("SAMPLE.DBF")));
  ASSERT_NE(document(), nullptr);
  EXPECT_EQ(shell("xwininfo -name 'Vantrel - SAMPLE (2 records)' >/dev/null 2>&1"), 0)
      << "the main window is on the X server under its title";
  std::string version, picture;
  bool shown = false, onServer = false;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "About Vantrel");
    char text[128] = {};
    ::GetDlgItemTextA(info.dialog, IDC_ABOUT_VERSION, text, sizeof text);
    version = text;
    onServer = shell("xwininfo -name 'About Vantrel' >/dev/null 2>&1") == 0;
    picture = processFolder("pictures") + "/desktop-about.png";
    EXPECT_TRUE(d.renderToPng(info.dialog, picture));
    shown = true;
    d.click(d.findByText(info.dialog, "&Close"));
  });
  // The keys go through the X server to the program's focused window, as a user types them:
  // Alt+H opens the Help menu, and A is typed while it shows.
  bool typed = false;
  driver.whileMenuOpen([&](uitest::Driver&) { typed = shell("xdotool key a") == 0; });
  ASSERT_EQ(shell("(sleep 0.3; xdotool key alt+h) >/dev/null 2>&1 &"), 0);
  EXPECT_TRUE(pumpUntil(shown, 10000)) << "no About box";
  EXPECT_TRUE(typed);
  EXPECT_EQ(version, "Release 6.0.0 Build # 4501");
  EXPECT_TRUE(onServer) << "the About box is a window of the X server";
}

}  // namespace
