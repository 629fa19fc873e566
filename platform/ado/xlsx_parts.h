// Reading the parts of an Office Open XML workbook: the relationships that lead from the
// package to the workbook, its sheets, shared strings and styles; the workbook's sheet list and
// date system; which cell styles show dates; the shared strings; and one sheet's cells.
// Sheets and shared strings are read as a stream of XML events, so a large sheet is never held
// as a document tree; the small parts are read whole. No part can reach the network or expand
// entities.
#pragma once

#include <string>
#include <vector>

#include "sheet_cells.h"
#include "workbook_zip.h"

namespace ado {

struct WorkbookSheet {
  std::string name;  // as the workbook names it (UTF-8)
  std::string part;  // package part name, "xl/worksheets/sheet1.xml"
};

struct WorkbookInfo {
  std::string workbookPart;
  std::vector<WorkbookSheet> sheets;
  std::string sharedStringsPart;  // empty when there is none
  std::string stylesPart;
  bool date1904 = false;
  std::vector<bool> dateStyles;  // by cell style index: the style shows a date or time
};

bool readWorkbookInfo(ZipReader& package, WorkbookInfo& info, std::string& error);
// The workbook's shared strings: the texts, and each one's reference by its index.
struct SharedStrings {
  TextArena texts;
  std::vector<TextArena::Ref> byIndex;
};

bool readSharedStrings(ZipReader& package, const std::string& part, SharedStrings& strings, std::string& error);
// Reads one sheet into a table (sheet_cells.h). The table's arena starts as a copy of the
// shared strings, which shares their texts, so that a cell naming one refers to it and a
// repeated text is held once. columnStyles: by column, the style of its first data cell, -1 none.
bool readSheetTable(ZipReader& package, const std::string& part, const WorkbookInfo& info,
                    const SharedStrings& sharedStrings, TableData& table, std::vector<int>& columnStyles,
                    std::string& error);

// A number format shows a date or time (built-in ids, or a format code with date letters).
bool isDateFormat(int formatId, const std::string& formatCode);
// OLE DATE for a workbook serial number, and back.
double dateFromSerial(double serial, bool date1904);
double serialFromDate(double date, bool date1904);
// "AB12" to column 27 (0-based) and row 12; false when malformed or past the sheet limits.
bool parseCellReference(const char* text, uint32_t& column, uint32_t& row);
std::string cellReference(uint32_t column, uint32_t row);
// Undoes the _xHHHH_ escapes of workbook texts.
std::string decodeEscapes(const std::string& text);

}  // namespace ado
