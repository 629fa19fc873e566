// Copies into the fixed NUL-terminated fields of the parse records and token slots: a text is
// cut to the field, never written past it.
#pragma once

#include <cstddef>
#include <cstring>

// The same cut copy into a field of the given size (with its NUL); a size of 0 writes nothing.
inline void CopyCut(char* field, size_t size, const char* text) {
  if (!size) return;
  if (!text[0]) {  // most parts of a reading are empty: no call for them
    field[0] = '\0';
    return;
  }
  size_t n = strnlen(text, size - 1);
  memmove(field, text, n);
  field[n] = '\0';
}

// The ZIP number as "%05d" writes it (at least five characters, zeros after a sign), without
// the cost of a formatted print on every line.
inline void FormatZipNumber(int value, char (&out)[16]) {
  char digits[10];
  int count = 0;
  unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
  do {
    digits[count++] = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  char* at = out;
  if (value < 0) *at++ = '-';
  for (int width = value < 0 ? 4 : 5; count < width; --width) *at++ = '0';
  while (count > 0) *at++ = digits[--count];
  *at = '\0';
}

template <size_t N>
void CopyField(char (&field)[N], const char* text) {
  size_t n = text ? strnlen(text, N - 1) : 0;
  memmove(field, text ? text : "", n);
  field[n] = '\0';
}

// Appends one blank (when the field is not empty) and the text, as far as the field holds them.
template <size_t N>
void AppendField(char (&field)[N], const char* text) {
  if (!text || !*text) return;
  size_t n = strnlen(field, N - 1);
  if (n && n + 1 < N) field[n++] = ' ';
  size_t add = strnlen(text, N - 1 - n);
  memcpy(field + n, text, add);
  field[n + add] = '\0';
}

// The words of a text whose words stand one blank apart, as AppendField joins them.
inline int WordCountOf(const char* text) {
  if (!*text) return 0;
  int count = 1;
  for (const char* p = text; *p; ++p)
    if (*p == ' ') ++count;
  return count;
}
