// PhraseAtWords: the name parse's one search of a table's phrases in a list of words. A phrase
// is a key of one or more words joined by single blanks; the answer at word i is the word count
// of the longest key that starts there (0 when none), and the table's current row is that key's
// row (a miss leaves the row as it was).
//
// The longest run of words that the table's keys may hold (its longest key in words, and no
// longer than its key column) is asked first, then one word shorter at a time, the word alone
// last: through findWord, so that a caller that keeps the word's answers gives it from there.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "ProcLibNames.h"
#include "StackBuffer.h"
#include "cNameLookup.h"

namespace namecomp {
namespace phrase {

// The runs of fits words from word i on (length characters with their blanks) down to two
// words: the word count of the first the table finds, 0 when none.
template <typename WordAt>
__attribute__((noinline)) int longestRunAt(cNameLookup& table, size_t i, size_t fits, size_t length, WordAt wordAt) {
  cStackBuffer<256> buffer(length + 1);
  char* text = buffer.data();
  size_t used = 0;
  for (size_t n = 0; n < fits; ++n) {
    std::pair<const char*, size_t> word = wordAt(i + n);
    if (n) text[used++] = ' ';
    std::memcpy(text + used, word.first, word.second);
    used += word.second;
  }
  for (size_t n = fits; n > 1; --n) {
    text[used] = '\0';
    if (table.Find(text, used)) return int(n);
    used -= wordAt(i + n - 1).second + 1;
  }
  return 0;
}

}  // namespace phrase

// PhraseAtWords (below) of a word some key of the table may begin as (MayBeginKey said so).
template <typename WordAt, typename FindWord>
inline __attribute__((always_inline)) int PhraseAtBegunWord(cNameLookup& table, size_t count, size_t i, WordAt wordAt,
                                                            FindWord findWord) {
  std::pair<const char*, size_t> start = wordAt(i);
  int longest = std::max(1, int(table.GetKeyWordMaximum()));
  int k = std::min(longest, int(count - i));
  // The word alone: a word longer than the key column is never found, by the table or by the
  // caller's own way.
  if (k == 1 || !table.MayStartPhrase(start.first, start.second)) return findWord(i) ? 1 : 0;
  // A run longer than the key column is never found, so only the runs that fit are built.
  size_t width = size_t(std::max(0, table.GetColumnWidth(1)));
  size_t fits = 0, length = 0;
  for (size_t n = 0; n < size_t(k); ++n) {
    size_t next = length + (n ? 1 : 0) + (n ? wordAt(i + n).second : start.second);
    if (next > width) break;
    length = next;
    ++fits;
  }
  if (!fits) return 0;
  if (fits > 1) {
    int words = phrase::longestRunAt(table, i, fits, length, wordAt);
    if (words) return words;
  }
  return findWord(i) ? 1 : 0;
}

// wordAt(n) gives word n (below count) as its characters and length; findWord(i) finds word i
// alone, as table.Find would (the same answer and the same current row).
template <typename WordAt, typename FindWord>
inline __attribute__((always_inline)) int PhraseAtWords(cNameLookup& table, size_t count, size_t i, WordAt wordAt,
                                                        FindWord findWord) {
  if (i >= count) return 0;
  std::pair<const char*, size_t> start = wordAt(i);
  if (!table.MayBeginKey(start.second ? start.first : "")) return 0;
  return PhraseAtBegunWord(table, count, i, wordAt, findWord);
}

// PhraseAtWords with the word alone found by the table itself.
template <typename WordAt>
inline __attribute__((always_inline)) int PhraseAtWords(cNameLookup& table, size_t count, size_t i, WordAt wordAt) {
  return PhraseAtWords(table, count, i, wordAt, [&](size_t n) {
    std::pair<const char*, size_t> word = wordAt(n);
    return table.Find(word.first, word.second);
  });
}

}  // namespace namecomp
