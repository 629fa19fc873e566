// Writes a recordset's edits back into one sheet part of a workbook. The sheet's XML text is
// copied as it stands except for the rows the edits touch: an edited row is re-read as a small
// document, its cells are changed (keeping each cell's style) and it is written again; a
// deleted row is left out and the rows below it are renumbered, so later rows move up. Cells,
// columns, formatting and every other part of the sheet stay as they were.
//
// Not adjusted when rows are deleted: merged cells, conditional formats, hyperlinks and
// formulas that point at rows below the deleted one, and the sheet's dimension hint.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ado_table.h"

namespace ado {

// One edit with its own text, independent of the table it came from.
struct SheetEdit {
  TableEdit::Kind kind = TableEdit::SetCell;
  size_t row = 0;  // data row at the moment of the edit (0 is sheet row 2)
  size_t column = 0;
  CellKind valueKind = CellKind::Empty;
  double number = 0;
  std::string text;  // UTF-8
};

struct SheetWriteContext {
  size_t dataRows = 0;             // data rows when the sheet was read
  bool date1904 = false;
  std::vector<int> columnStyles;   // by column: a style for new cells, -1 none
};

bool rewriteSheet(const std::string& original, const std::vector<SheetEdit>& edits, const SheetWriteContext& context,
                  std::string& rewritten, std::string& error);

}  // namespace ado
