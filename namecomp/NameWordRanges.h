// Word ranges for the name parse: a name's words as ranges of a work text, and the phrase
// search on them, with no copies and no heap for a usual name.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cNameLookup.h"

namespace proclib {
namespace wordranges {

// A work text of the given size, on the stack when a name's usual length.
class cWorkText {
 public:
  explicit cWorkText(size_t size) : m_data(m_small) {
    if (size > sizeof m_small) {
      m_large.resize(size);
      m_data = m_large.data();
    }
  }
  cWorkText(const cWorkText&) = delete;
  cWorkText& operator=(const cWorkText&) = delete;
  char* data() { return m_data; }

 private:
  char m_small[256];
  std::vector<char> m_large;
  char* m_data;
};

// Words as ranges of texts that outlive them, on the stack for a name's usual count; unlike
// cWordSpans a list of ranges, so that some words of a text can make a list of their own.
class cWordRanges {
 public:
  cWordRanges() = default;
  cWordRanges(const cWordRanges&) = delete;
  cWordRanges& operator=(const cWordRanges&) = delete;
  void Add(const char* text, size_t length) {
    if (m_count < kInlineWords) {
      m_inline[m_count++] = Range{text, length};
      return;
    }
    if (m_count == kInlineWords) m_more.assign(m_inline, m_inline + kInlineWords);
    m_more.push_back(Range{text, length});
    m_ranges = m_more.data();
    ++m_count;
  }
  size_t Count() const { return m_count; }
  const char* Text(size_t n) const { return m_ranges[n].text; }
  size_t Length(size_t n) const { return m_ranges[n].length; }

 private:
  struct Range {
    const char* text;
    size_t length;
  };
  enum { kInlineWords = 32 };
  Range m_inline[kInlineWords];
  std::vector<Range> m_more;  // only for a text of more words
  const Range* m_ranges = m_inline;
  size_t m_count = 0;
};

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
