// The order pages as a user meets them: the contact and payment pages typed into, the submit
// page's summary and choices, the upload to the test server with its warnings and retry, and
// the order-done pages with their print choices; the card number ends in no file.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "ContactInfoPage.h"
#include "OrderDonePage.h"
#include "PaymentPage.h"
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
  void TearDown() override {
    RegDeleteKeyA(HKEY_CURRENT_USER, TransferSettings::kKeyPath);
    TransferEnvironment::SetServerReachable(0);
    ::unlink(ProgramFolder::FileIn(OrderDonePage::kNoticeFile).c_str());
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
  void picture(const std::string& name) {
    std::string dir = std::string(VANTREL_TEST_SANDBOX_DIR) + "/pictures";
    ::mkdir(dir.c_str(), 0755);
    EXPECT_TRUE(driver.renderToPng(main()->m_hWnd, dir + "/" + name + ".png"));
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
  EXPECT_EQ(profile("User Information Section", "ZIP Code"), "12345678901234");
  EXPECT_EQ(profile("User Information Section", "Customer Number"), "C-1");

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
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(OrderPages, AVerifiedUploadSendsTheCopyThenThePackageAndLeavesNeither) {
  testnet::TestHttpServer server;
  useServer(server);
  // The acknowledgement was due and its notice is installed.
  std::ofstream(ProgramFolder::FileIn(OrderDonePage::kNoticeFile), std::ios::binary)
      << "NCOALink LIMITED SERVICE PROVIDER LICENSEE PERFORMANCE REQUIREMENTS\r\n";
  openList("ORDER.DBF", 45);
  choose("&Process/&Change of Address");
  next();
  next();
  payByCard();
  ASSERT_EQ(page(), 3);
  wizard()->GetJob()->SetJobNumberDraw([](int16_t) { return 1234567890.0; });
  next();
  ASSERT_EQ(page(), 5);
  EXPECT_EQ(controlTextOf(7502), "1234567890");
  picture("page5");
  std::string copyOnServer, packageOnServer, package;
  click(648);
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
  EXPECT_GT(server.stored("/VTUpload/VT1234567890.ZIP").size(), 100u);
  EXPECT_FALSE(listtest::exists(SubmitPageBase::GetOrderCopyName(package)));
  EXPECT_EQ(controlTextOf(7640).find("Your file has been transferred successfully!"), 6u) << controlTextOf(7640);
  picture("page16");
  EXPECT_FALSE(listtest::exists(package));
  next();
  ASSERT_EQ(page(), 17);
  EXPECT_FALSE(::IsWindowEnabled(control(642)));
  EXPECT_EQ(::SendMessageA(control(644), BM_GETCHECK, 0, 0), BST_CHECKED);
  picture("page17");
  // No file of the sandbox holds the card's digits.
  std::vector<std::string> found;
  transfertest::findInFiles(VANTREL_TEST_SANDBOX_DIR, kCard, found);
  EXPECT_TRUE(found.empty()) << found.front();
}

}  // namespace
