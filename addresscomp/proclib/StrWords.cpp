// Word moves and word counting of the string utilities (see StrFunctions.h).
#include <cstring>

#include "StrFunctions.h"

namespace proclib {

namespace {

bool isWordSeparator(char c) { return c == ' ' || c == ',' || c == '.'; }

bool isInSet(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// Word n of a text, where a separator followed by a non-separator starts the next word; a
// separator followed by the end starts one too when separatorAtEndStarts is set.
bool getWordOrToken(const char* text, char* buffer, int n, int* startOut, const char* separators,
                    bool separatorAtEndStarts) {
  buffer[0] = '\0';
  if (n < 1) {
    if (startOut) *startOut = 0;
    return false;
  }
  int length = int(std::strlen(text));
  int start = 0;
  int word = 1;
  for (int i = 0; word < n; ++i) {
    if (i >= length) {
      if (startOut) *startOut = length;
      return false;
    }
    if (isInSet(text[i], separators)) {
      char next = text[i + 1];
      if (next == '\0' ? separatorAtEndStarts : !isInSet(next, separators)) {
        ++word;
        start = i + 1;
      }
    }
  }
  if (startOut) *startOut = start;
  int end = start;
  while (text[end] && !isInSet(text[end], separators)) ++end;
  std::memcpy(buffer, text + start, size_t(end - start));
  int copied = end - start;
  // A period right after a word belongs to it (an abbreviation such as "N.").
  if (copied > 0 && text[end] == '.') buffer[copied++] = '.';
  buffer[copied] = '\0';
  return copied > 0;
}

}  // namespace

void StrAppendWord(char* destination, const char* word, const char* separator) {
  if (!*word) return;
  if (!separator) separator = " ";
  if (*destination && *word != ',') std::strcat(destination, separator);
  std::strcat(destination, word);
}

void StrPrependWord(char* destination, const char* word, const char* separator) {
  if (!separator) separator = " ";
  size_t destinationLength = std::strlen(destination);
  size_t wordLength = std::strlen(word);
  bool withSeparator = wordLength > 0 && destinationLength > 0 && destination[0] != ',';
  size_t separatorLength = withSeparator ? std::strlen(separator) : 0;
  std::memmove(destination + wordLength + separatorLength, destination, destinationLength + 1);
  std::memcpy(destination, word, wordLength);
  std::memcpy(destination + wordLength, separator, separatorLength);
}

void StrMoveFirstWord(char* destination, char* source) {
  if (!*source || *source == ' ') return;
  size_t wordLength = std::strcspn(source, " ");
  size_t destinationLength = std::strlen(destination);
  if (destinationLength) destination[destinationLength++] = ' ';
  std::memcpy(destination + destinationLength, source, wordLength);
  destination[destinationLength + wordLength] = '\0';
  size_t removed = wordLength + (source[wordLength] == ' ' ? 1 : 0);
  std::memmove(source, source + removed, std::strlen(source + removed) + 1);
}

void StrMoveLastWord(char* destination, char* source) {
  // An empty source holds no word; like StrMoveFirstWord, nothing moves.
  size_t sourceLength = std::strlen(source);
  if (sourceLength == 0) return;
  const char* lastBlank = sourceLength < 2 ? nullptr : std::strrchr(source, ' ');
  if (lastBlank == source) lastBlank = nullptr;
  size_t wordStart = lastBlank ? size_t(lastBlank - source) + 1 : 0;
  size_t wordLength = sourceLength - wordStart;
  size_t destinationLength = std::strlen(destination);
  size_t gap = destinationLength ? 1 : 0;
  std::memmove(destination + wordLength + gap, destination, destinationLength + 1);
  std::memcpy(destination, source + wordStart, wordLength);
  if (gap) destination[wordLength] = ' ';
  source[lastBlank ? wordStart - 1 : 0] = '\0';
}

int StrCountWords(const char* text) {
  if (!*text) return 0;
  int words = 1;
  for (const char* p = text; *p; ++p)
    if (isWordSeparator(p[0]) && p[1] && !isWordSeparator(p[1])) ++words;
  return words;
}

bool StrGetWord(const char* text, char* buffer, int n, int* startOut) {
  return getWordOrToken(text, buffer, n, startOut, " ,.", true);
}

bool StrGetToken(const char* text, char* buffer, int n, int* startOut, const char* separators) {
  return getWordOrToken(text, buffer, n, startOut, separators, false);
}

}  // namespace proclib
