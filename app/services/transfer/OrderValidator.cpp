/*
 * Checks an order's contact and payment data and leaves the text for the user in m_sMessage.
 * CheckContact and CheckPayment are the entry points; each resets the message, then runs its
 * checks in a fixed order and stops at the first that fails. The e-mail checks pass number codes
 * upward, and only CheckEmail has them turned into text. Card number and expiry are judged by
 * m_cardCheck, after the blanks are removed and the date is split here.
 */
#include "OrderValidator.h"

#include <cctype>
#include <cstddef>
#include <cstring>

#include "KeyText.h"

namespace {

const char kContactHeading[] = "Contact Information - ";
const char kMissingHeading[] = "\nMissing following required field(s):     ";
const char kBadPhone[] = "\nInvalid phone number.  Please recheck.     ";
const char kBadExpiry[] = "Payment\nInvalid Exp. date;  Please Check.";
const char kBadCardName[] = "Name on Card is Invalid;  Please Check.";
const char kBadCardZip[] = "Billing ZIP Code is Invalid;  Please Check.";
constexpr size_t kPhoneDigits = 10;
constexpr size_t kMonthLimit = 3, kYearLimit = 4;
// Zero is a real e-mail code, so results must be compared with this value and not tested for zero.
constexpr int kPasses = -1;

// Each code the e-mail checks can return needs an entry here; without one the check would fail and
// add no explanation.
struct EmailMessage {
  int code;
  const char* lines;
};
// Code 12 (a domain without a period) has a line of its own here, so the user is told why.
const EmailMessage kEmailMessages[] = {
    {0, "\nMissing @ symbol from the e-mail address."},
    {1, "\nMore than one @ symbol found in the e-mail address."},
    {2,
     "\nBefore @ symbol:\n"
     "\nAlphabeticals, digits, _ (underscores), - (dashs), and . (periods) are allowed"
     "\nNo spaces or other characters."},
    {4, "\nEmail address can not start with a period"},
    {5, "\nBefore @ symbol, can not be ended with period"},
    {6, "\nEmail address can not be started with a dash"},
    {7, "\nBefore @ symbol, can not be ended with a dash"},
    {8, "\nAfter @ symbol, can not be started with a period"},
    {9, "\nAfter @ symbol, can not be ended with a period"},
    {10, "\nAfter @ symbol, can not be started with a dash"},
    {11, "\nAfter @ symbol, can not be ended with a dash"},
    {12, "\nAfter @ symbol, at least one period is required"},
    {13,
     "\nAfter last period:\n"
     "\nAlphabeticals and digits are allowed."
     "\nNo spaces or other characters."},
    {14,
     "\nAfter @ symbol:\n"
     "\nAlphabeticals, digits, and - (dashes) are allowed"
     "\nNo spaces or other characters."},
};

// The field is read as a terminated string at its offset, so only character arrays of
// BillingRecord may be listed.
struct RequiredField {
  size_t offset;
  const char* line;
  bool trimmed;
};
// The table's order is the order of the lines in the message. The phone is not trimmed, so one of
// blanks alone passes here and CheckPhone reports it as invalid.
const RequiredField kRequiredFields[] = {
    {offsetof(BillingRecord, NAME), "\n     Name", true},
    {offsetof(BillingRecord, ADDRESS), "\n     Address", true},
    {offsetof(BillingRecord, CITY), "\n     City", true},
    {offsetof(BillingRecord, STATE), "\n     State", true},
    {offsetof(BillingRecord, ZIPCODE), "\n     ZIP Code", true},
    {offsetof(BillingRecord, EMAIL), "\n     Email", true},
    {offsetof(BillingRecord, PHONE), "\n     Phone", false},
};

// Removes spaces only, no tabs. Text of nothing but spaces becomes empty, which is how a blank
// field is recognised.
std::string trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cast matters for characters above 127: isalnum is undefined for a negative char.
bool isLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Splits at runs of the separator; no empty part at either end or between separators.
std::vector<std::string> splitRuns(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c != separator) {
      part += c;
    } else if (!part.empty()) {
      parts.push_back(part);
      part.clear();
    }
  }
  // The last part has no separator behind it, so it is added after the loop.
  if (!part.empty()) parts.push_back(part);
  return parts;
}

}  // namespace

bool OrderValidator::CheckContact(BillingRecord billing) {
  m_sMessage = kContactHeading;
  // The && chain stops at the first failure, so the heading is followed by one kind of problem.
  // The e-mail check may count on the address not being blank.
  return CheckRequiredContact(billing) && CheckPhone(billing.PHONE) && CheckEmail(billing.EMAIL);
}

bool OrderValidator::CheckRequiredContact(const BillingRecord& billing) {
  std::string missing;
  const char* base = reinterpret_cast<const char*>(&billing);
  for (const RequiredField& field : kRequiredFields) {
    std::string value = base + field.offset;
    // Collects every empty field before returning, so the user sees them all at once.
    if ((field.trimmed ? trimmed(value) : value).empty()) missing += field.line;
  }
  if (missing.empty()) return true;
  m_sMessage += kMissingHeading + missing;
  return false;
}

bool OrderValidator::CheckPhone(const char* phone) {
  char stripped[260] = {};
  size_t length = StripBlanks(trimmed(phone).c_str(), stripped, sizeof stripped);
  size_t digits = 0;
  for (size_t i = 0; i < length; ++i) digits += std::isdigit(static_cast<unsigned char>(stripped[i])) ? 1 : 0;
  // Counts digits and ignores punctuation: "(555) 555-0100" has ten and passes, "555-0100" has
  // seven and fails. More than ten are accepted.
  if (length >= kPhoneDigits && digits >= kPhoneDigits) return true;
  m_sMessage += kBadPhone;
  return false;
}

// The parts are never empty, and the start and end checks rely on that when they call front and
// back.
std::vector<std::string> OrderValidator::SplitEmail(const std::string& address) { return splitRuns(address, '@'); }

// The caller passes the codes for its side of the @, so one test serves both the local part and
// the domain.
int OrderValidator::CheckStartChar(const std::string& part, int dashCode, int periodCode) {
  if (part.front() == '-') return dashCode;
  if (part.front() == '.') return periodCode;
  return kPasses;
}

int OrderValidator::CheckEndChar(const std::string& part, int dashCode, int periodCode) {
  if (part.back() == '-') return dashCode;
  if (part.back() == '.') return periodCode;
  return kPasses;
}

int OrderValidator::CheckLocalPart(const std::string& part) {
  // The ends are tested before the characters, so ".a b" reports the leading period (4) and not
  // the space (2).
  if (int code = CheckStartChar(part, 6, 4); code != kPasses) return code;
  if (int code = CheckEndChar(part, 7, 5); code != kPasses) return code;
  for (char c : part)
    if (!isLetterOrDigit(c) && c != '_' && c != '-' && c != '.') return 2;
  return kPasses;
}

int OrderValidator::CheckDomain(const std::string& part) {
  if (int code = CheckStartChar(part, 10, 8); code != kPasses) return code;
  if (int code = CheckEndChar(part, 11, 9); code != kPasses) return code;
  std::vector<std::string> labels = splitRuns(part, '.');
  for (const std::string& label : labels)
    for (char c : label)
      if (!isLetterOrDigit(c) && c != '-') return 14;
  // Stands before the use of back and decides first: "example" gives 12, while "example.co-m" has
  // two labels and gives 13, because a dash is allowed in every label but the last.
  if (labels.size() < 2) return 12;
  if (labels.back().find('-') != std::string::npos) return 13;
  return kPasses;
}

int OrderValidator::EmailCode(const std::string& address) {
  std::string email = trimmed(address);
  // A blank address passes here; in CheckContact the required-field check has refused it already.
  if (email.empty()) return kPasses;
  std::vector<std::string> parts = SplitEmail(email);
  // "name" is one part and gives 0; "a@b@c" is three and gives 1. Beyond this point there are
  // exactly two parts.
  if (parts.size() < 2) return 0;
  if (parts.size() > 2) return 1;
  if (int code = CheckLocalPart(parts[0]); code != kPasses) return code;
  return CheckDomain(parts[1]);
}

void OrderValidator::AddEmailMessage(int code) {
  for (const EmailMessage& message : kEmailMessages)
    if (message.code == code) m_sMessage += message.lines;
}

bool OrderValidator::CheckEmail(const char* email) {
  int code = EmailCode(email);
  if (code == kPasses) return true;
  AddEmailMessage(code);
  return false;
}

// Also drops spaces inside the text, so a number typed in groups, such as "12 34", becomes "1234".
std::string OrderValidator::RemoveBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

void OrderValidator::SplitExpiry(const std::string& expiry, std::string& month, std::string& year, bool& tooLong) {
  month.clear();
  year.clear();
  tooLong = false;
  size_t slash = expiry.find('/');
  // Without a slash, month and year stay empty and tooLong false, which leaves the verdict to
  // CheckExpiry.
  if (slash == std::string::npos) return;
  // The month is cut to three characters, while the year is kept whole and only flagged: "05/2027"
  // gives "05" and "2027", "05/20271" sets tooLong.
  month = expiry.substr(0, slash).substr(0, kMonthLimit);
  year = expiry.substr(slash + 1);
  tooLong = year.size() > kYearLimit;
}

bool OrderValidator::CheckPayment(PaymentRecord payment) {
  m_sMessage.clear();
  return CheckPaymentRecord(payment);
}

bool OrderValidator::CheckPaymentRecord(const PaymentRecord& payment) {
  // Methods outside the card range pass without a look at any card field.
  if (payment.METHOD < PaymentCardCheck::kVisa || payment.METHOD > PaymentCardCheck::kDiscover) return true;
  std::string number = RemoveBlanks(trimmed(payment.CC_NO_DISPLAY));
  if (!m_cardCheck.CheckCardNumber(payment.METHOD, number.c_str())) {
    m_sMessage = m_cardCheck.TakeErrorText();
    return false;
  }
  std::string month, year;
  bool tooLong = false;
  SplitExpiry(trimmed(payment.EXP_DATE), month, year, tooLong);
  // A year that is too long fails at once, without asking the card checker.
  if (tooLong || !m_cardCheck.CheckExpiry(month.c_str(), year.c_str())) {
    // The checker's own text is taken and dropped; the user gets the fixed expiry message instead.
    m_cardCheck.TakeErrorText();
    m_sMessage = kBadExpiry;
    return false;
  }
  // Name and ZIP code are only required to be non-blank; their content is not examined.
  if (trimmed(payment.NAME).empty()) {
    m_sMessage = kBadCardName;
    return false;
  }
  if (trimmed(payment.ZIPCODE).empty()) {
    m_sMessage = kBadCardZip;
    return false;
  }
  return true;
}
