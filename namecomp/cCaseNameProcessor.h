// cCaseNameProcessor: the mixed-case form of the parts of a parsed name, with the spellings of
// the tables (McDonald, O'Brien, particles such as "van der" in small letters).
#pragma once

#include <memory>

#include "NameCasing.h"
#include "NameKeyFilter.h"
#include "NameRow.h"
#include "ProcLibNames.h"
#include "cNameLookup.h"
#include "cProcessor.h"

namespace namecomp {

class cCaseNameProcessor : public cProcessor {
 public:
  enum Kind { kPrefixPart = 0, kFirstPart = 1, kMiddlePart = 2, kLastPart = 3, kSuffixPart = 4 };

  explicit cCaseNameProcessor(const char* dataPath);

  // In place; the buffer holds kWorkSize bytes. A given name's part may come with the FirstName
  // search of its first word, a prefix with the Prefix search of it, made before it was cased
  // (its answer is taken when the key is the same). Returns the cased text's length.
  size_t CaseNamePart(char* text, int kind, const cWordLookup* searched = nullptr);
  void SetCharTables(cCharTables* tables) override;

 private:
  std::unique_ptr<cNameLookup> m_prefix, m_lnPrefix, m_lastName, m_suffix, m_firstName;
  // First tests of the small tables' words, built again when the character tables change.
  cKeyFilter m_prefixFilter, m_lnPrefixFilter, m_suffixFilter, m_firstNameKeys;
  // The surnames of a cased form of their own (a few among the many).
  cKeyFilter m_casedLastNames;
  void BuildFilters();
  // Whether the earlier search was of the table's rows and of the one word's key: its row is
  // then the table's current row (and true returned) unless it found none.
  bool TakeSearch(const cWordLookup* searched, cNameLookup& table, const cKeyFilter& keys, const char* word,
                  size_t length, bool* found);
  cCapitalsTables m_capitals;
  // The columns that replace a word: the prefix's, the given name's, the suffix's, the particle's
  // and the surname's cased forms.
  cColumn m_prefixCased, m_firstNameCased, m_suffixCased, m_lnPrefixCased, m_lastNameCased;  // of the character tables, built when they are set
};

}  // namespace namecomp
