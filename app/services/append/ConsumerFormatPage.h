// ConsumerFormatPage: what the consumer enhancement's two field-mapping pages share. A page is
// a table of service fields laid out four to a row as check boxes on the wizard's view; a box
// is checked exactly when the list's field list maps its field, when it is made and after every
// click (a click that maps nothing, as on a delimited list, leaves no mark). A click on a box
// of another page, or on anything else, is not this page's.
#pragma once

#include <cstdint>
#include <vector>

#include "Serv_Format_Base.h"

class ConsumerFormatPage : public Serv_Format_Base {
 public:
  // fields: the page's service field ids in row order; modeCaptionAdvanced: the mode button
  // offers "Advanced" (the standard page) rather than "Standard".
  ConsumerFormatPage(CWnd* view, FileObject* list, MainDBFFormat* recordEditor, Serv_MainFixedFormat* fixedEditor,
                     std::vector<int32_t> fields, const char* measureText, bool modeCaptionAdvanced);
  ~ConsumerFormatPage() override;

  void CreateControls() override;
  void OnFieldButton(int16_t controlId) override;
  void DestroyControls() override;

  // The box of a service field, null when the page has none made for it.
  CButton* FieldButton(int32_t serviceFieldId);

 private:
  void CreateButton(size_t index, const CRect& area);
  void ShowMappedMarks();
  bool IsMapped(int32_t serviceFieldId) const;

  std::vector<int32_t> m_Fields;
  std::vector<CButton> m_Buttons;
  const char* m_szMeasureText;
  bool m_bModeCaptionAdvanced;
};
