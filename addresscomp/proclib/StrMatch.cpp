// Search, wildcard and near-match comparisons of the string utilities (see StrFunctions.h).
#include <algorithm>
#include <cstring>
#include <vector>

#include "StrFunctions.h"
#include "cCharTables.h"
#include "windows.h"

namespace proclib {

namespace {

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// The wildcard matcher copies the literal after a "*" into a buffer of this size.
constexpr size_t kWildcardSegmentSize = 256;

size_t lengthWithoutTrailingBlanks(const char* text) {
  size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == ' ') --length;
  return length;
}

// Levenshtein distance over a full (la + 1) x (lb + 1) matrix; byte-wise, case-sensitive.
int editDistance(const char* a, size_t la, const char* b, size_t lb) {
  std::vector<int> matrix((la + 1) * (lb + 1));
  auto at = [&](size_t i, size_t j) -> int& { return matrix[i * (lb + 1) + j]; };
  for (size_t i = 0; i <= la; ++i) at(i, 0) = int(i);
  for (size_t j = 0; j <= lb; ++j) at(0, j) = int(j);
  for (size_t i = 1; i <= la; ++i)
    for (size_t j = 1; j <= lb; ++j)
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + (a[i - 1] == b[j - 1] ? 0 : 1)});
  return at(la, lb);
}

const cCharTables& builtInTables() {
  static const cCharTables tables;
  return tables;
}

bool isLetter1252(char c) {
  unsigned char folded = builtInTables().Fold(static_cast<unsigned char>(c));
  return folded >= 'A' && folded <= 'Z';
}

bool wholeMatch(const char* text, const char* pattern) {
  // Iterative matcher: on a mismatch, let the last "*" swallow one more character.
  const char* starPattern = nullptr;
  const char* starText = nullptr;
  while (*text) {
    if (*pattern == '*') {
      starPattern = ++pattern;
      starText = text;
    } else if (*pattern == '?' || (*pattern && upperAscii(*pattern) == upperAscii(*text))) {
      ++pattern;
      ++text;
    } else if (starPattern) {
      pattern = starPattern;
      text = ++starText;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == '\0';
}

}  // namespace

const char* StrFindNoCase(const char* text, const char* pattern) {
  if (!*text) return nullptr;
  for (const char* start = text; *start; ++start) {
    const char* t = start;
    const char* p = pattern;
    while (*p && *t && (*t == *p || upperAscii(*t) == *p || *t == upperAscii(*p))) {
      ++t;
      ++p;
    }
    if (!*p) return start;
    if (!*t) break;
  }
  return *pattern ? nullptr : text;
}

char* StrFindNoCase(char* text, const char* pattern) {
  return const_cast<char*>(StrFindNoCase(static_cast<const char*>(text), pattern));
}

bool StrInList(const char* text, const char* const* list, int* indexOut) {
  for (int i = 0; list[i]; ++i) {
    if (std::strcmp(text, list[i]) == 0) {
      if (indexOut) *indexOut = i;
      return true;
    }
  }
  return false;
}

bool StrHasWildcard(const char* text) { return std::strpbrk(text, "*?") != nullptr; }

bool StrWildcardMatch(const char* text, const char* pattern) {
  while (*text && *pattern) {
    if (*pattern == '*') {
      char segment[kWildcardSegmentSize];
      size_t restLength = std::min(std::strlen(pattern + 1), kWildcardSegmentSize - 1);
      std::memcpy(segment, pattern + 1, restLength);
      segment[restLength] = '\0';
      if (!*segment) return true;
      char* cut = std::strchr(segment, '*');
      if (!cut) cut = std::strchr(segment, '?');
      if (cut) *cut = '\0';
      const char* found = StrFindNoCase(text, segment);
      if (!found) return false;
      text = found;
      ++pattern;
    } else if (*pattern == '?') {
      ++text;
      ++pattern;
    } else {
      if (upperAscii(*pattern) != upperAscii(*text)) return false;
      ++text;
      ++pattern;
    }
  }
  return !*text && (!*pattern || std::strcmp(pattern, "*") == 0);
}

bool StrIsNearMatch(const char* a, const char* b, int limit) {
  if (std::strcmp(a, b) == 0) return true;
  if (!*a || !*b) return false;
  size_t la = lengthWithoutTrailingBlanks(a);
  size_t lb = lengthWithoutTrailingBlanks(b);
  if (la <= 1 || lb <= 1) return false;
  return editDistance(a, la, b, lb) <= limit + 1;
}

int StrCompareNoCase(const char* a, const char* b) {
  int result = _stricmp(a, b);
  return (result > 0) - (result < 0);
}

bool StrWildcardMatchWhole(const char* text, const char* pattern) { return wholeMatch(text, pattern); }

bool StrIsWithinEditDistance(const char* text, const char* other, int tolerance) {
  if (std::strcmp(text, other) == 0) return true;
  if (!*text || !*other) return false;
  return editDistance(text, std::strlen(text), other, lengthWithoutTrailingBlanks(other)) <= tolerance + 1;
}

bool ContainsWordNoCase(const char* text, const char* word) {
  size_t wordLength = std::strlen(word);
  if (!wordLength) return false;
  const cCharTables& tables = builtInTables();
  for (const char* start = text; *start; ++start) {
    if (start > text && isLetter1252(start[-1])) continue;
    size_t i = 0;
    while (i < wordLength && start[i] &&
           tables.m_upper[static_cast<unsigned char>(start[i])] == tables.m_upper[static_cast<unsigned char>(word[i])])
      ++i;
    if (i == wordLength && !isLetter1252(start[wordLength])) return true;
  }
  return false;
}

}  // namespace proclib
