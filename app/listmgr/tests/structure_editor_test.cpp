// The structure editor through the test driver: the name, length and decimals rules per table
// subtype, the record-length and list-field rules, type memory, NEWFLD numbering, the field
// limit and a Quick set added twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StructureTestSupport.h"
#include "shared_controls.h"

using structuretest::ModifyTest;

namespace {

// Adds nothing to ModifyTest; it only gives the tests their suite name. A test writes a table,
// opens it and drives the dialog in the callback handed to modify, while the message boxes met on
// the way collect in boxes. expectBox comes before the action that raises a box, because the box
// appears and is answered while that action runs. An ASSERT inside a callback leaves only the
// callback, so the checks after modify still run.
class StructureEditorTest : public ModifyTest {};

// A table keeps its subtype on disk only through its first byte: with a memo field dBase III+
// (0x83) and dBase IV (0x8B) read back as themselves, a memo-less table as FoxPro 2.x. Clipper
// 5.x tables cannot be told from dBase III+ ones, so its limits are read from the table.
TEST_F(StructureEditorTest, SizeRulesFollowTheTableSubtype) {
  // Each row edits a field stored as length 8 with 2 decimals, or as length 10 for a character
  // field. Length 1 is refused through the decimals rule, since the stored 2 is more than 1 minus
  // 2. With length 19 and decimals 16 the length rule would allow 17, so it is the subtype's own
  // maximum of 15 that refuses. Length 20 with 18 decimals sits exactly on both limits and is
  // taken.
  struct Case {
    int32_t subtype;
    char type;  // of the field edited
    const char* length;
    const char* decimals;  // null: the box is left alone
    const char* text;      // the message, empty when the value is taken
    const char* caption;
  } cases[] = {
      {1, 'N', "1", nullptr, "Decimal Places cannot be greater than field length minus 2", "Field Type - Numeric"},
      {1, 'N', "20", nullptr, "Field Length cannot be greater than 19", "Field Type - Numeric"},
      {1, 'F', "19", "16", "Decimal Places cannot be greater than 15", "Field Type - Float"},
      {1, 'N', "5", "3", "", ""},
      {2, 'N', "5", "3", "", ""},
      {2, 'N', "20", "3", "", ""},
      {2, 'N', "20", "19", "Decimal Places cannot be greater than 18", "Field Type - Numeric"},
      {6, 'F', "20", "18", "", ""},
      {1, 'C', "255", nullptr, "Field Length cannot be greater than 254", "Field Type - Character"},
      {1, 'C', "0", nullptr, "Field Length cannot be 0", "Field Length"},
      {2, 'C', "254", nullptr, "", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.subtype) + " " + c.type + " " + c.length);
    std::string path = folder.file("SIZE" + std::to_string(++n) + ".DBF");
    // Subtypes 1 and 2 need the memo field to be recognised when the file is opened again; 6 is
    // what a table without one reads back as, so it must not get one.
    const bool memo = c.subtype != 6;
    std::vector<ListColumn> columns;
    if (memo) columns.push_back({"NOTES", 'M', 10, 0});
    // AMOUNT goes in last, and no field is chosen before the typing: the case relies on the dialog
    // starting on this column. The sizes given here are the values the boxes must fall back to
    // after a refusal.
    columns.push_back({"AMOUNT", c.type, c.type == 'C' ? 10 : 8, c.type == 'C' ? 0 : 2});
    structuretest::makeTableOf(path, c.subtype, columns);
    open(path);
    // Guards the premise of the case: if the table read back as another subtype, the messages
    // below would be measured against the wrong limits.
    ASSERT_EQ(list->GetFileSubtype(), c.subtype);
    boxes.clear();
    modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
      if (*c.text) expectBox();
      // The length has to go in before the decimals. With the length still at 8, 18 decimals would
      // already break the rule of length minus 2, and the case would meet another message than the
      // one it is about.
      enter(d, dialog, IDC_FIELD_LENGTH, c.length);
      if (c.decimals) enter(d, dialog, IDC_FIELD_DECIMALS, c.decimals);
      // The length was taken before the decimals were refused, so only the decimals box goes back;
      // the new length stays and counts as a change.
      if (*c.text && c.decimals) {
        EXPECT_EQ(textOf(dialog, IDC_FIELD_DECIMALS), "2") << "the stored value is back";
        EXPECT_EQ(textOf(dialog, IDC_FIELD_LENGTH), c.length);
      } else if (*c.text) {
        EXPECT_EQ(textOf(dialog, IDC_FIELD_LENGTH), c.type == 'C' ? "10" : "8") << "the stored value is back";
      } else {
        EXPECT_EQ(textOf(dialog, IDC_FIELD_LENGTH), c.length);
        // The record is AMOUNT plus the 10 bytes of the memo field where there is one: length 5
        // gives 15 with NOTES, and length 20 gives 20 without it.
        EXPECT_EQ(textOf(dialog, IDC_RECORD_LENGTH), std::to_string(std::stoi(c.length) + (memo ? 10 : 0)));
      }
      // The last argument says whether Cancel will ask about unsaved changes. It is false only
      // when the length itself was refused, because then nothing in the structure has changed.
      cancel(d, dialog, !*c.text || c.decimals);
    });
    const bool changed = !*c.text || c.decimals;
    // Length 19 with 16 decimals gives two boxes, the refusal and the question. Length 1 gives the
    // refusal alone, and an accepted 5 with 3 decimals the question alone.
    ASSERT_EQ(boxes.size(), (*c.text ? 1u : 0u) + (changed ? 1u : 0u)) << "the rule's message, the question of Cancel";
    if (*c.text) {
      EXPECT_EQ(boxes[0].text, c.text);
      EXPECT_EQ(boxes[0].caption, c.caption);
    }
    // The same list object serves all the cases, so the table is closed before the next one is
    // opened.
    list->Close();
  }
  const TableLimits clipper = TableLimitsFor(9);
  EXPECT_EQ(std::vector<int32_t>({clipper.maxRecordLength, clipper.maxFieldCount, clipper.maxNumericLength,
                                  clipper.maxDecimals}),
            std::vector<int32_t>({8192, 1023, 19, 15}));
}

// Refusals put FIRST back, so each case starts from the same name. The accepted name stands last
// because it changes the list that the refusals are compared with.
TEST_F(StructureEditorTest, NamesAreCheckedAgainstTheRuleAndEveryOtherField) {
  std::string path = folder.file("NAMES.DBF");
  // The second name is in lower case on purpose: typing CITY must collide with it, which shows
  // that the comparison ignores case.
  structuretest::makeTableOf(path, 1, {{"FIRST", 'C', 10, 0}, {"city", 'C', 20, 0}});
  open(path);
  // A single blank gets the message for an empty name, not the one for invalid characters,
  // although a blank inside a name such as A B is invalid.
  struct Case {
    const char* typed;
    const char* text;  // empty: accepted
  } cases[] = {
      {"1ABC", "Invalid Character(s) present in Field Name\nField names begin with a letter and may contain A-Z 0-9 and _"},
      {"A-B", "Invalid Character(s) present in Field Name\nField names begin with a letter and may contain A-Z 0-9 and _"},
      {"A B", "Invalid Character(s) present in Field Name\nField names begin with a letter and may contain A-Z 0-9 and _"},
      {" ", "Field Name can't be blank"},
      {"CITY", "A Field with this name already exists"},
      {"GIVEN_1", ""},
  };
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_FIELD_LIST), 0));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      // boxes keeps growing over the whole dialog, so it is emptied for each name to let the count
      // and index 0 speak of this name only.
      boxes.clear();
      if (*c.text) expectBox();
      enter(d, dialog, IDC_FIELD_NAME, c.typed);
      if (*c.text) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, "Invalid Field Name");
        EXPECT_EQ(textOf(dialog, IDC_FIELD_NAME), "FIRST") << "the previous name is back";
        EXPECT_EQ(listed(dialog)[0], "FIRST");
      } else {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(listed(dialog), (std::vector<std::string>{"GIVEN_1", "city"}));
      }
    }
    cancel(d, dialog, true);
  });
}

// Without a memo field the table reads back as FoxPro 2.x, which is why 20 and not 19 is the
// numeric cap. Going from 30 characters to Numeric shows 20, yet going back shows 30 again: the
// capped value does not overwrite the length remembered for Character.
TEST_F(StructureEditorTest, TypesRememberTheirSizesAndFixedTypesLockTheBoxes) {
  std::string path = folder.file("TYPES.DBF");
  structuretest::makeTableOf(path, 1, {{"NOTE", 'C', 30, 0}});
  open(path);
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    HWND type = d.find(dialog, IDC_FIELD_TYPE);
    ASSERT_TRUE(d.choose(type, 1));  // Numeric
    d.runUntilIdle();
    EXPECT_EQ(textOf(dialog, IDC_FIELD_LENGTH), "20") << "capped at FoxPro 2.x's numeric maximum";
    ASSERT_TRUE(d.choose(type, 0));  // Character
    d.runUntilIdle();
    EXPECT_EQ(textOf(dialog, IDC_FIELD_LENGTH), "30");
    EXPECT_EQ(textOf(dialog, IDC_RECORD_LENGTH), "30");
    // Date has a fixed length of 8, so both size boxes are locked and the record shrinks from 30
    // to 8. Choosing Character again must unlock the length box as well as bring back its 30.
    ASSERT_TRUE(d.choose(type, 3));  // Date
    d.runUntilIdle();
    EXPECT_EQ(textOf(dialog, IDC_FIELD_LENGTH), "8");
    EXPECT_FALSE(::IsWindowEnabled(d.find(dialog, IDC_FIELD_LENGTH)));
    EXPECT_FALSE(::IsWindowEnabled(d.find(dialog, IDC_FIELD_DECIMALS)));
    EXPECT_EQ(textOf(dialog, IDC_RECORD_LENGTH), "8");
    ASSERT_TRUE(d.choose(type, 0));
    d.runUntilIdle();
    EXPECT_EQ(textOf(dialog, IDC_FIELD_LENGTH), "30");
    EXPECT_TRUE(::IsWindowEnabled(d.find(dialog, IDC_FIELD_LENGTH)));
    // The question is expected even though type and length are back at their stored values: having
    // switched types is enough to count as a change.
    cancel(d, dialog, true);
  });
}

// A new field goes in after the selected one and becomes the selection itself, which is why two
// clicks give NEWFLD1 and then NEWFLD2 in that order. Its number is the lowest one free: once
// NEWFLD1 is deleted, the next insert uses 1 again and not 3.
TEST_F(StructureEditorTest, NewFieldNumbersAreReusedAfterADelete) {
  std::string path = folder.file("NEW.DBF");
  structuretest::makeTableOf(path, 1, {{"FIRST", 'C', 10, 0}});
  open(path);
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    HWND insert = d.find(dialog, IDC_FIELD_INSERT);
    ASSERT_TRUE(d.click(insert));
    ASSERT_TRUE(d.click(insert));
    EXPECT_EQ(listed(dialog), (std::vector<std::string>{"FIRST", "NEWFLD1", "NEWFLD2"}));
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_FIELD_LIST), 1));
    ASSERT_TRUE(d.click(d.find(dialog, IDC_FIELD_DELETE)));
    EXPECT_EQ(listed(dialog), (std::vector<std::string>{"FIRST", "NEWFLD2"}));
    // With FIRST selected the new field must land between it and NEWFLD2, so the list shows the
    // reused number and the insert position together.
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_FIELD_LIST), 0));
    ASSERT_TRUE(d.click(insert));
    EXPECT_EQ(listed(dialog), (std::vector<std::string>{"FIRST", "NEWFLD1", "NEWFLD2"}));
    EXPECT_EQ(textOf(dialog, IDC_FIELD_COUNT), "3");
    // Three fields of 10 bytes each: the two inserted ones are as long as FIRST.
    EXPECT_EQ(textOf(dialog, IDC_RECORD_LENGTH), "30");
    cancel(d, dialog, true);
  });
}

TEST_F(StructureEditorTest, TheFieldAndByteLimitsStopInsertsAndQuickSets) {
  // dBase III+: 128 fields. 127 fields take one more, then refuse.
  std::vector<ListColumn> columns{{"NOTES", 'M', 10, 0}};  // keeps the table dBase III+
  static char names[126][12];
  // 126 fields of one byte and NOTES make 127, one below the limit, so the first insert below is
  // taken and the second refused.
  for (int i = 0; i < 126; ++i) {
    std::snprintf(names[i], sizeof names[i], "F%d", i);
    columns.push_back({names[i], 'C', 1, 0});
  }
  std::string path = folder.file("WIDE.DBF");
  structuretest::makeTableOf(path, 1, columns);
  open(path);
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    HWND insert = d.find(dialog, IDC_FIELD_INSERT);
    ASSERT_TRUE(d.click(insert));
    EXPECT_EQ(textOf(dialog, IDC_FIELD_COUNT), "128");
    expectBox();
    ASSERT_TRUE(d.click(insert));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Only A Maximum of 128 Fields Is Allowed.");
    EXPECT_EQ(boxes[0].caption, "Field Insert");
    EXPECT_EQ(textOf(dialog, IDC_FIELD_COUNT), "128");
    cancel(d, dialog, true);
  });
  list->Close();
  // 16 fields of 250 bytes fill the 4000 bytes of a FoxPro 2.x record (what a memo-less table
  // reads back as): a field cannot grow, a Quick set cannot be added.
  std::vector<ListColumn> full;
  for (int i = 0; i < 16; ++i) full.push_back({names[i], 'C', 250, 0});
  path = folder.file("FULL.DBF");
  structuretest::makeTableOf(path, 1, full);
  open(path);
  // The insert's message and the question of Cancel from the first table are still in boxes and
  // would spoil the count of three below.
  boxes.clear();
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_FIELD_LIST), 0));
    expectBox();
    // 251 is within the limit of 254 for a character field, so the refusal can only come from the
    // record: 4000 bytes would become 4001.
    enter(d, dialog, IDC_FIELD_LENGTH, "251");
    EXPECT_EQ(textOf(dialog, IDC_FIELD_LENGTH), "250");
    EXPECT_EQ(textOf(dialog, IDC_RECORD_LENGTH), "4000");
    expectBox();
    expectBox();  // the set is added when chosen and again when the list closes
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_QUICK_SETS), 7));  // Area Code Update: one byte
    d.runUntilIdle();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "Only A Maximum of 4000 bytes is allowed.");
    EXPECT_EQ(boxes[0].caption, "Field Length");
    EXPECT_EQ(boxes[1].text, "Only A Maximum of 4000 Bytes Is Allowed.");
    EXPECT_EQ(textOf(dialog, IDC_FIELD_COUNT), "16");
    EXPECT_EQ(boxes[2].text, boxes[1].text);
    // The question of Cancel is expected here although the field count and the record length are
    // what they were.
    cancel(d, dialog, true);
  });
}

// Fields of a set are matched by name with those in the table. SIC is there before the set is
// added, so it keeps its place and its 8 bytes, and 13 new fields join the 2 stored ones to make
// 15.
TEST_F(StructureEditorTest, AQuickSetAddedTwiceAddsItsFieldsOnce) {
  std::string path = folder.file("QUICK.DBF");
  structuretest::makeTableOf(path, 2, {{"COMPANY", 'C', 40, 0}, {"SIC", 'C', 8, 0}});
  open(path);
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    HWND quick = d.find(dialog, IDC_QUICK_SETS);
    ASSERT_TRUE(d.choose(quick, 4));  // Business Append
    d.runUntilIdle();
    std::vector<std::string> once = listed(dialog);
    ASSERT_EQ(once.size(), 15u) << "SIC was there already";
    // Names from a set may hold a blank, which the name box refuses when it is typed.
    EXPECT_EQ(once[2], "SIC DESC");
    EXPECT_EQ(once.back(), "NAICS DESC");
    keep(d, dialog, "modify-business-append");
    ASSERT_TRUE(d.choose(quick, 4));
    d.runUntilIdle();
    EXPECT_EQ(listed(dialog), once);
    // One term for each of the 15 fields, 309 bytes in all; a field added twice would show up here
    // as well as in the list.
    EXPECT_EQ(textOf(dialog, IDC_RECORD_LENGTH), std::to_string(40 + 8 + 75 + 12 + 3 + 35 + 15 + 6 + 12 + 3 + 9 + 2 + 8 + 6 + 75));
    cancel(d, dialog, true);
  });
}

// The list field ZIP brings a minimum of 5 to the table's ZIPCODE. Length 4 is refused and 10
// comes back; 5, exactly the minimum, is taken and the record becomes 10 + 5 = 15.
TEST_F(StructureEditorTest, AMappedFieldKeepsItsListFieldsMinimumLength) {
  std::string path = folder.file("MAPPED.DBF");
  structuretest::makeTableOf(path, 1, {{"FIRST", 'C', 10, 0}, {"ZIPCODE", 'C', 10, 0}});
  open(path);
  FieldList fields;
  fields.AddField(7, "ZIP", 5, 10, 10, 10);
  list->SetFieldList(&fields);
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_FIELD_LIST), 1));
    expectBox();
    enter(d, dialog, IDC_FIELD_LENGTH, "4");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "ZIPCODE -- defined field must at least 5 characters");
    EXPECT_EQ(textOf(dialog, IDC_FIELD_LENGTH), "10");
    enter(d, dialog, IDC_FIELD_LENGTH, "5");
    EXPECT_EQ(textOf(dialog, IDC_RECORD_LENGTH), "15");
    cancel(d, dialog, true);
  });
}

}  // namespace

namespace {

TEST_F(StructureEditorTest, F1AsksForTheHelpPageAndEscapeWithoutChangesCloses) {
  std::string path = folder.file("HELP.DBF");
  structuretest::makeTableOf(path, 1, {{"FIRST", 'C', 10, 0}});
  open(path);
  std::string said;
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    // No help address is set in a test: the program says so instead of opening a page.
    d.answerNextDialog([&](uitest::Driver& d2, const uitest::DialogInfo& info) {
      char text[256] = {};
      ::GetDlgItemTextA(info.dialog, IDC_ABORT_TEXT, text, sizeof text);
      said = text;
      d2.click(d2.findByText(info.dialog, "&OK"));
    });
    d.pressKey(VK_F1);
    // The box had no owner to give the focus back to: the user clicks into the dialog again.
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_FIELD_LIST), 0));
    d.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(said, "This installation sets no address for this page.");
  EXPECT_TRUE(boxes.empty()) << "nothing changed: no question";
  EXPECT_TRUE(list->IsFileOpen());
}

}  // namespace

namespace {

// The two halves use the same open table. First OK is refused with no fields left, and the file
// must keep its bytes; then a field built from the boxes replaces the deleted one and is written.
TEST_F(StructureEditorTest, AnEmptiedListTakesItsFirstFieldFromTheBoxesAndNeverGoesFieldless) {
  std::string path = folder.file("EMPTY.DBF");
  structuretest::makeTableOf(path, 1, {{"FIRST", 'C', 10, 0}});
  open(path);
  const std::string before = ListTestFolder::read(path);
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    ASSERT_TRUE(d.click(d.find(dialog, IDC_FIELD_DELETE)));
    EXPECT_TRUE(listed(dialog).empty());
    EXPECT_EQ(textOf(dialog, IDC_FIELD_NAME), "");
    // Deleting the last field clears the name but leaves type and length in the boxes, ready for
    // the next insert. Decimals stay locked because the type is still Character.
    EXPECT_EQ(textOf(dialog, IDC_FIELD_LENGTH), "10");
    EXPECT_FALSE(::IsWindowEnabled(d.find(dialog, IDC_FIELD_DECIMALS)));
    EXPECT_EQ(textOf(dialog, IDC_FIELD_COUNT), "0");
    // OK first asks for confirmation, and only after a Yes comes the refusal, so two boxes are
    // announced in that order.
    expectBox(IDYES);
    expectBox();
    ASSERT_TRUE(d.click(d.find(dialog, IDC_MODIFY_OK)));
  });
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "Cannot modify the list with no fields defined");
  EXPECT_EQ(boxes[1].caption, "Modify List");
  EXPECT_EQ(ListTestFolder::read(path), before);
  boxes.clear();
  modify([&](uitest::Driver& d, dBMgrModifyList&, HWND dialog) {
    ASSERT_TRUE(d.click(d.find(dialog, IDC_FIELD_DELETE)));
    enter(d, dialog, IDC_FIELD_NAME, "CODE");
    ASSERT_TRUE(d.choose(d.find(dialog, IDC_FIELD_TYPE), 1));  // Numeric
    // The length is typed after the type is chosen, since choosing a type puts that type's own
    // length into the box and would replace the 6.
    enter(d, dialog, IDC_FIELD_LENGTH, "6");
    ASSERT_TRUE(d.click(d.find(dialog, IDC_FIELD_INSERT)));
    EXPECT_EQ(listed(dialog), std::vector<std::string>{"CODE"});
    EXPECT_EQ(textOf(dialog, IDC_RECORD_LENGTH), "6");
    expectBox(IDYES);
    ASSERT_TRUE(d.click(d.find(dialog, IDC_MODIFY_OK)));
  });
  ASSERT_TRUE(list->IsFileOpen());
  EXPECT_EQ(list->GetFieldCount(), 1);
  EXPECT_STREQ(list->GetFieldName(0), "CODE");
  EXPECT_EQ(list->GetFieldType(0), 'N');
  EXPECT_EQ(list->GetFieldLength(0), 6);
}

}  // namespace
