// ServicesScreenHost: what the services frame's screens need of the program above them: the
// maker's web-server host, the start-up's connection outcome, and the opening of help pages
// and links in the user's browser. The application installs its host at start-up; a screen
// made before that finds no host and then shows its local page and opens nothing.
#pragma once

#include <string>

class ServicesScreenHost {
 public:
  virtual ~ServicesScreenHost() = default;

  // The maker's web-server host (no scheme), "" when the installation sets none.
  virtual std::string WebHost() = 0;
  // Whether the start-up's connection test succeeded.
  virtual bool StartedOnline() = 0;
  // Opens the help page of a topic in the user's browser (or says that no address is set).
  virtual void OpenHelpPage(const char* topic) = 0;

  static void Install(ServicesScreenHost* host);
  static ServicesScreenHost* Installed();
};

// The maker's screens page for a page name ("<host>/vt/vtscreens.asp?page=<name>"), "" when
// no host is installed or set.
std::string ScreensPageAddress(const char* page);
