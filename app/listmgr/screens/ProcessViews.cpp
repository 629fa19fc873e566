#include "ProcessViews.h"

#include "windows.h"

namespace {
const char* const kProcessViews[] = {
    "dBExportImportProc",       "dBMgrDeleteRecallProgress",  "dBMgrPackProgress",
    "FilterCountProg",          "Service_View",               "Services_Rslt_View",
    "Serv_Export_Records",      "Serv_NCOA_Update_Process",   "Serv_AddrApp_Update_Process",
    "Serv_BusSic_Update_Process", "Serv_DSF_Update_Process",  "Serv_Consum_En_Update_Process",
    "Serv_PhApp_Update_Process", "dBMgr_Import_Proc",
};
}  // namespace

bool IsProcessView(const char* className) {
  if (className == nullptr) return false;
  for (const char* name : kProcessViews)
    if (_stricmp(className, name) == 0) return true;
  return false;
}
