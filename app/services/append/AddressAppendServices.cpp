/*
 * Hands the service registries one small function per class name; the job or page object is built
 * only when that function runs.
 */
#include "AddressAppendServices.h"

#include <memory>

#include "Serv_AddrApp.h"
#include "Serv_AddrApp_Opt.h"

void RegisterAddressAppendServices() {
  ServicesBase::RegisterMaker("Serv_AddrApp", [](CWnd* owner) { return std::make_unique<Serv_AddrApp>(owner); });
  Serv_Opt_Base::RegisterMaker("Serv_AddrApp_Opt",
                               [](CWnd* parent) { return std::make_unique<Serv_AddrApp_Opt>(parent); });
}
