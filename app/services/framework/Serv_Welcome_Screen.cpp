#include "Serv_Welcome_Screen.h"

#include <cstring>

#include "ScreenSwap.h"
#include "Serv_Select_File.h"
#include "ServicesScreenHost.h"
#include "UtilityObject.h"
#include "services_screens.h"

IMPLEMENT_DYNCREATE(Serv_Welcome_Screen, CFormView)

BEGIN_MESSAGE_MAP(Serv_Welcome_Screen, CFormView)
ON_BN_CLICKED(IDC_WELCOME_NEXT, OnNext)
ON_BN_CLICKED(IDC_WELCOME_OVERVIEW, OnOverview)
END_MESSAGE_MAP()

namespace {
constexpr int kPathSize = 260;
const char* const kLocalPages[] = {"1.htm", "default.htm"};
}  // namespace

char* WelcomeHelpPage(int kind, char* buffer) {
  std::memset(buffer, 0, kPathSize);
  char folder[4096] = {};
  if (!UtilityObject::GetModuleFolder(folder, sizeof folder)) return buffer;
  const char* name = kind == 0 || kind == 1 ? kLocalPages[kind] : "";
  const size_t folderLength = std::strlen(folder), nameLength = std::strlen(name);
  if (folderLength + nameLength >= static_cast<size_t>(kPathSize)) return buffer;
  std::memcpy(buffer, folder, folderLength);
  std::memcpy(buffer + folderLength, name, nameLength + 1);
  return buffer;
}

CString ServicesScreenPage(const char* page, int localKind) {
  std::string address = page ? ScreensPageAddress(page) : std::string();
  if (!address.empty()) return CString(address.c_str());
  char local[kPathSize];
  return CString(WelcomeHelpPage(localKind, local));
}

Serv_Welcome_Screen::Serv_Welcome_Screen() : CFormView(IDD_SERV_WELCOME) {}

void Serv_Welcome_Screen::DoDataExchange(CDataExchange* dx) {
  CFormView::DoDataExchange(dx);
  DDX_Control(dx, IDC_WELCOME_BROWSER, m_browser);
}

void Serv_Welcome_Screen::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  FitFrameToForm(this);
  bool online = m_bOnline >= 0 ? m_bOnline == 1
                               : (ServicesScreenHost::Installed() && ServicesScreenHost::Installed()->StartedOnline());
  m_strAddress = ServicesScreenPage(online ? kIntroPage : nullptr, 0);
  m_browser.Navigate(m_strAddress, nullptr, nullptr, nullptr, nullptr);
}

void Serv_Welcome_Screen::OnNext() { SwapScreenInFrame(this, RUNTIME_CLASS(Serv_Select_File)); }

void Serv_Welcome_Screen::OnOverview() {
  if (ServicesScreenHost* host = ServicesScreenHost::Installed()) host->OpenHelpPage(kOverviewTopic);
}
