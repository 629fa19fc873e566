// The fill rules of single job-table columns: last lines, full names, suite and mailbox texts,
// an address without a Suite column, and values the job table refuses.
#include "JobStoreTestSupport.h"
#include "KeyTestSupport.h"
#include "ServicesBase.h"

using keytest::Column;
using keytest::ListTable;

namespace {

// Exercises how single job-table columns get their values from one list record. OneColumnService
// turns number and flag pairs into job columns, so a test picks just the columns it compares.
// FillFirstRecord takes such a job from job number to filled record, reads the columns back as
// trimmed text and deletes the table again. Each test registers the fake address parser before it
// builds its job. The last test walks the same steps by hand, because it has to stop before a
// record is appended.
class OneColumnService : public ServicesBase {
 public:
  explicit OneColumnService(std::vector<std::pair<int32_t, uint8_t>> columns)
      : ServicesBase(nullptr), m_columns(std::move(columns)) {}
  void DefineJobFields() override {
    for (const auto& column : m_columns) AddOutputField(column.first, column.second);
  }
  // Column number, then input flag; the order here is the order of the values FillFirstRecord
  // returns.
  std::vector<std::pair<int32_t, uint8_t>> m_columns;
};

class JobFields : public storetest::StoreFolder {
 protected:
  void SetUp() override {
    keytest::ownRegistry();
    storetest::StoreFolder::SetUp();
    CoInitialize(nullptr);
  }
  void TearDown() override {
    CoUninitialize();
    storetest::StoreFolder::TearDown();
  }

  // Fills record 0 of a fresh job table and reads its columns back.
  std::vector<std::string> FillFirstRecord(ServicesBase& job, FileObject& list, int16_t serviceId) {
    job.m_pList = &list;
    job.m_nServiceId = serviceId;
    job.SetJobNumberDraw([](int16_t) { return 471.0; });
    EXPECT_TRUE(job.MakeJobFileNames());
    job.ResetJobFields();
    job.DefineJobFields();
    EXPECT_TRUE(job.CreateJobTable());
    EXPECT_TRUE(list.ReadRecord(0));
    // FillJobField writes into the job table's current record, so the record is appended before
    // the first column is filled.
    EXPECT_TRUE(job.AppendJobRecord());
    for (int16_t i = 0; i < job.GetEntryCount(); ++i) EXPECT_TRUE(job.FillJobField(0, i)) << job.GetMessage();
    std::vector<std::string> values;
    for (int16_t i = 0; i < job.GetEntryCount(); ++i) {
      char value[300] = {};
      job.GetJobTable()->GetField(i, value);
      std::string text = value;
      // Table fields come back padded with blanks. For an all-blank field find_last_not_of gives
      // npos, npos + 1 wraps to 0, and erase(0) leaves the empty string the tests expect.
      text.erase(text.find_last_not_of(' ') + 1);
      values.push_back(text);
    }
    // The draw always answers 471, and a number whose job table lies beside the list is refused,
    // so the next job in this folder needs the file gone.
    job.DeleteJobTable();
    return values;
  }
};

}  // namespace

TEST_F(JobFields, LastLineAndFullNameColumns) {
  keytest::registerFakeParse(false);
  ListTable table(folder + "/LIST.DBF", {{"CT_ST_ZIP", 40}, {"FIRSTNAME", 10}, {"LASTNAME", 10}, {"NAMESUFFIX", 4}},
                  {{"Boston, MA 02134", "ANN", "LEE", "JR"}});
  OneColumnService job({{11, 1}, {5, 0}, {6, 0}, {7, 0}, {48, 0}, {80, 0}});
  EXPECT_EQ(FillFirstRecord(job, table.list, 15),
            (std::vector<std::string>{"", "Boston", "MA", "02134", "ANN LEE JR", "1"}));
  ListTable noSuffix(folder + "/LIST2.DBF", {{"FIRSTNAME", 10}, {"LASTNAME", 10}, {"NAMESUFFIX", 4}},
                     {{"ANN", "LEE", ""}});
  OneColumnService named({{48, 0}});
  EXPECT_EQ(FillFirstRecord(named, noSuffix.list, 15), (std::vector<std::string>{"ANN LEE"}));
}

// In the first case the list's own "PMB 12" gives way to the mailbox parsed from the address: 12
// becomes "APT 12" and "PMB 7" follows it. In the second, "#7" from the PMB field comes out as
// "PMB 7".
TEST_F(JobFields, SuiteAndMailboxTexts) {
  keytest::registerFakeParse(true);
  struct Case {
    const char* address;
    const char* suite;
    const char* pmb;  // nullptr: the list has no PMB field
    const char* line;
    const char* suiteColumn;
  } cases[] = {
      {"40 Elm Ln PMB 7", "PMB 12", nullptr, "40 Elm Ln", "APT 12 PMB 7"},
      {"40 Elm Ln", "", "#7", "40 Elm Ln", "PMB 7"},
      {"123 Main St Apt 4", "", nullptr, "123 Main St", "Apt 4"},
      {"PO Box 12", "", nullptr, "PO Box 12", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    std::vector<Column> columns = {{"ADDRESS", 40}, {"SUITE", 12}};
    std::vector<std::string> row = {c.address, c.suite};
    if (c.pmb) {
      columns.push_back({"PMB", 8});
      row.push_back(c.pmb);
    }
    // The loop variable must stay a reference: its distance from the array start gives the index,
    // so the lists are S0.DBF to S3.DBF.
    std::string path = folder + "/S" + std::to_string(&c - cases) + ".DBF";
    ListTable table(path, columns, {row});
    OneColumnService job({{1, 1}, {3, 1}});
    EXPECT_EQ(FillFirstRecord(job, table.list, 9), (std::vector<std::string>{c.line, c.suiteColumn}));
  }
}

TEST_F(JobFields, WithoutASuiteColumnTheSuiteStaysOnTheAddressLine) {
  keytest::registerFakeParse(true);
  ListTable table(folder + "/LIST.DBF", {{"ADDRESS", 40}}, {{"123 Main St Apt 4"}});
  OneColumnService job({{1, 1}});
  EXPECT_EQ(FillFirstRecord(job, table.list, 9), (std::vector<std::string>{"123 Main St Apt 4"}));
}

TEST_F(JobFields, AValueTheJobTableRefusesIsReported) {
  keytest::registerFakeParse(false);
  ListTable table(folder + "/LIST.DBF", {{"ADDRESS", 20}}, {{"1 A St"}});
  OneColumnService job({{1, 1}});
  job.m_pList = &table.list;
  job.m_nServiceId = 15;
  job.SetJobNumberDraw([](int16_t) { return 471.0; });
  ASSERT_TRUE(job.MakeJobFileNames());
  job.ResetJobFields();
  job.DefineJobFields();
  ASSERT_TRUE(job.CreateJobTable());
  ASSERT_TRUE(table.list.ReadRecord(0));
  // No record appended: the table has no current record to take the value.
  EXPECT_FALSE(job.FillJobField(0, 0));
  EXPECT_NE(std::string(job.GetMessage()).find("Address"), std::string::npos) << job.GetMessage();
  EXPECT_FALSE(job.FillJobField(0, 5)) << "no such column";
  // Unlike DeleteJobTable, a reset lets go of the table object but leaves its file on disk.
  job.ResetJobFields();
  EXPECT_EQ(job.GetJobTable(), nullptr) << "the earlier table is released";
  EXPECT_TRUE(UtilityObject::FileExists(job.GetJobRecord().DB_FNAME)) << "and its file kept";
}
