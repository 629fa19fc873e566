// CanadianText (see CanadianText.h).
#include "CanadianText.h"

#include <cstring>

#include "cCharTables.h"

namespace CanadianText {

const char kAccentedCapitals[14] = "\xC0\xC2\xC7\xC8\xC9\xCA\xCB\xCE\xCF\xD4\xD9\xDB\xDC";
const char kAccentedSmall[14] = "\xE0\xE2\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF9\xFB\xFC";
const char kAccentPlaceholders[14] = "@^{`}[]<>~|$%";

namespace {

const char kPlainCapitals[14] = "AACEEEEIIOUUU";
const char kPlainSmall[14] = "aaceeeeiiouuu";

const proclib::cCharTables& charTables() {
  static const proclib::cCharTables tables;
  return tables;
}

int indexIn(const char* set, unsigned char c) {
  if (c == 0) return -1;
  const char* at = std::strchr(set, char(c));
  return at ? int(at - set) : -1;
}

}  // namespace

unsigned char UpperChar(unsigned char c) { return charTables().m_upper[c]; }
unsigned char LowerChar(unsigned char c) { return charTables().m_lower[c]; }

void UpperCaseAccented(char* text) {
  for (; *text; ++text) *text = char(UpperChar(static_cast<unsigned char>(*text)));
}

void LowerCaseAccented(char* text) {
  for (; *text; ++text) *text = char(LowerChar(static_cast<unsigned char>(*text)));
}

bool RemoveAccents(char* text) {
  Trim(text);
  bool replaced = false;
  for (; *text; ++text) {
    unsigned char c = static_cast<unsigned char>(*text);
    int capital = indexIn(kAccentedCapitals, c), small = indexIn(kAccentedSmall, c);
    if (capital >= 0) *text = kPlainCapitals[capital];
    else if (small >= 0) *text = kPlainSmall[small];
    else continue;
    replaced = true;
  }
  return replaced;
}

void FoldAccents(char* text) {
  for (; *text; ++text) {
    unsigned char c = static_cast<unsigned char>(*text);
    int capital = indexIn(kAccentedCapitals, c), small = indexIn(kAccentedSmall, c);
    if (capital >= 0) c = static_cast<unsigned char>(kPlainCapitals[capital]);
    else if (small >= 0) c = static_cast<unsigned char>(kPlainCapitals[small]);
    *text = char(UpperChar(c));
  }
}

void RestoreAccentPlaceholders(char* text) {
  for (; *text; ++text) {
    int at = indexIn(kAccentPlaceholders, static_cast<unsigned char>(*text));
    if (at >= 0) *text = kAccentedCapitals[at];
  }
}

void TrimRight(char* text) {
  size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
}

void Trim(char* text) {
  TrimRight(text);
  size_t start = std::strspn(text, " ");
  if (start) std::memmove(text, text + start, std::strlen(text + start) + 1);
}

void CopyCut(char* target, size_t size, const char* text) {
  if (size == 0) return;
  size_t length = std::strlen(text);
  if (length >= size) length = size - 1;
  std::memmove(target, text, length);
  target[length] = '\0';
}

bool AppendWord(char* target, size_t size, const char* text) {
  size_t have = std::strlen(target), add = std::strlen(text);
  if (add == 0) return true;
  size_t separator = have ? 1 : 0;
  if (have + separator + add >= size) return false;
  if (separator) target[have++] = ' ';
  std::memcpy(target + have, text, add + 1);
  return true;
}

void AppendWords(char* target, size_t size, const char* text) {
  char word[256];
  while (*text) {
    while (*text == ' ') ++text;
    size_t length = std::strcspn(text, " ");
    if (length == 0) break;
    if (length >= sizeof word || !(CopyCut(word, length + 1, text), AppendWord(target, size, word))) break;
    text += length;
  }
}

std::string UpperCased(std::string text) {
  for (char& c : text) c = char(UpperChar(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> SplitBlanks(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::string JoinWords(const std::vector<std::string>& words, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < words.size() && i < to; ++i) text += (text.empty() ? "" : " ") + words[i];
  return text;
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsAllDigits(const char* text, size_t length) {
  if (length == 0) return false;
  for (size_t i = 0; i < length; ++i)
    if (!IsDigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

}  // namespace CanadianText
