// The filter builder as the user meets it in the list window: opened from the Database menu,
// conditions built with the field, operator and value controls and the connector radios, lines
// edited, deleted and restored, the rule messages, OK and Cancel on the list's filter, help and
// the keys that leave the screen.
#include <fstream>
#include <functional>
#include <sstream>

#include "FilterScreenTest.h"

namespace {

using filtertest::FilterScreenTest;
using filtertest::ShownBox;

// The values are the operator codes held in a condition and also the positions in the operator
// list, so kEqual is 3 in both. The two text operators come last: when the list drops them, codes
// 0 to 5 still match their positions.
enum Op { kLess, kLessOrEqual, kNotEqual, kEqual, kGreater, kGreaterOrEqual, kContains, kIsBlank };

const std::vector<filtertest::MappedColumn> kColumns = {
    {{"LNAME", 'C', 12, 0}, "LAST NAME"}, {{"A", 'N', 3, 0}, "A"},         {{"B", 'N', 3, 0}, "B"},
    {{"C", 'N', 3, 0}, "C"},             {{"RATE", 'F', 6, 2}, "RATE"},   {{"JOINED", 'D', 8, 0}, "JOINED"},
    {{"ACTIVE", 'L', 1, 0}, "ACTIVE"},   {{"NOTES", 'M', 10, 0}, "NOTES"},
};
// Must follow the order of kColumns. A condition holds its field as the column's index there, so a
// column moved without its name here would make the tests build conditions on the wrong field.
enum FieldId { kLastName, kA, kB, kC, kRate, kJoined, kActive, kNotes };

// Record 2 is deleted.
const std::vector<std::vector<std::string>> kRows = {
    {"Smith", "1", "2", "3"}, {"Jones", "0", "5", "3"}, {"Brown", "1", "2", "9"}, {"Grey", "1", "7", "3"},
};

// Two sets of conditions are at play in these tests: the list's filter, reached through filter()
// and documentConditions(), and the builder's working conditions, changed through the controls.
// They stay apart until OK.
class FilterBuilder : public FilterScreenTest {
 protected:
  void SetUp() override {
    FilterScreenTest::SetUp();
    startOn("PEOPLE.DBF", kColumns, kRows, {2});
  }
  // The records the list's sequential reads give, as their 0-based indexes.
  std::string readableRecords() {
    std::string seen;
    // Without the reset the reads would go on from the current record and miss those before it.
    // The indexes are joined without a separator, which stays readable only while the list has at
    // most ten records.
    list()->Reset();
    while (list()->ReadNext()) seen += std::to_string(list()->GetCurrentIndex());
    return seen;
  }
};

// DELETED RECORDS and RECORD NO are not in kColumns: the builder adds them and sorts them in among
// the mapped names. LNAME therefore sorts as LAST NAME, after JOINED.
TEST_F(FilterBuilder, OpensFromTheDatabaseMenuWithTheListFieldsAndTheOperatorsInCodeOrder) {
  openBuilder();
  EXPECT_EQ(entries(IDC_FILTER_FIELDS),
            (std::vector<std::string>{"A", "ACTIVE", "B", "C", "DELETED RECORDS", "JOINED", "LAST NAME", "NOTES",
                                      "RATE", "RECORD NO"}));
  std::vector<std::string> operators(std::begin(filtertest::kOperators), std::end(filtertest::kOperators));
  EXPECT_EQ(entries(IDC_FILTER_OPERATORS), operators) << "the sorted list keeps every entry at its code";
  EXPECT_TRUE(entries(IDC_FILTER_ACTIVE).empty());
  EXPECT_TRUE(checked(IDC_FILTER_OFF));
  EXPECT_TRUE(checked(IDC_FILTER_AND));
  EXPECT_EQ(::GetFocus(), control(IDC_FILTER_VALUE));
  for (UINT id : {ID_LIST_BROWSE, ID_LIST_FILTER, ID_PROCESS_COA})
    EXPECT_FALSE(document()->IsCommandEnabled(id)) << id << ": the list's commands wait while the screen is shown";
  picture("builder-opened");
}

// With kRows, record 0 (1, 2, 3) passes on B, record 2 (1, 2, 9) on B although C is 9, and record
// 3 (1, 7, 3) on C. Record 2 is deleted but still read, as no condition speaks of deletion.
TEST_F(FilterBuilder, BuildsAAndBOrCFromTheControlsAndAppliesItOnOK) {
  openBuilder();
  // The first condition joins nothing, whatever radio is checked.
  add("A", kEqual, "1", true);
  add("B", kEqual, "2");
  add("C", kEqual, "3", true);
  // The connector is padded to ten characters, so that the conditions line up under each other;
  // the first line has no prefix at all.
  EXPECT_EQ(entries(IDC_FILTER_ACTIVE), (std::vector<std::string>{"A = 1", "AND       B = 2", "OR        C = 3"}));
  const std::vector<FilterCondition>& working = builder()->GetWorkingConditions();
  ASSERT_EQ(working.size(), 3u);
  // Connector 0 marks the first condition, 1 is AND and 2 is OR. The first is 0 here although it
  // was added with the OR radio checked.
  const int32_t connectors[] = {0, 1, 2}, ids[] = {kA, kB, kC};
  for (size_t i = 0; i < 3; ++i) {
    FilterConditionFields c = ReadConditionFields(working[i]);
    EXPECT_EQ(int32_t(c.connector), connectors[i]) << i;
    EXPECT_EQ(int32_t(c.field), ids[i]) << i;
    EXPECT_EQ(int32_t(c.op), kEqual) << i;
  }
  EXPECT_TRUE(documentConditions().empty()) << "nothing reaches the list's filter before OK";
  picture("builder-three-lines");
  // The builder opened with Off checked, so the filter has to be switched on before OK.
  driver.click(control(IDC_FILTER_ON));
  driver.click(control(IDC_FILTER_OK));
  ASSERT_NE(dynamic_cast<CKR8W32View*>(activeScreen()), nullptr) << "OK gives the window back to the list";
  EXPECT_EQ(filter()->IsOn(), 1);
  EXPECT_EQ(documentConditions().size(), 3u);
  // A = 1 AND (B = 2 OR C = 3): record 1 (A 0, C 3) would pass if AND bound tighter.
  EXPECT_EQ(readableRecords(), "023");
  EXPECT_TRUE(document()->IsCommandEnabled(ID_LIST_FILTER));
}

TEST_F(FilterBuilder, EditsALineDeletesTheFirstAndRestoresTheListsFilter) {
  // Set before the screen opens, because the builder takes its lines and its on-flag from the
  // list's filter at that moment.
  filter()->SetConditions({MakeCondition(kA, "1", kEqual, 0), MakeCondition(kB, "2", kEqual, 1)});
  filter()->SetOn(1);
  openBuilder();
  EXPECT_EQ(entries(IDC_FILTER_ACTIVE), (std::vector<std::string>{"A = 1", "AND       B = 2"}));
  EXPECT_TRUE(checked(IDC_FILTER_ON));
  // Selecting a line loads it into the input.
  driver.choose(control(IDC_FILTER_ACTIVE), 1);
  // This is the position in the sorted list (A, ACTIVE, B), not the field id; that kB is 2 as well
  // is a coincidence.
  EXPECT_EQ(selection(IDC_FILTER_FIELDS), 2) << "B";
  EXPECT_EQ(selection(IDC_FILTER_OPERATORS), kEqual);
  EXPECT_EQ(text(IDC_FILTER_VALUE), "2");
  EXPECT_TRUE(checked(IDC_FILTER_AND));
  replaceValue("25");
  driver.click(control(IDC_FILTER_OR));
  // Edit rewrites the selected line in place, with its value and its connector, and adds no second
  // line.
  driver.click(control(IDC_FILTER_EDIT));
  EXPECT_EQ(entries(IDC_FILTER_ACTIVE), (std::vector<std::string>{"A = 1", "OR        B = 25"}));
  EXPECT_EQ(text(IDC_FILTER_VALUE), "") << "the input is cleared";
  // Deleting the first line: the next one loses its prefix and its connector.
  driver.choose(control(IDC_FILTER_ACTIVE), 0);
  driver.click(control(IDC_FILTER_DELETE));
  EXPECT_EQ(entries(IDC_FILTER_ACTIVE), (std::vector<std::string>{"B = 25"}));
  ASSERT_EQ(builder()->GetWorkingConditions().size(), 1u);
  EXPECT_EQ(int32_t(ReadConditionFields(builder()->GetWorkingConditions()[0]).connector), 0);
  // On was still checked from the list's filter. Switching it off first makes the check after
  // Restore prove that the flag comes back too, not just the lines.
  driver.click(control(IDC_FILTER_OFF));
  // Restore brings the list's filter back, with its on-flag.
  driver.click(control(IDC_FILTER_RESTORE));
  EXPECT_EQ(entries(IDC_FILTER_ACTIVE), (std::vector<std::string>{"A = 1", "AND       B = 2"}));
  EXPECT_TRUE(checked(IDC_FILTER_ON));
  EXPECT_FALSE(checked(IDC_FILTER_OFF));
}

TEST_F(FilterBuilder, EachRuleShowsItsMessageAndKeepsTheWorkingConditions) {
  // One attempt to add a condition and its outcome. An empty field and an operator of -1 stand for
  // nothing chosen.
  struct Case {
    const char* what;
    std::string field;
    int op;
    std::string value;
    bool orConnector;
    const char* caption;  // null: no message
    const char* text;
    size_t lines;  // active lines afterwards
  } cases[] = {
      {"no operator", "A", -1, "1", false, "Filter in error", "Need to select an operator", 0},
      {"a negative value", "A", kEqual, "-5", false, "Filter in error", "Input Value", 0},
      {"an empty value", "LAST NAME", kLess, "", false, "Filter in error", "Input Value", 0},
      {"a value that is no number", "A", kEqual, "12A", false, "Value Error", "Value should be numeric", 0},
      {"deleted records take only =", "DELETED RECORDS", kLess, "TRUE", false, "Operator Error",
       "DELETED RECORDS only take EQUAL operator", 0},
      {"contains with an empty value", "LAST NAME", kContains, "", false, nullptr, nullptr, 1},
      {"no field", "", kEqual, "1", false, "Filter in error", "Need to select a formatted field", 1},
      {"deleted records", "DELETED RECORDS", kEqual, "TRUE", false, nullptr, nullptr, 2},
      {"a second deleted records", "DELETED RECORDS", kEqual, "FALSE", false, "Warning", "Option has been existed.", 2},
      {"the same text again is dropped silently", "LAST NAME", kContains, "", false, nullptr, nullptr, 2},
      {"a record number", "RECORD NO", kGreaterOrEqual, "10", false, nullptr, nullptr, 3},
      {"the same text joined by OR is dropped too", "RECORD NO", kGreaterOrEqual, "10", true, nullptr, nullptr, 3},
  };
  // All cases share this one builder, so their order matters: the line counts build up, and the
  // duplicate cases need the accepted line from an earlier case. A repeat is recognised without
  // its connector: RECORD NO >= 10 is dropped with OR although the line shown starts with AND.
  openBuilder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShownBox shown;
    // The answer has to be waiting before add clicks, since the message box appears during that
    // click. Cases without a caption queue none.
    if (c.caption) expectBox(shown);
    add(c.field, c.op, c.value, c.orConnector);
    // An answer left over would mean that the expected message never came, and it would be used up
    // by a later box.
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    if (c.caption) {
      EXPECT_EQ(shown.caption, c.caption);
      EXPECT_EQ(shown.text, c.text);
    }
    // The lines shown and the working conditions are counted separately, so that a refused or
    // dropped entry cannot leave one behind in either.
    EXPECT_EQ(entries(IDC_FILTER_ACTIVE).size(), c.lines);
    EXPECT_EQ(builder()->GetWorkingConditions().size(), c.lines);
  }
  EXPECT_EQ(entries(IDC_FILTER_ACTIVE),
            (std::vector<std::string>{"LAST NAME Contains ", "AND       DELETED RECORDS = TRUE", "AND       RECORD NO >= 10"}));
}

TEST_F(FilterBuilder, ARefusedValueStaysInTheInputForTheUserToMend) {
  openBuilder();
  ShownBox shown;
  expectBox(shown);
  add("A", kGreater, "12A");
  EXPECT_EQ(shown.text, "Value should be numeric");
  EXPECT_EQ(text(IDC_FILTER_VALUE), "12A");
  EXPECT_EQ(selection(IDC_FILTER_FIELDS), 0);
  // Only the value is replaced before the second Add. The line A > 12 therefore also proves that
  // the field and the operator outlived the refusal.
  replaceValue("12");
  driver.click(control(IDC_FILTER_ADD));
  EXPECT_EQ(entries(IDC_FILTER_ACTIVE), (std::vector<std::string>{"A > 12"}));
}

TEST_F(FilterBuilder, TheTextOperatorsGoForNumbersDatesLogicalsAndPseudoFieldsAndComeBackForText) {
  // Eight operators are the full list, six the list without Contains and Is Blank. The order
  // matters: text and other fields alternate, so the two must come back, and RECORD NO follows
  // ACTIVE directly, so a second removal in a row must not take two more.
  struct Case {
    const char* field;
    size_t operators;
    bool wholeWordEnabled;
  } cases[] = {{"A", 6, false},     {"LAST NAME", 8, true}, {"RATE", 6, false},   {"NOTES", 8, true},
               {"JOINED", 6, false}, {"LAST NAME", 8, true}, {"ACTIVE", 6, false}, {"RECORD NO", 6, false},
               {"NOTES", 8, true},   {"DELETED RECORDS", 6, false}};
  openBuilder();
  for (const Case& c : cases) {
    ASSERT_TRUE(driver.choose(control(IDC_FILTER_FIELDS), c.field)) << c.field;
    EXPECT_EQ(entries(IDC_FILTER_OPERATORS).size(), c.operators) << c.field;
    EXPECT_EQ(enabled(IDC_FILTER_WHOLE_WORD), c.wholeWordEnabled) << c.field;
  }
  // Is Blank takes no value and no whole-word flag.
  driver.choose(control(IDC_FILTER_FIELDS), "LAST NAME");
  driver.choose(control(IDC_FILTER_OPERATORS), "Is Blank");
  EXPECT_FALSE(enabled(IDC_FILTER_VALUE));
  EXPECT_FALSE(enabled(IDC_FILTER_WHOLE_WORD));
  // Accepted with an empty input, unlike the < condition on the same field in the rules test,
  // which asks for a value.
  driver.click(control(IDC_FILTER_ADD));
  EXPECT_EQ(entries(IDC_FILTER_ACTIVE), (std::vector<std::string>{"LAST NAME Is blank"}));
  // Typed letters become capitals.
  driver.choose(control(IDC_FILTER_FIELDS), "LAST NAME");
  // Leaving Is Blank makes the value control usable again, which the typing below needs.
  driver.choose(control(IDC_FILTER_OPERATORS), "=  (Equal)");
  replaceValue("smith");
  EXPECT_EQ(text(IDC_FILTER_VALUE), "SMITH");
}

TEST_F(FilterBuilder, OKWithFilterOnAndNoConditionIsRefusedAndWithFilterOffEmptiesTheFilter) {
  filter()->SetConditions({MakeCondition(kA, "1", kEqual, 0)});
  filter()->SetOn(1);
  openBuilder();
  driver.choose(control(IDC_FILTER_ACTIVE), 0);
  // Empties the working conditions while On stays checked, the state that both OK and Count
  // refuse.
  driver.click(control(IDC_FILTER_DELETE));
  ShownBox shown;
  expectBox(shown);
  driver.click(control(IDC_FILTER_OK));
  EXPECT_EQ(shown.caption, "Error");
  EXPECT_EQ(shown.text, "Filter is on with NO active field in list. \n");
  ASSERT_NE(builder(), nullptr) << "the screen stays";
  // The first answer was used up by OK, so the box from Count needs one of its own.
  expectBox(shown);
  driver.click(control(IDC_FILTER_COUNT));
  EXPECT_EQ(shown.caption, "Warning");
  EXPECT_EQ(shown.text, "No Active Field in list.");
  ASSERT_NE(builder(), nullptr);
  driver.click(control(IDC_FILTER_OFF));
  driver.click(control(IDC_FILTER_OK));
  EXPECT_EQ(filter()->IsOn(), 0);
  EXPECT_TRUE(documentConditions().empty());
}

// The filter starts off with A = 1. Every round adds B = 2 and switches the filter on in the
// builder, so a leak of either the lines or the flag would show.
TEST_F(FilterBuilder, CancelAndItsKeysLeaveTheFilterAsItWas) {
  filter()->SetConditions({MakeCondition(kA, "1", kEqual, 0)});
  struct Case {
    const char* how;
    // The control is looked up when the function runs, not when the table is built, because no
    // builder is open yet at that point and every round opens a new one.
    std::function<void()> leave;
  } cases[] = {
      {"Cancel", [&] { driver.click(control(IDC_FILTER_CANCEL)); }},
      {"Escape", [&] { driver.pressKey(VK_ESCAPE); }},
      {"the list window's close box", [&] { main()->MDIGetActive()->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    openBuilder();
    add("B", kEqual, "2");
    driver.click(control(IDC_FILTER_ON));
    c.leave();
    driver.runUntilIdle();
    ASSERT_NE(dynamic_cast<CKR8W32View*>(activeScreen()), nullptr);
    // The close box leaves the builder, as Cancel does, and does not close the list.
    EXPECT_EQ(app->GetOpenDocumentCount(), 1);
    EXPECT_EQ(filter()->IsOn(), 0);
    ASSERT_EQ(documentConditions().size(), 1u);
    EXPECT_EQ(int32_t(documentConditions()[0].field), int32_t(kA));
  }
}

TEST_F(FilterBuilder, ConditionsOnFieldsNoLongerMappedAreNotShownButKept) {
  // The ids in kColumns end at 7, so 250 has no column. The line after the hidden one keeps its
  // own OR prefix.
  const FilterCondition stored[] = {MakeCondition(kA, "1", kEqual, 0), MakeCondition(250, "X", kEqual, 1),
                                    MakeCondition(kB, "2", kEqual, 2)};
  filter()->SetConditions({stored[0], stored[1], stored[2]});
  openBuilder();
  EXPECT_EQ(entries(IDC_FILTER_ACTIVE), (std::vector<std::string>{"A = 1", "OR        B = 2"}));
  driver.click(control(IDC_FILTER_CANCEL));
  // The list's filter still holds the condition that was not shown.
  EXPECT_EQ(documentConditions().size(), 3u);
}

TEST_F(FilterBuilder, HelpAndF1OpenTheFilterPage) {
  std::string opener = folder.file("opener");
  uitest::installRecordingOpener(opener);
  openBuilder();
  driver.click(control(IDC_FILTER_HELP));
  ::SetFocus(control(IDC_FILTER_VALUE));
  driver.pressKey(VK_F1);
  driver.runUntilIdle();
  // The environment belongs to the whole test process; left set, it would reach the tests that run
  // after this one.
  unsetenv("VANTREL_OPENER");
  std::string page = std::string("http://") + kHelpHost + "/vt/vthelp.asp?page=dBFilter\n";
  // The recorder adds one line for each page opened, so the same line twice means that the button
  // and F1 opened it once each.
  EXPECT_EQ(ListTestFolder::read(opener + ".args"), page + page);
  EXPECT_NE(builder(), nullptr);
}

}  // namespace
