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
  driver.answerNextMessageBox([](const uitest::DialogInfo&) { return IDOK; });
  selectRow(8);
  click(691);
  EXPECT_EQ(checked(691), fields().IsMapped(90));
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
    for (int other : boxes) {
      RECT common{}, o = areaOf(other);
      if (other != id) EXPECT_FALSE(::IntersectRect(&common, &r, &o)) << other;
    }
  }
  answerBox("Would you like to save current format selections?", IDNO);
  previous();
  EXPECT_EQ(driver.pendingAnswers() <= 1u, true);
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

}  // namespace
}  // namespace phonetest
