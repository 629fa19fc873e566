// Serv_PhApp_Update_Results: the results page of the phone append services 5 to 8. It loads the
// stored result of its service (PHAPP_RESULT) and gives the base page its counts: phones
// appended first (faxes for 7), faxes second for 8. A service without a stored result shows
// zeros.
//
// FormatCountLine is the count line of the services' printed summaries; it is a function of
// its own, so a report printed without this page (from the results menu, or after the page
// went) formats its lines the same way.
#pragma once

#include <cstdint>
#include <string>

#include "AppendResults.h"
#include "Serv_Update_Results_Base.h"

class Serv_PhApp_Update_Results : public Serv_Update_Results_Base {
 public:
  Serv_PhApp_Update_Results(CWnd* owner, FileObject* list, int16_t serviceId);

  // The label right-aligned in 46 characters (cut when longer), a blank, the value
  // left-aligned in 12 (cut when longer).
  static std::string FormatCountLine(const char* label, const char* value);
  void FormatLine(std::string& out, const char* label, const char* value) override;
  void LoadResults() override;

  // The service's stored result into result (zero when none is stored); false when the store
  // cannot be read.
  static bool LoadStoredResult(FileObject* list, int16_t serviceId, PhoneAppendResult& result);
  const PhoneAppendResult& GetResult() const { return m_Result; }

 private:
  PhoneAppendResult m_Result = {};
};
