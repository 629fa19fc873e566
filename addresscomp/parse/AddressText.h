// Small text helpers of the address component (trims are proclib's TextTrim.h): one-shot replacement, digit tests,
// Latin-1 character classes and mixed casing of names. All work in place on NUL-terminated
// narrow texts. They live in their own namespace because the suggestion tables have helpers of
// the same names with other rules.
#pragma once

class cRegExpMatch;

namespace addresstext {

// The text's buffer must hold the result; results over kReplaceLimit characters are refused.
enum { kReplaceLimit = 199 };
int ReplaceFirst(const char* pattern, const char* replacement, char* text);
void PrependText(const char* prefix, char* text);
bool IsDigitsOrDash(const char* text);
bool HasDigit(const char* text);
bool IsAllDigits(const char* text);
bool IsWordWithoutDigits(const char* text);
void ReplacePunctuation(char* text, char ch);

int ToUpperLatin1(int c);
int ToLowerLatin1(int c);
bool IsLetterLatin1(int c);
bool IsDigitChar(int c);
bool IsPunctuationLatin1(int c);
bool IsSpaceLatin1(int c);
bool IsApostrophe(int c);

// Mode 2 writes the words of the address list in capitals, mode 1 those of the name list.
void MixedCaseText(char* text, int mode);
void MixedCaseName(char* text);

// The position of the first occurrence of the last match's text in the text, -1 when none.
int FindMatchStart(const char* text, const cRegExpMatch& match);

}  // namespace addresstext
