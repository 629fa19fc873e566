// cSalutationProcessor: the greeting line of a letter from a person's prefix, first and last
// name and suffix, trying the kinds the caller ordered until one applies.
#pragma once

#include <memory>
#include <string>

#include "NameKeyFilter.h"
#include "NameRow.h"
#include "ProcLibNames.h"
#include "cNameLookup.h"
#include "cProcessor.h"

namespace namecomp {

class cSalutationProcessor : public cProcessor {
 public:
  enum Kind { kFormal = 0, kInformal = 1, kFirstLast = 2, kSlug = 3, kBlank = 4 };
  enum { kNoSalutation = 0x40000, kTextSize = 4096, kMaxSalutation = 4096 };

  cSalutationProcessor(const char* dataPath, int options, const int order[4], const char* prefix, const char* suffix,
                       const char* slug);

  void SetOrder(const int order[4]);
  // Texts are kept up to 4095 characters; the composed slug is rebuilt.
  void SetTexts(const char* prefix, const char* suffix, const char* slug);
  // The four inputs are the caller's 4096-byte buffers, trimmed in place; the prefix may
  // receive a title. Returns 0 when a kind applied, kNoSalutation otherwise.
  int Salutate(char* prefix, char* firstName, char* lastName, char* suffix);
  // The same for a caller that knows the four texts' lengths (in that order).
  int Salutate(char* prefix, char* firstName, char* lastName, char* suffix, const size_t lengths[4]);

  const char* GetSalutation() const { return m_bComposed ? m_composed : m_output.c_str(); }
  size_t GetSalutationLength() const { return m_bComposed ? m_composedLength : m_output.size(); }
  const std::string& GetComposedSlug() const { return m_composedSlug; }
  void SetCharTables(cCharTables* tables) override;

 private:
  void ComposeSlug();
  // Whether the first name has a word for an informal greeting (its words but initials, none
  // a variant spelling); appends those words, joined by blanks, to the output when so.
  bool AppendInformalName(const char* firstName);
  // The salutation = the caller's prefix text, a blank when it has one, the parts, the caller's
  // suffix text, unless that is too long for a salutation.
  bool Compose(const char* first, size_t firstLength, const char* second, size_t secondLength);

  int m_nOptions;
  int m_order[4];
  std::string m_prefix, m_suffix, m_slug, m_composedSlug, m_output;
  // The salutation Compose put together, when it made the last one (m_output otherwise).
  char m_composed[kMaxSalutation];
  size_t m_composedLength = 0;
  bool m_bComposed = false;
  std::unique_ptr<cNameLookup> m_firstName, m_suffixTable;
  cKeyFilter m_suffixFilter;  // built again when the character tables change
  // The given names of a variant spelling (a few among the many), built with it.
  cKeyFilter m_variantFilter;
  void BuildFilters();
};

}  // namespace namecomp
