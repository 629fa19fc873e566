// A first test of the words asked of a small name table, made before the table's search: by the
// first and last character a word folds to, the lengths of the table's keys and of their first
// words.
//
// Most words of a name are asked of tables (suspect phrases, prefixes, suffixes, particles) that
// hold a few dozen keys: a word of a length no key of its first character has is settled here,
// before the search copies, folds and hashes it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ProcLibNames.h"

namespace proclib {
class cCharTables;
class cLookup;
}  // namespace proclib

namespace namecomp {

class cColumn;

class cKeyFilter {
 public:
  // Passes every word until built.
  cKeyFilter() = default;
  // For the table's rows as searched through the key tables (null when the table has none).
  // Where the key tables change a word other than by the table's folding, every word passes.
  // With a column, only the rows where it is not blank count: a word the filter then refuses is
  // not found in one of them.
  void Build(const cLookup& table, const cCharTables* keyTables, const cColumn* nonBlank = nullptr);

  // False only when the table's search cannot find the word alone.
  bool MayFindWord(const char* word, size_t length) const {
    if (!m_bExact || !length) return true;
    unsigned char first = m_map[static_cast<unsigned char>(word[0])];
    if (m_wordLengths[Slot(first, m_map[static_cast<unsigned char>(word[length - 1])])] & LengthBit(length)) return true;
    // A word ending in a period is also searched without it.
    return length > 1 && word[length - 1] == '.' &&
           (m_wordLengths[Slot(first, m_map[static_cast<unsigned char>(word[length - 2])])] & LengthBit(length - 1));
  }
  // Whether the table's search takes the two texts of the length for the same key (false when
  // that is not known).
  bool SameKey(const char* a, const char* b, size_t length) const {
    if (!m_bExact) return false;
    for (size_t i = 0; i < length; ++i)
      if (m_map[static_cast<unsigned char>(a[i])] != m_map[static_cast<unsigned char>(b[i])]) return false;
    return true;
  }
  // False only when no phrase of the table (one word or more) can begin with the word.
  bool MayBeginPhrase(const char* word, size_t length) const {
    if (!m_bExact || !length) return true;
    unsigned char first = m_map[static_cast<unsigned char>(word[0])];
    unsigned char last = m_map[static_cast<unsigned char>(word[length - 1])];
    // A word ending in a period is also searched without it.
    return (m_beginLengths[Slot(first, last)] & LengthBit(length)) ||
           (word[length - 1] == '.' && MayFindWord(word, length));
  }

 private:
  static uint64_t LengthBit(size_t length) { return uint64_t(1) << (length < 63 ? length : 63); }
  // By the first and the last character of a word (their low five bits: letters apart).
  enum { kSlots = 1024 };
  static size_t Slot(unsigned char first, unsigned char last) { return size_t(first & 31) << 5 | size_t(last & 31); }
  bool m_bExact = false;
  unsigned char m_map[256] = {};
  // Bit n when a key of n characters without its trailing blanks (bit 63 for 63 and more) has
  // the slot's first and last character; and when the first word of a key of several words has.
  uint64_t m_wordLengths[kSlots] = {};
  uint64_t m_firstWordLengths[kSlots] = {};
  uint64_t m_beginLengths[kSlots] = {};  // both of the above
};

}  // namespace namecomp
