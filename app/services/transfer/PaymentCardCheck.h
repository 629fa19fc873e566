// PaymentCardCheck: the checks of a payment card's number and expiry date that the order
// validator runs before an order may be paid by card. A check leaves one error code; its text
// is taken once (TakeErrorText resets the code).
//
// The number: blanks and punctuation removed, at most 16 digits, the kind's prefix and length,
// and the Luhn check digit. The expiry: month 1 to 12 and a year, two or four digits, that is
// this year (with this month or a later one) or a year to come. "Today" comes from a clock the
// owner may replace (the system clock in universal time otherwise).
#pragma once

#include <cstdint>
#include <functional>

class PaymentCardCheck {
 public:
  enum : int16_t { kVisa = 0, kMasterCard = 1, kAmericanExpress = 2, kDiscover = 3 };
  enum : int16_t { kNone = 0, kNotNumeric = -1, kWrongKind = -2, kInvalid = -3, kBadDate = -5 };
  struct YearMonth {
    int year;
    int month;
  };
  using Clock = std::function<YearMonth()>;

  explicit PaymentCardCheck(Clock clock = nullptr);

  bool CheckCardNumber(int16_t kind, const char* number);
  bool CheckExpiry(const char* month, const char* year);
  // The text of the current code ("" for none); the code becomes 0.
  const char* TakeErrorText();
  int16_t GetErrorCode() const { return m_nError; }
  static YearMonth SystemToday();

 private:
  bool Fail(int16_t code);
  static bool HasKindPrefix(int16_t kind, const char* digits, size_t length);
  static bool PassesLuhn(const char* digits, size_t length);

  int16_t m_nError = kNone;
  Clock m_clock;
};
