/*
 * Turns a worksheet's cells into a typed table in two stages. The builder's add puts each cell
 * below row 1 straight into the table and sets row 1 aside in header_; finish then names the
 * columns, scans the stored cells for the kinds in each column, picks the types and rewrites mixed
 * columns as text. A text goes through addText before its cell is added, since the cell holds only
 * a reference into the table's arena. finish comes last and once: it empties header_, so a second
 * call would name the columns F1, F2 and so on.
 */
#include "sheet_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "oleauto.h"

namespace ado {

// Whole values below 1e15 print as plain digits, the rest with up to 15 significant digits, which
// hides binary rounding: 0.1 + 0.2 gives "0.3", and 1e15 itself gives "1e+15".
std::string numberText(double value) {
  char text[64];
  if (std::floor(value) == value && std::fabs(value) < 1e15) {
    std::snprintf(text, sizeof text, "%.0f", value);
  } else {
    std::snprintf(text, sizeof text, "%.15g", value);
  }
  return text;
}

bool dateOfParts(int year, int month, int day, int hour, int minute, int second, double& date) {
  SYSTEMTIME time = {};
  time.wYear = static_cast<WORD>(year);
  time.wMonth = static_cast<WORD>(month);
  time.wDay = static_cast<WORD>(day);
  time.wHour = static_cast<WORD>(hour);
  time.wMinute = static_cast<WORD>(minute);
  time.wSecond = static_cast<WORD>(second);
  return SystemTimeToVariantTime(&time, &date) != 0;
}

std::string dateText(double date) {
  SYSTEMTIME time = {};
  // A number outside the range of dates still gets a text, its plain digits. Otherwise 45292.5
  // gives "01/01/2024 12:00:00" and 45292 just "01/01/2024".
  if (!VariantTimeToSystemTime(date, &time)) return numberText(date);
  char text[40];
  if (time.wHour || time.wMinute || time.wSecond)
    std::snprintf(text, sizeof text, "%02u/%02u/%04u %02u:%02u:%02u", time.wMonth, time.wDay, time.wYear, time.wHour,
                  time.wMinute, time.wSecond);
  else
    std::snprintf(text, sizeof text, "%02u/%02u/%04u", time.wMonth, time.wDay, time.wYear);
  return text;
}

namespace {

// How wide the program's text of a value is, so a column's precision can hold it.
size_t programTextWidth(const Cell& cell) {
  switch (cell.kind) {
    case CellKind::Number: {
      // Room for the longest double under "%f": a sign, 309 digits, the point and six decimals.
      char text[400];
      // As the list reads numbers: whole ones as digits, others with six decimals.
      if (std::floor(cell.number) == cell.number && std::fabs(cell.number) < 1e15)
        return static_cast<size_t>(std::snprintf(text, sizeof text, "%.0f", cell.number));
      return static_cast<size_t>(std::snprintf(text, sizeof text, "%f", cell.number));
    }
    case CellKind::Date:
      return dateText(cell.number).size();
    case CellKind::Boolean:
      return 1;
    default:
      return 0;
  }
}

std::string valueAsText(const Cell& cell, const TextArena& strings) {
  switch (cell.kind) {
    case CellKind::Number: return numberText(cell.number);
    case CellKind::Date: return dateText(cell.number);
    case CellKind::Boolean: return cell.number != 0 ? "TRUE" : "FALSE";
    case CellKind::Text: return std::string(strings[cell.text]);
    default: return std::string();
  }
}

}  // namespace

namespace {
// Marks an unused slot. addText tests for it before it looks a reference up in the arena.
constexpr TextArena::Ref kNoText = ~TextArena::Ref(0);
}

TextArena::Ref SheetTableBuilder::addText(std::string_view text) {
  if (text.size() > kLongestRecentText) return table_.addString(text);
  if (recentTexts_.empty()) recentTexts_.assign(kRecentTexts, kNoText);
  // The mask needs kRecentTexts to be a power of two. Each hash has one slot, so two texts may
  // meet there: the stored text is compared before it is shared, and on a difference the newcomer
  // takes the slot. The older text stays in the arena, and cells holding its reference are
  // unaffected.
  TextArena::Ref& recent = recentTexts_[std::hash<std::string_view>()(text) & (kRecentTexts - 1)];
  if (recent == kNoText || table_.strings[recent] != text) recent = table_.addString(text);
  return recent;
}

bool SheetTableBuilder::add(uint32_t row, uint32_t column, const Cell& cell, std::string& error) {
  if (cell.kind == CellKind::Empty) return true;
  columnCount_ = std::max(columnCount_, column + 1);
  if (row == 1) {
    // Header cells widen the table but are not typed, so a text heading over numbers leaves the
    // column numeric.
    header_.emplace_back(column, cell);
    return true;
  }
  size_t record = row - 2;
  // Skipped rows are created too: if the first record met is on row 5, record is 3 and four rows
  // are appended, for rows 2 to 5.
  if (record >= table_.rowCount()) table_.appendRows(record + 1 - table_.rowCount());
  table_.set(record, column, cell);
  // The held cells never outnumber rows times columns, so past the limit the range is too large.
  if (table_.heldCells() > kMaxTableCells) {
    error = "The sheet is too large to open here.";
    return false;
  }
  return true;
}

bool SheetTableBuilder::finish(std::string& error) {
  uint64_t rows = table_.rowCount();
  uint32_t columnCount = columnCount_;
  // Checked again over the full rectangle, because header cells raise the column count without
  // passing the check in add. The product is 64-bit, so it cannot wrap.
  if (rows * columnCount > kMaxTableCells) {
    error = "The sheet is too large to open here.";
    return false;
  }
  table_.columns.assign(columnCount, ColumnInfo());
  std::vector<bool> named(columnCount, false);
  for (const auto& placed : header_) {
    // A header cell with no text, such as an error value, leaves its column unnamed, and it gets
    // its F name below. Of two cells for one column, the later one with a text wins.
    std::string name = valueAsText(placed.second, table_.strings);
    if (!name.empty()) {
      table_.columns[placed.first].name = name;
      named[placed.first] = true;
    }
  }
  // Swapping with an empty vector gives the memory back, which clear() would not.
  std::vector<std::pair<uint32_t, Cell>>().swap(header_);
  struct ColumnKinds {
    bool numbers = false, dates = false, logicals = false, texts = false;
    size_t width = 0;
  };
  std::vector<ColumnKinds> kinds(columnCount);
  // Row after row, as the cells lie in the store.
  for (size_t row = 0; row < rows; ++row) {
    for (uint32_t column = 0; column < columnCount; ++column) {
      Cell cell = table_.at(row, column);
      ColumnKinds& seen = kinds[column];
      seen.numbers |= cell.kind == CellKind::Number;
      seen.dates |= cell.kind == CellKind::Date;
      seen.logicals |= cell.kind == CellKind::Boolean;
      seen.texts |= cell.kind == CellKind::Text;
      seen.width = std::max(seen.width, programTextWidth(cell));
    }
  }
  std::vector<uint32_t> toText;
  for (uint32_t column = 0; column < columnCount; ++column) {
    ColumnInfo& info = table_.columns[column];
    const ColumnKinds& seen = kinds[column];
    if (!named[column]) info.name = "F" + std::to_string(column + 1);
    // Empty cells and error values count as no kind, so numbers mixed with errors still make an
    // adDouble column, while numbers mixed with dates count two and become text.
    int kindCount = seen.numbers + seen.dates + seen.logicals + seen.texts;
    if (kindCount == 1 && seen.numbers) {
      info.type = adDouble;
      info.definedSize = 8;
      // At least 15, and capped at 255 to fit the byte: 1e300 is 308 characters wide under "%f"
      // and gives 255.
      info.precision = static_cast<unsigned char>(std::min<size_t>(255, std::max<size_t>(15, seen.width)));
    } else if (kindCount == 1 && seen.dates) {
      info.type = adDate;
      info.definedSize = 8;
      info.precision = static_cast<unsigned char>(std::min<size_t>(255, std::max<size_t>(10, seen.width)));
    } else if (kindCount == 1 && seen.logicals) {
      info.type = adBoolean;
      info.definedSize = 2;
      info.precision = 1;
    } else {
      info.type = adVarWChar;
      info.definedSize = 255;
      info.precision = 255;
      if (kindCount > 1 || !seen.texts) toText.push_back(column);
    }
  }
  // A text cell takes the place of the value it replaces: the table is changed in place.
  for (size_t row = 0; row < rows && !toText.empty(); ++row) {
    for (uint32_t column : toText) {
      Cell cell = table_.at(row, column);
      if (cell.kind == CellKind::Number || cell.kind == CellKind::Date || cell.kind == CellKind::Boolean)
        table_.set(row, column, Cell{CellKind::Text, addText(valueAsText(cell, table_.strings)), 0});
    }
  }
  return true;
}

}  // namespace ado
