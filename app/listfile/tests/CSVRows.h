// The records of a delimited file as rows of values, read the way the import and the
// text-to-dBase conversion read them: from the start, fields counted from 1.
#pragma once

#include <string>
#include <vector>

#include "CSVObject.h"

using Rows = std::vector<std::vector<std::string>>;

// A value too long for the callers' 256-byte buffers shows as "<too long>".
inline Rows readAllRows(CSVObject& file) {
  Rows rows;
  file.Reset();
  while (file.ReadNext()) {
    std::vector<std::string> row;
    char value[256];
    for (int16_t n = 1; n <= file.GetFieldCount(); ++n) row.push_back(file.GetField(n, value) ? value : "<too long>");
    rows.push_back(row);
  }
  return rows;
}
