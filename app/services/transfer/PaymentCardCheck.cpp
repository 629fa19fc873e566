#include "PaymentCardCheck.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "KeyText.h"

namespace {

constexpr size_t kMaxDigits = 16;
constexpr int kYearsAhead = 20;

struct ErrorText {
  int16_t code;
  const char* text;
};
const ErrorText kErrorTexts[] = {
    {PaymentCardCheck::kNotNumeric, "Credit Card number must be Numeric!"},
    {PaymentCardCheck::kWrongKind, "Credit Card number does not match Credit Card type!"},
    {PaymentCardCheck::kInvalid, "Credit Card number is invalid!"},
    {PaymentCardCheck::kBadDate, "Month must be 1 thru 12!"},
};

enum class YearKind { Invalid, Current, Future };

// A two-digit year against this year, by their tens and units digits.
YearKind twoDigitYear(int year, int thisYear) {
  int tens = (year / 10) % 10, units = year % 10;
  int thisTens = (thisYear / 10) % 10, thisUnits = thisYear % 10;
  if (tens == thisTens) return units > thisUnits ? YearKind::Future : units == thisUnits ? YearKind::Current : YearKind::Invalid;
  if (tens < thisTens) return YearKind::Invalid;
  return tens - thisTens <= 2 ? YearKind::Future : YearKind::Invalid;
}

YearKind fourDigitYear(int year, int thisYear) {
  if (year == thisYear) return YearKind::Current;
  return year > thisYear && year - thisYear <= kYearsAhead ? YearKind::Future : YearKind::Invalid;
}

}  // namespace

PaymentCardCheck::PaymentCardCheck(Clock clock) : m_clock(std::move(clock)) {}

PaymentCardCheck::YearMonth PaymentCardCheck::SystemToday() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return {utc.tm_year + 1900, utc.tm_mon + 1};
}

bool PaymentCardCheck::Fail(int16_t code) {
  m_nError = code;
  return false;
}

const char* PaymentCardCheck::TakeErrorText() {
  const char* text = "";
  for (const ErrorText& entry : kErrorTexts)
    if (entry.code == m_nError) text = entry.text;
  m_nError = kNone;
  return text;
}

bool PaymentCardCheck::HasKindPrefix(int16_t kind, const char* digits, size_t length) {
  switch (kind) {
    case kVisa: return (length == 13 || length == 16) && digits[0] == '4';
    case kMasterCard: return length == 16 && digits[0] == '5' && digits[1] >= '1' && digits[1] <= '5';
    case kAmericanExpress: return length == 15 && std::strncmp(digits, "37", 2) == 0;
    case kDiscover: return length == 16 && std::strncmp(digits, "6011", 4) == 0;
    default: return true;
  }
}

bool PaymentCardCheck::PassesLuhn(const char* digits, size_t length) {
  int sum = 0;
  for (size_t i = 0; i < length; ++i) {
    int digit = digits[length - 1 - i] - '0';
    if (i % 2 == 1) {
      digit *= 2;
      if (digit > 9) digit -= 9;
    }
    sum += digit;
  }
  return sum % 10 == 0;
}

bool PaymentCardCheck::CheckCardNumber(int16_t kind, const char* number) {
  char digits[260] = {};
  size_t length = StripBlanks(number ? number : "", digits, sizeof digits);
  if (length > kMaxDigits) return Fail(kInvalid);
  for (size_t i = 0; i < length; ++i)
    if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return Fail(kNotNumeric);
  if (!HasKindPrefix(kind, digits, length)) return Fail(kWrongKind);
  if (!PassesLuhn(digits, length)) return Fail(kInvalid);
  return true;
}

bool PaymentCardCheck::CheckExpiry(const char* month, const char* year) {
  int monthValue = std::atoi(month ? month : "");
  if (monthValue < 1 || monthValue > 12) return Fail(kBadDate);
  const char* yearText = year ? year : "";
  size_t yearLength = std::strlen(yearText);
  YearMonth today = m_clock ? m_clock() : SystemToday();
  int yearValue = std::atoi(yearText);
  YearKind kind = yearLength == 2   ? twoDigitYear(yearValue, today.year)
                  : yearLength == 4 ? fourDigitYear(yearValue, today.year)
                                    : YearKind::Invalid;
  if (kind == YearKind::Invalid) return Fail(kBadDate);
  if (kind == YearKind::Current && monthValue < today.month) return Fail(kBadDate);
  return true;
}
