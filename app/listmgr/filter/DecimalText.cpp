/*
 * Reads numbers by scanning the text for the accepted form first. ReadInteger then computes the
 * value itself, while ReadNumber passes only the checked span to the C library. A null text reads
 * as 0 in both.
 */
#include "DecimalText.h"

#include <locale.h>
#include <stdlib.h>

#include <string>

#include "AsciiClass.h"

namespace DecimalText {

namespace {

const char* SkipWhiteSpace(const char* text) {
  while (ascii::isWhiteSpace(static_cast<unsigned char>(*text))) ++text;
  return text;
}

const char* SkipDigits(const char* text) {
  while (ascii::isDigit(static_cast<unsigned char>(*text))) ++text;
  return text;
}

// The "C" locale, so that the decimal point is always '.'.
locale_t ClassicLocale() {
  // Created on the first call and kept for the life of the process.
  static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return classic;
}

}  // namespace

int32_t ReadInteger(const char* text) {
  if (!text) return 0;
  const char* at = SkipWhiteSpace(text);
  bool negative = *at == '-';
  if (*at == '-' || *at == '+') ++at;
  int64_t magnitude = 0;
  // Held in 64 bits because the negative limit, 2147483648, does not fit in int32_t.
  const int64_t limit = negative ? -int64_t(INT32_MIN) : int64_t(INT32_MAX);
  for (; ascii::isDigit(static_cast<unsigned char>(*at)); ++at) {
    magnitude = magnitude * 10 + (*at - '0');
    // Stopping at the limit keeps a long row of digits from overflowing the 64-bit value:
    // "99999999999" leaves the loop at its tenth digit with 2147483647.
    if (magnitude >= limit) {
      magnitude = limit;
      break;
    }
  }
  return int32_t(negative ? -magnitude : magnitude);
}

double ReadNumber(const char* text) {
  if (!text) return 0;
  const char* start = SkipWhiteSpace(text);
  const char* at = start;
  if (*at == '-' || *at == '+') ++at;
  const char* integerEnd = SkipDigits(at);
  const char* end = integerEnd;
  bool anyDigit = integerEnd != at;
  if (*end == '.') {
    const char* fractionEnd = SkipDigits(end + 1);
    // One digit on either side of the point is enough: "5." and ".5" are numbers, "." is not.
    anyDigit = anyDigit || fractionEnd != end + 1;
    end = fractionEnd;
  }
  if (!anyDigit) return 0;
  if (*end == 'e' || *end == 'E') {
    const char* exponent = end + 1;
    if (*exponent == '-' || *exponent == '+') ++exponent;
    const char* exponentEnd = SkipDigits(exponent);
    // The exponent counts only if it has digits, so "12e+" reads as 12 and "12e3" as 12000.
    if (exponentEnd != exponent) end = exponentEnd;
  }
  // Only the span checked above reaches the C library, which then cannot see another form.
  const std::string span(start, end);
  return strtod_l(span.c_str(), nullptr, ClassicLocale());
}

}  // namespace DecimalText
