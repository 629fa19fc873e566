// libFuzzer target: arbitrary bytes as the job store "VT_DAT.xml". A store that loads gets the
// billing record saved, is opened again for a list whose job record is saved, and is opened a
// third time. The oracle: the billing record reads back byte for byte as it read right after it
// was saved (a section that lacks some field elements keeps lacking them, so those read as
// zero), and a store the program saved always opens again.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FuzzScratch.h"
#include "JobStore.h"

namespace {

const char kList[] = "C:\\Lists\\Fuzz List.dbf";

void setText(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  std::strncpy(field, text, size - 1);
}
#define SET_FIELD(field, text) setText(field, sizeof(field), text)

// A record with the texts the store must escape and the program's non-ASCII letters.
BillingRecord billing() {
  BillingRecord record;
  std::memset(&record, 0, sizeof record);
  SET_FIELD(record.COMPANY, "Smith & Sons <Mail> ]]> \"quoted\"");
  SET_FIELD(record.NAME, "Ann O'Neil");
  SET_FIELD(record.ADDRESS, "1 Main St");
  SET_FIELD(record.CITY, "M\xFCnchen \x80");
  SET_FIELD(record.STATE, "IL");
  SET_FIELD(record.ZIPCODE, "62701");
  SET_FIELD(record.EMAIL, "ann@example.com");
  SET_FIELD(record.CUST_NO, "C-17");
  SET_FIELD(record.PHONE, "217-555-0100");
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzScratch& scratch = FuzzScratch::holding("VT_DAT.xml", data, size);
  JobStore::SetStoreFolder(scratch.folder().c_str());
  BillingRecord saved;
  {
    JobStore store;
    if (!store.Open(kList)) return 0;  // not a store the program can load: left alone
    store.BillingBuffer() = billing();
    if (!store.SaveSection(JobStore::kBilling) || !store.ReadBilling()) abort();
    saved = store.BillingBuffer();
  }
  {
    JobStore store;
    if (!store.Open(kList)) abort();
    if (!store.SaveSection(JobStore::kJobRecord) || !store.SaveFile()) abort();
  }
  JobStore store;
  if (!store.Open(kList) || !store.ReadBilling()) abort();
  if (std::memcmp(&store.BillingBuffer(), &saved, sizeof saved) != 0) abort();
  return 0;
}
