#include "cElotLookup.h"

#include <cstdio>
#include <cstring>

#include "BigEndian.h"

using namespace coderdata;

namespace {
const char kElotFile[] = "vkELOT.dat";
const char kElotMagic[4] = {'V', 'K', 'E', 'L'};
enum { kVersion = 1, kCountAt = 8, kTableAt = 12, kRouteAt = 4, kAddonLowAt = 8, kAddonHighAt = 10, kSequenceAt = 12 };

// Orders a record against a ZIP and route: negative when the record sorts first.
int CompareKey(const unsigned char* record, int32_t zip, const char* route) {
  int32_t key = ReadI32(record);
  if (key != zip) return key < zip ? -1 : 1;
  char stored[cElotLookup::kRouteWidth + 1];
  CopyField(stored, record + kRouteAt, cElotLookup::kRouteWidth);
  return strcmp(stored, route);
}
}  // namespace

cElotLookup::cElotLookup() = default;

cElotLookup::~cElotLookup() {
  if (m_pFile) m_pFile->Close();
}

bool cElotLookup::Open(const char* firstFolder, const char* secondFolder) {
  for (const char* folder : {firstFolder, secondFolder})
    if (folder && *folder && OpenFile(std::string(folder) + kElotFile)) return true;
  return false;
}

bool cElotLookup::OpenFile(const std::string& path) {
  m_pRecords = nullptr;
  m_nRecords = 0;
  m_pFile = std::make_unique<proclib::cBlobFile>();
  if (!m_pFile->Open(path.c_str(), 0, 0, "")) {
    m_openError = path + ": " + m_pFile->GetErrorText();
    return false;
  }
  const unsigned char* data = m_pFile->GetData();
  uint32_t count = 0, at = 0;
  bool valid = m_pFile->IsWithin(0, kHeaderSize) && memcmp(data, kElotMagic, 4) == 0 && ReadU16(data + 4) == kVersion;
  if (valid) {
    count = ReadU32(data + kCountAt);
    at = ReadU32(data + kTableAt);
    valid = m_pFile->IsWithin(at, count, kRecordSize);
  }
  if (!valid) {
    m_openError = path + ": not an eLOT file of this version, or its table lies outside it";
    m_pFile->Close();
    m_pFile.reset();
    return false;
  }
  m_pRecords = data + at;
  m_nRecords = count;
  return true;
}

bool cElotLookup::Find(int32_t zip, const char* route, int addon, int deliveryPoint, int16_t* sequence) const {
  (void)deliveryPoint;
  if (!m_pRecords || !route || strlen(route) > kRouteWidth) return false;
  char key[kRouteWidth + 1];
  snprintf(key, sizeof key, "%s", route);
  uint32_t lo = 0, hi = m_nRecords;
  while (lo < hi) {
    uint32_t mid = lo + (hi - lo) / 2;
    if (CompareKey(m_pRecords + uint64_t(mid) * kRecordSize, zip, key) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  for (uint32_t n = lo; n < m_nRecords; ++n) {
    const unsigned char* record = m_pRecords + uint64_t(n) * kRecordSize;
    if (CompareKey(record, zip, key) != 0) break;
    if (addon >= ReadU16(record + kAddonLowAt) && addon <= ReadU16(record + kAddonHighAt)) {
      *sequence = ReadI16(record + kSequenceAt);
      return true;
    }
  }
  return false;
}
