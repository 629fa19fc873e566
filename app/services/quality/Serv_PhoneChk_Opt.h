// Serv_PhoneChk_Opt: the area code update's options page: its one level (21) with its price,
// PHCHK_OPT, and the local area code (7714), at most 9 characters, stored as the list's
// phone-check options when the order is prepared.
#pragma once

#include "QualityOptionsPage.h"

class Serv_PhoneChk_Opt : public QualityOptionsPage {
 public:
  static constexpr int kAreaCodeLimit = 9;

  explicit Serv_PhoneChk_Opt(CWnd* parent);
  ~Serv_PhoneChk_Opt() override;

  void ReadLocalAreaCode() override;
  void SaveCheckOptions() override;
  const char* GetLocalAreaCode() const { return m_szAreaCode; }

 protected:
  void CreateExtraControls() override;
  void DestroyExtraControls() override;

 private:
  CStatic m_label;
  CEdit m_areaCode;
  char m_szAreaCode[kAreaCodeLimit + 1] = {};
};
