// Reading the name tables without copies: a word given as a range of a text is looked up in
// place, and a column of the found row is read as a range of the row itself.
//
// The processors ask the tables about a few short words per name; copying each word into a
// std::string and each column into another one cost more than the lookups themselves.
#pragma once

#include <cstddef>
#include <cstring>

#include "NameKeyFilter.h"
#include "NameText.h"
#include "ProcLibNames.h"
#include "cNameLookup.h"

namespace namecomp {

struct TextRange {
  const char* text;
  size_t length;
  bool Empty() const { return length == 0; }
  bool Equals(const char* other, size_t otherLength) const {
    return length == otherLength && std::memcmp(text, other, length) == 0;
  }
};

// Column n of the table's current row without its blank padding on either side, as GetColumn
// and a trim would give it (ending at a NUL inside the column, empty without a current row).
// The range lies in the table's rows, which never move.
TextRange ColumnRange(const cLookup& table, int n);

// Column n of a table with its place in the row worked out once: ColumnRange and ColumnFirst of
// the table it was made for (whose columns never change).
class cColumn {
 public:
  cColumn() = default;
  cColumn(const cLookup& table, int n);
  TextRange Range(const cLookup& table) const {
    const char* start = Start(table);
    return start ? TrimmedValue(start, m_width) : TextRange{"", 0};
  }
  char First(const cLookup& table) const {
    const char* c = Start(table);
    if (!c) return '\0';
    // A NUL ends the value; blanks before it are padding.
    for (const char* end = c + m_width; c < end; ++c)
      if (*c != ' ') return *c;
    return '\0';
  }
  // Whether Range is the word (of no blanks), found without taking the range apart when the
  // column holds the word and padding.
  bool Holds(const cLookup& table, const char* word, size_t length) const;
  // Range as it would be with the row current.
  TextRange RangeOfRow(const cLookup& table, int row) const {
    if (!m_bExists || row < 0 || row >= table.GetRowCount()) return TextRange{"", 0};
    return TrimmedValue(reinterpret_cast<const char*>(table.GetRow(row)) + m_offset, m_width);
  }

 private:
  const char* Start(const cLookup& table) const {
    int row = table.GetCurrentRow();
    if (!m_bExists || row < 0 || row >= table.GetRowCount()) return nullptr;
    return reinterpret_cast<const char*>(table.GetRow(row)) + m_offset;
  }
  static TextRange TrimmedValue(const char* start, size_t width);
  size_t m_offset = 0, m_width = 0;
  bool m_bExists = false;
};

// The first character of column n of the table's current row as ColumnRange gives it ('\0' when
// that range is empty): the first character of the column that is not a blank, unless a NUL.
char ColumnFirst(const cLookup& table, int n);

// table.Find of the word's characters (a range of a text, NUL-free); a word longer than the key
// column is never found and leaves the current row alone, as Find does.
inline bool FindWord(cNameLookup& table, const char* word, size_t length) {
  // The table's own test of the first character settles most words of a small table.
  if (length > size_t(table.GetColumnWidth(1)) || (length && !table.MayBeginKey(word))) return false;
  return table.Find(word, length);
}
// The same after the table's filter (built for it), which settles most words of a small table.
inline bool FindWord(cNameLookup& table, const cKeyFilter& filter, const char* word, size_t length) {
  return filter.MayFindWord(word, length) && FindWord(table, word, length);
}

// PhraseAt over word ranges, with its first test (whether any key begins as the word does)
// made here, inline: most words of a name fail it.
inline int PhraseAtWord(cNameLookup& table, const cWordSpans& words, size_t i) {
  if (i < words.Count() && words.Length(i) && !table.MayBeginKey(words.Text(i))) return 0;
  return PhraseAt(table, words, i);
}
inline int PhraseAtWord(cNameLookup& table, const cKeyFilter& filter, const cWordSpans& words, size_t i) {
  if (i < words.Count() && !filter.MayBeginPhrase(words.Text(i), words.Length(i))) return 0;
  return PhraseAtWord(table, words, i);
}

// One word's search of a table, kept so that another view of the same rows, asked a word of the
// same key, takes its answer instead of searching again.
struct cWordLookup {
  const unsigned char* rows = nullptr;  // the table's first row; null when nothing is kept
  char key[64];  // NUL-terminated
  size_t length = 0;
  int row = -1;  // the row found, -1 when the word was not
};

// The same kept by reference: the word's characters stay where they are while it is read.
struct cWordSearch {
  const unsigned char* rows = nullptr;  // the table's first row; null when nothing is kept
  const char* word = nullptr;
  size_t length = 0;
  int row = -1;  // the row found, -1 when the word was not
};

// After the word (the whole text) was found: column n of the row replaces it unless blank or the
// word itself, kept within size bytes; true when replaced.
bool ReplaceFoundWord(char* text, size_t wordLength, size_t size, const cLookup& table, const cColumn& column);

// Whether the word is one letter, optionally followed by a period.
inline bool IsInitialWord(const char* word, size_t length) {
  unsigned char first = length ? static_cast<unsigned char>(word[0]) : 0;
  bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 0xC0;
  return letter && (length == 1 || (length == 2 && word[1] == '.'));
}

// Whether the text (of the length) is one of the generic salutation prefixes a title may
// replace (MR, MS, MRS with or without a period, MISS; ASCII case ignored); inline, as the
// greeting asks it of every prefix.
inline bool IsGenericPrefixText(const char* text, size_t length) {
  if (length < 2 || length > 4) return false;
  auto upper = [&](size_t i) {
    char c = text[i];
    return c >= 'a' && c <= 'z' ? char(c - 32) : c;
  };
  // MR, MR., MS, MS., MRS, MRS., MISS.
  if (upper(0) != 'M') return false;
  char second = upper(1);
  switch (length) {
    case 2: return second == 'R' || second == 'S';
    case 3: return (second == 'R' || second == 'S') && (text[2] == '.' || (second == 'R' && upper(2) == 'S'));
    default:
      return (second == 'R' && upper(2) == 'S' && text[3] == '.') || (second == 'I' && upper(2) == 'S' && upper(3) == 'S');
  }
}

}  // namespace namecomp
