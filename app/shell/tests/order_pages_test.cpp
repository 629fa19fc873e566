// The order pages as a user meets them: the contact and payment pages typed into, the submit
// page's summary and choices, the upload to the test server with its warnings and retry, and
// the order-done pages with their print choices; the card number ends in no file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "OrderDonePage.h"
#include "PackagePasswords.h"
#include "ProgramFolder.h"
#include "TransferEnvironment.h"
#include "TransferSettingTestSupport.h"
#include "TransferTestSupport.h"
#include "WizardTestSupport.h"
#include "services_screens.h"
#include "test_http_server.h"

namespace {

using wizardtest::WizardTest;

const char kCard[] = "4111111111111111";

class OrderPages : public WizardTest {
 protected:
  // The files beside the program (price table, notice) are this test's own.
  void SetUp() override {
    WizardTest::SetUp();
    ProgramFolder::Set(folder.c_str());
  }
  void TearDown() override {
    ProgramFolder::Set(nullptr);
    RegDeleteKeyA(HKEY_CURRENT_USER, TransferSettings::kKeyPath);
    TransferEnvironment::SetServerReachable(0);
    WizardTest::TearDown();
  }
  // Replaces an edit's text as a user does: cleared, then typed.
  void typeInto(int id, const std::string& text) {
    HWND edit = control(id);
    ASSERT_NE(edit, nullptr) << id;
    ::SetWindowTextA(edit, "");
    ASSERT_TRUE(driver.type(edit, text)) << id;
    driver.runUntilIdle();
  }
  std::string profile(const char* section, const char* key) {
    return std::string(app->GetProfileString(section, key, ""));
  }
  BillingRecord storedBilling() {
    ServicesStore store(document()->GetFileObject());
    EXPECT_TRUE(store.LoadBilling());
    return store.GetBilling();
  }
  void useServer(testnet::TestHttpServer& server) {
    for (const char* name : {TransferSettings::kUploadAddress, TransferSettings::kStatusAddress})
      transfertest::setTransferSetting(name, server.origin());
    TransferEnvironment::SetServerReachable(1);
  }
  // The card payment typed on page 2, then Next.
  void payByCard() {
    ASSERT_EQ(page(), 2);
    click(7603);
    typeInto(7506, "4111 1111-1111 1111");
    typeInto(7508, "12/39");
    typeInto(7510, "Ann Lee");
    typeInto(7512, "02134");
    next();
  }
  // A card order of a list to page 5, its job number 1234567890, the Internet chosen.
  void walkToUpload(const std::string& name, int records) {
    openList(name, records);
    choose("&Process/&Change of Address");
    next();
    next();
    payByCard();
    ASSERT_EQ(page(), 3);
    wizard()->GetJob()->SetJobNumberDraw([](int16_t) { return 1234567890.0; });
    next();
    ASSERT_EQ(page(), 5);
    click(648);
  }
  // The warnings of failed package PUTs, answered OK, and the retry question answered.
  void answerWarnings(int count, bool retry) {
    for (int i = 0; i < count; ++i)
      driver.answerNextMessageBox([this](const uitest::DialogInfo& info) {
        if (info.text.find("Internet connection having problem") != std::string::npos) ++warnings;
        return IDOK;
      });
    driver.answerNextDialog([this, retry](uitest::Driver& d, const uitest::DialogInfo& info) {
      EXPECT_EQ(info.caption, "Warning");
      ++questions;
      d.click(d.findByText(info.dialog, retry ? "&Yes" : "&No"));
    });
  }
  std::vector<std::string> uploads(testnet::TestHttpServer& server) {
    std::vector<std::string> seen;
    for (const auto& request : server.requests())
      if (request.path != "/VTUpload") seen.push_back(request.method + " " + request.path);
    return seen;
  }
  ServiceSelection storedSelection() {
    ServicesStore store(document()->GetFileObject());
    ServiceSelection selection{};
    if (store.LoadServiceSelection()) store.NormalizeServiceSelection(selection);
    return selection;
  }
  int warnings = 0, questions = 0;

  void picture(const std::string& name) {
    std::string dir = std::string(VANTREL_TEST_SANDBOX_DIR) + "/pictures";
    ::mkdir(dir.c_str(), 0755);
    EXPECT_TRUE(driver.renderToPng(main()->m_hWnd, dir + "/" + name + ".png"));
    expectPageLaidOutOnTheForm(name);
  }
};

TEST_F(OrderPages, TheContactPageShowsTheProfileTrimmedAndStoresWhatIsTyped) {
  app->WriteProfileString("User Information Section", "Company", "  Lee Mailing  ");
  openList("CONTACT.DBF", 3);
  choose("&Process/&Change of Address");
  next();
  ASSERT_EQ(page(), 1);
  EXPECT_EQ(controlTextOf(7502), "Lee Mailing");
  EXPECT_EQ(controlTextOf(7515), "Customer No.");
  EXPECT_EQ(controlTextOf(7521), "*Required");
  typeInto(7510, "nyc");
  EXPECT_EQ(controlTextOf(7510), "NYC");
  typeInto(7512, "12345678901234567890");
  picture("page1");
  next();
  ASSERT_EQ(page(), 2);
  BillingRecord billing = storedBilling();
  EXPECT_STREQ(billing.STATE, "NYC");
  EXPECT_STREQ(billing.ZIPCODE, "12345678901234");
  EXPECT_STREQ(billing.COMPANY, "Lee Mailing");
  // The ten profile keys hold what the record holds.
  const std::pair<const char*, const char*> keys[] = {
      {"Company", billing.COMPANY}, {"Name", billing.NAME},         {"Address", billing.ADDRESS},
      {"City", billing.CITY},       {"State", billing.STATE},       {"ZIP Code", billing.ZIPCODE},
      {"E-Mail", billing.EMAIL},    {"Customer Number", billing.CUST_NO}, {"Phone", billing.PHONE},
      {"Fax", billing.FAX}};
  for (const auto& key : keys) EXPECT_EQ(profile("User Information Section", key.first), key.second) << key.first;
  EXPECT_EQ(profile("User Information Section", "ZIP Code"), "12345678901234");
  EXPECT_STREQ(billing.CUST_NO, "C-1");

  // Back on page 1, a cleared name is saved unchecked going back and shown again.
  previous();
  ASSERT_EQ(page(), 1);
  typeInto(7504, "");
  previous();
  ASSERT_EQ(page(), 0);
  EXPECT_STREQ(storedBilling().NAME, "");
  next();
  answerBox("Missing following required field(s):     \n     Name", IDOK);
  next();
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(OrderPages, ThePrepaidServiceAsksForTheIdentNumber) {
  openList("IDENT.DBF", 3);
  click(IDC_CATEGORY_NCOA);
  click(IDC_SERVICE_NEXT);
  ASSERT_EQ(page(), 1);
  EXPECT_EQ(controlTextOf(7515), "Ident. No.");
}

TEST_F(OrderPages, ThePaymentPageSwitchesItsEditsAndAsksForARememberedCardAgain) {
  app->WriteProfileString("User Id Section", "Masked Number", "************1111");
  app->WriteProfileString("User Id Section", "Eff Date", "12/39");
  app->WriteProfileString("User Id Section", "Name", "Ann Lee");
  app->WriteProfileString("User Id Section", "ZIP Code", "02134");
  app->WriteProfileInt("User Id Section", "Type", 0);
  openList("PAY.DBF", 3);
  {
    // The stored purchase order carries a shipping charge, which the page does not show.
    ServicesStore store(document()->GetFileObject());
    ASSERT_TRUE(store.LoadPayment());
    PaymentRecord payment = store.GetPayment();
    payment.S_H_COST = 7.25;
    ASSERT_TRUE(store.SavePayment(payment));
  }
  choose("&Process/&Change of Address");
  next();
  next();
  ASSERT_EQ(page(), 2);
  // The stored purchase order stays chosen; its card fields take the remembered card.
  EXPECT_EQ(::SendMessageA(control(7601), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(::IsWindowEnabled(control(7607)));
  for (int edit : {7506, 7508, 7510, 7512}) EXPECT_FALSE(::IsWindowEnabled(control(edit))) << edit;
  click(7603);
  EXPECT_FALSE(::IsWindowEnabled(control(7607)));
  for (int edit : {7506, 7508, 7510, 7512}) EXPECT_TRUE(::IsWindowEnabled(control(edit))) << edit;
  EXPECT_EQ(controlTextOf(7506), "************1111");
  picture("page2");
  answerBox("Please enter the card number again.", IDOK);
  next();
  ASSERT_EQ(page(), 2);
  typeInto(7506, "4111 1111 1111 1112");
  answerBox("Credit Card number is invalid!", IDOK);
  next();
  ASSERT_EQ(page(), 2);
  typeInto(7506, "4111 1111-1111 1111");
  next();
  ASSERT_EQ(page(), 3);
  // Back on page 2 the number typed in this run shows masked and stands for itself.
  previous();
  ASSERT_EQ(page(), 2);
  EXPECT_EQ(controlTextOf(7506), "************1111");
  next();
  EXPECT_EQ(page(), 3);
  EXPECT_EQ(profile("User Id Section", "Masked Number"), "************1111");
  ServicesStore store(document()->GetFileObject());
  ASSERT_TRUE(store.LoadPayment());
  EXPECT_STREQ(store.GetPayment().CC_NO_DISPLAY, "************1111");
  EXPECT_EQ(store.GetPayment().S_H_COST, 7.25);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(OrderPages, AVerifiedUploadSendsTheCopyThenThePackageAndLeavesNeither) {
  testnet::TestHttpServer server;
  useServer(server);
  // The acknowledgement was due and its notice is installed.
  std::ofstream(ProgramFolder::FileIn(OrderDonePage::kNoticeFile), std::ios::binary)
      << "NCOALink LIMITED SERVICE PROVIDER LICENSEE PERFORMANCE REQUIREMENTS\r\n";
  walkToUpload("ORDER.DBF", 45);
  EXPECT_EQ(controlTextOf(7502), "1234567890");
  picture("page5");
  std::string package;
  next();
  ASSERT_EQ(page(), 16);
  package = wizard()->GetJob()->GetJobRecord().ZIP_FNAME;
  std::vector<std::string> methods, paths;
  for (const auto& request : server.requests()) {
    if (request.path == "/VTUpload") continue;  // the folder probe before each PUT
    methods.push_back(request.method);
    paths.push_back(request.path);
  }
  // Two PUTs and one HEAD: the order's copy under the order's name, then the package, checked.
  EXPECT_EQ(methods, (std::vector<std::string>{"PUT", "PUT", "HEAD"}));
  EXPECT_EQ(paths, (std::vector<std::string>{"/VTUpload/VT1234567890.ORD", "/VTUpload/VT1234567890.ZIP",
                                             "/VTUpload/VT1234567890.ZIP"}));
  EXPECT_NE(server.stored("/VTUpload/VT1234567890.ORD").find("ORDER INSTRUCTION"), std::string::npos);
  // The server's copy of the package is whole: unzip opens it with the job's password.
  const std::string onServer = folder + "/on-server.zip";
  { std::ofstream(onServer, std::ios::binary) << server.stored("/VTUpload/VT1234567890.ZIP"); }
  const ServicesBase* job = wizard()->GetJob();
  const std::string password = PackagePasswords::Load().ForPackage(job->GetJobRecord().JOB_SN, job->m_nServiceId);
  ASSERT_EQ(::access("/usr/bin/unzip", X_OK), 0) << "unzip is needed (Debian package unzip)";
  EXPECT_EQ(std::system(("/usr/bin/unzip -tq -P " + password + " '" + onServer + "' >/dev/null").c_str()), 0);
  EXPECT_FALSE(listtest::exists(SubmitPageBase::GetOrderCopyName(package)));
  EXPECT_EQ(controlTextOf(7640).find("Your file has been transferred successfully!"), 6u) << controlTextOf(7640);
  picture("page16");
  EXPECT_FALSE(listtest::exists(package));
  next();
  ASSERT_EQ(page(), 17);
  EXPECT_FALSE(::IsWindowEnabled(control(642)));
  EXPECT_EQ(::SendMessageA(control(644), BM_GETCHECK, 0, 0), BST_CHECKED);
  picture("page17");
  // No file of the sandbox holds the card's digits (but copies of the test programs, whose
  // text has them).
  std::vector<std::string> found, data;
  transfertest::findInFiles(VANTREL_TEST_SANDBOX_DIR, kCard, found);
  for (const std::string& hit : found)
    if (listtest::readAll(hit).compare(0, 4, "\x7f" "ELF") != 0) data.push_back(hit);
  EXPECT_TRUE(data.empty()) << data.front();
}

TEST_F(OrderPages, EveryFailedPackagePutWarnsAndYesSendsTheCopyAgain) {
  testnet::TestHttpServer server;
  server.setRules(R"([{"method": "PUT", "prefix": "/VTUpload/VT1234567890.ZIP", "action": "status", "code": 500}])");
  useServer(server);
  walkToUpload("FAILS.DBF", 3);
  answerWarnings(3, true);
  answerWarnings(3, false);
  next();
  EXPECT_EQ(warnings, 6);
  EXPECT_EQ(questions, 2);
  const std::string copy = "PUT /VTUpload/VT1234567890.ORD", package = "PUT /VTUpload/VT1234567890.ZIP";
  EXPECT_EQ(uploads(server), (std::vector<std::string>{copy, package, package, package, copy, package, package, package}));
  ASSERT_EQ(page(), 16);
  // Not transferred: both files stay, and the page says where the package lies.
  std::string zip = wizard()->GetJob()->GetJobRecord().ZIP_FNAME;
  EXPECT_TRUE(listtest::exists(zip));
  EXPECT_TRUE(listtest::exists(wizard()->GetSubmitPage()->OrderCopyPath()));
  // The order's copy reached the server byte for byte.
  EXPECT_EQ(server.stored("/VTUpload/VT1234567890.ORD"), listtest::readAll(wizard()->GetSubmitPage()->OrderCopyPath()));
  EXPECT_EQ(controlTextOf(7640).rfind("Your file could NOT be transferred", 0), 0u);
  EXPECT_NE(controlTextOf(7640).find(zip), std::string::npos);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(OrderPages, AfterAFailedCheckTheFailedPutsWarnNothing) {
  testnet::TestHttpServer server;
  // The first package arrives short of what the check asks; the next two PUTs fail.
  server.setRules(R"([{"method": "HEAD", "path": "/VTUpload/VT1234567890.ZIP", "action": "status", "code": 404},
                      {"method": "PUT", "prefix": "/VTUpload/VT1234567890.ZIP", "action": "status", "code": 500,
                       "after": 1}])");
  useServer(server);
  walkToUpload("CHECK.DBF", 3);
  answerWarnings(0, false);
  next();
  EXPECT_EQ(warnings, 0);
  EXPECT_EQ(questions, 1);
  const std::string package = "PUT /VTUpload/VT1234567890.ZIP";
  EXPECT_EQ(uploads(server), (std::vector<std::string>{"PUT /VTUpload/VT1234567890.ORD", package,
                                                       "HEAD /VTUpload/VT1234567890.ZIP", package, package}));
  EXPECT_TRUE(wizard()->GetSubmitPage()->GetTransfer().m_bCheckFailed);
  // The package that arrived (and failed its check) is the local one byte for byte.
  EXPECT_EQ(server.stored("/VTUpload/VT1234567890.ZIP"), listtest::readAll(wizard()->GetJob()->GetJobRecord().ZIP_FNAME));
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(OrderPages, TheSubmitPageShowsTheJobAndOffersWhatTheConnectionAllows) {
  // Every price line: minimum charge 50, a group for every count at 20 per thousand.
  {
    std::ofstream prices(ProgramFolder::FileIn("price.ini"));
    for (int line = 0; line < 44; ++line) prices << "50 0 0 20 10 0 0\n";
  }
  struct Remove {
    ~Remove() { ::unlink(ProgramFolder::FileIn("price.ini").c_str()); }
  } remove;
  TransferEnvironment::SetTransferMode(-1);
  openList("SUMMARY.DBF", 45);
  choose("&Process/&Change of Address");
  for (int i = 0; i < 3; ++i) next();
  wizard()->GetJob()->SetJobNumberDraw([](int16_t) { return 123.0; });
  next();
  ASSERT_EQ(page(), 5);
  struct Shown {
    int id;
    std::string text;
  } shown[] = {{7501, "Job No.:"},    {7502, "0000000123"}, {7503, "Records to Process:"}, {7504, "45"},
               {7507, "Total Cost:"}, {7508, "   50.00"},   {7511, "Save To:"}};
  for (const Shown& s : shown) EXPECT_EQ(controlTextOf(s.id), s.text) << s.id;
  EXPECT_EQ(controlTextOf(7512), wizard()->GetJob()->GetJobRecord().ZIP_FNAME);
  // No connection at start-up: the upload is greyed and postal mail chosen.
  EXPECT_FALSE(::IsWindowEnabled(control(648)));
  EXPECT_EQ(::SendMessageA(control(652), BM_GETCHECK, 0, 0), BST_CHECKED);
  // A choice of e-mail is kept with the list: the next job's page shows it.
  TransferEnvironment::SetTransferMode(0);
  click(650);
  previous();
  ASSERT_EQ(page(), 3);
  EXPECT_EQ(storedSelection().SUBMIT_BY, 1);
  next();
  ASSERT_EQ(page(), 5);
  EXPECT_EQ(::SendMessageA(control(650), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(::SendMessageA(control(648), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(OrderPages, ThePrepaidServiceCostsNothingOnItsSubmitPage) {
  openList("PREPAID.DBF", 3);
  click(IDC_CATEGORY_NCOA);
  click(IDC_SERVICE_NEXT);
  next();
  ASSERT_EQ(page(), 3);
  next();
  ASSERT_EQ(page(), 5);
  EXPECT_EQ(controlTextOf(7508), "Prepaid");
  // The prepaid order has no acknowledgement page, and the payment page it skipped left the
  // stored payment alone.
  click(652);
  next();
  ASSERT_EQ(page(), 16);
  ServicesStore store(document()->GetFileObject());
  ASSERT_TRUE(store.LoadPayment());
  EXPECT_EQ(store.GetPayment().METHOD, 4);
  EXPECT_STREQ(store.GetPayment().PO_NO, "PO-77");
  next();
  EXPECT_EQ(wizard(), nullptr);
}

TEST_F(OrderPages, TheAcknowledgementPrintsOnlyWhatThisVisitAccepted) {
  std::ofstream(ProgramFolder::FileIn(OrderDonePage::kNoticeFile), std::ios::binary) << "NOTICE\r\nSECOND LINE\r\n";
  openList("ACK.DBF", 3);
  // An earlier visit chose to print the acknowledgement.
  ServiceSelection earlier{};
  earlier.PRN_ACK = 1;
  {
    ServicesStore store(document()->GetFileObject());
    ASSERT_TRUE(store.SaveServiceSelection(earlier));
  }
  choose("&Process/&Change of Address");
  for (int i = 0; i < 4; ++i) next();
  click(652);
  next();
  ASSERT_EQ(page(), 16);
  click(642);
  EXPECT_EQ(storedSelection().PRN_ORD, 1);
  click(644);
  EXPECT_EQ(storedSelection().PRN_ORD, 0);
  next();
  ASSERT_EQ(page(), 17);
  EXPECT_EQ(controlTextOf(7640), "NOTICE\r\nSECOND LINE\r\n");
  EXPECT_EQ(::SendMessageA(control(OrderDonePage::kAccept), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_FALSE(::IsWindowEnabled(control(642)));
  EXPECT_EQ(::SendMessageA(control(644), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(storedSelection().PRN_ACK, 0) << "opening the page stores do-not-print";
  struct Step {
    bool yesEnabled;
    int checked;
    uint8_t stored;
  } steps[] = {{true, 642, 1}, {false, 644, 0}};
  for (const Step& step : steps) {
    click(OrderDonePage::kAccept);
    EXPECT_EQ(::IsWindowEnabled(control(642)) != FALSE, step.yesEnabled);
    EXPECT_EQ(::SendMessageA(control(step.checked), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(storedSelection().PRN_ACK, step.stored);
  }
  // Back and forth again: the earlier acceptance does not carry over.
  click(OrderDonePage::kAccept);
  EXPECT_EQ(storedSelection().PRN_ACK, 1);
  previous();
  ASSERT_EQ(page(), 16);
  next();
  ASSERT_EQ(page(), 17);
  EXPECT_EQ(storedSelection().PRN_ACK, 0);
}

TEST_F(OrderPages, WithoutTheNoticeThereIsNothingToAccept) {
  openList("NONOTE.DBF", 3);
  choose("&Process/&Change of Address");
  for (int i = 0; i < 4; ++i) next();
  click(652);
  next();
  next();
  ASSERT_EQ(page(), 17);
  EXPECT_NE(controlTextOf(7640).find("not installed"), std::string::npos);
  EXPECT_FALSE(::IsWindowEnabled(control(OrderDonePage::kAccept)));
  EXPECT_FALSE(::IsWindowEnabled(control(642)));
  next();
  EXPECT_EQ(wizard(), nullptr);
}

TEST_F(OrderPages, AnAcknowledgementNotDueEndsTheOrderAfterPage16) {
  std::ofstream(ProgramFolder::FileIn(OrderDonePage::kNoticeFile), std::ios::binary) << "NOTICE\r\n";
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  char today[20];
  std::snprintf(today, sizeof today, "%02d/%02d/%04d", now.wMonth, now.wDay, now.wYear);
  app->WriteProfileString("NCOA Section", "Acknowlegement Date", today);
  openList("NOTDUE.DBF", 3);
  choose("&Process/&Change of Address");
  for (int i = 0; i < 4; ++i) next();
  click(652);
  next();
  ASSERT_EQ(page(), 16);
  next();
  EXPECT_EQ(wizard(), nullptr);
}

}  // namespace
