/*
 * Adds a walk-sequence box to the shared options page and keeps it in step with
 * m_Selection.WALKSEQ, which decides the surcharge.
 */
#include "Serv_DSF_Opt.h"

#include "WizardPageControls.h"
#include "quality_services.h"

Serv_DSF_Opt::Serv_DSF_Opt(CWnd* parent)
    : QualityOptionsPage(parent, {15, 9, 11}, &ServiceSelection::AC_OPT, IDS_QUALITY_DESC_ADDRESS_CORRECTION) {}

// Called here because a virtual call from the base's destructor would no longer reach this
// override.
Serv_DSF_Opt::~Serv_DSF_Opt() { DestroyExtraControls(); }

void Serv_DSF_Opt::CreateExtraControls() {
  if (!m_pParent || !m_pParent->GetSafeHwnd()) return;
  const int top = ExtraControlsTop();
  wizardpage::MakeButton(m_walkSequence, m_pParent, "Walk Sequence", BS_AUTOCHECKBOX | WS_TABSTOP,
                         CRect(20, top, 220, top + RowHeight() - 4), IDC_DSF_WALK_SEQUENCE);
  if (m_walkSequence.GetSafeHwnd()) m_walkSequence.SetCheck(m_Selection.WALKSEQ ? BST_CHECKED : BST_UNCHECKED);
}

void Serv_DSF_Opt::DestroyExtraControls() { wizardpage::Destroy(m_walkSequence); }

void Serv_DSF_Opt::OnOptionChanged() {
  // The box is read before the prices are refreshed, or they would follow its previous state.
  if (m_walkSequence.GetSafeHwnd()) m_Selection.WALKSEQ = m_walkSequence.GetCheck() == BST_CHECKED ? 1 : 0;
  RefreshPrices();
}

bool Serv_DSF_Opt::PricesWalkSequence(int16_t level) const {
  // Of the levels offered, 9 and 11 fall in the range and 15 does not.
  return m_Selection.WALKSEQ != 0 && level >= 9 && level <= 11;
}
