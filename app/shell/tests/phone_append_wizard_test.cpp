// The phone and fax append in vt32's services wizard, as a user goes through it on a 40-record
// dBase list: the options page (levels and prices, the stored choice, the exemption box), the
// field-mapping pages' marks and clicks, the order saved for postal mail with its job table
// read back from the package, the update from the bureau's archive with the list, the results
// page, the stored result and the printed report judged by outside tools, and the updates that
// must leave the list as it was.
#include "PhoneAppendTestSupport.h"

#include "PhoneAppendFormatPage.h"
#include "PhoneAppendJob.h"
#include "Serv_PhApp_Update_Results.h"
#include "Serv_PhoneApp_Opt.h"

namespace phonetest {
namespace {

constexpr int kExemptBox = 691, kExplanation = 7652, kDescription = 7512;

// A price file whose line k (0-based) charges a minimum of 10 k + 0.25 dollars.
struct PriceFile {
  PriceFile() {
    std::ofstream prices(ProgramFolder::FileIn("price.ini"));
    for (int line = 0; line < 44; ++line) prices << (10 * line) << ".25 0 0 0 0 0 0\n";
  }
  ~PriceFile() { ::unlink(ProgramFolder::FileIn("price.ini").c_str()); }
};

TEST_F(PhoneAppend, TheOptionsPageOffersTheFiveLevelsWithTheirPrices) {
  struct Case {
    const char* name;
    bool priceFile;
    std::vector<std::string> prices;  // 7506-7510: business, residential, fax, phone and fax, NCOA
  } cases[] = {
      {"with the price file", true, {"$50.25", "$60.25", "$70.25", "$80.25", "$40.25"}},
      {"without it", false, {"$0.00", "$0.00", "$0.00", "$0.00", "$0.00"}},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<PriceFile> prices = c.priceFile ? std::make_unique<PriceFile>() : nullptr;
    openPhoneList("OPT" + std::to_string(run++) + ".DBF");
    choose("&Process/&Phone && Fax Append");
    ASSERT_EQ(page(), 0);
    const char* const captions[] = {"Business Phone Numbers", "Residential Phone Numbers", "Business Fax Numbers",
                                    "Business Phone && Fax Numbers", "NCOA && Residential Phone Numbers"};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(controlTextOf(7501 + i), captions[i]);
      EXPECT_EQ(controlTextOf(7506 + i), c.prices[size_t(i)]) << i;
    }
    EXPECT_EQ(controlTextOf(7511), "Service Description ");
    expectPageLaidOutOnTheForm("phone append options");
    // Each description, the longest with a sales number, shows whole in its text.
    auto set = std::make_shared<win32::ResourceSet>();
    set->script = "phone-sales-test";
    set->strings[IDS_PHONE_SALES_NUMBER] = "1-800-555-0199";
    const HINSTANCE phoneTexts = reinterpret_cast<HINSTANCE>(0x7e5a);
    win32::registerResources(phoneTexts, set);
    AfxSetResourceHandle(phoneTexts);
    for (int16_t service : {5, 6, 7, 8, 4}) {
      SCOPED_TRACE(service);
      click(levelButton(service));
      HWND text = control(kDescription);
      RECT shown{}, needed{};
      ::GetClientRect(text, &shown);
      needed = shown;
      HDC dc = ::GetDC(text);
      HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(text, WM_GETFONT, 0, 0)));
      // The residential text ends in a line break, which shows nothing.
      std::string description = controlTextOf(kDescription);
      while (!description.empty() && description.back() == '\n') description.pop_back();
      ::DrawTextA(dc, description.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
      ::SelectObject(dc, old);
      ::ReleaseDC(text, dc);
      EXPECT_LE(needed.bottom, shown.bottom) << controlTextOf(kDescription);
    }
    AfxSetResourceHandle(kDeployment);
    win32::unregisterResources(phoneTexts);
    previous();
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

TEST_F(PhoneAppend, TheStoredChoiceOpensItsLevelAndTheExemptionBoxFollowsTheChoice) {
  struct Case {
    const char* name;
    int16_t stored;  // 0: nothing stored
    int checkedButton;
    const char* descriptionStart;
  } cases[] = {
      {"none stored", 0, 7501, "--  Appends phone numbers to records in your list based on the provided business"},
      {"change of address with phones", 4, 7505, "--  Updates addresses of families"},
      {"a choice outside the group", 9, 7501, "--  Appends phone numbers to records in your list based on the provided business"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openPhoneList("STO" + std::to_string(run++) + ".DBF");
    if (c.stored) {
      ServiceSelection selection{};
      selection.GROUPNO = 5;
      selection.PHAPP_OPT = c.stored;
      ServicesStore store(document()->GetFileObject());
      ASSERT_TRUE(store.SaveServiceSelection(selection));
    }
    choose("&Process/&Phone && Fax Append");
    ASSERT_EQ(page(), 0);
    for (int id = 7501; id <= 7505; ++id) EXPECT_EQ(checked(id), id == c.checkedButton) << id;
    EXPECT_EQ(controlTextOf(kDescription).rfind(c.descriptionStart, 0), 0u) << controlTextOf(kDescription);
    EXPECT_FALSE(checked(kExemptBox));
    previous();
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }

  // The box per choice: enabled, with its explanation, only for the residential choices.
  openPhoneList("DNC.DBF");
  choose("&Process/&Phone && Fax Append");
  struct Choice {
    int16_t service;
    bool residential;
  } choices[] = {{5, false}, {6, true}, {7, false}, {8, false}, {4, true}};
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.service);
    click(levelButton(choice.service));
    EXPECT_EQ(enabled(kExemptBox), choice.residential);
    EXPECT_EQ(visible(kExplanation), choice.residential);
  }
  // Checked under 6, then a business choice: the box is cleared and off, and the choice goes
  // on without the exemption.
  click(levelButton(6));
  click(kExemptBox);
  ASSERT_TRUE(checked(kExemptBox));
  click(levelButton(5));
  EXPECT_FALSE(checked(kExemptBox));
  EXPECT_FALSE(enabled(kExemptBox));
  next();
  ASSERT_EQ(page(), 1);
  EXPECT_EQ(storedChoice(), "5 exempt 0");
  // Checked under 6 and taken: stored with the choice; back on the page it shows unchecked.
  previous();
  ASSERT_EQ(page(), 0);
  click(levelButton(6));
  click(kExemptBox);
  next();
  EXPECT_EQ(storedChoice(), "6 exempt 1");
  previous();
  EXPECT_TRUE(checked(7502));
  EXPECT_FALSE(checked(kExemptBox));
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(PhoneAppend, TheSalesNumberAndTheExemptionPageAreTheInstallations) {
  openPhoneList("SALES.DBF");
  choose("&Process/&Phone && Fax Append");
  click(levelButton(6));
  // None set: the sentence names no number, and the explanation says the page is not set up.
  EXPECT_NE(controlTextOf(kDescription).find("Please call one of our sales\n    representatives before placing your order."),
            std::string::npos)
      << controlTextOf(kDescription);
  answerBox("The do-not-call exemption page is not configured in this installation.", IDOK);
  click(kExplanation);
  EXPECT_EQ(opened(), "");
  previous();
  // Set: the number in the sentence, and the page opened.
  auto set = std::make_shared<win32::ResourceSet>();
  set->script = "phone-deployment-test";
  set->strings[IDS_PHONE_SALES_NUMBER] = "1-800-555-0199";
  set->strings[IDS_DNC_EXEMPT_PAGE] = "https://www.quillon.test/dnc-exempt.htm";
  const HINSTANCE phoneTexts = reinterpret_cast<HINSTANCE>(0x7e59);
  win32::registerResources(phoneTexts, set);
  AfxSetResourceHandle(phoneTexts);
  choose("&Process/&Phone && Fax Append");
  click(levelButton(4));
  EXPECT_NE(controlTextOf(kDescription).find("    representatives at 1-800-555-0199 option 5, before placing your order.\n"),
            std::string::npos)
      << controlTextOf(kDescription);
  click(kExplanation);
  EXPECT_NE(opened().find("https://www.quillon.test/dnc-exempt.htm"), std::string::npos);
  previous();
  AfxSetResourceHandle(kDeployment);
  win32::unregisterResources(phoneTexts);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(PhoneAppend, TheMappingPagesMarkTheMappedFieldsAndAClickMapsOnlyWhatTheEditorTook) {
  // The phone and fax page of a list that maps Phone but not Phone #2.
  openPhoneList("MAP.DBF");
  walkToMapping(8);
  fields().ClearMapping(44);
  auto* job = dynamic_cast<PhoneAppendJob*>(wizard()->GetJob());
  ASSERT_NE(job, nullptr);
  job->DestroyFormatPages();
  job->CreateFormatPages();
  ASSERT_NE(job->GetPhoneFormatPage()->BoxOf(43), nullptr);
  ASSERT_NE(job->GetPhoneFormatPage()->BoxOf(44), nullptr);
  EXPECT_EQ(job->GetPhoneFormatPage()->BoxOf(43)->GetCheck(), BST_CHECKED);
  EXPECT_EQ(job->GetPhoneFormatPage()->BoxOf(44)->GetCheck(), BST_UNCHECKED);
  answerBox("Would you like to save current format selections?", IDNO);
  previous();
  app->CloseAllDocuments(TRUE);
  driver.runUntilIdle();

  // The residential page: DNC Flg is unmapped until CALLFLAG is picked and its box clicked.
  openPhoneList("RMAP.DBF");
  walkToMapping(6, false);
  EXPECT_FALSE(checked(691));
  EXPECT_FALSE(fields().IsMapped(90));
  // A field the editor refuses for DNC Flg (PHONE_ERR, one character): the box stays as the
  // mapping is, though the click toggled it.
  std::string refusal;
  driver.answerNextMessageBox([&refusal](const uitest::DialogInfo& info) {
    refusal = info.text;
    return IDOK;
  });
  selectRow(8);
  click(691);
  EXPECT_FALSE(fields().IsMapped(90));
  EXPECT_FALSE(checked(691));
  EXPECT_NE(refusal, "") << "the editor says why";
  fields().ClearMapping(90);
  job = dynamic_cast<PhoneAppendJob*>(wizard()->GetJob());
  job->DestroyFormatPages();
  job->CreateFormatPages();
  EXPECT_FALSE(checked(691));
  selectRow(10);
  click(691);
  EXPECT_TRUE(checked(691));
  EXPECT_TRUE(fields().IsMapped(90));
  for (int id : {137, 136, 135, 213, 221, 205, 225, 206}) EXPECT_EQ(checked(id), id != 137 && id != 136) << id;
  // The three rows of boxes stand inside the "Format Fields" frame, none over another.
  auto areaOf = [&](int id) {
    RECT r{};
    ::GetWindowRect(control(id), &r);
    ::MapWindowPoints(nullptr, wizard()->m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  const RECT frame = areaOf(7609);
  const int boxes[] = {137, 136, 135, 213, 221, 205, 225, 206, 219, 222, 520, 691};
  for (int id : boxes) {
    SCOPED_TRACE(id);
    ASSERT_NE(control(id), nullptr);
    const RECT r = areaOf(id);
    EXPECT_TRUE(r.left >= frame.left && r.right <= frame.right && r.top >= frame.top && r.bottom <= frame.bottom);
    // The caption shows whole beside the box's mark (a line high).
    HWND box = control(id);
    HDC dc = ::GetDC(box);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(box, WM_GETFONT, 0, 0)));
    SIZE caption{};
    const std::string text = controlTextOf(id);
    ::GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &caption);
    ::SelectObject(dc, old);
    ::ReleaseDC(box, dc);
    EXPECT_LE(caption.cx + (r.bottom - r.top), r.right - r.left) << text;
    for (int other : boxes) {
      RECT common{}, o = areaOf(other);
      if (other != id) {
        EXPECT_FALSE(::IntersectRect(&common, &r, &o)) << other;
      }
    }
  }
  answerBox("Would you like to save current format selections?", IDNO);
  previous();
  app->CloseAllDocuments(TRUE);
  driver.runUntilIdle();

  // A fixed-length list: a click with nothing selected in the sample maps nothing, and the box,
  // which the click toggled, shows it.
  openFixedList("FIXED.TXT", 6);
  choose("&Process/&Phone && Fax Append");
  next();
  next();
  next();
  ASSERT_EQ(page(), 3);
  ASSERT_NE(control(221), nullptr);
  answerBox("Must Select Text First!", IDOK);
  click(221);
  EXPECT_FALSE(fields().IsMapped(1));
  EXPECT_FALSE(checked(221));
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(PhoneAppend, TheOrderSavedForPostalMailCarriesTheServicesJobTable) {
  struct Case {
    int16_t service;
    const char* columns;
  } cases[] = {
      {5, "SERIAL_NO MATCH_CD ORG_RECNO COMPANY ADDRESS SUITE CITY STATE ZIP PHONE"},
      {6, "SERIAL_NO MATCH_CD ORG_RECNO FULLNAME ADDRESS SUITE CITY STATE ZIP PHONE DNC_FLG"},
      {7, "SERIAL_NO MATCH_CD ORG_RECNO COMPANY ADDRESS SUITE CITY STATE ZIP PHONE2"},
      {8, "SERIAL_NO MATCH_CD ORG_RECNO COMPANY ADDRESS SUITE CITY STATE ZIP PHONE PHONE2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    openPhoneList("ORD" + std::to_string(c.service) + ".DBF");
    order(c.service);
    EXPECT_EQ(storedJob().SERV_TYPE_NO, c.service);
    const std::string table = unpackJobTable();
    EXPECT_EQ(columnsOf(table), std::string(c.columns) + "\n");
    std::vector<std::string> rows = valuesOf(table, c.service == 6 ? "FULLNAME ADDRESS CITY" : "COMPANY ADDRESS CITY");
    ASSERT_EQ(rows.size(), size_t(kRecords));
    EXPECT_EQ(rows[3], (c.service == 6 ? "Ann Lee3" : "Firm 3") + std::string("|13 Main St|Boston"));
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

// What the bureau returns for the first records of the list, and what the update makes of it.
struct RecordCase {
  const char* name;
  Returned back;
  const char* own;  // the list's number before the update
  const char* phone;
  const char* phoneError;  // under a phone service
  const char* fax;
  const char* faxError;  // under a fax service
};
const RecordCase kRecordCases[] = {
    {"7 digits", {"5551234", "", "Y"}, "", "()555-1234", "", "", "P"},
    {"6 digits", {"555123", "", ""}, "", "", "P", "", "P"},
    {"10 digits", {"6175551234", "", "Y"}, "", "(617)555-1234", "", "", "P"},
    {"11 with a leading 1", {"16175551234", "", ""}, "", "(617)555-1234", "", "", "P"},
    {"too long for the list", {"617555123456789", "", ""}, "", "", "L", "", "P"},
    {"blank, the list's own number rewritten", {"", "", ""}, "617 555 0000", "(617)555-0000", "", "", "P"},
    {"blank with none of its own", {"", "", ""}, "", "", "P", "", "P"},
    {"a fax only", {"", "6175559999", ""}, "", "", "P", "(617)555-9999", ""},
    {"a fax that is no number", {"", "555", ""}, "", "", "P", "", "P"},
};
constexpr int kCaseCount = int(sizeof kRecordCases / sizeof kRecordCases[0]);

TEST_F(PhoneAppend, TheUpdateWritesTheReturnedNumbersInTheChosenFormatAndStoresTheResult) {
  struct Case {
    int16_t service;
    bool doNotCallMapped;
    int32_t phones, faxes;  // appended
    std::vector<int16_t> pages;
    const char* title;
    std::vector<std::string> reportLines;
  } cases[] = {
      {5, false, 3, 0, {7, 8, 3}, "Business Phone Append Report", {"Number of records with phone number appended: 3"}},
      {6, true, 3, 0, {7, 8, 3}, "Residential Phone Append Report", {"Number of records with phone numbers appended: 3"}},
      {6, false, 3, 0, {7, 8, 3, 14}, "Residential Phone Append Report", {}},
      {7, false, 0, 1, {7, 8, 3}, "Business Fax Append Report", {"Number of records with fax number appended: 1"}},
      {8, false, 3, 1, {7, 8, 3}, "Business Phone & Fax number Append Report",
       {"Number of records with phone number appended: 3", "Number of records with fax number appended: 1"}},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.service) + (c.doNotCallMapped ? " with DNC Flg" : ""));
    const std::string name = "UPD" + std::to_string(run++) + ".DBF";
    std::map<int, std::string> own;
    std::map<int, Returned> returned;
    for (int r = 0; r < kCaseCount; ++r) {
      if (*kRecordCases[r].own) own[r] = kRecordCases[r].own;
      returned[r] = kRecordCases[r].back;
    }
    openPhoneList(name, own);
    order(c.service, c.doNotCallMapped);
    reopenForTheUpdate(name);
    writeUpdateArchive(returned);

    startFromTheList();
    EXPECT_EQ(walkToResults(), c.pages);
    ASSERT_EQ(page(), 13);
    // The results page: the list's count, then the service's counts.
    EXPECT_EQ(controlTextOf(7503), "40");
    EXPECT_EQ(controlTextOf(7504), c.service == 7 ? "With Fax Appended:" : "With Phone Appended:");
    EXPECT_EQ(controlTextOf(7505), std::to_string(c.service == 7 ? c.faxes : c.phones));
    EXPECT_EQ(visible(7507), c.service == 8);
    if (c.service == 8) {
      EXPECT_EQ(controlTextOf(7506), "With Fax Appended:");
      EXPECT_EQ(controlTextOf(7507), std::to_string(c.faxes));
    }
    // The stored result, in the job store and as the store file holds it.
    PhoneAppendResult result = storedResult(c.service);
    EXPECT_EQ(result.JOB_SN, jobNumberValue);
    EXPECT_EQ(result.IN_LIST, kRecords);
    EXPECT_EQ(result.COMPRESSED, kRecords);
    EXPECT_EQ(result.PROCESSED, 0);
    EXPECT_EQ(result.UNMATCH_ORIG, 0);
    EXPECT_EQ(result.PH_APPEND, c.phones);
    EXPECT_EQ(result.FAX_APPEND, c.faxes);
    EXPECT_EQ(listtest::runPython("import sys, xml.etree.ElementTree as E\n"
                                  "print(len(E.parse(sys.argv[1]).getroot().findall('.//PHAPP_RESULT')) > 0)\n",
                                  folder + "/VT_DAT.xml"),
              "True\n");

    // Next with Yes prints the report: the title, the job number and the counts.
    const std::string pdf = file("UPD" + std::to_string(run) + ".pdf");
    const std::string text = printFromResults(pdf);
    EXPECT_NE(text.find(c.title), std::string::npos) << text;
    char job[16];
    std::snprintf(job, sizeof job, "%05.0f", jobNumberValue);
    EXPECT_NE(text.find(std::string("Job No.: ") + job), std::string::npos) << text;
    EXPECT_NE(text.find("Number of records processed:"), std::string::npos) << text;
    for (const std::string& line : c.reportLines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_NE(text.find("File Name: " + name), std::string::npos) << text;

    // The list as dbfread reads it.
    std::vector<std::string> rows = valuesOf(file(name), "PHONE PHONE2 PHONE_ERR PHONE2_ERR CALLFLAG");
    ASSERT_EQ(rows.size(), size_t(kRecords));
    const bool phones = c.service != 7, faxes = c.service == 7 || c.service == 8;
    for (int r = 0; r < kRecords; ++r) {
      const RecordCase none = {"nothing returned", {}, "", "", "P", "", "P"};
      const RecordCase& rc = r < kCaseCount ? kRecordCases[r] : none;
      SCOPED_TRACE(rc.name);
      const std::string expected =
          std::string(phones ? rc.phone : rc.own) + "|" + (faxes ? rc.fax : "") + "|" + (phones ? rc.phoneError : "") +
          "|" + (faxes ? rc.faxError : "") + "|" + (c.service == 6 && c.doNotCallMapped ? rc.back.doNotCall : "");
      EXPECT_EQ(rows[size_t(r)], expected) << r;
    }
    // Without DNC Flg mapped the residential update offered the field, added as DNC_FLG, and
    // wrote the returned flags there; the business services write none.
    if (c.service == 6 && !c.doNotCallMapped) {
      std::vector<std::string> flags(rows.size());
      for (int r = 0; r < kCaseCount; ++r) flags[size_t(r)] = kRecordCases[r].back.doNotCall;
      EXPECT_EQ(valuesOf(file(name), "DNC_FLG"), flags);
    }
    if (c.service != 6) {
      EXPECT_EQ(columnsOf(file(name)).find("DNC_FLG"), std::string::npos);
    }
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

TEST_F(PhoneAppend, TheResultsOfAListWithoutAStoredResultShowAndPrintZeros) {
  struct Case {
    int16_t service;
    const char* title;
    std::vector<std::string> lines;
  } cases[] = {
      {5, "Business Phone Append Report", {"Number of records with phone number appended: 0"}},
      {6, "Residential Phone Append Report", {"Number of records with phone numbers appended: 0"}},
      {8, "Business Phone & Fax number Append Report",
       {"Number of records with phone number appended: 0", "Number of records with fax number appended: 0"}},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    const std::string name = "RES" + std::to_string(run++) + ".DBF";
    openPhoneList(name);
    {
      ServicesStore store(document()->GetFileObject());
      ASSERT_TRUE(store.SaveCurrentUpdate(c.service, 5));
    }
    document()->SetResultByte(1, 1);
    view()->SyncResultsCommands();
    view()->SendMessage(WM_COMMAND, ID_RESULTS_PHONE);
    driver.runUntilIdle();
    ASSERT_NE(wizard(), nullptr);
    ASSERT_EQ(page(), 13);
    EXPECT_EQ(controlTextOf(7505), "0");
    // The page made again (as Previous on it does) replaces the first one's controls.
    wizard()->SendMessage(WM_COMMAND, IDC_WIZARD_PREVIOUS);
    driver.runUntilIdle();
    int shown = 0;
    for (HWND child = ::GetWindow(wizard()->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
      if (::GetDlgCtrlID(child) == 7505) ++shown;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(controlTextOf(7505), "0");
    const std::string pdf = file("RES" + std::to_string(run) + ".pdf");
    const std::string text = printFromResults(pdf);
    EXPECT_NE(text.find(c.title), std::string::npos) << text;
    EXPECT_NE(text.find("Job No.: 00000"), std::string::npos) << text;
    for (const std::string& line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

TEST_F(PhoneAppend, AnUpdateThatFailsLeavesTheListAsItWasStoresNothingAndTheNextRunApplies) {
  struct Case {
    const char* name;
    bool readOnly;
    size_t cutBytes;  // taken off the end of the returned table
    const char* says;
  } cases[] = {
      {"a read-only list", true, 0, "read-only"},
      {"an update table cut short", false, 1 + 10, "Can't read data from update file"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "FAIL" + std::to_string(run++) + ".DBF";
    openPhoneList(name);
    order(5);
    std::map<int, Returned> returned = {{0, {"6175551234", "", ""}}, {1, {"5551234", "", ""}}};
    writeUpdateArchive(returned, c.cutBytes);
    reopenForTheUpdate(name);
    if (c.readOnly) ::chmod(file(name).c_str(), 0444);
    const std::string before = listtest::readAll(file(name));
    boxTexts.clear();
    driver.answerNextMessageBox([this](const uitest::DialogInfo& info) {
      boxTexts.push_back(info.text);
      return IDOK;
    });
    startFromTheList();
    walkToResults();
    EXPECT_EQ(wizard(), nullptr);
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_NE(boxTexts[0].find(c.says), std::string::npos) << boxTexts[0];
    EXPECT_EQ(listtest::readAll(file(name)), before);
    EXPECT_FALSE(listtest::exists(file(name.substr(0, name.size() - 4) + "~UPD.DBF")));
    EXPECT_EQ(storedResult(5).COMPRESSED, 0) << "no result stored";
    EXPECT_EQ(storedJob().UPDATED, 0);

    // Mended, the next run applies.
    ::chmod(file(name).c_str(), 0644);
    writeUpdateArchive(returned);
    reopenForTheUpdate(name);
    startFromTheList();
    walkToResults();
    ASSERT_EQ(page(), 13);
    EXPECT_EQ(controlTextOf(7505), "2");
    EXPECT_EQ(storedResult(5).PH_APPEND, 2);
    std::vector<std::string> rows = valuesOf(file(name), "PHONE");
    ASSERT_EQ(rows.size(), size_t(kRecords));
    EXPECT_EQ(rows[0], "(617)555-1234");
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

}  // namespace
}  // namespace phonetest
