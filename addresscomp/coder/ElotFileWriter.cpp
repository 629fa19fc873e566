/*
 * Produces a header with the row count and table offset, followed by fixed-size records in key
 * order.
 */
#include "ElotFileWriter.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "BigEndian.h"
#include "cElotLookup.h"

using namespace coderdata;

std::vector<unsigned char> WriteElotFile(std::vector<ElotRow> rows) {
  // std::tie compares ZIP first, then route, then add-on low; rows equal in all three keep their
  // given order.
  std::stable_sort(rows.begin(), rows.end(), [](const ElotRow& a, const ElotRow& b) {
    return std::tie(a.zip, a.route, a.addonLow) < std::tie(b.zip, b.route, b.addonLow);
  });
  // Zero-filled, so a route shorter than its field ends in NULs and unwritten header bytes are
  // zero.
  std::vector<unsigned char> bytes(cElotLookup::kHeaderSize + rows.size() * cElotLookup::kRecordSize, 0);
  memcpy(bytes.data(), "VKEL", 4);
  WriteU16(bytes.data() + 4, 1);
  WriteU32(bytes.data() + 8, uint32_t(rows.size()));
  WriteU32(bytes.data() + 12, cElotLookup::kHeaderSize);
  unsigned char* p = bytes.data() + cElotLookup::kHeaderSize;
  for (const ElotRow& row : rows) {
    WriteU32(p, uint32_t(row.zip));
    memcpy(p + 4, row.route.data(), std::min<size_t>(row.route.size(), cElotLookup::kRouteWidth));
    WriteU16(p + 8, row.addonLow);
    WriteU16(p + 10, row.addonHigh);
    WriteU16(p + 12, uint32_t(row.sequence));
    p += cElotLookup::kRecordSize;
  }
  return bytes;
}
