/*
 * Converts between text and the fixed-width bytes a table record keeps for a field, including the
 * block numbers of memo fields. Encoding checks a value before it writes, so a refused value
 * leaves the stored bytes as they were. Stored fields have no terminating null, while decoded text
 * gets one, and the caller provides both buffers. Memo numbers are parsed in one place, on which
 * the decoder relies through a wrapper that turns unreadable numbers into 0. Nothing is kept
 * between calls.
 */
#include "FieldText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kr8db32.h"
#include "text_tools.h"

namespace tablelib {
namespace {

bool IsBlank(const char* text) {
  for (; *text; ++text)
    if (*text != ' ') return false;
  return true;
}

std::string Trimmed(const char* text) { return win32::trimmedRight(win32::trimmedLeft(text), win32::kWhiteSpace); }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool ValidDate(int year, int month, int day) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it is used as an index into kDays. February gets its extra day
  // below: 29 is accepted for 2024 but not for 2023.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  return day <= kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// Digits only, at least one, at most maxDigits; the value into number.
bool ParseDigits(const std::string& text, size_t maxDigits, int& number) {
  // The callers allow at most four digits, which keeps the sum far from overflow. On failure
  // number may hold a partial value.
  if (text.empty() || text.size() > maxDigits) return false;
  number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  return true;
}

// "MM/DD/YYYY" (one-digit month and day allowed) or "YYYYMMDD".
bool ParseDate(const std::string& text, int& year, int& month, int& day) {
  size_t first = text.find('/');
  if (first == std::string::npos) {
    // The size is tested first because substr throws when it starts past the end of a shorter
    // text. "20240229" splits into 2024, 02 and 29.
    return text.size() == 8 && ParseDigits(text.substr(0, 4), 4, year) && ParseDigits(text.substr(4, 2), 2, month) &&
           ParseDigits(text.substr(6, 2), 2, day) && ValidDate(year, month, day);
  }
  size_t second = text.find('/', first + 1);
  if (second == std::string::npos) return false;
  // The year needs exactly four digits, so "2/9/24" is refused. A third slash lands in the year
  // part and fails there as a non-digit.
  return ParseDigits(text.substr(0, first), 2, month) && ParseDigits(text.substr(first + 1, second - first - 1), 2, day) &&
         text.size() - second - 1 == 4 && ParseDigits(text.substr(second + 1), 4, year) && ValidDate(year, month, day);
}

// An optional sign, digits, an optional point and digits; at least one digit.
bool IsNumberText(const std::string& text) {
  // Digits on both sides of the point are counted together: "5." and ".5" pass, "-" and "." don't.
  // Anything left over, such as the exponent in "1e5", is refused.
  size_t at = 0, digits = 0;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) ++digits;
  if (at < text.size() && text[at] == '.')
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) ++digits;
  return digits > 0 && at == text.size();
}

int32_t EncodeNumber(const FieldLayout& field, const std::string& text, uint8_t* stored) {
  if (text.empty()) {
    std::memset(stored, ' ', size_t(field.length));
    return 0;
  }
  if (!IsNumberText(text)) return DBERR_INVALID_VALUE;
  std::string value = text[0] == '+' ? text.substr(1) : text;
  // Written with exactly the field's decimals: missing ones are zeros, extra ones are rounded.
  const size_t point = value.find('.');
  const size_t fraction = point == std::string::npos ? 0 : value.size() - point - 1;
  // With two decimals "3" becomes "3.00" and "3.146" becomes "3.15". With none, "5." has no extra
  // digits but still a point, so the second condition below sends it through formatting to lose
  // it.
  if (fraction < size_t(field.decimals)) {
    if (point == std::string::npos) value += '.';
    value.append(size_t(field.decimals) - fraction, '0');
  } else if (fraction > size_t(field.decimals) || (field.decimals == 0 && point != std::string::npos)) {
    char formatted[64];
    int written = std::snprintf(formatted, sizeof formatted, "%.*f", int(field.decimals), std::strtod(value.c_str(), nullptr));
    if (written < 0 || size_t(written) >= sizeof formatted) return DBERR_INVALID_VALUE;
    value = formatted;
  }
  // Tested after rounding, which can lengthen a number: "9.96" with one decimal becomes "10.0". A
  // number that is too wide is refused, never cut.
  if (value.size() > size_t(field.length)) return DBERR_INVALID_VALUE;
  size_t pad = size_t(field.length) - value.size();
  std::memset(stored, ' ', pad);
  std::memcpy(stored + pad, value.data(), value.size());
  return 0;
}

}  // namespace

void BlankField(const FieldLayout& field, uint8_t* stored) {
  // Binary columns of Visual FoxPro tables are zero when empty; everything else is blank.
  bool binary = field.binaryMemo || field.type == 'I' || field.type == 'B' || field.type == 'Y' ||
                field.type == 'T' || field.type == '0';
  std::memset(stored, binary ? 0 : ' ', size_t(field.length));
}

int32_t EncodeFieldText(const FieldLayout& field, const char* text, uint8_t* stored) {
  if (!text) text = "";
  switch (field.type) {
    case 'C': {
      // Text longer than the field is cut without an error, unlike a number; shorter text is
      // padded with blanks.
      size_t length = strnlen(text, size_t(field.length));
      std::memcpy(stored, text, length);
      std::memset(stored + length, ' ', size_t(field.length) - length);
      return 0;
    }
    case 'N':
    case 'F':
      return EncodeNumber(field, Trimmed(text), stored);
    case 'D': {
      std::string value = Trimmed(text);
      if (value.empty() || IsBlank(value.c_str())) {
        std::memset(stored, ' ', 8);
        return 0;
      }
      int year = 0, month = 0, day = 0;
      if (!ParseDate(value, year, month, day)) return DBERR_INVALID_VALUE;
      // Stored as YYYYMMDD, one digit per byte: 9 February 2024 gives 2 0 2 4 0 2 0 9.
      const int parts[] = {year / 1000, year / 100 % 10, year / 10 % 10, year % 10, month / 10, month % 10, day / 10, day % 10};
      for (int i = 0; i < 8; ++i) stored[i] = uint8_t('0' + parts[i]);
      return 0;
    }
    case 'L': {
      std::string value = Trimmed(text);
      char mark;
      // Empty text must be handled before the strchr calls, because strchr also matches the
      // terminating null of its list.
      if (value.empty()) mark = ' ';
      else if (value.size() != 1) return DBERR_INVALID_VALUE;
      else if (std::strchr("TtYy1", value[0])) mark = 'T';
      else if (std::strchr("FfNn0", value[0])) mark = 'F';
      else if (value[0] == '?') mark = '?';
      else return DBERR_INVALID_VALUE;
      stored[0] = uint8_t(mark);
      return 0;
    }
    default:
      return DBERR_INVALID_VALUE;
  }
}

// Except for memos, the output needs field.length + 1 bytes and keeps the padding blanks. A memo
// gives its block number in decimal, or empty text when there is none.
size_t DecodeStoredText(const FieldLayout& field, const uint8_t* stored, char* output) {
  if (field.isMemo()) {
    uint32_t block = MemoBlockOf(field, stored);
    if (block == 0) {
      output[0] = 0;
      return 0;
    }
    return size_t(std::snprintf(output, DBValueAreaSize(field.length), "%u", block));
  }
  std::memcpy(output, stored, size_t(field.length));
  output[field.length] = 0;
  return size_t(field.length);
}

// The output needs 11 bytes. "20240209" becomes "02/09/2024"; blanks or zero bytes give empty
// text, and anything else that isn't all digits is copied as it stands. The calendar isn't
// checked.
size_t DateToInterface(const uint8_t* stored, char* output) {
  bool digits = true, blank = true;
  for (int i = 0; i < 8; ++i) {
    digits = digits && stored[i] >= '0' && stored[i] <= '9';
    blank = blank && (stored[i] == ' ' || stored[i] == 0);
  }
  if (blank) {
    output[0] = 0;
    return 0;
  }
  if (!digits) {
    std::memcpy(output, stored, 8);
    output[8] = 0;
    return 8;
  }
  const char interfaceText[11] = {char(stored[4]), char(stored[5]), '/', char(stored[6]), char(stored[7]), '/',
                                  char(stored[0]), char(stored[1]), char(stored[2]), char(stored[3]), 0};
  std::memcpy(output, interfaceText, sizeof interfaceText);
  return 10;
}

// Returns false for a malformed number, when block may hold a partial value. An empty field is
// valid and gives block 0.
bool ReadMemoBlock(const FieldLayout& field, const uint8_t* stored, uint32_t& block) {
  block = 0;
  if (field.binaryMemo) {
    std::memcpy(&block, stored, 4);
    return true;
  }
  // Digits right-aligned among blanks (or zero bytes): one run of them, nothing else.
  bool digitsSeen = false, digitsEnded = false;
  for (int32_t i = 0; i < field.length; ++i) {
    uint8_t c = stored[i];
    if (c >= '0' && c <= '9') {
      // Refuses a digit after the run has ended, as in "12 3", and stops before ten times the
      // block plus nine could exceed 32 bits.
      if (digitsEnded || block > (UINT32_MAX - 9) / 10) return false;
      block = block * 10 + uint32_t(c - '0');
      digitsSeen = true;
    } else if (c == ' ' || c == 0) {
      digitsEnded = digitsSeen;
    } else {
      return false;
    }
  }
  return true;
}

// Returns 0 both for an empty field and for an unreadable one; ReadMemoBlock tells them apart.
uint32_t MemoBlockOf(const FieldLayout& field, const uint8_t* stored) {
  uint32_t block = 0;
  return ReadMemoBlock(field, stored, block) ? block : 0;
}

uint32_t LargestMemoBlock(const FieldLayout& field) {
  // Ten digits hold any 32-bit number, and the power of ten below would overflow at that length. A
  // length of 4 gives 10000 - 1 = 9999.
  if (field.binaryMemo || field.length >= 10) return UINT32_MAX;
  uint32_t largest = 1;
  for (int32_t i = 0; i < field.length; ++i) largest *= 10;
  return largest - 1;
}

bool StoreMemoBlock(const FieldLayout& field, uint32_t block, uint8_t* stored) {
  // This limit also guarantees that the digits fit, so the offset used for right-aligning them
  // below can't be negative.
  if (block > LargestMemoBlock(field)) return false;
  if (field.binaryMemo) {
    std::memcpy(stored, &block, 4);
    return true;
  }
  std::memset(stored, ' ', size_t(field.length));
  // Block 0 stays all blanks, which ReadMemoBlock reads back as 0.
  if (block == 0) return true;
  char digits[16];
  int written = std::snprintf(digits, sizeof digits, "%u", block);
  std::memcpy(stored + field.length - written, digits, size_t(written));
  return true;
}

}  // namespace tablelib
