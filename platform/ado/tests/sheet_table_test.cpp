// The compact table and how a sheet's cells become one: texts in an arena that a copy shares,
// cells set in any order (rows widened after others were filled, rows erased) read back as a
// plain grid would hold them, and a sheet's cells met out of order or repeated landing where
// they belong, the columns named and typed as the sheet says.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sheet_cells.h"

namespace {

using ado::Cell;
using ado::CellKind;

Cell number(double value) { return Cell{CellKind::Number, 0, value}; }

TEST(TextArena, TextsOfEveryLengthReadBackAndACopySharesThemWhileEachAddsItsOwn) {
  const std::vector<std::string> texts = {"", "a", std::string(127, 'b'), std::string(128, 'c'),
                                          std::string(70000, 'd'), std::string(3 << 20, 'e'), "f\0g"};
  ado::TextArena first;
  std::vector<ado::TextArena::Ref> refs;
  for (const std::string& text : texts) refs.push_back(first.add(text));
  ado::TextArena copy = first;
  ado::TextArena::Ref mine = first.add("first's own");
  ado::TextArena::Ref theirs = copy.add("the copy's own");
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(first[refs[i]], texts[i]);
    EXPECT_EQ(copy[refs[i]], texts[i]);
  }
  EXPECT_EQ(first[mine], "first's own");
  EXPECT_EQ(copy[theirs], "the copy's own");
  ado::TextArena moved = std::move(first);
  EXPECT_EQ(moved[refs[4]], texts[4]);
  EXPECT_EQ(moved[moved.add("after the move")], "after the move");
}

// Sets cells in an order that widens rows long after later rows were filled, erases rows, and
// compares every cell with a plain grid.
TEST(TableData, CellsSetInAnyOrderReadBackAsAGridHoldsThem) {
  ado::TableData table;
  std::vector<std::map<size_t, double>> grid;
  const size_t kColumns = 40;
  table.appendRows(30);
  grid.resize(30);
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  for (int step = 0; step < 6000; ++step) {
    size_t choice = next() % 100;
    if (choice == 0 && table.rowCount() > 1) {
      size_t row = next() % table.rowCount();
      table.eraseRow(row);
      grid.erase(grid.begin() + static_cast<std::ptrdiff_t>(row));
    } else if (choice == 1) {
      table.appendRows(2);
      grid.resize(grid.size() + 2);
    } else {
      size_t row = next() % table.rowCount();
      // Mostly the column next to the row's widest one, so rows widen one cell at a time.
      size_t column = choice < 60 && !grid[row].empty() ? std::min(kColumns - 1, grid[row].rbegin()->first + 1)
                                                        : next() % kColumns;
      double value = step;
      table.set(row, column, number(value));
      grid[row][column] = value;
    }
  }
  ASSERT_EQ(table.rowCount(), grid.size());
  uint64_t held = 0;
  for (size_t row = 0; row < grid.size(); ++row) {
    held += grid[row].empty() ? 0 : grid[row].rbegin()->first + 1;
    for (size_t column = 0; column < kColumns + 3; ++column) {
      SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
      Cell cell = table.at(row, column);
      auto expected = grid[row].find(column);
      if (expected == grid[row].end()) {
        EXPECT_EQ(cell.kind, CellKind::Empty);
      } else {
        EXPECT_EQ(cell.kind, CellKind::Number);
        EXPECT_EQ(cell.number, expected->second);
      }
    }
  }
  EXPECT_EQ(table.heldCells(), held);
}

struct PlacedValue {
  uint32_t row;  // 1-based, as the sheet numbers it
  uint32_t column;
  const char* text;  // a text cell, or nullptr for the number
  double number;
};

struct SheetCase {
  const char* name;
  std::vector<PlacedValue> cells;  // in the order the reader meets them
  std::vector<std::string> columnNames;
  std::vector<DataTypeEnum> columnTypes;
  std::vector<std::vector<std::string>> rows;  // each cell as text: a number as numberText
};

std::string cellText(const ado::TableData& table, const Cell& cell) {
  switch (cell.kind) {
    case CellKind::Empty: return "-";
    case CellKind::Number: return ado::numberText(cell.number);
    case CellKind::Text: return "'" + std::string(table.strings[cell.text]);
    default: return "?";
  }
}

TEST(SheetTableBuilder, CellsLandWhereTheSheetPlacesThemInWhateverOrderTheyCome) {
  const std::vector<SheetCase> cases = {
      {"in order",
       {{1, 0, "Name", 0}, {1, 1, "Zip", 0}, {2, 0, "Ann", 0}, {2, 1, nullptr, 501}, {3, 0, "Bo", 0}, {3, 1, nullptr, 2}},
       {"Name", "Zip"},
       {adVarWChar, adDouble},
       {{"'Ann", "501"}, {"'Bo", "2"}}},
      {"an earlier row widened after later rows, and a repeated place where the later value wins",
       {{2, 0, nullptr, 1}, {3, 0, nullptr, 2}, {4, 0, nullptr, 3}, {2, 2, nullptr, 4}, {3, 0, nullptr, 5},
        {2, 1, nullptr, 6}, {4, 3, nullptr, 7}, {2, 3, nullptr, 8}},
       {"F1", "F2", "F3", "F4"},
       {adDouble, adDouble, adDouble, adDouble},
       {{"1", "6", "4", "8"}, {"5", "-", "-", "-"}, {"3", "-", "-", "7"}}},
      {"rows between are records, the header names a column at most once and a wider one beyond the data",
       {{1, 0, "Old", 0}, {5, 0, "z", 0}, {2, 0, "a", 0}, {1, 0, "New", 0}, {1, 2, "Far", 0}},
       {"New", "F2", "Far"},
       {adVarWChar, adVarWChar, adVarWChar},
       {{"'a", "-", "-"}, {"-", "-", "-"}, {"-", "-", "-"}, {"'z", "-", "-"}}},
      {"numbers beside texts become texts in their places",
       {{2, 0, nullptr, 12}, {3, 0, "x", 0}, {4, 0, nullptr, 2.5}, {2, 1, nullptr, 1}},
       {"F1", "F2"},
       {adVarWChar, adDouble},
       {{"'12", "1"}, {"'x", "-"}, {"'2.5", "-"}}},
  };
  for (const SheetCase& test : cases) {
    SCOPED_TRACE(test.name);
    ado::TableData table;
    ado::SheetTableBuilder builder(table);
    std::string error;
    for (const PlacedValue& placed : test.cells) {
      Cell cell = placed.text ? Cell{CellKind::Text, builder.addText(placed.text), 0} : number(placed.number);
      ASSERT_TRUE(builder.add(placed.row, placed.column, cell, error)) << error;
    }
    ASSERT_TRUE(builder.finish(error)) << error;
    ASSERT_EQ(table.columns.size(), test.columnNames.size());
    for (size_t column = 0; column < table.columns.size(); ++column) {
      EXPECT_EQ(table.columns[column].name, test.columnNames[column]) << column;
      EXPECT_EQ(table.columns[column].type, test.columnTypes[column]) << column;
    }
    ASSERT_EQ(table.rowCount(), test.rows.size());
    for (size_t row = 0; row < test.rows.size(); ++row)
      for (size_t column = 0; column < test.rows[row].size(); ++column)
        EXPECT_EQ(cellText(table, table.at(row, column)), test.rows[row][column]) << row << "," << column;
  }
}

TEST(SheetTableBuilder, ARepeatedTextIsHeldOnceAndARangeTooLargeIsRefused) {
  ado::TableData table;
  ado::SheetTableBuilder builder(table);
  std::string longText(200, 'x');
  EXPECT_EQ(builder.addText("Springfield"), builder.addText("Springfield"));
  EXPECT_NE(builder.addText("Springfield"), builder.addText("Riverside"));
  EXPECT_EQ(table.strings[builder.addText(longText)], longText);
  std::string error;
  // 4,999 records of 16,384 columns pass the most cells a table holds.
  ASSERT_TRUE(builder.add(2, 0, number(1), error)) << error;
  ASSERT_TRUE(builder.add(5000, ado::kMaxSheetColumns - 1, number(2), error)) << error;
  EXPECT_FALSE(builder.finish(error));
  EXPECT_EQ(error, "The sheet is too large to open here.");
}

}  // namespace
