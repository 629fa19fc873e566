// cLacsAddonTable: the ZIP+4 ranges of vkLACS.dat's add-on table (DATA-FORMATS.md): the add-ons
// that the LACSLink conversions retired. An address coded into one of them is handed to the
// converter although its detail record carries no LACS indicator. The ranges are copied from
// the converter's file the first time the converter asks (cLacsLink), and again after it opened
// another file; the table owns its copy, so it outlives the file's mapping.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class cLacsAddonTable {
 public:
  enum { kRangeSize = 8 };

  // True when the ranges of the file opened as `fileId` are loaded.
  bool IsLoadedFrom(uint64_t fileId) const { return m_bLoaded && m_nFileId == fileId; }
  // `ranges` holds `count` records of kRangeSize bytes, sorted by ZIP and add-on low.
  void Load(uint64_t fileId, const unsigned char* ranges, uint32_t count);
  void Clear();
  bool Holds(int32_t zip, int addon) const;
  size_t GetRangeCount() const { return m_ranges.size(); }

 private:
  struct Range {
    int32_t zip;
    uint16_t low, high;
  };
  std::vector<Range> m_ranges;
  uint64_t m_nFileId = 0;
  bool m_bLoaded = false;
};
