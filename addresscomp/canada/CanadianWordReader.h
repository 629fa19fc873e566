// CanadianWordReader: what kind of number, if any, a Canadian address text begins with: digits,
// ordinals written with digits or spelled (2ND, 3E, 12 EME, PREMIER), fractions, hyphenated and
// decimal numbers, spelled cardinal numbers. It reads the ordinal-ending, number-word and
// ordinal-word tables through the copies it is given, which must outlive it.
#pragma once

#include "cDictionary.h"

// The first `length` bytes of text are a key of the table (whose row becomes current).
bool FindKey(cDictionary& table, const char* text, int length);

class CanadianWordReader {
 public:
  enum Kind {
    kNotNumber = 0,
    kDigits = 1,
    kOrdinal = 2,
    kNumberWord = 3,
    kOrdinalWord = 4,
    kAlphanumeric = 5,
    kFraction = 6,
    kHyphenated = 7,
    kDecimal = 8,
  };

  CanadianWordReader(cDictionary* endings, cDictionary* numberWords, cDictionary* ordinalWords)
      : m_pEndings(endings), m_pNumberWords(numberWords), m_pOrdinalWords(ordinalWords) {}

  // The kind of the text's first word (words are separated by blanks or commas), how many words
  // it covers and, for an ordinal written in one word, the length of its ending.
  int WordKind(const char* text, int* wordsUsed = nullptr, int* endingLength = nullptr);
  // Kinds 1, 2, 3, 5, 6, 7 and 8: the word stands for a number.
  bool IsNumberLike(const char* text) {
    int kind = WordKind(text);
    return kind != kNotNumber && kind != kOrdinalWord;
  }
  // One or more digits 1 to 8, a slash, a digit 1 to 8, then anything but a second slash.
  static bool IsFraction(const char* word, int length = -1);
  // The text (of the given length) is an ordinal ending; makesOrdinal is its third column.
  bool IsOrdinalEnding(const char* text, int length, bool* makesOrdinal = nullptr);
  // The digits of a spelled number at the start of text (number-word column 2), or "".
  bool NumberWordDigits(const char* text, char* digits, int size, int* wordsUsed = nullptr);

 private:
  cDictionary* m_pEndings;
  cDictionary* m_pNumberWords;
  cDictionary* m_pOrdinalWords;
};
