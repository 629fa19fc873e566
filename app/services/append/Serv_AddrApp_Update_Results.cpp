#include "Serv_AddrApp_Update_Results.h"

#include <cstdio>

#include "FileObject.h"
#include "ServicesStore.h"

std::string Serv_AddrApp_Update_Results::FormatReportLine(const char* label, const char* value) {
  char line[64];
  std::snprintf(line, sizeof line, "%40.40s %-12.12s", label ? label : "", value ? value : "");
  return line;
}

void Serv_AddrApp_Update_Results::FormatLine(std::string& out, const char* label, const char* value) {
  out = FormatReportLine(label, value);
}

void Serv_AddrApp_Update_Results::LoadResults() {
  m_Result = AddrAppResult{};
  ServicesStore store(m_pList);
  if (store.LoadAddrAppResult()) m_Result = store.GetAddrAppResult();
  m_nFirstCount = m_Result.ADDR_APP;
  m_nSecondCount = 0;
}
