// The consumer enhancement in vt32's services wizard, as a user goes through it: Process >
// Consumer Enhancements opens its options page (the one level, its price, the description
// whose last line names the site's telephone number only when one is set), the mapping page
// shows a box per service field marked as the list maps it, a click ties the selected field,
// Standard and Advanced switch the field set as often as the user likes, and the order's
// export puts the service's columns into the job table that dbfread reads from the package.
#include "UpdateRoadTestSupport.h"
#include "WizardTestSupport.h"

#include <sys/stat.h>

#include <algorithm>

#include "ConsumerFormatPage.h"
#include "PackagePasswords.h"
#include "Serv_Consum_En.h"
#include "Serv_Consum_En_Opt.h"
#include "Serv_Consum_Format_Holder.h"
#include "ServicesStore.h"
#include "UpdateFilePageBase.h"
#include "afxdlgs.h"
#include "vt32_shell.h"

namespace wizardtest {
namespace {

enum : int { kHohAgeBox = 594, kIncomeBox = 598, kFirstNameBox = 137, kLastNameBox = 136, kAddressBox = 221,
             kCityBox = 205, kStateBox = 225, kZipBox = 206, kModeButton = 7614 };

using Column = TableColumn;

// A dBase III list of character columns, one row a record.
void writeList(const std::string& path, const std::vector<Column>& columns,
               const std::vector<std::vector<std::string>>& rows) {
  writeCharacterTable(path, columns, rows);
}

// The list's columns: the name and address inputs, then HOH_AGE and INCOME.
const std::vector<Column> kColumns = {{"FIRST", 10}, {"LAST", 12}, {"ADDRESS", 30}, {"CITY", 18},
                                      {"STATE", 2},  {"ZIP", 10},  {"HOH_AGE", 2},  {"INCOME", 1}};

// A click on row `row` of the mapping page's record list (scrolled to first, as a user does),
// then on the box of a service field: the user ties that field of the list to it.
void tieField(uitest::Driver& driver, HWND view, int row, int box) {
  HWND list = ::GetDlgItem(view, 199);
  ::SendMessageA(list, LVM_ENSUREVISIBLE, WPARAM(row), FALSE);
  driver.runUntilIdle();
  RECT bounds{};
  bounds.left = LVIR_BOUNDS;
  ASSERT_TRUE(::SendMessageA(list, LVM_GETITEMRECT, WPARAM(row), LPARAM(&bounds)));
  ASSERT_TRUE(driver.clickAt(list, POINT{bounds.left + 150, (bounds.top + bounds.bottom) / 2}));
  driver.runUntilIdle();
  ASSERT_TRUE(driver.click(::GetDlgItem(view, box))) << box;
  driver.runUntilIdle();
}

class ConsumerWizard : public WizardTest {
 protected:
  void openConsumerList(const std::string& name, int records, const std::vector<Column>& columns = kColumns) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < records; ++i)
      rows.push_back({"Ann", "Lee" + std::to_string(i), std::to_string(10 + i) + " Main St", "Boston", "MA",
                      std::to_string(2100 + i)});
    writeList(file(name), columns, rows);
    ASSERT_NE(app->OpenDocumentFile(file(name).c_str()), nullptr);
    driver.runUntilIdle();
    storePurchaseOrder();
  }
  void toOptionsPage() {
    choose("&Process/Consumer &Enhancements");
    ASSERT_NE(wizard(), nullptr);
    ASSERT_EQ(page(), 0);
  }
  void toMappingPage() {
    toOptionsPage();
    for (int i = 0; i < 3; ++i) next();
    ASSERT_EQ(page(), 3);
  }
  Serv_Consum_En* job() { return dynamic_cast<Serv_Consum_En*>(wizard()->GetJob()); }
  bool checked(int id) { return ::IsDlgButtonChecked(wizard()->m_hWnd, id) == BST_CHECKED; }
  FieldList& fields() { return *document()->GetFileObject()->GetFieldList(); }
  // The list's field in row `row` tied to the service field of the box.
  void tie(int row, int box) { tieField(driver, wizard()->m_hWnd, row, box); }
  // The page's boxes lie inside the "Format Fields" frame (7609), none over another.
  void expectBoxesInTheFrame(const std::string& mode) {
    SCOPED_TRACE(mode);
    ConsumerFormatPage* page = job()->GetFormatHolder()->GetPage();
    HWND view = wizard()->m_hWnd;
    auto rectOf = [view](HWND window) {
      RECT r{};
      ::GetWindowRect(window, &r);
      ::MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&r), 2);
      return r;
    };
    const RECT frame = rectOf(control(7609));
    std::vector<RECT> boxes;
    for (int32_t id = 0; id < 120; ++id)
      if (CButton* box = page->FieldButton(id)) boxes.push_back(rectOf(box->m_hWnd));
    EXPECT_EQ(boxes.size(), mode == "standard" ? 16u : 14u);
    for (size_t i = 0; i < boxes.size(); ++i) {
      const RECT& b = boxes[i];
      EXPECT_TRUE(b.left >= frame.left && b.top >= frame.top && b.right <= frame.right && b.bottom <= frame.bottom)
          << i << ": " << b.left << "," << b.top << "-" << b.right << "," << b.bottom;
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        RECT common{};
        EXPECT_FALSE(::IntersectRect(&common, &boxes[i], &boxes[j])) << i << " and " << j;
      }
    }
  }
  void picture(const std::string& name) {
    std::string path = file(name + ".png");
    EXPECT_TRUE(driver.renderToPng(main()->m_hWnd, path));
    if (std::getenv("VANTREL_KEEP_PICTURES")) std::system(("cp '" + path + "' /tmp/" + name + ".png").c_str());
  }
};

TEST_F(ConsumerWizard, TheOptionsPageShowsTheOneLevelItsPriceAndTheDescription) {
  openConsumerList("OPTIONS.DBF", 4);
  toOptionsPage();
  EXPECT_EQ(controlTextOf(7501), "Consumer Enhancements");
  EXPECT_TRUE(::IsDlgButtonChecked(wizard()->m_hWnd, 7501) == BST_CHECKED) << "the only level is always selected";
  EXPECT_EQ(controlTextOf(7502), "$0.00") << "no price file: no price";
  EXPECT_EQ(controlTextOf(7503), "Service Description ");
  const std::string description = controlTextOf(7504);
  EXPECT_EQ(description.rfind("--  Appends demographic information to consumer records in your list.\n", 0), 0u)
      << description;
  EXPECT_NE(description.find("\n    Length of residence\n"), std::string::npos);
  EXPECT_NE(description.find("please call us for more information."), std::string::npos) << description;
  expectPageLaidOutOnTheForm("consumer options");
  {
    // The description's thirteen lines fit its text, the last one too.
    HWND text = control(7504);
    HDC dc = ::GetDC(text);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(text, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(text, dc);
    RECT area{};
    ::GetClientRect(text, &area);
    const long lines = long(std::count(description.begin(), description.end(), '\n')) + 1;
    EXPECT_EQ(lines, 13);
    EXPECT_LE(lines * metrics.tmHeight, area.bottom) << lines << " lines of " << metrics.tmHeight;
  }
  picture("consumer-options");
  // A click on the level keeps it selected; Previous leaves the wizard with the page's controls.
  click(7501);
  EXPECT_TRUE(::IsDlgButtonChecked(wizard()->m_hWnd, 7501) == BST_CHECKED);
  previous();
  EXPECT_EQ(wizard(), nullptr);
}

TEST_F(ConsumerWizard, TheDescriptionNamesTheSitesTelephoneNumberWhenOneIsSet) {
  auto set = std::make_shared<win32::ResourceSet>();
  set->script = "consumer-phone-test";
  set->strings[IDS_CONSUMER_INFO_PHONE] = "1-800-555-0199";
  win32::registerResources(kDeployment, set);
  openConsumerList("PHONE.DBF", 2);
  toOptionsPage();
  const std::string description = controlTextOf(7504);
  EXPECT_NE(description.find("\n    Other elements are available: please call 1-800-555-0199 for more information."),
            std::string::npos)
      << description;
}

TEST_F(ConsumerWizard, PricesShowTheirDollarsWithoutTrailingBlanks) {
  const struct {
    double price;
    const char* shown;
  } kCases[] = {{1234.5, "$1234.50"}, {0.0, "$0.00"}, {50.0, "$50.00"}, {999999.99, "$999999.99"}};
  for (const auto& c : kCases) EXPECT_EQ(Serv_Consum_En_Opt::FormatPrice(c.price), c.shown) << c.price;
}

// The boxes show the field list's mapping when the page is made and after every click; a
// refused tie leaves the box clear. Standard and Advanced, ten times over, leave one page of
// the current mode (the sanitizers see no leak of the pages they replace).
TEST_F(ConsumerWizard, TheMappingBoxesShowTheFieldListAndTheModeSwitchesAsOftenAsAsked) {
  openConsumerList("MAPPING.DBF", 3);
  toMappingPage();
  ASSERT_NE(job(), nullptr);
  Serv_Consum_Format_Holder* holder = job()->GetFormatHolder();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->GetPage()->GetFormatKey(), 42);
  EXPECT_EQ(controlTextOf(kModeButton), "Advanced");
  for (int box : {kHohAgeBox, kAddressBox, kFirstNameBox}) EXPECT_FALSE(checked(box)) << box;
  expectBoxesInTheFrame("standard");
  picture("consumer-standard");

  // The user ties the inputs and the age, each box marked as the list now maps it.
  const struct {
    int row, box;
    int32_t field;
  } kTies[] = {{0, kFirstNameBox, 49}, {1, kLastNameBox, 50}, {2, kAddressBox, 1}, {3, kCityBox, 5},
               {4, kStateBox, 6},      {5, kZipBox, 7},       {6, kHohAgeBox, 63}};
  for (const auto& t : kTies) {
    SCOPED_TRACE(t.box);
    tie(t.row, t.box);
    EXPECT_TRUE(fields().IsMapped(t.field));
    EXPECT_TRUE(checked(t.box));
  }

  // The Income box is on the advanced page: the standard page has no such control.
  EXPECT_EQ(control(kIncomeBox), nullptr);
  click(kModeButton);
  EXPECT_EQ(job()->m_nAdvancedFormat, 1);
  EXPECT_EQ(holder->GetPage()->GetFormatKey(), 43);
  EXPECT_EQ(controlTextOf(kModeButton), "Standard");
  EXPECT_EQ(control(kHohAgeBox), nullptr);
  EXPECT_FALSE(checked(kIncomeBox));
  expectBoxesInTheFrame("advanced");
  picture("consumer-advanced");
  tie(7, kIncomeBox);
  EXPECT_TRUE(checked(kIncomeBox));

  for (int i = 0; i < 10; ++i) click(kModeButton);
  EXPECT_EQ(job()->m_nAdvancedFormat, 1);
  EXPECT_EQ(job()->GetFormatHolder(), holder);
  EXPECT_TRUE(checked(kIncomeBox));
  click(kModeButton);
  EXPECT_TRUE(checked(kHohAgeBox)) << "the standard page marks what the list maps";
  EXPECT_TRUE(checked(kAddressBox));

  // Leaving the page and coming back makes the pages again, freeing the first ones.
  answerBox("Would you like to save current format selections?", IDYES);
  previous();
  ASSERT_EQ(page(), 2);
  next();
  ASSERT_EQ(page(), 3);
  EXPECT_TRUE(checked(kHohAgeBox));
}

// A field already tied to another box asks whether to take it over: after No the clicked box
// is clear again (the automatic box had checked itself), after Yes it is marked and the box
// that lost the field is clear.
TEST_F(ConsumerWizard, ABoxShowsTheFieldListAfterAClickTheListAnswersEitherWay) {
  const struct {
    int answer;
    bool ageMapped;
  } kCases[] = {{IDNO, false}, {IDYES, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer == IDYES ? "Yes" : "No");
    openConsumerList(c.answer == IDYES ? "TAKEYES.DBF" : "TAKENO.DBF", 3);
    toMappingPage();
    tie(2, kAddressBox);
    ASSERT_TRUE(checked(kAddressBox));
    answerBox("Do you want to overide", c.answer);
    tie(2, kHohAgeBox);
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    EXPECT_EQ(fields().IsMapped(63), c.ageMapped);
    EXPECT_EQ(checked(kHohAgeBox), c.ageMapped);
    EXPECT_EQ(fields().IsMapped(1), !c.ageMapped);
    EXPECT_EQ(checked(kAddressBox), !c.ageMapped);
    answerBox("Would you like to save current format selections?", IDNO);
    for (int i = 0; i < 3 && wizard(); ++i) previous();
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

// On a fixed-length list a click on a box with nothing marked in the sample ties nothing, so
// the box, which checks itself when clicked, is cleared again.
TEST_F(ConsumerWizard, OnAFixedLengthListABoxClickedWithoutASelectionStaysClear) {
  std::string out;
  for (int i = 0; i < 3; ++i) {
    std::string name = "Ann" + std::to_string(i), address = std::to_string(10 + i) + " Main Street";
    name.resize(10, ' ');
    address.resize(30, ' ');
    out += name + address + "Boston            MA\r\n";
  }
  std::ofstream(file("FIXED.TXT"), std::ios::binary) << out;
  ASSERT_NE(app->OpenDocumentFile(file("FIXED.TXT").c_str()), nullptr);
  driver.runUntilIdle();
  storePurchaseOrder();
  toMappingPage();
  driver.answerEveryDialog([this](uitest::Driver& d, const uitest::DialogInfo& info) {
    boxTexts.push_back(info.caption + ": " + info.text);
    for (int id : {IDOK, IDCANCEL, IDNO})
      if (HWND button = ::GetDlgItem(info.dialog, id)) {
        d.click(button);
        return;
      }
  });
  click(kHohAgeBox);
  click(kAddressBox);
  driver.answerEveryDialog(nullptr);
  EXPECT_FALSE(fields().IsMapped(63));
  EXPECT_FALSE(checked(kHohAgeBox));
  EXPECT_FALSE(checked(kAddressBox));
}

// The order by postal mail: the package holds the job table with the key, name and address
// columns and the twenty demographic columns the bureau fills.
TEST_F(ConsumerWizard, TheExportWritesTheServicesJobTableIntoThePackage) {
  openConsumerList("EXPORT.DBF", 5);
  toMappingPage();
  const struct {
    int row, box;
  } kTies[] = {{0, kFirstNameBox}, {1, kLastNameBox}, {2, kAddressBox}, {3, kCityBox}, {4, kStateBox}, {5, kZipBox}};
  for (const auto& t : kTies) tie(t.row, t.box);
  next();
  ASSERT_EQ(page(), 5);
  click(652);
  next();
  ASSERT_EQ(page(), 16) << boxTexts.size();
  const ServicesBase* job = wizard()->GetJob();
  const std::string package = job->GetJobRecord().ZIP_FNAME;
  ASSERT_TRUE(listtest::exists(package)) << package;
  const std::string password = PackagePasswords::Load().ForPackage(job->GetJobRecord().JOB_SN, job->m_nServiceId);
  const std::string unpacked = folder + "/unpacked";
  ::mkdir(unpacked.c_str(), 0700);
  ASSERT_EQ(std::system(("cd '" + unpacked + "' && /usr/bin/unzip -q -P " + password + " '" + package + "'").c_str()), 0);
  const std::string script = folder + "/jobtable.py";
  std::ofstream(script) << "import sys, glob\n"
                           "from dbfread import DBF\n"
                           "tables = [p for p in glob.glob(sys.argv[1] + '/*') if p.upper().endswith('.DBF')]\n"
                           "t = DBF(tables[0], encoding='cp1252')\n"
                           "print(' '.join(f.name for f in t.fields))\n"
                           "for r in t: print('|'.join(str(v).strip() for v in r.values()))\n";
  const std::string out = folder + "/jobtable.out";
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + unpacked + "' > '" + out + "'").c_str()), 0);
  const std::string read = listtest::readAll(out);
  const std::string columns = read.substr(0, read.find('\n'));
  for (const char* name : {"ADDRESS", "CITY", "STATE", "HOH_AGE", "NAME_AGE", "PERS_IN_HH", "OWN_RENT", "INCOME",
                           "DWELL_TYPE", "BANKCARD", "MARI_STAT", "NO_ADULTS", "PRES_CHILD", "LEN_RES", "INCOME_IND",
                           "MISC_CC", "SR_CC", "SS_CC", "UR_CC", "US_CC", "OG_CC", "FC_CC", "TE_CC"})
    EXPECT_NE((" " + columns + " ").find(std::string(" ") + name + " "), std::string::npos) << name << ": " << columns;
  EXPECT_NE(read.find("10 Main St"), std::string::npos) << read;
  EXPECT_NE(read.find("14 Main St"), std::string::npos) << read;
}

// The Results command of a list the consumer enhancement updated: the results page shows the
// records whose age was appended, and Next prints the summary and the detail pages the stored
// report fills (56 lines: line 56 alone on detail page 2).
TEST_F(ConsumerWizard, TheResultsPageCountsTheUpdateAndPrintsTheReportsPages) {
  if (!listtest::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
  openConsumerList("RESULTS.DBF", 3);
  {
    ServicesStore store(document()->GetFileObject());
    ConsEnResult result = {};
    result.CODED = 5;
    result.PROCESSED = 6;
    ASSERT_TRUE(store.SaveConsEnResult(result));
    ASSERT_TRUE(store.BeginConsEnReport(ConsEnReportSize{}));
    for (int i = 1; i <= 56; ++i) {
      ReportLine line = {};
      std::snprintf(line.DESC, sizeof line.DESC, "Line-%03d", i);
      line.COUNT = i;
      ASSERT_TRUE(store.AppendConsEnReportLine(line));
    }
    store.CloseOpenGroups();
    ASSERT_TRUE(store.UpdateConsEnReportSize(ConsEnReportSize{56, 3}));
  }
  document()->SetResultByte(5, 1);
  view()->SyncResultsCommands();
  view()->SendMessage(WM_COMMAND, ID_RESULTS_CONSUMER);
  driver.runUntilIdle();
  ASSERT_NE(wizard(), nullptr);
  ASSERT_EQ(page(), 13);
  std::vector<std::string> texts;
  for (HWND c = ::GetWindow(wizard()->m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    char text[256] = {};
    ::GetWindowTextA(c, text, sizeof text);
    if (::IsWindowVisible(c)) texts.push_back(text);
  }
  auto updated = std::find(texts.begin(), texts.end(), "Updated:");
  ASSERT_NE(updated, texts.end());
  EXPECT_NE(std::find(updated, texts.end(), "5"), texts.end());
  expectPageLaidOutOnTheForm("consumer results");

  const std::string pdf = file("RESULTS.pdf");
  driver.answerNextDialog([pdf](uitest::Driver& d, const uitest::DialogInfo& info) {
    ::SetWindowTextA(::GetDlgItem(info.dialog, AFX_IDC_PRINT_FILE), pdf.c_str());
    d.click(::GetDlgItem(info.dialog, IDOK));
  });
  next();
  EXPECT_EQ(wizard(), nullptr);
  auto pageText = [&](int page) {
    return listtest::runPython("import subprocess, sys\n"
                               "out = subprocess.run(['pdftotext', '-f', '" + std::to_string(page) + "', '-l', '" +
                                   std::to_string(page) + "', sys.argv[1], '-'], capture_output=True, text=True).stdout\n"
                               "print(' '.join(out.split()))\n",
                               pdf);
  };
  EXPECT_NE(pageText(1).find("Consumer Enhancements Report"), std::string::npos) << pageText(1);
  EXPECT_NE(pageText(2).find("Line-055"), std::string::npos);
  EXPECT_EQ(pageText(2).find("Line-056"), std::string::npos);
  const std::string last = pageText(3);
  EXPECT_EQ(last.rfind("Line-056", 0), 0u) << last;
  EXPECT_NE(last.find("Page 2"), std::string::npos) << last;
  EXPECT_EQ(pageText(4), "\n") << "three pages";
}

// The whole job as a user and the bureau do it: the order's export, the bureau's answer made
// from the job table it received (its keys kept, the demographic columns filled) and zipped
// with the update's password, then Process > Update List: the road adds the result fields,
// matches every record by its key and applies the values through the guarded merge; dbfread
// reads them in the list and the stored result counts them.
TEST_F(ConsumerWizard, AnOrderedJobComesBackAndIsAppliedToTheList) {
  // The inputs only: the road adds the result fields.
  openConsumerList("ROUND.DBF", 5, std::vector<Column>(kColumns.begin(), kColumns.begin() + 6));
  toMappingPage();
  for (const auto& [row, box] : {std::pair{0, kFirstNameBox}, {1, kLastNameBox}, {2, kAddressBox}, {3, kCityBox},
                                 {4, kStateBox}, {5, kZipBox}})
    tie(row, box);
  next();
  ASSERT_EQ(page(), 5);
  click(652);
  next();
  ASSERT_EQ(page(), 16);
  const JobRecord ordered = wizard()->GetJob()->GetJobRecord();
  const std::string package = ordered.ZIP_FNAME;
  const std::string password = PackagePasswords::Load().ForPackage(ordered.JOB_SN, 14);
  while (wizard()) next();

  // The bureau: the job table out of the package, values in its demographic columns.
  const std::string work = folder + "/bureau";
  ::mkdir(work.c_str(), 0700);
  ASSERT_EQ(std::system(("cd '" + work + "' && /usr/bin/unzip -q -P " + password + " '" + package + "'").c_str()), 0);
  const std::string archive = UpdateFilePageBase::ExpectedArchive(package.c_str());
  std::string tableName = archive.substr(archive.find_last_of('/') + 1);
  tableName = tableName.substr(0, tableName.size() - 4) + ".DBF";
  const std::string listing = listtest::runPython(
      "import glob, sys\n"
      "print([p for p in glob.glob(sys.argv[1] + '/*') if p.upper().endswith('.DBF')][0])\n", work);
  const std::string jobTable = listing.substr(0, listing.find('\n'));
  ASSERT_EQ(::rename(jobTable.c_str(), (work + "/" + tableName).c_str()), 0) << jobTable;
  {
    const std::vector<std::vector<std::pair<const char*, const char*>>> returned = {
        {{"HOH_AGE", "18"}}, {{"HOH_AGE", "17"}}, {{"HOH_AGE", "99"}, {"BANKCARD", "Y"}}, {{"INCOME", "a"}}, {}};
    FileObject table;
    ASSERT_TRUE(table.Open((work + "/" + tableName).c_str()));
    ASSERT_EQ(table.GetRecordCount(), 5);
    for (int32_t r = 0; r < 5; ++r) {
      ASSERT_TRUE(table.ReadRecord(r));
      for (const auto& [name, value] : returned[size_t(r)]) {
        const int16_t column = table.FindField(name);
        ASSERT_GE(column, 0) << name;
        ASSERT_TRUE(table.PutField(column, value));
      }
    }
    ASSERT_TRUE(table.Close());
  }
  const std::string updatePassword = PackagePasswords::Load().ForUpdate(archive.c_str());
  ASSERT_EQ(std::system(("cd '" + work + "' && /usr/bin/zip -q -P " + updatePassword + " '" + archive + "' " + tableName)
                            .c_str()),
            0);

  // Back at the list: Process > Update List.
  app->CloseAllDocuments(TRUE);
  driver.runUntilIdle();
  ASSERT_NE(app->OpenDocumentFile(file("ROUND.DBF").c_str()), nullptr);
  driver.runUntilIdle();
  choose("&Process/Update &List");
  click(IDC_SERVICE_NEXT);
  std::vector<int16_t> pages;
  for (int i = 0; i < 6 && wizard() && page() != 13; ++i) {
    pages.push_back(page());
    next();
  }
  ASSERT_NE(wizard(), nullptr);
  ASSERT_EQ(page(), 13);
  EXPECT_EQ(pages, (std::vector<int16_t>{7, 3, 14}));
  ServicesStore store(document()->GetFileObject());
  ASSERT_TRUE(store.LoadConsEnResult());
  const ConsEnResult result = store.GetConsEnResult();
  EXPECT_EQ(result.PROCESSED, 5);
  EXPECT_EQ(result.CODED, 3);
  EXPECT_EQ(result.HH_AGE[9], 2);
  EXPECT_EQ(result.HH_AGE[50], 1);
  EXPECT_EQ(result.INCOME[10], 1);
  EXPECT_EQ(result.T_FINANCE, 1);
  const std::string script = folder + "/round.py";
  std::ofstream(script) << "import sys\n"
                           "from dbfread import DBF\n"
                           "for r in DBF(sys.argv[1], encoding='cp1252'):\n"
                           "    print(r['LAST'].strip(), r['HOH_AGE'].strip(), r['INCOME'].strip(), r['BANKCARD'].strip())\n";
  const std::string out = folder + "/round.out";
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + file("ROUND.DBF") + "' > '" + out + "'").c_str()), 0);
  EXPECT_EQ(listtest::readAll(out), "Lee0 18  \nLee1 17  \nLee2 99  Y\nLee3  a \nLee4   \n");
}

}  // namespace
}  // namespace wizardtest

namespace wizardtest {
namespace {

// The update road of a consumer enhancement order, from Process > Update List: the list has no
// field for the results yet, so the road offers to add them, then applies the update through
// the guarded merge and shows the results page; the result is stored only then.
TEST_F(UpdateRoad, AConsumerUpdateAddsItsFieldsAppliesAndShowsItsResults) {
  prepare(14, "CONSUP.DBF");
  startFromTheList();
  std::vector<int16_t> pages;
  for (int i = 0; i < 6 && wizard() && page() != 13; ++i) {
    pages.push_back(page());
    // On the mapping page the user ties the name and address inputs first.
    if (page() == 3)
      for (const auto& [row, box] : {std::pair{0, kFirstNameBox}, {1, kLastNameBox}, {2, kAddressBox},
                                     {3, kCityBox}, {4, kStateBox}, {5, kZipBox}})
        tieField(driver, wizard()->m_hWnd, row, box);
    next();
  }
  ASSERT_NE(wizard(), nullptr) << boxTexts.size();
  EXPECT_EQ(page(), 13);
  EXPECT_EQ(pages, (std::vector<int16_t>{7, 3, 14}));
  auto* job = dynamic_cast<Serv_Consum_En*>(wizard()->GetJob());
  ASSERT_NE(job, nullptr);
  EXPECT_TRUE(document()->GetFileObject()->IsFieldMapped(63)) << "the added fields are the list's";
  ServicesStore store(document()->GetFileObject());
  ASSERT_TRUE(store.LoadConsEnResult());
  EXPECT_EQ(store.GetConsEnResult().IN_LIST, 6);
  EXPECT_EQ(store.GetConsEnResult().PROCESSED, 6);
  EXPECT_EQ(document()->GetResultByte(5), 1);
  expectPageLaidOutOnTheForm("consumer results after the update");
}

}  // namespace
}  // namespace wizardtest
