// cScoringWords: the words of one name as the order rules see them, with each table's answer
// for each word asked once and kept by the word's index.
//
// The rules ask the same few questions of the same few words dozens of times a name; here a
// question costs a bit test after its first asking. The answers go through the tables' word
// entries (cNameWordTables), kept as FactsOf keeps them, so that the later steps of the parse
// find them there; what an entry already knew of a word (other tables, its rows) comes back
// with the first answer, and the word keeps its entry's index for its later questions. Only a
// word that no key of a small table begins as is settled here alone, when it is made (the
// table's Find turns it away at once for them too). The frequency and ratio columns are read
// from the word's rows in place. A list can hold another list's word itself (AddKnown): what
// either learns of it, both know. A word's text stays where it stands in the caller's text, or
// is copied into the word; up to kInlineWords words live in the object, and only a name of more
// words (or a copied word longer than a word holds) puts anything on the heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ProcLibNames.h"
#include "cNameWordTables.h"

namespace namecomp {

class cScoringWords {
 public:
  explicit cScoringWords(cNameWordTables& tables) : m_tables(tables), m_beginnings(tables.KeyBeginnings()) {}
  cScoringWords(const cScoringWords&) = delete;
  cScoringWords& operator=(const cScoringWords&) = delete;

  // A word made here (copied into the list).
  void Add(const char* text, size_t length) { Make(text, length, true); }
  void Add(std::string_view text) { Make(text.data(), text.size(), true); }
  // A word of a text that outlives the list, kept where it stands; ruleForm when the caller
  // knows whether the word's rule table form differs from it (kRuleFormSame, kRuleFormDiffers).
  enum RuleForm : uint8_t { kRuleFormUnknown, kRuleFormSame, kRuleFormDiffers };
  // key, when given, is another text of the same length that every table answers as it answers
  // the word (the caller's text before it was made capitals): the tables' word entries and the
  // tables are asked with it, so that the word's entry is the one the parse of that text finds.
  void AddInPlace(const char* text, size_t length, RuleForm ruleForm = kRuleFormUnknown, const char* key = nullptr) {
    Make(text, length, false);
    Word& word = *m_items[m_count - 1];
    word.ruleForm = ruleForm;
    if (key) word.key = key;
  }
  RuleForm RuleFormOf(size_t i) const { return m_items[i]->ruleForm; }
  // Word i of the other list, which must outlive this one.
  void AddKnown(const cScoringWords& other, size_t i) { Push(other.m_items[i]); }
  // The ratio column of the row of the given-name (which 0) or surname (1) table, read where it
  // stands as ColumnOf and ReadDecimal read it; false when the column is empty.
  static bool RatioColumn(cNameWordTables& tables, int which, int32_t row, double* value);

  size_t Count() const { return m_count; }
  std::string_view Text(size_t i) const { return {m_items[i]->data, m_items[i]->size}; }
  bool IsInitial(size_t i) const { return m_items[i]->initial; }
  // Whether the table of the bit (TableBit) holds the word.
  bool In(size_t i, int bit) {
    // A word no key of a small table begins as was settled for that table when it was made.
    Word& word = *m_items[i];
    if (!(word.asked & bit)) Ask(word, bit);
    return (word.found & bit) != 0;
  }
  // PhraseAtWords over these words, for the prefix or the suffix table.
  int PhraseAt(int bit, size_t i) {
    if (i >= m_count) return 0;
    Word& word = *m_items[i];
    int32_t& known = word.phrase[bit == kInSuffix ? 1 : 0];
    if (known >= 0) return known;
    // No phrase begins with a word no key begins as (nor is the word itself one).
    if (!(m_beginnings[word.First()] & bit)) return known = 0;
    return known = LongestPhrase(bit, i);
  }
  // The word's LNFNRatio, read as cNameWordTables::Ratio reads it; false when it has none.
  bool Ratio(size_t i, double* ratio) {
    Word& word = *m_items[i];
    if (word.ratioKnown == kRatioNotRead) ReadRatio(i);
    if (word.ratioKnown == kRatioMissing) return false;
    *ratio = word.ratio;
    return true;
  }
  // Asks the given-name and surname tables of every word in the order Frequency asks them, and
  // has the rows' number columns brought from memory meanwhile: the rows of the big tables are
  // read at random, and their reads overlap this way.
  void AskNameTables() {
    for (size_t i = 0; i < m_count; ++i) {
      if (In(i, kInFirst)) Fetch(m_tables.FirstName(), cNameWordTables::kFirstFrequency, cNameWordTables::kFirstRatio, m_items[i]->rows[0]);
      if (In(i, kInLast)) Fetch(m_tables.LastName(), cNameWordTables::kLastFrequency, cNameWordTables::kLastRatio, m_items[i]->rows[1]);
    }
  }
  // The frequency column of the word's row in the given-name or surname table (kInFirst,
  // kInLast), when the table holds the word.
  bool Frequency(size_t i, int bit, long* frequency) {
    if (!In(i, bit)) return false;
    *frequency = ReadFrequency(i, bit);
    return true;
  }

 private:
  enum RatioKnown : uint8_t { kRatioNotRead, kRatioMissing, kRatioRead };
  struct Word {
    Word(const char* characters, size_t length) : data(characters), key(characters), size(length) {
      // One letter, alone or with a period (IsInitial).
      unsigned char first = length ? static_cast<unsigned char>(characters[0]) : 0;
      bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 0xC0;
      initial = letter && (length == 1 || (length == 2 && characters[1] == '.'));
    }
    // The word's text: where it stands in the caller's text, in own, or in the list's spills.
    const char* data;
    const char* key;  // what the cache and the tables are asked with: data, or its key text
    size_t size;
    uint8_t asked = 0, found = 0;  // table bits
    bool initial;
    RatioKnown ratioKnown = kRatioNotRead;
    RuleForm ruleForm = kRuleFormUnknown;
    int32_t phrase[2] = {-1, -1};  // PhraseAt of the prefix and suffix tables, -1 until asked
    int32_t rows[2] = {-1, -1};    // the word's rows in the given-name and surname tables
    int32_t facts = -1;            // the word's entry in the tables' word entries, once asked
    double ratio = 0;
    char own[24];
    // For the tables' first-character tests: its first character, or the NUL of an empty word.
    unsigned char First() const { return size ? static_cast<unsigned char>(data[0]) : 0; }
  };
  // Words are left where they are when the list ends: they own nothing.
  static_assert(std::is_trivially_destructible<Word>::value, "a scoring word owns nothing");
  void Make(const char* text, size_t length, bool copy) {
    if (m_inlineUsed < kInlineWords && m_count < kInlineWords && (!copy || length <= sizeof(Word::own))) {
      Word* word = new (reinterpret_cast<Word*>(m_inline) + m_inlineUsed++) Word(text, length);
      if (copy && length) {
        std::memcpy(word->own, text, length);
        word->data = word->key = word->own;
      }
      SettleSmallTables(*word);
      m_shortItems[m_count++] = word;
      return;
    }
    MakeElsewhere(text, length, copy);
  }
  // The small tables no key of which begins as the word does are asked of it here (none holds it).
  void SettleSmallTables(Word& word) {
    word.asked = uint8_t(kSmallTables & ~m_beginnings[word.First()]);
  }
  enum { kSmallTables = kInPrefix | kInSuffix | kInLNPrefix | kInDual };
  // Make for a word past the inline room or too long for its own characters.
  void MakeElsewhere(const char* text, size_t length, bool copy);
  // Asks the tables' word entries (the word's first character may begin a key of the table).
  void Ask(Word& word, int bit);
  // The index of the word's entry in the tables' word entries, as FactsOf finds or makes it; the
  // word keeps it, and its later questions go to the entry at once.
  size_t FindFacts(Word& word);
  // Where a frequency or ratio column (cNameWordTables::ScoringColumnKind) of the table's row
  // begins, and its width.
  const char* ColumnStart(const cLookup& table, int which, int32_t row, size_t* width) {
    const cNameWordTables::ScoringColumn& column = m_tables.ScoringColumnOf(which);
    *width = column.width;
    return reinterpret_cast<const char*>(table.GetRow(row)) + column.offset;
  }
  static bool ReadRatioColumn(cNameWordTables& tables, int which, int32_t row, double* value);  // RatioColumn, inline
  // Has the row's frequency and ratio columns brought into the cache (a hint: nothing is read).
  void Fetch(const cLookup& table, int frequency, int ratio, int32_t row) {
    const char* start = reinterpret_cast<const char*>(table.GetRow(row));
    __builtin_prefetch(start + m_tables.ScoringColumnOf(frequency).offset);
    __builtin_prefetch(start + m_tables.ScoringColumnOf(ratio).offset);
  }
  // PhraseAt of a word a key of the table may begin as.
  int LongestPhrase(int bit, size_t i);
  void ReadRatio(size_t i);
  void Push(Word* word) {
    if (m_count < kInlineWords)
      m_shortItems[m_count++] = word;
    else
      PushElsewhere(word);
  }
  void PushElsewhere(Word* word);
  long ReadFrequency(size_t i, int bit);

  enum { kInlineWords = 16 };
  cNameWordTables& m_tables;
  const uint8_t* m_beginnings;  // the tables' KeyBeginnings
  // The words this list made: in place while they fit, then on the heap.
  alignas(Word) unsigned char m_inline[kInlineWords * sizeof(Word)];
  size_t m_inlineUsed = 0;
  std::vector<std::unique_ptr<Word>> m_more;
  std::vector<std::unique_ptr<char[]>> m_spills;  // the copied texts too long for a word's own
  // The list's words in order, its own and the ones it shares.
  Word* m_shortItems[kInlineWords];
  std::vector<Word*> m_longItems;
  Word** m_items = m_shortItems;
  size_t m_count = 0;
};

}  // namespace namecomp
