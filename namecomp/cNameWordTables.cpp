// cNameWordTables: opening the parse's tables, the word entries and what is learnt once of the
// tables for the character tables in use.
#include "cNameWordTables.h"

#include <algorithm>
#include <cassert>

#include "NameRow.h"
#include "NameTables.h"
#include "NameText.h"
#include "cCharTables.h"
#include "cNameScoringWords.h"

namespace namecomp {

cNameWordTables::cNameWordTables(const char* dataPath) {
  LoadNameTables(dataPath);
  m_prefix = OpenNameTable(dataPath, kPrefixTable);
  m_firstName = OpenNameTable(dataPath, kFirstNameTable);
  m_lnPrefix = OpenNameTable(dataPath, kLNPrefixTable);
  m_lastName = OpenNameTable(dataPath, kLastNameTable);
  m_suffix = OpenNameTable(dataPath, kSuffixTable);
  m_dualIndicator = OpenNameTable(dataPath, kDualIndicatorTable);
  m_bOIsLNPrefix = IsLNPrefix("O");
  m_bYIsLNPrefix = IsLNPrefix("Y");
}

void cNameWordTables::SetCharTables(cCharTables* tables) {
  m_pCharTables = tables;
  for (cLookup* table : {m_prefix.get(), m_firstName.get(), m_lnPrefix.get(), m_lastName.get(), m_suffix.get(),
                         m_dualIndicator.get()})
    table->SetKeyTables(tables);
}

cNameLookup& cNameWordTables::TableOf(int bit) {
  switch (bit) {
    case kInPrefix: return *m_prefix;
    case kInFirst: return *m_firstName;
    case kInLast: return *m_lastName;
    case kInSuffix: return *m_suffix;
    case kInLNPrefix: return *m_lnPrefix;
    default: return *m_dualIndicator;
  }
}

cNameWordTables::WordFacts& cNameWordTables::FactsOf(const char* w, size_t length, int bit) {
  // The rules ask of one word several times in a row: the word asked last is tried first. A name
  // has few words, so the others are searched in order.
  size_t e = m_nLastFacts;
  if (e >= m_nFacts || !SameWord(m_facts[e], w, length)) {
    e = FindFactsEntry(w, length);
    m_nLastFacts = e;
  }
  WordFacts& facts = m_facts[e];
  if (!(facts.asked & bit)) Ask(facts, bit);
  return facts;
}

size_t cNameWordTables::FindFactsEntry(const char* w, size_t length) {
  // Each text has one entry, so the order of the search does not matter.
  for (size_t e = 0; e < m_nFacts; ++e)
    if (SameWord(m_facts[e], w, length)) return e;
  return NewFacts(w, length);
}

size_t cNameWordTables::NewFacts(const char* w, size_t length) {
  if (m_nFacts == m_facts.size()) m_facts.emplace_back();
  WordFacts& facts = m_facts[m_nFacts];
  facts.word.Set(w, length);
  facts.asked = facts.found = 0;
  std::fill(std::begin(facts.rows), std::end(facts.rows), 0);
  facts.ratioState = kRatioUnknown;
  facts.ratio = 0.0;
  return m_nFacts++;
}

void cNameWordTables::Ask(WordFacts& facts, int bit) {
  cNameLookup& table = TableOf(bit);
  facts.asked |= uint8_t(bit);
  if (table.Find(facts.word.data(), facts.word.size())) {
    facts.found |= uint8_t(bit);
    facts.rows[__builtin_ctz(unsigned(bit))] = table.GetCurrentRow();
  }
  assert((facts.found & ~facts.asked) == 0);
}

bool cNameWordTables::Select(const std::string& w, int bit) {
  WordFacts& facts = FactsOf(w, bit);
  if (!(facts.found & bit)) return false;
  TableOf(bit).SelectRow(RowOf(facts, bit));
  return true;
}

bool cNameWordTables::IsApostropheName(const std::string& letter, const std::string& next) {
  return m_lastName->Find((letter + next).c_str()) && !ColumnOf(*m_lastName, 3).empty();
}

bool cNameWordTables::Ratio(const std::string& w, double* ratio) {
  // Both tables asked, the given names' first; the word's rows made their current rows, as they
  // would be after reading them.
  WordFacts& facts = FactsOf(w, kInFirst);
  if (!(facts.asked & kInLast)) Ask(facts, kInLast);
  bool first = (facts.found & kInFirst) != 0, last = (facts.found & kInLast) != 0;
  if (first) m_firstName->SelectRow(RowOf(facts, kInFirst));
  if (last) m_lastName->SelectRow(RowOf(facts, kInLast));
  if (facts.ratioState == kRatioUnknown) {
    // Read in the rows where they stand.
    bool read = (first && cScoringWords::RatioColumn(*this, 0, RowOf(facts, kInFirst), &facts.ratio)) ||
                (last && cScoringWords::RatioColumn(*this, 1, RowOf(facts, kInLast), &facts.ratio));
    if (!read && first != last) {
      facts.ratio = first ? 0.0 : 9999.99;  // all given name or all surname
      read = true;
    }
    facts.ratioState = read ? kHasRatio : kNoRatio;
  }
  if (facts.ratioState == kNoRatio) return false;
  *ratio = facts.ratio;
  return true;
}

bool cNameWordTables::PassesLastNameRatio(const std::string& w) {
  double ratio;
  return Ratio(w, &ratio) && ratio >= 1.5;
}

bool cNameWordTables::PassesFirstNameRatio(const std::string& w) {
  double ratio;
  return Ratio(w, &ratio) && ratio <= 0.667;
}

const uint8_t* cNameWordTables::LearnKeyBeginnings() {
  const std::pair<int, cNameLookup*> tables[] = {{kInPrefix, m_prefix.get()},
                                                 {kInSuffix, m_suffix.get()},
                                                 {kInLNPrefix, m_lnPrefix.get()},
                                                 {kInDual, m_dualIndicator.get()}};
  for (int c = 0; c < 256; ++c) {
    const char text[2] = {static_cast<char>(c), '\0'};
    uint8_t bits = 0;
    for (const auto& table : tables)
      if (table.second->MayBeginKey(text)) bits = uint8_t(bits | table.first);
    m_keyBeginnings[c] = bits;
  }
  m_pKeyBeginningTables = m_pCharTables;
  m_bKeyBeginningsKnown = true;
  return m_keyBeginnings;
}

bool cNameWordTables::LearnTablesCaseBlind() {
  // A table's search key is each character through the key tables' translation (those of the
  // processor, SetCharTables; a character translated to 0 dropped), then through the built-in
  // capitals when the table folds: a word and its capitals are one key when every character and
  // its capital map alike.
  static const cCharTables builtIn;
  auto upperOf = [&](unsigned char c) -> unsigned char {
    if (m_pCharTables) return m_pCharTables->m_upper[c];
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
  };
  auto keyOf = [&](const cLookup& table, unsigned char c) {
    unsigned translated = m_pCharTables ? m_pCharTables->m_translate[c] : c;
    if (!translated && m_pCharTables) return 0u;
    return 0x100u | (table.IsFolding() ? builtIn.m_upper[translated] : translated);
  };
  bool blind = true;
  for (const cLookup* table : {m_prefix.get(), m_firstName.get(), m_lnPrefix.get(), m_lastName.get(), m_suffix.get(),
                               m_dualIndicator.get()})
    for (int c = 1; c < 256 && blind; ++c)
      blind = keyOf(*table, static_cast<unsigned char>(c)) == keyOf(*table, upperOf(static_cast<unsigned char>(c)));
  m_bCaseBlind = blind;
  m_pCaseBlindTables = m_pCharTables;
  m_bCaseBlindKnown = true;
  return blind;
}

void cNameWordTables::FindScoringColumns() {
  // Given-name frequency and ratio (columns 4 and 6), surname frequency and ratio (2 and 5).
  static const int kColumns[4] = {4, 6, 2, 5};
  for (int k = 0; k < 4; ++k) {
    const cLookup& table = k < 2 ? *m_firstName : *m_lastName;
    uint32_t offset = 0;
    for (int c = 1; c < kColumns[k]; ++c) offset += uint32_t(table.GetColumnWidth(c));
    m_scoringColumns[k] = {offset, uint32_t(std::max(0, table.GetColumnWidth(kColumns[k])))};
  }
  m_bScoringColumnsKnown = true;
}

}  // namespace namecomp
