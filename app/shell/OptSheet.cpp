#include "OptSheet.h"

#include <cstring>

#include "OptionStore.h"

OptSheet::OptSheet(LPCSTR caption, CWnd* parent, UINT firstPage)
    : CPropertySheet(caption, parent, firstPage), m_pUserInfo(new UserInfo), m_pProgramOptions(new ProgramOptions) {
  std::memset(&m_settings, 0, sizeof m_settings);
  OptionStore().LoadAll(m_settings);
  m_pUserInfo->BindSettings(&m_settings);
  m_pProgramOptions->BindSettings(&m_settings);
  AddPage(m_pUserInfo);
  AddPage(m_pProgramOptions);
}

OptSheet::~OptSheet() {
  delete m_pUserInfo;
  delete m_pProgramOptions;
}

int OptSheet::SaveSettings() {
  OptionStore().SaveAll(m_settings);
  return 0;
}

void OptSheet::RunSystemOptions() {
  OptSheet sheet("System Options", nullptr, 0);
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  while (sheet.DoModal() == IDOK && sheet.SaveSettings() != 0) {
  }
  OptionStore::EnterDefaultOpenFolder();
}
