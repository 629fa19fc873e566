// The guarded merge under a small update process of the update-process base: it writes a phone
// number into each matched list record and stores a phone append result only after the merge
// is committed. Every failure (a size limit on the copy, an update table cut short, a kill at
// several points, a read-only list, a link where the copy goes, a second process on the list)
// leaves the list's files byte for byte as they were and no result stored, and the next run
// applies cleanly, as dbfread reads it.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FieldDescriptor.h"
#include "FieldList.h"
#include "FileObject.h"
#include "GuardedMerge.h"
#include "../../../listfile/tests/SwapKillTestSupport.h"
#include "KeyTestSupport.h"
#include "ListSwapJournal.h"
#include "ParameterObject.h"
#include "Serv_Update_Proc_Base.h"
#include "ServicesStore.h"
#include "UpdateTestSupport.h"
#include "xBaseObject.h"

using updatetest::readFile;

namespace {

constexpr int32_t kPhone = 43;
constexpr int32_t kFullName = 48;
constexpr int16_t kService = 5;
constexpr int kRecords = 20;

// A dBase list NAME (30), PHONE (12) and, with memos, NOTES, with its settings file and map.
class PhoneList {
 public:
  PhoneList(const std::string& tablePath, bool memos) : path(tablePath) {
    std::vector<FieldDescriptor> fields(4);
    strcpy(fields[0].name, "NAME");
    fields[0].type = 'C';
    fields[0].length = 30;
    strcpy(fields[1].name, "PHONE");
    fields[1].type = 'C';
    fields[1].length = 12;
    strcpy(fields[2].name, "NOTES");
    fields[2].type = 'M';
    fields[2].length = 10;
    {
      FileObject table;
      EXPECT_TRUE(table.Create(path.c_str(), fields.data(), memos ? 3 : 2, memos ? 3 : 1));
      for (int r = 0; r < kRecords; ++r) {
        EXPECT_TRUE(table.AppendBlankRecord());
        EXPECT_TRUE(table.PutField(0, ("Member " + std::to_string(r)).c_str()));
        if (memos) {
          EXPECT_TRUE(dynamic_cast<xBaseObject*>(table.GetFormat())->PutMemoText(2, "note " + std::to_string(r)));
        }
      }
      EXPECT_TRUE(table.Close());
    }
    EXPECT_TRUE(parameters.Create(path.c_str()));
    fieldList.AddField(kFullName, "FULLNAME", 1, 30, -1, 0);
    fieldList.AddField(kPhone, "PHONE", 7, 12, -1, 0);
    fieldList.SetMapping(kFullName, 0, 30);
    fieldList.SetMapping(kPhone, 30, 12);
  }
  ~PhoneList() {
    if (list) list->Close();
    parameters.Close();
  }
  // Opens the list as the program does (a dead run's journal is ended first).
  FileObject& Open() {
    list = std::make_unique<FileObject>(&parameters, nullptr);
    EXPECT_TRUE(list->Open(path.c_str()));
    list->SetFieldList(&fieldList);
    return *list;
  }

  std::string path;
  ParameterObject parameters;
  FieldList fieldList;
  std::unique_ptr<FileObject> list;
};

// The update: record i of the "update table" is matched to list record i and carries a phone;
// an update table cut short fails the read of record `cutAt`.
class PhoneUpdate : public Serv_Update_Proc_Base {
 public:
  explicit PhoneUpdate(FileObject* list) : Serv_Update_Proc_Base(nullptr, list, nullptr), m_list(list), m_merge(list) {}
  int cutAt = -1;
  std::function<void(int32_t)> beforeRecord;  // where a test stops the run

  void Start() override { m_started = m_merge.Begin({kPhone}); }
  void ProcessRecord(int32_t record) override {
    if (!m_started || m_merge.HasFailed()) return;
    if (beforeRecord) beforeRecord(record);
    if (record == cutAt) {
      m_merge.Fail("Can't read data from update file");
      return;
    }
    char phone[16];
    snprintf(phone, sizeof phone, "617-555-%04d", record);
    m_merge.Apply(record, [&](FileObject& copy) { return copy.PutMappedField(kPhone, phone); });
  }
  void Finish() override {
    if (!m_started || !m_merge.Commit()) return;
    PhoneAppendResult result = {};
    result.IN_LIST = m_list->GetRecordCount();
    result.PH_APPEND = m_list->GetRecordCount();
    ServicesStore store(m_list);
    EXPECT_TRUE(store.SavePhoneAppendResult(result, kService));
  }
  // As the wizard drives a process: start, every record, finish.
  bool Run() {
    Start();
    for (int32_t r = 0; r < kRecords && m_started; ++r) ProcessRecord(r);
    Finish();
    return m_merge.IsCommitted();
  }
  GuardedMerge& Merge() { return m_merge; }

 private:
  FileObject* m_list;
  GuardedMerge m_merge;
  bool m_started = false;
};

class GuardedMergeTest : public updatetest::StoreFolder {
 protected:
  std::string Path() const { return folder + "/Members.dbf"; }
  // The list's files and any the run might leave beside them, each with the hash of its bytes.
  std::string FolderImage() {
    std::string image;
    for (const char* name : {"Members.dbf", "Members.dbt", "Members.SWJ", "Members~UPD.dbf", "Members~UPD.dbt",
                             "Members~UPK.dbf", "Members~UPK.dbt"}) {
      const std::string path = folder + "/" + name;
      if (access(path.c_str(), F_OK) == 0)
        image += std::string(name) + " " + std::to_string(std::hash<std::string>()(readFile(path))) + "\n";
    }
    return image;
  }
  // The stored result's phones appended; 0 when no result was stored.
  int32_t StoredPhones(FileObject& list) {
    ServicesStore store(&list);
    if (!store.LoadPhoneAppendResult(kService)) return -1;
    return store.GetPhoneAppendResultBusiness().PH_APPEND;
  }
  std::string Dbfread() {
    return keytest::readWithDbfread(Path(), "str(v)", folder + "/read.py", folder + "/read.out");
  }
  // The next run, in this process, on the list opened afresh: it applies every phone.
  void NextRunAppliesCleanly(PhoneList& members) {
    FileObject& list = members.Open();
    PhoneUpdate update(&list);
    ASSERT_TRUE(update.Run()) << update.Merge().GetMessage();
    EXPECT_EQ(StoredPhones(list), kRecords);
    const std::string read = Dbfread();
    EXPECT_NE(read.find("Member 0|617-555-0000"), std::string::npos) << read;
    EXPECT_NE(read.find("Member 19|617-555-0019"), std::string::npos) << read;
    EXPECT_EQ(access((folder + "/Members~UPD.dbf").c_str(), F_OK), -1) << "the copy is the list now";
    EXPECT_EQ(access((folder + "/Members.SWJ").c_str(), F_OK), -1);
  }
};

struct FailureCase {
  const char* name;
  bool memos;
  int status;  // the child's: 0 not committed, 128 + the signal that killed it
  // In the child: set up the fault and run the update on the opened list.
  std::function<void(PhoneList&, const std::string& folder)> run;
};

void RunAndExit(PhoneList& members, const std::function<void(PhoneUpdate&)>& prepare, bool ignoreSizeSignal,
                rlim_t limit) {
  FileObject& list = members.Open();
  PhoneUpdate update(&list);
  if (prepare) prepare(update);
  if (ignoreSizeSignal) signal(SIGXFSZ, SIG_IGN);
  if (limit) {
    rlimit bytes{limit, limit};
    setrlimit(RLIMIT_FSIZE, &bytes);
  }
  const bool committed = update.Run();
  members.list.reset();
  _exit(committed ? 1 : 0);
}

std::function<void(PhoneUpdate&)> KillAtRecord(int32_t at) {
  return [at](PhoneUpdate& update) {
    update.beforeRecord = [at](int32_t record) {
      if (record == at) raise(SIGKILL);
    };
  };
}

std::function<void(PhoneUpdate&)> KillBeforeSwapStep(size_t at) {
  return [at](PhoneUpdate&) {
    ListSwapJournal::SetStepHook([at](const std::string&, size_t step) {
      if (step == at) raise(SIGKILL);
    });
  };
}

TEST_F(GuardedMergeTest, EveryFailureLeavesTheListAsItWasAndTheNextRunApplies) {
  swapkill::Warnings warnings;
  const FailureCase cases[] = {
      {"a size limit on the copy (the write refused)", false, 0,
       [](PhoneList& m, const std::string&) { RunAndExit(m, nullptr, true, 600); }},
      {"a size limit on the copy with memos", true, 0,
       [](PhoneList& m, const std::string&) { RunAndExit(m, nullptr, true, 700); }},
      {"a size limit that kills the process", false, 128 + SIGXFSZ,
       [](PhoneList& m, const std::string&) { RunAndExit(m, nullptr, false, 600); }},
      {"an update table cut short", false, 0,
       [](PhoneList& m, const std::string&) { RunAndExit(m, [](PhoneUpdate& u) { u.cutAt = 12; }, false, 0); }},
      {"killed at the first record", false, 128 + SIGKILL,
       [](PhoneList& m, const std::string&) { RunAndExit(m, KillAtRecord(0), false, 0); }},
      {"killed mid-loop", false, 128 + SIGKILL, [](PhoneList& m, const std::string&) { RunAndExit(m, KillAtRecord(11), false, 0); }},
      {"killed mid-loop with memos", true, 128 + SIGKILL,
       [](PhoneList& m, const std::string&) { RunAndExit(m, KillAtRecord(7), false, 0); }},
      {"killed after the loop, before the rename", false, 128 + SIGKILL,
       [](PhoneList& m, const std::string&) { RunAndExit(m, KillBeforeSwapStep(0), false, 0); }},
      {"the rename refused", false, 0,
       [](PhoneList& m, const std::string&) {
         RunAndExit(m, [](PhoneUpdate& u) { u.Merge().SetReplaceStep([](const std::string&, const std::string&) { return false; }); },
                    false, 0);
       }},
      {"a link where the copy goes", false, 0,
       [](PhoneList& m, const std::string& folder) {
         symlink((folder + "/elsewhere.dbf").c_str(), (folder + "/Members~UPD.dbf").c_str());
         RunAndExit(m, nullptr, false, 0);
       }},
  };
  for (const FailureCase& failure : cases) {
    SCOPED_TRACE(failure.name);
    {
      PhoneList members(Path(), failure.memos);
      const std::string before = FolderImage();
      const int status = swapkill::StatusInChild([&] { failure.run(members, folder); });
      EXPECT_EQ(status, failure.status) << "1: the child's merge was committed";
      const bool linked = access((folder + "/Members~UPD.dbf").c_str(), F_OK) != 0 &&
                          [&] { struct stat entry; return lstat((folder + "/Members~UPD.dbf").c_str(), &entry) == 0; }();
      if (linked) {
        // The link is not the run's: it stays, and nothing was written where it leads.
        EXPECT_EQ(access((folder + "/elsewhere.dbf").c_str(), F_OK), -1);
        unlink((folder + "/Members~UPD.dbf").c_str());
      }
      // The list's next open ends a dead run (its copy goes); the list is byte for byte as it was.
      members.Open();
      members.list->Close();
      EXPECT_EQ(FolderImage(), before);
      EXPECT_EQ(StoredPhones(members.Open()), 0) << "no result stored";
      members.list->Close();
      NextRunAppliesCleanly(members);
    }
    swapkill::RemoveFilesIn(folder);
    updatetest::writeFile(folder + "/VT_DAT.xml", "<?xml version=\"1.0\"?>\r\n<VT_DAT/>\r\n");
  }
}

TEST_F(GuardedMergeTest, RefusalsBeforeTheFirstRecordSayWhyAndWriteNothing) {
  struct Refusal {
    const char* name;
    std::function<void(PhoneList&)> prepare;
    std::vector<int32_t> resultFields;
    const char* says;
  };
  const Refusal refusals[] = {
      {"a read-only list", [](PhoneList& m) { chmod(m.path.c_str(), 0444); }, {kPhone}, "is read-only"},
      {"a result field unmapped", nullptr, {kPhone, 44}, "no field for the update's results"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    PhoneList members(Path(), false);
    if (refusal.prepare) refusal.prepare(members);
    const std::string before = FolderImage();
    GuardedMerge merge(&members.Open());
    EXPECT_FALSE(merge.Begin(refusal.resultFields));
    EXPECT_NE(merge.GetMessage().find(refusal.says), std::string::npos) << merge.GetMessage();
    EXPECT_FALSE(merge.IsCommitted());
    members.list->Close();
    EXPECT_EQ(FolderImage(), before);
    chmod(members.path.c_str(), 0644);
    swapkill::RemoveFilesIn(folder);
    updatetest::writeFile(folder + "/VT_DAT.xml", "<?xml version=\"1.0\"?>\r\n<VT_DAT/>\r\n");
  }
}

TEST_F(GuardedMergeTest, ASecondProcessOnTheSameListIsRefusedWhileTheFirstRuns) {
  swapkill::Warnings warnings;
  PhoneList members(Path(), false);
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    FileObject& list = members.Open();
    {
      GuardedMerge first(&list);
      const char began = first.Begin({kPhone}) ? 'y' : 'n';
      (void)!write(ready[1], &began, 1);
      char go = 0;
      (void)!read(release[0], &go, 1);
    }  // abandoned: the copy goes
    members.list.reset();
    _exit(0);
  }
  char began = 0;
  ASSERT_EQ(read(ready[0], &began, 1), 1);
  ASSERT_EQ(began, 'y');
  const std::string before = readFile(Path());
  {
    GuardedMerge second(&members.Open());
    EXPECT_FALSE(second.Begin({kPhone}));
    EXPECT_FALSE(second.GetMessage().empty());
    members.list->Close();
  }
  (void)!write(release[1], "g", 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(readFile(Path()), before);
  NextRunAppliesCleanly(members);
}

TEST_F(GuardedMergeTest, ACommittedMergeIsWhatDbfreadReadsWithMemosAndTheResultIsStored) {
  PhoneList members(Path(), true);
  NextRunAppliesCleanly(members);
  EXPECT_NE(Dbfread().find("Member 3|617-555-0003|note 3"), std::string::npos) << Dbfread();
  EXPECT_EQ(access((folder + "/Members~UPK.dbf").c_str(), F_OK), -1) << "the old pair's names go";
  EXPECT_EQ(access((folder + "/Members~UPK.dbt").c_str(), F_OK), -1);
}

// A list with a memo file needs two renames; the journal holds them, so a kill between any two
// steps leaves a pair the next open completes: never the table with the other's memo file.
TEST_F(GuardedMergeTest, AMemoPairKilledInItsSwapIsCompletedWholeAtTheNextOpen) {
  swapkill::Warnings warnings;
  for (size_t step = 0; step < 4; ++step) {
    SCOPED_TRACE("killed before step " + std::to_string(step));
    {
      PhoneList members(Path(), true);
      EXPECT_EQ(swapkill::StatusInChild([&] { RunAndExit(members, KillBeforeSwapStep(step), false, 0); }), 128 + SIGKILL);
      EXPECT_NE(swapkill::OpenAndClose(Path()).find("completed"), std::string::npos);
      EXPECT_EQ(StoredPhones(members.Open()), 0) << "no result stored";
      members.list->Close();
      const std::string read = Dbfread();
      EXPECT_NE(read.find("Member 4|617-555-0004|note 4"), std::string::npos) << read;
      EXPECT_EQ(access((folder + "/Members~UPK.dbf").c_str(), F_OK), -1);
      NextRunAppliesCleanly(members);
    }
    swapkill::RemoveFilesIn(folder);
    updatetest::writeFile(folder + "/VT_DAT.xml", "<?xml version=\"1.0\"?>\r\n<VT_DAT/>\r\n");
  }
}

}  // namespace
