// The job's payment: card-number codes, payment lines, and the remembered card that the profile
// keeps masked only; the card number itself never reaches a file.

#include <string>

#include "JobStoreTestSupport.h"
#include "KeyTestSupport.h"
#include "ServicesBase.h"
#include "TransferTestSupport.h"
#include "afxwin.h"

namespace {

// Follows a card number through decoding, the printed payment line and the remembered card in the
// profile. A job can print the full number only after SetCardNumber has put it in memory; what is
// loaded from the profile is masked. The application object comes first, since profile calls need
// its registry key, and ownRegistry runs before that object is built. The last test then searches
// the files for the digits, both plain and encoded.
CWinApp& application() {
  keytest::ownRegistry();
  static CWinApp app("Vantrel");
  // The static's initialiser runs once, so the key is set at the first call and not again.
  static bool named = (app.SetRegistryKey("Quillon Data"), true);
  (void)named;
  return app;
}

// Builds the code that DecodeCardNumber reads: for each digit the marker, then its value in four
// bits, highest first. Digit 4 becomes the marker and 0100.
std::string Encode(const std::string& digits) {
  std::string code;
  for (char d : digits) {
    code += ServicesBase::kCardGroupMarker;
    int value = d - '0';
    for (int bit = 3; bit >= 0; --bit) code += char('0' + ((value >> bit) & 1));
  }
  return code;
}

class PaymentJob : public ServicesBase {
 public:
  PaymentJob() : ServicesBase(nullptr) {}
};

// The quarters differ, so the masked form, ending in 4444, shows which digits were kept.
const char kCard[] = "4111222233334444";

}  // namespace

// A bad group does not stop decoding but is written as the text "-1": the groups 1, 2, bad, 3 give
// "12-13".
TEST(CardCode, DecodesGroupsOfMarkerAndFourBits) {
  struct Case {
    std::string code;
    const char* digits;
  } cases[] = {
      {Encode(kCard), kCard},
      {Encode(kCard) + "10", kCard},  // a remainder under 8 characters is ignored
      {Encode("12") + "10011010" + Encode("3"), "12-13"},  // 10 is no digit
      {Encode("1") + "00001001", "1-1"},                   // wrong marker
      {Encode("7") + "1001x001", "7-1"},
      {"", ""},
      {Encode(std::string(40, '9')), "99999999999999999999999999999"},  // cut to the 29 that fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Room for 29 characters and the terminator, which is where the forty nines are cut.
    char out[30];
    ServicesBase::DecodeCardNumber(c.code.c_str(), out, sizeof out);
    EXPECT_STREQ(out, c.digits);
  }
  // Sixteen digits at eight characters each, four of them the marker.
  EXPECT_EQ(Encode(kCard).size(), 128u);
}

// Asking for the full number fails when it is not in memory, as method 3 shows. A masked line
// needs just the display field, and a purchase order needs no card. Unknown method 9 succeeds with
// an empty line.
TEST(PaymentLines, CardLinesMaskedOrInMemoryAndPurchaseOrders) {
  struct Case {
    int16_t method;
    const char* po;
    bool inMemory;
    bool mask;
    bool ok;
    const char* line;
  } cases[] = {
      {0, "", true, true, true, "VISA  - ************4444                Exp. date: 12/29     "},
      {0, "", true, false, true, "VISA  - 4111222233334444                Exp. date: 12/29     "},
      {1, "77", true, false, true, "MasterCard - 4111222233334444                Exp. date: 12/29       P.O. No. 77"},
      {2, "", false, true, true, "American Express - ************4444                Exp. date: 12/29     "},
      {3, "", false, false, false, ""},
      {4, "1234", false, false, true, "P.O. No.1234"},
      {9, "", true, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << " mask " << c.mask << " memory " << c.inMemory);
    PaymentJob job;
    job.PaymentRef().METHOD = c.method;
    strcpy(job.PaymentRef().PO_NO, c.po);
    strcpy(job.PaymentRef().EXP_DATE, "12/29");
    strcpy(job.PaymentRef().CC_NO_DISPLAY, "************4444");
    if (c.inMemory) job.SetCardNumber(kCard);
    char line[260] = {};
    EXPECT_EQ(job.FormatPaymentLine(c.mask, line, sizeof line), c.ok);
    EXPECT_STREQ(line, c.line);
  }
  PaymentJob job;
  job.PaymentRef().METHOD = 2;
  memset(job.PaymentRef().PO_NO, '8', sizeof(job.PaymentRef().PO_NO) - 1);
  job.SetCardNumber(kCard);
  char small[40] = {};
  // Cutting the line still counts as success, so the result does not tell the caller that text was
  // lost.
  EXPECT_TRUE(job.FormatPaymentLine(false, small, sizeof small));
  EXPECT_EQ(strlen(small), 39u) << "the line is cut to the caller's buffer";
  strcpy(job.PaymentRef().NAME, "Ann Lee");
  strcpy(job.PaymentRef().ZIPCODE, "02134");
  char holder[100] = {};
  job.FormatCardHolderLine(holder, sizeof holder);
  EXPECT_STREQ(holder, "Name on card: Ann Lee  Billing ZIP Code: 02134     ");
}

class RememberedCard : public storetest::StoreFolder {
 protected:
  void SetUp() override {
    // A null entry name deletes the whole section, so no card is left over from an earlier test.
    application().WriteProfileString("User Id Section", nullptr, nullptr);
    storetest::StoreFolder::SetUp();
  }
};

TEST_F(RememberedCard, AnEarlierReleasesCodeIsMaskedAndDroppedAndNoFileHoldsTheDigits) {
  CWinApp& app = application();
  PaymentRecord none = {};
  EXPECT_FALSE(ServicesBase::LoadRememberedCard(none));
  // The profile holds the number in its encoded form, which loading must turn into the mask.
  app.WriteProfileString("User Id Section", "User Id", Encode(kCard).c_str());
  app.WriteProfileString("User Id Section", "Eff Date", "12/29");
  app.WriteProfileString("User Id Section", "Name", "Ann Lee");
  app.WriteProfileString("User Id Section", "ZIP Code", "02134");
  app.WriteProfileInt("User Id Section", "Type", 1);

  keytest::ListTable table(folder + "/LIST.DBF", {{"ADDRESS", 20}}, {{"1 A St"}});
  {
    PaymentJob job;
    job.m_pList = &table.list;
    job.LoadPayment();
    EXPECT_STREQ(job.GetPayment().CC_NO_DISPLAY, "************4444");
    EXPECT_STREQ(job.GetPayment().CC_NO_CODE, "");
    EXPECT_EQ(job.GetPayment().METHOD, 1);
    EXPECT_STREQ(job.GetPayment().NAME, "Ann Lee");
    char line[260] = {};
    EXPECT_FALSE(job.FormatPaymentLine(false, line, sizeof line)) << "a remembered card must be entered again to pay";
    job.SetCardNumber(kCard);  // as the payment page does
    ASSERT_TRUE(job.FormatPaymentLine(false, line, sizeof line));
    EXPECT_NE(std::string(line).find(kCard), std::string::npos);
    job.SaveJobRecord();
  }
  // Loading and saving must also empty the stored code, not just hide it from the job.
  EXPECT_EQ(std::string(app.GetProfileString("User Id Section", "User Id", "")), "");

  // A purchase-order payment keeps its method while its card fields take the remembered ones.
  PaymentRecord order = {};
  // The stored type is 1 and must not replace the method already chosen.
  order.METHOD = 4;
  ASSERT_TRUE(ServicesBase::LoadRememberedCard(order));
  EXPECT_EQ(order.METHOD, 4);
  EXPECT_STREQ(order.EXP_DATE, "12/29");

  std::vector<std::string> found;
  transfertest::findInFiles(VANTREL_TEST_SANDBOX_DIR, kCard, found);
  transfertest::findInFiles(folder, kCard, found);
  // The encoded form is searched for as well, since a search for plain digits would miss it.
  transfertest::findInFiles(folder, Encode(kCard), found);
  transfertest::findInFiles(VANTREL_TEST_SANDBOX_DIR, Encode(kCard), found);
  // The streamed text is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(found.empty()) << found.front();
}
