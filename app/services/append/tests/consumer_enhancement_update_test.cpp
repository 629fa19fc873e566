// The consumer enhancement's update on a dBase list: the returned values written into the list
// whole (dbfread), counted per element and code and stored with the detail report and its
// legends (xml.etree reads the job store), only after the guarded merge put the copy over the
// list; a merge stopped by a file-size limit leaves the list's files and the stored results as
// they were.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "ConsEnTestSupport.h"
#include "Serv_Consum_En_Update_Process.h"
#include "ConsEnDetailReport.h"
#include "ServicesStore.h"
#include "UpdateFieldWriter.h"

namespace {

using consentest::Values;

// Values are compared as text, so "0000004711" passes only with its leading zeros: the job number
// 4711 is stored padded to ten digits.
struct ExpectedCount {
  const char* tag;
  const char* value;
};

// One update record per case, record i for list record i; what the case shows is in its name.
struct UpdateCase {
  const char* name;
  // Keyed by field name. A field left out is returned blank, and the list must then hold a blank
  // in that column.
  Values values;
};

// The position in this table is the record number in both the list and the update table. A row
// added, moved or changed alters the counts expected below, and the cased-write test reads the row
// at index 11 by number.
const std::vector<UpdateCase> kCases = {
    {"every element blank", {}},
    {"ages 18 and 17 share bucket 9", {{"HOH_AGE", "18"}, {"NAME_AGE", "17"}}},
    {"age 17", {{"HOH_AGE", "17"}}},
    {"age 99 in the last bucket", {{"HOH_AGE", "99"}}},
    {"age 100 in the last bucket", {{"HOH_AGE", "100"}}},
    {"age 101 in the last bucket", {{"HOH_AGE", "101"}}},
    {"a negative age: written, in the total, in no bucket", {{"HOH_AGE", "-3"}}},
    {"income a is index 10, residence x is 23", {{"INCOME", "a"}, {"LEN_RES", "x"}}},
    {"income 5, residence W counts as blank", {{"INCOME", "5"}, {"LEN_RES", "W"}}},
    {"bank card Q counts nowhere; 12 persons in no slot", {{"BANKCARD", "Q"}, {"PERS_IN_HH", "12"}}},
    {"nine cards Y add nine to the financial total",
     {{"BANKCARD", "Y"}, {"MISC_CC", "Y"}, {"SR_CC", "Y"}, {"SS_CC", "Y"}, {"UR_CC", "Y"}, {"US_CC", "Y"},
      {"OG_CC", "Y"}, {"FC_CC", "Y"}, {"TE_CC", "Y"}, {"INCOME_IND", "S"}}},
    {"codes past their arrays; a four-character age written whole",
     {{"OWN_RENT", "5"}, {"MARI_STAT", "3"}, {"DWELL_TYPE", "8"}, {"NO_ADULTS", "1"}, {"PRES_CHILD", "2"},
      {"NAME_AGE", "1234"}}},
    {"cards N, income 12 in no slot",
     {{"BANKCARD", "N"}, {"MISC_CC", "N"}, {"SR_CC", "N"}, {"SS_CC", "N"}, {"UR_CC", "N"}, {"US_CC", "N"},
      {"OG_CC", "N"}, {"FC_CC", "N"}, {"TE_CC", "N"}, {"INCOME", "12"}, {"INCOME_IND", "I"}, {"OWN_RENT", "4"}}},
};

// The stored counts the table gives, 13 records in all.
const ExpectedCount kExpectedCounts[] = {
    {"IN_LIST", "13"},        {"PROCESSED", "13"},      {"CODED", "6"},          {"T_HH_EXACT_AGE", "6"},
    {"HH_AGE_0", "7"},        {"HH_AGE_9", "2"},        {"HH_AGE_50", "3"},      {"T_IN_EXACT_AGE", "2"},
    {"IN_AGE_0", "11"},       {"IN_AGE_9", "1"},        {"IN_AGE_50", "1"},      {"T_INCOME", "3"},
    {"INCOME_0", "10"},       {"INCOME_5", "1"},        {"INCOME_10", "1"},      {"INCOME_11", "0"},
    {"T_LEN_RES", "2"},       {"LEN_RES_0", "12"},      {"LEN_RES_23", "1"},     {"BANK_CARD_0", "10"},
    {"BANK_CARD_1", "1"},     {"BANK_CARD_2", "1"},     {"TE_CARD_0", "11"},     {"TE_CARD_2", "1"},
    {"T_FINANCE", "9"},       {"T_INCOME_INDI", "2"},   {"INCOME_INDI_1", "1"},  {"INCOME_INDI_2", "1"},
    {"T_NO_IN_HH", "1"},      {"NO_IN_HH_0", "12"},     {"T_ONW_RENT", "2"},     {"ONW_RENT_0", "11"},
    {"ONW_RENT_4", "1"},      {"T_MARI_STAT", "1"},     {"MARY_STAT_3", "1"},    {"T_DWELL_TYPE", "1"},
    {"DWELL_TYPE_0", "12"},   {"NO_ADULT_1", "1"},      {"NO_KID_2", "1"},       {"JOB_SN", "0000004711"},
};

// The fields of a '|'-joined line, empty ones at the end included.
std::vector<std::string> split(const std::string& line) {
  // Starting with one empty field and adding one per '|' keeps the empty field at the end: "a||"
  // gives "a", "" and "", where std::getline would drop the last. The check of a row's width
  // against the header depends on that.
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '|')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

class ConsumerUpdate : public updatetest::StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    list = std::make_unique<keytest::ListTable>(ListPath(), consentest::listColumns(),
                                                consentest::listRows(int(kCases.size())));
    // Written in case order and with as many records as the list, so that Run can apply update
    // record r to list record r without a key.
    std::vector<Values> records;
    for (const UpdateCase& c : kCases) records.push_back(c.values);
    consentest::writeUpdateTable(folder + "/UD12345.DBF", records);
    ASSERT_TRUE(update.Open((folder + "/UD12345.DBF").c_str()));
    JobRecord job = {};
    // The job record has to be in the store before the update runs, since the stored results are
    // expected to carry its number.
    job.SERV_TYPE_NO = 14;
    job.JOB_SN = 4711;
    ServicesStore store(&list->list);
    ASSERT_TRUE(store.SaveJobRecord(job));
    SaveOptions(list->list, 2, 0);  // upper case: the list's options, not the copy's
  }
  // The update table is closed and the list released before the base class takes its turn, the
  // reverse of the order in SetUp.
  void TearDown() override {
    update.Close();
    list.reset();
    StoreFolder::TearDown();
  }
  std::string ListPath() const { return folder + "/CONSUMER.DBF"; }
  // The update as the job drives it: start, every update record onto its list record, commit,
  // then the result stored.
  bool Run() {
    // The process is local to the run, so each call of Run starts with a fresh one, and it is gone
    // again on every return, while the list and the update table stay open in the fixture.
    Serv_Consum_En_Update_Process process(nullptr, &list->list, &update);
    if (!process.Start()) {
      message = process.GetMessage();
      return false;
    }
    for (int32_t r = 0; r < update.GetRecordCount(); ++r) {
      // An unreadable record ends the run before Commit, so the list is not replaced. The message
      // is not set here and keeps what it held.
      if (!update.ReadRecord(r)) return false;
      process.UpdateRecord(r);
    }
    if (!process.Commit()) {
      message = process.GetMessage();
      return false;
    }
    // Reached only after a successful Commit: results must not be stored for an update the list
    // does not hold. When this step fails, the run returns false and the message stays as it was.
    return process.Finish();
  }
  // One line per file that exists, with its name and a hash of its bytes. Comparing two images
  // therefore shows a changed file as well as one that appeared or vanished, such as a working
  // copy left behind by a stopped merge.
  std::string Hashes() {
    std::string image;
    for (const char* name : {"CONSUMER.DBF", "CONSUMER~UPD.DBF", "CONSUMER.SWJ", "VT_DAT.xml"}) {
      const std::string path = folder + "/" + name;
      if (access(path.c_str(), F_OK) == 0)
        image += std::string(name) + " " + std::to_string(std::hash<std::string>()(updatetest::readFile(path))) + "\n";
    }
    return image;
  }

  std::unique_ptr<keytest::ListTable> list;
  FileObject update;
  std::string message;
};

TEST_F(ConsumerUpdate, TheEdgeCasesAreWrittenCountedAndStoredWithTheirLegends) {
  ASSERT_TRUE(Run()) << message;

  const std::string read = keytest::readWithDbfread(ListPath(), "str(v).strip()", folder + "/read.py", folder + "/read.out");
  std::vector<std::string> rows;
  std::istringstream lines(read);
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  // One row more than the cases, for the header row that dbfread's output starts with.
  ASSERT_EQ(rows.size(), kCases.size() + 1) << read;
  std::vector<std::string> header;
  {
    std::istringstream fields(rows[0]);
    // A header entry is cut at its colon to leave the bare column name, which is the key into the
    // case's values below.
    for (std::string f; std::getline(fields, f, '|');) header.push_back(f.substr(0, f.find(':')));
  }
  for (size_t r = 0; r < kCases.size(); ++r) {
    SCOPED_TRACE(kCases[r].name);
    const std::vector<std::string> values = split(rows[r + 1]);
    ASSERT_EQ(values.size(), header.size()) << rows[r + 1];
    // The first five columns are not compared; the returned elements start at index 5.
    for (size_t c = 5; c < header.size(); ++c) {
      auto returned = kCases[r].values.find(header[c]);
      std::string expected = returned == kCases[r].values.end() ? "" : returned->second;
      // The list's options ask for upper case, so a returned "a" is expected as "A". The cast is
      // needed because toupper is undefined for a negative char.
      for (char& ch : expected) ch = char(toupper(static_cast<unsigned char>(ch)));
      EXPECT_EQ(values[c], expected) << header[c];
    }
  }

  const std::string section = consentest::storedSection(folder);
  for (const ExpectedCount& count : kExpectedCounts)
    EXPECT_EQ(consentest::storedValue(section, count.tag), count.value) << count.tag << "\n" << section;

  const std::vector<std::string> stored = consentest::storedLines(section);
  struct LineCase {
    const char* desc;
    int count;
  };
  // The first 37 of the 71 stored lines, in order, ending with the first card section. Headings
  // have count 0. A value without a listed code gets no line even if it was counted: residence x
  // is in index 23, yet that section shows only its heading and "Blanks". Those blanks are 12
  // because W joins the 11 records without a value.
  const LineCase kLines[] = {
      {"HEAD OF HOUSEHOLD AGE CODE (HOH_AGE)", 0},
      {"Blanks", 7},
      {"18 = Person's age is 17 to 18", 2},
      {"99 = Person's age is 99 and over", 3},
      {"SELECTED HOUSEHOLD MEMBER AGE (IN YEARS) (NAME_AGE)", 0},
      {"Blanks", 11},
      {"18 = Person's age is 17 to 18", 1},
      {"99 = Person's age is 99 and over", 1},
      {"HOUSEHOLD MEMBER SECTION COUNT (PERS_IN_HH)", 0},
      {"Blanks", 12},
      {"NUMBER OF NAMED (NO_ADULTS)", 0},
      {"Blanks", 12},
      {"1 = One adult", 1},
      {"PRESENCE OF CHILDREN (PRES_CHILD)", 0},
      {"Blanks", 12},
      {"2 = Unknown gender, 0-17 yrs. inferred", 1},
      {"LENGTH OF RESIDENCE IN YEARS (LEN_RES)", 0},
      {"Blanks", 12},
      {"LIKELYHOOD HOME IS OWNED OR RENTED (OWN_RENT)", 0},
      {"0 = Blanks", 11},
      {"4 = Definite Owner (any type dwelling unit)", 1},
      {"MARITAL STATUS CODE (MARI_STAT)", 0},
      {"blanks:  Member is not Present", 12},
      {"3 =  HH contains both Married & Single persons", 1},
      {"FAMILY INCOME DETECTOR CODE (INCOME)", 0},
      {"blanks", 10},
      {"5 = Income of $40,000 to $49,999", 1},
      {"A = Income of $150,000 and over", 1},
      {"INCOME MODEL INDICATOR (INCOME_IND)", 0},
      {"blanks", 11},
      {"I = The Income Code is Inferred from a Model", 1},
      {"S = The Income Code is specific (Self-Reported)", 1},
      {"FINANCIAL DATA", 0},
      {"  Miscellaneous Credit Card(MISC_CC)", 0},
      {"Blanks", 11},
      {"N", 1},
      {"Y", 1},
  };
  // Stops the test when lines are missing, because the loop below indexes the stored lines by the
  // expected ones.
  ASSERT_GE(stored.size(), std::size(kLines)) << section;
  for (size_t i = 0; i < std::size(kLines); ++i) {
    SCOPED_TRACE(stored[i]);
    std::istringstream fields(stored[i]);
    std::string desc, count, percent;
    std::getline(fields, desc, '|');
    std::getline(fields, count, '|');
    std::getline(fields, percent, '|');
    EXPECT_EQ(desc, kLines[i].desc);
    EXPECT_EQ(std::atoi(count.c_str()), kLines[i].count);
    // The base is the 13 records of the list. Seven blanks are 53.846 percent, stored as 53.85,
    // which is off by less than the 0.005 allowed.
    EXPECT_NEAR(std::atof(percent.c_str()), kLines[i].count * 100.0 / 13.0, 0.005);  // stored with two decimals
  }
  // The nine card sections of four lines each follow the heading, then the dwelling type's two.
  EXPECT_EQ(stored.size(), 71u);
  // Dwelling type 8 lies past the codes counted, so its section ends with the blanks line and has
  // none for the code.
  EXPECT_EQ(stored.back().substr(0, stored.back().find('|')), "blanks");
  EXPECT_EQ(stored[stored.size() - 2].substr(0, stored[stored.size() - 2].find('|')),
            "ADDRESS LOCATION TYPE (DWELL_TYPE)");
  // 71 lines are 55 on the first detail page and 16 on the second; with the summary page that
  // makes 3.
  EXPECT_EQ(consentest::storedValue(section, "NO_LINES"), "71 NO_PAGES=3") << section;
}

// Runs the update in a forked child; its exit status, or 128 + the signal that ended it.
int InChild(const std::function<int()>& run) {
  // Output still buffered would be copied into the child and could be written twice.
  fflush(nullptr);
  const pid_t child = fork();
  // The child leaves by _exit, so it never returns into the test runner and runs none of the
  // parent's exit handlers or destructors.
  if (child == 0) _exit(run());
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by signal 9 gives 137, which keeps a killed run apart from the small exit codes
  // that the callbacks return.
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// The first run commits, so there are results to preserve; the second is stopped. It runs in a
// child because a lowered hard limit cannot be raised again without privilege and would hamper the
// tests that follow.
TEST_F(ConsumerUpdate, AMergeStoppedByAFileSizeLimitLeavesTheListAndTheStoredResultsAsTheyWere) {
  ASSERT_TRUE(Run()) << message;
  const std::string before = Hashes();
  const std::string storedBefore = consentest::storedSection(folder);
  const off_t listSize = off_t(updatetest::readFile(ListPath()).size());
  const int status = InChild([&] {
    // With the signal ignored, a write past the limit fails with an error that the update can
    // report. By default the signal would end the child, and the status would be above 128.
    signal(SIGXFSZ, SIG_IGN);
    // Half the list's size, so a full copy of the list cannot be written.
    rlimit bytes{rlim_t(listSize / 2), rlim_t(listSize / 2)};
    setrlimit(RLIMIT_FSIZE, &bytes);
    // Inverted on purpose: 0 means the run was refused, 1 that it went through.
    return Run() ? 1 : 0;
  });
  EXPECT_EQ(status, 0) << "the run must not commit";
  EXPECT_EQ(Hashes(), before);
  EXPECT_EQ(consentest::storedSection(folder), storedBefore);
}

}  // namespace

namespace {

// The cased write hands back at most what the caller's buffer holds and writes the value whole.
TEST_F(ConsumerUpdate, TheCasedWriteFillsTheCallersBufferAndTheListFieldWhole) {
  ASSERT_TRUE(update.ReadRecord(11));  // NAME_AGE "1234"
  // The writer works on the current record of both tables, so both are placed on record 11 first.
  ASSERT_TRUE(list->list.ReadRecord(11));
  UpdateFieldWriter writer(&list->list, &update);
  // Filled with x so that a missing terminator would show. Three characters and the zero fit, so
  // "1234" comes back as "123" while the list field gets all four. Counting uses this size, and
  // either number falls in the last age bucket.
  char small[consen::kCountedValueSize] = {'x', 'x', 'x', 'x'};
  ASSERT_TRUE(writer.WriteFieldCased(64, small, sizeof small));
  EXPECT_STREQ(small, "123");
  EXPECT_EQ(updatetest::valueOf(list->list, 64), "1234");
  // Room for the terminator alone: the caller gets an empty string.
  char one[1] = {'x'};
  ASSERT_TRUE(writer.WriteFieldCased(64, one, sizeof one));
  EXPECT_EQ(one[0], '\0');
}

// The legends of the codes each section lists, a code per row.
TEST(ConsumerLegends, EachCodeHasItsLegend) {
  ConsEnResult result = {};
  auto fill = [](int32_t* counts, int n) { std::fill(counts, counts + n, 1); };
  // Index 0 is for blanks, 1 to 49 cover two years each (index 9 is 17 to 18), and 50 is 99 and
  // over. A count of 1 in every slot gives each listed code a line.
  fill(result.HH_AGE, 51);
  fill(result.NO_IN_HH, 10);
  fill(result.ADULT_ID, 10);
  fill(result.NO_KID, 10);
  fill(result.LEN_RES, 30);
  fill(result.INCOME, 12);
  fill(result.DWELL_TYPE, 8);
  result.IN_LIST = 0;  // a zero base: every percent 0
  std::vector<std::string> texts;
  for (const auto& section : consen::BuildReportSections(result))
    for (const ReportLine& line : section) {
      texts.push_back(line.DESC);
      EXPECT_EQ(line.PERCENT, 0.0) << line.DESC;
    }
  auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
  for (const char* legend :
       {"02 = Person's age is 01 to 02", "18 = Person's age is 17 to 18", "98 = Person's age is 97 to 98",
        "99 = Person's age is 99 and over", "1 = One person", "2 = Two persons", "9 = Nine or more persons",
        "1 = One adult", "3 = Three adults", "1 = Unknown gender, 0-17 yrs. present", "3 = Three ",
        "A = 00 - 06 Months", "V = 20 or more years", "1 = Income under $15,000", "9 = Income of $125,000 to $149,999",
        "A = Income of $150,000 and over", "7 = Special Delivery Point Matchcode for Address Only"})
    EXPECT_TRUE(has(legend)) << legend;
  // Residence indexes 23-25 and income index 11 are counted but never listed.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "LENGTH OF RESIDENCE IN YEARS (LEN_RES)"), 1);
  // The heading is at offset 0 and the legends of indexes 0 to 22 at offsets 1 to 23, so the next
  // heading is at 24. A listed index 23 would push it further down.
  size_t residence = std::find(texts.begin(), texts.end(), "LENGTH OF RESIDENCE IN YEARS (LEN_RES)") - texts.begin();
  // 23 legends, then the next section with counts (owner and marital codes have none here).
  EXPECT_EQ(texts[residence + 24], "FAMILY INCOME DETECTOR CODE (INCOME)");
}

}  // namespace
