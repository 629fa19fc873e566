/*
 * Finds a sequence number by binary search for the first record of a ZIP and route, then a walk
 * over that run until an add-on range fits. CompareKey serves both steps, so the file must be
 * sorted by ZIP and then route.
 */
#include "cElotLookup.h"

#include <cstdio>
#include <cstring>

#include "BigEndian.h"

using namespace coderdata;

const char cElotLookup::kMagic[4] = {'V', 'K', 'E', 'L'};

namespace {
const char kElotFile[] = "vkELOT.dat";
enum { kRouteAt = 4, kAddonLowAt = 8, kAddonHighAt = 10, kSequenceAt = 12 };

// Orders a record against a ZIP and route: negative when the record sorts first.
int CompareKey(const unsigned char* record, int32_t zip, const char* route) {
  int32_t key = ReadI32(record);
  if (key != zip) return key < zip ? -1 : 1;
  char stored[cElotLookup::kRouteWidth + 1];
  CopyField(stored, record + kRouteAt, cElotLookup::kRouteWidth);
  return strcmp(stored, route);
}
}  // namespace

bool cElotLookup::Open(const char* firstFolder, const char* secondFolder) {
  const char* folders[] = {firstFolder, secondFolder};
  return m_file.OpenInFolders(folders, 2, kElotFile, kMagic, kRecordSize);
}

bool cElotLookup::Find(int32_t zip, const char* route, int addon, int deliveryPoint, int16_t* sequence) const {
  (void)deliveryPoint;
  // A longer route is refused because cutting it to four characters could match a different route.
  if (!route || strlen(route) > kRouteWidth) return false;
  char key[kRouteWidth + 1];
  snprintf(key, sizeof key, "%s", route);
  uint32_t first = m_file.LowerBound([&](const unsigned char* r) { return CompareKey(r, zip, key) < 0; });
  for (uint32_t n = first; n < m_file.GetCount(); ++n) {
    const unsigned char* record = m_file.Record(n);
    if (CompareKey(record, zip, key) != 0) break;
    // Both ends are inclusive: 199 fits a range of 100 to 199, while 200 moves on to the next
    // record. On failure the caller's sequence is left untouched.
    if (addon >= ReadU16(record + kAddonLowAt) && addon <= ReadU16(record + kAddonHighAt)) {
      *sequence = ReadI16(record + kSequenceAt);
      return true;
    }
  }
  return false;
}
