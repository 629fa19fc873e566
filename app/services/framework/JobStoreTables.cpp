// The fixed name tables of the job store: section elements and the group names chosen by the
// store's service id.
#include "JobStore.h"

namespace {

const char* const kSectionNames[JobStore::kSectionCount] = {
    "DLG_INFO",       "CONTACT",          "BILLING",        "PAYMENT",        "ZIP_RSLT",        "CURR_UPDATE",
    "UD_OPT",         "SERV_SEL",         "DUPCHK_OPT",     "DUPCHK_RESULT",  "BUSSIC",          "NAICS",
    "CASSAPP_ERR",    "PHONECHK_OPT",     "UPDATE_AREA",    "CASSAPP_RESULT", "ADDRAPP_RESULT",  "BUSSIC_RESULT",
    "CONS_EN_RESULT", "CONSUM_EN_UPDATE", "CONSUM_EN_RSLT", "DSF_RESULT",     "PHONECHK_RESULT", "PHAPP_RESULT",
    "NCOA_RESULT",    "CURR_FILE",        "BUSSIC_ARR",     "NAICS_ARR",      "CCOA_ARR",        "OPTIONS",
};

const char* const kResultGroupTags[21] = {
    "SERVINFO",     "BUSSIC_OPT",        "RG_NCOA_LVL1",      "RG_NCOA_LVL2",   "RG_NCOA_LVL3",   "RG_NCOA_LVL4",
    "RG_NCOA_LVL5", "RG_NCOA_RES_PHAPP", "RG_PHAPP_BUS",      "RG_PHAPP_RES",   "RG_PHAPP_FAX",   "RG_PHAPP_FAXPHAPP",
    "RG_DSF_RSLT",  "RG_NCOA_DSF",       "RG_NCOA_DSF_LACS",  "RG_CASS_DATAPP", "RG_DUPCHK_ADDR", "RG_DUPCHK",
    "RG_NCOA_PREP", "RG_NCOA_LVL6",      "RG_NCOA_LAST_PROC",
};

const char* const kServiceGroupTags[5] = {"SG_NCOA", "SG_PHAPP", "SG_DSF", "SG_DUPCHK", "SG_PHCHK"};

// Service id -> entry of the result-group table (-1: none) and of the service-group table.
struct ServiceGroups {
  short serviceId;
  short resultGroup;
  short serviceGroup;
};
const ServiceGroups kServiceGroups[] = {
    {0, 2, 0},   {1, 3, 0},   {2, 4, 0},   {3, 5, 0},   {4, 7, 0},   {5, 8, 1},   {6, 9, 1},   {7, 10, 1},
    {8, 11, 1},  {9, 12, 2},  {10, 13, 0}, {11, 14, 0}, {15, 15, 2}, {16, 16, 3}, {17, 17, 3}, {18, -1, 4},
    {19, -1, 4}, {20, -1, 4}, {21, -1, 4}, {22, 18, 0}, {23, 19, 0}, {34, 20, 0},
};

const ServiceGroups* groupsOf(short serviceId) {
  for (const ServiceGroups& groups : kServiceGroups) {
    if (groups.serviceId == serviceId) return &groups;
  }
  return nullptr;
}

}  // namespace

LPCSTR JobStore::GetSectionName(int i) { return kSectionNames[i]; }
LPCSTR JobStore::GetResultGroupTag(int i) { return kResultGroupTags[i]; }
LPCSTR JobStore::GetServiceGroupTag(int i) { return kServiceGroupTags[i]; }

LPCSTR JobStore::GetResultGroupName() const {
  const ServiceGroups* groups = groupsOf(m_nServiceId);
  return groups && groups->resultGroup >= 0 ? kResultGroupTags[groups->resultGroup] : nullptr;
}

LPCSTR JobStore::GetServiceGroupName() const {
  const ServiceGroups* groups = groupsOf(m_nServiceId);
  return groups ? kServiceGroupTags[groups->serviceGroup] : nullptr;
}
