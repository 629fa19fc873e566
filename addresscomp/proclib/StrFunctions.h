// The processing library's plain functions on NUL-terminated narrow (Windows-1252) texts.
//
// They work in place on caller-owned buffers and, unless stated, check no buffer size: the
// caller provides room. "Blank" is the character 0x20 only; letters and digits are the ASCII
// ranges. Word separators of StrCountWords and StrGetWord are blank, comma and period.
// Nothing here allocates memory that outlives a call.
#pragma once

namespace proclib {

// Trims: TextTrim.h

// Word moves; separator null means one blank.
void StrAppendWord(char* destination, const char* word, const char* separator = nullptr);
void StrPrependWord(char* destination, const char* word, const char* separator = nullptr);
void StrMoveFirstWord(char* destination, char* source);
void StrMoveLastWord(char* destination, char* source);

// Words and tokens (numbers are 1-based)
int StrCountWords(const char* text);
bool StrGetWord(const char* text, char* buffer, int n, int* startOut = nullptr);
bool StrGetToken(const char* text, char* buffer, int n, int* startOut, const char* separators);
char* StrNextToken(char* text, char separator, char** context);
char* StrNextTokenAny(char* text, const char* separators, char* separatorOut, char** context);
// Letters: C text, I unsigned 32-bit decimal, X 32-bit hex, L unsigned 64-bit decimal, Y 64-bit
// hex, F float, D double (an empty token leaves a D destination unchanged). Every letter of the
// list takes one destination pointer; a null pointer skips the field.
void StrScanFields(const char* text, const char* format, const char* separators, ...);

// Character sets
void StrReplaceChars(char* text, const char* set, char character);
void StrReplaceChar(char* text, char from, char to);
void StrRemoveChars(char* text, const char* set);
void StrRemoveChar(char* text, char character);
void StrKeepChars(char* text, const char* set);
int StrCountChar(const char* text, char character);
bool StrIsAllDigits(const char* text);
bool StrHasDigit(const char* text);
bool StrIsAllAlpha(const char* text);
bool StrHasAlpha(const char* text);
bool StrIsAllInSet(const char* text, const char* set);
bool StrHasAnyOf(const char* text, const char* set);
bool StrIsAllInRange(const char* text, char low, char high);  // compared as signed 8-bit values
bool StrIsAllInRangeOr(const char* text, char low, char high, char extra);

// Search and comparison
const char* StrFindNoCase(const char* text, const char* pattern);
char* StrFindNoCase(char* text, const char* pattern);
bool StrInList(const char* text, const char* const* list, int* indexOut);
bool StrHasWildcard(const char* text);
// Greedy: each "*" jumps to the first occurrence of the literal that follows it, no backtracking.
bool StrWildcardMatch(const char* text, const char* pattern);
// Equal, or both longer than one character (trailing blanks ignored) and within an edit distance
// of limit + 1.
bool StrIsNearMatch(const char* a, const char* b, int limit);
int StrCompareNoCase(const char* a, const char* b);  // _stricmp reduced to -1, 0 or 1

// The readings the name component and the Canadian code rely on beside the ones above.
// Whole-text match with "*" (any run, backtracking) and "?" (one character), ignoring case.
bool StrWildcardMatchWhole(const char* text, const char* pattern);
// Equal; or, both non-empty, the edit distance between text and other (trailing blanks of the
// other ignored) is at most tolerance + 1. Short texts are not refused.
bool StrIsWithinEditDistance(const char* text, const char* other, int tolerance);
// The word occurs in the text ignoring case, with no letter right before or after it.
bool ContainsWordNoCase(const char* text, const char* word);

}  // namespace proclib
