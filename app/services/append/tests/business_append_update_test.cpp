// The business append's update as the wizard drives it (start, each matched record, commit,
// store), on a dBase list and a returned update table: what dbfread reads in the list, what
// xml.etree reads in the job store (the result and both code lists), the charges, a merge
// stopped by a file-size limit, and a hand-edited store read back by the results page.
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "../../transfer/tests/KeyTestSupport.h"
#include "../../transfer/tests/UpdateTestSupport.h"
#include "BusinessAppendSelects.h"
#include "CodeCountTable.h"
#include "FileObject.h"
#include "PdfPageSupport.h"
#include "ProgramFolder.h"
#include "Serv_BusSic.h"
#include "Serv_BusSic_Update_Process.h"
#include "Serv_BusSic_Update_Results.h"
#include "ServicesStore.h"
#include "UpdateFieldWriter.h"

namespace {

using keytest::Column;
using keytest::ListTable;
using updatetest::readFile;
using updatetest::writeFile;

// The list: company, address and the business fields; SIC_DESC is 12 wide, so a longer
// description does not fit.
const std::vector<Column> kListColumns = {
    {"COMPANY", 30}, {"ADDRESS", 30}, {"CITY", 18},   {"STATE", 2},     {"ZIP", 10},       {"PHONE2", 12},
    {"SIC", 8},      {"SIC_DESC", 12}, {"NAICS", 6},  {"NAICS_DESC", 20}, {"CT_NAME", 20},  {"CT_TITLE", 20},
    {"N_GENDER", 1}, {"COMP_STAT", 8}, {"EMP_ACT", 6}, {"EMP_RANGE", 3}, {"BUS_SALE_A", 12}, {"BUS_SALE_R", 3},
    {"MTCH_LVL", 2},
};
const std::vector<Column> kUpdateColumns = {
    {"ORG_RECNO", 8}, {"SIC", 8},      {"SIC_DESC", 30}, {"NAICS", 6},     {"NAICS_DESC", 30}, {"PHONE2", 12},
    {"CT_NAME", 20},  {"CT_TITLE", 20}, {"N_GENDER", 1}, {"EMP_ACT", 6},   {"EMP_RANGE", 3},  {"MTCH_LVL", 2},
    {"COMPANY", 30},
};

class BusinessAppendUpdate : public updatetest::StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    keytest::registerFakeParse(true);
    ProgramFolder::Set((folder + "/").c_str());
  }
  void TearDown() override {
    ProgramFolder::Set(nullptr);
    StoreFolder::TearDown();
  }
  // A price file whose select lines (34 to 43 for the select indices 24 to 33) charge the
  // select's index in dollars a record, with a minimum of 50.00; the page's lines 24 to 33 the same.
  void writePrices() {
    std::string text;
    for (int line = 0; line < 44; ++line)
      text += "50 0 0 " + std::to_string((line >= 34 ? line - 10 : line) * 1000) + " 0 0 0\r\n";
    writeFile(folder + "/price.ini", text);
  }
  void saveJob(FileObject& list, const BusinessSelections& ordered) {
    JobRecord job = {};
    job.SERV_TYPE_NO = busapp::kServiceId;
    job.JOB_SN = 4711;
    job.IN_LIST = list.GetRecordCount();
    job.BUSSIC_OPT = ordered;
    ServicesStore store(&list);
    ASSERT_TRUE(store.SaveJobRecord(job));
  }
  // Runs the update of every update record onto the list record its ORG_RECNO names.
  bool runUpdate(FileObject& list, FileObject& update) {
    Serv_BusSic_Update_Process process(nullptr, &list, &update, update.GetRecordCount());
    process.Start();
    for (int32_t r = 0; r < update.GetRecordCount(); ++r) {
      EXPECT_TRUE(update.ReadRecord(r));
      char number[16] = {};
      update.GetField(0, number);
      process.ProcessRecord(atoi(number) - 1);
    }
    if (!process.Commit()) {
      message = process.GetMessage();
      return false;
    }
    process.StoreResults();
    return true;
  }
  std::string python(const std::string& script, const std::string& argument) {
    const std::string scriptPath = folder + "/check.py", out = folder + "/check.out";
    writeFile(scriptPath, script);
    const std::string command = "/usr/bin/python3 '" + scriptPath + "' '" + argument + "' > '" + out + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(out);
    return readFile(out);
  }
  std::string storePath() { return folder + "/VT_DAT.xml"; }
  // A SIC code list as a store holds it: a header claiming `claimed` items, then the items.
  static void storeSicList(FileObject& list, int32_t claimed, const std::vector<CodeCountItem>& items) {
    ServicesStore store(&list);
    ASSERT_TRUE(store.OpenBusSicArrayForWrite());
    ASSERT_TRUE(store.AppendBusSicArrayItem(CodeCountItem{0, claimed, ""}));
    for (const CodeCountItem& item : items) ASSERT_TRUE(store.AppendBusSicArrayItem(item));
    ASSERT_TRUE(store.CloseBusSicArray());
  }
  std::string message;
};

std::vector<std::string> blankRow(size_t columns) { return std::vector<std::string>(columns, ""); }

TEST_F(BusinessAppendUpdate, EachOrderedSelectIsCopiedAndCountedAsItsEdgeCasesSay) {
  writePrices();
  std::vector<std::vector<std::string>> rows(24, blankRow(kListColumns.size()));
  for (size_t r = 0; r < rows.size(); ++r) rows[r][0] = "Shop " + std::to_string(r);
  ListTable list(folder + "/BUS.DBF", kListColumns, rows);
  // Update rows by list record: ORG_RECNO, SIC, SIC_DESC, NAICS, NAICSDESC, PHONE2, CT_NAME,
  // CT_TITLE, N_GENDER, EMP_ACT, EMP_RANGE, MTCH_LVL.
  std::vector<std::vector<std::string>> update;
  update.push_back({"1", "73890000", "Services", "541611", "Consulting", "6175550100", "Ann Lee", "Owner", "F", "12", "B", "A1"});
  update.push_back({"2", "73890000", "Services", "541612", "Consulting 2", "", "", "Clerk", "M", "", "", "B2"});
  update.push_back({"3", "ABC", "Lettered", "", "", "", "", "", "", "", "", ""});
  update.push_back({"4", "", "Lonely description", "", "", "", "", "", "", "", "", ""});
  update.push_back({"5", "12340000", "A description far too long", "", "", "", "", "", "", "", "", ""});
  // Twenty-one distinct NAICS codes more; 541612 twice more, so it leads.
  for (int i = 0; i < 19; ++i)
    update.push_back({std::to_string(6 + i), "", "", std::to_string(100000 + i), "Code " + std::to_string(i), "", "", "",
                      "", "", "", ""});
  update.push_back({"24", "", "", "541612", "Consulting 2", "", "", "", "", "", "", ""});
  update.push_back({"23", "", "", "541612", "Consulting 2", "", "", "", "", "", "", ""});
  ListTable table(folder + "/UD.DBF", kUpdateColumns, update);
  BusinessSelections ordered = {};
  ordered.SIC = ordered.NAICS = ordered.FAX = ordered.CONTACT_NAME_TITLE = ordered.EMP_ACTUAL = 1;
  saveJob(list.list, ordered);
  ASSERT_TRUE(runUpdate(list.list, table.list)) << message;

  list.list.Close();
  const std::string read = python(
      "import sys\nfrom dbfread import DBF\n"
      "for r in DBF(sys.argv[1], encoding='cp1252'):\n"
      "    print('|'.join(r[k].strip() for k in ['COMPANY','SIC','SIC_DESC','NAICS','PHONE2','CT_NAME','CT_TITLE','N_GENDER','EMP_ACT','EMP_RANGE','MTCH_LVL']))\n",
      folder + "/BUS.DBF");
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = read.find('\n', at)) != std::string::npos; at = end + 1) lines.push_back(read.substr(at, end - at));
  ASSERT_EQ(lines.size(), 24u) << read;
  struct Case {
    int record;
    const char* expected;
  } cases[] = {
      {0, "Shop 0|73890000|Services|541611|6175550100|Ann Lee|Owner|F|12||A1"},
      // No contact name: the title and gender stay out; the range was not ordered.
      {1, "Shop 1|73890000|Services|541612|||||||B2"},
      {2, "Shop 2|ABC|Lettered||||||||"},
      // A blank SIC leaves the list as it was, the description with it.
      {3, "Shop 3||||||||||"},
      // A description longer than the list's field is not written; the code is.
      {4, "Shop 4|12340000|||||||||"},
      {22, "Shop 22|||541612|||||||"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(lines[size_t(c.record)], c.expected);
  }

  const std::string stored = python(
      "import sys, xml.etree.ElementTree as ET\n"
      "o = ET.parse(sys.argv[1]).getroot().find('FILE_OPT/FILE/OPTIONS')\n"
      "r = o.find('BUSSIC_RESULT')\n"
      "print(' '.join(r.find(t).text for t in ['JOB_SN','PRIM_SIC','FAX_APP','CON_NAME_TILE','EMP_ACTUAL','EMP_SIZE_RANGE','NAICS_APP','TOTAL_IN_LIST','TOTAL_CODER','TOTAL_NAICS']))\n"
      "for a, rec in (('BUSSIC_ARR','BUSSIC_REC'), ('NAICS_ARR','NAICS_REC')):\n"
      "    items = r.find(a).findall(rec)\n"
      "    print(a, ' '.join('%s:%s:%s' % (i.find('CODE').text, i.find('COUNT').text, i.find('DESCRIPTION').text or '') for i in items[:4]), len(items))\n",
      storePath());
  EXPECT_EQ(stored,
            "0000004711 4 1 1 1 0 23 24 2 21\n"
            // SIC: header, 7389 twice, then 1234 ("ABC" is code 0 and not counted).
            "BUSSIC_ARR 0:2: 73890000:2:Services 12340000:1:A description far too long 3\n"
            // NAICS: 21 distinct codes, 20 kept behind their header; 541612 (3) first, then the
            // codes met once in the order they were met.
            "NAICS_ARR 0:20: 541612:3:Consulting 2 541611:1:Consulting 100000:1:Code 0 21\n");
}

TEST_F(BusinessAppendUpdate, ChargesUseTheIndexTheOptionsPageQuotesAndTheMinimum) {
  writePrices();
  struct Case {
    const char* name;
    uint8_t BusinessSelections::*select;
    int returned;       // update records with a value
    const char* value;  // what each returns
    double charge;      // the select's charge
    double total;
    int column = 9;     // the update column that returns it (EMP_ACT; EMP_RANGE beside it too)
  } cases[] = {
      // Nothing returned: 250.00.
      {"nothing returned", &BusinessSelections::EMP_ACTUAL, 0, "", 0.0, 250.0},
      // Employees Size Actual is priced with index 31 (select line 41), as the page quotes it.
      {"employees actual", &BusinessSelections::EMP_ACTUAL, 3, "12", 3 * 31, 3 * 31},
      // Employee Size Range with index 32.
      {"employee range", &BusinessSelections::EMP_SIZERANGE, 2, "B", 2 * 32, 2 * 32},
      // One record: its charge is under the minimum of the price record.
      {"under the minimum", &BusinessSelections::EMP_ACTUAL, 1, "12", 31, 50},
      // Company Name & Address: a record counts when a company name comes back; index 29.
      {"company name and address", &BusinessSelections::COMPANY, 3, "Acme", 3 * 29, 3 * 29, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<std::string>> rows(3, blankRow(kListColumns.size()));
    ListTable list(folder + "/CH.DBF", kListColumns, rows);
    std::vector<std::vector<std::string>> update;
    for (int i = 0; i < 3; ++i) {
      std::vector<std::string> row = blankRow(kUpdateColumns.size());
      row[0] = std::to_string(i + 1);
      if (i < c.returned) row[size_t(c.column)] = row[size_t(c.column == 9 ? 10 : c.column)] = c.value;
      update.push_back(row);
    }
    ListTable table(folder + "/UDCH.DBF", kUpdateColumns, update);
    BusinessSelections ordered = {};
    ordered.*(c.select) = 1;
    saveJob(list.list, ordered);
    ASSERT_TRUE(runUpdate(list.list, table.list)) << message;
    ServicesStore store(&list.list);
    ASSERT_TRUE(store.LoadBusSicResult());
    const BusSicResult result = store.GetBusSicResult();
    EXPECT_DOUBLE_EQ(result.EMP_ACTUAL_C + result.EMP_SIZE_RANGE_C + result.COMP_NAME_ADDR_C, c.charge);
    EXPECT_DOUBLE_EQ(result.TOTAL_C, c.total);
  }
}

// The file-size limit stops the merge; the list's files and the store stay as they were.
TEST_F(BusinessAppendUpdate, AMergeStoppedByAFileSizeLimitLeavesTheListAndTheStoreAsTheyWere) {
  std::vector<std::vector<std::string>> rows(40, blankRow(kListColumns.size()));
  ListTable list(folder + "/BIG.DBF", kListColumns, rows);
  std::vector<std::vector<std::string>> update;
  for (int i = 0; i < 40; ++i)
    update.push_back({std::to_string(i + 1), "73890000", "Services", "", "", "", "", "", "", "", "", "A1"});
  ListTable table(folder + "/UDBIG.DBF", kUpdateColumns, update);
  BusinessSelections ordered = {};
  ordered.SIC = 1;
  saveJob(list.list, ordered);
  {
    // An earlier run's result and code list, which the stopped run must leave as they are.
    ServicesStore store(&list.list);
    BusSicResult earlier = {};
    earlier.PRIM_SIC = 12;
    ASSERT_TRUE(store.SaveBusSicResult(earlier));
  }
  storeSicList(list.list, 1, {{1111, 12, "Earlier"}});
  const std::string listBefore = readFile(folder + "/BIG.DBF");
  const std::string storeBefore = readFile(storePath());
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{rlim_t(listBefore.size() / 2), rlim_t(listBefore.size() / 2)};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(runUpdate(list.list, table.list) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the merge answered committed";
  EXPECT_EQ(readFile(folder + "/BIG.DBF"), listBefore);
  EXPECT_EQ(readFile(storePath()), storeBefore);
}

// A run the wizard ends for an update record it could not read keeps nothing of what it wrote.
TEST_F(BusinessAppendUpdate, ARunEndedForAnUnreadableUpdateRecordKeepsNothing) {
  std::vector<std::vector<std::string>> rows(3, blankRow(kListColumns.size()));
  ListTable list(folder + "/CUT.DBF", kListColumns, rows);
  ListTable table(folder + "/UDCUT.DBF", kUpdateColumns,
                  {{"1", "73890000", "Services", "", "", "", "", "", "", "", "", "A1"},
                   {"2", "73890000", "Services", "", "", "", "", "", "", "", "", "A1"}});
  BusinessSelections ordered = {};
  ordered.SIC = 1;
  saveJob(list.list, ordered);
  const std::string listBefore = readFile(folder + "/CUT.DBF");
  const std::string storeBefore = readFile(storePath());
  {
    Serv_BusSic_Update_Process process(nullptr, &list.list, &table.list, 2);
    process.Start();
    for (int32_t r = 0; r < 2; ++r) {
      ASSERT_TRUE(table.list.ReadRecord(r));
      process.ProcessRecord(r);
    }
    process.Abandon("Can't read data from update file");
    EXPECT_FALSE(process.Commit());
    EXPECT_NE(std::string(process.GetMessage()).find("no result is stored"), std::string::npos) << process.GetMessage();
    process.StoreResults();
  }
  EXPECT_EQ(readFile(folder + "/CUT.DBF"), listBefore);
  EXPECT_EQ(readFile(storePath()), storeBefore);
}

// A hand-edited store: a code-list header of 2147483647 over three items, and a negative one.
TEST_F(BusinessAppendUpdate, TheResultsPageLoadsAtMostTheItemsPresentWhateverTheHeaderClaims) {
  std::vector<std::vector<std::string>> rows(2, blankRow(kListColumns.size()));
  ListTable list(folder + "/HAND.DBF", kListColumns, rows);
  {
    ServicesStore store(&list.list);
    BusSicResult result = {};
    result.TOTAL_CODER = 2147483647;
    ASSERT_TRUE(store.SaveBusSicResult(result));
  }
  storeSicList(list.list, 2147483647, {{7001, 9, "x"}, {7002, 8, "x"}, {7003, 7, "x"}});
  {
    ServicesStore store(&list.list);
    ASSERT_TRUE(store.OpenNaicsArrayForWrite());
    ASSERT_TRUE(store.AppendNaicsArrayItem(CodeCountItem{0, -5, ""}));
    ASSERT_TRUE(store.AppendNaicsArrayItem(CodeCountItem{541611, 1, "y"}));
    ASSERT_TRUE(store.CloseNaicsArray());
  }
  Serv_BusSic_Update_Results page(nullptr, &list.list);
  page.LoadResults();
  ASSERT_EQ(page.GetSicCodes().size(), 3u);
  EXPECT_EQ(page.GetSicCodes()[2].CODE, 7003);
  EXPECT_TRUE(page.GetNaicsCodes().empty());
}

// The report of a job that ordered Primary SIC and NAICS from a hand-edited store (a SIC list
// header of 2147483647 over three items, a code count far above them): the select lines in
// their formats and only the SIC table, its lines those present.
TEST_F(BusinessAppendUpdate, TheReportPrintsTheSelectLinesAndOnlyTheSicTableOfAHandEditedStore) {
  ASSERT_TRUE(pdftest::havePoppler()) << "pdftotext is missing: install the Debian package poppler-utils";
  std::vector<std::vector<std::string>> rows(2, blankRow(kListColumns.size()));
  ListTable list(folder + "/REPORT.DBF", kListColumns, rows);
  BusinessSelections ordered = {};
  ordered.SIC = ordered.NAICS = ordered.FAX = 1;
  saveJob(list.list, ordered);
  {
    ServicesStore store(&list.list);
    BusSicResult result = {};
    result.PRIM_SIC = 7;
    result.PRIM_SIC_C = 12.5;
    result.FAX_APP = 3;
    result.NAICS_APP = 2;
    result.TOTAL_C = 250;
    result.TOTAL_CODER = 2147483647;
    result.TOTAL_NAICS = 1;
    ASSERT_TRUE(store.SaveBusSicResult(result));
  }
  storeSicList(list.list, 2147483647, {{7001, 9, "Trade"}, {7002, 8, "Trade"}, {7003, 7, "Trade"}});
  {
    ServicesStore store(&list.list);
    ASSERT_TRUE(store.OpenNaicsArrayForWrite());
    ASSERT_TRUE(store.AppendNaicsArrayItem(CodeCountItem{0, 1, ""}));
    ASSERT_TRUE(store.AppendNaicsArrayItem(CodeCountItem{541611, 2, "Consulting"}));
    ASSERT_TRUE(store.CloseNaicsArray());
  }
  Serv_BusSic job(nullptr);
  job.m_pList = &list.list;
  job.m_nServiceId = busapp::kServiceId;
  job.LoadJobRecord();
  job.LoadResults();
  job.CreateResultsPage();
  const std::string pdf = folder + "/report.pdf";
  pdftest::printPages(pdf, 1, [&](CDC* dc, CPrintInfo*) {
    job.SetReportLinePos(100);
    job.PrintReportTitle(dc);
    job.PrintReportSummary(dc);
    job.PrintReportDetail(dc);
  });
  const std::string text = python(
      "import sys, subprocess\n"
      "print(subprocess.run(['/usr/bin/pdftotext', '-layout', sys.argv[1], '-'], capture_output=True, text=True).stdout)\n",
      pdf);
  for (const char* expected : {"Business Append Report", "File Name: REPORT.DBF", "Primary SIC 7 12.50", "Fax Appended 3 0.00", "NAICS 2 0.00",
                               "Total 250.00", "SIC Code", "1 9 007001 Trade", "3 7 007003 Trade"}) {
    // pdftotext lays the columns out with its own spacing: compare with runs of blanks as one.
    std::string squeezed;
    for (char c : text)
      if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += c;
    EXPECT_NE(squeezed.find(expected), std::string::npos) << expected << "\n" << text;
  }
  EXPECT_EQ(text.find("541611"), std::string::npos) << "only the SIC table when both were ordered";
  EXPECT_EQ(text.find("NAICS Code"), std::string::npos);
}

TEST(CodeCountTable, CountsByCodeAndOrdersByCountWithTiesInTheOrderMet) {
  CodeCountTable table;
  const struct {
    int32_t code;
    const char* description;
  } met[] = {{30, "c"}, {10, "a"}, {20, "b"}, {10, "a again"}, {0, "no code"}, {40, "d"}, {20, "b"}};
  for (const auto& m : met) table.Count(m.code, m.description);
  EXPECT_EQ(table.GetCount(), 4);
  const std::vector<CodeCountItem> top = table.Top(3);
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].CODE, 10);
  EXPECT_STREQ(top[0].DESCRIPTION, "a") << "the description of the first record that gave the code";
  EXPECT_EQ(top[1].CODE, 20);
  EXPECT_EQ(top[2].CODE, 30) << "of the codes met once, the first met";
  // Many codes spill to the private folder and are still found by their index.
  table.Clear();
  for (int round = 0; round < 3; ++round)
    for (int32_t code = 1; code <= 20000; ++code) ASSERT_TRUE(table.Count(code, "many"));
  EXPECT_EQ(table.GetCount(), 20000);
  EXPECT_EQ(table.Top(1)[0].COUNT, 3);
}

// The spill files go to a folder of the process's own under the temporary path, which is gone
// with them once the process has ended.
TEST(CodeCountTable, SpillsToAPrivateFolderRemovedAtExit) {
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    CodeCountTable& sic = CodeCountTable::Sic();
    for (int32_t code = 1; code <= 20000; ++code) sic.Count(code, "spilled");
    const std::string folder = CodeCountTable::SpillFolder();
    size_t files = 0;
    if (DIR* dir = opendir(folder.c_str())) {
      while (dirent* entry = readdir(dir)) files += entry->d_name[0] != '.';
      closedir(dir);
    }
    const std::string line = folder + "\n" + std::to_string(files) + "\n";
    if (write(report[1], line.data(), line.size()) != ssize_t(line.size())) _exit(2);
    close(report[1]);
    exit(0);  // the static tables and their folder end as at the program's exit
  }
  close(report[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(n));
  close(report[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string folder = said.substr(0, said.find('\n'));
  EXPECT_NE(folder.find("/vt32codes."), std::string::npos) << said;
  EXPECT_EQ(said.substr(said.find('\n') + 1), "1\n") << "one spill file while the codes outgrow memory";
  EXPECT_NE(access(folder.c_str(), F_OK), 0) << folder << " is left";
}

TEST(CodeOfValue, TakesTheNumberTheLeadingDigitsForm) {
  struct Case {
    const char* value;
    int digits;
    int32_t code;
  } cases[] = {{"73890000", 8, 73890000}, {"7389000012", 8, 73890000}, {"ABC", 8, 0}, {"541611", 6, 541611},
               {"54161199", 6, 541611}, {"", 6, 0}, {"12AB", 8, 12}};
  for (const Case& c : cases) EXPECT_EQ(CodeOfValue(c.value, c.digits), c.code) << c.value;
}

TEST(BusinessAppendEstimate, DiscountsAndMinimumAsTheOptionsPageShowsThem) {
  struct Case {
    int chosen;        // selects among positions 1-9
    bool company;      // Company Name & Address (priced 40.00) too
    double minimum;    // MIN_CHARGE
    double estimate;
    double price = 100;  // of each of positions 1-9
  } cases[] = {
      {0, false, 50, 0},          {1, false, 50, 100},      {2, false, 50, 200},   {3, false, 50, 285},
      {4, false, 50, 380},        {5, false, 50, 450},      {6, false, 50, 550},   {7, false, 50, 650},
      {7, false, 50, 1400 * 0.85, 200}, {3, false, 50, 600 * 0.95, 200}, {8, false, 50, 800},        {9, false, 50, 900},      {2, false, 500, 600},  {1, false, 500, 500},
      {0, true, 50, 50},          {5, true, 10, 40},        {0, true, 0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chosen) + (c.company ? " with company" : "") + " min " + std::to_string(c.minimum));
    BusinessSelections selection = {};
    selection.MIN_CHARGE = c.minimum;
    selection.COMPANY = c.company;
    selection.COMPANY_COST = 40;
    for (int p = 1; p <= 9; ++p) {
      selection.*(busapp::kSelects[p].price) = c.price;
      if (p <= c.chosen) selection.*(busapp::kSelects[p].flag) = 1;
    }
    EXPECT_NEAR(busapp::EstimateCost(selection), c.estimate, 1e-9);
  }
}

// The cased write is given its buffer's size: a four-byte buffer gets three characters.
TEST_F(BusinessAppendUpdate, TheCasedWriteKeepsToTheBuffersSize) {
  std::vector<std::vector<std::string>> rows(1, blankRow(kListColumns.size()));
  ListTable list(folder + "/CASED.DBF", kListColumns, rows);
  ListTable table(folder + "/UDCASED.DBF", kUpdateColumns,
                  {{"1", "73890000", "Services", "", "", "", "", "", "", "", "", ""}});
  ASSERT_TRUE(table.list.ReadRecord(0));
  ASSERT_TRUE(list.list.ReadRecord(0));
  UpdateFieldWriter writer(&list.list, &table.list);
  char small[4] = {'#', '#', '#', '#'};
  EXPECT_TRUE(writer.WriteFieldCased(36, small, sizeof small));
  EXPECT_STREQ(small, "738");
}

}  // namespace
