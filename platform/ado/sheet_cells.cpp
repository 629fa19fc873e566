#include "sheet_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "oleauto.h"

namespace ado {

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

std::string valueAsText(const Cell& cell, const StringPool& strings) {
  switch (cell.kind) {
    case CellKind::Number: return numberText(cell.number);
    case CellKind::Date: return dateText(cell.number);
    case CellKind::Boolean: return cell.number != 0 ? "TRUE" : "FALSE";
    case CellKind::Text: return std::string(strings[cell.text]);
    default: return std::string();
  }
}

}  // namespace

bool tableFromSheet(SheetCells&& sheet, TableData& table, std::string& error) {
  table = TableData();
  uint32_t lastRow = 1;
  uint32_t columnCount = 1;
  for (const PlacedCell& placed : sheet.cells) {
    if (placed.value.kind == CellKind::Empty) continue;
    lastRow = std::max(lastRow, placed.row);
    columnCount = std::max(columnCount, placed.column + 1);
  }
  uint64_t rows = lastRow - 1;
  if (rows * columnCount > kMaxTableCells) {
    error = "The sheet is too large to open here.";
    return false;
  }
  table.strings = std::move(sheet.strings);
  table.columns.resize(columnCount);
  table.cells.assign(static_cast<size_t>(rows) * columnCount, Cell{});
  std::vector<bool> named(columnCount, false);
  for (const PlacedCell& placed : sheet.cells) {
    if (placed.value.kind == CellKind::Empty) continue;
    if (placed.row == 1) {
      std::string name = valueAsText(placed.value, table.strings);
      if (!name.empty()) {
        table.columns[placed.column].name = name;
        named[placed.column] = true;
      }
    } else {
      table.at(placed.row - 2, placed.column) = placed.value;
    }
  }
  std::vector<PlacedCell>().swap(sheet.cells);  // given back before the columns are typed
  for (uint32_t column = 0; column < columnCount; ++column) {
    ColumnInfo& info = table.columns[column];
    if (!named[column]) info.name = "F" + std::to_string(column + 1);
    bool numbers = false, dates = false, logicals = false, texts = false;
    size_t width = 0;
    for (size_t row = 0; row < rows; ++row) {
      const Cell& cell = table.at(row, column);
      numbers |= cell.kind == CellKind::Number;
      dates |= cell.kind == CellKind::Date;
      logicals |= cell.kind == CellKind::Boolean;
      texts |= cell.kind == CellKind::Text;
      width = std::max(width, programTextWidth(cell));
    }
    int kinds = numbers + dates + logicals + texts;
    if (kinds == 1 && numbers) {
      info.type = adDouble;
      info.definedSize = 8;
      info.precision = static_cast<unsigned char>(std::min<size_t>(255, std::max<size_t>(15, width)));
    } else if (kinds == 1 && dates) {
      info.type = adDate;
      info.definedSize = 8;
      info.precision = static_cast<unsigned char>(std::min<size_t>(255, std::max<size_t>(10, width)));
    } else if (kinds == 1 && logicals) {
      info.type = adBoolean;
      info.definedSize = 2;
      info.precision = 1;
    } else {
      info.type = adVarWChar;
      info.definedSize = 255;
      info.precision = 255;
      if (kinds > 1 || !texts) {
        for (size_t row = 0; row < rows; ++row) {
          Cell& cell = table.at(row, column);
          if (cell.kind == CellKind::Number || cell.kind == CellKind::Date || cell.kind == CellKind::Boolean)
            cell = Cell{CellKind::Text, table.addString(valueAsText(cell, table.strings)), 0};
        }
      }
    }
  }
  return true;
}

}  // namespace ado
