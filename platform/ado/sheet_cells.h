// The cells of one worksheet as a reader found them, and how they become a table: row 1 names
// the columns (F1, F2, ... where it is empty), every later row up to the last one holding a
// value is a record, and a column's ADO type comes from the kinds of its values: numbers only
// adDouble, dates only adDate, logicals only adBoolean, anything else (text, or kinds mixed)
// adVarWChar with every value turned into text, so that no value is lost to its column's type.
// Error values stay error values whatever the column's type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ado_table.h"

namespace ado {

// Excel's sheet limits.
constexpr uint32_t kMaxSheetRows = 1048576;
constexpr uint32_t kMaxSheetColumns = 16384;

struct PlacedCell {
  uint32_t row;     // 1-based
  uint32_t column;  // 0-based
  Cell value;       // text in SheetCells::strings
};

struct SheetCells {
  std::vector<PlacedCell> cells;
  StringPool strings;  // UTF-8
  std::vector<int> columnStyles;     // by column: the style of its first data cell, -1 none
};

// False with a text when the used range is too large to hold.
bool tableFromSheet(SheetCells&& sheet, TableData& table, std::string& error);

// The texts a value takes in a text column.
std::string numberText(double value);
std::string dateText(double date);  // MM/DD/YYYY, with " hh:mm:ss" when the time is not midnight
// The date value of a calendar date and time of day as a reader found them; false when the
// date is not one.
bool dateOfParts(int year, int month, int day, int hour, int minute, int second, double& date);

}  // namespace ado
