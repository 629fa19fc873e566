// The residential address append through the services wizard, as a user works it: the options
// page with its one level and price, the mapping page's field boxes, the order saved for postal
// mail (the package opened with unzip's password, the job table read by dbfread), and the
// update from the bureau's archive (the list read by dbfread, the results page's counts, the
// field-size message, Previous on the results page, the report read by pdftotext).
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "KeyTestSupport.h"
#include "FileObject.h"
#include "PackagePasswords.h"
#include "ProgramFolder.h"
#include "Serv_AddrApp.h"
#include "UpdateRoadTestSupport.h"
#include "WizardTestSupport.h"
#include "afxdlgs.h"

namespace wizardtest {
namespace {

using keytest::Column;

// A dBase table of character columns; each row's values in the columns' order.
void writeList(const std::string& path, const std::vector<Column>& columns,
               const std::vector<std::vector<std::string>>& rows) {
  keytest::ListTable table(path, columns, rows);
}

// The list of the address append: a phone each, the other fields from before.
const std::vector<Column> kListColumns = {{"PHONE", 12}, {"FULLNAME", 30}, {"ADDRESS", 30}, {"CITY", 20},
                                          {"STATE", 2},  {"ZIP", 10},      {"AERR", 1}};

std::vector<std::vector<std::string>> phoneRecords(int count) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < count; ++r)
    rows.push_back({"617555" + std::to_string(1000 + r), "Old Name", "old street", "Oldtown", "NH", "03000", ""});
  return rows;
}

enum : int { kLevel = 7501, kPrice = 7502, kAddressBox = 221, kCityBox = 205, kStateBox = 225, kZipBox = 206,
             kCityStateZipBox = 219, kSuiteBox = 222, kPhoneBox = 213, kFullNameBox = 135, kPlus4Box = 223,
             kPmbBox = 520 };

class AddressAppendWizard : public UpdateRoad {
 protected:
  void openPhoneList(const std::string& name, int records, const std::vector<Column>& columns = kListColumns) {
    std::vector<std::vector<std::string>> rows = phoneRecords(records);
    if (columns.size() != kListColumns.size())
      for (auto& row : rows) row.resize(columns.size());
    writeList(file(name), columns, rows);
    ASSERT_NE(app->OpenDocumentFile(file(name).c_str()), nullptr);
    driver.runUntilIdle();
    storePurchaseOrder();
  }
  bool checked(int id) { return ::SendMessageA(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  // A click on row `row` of the record list, as a user picks a field of the list.
  void selectRow(int row) {
    HWND list = control(199);
    RECT bounds{};
    bounds.left = LVIR_BOUNDS;
    ASSERT_TRUE(::SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds)));
    ASSERT_TRUE(driver.clickAt(list, POINT{bounds.left + 150, (bounds.top + bounds.bottom) / 2}));
    driver.runUntilIdle();
  }
  FieldList& fields() { return *document()->GetFileObject()->GetFieldList(); }
  // The order walked to its submission page and saved for postal mail with this job number.
  void saveOrderForPostalMail(double jobNumber) {
    choose("&Process/&Residential Address Append");
    ASSERT_NE(wizard(), nullptr);
    for (int i = 0; i < 3; ++i) next();
    ASSERT_EQ(page(), 3);
    // The shipped rules beside the program tie PHONE, FULLNAME, ADDRESS, CITY, STATE and ZIP.
    click(Serv_Format_Base::kAutoFormatButton);
    wizard()->GetJob()->SetJobNumberDraw([jobNumber](int16_t) { return jobNumber; });
    next();
    ASSERT_EQ(page(), 5);
    click(652);
    next();
    ASSERT_EQ(page(), 16);
  }
  std::string py(const std::string& script, const std::string& argument) { return listtest::runPython(script, argument); }
  // The texts of the wizard's visible controls, each followed by '|'.
  std::string visibleTexts() {
    std::string all;
    for (HWND child = ::GetWindow(wizard()->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      if (!::IsWindowVisible(child)) continue;
      char text[256] = {};
      ::GetWindowTextA(child, text, sizeof text);
      all += std::string(text) + "|";
    }
    return all;
  }
  // Next on the results page with the print dialog answered by a PDF file: its text as
  // pdftotext reads it, blanks collapsed.
  std::string printReportOnNext(const std::string& pdfName) {
    const std::string pdf = file(pdfName);
    driver.answerNextDialog([pdf](uitest::Driver& d, const uitest::DialogInfo& info) {
      ::SetWindowTextA(::GetDlgItem(info.dialog, AFX_IDC_PRINT_FILE), pdf.c_str());
      d.click(::GetDlgItem(info.dialog, IDOK));
    });
    next();
    return py(
        "import subprocess, sys\n"
        "print(' '.join(subprocess.run(['pdftotext', '-layout', sys.argv[1], '-'], capture_output=True, "
        "text=True).stdout.split()))\n",
        pdf);
  }
};

TEST_F(AddressAppendWizard, TheOptionsPageOffersItsOneLevelWithThePriceOfTheList) {
  struct Case {
    const char* what;
    const char* line12;  // null: no price file
    const char* price;
  } cases[] = {
      {"no price file", nullptr, "$0.00"},
      {"the minimum charge", "25 0 0 80 10 0 0", "$25.00"},
      {"the rate per thousand", "2 0 0 80 10 0 0", "$3.20"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.line12) {
      std::ofstream prices(ProgramFolder::FileIn("price.ini"));
      for (int line = 0; line < 44; ++line) prices << (line == 12 ? c.line12 : "99 0 0 99 10 0 0") << "\n";
    }
    openPhoneList("OPT" + std::to_string(run++) + ".DBF", 40);
    choose("&Process/&Residential Address Append");
    ASSERT_NE(wizard(), nullptr);
    ASSERT_EQ(page(), 0);
    EXPECT_EQ(controlTextOf(kLevel), "Residential Addresses");
    EXPECT_TRUE(checked(kLevel));
    EXPECT_EQ(controlTextOf(kPrice), c.price);
    EXPECT_EQ(controlTextOf(7503), "Service Description ");
    EXPECT_NE(controlTextOf(7503 + 0).size(), 0u);
    bool described = false;
    for (HWND child = ::GetWindow(wizard()->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      char text[512] = {};
      ::GetWindowTextA(child, text, sizeof text);
      described |= std::string(text).find("Average append rate 40% - 60%") != std::string::npos;
    }
    EXPECT_TRUE(described);
    expectPageLaidOutOnTheForm("address append options");
    // The one level is always chosen: Next goes on to the contact page.
    next();
    EXPECT_EQ(page(), 1);
    ::unlink(ProgramFolder::FileIn("price.ini").c_str());
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

TEST_F(AddressAppendWizard, TheFieldBoxesShowWhatTheListMapsAfterEveryClick) {
  // The rules beside the program map PHONE and ADDRESS; no rule names TOWNX.
  openPhoneList("MAP.DBF", 5, {{"PHONE", 12}, {"ADDRESS", 30}, {"TOWNX", 20}});
  choose("&Process/&Residential Address Append");
  for (int i = 0; i < 3; ++i) next();
  ASSERT_EQ(page(), 3);
  click(Serv_Format_Base::kAutoFormatButton);
  struct Box {
    int id;
    const char* caption;
    bool mapped;
  } boxes[] = {{kAddressBox, "Address", true},      {kCityBox, "City", false},      {kStateBox, "State", false},
               {kZipBox, "ZIP Code", false},        {kCityStateZipBox, "City/St/ZIP", false},
               {kSuiteBox, "Suite", false},         {kPhoneBox, "Phone", true},     {kFullNameBox, "Full Name", false},
               {kPlus4Box, "Plus4", false},         {kPmbBox, "PMB", false}};
  // Every box lies inside the "Format Fields" frame, clear of the others.
  CRect frame;
  ::GetWindowRect(control(7609), &frame);
  for (const Box& box : boxes) {
    SCOPED_TRACE(box.caption);
    ASSERT_NE(control(box.id), nullptr);
    EXPECT_EQ(controlTextOf(box.id), box.caption);
    EXPECT_EQ(checked(box.id), box.mapped);
    CRect area, common;
    ::GetWindowRect(control(box.id), &area);
    EXPECT_TRUE(frame.PtInRect(area.TopLeft()) && frame.PtInRect(CPoint(area.right - 1, area.bottom - 1)));
    for (const Box& other : boxes) {
      CRect second;
      ::GetWindowRect(control(other.id), &second);
      EXPECT_TRUE(other.id == box.id || !common.IntersectRect(&area, &second)) << other.caption;
    }
  }
  EXPECT_EQ(controlTextOf(Serv_Format_Base::kModeButton), "Advanced");
  EXPECT_EQ(controlTextOf(Serv_Format_Base::kCopyButton), "&Copy");

  // The list's first field (PHONE, 12 characters) is too short for City: the editor refuses it,
  // and the box the click checked shows the field unmapped again.
  answerBox("The field defined must be at least", IDOK);
  selectRow(0);
  click(kCityBox);
  EXPECT_FALSE(fields().IsMapped(5));
  EXPECT_FALSE(checked(kCityBox));
  // TOWNX chosen, then the box: City is tied to it and the box is checked.
  selectRow(2);
  click(kCityBox);
  EXPECT_TRUE(fields().IsMapped(5));
  EXPECT_TRUE(checked(kCityBox));
  EXPECT_TRUE(checked(kAddressBox));
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(AddressAppendWizard, AnOrderSavedForPostalMailSendsThePhonesWithTheReturnedFieldsBlank) {
  openPhoneList("ORDER.DBF", 40);
  saveOrderForPostalMail(123);
  const JobRecord job = wizard()->GetJob()->GetJobRecord();
  const std::string package = job.ZIP_FNAME;
  EXPECT_NE(package.find("VT00123.ZIP"), std::string::npos) << package;
  const std::string password = PackagePasswords::Load().ForPackage(job.JOB_SN, 12);
  ASSERT_EQ(::access("/usr/bin/unzip", X_OK), 0) << "unzip is needed (Debian package unzip)";
  const std::string out = folder + "/unpacked";
  ASSERT_EQ(std::system(("/usr/bin/unzip -qo -P " + password + " '" + package + "' -d '" + out + "'").c_str()), 0);
  const std::string read = py(
      "import glob, sys\n"
      "from dbfread import DBF\n"
      "tables = [p for p in glob.glob(sys.argv[1] + '/*') if p.upper().endswith('.DBF')]\n"
      "t = DBF(tables[0], encoding='cp1252')\n"
      "print(len(tables), ' '.join(f.name for f in t.fields))\n"
      "for r in t:\n"
      "    print('|'.join(str(v) for v in r.values()))\n",
      out);
  EXPECT_EQ(read.substr(0, read.find('\n')),
            "1 SERIAL_NO MATCH_CD ORG_RECNO PHONE FULLNAME ADDRESS CITY STATE ZIP SUITE PLUS4");
  // Each record's serial is the job's, its phone the list's, the returned fields blank.
  EXPECT_NE(read.find("|1|6175551000||||||"), std::string::npos) << read.substr(0, 400);
  EXPECT_NE(read.find("|40|6175551039||||||"), std::string::npos);
  EXPECT_EQ(read.find("|Old Name|"), std::string::npos);
  EXPECT_EQ(read.compare(read.find('\n') + 1, 6, "00123|"), 0) << read.substr(0, 200);
}

// The bureau's archive for an order of the 40-record list: the exported job table's keys with
// an address for 30 records (one too long for the list), none for the other ten.
class AddressAppendUpdateWizard : public AddressAppendWizard {
 protected:
  // The job number of this process's order: the program's association file beside it keeps the
  // numbers earlier orders used, which are not drawn again.
  const int jobNumberOfRun = 1000 + int(getpid() % 90000);
  std::string jobName(const char* prefix, const char* extension) const {
    char name[32];
    std::snprintf(name, sizeof name, "%s%05d%s", prefix, jobNumberOfRun, extension);
    return name;
  }
  void returnArchive(const std::string& listName) {
    const JobRecord job = storedJob();
    const std::string work = folder + "/bureau";
    ::mkdir(work.c_str(), 0700);
    ASSERT_EQ(std::system(("/usr/bin/unzip -qo -P " + PackagePasswords::Load().ForPackage(job.JOB_SN, 12) + " '" +
                           std::string(job.ZIP_FNAME) + "' -d '" + work + "'")
                              .c_str()),
              0);
    FileObject exported;
    ASSERT_TRUE(exported.Open((work + "/" + jobName("VT", ".DBF")).c_str()));
    std::vector<std::vector<std::string>> rows;
    for (int32_t r = 0; r < exported.GetRecordCount(); ++r) {
      ASSERT_TRUE(exported.ReadRecord(r));
      std::vector<std::string> row;
      for (const char* name : {"SERIAL_NO", "MATCH_CD", "ORG_RECNO", "PHONE"}) {
        char value[300] = {};
        exported.GetField(exported.FindField(name), value);
        std::string text = value;
        text.erase(text.find_last_not_of(' ') + 1);
        row.push_back(text);
      }
      std::string address = r < 30 ? std::to_string(r) + " Elm St" : "";
      if (r == 7) address = "1234 Extraordinarily Long Avenue Rd";
      row.insert(row.end(), {"New Name " + std::to_string(r), address, "Boston", "MA", "02134", "", ""});
      rows.push_back(row);
    }
    exported.Close();
    writeList(work + "/" + jobName("UD", ".DBF"),
              {{"SERIAL_NO", 5}, {"MATCH_CD", 10}, {"ORG_RECNO", 8}, {"PHONE", 12}, {"FULLNAME", 30}, {"ADDRESS", 40},
               {"CITY", 20}, {"STATE", 2}, {"ZIP", 5}, {"SUITE", 10}, {"PLUS4", 4}},
              rows);
    // Where the update file page looks for it: beside the package, "UD" for "VT".
    archive = job.ZIP_FNAME;
    archive.replace(archive.rfind(jobName("VT", ".ZIP")), 11, jobName("UD", ".QEV"));
    const std::string password = PackagePasswords::Load().ForUpdate(archive.c_str());
    ASSERT_EQ(std::system(("cd '" + work + "' && /usr/bin/zip -q -P " + password + " '" + archive + "' " + jobName("UD", ".DBF")).c_str()),
              0);
    (void)listName;
  }
};

TEST_F(AddressAppendUpdateWizard, TheUpdateAppendsTheAddressesThatFitAndShowsItsCounts) {
  openPhoneList("APPEND.DBF", 40);
  saveOrderForPostalMail(jobNumberOfRun);
  // Next on the last order page ends the order: the job is stored for the list.
  next();
  ASSERT_EQ(wizard(), nullptr);
  returnArchive("APPEND.DBF");
  app->CloseAllDocuments(TRUE);
  driver.runUntilIdle();
  ASSERT_NE(app->OpenDocumentFile(file("APPEND.DBF").c_str()), nullptr);
  driver.runUntilIdle();

  // The warning that the 30-character Address field may be short for a whole address: OK goes on.
  std::string lengthWarning;
  driver.answerNextDialog([&lengthWarning](uitest::Driver& d, const uitest::DialogInfo& info) {
    lengthWarning = info.caption;
    d.click(::GetDlgItem(info.dialog, IDCANCEL));
  });
  std::string sizeMessage;
  driver.answerNextMessageBox([&sizeMessage](const uitest::DialogInfo& info) {
    sizeMessage = info.text;
    return IDOK;
  });
  startFromTheList();
  walkToResults();
  ASSERT_EQ(page(), 13);
  EXPECT_EQ(lengthWarning, "Confirmation");
  EXPECT_EQ(sizeMessage,
            "Due to field size problem, 1 record(s) can not be updated.\n"
            "To solve the problem, increase field(s) to given size.  \n\n"
            "\t\tAddress  (35)\n");
  auto* job = dynamic_cast<Serv_AddrApp*>(wizard()->GetJob());
  ASSERT_NE(job, nullptr);
  ServicesStore store(document()->GetFileObject());
  ASSERT_TRUE(store.LoadAddrAppResult());
  EXPECT_EQ(store.GetAddrAppResult().ADDR_APP, 29);
  EXPECT_EQ(store.GetAddrAppResult().PROCESSED, 40);
  EXPECT_EQ(store.GetAddrAppResult().JOB_SN, jobNumberOfRun);

  // The results page: the list's records and the addresses appended, one count row.
  const std::string page13 = visibleTexts();
  EXPECT_NE(page13.find("Processed:|40|"), std::string::npos) << page13;
  EXPECT_NE(page13.find("With Address Appended:|29|"), std::string::npos) << page13;
  EXPECT_EQ(page13.find("With Address Appended:|0|"), std::string::npos) << page13;
  // Previous makes the page again, its first controls gone with it. The page hides the button,
  // so its command comes as the button would send it.
  EXPECT_FALSE(visible(IDC_WIZARD_PREVIOUS));
  wizard()->SendMessage(WM_COMMAND, IDC_WIZARD_PREVIOUS);
  driver.runUntilIdle();
  ASSERT_EQ(page(), 13);
  EXPECT_EQ(visibleTexts(), page13);

  // The list as dbfread reads it.
  const std::string read = py(
      "import sys\n"
      "from dbfread import DBF\n"
      "for r in DBF(sys.argv[1], encoding='cp1252'):\n"
      "    print('|'.join(str(v) for v in r.values()))\n",
      file("APPEND.DBF"));
  EXPECT_NE(read.find("6175551000|New Name 0|0 Elm St|Boston|MA|02134|\n"), std::string::npos) << read.substr(0, 300);
  EXPECT_NE(read.find("6175551029|New Name 29|29 Elm St|Boston|MA|02134|\n"), std::string::npos);
  EXPECT_NE(read.find("6175551007|New Name 7|old street|Oldtown|NH|03000|L\n"), std::string::npos);
  EXPECT_NE(read.find("6175551030|Old Name|old street|Oldtown|NH|03000|\n"), std::string::npos);

  // Next prints the report, to a PDF file named in the print dialog.
  const std::string report = printReportOnNext("APPEND.pdf");
  for (const std::string& part : {std::string("Residential Address Append Report"), std::string("File Name: APPEND.DBF"),
                                  std::string("Number of records processed: 40"),
                                  std::string("Number of records with address appended: 29"), jobName("", "")})
    EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
}

}  // namespace
}  // namespace wizardtest

namespace wizardtest {
namespace {

// The Results command on a list whose address append left no stored result: the page shows
// none appended and the report prints the counts as 0 and the job number as 00000.
TEST_F(AddressAppendWizard, ResultsWithoutAStoredResultShowAndPrintZero) {
  openPhoneList("NORESULT.DBF", 6);
  document()->SetResultByte(3, 1);
  view()->SyncResultsCommands();
  view()->SendMessage(WM_COMMAND, ID_RESULTS_RESIDENTIAL);
  driver.runUntilIdle();
  ASSERT_NE(wizard(), nullptr);
  ASSERT_EQ(page(), 13);
  const std::string all = visibleTexts();
  EXPECT_NE(all.find("Processed:|6|"), std::string::npos) << all;
  EXPECT_NE(all.find("With Address Appended:|0|"), std::string::npos) << all;
  const std::string report = printReportOnNext("NORESULT.pdf");
  for (const char* part : {"Residential Address Append Report", "Job No.: 00000",
                           "Number of records with address appended: 0"})
    EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
}

}  // namespace
}  // namespace wizardtest

namespace wizardtest {
namespace {

// A list that maps City/St/ZIP and City, State and ZIP Code as well: Next on the update road's
// mapping page warns that only City/St/ZIP will be updated, and Format stays on the page.
TEST_F(AddressAppendWizard, TheUpdateWarnsWhenCityStZipAndTheSeparateFieldsAreMapped) {
  openPhoneList("CONFLICT.DBF", 6,
                {{"PHONE", 12}, {"FULLNAME", 30}, {"ADDRESS", 30}, {"CSZ", 30}, {"CITY", 20}, {"STATE", 2}, {"ZIP", 10}});
  {
    ServicesStore store(document()->GetFileObject());
    JobRecord job{};
    job.SERV_TYPE_NO = 12;
    job.IN_LIST = 6;
    std::snprintf(job.ZIP_FNAME, sizeof job.ZIP_FNAME, "%s/VT00077.ZIP", folder.c_str());
    std::snprintf(job.ORIG_FNAME, sizeof job.ORIG_FNAME, "%s", file("CONFLICT.DBF").c_str());
    ASSERT_TRUE(store.SaveJobRecord(job));
  }
  std::ofstream(file("UD00077.QEV"), std::ios::binary) << "PK";
  startFromTheList();
  next();
  ASSERT_EQ(page(), 8);
  next();
  ASSERT_EQ(page(), 3);
  // The rules tie the name, address, City, State and ZIP Code; the user ties CSZ to City/St/ZIP.
  click(Serv_Format_Base::kAutoFormatButton);
  selectRow(3);
  click(kCityStateZipBox);
  ASSERT_TRUE(checked(kCityStateZipBox));
  ASSERT_TRUE(checked(kCityBox));
  std::string warning;
  driver.answerNextDialog([&warning](uitest::Driver& d, const uitest::DialogInfo& info) {
    for (HWND c = ::GetWindow(info.dialog, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
      char text[512] = {};
      ::GetWindowTextA(c, text, sizeof text);
      warning += text;
    }
    d.click(::GetDlgItem(info.dialog, IDOK));
  });
  next();
  EXPECT_NE(warning.find("Both City/St/ZIP and the following fields are formatted:\n-  City\n-  State\n-  ZIP Code\n\n\n"
                         "Only City/St/ZIP Field will be updated."),
            std::string::npos)
      << warning;
  EXPECT_EQ(page(), 3);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

}  // namespace
}  // namespace wizardtest
