// cNameDualSplitter: whether one full name holds two persons ("JOHN & MARY SMITH"), and each
// person's words when it does.
//
// A name holds two persons when a join of the DualIndicator table stands in it (or a title with
// a two-person form, "MR&MRS", replaced by that form's words). Its words are classed (P title,
// F given name or initial, ? other word, & join), in the order the first person's words score,
// and the DualPattern table's row for the classes names the split code: how the words go to
// the two persons and which words both share. A name no pattern matches is split at its join.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "NameOrder.h"
#include "ProcLibNames.h"
#include "cDualPatternTable.h"
#include "cNameOrderScorer.h"
#include "cNameWordTables.h"

namespace namecomp {

class cNameDualSplitter : public cNameOrder {
 public:
  // How a split code gives the words to the two persons (the DualPattern table's codes).
  enum SplitCode {
    kNoSplit = 0,
    // Each person's own words: before the first join the first person's, after it the second's,
    // in full order.
    kOwnWords = 1,
    // "JOHN & MARY SMITH": the second person's words up to the shared surname, which both take.
    kSharedSurname = 2,
    // Two joins, "MR & MRS JOHN & MARY SMITH": a title after the first join is the second
    // person's, the next word the first's; after the second join the second person's words up
    // to the shared surname.
    kTwoJoins = 3,
    // "MR & MRS JOHN SMITH": the titles right after the join are the second person's, every
    // word after them both persons'.
    kTitlesThenShared = 4,
    // "JOHN SMITH & MARY SMITH": the surname goes to the first person only when it does not
    // hold it yet.
    kSurnameUnlessHeld = 5,
    // kOwnWords, both persons in inverse order.
    kOwnWordsInverse = 6,
    // "SMITH, JOHN & MARY": the shared surname leads (its particles, the surname, then its
    // suffixes and further surnames), and both take it; both in inverse order.
    kLeadingSurname = 7,
    kLeadingSurnameToo = 8,  // as kLeadingSurname
    // kOwnWords, both persons probably in full order.
    kOwnWordsProbablyFull = 9,
    // Titles right after the first join and the words after the second join are the second
    // person's; the other words the first's.
    kTitlesAndSecondJoin = 10,
    kTitlesThenSharedToo = 11,  // as kTitlesThenShared
    // The surname words just before the join are the first person's, and the second's too.
    kSurnameBeforeJoin = 12,
    // kTwoJoins, with the second person taking no suffix before the shared surname.
    kTwoJoinsNoSuffix = 13,
    kSplitCodeEnd  // the codes are below this
  };
  // The split codes whose two persons keep their own suffixes (none is shared).
  static bool KeepsOwnSuffixes(int code) { return code == kOwnWords || code == kOwnWordsInverse; }
  enum { kMaxGroups = 20 };  // classes of one name's words

  cNameDualSplitter(cNameWordTables& tables, cNameOrderScorer& scorer, const char* dataPath);
  cNameDualSplitter(const cNameDualSplitter&) = delete;
  cNameDualSplitter& operator=(const cNameDualSplitter&) = delete;

  // Forgets the last name's pattern, split code and flag.
  void Reset();
  // Whether the full name holds two persons: then *first and *second receive their texts and
  // *mask1 and *mask2 the order masks they are read with. *first holds the full name on entry
  // and may be fullName itself: the name is copied before *first is written. primaryMask is
  // the caller's order hint, which the order of the first person's words starts from.
  bool Split(const std::string& fullName, int primaryMask, std::string* first, std::string* second, int* mask1,
             int* mask2);

  int GetSplitCode() const { return m_nSplitCode; }
  // Whether the last split was made at the join for want of a pattern.
  bool GetDualFlag() const { return m_bDualFlag; }
  int GetPatternIndex() const { return m_nPatternIndex; }
  const std::string& GetPattern() const { return m_pattern; }

 private:
  // Whether Split would surely find one person and change nothing but the tables' current rows
  // (which it leaves as the split would).
  bool SurelyOnePerson(const std::string& fullName);
  // The words of the split, with each word's table answers kept by its index (cNameDualWords.h).
  class DualWords;
  // The order of the first person's words.
  int ScoreDualOrder(DualWords& words);
  // The classes of the words' groups (NUL-ended, at most kMaxGroups) and each group's word
  // count; returns the number of groups.
  size_t Classify(DualWords& words, int mode, char* classes, int* counts);
  bool SplitByCode(DualWords& words, int code, std::string* first, std::string* second, int* mask1, int* mask2);
  bool BareIn(DualWords& words, size_t i, int bit) { return (BareFacts(words, i, bit).found & bit) != 0; }
  // The phrase of the join or the suffix table at word i, asked once: a later answer makes the
  // phrase's row the table's current row again, as the search would.
  int KnownPhraseAt(cNameLookup& table, DualWords& words, size_t i, bool suffix);
  int AskPhraseAt(cNameLookup& table, DualWords& words, size_t i, bool suffix);  // its first asking
  // The phrase of the prefix or suffix table (of the bit) at word i, the word alone asked
  // through the word entries.
  int PhraseThroughCache(cNameLookup& table, int bit, DualWords& words, size_t i);
  int DualAt(DualWords& words, size_t i) { return KnownPhraseAt(m_tables.DualIndicator(), words, i, false); }
  int SuffixAt(DualWords& words, size_t i) { return KnownPhraseAt(m_tables.Suffix(), words, i, true); }
  // The word entry of word i without its trailing commas, asked of the table of the bit.
  cNameWordTables::WordFacts& BareFacts(DualWords& words, size_t i, int bit);
  cNameWordTables::WordFacts& FindBareFacts(DualWords& words, size_t i, int bit);  // its first asking

  cNameWordTables& m_tables;
  cNameOrderScorer& m_scorer;
  std::unique_ptr<cDualPatternTable> m_patterns;
  std::vector<bool> m_prefixReplaced;    // by prefix row: the title has a two-person form
  std::vector<bool> m_indicatorIgnored;  // by indicator row: it means nothing for the split
  std::vector<bool> m_suffixPersonal;    // by suffix row: the suffix is not shared by both persons
  bool m_bPrefixesJoin = false;          // some title's two-person form holds a join its own words lack
  int m_nPrimaryMask = kVarying;         // the hint of the split under way

  std::string m_pattern;
  int m_nPatternIndex = 0, m_nSplitCode = kNoSplit;
  bool m_bDualFlag = false;
};

}  // namespace namecomp
