// Small text helpers the name processors share: word tests and table column reads on narrow
// Latin-1 texts.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "NameWordList.h"
#include "ProcLibNames.h"
#include "StrFunctions.h"
#include "cNameLookup.h"

namespace proclib {
class cCharTables;
}  // namespace proclib

namespace namecomp {


// One letter, optionally followed by a period.
inline bool IsInitial(const std::string& word) {
  if (word.size() != 1 && !(word.size() == 2 && word[1] == '.')) return false;
  unsigned char first = static_cast<unsigned char>(word[0]);
  return (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 0xC0;
}
// Column n of the table's current row without its blank padding on either side.
std::string ColumnOf(const cLookup& table, int n);
// Whether the key is in the table and, when so, column n of its row (trimmed) is not blank.
bool HasColumn(cNameLookup& table, const std::string& key, int n);
// Words separated by blanks.
std::vector<std::string> SplitWords(const std::string& text);
std::string JoinWords(const std::vector<std::string>& words, size_t from = 0, size_t to = std::string::npos);
// Upper case through the first character table (no tables: ASCII rules).
std::string UpperText(const cCharTables* tables, const std::string& text);
// Equal ignoring case, and upper-cased without periods.
bool SameNoCase(const std::string& a, const std::string& b);
// The same against a literal, which is not made a string first (the rules compare words with
// literals many times a name).
// Against a plain ASCII literal, ASCII folding is enough: no other character folds to an ASCII one.
inline bool SameNoCase(const std::string& a, const char* b) {
  size_t length = std::strlen(b);
  if (length != a.size()) return false;
  for (size_t i = 0; i < length; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (y >= 0x80) return StrCompareNoCase(a.c_str(), b) == 0;
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return false;
  }
  return true;
}
std::string WithoutPeriods(const std::string& text);
// Copies at most size - 1 bytes and a NUL.
void CopyBounded(char* target, const char* source, size_t size);
// std::atof and std::atol of a table value of length characters, read where it stands; plain
// digits (with one period for the former) are read here, everything else by the C library, with
// the same results.
double ReadDecimal(const char* text, size_t length);
long ReadInteger(const char* text, size_t length);
inline double ReadDecimal(const std::string& text) { return ReadDecimal(text.data(), text.size()); }
inline long ReadInteger(const std::string& text) { return ReadInteger(text.data(), text.size()); }
// The generic salutation prefixes a title may replace.
bool IsGenericPrefix(const std::string& text);

}  // namespace namecomp

namespace namecomp {
// The words of a text separated by blanks, as ranges of the text (which must outlive them): a
// name's few words need no copies and no heap.
class cWordSpans {
 public:
  explicit cWordSpans(const char* text);
  // The same for a text known to be of the length (most given names are one word, settled
  // here, inline).
  cWordSpans(const char* text, size_t length) {
    size_t blank = 0;
    while (blank < length && text[blank] != ' ') ++blank;
    if (!length || blank < length) {
      Split(text);
      return;
    }
    m_words.Add(text, length);
  }
  cWordSpans(const cWordSpans&) = delete;
  cWordSpans& operator=(const cWordSpans&) = delete;
  size_t Count() const { return m_words.Count(); }
  const char* Text(size_t n) const { return m_words.Text(n); }
  size_t Length(size_t n) const { return m_words.Length(n); }

 private:
  wordranges::cWordRanges m_words;
  void Split(const char* text);
};

// The word count of the longest phrase of the table that starts at word i (0 when none); the
// table's current row is that phrase's row.
int PhraseAt(cNameLookup& table, const std::vector<std::string>& words, size_t i);
int PhraseAt(cNameLookup& table, const cWordSpans& words, size_t i);
// Each word of the text that the table finds becomes column n of its row, unless that column is
// blank; the text is rebuilt with single blanks and kept within size bytes.
void ReplaceWordsByColumn(char* text, size_t size, cNameLookup& table, int n);
}  // namespace namecomp
