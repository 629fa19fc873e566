// Name text helpers (see NameText.h).
#include "NameText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "NamePhrase.h"
#include "NameRow.h"
#include "StackBuffer.h"
#include "StrFunctions.h"
#include "cCharTables.h"

namespace namecomp {

std::string ColumnOf(const cLookup& table, int n) {
  TextRange value = ColumnRange(table, n);
  return std::string(value.text, value.length);
}

bool HasColumn(cNameLookup& table, const std::string& key, int n) {
  return table.Find(key.c_str()) && !ColumnRange(table, n).Empty();
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  const char* data = text.data();
  size_t size = text.size(), position = 0;
  // Names hold a few words: room for all of a short text's words at once, counted only in a
  // long text.
  size_t room = (size + 1) / 2;
  if (room > 16) {
    room = 0;
    for (size_t i = 0; i < size; ++i) room += data[i] != ' ' && (i == 0 || data[i - 1] == ' ');
  }
  while (position < size) {
    while (position < size && data[position] == ' ') ++position;
    if (position == size) break;
    size_t end = position;
    while (end < size && data[end] != ' ') ++end;
    if (words.empty()) words.reserve(room);
    words.emplace_back(data + position, end - position);
    position = end;
  }
  return words;
}

std::string JoinWords(const std::vector<std::string>& words, size_t from, size_t to) {
  std::string text;
  if (to > words.size()) to = words.size();
  for (size_t i = from; i < to; ++i) {
    if (words[i].empty()) continue;
    if (!text.empty()) text += ' ';
    text += words[i];
  }
  return text;
}

std::string UpperText(const cCharTables* tables, const std::string& text) {
  std::string upper = text;
  for (char& c : upper) {
    unsigned char u = static_cast<unsigned char>(c);
    c = tables ? char(tables->m_upper[u]) : (u >= 'a' && u <= 'z' ? char(u - 32) : c);
  }
  return upper;
}

bool SameNoCase(const std::string& a, const std::string& b) {
  // Case folding keeps every character one byte, so texts of different lengths never match.
  return a.size() == b.size() && StrCompareNoCase(a.c_str(), b.c_str()) == 0;
}

std::string WithoutPeriods(const std::string& text) {
  std::string result;
  for (char c : text)
    if (c != '.') result += (c >= 'a' && c <= 'z') ? char(c - 32) : c;
  return result;
}

void CopyBounded(char* target, const char* source, size_t size) {
  if (!size) return;
  size_t length = source ? strnlen(source, size - 1) : 0;
  if (length) std::memcpy(target, source, length);
  target[length] = '\0';
}

double ReadDecimal(const char* text, size_t length) {
  // Up to 15 digits make an integer a double holds exactly, and so does a power of ten up to
  // 10^15: their quotient is rounded once, as the C library rounds the decimal.
  static const double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  int64_t digits = 0;
  int count = 0, decimals = 0;
  bool period = false, plain = length > 0;
  for (size_t i = 0; i < length && plain; ++i) {
    char c = text[i];
    if (c == '.' && !period) {
      period = true;
      continue;
    }
    plain = c >= '0' && c <= '9' && count < 15;
    digits = digits * 10 + (c - '0');
    ++count;
    decimals += period;
  }
  if (plain && count) return double(digits) / kPowers[decimals];
  cStackBuffer<128> copy(length + 1);
  std::memcpy(copy.data(), text, length);
  copy.data()[length] = '\0';
  return std::atof(copy.data());
}

long ReadInteger(const char* text, size_t length) {
  if (length && length <= 18) {
    long value = 0;
    size_t i = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
    if (i == length) return value;
  }
  cStackBuffer<128> copy(length + 1);
  std::memcpy(copy.data(), text, length);
  copy.data()[length] = '\0';
  return std::atol(copy.data());
}

bool IsGenericPrefix(const std::string& text) {
  if (text.size() < 2 || text.size() > 4) return false;
  static const char* const generic[] = {"MR", "MR.", "MS", "MS.", "MRS", "MRS.", "MISS"};
  for (const char* g : generic)
    if (SameNoCase(text, g)) return true;
  return false;
}

}  // namespace namecomp

namespace namecomp {

namespace {

// A blank or the NUL that ends the text: the one test that both need is c | 0x20 == 0x20.
inline bool EndsWord(char c) { return (static_cast<unsigned char>(c) | 0x20) == 0x20; }

}  // namespace

cWordSpans::cWordSpans(const char* text) { Split(text); }

void cWordSpans::Split(const char* text) {
  const char* c = text;
  for (;;) {
    while (*c == ' ') ++c;
    if (!*c) break;
    const char* end = c + 1;
    while (!EndsWord(*end)) ++end;
    m_words.Add(c, size_t(end - c));
    c = end;
  }
}

int PhraseAt(cNameLookup& table, const std::vector<std::string>& words, size_t i) {
  return PhraseAtWords(table, words.size(), i, [&](size_t n) { return std::make_pair(words[n].data(), words[n].size()); });
}

int PhraseAt(cNameLookup& table, const cWordSpans& words, size_t i) {
  return PhraseAtWords(table, words.Count(), i, [&](size_t n) { return std::make_pair(words.Text(n), words.Length(n)); });
}

}  // namespace namecomp

namespace namecomp {

namespace {

// Whether column n of the table's current row, without its blank padding, is neither empty
// nor the word.
bool ColumnReplaces(const cLookup& table, int n, const char* word, size_t length) {
  TextRange value = ColumnRange(table, n);
  return !value.Empty() && !value.Equals(word, length);
}

}  // namespace

void ReplaceWordsByColumn(char* text, size_t size, cNameLookup& table, int n) {
  // Most texts keep every word: find out on the text itself before taking it apart.
  bool replaces = false;
  for (const char* c = text; *c && !replaces;) {
    if (*c == ' ') {
      ++c;
      continue;
    }
    const char* end = c;
    while (*end && *end != ' ') ++end;
    size_t length = size_t(end - c);
    replaces = table.Find(c, length) && ColumnReplaces(table, n, c, length);
    c = end;
  }
  if (!replaces) return;
  std::vector<std::string> words = SplitWords(text);
  bool replaced = false;
  for (std::string& word : words) {
    if (!table.Find(word.c_str())) continue;
    std::string value = ColumnOf(table, n);
    if (value.empty() || value == word) continue;
    word = value;
    replaced = true;
  }
  if (replaced) CopyBounded(text, JoinWords(words).c_str(), size);
}

}  // namespace namecomp
