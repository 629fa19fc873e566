// Table reads without copies (see NameRow.h).
#include "NameRow.h"

#include <cstdint>
#include <string>

namespace namecomp {

cColumn::cColumn(const cLookup& table, int n) {
  if (n < 1 || n > table.GetColumnCount()) return;
  // The columns lie side by side in the row, in order (the loaders place them so).
  for (int k = 1; k < n; ++k) m_offset += size_t(table.GetColumnWidth(k));
  m_width = size_t(table.GetColumnWidth(n));
  m_bExists = true;
}

TextRange cColumn::TrimmedValue(const char* start, size_t width) {
  // The padding first, from the end; then the value up to a NUL in it, if any.
  const char* end = start + width;
  // Eight blanks of padding at a time, then one.
  static const uint64_t kBlanks = 0x2020202020202020ull;
  uint64_t chunk;
  while (end - start >= 8 && (std::memcpy(&chunk, end - 8, 8), chunk == kBlanks)) end -= 8;
  while (end > start && end[-1] == ' ') --end;
  for (const char* c = start; c < end; ++c)
    if (!*c) {
      end = c;
      while (end > start && end[-1] == ' ') --end;
      break;
    }
  while (start < end && *start == ' ') ++start;
  return TextRange{start, size_t(end - start)};
}

bool cColumn::Holds(const cLookup& table, const char* word, size_t length) const {
  const char* start = Start(table);
  if (!start || !length) return false;
  if (length <= m_width && std::memcmp(start, word, length) == 0) {
    // The value begins where the word does; it is the word when blanks alone follow up to the
    // end of the column or a NUL.
    const char *c = start + length, *end = start + m_width;
    static const uint64_t kBlanks = 0x2020202020202020ull;
    uint64_t chunk;
    while (end - c >= 8 && (std::memcpy(&chunk, c, 8), chunk == kBlanks)) c += 8;
    while (c < end && *c == ' ') ++c;
    return c == end || !*c;
  }
  return Range(table).Equals(word, length);
}

TextRange ColumnRange(const cLookup& table, int n) { return cColumn(table, n).Range(table); }

char ColumnFirst(const cLookup& table, int n) { return cColumn(table, n).First(table); }

bool ReplaceFoundWord(char* text, size_t wordLength, size_t size, const cLookup& table, const cColumn& column) {
  // Most rows spell the word as the casing did.
  if (column.Holds(table, text, wordLength)) return false;
  TextRange value = column.Range(table);
  if (value.Empty() || !size) return false;
  size_t kept = value.length < size - 1 ? value.length : size - 1;
  std::memcpy(text, value.text, kept);
  text[kept] = '\0';
  return true;
}

}  // namespace namecomp
