// How the cells of one worksheet become a table: row 1 names the columns (F1, F2, ... where it
// is empty), every later row up to the last one holding a value is a record, and a column's
// ADO type comes from the kinds of its values: numbers only adDouble, dates only adDate,
// logicals only adBoolean, anything else (text, or kinds mixed) adVarWChar with every value
// turned into text, so that no value is lost to its column's type.
// Error values stay error values whatever the column's type.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ado_table.h"

namespace ado {

// Excel's sheet limits.
constexpr uint32_t kMaxSheetRows = 1048576;
constexpr uint32_t kMaxSheetColumns = 16384;

// Builds the table from a sheet's cells as a reader meets them, straight into the table's rows
// (a reader meets them row after row, so each row is filled at the end of the store; a cell of
// an earlier row, or a later cell at a place already filled, still lands where it belongs, the
// later value winning). Texts the cells refer to are in the table's arena.
class SheetTableBuilder {
 public:
  explicit SheetTableBuilder(TableData& table) : table_(table) {}
  // A text for a cell of the table. A sheet often repeats its texts (names, places, codes)
  // where a writer did not share them: a text met lately is held once, the cells sharing it.
  TextArena::Ref addText(std::string_view text);
  // row is 1-based, column 0-based, both within the sheet's limits; an empty cell is ignored.
  // False with a text when the used range grows too large to hold.
  bool add(uint32_t row, uint32_t column, const Cell& cell, std::string& error);
  // Names and types the columns; false with a text when the used range is too large to hold.
  bool finish(std::string& error);

 private:
  static constexpr size_t kRecentTexts = 1 << 16;
  static constexpr size_t kLongestRecentText = 64;

  TableData& table_;
  std::vector<TextArena::Ref> recentTexts_;  // by hash of the text, kNoText where none
  std::vector<std::pair<uint32_t, Cell>> header_;  // row 1 in the order met: the columns' names
  uint32_t columnCount_ = 1;
};

// The texts a value takes in a text column.
std::string numberText(double value);
std::string dateText(double date);  // MM/DD/YYYY, with " hh:mm:ss" when the time is not midnight
// The date value of a calendar date and time of day as a reader found them; false when the
// date is not one.
bool dateOfParts(int year, int month, int day, int hour, int minute, int second, double& date);

}  // namespace ado
