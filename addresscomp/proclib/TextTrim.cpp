// The trims (see TextTrim.h).
#include "TextTrim.h"

#include <cstring>

namespace proclib {

namespace {

bool trimmed(unsigned char c, TrimSet set) { return set == TrimSet::kBlanks ? c == ' ' : c >= 1 && c <= 32; }

}  // namespace

int TrimRight(char* text, TrimSet set) {
  int n = int(std::strlen(text));
  while (n > 0 && trimmed((unsigned char)text[n - 1], set)) --n;
  text[n] = '\0';
  return n - 1;
}

void TrimLeft(char* text) {
  size_t skip = 0;
  while (text[skip] == ' ') ++skip;
  if (skip) std::memmove(text, text + skip, std::strlen(text + skip) + 1);
}

int TrimBoth(char* text, TrimSet set) {
  TrimLeft(text);
  return TrimRight(text, set);
}

}  // namespace proclib
