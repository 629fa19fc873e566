// Number words and the fraction test (see NumberWords.h).
#include "NumberWords.h"

#include <cstdio>
#include <cstring>

namespace number_words {

namespace {

const char* const kUnits[] = {"ZERO",    "ONE",     "TWO",       "THREE",    "FOUR",     "FIVE",    "SIX",
                              "SEVEN",   "EIGHT",   "NINE",      "TEN",      "ELEVEN",   "TWELVE",  "THIRTEEN",
                              "FOURTEEN", "FIFTEEN", "SIXTEEN",  "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
const char* const kUnitOrdinals[] = {"ZEROTH",     "FIRST",      "SECOND",      "THIRD",      "FOURTH",
                                     "FIFTH",      "SIXTH",      "SEVENTH",     "EIGHTH",     "NINTH",
                                     "TENTH",      "ELEVENTH",   "TWELFTH",     "THIRTEENTH", "FOURTEENTH",
                                     "FIFTEENTH",  "SIXTEENTH",  "SEVENTEENTH", "EIGHTEENTH", "NINETEENTH"};
const char* const kTens[] = {"TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINTY"};
const char* const kTensOrdinals[] = {"TWENTIETH", "THIRTIETH",  "FORTIETH",  "FIFTIETH",
                                     "SIXTIETH",  "SEVENTIETH", "EIGHTIETH", "NINTIETH"};
const char* const kTensBeforeOrdinals[] = {"TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

const char* suffixByRule(int value) {
  if (value == 0 || value == 100 || value == 1000) return "TH";
  int lastTwo = value % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return "TH";
  switch (value % 10) {
    case 1: return "ST";
    case 2: return "ND";
    case 3: return "RD";
    default: return "TH";
  }
}

struct Tables {
  NumberWord cardinals[kTableSize];
  NumberWord ordinals[kTableSize];
  // Per table, its rows by first letter, each letter's rows in table order: rows
  // byLetter[start[c]] to byLetter[start[c + 1] - 1] begin with c.
  struct LetterIndex {
    int start[257];
    int byLetter[kTableSize];
    int lengths[kTableSize];

    void build(const NumberWord* table) {
      int count[256] = {};
      for (int i = 0; i < kTableSize; ++i) {
        lengths[i] = int(std::strlen(table[i].word));
        ++count[(unsigned char)table[i].word[0]];
      }
      start[0] = 0;
      for (int c = 0; c < 256; ++c) start[c + 1] = start[c] + count[c];
      int next[256];
      for (int c = 0; c < 256; ++c) next[c] = start[c];
      for (int i = 0; i < kTableSize; ++i) byLetter[next[(unsigned char)table[i].word[0]]++] = i;
    }
  };
  LetterIndex cardinalIndex, ordinalIndex;

  static void put(NumberWord* table, int& count, const char* word, const char* tail, int value) {
    NumberWord& row = table[count++];
    std::snprintf(row.word, sizeof row.word, "%s%s", word, tail);
    row.value = value;
    std::snprintf(row.suffix, sizeof row.suffix, "%s", suffixByRule(value));
  }

  Tables() {
    int c = 0, o = 0;
    for (int i = 0; i < 20; ++i) {
      put(cardinals, c, kUnits[i], "", i);
      put(ordinals, o, kUnitOrdinals[i], "", i);
    }
    for (int t = 0; t < 8; ++t) {
      int tens = 20 + 10 * t;
      put(cardinals, c, kTens[t], "", tens);
      put(ordinals, o, kTensOrdinals[t], "", tens);
      for (int u = 1; u <= 9; ++u) {
        put(cardinals, c, kTens[t], kUnits[u], tens + u);
        put(ordinals, o, kTensBeforeOrdinals[t], kUnitOrdinals[u], tens + u);
      }
    }
    put(cardinals, c, "HUNDRED", "", 100);
    put(cardinals, c, "THOUSAND", "", 1000);
    put(ordinals, o, "HUNDREDTH", "", 100);
    put(ordinals, o, "THOUSANDTH", "", 1000);
    cardinalIndex.build(cardinals);
    ordinalIndex.build(ordinals);
  }
};

const Tables& tables() {
  static const Tables built;
  return built;
}

const NumberWord* findWord(const NumberWord* table, const char* word, int length) {
  if (!word || length <= 0 || length >= int(sizeof table->word)) return nullptr;
  const Tables& built = tables();
  const Tables::LetterIndex& index = table == built.cardinals ? built.cardinalIndex : built.ordinalIndex;
  // Every word of a line is looked up: only the rows of its first letter are compared, in table
  // order, so the first row that matches is found as by a scan of the whole table.
  unsigned char letter = (unsigned char)word[0];
  for (int k = index.start[letter]; k < index.start[letter + 1]; ++k) {
    int i = index.byLetter[k];
    if (index.lengths[i] == length && std::memcmp(table[i].word, word, size_t(length)) == 0) return &table[i];
  }
  return nullptr;
}

const NumberWord* findValue(const NumberWord* table, int value) {
  for (int i = 0; i < kTableSize; ++i)
    if (table[i].value == value) return &table[i];
  return nullptr;
}

}  // namespace

const NumberWord* CardinalTable() { return tables().cardinals; }
const NumberWord* OrdinalTable() { return tables().ordinals; }
const NumberWord* FindCardinal(const char* word, int length) { return findWord(CardinalTable(), word, length); }
const NumberWord* FindOrdinal(const char* word, int length) { return findWord(OrdinalTable(), word, length); }
const NumberWord* CardinalOfValue(int value) { return findValue(CardinalTable(), value); }
const NumberWord* OrdinalOfValue(int value) { return findValue(OrdinalTable(), value); }

const char* OrdinalSuffix(int value) {
  const NumberWord* row = CardinalOfValue(value);
  return row ? row->suffix : suffixByRule(value < 0 ? -value : value);
}

}  // namespace number_words

bool IsFraction(const char* text) {
  if (!text || !*text) return false;
  const char* slash = std::strchr(text, '/');
  if (!slash) return false;
  for (const char* p = text; p < slash; ++p)
    if (*p < '1' || *p > '8') return false;
  if (slash[1] < '1' || slash[1] > '8') return false;
  if (std::strchr(slash + 1, '/')) return false;
  return text[std::strlen(text) - 1] != '/';
}
