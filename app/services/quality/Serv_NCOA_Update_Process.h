// Serv_NCOA_Update_Process: applies a change-of-address update. For each matched record the
// returned address replaces the list's when the record moved (its result code is of the
// writer's class 1, or, where the job sends no result code, a move type came back without a
// return code), otherwise only with standardisation on; the returned move, return-code,
// carrier, delivery and mail-score fields are copied where they came back. The counts follow
// the change-of-address result; after the merge is committed the result is stored under the
// last-processed id and then the service's own (with the move months for the Canadian
// service), and the acknowledgement date is set when the acknowledgement is due.
#pragma once

#include <map>

#include "NcoaResult.h"
#include "QualityUpdateProcess.h"

class Serv_NCOA_Update_Process : public QualityUpdateProcess {
 public:
  Serv_NCOA_Update_Process(CWnd* view, FileObject* list, ServicesBase* job);

  // The result the run counted, with its sums; what StoreResults stores.
  NcoaResult MakeResult() const;
  // The nixie position of a return code (1-25; 66, 77, 91, 92 at 21-24); 0 for no code.
  static int NixiePosition(int code);

 protected:
  std::vector<int32_t> ResultFieldIds() const override;
  bool ApplyRecord(int32_t record) override;
  void StoreResults() override;

 private:
  void CountMoveType(const char* moveType);
  int16_t ServiceId() const;

  NcoaResult m_Counts = {};
  std::map<int32_t, int32_t> m_MoveMonths;  // YYYYMM -> moved records
};
