#include "ServicesScreenHost.h"

namespace {
ServicesScreenHost*& installedHost() {
  static ServicesScreenHost* host = nullptr;
  return host;
}
}  // namespace

void ServicesScreenHost::Install(ServicesScreenHost* host) { installedHost() = host; }

ServicesScreenHost* ServicesScreenHost::Installed() { return installedHost(); }

std::string ScreensPageAddress(const char* page) {
  ServicesScreenHost* host = ServicesScreenHost::Installed();
  std::string web = host ? host->WebHost() : std::string();
  if (web.empty()) return "";
  return web + "/vt/vtscreens.asp?page=" + page;
}
