// The lstr* text calls on zero-terminated 1252 texts.
#include <cstring>

#include "stringapi.h"

extern "C" int lstrlenA(LPCSTR lpString) { return lpString ? int(std::strlen(lpString)) : 0; }

// The caller must provide room for the text and its terminator, and the two texts must not
// overlap.
extern "C" LPSTR lstrcpyA(LPSTR lpString1, LPCSTR lpString2) {
  if (!lpString1 || !lpString2) return nullptr;
  return std::strcpy(lpString1, lpString2);
}

extern "C" LPSTR lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength) {
  if (!lpString1 || !lpString2 || iMaxLength <= 0) return lpString1;
  int i = 0;
  // iMaxLength includes the terminator: with 4, "Windows" is cut to "Win" and the zero goes to
  // index 3.
  for (; i < iMaxLength - 1 && lpString2[i]; ++i) lpString1[i] = lpString2[i];
  lpString1[i] = '\0';
  return lpString1;
}

extern "C" LPSTR lstrcatA(LPSTR lpString1, LPCSTR lpString2) {
  if (!lpString1 || !lpString2) return nullptr;
  return std::strcat(lpString1, lpString2);
}

namespace {

int compareTexts(LPCSTR a, LPCSTR b, bool ignoreCase) {
  // A null text sorts as the empty text.
  if (!a) a = "";
  if (!b) b = "";
  for (;; ++a, ++b) {
    // Compared as unsigned bytes, so 0xE9 sorts after 'z'; the order is by byte value, not by
    // dictionary.
    const unsigned char x = static_cast<unsigned char>(ignoreCase ? win32::toLower1252(*a) : *a);
    const unsigned char y = static_cast<unsigned char>(ignoreCase ? win32::toLower1252(*b) : *b);
    if (x != y) return x < y ? -1 : 1;
    // Both bytes are equal here, so one test finds the end of both texts.
    if (!x) return 0;
  }
}

}  // namespace

extern "C" int lstrcmpA(LPCSTR lpString1, LPCSTR lpString2) { return compareTexts(lpString1, lpString2, false); }
extern "C" int lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2) { return compareTexts(lpString1, lpString2, true); }
