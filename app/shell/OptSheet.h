// The "System Options" sheet: the user information and the program options, edited in one
// settings record that is loaded from the profile when the sheet is made and written back
// whole on OK (also the values no page shows, as they were loaded).
#pragma once

#include "ProgramOptions.h"
#include "ProgramSettingsRecord.h"
#include "UserInfo.h"
#include "afxdlgs.h"

class OptSheet : public CPropertySheet {
 public:
  OptSheet(LPCSTR caption, CWnd* parent, UINT firstPage);
  ~OptSheet() override;

  // Writes the record to the profile; 0 when done (another answer would show the sheet again).
  int SaveSettings();
  const ProgramSettingsRecord& GetSettings() const { return m_settings; }

  // The System Options command: the sheet without Apply, saved on OK; after it closes, either
  // way, the default open folder becomes the current one.
  static void RunSystemOptions();

 private:
  ProgramSettingsRecord m_settings;
  UserInfo* m_pUserInfo;
  ProgramOptions* m_pProgramOptions;
};
