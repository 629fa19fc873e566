/*
 * Keeps a sorted copy of add-on ranges and answers whether one holds a given add-on. Holds uses
 * whatever was loaded last, so callers check IsLoadedFrom first.
 */
#include "cLacsAddonTable.h"

#include <algorithm>

#include "BigEndian.h"

using namespace coderdata;

void cLacsAddonTable::Load(uint64_t fileId, const unsigned char* ranges, uint32_t count) {
  m_ranges.clear();
  m_ranges.reserve(count);
  for (uint32_t n = 0; n < count; ++n) {
    const unsigned char* r = ranges + uint64_t(n) * kRangeSize;
    m_ranges.push_back({ReadI32(r), ReadU16(r + 4), ReadU16(r + 6)});
  }
  // The search below needs the order; a file that breaks it still answers the same way.
  std::sort(m_ranges.begin(), m_ranges.end(),
            [](const Range& a, const Range& b) { return a.zip != b.zip ? a.zip < b.zip : a.low < b.low; });
  m_nFileId = fileId;
  m_bLoaded = true;
}

void cLacsAddonTable::Clear() {
  m_ranges.clear();
  m_bLoaded = false;
  m_nFileId = 0;
}

bool cLacsAddonTable::Holds(int32_t zip, int addon) const {
  auto first = std::lower_bound(m_ranges.begin(), m_ranges.end(), zip,
                                [](const Range& r, int32_t z) { return r.zip < z; });
  // Ranges may overlap, so a miss goes on: with 100-120 and 110-150, add-on 130 fits the second. A
  // low above the add-on ends the walk.
  for (auto r = first; r != m_ranges.end() && r->zip == zip && r->low <= addon; ++r)
    if (addon <= r->high) return true;
  return false;
}
