// The facade's consumer-enhancement, duplicate-check and phone-check sections: options,
// summaries and the item lists filled one item at a time.
#include <cstring>

#include "ServicesStore.h"

namespace {

// The duplicate check's public list numbers: 2 the page breaks, 3 the detail items.
int16_t dupCheckSelectorOf(int16_t list) {
  // The numbering is not the same on both sides: list 3 is the store's selector 1, while list 2
  // stays 2. Every other list gives -1, which BeginDupCheckReport answers with FALSE and
  // SelectDupCheckReport with TRUE, both before touching the store.
  if (list == 2) return 2;
  if (list == 3) return 1;
  return -1;
}

}  // namespace

// ---- Consumer enhancement ----

BOOL ServicesStore::SaveConsEnResult(ConsEnResult result) {
  m_JobStore.ConsEnResultBuffer() = result;
  // The result and the report size share the section type kConsEnResult, and the selector tells
  // them apart: 0 for the result, 1 for the report. It must be set before the section is saved or
  // read.
  m_JobStore.SetConsEnSelector(0);
  return m_JobStore.SaveSection(JobStore::kConsEnResult);
}

BOOL ServicesStore::LoadConsEnResult() {
  m_JobStore.SetConsEnSelector(0);
  return LoadRecord(JobStore::kConsEnResult, m_JobStore.ConsEnResultBuffer(), m_ConsEnResult);
}

BOOL ServicesStore::BeginConsEnReport(ConsEnReportSize size) {
  m_JobStore.ConsEnReportSizeBuffer() = size;
  // Selector 1 goes with ConsEnReportSizeBuffer; with 0 left from SaveConsEnResult, the same
  // section type would stand for the result.
  m_JobStore.SetConsEnSelector(1);
  return m_JobStore.SaveSection(JobStore::kConsEnResult);
}

BOOL ServicesStore::AppendConsEnReportLine(ReportLine line) {
  // Set before the append runs, so the flag is true even when the append returns FALSE.
  m_bReportLinesOpen = true;
  m_JobStore.SetConsEnSelector(1);
  m_JobStore.ReportLineBuffer() = line;
  return m_JobStore.AppendReportLine();
}

BOOL ServicesStore::UpdateConsEnReportSize(ConsEnReportSize size) {
  m_JobStore.ConsEnReportSizeBuffer() = size;
  m_JobStore.SetConsEnSelector(1);
  // Unlike BeginConsEnReport, which saves the section, this calls the store's own size update, so
  // the size can be changed once lines have been appended.
  return m_JobStore.UpdateConsEnReportSize();
}

BOOL ServicesStore::LoadConsEnReport() {
  // Clears the figures of an earlier report, so whatever the load does not fill reads as zero.
  std::memset(&m_ConsEnReportSize, 0, sizeof m_ConsEnReportSize);
  m_JobStore.SetConsEnSelector(1);
  return LoadRecord(JobStore::kConsEnResult, m_JobStore.ConsEnReportSizeBuffer(), m_ConsEnReportSize);
}

// Returns TRUE for every number, so the return value cannot be used to find the end of the lines.
BOOL ServicesStore::ReadConsEnReportLine(int32_t number) {
  m_JobStore.ReadReportLine(number);
  m_ReportLine = m_JobStore.ReportLineBuffer();
  return TRUE;
}

// ---- Duplicate check ----

BOOL ServicesStore::SaveDupCheckOptions(DupCheckOptions options) {
  return SaveRecord(JobStore::kDupCheckOptions, m_JobStore.DupCheckOptionsBuffer(), options);
}

BOOL ServicesStore::LoadDupCheckOptions() {
  return LoadRecord(JobStore::kDupCheckOptions, m_JobStore.DupCheckOptionsBuffer(), m_DupCheckOptions);
}

BOOL ServicesStore::SaveDupCheckResult(int16_t serviceId, DupCheckResult result) {
  m_JobStore.SetServiceId(serviceId);
  // The section is addressed by two pieces of store state, the service id and the selector; 0
  // stands for the result, 1 and 2 for the item lists.
  m_JobStore.SetDupCheckSelector(0);
  return SaveRecord(JobStore::kDupCheckResult, m_JobStore.DupCheckResultBuffer(), result);
}

BOOL ServicesStore::LoadDupCheckResult(int16_t serviceId) {
  std::memset(&m_DupCheckResult, 0, sizeof m_DupCheckResult);
  m_JobStore.SetDupCheckSelector(0);
  m_JobStore.SetServiceId(serviceId);
  return LoadRecord(JobStore::kDupCheckResult, m_JobStore.DupCheckResultBuffer(), m_DupCheckResult);
}

BOOL ServicesStore::BeginDupCheckReport(int16_t list, int16_t serviceId) {
  int16_t selector = dupCheckSelectorOf(list);
  if (selector < 0) return FALSE;
  m_JobStore.SetServiceId(serviceId);
  m_JobStore.SetDupCheckSelector(selector);
  // The list is removed before the section is saved, so the report starts without the old items.
  // Both results are kept in variables, so the save runs even when the removal returns FALSE; a
  // single && over the two calls would skip it.
  BOOL removed = m_JobStore.RemoveDupCheckList();
  BOOL saved = m_JobStore.SaveSection(JobStore::kDupCheckResult);
  return removed && saved;
}

BOOL ServicesStore::AppendDupCheckPageBreak(int16_t serviceId, DupCheckPageBreak item) {
  m_JobStore.SetServiceId(serviceId);
  // The same selector that dupCheckSelectorOf gives for list 2.
  m_JobStore.SetDupCheckSelector(2);
  m_JobStore.DupCheckPageBreakBuffer() = item;
  return m_JobStore.AppendDupCheckPageBreak();
}

// The service id is ignored and no selector is set, so the store keeps what an earlier call chose,
// such as BeginDupCheckReport with list 3, which sets selector 1.
BOOL ServicesStore::AppendDupCheckErrorItem(int16_t, DupCheckErrorItem item) {
  m_JobStore.DupCheckErrorItemBuffer() = item;
  return m_JobStore.AppendDupCheckErrorItem();
}

// Both arguments are ignored; the store commits the items it holds, whichever list or service the
// caller names.
BOOL ServicesStore::CommitDupCheckItem(int16_t, int16_t) { return m_JobStore.CommitDupCheckItems(); }

BOOL ServicesStore::SelectDupCheckReport(int16_t list, int16_t serviceId) {
  int16_t selector = dupCheckSelectorOf(list);
  if (selector < 0) return TRUE;
  m_JobStore.SetServiceId(serviceId);
  m_JobStore.SetDupCheckSelector(selector);
  // Reads the section for the chosen list but copies nothing into the facade; the items are
  // fetched by the page break and error item calls.
  m_JobStore.ReadSection(JobStore::kDupCheckResult);
  return TRUE;
}

// Only clears the member and sets the service id. The selector is left alone, so
// SelectDupCheckReport with list 2 comes before it, and ReadDupCheckPageBreak does the reading.
BOOL ServicesStore::BeginDupCheckPageRead(int16_t serviceId) {
  std::memset(&m_DupCheckPageBreak, 0, sizeof m_DupCheckPageBreak);
  m_JobStore.SetServiceId(serviceId);
  return TRUE;
}

DupCheckPageBreak ServicesStore::ReadDupCheckPageBreak() {
  m_JobStore.ReadDupCheckPageBreak();
  m_DupCheckPageBreak = m_JobStore.DupCheckPageBreakBuffer();
  return m_DupCheckPageBreak;
}

BOOL ServicesStore::NextDupCheckErrorItem(int16_t serviceId) {
  m_JobStore.SetServiceId(serviceId);
  // The item stays in the store here; ReadDupCheckErrorItem then reads the current item and copies
  // it to the member and the caller.
  m_JobStore.ReadDupCheckErrorItem();
  return TRUE;
}

DupCheckErrorItem ServicesStore::ReadDupCheckErrorItem() {
  m_JobStore.ReadCurrentDupCheckErrorItem();
  m_DupCheckErrorItem = m_JobStore.DupCheckErrorItemBuffer();
  return m_DupCheckErrorItem;
}

// ---- Phone check ----

BOOL ServicesStore::SavePhoneCheckOptions(PhoneCheckOptions options) {
  return SaveRecord(JobStore::kPhoneCheckOptions, m_JobStore.PhoneCheckOptionsBuffer(), options);
}

BOOL ServicesStore::LoadPhoneCheckOptions() {
  return LoadRecord(JobStore::kPhoneCheckOptions, m_JobStore.PhoneCheckOptionsBuffer(), m_PhoneCheckOptions);
}

BOOL ServicesStore::SavePhoneCheckResult(int16_t, PhoneCheckResult result) {
  // Selector 0 is the result and 1 the area code groups, both in section kPhoneCheckResult. The
  // first argument plays no part in the choice.
  m_JobStore.SetPhoneCheckSelector(0);
  return SaveRecord(JobStore::kPhoneCheckResult, m_JobStore.PhoneCheckResultBuffer(), result);
}

BOOL ServicesStore::LoadPhoneCheckResult(int16_t) {
  m_JobStore.SetPhoneCheckSelector(0);
  std::memset(&m_PhoneCheckResult, 0, sizeof m_PhoneCheckResult);
  return LoadRecord(JobStore::kPhoneCheckResult, m_JobStore.PhoneCheckResultBuffer(), m_PhoneCheckResult);
}

BOOL ServicesStore::SavePhoneCheckGroupCount(LPCSTR, int16_t count) {
  m_JobStore.SetPhoneCheckSelector(1);
  return SaveRecord(JobStore::kPhoneCheckResult, m_JobStore.PhoneCheckGroupCountBuffer(), count);
}

// Sets no selector itself; SavePhoneCheckGroupCount, called before the items, has set it to 1.
BOOL ServicesStore::AppendPhoneCheckGroupItem(LPCSTR, AreaCodeGroupItem item) {
  m_bAreaCodeGroupsOpen = true;
  m_JobStore.AreaCodeGroupItemBuffer() = item;
  return m_JobStore.AppendPhoneCheckGroupItem();
}

BOOL ServicesStore::LoadPhoneCheckGroups(LPCSTR) {
  m_JobStore.SetPhoneCheckSelector(1);
  m_JobStore.ReadSection(JobStore::kPhoneCheckResult);
  // The count is taken from the buffer whatever the read returned, and bounds the indexes for
  // ReadPhoneCheckGroupItem, which returns TRUE for every index.
  m_nPhoneCheckGroupCount = m_JobStore.PhoneCheckGroupCountBuffer();
  return TRUE;
}

BOOL ServicesStore::ReadPhoneCheckGroupItem(LPCSTR, int32_t index) {
  m_JobStore.ReadPhoneCheckGroupItem(index);
  m_AreaCodeGroupItem = m_JobStore.AreaCodeGroupItemBuffer();
  return TRUE;
}
