/*
 * Lays out a set of address tables as one block of bytes: header, cities, abbreviations, counties,
 * ZIPs, phones. WriteDatFile sorts its own copy of the rows, derives each table's offset from the
 * row counts, fills in the header and then moves one write pointer through the tables. The loops
 * carry no offsets of their own, so their order and record sizes must stay in step with the offset
 * chain. The small helpers write fixed-width fields without terminators and leave the padding to
 * bytes set beforehand.
 */
#include "DatFileWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "BigEndian.h"
#include "NationalHeader.h"
#include "cVKCityData.h"
#include "cVKCountyData.h"
#include "cVKPhoneData.h"
#include "cVKZipData.h"

using namespace coderdata;

namespace {

// Copies at most width bytes and leaves the rest of the field untouched, so the padding is
// whatever the buffer already held; a text that fills its width has no terminator.
void PutText(unsigned char* at, const std::string& text, size_t width) {
  memcpy(at, text.data(), std::min(text.size(), width));
}

// Pads with leading zeros, so 5 in width 3 is written as 005. The value must be non-negative and
// fit the width, because only the first width characters are copied.
void PutDigits(unsigned char* at, long value, int width) {
  char digits[16];
  snprintf(digits, sizeof digits, "%0*ld", width, value);
  memcpy(at, digits, size_t(width));
}

}  // namespace

// Rows with equal FIPS codes keep their given order, so sorting an already sorted list changes
// nothing, and county indexes taken from a list sorted here still hold after WriteDatFile sorts
// again.
void SortCounties(std::vector<DatCountyRow>& counties) {
  std::stable_sort(counties.begin(), counties.end(),
                   [](const DatCountyRow& a, const DatCountyRow& b) { return a.fips < b.fips; });
}

std::vector<unsigned char> WriteDatFile(DatContents contents) {
  SortCounties(contents.counties);
  std::stable_sort(contents.zips.begin(), contents.zips.end(),
                   [](const DatZipRow& a, const DatZipRow& b) { return a.zip < b.zip; });
  // Exchanges are ordered within their area code, so 212/999 comes before 213/200.
  std::stable_sort(contents.phones.begin(), contents.phones.end(), [](const DatPhoneRow& a, const DatPhoneRow& b) {
    return a.areaCode != b.areaCode ? a.areaCode < b.areaCode : a.exchange < b.exchange;
  });

  // Each table begins where the one before it ends: with two cities the abbreviations start two
  // city records after the header. A new table needs a link in this chain and a loop at the same
  // place below.
  const size_t cityAt = kDatHeaderSize;
  const size_t abbreviationAt = cityAt + contents.cities.size() * cVKCityData::kRecordSize;
  const size_t countyAt = abbreviationAt + contents.abbreviations.size() * cVKCityData::kAbbreviationSize;
  const size_t zipAt = countyAt + contents.counties.size() * cVKCountyData::kRecordSize;
  const size_t phoneAt = zipAt + contents.zips.size() * cVKZipData::kRecordSize;
  const size_t length = phoneAt + contents.phones.size() * cVKPhoneData::kRecordSize;
  // The zero fill supplies the NUL padding behind short texts, so PutText needs no padding step.
  std::vector<unsigned char> bytes(length, 0);
  unsigned char* b = bytes.data();

  WriteNationalHeader(b, kKindTables, uint32_t(length), contents.year, contents.month, contents.day);
  WriteU32(b + kCityTableAt, uint32_t(cityAt));
  WriteU32(b + kCityCountAt, uint32_t(contents.cities.size()));
  WriteU32(b + kAbbreviationTableAt, uint32_t(abbreviationAt));
  WriteU32(b + kAbbreviationCountAt, uint32_t(contents.abbreviations.size()));
  WriteU32(b + kZipTableAt, uint32_t(zipAt));
  WriteU32(b + kZipCountAt, uint32_t(contents.zips.size()));
  WriteU32(b + kPhoneTableAt, uint32_t(phoneAt));
  WriteU32(b + kPhoneCountAt, uint32_t(contents.phones.size()));
  WriteU32(b + kCountyTableAt, uint32_t(countyAt));
  // This field holds the last index, not a count: three counties store 2, and an empty list stores
  // -1.
  WriteU16(b + kLastCountyIndexAt, uint32_t(int32_t(contents.counties.size()) - 1));

  unsigned char* p = b + cityAt;
  for (const DatCityRow& city : contents.cities) {
    PutText(p, city.name, cVKCityData::kNameWidth);
    WriteU16(p + cVKCityData::kNameWidth, uint32_t(city.abbreviation));
    p += cVKCityData::kRecordSize;
  }
  for (const std::string& abbreviation : contents.abbreviations) {
    PutText(p, abbreviation, cVKCityData::kAbbreviationSize);
    p += cVKCityData::kAbbreviationSize;
  }
  for (const DatCountyRow& county : contents.counties) {
    // Blanks go in first, then the name field is reset to NULs; bytes outside the FIPS, name and
    // time zone fields therefore stay blank while a short name is still NUL-padded.
    memset(p, ' ', cVKCountyData::kRecordSize);
    memset(p + cVKCountyData::kFipsWidth, 0, cVKCountyData::kNameWidth);
    PutDigits(p, county.fips, cVKCountyData::kFipsWidth);
    PutText(p + cVKCountyData::kFipsWidth, county.name, cVKCountyData::kNameWidth);
    PutDigits(p + cVKCountyData::kTimeZoneAt, county.timeZone, 2);
    p += cVKCountyData::kRecordSize;
  }
  for (const DatZipRow& zip : contents.zips) {
    WriteU32(p, uint32_t(zip.zip));
    WriteU32(p + 4, uint32_t(zip.financeNumber));
    WriteFloat(p + 8, zip.latitude);
    WriteFloat(p + 12, zip.longitude);
    // The city index counts in the order the caller gave, which is why the cities are not sorted
    // above; the county index counts in the sorted order.
    WriteU16(p + cVKZipData::kCityIndexAt, zip.city);
    WriteU16(p + cVKZipData::kCountyIndexAt, uint32_t(zip.county));
    PutText(p + cVKZipData::kLastLineAt, zip.lastLine, cVKZipData::kLastLineWidth);
    PutText(p + cVKZipData::kPreferredLastLineAt, zip.preferredLastLine, cVKZipData::kLastLineWidth);
    p[cVKZipData::kLastLineIndicatorAt] = uint8_t(zip.lastLineIndicator);
    PutText(p + cVKZipData::kStateAt, zip.state, 2);
    p[cVKZipData::kAutomationAt] = uint8_t(zip.automation);
    p[cVKZipData::kFacilityAt] = uint8_t(zip.facility);
    p[cVKZipData::kZipTypeAt] = uint8_t(zip.zipType);
    PutDigits(p + cVKZipData::kAreaCodeAt, zip.areaCode, 3);
    // The row has no values for these two fields, so both are written as four zero digits.
    PutDigits(p + cVKZipData::kNumberAAt, 0, 4);
    PutDigits(p + cVKZipData::kNumberBAt, 0, 4);
    p += cVKZipData::kRecordSize;
  }
  for (const DatPhoneRow& phone : contents.phones) {
    WriteFloat(p, phone.latitude);
    WriteFloat(p + 4, phone.longitude);
    WriteU32(p + cVKPhoneData::kZipAt, uint32_t(phone.zip));
    WriteU16(p + cVKPhoneData::kAreaCodeAt, uint32_t(phone.areaCode));
    WriteU16(p + cVKPhoneData::kExchangeAt, uint32_t(phone.exchange));
    WriteU16(p + cVKPhoneData::kValueAt, uint32_t(phone.value));
    p[cVKPhoneData::kCodeAt] = uint8_t(phone.code);
    PutText(p + cVKPhoneData::kStateAt, phone.state, 2);
    p += cVKPhoneData::kRecordSize;
  }
  return bytes;
}
