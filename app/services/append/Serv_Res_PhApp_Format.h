// Serv_Res_PhApp_Format: the field-mapping page of the residential phone append (6): the three
// name fields, the address and last-line fields, Suite, PMB, Phone and DNC Flg.
#pragma once

#include "PhoneAppendFormatPage.h"

class Serv_Res_PhApp_Format : public PhoneAppendFormatPage {
 public:
  using PhoneAppendFormatPage::PhoneAppendFormatPage;

 protected:
  std::vector<Cell> Cells() const override;
};
