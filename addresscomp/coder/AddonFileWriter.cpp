#include "AddonFileWriter.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "BigEndian.h"
#include "LacsKeys.h"
#include "SteLink.h"
#include "cLacsAddonTable.h"
#include "cLacsLink.h"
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

std::vector<unsigned char> WriteLacsFile(std::vector<LacsRow> rows, std::vector<LacsRangeRow> ranges) {
  using namespace lacskeys;
  for (LacsRow& row : rows) {
    row.oldStreet = StreetKey("", row.oldStreet.c_str(), "", "");
    row.oldPrimary = NumberKey(row.oldPrimary.c_str(), kPrimaryWidth);
    row.oldSecondary = NumberKey(row.oldSecondary.c_str(), kSecondaryWidth);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const LacsRow& a, const LacsRow& b) {
    return std::tie(a.oldZip, a.oldStreet, a.oldPrimary, a.oldSecondary) <
           std::tie(b.oldZip, b.oldStreet, b.oldPrimary, b.oldSecondary);
  });
  std::stable_sort(ranges.begin(), ranges.end(), [](const LacsRangeRow& a, const LacsRangeRow& b) {
    return std::tie(a.zip, a.low) < std::tie(b.zip, b.low);
  });
  const size_t rangeAt = cLacsLink::kHeaderSize, recordAt = rangeAt + ranges.size() * cLacsAddonTable::kRangeSize;
  std::vector<unsigned char> bytes(recordAt + rows.size() * cLacsLink::kRecordSize, 0);
  WriteAddonHeader(bytes.data(), cLacsLink::kMagic, uint32_t(rows.size()));
  WriteU32(bytes.data() + AddonFile::kTableAt, uint32_t(recordAt));
  WriteU32(bytes.data() + cLacsLink::kRangeCountAt, uint32_t(ranges.size()));
  WriteU32(bytes.data() + cLacsLink::kRangeTableAt, uint32_t(rangeAt));
  unsigned char* p = bytes.data() + rangeAt;
  for (const LacsRangeRow& range : ranges) {
    WriteU32(p, uint32_t(range.zip));
    WriteU16(p + 4, range.low);
    WriteU16(p + 6, range.high);
    p += cLacsAddonTable::kRangeSize;
  }
  auto put = [](unsigned char* at, const std::string& text, size_t width) {
    memcpy(at, text.data(), std::min(text.size(), width));
  };
  for (const LacsRow& row : rows) {
    WriteU32(p + cLacsLink::kOldZipAt, uint32_t(row.oldZip));
    put(p + cLacsLink::kOldStreetAt, row.oldStreet, kStreetKeyWidth);
    put(p + cLacsLink::kOldPrimaryAt, row.oldPrimary, kPrimaryWidth);
    put(p + cLacsLink::kOldSecondaryAt, row.oldSecondary, kSecondaryWidth);
    p[cLacsLink::kKindAt] = uint8_t(row.kind);
    WriteU32(p + cLacsLink::kNewZipAt, uint32_t(row.newZip));
    WriteU16(p + cLacsLink::kNewAddonAt, row.newAddon);
    put(p + cLacsLink::kNewPrimaryAt, row.newPrimary, kPrimaryWidth);
    put(p + cLacsLink::kNewPreAt, row.newPre, cLacsLink::kDirectionalWidth);
    put(p + cLacsLink::kNewStreetAt, row.newStreet, cLacsLink::kStreetNameWidth);
    put(p + cLacsLink::kNewSuffixAt, row.newSuffix, cLacsLink::kSuffixWidth);
    put(p + cLacsLink::kNewPostAt, row.newPost, cLacsLink::kDirectionalWidth);
    put(p + cLacsLink::kNewUnitAt, row.newUnit, cLacsLink::kUnitWidth);
    put(p + cLacsLink::kNewUnitNumberAt, row.newUnitNumber, kSecondaryWidth);
    p += cLacsLink::kRecordSize;
  }
  return bytes;
}
