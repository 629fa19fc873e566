// AdoExcelObj over .xlsx workbooks made by openpyxl: tables, the table walk, columns and their
// letters, lengths and offsets, values, moving between rows, an empty sheet, and refusals.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdoExcelObj.h"
#include "AdoTestSupport.h"
#include "FieldList.h"
#include "FileObject.h"
#include "OdbcListObj.h"
#include "listfile_table_chooser_resources.h"
#include "ui_driver.h"

namespace {

// Reads sandbox workbooks through AdoExcelObj, and once through FileObject and the OdbcListObj
// chooser, and compares the results with literal names, offsets and texts. The usual path is Open,
// OpenTable, BuildFieldMap, then a move to a row and reads from it. Reads by column index also
// work without BuildFieldMap, while the offset and mapped-field reads come after it. Tests that
// raise a message box or dialog queue their answer first, because the window comes up inside the
// call under test.
class AdoExcel : public ::testing::Test {
 protected:
  void SetUp() override { adotest::pointOdbcAtSandbox(); }

  // Opens the workbook and its table, failing the test when either does not open.
  void openTable(AdoExcelObj& list, const std::string& path, const std::string& table) {
    // A failed ASSERT returns from this helper only, so OpenTable is not tried after a failed
    // Open, but the calling test's next statements still run.
    ASSERT_TRUE(list.Open(path.c_str())) << list.GetErrorText();
    ASSERT_TRUE(list.OpenTable(table)) << list.GetErrorText();
  }

  std::string field(AdoExcelObj& list, int16_t index) {
    // Room for the longest text column, 255 characters, and the terminator.
    char value[256];
    // EXPECT and not ASSERT, because the ASSERT macros need a function that returns void.
    EXPECT_TRUE(list.GetField(index, value)) << index;
    return value;
  }
};

TEST_F(AdoExcel, AWorkbookOpensAsAnExcelListAndWalksItsSheets) {
  AdoExcelObj list;
  ASSERT_TRUE(list.Open(adotest::workbook("lists.xlsx").c_str())) << list.GetErrorText();
  EXPECT_EQ(list.GetFileClass(), 7);
  EXPECT_EQ(list.GetFileSubtype(), 22);
  EXPECT_STREQ(list.GetTypeName(), "Microsoft Excel");
  EXPECT_FALSE(list.IsReadOnly());
  // Stays false although Open has just succeeded, so it cannot be used to tell whether a workbook
  // is open.
  EXPECT_FALSE(list.IsFileOpen());
  EXPECT_STREQ(list.GetFileName(), adotest::workbook("lists.xlsx").c_str());
  EXPECT_FALSE(std::string(list.GetLastUpdate()).empty());
  EXPECT_FALSE(std::string(list.GetFileTimeText()).empty());
  std::vector<std::string> walk;
  // True starts the walk and false takes the next name. The empty name after the third table marks
  // the end, and the call after that begins again at the first table.
  walk.push_back(list.GetTableName(true));
  for (int i = 0; i < 4; ++i) walk.push_back(list.GetTableName(false));
  EXPECT_EQ(walk, (std::vector<std::string>{"Customers$", "Orders$", "'Header Only$'", "", "Customers$"}));
  // Goes on from the fifth call above, which had already wrapped round to "Customers$".
  EXPECT_EQ(list.GetTableName(false), "Orders$");
  EXPECT_EQ(list.GetTableName(true), "Customers$");  // a restart in the middle of a walk
}

TEST_F(AdoExcel, ColumnsHaveTheirLettersLengthsAndOffsets) {
  AdoExcelObj list;
  openTable(list, adotest::workbook("lists.xlsx"), "Customers$");
  FieldList fields;
  list.SetFieldList(&fields);
  list.BuildFieldMap();
  EXPECT_EQ(list.GetRecordCount(), 5);
  ASSERT_EQ(list.GetFieldCount(), 6);
  struct Column {
    const char* name;
    char letter;
    int32_t length;
    // The sum of the lengths before it: "Joined" starts at 255 + 15 + 15 = 285.
    int32_t offset;
  };
  // Text columns 255; numbers at least 15 and wide enough for their text; dates with a time 19.
  const Column expected[] = {{"Name", 'C', 255, 0},   {"Zip", 'N', 15, 255},    {"Amount", 'N', 15, 270},
                             {"Joined", 'D', 19, 285}, {"Active", 'L', 1, 304}, {"Note", 'C', 255, 305}};
  for (int16_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_STREQ(list.GetFieldName(i), expected[i].name);
    EXPECT_EQ(list.GetFieldType(i), expected[i].letter);
    EXPECT_EQ(list.GetFieldLength(i), expected[i].length);
    EXPECT_EQ(list.GetFieldDecimals(i), 0);
    EXPECT_EQ(list.FieldOffset(i), expected[i].offset);
    EXPECT_EQ(list.FieldIndexAtOffset(expected[i].offset), i);
  }
  // The last offset plus the last length, 305 + 255, so nothing is added between or after the
  // columns.
  EXPECT_EQ(list.GetRecordLength(), 560);
  // Index 6 is one past the last column. The cast is needed because a signed char holds 255 as -1
  // and would not equal the plain int.
  EXPECT_EQ(list.GetFieldType(6), static_cast<char>(255));
  EXPECT_EQ(list.GetFieldLength(6), -1);
  EXPECT_STREQ(list.GetFieldName(6), "");
}

TEST_F(AdoExcel, ValuesReadAsTheProgramsTexts) {
  AdoExcelObj list;
  openTable(list, adotest::workbook("lists.xlsx"), "Customers$");
  list.BuildFieldMap();
  // Whole numbers carry no decimals and others carry six; a date at midnight drops its time. The
  // blank fourth row still counts as a record. Texts are Windows-1252 bytes, and a hex escape
  // swallows any hex digit that follows it, so watch the next letter when adding names.
  const std::vector<std::vector<std::string>> rows = {
      {"Anna Berg", "12345", "2.500000", "01/25/2019", "T", "first"},
      {"Bj\xF6rn Ek", "2134", "1234.750000", "01/25/2019 13:45:00", "F", ""},
      {"Carl Dahl", "98101", "0", "12/31/1999", "T", "caf\xE9"},
      {"", "", "", "", "", ""},
      {"Eva Falk", "501", "-3.250000", "02/29/2020", "F", "last"},
  };
  // Puts the position before the first row, so the first ReadNext lands on row 0 and not on row 1.
  list.Reset();
  for (size_t row = 0; row < rows.size(); ++row) {
    ASSERT_TRUE(list.ReadNext()) << row;
    EXPECT_EQ(list.GetCurrentIndex(), static_cast<int32_t>(row));
    for (int16_t column = 0; column < 6; ++column)
      EXPECT_EQ(field(list, column), rows[row][static_cast<size_t>(column)]) << "row " << row << " column " << column;
  }
  EXPECT_FALSE(list.ReadNext());
  // The offset reads: a date in 8 bytes is MM/DD/YY, a logical T or F, a number its digits.
  ASSERT_TRUE(list.ReadRecord(0));
  char value[32];
  ASSERT_TRUE(list.GetFieldAtOffset(285, value, 8));
  EXPECT_STREQ(value, "01/25/19");
  ASSERT_TRUE(list.GetFieldAtOffset(304, value, 1));
  EXPECT_STREQ(value, "T");
  ASSERT_TRUE(list.GetFieldAtOffset(255, value, 15));
  EXPECT_STREQ(value, "12345");
  // The length cuts the text: 4 of the 9 characters of "Anna Berg", then the terminator.
  ASSERT_TRUE(list.GetFieldAtOffset(0, value, 4));
  EXPECT_STREQ(value, "Anna");
  EXPECT_FALSE(list.GetFieldAtOffset(1, value, 4));       // no column starts there
  EXPECT_FALSE(list.GetFieldAtOffset(70000, value, 4));   // outside the maps
}

TEST_F(AdoExcel, MovingStaysWithinTheRowsAndReportsWhatItDid) {
  AdoExcelObj list;
  openTable(list, adotest::workbook("lists.xlsx"), "Customers$");
  list.BuildFieldMap();
  EXPECT_EQ(list.GetCurrentIndex(), 0);
  // Five rows give the valid indexes 0 to 4. A refused move must leave the position where it was,
  // which the index check below confirms.
  EXPECT_FALSE(list.ReadRecord(5));
  EXPECT_FALSE(list.ReadRecord(-1));
  EXPECT_EQ(list.GetCurrentIndex(), 0);
  EXPECT_FALSE(list.ReadPrevious());
  EXPECT_FALSE(list.SetCurrentIndex(9));
  EXPECT_TRUE(list.SetCurrentIndex(2));
  EXPECT_EQ(field(list, 0), "Carl Dahl");
  struct Step {
    int32_t to;
    const char* name;
  };
  // Covers a jump forward, a jump back, a move to the row already current, the blank row and a
  // return to the first row.
  for (Step step : std::vector<Step>{{4, "Eva Falk"}, {1, "Bj\xF6rn Ek"}, {1, "Bj\xF6rn Ek"}, {3, ""}, {0, "Anna Berg"}}) {
    ASSERT_TRUE(list.ReadRecord(step.to)) << step.to;
    EXPECT_EQ(field(list, 0), step.name) << step.to;
  }
  list.Reset();
  ASSERT_TRUE(list.ReadRecord(3));  // from before the first row: first, then by 3
  EXPECT_EQ(field(list, 1), "");
  ASSERT_TRUE(list.ReadPrevious());
  EXPECT_EQ(field(list, 0), "Carl Dahl");
}

TEST_F(AdoExcel, AnEmptySheetIsClosedWithAWarningAndOtherSheetsStillOpen) {
  AdoExcelObj list;
  ASSERT_TRUE(list.Open(adotest::workbook("lists.xlsx").c_str()));
  uitest::Driver driver;
  std::string shown;
  driver.answerNextMessageBox([&](const uitest::DialogInfo& info) {
    // Joined with a bar so that one comparison checks both the caption and the text.
    shown = info.caption + "|" + info.text;
    return IDOK;
  });
  EXPECT_FALSE(list.OpenTable("'Header Only$'"));
  EXPECT_EQ(shown, "Message|\n\nThere's no record in the table.\nTable will be closed.");
  // No answer left over means the box really came up.
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  ASSERT_TRUE(list.OpenTable("Orders$")) << list.GetErrorText();
  EXPECT_EQ(list.GetRecordCount(), 2);
  EXPECT_EQ(field(list, 1), "Anna Berg");
}

TEST_F(AdoExcel, OnlyListedTablesOpen) {
  AdoExcelObj list;
  ASSERT_TRUE(list.Open(adotest::workbook("lists.xlsx").c_str()));
  // Only an exact listed name opens: a missing "$", another case, an empty name and a name
  // carrying a bracket and query text are all refused alike.
  for (const char* name : {"", "customers", "Customers$] union select 1 from [Orders$", "Customers$]", "Orders"}) {
    EXPECT_FALSE(list.OpenTable(name)) << name;
    EXPECT_TRUE(list.HasError()) << name;
  }
  EXPECT_TRUE(list.OpenTable("Customers$"));
  // A successful open clears the error left by the refusals above.
  EXPECT_FALSE(list.HasError());
}

TEST_F(AdoExcel, ColumnsPastTheReverseMapStayUnmappedAndValuesFitTheCallersAreas) {
  AdoExcelObj list;
  openTable(list, adotest::workbook("wide.xlsx"), "Wide$");
  FieldList fields;
  fields.AddField(7, "ZIP", 5, 10, 257 * 255, 10);  // mapped where no column can be reached
  // Offset 765 is where column index 3 starts, since each column here takes 255, so field 8 reads
  // "v3".
  fields.AddField(8, "CRRT", 4, 4, 3 * 255, 4);
  list.SetFieldList(&fields);
  list.BuildFieldMap();
  ASSERT_EQ(list.GetFieldCount(), 300);
  // 65,280 is the last column start that the reverse map can hold in this table; the next one is
  // 65,535.
  EXPECT_EQ(list.FieldOffset(256), 256 * 255);
  EXPECT_EQ(list.FieldIndexAtOffset(256 * 255), 256);
  EXPECT_EQ(list.FieldIndexAtOffset(257 * 255), FileBase::kNoFieldIndex);  // 65,535: past the map
  EXPECT_FALSE(list.IsFieldMapped(7));
  EXPECT_TRUE(list.IsFieldMapped(8));
  char value[256];
  ASSERT_TRUE(list.GetMappedField(8, value));
  EXPECT_STREQ(value, "v3");
  ASSERT_TRUE(list.GetField(0, value));
  EXPECT_EQ(std::string(value), std::string(255, 'x'));
  char fixed[8];
  // The length of 1 cuts "v3" to "v".
  ASSERT_TRUE(list.GetMappedFieldFixed(8, fixed, 1));
  EXPECT_STREQ(fixed, "v");
  // Another table: the maps are built anew, nothing of the wide table stays.
  ASSERT_TRUE(list.Open(adotest::workbook("lists.xlsx").c_str()));
  ASSERT_TRUE(list.OpenTable("Orders$"));
  list.BuildFieldMap();
  // This offset led to column 256 in the wide table, so a map that was not cleared would still
  // answer 256.
  EXPECT_EQ(list.FieldIndexAtOffset(256 * 255), FileBase::kNoFieldIndex);
  EXPECT_EQ(list.FieldIndexAtOffset(15), 1);  // after a number column of precision 15
}

TEST_F(AdoExcel, PatchedPackagesReadInlineAndSharedRunsErrorsAndThe1904System) {
  AdoExcelObj list;
  openTable(list, adotest::workbook("patched.xlsx"), "Customers$");
  list.BuildFieldMap();
  ASSERT_EQ(list.GetRecordCount(), 3);
  EXPECT_EQ(list.GetFieldType(1), 'D');
  EXPECT_EQ(list.GetFieldType(2), 'C');  // error cells beside text: a text column
  // 01/01/1904 is day 0 of the 1904 date system, so the dates come out right only when the
  // workbook's own system is applied. Error cells read as empty text, and a line break inside a
  // cell reads as a lone carriage return.
  const std::vector<std::vector<std::string>> rows = {
      {"Rich Text", "01/01/1904", ""}, {"Line\rBreak", "01/23/2018", ""}, {"Shared Runs", "01/02/1904", "Plain"}};
  for (size_t row = 0; row < rows.size(); ++row) {
    ASSERT_TRUE(list.ReadRecord(static_cast<int32_t>(row)));
    for (int16_t column = 0; column < 3; ++column)
      EXPECT_EQ(field(list, column), rows[row][static_cast<size_t>(column)]) << row << "," << column;
  }
}

TEST_F(AdoExcel, TheFacadeOpensAWorkbookAndItsChooserListsTheTablesSortedWithTheFirstSelected) {
  FileObject list;
  ASSERT_TRUE(list.Open(adotest::workbook("lists.xlsx").c_str()));
  EXPECT_EQ(list.GetFileClass(), 7);
  EXPECT_FALSE(list.IsReadOnly());
  std::vector<std::string> shown;
  // Neither a list index nor LB_ERR, which is -1, so a handler that never ran shows up in the
  // check below.
  int selected = -2;
  uitest::Driver driver;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "Select a table");
    HWND box = d.find(info.dialog, OdbcListObj::IDC_TABLE_LIST);
    for (LRESULT i = 0, n = SendMessageA(box, LB_GETCOUNT, 0, 0); i < n; ++i) {
      char text[256] = {0};
      SendMessageA(box, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      shown.push_back(text);
    }
    selected = static_cast<int>(SendMessageA(box, LB_GETCURSEL, 0, 0));
    d.renderToPng(info.dialog, adotest::sandbox() + "/table_chooser.png");
    // Ends the dialog, which lets DoModal return IDOK.
    d.click(d.findByText(info.dialog, "&OK"));
  });
  register_listfile_table_chooser_resources();
  OdbcListObj chooser(&list);
  EXPECT_EQ(chooser.DoModal(), IDOK);
  // The apostrophe sorts before the letters, so the quoted name comes first although it is the
  // last sheet in the table walk.
  EXPECT_EQ(shown, (std::vector<std::string>{"'Header Only$'", "Customers$", "Orders$"}));
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(chooser.GetSelectedTable(), "'Header Only$'");
  // The chooser only hands back a name; the table is opened by this separate call, here with a
  // different name from the selected one.
  ASSERT_TRUE(list.OpenTable("Customers$"));
  EXPECT_TRUE(list.IsTableOpen());
  EXPECT_EQ(list.GetRecordCount(), 5);
  char name[256];
  list.Reset();
  ASSERT_TRUE(list.ReadNext());
  ASSERT_TRUE(list.GetField(0, name));
  EXPECT_STREQ(name, "Anna Berg");
  EXPECT_TRUE(list.Close());
  FileObject xls;
  ASSERT_TRUE(xls.Open(adotest::workbook("lists.xls").c_str()));
  EXPECT_TRUE(xls.IsReadOnly());
}

}  // namespace
