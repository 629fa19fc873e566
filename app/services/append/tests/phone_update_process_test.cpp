// The phone append's update process over a dBase list and a returned update table, driven as
// the wizard's loop drives it (start, each matched record, the end of the loop, the result):
// every run that fails (a file-size limit on the copy, an update table cut short, a process
// killed in the middle of the merge, a read-only list) leaves the list's files byte for byte as
// they were and no result stored, and the next run applies cleanly, as dbfread
// reads it. A result that cannot be stored once the list holds the update is said so. On a
// delimited list a click on a field box maps nothing, and the box shows it.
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
#include "DialogLayout.h"
#include "FieldList.h"
#include "FileObject.h"
#include "JobStore.h"
#include "ParameterObject.h"
#include "Serv_Bus_PhApp.h"
#include "PhoneAppendJob.h"
#include "Serv_PhApp_Update_Process.h"
#include "Serv_Res_PhApp.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "StepWindow.h"
#include "SwapKillTestSupport.h"
#include "UpdateTestSupport.h"

using updatetest::readFile;

namespace {

constexpr int32_t kPhone = 43, kPhoneError = 45;
constexpr int16_t kBusinessPhones = 5;
constexpr int kRecords = 40;

// The job whose update-file step opens the returned table.
class UpdateOpening : public ServicesBase {
 public:
  UpdateOpening() : ServicesBase(nullptr) {}
};

// A table of character columns, one row a record.
void WriteTable(const std::string& path, const std::vector<std::pair<const char*, int>>& columns,
                const std::function<std::vector<std::string>(int)>& row, int records) {
  std::vector<FieldDescriptor> fields(columns.size());
  for (size_t c = 0; c < columns.size(); ++c) {
    std::snprintf(fields[c].name, sizeof fields[c].name, "%s", columns[c].first);
    fields[c].type = 'C';
    fields[c].length = columns[c].second;
  }
  FileObject table;
  ASSERT_TRUE(table.Create(path.c_str(), fields.data(), int32_t(fields.size()), 1));
  for (int r = 0; r < records; ++r) {
    ASSERT_TRUE(table.AppendBlankRecord());
    std::vector<std::string> values = row(r);
    for (size_t c = 0; c < values.size(); ++c) ASSERT_TRUE(table.PutField(int16_t(c), values[c].c_str()));
  }
  ASSERT_TRUE(table.Close());
}

// The list COMPANY 30, PHONE 16, PHERR 1 with its settings file and its map, and the bureau's
// update table: record r returns 617-555-0<r> for list record r.
class PhoneUpdateRun : public updatetest::StoreFolder {
 public:  // the cases run in forked children through these

  void SetUp() override {
    StoreFolder::SetUp();
    listPath = folder + "/Firms.dbf";
    updatePath = folder + "/UD12345.DBF";
    WriteTable(listPath, {{"COMPANY", 30}, {"PHONE", 16}, {"PHERR", 1}},
               [](int r) { return std::vector<std::string>{"Firm " + std::to_string(r)}; }, kRecords);
    WriteTable(updatePath, {{"ORG_RECNO", 8}, {"PHONE", 20}},
               [](int r) {
                 char phone[16];
                 std::snprintf(phone, sizeof phone, "617555%04d", r);
                 return std::vector<std::string>{std::to_string(r + 1), phone};
               },
               kRecords);
    ASSERT_TRUE(parameters.Create(listPath.c_str()));
    fieldList.AddField(0, "COMPANY", 1, 30, -1, 0);
    fieldList.AddField(kPhone, "PHONE", 7, 16, -1, 0);
    fieldList.AddField(kPhoneError, "PHERR", 1, 1, -1, 0);
    fieldList.SetMapping(0, 0, 30);
    fieldList.SetMapping(kPhone, 30, 16);
    fieldList.SetMapping(kPhoneError, 46, 1);
    SaveOptions(OpenList(), 0, 3);
    CloseList();
  }
  void TearDown() override {
    CloseList();
    parameters.Close();
    StoreFolder::TearDown();
  }
  FileObject& OpenList() {
    list = std::make_unique<FileObject>(&parameters, nullptr);
    EXPECT_TRUE(list->Open(listPath.c_str()));
    list->SetFieldList(&fieldList);
    return *list;
  }
  void CloseList() {
    if (list) list->Close();
    list.reset();
  }
  // The wizard's loop over the update table: true when the run stored its result. `beforeRecord`
  // is where a case stops the run.
  bool Run(FileObject& list, const std::function<void(Serv_PhApp_Update_Process&)>& prepare = nullptr,
           const std::function<void(int)>& beforeRecord = nullptr) {
    // The update table opened as the road opens it, beside its sorted key file.
    UpdateOpening job;
    job.m_pList = &list;
    std::snprintf(job.m_szUpdateTablePath, sizeof job.m_szUpdateTablePath, "%s/VT12345.QEV", folder.c_str());
    std::snprintf(job.m_szKeyFilePath, sizeof job.m_szKeyFilePath, "%s/Firms.s_k", folder.c_str());
    updatetest::writeFile(job.m_szKeyFilePath, "");
    if (!job.OpenUpdateFile()) {
      message = job.GetMessage();
      return false;
    }
    FileObject& update = *job.GetUpdateTable();
    Serv_PhApp_Update_Process process(nullptr, &list, &update);
    process.SetServiceId(kBusinessPhones);
    if (prepare) prepare(process);
    bool readFailed = false;
    if (process.Start()) {
      for (int r = 0; r < update.GetRecordCount() && process.IsRunning(); ++r) {
        if (beforeRecord) beforeRecord(r);
        if (!update.ReadRecord(r)) {
          readFailed = true;
          break;
        }
        process.Apply(r);
      }
    }
    const bool committed = process.Conclude(readFailed, "Can't read data from update file");
    message = process.GetMessage();
    return committed && process.Finish();
  }
  PhoneAppendResult StoredResult() {
    ServicesStore store(list.get());
    store.LoadPhoneAppendResult(kBusinessPhones);
    return store.GetPhoneAppendResultBusiness();
  }
  std::string FilesImage() {
    std::string image;
    for (const char* name : {"Firms.dbf", "Firms.SWJ", "Firms~UPD.dbf"}) {
      const std::string path = folder + "/" + name;
      if (access(path.c_str(), F_OK) == 0)
        image += std::string(name) + " " + std::to_string(std::hash<std::string>()(readFile(path))) + "\n";
    }
    return image;
  }
  std::string Dbfread() {
    return keytest::readWithDbfread(listPath, "v.strip()", folder + "/read.py", folder + "/read.out");
  }

  std::string listPath, updatePath, message;
  ParameterObject parameters;
  FieldList fieldList;
  std::unique_ptr<FileObject> list;
};

TEST_F(PhoneUpdateRun, AFailedRunLeavesTheListAsItWasStoresNoResultAndTheNextRunApplies) {
  swapkill::Warnings warnings;
  struct Case {
    const char* name;
    int status;  // the child's: 0 nothing stored, 128 + the signal that ended it
    std::function<void(PhoneUpdateRun&)> inChild;
  } cases[] = {
      {"a file-size limit on the copy", 0,
       [](PhoneUpdateRun& t) {
         signal(SIGXFSZ, SIG_IGN);
         rlimit bytes{1200, 1200};
         setrlimit(RLIMIT_FSIZE, &bytes);
         _exit(t.Run(t.OpenList()) ? 1 : 0);
       }},
      {"an update table cut short", 0,
       [](PhoneUpdateRun& t) {
         const std::string bytes = readFile(t.updatePath);
         // The file ends inside its last record.
         updatetest::writeFile(t.updatePath, bytes.substr(0, bytes.size() - 1 - 12));
         const bool stored = t.Run(t.OpenList());
         if (t.message != "Can't read data from update file") _exit(2);
         _exit(stored ? 1 : 0);
       }},
      {"a process killed in the middle of the merge", 128 + SIGKILL,
       [](PhoneUpdateRun& t) {
         t.Run(t.OpenList(), nullptr, [](int r) {
           if (r == 23) raise(SIGKILL);
         });
         _exit(1);
       }},
      {"a read-only list", 0,
       [](PhoneUpdateRun& t) {
         chmod(t.listPath.c_str(), 0444);
         const bool stored = t.Run(t.OpenList());
         if (t.message.find("read-only") == std::string::npos) _exit(2);
         _exit(stored ? 1 : 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string listBefore = FilesImage(), updateBefore = readFile(updatePath);
    EXPECT_EQ(swapkill::StatusInChild([&] { c.inChild(*this); }), c.status) << "1: a result was stored; 2: another message";
    chmod(listPath.c_str(), 0644);
    updatetest::writeFile(updatePath, updateBefore);
    // The list's next open ends a dead run; its files are byte for byte as they were.
    FileObject& list = OpenList();
    CloseList();
    (void)list;
    EXPECT_EQ(FilesImage(), listBefore);
    OpenList();
    EXPECT_EQ(StoredResult().COMPRESSED, 0) << "no result stored";
    CloseList();
  }
  // The next run applies every number, in the chosen format.
  ASSERT_TRUE(Run(OpenList())) << message;
  EXPECT_EQ(StoredResult().PH_APPEND, kRecords);
  EXPECT_EQ(StoredResult().COMPRESSED, kRecords);
  CloseList();
  const std::string read = Dbfread();
  EXPECT_NE(read.find("Firm 0|617-555-0000|"), std::string::npos) << read;
  EXPECT_NE(read.find("Firm 39|617-555-0039|"), std::string::npos) << read;
  EXPECT_EQ(access((folder + "/Firms~UPD.dbf").c_str(), F_OK), -1);
}

TEST_F(PhoneUpdateRun, AResultThatCannotBeStoredAfterTheListWasUpdatedIsNotClaimed) {
  // The rename puts the update in the list; from then on no file may grow past 64 bytes, so the
  // store cannot be written. 0: committed and not stored; 1: stored; 2: not committed.
  const int status = swapkill::StatusInChild([this] {
    signal(SIGXFSZ, SIG_IGN);
    bool committed = false;
    const bool stored = Run(OpenList(), [&](Serv_PhApp_Update_Process& process) {
      process.Merge().SetReplaceStep([&](const std::string& from, const std::string& to) {
        const bool renamed = listswap::ReplaceFile(from, to);
        rlimit bytes{64, 64};
        setrlimit(RLIMIT_FSIZE, &bytes);
        committed = renamed;
        return renamed;
      });
    });
    _exit(stored ? 1 : committed ? 0 : 2);
  });
  EXPECT_EQ(status, 0);
  EXPECT_NE(Dbfread().find("Firm 5|617-555-0005|"), std::string::npos) << "the list holds the update";
  OpenList();
  EXPECT_EQ(StoredResult().COMPRESSED, 0) << "no result stored";
}

TEST_F(PhoneUpdateRun, TheJobSaysInAMessageNamingTheStoreThatItsResultWasNotStored) {
  // 0: the message names the store; 1: no message; 2: the update was not committed.
  const int status = swapkill::StatusInChild([this] {
    signal(SIGXFSZ, SIG_IGN);
    FileObject& list = OpenList();
    Serv_Bus_PhApp job(nullptr);
    job.m_pList = &list;
    job.m_nServiceId = kBusinessPhones;
    std::snprintf(job.m_szUpdateTablePath, sizeof job.m_szUpdateTablePath, "%s/VT12345.QEV", folder.c_str());
    std::snprintf(job.m_szKeyFilePath, sizeof job.m_szKeyFilePath, "%s/Firms.s_k", folder.c_str());
    updatetest::writeFile(job.m_szKeyFilePath, "");
    if (!job.OpenUpdateFile()) _exit(3);
    job.m_nServiceId = kBusinessPhones;
    job.CreateUpdateProcess();
    job.GetUpdateProcess()->Merge().SetReplaceStep([](const std::string& from, const std::string& to) {
      const bool renamed = listswap::ReplaceFile(from, to);
      rlimit bytes{64, 64};
      setrlimit(RLIMIT_FSIZE, &bytes);
      return renamed;
    });
    job.CloseUpdateProcess();
    if (!job.IsUpdateCommitted()) _exit(2);
    job.ShowResultsPage();
    const std::string said = job.GetMessage();
    _exit(said.find(JobStore::GetStorePath()) != std::string::npos && said.find("could not be stored") != std::string::npos
              ? 0
              : 1);
  });
  EXPECT_EQ(status, 0);
}

// A delimited list has no field editor on the mapping page: a click on a box maps nothing, and
// the box (an automatic check box, which the click toggled) shows the list's mapping again once
// the job has the command.
TEST_F(PhoneUpdateRun, AClickOnAFieldBoxOfADelimitedListChangesNothing) {
  updatetest::writeFile(folder + "/LIST.CSV",
                        "Firm A,6175551000,Boston\r\nB Co,6175551001,Salem\r\nCy,6175551002,Lynn\r\n"
                        "Di Lee Inc,6175551003,Quincy\r\n");
  FileObject delimited;
  ASSERT_TRUE(delimited.Open((folder + "/LIST.CSV").c_str()));
  ASSERT_EQ(delimited.GetFileClass(), FileObject::kDelimitedClass);
  FieldList fields;
  fields.AddField(kPhone, "PHONE", 1, 10, -1, 0);
  fields.AddField(5, "CITY", 1, 20, -1, 0);
  fields.SetMapping(kPhone, 7, 10);
  delimited.SetFieldList(&fields);
  delimited.BuildFieldMap();
  {
    // The pages' metrics as the wizard stores them for its 525 x 285 form.
    ServicesStore store{std::string()};
    ASSERT_TRUE(store.SaveDialogInfo(DialogLayout{16, 7, 525, 285, 0, 0, 0, 38}));
  }
  uitest::Driver driver;
  updatetest::StepWindow view([](UINT) {});
  view.SetWindowPos(nullptr, 0, 0, 525, 285, SWP_NOZORDER | SWP_SHOWWINDOW);
  Serv_Bus_PhApp business(&view);
  Serv_Res_PhApp residential(&view);
  business.m_nServiceId = 8;
  residential.m_nServiceId = 6;
  for (PhoneAppendJob* job : {static_cast<PhoneAppendJob*>(&business), static_cast<PhoneAppendJob*>(&residential)}) {
    SCOPED_TRACE(job->m_nServiceId);
    job->m_pList = &delimited;
    job->CreateFormatPages();
    struct Click {
      int box;
      bool checked;
    } clicks[] = {{213, true}, {205, false}};  // Phone (mapped), City (not)
    for (const Click& click : clicks) {
      SCOPED_TRACE(click.box);
      HWND box = ::GetDlgItem(view.GetSafeHwnd(), click.box);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(::SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED, click.checked);
      ASSERT_TRUE(driver.click(box));
      driver.runUntilIdle();
      EXPECT_NE(::SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED, click.checked) << "the click toggles it";
      job->OnFormatCommand(click.box);
      EXPECT_EQ(::SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED, click.checked);
    }
    EXPECT_TRUE(fields.IsMapped(kPhone));
    EXPECT_FALSE(fields.IsMapped(5));
    job->DestroyFormatPages();
  }
  delimited.Close();
}

}  // namespace
