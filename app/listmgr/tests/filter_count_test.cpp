// The filter count as the user meets it: Count on the builder swaps in the count screen, which
// counts one record per posted step while the user can still click, asks before it cancels,
// and hands the total back to a new builder; the list's filter is back as it was afterwards.
#include <unistd.h>

#include "FilterScreenTest.h"
#include "ListScreenSwap.h"
#include "user_display.h"

namespace {

using filtertest::FilterScreenTest;

enum Op { kLess, kLessOrEqual, kNotEqual, kEqual, kGreater, kGreaterOrEqual, kContains, kIsBlank };

const std::vector<filtertest::MappedColumn> kColumns = {{{"NAME", 'C', 10, 0}, "NAME"}, {{"KIND", 'N', 2, 0}, "KIND"}};

// Records whose index is a multiple of 3 have KIND 1 (9 of 25); every fifth is deleted.
std::vector<std::vector<std::string>> rowsOf(int count) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < count; ++i) rows.push_back({"N" + std::to_string(i), i % 3 == 0 ? "1" : "2"});
  return rows;
}
const std::vector<int> kDeleted = {4, 9, 14, 19, 24};

class FilterCount : public FilterScreenTest {
 protected:
  void startOnRecords(int count) { startOn("COUNT.DBF", kColumns, rowsOf(count), count == 25 ? kDeleted : std::vector<int>{}); }
  // The builder with KIND = 1 and the filter switched on in it.
  void buildKindOne() {
    openBuilder();
    add("KIND", kEqual, "1");
    driver.click(control(IDC_FILTER_ON));
  }
  // Count is clicked while the program is busy elsewhere: the click waits in the queue and
  // the count screen comes up with its first step posted, not yet run.
  void startCount() {
    queueClick(control(IDC_FILTER_COUNT));
    for (int i = 0; i < 50 && countScreen() == nullptr; ++i) {
      MSG msg;
      if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) break;
      win32::pumpMessage(msg);
    }
    ASSERT_NE(countScreen(), nullptr) << "Count did not bring up the count screen";
  }
  void answerCancelQuestion(const char* button) {
    driver.answerNextDialog([button](uitest::Driver& d, const uitest::DialogInfo& info) {
      EXPECT_EQ(info.caption, "Warning");
      bool asked = false;
      for (HWND c = ::GetWindow(info.dialog, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        char text[256] = {};
        ::GetWindowTextA(c, text, sizeof text);
        asked = asked || std::string(text).find("Do you wish to cancel Counting?") != std::string::npos;
      }
      EXPECT_TRUE(asked) << "the question";
      d.click(d.findByText(info.dialog, button));
    });
  }
};

TEST_F(FilterCount, TwentyFiveRecordsAreCountedOnePostedStepAtATime) {
  startOnRecords(25);
  buildKindOne();
  startCount();
  EXPECT_EQ(text(IDC_COUNT_IN_LIST), "25");
  EXPECT_EQ(text(IDC_COUNT_CURRENT), "0");
  EXPECT_EQ(text(IDC_COUNT_TOTAL), "0");
  EXPECT_EQ(filter()->IsOn(), 1) << "the list's filter counts with the builder's conditions";
  runCountSteps(12);
  EXPECT_EQ(countScreen()->GetProcessed(), 12);
  EXPECT_EQ(text(IDC_COUNT_CURRENT), "10") << "refreshed every ten records";
  EXPECT_EQ(text(IDC_COUNT_TOTAL), "4") << "records 0, 3, 6, 9";
  picture("count-running");
  runCountSteps(13);
  EXPECT_EQ(text(IDC_COUNT_CURRENT), "20") << "the last refresh is at 20";
  EXPECT_EQ(text(IDC_COUNT_TOTAL), "9") << "deleted records pass when the filter says nothing of them";
  runCountSteps(1);
  ASSERT_NE(builder(), nullptr) << "the count hands the window back to a builder";
  EXPECT_EQ(text(IDC_FILTER_TOTAL), "9");
  picture("builder-after-count");
  EXPECT_EQ(entries(IDC_FILTER_ACTIVE), (std::vector<std::string>{"KIND = 1"}));
  EXPECT_TRUE(checked(IDC_FILTER_ON));
  EXPECT_TRUE(documentConditions().empty()) << "the list's filter has its conditions back";
  EXPECT_EQ(filter()->IsOn(), 1) << "and the on-flag the builder shows, until OK or Cancel";
  EXPECT_TRUE(document()->IsCommandEnabled(ID_LIST_FILTER) == false);
}

TEST_F(FilterCount, CancelThenNoGoesOnAndCancelThenYesComesBackWithZero) {
  startOnRecords(25);
  struct Case {
    const char* answer;
    const char* total;
  } cases[] = {{"&No", "9"}, {"&Yes", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    buildKindOne();
    startCount();
    runCountSteps(5);
    queueClick(control(IDC_COUNT_CANCEL));
    answerCancelQuestion(c.answer);
    driver.runUntilIdle();
    ASSERT_NE(builder(), nullptr);
    EXPECT_EQ(text(IDC_FILTER_TOTAL), c.total);
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    driver.click(control(IDC_FILTER_CANCEL));
  }
}

struct TotalCase {
  const char* what;
  int records;
  bool filterOn;
  const char* total;
};
void PrintTo(const TotalCase& c, std::ostream* out) { *out << c.what; }
class FilterCountTotal : public FilterCount, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(FilterCountTotal, TheTotalForTheListAndTheFilter) {
  const TotalCase& c = GetParam();
  startOnRecords(c.records);
  openBuilder();
  add("KIND", kEqual, "1");
  driver.click(control(c.filterOn ? IDC_FILTER_ON : IDC_FILTER_OFF));
  driver.click(control(IDC_FILTER_COUNT));
  ASSERT_NE(builder(), nullptr);
  EXPECT_EQ(text(IDC_FILTER_TOTAL), c.total);
}

INSTANTIATE_TEST_SUITE_P(Lists, FilterCountTotal,
                         ::testing::Values(TotalCase{"AnEmptyListFinishesAtOnce", 0, true, "0"},
                                           TotalCase{"TheFilterOn", 25, true, "9"},
                                           TotalCase{"TheFilterOffCountsEveryRecordDeletedOnesToo", 25, false, "25"}),
                         [](const ::testing::TestParamInfo<TotalCase>& info) { return std::string(info.param.what); });

TEST_F(FilterCount, ARecordThatCannotBeReadIsNotCounted) {
  // Wide records, so that the table holds only some of them in memory at a time.
  const std::vector<filtertest::MappedColumn> wide = {{{"NAME", 'C', 254, 0}, "NAME"}, {{"KIND", 'N', 2, 0}, "KIND"}};
  startOn("WIDE.DBF", wide, rowsOf(300));
  openBuilder();
  add("KIND", kGreater, "0");
  driver.click(control(IDC_FILTER_ON));
  // The list loses all but its first hundred records on disk while it is open; the last
  // record was read before, so none of the first ones is held in memory.
  ASSERT_TRUE(list()->ReadRecord(299));
  const int32_t recordLength = 1 + 254 + 2;
  ASSERT_EQ(0, ::truncate(listPath.c_str(), recordOffset(listPath, 100, recordLength)));
  driver.click(control(IDC_FILTER_COUNT));
  ASSERT_NE(builder(), nullptr);
  EXPECT_EQ(text(IDC_FILTER_TOTAL), "100") << "the records read, not the record asked before them again";
}

TEST_F(FilterCount, CancelAfterACountLeavesTheListsFilterAsItWasAndOKAppliesTheBuildersConditions) {
  startOnRecords(25);
  filter()->SetConditions({MakeCondition(1, "2", kEqual, 0)});
  struct Case {
    int leaveBy;
    const char* value;  // of the list's one condition afterwards
    uint8_t on;
  } cases[] = {{IDC_FILTER_CANCEL, "2", 0}, {IDC_FILTER_OK, "1", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // KIND = 2 replaced by KIND = 1, switched on and counted.
    openBuilder();
    driver.choose(control(IDC_FILTER_ACTIVE), 0);
    driver.click(control(IDC_FILTER_DELETE));
    add("KIND", kEqual, "1");
    driver.click(control(IDC_FILTER_ON));
    driver.click(control(IDC_FILTER_COUNT));
    ASSERT_NE(builder(), nullptr);
    EXPECT_EQ(text(IDC_FILTER_TOTAL), "9");
    driver.click(control(c.leaveBy));
    ASSERT_EQ(documentConditions().size(), 1u);
    EXPECT_STREQ(documentConditions()[0].value, c.value);
    EXPECT_EQ(filter()->IsOn(), c.on);
  }
}

TEST_F(FilterCount, TheReturnFlagAndTheCallingScreenTravelThroughTheCount) {
  startOnRecords(25);
  dBaseNewFilters* opened = dBaseNewFilters::Open(activeScreen(), dBaseNewFilters::kFromExportNth, 1);
  ASSERT_NE(opened, nullptr);
  driver.runUntilIdle();
  add("KIND", kEqual, "1");
  driver.click(control(IDC_FILTER_COUNT));
  ASSERT_NE(builder(), nullptr);
  EXPECT_EQ(builder()->GetCallingScreen(), dBaseNewFilters::kFromExportNth);
  EXPECT_EQ(builder()->GetReturnFlag(), 1);
}

// The count ends while the refusal is shown; the refusal stays in front and takes the click.
TEST_F(FilterCount, TheListWindowStaysOpenWhileCounting) {
  startOnRecords(25);
  buildKindOne();
  startCount();
  driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "Message");
    HWND ok = d.findByText(info.dialog, "&OK");
    d.click(ok);
  });
  main()->MDIGetActive()->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  driver.runUntilIdle();
  EXPECT_EQ(app->GetOpenDocumentCount(), 1);
  ASSERT_NE(builder(), nullptr) << "the count went on to its end";
  EXPECT_EQ(text(IDC_FILTER_TOTAL), "9");
}

TEST_F(FilterCount, ADelimitedListIsCountedInOneSequentialPass) {
  startOnRecords(1);
  std::string lines;
  for (int i = 0; i < 25; ++i) lines += "\"N" + std::to_string(i) + "\",\"Street " + std::to_string(i) + "\",\"City\"\r\n";
  RecordFilter csvFilter;
  FileObject csv(nullptr, &csvFilter);
  ASSERT_TRUE(csv.Open(folder.write("PEOPLE.CSV", lines).c_str()));
  ASSERT_EQ(csv.GetFileClass(), FileObject::kDelimitedClass);
  ASSERT_GT(csv.GetRecordCount(), 25) << "a delimited list's record count is its size in bytes";
  ASSERT_NE(SwapListScreen(activeScreen(), RUNTIME_CLASS(dBaseNewFilters), [&](CView* view) {
              static_cast<dBaseNewFilters*>(view)->SetParameters(&csv, dBaseNewFilters::kFromListScreen, 0, "");
            }),
            nullptr);
  driver.runUntilIdle();
  EXPECT_EQ(entries(IDC_FILTER_FIELDS), (std::vector<std::string>{"RECORD NO"})) << "no DELETED RECORDS: not a table";
  struct Case {
    int op;
    const char* value;
    bool filterOn;
    const char* total;
  } cases[] = {{kGreaterOrEqual, "1", true, "25"}, {kLess, "1", true, "0"}, {kLess, "1", false, "25"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    add("RECORD NO", c.op, c.value);
    driver.click(control(c.filterOn ? IDC_FILTER_ON : IDC_FILTER_OFF));
    driver.click(control(IDC_FILTER_COUNT));
    ASSERT_NE(builder(), nullptr);
    EXPECT_EQ(text(IDC_FILTER_TOTAL), c.total);
    driver.choose(control(IDC_FILTER_ACTIVE), 0);
    driver.click(control(IDC_FILTER_DELETE));
  }
  driver.click(control(IDC_FILTER_CANCEL));
  EXPECT_EQ(csvFilter.IsOn(), 0);
}

}  // namespace
