// Writing the add-on files vkELOT.dat, vkSteLink.dat and vkLACS.dat (DATA-FORMATS.md) from
// rows given in any order. eLOT rows are sorted by ZIP, route and add-on low, the sequence stored with the sign of
// its order (negative descending).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ElotRow {
  int32_t zip = 0;
  std::string route;
  uint16_t addonLow = 0, addonHigh = 0;
  int16_t sequence = 0;  // negative: descending
};

std::vector<unsigned char> WriteElotFile(std::vector<ElotRow> rows);

// vkSteLink.dat from SuiteLink rows: sorted by ZIP, firm key and primary number.
struct SuiteLinkRow {
  int32_t zip = 0;
  uint16_t addon = 0;  // 0: any add-on
  std::string primary, firm, designator, number;
};

std::vector<unsigned char> WriteSuiteLinkFile(std::vector<SuiteLinkRow> rows);

// vkLACS.dat from LACSLink rows and add-on ranges: old keys normalised as the reader builds
// them (LacsKeys.h), records sorted by old ZIP, street key, primary and secondary; ranges sorted
// by ZIP and add-on low.
struct LacsRow {
  int32_t oldZip = 0;
  std::string oldStreet, oldPrimary, oldSecondary;
  char kind = 'C';  // cLacsLink::Kind
  int32_t newZip = 0;
  uint16_t newAddon = 0;
  std::string newPrimary, newPre, newStreet, newSuffix, newPost, newUnit, newUnitNumber;
};
struct LacsRangeRow {
  int32_t zip = 0;
  uint16_t low = 0, high = 0;
};

std::vector<unsigned char> WriteLacsFile(std::vector<LacsRow> rows, std::vector<LacsRangeRow> ranges);
