// The provider-neutral form of one opened table: its columns as ADO describes them and its rows
// of typed cells, all held in memory. Every provider loads a table into this form, so the
// recordset's scrolling, counting and editing are the same for workbooks and databases (a
// forward-only ODBC driver thereby gets RecordCount, MovePrevious and Move(n)).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ado_enums.h"

namespace ado {

// The most cells a table may hold here (rows times columns).
constexpr uint64_t kMaxTableCells = 64ull * 1024 * 1024;

enum class CellKind : uint8_t { Empty, Number, Text, Boolean, Date, Error };

// One value. Text lives in the table's string pool (UTF-8); a date is an OLE DATE.
struct Cell {
  CellKind kind = CellKind::Empty;
  uint32_t text = 0;  // index into TableData::strings for Text and Error cells
  double number = 0;  // Number, Date, Boolean (0 or 1)
};

struct ColumnInfo {
  std::string name;  // UTF-8
  DataTypeEnum type = adVarWChar;
  long definedSize = 0;
  unsigned char precision = 0;
};

// Texts in one block: a table holds millions of them, and a string object each would cost
// more than most of the texts themselves.
class StringPool {
 public:
  uint32_t add(std::string_view text) {
    bytes_.append(text.data(), text.size());
    ends_.push_back(bytes_.size());
    return static_cast<uint32_t>(ends_.size() - 1);
  }
  std::string_view operator[](uint32_t index) const {
    size_t start = index == 0 ? 0 : static_cast<size_t>(ends_[index - 1]);
    return std::string_view(bytes_.data() + start, static_cast<size_t>(ends_[index]) - start);
  }
  size_t size() const { return ends_.size(); }

 private:
  std::string bytes_;
  std::vector<uint64_t> ends_;
};

struct TableData {
  std::vector<ColumnInfo> columns;
  std::vector<Cell> cells;  // row after row, columns.size() cells each
  StringPool strings;

  size_t rowCount() const { return columns.empty() ? 0 : cells.size() / columns.size(); }
  Cell& at(size_t row, size_t column) { return cells[row * columns.size() + column]; }
  const Cell& at(size_t row, size_t column) const { return cells[row * columns.size() + column]; }
  uint32_t addString(std::string_view text) { return strings.add(text); }
};

// What a recordset did to its table, in order, for a provider that writes changes back.
struct TableEdit {
  enum Kind { SetCell, DeleteRow } kind = SetCell;
  size_t row = 0;     // row index at the moment of the edit
  size_t column = 0;  // SetCell only
  Cell value;         // SetCell only; text in TableData::strings of the edited table
};

}  // namespace ado
