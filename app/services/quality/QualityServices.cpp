/*
 * Ties class names to makers, the jobs through ServicesBase and the options pages through
 * Serv_Opt_Base, so an object can be made from its name.
 */
#include "QualityServices.h"

#include "Serv_CASS_Data_App.h"
#include "Serv_DSF.h"
#include "Serv_DSF_Opt.h"
#include "Serv_DupChk.h"
#include "Serv_DupChk_Opt.h"
#include "Serv_NCOA.h"
#include "Serv_NCOA_Opt.h"
#include "Serv_PhoneChk.h"
#include "Serv_PhoneChk_Opt.h"

namespace {

template <class Job>
void RegisterJob(const char* className) {
  // The lambda captures nothing: what it makes depends only on Job and on the owner passed at the
  // call.
  ServicesBase::RegisterMaker(className, [](CWnd* owner) { return std::make_unique<Job>(owner); });
}

template <class Page>
void RegisterPage(const char* className) {
  Serv_Opt_Base::RegisterMaker(className, [](CWnd* parent) { return std::make_unique<Page>(parent); });
}

}  // namespace

// Serv_CASS_Data_App has no options page of its own here; Serv_DSF_Opt offers its level 15 beside
// 9 and 11.
void RegisterQualityServices() {
  RegisterJob<Serv_NCOA>("Serv_NCOA");
  RegisterPage<Serv_NCOA_Opt>("Serv_NCOA_Opt");
  RegisterJob<Serv_DSF>("Serv_DSF");
  RegisterJob<Serv_CASS_Data_App>("Serv_CASS_Data_App");
  RegisterPage<Serv_DSF_Opt>("Serv_DSF_Opt");
  RegisterJob<Serv_DupChk>("Serv_DupChk");
  RegisterPage<Serv_DupChk_Opt>("Serv_DupChk_Opt");
  RegisterJob<Serv_PhoneChk>("Serv_PhoneChk");
  RegisterPage<Serv_PhoneChk_Opt>("Serv_PhoneChk_Opt");
}
