#include "TextKit.h"

#include <cstring>

#include "AsciiClass.h"

namespace textkit {

namespace {

bool isBlank(char c) { return ascii::isControlOrBlank(static_cast<unsigned char>(c)); }

// Moves the text from `first` on to its start.
void dropLeading(char* text, size_t first) {
  if (first > 0) std::memmove(text, text + first, std::strlen(text + first) + 1);
}

}  // namespace

size_t TrimRight(char* text) { return TrimRight(text, std::strlen(text)); }

size_t TrimRight(char* text, size_t length) {
  while (length > 0 && isBlank(text[length - 1])) --length;
  text[length] = '\0';
  return length;
}

void TrimLeft(char* text) { dropLeading(text, std::strspn(text, " ")); }

void TrimSpaces(char* text) {
  TrimLeft(text);
  TrimRight(text);
}

void TrimBlanks(char* text) {
  size_t length = TrimRight(text);
  size_t first = 0;
  while (first < length && isBlank(text[first])) ++first;
  dropLeading(text, first);
}

void TrimSet(char* text, std::string_view set) {
  size_t length = std::strlen(text);
  while (length > 0 && set.find(text[length - 1]) != std::string_view::npos) --length;
  text[length] = '\0';
  size_t first = 0;
  while (first < length && set.find(text[first]) != std::string_view::npos) ++first;
  dropLeading(text, first);
}

std::string Trimmed(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

std::string Trimmed(std::string_view text, std::string_view set) {
  size_t first = text.find_first_not_of(set);
  if (first == std::string_view::npos) return std::string();
  return std::string(text.substr(first, text.find_last_not_of(set) - first + 1));
}

}  // namespace textkit
