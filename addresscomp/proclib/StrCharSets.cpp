// Character-set edits and tests of the string utilities (see StrFunctions.h).
#include <cstring>

#include "StrFunctions.h"

namespace proclib {

namespace {

// Edits zero-terminated strings in place and tests them, mostly by handing a character predicate
// to one of three shared loops: keepOnly compacts the text, while all and any stop at the first
// character that decides. Nothing is allocated and no edit lengthens the text. Digits and letters
// are the ASCII ones, whatever the locale.
bool inSet(char c, const char* set) { return std::strchr(set, c) != nullptr && c != '\0'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

template <typename Keep>
void keepOnly(char* text, Keep keep) {
  // The write position never passes the read position, so unread characters are not overwritten:
  // keeping the digits of "a1b2" leaves "12".
  char* out = text;
  for (const char* in = text; *in; ++in)
    if (keep(*in)) *out++ = *in;
  *out = '\0';
}

// An empty text passes each test built on this, so StrIsAllDigits("") is true.
template <typename Test>
bool all(const char* text, Test test) {
  for (; *text; ++text)
    if (!test(*text)) return false;
  return true;
}

template <typename Test>
bool any(const char* text, Test test) {
  for (; *text; ++text)
    if (test(*text)) return true;
  return false;
}

}  // namespace

void StrReplaceChars(char* text, const char* set, char character) {
  // The set as a table, read once, rather than searched again for every character.
  bool member[256] = {false};
  // The cast keeps the index within 0 to 255 where char is signed; byte 0xE9 would otherwise index
  // -23.
  for (const char* c = set; *c; ++c) member[static_cast<unsigned char>(*c)] = true;
  for (; *text; ++text)
    if (member[static_cast<unsigned char>(*text)]) *text = character;
}

void StrReplaceChar(char* text, char from, char to) {
  for (; *text; ++text)
    if (*text == from) *text = to;
}

void StrRemoveChars(char* text, const char* set) {
  keepOnly(text, [set](char c) { return !inSet(c, set); });
}

void StrRemoveChar(char* text, char character) {
  keepOnly(text, [character](char c) { return c != character; });
}

// An empty set empties the text here, whereas StrRemoveChars with an empty set changes nothing.
void StrKeepChars(char* text, const char* set) {
  keepOnly(text, [set](char c) { return inSet(c, set); });
}

int StrCountChar(const char* text, char character) {
  int count = 0;
  for (; *text; ++text)
    if (*text == character) ++count;
  return count;
}

bool StrIsAllDigits(const char* text) { return all(text, isDigit); }
bool StrHasDigit(const char* text) { return any(text, isDigit); }
bool StrIsAllAlpha(const char* text) { return all(text, isAlpha); }
bool StrHasAlpha(const char* text) { return any(text, isAlpha); }

bool StrIsAllInSet(const char* text, const char* set) {
  return all(text, [set](char c) { return inSet(c, set); });
}

bool StrHasAnyOf(const char* text, const char* set) {
  return any(text, [set](char c) { return inSet(c, set); });
}

bool StrIsAllInRange(const char* text, char low, char high) {
  return all(text, [low, high](char c) {
    // The comparison is signed on every platform, so bytes 0x80 to 0xFF count as -128 to -1 and a
    // range from ' ' to '~' rejects them.
    return static_cast<signed char>(c) >= static_cast<signed char>(low) &&
           static_cast<signed char>(c) <= static_cast<signed char>(high);
  });
}

// The extra character may lie outside the range: 'a' to 'z' with '_' accepts "a_b".
bool StrIsAllInRangeOr(const char* text, char low, char high, char extra) {
  return all(text, [low, high, extra](char c) {
    return c == extra || (static_cast<signed char>(c) >= static_cast<signed char>(low) &&
                          static_cast<signed char>(c) <= static_cast<signed char>(high));
  });
}

}  // namespace proclib
