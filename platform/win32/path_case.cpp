// Windows-1252 case folding for the layer's case-insensitive names and compares.
//
// Folding goes to lower case, as the Windows C runtime's _stricmp does, so that ordering around
// the characters between 'Z' and 'a' ('_', '^', ...) comes out as there. Only the letters of
// Windows-1252 fold; no locale is consulted.
#include "winpath.h"

namespace win32 {

unsigned char foldCase1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  // Latin-1 capitals A-grave..THORN, except the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE ligature
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
  }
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
