// The Windows-1252 case table and character classes, and the CharUpper/CharLower/IsChar calls.
#include "stringapi.h"

namespace win32 {
namespace {

// Capital/small pairs of 1252 outside A-Z: Latin-1 letters 0xC0-0xDE (except the multiplication
// sign 0xD7) pair with 0xE0-0xFE (except the division sign 0xF7); the letters of the upper
// control range pair as S/s caron, OE/oe, Z/z caron and Y/y diaeresis.
struct CasePair {
  unsigned char upper;
  unsigned char lower;
};
const CasePair kControlRangePairs[] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};

// Letters with no partner in 1252: f with hook, sharp s, micro sign (their capitals lie
// outside the code page), the two ordinal indicators and the modifier circumflex.
const unsigned char kCaselessLetters[] = {0x83, 0x88, 0xAA, 0xB5, 0xBA, 0xDF};

struct CaseTable {
  unsigned char upper[256];
  unsigned char lower[256];
  bool alpha[256];

  CaseTable() {
    for (int c = 0; c < 256; ++c) {
      upper[c] = lower[c] = static_cast<unsigned char>(c);
      alpha[c] = false;
    }
    auto pair = [this](int capital, int small) {
      upper[small] = static_cast<unsigned char>(capital);
      lower[capital] = static_cast<unsigned char>(small);
      alpha[capital] = alpha[small] = true;
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c)
      if (c != 0xD7) pair(c, c + 32);
    for (const CasePair& p : kControlRangePairs) pair(p.upper, p.lower);
    for (unsigned char c : kCaselessLetters) alpha[c] = true;
  }
};

const CaseTable& caseTable() {
  static const CaseTable table;
  return table;
}

unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }

bool isSmallLetter(unsigned char c) {
  // Lower case: every letter that has a capital, the small letters whose capital 1252 lacks
  // (f with hook, micro sign, sharp s) and the two ordinal indicators, which Unicode counts as
  // lower case; the modifier circumflex 0x88 is a letter of neither case.
  const CaseTable& t = caseTable();
  return (t.alpha[c] && t.upper[c] != c) || c == 0x83 || c == 0xB5 || c == 0xDF || c == 0xAA || c == 0xBA;
}

}  // namespace

char toUpper1252(char byte) { return char(caseTable().upper[byteOf(byte)]); }
char toLower1252(char byte) { return char(caseTable().lower[byteOf(byte)]); }
bool isAlpha1252(char byte) { return caseTable().alpha[byteOf(byte)]; }
bool isUpper1252(char byte) { return caseTable().lower[byteOf(byte)] != byteOf(byte); }
bool isLower1252(char byte) { return isSmallLetter(byteOf(byte)); }

}  // namespace win32

namespace {

// A CharUpperA/CharLowerA argument whose high bits are zero is one character, not a pointer.
bool isSingleCharacter(LPSTR argument) { return (reinterpret_cast<uintptr_t>(argument) >> 16) == 0; }

LPSTR changeCase(LPSTR text, char (*change)(char)) {
  if (!text) return nullptr;
  if (isSingleCharacter(text)) {
    const char changed = change(char(reinterpret_cast<uintptr_t>(text) & 0xFF));
    return reinterpret_cast<LPSTR>(uintptr_t(static_cast<unsigned char>(changed)));
  }
  for (char* c = text; *c; ++c) *c = change(*c);
  return text;
}

DWORD changeCaseOfBuffer(LPSTR text, DWORD length, char (*change)(char)) {
  if (!text) return 0;
  for (DWORD i = 0; i < length; ++i) text[i] = change(text[i]);
  return length;
}

}  // namespace

extern "C" LPSTR CharUpperA(LPSTR lpsz) { return changeCase(lpsz, win32::toUpper1252); }
extern "C" LPSTR CharLowerA(LPSTR lpsz) { return changeCase(lpsz, win32::toLower1252); }
extern "C" DWORD CharUpperBuffA(LPSTR lpsz, DWORD cchLength) {
  return changeCaseOfBuffer(lpsz, cchLength, win32::toUpper1252);
}
extern "C" DWORD CharLowerBuffA(LPSTR lpsz, DWORD cchLength) {
  return changeCaseOfBuffer(lpsz, cchLength, win32::toLower1252);
}

extern "C" BOOL IsCharAlphaA(CHAR ch) { return win32::isAlpha1252(ch) ? TRUE : FALSE; }
extern "C" BOOL IsCharAlphaNumericA(CHAR ch) {
  return win32::isAlpha1252(ch) || (ch >= '0' && ch <= '9') ? TRUE : FALSE;
}
extern "C" BOOL IsCharUpperA(CHAR ch) { return win32::isUpper1252(ch) ? TRUE : FALSE; }
extern "C" BOOL IsCharLowerA(CHAR ch) { return win32::isLower1252(ch) ? TRUE : FALSE; }
