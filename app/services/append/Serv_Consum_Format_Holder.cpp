/*
 * Keeps one mapping page at a time. SetMode only stores the mode, which takes effect at the next
 * CreatePage; the other calls do nothing while no page exists.
 */
#include "Serv_Consum_Format_Holder.h"

#include "Serv_Consum_Adv_Format.h"
#include "Serv_Consum_Std_Format.h"

Serv_Consum_Format_Holder::Serv_Consum_Format_Holder(CWnd* view, FileObject* list, MainDBFFormat* recordEditor,
                                                     Serv_MainFixedFormat* fixedEditor)
    : m_pView(view), m_pList(list), m_pRecordEditor(recordEditor), m_pFixedEditor(fixedEditor) {}

// Defined here, where the page headers are included: the unique_ptr's deleter needs the complete
// page type, which the class header only forward declares.
Serv_Consum_Format_Holder::~Serv_Consum_Format_Holder() = default;

void Serv_Consum_Format_Holder::CreatePage() {
  if (m_pPage) m_pPage->DestroyControls();
  m_pPage.reset();
  if (m_nMode == 1)
    m_pPage = std::make_unique<Serv_Consum_Adv_Format>(m_pView, m_pList, m_pRecordEditor, m_pFixedEditor);
  else
    m_pPage = std::make_unique<Serv_Consum_Std_Format>(m_pView, m_pList, m_pRecordEditor, m_pFixedEditor);
  m_pPage->CreateControls();
}

void Serv_Consum_Format_Holder::DestroyPageControls() {
  if (m_pPage) m_pPage->DestroyControls();
}

void Serv_Consum_Format_Holder::AssignField(int32_t controlId) {
  if (m_pPage) m_pPage->OnFieldButton(int16_t(controlId));
}
