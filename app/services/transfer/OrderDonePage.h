// OrderDonePage: the last two pages of an order. Page 16 tells how the job went to the service
// bureau (sent, saved for e-mail, saved for postal mail, or not transferred, with where the
// package lies and how it can still be sent) and asks whether to print the order form. Page 17
// shows the NCOALink notice of the bureau's licence, which the user must accept before the
// processing acknowledgement form can be printed; opening it stores "do not print", so only
// this visit's acceptance and "Yes" print the form.
//
// The bureau's telephone, order mailbox and postal address are deployment texts of the string
// table; a sentence whose text is empty is left out. The notice is the licensed text the bureau
// installs beside the program (NCOALINK.TXT, Windows-1252 lines ending in CR LF), never written
// by the program; without it page 17 says so and "I accept" stays disabled.
#pragma once

#include <string>

#include "OrderDonePageBase.h"

class OrderDonePage : public OrderDonePageBase {
 public:
  static constexpr UINT kOrderBanner = 659, kAckBanner = 658;
  static constexpr UINT kAccept = 844;
  static constexpr const char* kNoticeFile = "NCOALINK.TXT";
  // The outcome of an Internet submission the user gave up.
  static constexpr int16_t kNotTransferred = 3;

  struct BureauTexts {
    std::string phone, mailbox, department, street, cityLine;
    static BureauTexts FromResources();
  };

  OrderDonePage(CWnd* view, FileObject* list);
  ~OrderDonePage() override;

  void ShowResult(int16_t page, int16_t submitBy) override;
  void DestroyControls() override;
  void OnAcceptChanged() override;
  void EnableAckPrint();
  void DisableAckPrint();

  static std::string ResultText(int16_t submitBy, const std::string& package, const BureauTexts& bureau);
  // The notice from the installed file; false with "" when it is not installed.
  static bool GetNcoaLinkNotice(std::string& notice);

 private:
  CBitmap m_bmpOrderBanner, m_bmpAckBanner;
  CStatic m_wndBanner, m_wndQuestion;
  CEdit m_wndText;
  CButton m_wndFrame, m_wndAccept;
  int16_t m_nPage = 16;
  int16_t m_nSubmitBy = 0;
};
