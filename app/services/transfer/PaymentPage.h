// PaymentPage: order page 2, how the order is paid: a company purchase order or one of four
// payment cards, with the card's number, expiry date, name and billing ZIP code, and special
// instructions.
//
// A card number lives in memory only: the number typed in this run goes to the job when the
// order is prepared (HandToJob); the job store's PAYMENT and the profile's "User Id Section"
// hold it masked (all but the last four digits '*'). So a card remembered from an earlier run
// shows masked and must be typed again; a number typed in this run shows masked when the user
// comes back to the page and stands for itself while the mask is left untouched.
#pragma once

#include <string>

#include "OrderValidator.h"
#include "PaymentRecord.h"
#include "WizardPage.h"
#include "afxwin.h"

class PaymentPage : public WizardPage {
 public:
  static constexpr UINT kBanner = 655;
  static constexpr UINT kVisaLogo = 670, kAmericanExpressLogo = 638, kMasterCardLogo = 651, kDiscoverLogo = 636;
  static constexpr UINT kPurchaseOrderRadio = 7601, kPurchaseOrderEdit = 7607;
  static constexpr int16_t kPurchaseOrder = 4;

  PaymentPage(CWnd* view, FileObject* list, PaymentCardCheck::Clock clock = nullptr);
  ~PaymentPage() override;

  void CreateControls() override;
  void DestroyControls() override;
  bool Leave(bool check, std::string& message) override;
  void OnPageCommand(UINT id) override;
  void HandToJob(ServicesBase& job) override;

  void ShowPayment();
  void LoadStoredPayment();
  void OnPurchaseOrder();
  void OnCardKind();
  void ReadControls();
  void SavePayment();
  const PaymentRecord& GetRecord() const { return m_Record; }

 private:
  struct CardRow {
    CButton radio;
    CStatic logo;
    CStatic label;
  };
  void LayOut();
  void ShowCardNumber();
  void ReadCardNumber();
  // The number the card edit's text stands for: the one typed in this run when the text is its
  // untouched mask, else the text itself.
  std::string ResolveCardNumber(const std::string& text) const;
  void EnableCardEdits(bool enable);

  CBitmap m_bmpBanner;
  CBitmap m_bmpLogos[4];
  int m_nLogoWidth = 0;
  uint8_t m_bShownBefore = 0;
  std::string m_sTypedNumber;  // digits only, memory only
  PaymentRecord m_Record{};
  OrderValidator m_Validator;

  CStatic m_wndBanner;
  CButton m_wndPurchaseOrder;
  CEdit m_wndPurchaseOrderNo;
  CButton m_wndCardGroup;
  CardRow m_Cards[4];
  CStatic m_wndFieldLabels[5];
  CEdit m_wndFieldEdits[5];
};
