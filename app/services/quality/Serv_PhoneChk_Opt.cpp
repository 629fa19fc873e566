/*
 * Adds a label and an edit for the local area code to the options page and carries the text
 * between the edit, m_szAreaCode and the list's stored options. The buffer is the go-between:
 * creating the controls fills the edit from it, ReadLocalAreaCode copies the edit back, and
 * SaveCheckOptions writes the buffer without looking at the edit. An entry must therefore be read
 * before it is saved or its control destroyed.
 */
#include "Serv_PhoneChk_Opt.h"

#include "FileObject.h"
#include "ServicesStore.h"
#include "WizardPageControls.h"
#include "quality_services.h"

Serv_PhoneChk_Opt::Serv_PhoneChk_Opt(CWnd* parent)
    : QualityOptionsPage(parent, {21}, &ServiceSelection::PHCHK_OPT, IDS_QUALITY_DESC_AREA_CODE) {}

// A base destructor cannot reach this class's override, so the controls are taken down here.
Serv_PhoneChk_Opt::~Serv_PhoneChk_Opt() { DestroyExtraControls(); }

void Serv_PhoneChk_Opt::CreateExtraControls() {
  if (!m_pParent || !m_pParent->GetSafeHwnd()) return;
  // The stored code is loaded only while the buffer is empty, so a code read earlier survives when
  // the controls are created again.
  if (!m_szAreaCode[0] && m_pFileObject) {
    ServicesStore store(m_pFileObject);
    store.LoadPhoneCheckOptions();
    lstrcpynA(m_szAreaCode, store.GetPhoneCheckOptions().LOCAL_AREACD, sizeof m_szAreaCode);
  }
  const int top = ExtraControlsTop();
  wizardpage::MakeLabel(m_label, m_pParent, "Local Area Code:", CRect(20, top, 140, top + RowHeight() - 4),
                        wizardpage::kNoId, SS_LEFT);
  wizardpage::MakeEdit(m_areaCode, m_pParent, CRect(145, top, 245, top + RowHeight() - 2), IDC_PHONECHK_AREA_CODE);
  if (m_areaCode.GetSafeHwnd()) {
    m_areaCode.SetLimitText(kAreaCodeLimit);
    m_areaCode.SetWindowText(m_szAreaCode);
  }
}

void Serv_PhoneChk_Opt::DestroyExtraControls() {
  wizardpage::Destroy(m_label);
  wizardpage::Destroy(m_areaCode);
}

// Whatever the edit holds, the page keeps at most 9 characters of it.
void Serv_PhoneChk_Opt::ReadLocalAreaCode() {
  if (!m_areaCode.GetSafeHwnd()) return;
  const std::string text = wizardpage::TextOf(m_areaCode);
  lstrcpynA(m_szAreaCode, text.c_str(), sizeof m_szAreaCode);
}

void Serv_PhoneChk_Opt::SaveCheckOptions() {
  if (!m_pFileObject) return;
  PhoneCheckOptions options = {};
  lstrcpynA(options.LOCAL_AREACD, m_szAreaCode, sizeof options.LOCAL_AREACD);
  ServicesStore store(m_pFileObject);
  store.SavePhoneCheckOptions(options);
}
