// vt32: the list program. `vt32 [list [code]]` starts it on the desktop;
// `vt32 --headless [--screenshot FILE] [list]` starts it without a display, opens the list,
// prints the windows' titles (and what any box would have said), can write a PNG of the main
// window, closes and ends. The two options are taken off before the framework reads the
// command line.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "KR8W32App.h"
#include "ProgramResources.h"
#include "desktop_display.h"
#include "user_display.h"

CKR8W32App theApp;

namespace {

// The exit code when no display opens (scripts/run then starts the program headless).
constexpr int kNoDisplay = 3;

// Headless: a box that waits for the user is printed and answered with its cancel button;
// a menu that waits closes.
void answerBoxesHeadless() {
  win32::setModalIdleHandler([](HWND dialog) {
    char caption[256] = {};
    ::GetWindowTextA(dialog, caption, sizeof caption);
    std::string text;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      char className[32] = {};
      ::GetClassNameA(child, className, sizeof className);
      if (strcasecmp(className, "Static") != 0) continue;
      char line[1024] = {};
      ::GetWindowTextA(child, line, sizeof line);
      if (line[0]) text += (text.empty() ? "" : " | ") + std::string(line);
    }
    std::printf("box \"%s\": %s\n", caption, text.c_str());
    std::fflush(stdout);
    ::EndDialog(dialog, IDCANCEL);
    return true;
  });
  win32::setMenuIdleHandler([](HWND) { return false; });
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit then fails with EFBIG, and the program reports it and
  // cleans up, instead of being ended by the signal halfway through a file.
  std::signal(SIGXFSZ, SIG_IGN);
  bool headless = false;
  std::string screenshot;
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      headless = true;
    } else if (std::strcmp(argv[i], "--screenshot") == 0) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "vt32: --screenshot needs a file name\n");
        return 2;
      }
      screenshot = argv[++i];
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (!screenshot.empty() && !headless) {
    std::fprintf(stderr, "vt32: --screenshot works with --headless only\n");
    return 2;
  }
  if (headless) {
    setenv("VANTREL_DISPLAY", "headless", 1);
  } else if (!win32::startDisplay()) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == 0)
      std::fprintf(stderr, "vt32: no display found (DISPLAY is not set): start vt32 on a desktop, or use --headless\n");
    else
      std::fprintf(stderr, "vt32: no display found (DISPLAY %s does not open): start vt32 on a desktop, or use --headless\n",
                   display);
    return kNoDisplay;
  }
  if (headless) answerBoxesHeadless();
  RegisterProgramResources();
  theApp.SetHeadless(headless, screenshot);
  rest.push_back(nullptr);
  return AfxRunApplication(static_cast<int>(rest.size()) - 1, rest.data());
}
