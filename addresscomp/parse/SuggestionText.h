// The word functions of the suggestion search: the four-character phonetic key, numbers written
// in words, and the small text tests and copies the search applies to tokens and fields.
//
// Plain functions over NUL-terminated Windows-1252 texts. Bytes are classified as the "C" locale
// does whatever locale the host program set (letters A-Z a-z, digits 0-9); a byte with the high
// bit set is never a letter, digit or blank. Nothing allocates, nothing keeps state. The suffix
// abbreviations and the blank test shared with the coder stay in SuggestionTables.h; the street
// processor's own number words (NumberWords.h) are a different table.
#pragma once

#include <cstddef>

namespace suggestiontext {

enum { kPhoneticKeyLength = 4, kPhoneticKeySize = kPhoneticKeyLength + 1 };
enum { kTokenCopyLength = 199, kMostTokens = 18, kWordWindowSize = 200, kWordWindows = 4, kUpperCopySize = 80 };

// The tokens of a line as the search reads them: a copy of its first 199 characters split at
// blanks, tabs and the punctuation " -,.!@#$%^&()_+=<>?:\";", at most 18 tokens (the rest of the
// line is not read). The tokens point into the copy; their count is returned.
int SplitTokens(const char* text, char (&copy)[kTokenCopyLength + 1], const char* (&tokens)[kMostTokens]);

// '1' BFPV, '2' CGJKQSXZ, '3' DT, '4' L, '5' MN, '6' R (either case); '0' for any other byte.
char SoundexDigit(unsigned char c);

// A letter and three digits ("0000" for a text without letters) into a buffer of at least
// kPhoneticKeySize bytes: words that sound alike (KNIGHT and NIGHT, PHILLIPS and FILLIPS) share it.
void PhoneticKey(const char* word, char* key);

// The value of the numbers and number words of a text ("one hundred twenty three" 123,
// "twentyfirst" 21, "5 1/2" 5.5, "21ST" 21, the glyph 0xBD 0.5); -1 when it holds none. At most
// nine values are read; digits are read with '.' as the decimal point in every locale.
double ParseNumberWords(const char* text);

bool IsAllDigits(const char* text);
// Leading bytes equal ignoring case; 0 when either text is null.
int CommonPrefixLength(const char* a, const char* b);
// 0 for the empty text, else one more than its blanks.
int CountWords(const char* text);
// Appends a blank and the word to the window of `size` bytes when both fit with room to spare,
// then drops words from its front until at most `words` remain; a word that does not fit leaves
// the window as it was.
void AppendToWordWindow(char* window, size_t size, const char* word, int words);
// Each run of digits left-padded with '0' and each run of letters with '@' to eight characters,
// other bytes dropped, so that "9" sorts before "10" and "A" before "AB". A run that would bring
// the key to size - 8 or beyond ends it; a run longer than eight is copied whole.
void BuildNaturalSortKey(const char* text, char* key, size_t size);
void StripLeadingZeros(char* text);
void StripLeadingBlanks(char* text);
void StripTrailingBlanks(char* text);
void UpperCaseInPlace(char* text);
// The letters and digits of the text upper-cased, at most size - 1 of them, and a terminator;
// nothing happens for a null argument or a size of 0. The Blank form keeps blanks too.
void CopyUpperAlnum(const char* text, char* buffer, size_t size);
void CopyUpperAlnumBlank(const char* text, char* buffer, size_t size);
// The lengths of the two texts differ by at most n.
bool LengthsWithin(const char* a, const char* b, int n);
// NORTH, SOUTH, EAST, WEST and the four words between them, ignoring case.
bool IsCompassWord(const char* word);
int CountChar(unsigned char c, const char* text);
// A house number with one fraction: 123 1/2, 123 1/4, 123 3/4, or a fraction glyph last (123 and
// 0xBD). One to five digits first (not 0), at most one blank.
bool IsHouseNumberWithFraction(const char* text);

}  // namespace suggestiontext
