// The business append's two field-mapping pages. Each holds one automatic check box per service
// field of its table, stacked in the frame the base lays out; a box shows whether the list's
// field list maps its field, before and after every press (a press on a list the page cannot
// map, or a refused field, leaves the box as the field list says).
#pragma once

#include <cstdint>
#include <vector>

#include "Serv_Format_Base.h"

class BusSicFieldPage : public Serv_Format_Base {
 public:
  struct FieldButton {
    int16_t buttonId;
    int32_t serviceFieldId;
  };
  BusSicFieldPage(CWnd* view, FileObject* list, MainDBFFormat* recordEditor, Serv_MainFixedFormat* fixedEditor,
                  const FieldButton* fields, int count, bool advanced);
  ~BusSicFieldPage() override;

  void CreateControls() override;
  void DestroyControls() override;
  // A press of one of this page's field buttons maps the field; any other id is ignored.
  void AssignField(int16_t commandId);
  // The buttons' check marks again from the list's field list.
  void ShowMappedMarks();

 private:
  // The height of "BBBBBBBB" in the page font: a box's height and the step between rows.
  int TextHeight() const;

  const FieldButton* m_pFields;
  int m_nCount;
  bool m_bAdvanced;
  std::vector<CButton> m_Buttons;
  std::vector<int32_t> m_ButtonFields;  // the service field of each created button
};

class Serv_BusSic_Std_Format : public BusSicFieldPage {
 public:
  Serv_BusSic_Std_Format(CWnd* view, FileObject* list, MainDBFFormat* recordEditor, Serv_MainFixedFormat* fixedEditor);
  static const FieldButton kFields[12];
};

class Serv_BusSic_Adv_Format : public BusSicFieldPage {
 public:
  Serv_BusSic_Adv_Format(CWnd* view, FileObject* list, MainDBFFormat* recordEditor, Serv_MainFixedFormat* fixedEditor);
  static const FieldButton kFields[10];
};
