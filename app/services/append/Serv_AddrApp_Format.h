// Serv_AddrApp_Format: the field-mapping page of the address append. Ten field check boxes in
// three rows of four columns (Address, City, State, ZIP Code / City/St/ZIP, Suite, Phone, Full
// Name / Plus4, PMB) above the list's format editor, with the mode and copy buttons beside.
//
// A box shows whether the list maps its field, and nothing else: the boxes are automatic check
// boxes, so after every click on one (whether the editor tied a field, refused it, or the list
// is of a class the page cannot map, such as a delimited list) each box is set again from the
// list's field list.
#pragma once

#include <cstdint>

#include "Serv_Format_Base.h"

class Serv_AddrApp_Format : public Serv_Format_Base {
 public:
  struct FieldBox {
    int row, column;  // 0-based
    int32_t controlId;
    int32_t serviceFieldId;
  };
  static constexpr int kFieldCount = 10;
  static constexpr int kRows = 3;
  static const FieldBox kFields[kFieldCount];

  using Serv_Format_Base::Serv_Format_Base;
  ~Serv_AddrApp_Format() override;

  void CreateControls() override;
  // A click on one of the ten boxes ties the field the page has selected (the record editor's
  // row, or the sample's characters on a fixed-length list); any other id does nothing.
  void OnFieldButton(int16_t controlId) override;
  void DestroyControls() override;

  // Sets every box from the list's field list.
  void ShowMappedFields();
  // The box of control id `controlId`; null when the page has none.
  CButton* BoxOf(int32_t controlId);

 private:
  CButton m_boxes[kFieldCount];
};
