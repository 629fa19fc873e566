// The address-line parser's word tables: suffix rows by letter group, unit words, directionals,
// Spanish street types, and the extra suffix spellings of "duZari.sfx".
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "LocateDataFile.h"
#include "SuffixRows.h"
#include "AddressTokens.h"
#include "cAddressLineParser.h"

namespace address_tokens {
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

const char* const kDirectionalAbbreviations[] = {"E", "N", "NE", "NW", "S", "SE", "SW", "W"};
const char* const kDirectionalWords[] = {"EAST",  "NORTH",     "NORTHEAST", "NORTHWEST",
                                         "SOUTH", "SOUTHEAST", "SOUTHWEST", "WEST"};
const char* const kSpanishDirectionals[] = {"ESTE", "NORTE", "NORESTE", "NOROESTE",
                                            "SUR",  "SURESTE", "SUROESTE", "OESTE"};

struct SpanishTypeRow {
  const char* longForm;
  const char* shortForm;
};
const SpanishTypeRow kSpanishStreetTypes[] = {{"AVENIDA", "AVDA"}, {"CALLE", "CLLE"}, {"CLL", "CLLE"},
                                              {"C/", "CLLE"},      {"C.", "CLLE"},    {"CAMINO", "CMNO"},
                                              {"PASEO", "PSO"},    {"VIA", "VIIA"}};
const SpanishTypeRow kSpanishSpellings[] = {
    {"AVENIDA", "AVDA"}, {"CALLE", "CLLE"}, {"CAMINO", "CMNO"}, {"PASEO", "PSO"}, {"VIA", "VIIA"}};

template <size_t N>
int IndexIn(const char* const (&list)[N], const char* word) {
  for (size_t i = 0; i < N; ++i)
    if (strcmp(list[i], word) == 0) return int(i);
  return -1;
}

// The letter group a word is searched in: its first letter, the CROSS words in X.
char SuffixGroup(const char* word) {
  if (strncasecmp(word, "CROSS", 5) == 0) return 'X';
  char c = char(toupper((unsigned char)word[0]));
  if (c < 'A' || c > 'X' || c == 'Q') return 0;
  return c;
}

char RowGroup(const SuffixRow& row) { return SuffixGroup(row.abbreviation); }

template <typename Visit>
const SuffixRow* FindInGroup(const char* word, Visit matches) {
  char group = SuffixGroup(word);
  if (!group) return nullptr;
  for (const SuffixRow& row : kSuffixRows)
    if (RowGroup(row) == group && matches(row)) return &row;
  return nullptr;
}

void CopyWord(char* word, const char* text) {
  snprintf(word, cAddressLineParser::kTokenBytes, "%s", text);
}

}  // namespace

bool cAddressLineParser::FindSuffixCode(const char* word, int32_t& code) const {
  const SuffixRow* row = FindInGroup(word, [word](const SuffixRow& r) {
    return strcasecmp(r.abbreviation, word) == 0 || strcasecmp(r.fullSpelling, word) == 0;
  });
  if (!row) return false;
  code = row->code;
  return true;
}

bool cAddressLineParser::IsStreetSuffix(const char* word) const {
  int32_t code;
  if (FindSuffixCode(word, code)) return true;
  const SuffixFileEntry* end = m_suffixFile + m_nSuffixFileCount;
  const SuffixFileEntry* at = std::lower_bound(m_suffixFile, end, word, [](const SuffixFileEntry& e, const char* w) {
    return strcasecmp(e.spelling, w) < 0;
  });
  return at != end && strcasecmp(at->spelling, word) == 0;
}

bool cAddressLineParser::FindSuffixAbbreviationByCode(char* word, int32_t code) const {
  // Searched over all rows: a file spelling need not share its row's first letter (CRSSNG).
  for (const SuffixRow& row : kSuffixRows)
    if (row.code == code) {
      CopyWord(word, row.abbreviation);
      return true;
    }
  return false;
}

void cAddressLineParser::StandardizeSuffix(char* word) const {
  if (!SuffixGroup(word) || m_bSpanishStreetType) return;
  if (FindInGroup(word, [word](const SuffixRow& r) { return strcmp(r.abbreviation, word) == 0; })) return;
  if (const SuffixRow* row =
          FindInGroup(word, [word](const SuffixRow& r) { return strcmp(r.fullSpelling, word) == 0; })) {
    CopyWord(word, row->abbreviation);
    return;
  }
  for (int i = 0; i < m_nSuffixFileCount; ++i) {
    int order = strcasecmp(m_suffixFile[i].spelling, word);
    if (order == 0) {
      FindSuffixAbbreviationByCode(word, m_suffixFile[i].code);
      return;
    }
    if (order > 0) return;
  }
}

void cAddressLineParser::AbbreviateSuffixWord(char* word) const {
  if (const SuffixRow* row = FindInGroup(word, [word](const SuffixRow& r) { return strcmp(r.fullSpelling, word) == 0; }))
    CopyWord(word, row->abbreviation);
}

void cAddressLineParser::SpellOutSuffix(char* word) const {
  if (const SuffixRow* row = FindInGroup(word, [word](const SuffixRow& r) { return strcmp(r.abbreviation, word) == 0; }))
    CopyWord(word, row->fullSpelling);
}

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
  if (m_bSpanishDirectional) {
    if (word[0] == 'N') CopyWord(word, "NORTE");
    else if (word[0] == 'S') CopyWord(word, "SUR");
  }
}

bool cAddressLineParser::AbbreviateSpanishStreetType(char* word) {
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

bool cAddressLineParser::IsUnitWordPrefix(const char* word) const {
  size_t n = strlen(word);
  if (n < 2) return false;
  for (const char* prefix : kUnitWordPrefixes)
    if (strncmp(prefix, word, n) == 0) return true;
  return false;
}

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
  for (int at = n <= 7 ? 1 : n - 6; at < n; ++at)
    if (IsDirectional(word + at)) {
      snprintf(directional, kTokenBytes, "%s", word + at);
      word[at] = '\0';
      return true;
    }
  return false;
}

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
    if (position + wordLength >= cAddressLineParser::kTokenLimit) break;
    position += snprintf(result + position, sizeof result - position, "%s%s", position ? " " : "", word);
  }
  snprintf(text, size, "%s", result);
}

// One row of the suffix file: blanks and tabs removed, comments and sections skipped. False at
// the end of the file (or on a read error, which sets *error).
bool cAddressLineParser::ReadSuffixLine(FILE* file, char* key, char* value, bool* error) {
  char line[kLineLimit + 2];
  for (;;) {
    if (!fgets(line, sizeof line, file)) {
      *error = ferror(file) != 0;
      return false;
    }
    size_t length = strlen(line);
    bool tooLong = length > 0 && line[length - 1] != '\n' && !feof(file);
    if (tooLong) {
      // A line over the limit is skipped whole, never cut into another spelling.
      int c;
      while ((c = fgetc(file)) != EOF && c != '\n') {
      }
      continue;
    }
    char* out = line;
    for (char* in = line; *in; ++in)
      if (*in != ' ' && *in != '\t' && *in != '\r' && *in != '\n') *out++ = *in;
    *out = '\0';
    if (char* comment = strchr(line, ';')) *comment = '\0';
    if (!line[0] || line[0] == '[') continue;
    char* equals = strchr(line, '=');
    if (!equals) continue;
    *equals = '\0';
    if (strlen(line) >= kSuffixSpellingBytes || strlen(equals + 1) >= kSuffixSpellingBytes) continue;
    for (char* c = line; *c; ++c) *c = char(toupper((unsigned char)*c));
    for (char* c = equals + 1; *c; ++c) *c = char(toupper((unsigned char)*c));
    strcpy(key, line);
    strcpy(value, equals + 1);
    return true;
  }
}

bool cAddressLineParser::LoadSuffixFile() {
  FILE* file = nullptr;
  if (!m_dataFolder.IsEmpty()) {
    proclib::cString path = proclib::cString::ConcatText(m_dataFolder, "/duZari.sfx");
    file = fopen(path, "rb");
  }
  if (!file) {
    char* found = proclib::LocateDataFile("VK_SEARCH_PATH;PATH", "duZari.sfx");
    if (found) {
      file = fopen(found, "rb");
      free(found);
    }
  }
  if (!file) return false;
  m_nSuffixFileCount = 0;
  char key[kSuffixSpellingBytes], value[kSuffixSpellingBytes];
  bool error = false;
  while (m_nSuffixFileCount < kMaxSuffixEntries && ReadSuffixLine(file, key, value, &error)) {
    int32_t code;
    if (!FindSuffixCode(key, code)) continue;
    SuffixFileEntry& entry = m_suffixFile[m_nSuffixFileCount++];
    strcpy(entry.spelling, value);
    entry.code = code;
  }
  fclose(file);
  if (error) {
    m_nSuffixFileCount = 0;
    return false;
  }
  if (!m_nSuffixFileCount) return false;
  std::stable_sort(m_suffixFile, m_suffixFile + m_nSuffixFileCount,
                   [](const SuffixFileEntry& a, const SuffixFileEntry& b) { return strcasecmp(a.spelling, b.spelling) < 0; });
  return true;
}
