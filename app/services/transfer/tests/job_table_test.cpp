// The job object over a dBase list: job numbers and file names, the job table's columns and
// their filling by a stand-in service, read back by Python's dbfread, and the match keys made
// again at update time.
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>

#include "JobStoreTestSupport.h"
#include "KeyTestSupport.h"
#include "MatchKeyMaker.h"
#include "ProgramFolder.h"
#include "ServicesBase.h"
#include "ServicesStore.h"

using keytest::Column;
using keytest::ListTable;

namespace {

// A service that sends key, address, name, ZIP+4 and phone columns.
class FakeService : public ServicesBase {
 public:
  FakeService() : ServicesBase(nullptr) {}
  // The order of these calls is the column order of the job table; the export tests index their
  // values by it, from SERIAL_NO at 0 to PHONE at 17.
  void DefineJobFields() override {
    AddKeyFields();
    AddAddressFields();
    AddNameFields();
    AddZip4Fields();
    AddOutputField(43, 1);
  }
};

class JobTable : public storetest::StoreFolder {
 protected:
  void SetUp() override {
    keytest::ownRegistry();
    storetest::StoreFolder::SetUp();
    // The base class has to make the folder first. From here on PARCELON.INI is looked up in the
    // test's own folder.
    ProgramFolder::Set(folder.c_str());
    CoInitialize(nullptr);
  }
  void TearDown() override {
    // Jobs and key makers are locals of the test body, so they are already destroyed when COM is
    // shut down here.
    CoUninitialize();
    ProgramFolder::Set(nullptr);
    storetest::StoreFolder::TearDown();
  }

  // 45 records: digit lines with and without suites, letter lines, mailbox lines.
  static std::vector<std::vector<std::string>> ListRows() {
    const char* streets[] = {"123 Main St Apt 4", "77 Elm St 4", "PO Box 12", "40 Elm Ln PMB 12", "9 Oak Rd SW",
                             "500 Pine Clle Ste 9", "12 N Central Avda", "Rural Route 2", "8 Birch Way"};
    const char* suites[] = {"", "", "", "PMB 7", "", "", "", "", "Unit 3"};
    std::vector<std::vector<std::string>> rows;
    // Nine address lines and a blank first name at every fifth record: as 9 and 5 share no factor,
    // the 45 records pair each address once with each remainder of i by 5. So each address occurs
    // once without a first name and four times with one.
    for (int i = 0; i < 45; ++i) {
      char zip[16], phone[24], first[12], last[12];
      // The ZIP keeps its leading zero: record 0 has 02100 and record 44 has 2100 + 44 * 37 =
      // 3728, written 03728.
      snprintf(zip, sizeof zip, "%05d", 2100 + i * 37);
      snprintf(phone, sizeof phone, "(617) 555-%04d", i * 13);
      // With the empty format the argument i is left over, which snprintf ignores.
      snprintf(first, sizeof first, i % 5 == 0 ? "" : "Ann%d", i);
      snprintf(last, sizeof last, "Lee%d", i);
      rows.push_back({streets[i % 9], suites[i % 9], "Boston", "MA", zip, first, last, phone});
    }
    return rows;
  }
  // The order must match the values ListRows puts in each row.
  static std::vector<Column> ListColumns() {
    return {{"ADDRESS", 40}, {"SUITE", 12}, {"CITY", 28}, {"STATE", 2}, {"ZIP", 10},
            {"FIRSTNAME", 10}, {"LASTNAME", 12}, {"PHONE", 16}};
  }

  // Runs the order road's table steps as the export would; answers the job table's path.
  std::string ExportJob(FakeService& job, FileObject& list, int16_t serviceId) {
    job.m_pList = &list;
    job.m_nServiceId = serviceId;
    // Change-of-address services get a ten-digit number and the others 471, which decides whether
    // SERIAL_NO is 10 or 5 wide.
    job.SetJobNumberDraw([](int16_t id) { return ServicesBase::IsChangeOfAddressJob(id) ? 1234567891.0 : 471.0; });
    EXPECT_TRUE(job.MakeJobFileNames());
    job.ResetJobFields();
    job.DefineJobFields();
    EXPECT_TRUE(job.CreateJobTable());
    for (int32_t r = 0; r < list.GetRecordCount(); ++r) {
      // The list record is read before the fill because FillJobField takes its values from the
      // list's current record; the index r passed along comes back one-based in ORG_RECNO.
      EXPECT_TRUE(list.ReadRecord(r));
      EXPECT_TRUE(job.AppendJobRecord());
      for (int16_t i = 0; i < job.GetEntryCount(); ++i) EXPECT_TRUE(job.FillJobField(r, i)) << job.GetMessage();
    }
    // The table is closed before its path is handed out, since Python opens the file next.
    job.CloseJobTable();
    return job.GetJobRecord().DB_FNAME;
  }

  // dbfread's reading of a table: the column names and widths, then each record's values.
  static std::string ReadWithDbfread(const std::string& path) {
    // ADD_FAILURE records the failure without leaving the function, so the read below is still
    // tried.
    if (access("/usr/bin/python3", X_OK) != 0) ADD_FAILURE() << "python3 is missing";
    return keytest::readWithDbfread(path, "v", path + ".py", path + ".out");
  }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final line break adds no empty line, so a table of 45 records gives exactly 46 lines with
    // the header.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

}  // namespace

// The INI key is the last five digits of the job number, padded with zeros: 471 gives 00471 and
// 1234567891 gives 67891. File names use at least five digits but keep longer numbers whole.
TEST_F(JobTable, JobNumbersAndFileNamesFollowTheService) {
  keytest::registerFakeParse(false);
  ListTable table(folder + "/LIST.DBF", {{"ADDRESS", 40}}, {{"1 A St"}});
  struct Case {
    int16_t service;
    double number;
    const char* name;
    const char* package;
    const char* key;
  } cases[] = {
      {15, 471, "VT00471", "VT00471.ZIP", "00471"},
      {9, 98301, "VT98301", "VT98301.ZIP", "98301"},
      {0, 1234567891, "VT1234567891", "VT1234567891.ZIP", "67891"},
      {23, 9876543219, "VT9876543219", "VT9876543219.ZIP", "43219"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    FakeService job;
    job.m_pList = &table.list;
    job.m_nServiceId = c.service;
    job.SetJobNumberDraw([&c](int16_t) { return c.number; });
    ASSERT_TRUE(job.MakeJobFileNames());
    const JobRecord& record = job.GetJobRecord();
    std::string base = folder + "/" + c.name;
    EXPECT_EQ(std::string(record.DB_FNAME), base + ".DBF");
    EXPECT_EQ(std::string(record.ORD_FNAME), base + ".ORD");
    EXPECT_EQ(std::string(record.ZIP_FNAME), folder + "/" + c.package);
    // Job numbers are doubles because ten digits can pass 32 bits, as 9876543219 does; a double
    // holds whole numbers of this size exactly, so plain equality is enough.
    EXPECT_EQ(record.JOB_SN, c.number);
    EXPECT_EQ(record.IN_LIST, 1);
    EXPECT_EQ(record.SERV_TYPE_NO, c.service);
    EXPECT_STREQ(record.STRUCT_VERS, "4501");
    // Just the length is checked, as the date itself changes with the day of the run.
    EXPECT_EQ(strlen(record.EXE_DATE), 8u);
    job.RecordAssociatedFile();
    char recorded[MAX_PATH] = {};
    GetPrivateProfileStringA("Associated Files Section", c.key, "", recorded, sizeof recorded,
                             ProgramFolder::FileIn("PARCELON.INI").c_str());
    EXPECT_EQ(std::string(recorded), folder + "/LIST.DBF");
  }
  FakeService named;
  named.m_pList = &table.list;
  named.m_nServiceId = 4;
  named.m_bDoNotCallExempt = 1;
  named.SetJobNumberDraw([](int16_t) { return 1111111111.0; });
  ASSERT_TRUE(named.MakeJobFileNames());
  EXPECT_STREQ(named.GetJobRecord().SERV_DESC, "NCOA && Residential Phone Append");
}

TEST_F(JobTable, ANumberInUseBesideTheListOrByAnotherListIsDrawnAgainAndNothingIsDeleted) {
  keytest::registerFakeParse(false);
  ListTable table(folder + "/LIST.DBF", {{"ADDRESS", 40}}, {{"1 A St"}});
  // Three different marks put a number in use: a job table for 471, an update archive for 472, and
  // for 473 an INI entry that names another list. The first free number is 474.
  storetest::writeFile(folder + "/VT00471.DBF", "planted job table");
  storetest::writeFile(folder + "/UD00472.QEV", "planted update archive");
  WritePrivateProfileStringA("Associated Files Section", "00473", "/elsewhere/OTHER.DBF",
                             ProgramFolder::FileIn("PARCELON.INI").c_str());
  FakeService job;
  job.m_pList = &table.list;
  job.m_nServiceId = 15;
  std::vector<double> draws = {471, 472, 473, 474};
  size_t next = 0;
  // The vector has no fifth number, so MakeJobFileNames may draw four times at most here.
  job.SetJobNumberDraw([&](int16_t) { return draws[next++]; });
  ASSERT_TRUE(job.MakeJobFileNames());
  EXPECT_EQ(job.GetJobRecord().JOB_SN, 474);
  EXPECT_EQ(storetest::readFile(folder + "/VT00471.DBF"), "planted job table");
  EXPECT_EQ(storetest::readFile(folder + "/UD00472.QEV"), "planted update archive");

  // A draw that keeps answering a used number must end in false with a message, not in an endless
  // loop.
  FakeService stuck;
  stuck.m_pList = &table.list;
  stuck.m_nServiceId = 15;
  stuck.SetJobNumberDraw([](int16_t) { return 471.0; });
  EXPECT_FALSE(stuck.MakeJobFileNames());
  EXPECT_NE(std::string(stuck.GetMessage()), "");
  EXPECT_EQ(storetest::readFile(folder + "/VT00471.DBF"), "planted job table");
}

TEST_F(JobTable, TheProgramsOwnDrawFindsAnotherNumberWhenTheFirstOfItsSecondIsInUse) {
  keytest::registerFakeParse(false);
  ListTable table(folder + "/LIST.DBF", {{"ADDRESS", 40}}, {{"1 A St"}});
  // Two orders of the same second draw the same first number; the second takes another.
  for (int attempt = 0; attempt < 5; ++attempt) {
    // The second is noted before the first draw and compared after the second one. If the clock
    // moved on in between, the two jobs may have started from different numbers, so the attempt
    // proves nothing and is repeated.
    const time_t before = time(nullptr);
    FakeService first, second;
    first.m_pList = second.m_pList = &table.list;
    first.m_nServiceId = second.m_nServiceId = 7;
    ASSERT_TRUE(first.MakeJobFileNames());
    // The first job's number counts as used through this file, so it must exist before the second
    // job draws.
    storetest::writeFile(first.GetJobRecord().DB_FNAME, "the first order's job table");
    // The result is kept and checked only after the clock, so that an attempt which crossed a
    // second is not judged.
    const bool made = second.MakeJobFileNames();
    if (time(nullptr) != before) continue;
    EXPECT_TRUE(made) << second.GetMessage();
    EXPECT_NE(second.GetJobRecord().JOB_SN, first.GetJobRecord().JOB_SN);
    EXPECT_EQ(storetest::readFile(first.GetJobRecord().DB_FNAME), "the first order's job table");
    return;
  }
  FAIL() << "no two draws fell in the same second";
}

// The list is empty because only the structure matters. A column the list has takes the list's
// width, such as ADDRESS 254 and EMAIL 40, while SUITE, which it lacks, gets 30. PHONE is asked
// for as input but missing from the list, and ends up 1 wide.
TEST_F(JobTable, ColumnGroupsAndWidths) {
  keytest::registerFakeParse(false);
  ListTable table(folder + "/LIST.DBF",
                  {{"ADDRESS", 254}, {"CT_ST_ZIP", 60}, {"FULLNAME", 30}, {"PLUS4", 4}, {"EMAIL", 40}}, {});
  FakeService job;
  job.m_pList = &table.list;
  job.m_nServiceId = 15;
  job.ResetJobFields();
  EXPECT_EQ(job.GetCityStateZipMode(), 1);
  EXPECT_EQ(job.GetNameMode(), 1);
  // Adding Suite twice leaves one entry, and the input flag of the second call wins over the 0 of
  // the first.
  job.AddOutputField(3, 0);
  job.AddOutputField(3, 1);
  EXPECT_EQ(job.GetEntryCount(), 1);
  EXPECT_EQ(job.GetEntry(0).inputFlag, 1) << "a later input add makes the Suite entry an input";
  EXPECT_EQ(job.GetSuiteEntryIndex(), 0);
  // Drops the Suite entry of the trial above, which would otherwise stand in front of SERIAL_NO.
  job.ResetJobFields();
  job.DefineJobFields();
  std::string columns;
  for (int16_t i = 0; i < job.GetEntryCount(); ++i)
    columns += std::string(job.GetEntry(i).columnName) + (job.GetEntry(i).inputFlag ? "+" : "-") + " ";
  EXPECT_EQ(columns,
            "SERIAL_NO- MATCH_CD- ORG_RECNO- ADDRESS+ SUITE- CT_ST_ZIP+ CITY- STATE- ZIP- FULLNAME+ PLUS4+ LACS- "
            "ADDERR- CRRT- DPBC- PMB- URBAN- EMAIL+ PHONE+ ");
  // Here the names are made after the columns, in ExportJob before them; both have to be done
  // before CreateJobTable.
  ASSERT_TRUE(job.MakeJobFileNames());
  ASSERT_TRUE(job.CreateJobTable());
  job.CloseJobTable();
  std::vector<std::string> read = Lines(ReadWithDbfread(job.GetJobRecord().DB_FNAME));
  ASSERT_FALSE(read.empty());
  EXPECT_EQ(read[0],
            "SERIAL_NO:C5|MATCH_CD:C10|ORG_RECNO:C8|ADDRESS:C254|SUITE:C30|CT_ST_ZIP:C60|CITY:C32|STATE:C2|"
            "ZIP:C10|FULLNAME:C30|PLUS4:C4|LACS:C1|ADDERR:C2|CRRT:C4|DPBC:C3|PMB:C16|URBAN:C28|EMAIL:C40|PHONE:C1");
}

// The 45-record export under a service that normalises addresses (9) and one that sends them
// as read (0, ten-digit job numbers), with and without the address component; the keys made
// again at update time equal those in the job table.
TEST_F(JobTable, AServiceFillsTheJobTableThatDbfreadReadsAndItsKeysAreMadeAgainAtUpdate) {
  struct Run {
    bool component;
    int16_t service;
  } runs[] = {{true, 9}, {false, 9}, {true, 0}, {false, 0}};
  for (const Run& run : runs) {
    SCOPED_TRACE(testing::Message() << "component " << run.component << " service " << run.service);
    keytest::registerFakeParse(run.component);
    // Two runs share each job number, 471 for service 9 and 1234567891 for service 0. Without a
    // folder of its own the later run would find its number in use. The names are run19, run09,
    // run10 and run00.
    std::string sub = folder + "/run" + std::to_string(run.component) + std::to_string(run.service);
    mkdir(sub.c_str(), 0700);
    ListTable table(sub + "/LIST.DBF", ListColumns(), ListRows());
    std::string path;
    {
      FakeService job;
      // The key maker is ready only when the component was registered, so the runs without it
      // really take the path without a parser.
      ASSERT_EQ(job.GetMatchKeyMaker()->IsReady(), run.component);
      path = ExportJob(job, table.list, run.service);
      EXPECT_EQ(job.GetAppendedRecords(), 45);
    }
    std::vector<std::string> read = Lines(ReadWithDbfread(path));
    ASSERT_EQ(read.size(), 46u);
    EXPECT_EQ(read[0], std::string("SERIAL_NO:C") + (run.service == 0 ? "10" : "5") +
                           "|MATCH_CD:C10|ORG_RECNO:C8|ADDRESS:C40|SUITE:C30|CITY:C28|STATE:C2|ZIP:C10|"
                           "FULLNAME:C100|PLUS4:C4|LACS:C1|MAILSCORE:C2|ADDERR:C2|CRRT:C4|DPBC:C3|PMB:C16|URBAN:C28|"
                           "PHONE:C16");

    // The same keys at update time, from a key maker of its own over the same list.
    MatchKeyMaker updateSide;
    updateSide.AttachList(&table.list);
    std::vector<std::vector<std::string>> rows = ListRows();
    for (int r = 0; r < 45; ++r) {
      SCOPED_TRACE(r);
      std::vector<std::string> v;
      std::istringstream line(read[size_t(r) + 1]);
      for (std::string part; std::getline(line, part, '|');) v.push_back(part);
      // Splitting with getline drops an empty last part; the resize keeps indexes up to 17 valid
      // even on a short line.
      v.resize(18);
      EXPECT_EQ(v[0], run.service == 0 ? "1234567891" : "00471");
      // MakeKey works on the list's current record, so the list has to stand on the same record as
      // the exported line.
      ASSERT_TRUE(table.list.ReadRecord(r));
      EXPECT_EQ(v[1], updateSide.MakeKey(run.service));
      EXPECT_EQ(v[2], std::to_string(r + 1));
      EXPECT_EQ(v[5], "Boston");
      EXPECT_EQ(v[7], rows[size_t(r)][4]);
      // A blank first name must not leave a blank in front: record 0 gives "Lee0", record 1 "Ann1
      // Lee1".
      EXPECT_EQ(v[8], rows[size_t(r)][5].empty() ? rows[size_t(r)][6] : rows[size_t(r)][5] + " " + rows[size_t(r)][6]);
      EXPECT_EQ(v[9], "") << "result columns are sent blank";
      // The phone goes out as digits alone: "(617) 555-0013" of record 1 becomes 6175550013.
      char phone[24];
      snprintf(phone, sizeof phone, "617555%04d", r * 13);
      EXPECT_EQ(v[17], phone);
      // These results need both service 9 and the component. A bare trailing number, as in "77 Elm
      // St 4", is not split off as a suite, and the street type moves to the front in "500 Calle
      // Pine".
      static const std::map<std::string, std::pair<std::string, std::string>> normalised = {
          {"123 Main St Apt 4", {"123 Main St", "Apt 4"}},
          {"77 Elm St 4", {"77 Elm St 4", ""}},
          // The list's own suite PMB 7 and the parsed mailbox PMB 12: the suite becomes an apartment.
          {"40 Elm Ln PMB 12", {"40 Elm Ln", "APT 7 PMB 12"}},
          {"500 Pine Clle Ste 9", {"500 Calle Pine", "Ste 9"}},
          {"12 N Central Avda", {"12 N Avenida Central", ""}},
          {"8 Birch Way", {"8 Birch Way", "Unit 3"}},
      };
      const std::string& address = rows[size_t(r)][0];
      auto found = normalised.find(address);
      if (run.service == 9 && run.component && found != normalised.end()) {
        EXPECT_EQ(v[3], found->second.first);
        EXPECT_EQ(v[4], found->second.second);
      } else if (run.service == 9) {
        // Reached without the component, or for an address with no entry above such as "PO Box
        // 12": the line goes out unchanged.
        EXPECT_EQ(v[3], address);
      } else {
        EXPECT_EQ(v[3], address) << "service 0 sends the address as read";
        EXPECT_EQ(v[4], rows[size_t(r)][1]);
      }
    }

    // A returned record's address key equals the street key of its own address and ZIP.
    ListTable returned(path, {{"SERIAL_NO", 10}, {"MATCH_CD", 10}, {"ORG_RECNO", 8}, {"ADDRESS", 40}, {"SUITE", 30},
                              {"CITY", 28}, {"STATE", 2}, {"ZIP", 10}},
                       {}, false);
    // Both the source and the attached list are the job table itself, so the two keys compared
    // below come from the same record, the address as sent and not as it stood in the first list.
    MatchKeyMaker keys;
    keys.SetSource(&returned.list);
    keys.AttachList(&returned.list);
    for (int r = 0; r < 45; ++r) {
      ASSERT_TRUE(returned.list.ReadRecord(r));
      // Ten key characters, the width of MATCH_CD, and the closing zero.
      char addressKey[11] = {};
      ASSERT_TRUE(keys.MakeAddressKey(addressKey));
      EXPECT_STREQ(addressKey, keys.MakeKey(0)) << r;
    }
  }
}

// The same export with the address component itself as the Parse class: the street parts it
// gives fill the job table's address and suite, and the update side makes the same keys.
TEST_F(JobTable, TheAddressComponentsParseFillsTheStreetFields) {
  keytest::registerLocivex();
  // A fatal assertion inside a helper ends only the helper, so the test has to leave by itself.
  if (HasFatalFailure()) return;
  ListTable table(folder + "/LIST.DBF", ListColumns(), ListRows());
  std::string path;
  {
    FakeService job;
    ASSERT_TRUE(job.GetMatchKeyMaker()->IsReady());
    path = ExportJob(job, table.list, 9);
    EXPECT_EQ(job.GetAppendedRecords(), 45);
  }
  std::vector<std::string> read = Lines(ReadWithDbfread(path));
  ASSERT_EQ(read.size(), 46u);
  MatchKeyMaker updateSide;
  // Both sides need the component; a key maker without it could build other keys than the export
  // did.
  ASSERT_TRUE(updateSide.IsReady());
  updateSide.AttachList(&table.list);
  std::vector<std::vector<std::string>> rows = ListRows();
  // Lines that begin with a digit are parsed; the others go as read.
  static const std::map<std::string, std::pair<std::string, std::string>> parsed = {
      {"123 Main St Apt 4", {"123 Main St", "Apt 4"}},
      {"9 Oak Rd SW", {"9 Oak Rd SW", ""}},
      {"8 Birch Way", {"8 Birch Way", "Unit 3"}},
  };
  for (int r = 0; r < 45; ++r) {
    SCOPED_TRACE(r);
    std::vector<std::string> v;
    std::istringstream line(read[size_t(r) + 1]);
    for (std::string part; std::getline(line, part, '|');) v.push_back(part);
    v.resize(18);
    ASSERT_TRUE(table.list.ReadRecord(r));
    EXPECT_EQ(v[1], updateSide.MakeKey(9));
    // Equality alone would also hold for two empty keys, so the full ten characters are required
    // too.
    EXPECT_EQ(v[1].size(), 10u);
    const std::string& address = rows[size_t(r)][0];
    auto found = parsed.find(address);
    if (found != parsed.end()) {
      EXPECT_EQ(v[3], found->second.first);
      EXPECT_EQ(v[4], found->second.second);
    } else if (!std::isdigit(static_cast<unsigned char>(address[0]))) {
      EXPECT_EQ(v[3], address);
    } else {
      // Four digit lines have no entry above, among them "77 Elm St 4" and "12 N Central Avda".
      // Their exact parse is left open; they just have to give some address.
      EXPECT_FALSE(v[3].empty());
    }
  }
}

