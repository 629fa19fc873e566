// The list program on a real X server: an Xvfb of the test (and, when asked, the openbox
// window manager on it), the program started on it as main starts it, and the shell and pump
// helpers a test drives it with through xdotool. Skipped where Xvfb or xdotool is not
// installed (Debian packages xvfb, xdotool).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "ListProgramTest.h"
#include "desktop_display.h"

namespace desktoptest {

using namespace listtest;

inline bool onPath(const char* program) {
  std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

inline int shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DesktopProgram : public ListProgram {
 protected:
  void SetUp() override {
    if (!onPath("Xvfb") || !onPath("xdotool") || !onPath("xwininfo"))
      GTEST_SKIP() << "Xvfb, xdotool or xwininfo is not installed (Debian packages xvfb, xdotool, x11-utils)";
    ASSERT_TRUE(startServer()) << "Xvfb did not start";
    if (withWindowManager() && !startWindowManager())
      GTEST_SKIP() << "openbox is not installed (Debian package openbox)";
    ASSERT_TRUE(win32::startDisplay()) << "the program did not take the desktop";
    ListProgram::SetUp();
  }
  void TearDown() override {
    if (server_ == 0) return;
    if (app) {
      ListProgram::TearDown();
      win32::stopDisplay();
    }
    if (manager_ > 0) {
      ::kill(manager_, SIGTERM);
      ::waitpid(manager_, nullptr, 0);
    }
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
  virtual bool withWindowManager() const { return false; }
  // The openbox window manager on the test's server, which decorates and places the windows
  // as a desktop does; false where it is not installed (Debian package openbox).
  bool startWindowManager() {
    if (!onPath("openbox")) return false;
    manager_ = ::fork();
    if (manager_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 1);
      ::dup2(quiet, 2);
      ::execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // The manager has taken the screen once it owns the window-manager selection.
    for (int waited = 0; waited < 5000; waited += 50) {
      if (shell("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window") == 0) return true;
      ::usleep(50000);
    }
    return false;
  }
  pid_t server_ = 0;
  pid_t manager_ = 0;
};

}  // namespace desktoptest
