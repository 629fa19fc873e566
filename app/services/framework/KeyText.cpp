/*
 * Reduces free text to compact keys: MakeFiveCharKey strips it through StripBlanks, picks
 * characters, then has PadZerosLower fill and lower them.
 */
#include "KeyText.h"

#include <cstring>

#include "TextKit.h"
#include "UtilityObject.h"

namespace {
constexpr size_t kTextLimit = 259;
}

size_t StripBlanks(const char* text, char* output, size_t outputSize) {
  char work[kTextLimit + 1] = {};
  // At most 259 characters are copied, so the zeroed last byte stays the terminator.
  if (text) strncpy(work, text, kTextLimit);
  textkit::TrimSpaces(work);
  char stripped[kTextLimit + 1] = {};
  UtilityObject::StripPunctuation(work, stripped);
  if (!output || outputSize == 0) return 0;
  size_t written = 0;
  for (const char* p = stripped; *p && written + 1 < outputSize; ++p)
    if (*p != ' ') output[written++] = *p;
  output[written] = '\0';
  return written;
}

void PadZerosLower(char* text, int16_t length) {
  // A negative length would put the terminator before the buffer.
  if (length < 0) length = 0;
  size_t have = strlen(text);
  for (size_t i = have; i < static_cast<size_t>(length); ++i) text[i] = '0';
  text[length] = '\0';
  UtilityObject::ToLower(text);
}

void MakeFiveCharKey(const char* text, char* output) {
  char joined[kTextLimit + 1] = {};
  size_t length = StripBlanks(text, joined, sizeof joined);
  if (length < 5) {
    memcpy(output, joined, length);
    output[length] = '\0';
  } else {
    memcpy(output, joined, 3);
    // "abcdef" gives "abc" plus "ef"; with exactly five characters nothing is dropped.
    memcpy(output + 3, joined + length - 2, 2);
    output[5] = '\0';
  }
  PadZerosLower(output, 5);
}
