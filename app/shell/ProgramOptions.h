// The "Program Options" page of the options sheet: whether new lists are formatted when they
// are opened.
#pragma once

#include "GlbDlgP.h"
#include "ProgramSettingsRecord.h"

class ProgramOptions : public GlbDlgP {
 public:
  ProgramOptions();
  void BindSettings(ProgramSettingsRecord* settings) { m_pSettings = settings; }

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

 private:
  ProgramSettingsRecord* m_pSettings = nullptr;
};
