// The provider-neutral form of one opened table: its columns as ADO describes them and its rows
// of typed cells, all held in memory. Every provider loads a table into this form, so the
// recordset's scrolling, counting and editing are the same for workbooks and databases (a
// forward-only ODBC driver thereby gets RecordCount, MovePrevious and Move(n)).
//
// A table holds millions of cells, so they are kept compactly: a cell is a kind byte and eight
// bytes of value in blocks that never move, a row is a span of those cells that ends at its
// last written column (the cells past it read as empty), and the texts are in one arena of
// their own. A table is filled row by row in place; nothing is copied to build it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ado_enums.h"

namespace ado {

// The most cells a table may hold here (rows times columns).
constexpr uint64_t kMaxTableCells = 64ull * 1024 * 1024;

enum class CellKind : uint8_t { Empty, Number, Text, Boolean, Date, Error };

// Texts in blocks: a table holds millions of them, and a string object each would cost more
// than most of the texts themselves. A text is kept once, its length before its bytes; its
// reference names the block and the place in it, so no table of offsets is needed. Blocks are
// never written again once another arena shares them, so a copy of an arena is cheap: both
// keep reading the texts they had, and each adds its own texts to blocks of its own.
class TextArena {
 public:
  using Ref = uint64_t;

  TextArena() = default;
  TextArena(const TextArena& other) { *this = other; }
  TextArena& operator=(const TextArena& other);
  TextArena(TextArena&& other) noexcept { *this = std::move(other); }
  TextArena& operator=(TextArena&& other) noexcept;

  Ref add(std::string_view text);
  // ref must come from add on this arena or on the one it was copied from.
  std::string_view operator[](Ref ref) const;

 private:
  std::vector<std::shared_ptr<std::string>> blocks_;
  size_t firstOwnBlock_ = 0;  // blocks before it are shared with another arena: read only
};

// One value. Text lives in the table's arena (UTF-8); a date is an OLE DATE.
struct Cell {
  CellKind kind = CellKind::Empty;
  TextArena::Ref text = 0;  // into TableData::strings for Text cells
  double number = 0;        // Number, Date, Boolean (0 or 1)
};

struct ColumnInfo {
  std::string name;  // UTF-8
  DataTypeEnum type = adVarWChar;
  long definedSize = 0;
  unsigned char precision = 0;
};

// Cells by index in blocks of a fixed size: growing never moves or copies what is held.
class CellStore {
 public:
  size_t size() const { return size_; }
  void appendEmpty(size_t count);
  Cell get(size_t index) const;
  void put(size_t index, const Cell& cell);

 private:
  static constexpr size_t kBlockBits = 16;
  static constexpr size_t kBlockCells = size_t(1) << kBlockBits;
  struct Block {
    uint64_t value[kBlockCells];  // a text reference, or the bits of the number
    CellKind kind[kBlockCells];
  };
  std::vector<std::unique_ptr<Block>> blocks_;
  size_t size_ = 0;
};

class TableData {
 public:
  std::vector<ColumnInfo> columns;
  TextArena strings;

  size_t rowCount() const { return rows_.size(); }
  // Empty past the cells a row holds.
  Cell at(size_t row, size_t column) const;
  void set(size_t row, size_t column, const Cell& cell);
  // Adds `count` rows without cells at the end.
  void appendRows(size_t count);
  void eraseRow(size_t row);
  // The cells the rows hold up to their last written column: at most rows times columns.
  uint64_t heldCells() const { return heldCells_; }
  TextArena::Ref addString(std::string_view text) { return strings.add(text); }

 private:
  // Slots from count to capacity hold empty cells, so a row widens into them in place.
  struct RowSpan {
    uint64_t start = 0;
    uint32_t count = 0;
    uint32_t capacity = 0;
  };
  void widen(RowSpan& span, size_t count);

  CellStore cells_;
  std::vector<RowSpan> rows_;
  uint64_t heldCells_ = 0;
};

// What a recordset did to its table, in order, for a provider that writes changes back.
struct TableEdit {
  enum Kind { SetCell, DeleteRow } kind = SetCell;
  size_t row = 0;     // row index at the moment of the edit
  size_t column = 0;  // SetCell only
  Cell value;         // SetCell only; text in TableData::strings of the edited table
};

}  // namespace ado
