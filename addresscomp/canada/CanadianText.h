// Character and text helpers of the Canadian parsers over Windows-1252 texts: case mapping
// that keeps accents, accent removal, and the accent placeholders of the Canadian data.
//
// Case mapping goes through the processing library's Windows-1252 tables, never the host
// locale, so a text maps the same on every machine. Accent removal knows the 26 accented
// letters of French addresses (capitals and small letters of A, C, E, I, O, U with their
// accents); other bytes are left as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace CanadianText {

// The 13 accented capitals and their small letters, paired position by position.
extern const char kAccentedCapitals[14];
extern const char kAccentedSmall[14];
// The ASCII characters by which the Canadian data writes those 13 capitals (same positions).
// No municipality, street or installation name holds one of them.
extern const char kAccentPlaceholders[14];

unsigned char UpperChar(unsigned char c);
unsigned char LowerChar(unsigned char c);
void UpperCaseAccented(char* text);
void LowerCaseAccented(char* text);
// Trims both ends, then replaces each of the 26 accented letters by its plain letter of the
// same case; true when a letter was replaced.
bool RemoveAccents(char* text);
// Accents removed (without trimming), then every character in capitals.
void FoldAccents(char* text);
void RestoreAccentPlaceholders(char* text);

// Text helpers shared by the parsers: blanks off both ends, in place.
void Trim(char* text);
void TrimRight(char* text);
// Copies text into a buffer of `size` bytes, cut to fit.
void CopyCut(char* target, size_t size, const char* text);
// Appends text (after a blank when the target is not empty) while it fits in `size` bytes;
// false, the target unchanged, when it would not fit.
bool AppendWord(char* target, size_t size, const char* text);
// Appends the blank-separated words of text, one by one, until one does not fit.
void AppendWords(char* target, size_t size, const char* text);

// The text with every character in capitals.
std::string UpperCased(std::string text);
// The blank-separated words of a text, and words joined by single blanks (words from..to-1).
std::vector<std::string> SplitBlanks(const std::string& text);
std::string JoinWords(const std::vector<std::string>& words, size_t from = 0, size_t to = SIZE_MAX);

bool IsAllDigits(const char* text, size_t length);
bool IsDigit(unsigned char c);
bool IsLetter(unsigned char c);  // A-Z or a-z

}  // namespace CanadianText
