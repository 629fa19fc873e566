// The writer's phone numbers: a returned number split into its parts and written into the list
// in the user's chosen format.
#include <cstdio>
#include <cstring>

#include "FileObject.h"
#include "UpdateFieldWriter.h"
#include "stringapi.h"

namespace {

constexpr size_t kValueSize = 260;
constexpr int16_t kKeepOriginal = 0;
constexpr int16_t kUserDefined = 7;

// Formats 1 to 6: area code, prefix, line number and the extension text. The area code is
// three digits or none, and a number without one shows none: "()867-5309", not "(   )867-5309".
const char* const kPhoneFormats[] = {
    "(%.3s)%3.3s-%4.4s%s", "(%.3s) %3.3s-%4.4s%s", "%.3s-%3.3s-%4.4s%s",
    "%.3s/%3.3s-%4.4s%s",  "%.3s %3.3s-%4.4s%s",   "%.3s %3.3s %4.4s%s",
};

}  // namespace

void UpdateFieldWriter::FormatPhone(const PhoneParts& parts, char* output) const {
  const int16_t format = m_UpdateOptions.PH_FM_NO;
  if (format >= 1 && format <= 6) {
    char extension[16] = {};
    if (parts.extension[0]) snprintf(extension, sizeof extension, " x%-6.6s", parts.extension);
    snprintf(output, kValueSize, kPhoneFormats[format - 1], parts.areaCode, parts.prefix, parts.lineNumber,
             extension);
    return;
  }
  lstrcpynA(output, parts.text, int(kValueSize));
  if (format != kUserDefined || !parts.areaCode[0]) return;
  // Each '#' of the mask takes the next digit, or a blank once the digits are used up; digits
  // beyond the mask's last '#' are dropped, so the result never outgrows the mask.
  char digits[64];
  snprintf(digits, sizeof digits, "%s%s%s%s", parts.areaCode, parts.prefix, parts.lineNumber, parts.extension);
  lstrcpynA(output, m_UpdateOptions.PH_USER_FM, int(kValueSize));
  const char* next = digits;
  for (char* at = output; *at; ++at)
    if (*at == '#') *at = *next ? *next++ : ' ';
}

bool UpdateFieldWriter::WritePhone(int32_t id, const char* text) {
  PhoneParts parts = {};
  lstrcpynA(parts.text, text, int(sizeof parts.text));
  if (!SplitPhone(parts)) {
    m_cPhoneStatus = 'P';
    return false;
  }
  char formatted[kValueSize];
  if (m_UpdateOptions.PH_FM_NO == kKeepOriginal)
    lstrcpynA(formatted, parts.text, int(kValueSize));
  else
    FormatPhone(parts, formatted);
  if (!Holds(id, formatted)) {
    m_cPhoneStatus = 'L';
    return false;
  }
  return StoreValue(id, formatted);
}
