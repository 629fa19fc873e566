// Serv_PhoneChk_Update_Process: applies an area code update. For each matched record the
// returned phone is written in the list's phone format where it came back changed (a number that
// cannot be split or does not fit leaves the phone and writes its status into the error
// field), otherwise the returned error is copied. It counts blank phones, changed area codes
// (by old and new code: the area-code groups) and the error kinds by the error's letter; the
// summary is stored once the merge is committed, the groups when the update has finished.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "PhoneCheckRecords.h"
#include "QualityUpdateProcess.h"

class Serv_PhoneChk_Update_Process : public QualityUpdateProcess {
 public:
  Serv_PhoneChk_Update_Process(CWnd* view, FileObject* list, ServicesBase* job);

  PhoneCheckResult MakeResult() const;
  // Stores the area-code groups (old and new code, records), in code order.
  void StoreAreaCodeGroups();

 protected:
  std::vector<int32_t> ResultFieldIds() const override;
  bool ApplyRecord(int32_t record) override;
  void StoreResults() override;

 private:
  void CountError(const char* error);

  PhoneCheckResult m_Counts = {};
  std::map<std::pair<std::string, std::string>, int32_t> m_groups;
};
