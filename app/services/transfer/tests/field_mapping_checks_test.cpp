// The field-mapping checks and what the add-fields page offers, on small dBase lists whose
// columns carry the service fields' names (so each column maps its field): a table of
// (mapped fields, check, service) to (result, message), the field-size report, and the offer
// by service id with the page's check boxes.
#include "AddFieldsPage.h"
#include "FieldFormatCheck.h"
#include "JobStoreTestSupport.h"
#include "Serv_Format_Base.h"
#include "ServicesBase.h"
#include "KeyTestSupport.h"
#include "ServiceFieldNames.h"
#include "ServicesStore.h"
#include "StepWindow.h"

using keytest::Column;
using keytest::ListTable;

namespace {

constexpr const char* kShouldNot = "\nshould NOT be formatted.  Please uncheck before proceed. \n";

// Takes the caption from the same table as the checks, so the expected messages built with it
// follow a changed caption.
std::string Line(int32_t id) { return std::string("-  ") + ServiceFieldNames::GetCaption(id) + "\n"; }

class MappingChecks : public storetest::StoreFolder {
 protected:
  void SetUp() override {
    // Comes first so that the base fixture already works with the test's own registry.
    keytest::ownRegistry();
    storetest::StoreFolder::SetUp();
    CoInitialize(nullptr);
  }
  void TearDown() override {
    CoUninitialize();
    storetest::StoreFolder::TearDown();
  }
  // A one-record list whose columns are the fields' column names, 10 wide unless given.
  std::unique_ptr<ListTable> ListMapping(const std::vector<int32_t>& ids, int zipWidth = 10) {
    // The NOTE column maps no field and keeps the list valid when no ids are given.
    std::vector<Column> columns{{"NOTE", 10}};
    // A column maps a service field by carrying its name. zipWidth applies to field 7 alone,
    // because the checks and the page decide from its width whether Plus4 is needed.
    for (int32_t id : ids) columns.push_back({ServiceFieldNames::GetFieldName(id), id == 7 ? zipWidth : 10});
    std::vector<std::string> row(columns.size(), "x");
    // The counter gives every list its own file, so the lists of one test do not overwrite each
    // other.
    return std::make_unique<ListTable>(folder + "/LIST" + std::to_string(++lists) + ".DBF", columns,
                                       std::vector<std::vector<std::string>>{row});
  }
  // Has to run before LoadUpdateOptions or the page reads the list's stored choices. Everything
  // not set here stays zero.
  void StoreJobRecord(FileObject& list, uint8_t walkSequence, uint8_t byPhone, int16_t service = 0) {
    ServicesStore store(&list);
    JobRecord record{};
    record.WALKSEQ = walkSequence;
    // The byPhone value lands in the COMPANY selection. With 1, service 13 asks for field 0 and
    // the separate last line; with 0 and nothing mapped, the add-fields page offers field 99
    // alone.
    record.BUSSIC_OPT.COMPANY = byPhone;
    record.SERV_TYPE_NO = service;
    ASSERT_TRUE(store.SaveJobRecord(record));
  }
  int lists = 0;
};

std::string ConsumerLines() {
  std::string lines;
  // Eleven fields here and nine in the next loop make the twenty of service 14.
  for (int32_t id = 63; id <= 73; ++id) lines += Line(id);
  for (int32_t id = 81; id <= 89; ++id) lines += Line(id);
  return lines;
}

}  // namespace

// The message is checked apart from the result, since the two are not tied: a passing check can
// still leave the opening and closing phrases around an empty list, or even name a field that is
// not required.
TEST_F(MappingChecks, EachCheckAnswersAndExplainsByWhatIsMapped) {
  using Check = bool (*)(FieldFormatCheck&);
  const std::string begin = "The following field(s):\n\n";
  // Both ways to supply the last line, listed when neither the combined field 11 nor any of the
  // separate fields 5, 6 and 7 is mapped.
  const std::string lastLineMissing = Line(11) + "   OR\n-  City\n-  State\n-  ZIP Code\n";
  struct Case {
    const char* name;
    std::vector<int32_t> mapped;
    // Lambdas without captures convert to this plain pointer, which lets checks with an argument,
    // such as CheckPhoneAppendOutputFields(true), sit in the same table.
    Check check;
    int16_t service;
    bool result;
    std::string message;
    // Given in every case, since a value left out would be a width of zero. It matters in the
    // Plus4 pair: a ZIP of 9 lists Plus4 and passes, and a ZIP of 5 lists it and fails.
    int zipWidth;
  } cases[] = {
      {"full and last name both mapped", {48, 50, 1, 11},
       [](FieldFormatCheck& c) { return c.CheckNcoaInput(); }, 0, false,
       "Full Name field is defined.  The following field(s)\n\n" + Line(50) + kShouldNot, 10},
      {"company, address and the combined last line", {0, 1, 11},
       [](FieldFormatCheck& c) { return c.CheckNcoaInput(); }, 0, true, begin + "\nis/are unformatted\n", 10},
      {"combined and separate city", {1, 11, 5}, [](FieldFormatCheck& c) { return c.CheckAddressInput(); }, 9,
       false, "City/St/ZIP field is defined.  The following field(s)\n\n-  City\n" + std::string(kShouldNot), 10},
      {"the combined last line alone", {1, 11}, [](FieldFormatCheck& c) { return c.CheckAddressInput(); }, 9, true,
       begin + "\nis/are unformatted\n", 10},
      {"no last line at all", {1}, [](FieldFormatCheck& c) { return c.CheckAddressInput(); }, 9, false,
       begin + lastLineMissing + "\nis/are unformatted\n", 10},
      {"separate fields, state missing", {1, 5, 7}, [](FieldFormatCheck& c) { return c.CheckDsfInput(); }, 9, false,
       begin + "-  State\n\nis/are unformatted\n", 10},
      {"no name and no company", {1, 11}, [](FieldFormatCheck& c) { return c.CheckNameAndAddressInput(); }, 4, false,
       "The following field(s):\n\n-  Full Name\n\nor\n\n-  First Name and Last Name          \n\nhave to be formatted.",
       10},
      {"first name alone", {49, 1, 11}, [](FieldFormatCheck& c) { return c.CheckResPhoneAppendInput(); }, 6, false,
       "The following field(s):\n\n-  Last Name          \n\nhave to be formatted.", 10},
      {"last name alone", {50, 1, 11}, [](FieldFormatCheck& c) { return c.CheckDupCheckInput(); }, 16, false,
       "The following field(s):\n\n-  First Name          \n\nhave to be formatted.", 10},
      {"company for the business phone append", {1, 11}, [](FieldFormatCheck& c) { return c.CheckBusPhoneAppendInput(); },
       5, false, begin + Line(0) + "\nis/are unformatted\n", 10},
      {"a 9-wide ZIP lists Plus4 but needs none", {7, 14, 10, 8, 13, 62, 4, 12, 103, 47, 52, 51},
       [](FieldFormatCheck& c) { return c.CheckNcoaOutputFields(); }, 0, true, Line(9), 9},
      {"a 5-wide ZIP needs Plus4", {7, 14, 10, 8, 13, 62, 4, 12, 103, 47, 52, 51},
       [](FieldFormatCheck& c) { return c.CheckNcoaOutputFields(); }, 0, false, Line(9), 5},
      {"service 1 needs neither PMB nor ResultCd", {9, 14, 10, 8, 13, 62, 47, 52, 51},
       [](FieldFormatCheck& c) { return c.CheckNcoaOutputFields(); }, 1, true, "", 10},
      {"the change of address with phone", {}, [](FieldFormatCheck& c) { return c.CheckNcoaPhoneOutputFields(); }, 4,
       false,
       begin + Line(43) + Line(90) + Line(47) + Line(52) + Line(51) + Line(9) + Line(14) + Line(10) + Line(8) +
           Line(13) + Line(62) + Line(4) + Line(12) + Line(103),
       10},
      {"service 2 needs the move outputs only", {}, [](FieldFormatCheck& c) { return c.CheckNcoaDsfOutputFields(); }, 2,
       false, Line(47) + Line(52) + Line(51), 10},
      {"the twenty consumer fields", {}, [](FieldFormatCheck& c) { return c.CheckConsEnOutputFields(); }, 14, false,
       begin + ConsumerLines(), 10},
      {"phone with the do-not-call flag", {}, [](FieldFormatCheck& c) { return c.CheckPhoneAppendOutputFields(true); },
       6, false, begin + Line(43) + Line(90), 10},
      {"phone and fax", {43}, [](FieldFormatCheck& c) { return c.CheckPhoneFaxOutputFields(); }, 8, false,
       begin + Line(44), 10},
      {"the address append's phone", {}, [](FieldFormatCheck& c) { return c.CheckAddrAppInput(); }, 12, false,
       begin + Line(43) + "\nis unformatted\n", 10},
      {"the address append's outputs", {1, 5, 6, 7}, [](FieldFormatCheck& c) { return c.CheckAddrAppOutputFields(); },
       12, false, begin + Line(48) + "\nis/are unformatted\n", 10},
      {"the CASS outputs", {14, 19, 8, 10, 13, 9, 12}, [](FieldFormatCheck& c) { return c.CheckCassOutputFields(); }, 15,
       false, begin + Line(4), 10},
      {"the duplicate check's outputs", {41, 42}, [](FieldFormatCheck& c) { return c.CheckDupCheckOutputFields(); }, 16,
       true, begin, 10},
      {"the phone check's input", {43}, [](FieldFormatCheck& c) { return c.CheckPhoneCheckInput(); }, 18, false,
       begin + lastLineMissing, 10},
      {"both last lines: a warning", {11, 5, 7}, [](FieldFormatCheck& c) { return c.CheckCityStateZipConflict(); }, 0,
       true,
       "Both City/St/ZIP and the following fields are formatted:\n-  City\n-  ZIP Code\n\n\n"
       "Only City/St/ZIP Field will be updated.",
       10},
      {"the combined last line alone: no warning", {11}, [](FieldFormatCheck& c) { return c.CheckCityStateZipConflict(); },
       0, false, "", 10},
      {"separate fields alone: no warning", {5, 6, 7}, [](FieldFormatCheck& c) { return c.CheckCityStateZipConflict(); },
       0, false, "", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The checker is given a pointer to this list, so the table is declared first and is destroyed
    // after it.
    std::unique_ptr<ListTable> table = ListMapping(c.mapped, c.zipWidth);
    FieldFormatCheck check(&table->list);
    // The service changes what a check asks for: with 0, CheckNcoaOutputFields wants fields that
    // service 1 does without. This test stores no job record, so the number passed here makes the
    // difference.
    check.LoadUpdateOptions(c.service);
    EXPECT_EQ(c.check(check), c.result);
    EXPECT_EQ(std::string(check.GetMessage()), c.message);
  }
}

// Both walk-sequence cases map the same fields and differ in the stored flag alone, so the demand
// for field 54 can come from nothing else.
TEST_F(MappingChecks, TheJobRecordDecidesTheWalkSequenceAndTheBusinessSelections) {
  struct Case {
    const char* name;
    uint8_t walkSequence, byPhone;
    std::vector<int32_t> mapped;
    bool result;
    std::string message;
  } cases[] = {
      {"walk sequence asked", 1, 0, {57, 56, 55, 58, 9, 14, 10, 8, 13, 62}, false, Line(54)},
      {"walk sequence not asked", 0, 0, {57, 56, 55, 58, 9, 14, 10, 8, 13, 62}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ListTable> table = ListMapping(c.mapped);
    // Stored before the checker loads its options, since the flag is read from the list's job
    // record and not passed in.
    StoreJobRecord(table->list, c.walkSequence, c.byPhone, 9);
    FieldFormatCheck check(&table->list);
    check.LoadUpdateOptions(9);
    EXPECT_EQ(check.CheckDsfOutputFields(), c.result);
    EXPECT_EQ(std::string(check.GetMessage()), c.message);
  }
  // The business append: by phone only Phone counts; otherwise the address block, with a tab.
  std::unique_ptr<ListTable> byPhone = ListMapping({1, 11});
  // One list serves the three checks below. It maps fields 1 and 11, so it has an address with the
  // combined last line but no phone.
  StoreJobRecord(byPhone->list, 0, 1, 13);
  FieldFormatCheck phone(&byPhone->list);
  // With true the address does not help: the missing phone alone decides, and the message has its
  // own wording.
  EXPECT_FALSE(phone.CheckBusSicInput(true));
  EXPECT_EQ(std::string(phone.GetMessage()), "Phone field is unformatted\t\n");
  FieldFormatCheck address(&byPhone->list);
  // With false the address and the combined last line are enough. The message still carries its
  // frame, with nothing listed in it.
  EXPECT_TRUE(address.CheckBusSicInput(false));
  EXPECT_EQ(std::string(address.GetMessage()), "The following field(s):\t\n\n\nis/are unformatted\n");
  FieldFormatCheck outputs(&byPhone->list);
  // The outputs are stricter than the input: the combined last line is mapped, yet City, State and
  // ZIP Code are still asked for one by one.
  EXPECT_FALSE(outputs.CheckBusSicOutputFields());
  EXPECT_EQ(std::string(outputs.GetMessage()),
            "The following field(s):\n\n" + Line(0) + Line(5) + Line(6) + Line(7) + "is/are unformatted\n\n");
}

// Fields whose shortfall is zero are left out, so three values set give three lines, each with the
// size needed in brackets.
TEST(FieldSizeMessage, ListsEachShortFieldAndStopsAtTheFirstLineItsBufferCannotHold) {
  FieldSizeShortfall shortfall{};
  shortfall.Address = 45;
  shortfall.Zip = 10;
  shortfall.Suite = 8;
  char text[500];
  FormatFieldSizeMessage(text, sizeof text, 3, shortfall);
  EXPECT_EQ(std::string(text),
            "Due to field size problem, 3 record(s) can not be updated.\n"
            "To solve the problem, increase field(s) to given size.  \n\n"
            "\t\tAddress  (45)\n\t\tZIP Code  (10)\n\t\tSuite  (8)\n");
  // The first line takes 59 characters and fits. The next piece has 58 more, and 117 do not fit in
  // 80 bytes, so it is dropped whole instead of being cut in the middle.
  char small[80];
  // Filled with x so that no zero byte is there beforehand: the text can end correctly only if the
  // function writes the terminator itself.
  std::memset(small, 'x', sizeof small);
  FormatFieldSizeMessage(small, sizeof small, 3, shortfall);
  EXPECT_EQ(std::string(small), "Due to field size problem, 3 record(s) can not be updated.\n");
}

namespace {

// The page's lines, in order, with their checks.
std::vector<std::string> OfferedLines(AddFieldsPage& page, CWnd& view) {
  std::vector<std::string> lines;
  HWND box = ::GetDlgItem(view.GetSafeHwnd(), AddFieldsPage::kListControl);
  const int count = static_cast<int>(::SendMessageA(box, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[300] = {};
    ::SendMessageA(box, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    lines.push_back(text);
  }
  // GetLastIndex is an index and not a count: -1 stands for an empty offer, and the loop below
  // then does not run.
  EXPECT_EQ(page.GetLastIndex() + 1, count);
  for (int32_t i = 0; i <= page.GetLastIndex(); ++i) {
    EXPECT_EQ(page.GetItems()[i].checked, 1) << i;
    EXPECT_EQ(lines[static_cast<size_t>(i)], page.GetItems()[i].displayName);
  }
  return lines;
}

std::vector<std::string> Captions(std::initializer_list<int32_t> ids) {
  std::vector<std::string> captions;
  for (int32_t id : ids) captions.push_back(ServiceFieldNames::GetCaption(id));
  return captions;
}

}  // namespace

// Fields the list already maps are left out of the offer, and the order of the lines counts. The
// two cases for service 0 differ in the ZIP width alone: a ZIP of 9 makes Plus4 needless, and a
// ZIP of 5 puts it first.
TEST_F(MappingChecks, TheAddFieldsPageOffersWhatTheServiceReturnsAndTheListLacks) {
  struct Case {
    const char* name;
    int16_t service;
    std::vector<int32_t> mapped;
    int zipWidth;
    uint8_t businessByPhone;
    std::vector<std::string> offered;
  } cases[] = {
      {"change of address, ZIP of 9", 0, {1, 7, 14}, 9, 0, Captions({10, 8, 62, 13, 103, 4, 12, 47, 52, 51})},
      {"change of address, ZIP of 5", 0, {1, 7, 14}, 5, 0, Captions({9, 10, 8, 62, 13, 103, 4, 12, 47, 52, 51})},
      {"premium change of address", 2, {1}, 10, 0, Captions({92, 62, 14, 47, 52, 51})},
      {"change of address with phone", 4, {9, 14, 10, 8, 62, 13, 103, 4, 12}, 10, 0, Captions({47, 52, 51, 43, 90})},
      {"business phone and fax", 8, {}, 10, 0, Captions({43, 44})},
      {"address append, separate last line", 12, {5, 6, 7}, 10, 0, Captions({1, 48})},
      {"address append, no last line", 12, {}, 10, 0, Captions({1, 5, 6, 7, 48})},
      {"business append by company", 13, {1, 7}, 10, 1, Captions({0, 5, 6})},
      {"business append, other selections", 13, {}, 10, 0, Captions({99})},
      {"duplicate check", 16, {41}, 10, 0, Captions({42})},
      {"phone check, all mapped", 21, {45}, 10, 0, {}},
  };
  // One view is shared by all the cases, so each page must remove its controls before the next is
  // built. Otherwise two list boxes would have the same id and GetDlgItem could return the old
  // one.
  updatetest::StepWindow view([](UINT) {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ListTable> table = ListMapping(c.mapped, c.zipWidth);
    // The business append takes its offer from the stored selection, so the record must be there
    // before the page builds its list.
    StoreJobRecord(table->list, 0, c.businessByPhone, c.service);
    AddFieldsPage page(&view, &table->list);
    // The offer depends on the service, so the id is set before the controls are created.
    page.SetServiceId(c.service);
    page.CreateControls();
    EXPECT_EQ(OfferedLines(page, view), c.offered);
    page.DestroyControls();
  }
  // The consumer enhancement offers its twenty fields; the page holds thirty at most.
  std::unique_ptr<ListTable> table = ListMapping({});
  AddFieldsPage page(&view, &table->list);
  page.SetServiceId(14);
  page.CreateControls();
  EXPECT_EQ(OfferedLines(page, view).size(), 20u);
  // Twenty offered fields and these ten fill the page to thirty.
  for (int32_t id = 0; id < 10; ++id) EXPECT_TRUE(page.AddItem(id)) << id;
  // The refused item must leave the page as it was, with the last index still at 29.
  EXPECT_FALSE(page.AddItem(10));
  EXPECT_EQ(page.GetLastIndex(), 29);
}

namespace {

// A view of its own size, as the wizard is, with a Next button whose font the page takes.
class PageView : public CWnd {
 public:
  PageView(int width, int height) {
    // A popup without border or caption, so that the client area can have the full size asked for.
    CreateEx(0, AfxRegisterWndClass(0), "page", WS_POPUP, 0, 0, width, height, nullptr, nullptr);
    next.Create("&Next >>", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), this, Serv_Format_Base::kNextButton);
  }
  // Destroys the window while the next member still exists, since members are destroyed after this
  // body has run.
  ~PageView() override { DestroyWindow(); }
  CButton next;
};

}  // namespace

TEST_F(MappingChecks, TheMappingPageTakesTheStoredLayoutWithinItsViewAndLaysOutFourColumns) {
  std::unique_ptr<ListTable> table = ListMapping({1});
  ServicesStore store(&table->list);
  // Saved before a page is built, because the page reads its layout from the list's store when it
  // is constructed.
  ASSERT_TRUE(store.SaveDialogInfo(DialogLayout{16, 8, 525, 300, 0, 0, 0, 38}));
  struct Case {
    const char* name;
    int viewWidth, viewHeight;
    int16_t wide, length, frameTop, buttonTop, buttonHigh;
  } cases[] = {
      {"a view as large as the stored layout", 600, 400, 525, 300, 216, 204, 20},
      {"a smaller view", 500, 285, 500, 285, 206, 194, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageView view(c.viewWidth, c.viewHeight);
    // The limits below use the real client area and not the size asked for, so they hold even if
    // the window comes out smaller.
    CRect client;
    view.GetClientRect(&client);
    // Declared after the view, so in each turn the page is destroyed while its parent window still
    // exists.
    Serv_Format_Base page(&view, &table->list, nullptr, nullptr);
    const DialogLayout& layout = page.GetLayout();
    EXPECT_EQ(layout.DLG_WIDE, std::min<int>(c.wide, client.Width()));
    EXPECT_EQ(layout.DLG_LENGTH, std::min<int>(c.length, client.Height()));
    // Two thirds of the length plus 16, in whole numbers: 300 gives 200 + 16 = 216, and 285 gives
    // 190 + 16 = 206.
    EXPECT_EQ(layout.FMT_FR_TOP, layout.DLG_LENGTH * 2 / 3 + 16);
    // The fixed positions belong to the full stored length, so they are compared when the client
    // area is at least 300 high.
    if (client.Height() >= 300) {
      EXPECT_EQ(layout.FMT_FR_TOP, c.frameTop);
      EXPECT_EQ(layout.FMT_B_TOP, c.buttonTop);
    }
    EXPECT_EQ(layout.FMT_B_HI, c.buttonHigh);
    // Four columns between the margin and the button column, separated by equal gaps.
    page.LayoutColumns(60, 70, 40, 50);
    const int margin = layout.DLG_LENGTH / 10;
    // At the full layout the margin is 300 / 10 = 30, which puts the right edge at 525 - 46 - 8 =
    // 471.
    EXPECT_EQ(page.ButtonColumnRight(), layout.DLG_WIDE - (margin + 16) - 8);
    // The widths 60, 70, 40 and 50 add up to 220. Four columns have five gaps: one before, three
    // between and one after. The division drops the remainder, so a few pixels may be left at the
    // right.
    const int gap = (page.ButtonColumnLeft() - (margin + 220)) / 5;
    EXPECT_EQ(page.ColumnLeft(0), margin + gap);
    const int widths[] = {60, 70, 40, 50};
    for (int column = 0; column < 4; ++column) {
      EXPECT_EQ(page.ColumnRight(column) - page.ColumnLeft(column), widths[column]);
      if (column > 0) {
        EXPECT_EQ(page.ColumnLeft(column) - page.ColumnRight(column - 1), gap);
      }
    }
    // The mode buttons in that column, the first at FMT_B_TOP.
    page.CreateModeButtons(true);
    CWnd* mode = view.GetDlgItem(Serv_Format_Base::kModeButton);
    ASSERT_NE(mode, nullptr);
    char caption[32] = {};
    ::GetWindowTextA(mode->GetSafeHwnd(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Advanced");
    CRect r;
    mode->GetWindowRect(&r);
    // GetWindowRect answers in screen coordinates, while the layout counts from the view's client
    // corner.
    view.ScreenToClient(&r);
    EXPECT_EQ(r.top, layout.FMT_B_TOP);
    EXPECT_EQ(r.left, page.ButtonColumnLeft());
    // Hiding keeps the window, so mode is still valid for the next check. DestroyModeButtons ends
    // it, and the pointer must not be used after that.
    page.HideModeButton();
    EXPECT_FALSE(mode->IsWindowVisible());
    page.DestroyModeButtons();
    for (int id : {Serv_Format_Base::kModeButton, Serv_Format_Base::kCopyButton, Serv_Format_Base::kAutoFormatButton})
      EXPECT_EQ(view.GetDlgItem(id), nullptr) << id;
  }
}

// Services with the same field set share a key: 0 and 23 both give 37 when advanced. The advanced
// key of services 0 and 9 is one above the basic key. Services 5 and 18 have no group here and
// keep their own number, and for 18 the advanced flag changes nothing.
TEST(FormatKey, ServicesShareTheKeysOfTheirGroupByFieldSet) {
  struct Case {
    int16_t service;
    bool advanced;
    int16_t key;
  } cases[] = {{0, false, 36}, {0, true, 37},  {23, true, 37},  {9, false, 38}, {9, true, 39}, {15, false, 40},
               {14, true, 43}, {13, false, 44}, {18, false, 18}, {18, true, 18}, {5, false, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(ServicesBase::FormatKeyOf(c.service, c.advanced), c.key) << c.service << " " << c.advanced;
}
