// The facade's job record, current update, service selection and update options.
#include <cstring>

#include "ServicesStore.h"

// Each save passes a record with its section type and the matching m_JobStore buffer to
// SaveRecord, and each load gives LoadRecord the same type and buffer with the facade's own member
// as target. The service id is state held in m_JobStore, so the current-update calls set it before
// they touch their section. NormalizeServiceSelection works on m_ServiceSelection alone and never
// calls the store, so that member has to be filled first, and a corrected selection is not saved
// by it.
BOOL ServicesStore::SaveJobRecord(JobRecord record) {
  return SaveRecord(JobStore::kJobRecord, m_JobStore.JobRecordBuffer(), record);
}

BOOL ServicesStore::LoadJobRecord() {
  return LoadRecord(JobStore::kJobRecord, m_JobStore.JobRecordBuffer(), m_JobRecord);
}

BOOL ServicesStore::SaveCurrentUpdate(int16_t value, int16_t selector) {
  // SaveRecord is given no service id, so the selector must be in m_JobStore beforehand; otherwise
  // the save would run under the id an earlier call left there.
  m_JobStore.SetServiceId(selector);
  return SaveRecord(JobStore::kCurrentUpdate, m_JobStore.CurrentUpdateBuffer(), value);
}

BOOL ServicesStore::LoadCurrentUpdate(int16_t selector) {
  m_JobStore.SetServiceId(selector);
  return LoadRecord(JobStore::kCurrentUpdate, m_JobStore.CurrentUpdateBuffer(), m_nCurrentUpdate);
}

BOOL ServicesStore::SaveServiceSelection(ServiceSelection selection) {
  return SaveRecord(JobStore::kServiceSelection, m_JobStore.ServiceSelectionBuffer(), selection);
}

BOOL ServicesStore::LoadServiceSelection() {
  return LoadRecord(JobStore::kServiceSelection, m_JobStore.ServiceSelectionBuffer(), m_ServiceSelection);
}

namespace {

bool allZero(const void* record, size_t size) {
  const unsigned char* bytes = static_cast<const unsigned char*>(record);
  for (size_t i = 0; i < size; ++i) {
    // Padding counts too: zero fields with a nonzero padding byte make the record not all zero.
    if (bytes[i]) return false;
  }
  return true;
}

// Each category and the choices valid in it; only the chosen category's choice is checked.
struct CategoryChoices {
  int16_t category;
  // Null for a category without a choice of its own; valid is then null too and is never called.
  int16_t ServiceSelection::*choice;
  bool (*valid)(int16_t);
  // Has to pass the row's own valid test, as 0, 5, 15, 17 and 21 do, or a corrected selection
  // would be corrected again.
  int16_t fallback;
};
const CategoryChoices kCategoryChoices[] = {
    {0, &ServiceSelection::NCOA_OPT, [](int16_t id) { return (id >= 0 && id <= 3) || id == 23; }, 0},
    {5, &ServiceSelection::PHAPP_OPT, [](int16_t id) { return id >= 4 && id <= 8; }, 5},
    {9, &ServiceSelection::AC_OPT, [](int16_t id) { return (id >= 9 && id <= 11) || id == 15; }, 15},
    {12, nullptr, nullptr, 0},
    {13, nullptr, nullptr, 0},
    {14, nullptr, nullptr, 0},
    {17, &ServiceSelection::DUP_OPT, [](int16_t id) { return id >= 16 && id <= 17; }, 17},
    {21, &ServiceSelection::PHCHK_OPT, [](int16_t id) { return id >= 18 && id <= 21; }, 21},
    {22, nullptr, nullptr, 0},
};

}  // namespace

ServiceSelection& ServicesStore::NormalizeServiceSelection(ServiceSelection& out) {
  ServiceSelection& selection = m_ServiceSelection;
  // Without this branch a zeroed record would match category 0 with its valid choice 0, and the
  // other choices would stay 0, outside their ranges.
  if (allZero(&selection, sizeof selection)) {
    selection.GROUPNO = 0;
    selection.NCOA_OPT = 0;
    selection.PHAPP_OPT = 5;
    selection.AC_OPT = 15;
    selection.DUP_OPT = 17;
    selection.PHCHK_OPT = 21;
  } else {
    const CategoryChoices* found = nullptr;
    for (const CategoryChoices& choices : kCategoryChoices) {
      if (choices.category == selection.GROUPNO) found = &choices;
    }
    // An unlisted category, say 7, becomes category 0 with choice 0; the other choices keep their
    // values.
    if (!found) {
      selection.GROUPNO = 0;
      selection.NCOA_OPT = 0;
    } else if (found->choice && !found->valid(selection.*found->choice)) {
      // With GROUPNO 5 and PHAPP_OPT 9 the test 4 to 8 fails, so PHAPP_OPT becomes 5.
      selection.*found->choice = found->fallback;
    }
  }
  out = selection;
  return out;
}

BOOL ServicesStore::SaveUpdateOptions(UpdateOptions options) {
  return SaveRecord(JobStore::kUpdateOptions, m_JobStore.UpdateOptionsBuffer(), options);
}

BOOL ServicesStore::LoadUpdateOptions() {
  return LoadRecord(JobStore::kUpdateOptions, m_JobStore.UpdateOptionsBuffer(), m_UpdateOptions);
}
