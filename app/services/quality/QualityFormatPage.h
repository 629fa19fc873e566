// QualityFormatPage: the field-mapping page of a change-of-address or quality service: one
// check box per service field the service reads or returns, in the order the service gives, in
// four columns whose rows share the frame's height above the wizard's buttons, with the mode
// buttons. A box's state is the list's mapping of its field, shown
// again after every click, whatever the editor made of the click.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Serv_Format_Base.h"

class QualityFormatPage : public Serv_Format_Base {
 public:
  QualityFormatPage(CWnd* view, FileObject* list, MainDBFFormat* recordEditor, Serv_MainFixedFormat* fixedEditor,
                    std::vector<int32_t> fieldIds, bool advanced);
  ~QualityFormatPage() override;

  void CreateControls() override;
  void DestroyControls() override;
  void OnFieldButton(int16_t controlId) override;
  // Every box shows whether its field is mapped.
  void ShowMappedFields();
  const std::vector<int32_t>& GetFieldIds() const { return m_fieldIds; }

 private:
  void FitRows();

  std::vector<int32_t> m_fieldIds;
  std::vector<std::unique_ptr<CButton>> m_buttons;  // parallel to m_fieldIds; null: no format entry
  bool m_bAdvanced;
  int16_t m_nButtonHeight = 0;  // the mode buttons' height, as the layout gives it
};
