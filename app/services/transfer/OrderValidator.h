// OrderValidator: the checks an order's contact and payment pass before the wizard lets the
// user on from their pages. Each check answers true or false and leaves the text the wizard
// shows on a failure (GetMessage).
//
// Contact: the required fields, a phone of at least ten digits, the syntax of the e-mail
// address (one '@', the characters and ends allowed on either side, a domain of at least two
// labels). Payment: for the card kinds only, the card number, the expiry date, the name on the
// card and the billing ZIP code; a purchase order passes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BillingRecord.h"
#include "PaymentCardCheck.h"
#include "PaymentRecord.h"

class OrderValidator {
 public:
  explicit OrderValidator(PaymentCardCheck::Clock clock = nullptr) : m_cardCheck(std::move(clock)) {}

  bool CheckContact(BillingRecord billing);
  bool CheckPayment(PaymentRecord payment);
  const std::string& GetMessageText() const { return m_sMessage; }

  // The e-mail check's outcome for an address: -1 when it passes, else its message code.
  static int EmailCode(const std::string& address);
  static std::vector<std::string> SplitEmail(const std::string& address);

 private:
  bool CheckRequiredContact(const BillingRecord& billing);
  bool CheckPhone(const char* phone);
  bool CheckEmail(const char* email);
  static int CheckLocalPart(const std::string& part);
  static int CheckDomain(const std::string& part);
  static int CheckStartChar(const std::string& part, int dashCode, int periodCode);
  static int CheckEndChar(const std::string& part, int dashCode, int periodCode);
  void AddEmailMessage(int code);
  bool CheckPaymentRecord(const PaymentRecord& payment);
  static std::string RemoveBlanks(const std::string& text);
  static void SplitExpiry(const std::string& expiry, std::string& month, std::string& year, bool& tooLong);

  std::string m_sMessage;
  PaymentCardCheck m_cardCheck;
};
