// cNameProcessor: splits one full name into prefix, first, middle and last name and suffix,
// for one person or, when the name holds two, for both.
//
// It first decides whether two persons are present (dual indicators such as '&') and how to
// split them (cDualPatternTable), then the order of each person's words: full order (first
// middle last), inverse order (last, first middle), first names only, or last name only. The
// order comes from the caller's hint or is scored from table evidence.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NameRow.h"
#include "cDualPatternTable.h"
#include "cNameLookup.h"
#include "cProcessor.h"

namespace proclib {

class cNameProcessor : public cProcessor {
 public:
  enum Option { kDualDetection = 0x1, kCommaBeforeSuffix = 0x40 };
  enum OrderMask {
    kDefinitelyFull = 0x1,
    kVeryLikelyFull = 0x2,
    kProbablyFull = 0x4,
    kVarying = 0x8,
    kProbablyInverse = 0x10,
    kVeryLikelyInverse = 0x20,
    kDefinitelyInverse = 0x40,
    kMixedFirstName = 0x80,
    kMixedLastName = 0x100
  };
  enum OrderType { kFullOrder = 1, kInverseOrder = 2, kFirstNamesOnly = 4, kLastNameOnly = 8 };
  enum Result {
    kTwoPersons = 0x1,
    kFirstNameHit = 0x100000,
    kLastNameHit = 0x200000,
    kFirstName2Hit = 0x400000,
    kLastName2Hit = 0x800000
  };
  enum Part { kPrefix, kFirstName, kMiddleName, kLastName, kSuffix, kPartCount };
  enum { kTextSize = 4096, kMaxGroups = 20 };

  cNameProcessor(const char* dataPath, int options, int primaryHint, int secondaryHint, int middleNameLogic);

  void Normalize(char* text, const char* separators = nullptr) override;
  void SetCharTables(cCharTables* tables) override;

  int ParseName(const char* fullName) { return ParseName(fullName, strnlen(fullName, kTextSize - 1)); }
  // The same for a caller that has measured the name (its length up to its NUL).
  int ParseName(const char* fullName, size_t length);

  // person 0 or 1
  const char* GetPart(int person, int part) const { return m_parts[person].parts[part].c_str(); }
  int GetSplitCode() const { return m_nSplitCode; }
  bool GetDualFlag() const { return m_bDualFlag; }
  int GetPatternIndex() const { return m_nPatternIndex; }
  int GetNameType(int person) const { return m_nameType[person]; }
  const std::string& GetPattern() const { return m_pattern; }
  const std::string& GetProfile() const { return m_profile; }
  const std::string& GetMessage() const;
  const uint8_t* GetBitmap() const { return m_bitmap; }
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

  static int MaskToType(int mask);
  // The order mask of a name read alone (see ScoreNameOrder in the sources).
  int ScoreNameOrder(const std::string& text, int primaryMask);

 private:
  using Words = std::vector<std::string>;
  struct Person {
    std::string parts[kPartCount];
  };
  struct Scores {
    int value[4] = {0, 0, 0, 0};  // full, inverse, first names, last name
  };

  // Table tests. The rules ask the same few words again and again, so each answer is kept for
  // the rest of the name; they leave no current row behind (read columns through Find).
  enum TableBit { kInPrefix = 1, kInFirst = 2, kInLast = 4, kInSuffix = 8, kInLNPrefix = 16, kInDual = 32 };
  bool InTable(const std::string& w, int bit) { return InTable(w.data(), w.size(), bit); }
  // InTable, and the word's row made the table's current row when it is there.
  bool Select(const std::string& w, int bit);
  bool IsPrefix(const std::string& w) { return InTable(w, kInPrefix); }
  bool IsFirst(const std::string& w) { return InTable(w, kInFirst); }
  bool IsLast(const std::string& w) { return InTable(w, kInLast); }
  bool IsSuffix(const std::string& w) { return InTable(w, kInSuffix); }
  bool IsLNPrefix(const std::string& w) { return InTable(w, kInLNPrefix); }
  bool IsDualIndicator(const std::string& w) { return InTable(w, kInDual); }
  bool IsApostropheName(const std::string& letter, const std::string& next);
  // LNFNRatio of a word; false when it has none.
  bool Ratio(const std::string& w, double* ratio);
  bool PassesLastNameRatio(const std::string& w);
  bool PassesFirstNameRatio(const std::string& w);
  static bool IsConjunction(const std::string& w);
  static bool IsExcludedSuffix(const std::string& w);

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

  // scoring
  // A name's words with each table's answer kept by word index (cNameScoringWords.h).
  class ScoringWords;
  int Decide(const Scores& scores, int primaryMask) const;
  void ApplyRuleTable(ScoringWords& words, int mask, Scores* scores);
  // ApplyRuleTable of words where a surname particle joins the word after it.
  void ApplyRuleTableJoined(ScoringWords& words, int mask, Scores* scores);
  // The rule table over the words as they are.
  void ScoreRuleWords(ScoringWords& words, int mask, Scores* scores);
  bool RunTest(int test, ScoringWords& words, int mask, Scores* scores, bool* keepGoing);
  // Word i of from, in capitals and without apostrophes, as the rule table reads it.
  void AddRuleWord(ScoringWords* to, ScoringWords& from, size_t i);
  // AddRuleWord of a word that changes: its capitals without apostrophes, copied into to.
  static void AddRuleForm(ScoringWords* to, std::string_view word, const unsigned char* upper);
  // Which characters the rule table reads as they stand (capitals other than the apostrophe),
  // for the character tables m_pRuleFormTables.
  bool m_ruleFormKeeps[256];
  const cCharTables* m_pRuleFormTables = nullptr;
  bool m_bRuleFormKnown = false;
  // And the kinds of characters the order scoring parts a text's words with: 0 for a word's
  // character kept in the rule form, 4 for one changed there, 1 for a break, 2 for the NUL.
  uint8_t m_scoringKinds[256];
  void KnowRuleForms();
  // Whether every table answers a word as it answers its capitals (UpperInto's), for the
  // character tables m_pCaseBlindTables: then the order scoring asks of the first person's
  // words as the parse writes them, and the parse finds the answers in the cache.
  bool TablesCaseBlind() {
    return m_bCaseBlindKnown && m_pCaseBlindTables == m_pCharTables ? m_bCaseBlind : LearnTablesCaseBlind();
  }
  bool LearnTablesCaseBlind();
  // By a word's first character, the small tables (prefixes, suffixes, surname particles, dual
  // indicators) some key of which may begin as the word does (cNameLookup::MayBeginKey), for
  // the character tables m_pKeyBeginningTables: read once, not asked of each word.
  const uint8_t* KeyBeginnings() {
    return m_bKeyBeginningsKnown && m_pKeyBeginningTables == m_pCharTables ? m_keyBeginnings : LearnKeyBeginnings();
  }
  const uint8_t* LearnKeyBeginnings();
  uint8_t m_keyBeginnings[256];
  const cCharTables* m_pKeyBeginningTables = nullptr;
  bool m_bKeyBeginningsKnown = false;
  const cCharTables* m_pCaseBlindTables = nullptr;
  bool m_bCaseBlindKnown = false, m_bCaseBlind = false;
  // Where the frequency and ratio columns lie in the rows of the given-name and surname tables,
  // found at the first scoring (a table's layout never changes once it is open).
  struct ScoringColumn {
    uint32_t offset, width;
  };
  ScoringColumn m_scoringColumns[4] = {};  // given-name frequency and ratio, surname frequency and ratio
  bool m_bScoringColumnsKnown = false;

  // two persons
  // *first holds the full name on entry and may be fullName itself: the name is copied before
  // *first is written.
  bool SplitDualName(const std::string& fullName, std::string* first, std::string* second, int* mask1, int* mask2);
  // Whether SplitDualName would surely find one person and change nothing but the tables'
  // current rows (which it leaves as the split would).
  bool SurelyOnePerson(const std::string& fullName);
  std::vector<bool> m_prefixReplaced;  // by prefix row: the title has a two-person form
  std::vector<bool> m_indicatorIgnored;  // by indicator row: it means nothing for the split
  std::vector<bool> m_suffixPersonal;  // by suffix row: the suffix is not shared by both persons
  // The words of the split, with each word's table answers kept by its index (cNameDualWords.h).
  class DualWords;
  // The order of the first person's words.
  int ScoreDualOrder(DualWords& words);
  // The classes of the words' groups (NUL-ended, at most kMaxGroups) and each group's word
  // count; returns the number of groups.
  size_t Classify(DualWords& words, int mode, char* classes, int* counts);
  bool SplitByCode(DualWords& words, int code, std::string* first, std::string* second, int* mask1, int* mask2);
  bool BareIn(DualWords& words, size_t i, int bit) { return (BareFacts(words, i, bit).found & bit) != 0; }
  // PhraseAt of the join or the suffix table at word i, asked once: a later answer makes the
  // phrase's row the table's current row again, as the search would.
  int KnownPhraseAt(cNameLookup& table, DualWords& words, size_t i, bool suffix);
  int AskPhraseAt(cNameLookup& table, DualWords& words, size_t i, bool suffix);  // its first asking
  // PhraseAt of the prefix or suffix table (of the bit) at word i, the word alone asked through
  // the word cache.
  int PhraseThroughCache(cNameLookup& table, int bit, DualWords& words, size_t i);
  int DualAt(DualWords& words, size_t i) { return KnownPhraseAt(*m_dualIndicator, words, i, false); }
  int SuffixAt(DualWords& words, size_t i) { return KnownPhraseAt(*m_suffix, words, i, true); }

  enum RatioState : uint8_t { kRatioUnknown, kNoRatio, kHasRatio };
  // A cached word's text: within the entry while short (a name's words are), else on the heap.
  class FactsText {
   public:
    const char* data() const { return m_size <= kShort ? m_short : m_long.data(); }
    size_t size() const { return m_size; }
    void Set(const char* text, size_t length) {
      m_size = length;
      if (length > kShort) {
        m_long.assign(text, length);
        return;
      }
      // In at most two reads of a word of memory, as SameBytes compares.
      char* to = m_short;
      if (length >= 8) {
        std::memcpy(to, text, 8);
        std::memcpy(to + length - 8, text + length - 8, 8);
      } else if (length >= 4) {
        std::memcpy(to, text, 4);
        std::memcpy(to + length - 4, text + length - 4, 4);
      } else if (length) {
        to[0] = text[0];
        to[length / 2] = text[length / 2];
        to[length - 1] = text[length - 1];
      }
    }

   private:
    enum { kShort = 16 };
    size_t m_size = 0;
    char m_short[kShort];
    std::string m_long;
  };
  struct WordFacts {
    FactsText word;
    uint8_t asked, found;
    int32_t rows[6];  // per table bit, when found
    RatioState ratioState;
    double ratio;  // LNFNRatio, once read
  };
  // The cache entry of word i without its trailing commas, asked of the table of the bit.
  WordFacts& BareFacts(DualWords& words, size_t i, int bit);
  WordFacts& FindBareFacts(DualWords& words, size_t i, int bit);  // its first asking
  WordFacts& FactsOf(const std::string& w, int bit) { return FactsOf(w.data(), w.size(), bit); }
  WordFacts& FactsOf(const char* w, size_t length, int bit);
  // The index of the word's entry, made when the word has none.
  size_t FindFactsEntry(const char* w, size_t length);
  size_t NewFacts(const char* w, size_t length);
  static bool SameWord(const WordFacts& known, const char* w, size_t length) {
    return known.word.size() == length && SameBytes(known.word.data(), w, length);
  }
  void Ask(WordFacts& facts, int bit);  // the table of the bit, of the word
  bool InTable(const char* w, size_t length, int bit) {
    // The word asked last, of a table asked before, is answered here.
    if (m_nLastFacts < m_nFacts) {
      const WordFacts& last = m_facts[m_nLastFacts];
      if ((last.asked & bit) && last.word.size() == length && SameBytes(last.word.data(), w, length))
        return (last.found & bit) != 0;
    }
    return (FactsOf(w, length, bit).found & bit) != 0;
  }
  cNameLookup* TableOf(int bit);
  // Whether two texts of length bytes are equal, read a word of memory at a time: the words of
  // a name are short, and most of them fit in one or two such reads.
  static bool SameBytes(const char* a, const char* b, size_t length) {
    auto read8 = [](const char* p) {
      uint64_t v;
      std::memcpy(&v, p, 8);
      return v;
    };
    auto read4 = [](const char* p) {
      uint32_t v;
      std::memcpy(&v, p, 4);
      return v;
    };
    if (length >= 8) {
      for (size_t i = 0; i + 8 < length; i += 8)
        if (read8(a + i) != read8(b + i)) return false;
      return read8(a + length - 8) == read8(b + length - 8);
    }
    if (length >= 4) return read4(a) == read4(b) && read4(a + length - 4) == read4(b + length - 4);
    if (length >= 2) return a[0] == b[0] && a[1] == b[1] && a[length - 1] == b[length - 1];
    return !length || a[0] == b[0];
  }
  // The words asked of this name: the first m_nFacts entries (the others keep their strings'
  // room for the next name).
  std::vector<WordFacts> m_facts;
  size_t m_nFacts = 0;
  size_t m_nLastFacts = 0;  // the entry FactsOf answered last
  void ForgetFacts();

  int m_nOptions;
  int m_nPrimaryMask;
  int m_nSecondaryHint;
  int m_nMiddleNameLogic;
  bool m_bOIsLNPrefix, m_bYIsLNPrefix;
  bool m_bPrefixesJoin;  // some title's two-person form holds a join its own words lack

  // The searches GetFirstNameSearch gives, by person (one with no rows keeps nothing).
  cWordSearch m_firstNameSearches[2];
  Person m_parts[2];  // parsed in place: the strings keep their room from name to name
  std::string m_personText[2], m_upperText;  // the texts of the persons, and the first in capitals
  const std::string& UpperInto(const std::string& text, std::string* upper) const;
  uint8_t m_bitmap[3];
  std::string m_pattern, m_profile;
  // The scoring message of the last parse, kept as its words until GetMessage writes it.
  enum MessageKind { kNoMessage, kNeitherRatio, kFirstRatioMissing };
  mutable std::string m_message;
  mutable MessageKind m_messageKind = kNoMessage;
  Words m_messageWords;
  int m_nPatternIndex, m_nSplitCode, m_nameType[2];
  bool m_bScoringDone, m_bDualFlag;

  std::unique_ptr<cNameLookup> m_prefix, m_firstName, m_lnPrefix, m_lastName, m_suffix, m_dualIndicator;
  std::unique_ptr<cDualPatternTable> m_patterns;
};

}  // namespace proclib
