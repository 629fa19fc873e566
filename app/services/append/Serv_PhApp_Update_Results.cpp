/*
 * Loads the stored result of one phone append service and turns it into the two counts of the base
 * page. Loading and line formatting are static, so other code can use them without a page.
 */
#include "Serv_PhApp_Update_Results.h"

#include <cstdio>

#include "FileObject.h"
#include "ServicesStore.h"

Serv_PhApp_Update_Results::Serv_PhApp_Update_Results(CWnd* owner, FileObject* list, int16_t serviceId)
    : Serv_Update_Results_Base(owner, list) {
  m_nServiceId = serviceId;
}

std::string Serv_PhApp_Update_Results::FormatCountLine(const char* label, const char* value) {
  char line[64];
  // Always 46 + 1 + 12 = 59 characters, which fits the buffer with its terminator. A null label or
  // value prints as blanks.
  std::snprintf(line, sizeof line, "%46.46s %-12.12s", label ? label : "", value ? value : "");
  return line;
}

void Serv_PhApp_Update_Results::FormatLine(std::string& out, const char* label, const char* value) {
  out = FormatCountLine(label, value);
}

bool Serv_PhApp_Update_Results::LoadStoredResult(FileObject* list, int16_t serviceId, PhoneAppendResult& result) {
  // Zeroed first, so a failed load, or an id outside 5 to 8, leaves zeros and not the caller's old
  // counts.
  result = {};
  ServicesStore store(list);
  if (!store.LoadPhoneAppendResult(serviceId)) return false;
  switch (serviceId) {
    case 5: result = store.GetPhoneAppendResultBusiness(); break;
    case 6: result = store.GetPhoneAppendResultResidential(); break;
    case 7: result = store.GetPhoneAppendResultFax(); break;
    case 8: result = store.GetPhoneAppendResultFaxPhone(); break;
    default: break;
  }
  return true;
}

void Serv_PhApp_Update_Results::LoadResults() {
  LoadStoredResult(m_pList, m_nServiceId, m_Result);
  m_nFirstCount = m_nServiceId == 7 ? m_Result.FAX_APPEND : m_Result.PH_APPEND;
  m_nSecondCount = m_nServiceId == 8 ? m_Result.FAX_APPEND : 0;
}
