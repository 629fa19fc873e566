#include "ServicesFrameHost.h"

#include "BrowserControl.h"
#include "CHyperLink.h"
#include "KR8W32App.h"
#include "MainFrm.h"
#include "ServicesScreenHost.h"
#include "vt32_shell.h"

namespace {

class ServicesFrameHost final : public ServicesScreenHost {
 public:
  std::string WebHost() override { return DeploymentText(IDS_WEB_HOST); }
  bool StartedOnline() override {
    CKR8W32App* app = CKR8W32App::Get();
    return app && app->StartedOnline();
  }
  void OpenHelpPage(const char* topic) override { CMainFrame::OpenPage(CMainFrame::HelpAddress(topic)); }
};

}  // namespace

void InstallServicesScreenHost() {
  static ServicesFrameHost host;
  ServicesScreenHost::Install(&host);
  browser::SetLinkOpener([](const char* address) {
    CHyperLink link;
    link.OpenLink(address, SW_SHOW);
  });
}
