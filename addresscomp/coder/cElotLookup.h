// cElotLookup: the eLOT sequence reader over vkELOT.dat (DATA-FORMATS.md): for a ZIP, a carrier
// route and an add-on, the line-of-travel sequence number of the add-on range that holds it.
// The file is mapped once and searched in place; every table the header places is checked to
// lie inside the file when it opens.
#pragma once

#include <cstdint>

#include "AddonFile.h"

class cElotLookup {
 public:
  enum { kRecordSize = 16, kRouteWidth = 4 };
  static const char kMagic[4];

  cElotLookup() = default;
  cElotLookup(const cElotLookup&) = delete;
  cElotLookup& operator=(const cElotLookup&) = delete;

  // vkELOT.dat of the first folder, else of the second; folders end with '/'.
  bool Open(const char* firstFolder, const char* secondFolder);
  const char* GetOpenError() const { return m_file.GetOpenError(); }
  // The sequence (positive ascending, negative descending) of the record whose add-on range
  // holds the add-on; the delivery point does not narrow the search.
  bool Find(int32_t zip, const char* route, int addon, int deliveryPoint, int16_t* sequence) const;

 private:
  AddonFile m_file;
};
