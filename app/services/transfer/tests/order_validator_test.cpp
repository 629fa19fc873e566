// The checks of an order's contact and payment: required fields, phone, the e-mail syntax with
// its message codes, card numbers by kind, expiry dates against a fixed "today", the name and
// ZIP code on the card, and the order copy's name for a package.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "OrderDonePage.h"
#include "OrderValidator.h"
#include "PaymentCardCheck.h"
#include "SubmitPage.h"

namespace {

// Runs the order checks on records that are good except for one field, so a failure points at the
// rule under test. Contact and payment checks return pass or fail and leave their message in the
// validator, to be read afterwards. The card checks take today's month from a function, which
// keeps the results independent of the clock. The last tests cover static text builders of the
// submit and done pages, which need no page object.
BillingRecord goodContact() {
  BillingRecord billing{};
  std::strcpy(billing.NAME, "Ann Lee");
  std::strcpy(billing.ADDRESS, "1 Main St");
  std::strcpy(billing.CITY, "Boston");
  std::strcpy(billing.STATE, "MA");
  std::strcpy(billing.ZIPCODE, "02134");
  std::strcpy(billing.EMAIL, "ann@lee.example");
  std::strcpy(billing.PHONE, "617 555 0100");
  return billing;
}

// Passed as a function to the validator and the card check, which ask it for the current month.
PaymentCardCheck::YearMonth march2013() { return {2013, 3}; }

TEST(OrderValidator, AnEmptyContactNamesTheSevenRequiredFields) {
  OrderValidator validator;
  EXPECT_FALSE(validator.CheckContact(BillingRecord{}));
  // The whole text is compared, so the order of the fields and the trailing spaces count as well.
  EXPECT_EQ(validator.GetMessageText(),
            "Contact Information - \nMissing following required field(s):     \n     Name\n     Address\n     City"
            "\n     State\n     ZIP Code\n     Email\n     Phone");
  // The same validator is used again: an earlier failure must not affect the next check.
  EXPECT_TRUE(validator.CheckContact(goodContact()));
}

// Digits are counted, not characters. "555-0100 1" is ten characters long but has eight digits and
// fails, while "617555010x1" has ten digits and passes despite the letter.
TEST(OrderValidator, APhoneNeedsTenDigits) {
  struct Case {
    const char* phone;
    bool passes;
  } cases[] = {{"555-0100 1", false}, {"12345678", false}, {"617555010x1", true}, {"(617) 555-0100", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phone);
    BillingRecord billing = goodContact();
    std::strcpy(billing.PHONE, c.phone);
    OrderValidator validator;
    EXPECT_EQ(validator.CheckContact(billing), c.passes);
    if (!c.passes) {
      EXPECT_EQ(validator.GetMessageText(), "Contact Information - \nInvalid phone number.  Please recheck.     ");
    }
  }
}

// EmailCode returns -1 when it finds no syntax error, and otherwise the number that selects the
// message.
TEST(OrderValidator, EmailCodesAndTheirLines) {
  struct Case {
    const char* address;
    int code;
    const char* firstLine;
  } cases[] = {
      {"ann.lee.example", 0, "\nMissing @ symbol from the e-mail address."},
      {"ann@lee@example.com", 1, "\nMore than one @ symbol found in the e-mail address."},
      {"ann lee@example.com", 2, "\nBefore @ symbol:\n"},
      {".ann@example.com", 4, "\nEmail address can not start with a period"},
      {"ann.@example.com", 5, "\nBefore @ symbol, can not be ended with period"},
      {"-ann@example.com", 6, "\nEmail address can not be started with a dash"},
      {"ann-@example.com", 7, "\nBefore @ symbol, can not be ended with a dash"},
      {"ann@.example.com", 8, "\nAfter @ symbol, can not be started with a period"},
      {"ann@example.com.", 9, "\nAfter @ symbol, can not be ended with a period"},
      {"ann@-example.com", 10, "\nAfter @ symbol, can not be started with a dash"},
      {"ann@example.com-", 11, "\nAfter @ symbol, can not be ended with a dash"},
      {"ann@example", 12, "\nAfter @ symbol, at least one period is required"},
      {"ann@example.c-m", 13, "\nAfter last period:\n"},
      {"ann@exa_mple.com", 14, "\nAfter @ symbol:\n"},
      {"ann..lee@example.com", -1, ""},
      {"ann@@example.com", -1, ""},
      {"", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(OrderValidator::EmailCode(c.address), c.code);
    BillingRecord billing = goodContact();
    std::strcpy(billing.EMAIL, c.address);
    OrderValidator validator;
    // An empty address also gives -1, because the syntax check leaves it alone. The required-field
    // check is what rejects it, so a caller of EmailCode alone must test for empty itself.
    bool passes = c.code == -1 && *c.address;
    if (!*c.address) {
      EXPECT_FALSE(validator.CheckContact(billing)) << "the e-mail is required";
      continue;
    }
    EXPECT_EQ(validator.CheckContact(billing), passes);
    if (!passes) {
      // rfind with position 0 can match only at the start, so this is a "starts with" test. The
      // lines after the first are not compared here.
      EXPECT_EQ(validator.GetMessageText().rfind(std::string("Contact Information - ") + c.firstLine, 0), 0u);
    }
  }
  OrderValidator validator;
  BillingRecord billing = goodContact();
  // One message is compared in full: the heading, the part of the address at fault, an empty line,
  // then the characters allowed there.
  std::strcpy(billing.EMAIL, "ann@example.c-m");
  validator.CheckContact(billing);
  EXPECT_EQ(validator.GetMessageText(), "Contact Information - \nAfter last period:\n\nAlphabeticals and digits are allowed."
                                        "\nNo spaces or other characters.");
}

// Builds a payment that passes apart from what the caller varies: the default expiry lies after
// March 2013, and the holder's name and ZIP code are filled. The number goes into the display
// field, which is where CheckPayment reads what was typed. Both strings must fit their fields, as
// strcpy does not check.
PaymentRecord cardPayment(int16_t method, const char* number, const char* expiry = "12/15") {
  PaymentRecord payment{};
  payment.METHOD = method;
  std::strcpy(payment.CC_NO_DISPLAY, number);
  std::strcpy(payment.EXP_DATE, expiry);
  std::strcpy(payment.NAME, "Ann Lee");
  std::strcpy(payment.ZIPCODE, "02134");
  return payment;
}

// Spaces and dashes in a number are ignored. The last digit is a Luhn check digit:
// 4111111111111111 adds up to 30 and passes, while the same number ending in 2 adds up to 31 and
// is invalid. Seventeen digits are refused, but thirteen pass for method 0. A number starting with
// 56 does not match method 1, whose passing numbers here start with 51 and 55.
TEST(OrderValidator, CardNumbersByKind) {
  const char* mismatch = "Credit Card number does not match Credit Card type!";
  struct Case {
    int16_t method;
    const char* number;
    const char* message;  // "" passes
  } cases[] = {
      {0, "4111 1111-1111 1111", ""},
      {2, "4111 1111-1111 1111", mismatch},
      {0, "41111111111111111", "Credit Card number is invalid!"},
      {0, "4111111111111a11", "Credit Card number must be Numeric!"},
      {0, "4111111111111112", "Credit Card number is invalid!"},
      {0, "4222222222222", ""},
      {1, "5105105105105100", ""},
      {1, "5555555555554444", ""},
      {1, "5610591081018250", mismatch},
      {2, "371449635398431", ""},
      {2, "341111111111111", mismatch},
      {3, "6011111111111117", ""},
      {3, "6011000990139421", "Credit Card number is invalid!"},
      {4, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    OrderValidator validator(march2013);
    // A purchase order has no card fields at all.
    PaymentRecord payment = c.method == 4 ? PaymentRecord{} : cardPayment(c.method, c.number);
    // The empty record holds method 0, which would be checked as a card, so the method has to be
    // set again.
    payment.METHOD = c.method;
    // An empty expected message stands for a pass, and a pass must leave the validator's text
    // empty.
    EXPECT_EQ(validator.CheckPayment(payment), *c.message == 0) << validator.GetMessageText();
    EXPECT_EQ(validator.GetMessageText(), c.message);
  }
}

// A card is good through its expiry month: in March 2013 "03/13" passes and "02/13" fails. The
// slash is required and the year has two or four digits, so "1215", "12/201" and "12/20155" fail.
// Of the four-digit years, 2033 passes and 2034 is too far ahead.
TEST(OrderValidator, ExpiryDatesInMarch2013AndTheCardHolder) {
  struct Case {
    const char* expiry;
    bool passes;
  } cases[] = {{"12/99", false}, {"01/2013", false}, {"03/13", true}, {"02/13", false}, {"12/15", true},
               {"12/2033", true}, {"12/2034", false}, {"13/15", false}, {"1215", false}, {"12/201", false},
               {"12/20155", false}, {"01/12", false}, {"06/39", true}, {"06/40", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expiry);
    OrderValidator validator(march2013);
    EXPECT_EQ(validator.CheckPayment(cardPayment(0, "4111111111111111", c.expiry)), c.passes);
    if (!c.passes) {
      EXPECT_EQ(validator.GetMessageText(), "Payment\nInvalid Exp. date;  Please Check.");
    }
  }
  OrderValidator validator(march2013);
  PaymentRecord payment = cardPayment(0, "4111111111111111");
  // A name of one space must be refused like an empty one.
  payment.NAME[0] = ' ';
  payment.NAME[1] = 0;
  EXPECT_FALSE(validator.CheckPayment(payment));
  EXPECT_EQ(validator.GetMessageText(), "Name on Card is Invalid;  Please Check.");
  // The record is built anew so that the blank name is gone and the ZIP code is the one thing
  // wrong. Its message must replace the one about the name.
  payment = cardPayment(0, "4111111111111111");
  payment.ZIPCODE[0] = 0;
  EXPECT_FALSE(validator.CheckPayment(payment));
  EXPECT_EQ(validator.GetMessageText(), "Billing ZIP Code is Invalid;  Please Check.");
}

// Reading the text also clears it, so a caller must keep the pointer's text from the first call.
// The month range has its own wording here, while OrderValidator shows one general expiry message.
TEST(PaymentCardCheck, TheErrorTextIsTakenOnce) {
  PaymentCardCheck check(march2013);
  EXPECT_FALSE(check.CheckExpiry("0", "15"));
  EXPECT_STREQ(check.TakeErrorText(), "Month must be 1 thru 12!");
  EXPECT_STREQ(check.TakeErrorText(), "");
}

// The leading VT of the file name becomes TMP and the extension becomes ORD, whatever the letter
// case, and the digits keep their zeros. The folder "VTLists" must stay as it is, so the change
// has to start after the last separator, which may be a slash or a backslash.
TEST(SubmitPage, OrderCopyNamesChangeOnlyTheFileName) {
  struct Case {
    const char* package;
    const char* copy;
  } cases[] = {{"D:\\Lists\\VT0123456789.ZIP", "D:\\Lists\\TMP0123456789.ORD"},
               {"/home/ann/Lists/vt00123.zip", "/home/ann/Lists/TMP00123.ORD"},
               {"D:\\VTLists\\VT0000000001.ZIP", "D:\\VTLists\\TMP0000000001.ORD"}};
  for (const Case& c : cases) EXPECT_EQ(SubmitPageBase::GetOrderCopyName(c.package), c.copy) << c.package;
}

// Services 0 and 23 pad the job number with zeros to ten digits, while service 5 pads it with
// spaces to five. Service 22 shows a word in place of its cost, and other totals fill eight
// characters with two decimals.
TEST(SubmitPage, SummaryValuesByServiceNumber) {
  EXPECT_EQ(SubmitPage::JobNumberText(0, 123), "0000000123");
  EXPECT_EQ(SubmitPage::JobNumberText(23, 123), "0000000123");
  EXPECT_EQ(SubmitPage::JobNumberText(5, 123), "  123");
  EXPECT_EQ(SubmitPage::TotalCostText(22, 50), "Prepaid");
  EXPECT_EQ(SubmitPage::TotalCostText(3, 52.5), "   52.50");
}

TEST(OrderDonePage, ResultTextsLeaveOutSentencesWithoutTheirText) {
  OrderDonePage::BureauTexts bureau{"1-800-555-0199", "orders@quillon.test", "Order Desk", "1 Data Way",
                                    "Omaha, NE 68102"};
  const std::string package = "/lists/VT0000000123.ZIP";
  EXPECT_EQ(OrderDonePage::ResultText(0, package, bureau),
            "\r\n\r\n\r\nYour file has been transferred successfully!\r\n\r\nYou will receive an e-mail confirmation that "
            "we have received your file.  If you do not, please call us at 1-800-555-0199 (option 5).");
  // With no phone number the closing sentence goes, but the two spaces before it stay.
  EXPECT_EQ(OrderDonePage::ResultText(0, package, {}),
            "\r\n\r\n\r\nYour file has been transferred successfully!\r\n\r\nYou will receive an e-mail confirmation that "
            "we have received your file.  ");
  EXPECT_EQ(OrderDonePage::ResultText(1, package, bureau),
            "Your file has been saved successfully!\r\n\r\nIf you have not done so, the file you will need to  e-mail to "
            "Quillon Data is located at:  \r\n/lists/VT0000000123.ZIP\r\n\r\nYou can e-mail the file to "
            "orders@quillon.test.\r\n\r\nAfter you e-mail the file to us, you will receive an e-mail confirmation that we "
            "have received your file within 24 hrs.  If you do not, please call us at 1-800-555-0199 (option 5).");
  EXPECT_EQ(OrderDonePage::ResultText(2, package, bureau),
            "Your file has been successfully saved!\r\n\r\nThe file awaiting submission is located at: \r\n"
            "/lists/VT0000000123.ZIP\r\n\r\nYou may send the file to\r\nOrder Desk\r\n1 Data Way\r\nOmaha, NE 68102\r\n"
            "(This address will appear on your printed order form.)");
  EXPECT_EQ(OrderDonePage::ResultText(2, package, {}),
            "Your file has been successfully saved!\r\n\r\nThe file awaiting submission is located at: \r\n"
            "/lists/VT0000000123.ZIP");
  // A failed transfer offers both other ways, e-mail and post, and must not contain the word of
  // the success texts.
  std::string failed = OrderDonePage::ResultText(OrderDonePage::kNotTransferred, package, bureau);
  EXPECT_EQ(failed.rfind("Your file could NOT be transferred", 0), 0u);
  EXPECT_EQ(failed.find("successfully"), std::string::npos);
  EXPECT_NE(failed.find("located at: \r\n/lists/VT0000000123.ZIP"), std::string::npos);
  EXPECT_NE(failed.find("You can e-mail the file to orders@quillon.test."), std::string::npos);
  EXPECT_NE(failed.find("You may send the file to\r\nOrder Desk"), std::string::npos);
  // An unknown result number gives an empty text.
  EXPECT_EQ(OrderDonePage::ResultText(7, package, bureau), "");
}

}  // namespace
