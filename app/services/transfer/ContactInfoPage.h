// ContactInfoPage: order page 1, the customer's contact details. The page fills its edits from
// the profile's "User Information Section" (values trimmed), reads them back cut to the widths
// of the contact record, has them checked when the user moves on, and stores them in the job
// store's BILLING section and back in the profile. Going back stores them unchecked.
#pragma once

#include <string>

#include "BillingRecord.h"
#include "OrderValidator.h"
#include "WizardPage.h"
#include "afxwin.h"

class ContactInfoPage : public WizardPage {
 public:
  static constexpr UINT kBanner = 645;
  static constexpr int kFieldCount = 10;

  ContactInfoPage(CWnd* view, FileObject* list);
  ~ContactInfoPage() override;

  void CreateControls() override;
  void DestroyControls() override;
  bool Leave(bool check, std::string& message) override;

  void LoadControls();
  void GetControlTexts();
  void Save();
  const BillingRecord& GetRecord() const { return m_Record; }

 private:
  void ReadProfile();
  void WriteProfile();
  void LayOut();

  CBitmap m_bmpBanner;
  CStatic m_wndBanner;
  CStatic m_wndLabels[kFieldCount + 1];  // the ten fields' and "*Required"
  CEdit m_wndEdits[kFieldCount];
  BillingRecord m_Record{};
  uint8_t m_bShown = 0;
  OrderValidator m_Validator;
};
