/*
 * Opens an .xls workbook through libfreexl and feeds a worksheet's cells to a SheetTableBuilder,
 * which makes the table. open() fills two parallel vectors, the table names and the library's
 * sheet numbers; loadTable() finds a name in the first and uses the same position in the second.
 * The active worksheet is state inside the library's handle, so it is selected before its size or
 * cells are read.
 */
#include "xls_provider.h"

#include <freexl.h>

#include <cstdio>

#include "oleauto.h"
#include "sheet_cells.h"
#include "winpath.h"
#include "xlsx_provider.h"

namespace ado {

namespace {

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS" as an OLE DATE.
bool parseLibraryDate(const char* text, int kind, double& date) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (kind == FREEXL_CELL_TIME) {
    if (std::sscanf(text, "%d:%d:%d", &hour, &minute, &second) != 3) return false;
    // A time alone is a fraction of a day: "12:30:00" gives 45000 / 86400, about 0.5208.
    date = (hour * 3600 + minute * 60 + second) / 86400.0;
    return true;
  }
  int fields = std::sscanf(text, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
  // Three fields are a date alone and six a date with its time. Four or five mean a time cut
  // short, which is refused so that loadTable() keeps the text.
  if (fields != 3 && fields != 6) return false;
  return dateOfParts(year, month, day, hour, minute, second, date);
}

}  // namespace

XlsProvider::~XlsProvider() {
  if (handle_) freexl_close(handle_);
}

std::unique_ptr<Provider> XlsProvider::open(const std::string& windowsPath, std::string& error) {
  std::string path = win32::hostPath(windowsPath.c_str());
  std::unique_ptr<XlsProvider> provider(new XlsProvider);
  if (path.empty() || freexl_open(path.c_str(), &provider->handle_) != FREEXL_OK) {
    if (provider->handle_) freexl_close(provider->handle_);
    // The provider is destroyed on return, and its destructor would close the handle a second time
    // if this stayed set. The later failures leave the closing to that destructor.
    provider->handle_ = nullptr;
    error = "External table is not in the expected format.";
    return nullptr;
  }
  unsigned int protectedByPassword = 0, sheetCount = 0;
  if (freexl_get_info(provider->handle_, FREEXL_BIFF_PASSWORD, &protectedByPassword) == FREEXL_OK &&
      protectedByPassword == FREEXL_BIFF_OBFUSCATED) {
    error = "Could not decrypt file.";
    return nullptr;
  }
  if (freexl_get_info(provider->handle_, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK) {
    error = "External table is not in the expected format.";
    return nullptr;
  }
  for (unsigned int i = 0; i < sheetCount && i < 65535; ++i) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(provider->handle_, static_cast<unsigned short>(i), &name) != FREEXL_OK || !name) continue;
    std::string tableName = XlsxProvider::jetTableName(name);
    if (tableName.empty()) continue;
    provider->tables_.push_back(TableEntry{tableName, "TABLE"});
    // Pushed together with the name, because skipped sheets make the two numberings differ: if
    // sheet 1 of 0 to 2 is skipped, table 1 is sheet 2.
    provider->sheetIndexes_.push_back(static_cast<unsigned short>(i));
  }
  return provider;
}

bool XlsProvider::loadTable(const std::string& name, TableData& table, std::string& error) {
  size_t index = 0;
  while (index < tables_.size() && tables_[index].name != name) ++index;
  if (index == tables_.size()) {
    error = "The table does not exist.";
    return false;
  }
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (freexl_select_active_worksheet(handle_, sheetIndexes_[index]) != FREEXL_OK ||
      freexl_worksheet_dimensions(handle_, &rows, &columns) != FREEXL_OK) {
    error = "The sheet cannot be read.";
    return false;
  }
  // One factor is widened first so that the product can't wrap. The test comes before the table is
  // reset, so a sheet refused here leaves the caller's table as it was.
  if (static_cast<unsigned long long>(rows) * columns > kMaxTableCells) {
    error = "The sheet is too large to open here.";
    return false;
  }
  table = TableData();
  SheetTableBuilder sheet(table);
  for (unsigned int row = 0; row < rows; ++row) {
    for (unsigned short column = 0; column < columns; ++column) {
      FreeXL_CellValue value;
      if (freexl_get_cell_value(handle_, row, column, &value) != FREEXL_OK) {
        error = "The sheet cannot be read.";
        return false;
      }
      Cell cell;
      switch (value.type) {
        case FREEXL_CELL_INT:
          cell.kind = CellKind::Number;
          cell.number = value.value.int_value;
          break;
        case FREEXL_CELL_DOUBLE:
          cell.kind = CellKind::Number;
          cell.number = value.value.double_value;
          break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
          if (value.value.text_value && *value.value.text_value) {
            cell.kind = CellKind::Text;
            cell.text = sheet.addText(value.value.text_value);
          }
          break;
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
          // A date that can't be parsed is kept as its text below rather than lost.
          if (value.value.text_value && parseLibraryDate(value.value.text_value, value.type, cell.number)) {
            cell.kind = CellKind::Date;
          } else if (value.value.text_value) {
            cell.kind = CellKind::Text;
            cell.text = sheet.addText(value.value.text_value);
          }
          break;
        default:
          break;
      }
      // The library counts rows from 0 and the builder from 1, so the library's row 0 arrives as
      // row 1, the one that names the columns.
      if (!sheet.add(row + 1, column, cell, error)) return false;
    }
  }
  return sheet.finish(error);
}

}  // namespace ado
