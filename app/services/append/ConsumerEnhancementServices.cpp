#include "ConsumerEnhancementServices.h"

#include <memory>

#include "Serv_Consum_En.h"
#include "Serv_Consum_En_Opt.h"

void RegisterConsumerEnhancementServices() {
  ServicesBase::RegisterMaker("Serv_Consum_En", [](CWnd* owner) { return std::make_unique<Serv_Consum_En>(owner); });
  Serv_Opt_Base::RegisterMaker("Serv_Consum_En_Opt",
                               [](CWnd* parent) { return std::make_unique<Serv_Consum_En_Opt>(parent); });
}
