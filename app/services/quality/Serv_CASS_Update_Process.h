// Serv_CASS_Update_Process: applies the address correction of service 15: the address (with
// standardisation on), the carrier fields and the address type where they came back; it counts
// the ZIP+4 and 5-digit codes, the address errors and the LACS conversions, and keeps each
// record's returned Address Error letter (a blank for none). Once the merge is committed it
// stores the address-check and delivery-point results and writes the error flags stream.
#pragma once

#include <string>

#include "AppendResults.h"
#include "Serv_DSF_Update_Process.h"

class Serv_CASS_Update_Process : public Serv_DSF_Update_Process {
 public:
  Serv_CASS_Update_Process(CWnd* view, FileObject* list, ServicesBase* job);

  CassAppResult MakeCassResult() const;
  const std::string& GetFlags() const { return m_flags; }

 protected:
  bool ApplyRecord(int32_t record) override;
  void StoreResults() override;

 private:
  CassAppResult m_Cass = {};
  std::string m_flags;  // one a list record
};
