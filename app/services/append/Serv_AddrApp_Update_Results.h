// Serv_AddrApp_Update_Results: the results page of the address append. It loads the list's
// stored AddrAppResult and gives the base page its one count, the addresses appended; the base
// lays out "Processed:" (the list's record count as the page is built), "With Address
// Appended:" and the print question. It also formats the count lines of the printed report.
#pragma once

#include "AppendResults.h"
#include "Serv_Update_Results_Base.h"

class Serv_AddrApp_Update_Results : public Serv_Update_Results_Base {
 public:
  using Serv_Update_Results_Base::Serv_Update_Results_Base;

  // "%40.40s %-12.12s" of the label and the value. The printed report formats its lines with
  // the static form, so no print path needs the page to exist.
  void FormatLine(std::string& out, const char* label, const char* value) override;
  static std::string FormatReportLine(const char* label, const char* value);
  void LoadResults() override;

  const AddrAppResult& GetResult() const { return m_Result; }

 private:
  AddrAppResult m_Result = {};
};
