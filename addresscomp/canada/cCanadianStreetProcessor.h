// cCanadianStreetProcessor: splits one Canadian address line, English or French, into its
// parts (civic number and suffix, street name, type and direction, suite, route service, lock
// box and delivery installation, and what is left over), one candidate reading after another.
//
// Each word is classified through the dictionary into a one-letter class; the class string is
// matched against three pattern tables that give one role letter per class letter; the roles
// put the words into the parts (CanadianPartFinisher). A line is read in five passes (as
// cleaned; whole-line box, delivery and highway readings; split unknown words; misspellings
// corrected with tolerance 0, then 1), at most ten readings per arrangement of the record's
// lines, and the caller keeps the first reading its data confirms.
//
// Tables: the process's shared tables (CanadianParserTables.h), built by the first Initialize
// from "vkCanAddr.cfg" of its folder; the first folder's rows serve the whole process and a
// later folder's file is not read. Each processor works on its own copies, so processors on
// different threads run at once; one processor is used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "CanadianAddressComposer.h"
#include "CanadianLineNormalizer.h"
#include "CanadianNames.h"
#include "CanadianPartFinisher.h"
#include "CanadianParts.h"
#include "CanadianRecords.h"
#include "CanadianWordReader.h"
#include "cDictionary.h"
#include "cPatternTable.h"
#include "cProcessor.h"

namespace proclib {
class cWordList;
}
struct CanadianStreetTables;

class cCanadianStreetProcessor : public proclib::cProcessor {
 public:
  enum {
    kLineSize = 251,
    kMaxClasses = 40,
    kMaxCandidates = 10,
    kPassCount = 5,
    kRoleSize = 44,
  };

  cCanadianStreetProcessor();
  ~cCanadianStreetProcessor() override;

  // 1 when the tables are ready (then Reset has run); 0 when they could not be built, in which
  // case a later call tries again.
  int Initialize(const char* folder);
  // As Initialize, over tables the caller built and keeps alive longer than the processor.
  int InitializeWithTables(const CanadianStreetTables& tables);
  void Reset();
  // The line to read next (cut to 250 characters); the readings continue from the current pass.
  void SetLine(const char* line);
  bool ParseNext();
  int ParseLines(CanadianAddressRecord& record);
  static void FormatParts(CanadianAddressRecord& record);
  // The standardised lines of a record that the match record confirmed (CanadianAddressComposer.h).
  static bool ComposeVerifiedAddress(CanadianAddressRecord& record, const CanadianMatchRecord& match,
                                     uint32_t matchFlags, uint32_t verifyFlags, bool lvrReplace,
                                     bool suiteStandardizationOff) {
    return CanadianAddressComposer().ComposeVerifiedAddress(record, match, matchFlags, verifyFlags, lvrReplace,
                                                           suiteStandardizationOff);
  }

  const CanadianParts& GetParts() const { return m_parts; }
  const char* GetLine() const { return m_szLine; }
  uint32_t GetParseFlags() const { return m_nParseFlags; }
  uint32_t GetResultFlagsLow() const { return m_nResultFlagsLow; }
  int GetPass() const { return m_nPass; }
  int GetOrder() const { return m_nOrder; }
  int GetCandidateCount() const { return m_nCandidateCount; }

  // Character helpers over Windows-1252 texts (CanadianText.h).
  static void UpperCaseAccented(char* text);
  static void LowerCaseAccented(char* text);
  static bool RemoveAccents(char* text);
  static void FoldAccents(char* text);
  static void RestoreAccentPlaceholders(char* text);
  static unsigned char UpperChar(unsigned char c);
  static unsigned char LowerChar(unsigned char c);
  static bool IsFraction(const char* word) { return CanadianWordReader::IsFraction(word); }

  // Name texts (CanadianNames.h); each works within the caller's buffer of `size` bytes.
  void CaseName(char* text, size_t size, const char* keep = nullptr) { m_names.CaseName(text, size, keep); }
  void RestoreInputSpelling(char* text, size_t size, const char* line1, const char* line2, uint32_t parseFlags) {
    m_names.RestoreInputSpelling(text, size, line1, line2, parseFlags);
  }
  // text holds at least 31 bytes.
  void NormalizeStreetName(char* text, bool* hasNumber, bool removals) {
    m_names.NormalizeStreetName(text, hasNumber, removals);
  }
  bool SubstituteName(char* word, size_t size) { return m_names.SubstituteName(word, size); }
  static bool MunicipalityVariant(int index, const char* name, char* variant, size_t size, bool* usable) {
    return CanadianNames::MunicipalityVariant(index, name, variant, size, usable);
  }
  static void EnglishTypeSpelling(char* type) { CanadianNames::EnglishTypeSpelling(type); }
  static bool TypesEquivalent(const char* a, const char* b) { return CanadianNames::TypesEquivalent(a, b); }
  static bool DirectionsEquivalent(const char* a, const char* b) { return CanadianNames::DirectionsEquivalent(a, b); }
  static void DirectionWordsToLetters(char* text) { CanadianNames::DirectionWordsToLetters(text); }
  bool NumbersToDigits(char* text, size_t size) { return m_names.NumbersToDigits(text, size); }
  static bool SameDigitsNearLetters(const char* a, const char* b) { return CanadianNames::SameDigitsNearLetters(a, b); }
  int CompareNumberedNames(const char* a, const char* b) { return m_names.CompareNumberedNames(a, b); }
  int CompareNameAndType(const char* name, const char* type, const char* recordName, const char* recordType) {
    return m_names.CompareNameAndType(name, type, recordName, recordType);
  }
  int CompareNameAndDirection(const char* name, const char* type, const char* direction, const char* recordName,
                              const char* recordType, const char* recordDirection) {
    return m_names.CompareNameAndDirection(name, type, direction, recordName, recordType, recordDirection);
  }
  static bool InstallationNamesSimilar(const char* a, const char* b) {
    return CanadianNames::InstallationNamesSimilar(a, b);
  }

  int WordKind(const char* text, int* wordsUsed = nullptr, int* endingLength = nullptr) {
    return m_reader.WordKind(text, wordsUsed, endingLength);
  }
  cDictionary* GetDictionary() const { return m_pDictionary.get(); }
  cDictionary* GetCasings() const { return m_pCasings.get(); }
  cDictionary* GetNumberWords() const { return m_pNumberWords.get(); }
  cDictionary* GetOrdinalWords() const { return m_pOrdinalWords.get(); }
  cDictionary* GetNameSubstitutions() const { return m_pNameSubstitutions.get(); }

 private:
  struct Candidate {
    char roles[kRoleSize];
    uint64_t options;
  };
  struct Reading;

  bool NextCandidate();
  bool AcceptCandidate() const;
  void ClassifyWords(proclib::cWordList& words, char* classes, int* counts, uint64_t* lineFlags);
  int MatchTable2(char* working, char* roles, int untaken, uint64_t options, int* table2Row, int* table3Row);
  bool IsStored(const char* roles, uint64_t options) const;
  void FinishReading(const char* work, const char* classes, const char* roles, const int* counts,
                     uint64_t lineFlags, uint64_t rowOptions, bool wholeLine);
  void StartOrder();

  char m_szLine[kLineSize];
  CanadianParts m_parts;
  std::unique_ptr<cDictionary> m_pDictionary;
  std::unique_ptr<cDictionary> m_pMisspellings;
  std::unique_ptr<cPatternTable> m_pPatterns1;
  std::unique_ptr<cPatternTable> m_pPatterns2;
  std::unique_ptr<cPatternTable> m_pPatterns3;
  std::unique_ptr<cDictionary> m_pOrdinalEndings;
  std::unique_ptr<cDictionary> m_pNumberWords;
  std::unique_ptr<cDictionary> m_pOrdinalWords;
  std::unique_ptr<cDictionary> m_pNumerals;
  std::unique_ptr<cDictionary> m_pNameSubstitutions;
  std::unique_ptr<cDictionary> m_pCasings;
  int32_t m_nOrder;
  int32_t m_nPass;
  int32_t m_nTable1Row, m_nTable2Row, m_nTable3Row;
  int32_t m_nCandidateCount;
  uint32_t m_nAddressTypeMask;
  uint32_t m_nParseFlags;
  int32_t m_nResultsInOrder;
  int32_t m_nResultsOverall;
  uint32_t m_nResultFlagsLow, m_nResultFlagsHigh;
  Candidate m_candidates[kMaxCandidates];
  CanadianWordReader m_reader;
  CanadianLineNormalizer m_normalizer;
  CanadianPartFinisher m_finisher;
  CanadianNames m_names;
};
