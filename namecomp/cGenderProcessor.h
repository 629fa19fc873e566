// cGenderProcessor: the gender of one person from prefix, first name and suffix, and the
// corrected spelling of a first name.
//
// The FirstName table gives a code from '1' (female) to '7' (male) or a letter 'F', 'M',
// 'N'; the caller's population (the expected mix of the list) and aggression (how readily a
// gender is given) turn the code into 'F', 'M' or 'N' (neutral).
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NameKeyFilter.h"
#include "NameRow.h"
#include "NameText.h"
#include "ProcLibNames.h"
#include "cNameLookup.h"
#include "cProcessor.h"

namespace namecomp {

class cGenderProcessor : public cProcessor {
 public:
  enum Option { kTitleFromSuffix = 0x1, kRewriteSuffix = 0x2, kDecideWithPrefix = 0x10, kSpellingCorrection = 0x40 };
  enum Result {
    kDualIndicator = 0x1000,
    kNoUsableFirstName = 0x2000,
    kUnknownFirstName = 0x4000,
    kNeutralFirstName = 0x8000,
    kCorrectedSpelling = 0x10000
  };
  enum { kTextSize = 4096 };

  cGenderProcessor(const char* dataPath, int options, int aggression, int population, const char* male,
                   const char* female, const char* neutral);

  // The prefix and suffix are the caller's 4096-byte buffers: the prefix may receive a title
  // and the suffix may be emptied.
  int Genderize(char* prefix, const char* firstName, char* suffix) {
    return Genderize(prefix, std::strlen(prefix), firstName, std::strlen(firstName), suffix);
  }
  // The same for a caller that knows the prefix's and the first name's lengths, and may have the
  // FirstName search of the given name's first word, made before by another view of the table
  // through the same key tables (its answer is taken when the rows and the key are the same).
  int Genderize(char* prefix, size_t prefixLength, const char* firstName, size_t firstLength, char* suffix,
                const cWordSearch* firstWordSearched = nullptr);
  char Decide(const std::string& firstName);
  char SuffixTitle(char* suffix, char* prefix, bool rewrite);
  int CorrectFirstName(const std::string& firstName);

  void SetAggression(int aggression) {
    m_nAggression = aggression;
    BuildDecisions();
  }
  void SetPopulation(int population) {
    m_nPopulation = population;
    BuildDecisions();
  }
  char GetGenderLetter() const { return m_cGender; }
  const std::string& GetLetterText() const { return m_letterText ? *m_letterText : m_noLetter; }
  // The first name as corrected; when it needed no change, the first name given to Genderize
  // itself (the caller's text, valid while that is).
  const char* GetCorrectedFirstName() const { return m_correctedIsGiven ? m_givenName : m_corrected.c_str(); }
  // The FirstName search of the given name's first word in the last Genderize (nothing kept
  // when it made none).
  const cWordLookup& GetFirstWordLookup() const { return m_firstWordLookup; }
  // The same of the prefix when it is one word.
  const cWordLookup& GetPrefixLookup() const { return m_prefixLookup; }
  void SetCharTables(cCharTables* tables) override;

 private:
  char DecideCode(char code) const;
  // DecideCode of every code under the current aggression and population.
  void BuildDecisions();
  char m_decisions[256];
  // Decide and CorrectFirstName on the given name's words (ranges of firstName), split once
  // for both.
  char DecideWords(const cWordSpans& words, const cWordSearch* firstWordSearched = nullptr);
  int CorrectWords(const char* firstName, size_t length, const cWordSpans& words);
  // CorrectWords, with the usual given name (one word that no fix can be for) settled inline.
  int CorrectName(const char* firstName, size_t length, const cWordSpans& words) {
    if (!(m_nOptions & kSpellingCorrection)) return 0;
    if (words.Count() == 1 && words.Text(0) == firstName && words.Length(0) == length &&
        !m_fixFilter.MayFindWord(firstName, length))
      return 0;
    return CorrectWords(firstName, length, words);
  }

  int m_nOptions;
  int m_nAggression;
  int m_nPopulation;
  std::string m_male, m_female, m_neutral;
  char m_cGender;
  // One of the three letter texts (none before a gender is given).
  const std::string* m_letterText = nullptr;
  const std::string m_noLetter;
  std::string m_corrected;
  // Most first names need no correction: the given name is then not copied.
  bool m_correctedIsGiven = false;
  const char* m_givenName = "";
  std::string m_rewrittenSuffix;
  std::unique_ptr<cNameLookup> m_prefix, m_firstName, m_firstNameFix, m_suffix, m_dualIndicator;
  // First tests of the small tables' words, built again when the character tables change.
  cKeyFilter m_prefixFilter, m_fixFilter, m_suffixFilter, m_dualFilter;
  // How the FirstName search folds its keys, to tell whether an earlier search was of the same key.
  cKeyFilter m_firstNameKeys;
  void BuildFilters();
  cWordLookup m_firstWordLookup, m_prefixLookup;
  const unsigned char* m_firstNameRows;  // the FirstName table's first row (null when it has none)
  const unsigned char* m_prefixRows;  // the Prefix table's
  cColumn m_firstNameCode, m_prefixGender;  // the gender codes of the given name's and the prefix's rows
};

}  // namespace namecomp
