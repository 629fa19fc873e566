// The update field writer's writes into the list: the corrected address with its suite,
// mailbox and ZIP rules, casing, phone formats, the copied result groups and return codes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UpdateFieldWriter.h"
#include "UpdateTestSupport.h"

using keytest::Column;
using keytest::ListTable;
using updatetest::valueOf;

namespace {

enum : int32_t {
  kCompany = 0, kAddress = 1, kSuite = 3, kMailbox = 4, kCity = 5, kState = 6, kZip = 7, kRoute = 8,
  kPlus4 = 9, kDeliveryPoint = 10, kLastLine = 11, kUrban = 12, kLacs = 13, kAddressError = 14,
  kPhone = 43, kFullName = 48, kMoveType = 52, kDelivery = 57, kMailScore = 62,
};

const std::vector<Column> kReturnedColumns = {{"ADDRESS", 40}, {"SUITE", 20}, {"PMB", 20}, {"URBAN", 20},
                                              {"CITY", 20},    {"STATE", 2},  {"ZIP", 10}, {"PLUS4", 4}};

struct AddressCase {
  const char* what;
  std::vector<Column> listColumns;
  std::vector<std::string> returned;  // in kReturnedColumns' order
  int16_t cityStateZipMode;
  int16_t zipMode;
  bool written;
  std::map<int32_t, std::string> changed;  // every other list field keeps "x"
};

class UpdateWriter : public updatetest::StoreFolder {
 protected:
  std::unique_ptr<ListTable> MakeList(const std::vector<Column>& columns, const std::string& name = "LIST") {
    std::vector<std::string> row(columns.size(), "x");
    return std::make_unique<ListTable>(folder + "/" + name + ".DBF", columns, std::vector<std::vector<std::string>>{row});
  }
  std::unique_ptr<ListTable> MakeUpdate(const std::vector<Column>& columns, const std::vector<std::string>& row) {
    auto update = std::make_unique<ListTable>(folder + "/UD.DBF", columns, std::vector<std::vector<std::string>>{row});
    EXPECT_TRUE(update->list.ReadRecord(0));
    return update;
  }
};

TEST_F(UpdateWriter, AddressSuiteMailboxAndZipRules) {
  const std::vector<Column> separate = {{"ADDRESS", 40}, {"SUITE", 10}, {"PMB", 10}, {"CITY", 20},
                                        {"STATE", 2},    {"ZIP", 10},   {"PLUS4", 4}, {"ADDERR", 1}};
  const std::vector<std::string> suiteAndMailbox = {"123 Main St", "STE 200 PMB 14", "", "", "Boston", "MA", "02134", "1234"};
  const std::vector<std::string> plain = {"123 Main St", "", "", "", "Boston", "MA", "02134", "1234"};
  AddressCase cases[] = {
      {"suite and mailbox apart", separate, suiteAndMailbox, 3, 2, true,
       {{kAddress, "123 Main St"}, {kSuite, "STE 200"}, {kMailbox, "PMB 14"}, {kCity, "Boston"}, {kState, "MA"},
        {kZip, "02134"}, {kPlus4, "1234"}}},
      {"neither mapped: both on the address line",
       {{"ADDRESS", 40}, {"CITY", 20}, {"STATE", 2}, {"ZIP", 10}, {"ADDERR", 1}}, suiteAndMailbox, 3, 1, true,
       {{kAddress, "123 Main St STE 200 PMB 14"}, {kCity, "Boston"}, {kState, "MA"}, {kZip, "02134-1234"}}},
      {"neither mapped, address too narrow",
       {{"ADDRESS", 20}, {"CITY", 20}, {"STATE", 2}, {"ZIP", 10}, {"ADDERR", 1}}, suiteAndMailbox, 3, 1, false,
       {{kAddressError, "L"}}},
      {"nine-character ZIP takes the digits without hyphen",
       {{"ADDRESS", 40}, {"CITY", 20}, {"STATE", 2}, {"ZIP", 9}, {"ADDERR", 1}}, plain, 3, 1, true,
       {{kAddress, "123 Main St"}, {kCity, "Boston"}, {kState, "MA"}, {kZip, "021341234"}}},
      {"five-character ZIP cannot take the joined ZIP",
       {{"ADDRESS", 40}, {"CITY", 20}, {"STATE", 2}, {"ZIP", 5}, {"ADDERR", 1}}, plain, 3, 1, false,
       {{kAddressError, "L"}}},
      {"combined last line", {{"ADDRESS", 40}, {"CT_ST_ZIP", 30}, {"ADDERR", 1}}, plain, 1, 0, true,
       {{kAddress, "123 Main St"}, {kLastLine, "Boston, MA 02134"}}},
      {"combined last line too narrow", {{"ADDRESS", 40}, {"CT_ST_ZIP", 12}, {"ADDERR", 1}}, plain, 1, 0, false,
       {{kAddressError, "L"}}},
      {"urbanization and mailbox of a failing record stay unwritten",
       {{"ADDRESS", 8}, {"SUITE", 10}, {"PMB", 10}, {"URBAN", 20}, {"CITY", 20}, {"STATE", 2}, {"ZIP", 10}, {"ADDERR", 1}},
       {"123 Main St", "STE 200", "PMB 9", "Urb Las Gladiolas", "Boston", "MA", "02134", ""}, 3, 2, false,
       {{kAddressError, "L"}}},
      {"suite too wide for its field",
       {{"ADDRESS", 40}, {"SUITE", 4}, {"CITY", 20}, {"STATE", 2}, {"ZIP", 10}, {"ADDERR", 1}},
       {"123 Main St", "APT 12345", "", "", "Boston", "MA", "02134", ""}, 3, 2, false, {{kAddressError, "L"}}},
  };
  for (const AddressCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto list = MakeList(c.listColumns);
    auto update = MakeUpdate(kReturnedColumns, c.returned);
    ASSERT_TRUE(list->list.ReadRecord(0));
    UpdateFieldWriter writer(&list->list, &update->list);
    EXPECT_EQ(writer.WriteAddress(c.cityStateZipMode, c.zipMode), c.written);
    EXPECT_EQ(writer.IsRecordFailed(), !c.written);
    ASSERT_TRUE(list->list.Close());
    ASSERT_TRUE(list->list.Open((folder + "/LIST.DBF").c_str()));
    list->list.SetFieldList(&list->fieldList);
    list->list.BuildFieldMap();
    ASSERT_TRUE(list->list.ReadRecord(0));
    for (const Column& column : c.listColumns) {
      int32_t id = ServiceFieldNames::FindFieldName(column.name);
      auto expected = c.changed.find(id);
      EXPECT_EQ(valueOf(list->list, id), expected == c.changed.end() ? "x" : expected->second) << column.name;
    }
  }
}

// A refused record notes, for each of its values too long for the list, the length it needed;
// over several records the largest stays and each refused record counts once.
TEST_F(UpdateWriter, ARefusedAddressNotesTheLengthsItNeeded) {
  const std::vector<std::string> suiteAndMailbox = {"123 Main St", "STE 200 PMB 14", "", "", "Boston", "MA", "02134", "1234"};
  const std::vector<std::string> plain = {"123 Main St", "", "", "", "Boston", "MA", "02134", "1234"};
  struct Case {
    const char* what;
    std::vector<Column> listColumns;
    std::vector<std::string> returned;
    int16_t cityStateZipMode, zipMode;
    FieldSizeRecord expected;  // count, flag, unused, Address, City, State, Zip, CityStateZip, Suite
  } cases[] = {
      {"address with its suite and mailbox", {{"ADDRESS", 20}, {"CITY", 20}, {"STATE", 2}, {"ZIP", 10}, {"ADDERR", 1}},
       suiteAndMailbox, 3, 1, {1, 1, 0, 26, 0, 0, 0, 0, 0}},
      {"combined last line", {{"ADDRESS", 40}, {"CT_ST_ZIP", 12}, {"ADDERR", 1}}, plain, 1, 0,
       {1, 1, 0, 0, 0, 0, 0, 16, 0}},
      {"city, state and joined ZIP", {{"ADDRESS", 40}, {"CITY", 4}, {"STATE", 1}, {"ZIP", 5}, {"ADDERR", 1}}, plain, 3, 1,
       {1, 1, 0, 0, 6, 2, 9, 0, 0}},
      {"suite", {{"ADDRESS", 40}, {"SUITE", 4}, {"CITY", 20}, {"STATE", 2}, {"ZIP", 10}, {"ADDERR", 1}},
       {"123 Main St", "APT 12345", "", "", "Boston", "MA", "02134", ""}, 3, 2, {1, 1, 0, 0, 0, 0, 0, 0, 9}},
      {"a record that fits notes nothing", {{"ADDRESS", 40}, {"CT_ST_ZIP", 30}, {"ADDERR", 1}}, plain, 1, 0,
       {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  auto same = [](const FieldSizeRecord& a, const FieldSizeRecord& b) {
    return a.count == b.count && a.flag == b.flag && a.Address == b.Address && a.City == b.City &&
           a.State == b.State && a.Zip == b.Zip && a.CityStateZip == b.CityStateZip && a.Suite == b.Suite;
  };
  auto describe = [](const FieldSizeRecord& r) {
    return std::to_string(r.count) + " " + std::to_string(r.flag) + " A" + std::to_string(r.Address) + " C" +
           std::to_string(r.City) + " S" + std::to_string(r.State) + " Z" + std::to_string(r.Zip) + " CSZ" +
           std::to_string(r.CityStateZip) + " Su" + std::to_string(r.Suite);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto list = MakeList(c.listColumns);
    auto update = MakeUpdate(kReturnedColumns, c.returned);
    ASSERT_TRUE(list->list.ReadRecord(0));
    UpdateFieldWriter writer(&list->list, &update->list);
    writer.WriteAddress(c.cityStateZipMode, c.zipMode);
    EXPECT_TRUE(same(writer.GetFieldSizeRecord(), c.expected)) << describe(writer.GetFieldSizeRecord());
  }

  auto list = MakeList({{"ADDRESS", 12}, {"CITY", 20}, {"STATE", 2}, {"ZIP", 10}, {"ADDERR", 1}});
  ListTable update(folder + "/UD2.DBF", kReturnedColumns,
                   {{"1 Long Street Name", "", "", "", "Boston", "MA", "02134", ""},
                    {"123 Main St", "", "", "", "Boston", "MA", "02134", ""},
                    {"10 Longer Street Name", "", "", "", "Boston", "MA", "02134", ""}});
  ASSERT_TRUE(list->list.ReadRecord(0));
  UpdateFieldWriter writer(&list->list, &update.list);
  for (int32_t r = 0; r < 3; ++r) {
    ASSERT_TRUE(update.list.ReadRecord(r));
    EXPECT_EQ(writer.WriteAddress(3, 1), r == 1) << r;
  }
  EXPECT_TRUE(same(writer.GetFieldSizeRecord(), {2, 1, 0, 21, 0, 0, 0, 0, 0})) << describe(writer.GetFieldSizeRecord());
  writer.ResetFieldSizeRecord();
  EXPECT_TRUE(same(writer.GetFieldSizeRecord(), {})) << describe(writer.GetFieldSizeRecord());
}

TEST_F(UpdateWriter, AReturnedRecordWithoutAddressPartsWritesNothing) {
  auto list = MakeList({{"ADDRESS", 40}, {"CITY", 20}, {"STATE", 2}, {"ZIP", 10}, {"ADDERR", 1}});
  auto update = MakeUpdate(kReturnedColumns, {"123 Main St", "", "", "", "Boston", "MA", "", ""});
  ASSERT_TRUE(list->list.ReadRecord(0));
  UpdateFieldWriter writer(&list->list, &update->list);
  EXPECT_FALSE(writer.WriteAddress(3, 1));
  EXPECT_FALSE(writer.IsRecordFailed());
  EXPECT_EQ(valueOf(list->list, kAddress), "x");
  EXPECT_EQ(valueOf(list->list, kAddressError), "x");
}

TEST_F(UpdateWriter, CasedWritesTrimAndNeverWriteBlanks) {
  auto list = MakeList({{"ADDRESS", 20}, {"CITY", 20}});
  ASSERT_TRUE(list->list.ReadRecord(0));
  for (int16_t casing : {0, 2}) {
    SaveOptions(list->list, casing, 0);
    UpdateFieldWriter writer(&list->list, nullptr);
    EXPECT_TRUE(writer.ApplyCase(kAddress, "  main st "));
    EXPECT_EQ(valueOf(list->list, kAddress), casing == 2 ? "MAIN ST" : "main st");
    EXPECT_FALSE(writer.ApplyCase(kCity, "   "));
    EXPECT_EQ(valueOf(list->list, kCity), "x");
    EXPECT_FALSE(writer.WriteField(kCity, "a city name far too long")) << "too long for the field";
    EXPECT_EQ(valueOf(list->list, kCity), "x");
    EXPECT_FALSE(writer.WriteField(kZip, "02134")) << "not mapped";
  }
}

// A guarded merge's copy has no job store: a writer made for the list and turned to the copy
// writes there with the list's options, and leaves the list as it was.
TEST_F(UpdateWriter, AWriterTurnedToACopyKeepsTheListsOptions) {
  auto list = MakeList({{"ADDRESS", 20}});
  auto copy = MakeList({{"ADDRESS", 20}}, "LIST~UPD");
  ASSERT_TRUE(list->list.ReadRecord(0));
  ASSERT_TRUE(copy->list.ReadRecord(0));
  SaveOptions(list->list, 2, 0);
  struct Case {
    const char* what;
    bool madeForTheList;
    const char* written;
  } cases[] = {{"made for the list, turned to the copy", true, "MAIN ST"},
               {"made for the copy: no options of its own", false, "main st"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UpdateFieldWriter writer(c.madeForTheList ? &list->list : &copy->list, nullptr);
    writer.SetTarget(&copy->list);
    EXPECT_TRUE(writer.ApplyCase(kAddress, "main st"));
    EXPECT_EQ(valueOf(copy->list, kAddress), c.written);
    EXPECT_EQ(valueOf(list->list, kAddress), "x");
  }
}

TEST_F(UpdateWriter, PhoneFormatsAndStatuses) {
  struct Case {
    int16_t format;
    const char* mask;
    const char* text;
    int32_t width;
    const char* stored;  // null: not written
    char status;
  } cases[] = {
      {2, "", "1-555-867-5309 12", 24, "(555) 867-5309 x12    ", 0},
      {1, "", "867-5309", 24, "()867-5309", 0},
      {3, "", "(555) 867 5309", 24, "555-867-5309", 0},
      {4, "", "5558675309", 24, "555/867-5309", 0},
      {5, "", "5558675309", 24, "555 867-5309", 0},
      {6, "", "5558675309", 24, "555 867 5309", 0},
      {0, "", "555.867.5309", 24, "555.867.5309", 0},
      {7, "(###) ###-####", "555 867 5309", 24, "(555) 867-5309", 0},
      {7, "###-###-#### ext ##", "555 867 5309 1", 24, "555-867-5309 ext 1 ", 0},
      {7, "###.###.####", "555 867 5309 123", 24, "555.867.5309", 0},
      {7, "(###) ###-####", "867-5309", 24, "867-5309", 0},
      {2, "", "0555", 24, nullptr, 'P'},
      {2, "", "555 867 5309", 10, nullptr, 'L'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto list = MakeList({{"PHONE", c.width}});
    ASSERT_TRUE(list->list.ReadRecord(0));
    SaveOptions(list->list, 0, c.format, c.mask);
    UpdateFieldWriter writer(&list->list, nullptr);
    EXPECT_EQ(writer.WritePhone(kPhone, c.text), c.stored != nullptr);
    EXPECT_EQ(writer.GetPhoneStatus(), c.status);
    std::string expected = c.stored ? c.stored : "x";
    expected.erase(expected.find_last_not_of(' ') + 1);
    EXPECT_EQ(valueOf(list->list, kPhone), expected);
  }
}

TEST_F(UpdateWriter, CarrierDeliveryMailScoreAndNameGroups) {
  auto list = MakeList({{"LACS", 1}, {"ADDERR", 2}, {"DPBC", 2}, {"CRRT", 4}, {"DEL_DROP", 1}, {"MAILSCORE", 2},
                        {"COMPANY", 20}, {"FULLNAME", 20}});
  ASSERT_TRUE(list->list.ReadRecord(0));
  ASSERT_TRUE(list->list.PutMappedField(kCompany, "acme ltd"));
  ASSERT_TRUE(list->list.PutMappedField(kFullName, "  "));
  SaveOptions(list->list, 2, 0);
  struct Case {
    const char* moveType;
    const char* addressError;
    const char* expected;
  } cases[] = {{"", "E1", "E1"}, {"X", "E2", "E2"}, {"X", "", ""}, {"I", "E3", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moveType);
    auto update = MakeUpdate({{"LACS", 1}, {"ADDERR", 2}, {"MOVETYPE", 1}, {"DPBC", 3}, {"CRRT", 4}},
                             {"L", c.addressError, c.moveType, "123", "c001"});
    UpdateFieldWriter writer(&list->list, &update->list);
    writer.CopyCarrierFields();
    EXPECT_EQ(valueOf(list->list, kAddressError), c.expected);
    EXPECT_EQ(valueOf(list->list, kLacs), "L");
    EXPECT_EQ(valueOf(list->list, kDeliveryPoint), "12") << "DPBC is cut to its field";
    EXPECT_EQ(valueOf(list->list, kRoute), "C001");
    list->list.Close();
    update.reset();
    list->list.Open((folder + "/LIST.DBF").c_str());
    list->list.SetFieldList(&list->fieldList);
    list->list.BuildFieldMap();
    ASSERT_TRUE(list->list.ReadRecord(0));
  }
  auto update = MakeUpdate({{"DEL_DROP", 1}, {"MAILSCORE", 2}}, {"Y", "07"});
  UpdateFieldWriter writer(&list->list, &update->list);
  writer.CopyDeliveryFields();
  EXPECT_EQ(writer.CopyMailScore(), 7);
  EXPECT_TRUE(writer.UppercaseNames());
  EXPECT_EQ(valueOf(list->list, kDelivery), "Y");
  EXPECT_EQ(valueOf(list->list, kMailScore), "07");
  EXPECT_EQ(valueOf(list->list, kCompany), "ACME LTD");
  EXPECT_EQ(valueOf(list->list, kFullName), "");
}

TEST(ReturnCodes, ClassesByFirstLetter) {
  struct Case {
    const char* code;
    int16_t codeClass;
  } cases[] = {{"A", 1}, {"H1", 1}, {"I", 2}, {"M", 2}, {"Q", 2}, {"X", 2}, {"R", 0}, {"Z", 0}, {"", 0}, {"a", 0}};
  for (const Case& c : cases) {
    int16_t codeClass = -1;
    UpdateFieldWriter::ClassifyReturnCode(c.code, codeClass);
    EXPECT_EQ(codeClass, c.codeClass) << c.code;
  }
}

}  // namespace
