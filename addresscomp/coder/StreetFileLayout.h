// The layouts of the street files, duZari.str (the national city list and each ZIP's sorted
// street names) and duZari.nat (the fixed-width detail records), after their national header
// (NationalHeader.h). DATA-FORMATS.md describes them byte for byte.
#pragma once

namespace coderdata {

enum StreetFileField {
  // duZari.str
  kCityListAt = 38,
  kCityListCountAt = 42,
  kZipIndexAt = 46,
  kZipIndexCountAt = 50,
  kStreetListAt = 54,
  kStreetListCountAt = 58,
  kStreetFileHeaderSize = 62,
  // duZari.nat
  kDetailTableAt = 38,
  kDetailCountAt = 42,
  kDetailRecordSizeAt = 46,
  kDetailFileHeaderSize = 50,
};

enum {
  kCityEntrySize = 34,   // name 28, state 2, first ZIP i32
  kCityEntryNameWidth = 28,
  kZipIndexEntrySize = 12,  // ZIP i32, first street u32, street count u32
  kStreetEntrySize = 36,    // name 28, first detail u32, detail count u32
  kStreetNameWidth = 28,
};

// The detail record (duZari.nat): offsets and widths.
enum DetailField {
  kDetailZipAt = 0,            // i32
  kDetailPlus4LowAt = 4,       // u16
  kDetailPlus4HighAt = 6,      // u16
  kDetailCountyAt = 8,         // i16, three-digit county code
  kDetailDistrictAt = 10,      // i16
  kDetailTypeAt = 12,          // u8, record type index 0..9
  kDetailLacsAt = 13,          // u8, 1 set
  kDetailBaseAlternateAt = 14, // u8, 1 alternate
  kDetailPreDirectionAt = 15,  // u8 code
  kDetailPostDirectionAt = 16, // u8 code
  kDetailSuffixAt = 17,        // u8 suffix code
  kDetailUnitAt = 18,          // u8 unit designator code
  kDetailRouteTypeAt = 19,     // letter
  kDetailRouteNumberAt = 20,   // u16
  kDetailPrimaryParityAt = 22, // u8: 0, 4, 8, 12
  kDetailSuiteParityAt = 23,   // u8: 0..3
  kDetailFlagsAt = 24,         // u8: bit 0 primary numeric, bit 1 suite numeric
  kDetailPrimaryLowAt = 28,    // text 11 each
  kDetailPrimaryHighAt = 39,
  kDetailSuiteLowAt = 50,
  kDetailSuiteHighAt = 61,
  kDetailStreetAt = 72,        // text 28
  kDetailFirmAt = 100,         // text 40
  kDetailLastLineAt = 140,     // text 6
  kDetailUrbanizationAt = 146, // text 6
  kDetailRecordSize = 152,
  kRangeWidth = 11,
  kFirmWidth = 40,
  kKeyWidth = 6,
};

enum { kPrimaryNumericFlag = 1, kSuiteNumericFlag = 2 };

}  // namespace coderdata
