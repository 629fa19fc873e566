// cNameProcessor::ScoringWords: the words of one name as the order rules see them, with each
// table's answer for each word asked once and kept by the word's index.
//
// The rules ask the same few questions of the same few words dozens of times a name; here a
// question costs a bit test after its first asking. The answers come through the processor's own
// table tests (InTable, Select), so its word cache learns them too and the later steps of the
// parse find them there; only a word that no key of a small table begins as is settled here
// alone (the table's Find turns it away at once for them too). The frequency and ratio columns
// are read from the word's rows in place. A list can hold another list's word itself
// (AddKnown): what either learns of it, both know. Up to kInlineWords words live in the object;
// only a name of more words puts them on the heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cNameProcessor.h"

namespace proclib {

class cNameProcessor::ScoringWords {
 public:
  explicit ScoringWords(cNameProcessor& processor) : m_processor(processor) {}
  ScoringWords(const ScoringWords&) = delete;
  ScoringWords& operator=(const ScoringWords&) = delete;
  ~ScoringWords();

  void Add(const char* text, size_t length);
  void Add(const std::string& text) { Add(text.data(), text.size()); }
  // Word i of the other list, which must outlive this one.
  void AddKnown(const ScoringWords& other, size_t i);

  size_t Count() const { return m_count; }
  const std::string& Text(size_t i) const { return m_items[i]->text; }
  bool IsInitial(size_t i) const { return m_items[i]->initial; }
  // Whether the table of the bit (TableBit) holds the word.
  bool In(size_t i, int bit) {
    Word& word = *m_items[i];
    if (!(word.asked & bit)) Ask(word, bit);
    return (word.found & bit) != 0;
  }
  // PhraseAt over these words, for the prefix or the suffix table.
  int PhraseAt(int bit, size_t i);
  // The word's LNFNRatio, read as the processor's Ratio reads it; false when it has none.
  bool Ratio(size_t i, double* ratio);
  // The frequency column of the word's row in the given-name or surname table (kInFirst,
  // kInLast), when the table holds the word.
  bool Frequency(size_t i, int bit, long* frequency);

 private:
  enum RatioKnown : uint8_t { kRatioNotRead, kRatioMissing, kRatioRead };
  struct Word {
    Word(const char* characters, size_t length);
    std::string text;
    uint8_t asked = 0, found = 0;  // table bits
    bool initial;
    RatioKnown ratioKnown = kRatioNotRead;
    int32_t phrase[2] = {-1, -1};  // PhraseAt of the prefix and suffix tables, -1 until asked
    int32_t rows[2] = {-1, -1};    // the word's rows in the given-name and surname tables
    double ratio = 0;
  };
  void Ask(Word& word, int bit);
  void Push(Word* word);

  enum { kInlineWords = 16 };
  cNameProcessor& m_processor;
  // The words this list made: in place while they fit, then on the heap.
  alignas(Word) unsigned char m_inline[kInlineWords * sizeof(Word)];
  size_t m_inlineUsed = 0;
  std::vector<std::unique_ptr<Word>> m_more;
  // The list's words in order, its own and the ones it shares.
  Word* m_shortItems[kInlineWords];
  std::vector<Word*> m_longItems;
  Word** m_items = m_shortItems;
  size_t m_count = 0;
};

}  // namespace proclib
