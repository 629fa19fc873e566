#include "Serv_BusSic_Format.h"

#include "Serv_BusSic_Field_Pages.h"

namespace {
constexpr int32_t kAdvancedMode = 1;
}

Serv_BusSic_Format::~Serv_BusSic_Format() = default;

void Serv_BusSic_Format::CreateControls() {
  if (m_nMode == kAdvancedMode)
    m_pPage = std::make_unique<Serv_BusSic_Adv_Format>(m_pView, m_pList, m_pRecordEditor, m_pFixedEditor);
  else
    m_pPage = std::make_unique<Serv_BusSic_Std_Format>(m_pView, m_pList, m_pRecordEditor, m_pFixedEditor);
  m_pPage->SetFormatKey(GetFormatKey());
  m_pPage->CreateControls();
}

void Serv_BusSic_Format::DestroyControls() {
  if (m_pPage) m_pPage->DestroyControls();
}

void Serv_BusSic_Format::AssignField(int16_t commandId) {
  if (auto* page = dynamic_cast<BusSicFieldPage*>(m_pPage.get())) page->AssignField(commandId);
}
