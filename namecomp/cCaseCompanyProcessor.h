// cCaseCompanyProcessor: the standard form of a company name: mixed case with small joining
// words, short words in capitals unless the Acronym table lists them as ordinary words, and
// the standard forms of the Company table's phrases.
#pragma once

#include <memory>

#include "ProcLibNames.h"
#include "cNameLookup.h"
#include "cProcessor.h"

namespace namecomp {

class cCaseCompanyProcessor : public cProcessor {
 public:
  static const char kCompanySeparators[];

  explicit cCaseCompanyProcessor(const char* dataPath);

  // In place; the buffer holds kWorkSize bytes.
  void StandardizeCompany(char* text);
  void SetCharTables(cCharTables* tables) override;

 private:
  void CaseLetters(char* text) const;
  void CapitaliseAcronyms(char* text);
  void ReplaceCompanyPhrases(char* text);

  std::unique_ptr<cNameLookup> m_company, m_acronym;
};

}  // namespace namecomp
