// CanadianNames: the name texts of the Canadian parsers: mixed case for municipality, street
// and installation names (driven by the casings table), the user's own spelling given back to
// output words, the normalised street name and municipality variants that the searches compare,
// and the street-type and direction equivalences of English and French.
//
// Every operation works in the caller's buffer of the given size: a form that would not fit
// leaves the word as it was. The tables are the caller's copies and must outlive the object.
#pragma once

#include <cstddef>
#include <cstdint>

#include <string>

#include "CanadianDictionaryWords.h"
#include "cDictionary.h"

class CanadianWordReader;

class CanadianNames {
 public:
  enum { kNameLimit = 30, kMunicipalityVariantCount = 33 };

  CanadianNames(cDictionary* dictionary, cDictionary* casings, cDictionary* nameSubstitutions,
                cDictionary* numberWords, cDictionary* ordinalWords, CanadianWordReader* reader)
      : m_pDictionary(dictionary), m_words(dictionary), m_pCasings(casings), m_pNameSubstitutions(nameSubstitutions), m_pNumberWords(numberWords),
        m_pOrdinalWords(ordinalWords), m_pReader(reader) {}

  void CaseName(char* text, size_t size, const char* keep = nullptr);
  void RestoreInputSpelling(char* text, size_t size, const char* line1, const char* line2, uint32_t parseFlags);
  void NormalizeStreetName(char* text, bool* hasNumber, bool removals);
  // False when the index is past the table; usable says whether the variant applies to the name.
  static bool MunicipalityVariant(int index, const char* name, char* variant, size_t size, bool* usable);
  bool SubstituteName(char* word, size_t size);
  static void EnglishTypeSpelling(char* type);
  static bool TypesEquivalent(const char* a, const char* b);
  static bool DirectionsEquivalent(const char* a, const char* b);
  // Comparisons of the match scoring and the database searches (texts in capitals).
  static void DirectionWordsToLetters(char* text);
  // Digit ordinals to 1ER / 2E, spelled numbers to digits (ordinal words with their ending), in
  // a buffer of `size` bytes; true when the text held a number-like word.
  bool NumbersToDigits(char* text, size_t size);
  static bool SameDigitsNearLetters(const char* a, const char* b);
  int CompareNumberedNames(const char* a, const char* b);
  int CompareNameAndType(const char* name, const char* type, const char* recordName, const char* recordType);
  int CompareNameAndDirection(const char* name, const char* type, const char* direction, const char* recordName,
                              const char* recordType, const char* recordDirection);
  static bool InstallationNamesSimilar(const char* a, const char* b);

  // The normalisation table's order: the key against a row's word.
  static int CompareKeyPointer(const void* key, const void* row);

 private:
  // The name standardised with dictionary column 3 (when asked), normalised with removals, and
  // cut to its letters and digits.
  std::string CompactKey(const std::string& name, bool standardize);

  cDictionary* m_pDictionary;
  CanadianDictionaryWords m_words;
  cDictionary* m_pCasings;
  cDictionary* m_pNameSubstitutions;
  cDictionary* m_pNumberWords;
  cDictionary* m_pOrdinalWords;
  CanadianWordReader* m_pReader;
};
