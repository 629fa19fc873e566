/*
 * Builds both street files in memory from one sorted list of detail rows. The rows are grouped
 * into ZIP entries and street entries linked by index, so a reader can go from a ZIP to its
 * streets and from a street to its detail records. The counts are settled before the buffers are
 * sized, and the sections are then filled front to back.
 */
#include "StreetFileWriter.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

#include "BigEndian.h"
#include "NationalHeader.h"
#include "StreetFileLayout.h"

using namespace coderdata;

namespace {

// Text that fills the whole width gets no terminating zero; shorter text is followed by the zeros
// the buffers are created with.
void PutText(unsigned char* at, const std::string& text, size_t width) {
  memcpy(at, text.data(), std::min(text.size(), width));
}

}  // namespace

StreetFiles WriteStreetFiles(const DatContents& tables, std::vector<DetailRow> rows) {
  // The grouping below compares a row only with the one before it, so rows of one ZIP and street
  // have to be adjacent. The list is passed by value, so sorting it does not disturb the caller's.
  std::stable_sort(rows.begin(), rows.end(), [](const DetailRow& a, const DetailRow& b) {
    return std::tie(a.zip, a.street) < std::tie(b.zip, b.street);
  });

  // The city list: name and state (sorted so), with the lowest ZIP of that city.
  std::map<std::pair<std::string, std::string>, int32_t> cities;
  // ZIPs 62704 and 62701 of the same city and state leave one entry, with 62701.
  for (const DatZipRow& zip : tables.zips) {
    auto key = std::make_pair(tables.cities[zip.city].name, zip.state);
    auto found = cities.find(key);
    if (found == cities.end())
      cities.emplace(key, zip.zip);
    else if (found->second > zip.zip)
      found->second = zip.zip;
  }

  struct StreetEntry {
    std::string name;
    uint32_t first, count;
  };
  struct ZipEntry {
    int32_t zip;
    uint32_t first, count;
  };
  std::vector<StreetEntry> streets;
  std::vector<ZipEntry> zips;
  // Rows (10001, A), (10001, A), (10001, B), (10002, B) give three streets: A from row 0 with 2
  // rows, B from 2 with 1, B from 3 with 1. ZIP 10001 then has 2 streets from index 0, and 10002
  // has 1 from index 2.
  for (uint32_t n = 0; n < rows.size(); ++n) {
    if (zips.empty() || zips.back().zip != rows[n].zip) zips.push_back({rows[n].zip, uint32_t(streets.size()), 0});
    // A new ZIP entry has count 0, which starts a street entry even when the previous ZIP ended
    // with the same name. It also keeps streets.back() from being called on an empty list.
    if (zips.back().count == 0 || streets.back().name != rows[n].street) {
      streets.push_back({rows[n].street, n, 0});
      ++zips.back().count;
    }
    ++streets.back().count;
  }

  StreetFiles files;
  const size_t cityAt = kStreetFileHeaderSize;
  // With 2 cities, 1 ZIP and 3 streets, the ZIPs start at 62 + 68 = 130, the streets at 130 + 12 =
  // 142, and the file ends at 142 + 108 = 250.
  const size_t zipAt = cityAt + cities.size() * kCityEntrySize;
  const size_t streetAt = zipAt + zips.size() * kZipIndexEntrySize;
  const size_t strLength = streetAt + streets.size() * kStreetEntrySize;
  files.streets.assign(strLength, 0);
  unsigned char* s = files.streets.data();
  WriteNationalHeader(s, kKindStreets, uint32_t(strLength), tables.year, tables.month, tables.day);
  WriteU32(s + kCityListAt, uint32_t(cityAt));
  WriteU32(s + kCityListCountAt, uint32_t(cities.size()));
  WriteU32(s + kZipIndexAt, uint32_t(zipAt));
  WriteU32(s + kZipIndexCountAt, uint32_t(zips.size()));
  WriteU32(s + kStreetListAt, uint32_t(streetAt));
  WriteU32(s + kStreetListCountAt, uint32_t(streets.size()));
  // This pointer runs on through the three loops without being reset, so their order has to be
  // that of the offsets above.
  unsigned char* p = s + cityAt;
  for (const auto& city : cities) {
    PutText(p, city.first.first, kCityEntryNameWidth);
    PutText(p + kCityEntryNameWidth, city.first.second, 2);
    WriteU32(p + kCityEntryNameWidth + 2, uint32_t(city.second));
    p += kCityEntrySize;
  }
  for (const ZipEntry& zip : zips) {
    WriteU32(p, uint32_t(zip.zip));
    WriteU32(p + 4, zip.first);
    WriteU32(p + 8, zip.count);
    p += kZipIndexEntrySize;
  }
  for (const StreetEntry& street : streets) {
    PutText(p, street.name, kStreetNameWidth);
    WriteU32(p + kStreetNameWidth, street.first);
    WriteU32(p + kStreetNameWidth + 4, street.count);
    p += kStreetEntrySize;
  }

  const size_t natLength = kDetailFileHeaderSize + rows.size() * kDetailRecordSize;
  files.details.assign(natLength, 0);
  unsigned char* d = files.details.data();
  WriteNationalHeader(d, kKindDetails, uint32_t(natLength), tables.year, tables.month, tables.day);
  WriteU32(d + kDetailTableAt, kDetailFileHeaderSize);
  WriteU32(d + kDetailCountAt, uint32_t(rows.size()));
  WriteU32(d + kDetailRecordSizeAt, kDetailRecordSize);
  p = d + kDetailFileHeaderSize;
  // The street entries' first index counts these records, so they have to be written in the sorted
  // order used for the grouping.
  for (const DetailRow& row : rows) {
    WriteU32(p + kDetailZipAt, uint32_t(row.zip));
    WriteU16(p + kDetailPlus4LowAt, row.plus4Low);
    WriteU16(p + kDetailPlus4HighAt, row.plus4High);
    WriteU16(p + kDetailCountyAt, uint32_t(row.county));
    WriteU16(p + kDetailDistrictAt, uint32_t(row.district));
    p[kDetailTypeAt] = row.type;
    p[kDetailLacsAt] = row.lacs ? 1 : 0;
    p[kDetailBaseAlternateAt] = row.alternate ? 1 : 0;
    p[kDetailPreDirectionAt] = row.preDirection;
    p[kDetailPostDirectionAt] = row.postDirection;
    p[kDetailSuffixAt] = row.suffix;
    p[kDetailUnitAt] = row.unit;
    p[kDetailRouteTypeAt] = uint8_t(row.routeType);
    WriteU16(p + kDetailRouteNumberAt, row.routeNumber);
    p[kDetailPrimaryParityAt] = row.primaryParity;
    p[kDetailSuiteParityAt] = row.suiteParity;
    p[kDetailFlagsAt] = uint8_t((row.primaryNumeric ? kPrimaryNumericFlag : 0) | (row.suiteNumeric ? kSuiteNumericFlag : 0));
    PutText(p + kDetailPrimaryLowAt, row.primaryLow, kRangeWidth);
    PutText(p + kDetailPrimaryHighAt, row.primaryHigh, kRangeWidth);
    PutText(p + kDetailSuiteLowAt, row.suiteLow, kRangeWidth);
    PutText(p + kDetailSuiteHighAt, row.suiteHigh, kRangeWidth);
    PutText(p + kDetailStreetAt, row.street, kStreetNameWidth);
    PutText(p + kDetailFirmAt, row.firm, kFirmWidth);
    PutText(p + kDetailLastLineAt, row.lastLine, kKeyWidth);
    PutText(p + kDetailUrbanizationAt, row.urbanization, kKeyWidth);
    p += kDetailRecordSize;
  }
  return files;
}
