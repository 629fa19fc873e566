// BusinessSelections: the data elements the business append adds to a list and their prices
// (group "BUSSIC_OPT" of the job record and of the service selection). Ten flags, then twelve
// amounts, in the order of the group's children.
#pragma once

#include <cstdint>
#include <initializer_list>

struct BusinessSelections {
  uint8_t COMPANY;  // company name and address
  uint8_t SIC;
  uint8_t FAX;
  uint8_t SALEVOL_ACTUAL;
  uint8_t SALEVOL_RANGE;
  uint8_t CONTACT_NAME_TITLE;
  uint8_t STATUS_HD_BRCH;  // headquarters or branch
  uint8_t EMP_SIZERANGE;
  uint8_t EMP_ACTUAL;
  uint8_t NAICS;
  double COMPANY_COST;
  double SIC_COST;
  double FAX_COST;
  double SALEVOL_ACTUAL_COST;
  double SALEVOLRANGE_C0ST;  // stored under this spelling, with a zero
  double CONTACT_NAME_TITTLE_COST;
  double STATUS_HD_BRCH_COST;
  double EMP_SIZERANGE_COST;
  double EMP_ACTUAL_COST;
  double NAICS_COST;
  double TOTAL_COST;
  double MIN_CHARGE;
};
static_assert(sizeof(BusinessSelections) == 112, "BusinessSelections is the 112-byte block");

// Whether any of the ten selects is ticked. The total cannot say it: without a price file every
// select costs nothing.
inline bool AnyBusinessSelect(const BusinessSelections& s) {
  for (uint8_t flag : {s.COMPANY, s.SIC, s.FAX, s.SALEVOL_ACTUAL, s.SALEVOL_RANGE, s.CONTACT_NAME_TITLE,
                       s.STATUS_HD_BRCH, s.EMP_SIZERANGE, s.EMP_ACTUAL, s.NAICS})
    if (flag != 0) return true;
  return false;
}
