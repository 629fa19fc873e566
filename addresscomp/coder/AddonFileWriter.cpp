#include "AddonFileWriter.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "BigEndian.h"
#include "SteLink.h"
#include "cElotLookup.h"

using namespace coderdata;

std::vector<unsigned char> WriteElotFile(std::vector<ElotRow> rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const ElotRow& a, const ElotRow& b) {
    return std::tie(a.zip, a.route, a.addonLow) < std::tie(b.zip, b.route, b.addonLow);
  });
  std::vector<unsigned char> bytes(AddonFile::kHeaderSize + rows.size() * cElotLookup::kRecordSize, 0);
  WriteAddonHeader(bytes.data(), cElotLookup::kMagic, uint32_t(rows.size()));
  unsigned char* p = bytes.data() + AddonFile::kHeaderSize;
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

std::vector<unsigned char> WriteSuiteLinkFile(std::vector<SuiteLinkRow> rows) {
  for (SuiteLinkRow& row : rows) row.firm = FirmKey(row.firm.c_str());
  std::stable_sort(rows.begin(), rows.end(), [](const SuiteLinkRow& a, const SuiteLinkRow& b) {
    return std::tie(a.zip, a.firm, a.primary) < std::tie(b.zip, b.firm, b.primary);
  });
  std::vector<unsigned char> bytes(AddonFile::kHeaderSize + rows.size() * SteLink::kRecordSize, 0);
  WriteAddonHeader(bytes.data(), SteLink::kMagic, uint32_t(rows.size()));
  unsigned char* p = bytes.data() + AddonFile::kHeaderSize;
  auto put = [](unsigned char* at, const std::string& text, size_t width) {
    memcpy(at, text.data(), std::min(text.size(), width));
  };
  for (const SuiteLinkRow& row : rows) {
    WriteU32(p, uint32_t(row.zip));
    WriteU16(p + 4, row.addon);
    put(p + 8, row.primary, SteLink::kPrimaryWidth);
    put(p + 20, row.firm, SteLink::kFirmWidth);
    put(p + 60, row.designator, SteLink::kDesignatorWidth);
    put(p + 64, row.number, SteLink::kNumberWidth);
    p += SteLink::kRecordSize;
  }
  return bytes;
}
