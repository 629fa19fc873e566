// The program on a real X server (an Xvfb of this test, driven with xdotool as a user would):
// the list window shows, and Alt+H, A opens the About box, which the server shows as a window of
// its own; without a list the welcome screen shows, and a click on its "&Next >>" and Enter on
// the file selection open the stored list. Skipped where Xvfb or xdotool is not installed (Debian packages xvfb and xdotool).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "ListProgramTest.h"
#include "ProcessedFolderStore.h"
#include "desktop_display.h"

namespace {

using namespace listtest;

bool onPath(const char* program) {
  std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

int shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DesktopProgram : public ListProgram {
 protected:
  void SetUp() override {
    if (!onPath("Xvfb") || !onPath("xdotool") || !onPath("xwininfo"))
      GTEST_SKIP() << "Xvfb, xdotool or xwininfo is not installed (Debian packages xvfb, xdotool, x11-utils)";
    ASSERT_TRUE(startServer()) << "Xvfb did not start";
    ASSERT_TRUE(win32::startDisplay()) << "the program did not take the desktop";
    ListProgram::SetUp();
  }
  void TearDown() override {
    if (server_ == 0) return;
    ListProgram::TearDown();
    win32::stopDisplay();
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }
  // An Xvfb on the first free display (it writes the number it took to -displayfd).
  bool startServer() {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    std::string fd = std::to_string(fds[1]);
    server_ = ::fork();
    if (server_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // ends with the test, even one that crashes
      ::close(fds[0]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c;
    while (server_ > 0 && ::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("VANTREL_DISPLAY");
    return true;
  }
  // Pumps the program's messages until the flag is set or the time is up.
  bool pumpUntil(const bool& flag, int milliseconds) {
    for (int waited = 0; !flag && waited < milliseconds; waited += 20) {
      driver.runUntilIdle();
      ::usleep(20000);
    }
    return flag;
  }
  pid_t server_ = 0;
};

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

namespace {

// The X window that shows a top-level window of the program, by its title.
std::string xWindowOf(const std::string& title) {
  std::string id;
  std::string command = "xdotool search --name '^" + title + "$' 2>/dev/null | head -1";
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[64] = {};
    if (std::fgets(buffer, sizeof buffer, pipe)) id = buffer;
    ::pclose(pipe);
  }
  while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
  return id;
}

// A control's centre on the screen, which is the X server's screen.
POINT centreOnScreen(HWND control) {
  RECT r{};
  ::GetWindowRect(control, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

TEST_F(DesktopProgram, TheWelcomeShowsAndAClickOnNextThenEnterOpenTheStoredList) {
  writeTable(file("SAMPLE.DBF"), {{"Ann", "Ames"}, {"Bob", "Byrd"}});
  AddSingleProcessedFile(file("SAMPLE.DBF").c_str());
  ASSERT_TRUE(start(""));
  CView* welcome = app->m_pServicesFrame ? app->m_pServicesFrame->GetActiveView() : nullptr;
  ASSERT_NE(welcome, nullptr);
  EXPECT_STREQ(welcome->GetRuntimeClass()->m_lpszClassName, "Serv_Welcome_Screen");
  std::string window = xWindowOf("Vantrel");
  ASSERT_FALSE(window.empty()) << "the main window, with the welcome screen in it, is on the X server";
  // The file-selection road: a click on "&Next >>" through the X server, then Enter on the
  // file selection's default button, with the stored list in its field.
  POINT next = centreOnScreen(driver.findByText(welcome->m_hWnd, "&Next >>"));
  bool onSelection = false, opened = false;
  ASSERT_EQ(shell("xdotool mousemove " + std::to_string(next.x) + " " + std::to_string(next.y) + " click 1"), 0);
  for (int waited = 0; waited < 10000 && !onSelection; waited += 20) {
    driver.runUntilIdle();
    CView* shown = app->m_pServicesFrame->GetActiveView();
    onSelection = shown && std::string(shown->GetRuntimeClass()->m_lpszClassName) == "Serv_Select_File";
    ::usleep(20000);
  }
  ASSERT_TRUE(onSelection) << "the click reached \"&Next >>\"";
  ASSERT_EQ(shell("xdotool key Return"), 0);
  for (int waited = 0; waited < 10000 && !opened; waited += 20) {
    driver.runUntilIdle();
    opened = document() != nullptr;
    ::usleep(20000);
  }
  ASSERT_TRUE(opened) << "Enter opened the list";
  driver.runUntilIdle();
  EXPECT_EQ(shell("xwininfo -name 'Vantrel - SAMPLE (2 records)' >/dev/null 2>&1"), 0)
      << "the list's window is on the X server under its title";
}
