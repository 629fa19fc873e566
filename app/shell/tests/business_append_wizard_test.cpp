// The business append in the services wizard, as a user goes through it: the options page's
// prices, estimate, exclusive Company Name & Address and its message, then the field-mapping
// page's Standard and Advanced field sets, their marks taken from the list's field list.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BusinessAppendSelects.h"
#include "PackagePasswords.h"
#include "Serv_Finish_Screen.h"
#include "services_screens.h"
#include "FieldList.h"
#include "ProgramFolder.h"
#include "ProgramServices.h"
#include "WizardTestSupport.h"
#include "business_append.h"

namespace {

using namespace wizardtest;

using Column = TableColumn;

class BusinessAppendWizard : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    // The program's own family, not the test service, stands behind the business append.
    service.reset();
    RegisterProgramServices();
    ProgramFolder::Set((folder + "/").c_str());
    // Price lines 24 to 33: each select costs its index in dollars a record, minimum 50.00.
    std::ofstream prices(ProgramFolder::FileIn("price.ini"));
    for (int line = 0; line < 44; ++line) prices << "50 0 0 " << line * 1000 << " 0 0 0\n";
  }
  void TearDown() override {
    ProgramFolder::Set(nullptr);
    WizardTest::TearDown();
  }
  // A dBase III table of character columns, one row a record.
  static void writeTable(const std::string& path, const std::vector<Column>& columns,
                         const std::vector<std::vector<std::string>>& rows) {
    writeCharacterTable(path, columns, rows);
  }
  // A click on row `row` of the record list (scrolled to first), as a user picks a list field.
  void pickListField(int row) {
    HWND records = control(199);
    ::SendMessageA(records, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    RECT bounds{};
    bounds.left = LVIR_BOUNDS;
    ASSERT_TRUE(::SendMessageA(records, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds)));
    ASSERT_TRUE(driver.clickAt(records, POINT{bounds.left + 150, (bounds.top + bounds.bottom) / 2}));
  }
  // A picture of the program's window, kept in /tmp when VANTREL_KEEP_PICTURES is set.
  void picture(const std::string& name) {
    const std::string path = file(name + ".png");
    EXPECT_TRUE(driver.renderToPng(main()->m_hWnd, path));
    if (std::getenv("VANTREL_KEEP_PICTURES")) std::system(("cp '" + path + "' /tmp/" + name + ".png").c_str());
  }
  // An order as a user places it on the open list: the boxes ticked, the list's fields tied on
  // the mapping page (a row of the record list, then the service's box; box 7614 alone switches
  // the field set), saved for postal mail under the job number. The job table unpacked from
  // the package into `work`: its path.
  struct Tie {
    int row;  // -1: the box is the mode button
    int box;
  };
  std::string placeOrder(const std::vector<int>& boxes, const std::vector<Tie>& ties, double jobNumber,
                         const std::string& work) {
    choose("&Process/&Business Append");
    for (int box : boxes) click(box);
    for (int i = 0; i < 3; ++i) next();
    EXPECT_EQ(page(), 3);
    for (const Tie& tie : ties) {
      if (tie.row >= 0) pickListField(tie.row);
      click(tie.box);
      if (tie.row >= 0) {
        EXPECT_TRUE(checked(tie.box)) << "the box shows its tie at once: " << tie.box;
      }
    }
    wizard()->GetJob()->SetJobNumberDraw([jobNumber](int16_t) { return jobNumber; });
    for (int i = 0; i < 3 && page() != 5; ++i) next();
    EXPECT_EQ(page(), 5);
    click(652);
    next();
    EXPECT_EQ(page(), 16);
    const JobRecord order = wizard()->GetJob()->GetJobRecord();
    ::mkdir(work.c_str(), 0700);
    const std::string password = PackagePasswords::Load().ForPackage(order.JOB_SN, busapp::kServiceId);
    EXPECT_EQ(std::system(("/usr/bin/unzip -qo -P " + password + " '" + std::string(order.ZIP_FNAME) + "' -d '" + work + "'").c_str()),
              0);
    char name[32];
    std::snprintf(name, sizeof name, "/VT%05.0f.DBF", jobNumber);
    EXPECT_NE(std::string(order.ZIP_FNAME).find(std::string(name).substr(1, 7)), std::string::npos) << order.ZIP_FNAME;
    return work + name;
  }
  // Opens a list of the business columns below with these rows, as the user opens it.
  void openShops(const std::string& name, const std::vector<std::vector<std::string>>& rows);
  bool checked(int id) { return ::SendMessageA(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  bool enabled(int id) { return ::IsWindowEnabled(control(id)) != FALSE; }
  std::string estimate() { return controlTextOf(IDC_BUSSIC_ESTIMATE); }
  static std::string money(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "$%-8.2f", amount);
    return text;
  }
};

constexpr int kRecords = 45;

TEST_F(BusinessAppendWizard, TheOptionsPagePricesEachSelectAndEstimatesWhatIsTicked) {
  openList("BUSOPT.DBF", kRecords);
  choose("&Process/&Business Append");
  ASSERT_EQ(page(), 0);
  expectPageLaidOutOnTheForm("business append options");
  picture("business-append-options");
  // The ten prices, each with the index the charge uses too (Employees Size Actual 31, Employee
  // Size Range 32).
  struct Price {
    int box;
    int index;
  } prices[] = {{834, 29}, {835, 28}, {836, 30}, {837, 31}, {838, 32}, {839, 24}, {840, 25}, {841, 26}, {842, 27}, {843, 33}};
  for (const Price& p : prices) {
    SCOPED_TRACE(p.box);
    const int position = busapp::PositionOfBox(UINT(p.box));
    EXPECT_EQ(controlTextOf(IDC_BUSSIC_PRICE + position), money(kRecords * p.index));
    EXPECT_FALSE(checked(p.box));
  }
  EXPECT_EQ(estimate(), money(0));
  // Nothing ticked: the message, and the page stays.
  answerBox("At least one option need to be selected.", IDOK);
  next();
  EXPECT_EQ(page(), 0);

  // Ticking, one box after another: the sum, then the discounts (three 5%, five 10%).
  struct Tick {
    int box;
    double expected;
  } ticks[] = {{839, 45 * 24}, {840, 45 * (24 + 25)}, {841, 45 * (24 + 25 + 26) * 0.95},
               {842, 45 * (24 + 25 + 26 + 27) * 0.95}, {843, 45 * (24 + 25 + 26 + 27 + 33) * 0.9}};
  for (const Tick& t : ticks) {
    SCOPED_TRACE(t.box);
    click(t.box);
    EXPECT_TRUE(checked(t.box));
    EXPECT_EQ(estimate(), money(t.expected));
  }
  // The description lists the ticked selects first, in box order, then the others.
  std::string description(8192, '\0');
  description.resize(size_t(::GetWindowTextA(control(IDC_BUSSIC_DESCRIPTION), &description[0], int(description.size()))));
  EXPECT_NE(description.find("3 Selects = 5% off. 5 Selects = 10% off. 7 Selects = 15% off."), std::string::npos);
  EXPECT_EQ(description.rfind("\r\n Primary SIC", 0), 0u) << description.substr(0, 80);
  EXPECT_LT(description.find("\r\n NAICS"), description.find("\r\n Company Name & Address"));
  EXPECT_NE(description.find("Employeee Size Actual\r\n -- Appends the exact reported total of employees"), std::string::npos);
  EXPECT_NE(description.find("Employeee Size Range\r\n -- Append a range code which gives you an estimated range of employee size"),
            std::string::npos);

  // Company Name & Address greys the nine others, keeps their marks, and is priced alone.
  click(834);
  EXPECT_EQ(estimate(), money(45 * 29));
  for (int box = 835; box <= 843; ++box) {
    SCOPED_TRACE(box);
    EXPECT_FALSE(enabled(box));
    EXPECT_FALSE(enabled(IDC_BUSSIC_PRICE + busapp::PositionOfBox(UINT(box))));
  }
  EXPECT_TRUE(checked(839));
  EXPECT_TRUE(enabled(834));
  EXPECT_TRUE(enabled(IDC_BUSSIC_ESTIMATE));
  click(834);
  EXPECT_TRUE(enabled(839));
  EXPECT_EQ(estimate(), money(45 * (24 + 25 + 26 + 27 + 33) * 0.9));

  // Next keeps the choice and its estimate in the list's selection.
  click(837);
  next();
  EXPECT_EQ(page(), 1);
  ServicesStore store(document()->GetFileObject());
  ASSERT_TRUE(store.LoadServiceSelection());
  ServiceSelection stored{};
  const BusinessSelections chosen = store.NormalizeServiceSelection(stored).BUSSIC_OPT;
  EXPECT_EQ(chosen.SIC, 1);
  EXPECT_EQ(chosen.EMP_ACTUAL, 1);
  EXPECT_EQ(chosen.COMPANY, 0);
  EXPECT_DOUBLE_EQ(chosen.EMP_ACTUAL_COST, 45 * 31);
  EXPECT_DOUBLE_EQ(chosen.TOTAL_COST, 45 * (24 + 25 + 26 + 27 + 33 + 31) * 0.9);
  // Back on the page the stored choice shows again.
  previous();
  ASSERT_EQ(page(), 0);
  EXPECT_TRUE(checked(837));
  EXPECT_TRUE(checked(839));
  EXPECT_FALSE(checked(838));
}

// Without a price file every select costs nothing; a ticked one still lets the user go on, and
// the message stays for a page with nothing ticked.
TEST_F(BusinessAppendWizard, WithoutAPriceFileATickedSelectStillGoesOn) {
  ASSERT_EQ(std::remove(ProgramFolder::FileIn("price.ini").c_str()), 0);
  openList("BUSFREE.DBF", kRecords);
  choose("&Process/&Business Append");
  ASSERT_EQ(page(), 0);
  answerBox("At least one option need to be selected.", IDOK);
  next();
  EXPECT_EQ(page(), 0);
  click(839);
  EXPECT_EQ(estimate(), money(0));
  next();
  EXPECT_EQ(page(), 1);
}

TEST_F(BusinessAppendWizard, StandardAndAdvancedShowTheMarksOfTheFieldList) {
  openList("BUSMAP.DBF", 5);
  choose("&Process/&Business Append");
  click(839);
  for (int i = 0; i < 3; ++i) next();
  ASSERT_EQ(page(), 3);
  FileObject* list = document()->GetFileObject();
  // Every field box lies inside the "Format Fields" frame (7609), clear of the others and of the
  // navigation buttons.
  auto expectBoxesInTheFrame = [&](std::initializer_list<std::pair<int, int32_t>> boxes, const char* set) {
    SCOPED_TRACE(set);
    auto rectOf = [&](int id) {
      RECT r{};
      ::GetWindowRect(control(id), &r);
      ::MapWindowPoints(nullptr, wizard()->m_hWnd, reinterpret_cast<POINT*>(&r), 2);
      return r;
    };
    const RECT frame = rectOf(7609);
    std::vector<RECT> placed;
    for (int id : {IDC_WIZARD_PREVIOUS, IDC_WIZARD_NEXT, IDC_WIZARD_HELP}) placed.push_back(rectOf(id));
    for (const auto& entry : boxes) {
      SCOPED_TRACE(entry.first);
      const RECT r = rectOf(entry.first);
      EXPECT_TRUE(r.left >= frame.left && r.top >= frame.top && r.right <= frame.right && r.bottom <= frame.bottom)
          << r.left << "," << r.top << "-" << r.right << "," << r.bottom;
      for (const RECT& other : placed) {
        RECT common{};
        EXPECT_FALSE(::IntersectRect(&common, &r, &other));
      }
      placed.push_back(r);
    }
  };
  auto expectMarks = [&](std::initializer_list<std::pair<int, int32_t>> boxes, const char* set) {
    SCOPED_TRACE(set);
    for (const auto& [box, field] : boxes) {
      SCOPED_TRACE(box);
      ASSERT_NE(control(box), nullptr);
      EXPECT_TRUE(visible(box));
      const bool mapped = list->GetFieldList() && list->GetFieldList()->IsMapped(field);
      EXPECT_EQ(checked(box), mapped);
    }
  };
  const std::initializer_list<std::pair<int, int32_t>> standard = {{202, 0},  {221, 1},  {205, 5},   {225, 6},
                                                                   {206, 7},  {219, 11}, {222, 3},   {831, 99},
                                                                   {338, 36}, {824, 37}, {213, 43},  {261, 44}};
  const std::initializer_list<std::pair<int, int32_t>> advanced = {{828, 96}, {829, 97}, {579, 38}, {833, 39},
                                                                   {825, 93}, {826, 94}, {827, 95}, {832, 100},
                                                                   {822, 101}, {823, 102}};
  expectMarks(standard, "standard");
  expectBoxesInTheFrame(standard, "standard");
  picture("business-append-standard-fields");
  EXPECT_FALSE(checked(338));
  click(7614);
  EXPECT_EQ(control(338), nullptr);
  expectMarks(advanced, "advanced");
  expectBoxesInTheFrame(advanced, "advanced");
  // A field the service refuses (STATE, two characters, for the six of NAICS) leaves the box
  // as the field list says: unmarked.
  pickListField(4);
  answerBox("The field defined must be at least 6 characters.", IDOK);
  click(822);
  EXPECT_FALSE(checked(822));
  EXPECT_FALSE(list->GetFieldList()->IsMapped(101));
  expectMarks(advanced, "advanced after a refused field");
  click(7614);
  EXPECT_EQ(control(828), nullptr);
  expectMarks(standard, "standard again");
}

// The business list of the road below: the fields in this order are the record list's rows.
const std::vector<Column> kShopColumns = {
    {"COMPANY", 30}, {"ADDRESS", 30}, {"CITY", 18}, {"STATE", 2}, {"ZIP", 10}, {"PHONE", 12},
    {"SIC", 8},      {"SICDESC", 20}, {"NAICS", 6}, {"NAICSD", 20}, {"MTCH", 2}};

void BusinessAppendWizard::openShops(const std::string& name, const std::vector<std::vector<std::string>>& rows) {
  writeTable(file(name), kShopColumns, rows);
  ASSERT_NE(app->OpenDocumentFile(file(name).c_str()), nullptr);
  driver.runUntilIdle();
  storePurchaseOrder();
}

// Each select alone, and all nine: the job table carries the keys, the list's inputs, then the
// returned fields of the ordered selects in the job's order, and the match level last.
TEST_F(BusinessAppendWizard, TheJobTableCarriesTheFieldsOfEachSelection) {
  const std::string keysAndInputs = "SERIAL_NO MATCH_CD ORG_RECNO COMPANY ADDRESS SUITE CITY STATE ZIP ";
  struct Case {
    std::vector<int> boxes;
    const char* returned;
  } cases[] = {
      {{835}, "CT_NAME CT_TITLE N_GENDER"},
      {{836}, "COMP_STAT"},
      {{837}, "EMP_ACT"},
      {{838}, "EMP_RANGE"},
      {{839}, "SIC SIC_DESC"},
      {{840}, "PHONE2"},
      {{841}, "BUS_SALE_A"},
      {{842}, "BUS_SALE_R"},
      {{843}, "NAICS NAICS_DESC"},
      {{843, 842, 841, 840, 839, 838, 837, 836, 835},
       "CT_NAME CT_TITLE N_GENDER COMP_STAT EMP_ACT EMP_RANGE SIC SIC_DESC PHONE2 BUS_SALE_A BUS_SALE_R NAICS NAICS_DESC"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.returned);
    const std::string name = "SEL" + std::to_string(run) + ".DBF";
    openShops(name, {{"Shop", "1 Main St", "Boston", "MA", "02110"}});
    const std::string jobTable =
        placeOrder(c.boxes, {{0, 202}, {1, 221}, {2, 205}, {3, 225}, {4, 206}}, 30000 + run, folder + "/sel" + std::to_string(run));
    EXPECT_EQ(listtest::runPython("import sys\nfrom dbfread import DBF\nprint(' '.join(DBF(sys.argv[1]).field_names))\n", jobTable),
              keysAndInputs + c.returned + " MTCH_LVL\n");
    next();
    if (page() == 17) next();
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
    ++run;
  }
}

// An order and its update as a user goes through them: the selects, the mapping of each field
// by a click on the list's field and then on the service's box, the order saved for postal mail
// (dbfread reads the job table from the package), the bureau's archive made from that job
// table, the update road, the list (dbfread), the store (xml.etree), the results page's greyed
// selects and the printed report (pdftotext).
TEST_F(BusinessAppendWizard, AnOrderOfPrimarySicAndNaicsAndItsUpdateGoThroughTheWholeRoad) {
  std::vector<std::vector<std::string>> shops;
  for (int i = 0; i < 5; ++i)
    shops.push_back({"Shop " + std::to_string(i), std::to_string(10 + i) + " Main St", "Boston", "MA",
                     std::to_string(2110 + i), "617555010" + std::to_string(i)});
  openShops("SHOPS.DBF", shops);
  const std::string jobNumber = "12345";  // the business append's five-digit job number
  const std::string work = folder + "/package";
  const std::string jobTable = placeOrder({839, 843},
                                          {{0, 202}, {1, 221}, {2, 205}, {3, 225}, {4, 206}, {5, 213}, {6, 338}, {7, 824},
                                           {10, 831}, {-1, 7614}, {8, 822}, {9, 823}, {-1, 7614}},
                                          12345, work);
  // The job table in the package: the keys, the list's inputs, then the ordered selects' fields.
  const std::string columns = listtest::runPython(
      "import sys\nfrom dbfread import DBF\nt = DBF(sys.argv[1])\nprint(' '.join(t.field_names))\n"
      "print('|'.join(r['COMPANY'] + ',' + r['ORG_RECNO'] for r in t))\n", jobTable);
  EXPECT_EQ(columns,
            "SERIAL_NO MATCH_CD ORG_RECNO PHONE COMPANY ADDRESS SUITE CITY STATE ZIP SIC SIC_DESC NAICS NAICS_DESC MTCH_LVL\n"
            "Shop 0,1|Shop 1,2|Shop 2,3|Shop 3,4|Shop 4,5\n");
  next();
  if (page() == 17) next();
  ASSERT_EQ(wizard(), nullptr);

  // The bureau's archive: the job table with the returned values, zipped with the update's
  // password beside the list.
  const std::string update = work + "/UD" + jobNumber + ".DBF";
  const std::string fill = listtest::runPython(
      "import sys, struct\n"
      "src, dst = sys.argv[1].split('|')\n"
      "data = bytearray(open(src, 'rb').read())\n"
      "count, header, length = struct.unpack('<IHH', data[4:12])\n"
      "fields, at, pos = {}, 32, 1\n"
      "while data[at] != 0x0d:\n"
      "    name = data[at:at+11].split(b'\\0')[0].decode(); width = data[at+16]\n"
      "    fields[name] = (pos, width); pos += width; at += 32\n"
      "values = [('73890000','Services','541611','Consulting','A1'), ('73890000','Services','541612','Consulting 2','B2'),\n"
      "          ('ABC','Lettered','','',''), ('','','','',''), ('12340000','A description far too long here','','','')]\n"
      "for r, v in enumerate(values):\n"
      "    base = header + r * length\n"
      "    for name, value in zip(['SIC','SIC_DESC','NAICS','NAICS_DESC','MTCH_LVL'], v):\n"
      "        p, w = fields[name]\n"
      "        data[base+p:base+p+w] = value[:w].ljust(w).encode()\n"
      "open(dst, 'wb').write(data)\n"
      "print('filled')\n",
      jobTable + "|" + update);
  ASSERT_EQ(fill, "filled\n");
  const std::string archive = folder + "/UD" + jobNumber + ".QEV";
  const std::string updatePassword = PackagePasswords::Load().ForUpdate(archive.c_str());
  ASSERT_EQ(std::system(("cd '" + work + "' && /usr/bin/zip -q -P " + updatePassword + " '" + archive + "' UD" + jobNumber +
                         ".DBF").c_str()),
            0);

  // The list opened again, as the user comes back with the bureau's archive.
  app->CloseAllDocuments(TRUE);
  driver.runUntilIdle();
  ASSERT_NE(app->OpenDocumentFile(file("SHOPS.DBF").c_str()), nullptr);
  driver.runUntilIdle();
  choose("&Process/Update &List");
  click(IDC_SERVICE_NEXT);
  ASSERT_NE(wizard(), nullptr);
  for (int i = 0; i < 5 && wizard() && page() != 13; ++i) next();
  ASSERT_EQ(page(), 13);

  // The results page: the counts, the charge, and only the ordered selects enabled.
  struct Shown {
    const char* label;
    const char* count;
    bool enabled;
  } shown[] = {{"Company Name && Address", "0", false}, {"Primary SIC", "4", true},     {"Contact Name && Title", "0", false},
               {"Fax Append", "0", false},              {"Status (Headquarter/Branch)", "0", false}, {"Sale Vol Actual", "0", false},
               {"Employees Size Actual", "0", false},   {"Sale Vol Range", "0", false}, {"Employees Size Range", "0", false},
               {"NAICS", "2", true}};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(shown[i].label);
    EXPECT_EQ(controlTextOf(IDC_BUSSIC_RESULT_LABEL + i), shown[i].label);
    EXPECT_EQ(controlTextOf(IDC_BUSSIC_RESULT_COUNT + i), shown[i].count);
    EXPECT_EQ(enabled(IDC_BUSSIC_RESULT_LABEL + i), shown[i].enabled);
    EXPECT_EQ(enabled(IDC_BUSSIC_RESULT_COUNT + i), shown[i].enabled);
  }
  EXPECT_EQ(controlTextOf(IDC_BUSSIC_RESULT_PROCESSED), "5");
  expectPageLaidOutOnTheForm("business append results");
  picture("business-append-results");

  // The list as dbfread reads it: every record not returned as before.
  const std::string list = listtest::runPython(
      "import sys\nfrom dbfread import DBF\n"
      "for r in DBF(sys.argv[1]):\n    print('|'.join(r[k].strip() for k in ['COMPANY','SIC','SICDESC','NAICS','NAICSD','MTCH']))\n",
      file("SHOPS.DBF"));
  EXPECT_EQ(list,
            "Shop 0|73890000|Services|541611|Consulting|A1\n"
            "Shop 1|73890000|Services|541612|Consulting 2|B2\n"
            "Shop 2|ABC|Lettered|||\n"
            "Shop 3|||||\n"
            "Shop 4|12340000||||\n");
  // The stored result and both code lists as xml.etree reads them.
  const std::string stored = listtest::runPython(
      "import sys, xml.etree.ElementTree as ET\n"
      "for f in ET.parse(sys.argv[1]).getroot().iter('FILE'):\n"
      "    r = f.find('OPTIONS/BUSSIC_RESULT')\n"
      "    if r is None: continue\n"
      "    print(' '.join(r.find(t).text for t in ['JOB_SN','PRIM_SIC','NAICS_APP','TOTAL_IN_LIST','TOTAL_CODER','TOTAL_NAICS','TOTAL_C']))\n"
      "    for a in ('BUSSIC_ARR', 'NAICS_ARR'):\n"
      "        print(a, ' '.join(i.find('CODE').text + ':' + i.find('COUNT').text for i in r.find(a)))\n",
      folder + "/VT_DAT.xml");
  EXPECT_EQ(stored,
            "0000012345 4 2 5 2 2   222.00\n"
            "BUSSIC_ARR 0:2 73890000:2 12340000:1\n"
            "NAICS_ARR 0:2 541611:1 541612:1\n");

  // Next with "Yes" prints the report; it shows the select lines and only the SIC table.
  const std::string pdf = file("BUSINESS.pdf");
  driver.answerNextDialog([pdf](uitest::Driver& d, const uitest::DialogInfo& info) {
    ::SetWindowTextA(::GetDlgItem(info.dialog, AFX_IDC_PRINT_FILE), pdf.c_str());
    d.click(::GetDlgItem(info.dialog, IDOK));
  });
  next();
  EXPECT_EQ(wizard(), nullptr);
  const std::string report = listtest::runPython(
      "import subprocess, sys\n"
      "out = subprocess.run(['/usr/bin/pdftotext', '-layout', sys.argv[1], '-'], capture_output=True, text=True).stdout\n"
      "print('\\n'.join(' '.join(line.split()) for line in out.splitlines() if line.strip()))\n",
      pdf);
  for (const char* line : {"Business Append Report", "Primary SIC 4", "NAICS 2", "Total 222.00", "No. Count SIC Code SIC Description",
                           "1 2 73890000 Services", "2 1 12340000 A description far"})
    EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
  EXPECT_EQ(report.find("NAICS Code"), std::string::npos) << report;
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

// Company Name & Address: the job table carries the phone-keyed key and the company fields only,
// whatever else was ticked before.
TEST_F(BusinessAppendWizard, CompanyNameAndAddressExportsPhoneKeysAndTheCompanyFieldsOnly) {
  std::vector<std::vector<std::string>> shops;
  for (int i = 0; i < 3; ++i) shops.push_back({"", "", "", "", "", "617 555 010" + std::to_string(i)});
  openShops("PHONES.DBF", shops);
  const std::string table = listtest::runPython(
      "import sys\nfrom dbfread import DBF\nt = DBF(sys.argv[1])\nprint(' '.join(t.field_names))\n"
      "print('|'.join(r['MATCH_CD'] for r in t))\n",
      placeOrder({839, 834}, {{5, 213}}, 23456, folder + "/phones"));
  EXPECT_EQ(table,
            "SERIAL_NO MATCH_CD ORG_RECNO PHONE COMPANY ADDRESS CITY STATE ZIP PLUS4\n"
            "6175550100|6175550101|6175550102\n");
}

// The results page greys the selects the stored job did not order; Company Name & Address
// excludes the others whatever else is stored.
TEST_F(BusinessAppendWizard, TheResultsPageEnablesOnlyWhatTheJobOrdered) {
  struct Case {
    const char* name;
    std::vector<int> ordered;  // positions
    std::vector<int> enabled;  // rows of the page, in its order
  } cases[] = {
      {"fax only", {2}, {3}},
      {"company and others", {0, 1, 2, 9}, {0}},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "RES" + std::to_string(run++) + ".DBF";
    writeTable(file(name), kShopColumns, {{"Shop"}, {"Shop"}});
    ASSERT_NE(app->OpenDocumentFile(file(name).c_str()), nullptr);
    driver.runUntilIdle();
    {
      ServicesStore store(document()->GetFileObject());
      JobRecord job{};
      job.SERV_TYPE_NO = busapp::kServiceId;
      for (int position : c.ordered) job.BUSSIC_OPT.*(busapp::kSelects[position].flag) = 1;
      ASSERT_TRUE(store.SaveJobRecord(job));
      BusSicResult result{};
      result.FAX_APP = 7;
      result.COMP_NAME_ADDR = 3;
      result.TOTAL_IN_LIST = 2;
      result.TOTAL_C = 250;
      ASSERT_TRUE(store.SaveBusSicResult(result));
    }
    document()->SetResultByte(4, 1);
    view()->SyncResultsCommands();
    view()->SendMessage(WM_COMMAND, ID_RESULTS_BUSINESS);
    driver.runUntilIdle();
    ASSERT_NE(wizard(), nullptr);
    ASSERT_EQ(page(), 13);
    for (int row = 0; row < 10; ++row) {
      SCOPED_TRACE(row);
      const bool expected = std::find(c.enabled.begin(), c.enabled.end(), row) != c.enabled.end();
      EXPECT_EQ(enabled(IDC_BUSSIC_RESULT_LABEL + row), expected);
      EXPECT_EQ(enabled(IDC_BUSSIC_RESULT_COUNT + row), expected);
    }
    // Every count shows, enabled or not.
    EXPECT_EQ(controlTextOf(IDC_BUSSIC_RESULT_COUNT + 3), "7");
    EXPECT_EQ(controlTextOf(IDC_BUSSIC_RESULT_COUNT + 0), "3");
    EXPECT_EQ(controlTextOf(IDC_BUSSIC_RESULT_CHARGE), "  250.00");
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

}  // namespace
