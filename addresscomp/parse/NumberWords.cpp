// Number words and the fraction test (see NumberWords.h).
#include "NumberWords.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace number_words {

namespace {

// The position in this list and in kUnitOrdinals is the value itself, so the order must not
// change.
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
  // The teens are tested on the last two digits before the last one decides: 112 gives "TH", while
  // 101 gives "ST" and 22 gives "ND".
  if (lastTwo >= 11 && lastTwo <= 13) return "TH";
  switch (value % 10) {
    case 1: return "ST";
    case 2: return "ND";
    case 3: return "RD";
    default: return "TH";
  }
}

// Both tables have the same row order: 0 to 19, then each ten followed by its nine compounds, then
// 100 and 1000. That makes 20 + 80 + 2 = 102 rows, which kTableSize must cover. The indexes hold
// row numbers, so they are built only after both tables are filled.
struct Tables {
  NumberWord cardinals[kTableSize];
  NumberWord ordinals[kTableSize];
  // Per table, the first row of each word in an open-addressed hash, and the first row of each
  // value: every word of a line is looked up, so a lookup costs a hash and one comparison
  // rather than a walk, and finds the row a scan of the table in order would.
  struct WordIndex {
    enum { kSlots = 256, kLastValue = 1000 };
    int16_t slots[kSlots];
    int16_t byValue[kLastValue + 1];
    int lengths[kTableSize];
    // Bit n of a first character's mask: some word of length n begins with it (words are
    // shorter than 32), so most words of a line are refused before any hash.
    uint32_t lengthsByFirst[256];

    static uint32_t hash(const char* word, int length) {
      uint32_t h = 2166136261u;
      // The cast keeps the hash the same whether char is signed or not.
      for (int i = 0; i < length; ++i) h = (h ^ (unsigned char)word[i]) * 16777619u;
      return h;
    }
    void build(const NumberWord* table) {
      static_assert(kTableSize < kSlots / 2, "the word hash stays at most half full");
      static_assert(sizeof table->word <= 32, "a word's length is a bit of its first character's mask");
      // Row 0 is a real row, so -1 marks an empty slot; find relies on it to end its probing.
      for (int16_t& slot : slots) slot = -1;
      for (int16_t& row : byValue) row = -1;
      for (uint32_t& mask : lengthsByFirst) mask = 0;
      for (int i = 0; i < kTableSize; ++i) {
        lengths[i] = int(std::strlen(table[i].word));
        lengthsByFirst[(unsigned char)table[i].word[0]] |= uint32_t(1) << lengths[i];
        if (table[i].value >= 0 && table[i].value <= kLastValue && byValue[table[i].value] < 0)
          byValue[table[i].value] = int16_t(i);
        // Looks in the index built so far: a word that an earlier row already holds is not entered
        // again, so the first row wins.
        if (find(table, table[i].word, lengths[i]) >= 0) continue;
        uint32_t slot = hash(table[i].word, lengths[i]) % kSlots;
        while (slots[slot] >= 0) slot = (slot + 1) % kSlots;
        slots[slot] = int16_t(i);
      }
    }
    int find(const NumberWord* table, const char* word, int length) const {
      // The length is tested before the shift, because shifting a 32-bit value by 32 or more is
      // undefined. Longer words go on to the hash.
      if (length < 32 && !(lengthsByFirst[(unsigned char)word[0]] & (uint32_t(1) << length))) return -1;
      // Probing ends at the first empty slot. That is sound because rows are never removed, and it
      // must end because the hash is at most half full.
      for (uint32_t slot = hash(word, length) % kSlots; slots[slot] >= 0; slot = (slot + 1) % kSlots) {
        int i = slots[slot];
        // The comparison is exact and the rows are in capitals, so a lower-case word is not found.
        // It takes length bytes, so the word needs no NUL.
        if (lengths[i] == length && std::memcmp(table[i].word, word, size_t(length)) == 0) return i;
      }
      return -1;
    }
  };
  WordIndex cardinalIndex, ordinalIndex;

  static void put(NumberWord* table, int& count, const char* word, const char* tail, int value) {
    NumberWord& row = table[count++];
    // Compounds are joined without a blank or hyphen: "TWENTY" and "ONE" give "TWENTYONE" for 21,
    // and the ordinal row gets "TWENTYFIRST".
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
  // Built on the first call and unchanged afterwards, so the row pointers handed out stay valid
  // and callers may share them.
  static const Tables built;
  return built;
}

const Tables::WordIndex& indexOf(const NumberWord* table) {
  const Tables& built = tables();
  // The table is recognised by its address, so it must be one of the two built here; a copy of the
  // cardinals would get the ordinal index.
  return table == built.cardinals ? built.cardinalIndex : built.ordinalIndex;
}

const NumberWord* findWord(const NumberWord* table, const char* word, int length) {
  // A stored word leaves room for its NUL, so a length that fills the field can match no row.
  if (!word || length <= 0 || length >= int(sizeof table->word)) return nullptr;
  int row = indexOf(table).find(table, word, length);
  return row < 0 ? nullptr : &table[row];
}

const NumberWord* findValue(const NumberWord* table, int value) {
  // Every row's value lies in 0 to 1000.
  if (value < 0 || value > Tables::WordIndex::kLastValue) return nullptr;
  // Values without a row hold -1: 99 and 100 are found, 150 gives null.
  int row = indexOf(table).byValue[value];
  return row < 0 ? nullptr : &table[row];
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
  // Values outside the table go through the rule, which expects no sign: -21 is turned into 21 and
  // gives "ST".
  return row ? row->suffix : suffixByRule(value < 0 ? -value : value);
}

}  // namespace number_words

bool IsFraction(const char* text) {
  if (!text || !*text) return false;
  const char* slash = std::strchr(text, '/');
  if (!slash) return false;
  // A blank or a 0 before the slash fails here, so "1/2" passes but "12 1/2" and "10/3" do not.
  for (const char* p = text; p < slash; ++p)
    if (*p < '1' || *p > '8') return false;
  // Only the first character after the slash is held to 1 to 8, so "3/16" passes as well.
  if (slash[1] < '1' || slash[1] > '8') return false;
  if (std::strchr(slash + 1, '/')) return false;
  return text[std::strlen(text) - 1] != '/';
}
