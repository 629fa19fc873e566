// cNameProcessor: splits one full name into prefix, first, middle and last name and suffix,
// for one person or, when the name holds two, for both.
//
// It first decides whether two persons are present and how to split them (cNameDualSplitter),
// then the order of each person's words: full order (first middle last), inverse order (last,
// first middle), first names only, or last name only. The order comes from the caller's hint or
// is scored from table evidence (cNameOrderScorer); the words go to the parts here.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "NameOrder.h"
#include "NameRow.h"
#include "ProcLibNames.h"
#include "cNameDualSplitter.h"
#include "cNameLookup.h"
#include "cNameOrderScorer.h"
#include "cNameWordTables.h"
#include "cProcessor.h"

namespace namecomp {

class cNameProcessor : public cProcessor, public cNameOrder {
 public:
  enum Option { kDualDetection = 0x1, kCommaBeforeSuffix = 0x40 };
  enum Result {
    kTwoPersons = 0x1,
    kFirstNameHit = 0x100000,
    kLastNameHit = 0x200000,
    kFirstName2Hit = 0x400000,
    kLastName2Hit = 0x800000
  };
  enum Part { kPrefix, kFirstName, kMiddleName, kLastName, kSuffix, kPartCount };

  cNameProcessor(const char* dataPath, int options, int primaryHint, int secondaryHint, int middleNameLogic);

  void Normalize(char* text, const char* separators = nullptr) override;
  void SetCharTables(cCharTables* tables) override;

  int ParseName(const char* fullName) { return ParseName(fullName, strnlen(fullName, kTextSize - 1)); }
  // The same for a caller that has measured the name (its length up to its NUL).
  int ParseName(const char* fullName, size_t length);

  // person 0 or 1
  const char* GetPart(int person, int part) const { return m_parts[person].parts[part].c_str(); }
  int GetSplitCode() const { return m_splitter.GetSplitCode(); }
  bool GetDualFlag() const { return m_splitter.GetDualFlag(); }
  int GetPatternIndex() const { return m_splitter.GetPatternIndex(); }
  int GetNameType(int person) const { return m_nameType[person]; }
  const std::string& GetPattern() const { return m_splitter.GetPattern(); }
  const std::string& GetProfile() const { return m_scorer.GetProfile(); }
  const std::string& GetMessage() const { return m_scorer.GetMessage(); }
  const uint8_t* GetBitmap() const { return m_scorer.GetBitmap(); }
  // The given-name table's search of the first word of the person's given name as the last
  // parse made it, for another view of the same rows to take (its word is the part's, valid until
  // the next parse); null when the part is empty.
  const cWordSearch* GetFirstNameSearch(int person) const {
    return m_firstNameSearches[person].rows ? &m_firstNameSearches[person] : nullptr;
  }

  void SetPrimaryMask(int mask) { m_nPrimaryMask = mask; }
  int GetPrimaryMask() const { return m_nPrimaryMask; }
  void SetSecondaryHint(int hint) { m_nSecondaryHint = hint; }
  void SetMiddleNameLogic(int logic) { m_nMiddleNameLogic = logic; }

  // The order mask of a name read alone (cNameOrderScorer::ScoreNameOrder).
  int ScoreNameOrder(const std::string& text, int primaryMask) { return m_scorer.ScoreNameOrder(text, primaryMask); }

 private:
  using Words = std::vector<std::string>;
  struct Person {
    std::string parts[kPartCount];
  };

  bool InTable(const std::string& w, int bit) { return m_tables.InTable(w, bit); }
  bool InTable(const char* w, size_t length, int bit) { return m_tables.InTable(w, length, bit); }
  bool IsPrefix(const std::string& w) { return m_tables.IsPrefix(w); }
  bool IsFirst(const std::string& w) { return m_tables.IsFirst(w); }
  bool IsSuffix(const std::string& w) { return m_tables.IsSuffix(w); }
  bool IsLNPrefix(const std::string& w) { return m_tables.IsLNPrefix(w); }
  bool PassesLastNameRatio(const std::string& w) { return m_tables.PassesLastNameRatio(w); }
  bool PassesFirstNameRatio(const std::string& w) { return m_tables.PassesFirstNameRatio(w); }
  static bool IsConjunction(const std::string& w);

  // The separators Normalize was last given, as tables of the characters that part words (they
  // and the blank): the parse alternates between two sets.
  struct SeparatorSet {
    const char* source = nullptr;
    std::string text;
    bool member[256] = {};
  };
  SeparatorSet m_separatorSets[2];
  size_t m_nOlderSeparatorSet = 0;  // the one a new set replaces
  const bool* SeparatorTable(const char* separators);

  // orders
  void ParseFullOrder(const std::string& text, Person* person);
  void ParseInverseOrder(const std::string& text, Person* person);
  void ParseFirstNames(const std::string& text, Person* person);
  void ParseLastNames(const std::string& text, Person* person);
  // The given name from word i on; returns the index after it.
  size_t TakeFirstName(const Words& words, size_t i, std::string* first);
  void ParseByType(int type, const std::string& text, Person* person);

  int m_nOptions;
  int m_nPrimaryMask;
  int m_nSecondaryHint;
  int m_nMiddleNameLogic;

  // The tables and the word entries first: the scorer and the splitter read them.
  cNameWordTables m_tables;
  cNameOrderScorer m_scorer;
  cNameDualSplitter m_splitter;

  // The searches GetFirstNameSearch gives, by person (one with no rows keeps nothing).
  cWordSearch m_firstNameSearches[2];
  Person m_parts[2];  // parsed in place: the strings keep their room from name to name
  std::string m_personText[2], m_upperText;  // the texts of the persons, and the first in capitals
  const std::string& UpperInto(const std::string& text, std::string* upper) const;
  int m_nameType[2];
};

}  // namespace namecomp
