// cNameDualSplitter::DualWords: the words of the two-person split as ranges of texts that outlive
// them, with what the split learns of each word kept by the word's index.
//
// The split asks the same few words of the join, suffix and name tables again and again (the
// patterns' classes up to three times, then the split's own walk): each word's phrase answers
// and its entry in the tables' word entries are kept here, so that a question costs a field
// read after its first asking. Up to 32 words live in the object; only a name of more words
// puts anything on the heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "NameWordList.h"
#include "NameWordRanges.h"
#include "ProcLibNames.h"
#include "cNameDualSplitter.h"

namespace namecomp {

class cNameDualSplitter::DualWords {
 public:
  // A table's PhraseAt answer at a word: its length in words (-1 until asked) and its row.
  struct Phrase {
    int32_t length, row;
  };
  struct Word {
    Phrase dual, suffix;
    int32_t facts;            // the entry of the word without its trailing commas in the word entries, -1 until asked
    int32_t indicatorLength;  // of the join that starts here, as the split by code counts them
    uint32_t bareLength;      // without trailing commas
    bool bareInitial;         // IsInitial of the word without its trailing commas
  };

  DualWords() = default;
  DualWords(const DualWords&) = delete;
  DualWords& operator=(const DualWords&) = delete;

  void Add(const char* text, size_t length) {
    m_ranges.Add(text, length);
    size_t bare = length;
    while (bare && text[bare - 1] == ',') --bare;
    unsigned char first = bare ? static_cast<unsigned char>(text[0]) : 0;
    bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 0xC0;
    Word word{{-1, 0}, {-1, 0}, -1, 0, uint32_t(bare), letter && (bare == 1 || (bare == 2 && text[1] == '.'))};
    m_words.Add(word);
    m_textLength += length + 1;
  }
  size_t Count() const { return m_words.Count(); }
  const char* Text(size_t i) const { return m_ranges.Text(i); }
  size_t Length(size_t i) const { return m_ranges.Length(i); }
  size_t BareLength(size_t i) const { return m_words[i].bareLength; }
  bool BareInitial(size_t i) const { return m_words[i].bareInitial; }
  bool EndsInComma(size_t i) const { return m_words[i].bareLength < Length(i); }
  // Whether words a and b are the same without their trailing commas.
  bool SameBare(size_t a, size_t b) const {
    size_t length = BareLength(a);
    return length == BareLength(b) && std::memcmp(Text(a), Text(b), length) == 0;
  }
  Word& At(size_t i) { return m_words[i]; }
  const wordranges::cWordRanges& Ranges() const { return m_ranges; }
  // The bytes of all the words with a blank after each: room enough for any text made of them.
  size_t TextLength() const { return m_textLength; }

 private:
  wordranges::cWordRanges m_ranges;
  cInlineList<Word, 32> m_words;
  size_t m_textLength = 0;
};

}  // namespace namecomp
