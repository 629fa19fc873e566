/*
 * Pairs two class names with functions that build the job or the options page, handing over
 * ownership through a unique_ptr.
 */
#include "BusinessAppendServices.h"

#include <memory>

#include "Serv_BusSic.h"
#include "Serv_BusSic_Opt.h"

void RegisterBusinessAppendServices() {
  ServicesBase::RegisterMaker("Serv_BusSic", [](CWnd* owner) { return std::make_unique<Serv_BusSic>(owner); });
  Serv_Opt_Base::RegisterMaker("Serv_BusSic_Opt", [](CWnd* parent) { return std::make_unique<Serv_BusSic_Opt>(parent); });
}
