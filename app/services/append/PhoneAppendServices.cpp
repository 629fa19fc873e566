#include "PhoneAppendServices.h"

#include <memory>

#include "Serv_Bus_PhApp.h"
#include "Serv_PhoneApp_Opt.h"
#include "Serv_Res_PhApp.h"

void RegisterPhoneAppendServices() {
  ServicesBase::RegisterMaker("Serv_Bus_PhApp", [](CWnd* owner) { return std::make_unique<Serv_Bus_PhApp>(owner); });
  ServicesBase::RegisterMaker("Serv_Res_PhApp", [](CWnd* owner) { return std::make_unique<Serv_Res_PhApp>(owner); });
  Serv_Opt_Base::RegisterMaker("Serv_PhoneApp_Opt",
                               [](CWnd* parent) { return std::make_unique<Serv_PhoneApp_Opt>(parent); });
}
