// Windows-1252 case folding for the layer's case-insensitive names and compares.
//
// Folding goes to lower case, as the Windows C runtime's _stricmp does, so that ordering around
// the characters between 'Z' and 'a' ('_', '^', ...) comes out as there. Only the letters of
// Windows-1252 fold; no locale is consulted.
#include "winpath.h"

#include "stringapi.h"

namespace win32 {

unsigned char foldCase1252(unsigned char c) {
  return static_cast<unsigned char>(toLower1252(static_cast<char>(c)));
}

int compareNoCase1252(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    int ca = foldCase1252(static_cast<unsigned char>(a[i]));
    int cb = foldCase1252(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca - cb;
    if (ca == 0) return 0;
  }
  return 0;
}

int compareNoCase1252(const char* a, const char* b) { return compareNoCase1252(a, b, size_t(-1)); }

}  // namespace win32
