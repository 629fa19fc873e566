// The "User Information" page of the options sheet: the billing contact that service orders
// carry, edited in the sheet's settings record.
#pragma once

#include "GlbDlgP.h"
#include "ProgramSettingsRecord.h"

class UserInfo : public GlbDlgP {
 public:
  UserInfo();
  void BindSettings(ProgramSettingsRecord* settings) { m_pSettings = settings; }

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

 private:
  ProgramSettingsRecord* m_pSettings = nullptr;
};
