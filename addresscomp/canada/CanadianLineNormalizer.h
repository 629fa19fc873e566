// CanadianLineNormalizer: cleans a Canadian address line and rewrites what writers do to it
// before its words are classified: punctuation, fractions (1/2, the Windows-1252 one-character
// fractions), number signs, hyphens, slashes, joined and split words, box words, a suite number
// written between the civic number and the street; and, in the last two passes, corrects
// misspelled words against the misspellings table.
//
// Lines stay within 250 characters: a rewrite that would make the line longer than that is not
// made, and the word rules take a bounded number of steps per line. The tables are the
// caller's copies and must outlive the object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CanadianDictionaryWords.h"
#include "cDictionary.h"

class CanadianWordReader;

class CanadianLineNormalizer {
 public:
  enum { kLineLimit = 250, kLineSize = kLineLimit + 1 };

  CanadianLineNormalizer(cDictionary* dictionary, cDictionary* misspellings, CanadianWordReader* reader)
      : m_words(dictionary), m_pMisspellings(misspellings), m_pReader(reader) {}

  // In place, within kLineSize bytes.
  static void CleanLine(char* line);
  // In place; adds the parse flags of what it rewrote. False only in passes 3 and 4 when no
  // misspelling was corrected.
  bool PreNormalize(char* line, int pass, uint32_t* parseFlags);
  // Passes 3 and 4: tolerance 0 and 1. True when a word was corrected.
  bool CorrectMisspellings(std::vector<std::string>& words, int tolerance, uint32_t* parseFlags);

 private:
  enum Outcome { kUnchanged, kChanged, kExamineAgain };
  using Words = std::vector<std::string>;

  Outcome FractionsAndNumberSign(Words& words, size_t i);
  Outcome Hyphen(Words& words, size_t i);
  Outcome Slash(Words& words, size_t i);
  Outcome Period(Words& words, size_t i);
  Outcome DigitsAndLetters(Words& words, size_t i);
  Outcome NumberAndLetter(Words& words, size_t i, uint32_t* parseFlags);
  Outcome BoxWords(Words& words, size_t i, int pass);
  // Replaces word i by the blank-separated words of text when the line still fits.
  bool Replace(Words& words, size_t i, const std::string& text);
  bool Join(Words& words, size_t i, size_t count);

  CanadianDictionaryWords m_words;
  cDictionary* m_pMisspellings;
  CanadianWordReader* m_pReader;
};
