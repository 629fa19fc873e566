// Writing vkELOT.dat (DATA-FORMATS.md) from eLOT rows given in any order: sorted by ZIP, route
// and add-on low, the sequence stored with the sign of its order (negative descending).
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
