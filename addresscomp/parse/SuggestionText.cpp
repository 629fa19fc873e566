/*
 * Reduces address text to forms the search can compare: phonetic keys, numeric values, tokens and
 * sort keys. The byte tests at the top take unsigned char and ignore the host's locale, and many
 * of the other functions build on them. ParseNumberWords scans left to right, collecting values
 * through ReadNumber, ReadNumberWord and the fraction and glyph tables, then folds them into one
 * number. Outputs go to buffers the caller owns; functions given a size stay within it, while
 * PhoneticKey relies on its caller for room.
 */
#include "SuggestionText.h"

#include <locale.h>
#include <stdlib.h>
#include <strings.h>

#include <cmath>
#include <cstring>

namespace suggestiontext {

namespace {

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(unsigned char c) { return IsLetter(c) || IsDigit(c); }
bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }
bool IsPunctuation(unsigned char c) { return c > ' ' && c < 0x7F && !IsAlnum(c); }
char Upper(unsigned char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : char(c); }
// strchr also finds the terminator of its list, so the test of c keeps a zero byte from counting
// as a vowel.
bool IsKeyVowel(unsigned char c) { return std::strchr("AEIOUY", Upper(c)) != nullptr && c; }

struct ValueText {
  double value;
  const char* text;
};

const ValueText kFractions[] = {{0.25, "1/4"}, {0.5, "1/2"}, {0.75, "3/4"}};

// In match order: a row is taken only where no letter follows it, except the tens that the next
// row repeats (twenty before twentieth), which may run on into the next word (twentyfirst).
// ist, znd, sth, ioth and zoth are 1ST, 2ND, 5TH, 10TH and 20TH with a digit typed as a letter.
const ValueText kNumberWords[] = {
    {0, "zero"}, {0, "null"}, {0, "aught"}, {0, "ought"}, {0, "naught"}, {0, "oh"}, {0.25, "quarter"},
    {0.5, "half"}, {1, "one"}, {1, "first"}, {1, "ist"}, {2, "two"}, {2, "second"}, {2, "znd"}, {3, "three"},
    {3, "third"}, {4, "four"}, {4, "fourth"}, {5, "five"}, {5, "fifth"}, {5, "sth"}, {6, "six"}, {6, "sixth"},
    {7, "seven"}, {7, "seventh"}, {8, "eight"}, {8, "eighth"}, {9, "nine"}, {9, "ninth"}, {10, "ten"},
    {10, "tenth"}, {10, "ioth"}, {11, "eleven"}, {11, "eleventh"}, {12, "twelve"}, {12, "twelfth"},
    {13, "thirteen"}, {13, "thirteenth"}, {14, "fourteen"}, {14, "fourteenth"}, {15, "fifteen"},
    {15, "fifteenth"}, {16, "sixteen"}, {16, "sixteenth"}, {17, "seventeen"}, {17, "seventeenth"},
    {18, "eighteen"}, {18, "eighteenth"}, {19, "nineteen"}, {19, "nineteenth"}, {20, "twenty"},
    {20, "twentieth"}, {20, "zoth"}, {30, "thirty"}, {30, "thirtieth"}, {40, "forty"}, {40, "fortieth"},
    {50, "fifty"}, {50, "fiftieth"}, {60, "sixty"}, {60, "sixtieth"}, {70, "seventy"}, {70, "seventieth"},
    {80, "eighty"}, {80, "eightieth"}, {90, "ninety"}, {90, "ninetieth"}, {100, "hundred"}, {100, "hundredth"},
    {1000, "thousand"}, {1000, "thousandth"}, {1000000, "million"}, {1000000, "millionth"}};
enum { kNumberWordRows = sizeof kNumberWords / sizeof kNumberWords[0] };
static_assert(kNumberWordRows == 73, "the number words");

struct Glyph {
  unsigned char byte;
  double value;
};
const Glyph kGlyphs[] = {{0xB0, 0}, {0xBC, 0.25}, {0xBD, 0.5}, {0xBE, 0.75}, {0xB9, 1}, {0xB2, 2}, {0xB3, 3}};

bool StartsWithIgnoringCase(const char* text, const char* prefix) {
  return strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

// The decimal number at a digit, read as the "C" locale reads it.
double ReadNumber(const char* text, const char** end) {
  // Created once and kept for the life of the process; the host's locale might use a comma as
  // decimal point.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
  char* after = nullptr;
  double value = cLocale ? strtod_l(text, &after, cLocale) : 0;
  if (!cLocale || after == text) {  // no locale object: the digits alone
    value = 0;
    for (after = const_cast<char*>(text); IsDigit(*after); ++after) value = value * 10 + (*after - '0');
  }
  *end = after;
  return value;
}

bool ReadNumberWord(const char* at, double& value, const char** end) {
  for (int row = 0; row < kNumberWordRows; ++row) {
    const ValueText& word = kNumberWords[row];
    if (!StartsWithIgnoringCase(at, word.text)) continue;
    const char* after = at + std::strlen(word.text);
    // TWENTYFIRST gives 20 here and leaves FIRST for the next call, while SIX is refused in
    // SIXTEEN so that the later row can match.
    bool runsOn = word.value >= 20 && word.value <= 90 && row + 1 < kNumberWordRows &&
                  kNumberWords[row + 1].value == word.value;
    if (IsLetter(*after) && !runsOn) continue;
    value = word.value;
    *end = after;
    return true;
  }
  return false;
}

// One run of bytes of the same kind as the first: blanks, digits, letters or punctuation.
const char* SkipRun(const char* at) {
  bool (*same)(unsigned char) = IsBlank(*at)         ? IsBlank
                                : IsDigit(*at)       ? IsDigit
                                : IsLetter(*at)      ? IsLetter
                                : IsPunctuation(*at) ? IsPunctuation
                                                     : nullptr;
  // Control bytes and bytes with the high bit set belong to no run, so one byte is passed and the
  // scan still advances.
  if (!same) return at + 1;
  while (*at && same(*at)) ++at;
  return at;
}

void CopyUpper(const char* text, char* buffer, size_t size, bool keepBlanks) {
  if (!text || !buffer || size == 0) return;
  size_t n = 0;
  // Stops one short of size to leave room for the terminator; dropped bytes use no space.
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c && n + 1 < size; ++c)
    if (IsAlnum(*c) || (keepBlanks && *c == ' ')) buffer[n++] = Upper(*c);
  buffer[n] = '\0';
}

}  // namespace

char SoundexDigit(unsigned char c) {
  switch (Upper(c)) {
    case 'B': case 'F': case 'P': case 'V': return '1';
    case 'C': case 'G': case 'J': case 'K': case 'Q': case 'S': case 'X': case 'Z': return '2';
    case 'D': case 'T': return '3';
    case 'L': return '4';
    case 'M': case 'N': return '5';
    case 'R': return '6';
    default: return '0';
  }
}

void PhoneticKey(const char* word, char* key) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(word ? word : "");
  while (*p && !IsLetter(*p)) ++p;
  if (!*p) {
    std::strcpy(key, "0000");
    return;
  }
  key[0] = Upper(*p);
  // Any first vowel, Y included, becomes E, so ADAMS and EDAMS share a key; X before a vowel
  // becomes Z, as in XAVIER.
  if (IsKeyVowel(*p)) key[0] = 'E';
  else if (key[0] == 'X' && IsKeyVowel(p[1])) key[0] = 'Z';
  const unsigned char* rest = p + 1;
  // Texts of one or two characters keep their first letter; from three on, a listed opening pair
  // gives way to one letter, and both its letters are passed over.
  if (std::strlen(reinterpret_cast<const char*>(p)) >= 3) {
    struct Pair {
      const char* letters;
      char first;
    };
    static const Pair kPairs[] = {{"KN", 'N'}, {"GN", 'N'}, {"PN", 'N'}, {"PH", 'F'}, {"PF", 'F'}, {"PS", 'S'},
                                  {"PT", 'T'}, {"WR", 'R'}, {"TS", 'S'}, {"TZ", 'S'}, {"BD", 'D'}};
    char a = Upper(p[0]), b = Upper(p[1]);
    for (const Pair& pair : kPairs)
      if (a == pair.letters[0] && b == pair.letters[1]) {
        key[0] = pair.first;
        rest = p + 2;
        break;
      }
  }
  // The code of the opening letter after any replacement: in KNIGHT it is N's 5, so the key goes
  // on with G as 2 and T as 3 and ends as N230.
  char last = SoundexDigit(key[0]);
  int written = 1;
  for (; *rest && written < kPhoneticKeyLength; ++rest) {
    char d = SoundexDigit(*rest);
    if (d == '0') continue;
    // The first slot holds a letter, so the first digit is compared with that letter's code, later
    // ones with the digit before. Zero codes were already passed over, so equal codes merge even
    // across vowels: BANANA gives B500, not B550.
    if (written == 1 ? d == last : d == key[written - 1]) continue;
    key[written++] = d;
  }
  while (written < kPhoneticKeyLength) key[written++] = '0';
  key[kPhoneticKeyLength] = '\0';
}

double ParseNumberWords(const char* text) {
  enum { kMostValues = 9 };
  double values[kMostValues];
  int count = 0;
  const char* at = text ? text : "";
  while (*at && count < kMostValues) {
    while (*at && !IsAlnum(*at) && !(static_cast<unsigned char>(*at) & 0x80)) ++at;
    if (!*at) break;
    const char* after = at;
    bool read = false;
    unsigned char c = *at;
    if (IsDigit(c)) {
      // Tried before ReadNumber, which would take 1/2 as the values 1 and 2. The digit test keeps
      // 1/25 from being read as a half followed by 5.
      for (const ValueText& fraction : kFractions)
        if (StartsWithIgnoringCase(at, fraction.text) && !IsDigit(at[3])) {
          values[count++] = fraction.value;
          after = at + 3;
          read = true;
          break;
        }
      if (!read) {
        values[count++] = ReadNumber(at, &after);
        read = after != at;
        if (!read) --count;
      }
    } else if (IsLetter(c)) {
      double value;
      if (ReadNumberWord(at, value, &after)) {
        values[count++] = value;
        read = true;
      }
    } else {
      for (const Glyph& glyph : kGlyphs)
        if (glyph.byte == c) {
          values[count++] = glyph.value;
          after = at + 1;
          read = true;
          break;
        }
    }
    // An unread word is passed whole, so the ONE inside STONE never counts as a number.
    at = read ? after : SkipRun(at);
  }
  if (count == 0) return -1;
  double result = 0;
  for (int i = 0; i < count; ++i) {
    double v = values[i];
    bool whole = result == std::floor(result);
    // HUNDRED and THOUSAND multiply a smaller whole sum and are added otherwise: TWELVE HUNDRED
    // FIVE goes 12, 1200, 1205, while HUNDRED alone adds 100 to 0.
    if ((v == 100 || v == 1000) && whole && result > 0 && result < v)
      result *= v;
    else
      result += v;
  }
  return result;
}

int SplitTokens(const char* text, char (&copy)[kTokenCopyLength + 1], const char* (&tokens)[kMostTokens]) {
  static const char kDelimiters[] = " -\t,.!@#$%^&()_+-=,.<>?:\";";
  // The zero fill ends the copy even when strncpy takes the full 199 characters and writes no
  // terminator.
  std::memset(copy, 0, sizeof copy);
  if (text) std::strncpy(copy, text, kTokenCopyLength);
  int count = 0;
  char* at = copy;
  while (count < kMostTokens) {
    // The slash is no delimiter, so 1/2 stays one token, while 12-14 becomes two.
    at += std::strspn(at, kDelimiters);
    if (!*at) break;
    tokens[count++] = at;
    at += std::strcspn(at, kDelimiters);
    // Overwrites the delimiter and steps past it; at the end of the copy the position stays put,
    // so the next pass stops.
    if (*at) *at++ = '\0';
  }
  return count;
}

bool IsAllDigits(const char* text) {
  if (!text || !*text) return false;
  for (; *text; ++text)
    if (!IsDigit(*text)) return false;
  return true;
}

int CommonPrefixLength(const char* a, const char* b) {
  if (!a || !b) return 0;
  int n = 0;
  while (a[n] && b[n] && Upper(a[n]) == Upper(b[n])) ++n;
  return n;
}

int CountWords(const char* text) {
  if (!text || !*text) return 0;
  // Blanks are counted, not words: two blanks in a row add an extra word.
  return 1 + CountChar(' ', text);
}

void AppendToWordWindow(char* window, size_t size, const char* word, int words) {
  size_t used = std::strlen(window), length = std::strlen(word);
  if (used + length + 2 >= size) return;
  if (used) window[used++] = ' ';
  std::memcpy(window + used, word, length + 1);
  // Needs words to be at least 1: a window with a single word has no blank left to cut at.
  while (CountWords(window) > words) {
    char* blank = std::strchr(window, ' ');
    std::memmove(window, blank + 1, std::strlen(blank + 1) + 1);
  }
}

void BuildNaturalSortKey(const char* text, char* key, size_t size) {
  const size_t kRunWidth = 8;
  if (!key || size == 0) return;
  key[0] = '\0';
  if (!text) return;
  size_t used = 0;
  const char* at = text;
  while (*at) {
    bool digits = IsDigit(*at), letters = IsLetter(*at);
    if (!digits && !letters) {
      ++at;
      continue;
    }
    const char* end = at;
    while (*end && (digits ? IsDigit(*end) : IsLetter(*end))) ++end;
    size_t length = size_t(end - at), width = length > kRunWidth ? length : kRunWidth;
    // The spare eight bytes cover the terminator and more. With size 128, fourteen runs of eight
    // fit: at 112 used, 112 + 8 + 8 reaches 128 and the key ends.
    if (used + width + kRunWidth >= size) break;
    // The character @ sorts just below A, so shorter letter runs come first: 12B becomes
    // 00000012@@@@@@@B.
    std::memset(key + used, digits ? '0' : '@', width - length);
    std::memcpy(key + used + (width - length), at, length);
    used += width;
    key[used] = '\0';
    at = end;
  }
}

void StripLeadingZeros(char* text) {
  // A text of zeros only becomes empty.
  size_t n = std::strspn(text, "0");
  if (n) std::memmove(text, text + n, std::strlen(text + n) + 1);
}

void StripLeadingBlanks(char* text) {
  size_t n = std::strspn(text, " ");
  if (n) std::memmove(text, text + n, std::strlen(text + n) + 1);
}

void StripTrailingBlanks(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
}

void UpperCaseInPlace(char* text) {
  for (; *text; ++text) *text = Upper(*text);
}

void CopyUpperAlnum(const char* text, char* buffer, size_t size) { CopyUpper(text, buffer, size, false); }

void CopyUpperAlnumBlank(const char* text, char* buffer, size_t size) { CopyUpper(text, buffer, size, true); }

bool LengthsWithin(const char* a, const char* b, int n) {
  // Taken as signed, since subtracting the longer length from the shorter as size_t would wrap.
  long difference = long(std::strlen(a)) - long(std::strlen(b));
  return difference <= n && -difference <= n;
}

bool IsCompassWord(const char* word) {
  static const char* const kWords[] = {"NORTH", "SOUTH", "EAST", "WEST", "NORTHWEST", "SOUTHWEST", "NORTHEAST",
                                       "SOUTHEAST"};
  for (const char* compass : kWords)
    if (strcasecmp(word, compass) == 0) return true;
  return false;
}

int CountChar(unsigned char c, const char* text) {
  int n = 0;
  for (; *text; ++text)
    if (static_cast<unsigned char>(*text) == c) ++n;
  return n;
}

bool IsHouseNumberWithFraction(const char* text) {
  enum { kMostDigits = 5 };
  static const unsigned char kGlyphFractions[] = {0xBC, 0xBD, 0xBE};
  auto isGlyph = [](unsigned char c) { return std::memchr(kGlyphFractions, c, sizeof kGlyphFractions) != nullptr; };
  const unsigned char* t = reinterpret_cast<const unsigned char*>(text ? text : "");
  size_t digits = 0;
  while (IsDigit(t[digits])) ++digits;
  // 0123 and 123456 1/2 both fail here, as does a text without a leading digit.
  if (digits < 1 || digits > kMostDigits || t[0] == '0') return false;
  int blanks = 0, fractions = 0;
  size_t length = std::strlen(reinterpret_cast<const char*>(t));
  for (size_t i = 0; i < length; ++i) {
    unsigned char c = t[i];
    if (c == ' ') ++blanks;
    else if (c == '/' || isGlyph(c)) ++fractions;
    else if (!IsDigit(c)) return false;
  }
  if (blanks > 1 || fractions != 1) return false;
  if (isGlyph(t[length - 1])) return true;
  if (std::memchr(t, '/', length) == nullptr) return false;  // a glyph that is not last
  // Rejects a bare 1/2, which has no house number before it.
  if (length < 4) return false;
  // For 123 1/2 the tail is a blank and 1/2; the upper figure must be the smaller, which admits
  // 1/2, 1/4 and 3/4 but not 3/2.
  const unsigned char* tail = t + length - 4;
  return tail[0] == ' ' && (tail[1] == '1' || tail[1] == '3') && tail[2] == '/' &&
         (tail[3] == '2' || tail[3] == '4') && tail[3] > tail[1];
}

}  // namespace suggestiontext
