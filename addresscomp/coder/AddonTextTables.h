// Reading the text inputs of the add-on tables that locivex_convert writes besides the national
// files (DATA-FORMATS.md, "Text input"): lacs.txt and lacs-ranges.txt (vkLACS.dat) and dpv.txt
// (the five delivery-point tables). Each reader says whether its file exists; a malformed line
// (or a key given twice) stops it with the file, the line and the reason.
#pragma once

#include <string>
#include <vector>

#include "AddonFileWriter.h"
#include "DpvKeys.h"
#include "TextTables.h"

bool ReadLacsRows(const std::string& folder, std::vector<LacsRow>& rows, std::vector<LacsRangeRow>& ranges,
                  bool& present, TextTableError& error);

// The keys of the five delivery-point tables, in the order dph.hsa, dph.hsc, dph.hsf, dph.hsx,
// dph.hsv, and dph.hsa's version text.
struct DpvTables {
  enum { kAll, kCmra, kFalsePositive, kAs17, kAs16, kTableCount };
  std::vector<DpvKey> keys[kTableCount];
  std::string version;
};

bool ReadDpvKeys(const std::string& folder, DpvTables& tables, bool& present, TextTableError& error);
