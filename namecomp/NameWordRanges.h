// Word ranges for the name parse: a name's words as ranges of a work text, and the phrase
// search on them, with no copies and no heap for a usual name.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NameWordList.h"
#include "StackBuffer.h"
#include "cNameLookup.h"

namespace proclib {
namespace wordranges {

// A work text of the given size, on the stack when a name's usual length.
using cWorkText = cStackBuffer<256>;

// The word lists phraseAt takes: ranges, and strings.
inline size_t wordCount(const cWordRanges& words) { return words.Count(); }
inline const char* wordText(const cWordRanges& words, size_t n) { return words.Text(n); }
inline size_t wordLength(const cWordRanges& words, size_t n) { return words.Length(n); }
inline size_t wordCount(const std::vector<std::string>& words) { return words.size(); }
inline const char* wordText(const std::vector<std::string>& words, size_t n) { return words[n].data(); }
inline size_t wordLength(const std::vector<std::string>& words, size_t n) { return words[n].size(); }

// The phrases of the fits words from word i on (of length characters with their blanks), the
// longest first, then one word shorter at a time.
template <typename WordList>
__attribute__((noinline)) int longestPhraseAt(cNameLookup& table, const WordList& words, size_t i, size_t fits,
                                              size_t length) {
  cWorkText buffer(length + 1);
  char* phrase = buffer.data();
  size_t used = 0;
  for (size_t n = 0; n < fits; ++n) {
    if (n) phrase[used++] = ' ';
    std::memcpy(phrase + used, wordText(words, i + n), wordLength(words, i + n));
    used += wordLength(words, i + n);
  }
  for (size_t n = fits; n >= 1; --n) {
    phrase[used] = '\0';
    if (table.Find(phrase)) return int(n);
    if (n > 1) used -= wordLength(words, i + n - 1) + 1;
  }
  return 0;
}

// PhraseAt over a word list: the longest phrase of the table that starts at word i, in the same
// steps and with the same current row left behind.
template <typename WordList>
inline __attribute__((always_inline)) int phraseAt(cNameLookup& table, const WordList& words, size_t i) {
  size_t count = wordCount(words);
  if (i >= count) return 0;
  const char* start = wordText(words, i);
  size_t startLength = wordLength(words, i);
  if (!table.MayBeginKey(startLength ? start : "")) return 0;
  int longest = std::max(1, int(table.GetKeyWordMaximum()));
  int k = std::min(longest, int(count - i));
  if (k > 1 && !table.MayStartPhrase(start, startLength)) k = 1;
  // A run longer than the key column is never found, so only the runs that fit are built.
  size_t width = size_t(std::max(0, table.GetColumnWidth(1)));
  size_t fits = 0, length = 0;
  for (size_t n = 0; n < size_t(k); ++n) {
    size_t next = length + (n ? 1 : 0) + wordLength(words, i + n);
    if (next > width) break;
    length = next;
    ++fits;
  }
  if (!fits) return 0;
  if (fits == 1) return table.Find(start, startLength) ? 1 : 0;
  return longestPhraseAt(table, words, i, fits, length);
}

}  // namespace wordranges
}  // namespace proclib
