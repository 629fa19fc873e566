// cScoringWords (see cNameScoringWords.h).
#include "cNameScoringWords.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "NamePhrase.h"
#include "NameRow.h"
#include "NameText.h"
#include "StackBuffer.h"

namespace namecomp {

namespace {

const double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A column's text read as a number in place: plain digits with one period at most between
// blanks, the common form of the frequency and ratio columns. False (and nothing read) for any
// other text, which is then read from the column's trimmed range. *empty tells a column of
// blanks alone.
inline __attribute__((always_inline)) bool plainColumnNumber(const char* c, size_t width, int64_t* digits,
                                                             int* decimals, bool* empty) {
  const char* const end = c + width;
  // Numbers stand right-aligned in their columns: the blanks before them go eight at a time.
  constexpr uint64_t kBlanks = 0x2020202020202020ull;
  for (uint64_t chunk; end - c >= 8 && (std::memcpy(&chunk, c, 8), chunk == kBlanks);) c += 8;
  while (c < end && *c == ' ') ++c;
  int64_t value = 0;
  const char* start = c;
  while (c < end && unsigned(*c - '0') < 10) value = value * 10 + (*c++ - '0');
  int count = int(c - start), after = -1;
  if (c < end && *c == '.') {
    const char* fraction = ++c;
    while (c < end && unsigned(*c - '0') < 10) value = value * 10 + (*c++ - '0');
    after = int(c - fraction);
    count += after;
  }
  if (count > 15) return false;
  while (c < end && *c == ' ') ++c;
  if (c < end && *c) return false;  // more text after a blank, or not a number
  *empty = count == 0 && after < 0;
  if (!count && !*empty) return false;  // a lone period
  *digits = value;
  *decimals = after < 0 ? 0 : after;
  return true;
}

}  // namespace

void cScoringWords::PushElsewhere(Word* word) {
  if (m_count == kInlineWords) {
    m_longItems.assign(m_shortItems, m_shortItems + kInlineWords);
    m_items = nullptr;
  }
  m_longItems.push_back(word);
  m_items = m_longItems.data();
  ++m_count;
}

void cScoringWords::MakeElsewhere(const char* text, size_t length, bool copy) {
  if (copy && length > sizeof(Word::own)) {
    m_spills.emplace_back(new char[length]);
    std::memcpy(m_spills.back().get(), text, length);
    text = m_spills.back().get();
    copy = false;
  }
  Word* word;
  if (m_inlineUsed < kInlineWords) {
    word = new (reinterpret_cast<Word*>(m_inline) + m_inlineUsed) Word(text, length);
    ++m_inlineUsed;
  } else {
    m_more.push_back(std::make_unique<Word>(text, length));
    word = m_more.back().get();
  }
  if (copy && length) {
    std::memcpy(word->own, text, length);
    word->data = word->key = word->own;
  }
  SettleSmallTables(*word);
  Push(word);
}


bool cScoringWords::RatioColumn(cNameWordTables& tables, int which, int32_t row, double* value) {
  return ReadRatioColumn(tables, which, row, value);
}

inline __attribute__((always_inline)) bool cScoringWords::ReadRatioColumn(cNameWordTables& tables, int which,
                                                                          int32_t row, double* value) {
  const cLookup& table = which ? tables.LastName() : tables.FirstName();
  const cNameWordTables::ScoringColumn& column =
      tables.ScoringColumnOf(which ? cNameWordTables::kLastRatio : cNameWordTables::kFirstRatio);
  // Most columns hold plain digits and are read where they stand.
  int64_t digits;
  int decimals;
  bool empty;
  if (plainColumnNumber(reinterpret_cast<const char*>(table.GetRow(row)) + column.offset, column.width, &digits,
                        &decimals, &empty)) {
    if (!empty) *value = double(digits) / kPowers[decimals];
    return !empty;
  }
  TextRange text = cColumn(table, which ? 5 : 6).RangeOfRow(table, row);
  if (text.length) *value = ReadDecimal(text.text, text.length);
  return text.length != 0;
}

size_t cScoringWords::FindFacts(Word& word) {
  size_t e = m_tables.FindFactsEntry(word.key, word.size);
  word.facts = int32_t(e);
  return e;
}

void cScoringWords::Ask(Word& word, int bit) {
  word.asked = uint8_t(word.asked | bit);
  // What the tables' entry knows of the word comes along: the other tables it was asked of
  // already, and the word's rows in the two big tables for the frequency and ratio columns.
  size_t entry = word.facts >= 0 ? size_t(word.facts) : FindFacts(word);
  m_tables.SetLastFacts(entry);
  cNameWordTables::WordFacts& facts = m_tables.Facts(entry);
  if (!(facts.asked & bit)) {
    // As the tables' Ask.
    cNameLookup& table = m_tables.TableOf(bit);
    facts.asked = uint8_t(facts.asked | bit);
    if (table.Find(word.key, word.size)) {  // the entry's text
      facts.found = uint8_t(facts.found | bit);
      facts.rows[__builtin_ctz(unsigned(bit))] = table.GetCurrentRow();
    }
  }
  word.asked = uint8_t(word.asked | facts.asked);
  word.found = uint8_t(word.found | facts.found);
  // Read only where found (an entry's rows start as zeros).
  word.rows[0] = facts.rows[__builtin_ctz(unsigned(kInFirst))];
  word.rows[1] = facts.rows[__builtin_ctz(unsigned(kInLast))];
}

int cScoringWords::LongestPhrase(int bit, size_t i) {
  cNameLookup& table = bit == kInSuffix ? m_tables.Suffix() : m_tables.Prefix();
  // The word alone is asked through In, which keeps its answer; PhraseAt has read the word's
  // first character in the table's key beginnings.
  return PhraseAtBegunWord(
      table, m_count, i, [&](size_t n) { return std::make_pair(m_items[n]->data, m_items[n]->size); },
      [&](size_t n) { return In(n, bit); });
}

void cScoringWords::ReadRatio(size_t i) {
  Word& word = *m_items[i];
  {
    // The given-name table's ratio column, else the surname table's; a word in one table only
    // and without a ratio there is all given name or all surname.
    bool first = In(i, kInFirst), last = In(i, kInLast);
    bool read = (first && ReadRatioColumn(m_tables, 0, word.rows[0], &word.ratio)) ||
                (last && ReadRatioColumn(m_tables, 1, word.rows[1], &word.ratio));
    if (!read && first != last) {
      word.ratio = first ? 0.0 : 9999.99;
      read = true;
    }
    word.ratioKnown = read ? kRatioRead : kRatioMissing;
  }
}

long cScoringWords::ReadFrequency(size_t i, int bit) {
  bool first = bit == kInFirst;
  const cLookup& table = first ? m_tables.FirstName() : m_tables.LastName();
  int32_t row = m_items[i]->rows[first ? 0 : 1];
  int n = first ? 4 : 2;
  int64_t digits;
  int decimals;
  bool empty;
  size_t width;
  const char* start = ColumnStart(table, first ? cNameWordTables::kFirstFrequency : cNameWordTables::kLastFrequency, row, &width);
  // An empty column reads as 0 too.
  if (plainColumnNumber(start, width, &digits, &decimals, &empty) && !decimals) return long(digits);
  TextRange text = cColumn(table, n).RangeOfRow(table, row);
  return ReadInteger(text.text, text.length);
}

}  // namespace namecomp
