// Marking records deleted and recalling them as a user does it from the list window: the range
// screen's choices, the run through the list's reader with its filter, the result texts,
// "&Cancel" at once, and the ranges that process nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FilterConditionFields.h"
#include "ListWindowTestSupport.h"
#include "ListmgrTestSupport.h"
#include "BrowseGrid_dlg.h"
#include "listmgr_browse.h"
#include "dBMgrDeleteRecallProgress.h"
#include "dBMgrDeleteRecallRecords.h"
#include "listmgr_pack.h"

namespace {

const std::vector<ListColumn> kColumns = {{"FIRST", 'C', 10, 0}, {"CITY", 'C', 12, 0}};

class DeleteRecallTest : public ListWindowTest {
 protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    path = lists.file("NAMES.DBF");
    std::vector<std::vector<std::string>> rows;
    for (int k = 1; k <= 10; ++k) rows.push_back({"Name" + std::to_string(k), "City" + std::to_string(k)});
    makeTable(path, kColumns, rows);
    openList(path);
  }
  // The filter that accepts records 2, 5, 7 and 9 only.
  void acceptFourOfTen() {
    std::vector<FilterCondition> conditions;
    int32_t connector = RecordFilter::kNoConnector;
    for (const char* number : {"2", "5", "7", "9"}) {
      conditions.push_back(MakeCondition(RecordFilter::kRecordNumberField, number, RecordFilter::kEqual, connector, false));
      connector = RecordFilter::kOr;
    }
    ASSERT_TRUE(filter()->SetConditions(conditions));
    ASSERT_TRUE(filter()->SetOn(1));
  }
  // The 1-based numbers of the records marked deleted, read past the filter.
  std::vector<int> deletedRecords() {
    std::vector<int> marked;
    for (int32_t k = 0; k < list()->GetRecordCount(); ++k) {
      EXPECT_TRUE(list()->ReadRecord(k));
      if (list()->IsRecordDeleted()) marked.push_back(k + 1);
    }
    return marked;
  }
  // Runs the command with the range screen filled in as given; the result box must read
  // `result`.
  void run(UINT commandId, const char* firstRecord, int rangeButton, const char* count, const std::string& result) {
    command(commandId);
    driver.runUntilIdle();
    ASSERT_NE(screenAs<dBMgrDeleteRecallRecords>(), nullptr);
    click(rangeButton);
    if (firstRecord) ::SetWindowTextA(control(IDC_RANGE_FIRST_RECORD), firstRecord);
    if (count) ::SetWindowTextA(control(IDC_RANGE_COUNT), count);
    expectMessageBox(result, IDOK);
    click(IDOK);
    driver.runUntilIdle();
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    EXPECT_NE(mainScreen(), nullptr) << "the run ends on the list's main screen";
  }

  std::string path;
};

TEST(DeleteRecallRange, ChoicesGiveZeroBasedRangesThatCannotOverflow) {
  struct Case {
    uint32_t first;
    int32_t choice;
    const char* count;
    int32_t records;
    int32_t start, end;
  } cases[] = {
      {1, 0, "1", 10, 0, 0},
      {3, 0, "4", 10, 2, 5},
      {8, 0, "5", 10, 7, 9},                    // the next 5 from record 8 end at the last record
      {4294967295u, 0, "3", 10, 9, 9},          // a first record past the end is the last one
      {1, 0, "9223372036854775807", 10, 0, 9},  // a count that would overflow
      {1, 0, "0", 10, 0, -1},                   // nothing: a count below 1
      {1, 0, "-3", 10, 0, -1},
      {1, 0, "two", 10, 0, -1},                 // nothing: no number
      {1, 0, "", 10, 0, -1},
      {4, 1, "0", 10, 3, 9},                    // "&Rest" ignores the count
      {4294967295u, 1, "", 10, 9, 9},
      {6, 2, "0", 10, 0, 9},                    // "&All"
      {1, 2, "1", 0, 0, -1},                    // an empty list: nothing
      {1, 0, "1", 0, 0, -1},
  };
  for (const Case& c : cases) {
    auto range = dBMgrDeleteRecallRecords::RangeOf(c.first, c.choice, c.count, c.records);
    EXPECT_EQ(range.first, c.start) << c.first << " " << c.choice << " " << c.count << " " << c.records;
    EXPECT_EQ(range.last, c.end) << c.first << " " << c.choice << " " << c.count << " " << c.records;
  }
}

TEST_F(DeleteRecallTest, TheScreenTakesItsModeAndStartsAtTheFirstRecord) {
  const std::string listTitle = title();
  command(ID_LIST_DELETE);
  driver.runUntilIdle();
  ASSERT_NE(screenAs<dBMgrDeleteRecallRecords>(), nullptr);
  EXPECT_EQ(controlText(IDOK), "&Delete");
  EXPECT_EQ(title(), "Delete Records - NAMES (10 records)");
  EXPECT_EQ(controlText(IDC_RANGE_FIRST_RECORD), "1") << "no record is current";
  EXPECT_EQ(controlText(IDC_RANGE_COUNT), "1");
  EXPECT_EQ(::IsDlgButtonChecked(screen()->m_hWnd, IDC_RANGE_NEXT), BST_CHECKED);
  keepPicture("delete-range");
  // The range choice enables what it uses.
  struct Case {
    int button;
    bool firstEnabled, countEnabled;
  } cases[] = {{IDC_RANGE_REST, true, false}, {IDC_RANGE_ALL, false, false}, {IDC_RANGE_NEXT, true, true}};
  for (const Case& c : cases) {
    click(c.button);
    EXPECT_EQ(::IsWindowEnabled(control(IDC_RANGE_FIRST_RECORD)) != FALSE, c.firstEnabled) << c.button;
    EXPECT_EQ(::IsWindowEnabled(control(IDC_RANGE_COUNT)) != FALSE, c.countEnabled) << c.button;
  }
  // F1 asks for the screen's help page, at the installation's help address, which this one does
  // not set.
  expectBox("This installation sets no address for this page.", "&OK");
  ::SetFocus(control(IDC_RANGE_COUNT));
  driver.pressKey(VK_F1);
  driver.runUntilIdle();
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  // "&Cancel" hands the window back with the list's own title.
  click(IDCANCEL);
  driver.runUntilIdle();
  ASSERT_NE(mainScreen(), nullptr);
  EXPECT_EQ(title(), listTitle);
  EXPECT_EQ(deletedRecords(), std::vector<int>{});

  command(ID_LIST_RECALL);
  driver.runUntilIdle();
  EXPECT_EQ(controlText(IDOK), "&Recall");
  EXPECT_EQ(title(), "Recall Records - NAMES (10 records)");
  // A first record of 0 is refused by the framework's check and nothing starts.
  ::SetWindowTextA(control(IDC_RANGE_FIRST_RECORD), "0");
  driver.answerNextMessageBox([](const uitest::DialogInfo& info) {
    EXPECT_NE(info.text.find("between 1 and 4294967295"), std::string::npos) << info.text;
    return IDOK;
  });
  click(IDOK);
  driver.runUntilIdle();
  EXPECT_NE(screenAs<dBMgrDeleteRecallRecords>(), nullptr);
}

TEST_F(DeleteRecallTest, WithAFilterOnlyTheRecordsItAcceptsAreMarked) {
  acceptFourOfTen();
  // The first record of the run passes the filter like the others.
  run(ID_LIST_DELETE, "1", IDC_RANGE_NEXT, "1", "1 record deleted.");
  EXPECT_EQ(deletedRecords(), (std::vector<int>{2}));
  run(ID_LIST_DELETE, "6", IDC_RANGE_REST, nullptr, "2 records deleted.");
  EXPECT_EQ(deletedRecords(), (std::vector<int>{2, 7, 9}));
  run(ID_LIST_DELETE, nullptr, IDC_RANGE_ALL, nullptr, "4 records deleted.");
  EXPECT_EQ(deletedRecords(), (std::vector<int>{2, 5, 7, 9}));
  // The screen starts at the record after the current one: record 4 is current, so 5.
  list()->ReadRecord(3);
  command(ID_LIST_RECALL);
  driver.runUntilIdle();
  EXPECT_EQ(controlText(IDC_RANGE_FIRST_RECORD), "5");
  click(IDCANCEL);
  driver.runUntilIdle();
  list()->ReadRecord(3);
  run(ID_LIST_RECALL, nullptr, IDC_RANGE_NEXT, "2", "2 records recalled.");
  EXPECT_EQ(deletedRecords(), (std::vector<int>{2, 9}));
  // Off, the filter lets every record through.
  ASSERT_TRUE(filter()->SetOn(0));
  run(ID_LIST_DELETE, "3", IDC_RANGE_NEXT, "3", "3 records deleted.");
  EXPECT_EQ(deletedRecords(), (std::vector<int>{2, 3, 4, 5, 9}));
  // The marks are in the file: dbfread reads them.
  ASSERT_TRUE(list()->Close());
  ASSERT_TRUE(list()->Open(path.c_str()));
  EXPECT_EQ(runPython(lists,
                      "import sys, dbfread\n"
                      "t = dbfread.DBF(sys.argv[1], load=True)\n"
                      "print(sorted(int(r['FIRST'][4:]) for r in t.deleted))\n",
                      path),
            "[2, 3, 4, 5, 9]\n");
}

TEST_F(DeleteRecallTest, AfterBrowseTheRangeStartsFromTheSelectedRecordAndStaysInTheList) {
  struct Case {
    long row;            // the record selected in Browse
    bool closeByEscape;  // or by its Close button
    const char* first;   // the range screen's first record
  } cases[] = {{5, false, "6"}, {3, true, "4"}, {10, false, "10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
      auto* grid = dynamic_cast<BrowseGrid_dlg*>(CWnd::FromHandlePermanent(d.find(info.dialog, IDC_BROWSE_GRID)));
      ASSERT_NE(grid, nullptr);
      RECT cell;
      ASSERT_TRUE(grid->GetCellRect(c.row, 2, cell));
      ASSERT_TRUE(d.clickAt(grid->GetSafeHwnd(), POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2}));
      // The grid has painted every row since, and walked the reader past the selection.
      ::RedrawWindow(grid->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      if (c.closeByEscape)
        d.pressKey(VK_ESCAPE);
      else
        d.click(d.find(info.dialog, IDC_BROWSE_CLOSE));
    });
    command(ID_LIST_BROWSE);
    driver.runUntilIdle();
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    command(ID_LIST_DELETE);
    driver.runUntilIdle();
    ASSERT_NE(screenAs<dBMgrDeleteRecallRecords>(), nullptr);
    EXPECT_EQ(controlText(IDC_RANGE_FIRST_RECORD), c.first);
    click(IDCANCEL);
    driver.runUntilIdle();
  }
}

TEST_F(DeleteRecallTest, RangesThatHoldNoRecordProcessNothing) {
  struct Case {
    const char* count;
  } cases[] = {{"0"}, {"-1"}, {"x"}};
  for (const Case& c : cases) run(ID_LIST_DELETE, "4", IDC_RANGE_NEXT, c.count, "0 records deleted.");
  EXPECT_EQ(deletedRecords(), std::vector<int>{});
}

TEST_F(DeleteRecallTest, CancelAtOnceReportsWhatWasDoneUntilThen) {
  struct Case {
    UINT command;
    const char* label;
    const char* done;
  } cases[] = {{ID_LIST_DELETE, "Deleting:", " deleted."}, {ID_LIST_RECALL, "Recalling:", " recalled."}};
  for (const Case& c : cases) {
    const std::vector<int> before = deletedRecords();
    command(c.command);
    driver.runUntilIdle();
    click(IDC_RANGE_ALL);
    // "&OK" as its button sends it, so the first step still waits when "&Cancel" is clicked.
    screen()->SendMessage(WM_COMMAND, IDOK);
    ASSERT_NE(screenAs<dBMgrDeleteRecallProgress>(), nullptr);
    EXPECT_EQ(controlText(IDC_PROGRESS_LABEL), c.label);
    keepPicture(c.command == ID_LIST_DELETE ? "progress-delete" : "progress-recall");
    std::string result;
    driver.answerNextMessageBox([&](const uitest::DialogInfo& info) {
      result = info.text;
      return IDOK;
    });
    clickDuringRun(IDCANCEL);
    driver.runUntilIdle();
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    EXPECT_NE(mainScreen(), nullptr);
    const std::vector<int> after = deletedRecords();
    const size_t changed = c.command == ID_LIST_DELETE ? after.size() - before.size() : before.size() - after.size();
    EXPECT_LT(changed, 10u) << "the run stopped early";
    EXPECT_EQ(result, std::string(dBMgrDeleteRecallProgress::ResultText(int32_t(changed), c.command == ID_LIST_DELETE)));
    EXPECT_NE(result.find(c.done), std::string::npos) << result;
  }
}

TEST_F(DeleteRecallTest, AMarkThatFailsEndsTheRunWithAMessage) {
  // A workbook of the old format can be read but not changed here: every mark fails.
  const std::string book = lists.file("OLD.xls");
  runPython(lists,
            "import sys, xlwt\n"
            "b = xlwt.Workbook(); s = b.add_sheet('People')\n"
            "for r, row in enumerate([('NAME', 'CITY'), ('Al', 'Ames'), ('Bo', 'Bath')]):\n"
            "    for c, v in enumerate(row): s.write(r, c, v)\n"
            "b.save(sys.argv[1])\n",
            book);
  const std::string before = ListTestFolder::read(book);
  ASSERT_TRUE(list()->Close());
  ASSERT_TRUE(list()->Open(book.c_str()));
  ASSERT_TRUE(list()->OpenTable("People$"));
  ASSERT_EQ(list()->GetRecordCount(), 2);
  command(ID_LIST_DELETE);
  driver.runUntilIdle();
  click(IDC_RANGE_ALL);
  std::string result;
  driver.answerNextMessageBox([&](const uitest::DialogInfo& info) {
    result = info.text;
    return IDOK;
  });
  click(IDOK);
  driver.runUntilIdle();
  EXPECT_EQ(result.rfind("Record 1 could not be deleted.", 0), 0u) << result;
  EXPECT_NE(result.find("can be read but not changed here"), std::string::npos) << result;
  EXPECT_EQ(result.substr(result.size() - 18), "0 records deleted.") << "only marks that succeeded count";
  EXPECT_NE(mainScreen(), nullptr);
  EXPECT_EQ(ListTestFolder::read(book), before);
}

}  // namespace
