// The browse grid on real lists, through the test driver: headings and cells, the deleted mark,
// edits written exactly where the text changed (read back by dbfread), dates, logicals and
// refused values, the saved column layout, fixed-length lists by their field map, a filter that
// shortens the rows, the keys the grid takes, and a million-record list scrolled end to end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "BrowseGrid_dlg.h"
#include "BrowseTestSupport.h"
#include "FieldList.h"
#include "FileObject.h"
#include "FilterConditionFields.h"
#include "ParameterObject.h"
#include "RecordFilter.h"
#include "afxwin.h"
#include "clipboard.h"
#include "ui_driver.h"
#include "xBaseObject.h"

namespace {

// Drives the browse grid with simulated clicks and keys on list files written afresh for each
// test, then compares what the grid displays with what Python or the raw file bytes show. The
// fixture puts a placeholder into a plain window, opens a FileObject over the parameters and a
// filter, and shows the grid last, so tests set filters, field maps and saved widths before that.
// Grid row 0 holds the headings, so with nothing filtered out record index r stands in row r + 1.
// TearDown lets go of the grid before the window and the list.
constexpr UINT kGridId = 1000;
constexpr UINT kCloseId = 10107;

// NAME values by 0-based record index. They all differ, so a name found in a dump points to one
// record; "Cy" (2) and "Gus" (6) belong to the deleted ones.
const char* const kNames[10] = {"Ann", "Bob", "Cy", "Dot", "Eve", "Fay", "Gus", "Hal", "Ida", "Jo"};

// NAME C(10), AMOUNT N(8,2), RATE F(6,2), BORN D, ACTIVE L, NOTES M; records 3 and 7 (1-based)
// carry the deleted mark.
void makeTenRecordTable(const std::string& path) {
  FieldDescriptor fields[7] = {};
  const struct {
    const char* name;
    char type;
    int length, decimals;
  } layout[] = {{"NAME", 'C', 10, 0}, {"AMOUNT", 'N', 8, 2}, {"RATE", 'F', 6, 2},
                {"BORN", 'D', 8, 0},  {"ACTIVE", 'L', 1, 0},  {"NOTES", 'M', 10, 0}};
  for (int i = 0; i < 6; ++i) {
    std::strcpy(fields[i].name, layout[i].name);
    fields[i].type = layout[i].type;
    fields[i].length = layout[i].length;
    fields[i].decimals = layout[i].decimals;
  }
  FileObject table;
  ASSERT_TRUE(table.Create(path.c_str(), fields, 6, 1));
  // Memo text is written through the format object, not through PutField; the cast gives null if
  // Create made some other format.
  auto* xbase = dynamic_cast<xBaseObject*>(table.GetFormat());
  ASSERT_NE(xbase, nullptr);
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(table.AppendBlankRecord());
    char amount[16], date[16];
    std::snprintf(amount, sizeof amount, "%d.50", 10 * (i + 1));
    // The month stays one digit behind the literal 0 and i is the second digit of the day: i = 1
    // gives 02/11/1970, i = 9 gives 01/19/1970.
    std::snprintf(date, sizeof date, "0%d/1%d/1970", i % 9 + 1, i);
    ASSERT_TRUE(table.PutField(0, kNames[i]));
    ASSERT_TRUE(table.PutField(1, amount));
    ASSERT_TRUE(table.PutField(2, "1.25"));
    ASSERT_TRUE(table.PutField(3, date));
    // Odd indexes are active, so record 1 holds F and record 2 holds T.
    ASSERT_TRUE(table.PutField(4, i % 2 ? "T" : "F"));
    ASSERT_TRUE(xbase->PutMemoText(5, std::string("Notes of ") + kNames[i]));
    // Indexes 2 and 6 are records 3 and 7. The mark is set after the fields, while the record just
    // appended is still the current one.
    if (i == 2 || i == 6) {
      ASSERT_TRUE(table.DeleteRecord());
    }
  }
  ASSERT_TRUE(table.Close());
}

// Every record as dbfread reads it, deleted ones marked "*", one line each.
const char kDumpScript[] =
    "import sys, dbfread\n"
    "t = dbfread.DBF(sys.argv[1], load=True)\n"
    "rows = [(r, \" \") for r in t.records] + [(r, \"*\") for r in t.deleted]\n"
    "for r, m in rows:\n"
    "  print(m + \"|\".join(str(r[f]) for f in t.field_names))\n";

// Holds the window, the list and the grid of one test. A test calls openTable or openList first
// and showGrid after it, and may prepare the list in between.
class BrowseGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.CreateEx(0, AFX_WND_CLASS, "Browse", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 700, 380), nullptr, 0));
    // CreateInPlace gets just the parent and this id, so a control with the id has to exist before
    // a grid is shown.
    ASSERT_TRUE(placeholder.Create("", WS_CHILD | WS_VISIBLE, CRect(8, 8, 670, 290), &dialog, kGridId));
    // The tab stop that the keyboard test expects Tab to reach from a data cell.
    ASSERT_TRUE(close.Create("&Close", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(8, 300, 100, 324), &dialog, kCloseId));
  }
  void TearDown() override {
    // The grid goes first because it works on the list. The idle run then handles the messages
    // left by destroying the window while the list is still open. A test may already have reset
    // the list, hence the null check.
    grid.reset();
    if (dialog.GetSafeHwnd()) dialog.DestroyWindow();
    driver.runUntilIdle();
    if (list) list->Close();
  }
  void openTable() {
    path = folder.file("LIST.DBF");
    makeTenRecordTable(path);
    openList();
  }
  void openList() {
    ASSERT_TRUE(parameters.Create(path.c_str()));
    // useFilter is read here, so a test that wants a list without a filter clears it before this
    // call.
    list = std::make_unique<FileObject>(&parameters, useFilter ? &filter : nullptr);
    ASSERT_TRUE(list->Open(path.c_str()));
  }
  BrowseGrid_dlg& showGrid() {
    // The new grid is built before the assignment releases an older one, so a test that shows a
    // second grid resets the first itself.
    grid = std::make_unique<BrowseGrid_dlg>(list.get());
    EXPECT_TRUE(grid->CreateInPlace(&dialog, kGridId));
    // Keys go to the window with the focus, and the tests press them right after this call.
    grid->SetFocus();
    driver.runUntilIdle();
    return *grid;
  }
  POINT middleOf(long row, int col) {
    RECT rect;
    EXPECT_TRUE(grid->GetCellRect(row, col, rect)) << row << "," << col;
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
  // Python opens the file while the list still has it open, so the dump shows what has reached the
  // file, not what the grid displays. Live records come first, then the deleted ones; a line
  // starts like " Bob|20.5|1.25|".
  std::string dump() { return runPython(kDumpScript, path); }
  void keep(const std::string& name) {
    // Pictures are written on request: without the environment variable this does nothing.
    if (!std::getenv("VANTREL_KEEP_PICTURES")) return;
    const char* dir = std::getenv("TMPDIR");
    EXPECT_TRUE(driver.renderToPng(dialog.GetSafeHwnd(), std::string(dir ? dir : "/tmp") + "/browse-grid-" + name + ".png"));
  }
  // Opens the editor on a cell by a click on it as the current cell, types and presses Enter.
  void typeInto(long row, int col, const std::string& text) {
    grid->SetCurrentCell(row, col);
    // The first Enter opens the editor. It has to exist before the text is sent to its window,
    // hence the idle run. The second Enter takes the text over in place of the old value.
    driver.pressKey(VK_RETURN);
    driver.runUntilIdle();
    ASSERT_NE(grid->GetOpenEditor(), nullptr);
    ASSERT_TRUE(driver.type(grid->GetOpenEditor()->GetSafeHwnd(), text));
    driver.pressKey(VK_RETURN);
    driver.runUntilIdle();
  }

  CWinApp app{"Browse Grid Test"};
  uitest::Driver driver;
  CWnd dialog;
  CStatic placeholder;
  CButton close;
  BrowseFolder folder;
  std::string path;
  ParameterObject parameters;
  AcceptListFilter filter;
  bool useFilter = true;
  // The list holds pointers to parameters and filter, and the grid one to the list. Members are
  // destroyed in reverse order, so each user goes before what it uses.
  std::unique_ptr<FileObject> list;
  std::unique_ptr<BrowseGrid_dlg> grid;
};

TEST_F(BrowseGridTest, ShowsRecordDelAndTheFieldsOfADbaseList) {
  openTable();
  BrowseGrid_dlg& g = showGrid();
  // Record and Del come before the six fields, so field f stands in column f + 2. The eleven rows
  // are the headings and ten records.
  EXPECT_EQ(g.GetColCount(), 8);
  EXPECT_EQ(g.GetRowCount(), 11);
  const char* headings[] = {"Record", "Del", "NAME", "AMOUNT", "RATE", "BORN", "ACTIVE", "NOTES"};
  for (int col = 0; col < 8; ++col) EXPECT_STREQ(g.GetDisplayText(0, col), headings[col]);
  struct Cell {
    long row;
    int col;
    const char* text;
  } cells[] = {{1, 0, "1"}, {1, 1, "0"}, {3, 1, "1"}, {1, 2, "Ann"}, {10, 2, "Jo"}, {2, 3, "20.50"},
               {2, 4, "1.25"}, {2, 6, "T"}, {1, 6, "F"}, {7, 0, "7"}, {7, 1, "1"}, {4, 2, "Dot"},
               // A memo cell shows the memo's text, not its block number.
               {1, 7, "Notes of Ann"}, {10, 7, "Notes of Jo"}};
  for (const Cell& c : cells) EXPECT_STREQ(g.GetDisplayText(c.row, c.col), c.text) << c.row << "," << c.col;
  EXPECT_STREQ(g.GetDisplayText(2, 5), "02/11/1970");
  keep("table");
}

TEST_F(BrowseGridTest, TickingAndUntickingDelMarksAndRecalls) {
  openTable();
  BrowseGrid_dlg& g = showGrid();
  // Record 1 starts without the mark and record 3 with it, so one click on each covers both
  // directions.
  ASSERT_TRUE(driver.clickAt(g.GetSafeHwnd(), middleOf(1, 1)));
  ASSERT_TRUE(driver.clickAt(g.GetSafeHwnd(), middleOf(3, 1)));
  EXPECT_STREQ(g.GetDisplayText(1, 1), "1");
  EXPECT_STREQ(g.GetDisplayText(3, 1), "0");
  std::string table = dump();
  EXPECT_NE(table.find("*Ann|"), std::string::npos) << table;
  // The bar after the name keeps the memo "Notes of Cy" from matching, as the memo ends its line.
  EXPECT_NE(table.find(" Cy|"), std::string::npos) << table;
  EXPECT_NE(table.find("*Gus|"), std::string::npos) << table;
}

TEST_F(BrowseGridTest, TypingWritesExactlyTheChangedCells) {
  openTable();
  BrowseGrid_dlg& g = showGrid();
  std::string before = dump();
  typeInto(2, 2, "Robert");
  typeInto(5, 3, "99.25");
  // An editor left with its text unchanged writes nothing.
  g.SetCurrentCell(6, 2);
  // The first Enter opens the editor and the second closes it with nothing typed.
  driver.pressKey(VK_RETURN);
  driver.pressKey(VK_RETURN);
  driver.runUntilIdle();
  std::string after = dump();
  // The expected dump is the earlier one with two pieces replaced, so a change to any other value,
  // mark or position makes the comparison fail.
  std::string expected = before;
  auto replace = [&](const std::string& from, const std::string& to) {
    size_t at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  replace(" Bob|20.5|", " Robert|20.5|");
  replace(" Eve|50.5|", " Eve|99.25|");
  EXPECT_EQ(after, expected);
}

TEST_F(BrowseGridTest, DatesLogicalsAndRefusedValuesAreCheckedBeforeTheyAreWritten) {
  openTable();
  BrowseGrid_dlg& g = showGrid();
  // The dates cover a leap day, a day and a month that do not exist, a two-digit year, a wrong
  // separator and a surplus part after a complete date, which is dropped.
  struct Case {
    int col;
    const char* typed;
    const char* shown;   // what the cell shows afterwards
    bool refused;        // a message tells why
  } cases[] = {
      {5, "12311999", "12/31/1999", false}, {5, "1/2/2003", "01/02/2003", false}, {5, "02/29/2000", "02/29/2000", false},
      {5, "2/30/2001", "01/10/1970", true}, {5, "13/01/2001", "01/10/1970", true}, {5, "1/2/03", "01/10/1970", true},
      {5, "12-31-1999", "01/10/1970", true}, {5, "12/31/1999/7", "12/31/1999", false}, {6, "y", "T", false}, {6, "1", "T", false}, {6, "N", "F", false},
      {6, "0", "F", false}, {6, "x", "F", true}, {6, "t", "T", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Row 1 starts each case from its fixture value.
    ASSERT_TRUE(g.WriteField(0, 3, "01/10/1970"));
    // WriteField counts records and fields from 0: field 4 of record 0 is the cell in row 1,
    // column 6. A refused case must still show these starting values.
    ASSERT_TRUE(g.WriteField(0, 4, "F"));
    std::string message;
    if (c.refused) {
      // The answer has to wait before the typing starts, because the box opens inside typeInto. If
      // no box came, it would still be pending below.
      driver.answerNextMessageBox([&](const uitest::DialogInfo& info) {
        message = info.text;
        return IDOK;
      });
    }
    typeInto(1, c.col, c.typed);
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    EXPECT_EQ(c.refused, !message.empty()) << message;
    if (c.refused) {
      EXPECT_NE(message.find(c.typed), std::string::npos) << message;
    }
    EXPECT_STREQ(g.GetDisplayText(1, c.col), c.shown);
  }
}

TEST_F(BrowseGridTest, ColumnWidthsComeFromColBrowseAndGoBackThere) {
  openTable();
  // Saved: NAME 1.0 (ignored), AMOUNT 30, RATE 80 (measured instead), the rest unset.
  float saved[8] = {12, 5, 1.0f, 30, 80, 0, 0, 0};
  // The stream holds a 4-byte length in bytes and then one float per column: 8 columns make 32.
  int32_t length = sizeof saved;
  // The stream has to be in place before the grid is shown, since that is when the saved widths
  // are taken up.
  ASSERT_TRUE(parameters.CreateStream("ColBrowse"));
  ASSERT_TRUE(parameters.Write(&length, 4));
  ASSERT_TRUE(parameters.Write(saved, sizeof saved));
  ASSERT_TRUE(parameters.CloseStream());
  BrowseGrid_dlg& g = showGrid();
  auto width = [&](int col) { return int(g.GetColWidth(col) + 0.5); };
  EXPECT_EQ(width(2), 25) << "1.0 is no saved width: length 10 + 15";
  EXPECT_EQ(width(3), 30);
  EXPECT_EQ(width(4), 19) << "measured: the longest value (4) + 15";
  // An unset width is worked out like the others: 8 characters of a date field + 15.
  EXPECT_EQ(width(5), 23);
  keep("widths");

  g.SetColWidth(3, 0.5);
  g.SaveColumnWidths();
  ASSERT_TRUE(parameters.OpenStream("ColBrowse"));
  float read[8] = {};
  ASSERT_TRUE(parameters.Read(&length, 4));
  EXPECT_EQ(length, 32);
  ASSERT_TRUE(parameters.Read(read, 32));
  parameters.CloseStream();
  EXPECT_FLOAT_EQ(read[3], 2.0f) << "narrower columns are stored as 2";
  EXPECT_NEAR(read[2], 25.0f, 0.2f);
}

TEST_F(BrowseGridTest, AFilterThatAcceptsThreeShrinksTheRowsToThree) {
  filter.acceptAll = false;
  // These are 0-based indexes: Bob, Eve and Ida, whose Record column shows 2, 5 and 9.
  filter.indexes = {1, 4, 8};
  openTable();
  BrowseGrid_dlg& g = showGrid();
  driver.runUntilIdle();
  g.RedrawWindow();
  driver.runUntilIdle();
  EXPECT_EQ(g.GetRowCount(), 4) << "three data rows once the reader has ended";
  EXPECT_STREQ(g.GetDisplayText(1, 2), "Bob");
  EXPECT_STREQ(g.GetDisplayText(2, 2), "Eve");
  EXPECT_STREQ(g.GetDisplayText(3, 2), "Ida");
  EXPECT_STREQ(g.GetDisplayText(3, 0), "9");
  // FindRowOfRecord takes a 0-based record and gives a grid row: record 4 is the second accepted
  // one. 0, the heading row, means that the record is not shown.
  EXPECT_EQ(g.FindRowOfRecord(4), 2);
  EXPECT_EQ(g.FindRowOfRecord(5), 0);
  keep("filter");
}

TEST_F(BrowseGridTest, TheListsRecordFilterShortensTheRowsAndOffReadsRecordsDirectly) {
  useFilter = false;
  path = folder.file("LIST.DBF");
  makeTenRecordTable(path);
  ASSERT_TRUE(parameters.Create(path.c_str()));
  RecordFilter recordFilter;
  list = std::make_unique<FileObject>(&parameters, &recordFilter);
  ASSERT_TRUE(list->Open(path.c_str()));
  // Record numbers count from 1 here, so "greater than 7" accepts 8, 9 and 10: three rows and the
  // headings.
  ASSERT_TRUE(recordFilter.SetConditions({MakeCondition(RecordFilter::kRecordNumberField, "7", RecordFilter::kGreater, 0, false)}));
  ASSERT_TRUE(recordFilter.SetOn(1));
  {
    BrowseGrid_dlg& g = showGrid();
    g.RedrawWindow();
    driver.runUntilIdle();
    EXPECT_EQ(g.GetRowCount(), 4);
    EXPECT_STREQ(g.GetDisplayText(1, 2), "Hal");
    EXPECT_STREQ(g.GetDisplayText(3, 0), "10");
  }
  grid.reset();
  // The first grid took the place of the fixture's placeholder, so the second one needs a new
  // control with the same id.
  CStatic another;
  ASSERT_TRUE(another.Create("", WS_CHILD | WS_VISIBLE, CRect(8, 8, 670, 290), &dialog, kGridId));
  ASSERT_TRUE(recordFilter.SetOn(0));
  BrowseGrid_dlg& g = showGrid();
  EXPECT_STREQ(g.GetDisplayText(9, 2), "Ida");
  EXPECT_STREQ(g.GetDisplayText(2, 2), "Bob");
  EXPECT_EQ(g.GetRowCount(), 11);
  // The list points to recordFilter, a local of this test, and is released before that goes out of
  // scope.
  list->Close();
  list.reset();
}

TEST_F(BrowseGridTest, TabEnterDeleteEscapeAndTheClipboard) {
  openTable();
  BrowseGrid_dlg& g = showGrid();
  g.SetCurrentCell(2, 2);
  driver.pressKey(VK_TAB);
  driver.runUntilIdle();
  EXPECT_EQ(::GetFocus(), close.GetSafeHwnd()) << "Tab on a data cell goes to Close";

  // Tab moved the focus to the button; without this the Delete key would go there.
  g.SetFocus();
  driver.pressKey(VK_DELETE);
  driver.runUntilIdle();
  EXPECT_STREQ(g.GetDisplayText(2, 2), "") << "Delete clears the cell in the list";
  g.SetCurrentCell(2, 1);
  driver.pressKey(VK_DELETE);
  driver.runUntilIdle();
  EXPECT_STREQ(g.GetDisplayText(2, 1), "0") << "Delete on the mark does nothing";

  g.SetCurrentCell(4, 2);
  driver.pressKey(VK_RETURN);
  driver.runUntilIdle();
  ASSERT_NE(g.GetOpenEditor(), nullptr);
  driver.type(g.GetOpenEditor()->GetSafeHwnd(), "Zed");
  driver.pressKey(VK_ESCAPE);
  driver.runUntilIdle();
  EXPECT_STREQ(g.GetDisplayText(4, 2), "Dot") << "Escape drops the edit";

  // Copied in the grid and pasted in the grid: written.
  g.SetCurrentCell(5, 2);
  driver.pressKey('C', false, true);
  g.SetCurrentCell(6, 2);
  driver.pressKey('V', false, true);
  driver.runUntilIdle();
  EXPECT_STREQ(g.GetDisplayText(6, 2), "Eve");
  // Copied outside the grid after the grid's own copy: nothing changes.
  ASSERT_TRUE(win32::writeClipboardText(nullptr, "Outside"));
  g.SetCurrentCell(8, 2);
  driver.pressKey('V', false, true);
  driver.runUntilIdle();
  EXPECT_STREQ(g.GetDisplayText(8, 2), "Hal");
  std::string table = dump();
  // 60.5 is the amount of record 6, so the paste replaced its name and left the rest of the record
  // alone.
  EXPECT_NE(table.find(" Eve|60.5|"), std::string::npos) << table;
  EXPECT_EQ(table.find("Outside"), std::string::npos) << table;
}

TEST_F(BrowseGridTest, AFixedLengthListShowsOnlyItsMappedFields) {
  path = folder.file("LIST.TXT");
  {
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 5; ++i) out << "NAME" << i << "     CITY" << i << "  00" << i << "\r\n";
  }
  useFilter = false;
  openList();
  FieldList fields;
  // The last two numbers are offset and length. A line has NAMEn at 0, CITYn at 10 and three
  // digits at 17, so DUP ERROR, 4 bytes from 16, reads " 002" in the third line.
  fields.AddField(0, "FIRST NAME", 1, 40, 0, 10);
  fields.AddField(42, "DUP ERROR", 1, 4, 16, 4);
  fields.AddField(3, "CITY", 1, 20, 10, 6);
  list->SetFieldList(&fields);
  BrowseGrid_dlg& g = showGrid();
  // Three mapped fields plus Record and Del, whose column stays but is empty.
  EXPECT_EQ(g.GetColCount(), 5);
  EXPECT_STREQ(g.GetDisplayText(0, 1), "") << "no Del heading";
  EXPECT_STREQ(g.GetDisplayText(0, 2), "FIRST NAME");
  EXPECT_STREQ(g.GetDisplayText(0, 3), "DUP ERROR");
  EXPECT_STREQ(g.GetDisplayText(0, 4), "CITY");
  EXPECT_STREQ(g.GetDisplayText(3, 2), "NAME2");
  EXPECT_STREQ(g.GetDisplayText(3, 3), "002") << "leading blanks removed";
  EXPECT_STREQ(g.GetDisplayText(3, 1), "");
  // An unchanged edit leaves the trimmed value's blanks in place.
  g.SetCurrentCell(3, 3);
  driver.pressKey(VK_RETURN);
  driver.pressKey(VK_RETURN);
  driver.runUntilIdle();
  typeInto(4, 4, "PARIS");
  keep("fixed");
  list->Close();
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(bytes.find("NAME2     CITY2  002\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("NAME3     PARIS  003\r\n"), std::string::npos) << bytes;
  list.reset();
}

TEST_F(BrowseGridTest, AMillionRecordListScrollsToItsLastRowAndBack) {
  path = folder.file("BIG.TXT");
  {
    std::ofstream out(path, std::ios::binary);
    std::string block;
    char line[32];
    for (int i = 1; i <= 1000000; ++i) {
      std::snprintf(line, sizeof line, "%07dNAME%07d\r\n", i, i);
      block += line;
      // Writes in pieces of a little over 1 MiB; a line has 7 + 11 + 2 = 20 bytes, which makes a
      // file of 20 million bytes.
      if (block.size() > (1 << 20)) out << block, block.clear();
    }
    out << block;
  }
  useFilter = false;
  openList();
  FieldList fields;
  fields.AddField(0, "NUMBER", 1, 7, 0, 7);
  fields.AddField(1, "NAME", 1, 11, 7, 11);
  list->SetFieldList(&fields);
  BrowseGrid_dlg& g = showGrid();
  EXPECT_EQ(g.GetRowCount(), 1000001);
  driver.pressKey(VK_END, false, true);
  driver.runUntilIdle();
  g.RedrawWindow();
  EXPECT_EQ(g.GetCurrentRow(), 1000000);
  EXPECT_STREQ(g.GetDisplayText(1000000, 2), "1000000");
  EXPECT_STREQ(g.GetDisplayText(1000000, 0), "1000000");
  keep("million-end");
  driver.pressKey(VK_HOME, false, true);
  driver.runUntilIdle();
  EXPECT_EQ(g.GetTopRow(), 1);
  EXPECT_STREQ(g.GetDisplayText(1, 3), "NAME0000001");
  EXPECT_EQ(g.FindRowOfRecord(999998), 999999) << "a row found without reading the records before it";
  // The last 0-based index is 999999, so 1000000 lies just past the end.
  EXPECT_EQ(g.FindRowOfRecord(1000000), 0);
  list->Close();
  list.reset();
}

}  // namespace
