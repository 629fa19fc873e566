// cStreetSuffixTable: the street suffixes (see cStreetSuffixTable.h).
#include "cStreetSuffixTable.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "LocateDataFile.h"
#include "SuffixRows.h"
#include "cString.h"

namespace {

// The letter group a word is searched in: its first letter, the CROSS words in X.
char SuffixGroup(const char* word) {
  // CROSSING thus shares a group with an abbreviation that begins with X, such as XING. CRSSNG
  // fails the five-letter test and stays in C.
  if (strncasecmp(word, "CROSS", 5) == 0) return 'X';
  char c = char(toupper((unsigned char)word[0]));
  // An empty word, a digit, Q, Y and Z give 0, which the row searches take as no match.
  if (c < 'A' || c > 'X' || c == 'Q') return 0;
  return c;
}

// The abbreviation alone decides a row's group, so a full spelling is found only if it falls in
// the same group as its abbreviation.
char RowGroup(const SuffixRow& row) { return SuffixGroup(row.abbreviation); }

// Returns the first matching row in table order, so the order of kSuffixRows decides between rows
// that both match.
template <typename Visit>
const SuffixRow* FindInGroup(const char* word, Visit matches) {
  char group = SuffixGroup(word);
  if (!group) return nullptr;
  for (const SuffixRow& row : kSuffixRows)
    if (RowGroup(row) == group && matches(row)) return &row;
  return nullptr;
}

// Writes up to kWordBytes bytes whatever the length of the old word, so callers must pass a buffer
// of that size.
void CopyWord(char* word, const char* text) { snprintf(word, cStreetSuffixTable::kWordBytes, "%s", text); }

}  // namespace

cStreetSuffixTable::cStreetSuffixTable() : m_suffixFile(), m_nSuffixFileCount(0) {}

// Ignores case and takes either spelling of a row; code is left unset when the result is false.
bool cStreetSuffixTable::FindSuffixCode(const char* word, int32_t& code) const {
  const SuffixRow* row = FindInGroup(word, [word](const SuffixRow& r) {
    return strcasecmp(r.abbreviation, word) == 0 || strcasecmp(r.fullSpelling, word) == 0;
  });
  if (!row) return false;
  code = row->code;
  return true;
}

bool cStreetSuffixTable::IsStreetSuffix(const char* word) const {
  int32_t code;
  if (FindSuffixCode(word, code)) return true;
  const SuffixFileEntry* end = m_suffixFile + m_nSuffixFileCount;
  // The binary search relies on the order LoadSuffixFile sorts into, by strcasecmp. With no
  // entries loaded, at equals end and is not read.
  const SuffixFileEntry* at = std::lower_bound(m_suffixFile, end, word, [](const SuffixFileEntry& e, const char* w) {
    return strcasecmp(e.spelling, w) < 0;
  });
  return at != end && strcasecmp(at->spelling, word) == 0;
}

bool cStreetSuffixTable::FindSuffixAbbreviationByCode(char* word, int32_t code) const {
  // Searched over all rows: a file spelling need not share its row's first letter (CRSSNG).
  for (const SuffixRow& row : kSuffixRows)
    if (row.code == code) {
      CopyWord(word, row.abbreviation);
      return true;
    }
  return false;
}

void cStreetSuffixTable::StandardizeSuffix(char* word) const {
  if (!SuffixGroup(word)) return;
  // A word that is already an abbreviation must stop here, before a full spelling or file spelling
  // could replace it. Both row tests here are case-sensitive, while the file scan below is not.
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
    // The entries are sorted, so once one sorts after the word no later one can match.
    if (order > 0) return;
  }
}

void cStreetSuffixTable::AbbreviateSuffixWord(char* word) const {
  // Only the built-in full spellings are tried; a spelling known from the suffix file stays
  // unchanged.
  if (const SuffixRow* row = FindInGroup(word, [word](const SuffixRow& r) { return strcmp(r.fullSpelling, word) == 0; }))
    CopyWord(word, row->abbreviation);
}

void cStreetSuffixTable::SpellOutSuffix(char* word) const {
  if (const SuffixRow* row = FindInGroup(word, [word](const SuffixRow& r) { return strcmp(r.abbreviation, word) == 0; }))
    CopyWord(word, row->fullSpelling);
}

// One row of the suffix file: blanks and tabs removed, comments and sections skipped. False at
// the end of the file (or on a read error, which sets *error).
bool cStreetSuffixTable::ReadSuffixLine(FILE* file, char* key, char* value, bool* error) {
  // Room for 254 characters, the newline and the terminating NUL.
  char line[kFileLineLimit + 2];
  for (;;) {
    if (!fgets(line, sizeof line, file)) {
      *error = ferror(file) != 0;
      return false;
    }
    size_t length = strlen(line);
    // A last line without a newline also lacks '\n', but there the end of the file has been
    // reached, so it is kept.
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
    // Blanks are already gone here: "AVE = Aven ; note" has become "AVE=Aven;note", is cut to
    // "AVE=Aven", and ends as key AVE and value AVEN.
    if (char* comment = strchr(line, ';')) *comment = '\0';
    if (!line[0] || line[0] == '[') continue;
    char* equals = strchr(line, '=');
    if (!equals) continue;
    *equals = '\0';
    // Both texts are limited to 15 characters so that the copies below fit the caller's buffers
    // and the entry's spelling field.
    if (strlen(line) >= kSuffixSpellingBytes || strlen(equals + 1) >= kSuffixSpellingBytes) continue;
    for (char* c = line; *c; ++c) *c = char(toupper((unsigned char)*c));
    for (char* c = equals + 1; *c; ++c) *c = char(toupper((unsigned char)*c));
    strcpy(key, line);
    strcpy(value, equals + 1);
    return true;
  }
}

bool cStreetSuffixTable::LoadSuffixFile(const char* dataFolder) {
  FILE* file = nullptr;
  if (dataFolder && *dataFolder) {
    proclib::cString path = proclib::cString::ConcatText(dataFolder, "/duZari.sfx");
    file = fopen(path, "rb");
  }
  // The search path is tried only if the folder's file could not be opened, not if that file holds
  // no usable row.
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
  // The count is tested first, so reading stops at kMaxSuffixEntries and later rows are ignored.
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
  // Uses the same comparison as the lookups, which depend on it. Being stable, it keeps equal
  // spellings in file order, so the earliest row's code wins.
  std::stable_sort(m_suffixFile, m_suffixFile + m_nSuffixFileCount,
                   [](const SuffixFileEntry& a, const SuffixFileEntry& b) { return strcasecmp(a.spelling, b.spelling) < 0; });
  return true;
}
