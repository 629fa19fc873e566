// Serv_Bus_PhApp_Format: the field-mapping page of the business phone (5), fax (7) and phone
// and fax (8) append: Company, the address and last-line fields, PMB, Urbanization and the
// result fields of the service (Phone, or Phone #2 for faxes; both for 8, Phone #2 on the
// third row).
#pragma once

#include "PhoneAppendFormatPage.h"

class Serv_Bus_PhApp_Format : public PhoneAppendFormatPage {
 public:
  using PhoneAppendFormatPage::PhoneAppendFormatPage;
  void SetServiceId(int16_t serviceId) { m_nServiceId = serviceId; }

 protected:
  std::vector<Cell> Cells() const override;
  bool IsCellShown(const Cell& cell) const override;

 private:
  int16_t m_nServiceId = 5;
};
