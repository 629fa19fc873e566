// The export and import screens as a user meets them in a list window: the Database commands
// open them, the options are picked with clicks and keys, the file dialog is answered, the
// progress screen runs its steps through the program's pump, and the result or the list
// screen comes back. Outputs are judged by Python's csv; the screens are rendered to PNG.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ExportNthRecordOption.h"
#include "FieldList.h"
#include "FileObject.h"
#include "ExportImportWindowTest.h"
#include "ListmgrTestSupport.h"
#include "ExportImportScreens.h"
#include "dBExportImportProc.h"
#include "dBaseNewFilters.h"
#include "dBMgrImport.h"
#include "listmgr_export.h"
#include "nthrecselresult.h"

namespace {

// Takes the export and import screens from the menu command to the result and back to the list
// screen, with clicks, posted commands and prepared answers. An answer has to be queued before the
// click or message that raises its box, and pendingAnswers at 0 proves that the box came. Most
// exports run to their end in the driver's pump; the cancel tests dispatch a few messages by hand
// so that the question arrives mid-run. Exports are judged by the files they write, imports by
// reading the list back. A field list made inside a test has to outlive the open document.
const std::vector<ListColumn> kColumns = {{"NAME", 'C', 12, 0}, {"CITY", 'C', 14, 0}, {"AMOUNT", 'N', 8, 2}};

// Rows count from 1, so row 3 is NAME3, CITY3, 3 and an exported name tells which record it came
// from.
std::vector<std::vector<std::string>> rowsOf(int count) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= count; ++i) rows.push_back({"NAME" + std::to_string(i), "CITY" + std::to_string(i), std::to_string(i)});
  return rows;
}

// Prints values as hex, so blanks, commas and line breaks inside them survive the way through the
// output; "A1" becomes 4131. An empty value becomes "-", as it would otherwise vanish between the
// blanks that separate the columns.
const char kReadCsv[] = R"(import csv, sys
with open(sys.argv[1], newline='', encoding='cp1252') as f:
    for row in csv.reader(f):
        print(' '.join(v.encode('cp1252').hex() or '-' for v in row))
)";

class ExportScreens : public ExportImportWindowTest {
 protected:
  void openNumberedList(int records) {
    makeTable(file("LIST.DBF"), kColumns, rowsOf(records));
    openList(file("LIST.DBF"));
  }
  void chooseAllFields() {
    ::SendMessageA(control(IDC_EXPORT_AVAILABLE), LB_SETCURSEL, 0, 0);
    driver.click(control(IDC_EXPORT_ADD_ALL));
  }
  // An export of all fields to out (an older file there), started with Save without the
  // driver's pump: the run's first steps wait in the queue for what the user does mid-run.
  void startExportOver(const std::string& out) {
    runCommand(ID_LIST_EXPORT);
    chooseAllFields();
    // The file dialog comes first and the question about the older file second, so their answers
    // are queued in that order.
    answerFileDialog(out, 1);
    expectBox(std::string(out) + " already exists", "&Yes");
    ::PostMessageA(screen()->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_EXPORT_SAVE, BN_CLICKED), LPARAM(control(IDC_EXPORT_SAVE)));
    MSG message;
    // Dispatches at most three messages: the posted Save and the first that follow from it.
    // runUntilIdle here would carry the export to its end and leave nothing to cancel.
    for (int i = 0; i < 3 && ::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++i) ::DispatchMessageA(&message);
  }
  std::vector<std::string> names(const std::string& csv) {
    ListTestFolder judge;
    std::vector<std::string> out;
    // The argument text can carry several values separated by blanks, so the path is quoted.
    // Column 0 is NAME, the first field of the lists used here.
    for (const auto& row : rowsFromHex(runPython(judge, kReadCsv, "'" + csv + "'"))) out.push_back(row.at(0));
    return out;
  }
};

TEST_F(ExportScreens, EveryThirdRecordFromTheMenuToTheResultAndBack) {
  openNumberedList(10);
  runCommand(ID_LIST_EXPORT);
  ASSERT_NE(dynamic_cast<ExportNthRecordOption*>(screen()), nullptr);
  EXPECT_EQ(::SendMessageA(control(IDC_EXPORT_ALL), BM_GETCHECK, 0, 0), BST_CHECKED) << "a fresh start";
  EXPECT_EQ(::SendMessageA(control(IDC_EXPORT_AVAILABLE), LB_GETCOUNT, 0, 0), 3);
  EXPECT_FALSE(::IsWindowEnabled(control(IDC_EXPORT_WALK_SEQUENCE))) << "no walk-sequence data";
  chooseAllFields();
  EXPECT_EQ(::SendMessageA(control(IDC_EXPORT_SELECTED), LB_GETCOUNT, 0, 0), 3);
  driver.click(control(IDC_EXPORT_EVERY));
  EXPECT_TRUE(::IsWindowEnabled(control(IDC_EXPORT_EVERY_N)));
  driver.type(control(IDC_EXPORT_EVERY_N), "3");
  // The ending follows the number typed: 3 gives "3rd record".
  EXPECT_EQ(text(IDC_EXPORT_SUFFIX), "rd record");
  ASSERT_TRUE(driver.renderToPng(child()->m_hWnd, file("export-options.png")));
  std::string out = file("EVERY.CSV");
  // The second argument is the index of the file type: 0 is dBase, 1 comma delimited and 4 all
  // files.
  answerFileDialog(out, 1);
  driver.click(control(IDC_EXPORT_SAVE));
  driver.runUntilIdle();
  ASSERT_NE(dynamic_cast<nthrecselresult*>(screen()), nullptr);
  EXPECT_EQ(text(IDC_RESULT_SELECTED), "Every 3rd record");
  EXPECT_EQ(text(IDC_RESULT_TOTAL), "10");
  // Of 10 records every third is 3, 6 and 9; the tenth is read but not exported.
  EXPECT_EQ(text(IDC_RESULT_EXPORTED), "3");
  ASSERT_TRUE(driver.renderToPng(child()->m_hWnd, file("export-result.png")));
  EXPECT_EQ(names(out), (std::vector<std::string>{"NAME3", "NAME6", "NAME9"}));
  driver.click(control(IDC_RESULT_OK));
  EXPECT_NE(dynamic_cast<CKR8W32View*>(screen()), nullptr) << "back on the list screen";
  EXPECT_TRUE(document()->IsCommandEnabled(ID_LIST_EXPORT));
}

TEST_F(ExportScreens, RuleMessagesKeepTheScreen) {
  openNumberedList(120);
  runCommand(ID_LIST_EXPORT);
  // With 120 records, 0 and 121 are the values just outside the usable range 1 to 120.
  struct Case {
    int radio;
    int edit;
    const char* value;
    const char* message;
  } cases[] = {
      {IDC_EXPORT_EVERY, IDC_EXPORT_EVERY_N, "0", "With every 0th, NO record can be exported."},
      {IDC_EXPORT_EVERY, IDC_EXPORT_EVERY_N, "121", "With every 121th, NO record can be exported."},
      {IDC_EXPORT_RANDOM, IDC_EXPORT_RANDOM_COUNT, "0", "Number of random can NOT be 0."},
  };
  // The check for chosen fields is met first, so it is tried before chooseAllFields.
  expectBox("NO field has been selected for exporting", "&OK");
  driver.click(control(IDC_EXPORT_SAVE));  // nothing chosen yet
  chooseAllFields();
  for (const Case& c : cases) {
    driver.click(control(c.radio));
    ::SetWindowTextA(control(c.edit), c.value);
    expectBox(c.message, "&OK");
    driver.click(control(IDC_EXPORT_SAVE));
    EXPECT_NE(dynamic_cast<ExportNthRecordOption*>(screen()), nullptr) << c.message;
  }
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  // 500 random of 120 are lowered to 120 and the export goes on.
  driver.click(control(IDC_EXPORT_RANDOM));
  ::SetWindowTextA(control(IDC_EXPORT_RANDOM_COUNT), "500");
  // One click raises both: first this box, which lowers 500 to the 120 records there are, then the
  // file dialog.
  expectBox("Maximum of 120 records can be exported.", "&OK");
  answerFileDialog(file("RANDOM.CSV"), 1);
  driver.click(control(IDC_EXPORT_SAVE));
  driver.runUntilIdle();
  ASSERT_NE(dynamic_cast<nthrecselresult*>(screen()), nullptr);
  EXPECT_EQ(text(IDC_RESULT_SELECTED), "120 randomly selected records");
  EXPECT_EQ(text(IDC_RESULT_EXPORTED), "120");
}

TEST_F(ExportScreens, CancelWithYesLeavesTheOlderFileAndNoWithContinues) {
  openNumberedList(300);
  std::string out = file("OLD.CSV");
  // The temporary stream closes at the end of the statement, so the older file is complete before
  // the export meets it.
  std::ofstream(out) << "older\r\n";
  // "No" comes first and lets the export replace the file, which is why that branch writes the
  // older content again for the "Yes" pass.
  for (const char* answer : {"&No", "&Yes"}) {
    startExportOver(out);
    // Confirms that the run is still under way after the few dispatched messages; with 300 records
    // there is work left to cancel.
    ASSERT_NE(dynamic_cast<dBExportImportProc*>(screen()), nullptr);
    EXPECT_EQ(text(IDC_PROGRESS_LABEL), "Record number:");
    ASSERT_TRUE(driver.renderToPng(child()->m_hWnd, file("export-progress.png")));
    expectBox("Do you want to cancel\nthe record export process?", answer);
    // The button's click as it arrives mid-run (the driver's click would run the whole chain
    // between the press and the release).
    ::PostMessageA(screen()->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_PROGRESS_CANCEL, BN_CLICKED),
                   LPARAM(control(IDC_PROGRESS_CANCEL)));
    // The posted Cancel stands in the queue behind the run's waiting step, so the pump reaches it
    // between two steps.
    driver.runUntilIdle();
    EXPECT_EQ(driver.pendingAnswers(), 0u) << answer;
    if (std::string(answer) == "&No") {
      ASSERT_NE(dynamic_cast<nthrecselresult*>(screen()), nullptr) << "No goes on to the end";
      EXPECT_EQ(text(IDC_RESULT_EXPORTED), "300");
      driver.click(control(IDC_RESULT_OK));
      std::ofstream(out) << "older\r\n";
    } else {
      EXPECT_NE(dynamic_cast<CKR8W32View*>(screen()), nullptr);
      EXPECT_EQ(ListTestFolder::read(out), "older\r\n") << "Yes keeps the older file as it was";
    }
  }
}

// Escape during the run asks the cancel question as the Cancel button does.
TEST_F(ExportScreens, EscapeDuringTheRunAsksToCancel) {
  openNumberedList(300);
  std::string out = file("OLD.CSV");
  std::ofstream(out) << "older\r\n";
  startExportOver(out);
  ASSERT_NE(dynamic_cast<dBExportImportProc*>(screen()), nullptr);
  expectBox("Do you want to cancel\nthe record export process?", "&Yes");
  // The key as it arrives mid-run, behind the run's waiting step.
  win32::keyEvent(VK_ESCAPE, true);
  // Both key events are put in the queue without pumping in between, so the run cannot get ahead
  // of the key.
  win32::keyEvent(VK_ESCAPE, false);
  driver.runUntilIdle();
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_NE(dynamic_cast<CKR8W32View*>(screen()), nullptr);
  EXPECT_EQ(ListTestFolder::read(out), "older\r\n");
}

TEST_F(ExportScreens, OptionsComeBackAfterTheFilterDetourAndTheMenuStartsFresh) {
  openNumberedList(20);
  runCommand(ID_LIST_EXPORT);
  // Two fields chosen out of order: they come back in list order.
  ::SendMessageA(control(IDC_EXPORT_AVAILABLE), LB_SETCURSEL, 2, 0);
  driver.click(control(IDC_EXPORT_ADD));
  ::SendMessageA(control(IDC_EXPORT_AVAILABLE), LB_SETCURSEL, 0, 0);
  // Taking out AMOUNT at index 2 leaves NAME at index 0. The fields are thus chosen as AMOUNT,
  // NAME, and the checks below expect NAME, AMOUNT.
  driver.click(control(IDC_EXPORT_ADD));
  driver.click(control(IDC_EXPORT_EVERY));
  ::SetWindowTextA(control(IDC_EXPORT_EVERY_N), "7");
  ::SetWindowTextA(control(IDC_EXPORT_RANDOM_COUNT), "4");
  driver.click(control(IDC_EXPORT_FILTER));
  ASSERT_NE(dynamic_cast<dBaseNewFilters*>(screen()), nullptr) << "the filter builder";
  // The builder's return for its calling-screen id 1: the options screen without a fresh start.
  ASSERT_NE(ReturnToExportScreen(screen(), 0), nullptr);
  driver.runUntilIdle();
  EXPECT_EQ(::SendMessageA(control(IDC_EXPORT_EVERY), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(text(IDC_EXPORT_EVERY_N), "7");
  // The random count is kept although "every" is the active choice; its edit field comes back
  // filled but disabled.
  EXPECT_EQ(text(IDC_EXPORT_RANDOM_COUNT), "4");
  EXPECT_TRUE(::IsWindowEnabled(control(IDC_EXPORT_EVERY_N)));
  EXPECT_FALSE(::IsWindowEnabled(control(IDC_EXPORT_RANDOM_COUNT)));
  // LB_GETTEXT is not told the size of the buffer, so it has to be large enough for the longest
  // item, here AMOUNT.
  char item[32] = {};
  ASSERT_EQ(::SendMessageA(control(IDC_EXPORT_SELECTED), LB_GETCOUNT, 0, 0), 2);
  ::SendMessageA(control(IDC_EXPORT_SELECTED), LB_GETTEXT, 0, LPARAM(item));
  EXPECT_STREQ(item, "NAME");
  ::SendMessageA(control(IDC_EXPORT_SELECTED), LB_GETTEXT, 1, LPARAM(item));
  EXPECT_STREQ(item, "AMOUNT");
  // Leaving with Cancel and coming in from the menu drops the kept options: "all" is checked again
  // and no field is chosen.
  driver.click(control(IDC_EXPORT_CANCEL));
  runCommand(ID_LIST_EXPORT);
  EXPECT_EQ(::SendMessageA(control(IDC_EXPORT_ALL), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(::SendMessageA(control(IDC_EXPORT_SELECTED), LB_GETCOUNT, 0, 0), 0);
}

TEST_F(ExportScreens, AllFilesWithoutAKnownExtensionAsksAgain) {
  openNumberedList(5);
  runCommand(ID_LIST_EXPORT);
  chooseAllFields();
  // With type 4 the extension decides the format. The single Save below uses up all three answers
  // in this order: the unknown .XYZ, the message, and then the dialog again with .TXT.
  answerFileDialog(file("OUT.XYZ"), 4);
  expectBox("must end in .dbf, .csv, .tab or .txt", "&OK");
  answerFileDialog(file("OUT.TXT"), 4);
  driver.click(control(IDC_EXPORT_SAVE));
  driver.runUntilIdle();
  ASSERT_NE(dynamic_cast<nthrecselresult*>(screen()), nullptr);
  std::string fixed = ListTestFolder::read(file("OUT.TXT"));
  // The widths 12, 14 and 8 add up to 34, and CR LF makes 36. The amount is written with its two
  // decimals from the left of its column.
  EXPECT_EQ(fixed.substr(0, 36), "NAME1       CITY1         1.00    \r\n");
}

// Field names equal in their first 11 characters: each output column still holds its own
// field's values, and a dBase output's names stay apart.
TEST_F(ExportScreens, FieldsAlikeInTheirCutNamesKeepTheirOwnValues) {
  ListTestFolder scripts;
  const std::string book = file("BOOK.xlsx");
  runPython(scripts,
            "import sys, openpyxl\n"
            "b = openpyxl.Workbook(); s = b.active; s.title = 'People'\n"
            "for row in [('CUSTOMER_NAME_FIRST', 'CUSTOMER_NAME_LAST'), ('Ann', 'Lee'), ('Bob', 'Ray')]:\n"
            "    s.append(row)\n"
            "b.save(sys.argv[1])\n",
            book);
  // Opening a small dBase list brings up the window and its document; the document's file object
  // is then closed and opened again on the workbook's sheet.
  openNumberedList(1);
  ASSERT_TRUE(list()->Close());
  ASSERT_TRUE(list()->Open(book.c_str()));
  ASSERT_TRUE(list()->OpenTable("People$"));
  // Takes the path and the kind of file. For dBase it prints the field names first, then both
  // kinds give one line per record with the values trimmed.
  const char judge[] = R"(import csv, sys
if sys.argv[2] == 'dbf':
    from dbfread import DBF
    table = DBF(sys.argv[1], encoding='cp1252')
    print(' '.join(table.field_names))
    rows = [list(r.values()) for r in table]
else:
    with open(sys.argv[1], newline='', encoding='cp1252') as f:
        rows = list(csv.reader(f))
for row in rows:
    print(' '.join(str(v).strip() for v in row))
)";
  struct Case {
    const char* name;
    int typeIndex;
    const char* kind;
    const char* expected;
  };
  // Cut to ten characters, both names would be CUSTOMER_N, so the second gets a number in the last
  // place: CUSTOMER_2. The values Ann and Lee show that neither column took the other's data.
  const Case cases[] = {
      {"NAMES.CSV", 1, "csv", "Ann Lee\nBob Ray\n"},
      {"NAMES.DBF", 0, "dbf", "CUSTOMER_N CUSTOMER_2\nAnn Lee\nBob Ray\n"},
  };
  for (const Case& c : cases) {
    // The window opened a dBase list and its sheet stands in for it: the list screen that a
    // run comes back to keeps the export open, as it was for the list.
    document()->EnableCommand(ID_LIST_EXPORT);
    runCommand(ID_LIST_EXPORT);
    ASSERT_NE(dynamic_cast<ExportNthRecordOption*>(screen()), nullptr) << c.name;
    chooseAllFields();
    std::string out = file(c.name);
    answerFileDialog(out, c.typeIndex);
    driver.click(control(IDC_EXPORT_SAVE));
    driver.runUntilIdle();
    ASSERT_NE(dynamic_cast<nthrecselresult*>(screen()), nullptr) << c.name;
    EXPECT_EQ(runPython(scripts, judge, "'" + out + "' " + c.kind), c.expected) << c.name;
    // OK returns to the list screen, from which the next case starts its export.
    driver.click(control(IDC_RESULT_OK));
  }
}

TEST_F(ExportScreens, WalkSequenceOrderAndAYesDuringTheSortKeepsTheOlderFile) {
  makeTable(file("WALK.DBF"), {{"NAME", 'C', 6, 0}, {"ZIP", 'C', 10, 0}, {"CRRT", 'C', 4, 0}, {"WALK", 'C', 4, 0}},
            {{"R0", "12345", "C002", "5"}, {"R1", "501", "C001", "9"}, {"R2", "12345", "C001", "3"}});
  openList(file("WALK.DBF"));
  FieldList fields;
  // The offsets follow the table's widths: NAME takes 6 bytes, so ZIP starts at 6, CRRT at 16 and
  // WALK SEQ at 20.
  fields.AddField(7, "ZIP", 1, 10, 6, 10);
  fields.AddField(8, "CRRT", 1, 4, 16, 4);
  fields.AddField(54, "WALK SEQ", 1, 4, 20, 4);
  document()->GetFileObject()->SetFieldList(&fields);
  document()->SetWalkSequence(1);
  std::string out = file("WALK.CSV");
  std::ofstream(out) << "older\r\n";
  // The first pass cancels with "&Yes"; null stands for a pass without a cancel, which runs to the
  // result.
  for (const char* answer : {static_cast<const char*>("&Yes"), static_cast<const char*>(nullptr)}) {
    runCommand(ID_LIST_EXPORT);
    ASSERT_TRUE(::IsWindowEnabled(control(IDC_EXPORT_WALK_SEQUENCE)));
    chooseAllFields();
    driver.click(control(IDC_EXPORT_WALK_SEQUENCE));
    answerFileDialog(out, 1);
    // The question comes in both passes, because the cancelled one leaves the older file in place.
    expectBox("already exists", "&Yes");
    if (answer) {
      ::PostMessageA(screen()->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_EXPORT_SAVE, BN_CLICKED), LPARAM(control(IDC_EXPORT_SAVE)));
      MSG message;
      // Two messages are enough to bring up the progress screen while the sort is still running,
      // so the question is the one that names the sorting.
      for (int i = 0; i < 2 && ::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++i) ::DispatchMessageA(&message);
      ASSERT_NE(dynamic_cast<dBExportImportProc*>(screen()), nullptr);
      expectBox("the record export - sorting process?", answer);
      ::PostMessageA(screen()->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_PROGRESS_CANCEL, BN_CLICKED),
                     LPARAM(control(IDC_PROGRESS_CANCEL)));
      driver.runUntilIdle();
      EXPECT_NE(dynamic_cast<CKR8W32View*>(screen()), nullptr) << "Yes ends the whole run";
      EXPECT_EQ(ListTestFolder::read(out), "older\r\n");
    } else {
      driver.click(control(IDC_EXPORT_SAVE));
      driver.runUntilIdle();
      ASSERT_NE(dynamic_cast<nthrecselresult*>(screen()), nullptr);
      EXPECT_EQ(text(IDC_RESULT_SELECTED), "Export the file in walk sequence order");
      // 501 comes before 12345, which it would not in a plain text comparison. Within 12345 the
      // route decides: C001 (R2) before C002 (R0), although R2 comes later in the file.
      EXPECT_EQ(names(out), (std::vector<std::string>{"R1", "R2", "R0"}));
    }
  }
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  app->CloseAllDocuments(TRUE);  // before the field list goes
}

// Imports add to a list of two records, so the rows of a first import start at index 2.
class ImportScreens : public ExportImportWindowTest {
 protected:
  void openSmallList() {
    makeTable(file("LIST.DBF"), kColumns, rowsOf(2));
    openList(file("LIST.DBF"));
  }
  std::vector<std::vector<std::string>> listRows() {
    FileObject& list = *document()->GetFileObject();
    std::vector<std::vector<std::string>> rows;
    for (int32_t r = 0; r < list.GetRecordCount(); ++r) {
      EXPECT_TRUE(list.ReadRecord(r));
      std::vector<std::string> row;
      for (int16_t f = 0; f < list.GetFieldCount(); ++f) {
        // Cleared for each field, so a field that yields no text reads as empty and not as the
        // value before it.
        char value[256] = {};
        list.GetField(f, value);
        row.push_back(value);
      }
      rows.push_back(row);
    }
    return rows;
  }
  void importFile(const std::string& path, int type) {
    // The type is the index in the combo box: 0 dBase, 1 comma, 2 tab, 3 fixed length. LB and CB
    // selection messages send no notification, so the path set here is not replaced by a mask. A
    // test that expects a box queues its answer before calling this.
    runCommand(ID_LIST_IMPORT);
    ASSERT_NE(dynamic_cast<dBMgrImport*>(screen()), nullptr);
    ::SendMessageA(control(IDC_IMPORT_TYPE), CB_SETCURSEL, WPARAM(type), 0);
    ::SetWindowTextA(control(IDC_IMPORT_PATH), path.c_str());
    driver.click(control(IDC_IMPORT_OK));
    driver.runUntilIdle();
  }
};

TEST_F(ImportScreens, DbaseByNameInOtherCaseAndRefusedValuesCounted) {
  openSmallList();
  // The source has its fields in another order and case, a character field for the numeric AMOUNT,
  // and OTHER, which the list does not have.
  makeTable(file("SRC.DBF"), {{"amount", 'C', 6, 0}, {"Name", 'C', 12, 0}, {"OTHER", 'C', 4, 0}},
            {{"12.5", "ANN", "x"}, {"abc", "BOB", "y"}});
  FieldList fields;
  fields.AddField(1, "NAME", 1, 12, 0, 12);
  document()->GetFileObject()->SetFieldList(&fields);
  // "12.5" fits the numeric field and "abc" does not, so one value is refused; its record is still
  // added.
  expectBox("1 values did not suit", "&OK");
  importFile(file("SRC.DBF"), 0);
  EXPECT_NE(dynamic_cast<CKR8W32View*>(screen()), nullptr);
  EXPECT_EQ(document()->GetFileObject()->GetFieldList(), &fields) << "the list reopens with its field map";
  EXPECT_TRUE(document()->GetFileObject()->IsFieldMapped(1));
  auto rows = listRows();
  ASSERT_EQ(rows.size(), 4u);
  // CITY is empty because the source has no such field, and 12.5 takes the two decimals of AMOUNT.
  EXPECT_EQ(rows[2], (std::vector<std::string>{"ANN", "", "12.50"}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"BOB", "", ""})) << "a refused value stays blank";
  app->CloseAllDocuments(TRUE);  // before the field list goes
}

TEST_F(ImportScreens, CommaByPositionFixedByOffsetAndTheTextReader) {
  openSmallList();
  std::ofstream(file("IN.CSV")) << "A1,C1,1\r\nA2,C2,2\r\nA3,C3,3\r\nA4,C4,4\r\n";
  // The file has no heading line: its first line is a record and the columns go to the fields by
  // position, which makes 2 + 4 = 6 rows.
  importFile(file("IN.CSV"), 1);
  auto rows = listRows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[5], (std::vector<std::string>{"A4", "C4", "4.00"}));
  // A fixed-length file: each line is the list's fields at their widths, cut by offset.
  std::ofstream(file("IN.TXT")) << "FIXED1      TOWN1            7\r\nFIXED2      TOWN2          8.5\r\n";
  // The widths 12, 14 and 8 put the cuts at offsets 0, 12 and 26, so the 7 at offset 29 falls into
  // AMOUNT.
  importFile(file("IN.TXT"), 3);
  rows = listRows();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[6], (std::vector<std::string>{"FIXED1", "TOWN1", "7.00"}));
  EXPECT_EQ(rows[7], (std::vector<std::string>{"FIXED2", "TOWN2", "8.50"}));
  // Two lines are no delimited list for the layer: the text reader imports them, a short line
  // leaving the rest of its record empty.
  std::ofstream(file("FEW.CSV")) << "T1,U1,5\r\nT2,U2\r\n";
  importFile(file("FEW.CSV"), 1);
  rows = listRows();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[8], (std::vector<std::string>{"T1", "U1", "5.00"}));
  EXPECT_EQ(rows[9], (std::vector<std::string>{"T2", "U2", ""}));
  // The list has to be open again after an import, ready for further work.
  EXPECT_TRUE(document()->GetFileObject()->IsFileOpen());
}

// Files as outside writers write them: Python's csv with quotes, a comma and a line break
// inside values, LF or CR LF line ends, the byte order mark of a UTF-8 file; a fixed-length
// file with that mark. The mark is no part of the first value.
TEST_F(ImportScreens, TextFilesOfOutsideWritersKeepTheirValues) {
  // The line end arrives as the characters \n or \r\n spelled out and is decoded in the script, so
  // no real line break has to pass through the argument text.
  const char kWrite[] = R"(import csv, sys
rows = [['Smith, J', 'Town'], ['O"Neil', 'two\nlines'], ['plain', 'last']]
with open(sys.argv[1], 'w', newline='', encoding=sys.argv[2]) as f:
    csv.writer(f, lineterminator=sys.argv[3].encode().decode('unicode_escape')).writerows(rows)
)";
  struct Case {
    const char* encoding;
    const char* lineEnd;
  } cases[] = {{"utf-8-sig", "\\n"}, {"utf-8-sig", "\\r\\n"}, {"cp1252", "\\n"}};
  openSmallList();
  // Rows in the list so far. The imports add to the same list, so the count goes 2, 5, 8, 11 and
  // marks where the new rows begin.
  size_t count = 2;
  for (const Case& c : cases) {
    std::string path = file("IN.CSV");
    runPython(lists, kWrite, "'" + path + "' " + c.encoding + " '" + c.lineEnd + "'");
    importFile(path, 1);
    auto rows = listRows();
    ASSERT_EQ(rows.size(), count + 3) << c.encoding << " " << c.lineEnd;
    // The comma stays inside the first value, and the missing third column leaves AMOUNT empty.
    // For the UTF-8 files this also shows that the byte order mark did not stick to "Smith".
    EXPECT_EQ(rows[count], (std::vector<std::string>{"Smith, J", "Town", ""})) << c.encoding << " " << c.lineEnd;
    EXPECT_EQ(rows[count + 1][0], "O\"Neil") << c.encoding << " " << c.lineEnd;
    // Checks how the value begins; what follows the line break inside it is left open.
    EXPECT_EQ(rows[count + 1][1].find("two"), 0u) << c.encoding << " " << c.lineEnd;
    EXPECT_EQ(rows[count + 2], (std::vector<std::string>{"plain", "last", ""})) << c.encoding << " " << c.lineEnd;
    count += 3;
  }
  // The literal is split after the mark because \xBF would otherwise take the F of FIXED1 as
  // another hex digit. If the mark's three bytes counted as data, all cuts in the first line would
  // be off by three.
  std::ofstream(file("IN.TXT")) << "\xEF\xBB\xBF" "FIXED1      TOWN1            7\r\nFIXED2      TOWN2            8\r\nFIXED3      TOWN3            9\r\n";
  importFile(file("IN.TXT"), 3);
  auto rows = listRows();
  ASSERT_EQ(rows.size(), count + 3);
  EXPECT_EQ(rows[count], (std::vector<std::string>{"FIXED1", "TOWN1", "7.00"}));
  EXPECT_EQ(rows[count + 1], (std::vector<std::string>{"FIXED2", "TOWN2", "8.00"}));
  EXPECT_EQ(rows[count + 2], (std::vector<std::string>{"FIXED3", "TOWN3", "9.00"}));
}

TEST_F(ImportScreens, SlipsAndMissingFiles) {
  openSmallList();
  runCommand(ID_LIST_IMPORT);
  EXPECT_EQ(text(IDC_IMPORT_PATH), "*.DBF");
  ::SendMessageA(control(IDC_IMPORT_TYPE), CB_SETCURSEL, 2, 0);
  ::SendMessageA(screen()->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_IMPORT_TYPE, CBN_CLOSEUP), LPARAM(control(IDC_IMPORT_TYPE)));
  // CB_SETCURSEL does not notify the parent, so the test sends CBN_CLOSEUP itself, as the combo
  // box does when a user closes its list.
  EXPECT_EQ(text(IDC_IMPORT_PATH), "*.TAB") << "a mask follows the type";
  ::SetWindowTextA(control(IDC_IMPORT_PATH), "");
  // The three slips are answered one by one, and the screen stays open after each, so the next can
  // be tried at once.
  expectBox("Need a filename for import.", "&OK");
  driver.click(control(IDC_IMPORT_OK));
  ::SetWindowTextA(control(IDC_IMPORT_PATH), file("NONE.CSV").c_str());
  expectBox("Specified file does not exist.", "&OK");
  driver.click(control(IDC_IMPORT_OK));
  // This file exists but is no dBase table, so the message differs from the one for a missing
  // file.
  std::ofstream(file("JUNK.BIN")) << "no list here";
  ::SendMessageA(control(IDC_IMPORT_TYPE), CB_SETCURSEL, 0, 0);
  ::SetWindowTextA(control(IDC_IMPORT_PATH), file("JUNK.BIN").c_str());
  expectBox("Can't open import file.", "&OK");
  driver.click(control(IDC_IMPORT_OK));
  EXPECT_NE(dynamic_cast<dBMgrImport*>(screen()), nullptr);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  ASSERT_TRUE(driver.renderToPng(child()->m_hWnd, file("import-options.png")));
  driver.click(control(IDC_IMPORT_CANCEL));
  EXPECT_NE(dynamic_cast<CKR8W32View*>(screen()), nullptr);
}

TEST(ImportFilters, TheChosenTypeFirst) {
  // The list starts at the chosen type and goes round: tab, fixed length, then dBase and comma
  // delimited, with all files at the end. The double bar ends the filter text.
  EXPECT_EQ(std::string(dBMgrImport::FilterFor(dBMgrImport::kTab)),
            "Tab Delimited (*.tab)|*.tab|Fixed Length (*.txt)|*.txt|dBase (*.dbf)|*.dbf|Comma Delimited "
            "(*.csv)|*.csv|All Files (*.*)|*.*||");
  // A bare pattern counts as a mask; the same pattern behind a folder does not.
  EXPECT_TRUE(dBMgrImport::IsFileMask("*.csv"));
  EXPECT_FALSE(dBMgrImport::IsFileMask("/a/*.csv"));
}

}  // namespace
