// Serv_Res_PhApp: the job object of the residential phone append (6). Its job table carries
// the name and address with the PHONE and DNC_FLG result columns; the name and address must be
// mapped before an order, Phone and DNC Flg before an update (the update writes the returned
// flag only where DNC Flg is mapped).
#pragma once

#include "PhoneAppendJob.h"

class Serv_Res_PhApp : public PhoneAppendJob {
 public:
  explicit Serv_Res_PhApp(CWnd* owner) : PhoneAppendJob(owner) {}

  void DefineJobFields() override;
  bool CheckInputFields(int32_t) override;
  bool CheckOutputFields() override;
  void PrintReportTitle(CDC* dc) override;
  void ShowResultsPage() override;
  void LoadResults() override;

 protected:
  std::unique_ptr<PhoneAppendFormatPage> MakeFormatPage() override;
  std::vector<CountLine> SummaryCountLines() const override;
};
