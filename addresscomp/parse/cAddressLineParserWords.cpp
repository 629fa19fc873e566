// The address-line parser's word tables: suffix rows by letter group, unit words, directionals,
// Spanish street types, and the extra suffix spellings of "duZari.sfx".
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "LocateDataFile.h"
#include "AddressTokens.h"
#include "cAddressLineParser.h"

namespace address_tokens {
// The order matters to SplitUnitPrefix, which lets the first match decide. A longer word must
// stand before its own beginning: with "FL" ahead of "FLR", the token "FLR5" would match "FL",
// meet an 'R' and not be split. The same holds for "SUITE" and "SU".
const char* const kUnitWordPrefixes[kUnitWordPrefixCount] = {
    "#",    "A.",   "ALTO", "APARTAMENTO", "APARTMENT", "APT",  "BAJO", "BLDG",      "BOX",  "BSMT",  "BUILDING",
    "BUZON", "DEPT", "FLOOR", "FLR",       "FL",        "FRNT", "FRONT", "HNGR",     "LBBY", "LOBBY", "LOT",
    "LOWR", "OFC",  "OFFICE", "PENTHOUSE", "PH",        "PIER", "PISO", "REAR",      "RM",   "ROOM",  "SIDE",
    "SLIP", "SPACE", "SPC", "STE",         "STOP",      "SUITE", "SU",  "TRAILER",   "TRLR", "UNIT",  "UPPR"};

}  // namespace address_tokens

using address_tokens::kUnitWordPrefixes;

namespace {

struct UnitWordRow {
  const char* abbreviation;
  const char* fullWord;
};
// Grouped by the first letter of the full word, which is the letter a lookup searches by.
const UnitWordRow kUnitWordRows[] = {
    {"UPPR", "ALTO"},     {"APT", "APARTMENT"}, {"APT", "APARTMENTO"}, {"LOWR", "BAJO"},   {"BSMT", "BASEMENT"},
    {"BLDG", "BUILDING"}, {"DEPT", "DEPARTMENT"}, {"FL", "FLOOR"},     {"FRNT", "FRONT"},  {"HNGR", "HANGER"},
    {"LBBY", "LOBBY"},    {"LOWR", "LOWER"},    {"OFC", "OFFICE"},     {"PH", "PENTHOUSE"}, {"FL", "PISO"},
    {"RM", "ROOM"},       {"SLIP", "SLIP"},     {"SPC", "SPACE"},      {"STE", "SUITE"},   {"TRLR", "TRAILER"},
    {"UPPR", "UPPER"},
};

// Runs parallel to kDirectionalWords: the two functions that convert between them use one index
// for both, so entries must be added or moved in pairs.
const char* const kDirectionalAbbreviations[] = {"E", "N", "NE", "NW", "S", "SE", "SW", "W"};
const char* const kDirectionalWords[] = {"EAST",  "NORTH",     "NORTHEAST", "NORTHWEST",
                                         "SOUTH", "SOUTHEAST", "SOUTHWEST", "WEST"};
// Used for membership only, and only in Spanish mode.
const char* const kSpanishDirectionals[] = {"ESTE", "NORTE", "NORESTE", "NOROESTE",
                                            "SUR",  "SURESTE", "SUROESTE", "OESTE"};

struct SpanishTypeRow {
  const char* longForm;
  const char* shortForm;
};
// Spellings accepted on input; several share one short form, as CALLE, CLL, "C/" and "C." all
// become CLLE.
const SpanishTypeRow kSpanishStreetTypes[] = {{"AVENIDA", "AVDA"}, {"CALLE", "CLLE"}, {"CLL", "CLLE"},
                                              {"C/", "CLLE"},      {"C.", "CLLE"},    {"CAMINO", "CMNO"},
                                              {"PASEO", "PSO"},    {"VIA", "VIIA"}};
// The way back has one row for each short form, so CLLE turns into CALLE whichever spelling came
// in.
const SpanishTypeRow kSpanishSpellings[] = {
    {"AVENIDA", "AVDA"}, {"CALLE", "CLLE"}, {"CAMINO", "CMNO"}, {"PASEO", "PSO"}, {"VIA", "VIIA"}};

// Exact, case-sensitive comparison, so words must already be upper case; -1 when there is no
// match.
template <size_t N>
int IndexIn(const char* const (&list)[N], const char* word) {
  for (size_t i = 0; i < N; ++i)
    if (strcmp(list[i], word) == 0) return int(i);
  return -1;
}

// Every target must hold kTokenBytes, as the function sees only a pointer and cannot check the
// room.
void CopyWord(char* word, const char* text) {
  snprintf(word, cAddressLineParser::kTokenBytes, "%s", text);
}

}  // namespace

// Needs the complete full word; anything else, including a word already abbreviated, is left
// unchanged.
void cAddressLineParser::AbbreviateUnitWord(char* word) const {
  for (const UnitWordRow& row : kUnitWordRows)
    if (strcmp(row.fullWord, word) == 0) {
      CopyWord(word, row.abbreviation);
      return;
    }
}

bool cAddressLineParser::IsDirectional(const char* word) const {
  if (IndexIn(kDirectionalAbbreviations, word) >= 0 || IndexIn(kDirectionalWords, word) >= 0) return true;
  return m_bSpanishMode && IndexIn(kSpanishDirectionals, word) >= 0;
}

void cAddressLineParser::AbbreviateDirectional(char* word) {
  // These Spanish words are kept as they are, but they are remembered so that ExpandDirectional
  // can answer in the same language.
  if (!strcmp(word, "NORTE") || !strcmp(word, "SUR") || !strcmp(word, "ESTE") || !strcmp(word, "OESTE")) {
    m_bSpanishDirectional = 1;
    return;
  }
  int i = IndexIn(kDirectionalWords, word);
  if (i >= 0)
    CopyWord(word, kDirectionalAbbreviations[i]);
  else if (!strcmp(word, "NO"))
    CopyWord(word, "N");
  else if (!strcmp(word, "SO"))
    CopyWord(word, "S");
}

void cAddressLineParser::ExpandDirectional(char* word) const {
  int i = IndexIn(kDirectionalAbbreviations, word);
  if (i < 0) return;
  CopyWord(word, kDirectionalWords[i]);
  // Once a Spanish direction has been seen, "N" is spelled out as NORTE and not NORTH. The result
  // therefore depends on which tokens AbbreviateDirectional has handled before.
  if (m_bSpanishDirectional) {
    if (word[0] == 'N') CopyWord(word, "NORTE");
    else if (word[0] == 'S') CopyWord(word, "SUR");
  }
}

bool cAddressLineParser::AbbreviateSpanishStreetType(char* word) {
  // One Spanish type per line: in "CALLE VIA" the second word is refused here and can become the
  // name. Reset clears the flag, as does FindStreetStart when it turns the type back into a name.
  if (m_bSpanishStreetType) return false;
  for (const SpanishTypeRow& row : kSpanishStreetTypes)
    if (strcmp(row.longForm, word) == 0) {
      CopyWord(word, row.shortForm);
      m_bSpanishStreetType = 1;
      return true;
    }
  return false;
}

bool ExpandSpanishStreetType(char* word) {
  for (const SpanishTypeRow& row : kSpanishSpellings)
    if (strcmp(row.shortForm, word) == 0) {
      CopyWord(word, row.longForm);
      return true;
    }
  return false;
}

// The reverse of the usual test: the word must be the beginning of a table entry, as "APAR" is of
// APARTMENT. One letter would fit far too many entries and is refused.
bool cAddressLineParser::IsUnitWordPrefix(const char* word) const {
  size_t n = strlen(word);
  if (n < 2) return false;
  for (const char* prefix : kUnitWordPrefixes)
    if (strncmp(prefix, word, n) == 0) return true;
  return false;
}

// Compares beginnings without regard to case and does not check that the unit word ends there. The
// floor words are also accepted at the end, so "5TH FLOOR" counts. Null, empty text and text
// containing "PO BOX" give false.
bool StartsWithUnitDesignator(const char* text) {
  if (!text || !*text || strstr(text, "PO BOX")) return false;
  for (const char* prefix : kUnitWordPrefixes)
    if (strncasecmp(text, prefix, strlen(prefix)) == 0) return true;
  if (strncasecmp(text, "PMB", 3) == 0) return true;
  size_t n = strlen(text);
  for (const char* ending : {"FL", "FLR", "FLOOR"}) {
    size_t e = strlen(ending);
    if (n >= e && strcasecmp(text + n - e, ending) == 0) return true;
  }
  return false;
}

bool cAddressLineParser::SplitTrailingDirectional(char* word, char* directional) const {
  int n = int(strlen(word));
  // Tries the longest ending first, so "MAINNE" is cut into "MAIN" and "NE", not "MAINN" and "E".
  // Endings have at most six characters, and starting at 1 or later leaves at least one letter in
  // the word.
  for (int at = n <= 7 ? 1 : n - 6; at < n; ++at)
    if (IsDirectional(word + at)) {
      snprintf(directional, kTokenBytes, "%s", word + at);
      word[at] = '\0';
      return true;
    }
  return false;
}

// Spells out directions and suffixes word by word, using a temporary parser for its word tables.
// The result is built in a separate buffer because p still reads from text, which is overwritten
// at the end and cut to size.
void StandardizeStreetWords(char* text, int size) {
  cAddressLineParser words(false);
  char result[cAddressLineParser::kTokenBytes] = "";
  int position = 0;
  const char* p = text;
  while (*p) {
    while (*p == ' ') ++p;
    size_t length = strcspn(p, " ");
    if (!length) break;
    char word[cAddressLineParser::kTokenBytes];
    snprintf(word, sizeof word, "%.*s", int(std::min<size_t>(length, cAddressLineParser::kTokenLimit)), p);
    p += length;
    words.ExpandDirectional(word);
    words.SpellOutSuffix(word);
    int wordLength = int(strlen(word)) + (position ? 1 : 0);
    // The word that would reach the limit ends the loop, so it and all words behind it are left
    // out. This also keeps position inside the buffer for the next write.
    if (position + wordLength >= cAddressLineParser::kTokenLimit) break;
    position += snprintf(result + position, sizeof result - position, "%s%s", position ? " " : "", word);
  }
  snprintf(text, size, "%s", result);
}

