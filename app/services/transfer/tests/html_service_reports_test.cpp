// The blocks of the HTML summary page, written for stored results and lists and read back with
// Python's html.parser: the innermost rows' cells (text, width, height, alignment), the
// division that places the block, the tags used, the closing body tag.
#include <cstdio>
#include <ctime>
#include <sstream>

#include "AppendResults.h"
#include "BillingRecord.h"
#include "CassErrorFlags.h"
#include "FieldList.h"
#include "FileObject.h"
#include "HtmlServiceReports.h"
#include "NcoaResult.h"
#include "ParameterObject.h"
#include "ServiceFieldIds.h"
#include "ServicesBase.h"
#include "UpdateTestSupport.h"
#include "ui_driver.h"

namespace {

// Each innermost table row as "text@width,height,align | ..." (a non-breaking space as "~", a
// line break as "/"), each division's style as "DIV <style>", each end of the body as "END",
// and last the tags the block uses.
const char kReadBlock[] = R"(import sys, html.parser
data = open(sys.argv[1], "rb").read().decode("cp1252", "replace")
class Reader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows = []
        self.tags = set()
    def handle_starttag(self, tag, attrs):
        self.tags.add(tag)
        a = dict(attrs)
        if tag == "tr":
            self.rows.append({"cells": [], "nested": False})
        elif tag == "td" and self.rows:
            self.rows[-1]["cells"].append([a, ""])
        elif tag == "table" and self.rows:
            self.rows[-1]["nested"] = True
        elif tag == "br":
            self.handle_data("/")
        elif tag == "div":
            print("DIV", a.get("style", ""))
    def handle_endtag(self, tag):
        if tag == "tr" and self.rows:
            row = self.rows.pop()
            if not row["nested"]:
                print(" | ".join(t.replace("\xa0", "~") + "@" + ",".join(a.get(k, "") for k in ("width", "height", "align")) for a, t in row["cells"]))
        elif tag == "body":
            print("END")
    def handle_data(self, d):
        if self.rows and self.rows[-1]["cells"]:
            self.rows[-1]["cells"][-1][1] += d
r = Reader()
r.feed(data)
r.close()
print("TAGS", " ".join(sorted(r.tags)))
)";

// Fixture for the report blocks. A test makes a list, stores billing data and a result through
// ServicesStore, has a block written for the list and checks the lines that the Python reader
// prints for it. The helpers that store something use the open list, so makeList comes first.
class HtmlReports : public updatetest::StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    fields = std::make_unique<FieldList>();
  }
  void TearDown() override {
    // The list was given the address of the settings, so it is closed and destroyed before they
    // are closed. The base class comes last, after nothing here holds a file open.
    if (list) list->Close();
    list.reset();
    settings.Close();
    StoreFolder::TearDown();
  }
  // A dBase list of the given columns (ADDRESS, CITY, STATE, ZIP, CT_ST_ZIP map to their
  // fields), with its settings file, open.
  void makeList(const std::string& name, const std::vector<std::pair<const char*, int>>& columns,
                const std::vector<std::vector<std::string>>& rows) {
    // The ASSERT macros in this helper and the ones below leave only the helper: the test goes on
    // after the call, with a failure recorded.
    path = folder + "/" + name;
    // One descriptor more than there are columns, left zeroed at the end.
    std::vector<FieldDescriptor> descriptors(columns.size() + 1);
    for (size_t i = 0; i < columns.size(); ++i) {
      std::strcpy(descriptors[i].name, columns[i].first);
      descriptors[i].type = 'C';
      descriptors[i].length = columns[i].second;
    }
    {
      // The table is built by an object of its own and closed at the end of this block, before the
      // list opens the same file together with its settings.
      FileObject table;
      ASSERT_TRUE(table.Create(path.c_str(), descriptors.data(), int32_t(columns.size()), 1 | kReplaceClaimedName));
      for (const auto& row : rows) {
        ASSERT_TRUE(table.AppendBlankRecord());
        // Values go in by column position. A row shorter than the column list leaves its remaining
        // fields blank.
        for (size_t i = 0; i < row.size(); ++i) ASSERT_TRUE(table.PutField(int16_t(i), row[i].c_str()));
      }
      ASSERT_TRUE(table.Close());
    }
    ASSERT_TRUE(settings.Create(path.c_str()));
    list = std::make_unique<FileObject>(&settings, nullptr);
    ASSERT_TRUE(list->Open(path.c_str()));
    const struct {
      const char* name;
      int32_t id;
    } known[] = {{"ADDRESS", servicefield::kAddress},
                 {"CITY", servicefield::kCity},
                 {"STATE", servicefield::kState},
                 {"ZIP", servicefield::kZip},
                 {"CT_ST_ZIP", servicefield::kCityStateZip}};
    // Only columns whose names match exactly are mapped. A name missing from the list leaves its
    // field id unmapped, which the combined city test relies on. The offsets come from the list
    // itself, so it has to be open by now.
    for (size_t i = 0; i < columns.size(); ++i) {
      for (const auto& k : known) {
        if (std::strcmp(k.name, columns[i].first) != 0) continue;
        fields->AddField(k.id, k.name, 1, columns[i].second, -1, 0);
        fields->SetMapping(k.id, list->FieldOffset(int16_t(i)), columns[i].second);
      }
    }
    list->SetFieldList(fields.get());
    // Comes after the mappings are set and the field list is attached, since it works from both.
    list->BuildFieldMap();
  }
  // Runs the block through the Python reader and returns what it prints. Standard error is joined
  // to the output, so a Python traceback appears in the failure message when the exit status is
  // not zero.
  std::string read(const std::string& block) {
    std::string file = folder + "/block.html";
    updatetest::writeFile(file, block);
    std::string script = folder + "/read_block.py";
    updatetest::writeFile(script, kReadBlock);
    std::string command = "/usr/bin/python3 '" + script + "' '" + file + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    size_t got;
    while (pipe && (got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    if (pipe) {
      EXPECT_EQ(pclose(pipe), 0) << output;
    }
    return output;
  }
  // A final newline adds no empty entry. The tests count on this: the last entry is the TAGS line
  // and the one before it is END.
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  // Compares whole lines, so a row must match in each cell's text, width, height and alignment.
  static bool hasLine(const std::vector<std::string>& all, const std::string& line) {
    return std::find(all.begin(), all.end(), line) != all.end();
  }
  // The record starts zeroed, so members not set here are empty texts. The company is a parameter
  // for the test that puts markup characters into it.
  void saveBilling(const char* company = "Quillon Test Co") {
    BillingRecord billing{};
    std::strcpy(billing.COMPANY, company);
    std::strcpy(billing.NAME, "Ann Lee");
    std::strcpy(billing.ADDRESS, "1 Main St");
    std::strcpy(billing.CITY, "Boston");
    std::strcpy(billing.STATE, "MA");
    std::strcpy(billing.ZIPCODE, "02110");
    std::strcpy(billing.EMAIL, "ann@quillon.test");
    std::strcpy(billing.CUST_NO, "C-9");
    std::strcpy(billing.PHONE, "617-555-0100");
    std::strcpy(billing.FAX, "617-555-0101");
    ServicesStore store(list.get());
    ASSERT_TRUE(store.SaveBilling(billing));
  }
  // The date as the report shows it, without leading zeros: 5 March 2031 is 3/5/2031. tm_mon
  // counts from 0 and tm_year from 1900.
  static std::string today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
           std::to_string(local.tm_year + 1900);
  }

  // The list's error flags stream, written by olefile into the settings file: the flagged
  // count, the record count, then the flag bytes, as given.
  void writeFlags(int32_t flagged, int32_t records, const std::string& flagBytes) {
    // The header is two 32-bit integers in the machine's byte order, the flagged count at 0 and
    // the record count at 4. Flagged 2, records 5 and five flag bytes make a stream of 13 bytes.
    // Nothing checks that the three agree, so tests can write streams that contradict themselves.
    std::string bytes(8, '\0');
    std::memcpy(&bytes[0], &flagged, 4);
    std::memcpy(&bytes[4], &records, 4);
    bytes += flagBytes;
    // olefile writes a stream of the size it has: the settings file gets one of that size.
    ASSERT_TRUE(settings.OpenSubStorage(CassErrorFlags::kSubStorage));
    ASSERT_TRUE(settings.CreateStream(CassErrorFlags::kStream));
    // Placeholder bytes that only give the stream its length; the script below overwrites all of
    // them.
    ASSERT_TRUE(settings.Write(std::string(bytes.size(), 'z').data(), uint32_t(bytes.size())));
    settings.CloseStream();
    settings.CloseSubStorage();
    // The path is taken while the file is open. The file is then closed so that Python can write
    // to it, and opened again in the same object, because the open list keeps a pointer to that
    // object.
    const std::string settingsPath = settings.GetPath();
    ASSERT_TRUE(settings.Close());
    updatetest::writeFile(folder + "/flags.bin", bytes);
    // The script spells out the storage and stream names, so they have to agree with the
    // CassErrorFlags constants used above to create the stream.
    updatetest::writeFile(folder + "/write_flags.py",
                          "import sys, olefile\n"
                          "ole = olefile.OleFileIO(sys.argv[1], write_mode=True)\n"
                          "ole.write_stream('AddressCheck/AddrChkErrList', open(sys.argv[2], 'rb').read())\n"
                          "ole.close()\n");
    std::string command = "/usr/bin/python3 '" + folder + "/write_flags.py' '" + settingsPath + "' '" + folder +
                          "/flags.bin'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ASSERT_TRUE(settings.Open(settingsPath.c_str()));
  }
  // The values are fixed except for the list size. ADDRCHK_ERR in particular stays 28 whatever
  // flags a test writes, so the error count in the summary can be told apart from the number of
  // flagged records.
  void saveCheckResult(int32_t inList) {
    CassAppResult result{};
    result.JOB_SN = 321;
    std::strcpy(result.STRUCT_VERS, "3.0");
    result.IN_LIST = inList;
    result.PROCESSED = inList + 100;  // what the returned table held; not the count shown
    result.T_9_DIGIT_CD = 30;
    result.T_5_DIGIT_CD = 5;
    result.ADDRCHK_ERR = 28;
    ServicesStore store(list.get());
    ASSERT_TRUE(store.SaveCassAppResult(result));
  }
  // The error list's rows (heading rows included) and how many tables hold them.
  static std::vector<std::string> errorRows(const std::vector<std::string>& all) {
    // A row belongs to the error list when its first cell is 10% wide and right aligned and
    // another cell follows. The summary rows start with cells of 15% or 60%, so they are left out.
    std::vector<std::string> rows;
    for (const std::string& line : all)
      if (line.find("@10%,,right | ") != std::string::npos) rows.push_back(line);
    return rows;
  }
  static int divisions(const std::vector<std::string>& all) {
    // Counts the lines that begin with DIV: rfind with position 0 can match only at the start.
    return int(std::count_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind("DIV", 0) == 0; }));
  }

  std::string path;
  ParameterObject settings;
  std::unique_ptr<FieldList> fields;
  // Declared after the settings and the fields, whose addresses it is given, so it is destroyed
  // before them even without TearDown.
  std::unique_ptr<FileObject> list;
  uitest::Driver driver;
};

// The same order as the values in each row of addresses(), since makeList fills fields by
// position.
const std::vector<std::pair<const char*, int>> kAddressColumns = {
    {"ADDRESS", 40}, {"CITY", 18}, {"STATE", 2}, {"ZIP", 10}};

// Runs the same stored numbers through four service kinds. Only the subtitle, the level and the
// phone row may differ. Kind 4 has its own subtitle, an empty level and the phone row.
TEST_F(HtmlReports, TheChangeOfAddressBlockByKind) {
  makeList("Customers of the northern regio.dbf", kAddressColumns, {{"1 Elm St", "Boston", "MA", "02110"}});
  saveBilling();
  struct Case {
    int16_t kind;
    const char* subtitle;  // as html.parser gives it
    const char* level;
    bool phoneRow;
  } cases[] = {
      {0, "NCOALINK\xE2\x84\xA2 Report", "Basic (48 months)", false},
      {4, "NCOALINK\xE2\x84\xA2 & Residential Phone Append Report", "", true},
      {22, "NCOALINK\xE2\x84\xA2 Report", "Prepaid (48 months)", false},
      {23, "NCOALINK\xE2\x84\xA2 Report", "Basic (24 months)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    NcoaResult result{};
    result.SERV_TYPE = c.kind;
    result.JOB_SN = 12345;
    std::strcpy(result.STRUCT_VERS, "2.1");
    result.PROCESSED = 45;
    result.TOTAL_UPDATED = 12;
    result.POS_MATCHED_NCOA = 7;
    result.RES_PHAPP = 5;
    // The five move counts add up to TOTAL_UPDATED: 3 + 4 + 2 + 1 + 2 = 12, the figure in the
    // Total row.
    result.INDI_MV = 3;
    result.FAMI_MV = 4;
    result.FIRM_MV = 2;
    result.ECOA_MATCHED = 1;
    result.DSF.LACS = 2;
    // Each entry holds 100 plus its index, so a printed number tells which entry it came from.
    for (int i = 0; i < 26; ++i) result.NIXIE_ARR[i] = 100 + i;
    for (int i = 0; i < 8; ++i) result.MAILSCORE[i] = 10 * i;
    result.MAILSCORE[5] = 42;
    {
      // The store is gone before the job reads the result back through the list.
      ServicesStore store(list.get());
      ASSERT_TRUE(store.SaveNcoaResult(result, 34));
    }
    // The job of the service writes the block for the summary page.
    ServicesBase job(nullptr);
    job.m_pList = list.get();
    std::string block = job.HtmlReportBlock(c.kind);
    auto all = lines(read(block));
    ASSERT_FALSE(all.empty());
    // The reader prints a division at its start tag but a row at its end tag, so the division that
    // places the block comes first.
    EXPECT_EQ(all.front(), "DIV POSITION: absolute; TOP: 950px");
    EXPECT_TRUE(hasLine(all, "VANTREL/" + std::string(c.subtitle) + "//@100%,,center")) << block;
    EXPECT_TRUE(hasLine(all, "Name:~@15%,,right | Ann Lee~@45%,,left | Process Date:~@20%,,right | " + today() +
                                 "@20%,,left"));
    // The job number is filled with zeros to ten digits: 12345 becomes 0000012345.
    EXPECT_TRUE(hasLine(all, "Address:~@15%,,right | 1 Main St~@45%,,left | Job No.:~@20%,,right | 0000012345@20%,,left"));
    EXPECT_TRUE(hasLine(all, "~@15%,,right | Boston, MA 02110~@45%,,left | Service Version:~@20%,,right | 2.1@20%,,left"));
    EXPECT_TRUE(hasLine(all, "Phone:~@15%,,right | 617-555-0100~@45%,,left | Level:~@20%,,right | " +
                                 std::string(c.level) + "@20%,,left"));
    // A long list name is shortened: its 31 characters before the extension come back as the first
    // 27, then ~1, then the extension.
    EXPECT_TRUE(hasLine(all, "File Name:~Customers of the northern r~1.dbf@,40,center"));
    EXPECT_TRUE(hasLine(all, "Number of records processed:~@70%,,right | 45@30%,,left"));
    EXPECT_TRUE(hasLine(all, "Number of records matched and updated:~@70%,,right | 12@30%,,left"));
    EXPECT_TRUE(hasLine(all, "Number of records with Return Codes and not updated:~@70%,,right | 7@30%,,left"));
    // RES_PHAPP is 5 in every case, so for the other kinds this checks that the row is left out,
    // not that it is zero.
    EXPECT_EQ(hasLine(all, "Number of records with phone appended:~@70%,,right | 5@30%,,left"), c.phoneRow);
    // The Advanced row takes ECOA_MATCHED and the LACS row takes DSF.LACS.
    for (const char* move : {"Individual Moved (I):~@60%,,right | 3@40%,,right", "Family Moved (F):~@60%,,right | 4@40%,,right",
                             "Firm Moved (B):~@60%,,right | 2@40%,,right", "Advanced Moved (D):~@60%,,right | 1@40%,,right",
                             "LACS Updated (L):~@60%,,right | 2@40%,,right", "Total:~@60%,,right | 12@40%,,right"})
      EXPECT_TRUE(hasLine(all, move)) << move;
    // Counts in these tables are padded with blanks to ten places: eight blanks and 42. The 42
    // replaces the 50 that the loop gave entry 5.
    EXPECT_TRUE(hasLine(all, "5=~@20%,,right |         42@80%,,right"));
    EXPECT_TRUE(hasLine(all, "UPDATED RECORDS/(Move Type)@90%,,center"));
    EXPECT_TRUE(hasLine(all, "NOT UPDATED RECORDS/(Return Codes)@90%,,center"));
    // The return codes: entries 1-20 under their numbers, 21-24 as 66, 77, 91, 92; entry 0
    // and 25 never.
    std::vector<std::string> codes;
    // Return code rows have a two-digit code before the equals sign and a 30% first cell. The
    // score rows, such as "5=", have one digit and 20%. The length test comes first so that index
    // 2 exists.
    for (const std::string& line : all)
      if (line.size() > 4 && line[2] == '=' && line.find("@30%,,right") != std::string::npos) codes.push_back(line);
    // Twenty numbered codes and four special ones. Entry 21 holds 121 and is printed under 66;
    // entry 24 holds 124 and is printed under 92.
    ASSERT_EQ(codes.size(), 24u);
    EXPECT_EQ(codes[0], "01=~@30%,,right |        101@70%,,right");
    EXPECT_EQ(codes[19], "20=~@30%,,right |        120@70%,,right");
    EXPECT_EQ(codes[20], "66=~@30%,,right |        121@70%,,right");
    EXPECT_EQ(codes[23], "92=~@30%,,right |        124@70%,,right");
    EXPECT_EQ(block.find("100@"), std::string::npos);
    EXPECT_EQ(all[all.size() - 2], "END");
    // The list is exact, so a new tag in the block fails here. It has no body tag although END was
    // printed: the block closes the body but does not open it.
    EXPECT_EQ(all.back(), "TAGS b br div font i table td tr");
  }
}

// With no result, no billing data and no records the block is still complete: counts are 0, the
// job number is ten zeros, and the subtitle is the one of kind 0. The process date is today's, as
// it does not come from the store.
TEST_F(HtmlReports, NothingStoredGivesZerosAndEmptyTexts) {
  makeList("EMPTY.DBF", kAddressColumns, {});
  auto all = lines(read(WriteNcoaHtmlReport(list.get())));
  EXPECT_TRUE(hasLine(all, "VANTREL/NCOALINK\xE2\x84\xA2 Report//@100%,,center"));
  EXPECT_TRUE(hasLine(all, "Name:~@15%,,right | ~@45%,,left | Process Date:~@20%,,right | " + today() + "@20%,,left"));
  EXPECT_TRUE(hasLine(all, "Address:~@15%,,right | ~@45%,,left | Job No.:~@20%,,right | 0000000000@20%,,left"));
  EXPECT_TRUE(hasLine(all, "Number of records processed:~@70%,,right | 0@30%,,left"));
  EXPECT_TRUE(hasLine(all, "01=~@30%,,right |          0@70%,,right"));
  EXPECT_EQ(all[all.size() - 2], "END");
}

// Markup characters are put into the list name, the company and the version. Left unescaped, <b>
// and <i> would vanish from the row texts, and <list> would also turn up among the tags.
TEST_F(HtmlReports, TextsWithMarkupCharactersComeBackAsThemselves) {
  makeList("A&B <list>.dbf", kAddressColumns, {});
  saveBilling("<b>A&B \"Co\" 'x'");
  NcoaResult result{};
  std::strcpy(result.STRUCT_VERS, "<i>1");
  {
    ServicesStore store(list.get());
    ASSERT_TRUE(store.SaveNcoaResult(result, 34));
  }
  auto all = lines(read(WriteNcoaHtmlReport(list.get())));
  EXPECT_TRUE(hasLine(all, "Company:~@15%,,right | <b>A&B \"Co\" 'x'~@45%,,left | Customer No.:~@20%,,right | C-9@20%,,left"));
  EXPECT_TRUE(hasLine(all, "~@15%,,right | Boston, MA 02110~@45%,,left | Service Version:~@20%,,right | <i>1@20%,,left"));
  EXPECT_TRUE(hasLine(all, "File Name:~A&B <list>.dbf@,40,center"));
  EXPECT_EQ(all.back(), "TAGS b br div font i table td tr");
  EXPECT_EQ(std::count(all.begin(), all.end(), "END"), 1);
}

}  // namespace

namespace {

// The heading row in the form the reader prints; errorRows picks it up together with the record
// rows.
const char kHeading[] = "Rec. #~@10%,,right | Address~@40%,,left | City/State/ZIP~@40%,,left | Error@10%,,center";

// A list of `records` addresses, "<n> Main St", Boston MA 0<2100+n>.
std::vector<std::vector<std::string>> addresses(int records) {
  std::vector<std::vector<std::string>> rows;
  // The index starts at 0, so record 1 is "1 Main St" with ZIP 02100 and record 2 has 02101.
  for (int i = 0; i < records; ++i)
    rows.push_back({std::to_string(i + 1) + " Main St", "Boston", "MA", "0" + std::to_string(2100 + i)});
  return rows;
}

// The row expected for a record number counted from 1. Its ZIP starts from 2099 to agree with
// addresses(): record 2 gives 02101. City, state and ZIP are joined by blanks, without a comma.
std::string row(int record, const char* flag) {
  return std::to_string(record) + "~@10%,,right | " + std::to_string(record) + " Main St~@40%,,left | Boston MA 0" +
         std::to_string(2099 + record) + "~@40%,,left | " + flag + "@10%,,center";
}

// The counts sit at the edges of the tables: 27 just fills the first, 28 puts one row into a
// second, and 75 = 27 + 47 + 1 puts one row into a third.
TEST_F(HtmlReports, TheAddressCorrectionBlockListsTheFlaggedRecordsInTablesOf27Then47) {
  struct Case {
    int flagged;
    int tables;
  } cases[] = {{27, 1}, {28, 2}, {75, 3}};
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flagged);
    // Every second record is flagged, so the numbers leave gaps.
    const int records = 2 * c.flagged + 1;
    // The list and settings of the run before are closed first, because makeList creates both anew
    // in the same members.
    if (list) list->Close();
    list.reset();
    settings.Close();
    makeList("CASS" + std::to_string(run++) + ".DBF", kAddressColumns, addresses(records));
    saveBilling();
    saveCheckResult(records);
    // A blank means not flagged. Odd indexes are the even record numbers, with E and S in turn:
    // index 1 is record 2 with E, index 3 is record 4 with S.
    std::string flags(size_t(records), ' ');
    for (int i = 1; i < records; i += 2) flags[size_t(i)] = i % 4 == 1 ? 'E' : 'S';
    writeFlags(c.flagged, records, flags);
    ServicesBase job(nullptr);
    job.m_pList = list.get();
    // Kind 15 selects the address correction block.
    auto all = lines(read(job.HtmlReportBlock(15)));
    EXPECT_TRUE(hasLine(all, "VANTREL/Address Correction Report//@100%,,center"));
    // This block fills the job number to five digits, not ten: 321 becomes 00321.
    EXPECT_TRUE(hasLine(all, "Address:~@15%,,right | 1 Main St~@45%,,left | Job No.:~@20%,,right | 00321@20%,,left"));
    EXPECT_TRUE(hasLine(all, "Phone:~@15%,,right | 617-555-0100~@45%,,left | Level:~@20%,,right | Basic@20%,,left"));
    // The count shown is IN_LIST; PROCESSED was stored 100 higher, so using it would fail here.
    EXPECT_TRUE(hasLine(all, "Number of records processed:~@60%,,right | " + std::to_string(records) + "@40%,,left"));
    EXPECT_TRUE(hasLine(all, "9 digits Coded:~@60%,,right | 30@40%,,left"));
    EXPECT_TRUE(hasLine(all, "5 digits Coded:~@60%,,right | 5@40%,,left"));
    EXPECT_TRUE(hasLine(all, "Error Count:~@60%,,right | 28@40%,,left"));
    std::vector<std::string> rows = errorRows(all);
    // One row for each flagged record plus one heading for each table: 75 flagged records in three
    // tables make 78 rows.
    ASSERT_EQ(rows.size(), size_t(c.flagged + c.tables));
    // The summary has a division, and each table of errors has its own.
    EXPECT_EQ(divisions(all), 1 + c.tables);
    // Each table starts with the heading: the first holds 27 rows, the next 47 each.
    size_t at = 0;
    for (int table = 0; table < c.tables; ++table) {
      EXPECT_EQ(rows[at], kHeading) << table;
      // Steps over the heading and the rows of a full table, so the headings are expected at 0, 28
      // and 76.
      at += 1 + size_t(table == 0 ? 27 : 47);
    }
    std::vector<std::string> records1;
    for (const std::string& line : rows)
      if (line != kHeading) records1.push_back(line);
    EXPECT_EQ(records1.front(), row(2, "E"));
    EXPECT_EQ(records1[1], row(4, "S"));
    // The last flagged record is twice the flagged count. An odd count ends on E: 27 ends at
    // record 54, index 53, and 53 % 4 is 1.
    EXPECT_EQ(records1.back(), row(2 * c.flagged, c.flagged % 2 ? "E" : "S"));
    EXPECT_EQ(all[all.size() - 2], "END");
  }
}

// Each list has four records, and each stream breaks one condition for listing errors. Only a
// record count that differs from the list's, 5 against 4, brings up a message; the other cases
// drop the error tables silently.
TEST_F(HtmlReports, FlagsThatDoNotFitTheirCountsOrTheListEndTheBlockAfterTheSummary) {
  struct Case {
    const char* name;
    int32_t flagged, records;
    int flagBytes;  // flag bytes written; -1: as many as the list has records
    bool invalidList;
  } cases[] = {
      {"made for a list of another size", 2, 5, 5, true},
      {"shorter than its record count", 2, 4, 2, false},
      {"a negative flagged count", -1, 4, -1, false},
      {"more flagged than records", 5, 4, -1, false},
      {"no flagged record", 0, 4, -1, false},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (list) list->Close();
    list.reset();
    settings.Close();
    makeList("BADFLAGS" + std::to_string(run++) + ".DBF", kAddressColumns, addresses(4));
    saveCheckResult(4);
    writeFlags(c.flagged, c.records, std::string(size_t(c.flagBytes < 0 ? 4 : c.flagBytes), 'E'));
    std::string said;
    // An answer is queued only where a message is expected. The callback keeps the text in said,
    // which stays empty when no box was shown.
    if (c.invalidList)
      driver.answerNextMessageBox([&said](const uitest::DialogInfo& info) {
        said = info.text;
        return IDOK;
      });
    auto all = lines(read(WriteAddressHtmlReport(list.get())));
    EXPECT_EQ(said, c.invalidList ? "Invalid List" : "");
    EXPECT_TRUE(hasLine(all, "Error Count:~@60%,,right | 28@40%,,left"));
    EXPECT_TRUE(errorRows(all).empty());
    // Only the summary's division is left, and the end of the body still follows it.
    EXPECT_EQ(divisions(all), 1);
    EXPECT_EQ(all[all.size() - 2], "END");
    // A queued answer that no message box used would remain here.
    EXPECT_EQ(driver.pendingAnswers(), 0u);
  }
}

// STATE and ZIP have no columns, so the combined field is used even though CITY is mapped.
TEST_F(HtmlReports, TheCityColumnTakesTheCombinedFieldWhenOneOfThePartsIsUnmapped) {
  // At 41 characters it would not fit the 40 of kAddressColumns, so this list has a wider ADDRESS
  // column. The row adds two leading blanks, which the report drops.
  const std::string longAddress = "12345 North Long Boulevard Apartment 6789";
  makeList("CSZ.DBF", {{"ADDRESS", 60}, {"CITY", 18}, {"CT_ST_ZIP", 30}},
           {{"  " + longAddress, "Boston", " Boston, MA 02110 "}, {"<b>2 & 3</b>", "Salem", "Salem MA 01970"}});
  saveCheckResult(2);
  // The second flag is itself a markup character, to show that the Error cell is escaped as well.
  writeFlags(2, 2, "E<");
  auto rows = errorRows(lines(read(WriteAddressHtmlReport(list.get()))));
  ASSERT_EQ(rows.size(), 3u);
  // The long address stays whole (its cell wraps it); markup in the list reads back as text.
  EXPECT_EQ(rows[1], "1~@10%,,right | " + longAddress + "~@40%,,left | Boston, MA 02110~@40%,,left | E@10%,,center");
  EXPECT_EQ(rows[2], "2~@10%,,right | <b>2 & 3</b>~@40%,,left | Salem MA 01970~@40%,,left | <@10%,,center");
}

}  // namespace
