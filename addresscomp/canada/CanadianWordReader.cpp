// CanadianWordReader (see CanadianWordReader.h).
#include "CanadianWordReader.h"

#include <cstring>

#include "CanadianText.h"

using CanadianText::IsDigit;
using CanadianText::IsLetter;

namespace {

bool isSeparator(char c) { return c == ' ' || c == ','; }

int wordLength(const char* text) {
  int n = 0;
  while (text[n] && !isSeparator(text[n])) ++n;
  return n;
}

const char* nextWord(const char* text) {
  const char* p = text + wordLength(text);
  while (*p && isSeparator(*p)) ++p;
  return p;
}

bool digit(char c) { return IsDigit(static_cast<unsigned char>(c)); }
bool allDigits(const char* text, int length) { return CanadianText::IsAllDigits(text, size_t(length)); }

// A text with empty sides counts as digits here: "1-2" has nothing before its last characters.
bool digitsOrEmpty(const char* text, int length) { return length <= 0 || allDigits(text, length); }

}  // namespace

bool FindKey(cDictionary& table, const char* text, int length) {
  char key[cDictionary::kEntrySize];
  if (length <= 0 || length >= int(sizeof key)) return false;
  std::memcpy(key, text, size_t(length));
  key[length] = '\0';
  return table.FindExact(key, length);
}

bool CanadianWordReader::IsFraction(const char* word, int length) {
  if (length < 0) length = int(std::strlen(word));
  int i = 0;
  auto oneToEight = [](char c) { return c >= '1' && c <= '8'; };
  while (i < length && oneToEight(word[i])) ++i;
  if (i == 0 || i >= length || word[i] != '/') return false;
  ++i;
  if (i >= length || !oneToEight(word[i])) return false;
  for (++i; i < length; ++i)
    if (word[i] == '/') return false;
  return true;
}

bool CanadianWordReader::IsOrdinalEnding(const char* text, int length, bool* makesOrdinal) {
  if (!m_pEndings || !FindKey(*m_pEndings, text, length)) return false;
  if (makesOrdinal) {
    char column[cDictionary::kEntrySize];
    *makesOrdinal = std::strcmp(m_pEndings->GetColumn(3, column), "0") != 0 && column[0] != '\0';
  }
  return true;
}

bool CanadianWordReader::NumberWordDigits(const char* text, char* digits, int size, int* wordsUsed) {
  digits[0] = '\0';
  if (!m_pNumberWords || !m_pNumberWords->FindLeadingPhrase(text, wordsUsed)) return false;
  char column[cDictionary::kEntrySize];
  CanadianText::CopyCut(digits, size_t(size), m_pNumberWords->GetColumn(2, column));
  return true;
}

int CanadianWordReader::WordKind(const char* text, int* wordsUsed, int* endingLength) {
  int used = 1, ending = 0;
  auto result = [&](int kind) {
    if (wordsUsed) *wordsUsed = used;
    if (endingLength) *endingLength = ending;
    return kind;
  };
  while (*text && isSeparator(*text)) ++text;
  int first = wordLength(text);
  if (first == 0) return result(kNotNumber);
  const char* second = nextWord(text);
  int secondLength = wordLength(second);

  if (IsFraction(text, first)) return result(kFraction);
  if (allDigits(text, first) && secondLength && IsFraction(second, secondLength)) {
    used = 2;
    return result(kFraction);
  }
  if (first > 1 && std::memchr(text, '.', size_t(first))) {
    bool digitsAndPeriods = true;
    for (int i = 0; i < first; ++i) digitsAndPeriods = digitsAndPeriods && (digit(text[i]) || text[i] == '.');
    if (digitsAndPeriods) return result(kDecimal);
  }
  const char* hyphen = static_cast<const char*>(std::memchr(text, '-', size_t(first)));
  if (hyphen) {
    int left = int(hyphen - text), right = first - left - 1;
    bool numbered = digit(text[0]) && first > 2 && text[first - 1] != '-' && digitsOrEmpty(text, left - 1) &&
                    digitsOrEmpty(hyphen + 1, right - 1);
    bool lettered = left == 1 && IsLetter(static_cast<unsigned char>(text[0])) && right > 0 &&
                    digitsOrEmpty(hyphen + 1, right - 1);
    if (numbered || lettered) {
      if (secondLength && IsFraction(second, secondLength)) used = 2;
      return result(kHyphenated);
    }
  }
  if (allDigits(text, first)) {
    bool makesOrdinal = false;
    if (secondLength && IsOrdinalEnding(second, secondLength, &makesOrdinal) && makesOrdinal) {
      used = 2;
      return result(kOrdinal);
    }
    return result(kDigits);
  }
  if (digit(text[0])) {
    int digits = 0;
    while (digits < first && digit(text[digits])) ++digits;
    if (IsOrdinalEnding(text + digits, first - digits)) {
      ending = first - digits;
      return result(kOrdinal);
    }
    return result(kAlphanumeric);
  }
  if (IsLetter(static_cast<unsigned char>(text[0])) || static_cast<unsigned char>(text[0]) >= 0xC0) {
    int words = 1;
    if (m_pOrdinalWords && m_pOrdinalWords->FindLeadingPhrase(text, &words)) {
      used = words;
      return result(kOrdinalWord);
    }
    if (m_pNumberWords && m_pNumberWords->FindLeadingPhrase(text, &words)) {
      used = words;
      return result(kNumberWord);
    }
    for (int i = 0; i < first; ++i)
      if (digit(text[i])) return result(kAlphanumeric);
  }
  return result(kNotNumber);
}
