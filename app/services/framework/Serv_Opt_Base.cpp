#include "Serv_Opt_Base.h"

#include <map>

#include "FileObject.h"
#include "ServicesStore.h"

namespace {

std::map<std::string, Serv_Opt_Base::Maker>& makers() {
  static std::map<std::string, Serv_Opt_Base::Maker> registered;
  return registered;
}

Serv_Opt_Base::HelpOpener& helpOpener() {
  static Serv_Opt_Base::HelpOpener opener;
  return opener;
}

constexpr UINT kBannerControlId = 65535;

}  // namespace

Serv_Opt_Base::Serv_Opt_Base(CWnd* parent) : m_pParent(parent) {}

Serv_Opt_Base::~Serv_Opt_Base() { DestroyBanner(); }

void Serv_Opt_Base::RestoreSelection() {
  if (m_pFileObject == nullptr) return;
  ServicesStore store(m_pFileObject);
  if (!store.LoadServiceSelection()) return;
  ServiceSelection normalized{};
  m_Selection = store.NormalizeServiceSelection(normalized);
}

void Serv_Opt_Base::StoreSelection() {
  if (m_pFileObject == nullptr) return;
  ServicesStore store(m_pFileObject);
  store.SaveServiceSelection(m_Selection);
}

UINT Serv_Opt_Base::BannerOf(int16_t serviceId) {
  switch (serviceId) {
    case 0: return 665;
    case 5: return 657;
    case 9: return 661;
    case 12: return 662;
    case 13: return 663;
    case 14: return 664;
    case 17: return 640;
    case 21: return 666;
    default: return 0;
  }
}

void Serv_Opt_Base::ShowBanner(int16_t serviceId) {
  DestroyBanner();
  if (m_bmBanner.GetSafeHandle()) m_bmBanner.DeleteObject();
  UINT bitmap = BannerOf(serviceId);
  if (bitmap != 0) m_bmBanner.LoadBitmap(bitmap);
  if (m_pParent == nullptr || m_pParent->GetSafeHwnd() == nullptr) return;
  CRect area(0, 0, m_Layout.DLG_WIDE, m_Layout.BMP_HI);
  m_wndBanner.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, area, m_pParent, kBannerControlId);
  m_wndBanner.SetBitmap(static_cast<HBITMAP>(m_bmBanner.GetSafeHandle()));
}

void Serv_Opt_Base::DestroyBanner() {
  if (m_wndBanner.GetSafeHwnd()) m_wndBanner.DestroyWindow();
}

void Serv_Opt_Base::OpenHelp(const char* topic) {
  if (helpOpener()) helpOpener()(topic ? topic : "");
}

void Serv_Opt_Base::SetHelpOpener(HelpOpener opener) { helpOpener() = std::move(opener); }

Serv_Opt_Base::Maker Serv_Opt_Base::RegisterMaker(const std::string& className, Maker maker) {
  Maker& slot = makers()[className];
  Maker replaced = std::move(slot);
  slot = std::move(maker);
  return replaced;
}

void Serv_Opt_Base::UnregisterMaker(const std::string& className) { makers().erase(className); }

std::unique_ptr<Serv_Opt_Base> Serv_Opt_Base::Make(const std::string& className, CWnd* parent) {
  auto found = makers().find(className);
  if (found == makers().end() || !found->second) return nullptr;
  return found->second(parent);
}
