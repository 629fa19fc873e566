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

#include "cDictionary.h"

class CanadianWordReader;

class CanadianNames {
 public:
  enum { kNameLimit = 30, kMunicipalityVariantCount = 33 };

  CanadianNames(cDictionary* casings, cDictionary* nameSubstitutions, cDictionary* numberWords,
                cDictionary* ordinalWords, CanadianWordReader* reader)
      : m_pCasings(casings), m_pNameSubstitutions(nameSubstitutions), m_pNumberWords(numberWords),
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
  // The normalisation table's order: the key against a row's word.
  static int CompareKeyPointer(const void* key, const void* row);

 private:
  cDictionary* m_pCasings;
  cDictionary* m_pNameSubstitutions;
  cDictionary* m_pNumberWords;
  cDictionary* m_pOrdinalWords;
  CanadianWordReader* m_pReader;
};
