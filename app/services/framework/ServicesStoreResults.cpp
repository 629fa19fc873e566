// The facade's result sections of the change-of-address, delivery-point, append,
// address-check and business-append services, with their per-service blocks.
#include <cstring>

#include "ServicesStore.h"

int ServicesStore::NcoaBlockOf(int16_t serviceId) {
  static const int16_t kIds[] = {0, 1, 2, 3, 4, 10, 11, 22, 23, 34};
  for (int block = 0; block < 10; ++block) {
    if (kIds[block] == serviceId) return block;
  }
  return -1;
}

int ServicesStore::PhoneAppendBlockOf(int16_t serviceId) { return serviceId >= 5 && serviceId <= 8 ? serviceId - 5 : -1; }

// ---- Change of address and DSF ----

BOOL ServicesStore::SaveNcoaResult(NcoaResult result, int16_t serviceId) {
  m_JobStore.SetServiceId(serviceId);
  m_JobStore.NcoaResultBuffer() = result;
  return m_JobStore.SaveSection(JobStore::kNcoaResult);
}

BOOL ServicesStore::LoadNcoaResult(int16_t serviceId) {
  m_JobStore.SetServiceId(serviceId);
  m_JobStore.ReadNcoaResult();
  int block = NcoaBlockOf(serviceId);
  if (block >= 0) m_NcoaResults[block] = m_JobStore.NcoaResultBuffer();
  return TRUE;
}

BOOL ServicesStore::SaveDsfResult(DsfResult result, int16_t serviceId) {
  m_JobStore.SetServiceId(serviceId);
  m_JobStore.DsfResultBuffer() = result;
  return m_JobStore.SaveSection(JobStore::kDsfResult);
}

BOOL ServicesStore::LoadDsfResult(int16_t serviceId) {
  m_JobStore.SetServiceId(serviceId);
  m_JobStore.ReadDsfResult();
  m_DsfResult = m_JobStore.DsfResultBuffer();
  return TRUE;
}

// Only these services keep the delivery-point part that the address-correction pages show.
BOOL ServicesStore::LoadDsfPartOfNcoaResult(int16_t serviceId) {
  std::memset(&m_DsfResult, 0, sizeof m_DsfResult);
  LoadNcoaResult(serviceId);
  if (serviceId == 2 || serviceId == 3 || serviceId == 10 || serviceId == 11)
    m_DsfResult = m_NcoaResults[NcoaBlockOf(serviceId)].DSF;
  return TRUE;
}

BOOL ServicesStore::OpenCcoaArray() {
  m_JobStore.SetReplaceCcoaArray(m_bReplaceCcoa);
  return m_JobStore.OpenCcoaArray();
}

BOOL ServicesStore::AppendCcoaArrayItem(MoveDateItem item) {
  m_JobStore.MoveDateItemBuffer() = item;
  return m_JobStore.AppendCcoaArrayItem();
}

BOOL ServicesStore::ReadCcoaArrayItem(int32_t index) {
  std::memset(&m_MoveDateItem, 0, sizeof m_MoveDateItem);
  m_JobStore.ReadCcoaArrayItem(index);
  m_MoveDateItem = m_JobStore.MoveDateItemBuffer();
  return TRUE;
}

BOOL ServicesStore::CloseCcoaArray() { return m_JobStore.CloseCcoaArray(); }

// ---- Phone append, address append, address check ----

BOOL ServicesStore::SavePhoneAppendResult(PhoneAppendResult result, int16_t serviceId) {
  m_JobStore.SetServiceId(serviceId);
  m_JobStore.PhoneAppendResultBuffer() = result;
  return m_JobStore.SaveSection(JobStore::kPhoneAppendResult);
}

BOOL ServicesStore::LoadPhoneAppendResult(int16_t serviceId) {
  m_JobStore.SetServiceId(serviceId);
  m_JobStore.ReadPhoneAppendResult();
  int block = PhoneAppendBlockOf(serviceId);
  if (block >= 0) m_PhoneAppendResults[block] = m_JobStore.PhoneAppendResultBuffer();
  return TRUE;
}

BOOL ServicesStore::SaveAddrAppResult(AddrAppResult result) {
  m_JobStore.AddrAppResultBuffer() = result;
  return m_JobStore.SaveSection(JobStore::kAddrAppResult);
}

BOOL ServicesStore::LoadAddrAppResult() {
  m_JobStore.ReadAddrAppResult();
  m_AddrAppResult = m_JobStore.AddrAppResultBuffer();
  return TRUE;
}

BOOL ServicesStore::SaveCassAppResult(CassAppResult result) {
  m_JobStore.CassAppResultBuffer() = result;
  return m_JobStore.SaveSection(JobStore::kCassAppResult);
}

BOOL ServicesStore::LoadCassAppResult() {
  std::memset(&m_CassAppResult, 0, sizeof m_CassAppResult);
  m_JobStore.ReadCassAppResult();
  m_CassAppResult = m_JobStore.CassAppResultBuffer();
  return TRUE;
}

// ---- Business append ----

BOOL ServicesStore::SaveBusSicResult(BusSicResult result) {
  m_JobStore.BusSicResultBuffer() = result;
  return m_JobStore.SaveSection(JobStore::kBusSicResult);
}

BOOL ServicesStore::LoadBusSicResult() {
  m_JobStore.ReadBusSicResult();
  m_BusSicResult = m_JobStore.BusSicResultBuffer();
  return TRUE;
}

BOOL ServicesStore::OpenBusSicArrayForWrite() {
  m_JobStore.SetReplaceBusSicArray(m_bReplaceBusSic);
  return m_JobStore.OpenBusSicArray();
}

BOOL ServicesStore::AppendBusSicArrayItem(CodeCountItem item) {
  m_JobStore.CodeCountItemBuffer() = item;
  return m_JobStore.AppendBusSicArrayItem();
}

BOOL ServicesStore::ReadBusSicArrayItem(int32_t index) {
  BOOL read = m_JobStore.ReadBusSicArrayItem(index);
  if (read) m_BusSicItem = m_JobStore.CodeCountItemBuffer();
  return read;
}

BOOL ServicesStore::CloseBusSicArray() { return m_JobStore.CloseBusSicArray(); }

BOOL ServicesStore::OpenNaicsArrayForWrite() {
  m_JobStore.SetReplaceNaicsArray(m_bReplaceNaics);
  return m_JobStore.OpenNaicsArray();
}

BOOL ServicesStore::AppendNaicsArrayItem(CodeCountItem item) {
  m_JobStore.CodeCountItemBuffer() = item;
  return m_JobStore.AppendNaicsArrayItem();
}

BOOL ServicesStore::ReadNaicsArrayItem(int32_t index) {
  BOOL read = m_JobStore.ReadNaicsArrayItem(index);
  if (read) m_NaicsItem = m_JobStore.CodeCountItemBuffer();
  return read;
}

BOOL ServicesStore::CloseNaicsArray() { return m_JobStore.CloseNaicsArray(); }
