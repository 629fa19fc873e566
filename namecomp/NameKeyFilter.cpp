// The first test of a small table's words (see NameKeyFilter.h).
#include "NameKeyFilter.h"

#include "NameRow.h"
#include "cCharTables.h"
#include "cLookup.h"

namespace namecomp {

void cKeyFilter::Build(const cLookup& table, const cCharTables* keyTables, const cColumn* nonBlank) {
  m_bExact = false;
  for (uint64_t& lengths : m_wordLengths) lengths = 0;
  for (uint64_t& lengths : m_firstWordLengths) lengths = 0;
  for (uint64_t& lengths : m_beginLengths) lengths = 0;
  // A search translates the key through the key tables (dropping what maps to 0), then folds it
  // through the built-in capitals when the table folds. The test holds where the translation
  // changes nothing and the folding keeps every character one, a blank only from a blank: then
  // a word keeps its length and a phrase's key is its words' folded forms joined by blanks.
  static const cCharTables builtIn;
  for (int c = 0; c < 256; ++c) {
    if (keyTables && keyTables->m_translate[c] != c) return;
    unsigned char folded = table.IsFolding() ? builtIn.m_upper[c] : static_cast<unsigned char>(c);
    if ((c != 0 && folded == 0) || ((folded == ' ') != (c == ' '))) return;
    m_map[c] = folded;
  }
  int width = table.GetColumnWidth(1);
  for (int row = 0; row < table.GetRowCount() && width > 0; ++row) {
    const char* key = reinterpret_cast<const char*>(table.GetRow(row));
    size_t length = size_t(width);
    while (length && key[length - 1] == ' ') --length;
    if (!length) continue;  // a blank key: no word is it
    if (nonBlank && nonBlank->RangeOfRow(table, row).Empty()) continue;
    unsigned char first = static_cast<unsigned char>(key[0]);
    m_wordLengths[Slot(first, static_cast<unsigned char>(key[length - 1]))] |= LengthBit(length);
    size_t firstWord = 0;
    while (firstWord < length && key[firstWord] != ' ') ++firstWord;
    if (firstWord && firstWord < length)
      m_firstWordLengths[Slot(first, static_cast<unsigned char>(key[firstWord - 1]))] |= LengthBit(firstWord);
  }
  for (size_t slot = 0; slot < kSlots; ++slot) m_beginLengths[slot] = m_wordLengths[slot] | m_firstWordLengths[slot];
  m_bExact = true;
}

}  // namespace namecomp
