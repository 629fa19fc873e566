#include "ProgramOptions.h"

#include "shared_controls.h"

ProgramOptions::ProgramOptions() : GlbDlgP(IDD_PROGRAM_OPTIONS) {}

BOOL ProgramOptions::OnInitDialog() {
  GlbDlgP::OnInitDialog();
  return TRUE;
}

BOOL ProgramOptions::OnSetActive() {
  if (m_pSettings != nullptr)
    CheckDlgButton(IDC_OPTIONS_AUTO_FORMAT, m_pSettings->autoFormat ? BST_CHECKED : BST_UNCHECKED);
  return GlbDlgP::OnSetActive();
}

BOOL ProgramOptions::OnKillActive() {
  if (m_pSettings != nullptr) m_pSettings->autoFormat = IsDlgButtonChecked(IDC_OPTIONS_AUTO_FORMAT) ? 1 : 0;
  GlbDlgP::OnKillActive();
  return TRUE;
}
