// The consumer enhancement's job object as the wizard drives it: the mapping checks, the job's
// fields, and the update through its operations: a committed run stores its result and gives
// the results page's page count; a run the merge refuses, or one whose matching failed, leaves
// the list as it was and stores nothing.
#include <algorithm>

#include "ConsEnTestSupport.h"
#include "Serv_Consum_En.h"
#include "Serv_Consum_En_Update_Results.h"
#include "ServicesStore.h"

namespace {

// The job with the update table the wizard's matching would have opened, and its match error.
class DrivenJob : public Serv_Consum_En {
 public:
  DrivenJob() : Serv_Consum_En(nullptr) { m_nServiceId = kServiceId; }
  void UseUpdateTable(const std::string& path) {
    m_pUpdateTable = std::make_unique<FileObject>();
    ASSERT_TRUE(m_pUpdateTable->Open(path.c_str()));
  }
  void FailMatching() { SetMatchError(2); }
  // The wizard's loop: each update record onto the list record of the same number.
  void RunUpdate() {
    CreateUpdateProcess();
    for (int32_t r = 0; r < GetUpdateTable()->GetRecordCount(); ++r) {
      ASSERT_TRUE(GetUpdateTable()->ReadRecord(r));
      UpdateNextRecord(r);
    }
  }
};

class ConsumerJob : public updatetest::StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    list = std::make_unique<keytest::ListTable>(ListPath(), consentest::listColumns(), consentest::listRows(3));
    consentest::writeUpdateTable(folder + "/UD00007.DBF", {{{"HOH_AGE", "40"}}, {}, {{"HOH_AGE", "41"}, {"BANKCARD", "Y"}}});
    job.m_pList = &list->list;
    JobRecord record = {};
    record.SERV_TYPE_NO = 14;
    record.JOB_SN = 7;
    ASSERT_TRUE(ServicesStore(&list->list).SaveJobRecord(record));
  }
  void TearDown() override {
    list.reset();
    StoreFolder::TearDown();
  }
  std::string ListPath() const { return folder + "/JOB.DBF"; }

  std::unique_ptr<keytest::ListTable> list;
  DrivenJob job;
};

TEST_F(ConsumerJob, TheInputsPassWhileUnmappedOutputsFailAndAskForAddedFields) {
  keytest::ListTable inputsOnly(folder + "/INPUTS.DBF",
                                {{"FULLNAME", 20}, {"ADDRESS", 30}, {"CITY", 18}, {"STATE", 2}, {"ZIP", 10}},
                                consentest::listRows(2));
  DrivenJob inputs;
  inputs.m_pList = &inputsOnly.list;
  EXPECT_TRUE(inputs.CheckInputFields(0)) << inputs.GetMessage();
  EXPECT_FALSE(inputs.CheckOutputFields());
  EXPECT_NE(std::string(inputs.GetMessage()).find("Hoh Age"), std::string::npos) << inputs.GetMessage();
  EXPECT_TRUE(inputs.CheckUpdateFields());
  // The full list maps every output: nothing to add.
  EXPECT_TRUE(job.CheckOutputFields()) << job.GetMessage();
  EXPECT_FALSE(job.CheckUpdateFields());
}

TEST_F(ConsumerJob, TheJobFieldsNameEachOutputOnceHoweverOftenTheyAreDefined) {
  job.DefineJobFields();
  job.DefineJobFields();
  for (int32_t id : consen::kOutputIds) {
    int times = 0;
    for (int16_t i = 0; i < job.GetEntryCount(); ++i) times += int32_t(job.GetEntry(i).serviceFieldId) == id;
    EXPECT_EQ(times, 1) << id;
  }
}

TEST_F(ConsumerJob, ACommittedUpdateStoresItsResultAndThePagesToPrint) {
  job.UseUpdateTable(folder + "/UD00007.DBF");
  job.RunUpdate();
  job.CloseUpdateProcess();
  ASSERT_TRUE(job.IsUpdateCommitted()) << job.GetMessage();
  job.ShowResultsPage();
  job.LoadResults();
  EXPECT_EQ(job.GetResult().CODED, 2);
  EXPECT_EQ(job.GetResult().T_FINANCE, 1);
  EXPECT_EQ(job.GetResultJobNumber(), 7.0);
  // A results page made twice replaces the first; its page count is the report's print job.
  job.CreateResultsPage();
  job.CreateResultsPage();
  ASSERT_NE(job.GetResultsPage(), nullptr);
  EXPECT_EQ(job.GetResultsPage()->m_nFirstCount, 2);
  EXPECT_EQ(job.m_nDetailPageCount, 2);
  EXPECT_EQ(job.GetListRecordCount(), 3);
  const std::string read = keytest::readWithDbfread(ListPath(), "str(v).strip()", folder + "/r.py", folder + "/r.out");
  EXPECT_NE(read.find("|40|"), std::string::npos) << read;
  EXPECT_NE(read.find("|41|"), std::string::npos) << read;
}

TEST_F(ConsumerJob, AnUpdateTheMergeRefusesOrWhoseMatchingFailedStoresNothing) {
  const struct {
    const char* name;
    bool readOnly;
  } kCases[] = {{"read-only list", true}, {"matching failed", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    DrivenJob run;
    run.m_pList = &list->list;
    run.UseUpdateTable(folder + "/UD00007.DBF");
    const std::string before = updatetest::readFile(ListPath());
    if (c.readOnly) SetFileAttributesA(ListPath().c_str(), FILE_ATTRIBUTE_READONLY);
    run.RunUpdate();
    if (!c.readOnly) run.FailMatching();
    run.CloseUpdateProcess();
    EXPECT_FALSE(run.IsUpdateCommitted());
    EXPECT_NE(std::string(run.GetMessage()), "");
    run.ShowResultsPage();
    if (c.readOnly) SetFileAttributesA(ListPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(updatetest::readFile(ListPath()), before);
    EXPECT_EQ(consentest::storedValue(consentest::storedSection(folder), "PROCESSED"), "") << "no result stored";
  }
}

}  // namespace
