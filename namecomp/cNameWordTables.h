// cNameWordTables: the six tables the name parse reads (prefixes, given names, surname
// particles, surnames, suffixes, two-person joins), and what the words of the name being parsed
// have answered from them.
//
// The parse, its order scoring and its two-person split ask the same few words of the same
// tables again and again: each word has one entry here for the rest of the name, holding which
// tables were asked, which hold it and at which rows, and its LNFNRatio once read. ForgetFacts
// starts a new name (the entries keep their strings' room). The answers leave no current row
// behind unless said (Select, Ratio): a caller reads a found word's columns through its row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ProcLibNames.h"
#include "cNameLookup.h"

namespace namecomp {

// A table of cNameWordTables, as a bit: the word entries keep their answers by these bits.
enum NameTableBit { kInPrefix = 1, kInFirst = 2, kInLast = 4, kInSuffix = 8, kInLNPrefix = 16, kInDual = 32 };

class cNameWordTables {
 public:
  explicit cNameWordTables(const char* dataPath);
  cNameWordTables(const cNameWordTables&) = delete;
  cNameWordTables& operator=(const cNameWordTables&) = delete;

  // The key tables of every table, and the character tables the parse reads words with.
  void SetCharTables(cCharTables* tables);
  cCharTables* CharTables() const { return m_pCharTables; }

  cNameLookup& Prefix() { return *m_prefix; }
  cNameLookup& FirstName() { return *m_firstName; }
  cNameLookup& LNPrefix() { return *m_lnPrefix; }
  cNameLookup& LastName() { return *m_lastName; }
  cNameLookup& Suffix() { return *m_suffix; }
  cNameLookup& DualIndicator() { return *m_dualIndicator; }
  const cNameLookup& FirstName() const { return *m_firstName; }
  const cNameLookup& LastName() const { return *m_lastName; }
  cNameLookup& TableOf(int bit);

  // Whether the table of the bit holds the word.
  bool InTable(const std::string& w, int bit) { return InTable(w.data(), w.size(), bit); }
  bool InTable(const char* w, size_t length, int bit) {
    // The word asked last, of a table asked before, is answered here.
    if (m_nLastFacts < m_nFacts) {
      const WordFacts& last = m_facts[m_nLastFacts];
      if ((last.asked & bit) && last.word.size() == length && SameBytes(last.word.data(), w, length))
        return (last.found & bit) != 0;
    }
    return (FactsOf(w, length, bit).found & bit) != 0;
  }
  // InTable, and the word's row made the table's current row when it is there.
  bool Select(const std::string& w, int bit);
  bool IsPrefix(const std::string& w) { return InTable(w, kInPrefix); }
  bool IsFirst(const std::string& w) { return InTable(w, kInFirst); }
  bool IsLast(const std::string& w) { return InTable(w, kInLast); }
  bool IsSuffix(const std::string& w) { return InTable(w, kInSuffix); }
  bool IsLNPrefix(const std::string& w) { return InTable(w, kInLNPrefix); }
  bool IsDualIndicator(const std::string& w) { return InTable(w, kInDual); }
  // Whether the letter and the word after it ("O" "BRIEN") are a surname written with an
  // apostrophe (the surname table's column 3).
  bool IsApostropheName(const std::string& letter, const std::string& next);
  // Whether "O" and "Y" are surname particles of the tables.
  bool OIsLNPrefix() const { return m_bOIsLNPrefix; }
  bool YIsLNPrefix() const { return m_bYIsLNPrefix; }
  // LNFNRatio of a word (surname count over given-name count); false when it has none. Both
  // tables are asked and the word's rows made their current rows.
  bool Ratio(const std::string& w, double* ratio);
  bool PassesLastNameRatio(const std::string& w);   // a ratio of 1.5 or more
  bool PassesFirstNameRatio(const std::string& w);  // a ratio of 0.667 or less

  enum RatioState : uint8_t { kRatioUnknown, kNoRatio, kHasRatio };
  // A cached word's text: within the entry while short (a name's words are), else on the heap.
  class FactsText {
   public:
    const char* data() const { return m_size <= kShort ? m_short : m_long.data(); }
    size_t size() const { return m_size; }
    void Set(const char* text, size_t length) {
      m_size = length;
      if (length > kShort) {
        m_long.assign(text, length);
        return;
      }
      // In at most two reads of a word of memory, as SameBytes compares.
      char* to = m_short;
      if (length >= 8) {
        std::memcpy(to, text, 8);
        std::memcpy(to + length - 8, text + length - 8, 8);
      } else if (length >= 4) {
        std::memcpy(to, text, 4);
        std::memcpy(to + length - 4, text + length - 4, 4);
      } else if (length) {
        to[0] = text[0];
        to[length / 2] = text[length / 2];
        to[length - 1] = text[length - 1];
      }
    }

   private:
    enum { kShort = 16 };
    size_t m_size = 0;
    char m_short[kShort];
    std::string m_long;
  };
  struct WordFacts {
    FactsText word;
    uint8_t asked, found;  // table bits; found is always within asked
    int32_t rows[6];  // per table bit, when found
    RatioState ratioState;
    double ratio;  // LNFNRatio, once read
  };
  // The word's entry, with the table of the bit asked.
  WordFacts& FactsOf(const std::string& w, int bit) { return FactsOf(w.data(), w.size(), bit); }
  WordFacts& FactsOf(const char* w, size_t length, int bit);
  // The index of the word's entry, made when the word has none.
  size_t FindFactsEntry(const char* w, size_t length);
  // Entry e (below FactsCount) and the entry answered last, which the quick test of InTable
  // tries first; a caller that answers from an entry itself names it so.
  WordFacts& Facts(size_t e) { return m_facts[e]; }
  size_t FactsCount() const { return m_nFacts; }
  size_t LastFacts() const { return m_nLastFacts; }
  void SetLastFacts(size_t e) { m_nLastFacts = e; }
  static bool SameWord(const WordFacts& known, const char* w, size_t length) {
    return known.word.size() == length && SameBytes(known.word.data(), w, length);
  }
  void Ask(WordFacts& facts, int bit);  // the table of the bit, of the word
  // The row of a found word in the table of the bit.
  static int32_t RowOf(const WordFacts& facts, int bit) { return facts.rows[__builtin_ctz(unsigned(bit))]; }
  void ForgetFacts() {
    m_nFacts = 0;
    m_nLastFacts = 0;
  }

  // By a word's first character, the small tables (prefixes, suffixes, surname particles, dual
  // indicators) some key of which may begin as the word does (cNameLookup::MayBeginKey), for
  // the current character tables: read once, not asked of each word.
  const uint8_t* KeyBeginnings() {
    return m_bKeyBeginningsKnown && m_pKeyBeginningTables == m_pCharTables ? m_keyBeginnings : LearnKeyBeginnings();
  }
  // Whether every table answers a word as it answers its capitals (through the character
  // tables' capitals), for the current character tables.
  bool TablesCaseBlind() {
    return m_bCaseBlindKnown && m_pCaseBlindTables == m_pCharTables ? m_bCaseBlind : LearnTablesCaseBlind();
  }

  // Where the frequency and ratio columns lie in the rows of the given-name and surname tables,
  // found at the first asking (a table's layout never changes once it is open).
  struct ScoringColumn {
    uint32_t offset, width;
  };
  enum ScoringColumnKind { kFirstFrequency, kFirstRatio, kLastFrequency, kLastRatio };
  const ScoringColumn& ScoringColumnOf(int kind) {
    if (!m_bScoringColumnsKnown) FindScoringColumns();
    return m_scoringColumns[kind];
  }

  // Whether two texts of length bytes are equal, read a word of memory at a time: the words of
  // a name are short, and most of them fit in one or two such reads.
  static bool SameBytes(const char* a, const char* b, size_t length) {
    auto read8 = [](const char* p) {
      uint64_t v;
      std::memcpy(&v, p, 8);
      return v;
    };
    auto read4 = [](const char* p) {
      uint32_t v;
      std::memcpy(&v, p, 4);
      return v;
    };
    if (length >= 8) {
      for (size_t i = 0; i + 8 < length; i += 8)
        if (read8(a + i) != read8(b + i)) return false;
      return read8(a + length - 8) == read8(b + length - 8);
    }
    if (length >= 4) return read4(a) == read4(b) && read4(a + length - 4) == read4(b + length - 4);
    if (length >= 2) return a[0] == b[0] && a[1] == b[1] && a[length - 1] == b[length - 1];
    return !length || a[0] == b[0];
  }

 private:
  size_t NewFacts(const char* w, size_t length);
  const uint8_t* LearnKeyBeginnings();
  bool LearnTablesCaseBlind();
  void FindScoringColumns();

  std::unique_ptr<cNameLookup> m_prefix, m_firstName, m_lnPrefix, m_lastName, m_suffix, m_dualIndicator;
  cCharTables* m_pCharTables = nullptr;
  bool m_bOIsLNPrefix = false, m_bYIsLNPrefix = false;

  // The words asked of this name: the first m_nFacts entries (the others keep their strings'
  // room for the next name).
  std::vector<WordFacts> m_facts;
  size_t m_nFacts = 0;
  size_t m_nLastFacts = 0;  // the entry FactsOf answered last

  uint8_t m_keyBeginnings[256];
  const cCharTables* m_pKeyBeginningTables = nullptr;
  bool m_bKeyBeginningsKnown = false;
  const cCharTables* m_pCaseBlindTables = nullptr;
  bool m_bCaseBlindKnown = false, m_bCaseBlind = false;
  ScoringColumn m_scoringColumns[4] = {};  // given-name frequency and ratio, surname frequency and ratio
  bool m_bScoringColumnsKnown = false;
};

}  // namespace namecomp
