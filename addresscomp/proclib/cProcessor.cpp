// cProcessor (see cProcessor.h).
#include "cProcessor.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "StrFunctions.h"
#include "TextTrim.h"
#include "cCharTables.h"
#include "cLookup.h"

namespace proclib {

// The period and the apostrophe are not in the set, so "ST." and "O'BRIEN" reach the table
// searches and MixedCase intact.
const char cProcessor::kDefaultSeparators[] = "!@#$%^&*(),-_=+:;<>/\\ ";

namespace {

static_assert(sizeof cProcessor::kDefaultSeparators == 22 + 1, "the built-in separator set has 22 characters");

// The words MixedCase writes in lower case in mode 0 (never as the first word).
const char* const kSmallWords[] = {"A", "AN", "AND", "BY", "FOR", "IN", "OF", "ON", "OR", "THE", "WITH"};
const char* const kOrdinalEndings[] = {"ST", "ND", "RD", "TH"};

// A copy of a text that the operations take apart, and the text they rebuild, both held within
// the work size; a word that would not fit any more is left out of the result.
struct WorkText {
  char text[cProcessor::kWorkSize];
  explicit WorkText(const char* source = "") {
    size_t length = strnlen(source, sizeof text - 1);
    std::memcpy(text, source, length);
    text[length] = '\0';
  }
};

struct Result {
  char text[cProcessor::kWorkSize] = "";
  size_t length = 0;

  void appendWord(const char* word) {
    size_t wordLength = std::strlen(word);
    // Empty words, which come from runs of blanks, are dropped here, and that is how the rebuilt
    // text gets single blanks. After a word that does not fit, a shorter one later may still be
    // added.
    if (!wordLength || length + 1 + wordLength >= sizeof text) return;
    StrAppendWord(text, word);
    length = std::strlen(text);
  }
  void copyTo(char* target) const { std::memcpy(target, text, length + 1); }
};

// The value of a column of the table's current row without its blank padding.
struct ColumnValue {
  // Holds a copy, so the value survives a later search that moves the table's current row. A
  // column that does not exist has width 0 and gives an empty string.
  std::vector<char> text;
  ColumnValue(const cLookup& table, int column) : text(size_t(table.GetColumnWidth(column)) + 1, '\0') {
    table.GetColumn(column, text.data());
    TrimRight(text.data());
  }
  const char* c_str() const { return text.data(); }
};

bool isOrdinalEnding(const cCharTables& tables, const char* rest) {
  for (const char* ending : kOrdinalEndings)
    if (tables.Compare(rest, ending) == 0) return true;
  return false;
}

bool isSmallWord(const cCharTables& tables, const char* word) {
  for (const char* small : kSmallWords)
    if (tables.Compare(word, small) == 0) return true;
  return false;
}

bool isMixedCaseSeparator(char c) { return c == ' ' || c == ',' || c == '.'; }

}  // namespace

cProcessor::cProcessor() : m_pCharTables(nullptr), m_pszSeparators(kDefaultSeparators) {}

cProcessor::~cProcessor() = default;

void cProcessor::SetCharTables(cCharTables* tables) { m_pCharTables = tables; }

// Works in place: out never gets ahead of in, because characters are only dropped. With the
// default set ", A--B " first becomes blanks around and between the letters and then "A B".
void cProcessor::Normalize(char* text, const char* separators) {
  StrReplaceChars(text, separators ? separators : m_pszSeparators, ' ');
  char* out = text;
  for (const char* in = text; *in; ++in) {
    if (*in == ' ' && (out == text || out[-1] == ' ')) continue;
    *out++ = *in;
  }
  // The loop lets at most one blank through in a row, so one step back is enough.
  if (out > text && out[-1] == ' ') --out;
  *out = '\0';
}

void cProcessor::Singularize(char* text) {
  WorkText work(text);
  Result result;
  char* context = nullptr;
  for (char* word = StrNextToken(work.text, ' ', &context); word; word = StrNextToken(nullptr, ' ', &context)) {
    size_t length = std::strlen(word);
    if (length > 3 && StrCompareNoCase(word + length - 3, "IES") == 0) {
      // CITIES has length 6, so "IES" starts at index 3 and the result is CITY. The replacement is
      // shorter, so it fits in place.
      std::strcpy(word + length - 3, "Y");
    } else if (length > 3 && std::strchr("HSXZ", word[length - 3]) && StrCompareNoCase(word + length - 2, "ES") == 0) {
      // In BOXES the character at length - 3 is X, so ES goes and BOX remains.
      word[length - 2] = '\0';
    } else if (length > 1 && word[length - 1] == 'S') {
      // Takes a capital S only, and the length test keeps a word that is just "S" from becoming
      // empty.
      word[length - 1] = '\0';
    }
    result.appendWord(word);
  }
  result.copyTo(text);
}

bool cProcessor::ReplaceWords(char* text, cLookup* table, bool onlyFirst, int column, bool allowEmpty) {
  if (!table) return false;
  WorkText work(text);
  Result result;
  bool replaced = false;
  char* context = nullptr;
  for (char* word = StrNextToken(work.text, ' ', &context); word; word = StrNextToken(nullptr, ' ', &context)) {
    // Once onlyFirst is satisfied no further search is made, so the table's current row stays on
    // the row of the replaced word.
    if (*word && !(onlyFirst && replaced) && table->Find(word)) {
      replaced = true;
      ColumnValue value(*table, column);
      if (*value.c_str())
        result.appendWord(value.c_str());
      else if (!allowEmpty)
        result.appendWord(word);
      continue;
    }
    result.appendWord(word);
  }
  result.copyTo(text);
  return replaced;
}

bool cProcessor::ReplaceString(char* text, const char* find, const char* replacement) {
  if (!find || !*find) return false;
  if (!replacement) replacement = "";
  size_t findLength = std::strlen(find);
  size_t replacementLength = std::strlen(replacement);
  // Searching again from the beginning would find the inserted text again and never end.
  bool containsFind = StrFindNoCase(replacement, find) != nullptr;
  bool replaced = false;
  size_t length = std::strlen(text);
  char* searchFrom = text;
  while (char* found = StrFindNoCase(searchFrom, find)) {
    // Replacements already made stay in the text, and the return value still reports them.
    if (length - findLength + replacementLength >= size_t(kWorkSize)) break;  // the result would not fit
    // The tail moves with its NUL before the replacement is written, since a longer replacement
    // would otherwise overwrite it. The two ranges may overlap, hence memmove.
    std::memmove(found + replacementLength, found + findLength, std::strlen(found + findLength) + 1);
    std::memcpy(found, replacement, replacementLength);
    length = length - findLength + replacementLength;
    replaced = true;
    // Restarting at the beginning also catches matches that a replacement creates: removing "AB"
    // from "AABB" leaves "AB", which is then removed too.
    searchFrom = containsFind ? found + replacementLength : text;
  }
  return replaced;
}

// With the key "NORTH EAST" in the table, "NORTH EAST ROAD" is tried whole, then as "NORTH EAST",
// which is found. The position moves on by 10 characters and the search resumes at ROAD.
bool cProcessor::ReplacePhrases(char* text, cLookup* table, bool onlyFirst, int column) {
  if (!table) return false;
  WorkText work(text);
  Result result;
  bool replaced = false;
  const char* position = work.text;
  while (*position) {
    while (*position == ' ') ++position;
    if (!*position) break;
    // The longest run of words from here that the table holds: cut words off the end.
    WorkText candidate(position);
    bool found = table->Find(candidate.text);
    while (!found) {
      char* lastBlank = std::strrchr(candidate.text, ' ');
      if (!lastBlank) break;
      *lastBlank = '\0';
      found = table->Find(candidate.text);
    }
    // The candidate is an unchanged piece of the text starting at position, so its length after
    // cutting is exactly the distance to advance, whether or not it was found.
    position += std::strlen(candidate.text);
    if (!found) {
      result.appendWord(candidate.text);
      continue;
    }
    replaced = true;
    // An empty column value removes the phrase, because appendWord ignores empty words.
    result.appendWord(ColumnValue(*table, column).c_str());
    if (onlyFirst) {
      result.appendWord(position);  // the rest as one piece, its leading blank included
      break;
    }
  }
  result.copyTo(text);
  return replaced;
}

bool cProcessor::MatchPhrase(const char* text, cLookup* table, int* wordsOut) {
  if (!table) return false;
  WorkText candidate(text);
  if (char* firstBlank = std::strchr(candidate.text, ' ')) {
    WorkText firstWord(candidate.text);
    firstWord.text[firstBlank - candidate.text] = '\0';
    // A cheap rejection before the longer loop. It proves nothing by itself, since NOR also starts
    // the key NORTH; Find below decides on whole keys. It can move the current row even when the
    // result is false.
    if (!table->FindPrefix(firstWord.text)) return false;
  }
  // Words are cut off the end until a key matches, so the longest key at the start of the text
  // wins.
  while (!table->Find(candidate.text)) {
    char* lastBlank = std::strrchr(candidate.text, ' ');
    if (!lastBlank) return false;
    *lastBlank = '\0';
  }
  if (wordsOut) *wordsOut = StrCountWords(candidate.text);
  return true;
}

bool cProcessor::RemoveWords(char* text, cLookup* table, bool onlyFirst) {
  if (!table) return false;
  WorkText work(text);
  Result result;
  bool removed = false;
  char* context = nullptr;
  for (char* word = StrNextToken(work.text, ' ', &context); word; word = StrNextToken(nullptr, ' ', &context)) {
    // As in ReplaceWords, searching stops after the first hit with onlyFirst, and the remaining
    // words are copied as they are.
    if (*word && !(onlyFirst && removed) && table->Find(word)) {
      removed = true;
      continue;
    }
    result.appendWord(word);
  }
  result.copyTo(text);
  return removed;
}

// Reads from a copy and writes over the caller's text character for character, so the length never
// changes.
void cProcessor::MixedCase(char* text, int mode) {
  if (!m_pCharTables) return;
  WorkText work(text);
  char* out = text;
  const char* in = work.text;
  while (*in == ' ') *out++ = *in++;
  bool firstWord = true;
  while (*in) {
    if (isMixedCaseSeparator(*in)) {
      *out++ = *in++;
      continue;
    }
    int length = 0;
    while (in[length] && !isMixedCaseSeparator(in[length])) ++length;
    // "J.R." is thus handled as the two words "J." and "R.", and the R stays a capital because the
    // character before it is a period.
    if (in[length] == '.') ++length;  // a period right after a word belongs to it
    // Past the first word there is at least one character before in, and it is a separator; the
    // first word gets a NUL instead.
    char previous = firstWord ? '\0' : in[-1];
    MixedCaseWord(in, length, firstWord, previous, mode, out);
    in += length;
    out += length;
    firstWord = false;
  }
  *out = '\0';
}

// Decides letter by letter from the unchanged copy in word, so an earlier letter already written
// in lower case still counts as a capital when the next one is judged.
void cProcessor::MixedCaseWord(const char* wordStart, int length, bool firstWord, char previousBeforeWord, int mode,
                               char* out) const {
  const cCharTables& tables = *m_pCharTables;
  char word[kWorkSize];
  std::memcpy(word, wordStart, size_t(length));
  word[length] = '\0';
  auto isUpper = [&](char c) {
    unsigned char plain = tables.m_fold[static_cast<unsigned char>(c)];
    return plain >= 'A' && plain <= 'Z';
  };
  auto lower = [&](char c) { return char(tables.m_lower[static_cast<unsigned char>(c)]); };
  auto capital = [&](char c) { return char(tables.m_upper[static_cast<unsigned char>(c)]); };
  auto beginsWith = [&](const char* prefix) {
    return tables.CompareN(word, prefix, int(std::strlen(prefix))) == 0;
  };
  bool hasDigit = StrHasDigit(word);
  bool ordinal = false;

  for (int i = 0; i < length; ++i) {
    char c = word[i];
    char previous = i == 0 ? previousBeforeWord : word[i - 1];
    // The branches below only ever lower a character, so a letter that arrives in lower case is
    // never raised.
    char cased = c;
    // Only the first letter needs this test; the F of OF is lowered further down because it
    // follows a capital.
    if (i == 0 && !firstWord && mode == 0 && isSmallWord(tables, word)) {
      cased = lower(c);
    } else if (i == 2 && capital(word[0]) == 'M' && capital(word[1]) == 'C') {
      // McDONALD keeps the capital after Mc.
    } else if (i >= 2 && previous == '\'' && isUpper(c)) {
      bool keep = false;
      // i is the index of the letter after the apostrophe, so each case fits a prefix of i - 1
      // letters: DELL'ACQUA has its A at index 5 and keeps it, while IT'S reaches case 3 without a
      // listed prefix and gets a small s.
      switch (i) {
        case 2: keep = isUpper(word[0]); break;  // O'BRIEN
        case 3: keep = beginsWith("DE") || beginsWith("DI") || beginsWith("NI"); break;
        case 4: keep = beginsWith("DEL") || beginsWith("MAC") || beginsWith("NIC"); break;
        case 5: keep = beginsWith("DELL"); break;
        default: break;  // SMITH'S
      }
      if (!keep) cased = lower(c);
    } else if (isUpper(c)) {
      // In a word with a digit, capitals stay unless they belong to an ordinal ending, so 12AB is
      // left as it is.
      bool afterCapital = isUpper(previous) && (ordinal || !hasDigit);
      bool endingAfterDigit = previous >= '0' && previous <= '9' && isOrdinalEnding(tables, word + i);
      if (afterCapital || endingAfterDigit) {
        cased = lower(c);
        // Carries the ending over to its second letter: in 4TH the T follows a digit and is
        // lowered, which sets the flag, and the H is then lowered as a letter after a capital,
        // giving 4th.
        ordinal = hasDigit && isOrdinalEnding(tables, word + i);  // asked only when the word holds a digit
      }
    }
    out[i] = cased;
  }
}

}  // namespace proclib
