// Serv_Bus_PhApp: the job object of the business phone (5), fax (7) and phone and fax (8)
// append. Its job table carries the company and its address with the result columns of the
// service (PHONE, PHONE2 or both); Company, Address and the last line must be mapped before an
// order, the result fields before an update.
#pragma once

#include "PhoneAppendJob.h"

class Serv_Bus_PhApp : public PhoneAppendJob {
 public:
  explicit Serv_Bus_PhApp(CWnd* owner) : PhoneAppendJob(owner) {}

  void DefineJobFields() override;
  bool CheckInputFields(int32_t) override;
  bool CheckOutputFields() override;
  void PrintReportTitle(CDC* dc) override;

 protected:
  std::unique_ptr<PhoneAppendFormatPage> MakeFormatPage() override;
  std::vector<CountLine> SummaryCountLines() const override;
};
