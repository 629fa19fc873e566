// The facade's result sections of the change-of-address, delivery-point, append,
// address-check and business-append services, with their per-service blocks.
#include <cstring>

#include "ServicesStore.h"

// Moves each service's results between the m_JobStore buffers and the facade's members. Where
// results are kept per service, the id is set in the store first and then mapped to a block of the
// member array: here 10 gives block 5, 34 gives block 9 and 5 gives -1. The change-of-address and
// business code lists are opened with a replace flag, filled one item at a time through a shared
// item buffer and closed at the end. A new id needs a new entry in the table, the loop bound and
// the array it indexes.
int ServicesStore::NcoaBlockOf(int16_t serviceId) {
  static const int16_t kIds[] = {0, 1, 2, 3, 4, 10, 11, 22, 23, 34};
  for (int block = 0; block < 10; ++block) {
    if (kIds[block] == serviceId) return block;
  }
  return -1;
}

// Ids 5 to 8 give blocks 0 to 3 of m_PhoneAppendResults; 9 gives -1, which LoadPhoneAppendResult
// tests before it indexes.
int ServicesStore::PhoneAppendBlockOf(int16_t serviceId) { return serviceId >= 5 && serviceId <= 8 ? serviceId - 5 : -1; }

// ---- Change of address and DSF ----

BOOL ServicesStore::SaveNcoaResult(NcoaResult result, int16_t serviceId) {
  m_JobStore.SetServiceId(serviceId);
  return SaveRecord(JobStore::kNcoaResult, m_JobStore.NcoaResultBuffer(), result);
}

BOOL ServicesStore::LoadNcoaResult(int16_t serviceId) {
  m_JobStore.SetServiceId(serviceId);
  m_JobStore.ReadSection(JobStore::kNcoaResult);
  int block = NcoaBlockOf(serviceId);
  // An id without a block is still read into the store's buffer, but no entry changes and the
  // return is TRUE all the same. Without the test, -1 would index in front of the array.
  if (block >= 0) m_NcoaResults[block] = m_JobStore.NcoaResultBuffer();
  return TRUE;
}

BOOL ServicesStore::SaveDsfResult(DsfResult result, int16_t serviceId) {
  m_JobStore.SetServiceId(serviceId);
  return SaveRecord(JobStore::kDsfResult, m_JobStore.DsfResultBuffer(), result);
}

BOOL ServicesStore::LoadDsfResult(int16_t serviceId) {
  m_JobStore.SetServiceId(serviceId);
  return LoadRecord(JobStore::kDsfResult, m_JobStore.DsfResultBuffer(), m_DsfResult);
}

// Only these services keep the delivery-point part that the address-correction pages show.
BOOL ServicesStore::LoadDsfPartOfNcoaResult(int16_t serviceId) {
  // Clearing first means that a service outside the four ids below, such as 4, shows zeros and not
  // the delivery-point part of the service loaded before it.
  std::memset(&m_DsfResult, 0, sizeof m_DsfResult);
  // Also replaces this service's block in m_NcoaResults, which the copy below reads.
  LoadNcoaResult(serviceId);
  // All four ids are in the table of NcoaBlockOf, as blocks 2, 3, 5 and 6, so the index is never
  // -1. An id added here must be in that table too.
  if (serviceId == 2 || serviceId == 3 || serviceId == 10 || serviceId == 11)
    m_DsfResult = m_NcoaResults[NcoaBlockOf(serviceId)].DSF;
  return TRUE;
}

BOOL ServicesStore::OpenCcoaArray() {
  // The open call takes no argument, so the flag has to reach the store before it.
  m_JobStore.SetReplaceCcoaArray(m_bReplaceCcoa);
  return m_JobStore.OpenCcoaArray();
}

BOOL ServicesStore::AppendCcoaArrayItem(MoveDateItem item) {
  m_JobStore.MoveDateItemBuffer() = item;
  return m_JobStore.AppendCcoaArrayItem();
}

BOOL ServicesStore::ReadCcoaArrayItem(int32_t index) {
  std::memset(&m_MoveDateItem, 0, sizeof m_MoveDateItem);
  // The member takes whatever the buffer holds after this call, and TRUE is returned for every
  // index; ReadCodeListItem, in contrast, passes on the read's own result.
  m_JobStore.ReadCcoaArrayItem(index);
  m_MoveDateItem = m_JobStore.MoveDateItemBuffer();
  return TRUE;
}

BOOL ServicesStore::CloseCcoaArray() { return m_JobStore.CloseCcoaArray(); }

// ---- Phone append, address append, address check ----

BOOL ServicesStore::SavePhoneAppendResult(PhoneAppendResult result, int16_t serviceId) {
  m_JobStore.SetServiceId(serviceId);
  return SaveRecord(JobStore::kPhoneAppendResult, m_JobStore.PhoneAppendResultBuffer(), result);
}

BOOL ServicesStore::LoadPhoneAppendResult(int16_t serviceId) {
  m_JobStore.SetServiceId(serviceId);
  m_JobStore.ReadSection(JobStore::kPhoneAppendResult);
  int block = PhoneAppendBlockOf(serviceId);
  // Service 7, for example, fills block 2 and leaves the other three as they were, so results of
  // several services can be held side by side.
  if (block >= 0) m_PhoneAppendResults[block] = m_JobStore.PhoneAppendResultBuffer();
  return TRUE;
}

BOOL ServicesStore::SaveAddrAppResult(AddrAppResult result) {
  return SaveRecord(JobStore::kAddrAppResult, m_JobStore.AddrAppResultBuffer(), result);
}

BOOL ServicesStore::LoadAddrAppResult() {
  return LoadRecord(JobStore::kAddrAppResult, m_JobStore.AddrAppResultBuffer(), m_AddrAppResult);
}

BOOL ServicesStore::SaveCassAppResult(CassAppResult result) {
  return SaveRecord(JobStore::kCassAppResult, m_JobStore.CassAppResultBuffer(), result);
}

BOOL ServicesStore::LoadCassAppResult() {
  return LoadRecord(JobStore::kCassAppResult, m_JobStore.CassAppResultBuffer(), m_CassAppResult);
}

// ---- Business append ----

BOOL ServicesStore::SaveBusSicResult(BusSicResult result) {
  return SaveRecord(JobStore::kBusSicResult, m_JobStore.BusSicResultBuffer(), result);
}

BOOL ServicesStore::LoadBusSicResult() {
  return LoadRecord(JobStore::kBusSicResult, m_JobStore.BusSicResultBuffer(), m_BusSicResult);
}

// Each code list has its own replace flag, so the two lists can be opened with different settings.
BOOL ServicesStore::OpenBusSicArrayForWrite() { return OpenCodeList(JobStore::kBusSicArray, m_bReplaceBusSic); }
BOOL ServicesStore::AppendBusSicArrayItem(CodeCountItem item) {
  return AppendCodeListItem(JobStore::kBusSicArray, item);
}
BOOL ServicesStore::ReadBusSicArrayItem(int32_t index) {
  return ReadCodeListItem(JobStore::kBusSicArray, index, m_BusSicItem);
}
BOOL ServicesStore::CloseBusSicArray() { return m_JobStore.CloseCodeList(JobStore::kBusSicArray); }

BOOL ServicesStore::OpenNaicsArrayForWrite() { return OpenCodeList(JobStore::kNaicsArray, m_bReplaceNaics); }
BOOL ServicesStore::AppendNaicsArrayItem(CodeCountItem item) { return AppendCodeListItem(JobStore::kNaicsArray, item); }
BOOL ServicesStore::ReadNaicsArrayItem(int32_t index) {
  return ReadCodeListItem(JobStore::kNaicsArray, index, m_NaicsItem);
}
BOOL ServicesStore::CloseNaicsArray() { return m_JobStore.CloseCodeList(JobStore::kNaicsArray); }

BOOL ServicesStore::OpenCodeList(short type, bool replace) {
  // The flag goes to the setter of the list being opened and the other list's setting is not
  // touched. For a type that is neither, the replace argument has no effect.
  if (type == JobStore::kBusSicArray) m_JobStore.SetReplaceBusSicArray(replace);
  if (type == JobStore::kNaicsArray) m_JobStore.SetReplaceNaicsArray(replace);
  return m_JobStore.OpenCodeList(type);
}

BOOL ServicesStore::AppendCodeListItem(short type, const CodeCountItem& item) {
  // Both code lists share this one buffer, so the item is copied in right before its append.
  m_JobStore.CodeCountItemBuffer() = item;
  return m_JobStore.AppendCodeListItem(type);
}

// The item read is kept only when there was one.
BOOL ServicesStore::ReadCodeListItem(short type, int32_t index, CodeCountItem& item) {
  // On FALSE, m_BusSicItem or m_NaicsItem still holds the item of an earlier call, so a caller has
  // to look at the return value before using it.
  BOOL read = m_JobStore.ReadCodeListItem(type, index);
  if (read) item = m_JobStore.CodeCountItemBuffer();
  return read;
}
