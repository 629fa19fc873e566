// The service identifier table and the factories, over fake job classes registered by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceFactory.h"

namespace {

// These names are the keys the factories look a maker up by. SetUp registers one fake maker per
// name and TearDown removes the same list, so a class the factory can return has to be listed here
// or its case gets a null job.
const char* const kJobClasses[] = {"Serv_NCOA",    "Serv_Bus_PhApp", "Serv_Res_PhApp", "Serv_DSF",
                                   "Serv_AddrApp", "Serv_BusSic",    "Serv_Consum_En", "Serv_CASS_Data_App",
                                   "Serv_DupChk",  "Serv_PhoneChk"};

// Points at the running test's event list and is null otherwise, when the hooks and the destructor
// record nothing. It must be cleared before that list goes away, because a job destroyed later
// would still write through it.
std::vector<std::string>* g_events = nullptr;

// A fake service that names its class and records the hooks the results mode calls.
class FakeJob : public ServicesBase {
 public:
  FakeJob(CWnd* owner, std::string cls) : ServicesBase(owner), className(std::move(cls)) {}
  // The tilde marks a destruction, so it can be told from the hook names in the same list.
  ~FakeJob() override {
    if (g_events) g_events->push_back("~" + className);
  }
  void LoadJobRecord() override {
    m_JobRecord = {};
    // With the flag stored as 1 for every fake job, a 0 in m_bWalkSequence after results mode
    // comes from the service number and not from the record.
    m_JobRecord.WALKSEQ = 1;  // the job's own stored record
    if (g_events) g_events->push_back("LoadJobRecord");
  }
  void LoadResults() override {
    if (g_events) g_events->push_back("LoadResults");
  }
  void CreateResultsPage() override {
    if (g_events) g_events->push_back("CreateResultsPage");
  }
  std::string className;
};

class Factory : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events = &events;
    for (const char* cls : kJobClasses) {
      std::string name = cls;
      // The maker captures the name by value because it is called long after this loop's string is
      // gone.
      ServicesBase::RegisterMaker(name, [name](CWnd* owner) { return std::make_unique<FakeJob>(owner, name); });
    }
  }
  void TearDown() override {
    // The makers are registered with ServicesBase and not with the fixture, so they would outlive
    // the test if left in place. One test removes a name itself, so removing a name twice has to
    // be harmless.
    for (const char* cls : kJobClasses) ServicesBase::UnregisterMaker(cls);
    g_events = nullptr;
  }
  std::vector<std::string> events;
};

// The cast holds only because every maker registered in this file builds a FakeJob. A null job
// gives "(none)", so a comparison reports it instead of crashing.
std::string ClassOf(const std::unique_ptr<ServicesBase>& job) {
  return job ? static_cast<FakeJob*>(job.get())->className : std::string("(none)");
}

}  // namespace

// The requested number picks the group, and in groups with levels the chosen level picks class and
// identifier: 9 with level 15 gives Serv_CASS_Data_App and 15. Requests 12, 13 and 14 have no
// level to choose and keep their own number, and 24 and -1 keep theirs although level 3 is stored.
TEST_F(Factory, RequestedGroupAndChosenLevelGiveClassIdAndHelpTopic) {
  struct Case {
    int16_t requested;
    int16_t level;  // stored in the group's level field
    const char* jobClass;
    int16_t serviceId;
    const char* helpGroup;
  } cases[] = {
      {0, 23, "Serv_NCOA", 23, "Serv_Group1"},         {0, 2, "Serv_NCOA", 2, "Serv_Group1"},
      {5, 4, "Serv_NCOA", 4, "Serv_Group3"},           {5, 6, "Serv_Res_PhApp", 6, "Serv_Group3"},
      {5, 8, "Serv_Bus_PhApp", 8, "Serv_Group3"},      {9, 15, "Serv_CASS_Data_App", 15, "Serv_Group2"},
      {9, 9, "Serv_DSF", 9, "Serv_Group2"},            {9, 11, "Serv_NCOA", 11, "Serv_Group2"},
      {12, 0, "Serv_AddrApp", 12, "Serv_Group4"},      {13, 0, "Serv_BusSic", 13, "Serv_Group5"},
      {14, 0, "Serv_Consum_En", 14, "Serv_Group6"},    {17, 16, "Serv_DupChk", 16, "Serv_Group7"},
      {17, 17, "Serv_DupChk", 17, "Serv_Group7"},      {21, 21, "Serv_PhoneChk", 21, "Serv_Group8"},
      {24, 3, "Serv_NCOA", 24, "Serv_Group1"},         {-1, 3, "Serv_NCOA", -1, "Serv_Group1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.requested << "/" << c.level);
    ServiceSelection selection = {};
    // The same level goes into all five group fields, so a case need not say which field its group
    // reads.
    selection.NCOA_OPT = selection.PHAPP_OPT = selection.AC_OPT = selection.DUP_OPT = selection.PHCHK_OPT =
        c.level;
    // The view's record stays zero, so a walk flag of 1 can come only from the options selection.
    // It shows for identifiers 9 to 11 only: request 9 with level 15 ends with 0.
    selection.WALKSEQ = 1;
    JobRecord viewRecord = {};
    std::unique_ptr<ServicesBase> job = ServiceFactory::CreateServiceObject(c.requested, nullptr, &selection, viewRecord);
    ASSERT_TRUE(job);
    EXPECT_EQ(ClassOf(job), c.jobClass);
    EXPECT_EQ(job->m_nServiceId, c.serviceId);
    EXPECT_EQ(job->m_nAdvancedFormat, 0);
    EXPECT_EQ(job->m_bWalkSequence, (c.serviceId >= 9 && c.serviceId <= 11) ? 1 : 0);
    EXPECT_STREQ(ServiceFactory::HelpTopic(0, job->m_nServiceId, true, c.requested), c.helpGroup);
  }
}

TEST_F(Factory, WithoutAnOptionsPageTheWalkSequenceComesFromTheJobRecord) {
  JobRecord record = {};
  record.WALKSEQ = 1;
  auto job = ServiceFactory::CreateServiceObject(10, nullptr, nullptr, record);
  ASSERT_TRUE(job);
  EXPECT_EQ(ClassOf(job), "Serv_NCOA");
  EXPECT_EQ(job->m_bWalkSequence, 1);
  auto other = ServiceFactory::CreateServiceObject(12, nullptr, nullptr, record);
  EXPECT_EQ(other->m_bWalkSequence, 0);
  // The class is known but nothing can build it, so the factory returns null.
  ServicesBase::UnregisterMaker("Serv_DupChk");
  EXPECT_FALSE(ServiceFactory::CreateServiceObject(16, nullptr, nullptr, record)) << "no maker registered";
}

// The page goes in as 7 and is changed in place. Services 9, 0 and 23 move it to 13, while 24 and
// -1 leave the 7, which shows that it was not touched.
TEST_F(Factory, ResultsModeLoadsTheJobsOwnRecordAndMovesToPage13ForServices) {
  struct Case {
    int16_t requested;
    int16_t pageAfter;
    uint8_t walk;
  } cases[] = {{9, 13, 1}, {0, 13, 0}, {23, 13, 0}, {24, 7, 0}, {-1, 7, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requested);
    // The previous pass's job was destroyed at the end of that pass and left its tilde entry here.
    events.clear();
    int16_t page = 7;
    auto job = ServiceFactory::ShowResultsMode(c.requested, nullptr, nullptr, page);
    ASSERT_TRUE(job);
    EXPECT_EQ(page, c.pageAfter);
    EXPECT_EQ(job->m_nServiceId, c.requested);
    EXPECT_EQ(job->m_bWalkSequence, c.walk);
    // The record has to be loaded before the results, and the results before the page that shows
    // them. Comparing the whole list also catches a hook called twice.
    EXPECT_EQ(events, (std::vector<std::string>{"LoadJobRecord", "LoadResults", "CreateResultsPage"}));
  }
}

TEST(ServiceIdentifiers, HelpTopicsAndProperties) {
  struct Topic {
    int16_t page;
    const char* topic;
  } topics[] = {{1, "ContactInfo"}, {2, "PaymentMethod"}, {3, "FormatDBase"}, {4, ""},     {5, "SubmitFile"},
                {7, "RetrieveUDFile"}, {8, "FormatOpt"}, {13, "Results"},  {14, "AddFld"}, {15, ""},
                {16, "OrdForm"},    {17, "AckForm"}};
  for (const Topic& t : topics) EXPECT_STREQ(ServiceFactory::HelpTopic(t.page, 5, true, 5), t.topic) << t.page;
  // Before a level is chosen, page 0 shows the requested group's help.
  EXPECT_STREQ(ServiceFactory::HelpTopic(0, 0, false, 17), "Serv_Group7");

  EXPECT_STREQ(ServiceFactory::OptionsPageOf(22), "");
  EXPECT_STREQ(ServiceFactory::OptionsPageOf(9), "Serv_DSF_Opt");
  EXPECT_STREQ(ServiceFactory::OptionsPageOf(3), "Serv_NCOA_Opt");
  // The range runs past both ends of the known identifiers. The two sets differ: 22 has an HTML
  // summary without being a change of address.
  for (int16_t id = -1; id <= 34; ++id) {
    bool coa = (id >= 0 && id <= 4) || (id >= 9 && id <= 11) || id == 23;
    EXPECT_EQ(ServiceFactory::IsChangeOfAddress(id), coa) << id;
    EXPECT_EQ(ServiceFactory::HasHtmlSummary(id), id == 0 || id == 4 || id == 22 || id == 23) << id;
  }
  // The limits are exclusive: service 6 shows the note at 100001, service 7 does not at exactly
  // 300000, and service 8 does at 300001. Service 9 shows none even at 900000.
  EXPECT_FALSE(ServiceFactory::ShowsPricingNote(4, 100000));
  EXPECT_TRUE(ServiceFactory::ShowsPricingNote(6, 100001));
  EXPECT_FALSE(ServiceFactory::ShowsPricingNote(7, 300000));
  EXPECT_TRUE(ServiceFactory::ShowsPricingNote(8, 300001));
  EXPECT_FALSE(ServiceFactory::ShowsPricingNote(9, 900000));
}

TEST(ServicesBase, ANewJobAndItsDestructionOrder) {
  std::vector<std::string> events;
  g_events = &events;
  {
    // The inner scope destroys the job while g_events is still set; otherwise its destruction
    // would not be recorded.
    std::unique_ptr<ServicesBase> job = std::make_unique<FakeJob>(nullptr, "Serv_NCOA");
    EXPECT_EQ(job->GetSuiteEntryIndex(), -1);
    EXPECT_EQ(job->m_bPrintDetailedReport, 1);
    EXPECT_EQ(job->m_bCopyArmed, 1);
    EXPECT_EQ(job->m_bDoNotCallExempt, 0);
    EXPECT_EQ(job->m_nDetailPageCount, 0);
    EXPECT_TRUE(job->CheckUpdateOptions());
    EXPECT_FALSE(job->CheckInputFields(0));
    EXPECT_EQ(job->GetResultJobNumber(), 0.0);
    // A message longer than 1000 characters is cut to 1000.
    std::string longText(1500, 'm');
    job->SetMessage(longText.c_str());
    EXPECT_EQ(std::string(job->GetMessage()).size(), 1000u);
  }
  g_events = nullptr;
  EXPECT_EQ(events, (std::vector<std::string>{"~Serv_NCOA"}));
}

TEST(ServicesBase, CollectFieldsToAddKeepsTheCheckedItemsInOrder) {
  FakeJob job(nullptr, "Serv_NCOA");
  // -1 means that nothing has been collected yet, and a call that finds no checked item leaves it
  // so.
  EXPECT_EQ(job.GetFieldsToAddCount(), -1);
  std::vector<AddFieldItem> items(40);
  // Each identifier equals its index, so a collected entry tells which item it came from.
  for (size_t i = 0; i < items.size(); ++i) items[i].serviceFieldId = int32_t(i);
  EXPECT_FALSE(job.CollectFieldsToAdd(items.data(), 39));
  EXPECT_EQ(job.GetFieldsToAddCount(), -1);
  items[3].checked = items[7].checked = items[12].checked = 1;
  // The second argument is the last index, not a count. With 10, items 3 and 7 are kept and the
  // checked item 12 is passed over, so entry 1 is item 7.
  EXPECT_TRUE(job.CollectFieldsToAdd(items.data(), 10)) << "items after the last index are not looked at";
  EXPECT_EQ(job.GetFieldsToAddCount(), 2);
  EXPECT_EQ(job.GetFieldToAdd(1).serviceFieldId, 7);
  for (AddFieldItem& item : items) item.checked = 1;
  // All 40 items are checked; the first 30 fill the table and the call still succeeds.
  EXPECT_TRUE(job.CollectFieldsToAdd(items.data(), 39));
  EXPECT_EQ(job.GetFieldsToAddCount(), 30) << "the table holds 30";
  // A last index of -1 stands for an empty list, so the null pointer must not be read.
  EXPECT_FALSE(job.CollectFieldsToAdd(nullptr, -1));
}
