// The address append's update as the wizard drives its job object: the returned table matched
// through the key file, the addresses written into the list through the guarded merge, the
// result stored only after the commit, and the records refused for a field too small reported
// by the field-size message. Every failure (a size limit on the copy, an update table cut
// short, a kill mid-merge, a read-only list) leaves the list's files as they were and the
// stored result unchanged, and the next run applies; dbfread reads the list afterwards.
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

#include "../../../listfile/tests/SwapKillTestSupport.h"
#include "FieldList.h"
#include "FileObject.h"
#include "JobStore.h"
#include "KeyTestSupport.h"
#include "ParameterObject.h"
#include "Serv_AddrApp.h"
#include "Serv_AddrApp_Format.h"
#include "Serv_AddrApp_Update_Process.h"
#include "ServiceFieldNames.h"
#include "ServicesStore.h"
#include "StepWindow.h"
#include "UpdateTestSupport.h"
#include "address_append_resources.h"
#include "ui_driver.h"

namespace {

constexpr int16_t kService = 12;
constexpr double kJobNumber = 4711;

using keytest::Column;

// A dBase table of character columns with these rows, over any table of that name.
void WriteTable(const std::string& path, const std::vector<Column>& columns,
                const std::vector<std::vector<std::string>>& rows) {
  keytest::ListTable table(path, columns, rows);
}

// A dBase list with its settings file, each column mapped to the service field of its name.
class AddressList {
 public:
  AddressList(const std::string& tablePath, const std::vector<Column>& columns,
              const std::vector<std::vector<std::string>>& rows)
      : path(tablePath) {
    WriteTable(path, columns, rows);
    EXPECT_TRUE(parameters.Create(path.c_str()));
    int32_t offset = 0;
    for (const Column& column : columns) {
      const int32_t id = ServiceFieldNames::FindFieldName(column.name);
      if (id >= 0) {
        fieldList.AddField(id, column.name, 1, column.length, -1, 0);
        fieldList.SetMapping(id, offset, column.length);
      }
      offset += column.length;
    }
  }
  ~AddressList() {
    if (list) list->Close();
    parameters.Close();
  }
  // Opens the list as the program does (a dead run's journal is ended first).
  FileObject& Open() {
    if (list) list->Close();
    list = std::make_unique<FileObject>(&parameters, nullptr);
    EXPECT_TRUE(list->Open(path.c_str()));
    list->SetFieldList(&fieldList);
    return *list;
  }
  void Close() {
    if (list) list->Close();
    list.reset();
  }

  std::string path;
  ParameterObject parameters;
  FieldList fieldList;
  std::unique_ptr<FileObject> list;
};

// The returned table: ORG_RECNO, MATCH_CD and the service's returned columns, in this order.
const std::vector<Column> kUpdateColumns = {{"ORG_RECNO", 8}, {"MATCH_CD", 10}, {"PHONE", 12}, {"FULLNAME", 30},
                                            {"ADDRESS", 40},  {"SUITE", 10},    {"CITY", 20},  {"STATE", 2},
                                            {"ZIP", 5},       {"PLUS4", 4}};

std::string KeyOf(int32_t record) {
  char key[16];
  std::snprintf(key, sizeof key, "k%09d", record);
  return key;
}

// A returned record: the list record it belongs to and what the bureau found for it.
std::vector<std::string> Returned(int32_t record, const std::string& name, const std::string& address,
                                  const std::string& city = "Boston", const std::string& state = "MA",
                                  const std::string& zip = "02134") {
  return {std::to_string(record + 1), KeyOf(record), "", name, address, "", city, state, zip, ""};
}

class AddressAppendUpdate : public updatetest::StoreFolder {
 public:
  using updatetest::StoreFolder::folder;
  void SetUp() override {
    updatetest::StoreFolder::SetUp();
    register_address_append_resources(nullptr);
  }
  std::string ListPath() const { return folder + "/LIST.DBF"; }

  // The stored job of the list, the update table and the sorted key file: one key a record.
  void PrepareUpdate(FileObject& list, const std::vector<std::vector<std::string>>& returned) {
    JobRecord job = {};
    job.SERV_TYPE_NO = kService;
    job.JOB_SN = kJobNumber;
    job.IN_LIST = list.GetRecordCount();
    job.PROCESSED = list.GetRecordCount();
    std::snprintf(job.ORIG_FNAME, sizeof job.ORIG_FNAME, "%s", ListPath().c_str());
    ServicesStore store(&list);
    ASSERT_TRUE(store.SaveJobRecord(job));
    WriteTable(folder + "/UD04711.DBF", kUpdateColumns, returned);
    std::string keys;
    for (int32_t r = 0; r < list.GetRecordCount(); ++r) {
      char entry[16] = {};
      std::memcpy(entry, KeyOf(r).c_str(), 10);
      for (int b = 0; b < 4; ++b) entry[12 + b] = char((uint32_t(r) >> (8 * b)) & 0xFF);
      keys.append(entry, 16);
    }
    updatetest::writeFile(folder + "/LIST.s_k", keys);
  }
  // The wizard's road from the opened update table to the stored result: the apply loop (with
  // `afterBatch` run after each batch), the close, the commit question and the store step.
  // The job over the list with the update table and the key file opened, as the wizard opens
  // them after the key stages; false when the table is refused.
  bool OpenUpdate(Serv_AddrApp& job, FileObject& list) {
    job.m_pList = &list;
    job.m_nServiceId = kService;
    std::snprintf(job.m_szUpdateTablePath, sizeof job.m_szUpdateTablePath, "%s/VT04711.QEV", folder.c_str());
    std::snprintf(job.m_szKeyFilePath, sizeof job.m_szKeyFilePath, "%s/LIST.s_k", folder.c_str());
    return job.OpenUpdateFile();
  }
  bool RunUpdate(Serv_AddrApp& job, FileObject& list, const std::function<void(int)>& afterBatch = nullptr) {
    // A table the library refuses (one cut short) ends the road before the list is touched.
    if (!OpenUpdate(job, list)) return false;
    job.CreateUpdateProcess();
    for (int batch = 0; job.ReadMatchedUpdateRecord(); ++batch)
      if (afterBatch) afterBatch(batch);
    job.CloseUpdateProcess();
    job.CloseUpdateFile();
    if (!job.IsUpdateCommitted()) return false;
    job.ShowResultsPage();
    return true;
  }
  std::string Dbfread() { return keytest::readWithDbfread(ListPath(), "str(v)", folder + "/read.py", folder + "/read.out"); }
  // The list's files and any a run might leave beside them, each with the hash of its bytes.
  std::string FolderImage() {
    std::string image;
    for (const char* name : {"LIST.DBF", "LIST.SWJ", "LIST~UPD.DBF", "LIST~UPK.DBF"}) {
      const std::string path = folder + "/" + name;
      if (access(path.c_str(), F_OK) == 0)
        image += std::string(name) + " " + std::to_string(std::hash<std::string>()(updatetest::readFile(path))) + "\n";
    }
    return image;
  }
  AddrAppResult Stored(FileObject& list) {
    ServicesStore store(&list);
    store.LoadAddrAppResult();
    return store.GetAddrAppResult();
  }
};

const std::vector<Column> kSeparateColumns = {{"PHONE", 12}, {"FULLNAME", 30}, {"ADDRESS", 30}, {"CITY", 20},
                                              {"STATE", 2},  {"ZIP", 10},      {"ADDERR", 1}};

std::vector<std::vector<std::string>> OldRecords(int count) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < count; ++r)
    rows.push_back({"617555" + std::to_string(1000 + r), "Old Name", "old street", "Oldtown", "NH", "03000", ""});
  return rows;
}

// 1,000 returned records: 600 with an address, of which 598 fit the list's 30-character
// Address field; the other 400 have none and are passed over before matching.
std::vector<std::vector<std::string>> ThousandReturned() {
  std::vector<std::vector<std::string>> rows;
  for (int32_t r = 0; r < 1000; ++r) {
    std::string address = r < 600 ? std::to_string(r) + " Main St" : "";
    if (r == 100 || r == 200) address = "1234 Extraordinarily Long Avenue Rd";  // 35 characters
    rows.push_back(Returned(r, "New Name " + std::to_string(r), address));
  }
  return rows;
}

TEST_F(AddressAppendUpdate, AThousandRecordsAppendTheAddressesThatFitAndReportTheRest) {
  AddressList members(ListPath(), kSeparateColumns, OldRecords(1000));
  FileObject& list = members.Open();
  PrepareUpdate(list, ThousandReturned());
  // The apply loop runs as the wizard runs it: each batch on the step message the process
  // posted to its window's owner, the window read when the last batch is done.
  uitest::Driver driver;
  Serv_AddrApp* running = nullptr;
  std::string appendedShown;
  updatetest::StepWindow owner([&](UINT message) {
    if (message != WM_USER + 15 || !running) return;
    if (running->ReadMatchedUpdateRecord())
      ::PostMessageA(owner.GetSafeHwnd(), WM_USER + 15, 0, 0);
    else
      appendedShown = running->GetUpdateProcess()->GetAppendedText();
  });
  Serv_AddrApp job(&owner);
  running = &job;
  ASSERT_TRUE(OpenUpdate(job, list)) << job.GetMessage();
  job.CreateUpdateProcess();
  driver.runUntilIdle();
  EXPECT_EQ(appendedShown, "598");
  job.CloseUpdateProcess();
  job.CloseUpdateFile();
  ASSERT_TRUE(job.IsUpdateCommitted()) << job.GetMessage();
  job.ShowResultsPage();

  Serv_AddrApp_Update_Process* process = job.GetUpdateProcess();
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(process->GetResult().ADDR_APP, 598);
  EXPECT_EQ(process->GetNotUpdatedCount(), 2);
  const AddrAppResult stored = Stored(list);
  EXPECT_EQ(stored.ADDR_APP, 598);
  EXPECT_EQ(stored.PROCESSED, 1000);
  EXPECT_EQ(stored.IN_LIST, 1000);
  EXPECT_EQ(stored.COMPRESSED, 0);
  EXPECT_EQ(stored.UNMATCH_ORIG, 0);
  EXPECT_EQ(stored.JOB_SN, kJobNumber);

  const FieldSizeRecord& sizes = process->GetFieldSizeRecord();
  EXPECT_EQ(sizes.flag, 1);
  EXPECT_EQ(sizes.count, 2);
  EXPECT_EQ(sizes.Address, 35);
  EXPECT_EQ(sizes.City + sizes.State + sizes.Zip + sizes.CityStateZip + sizes.Suite, 0);
  EXPECT_EQ(Serv_AddrApp::FieldSizeMessage(sizes),
            "Due to field size problem, 2 record(s) can not be updated.\n"
            "To solve the problem, increase field(s) to given size.  \n\n"
            "\t\tAddress  (35)\n");

  list.Close();
  const std::string read = Dbfread();
  struct Expected {
    int record;
    const char* line;
  } expected[] = {
      {0, "6175551000|New Name 0|0 Main St|Boston|MA|02134|"},
      {599, "6175551599|New Name 599|599 Main St|Boston|MA|02134|"},
      // Refused whole for its address: only "L", and the returned name of the same number.
      {100, "6175551100|New Name 100|old street|Oldtown|NH|03000|L"},
      {200, "6175551200|New Name 200|old street|Oldtown|NH|03000|L"},
      // No address returned: passed over, its name not copied either.
      {600, "6175551600|Old Name|old street|Oldtown|NH|03000|"},
      {999, "6175551999|Old Name|old street|Oldtown|NH|03000|"},
  };
  for (const Expected& e : expected) EXPECT_NE(read.find(e.line), std::string::npos) << e.record << "\n" << read.substr(0, 400);
  EXPECT_EQ(access((folder + "/LIST~UPD.DBF").c_str(), F_OK), -1);
}

// The last line by the list's mapping: a combined City/St/ZIP field takes "city, ST zip"; with
// it and a separate City both mapped the update warns and writes only the combined field.
TEST_F(AddressAppendUpdate, TheLastLineGoesWhereTheListMapsIt) {
  struct Case {
    const char* what;
    std::vector<Column> columns;
    std::vector<std::string> oldRecord;
    bool warns;
    const char* updated;  // dbfread's line of the updated record
  } cases[] = {
      {"City/St/ZIP alone", {{"PHONE", 12}, {"ADDRESS", 30}, {"CT_ST_ZIP", 30}}, {"6175550100", "old", "old line"},
       false, "6175550100|12 Elm St|Boston, MA 02134"},
      {"City/St/ZIP and City", {{"PHONE", 12}, {"ADDRESS", 30}, {"CT_ST_ZIP", 30}, {"CITY", 20}},
       {"6175550100", "old", "old line", "Oldtown"}, true, "6175550100|12 Elm St|Boston, MA 02134|Oldtown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      AddressList members(ListPath(), c.columns, {c.oldRecord});
      FileObject& list = members.Open();
      Serv_AddrApp job(nullptr);
      job.m_pList = &list;
      EXPECT_EQ(job.CheckCityStateZipUpdate(), c.warns);
      EXPECT_EQ(std::string(job.GetMessage()),
                c.warns ? "Both City/St/ZIP and the following fields are formatted:\n-  City\n\n\nOnly City/St/ZIP Field "
                          "will be updated."
                        : "");
      PrepareUpdate(list, {Returned(0, "Ann Lee", "12 Elm St")});
      ASSERT_TRUE(RunUpdate(job, list)) << job.GetMessage();
      EXPECT_EQ(Stored(list).ADDR_APP, 1);
      list.Close();
      EXPECT_NE(Dbfread().find(c.updated), std::string::npos) << Dbfread();
    }
    swapkill::RemoveFilesIn(folder);
    updatetest::writeFile(folder + "/VT_DAT.xml", "<?xml version=\"1.0\"?>\r\n<VT_DAT/>\r\n");
  }
}

// The list's update options hold while the update writes into the merge's working copy: with
// capitals chosen, the returned address and name are written in capitals.
TEST_F(AddressAppendUpdate, TheListsCasingOptionAppliesToTheWorkingCopysWrites) {
  AddressList members(ListPath(), kSeparateColumns, OldRecords(2));
  FileObject& list = members.Open();
  SaveOptions(list, 2, 0);
  PrepareUpdate(list, {Returned(0, "Ann Lee", "12 Elm St"), Returned(1, "Bo Lee", "14 Elm St", "Salem", "ma")});
  Serv_AddrApp job(nullptr);
  ASSERT_TRUE(RunUpdate(job, list)) << job.GetMessage();
  list.Close();
  const std::string read = Dbfread();
  EXPECT_NE(read.find("6175551000|ANN LEE|12 ELM ST|BOSTON|MA|02134|"), std::string::npos) << read;
  EXPECT_NE(read.find("6175551001|BO LEE|14 ELM ST|SALEM|MA|02134|"), std::string::npos) << read;
}

// After the list took the update its result may still fail to reach the job store: the user is
// told so, with the store's name, and the list keeps the update.
TEST_F(AddressAppendUpdate, AResultTheStoreRefusesAfterTheCommitIsSaidNamingTheStore) {
  AddressList members(ListPath(), kSeparateColumns, OldRecords(3));
  FileObject& list = members.Open();
  PrepareUpdate(list, {Returned(0, "Ann Lee", "12 Elm St"), Returned(1, "Bo Lee", "14 Elm St")});
  Serv_AddrApp job(nullptr);
  ASSERT_TRUE(OpenUpdate(job, list)) << job.GetMessage();
  job.CreateUpdateProcess();
  while (job.ReadMatchedUpdateRecord()) {
  }
  job.CloseUpdateProcess();
  job.CloseUpdateFile();
  ASSERT_TRUE(job.IsUpdateCommitted()) << job.GetMessage();

  // The store's file cannot be written now: the process may write nothing larger than a line.
  uitest::Driver driver;
  std::string said;
  driver.answerNextMessageBox([&said](const uitest::DialogInfo& box) {
    said = box.text;
    return IDOK;
  });
  rlimit before = {};
  getrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, SIG_IGN);
  rlimit small{64, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  job.ShowResultsPage();
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_NE(said.find("could not be stored in the job store " + JobStore::GetStorePath()), std::string::npos) << said;
  EXPECT_EQ(Stored(list).ADDR_APP, 0);
  list.Close();
  EXPECT_NE(Dbfread().find("6175551001|Bo Lee|14 Elm St|Boston|MA|02134|"), std::string::npos);
}

// A delimited list has no field editor on the mapping page: a click on a field box maps
// nothing, and the box (an automatic check box, which the click toggled) shows the list's
// mapping again once the job has the command.
TEST_F(AddressAppendUpdate, AClickOnAFieldBoxOfADelimitedListChangesNothing) {
  updatetest::writeFile(folder + "/LIST.CSV",
                        "6175551000,Ann Lee,Boston\r\n6175551001,Bo Lee,Salem\r\n6175551002,Cy,Lynn\r\n"
                        "6175551003,Di Lee,Quincy\r\n");
  FileObject list;
  ASSERT_TRUE(list.Open((folder + "/LIST.CSV").c_str()));
  ASSERT_EQ(list.GetFileClass(), FileObject::kDelimitedClass);
  FieldList fields;
  fields.AddField(43, "PHONE", 1, 10, -1, 0);
  fields.AddField(5, "CITY", 1, 20, -1, 0);
  fields.SetMapping(43, 0, 10);
  list.SetFieldList(&fields);
  list.BuildFieldMap();

  {
    // The pages' metrics as the wizard stores them for a 525 x 285 form.
    ServicesStore store{std::string()};
    ASSERT_TRUE(store.SaveDialogInfo(DialogLayout{16, 7, 525, 285, 0, 0, 0, 38}));
  }
  uitest::Driver driver;
  updatetest::StepWindow view([](UINT) {});
  view.SetWindowPos(nullptr, 0, 0, 525, 285, SWP_NOZORDER | SWP_SHOWWINDOW);
  Serv_AddrApp job(&view);
  job.m_pList = &list;
  job.m_nServiceId = kService;
  job.CreateFormatPages();
  struct Click {
    int32_t box;
    bool checkedAfter;
  } clicks[] = {{213, true}, {205, false}};  // Phone (mapped), City (not)
  for (const Click& click : clicks) {
    SCOPED_TRACE(click.box);
    HWND box = ::GetDlgItem(view.GetSafeHwnd(), click.box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(::SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED, click.checkedAfter);
    ASSERT_TRUE(driver.click(box));
    driver.runUntilIdle();
    EXPECT_NE(::SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED, click.checkedAfter) << "the click toggles the box";
    // The wizard hands the command of a field box to the job.
    job.OnFormatCommand(click.box);
    EXPECT_EQ(::SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED, click.checkedAfter);
  }
  EXPECT_TRUE(fields.IsMapped(43));
  EXPECT_FALSE(fields.IsMapped(5));
  job.DestroyFormatPages();
  list.Close();
}

// Runs `run` in a forked child; its exit status, or 128 + the signal that ended it.
int InChild(const std::function<void()>& run) {
  fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    run();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

TEST_F(AddressAppendUpdate, EveryFailureLeavesTheListAndTheResultAsTheyWereAndTheNextRunApplies) {
  swapkill::Warnings warnings;
  constexpr int kRecords = 60;
  struct Failure {
    const char* name;
    int status;  // the child's: 0 not committed, 1 committed, 128 + a signal
    // In the child, before and during the run on the opened list.
    std::function<void(AddressAppendUpdate& test, Serv_AddrApp& job, FileObject& list)> run;
  };
  auto runInChild = [](AddressAppendUpdate& test, Serv_AddrApp& job, FileObject& list,
                       const std::function<void(int)>& afterBatch) {
    const bool committed = test.RunUpdate(job, list, afterBatch);
    _exit(committed ? 1 : 0);
  };
  const Failure failures[] = {
      {"a size limit on the copy", 0,
       [runInChild](AddressAppendUpdate& test, Serv_AddrApp& job, FileObject& list) {
         signal(SIGXFSZ, SIG_IGN);
         rlimit bytes{2000, 2000};
         setrlimit(RLIMIT_FSIZE, &bytes);
         runInChild(test, job, list, nullptr);
       }},
      {"an update table cut short", 0,
       [runInChild](AddressAppendUpdate& test, Serv_AddrApp& job, FileObject& list) {
         truncate((test.folder + "/UD04711.DBF").c_str(), 2000);
         runInChild(test, job, list, nullptr);
       }},
      {"the sorted key file cut short: the loop stops on a read error", 0,
       [runInChild](AddressAppendUpdate& test, Serv_AddrApp& job, FileObject& list) {
         truncate((test.folder + "/LIST.s_k").c_str(), 16 * 25);
         runInChild(test, job, list, nullptr);
       }},
      {"killed mid-merge", 128 + SIGKILL,
       [runInChild](AddressAppendUpdate& test, Serv_AddrApp& job, FileObject& list) {
         runInChild(test, job, list, [](int batch) {
           if (batch == 1) raise(SIGKILL);
         });
       }},
      {"a read-only list", 0,
       [runInChild](AddressAppendUpdate& test, Serv_AddrApp& job, FileObject& list) {
         SetFileAttributesA(test.ListPath().c_str(), FILE_ATTRIBUTE_READONLY);
         runInChild(test, job, list, nullptr);
       }},
  };
  std::vector<std::vector<std::string>> returned;
  for (int32_t r = 0; r < kRecords; ++r) returned.push_back(Returned(r, "New Name " + std::to_string(r), std::to_string(r) + " Elm St"));
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.name);
    {
      AddressList members(ListPath(), kSeparateColumns, OldRecords(kRecords));
      FileObject& list = members.Open();
      PrepareUpdate(list, returned);
      AddrAppResult earlier = {};
      earlier.JOB_SN = 17;
      earlier.ADDR_APP = 5;
      {
        ServicesStore store(&list);
        ASSERT_TRUE(store.SaveAddrAppResult(earlier));
      }
      members.Close();
      const std::string before = FolderImage();
      const int status = InChild([&] {
        FileObject& childList = members.Open();
        Serv_AddrApp job(nullptr);
        failure.run(*this, job, childList);
      });
      EXPECT_EQ(status, failure.status) << "1: the child's update was committed";
      SetFileAttributesA(ListPath().c_str(), FILE_ATTRIBUTE_NORMAL);
      // The list's next open ends a dead run; the files are byte for byte as they were.
      members.Open();
      members.Close();
      EXPECT_EQ(FolderImage(), before);
      const AddrAppResult after = Stored(members.Open());
      EXPECT_EQ(after.ADDR_APP, 5) << "the stored result is the earlier one";
      EXPECT_EQ(after.JOB_SN, 17);

      // The next run, on an update table whole again, applies every address.
      FileObject& again = members.Open();
      PrepareUpdate(again, returned);
      Serv_AddrApp job(nullptr);
      ASSERT_TRUE(RunUpdate(job, again)) << job.GetMessage();
      EXPECT_EQ(Stored(again).ADDR_APP, kRecords);
      members.Close();
      const std::string read = Dbfread();
      EXPECT_NE(read.find("6175551000|New Name 0|0 Elm St|Boston|MA|02134|"), std::string::npos) << read.substr(0, 300);
      EXPECT_NE(read.find("6175551059|New Name 59|59 Elm St|Boston|MA|02134|"), std::string::npos);
    }
    swapkill::RemoveFilesIn(folder);
    updatetest::writeFile(folder + "/VT_DAT.xml", "<?xml version=\"1.0\"?>\r\n<VT_DAT/>\r\n");
  }
}

}  // namespace
