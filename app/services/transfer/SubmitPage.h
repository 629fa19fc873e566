// SubmitPage: order page 5, the summary of the job about to be exported, packed and submitted
// (job number, records, order date, total cost, service, where the package is saved) and the
// choice of how it reaches the service bureau. With no Internet connection found at start-up
// the upload is not offered and postal mail is chosen.
#pragma once

#include "SubmitPageBase.h"

class SubmitPage : public SubmitPageBase {
 public:
  static constexpr UINT kBanner = 667;
  static constexpr int kSummaryControls = 11;

  SubmitPage(CWnd* view, FileObject* list, ServicesBase* job);
  ~SubmitPage() override;

  void CreateControls() override;
  void DestroyControls() override;
  // The summary's value texts, as the page shows them.
  static std::string JobNumberText(int16_t serviceNumber, double jobNumber);
  static std::string TotalCostText(int16_t serviceNumber, double totalCost);

 private:
  CBitmap m_bmpBanner;
  CStatic m_wndBanner;
  CButton m_wndServiceBox, m_wndMethodBox;
  CStatic m_wndSummary[kSummaryControls];
  CEdit m_wndSaveTo;
};
