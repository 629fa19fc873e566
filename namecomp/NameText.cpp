// Name text helpers (see NameText.h).
#include "NameText.h"

#include <algorithm>
#include <cstring>

#include "StrFunctions.h"
#include "cCharTables.h"

namespace proclib {

bool IsInitial(const std::string& word) {
  unsigned char first = word.empty() ? 0 : static_cast<unsigned char>(word[0]);
  bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 0xC0;
  return letter && (word.size() == 1 || (word.size() == 2 && word[1] == '.'));
}

std::string ColumnOf(const cLookup& table, int n) {
  // Name table columns are short: read them on the stack.
  char small[64];
  std::vector<char> large;
  int width = table.GetColumnWidth(n);
  char* buffer = small;
  if (width + 1 > int(sizeof small)) {
    large.resize(size_t(width) + 1);
    buffer = large.data();
  }
  table.GetColumn(n, buffer);
  const char* first = buffer;
  while (*first == ' ') ++first;
  const char* end = first + std::strlen(first);
  while (end > first && end[-1] == ' ') --end;
  return std::string(first, size_t(end - first));
}

bool HasColumn(cNameLookup& table, const std::string& key, int n) { return table.Find(key.c_str()) && !ColumnOf(table, n).empty(); }

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  const char* data = text.data();
  size_t size = text.size(), position = 0, count = 0;
  for (size_t i = 0; i < size; ++i) count += data[i] != ' ' && (i == 0 || data[i - 1] == ' ');
  if (!count) return words;
  words.reserve(count);
  while (position < size) {
    while (position < size && data[position] == ' ') ++position;
    if (position == size) break;
    size_t end = position;
    while (end < size && data[end] != ' ') ++end;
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

bool IsGenericPrefix(const std::string& text) {
  static const char* const generic[] = {"MR", "MR.", "MS", "MS.", "MRS", "MRS.", "MISS"};
  for (const char* g : generic)
    if (SameNoCase(text, g)) return true;
  return false;
}

}  // namespace proclib

namespace proclib {

int PhraseAt(cNameLookup& table, const std::vector<std::string>& words, size_t i) {
  if (i >= words.size()) return 0;
  int longest = std::max(1, int(table.GetKeyWordMaximum()));
  int k = std::min(longest, int(words.size() - i));
  if (k == 1) return table.Find(words[i].c_str()) ? 1 : 0;
  // The longest run first, then one word shorter at a time. A phrase longer than the key column
  // is never found, so only the runs that fit are built, on the stack when they are short.
  size_t width = size_t(std::max(0, table.GetColumnWidth(1)));
  size_t fits = 0, length = 0;
  for (size_t n = 0; n < size_t(k); ++n) {
    size_t next = length + (n ? 1 : 0) + words[i + n].size();
    if (next > width) break;
    length = next;
    ++fits;
  }
  if (!fits) return 0;
  char small[256];
  std::string large;
  char* phrase = small;
  if (length + 1 > sizeof small) {
    large.resize(length + 1);
    phrase = large.data();
  }
  size_t used = 0;
  for (size_t n = 0; n < fits; ++n) {
    if (n) phrase[used++] = ' ';
    std::memcpy(phrase + used, words[i + n].data(), words[i + n].size());
    used += words[i + n].size();
  }
  for (size_t n = fits; n >= 1; --n) {
    phrase[used] = '\0';
    if (table.Find(phrase)) return int(n);
    if (n > 1) used -= words[i + n - 1].size() + 1;
  }
  return 0;
}

}  // namespace proclib

namespace proclib {

namespace {

// Whether column n of the table's current row, without its blank padding, is neither empty
// nor the word.
bool ColumnReplaces(const cLookup& table, int n, const char* word, size_t length) {
  int width = table.GetColumnWidth(n);
  char small[64];
  std::vector<char> large;
  char* buffer = small;
  if (width + 1 > int(sizeof small)) {
    large.resize(size_t(width) + 1);
    buffer = large.data();
  }
  table.GetColumn(n, buffer);
  const char* first = buffer;
  while (*first == ' ') ++first;
  const char* end = first + std::strlen(first);
  while (end > first && end[-1] == ' ') --end;
  size_t valueLength = size_t(end - first);
  return valueLength && !(valueLength == length && std::memcmp(first, word, length) == 0);
}

}  // namespace

bool AnyWordFound(cNameLookup& table, const std::string& text) {
  size_t width = size_t(std::max(0, table.GetColumnWidth(1)));
  char small[256];
  std::vector<char> large;
  char* word = small;
  if (width + 1 > sizeof small) {
    large.resize(width + 1);
    word = large.data();
  }
  const char* data = text.c_str();
  for (const char* c = data; *c;) {
    if (*c == ' ') {
      ++c;
      continue;
    }
    const char* end = c;
    while (*end && *end != ' ') ++end;
    size_t length = size_t(end - c);
    if (length <= width) {  // a longer word is never found
      std::memcpy(word, c, length);
      word[length] = '\0';
      if (table.Find(word)) return true;
    }
    c = end;
  }
  return false;
}

void ReplaceWordsByColumn(char* text, size_t size, cNameLookup& table, int n) {
  // Most texts keep every word: find out on the text itself before taking it apart.
  bool replaces = false;
  size_t width = size_t(std::max(0, table.GetColumnWidth(1)));
  char small[256];
  std::vector<char> large;
  char* word = small;
  if (width + 1 > sizeof small) {
    large.resize(width + 1);
    word = large.data();
  }
  for (const char* c = text; *c && !replaces;) {
    if (*c == ' ') {
      ++c;
      continue;
    }
    const char* end = c;
    while (*end && *end != ' ') ++end;
    size_t length = size_t(end - c);
    // A word longer than the key column is never found.
    if (length <= width) {
      std::memcpy(word, c, length);
      word[length] = '\0';
      replaces = table.Find(word) && ColumnReplaces(table, n, word, length);
    }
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

}  // namespace proclib
