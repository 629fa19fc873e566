// cCharTables (see cCharTables.h).
#include "cCharTables.h"

#include <cstring>

namespace proclib {

namespace {

// A run of characters [first, last] that maps to `to` (a fixed character) or, with `step`, to
// to + (c - first).
struct CharRule {
  unsigned char first;
  unsigned char last;
  unsigned char to;
  bool step;
};

const CharRule kUpperRules[] = {
    {'a', 'z', 'A', true}, {0x9A, 0x9A, 0x8A, false}, {0x9C, 0x9C, 0x8C, false},
    {0xFF, 0xFF, 0x9F, false}, {0xE0, 0xF6, 0xC0, true}, {0xF8, 0xFE, 0xD8, true},
};

const CharRule kLowerRules[] = {
    {'A', 'Z', 'a', true}, {0x8A, 0x8A, 0x9A, false}, {0x8C, 0x8C, 0x9C, false},
    {0x9F, 0x9F, 0xFF, false}, {0xC0, 0xD6, 0xE0, true}, {0xD8, 0xDE, 0xF8, true},
};

const CharRule kFoldRules[] = {
    {0x8A, 0x8A, 'S', false}, {0x8C, 0x8C, 'O', false}, {0x9A, 0x9A, 's', false}, {0x9C, 0x9C, 'o', false},
    {0xC0, 0xC6, 'A', false}, {0xC7, 0xC7, 'C', false}, {0xC8, 0xCB, 'E', false}, {0xCC, 0xCF, 'I', false},
    {0xD0, 0xD0, 'D', false}, {0xD1, 0xD1, 'N', false}, {0xD2, 0xD6, 'O', false}, {0xD8, 0xD8, 'O', false},
    {0xD9, 0xDC, 'U', false}, {0xDD, 0xDD, 'Y', false}, {0xDE, 0xDF, 'B', false}, {0xE0, 0xE6, 'a', false},
    {0xE7, 0xE7, 'c', false}, {0xE8, 0xEB, 'e', false}, {0xEC, 0xEF, 'i', false}, {0xF0, 0xF0, 'd', false},
    {0xF1, 0xF1, 'n', false}, {0xF2, 0xF6, 'o', false}, {0xF8, 0xF8, 'o', false}, {0xF9, 0xFC, 'u', false},
    {0xFD, 0xFD, 'y', false}, {0xFE, 0xFE, 'b', false}, {0xFF, 0xFF, 'y', false},
};

template <size_t N>
void buildTable(unsigned char* table, const CharRule (&rules)[N]) {
  for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
  table[256] = 0;
  for (const CharRule& rule : rules)
    for (int c = rule.first; c <= rule.last; ++c)
      table[c] = static_cast<unsigned char>(rule.step ? rule.to + (c - rule.first) : rule.to);
}

}  // namespace

cCharTables::cCharTables() {
  buildTable(m_upper, kUpperRules);
  buildTable(m_lower, kLowerRules);
  buildTable(m_fold, kFoldRules);
  for (int c = 0; c < 256; ++c) m_translate[c] = static_cast<unsigned char>(c);
  m_translate[256] = 0;
}

void cCharTables::Translate(char* text, char replacement) const {
  char* out = text;
  for (const char* in = text; *in; ++in) {
    unsigned char mapped = m_translate[static_cast<unsigned char>(*in)];
    if (mapped)
      *out++ = static_cast<char>(mapped);
    else if (replacement)
      *out++ = replacement;
  }
  *out = '\0';
}

int cCharTables::Compare(const char* a, const char* b) const { return CompareN(a, b, 0); }

int cCharTables::CompareN(const char* a, const char* b, int n) const {
  unsigned char fa = 0, fb = 0;
  for (int i = 0; n == 0 || i < n; ++i) {
    fa = Fold(static_cast<unsigned char>(a[i]));
    fb = Fold(static_cast<unsigned char>(b[i]));
    if (fa != fb || fa == 0 || fb == 0) break;
  }
  return int(fa) - int(fb);
}

}  // namespace proclib
