#include "ServiceNames.h"

#include <cstring>

#include "windows.h"

namespace {

struct ServiceNameRow {
  const char* orderCode;
  const char* caption;
  const char* title;
};

const char kAreaCode[] = "Area Code Update";

// Ids 0-23 in order; ids 4 and 6 hold their not-exempt names, kExempt4 and kExempt6 the others.
const ServiceNameRow kServiceNames[] = {
    {"NCOALink/LACS  (48 months)", "Change of Address - Basic (48 months)", "Change of Address - Basic (48 months)"},
    {"NCOA/mCOA/LACS", "Change of Address - Advanced", "Change of Address - Advanced"},
    {"CCOA", "Canadian Change of Address", "Canadian Change of Address"},
    {"NCOA/mCOA/DSF/LACS", "Change of Address - Premium", "Change of Address - Premium"},
    {"NCOA & Residential Phone Append (NON-Exempt)", "NCOA && Residential Phone Append",
     "NCOA & Residential Phone Append (NON-Exempt)"},
    {"Phone Append - Business", "Phone Append - Business", "Phone Append - Business"},
    {"Phone Append - Residential (NON-Exempt)", "Phone Append - Residential",
     "Phone Append - Residential (NON-Exempt)"},
    {"Fax Number Append - Business", "Fax Number Append - Business", "Fax Number Append - Business"},
    {"Phone & Fax Number Append - Business", "Phone && Fax Number Append - Business",
     "Phone & Fax Number Append - Business"},
    {"ACP", "Address Correction - Advanced", "Address Correction - Advanced"},
    {"ACP/NCOA", "Address Correction - Deluxe", "Address Correction - Deluxe"},
    {"ACP/NCOA/LACS", "Address Correction - Premium", "Address Correction - Premium"},
    {"Residential Address Append", "Residential Address Append", "Residential Address Append"},
    {"Business Append", "Business Append", "Business Append"},
    {"Consumer Enhancements", "Consumer Enhancements", "Consumer Enhancements"},
    {"Address Check", "Address Correction - Basic", "Address Correction - Basic"},
    {"Duplicate Check - Address Only", "Duplicate Check - Address Only", "Duplicate Check - Address Only"},
    {"Duplicate Check - Name & Address", "Duplicate Check - Name && Address", "Duplicate Check - Name & Address"},
    {kAreaCode, kAreaCode, kAreaCode},
    {kAreaCode, kAreaCode, kAreaCode},
    {kAreaCode, kAreaCode, kAreaCode},
    {kAreaCode, kAreaCode, kAreaCode},
    {"NCOALink Prepaid (48 months)", "NCOA Subscription (for Prepaid Customer)", "NCOALink Prepaid (48 months)"},
    {"NCOALink (24 months)", "Change of Address - Basic (24 months)", "Change of Address - Basic (24 months)"},
};
static_assert(sizeof(kServiceNames) / sizeof(kServiceNames[0]) == 24, "ids 0-23");

const ServiceNameRow kExempt4 = {"NCOA & Residential Phone Append (EXEMPT)", "NCOA && Residential Phone Append",
                                 "NCOA & Residential Phone Append (EXEMPT)"};
const ServiceNameRow kExempt6 = {"Phone Append - Residential (EXEMPT)", "Phone Append - Residential",
                                 "Phone Append - Residential (EXEMPT)"};

void CopyField(char (&field)[50], const char* text) { lstrcpynA(field, text, sizeof(field)); }

}  // namespace

ServiceNames::ServiceNames() { memset(&m_record, 0, sizeof(m_record)); }

void ServiceNames::Set(int16_t serviceId, bool doNotCallExempt) {
  memset(&m_record, 0, sizeof(m_record));
  if (serviceId < 0 || serviceId > 23) return;
  const ServiceNameRow* row = &kServiceNames[serviceId];
  if (doNotCallExempt && serviceId == 4) row = &kExempt4;
  if (doNotCallExempt && serviceId == 6) row = &kExempt6;
  CopyField(m_record.orderCode, row->orderCode);
  CopyField(m_record.caption, row->caption);
  CopyField(m_record.title, row->title);
}
