// cNameOrderScorer: the order of one person's words scored from table evidence, when the
// caller's hint leaves it open.
//
// The scoring fires the profile rules (a title first, a comma, initials, suffixes; each a
// letter of the profile) and then the rule table over the words that tell given names from
// surnames: each word's byte of the bitmap says which tables hold it and how common it is
// there, and the first rule that the three bytes (first word, middle words, last word) satisfy
// adds its points, or runs its ratio test. Decide takes the order of the most points, the
// hint's own on a tie. The two-person split scores its first person through the same rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "NameOrder.h"
#include "ProcLibNames.h"
#include "cNameWordTables.h"

namespace namecomp {

class cScoringWords;

class cNameOrderScorer : public cNameOrder {
 public:
  // Points for full order, inverse order, first names only, last name only.
  struct Scores {
    enum { kFull, kInverse, kFirstNames, kLastNames };
    int value[4] = {0, 0, 0, 0};
  };

  explicit cNameOrderScorer(cNameWordTables& tables) : m_tables(tables) {}
  cNameOrderScorer(const cNameOrderScorer&) = delete;
  cNameOrderScorer& operator=(const cNameOrderScorer&) = delete;

  // Forgets the last name's bitmap, profile, message and ratio test.
  void Reset();
  // The order mask of a name read alone: one of kDefinitelyFull, kDefinitelyInverse,
  // kMixedFirstName and kMixedLastName (the primary mask itself when it is one of the mixed two
  // or the text is empty). keys, when given, is a text of the same length that every table
  // answers as it answers text (the text before it was made capitals): the tables' word entries
  // are asked with it, so that a later step asking the words as it holds them finds the answers.
  int ScoreNameOrder(const std::string& text, int primaryMask, const char* keys = nullptr);
  // The place in Scores of the most points; the primary mask's order wins a tie.
  int Decide(const Scores& scores, int primaryMask) const;
  // The rule table over the words (a surname particle joined to the word after it first).
  void ApplyRuleTable(cScoringWords& words, int mask, Scores* scores);
  // Word i of from, in capitals and without apostrophes, as the rule table reads it.
  void AddRuleWord(cScoringWords* to, cScoringWords& from, size_t i);

  const uint8_t* GetBitmap() const { return m_bitmap; }
  const std::string& GetProfile() const { return m_profile; }
  const std::string& GetMessage() const;

 private:
  // ApplyRuleTable of words where a surname particle joins the word after it.
  void ApplyRuleTableJoined(cScoringWords& words, int mask, Scores* scores);
  // The rule table over the words as they are.
  void ScoreRuleWords(cScoringWords& words, int mask, Scores* scores);
  bool RunTest(int test, cScoringWords& words, int mask, Scores* scores, bool* keepGoing);
  // AddRuleWord of a word that changes: its capitals without apostrophes, copied into to.
  static void AddRuleForm(cScoringWords* to, std::string_view word, const unsigned char* upper);
  void KnowRuleForms();

  cNameWordTables& m_tables;
  // Which characters the rule table reads as they stand (capitals other than the apostrophe),
  // for the character tables m_pRuleFormTables.
  bool m_ruleFormKeeps[256];
  const cCharTables* m_pRuleFormTables = nullptr;
  bool m_bRuleFormKnown = false;
  // And the kinds of characters the order scoring parts a text's words with: 0 for a word's
  // character kept in the rule form, 4 for one changed there, 1 for a break, 2 for the NUL.
  uint8_t m_scoringKinds[256];

  uint8_t m_bitmap[3] = {0, 0, 0};
  std::string m_profile;
  bool m_bScoringDone = false;  // a ratio test has run for this name
  // The scoring message of the last name, kept as its words until GetMessage writes it.
  enum MessageKind { kNoMessage, kNeitherRatio, kFirstRatioMissing };
  mutable std::string m_message;
  mutable MessageKind m_messageKind = kNoMessage;
  std::vector<std::string> m_messageWords;
};

}  // namespace namecomp
