/*
 * Edits, tests and recases narrow Latin-1 texts in the caller's own buffer, with no state kept
 * between calls. The character tests use fixed code ranges, apart from ReplacePunctuation, which
 * asks the C library. Mixed casing lowers the whole text first and then walks it word by word: one
 * helper measures the word, one raises the letters that need capitals, and one finds where the
 * next word starts. That order matters, because the casing step only raises letters and its prefix
 * tests expect lower case after the first letter.
 */
#include "AddressText.h"

#include <cctype>
#include <cstring>
#include <strings.h>

#include "cRegExp.h"

namespace addresstext {

int ReplaceFirst(const char* pattern, const char* replacement, char* text) {
  // An empty pattern would "occur" everywhere and callers loop until nothing is replaced.
  if (!*pattern) return 0;
  char* at = strstr(text, pattern);
  if (!at) return 0;
  size_t head = size_t(at - text), patternLength = strlen(pattern);
  size_t resultLength = strlen(text) - patternLength + strlen(replacement);
  // The check comes before any write, so a refused replacement leaves the text as it was and
  // returns 0, just as a missing pattern does.
  if (resultLength > kReplaceLimit) return 0;
  // The result is built aside because the tail after the pattern is still read from text while the
  // replacement is being placed.
  char work[kReplaceLimit + 1];
  memcpy(work, text, head);
  strcpy(work + head, replacement);
  strcat(work, at + patternLength);
  strcpy(text, work);
  return 1;
}

void PrependText(const char* prefix, char* text) {
  size_t n = strlen(prefix);
  // The text moves first, together with its NUL, or the prefix would overwrite its start. Nothing
  // is checked here: the buffer must hold both lengths plus the NUL.
  memmove(text + n, text, strlen(text) + 1);
  memcpy(text, prefix, n);
}

// An empty text passes, as it does in IsAllDigits; callers that need a digit must test for one.
bool IsDigitsOrDash(const char* text) {
  for (; *text; ++text)
    if (!IsDigitChar((unsigned char)*text) && *text != '-') return false;
  return true;
}

bool HasDigit(const char* text) {
  for (; *text; ++text)
    if (IsDigitChar((unsigned char)*text)) return true;
  return false;
}

bool IsAllDigits(const char* text) {
  for (; *text; ++text)
    if (!IsDigitChar((unsigned char)*text)) return false;
  return true;
}

bool IsWordWithoutDigits(const char* text) {
  size_t n = strlen(text);
  // A single letter standing last after a blank disqualifies the text: in "MAIN B" the last but
  // one character is the blank. The length test first keeps n - 2 inside the text.
  if (n < 3 || text[n - 2] == ' ') return false;
  return !HasDigit(text);
}

void ReplacePunctuation(char* text, char ch) {
  for (; *text; ++text)
    if (ispunct((unsigned char)*text)) *text = ch;
}

int ToUpperLatin1(int c) {
  // The gap at 0xF7 is the division sign, which is no letter. 0xDF and 0xFF stay as they are,
  // since Latin-1 has no single capital for them.
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xF6) || (c >= 0xF8 && c <= 0xFE)) return c - 32;
  return c;
}

int ToLowerLatin1(int c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDE)) return c + 32;
  return c;
}

bool IsLetterLatin1(int c) {
  if (c < 0) return false;
  // A character is a letter when changing its case changes it; 0xDF has no partner in either
  // direction and is named separately.
  return ToUpperLatin1(c) != c || ToLowerLatin1(c) != c || c == 0xDF;
}

bool IsDigitChar(int c) { return c >= '0' && c <= '9'; }

bool IsPunctuationLatin1(int c) {
  return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126) ||
         (c >= 0xA1 && c <= 0xBF) || c == 0xD7 || c == 0xF7;
}

bool IsSpaceLatin1(int c) { return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == 0xA0; }

bool IsApostrophe(int c) { return c == 39 || c == 96 || c == 0xB4; }

namespace {

const char* const kAddressCapitals[] = {"NW", "NE", "SW", "SE", "RR", "PO", "HC", "CR", "US", "USA", "II",
                                        "III", "IV", "VI", "VII", "VIII", "IX", "XI", "XII", "XIII", "XIV",
                                        "XV", "XVI", "XVII", "XVIII", "XIX", "XX", "XXI", "XXII", "LLC", "LLP"};
const char* const kNameCapitals[] = {"NW", "NE", "SW", "SE", "NO", "SO", "RR", "SS", "GD", "PR", "PO", "CP",
                                     "IM", "MR", "II", "III", "IV", "VI", "VII", "VIII", "IX", "XI", "XII",
                                     "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX", "XXI", "XXII",
                                     "LLC", "LLP"};
// Surnames beginning MAC whose fourth letter is a capital.
const char* const kMacNames[] = {
    "MACADAM",   "MACADAMS",   "MACALISTER", "MACALLISTER", "MACALPINE",  "MACARTHUR",  "MACAULAY",
    "MACBAIN",   "MACBETH",    "MACBRIDE",   "MACCALLUM",   "MACCORMACK", "MACDONALD",  "MACDONELL",
    "MACDOUGALL", "MACDUFF",   "MACEWAN",    "MACFADDEN",   "MACFARLANE", "MACGILL",    "MACGREGOR",
    "MACINNES",  "MACINTOSH",  "MACINTYRE",  "MACISAAC",    "MACIVER",    "MACKAY",     "MACKENZIE",
    "MACKINNON", "MACLACHLAN", "MACLAREN",   "MACLEAN",     "MACLEOD",    "MACMILLAN",  "MACNAMARA",
    "MACNEIL",   "MACPHERSON", "MACQUEEN",   "MACRAE",      "MACWHORTER", "MACWILLIAMS", "MACWORTH"};

template <size_t N>
bool InList(const char* const (&list)[N], const char* word, size_t length) {
  // The lengths must agree because word is not terminated at its end: "II" must not match the
  // start of "III".
  for (const char* entry : list)
    if (strlen(entry) == length && strncasecmp(entry, word, length) == 0) return true;
  return false;
}

// The end of the word that starts at p, by the kind of its first character.
size_t WordLength(const unsigned char* p) {
  size_t n = 0;
  int c = p[0];
  if (IsLetterLatin1(c)) {
    while (p[n] && (IsLetterLatin1(p[n]) || IsApostrophe(p[n]))) ++n;
  } else if (IsDigitChar(c)) {
    while (p[n] && (IsDigitChar(p[n]) || IsLetterLatin1(p[n]))) ++n;
  } else if (IsPunctuationLatin1(c)) {
    // This run passes over digits and blanks up to the next letter, but NextWordStart steps only
    // one character past punctuation, so in "-12th" the "12th" is still cased as a word of its
    // own.
    n = 1;
    while (p[n] && !IsLetterLatin1(p[n])) ++n;
  } else if (c == ' ') {
    while (p[n] == ' ') ++n;
  } else {
    while (p[n] && p[n] != ' ') ++n;
  }
  return n;
}

// Where the next word starts after the word at p of the given length.
size_t NextWordStart(const unsigned char* p, size_t length) {
  int c = p[0];
  if (IsLetterLatin1(c)) {
    size_t n = length;
    while (p[n] == ' ') ++n;
    return n;
  }
  if (IsDigitChar(c) || c == ' ') return length;
  if (IsPunctuationLatin1(c)) return 1;
  size_t n = 1;
  while (p[n] && !IsLetterLatin1(p[n])) ++n;
  return n;
}

void CaseWord(unsigned char* w, size_t length, int mode) {
  if (length > 99) length = 99;
  if (IsLetterLatin1(w[0])) w[0] = (unsigned char)ToUpperLatin1(w[0]);
  if (IsDigitChar(w[0])) {
    size_t d = 0;
    while (d < length && IsDigitChar(w[d])) ++d;
    // Letters after digits become capitals unless they begin with an ordinal ending: "12b" gives
    // "12B", while "21st" stays.
    if (d < length && IsLetterLatin1(w[d])) {
      static const char* const kOrdinals[] = {"st", "nd", "rd", "th"};
      bool ordinal = false;
      for (const char* o : kOrdinals)
        if (d + 2 <= length && strncasecmp((const char*)w + d, o, 2) == 0) ordinal = true;
      if (!ordinal)
        for (size_t i = d; i < length; ++i) w[i] = (unsigned char)ToUpperLatin1(w[i]);
    }
  }
  const char* word = (const char*)w;
  // A mode other than 1 or 2 uses neither list. "CR" is in the address list only, "MR" in the name
  // list only.
  if (length > 1 && ((mode == 2 && InList(kAddressCapitals, word, length)) ||
                     (mode == 1 && InList(kNameCapitals, word, length))))
    for (size_t i = 0; i < length; ++i) w[i] = (unsigned char)ToUpperLatin1(w[i]);
  // "o'neil" becomes "O'Neil"; the length test leaves a three-character word such as "O's" alone.
  if (length > 3 && (w[0] == 'D' || w[0] == 'L' || w[0] == 'O') && w[1] == '\'')
    w[2] = (unsigned char)ToUpperLatin1(w[2]);
  if (length > 4 && w[0] == 'M' && w[1] == 'c') w[2] = (unsigned char)ToUpperLatin1(w[2]);
  // Words beginning "Mac" need the list, since many are not compounds: "macdonald" gives
  // "MacDonald", but "macon" stays "Macon".
  if (length > 4 && w[0] == 'M' && w[1] == 'a' && w[2] == 'c' && InList(kMacNames, word, length))
    w[3] = (unsigned char)ToUpperLatin1(w[3]);
}

}  // namespace

void MixedCaseText(char* text, int mode) {
  unsigned char* p = (unsigned char*)text;
  for (unsigned char* q = p; *q; ++q) *q = (unsigned char)ToLowerLatin1(*q);
  while (*p) {
    size_t length = WordLength(p);
    CaseWord(p, length, mode);
    // Gives "US Highway" and "US Route" in mode 1 too, whose list lacks "US". The letter after the
    // blank is compared in lower case because the next word has not been cased yet.
    if (p[0] == 'U' && p[1] == 's' && p[2] == ' ' && (p[3] == 'h' || p[3] == 'r')) p[1] = 'S';
    p += NextWordStart(p, length);
  }
}

void MixedCaseName(char* text) { MixedCaseText(text, 2); }

int FindMatchStart(const char* text, const cRegExpMatch& match) {
  proclib::cString matched = match.GetMatchText();
  // strstr finds an empty text at position 0, so an empty match has to be turned away first.
  if (matched.IsEmpty()) return -1;
  const char* at = strstr(text, matched);
  return at ? int(at - text) : -1;
}

}  // namespace addresstext
