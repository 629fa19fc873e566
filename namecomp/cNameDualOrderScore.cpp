// cNameDualSplitter: the order of the first person's words in a name of two persons.
#include <algorithm>
#include <string>

#include "cNameDualWords.h"
#include "cNameDualSplitter.h"
#include "cNameScoringWords.h"

namespace namecomp {

// Adds up evidence for full order (given name first) and inverse order (surname first), lets the
// rule table add its part, and has the scorer decide. Without words, or with a mask that already
// fixes the order, nothing is scored.
int cNameDualSplitter::ScoreDualOrder(DualWords& source) {
  if (!source.Count() || m_nPrimaryMask == kDefinitelyInverse || m_nPrimaryMask == kDefinitelyFull)
    return MaskToType(m_nPrimaryMask);
  using Scores = cNameOrderScorer::Scores;
  Scores scores;
  size_t n = source.Count();
  // The words without their trailing commas; the dual indicators are found among the words
  // as they stand.
  cScoringWords words(m_tables);
  for (size_t i = 0; i < n; ++i) words.AddInPlace(source.Text(i), source.BareLength(i));
  // Names of up to 32 words keep their flags on the stack; the vector is filled only for longer
  // ones.
  uint8_t shortIndicators[32];
  std::vector<uint8_t> longIndicators(n > sizeof shortIndicators ? n : 0);
  uint8_t* indicators = n > sizeof shortIndicators ? longIndicators.data() : shortIndicators;
  size_t firstIndicator = n;
  for (size_t i = 0; i < n; ++i) {
    // The split's join search at the word settles it when it found the word alone or nothing.
    int joinLength = source.At(i).dual.length;
    // Any other length says nothing about this word alone, so the table is asked, with the comma
    // kept if the word ends in one.
    if (joinLength == 0 || joinLength == 1)
      indicators[i] = uint8_t(joinLength);
    else
      indicators[i] = source.EndsInComma(i) ? m_tables.InTable(source.Text(i), source.Length(i), kInDual) : words.In(i, kInDual);
    // Stays n when there is no indicator; the tests below rely on that.
    if (indicators[i] && firstIndicator == n) firstIndicator = i;
  }

  if (words.In(0, kInPrefix) && !words.In(0, kInSuffix)) scores.value[Scores::kFull] += 15;
  for (size_t i = 1; i < n; ++i)
    if (indicators[i] && words.In(i - 1, kInSuffix)) scores.value[Scores::kFull] += 15;
  // "SMITH JOHN A & MARY": the indicator is word 2 + 1 = 3, word 2 is an initial and words 0 and 1
  // are not, so inverse gains 30.
  if (firstIndicator > 2 && firstIndicator < n && words.IsInitial(firstIndicator - 1)) {
    bool othersPlain = true;
    for (size_t i = 0; i + 1 < firstIndicator; ++i) othersPlain = othersPlain && !words.IsInitial(i);
    if (othersPlain) scores.value[Scores::kInverse] += 30;
  }
  for (size_t i = 1; i < n; ++i)
    if (indicators[i] && source.EndsInComma(i - 1)) scores.value[Scores::kInverse] += 25;
  if (firstIndicator + 1 < n) {
    size_t next = firstIndicator + 1;
    if (!words.In(next, kInFirst) && (words.In(next, kInLNPrefix) || words.In(next, kInLast)))
      scores.value[Scores::kInverse] += 15;
  }
  // "SMITH JOHN & SMITH MARY" repeats its first word: 20 for inverse, once however often it
  // recurs.
  for (size_t i = 1; i < n; ++i)
    if (words.Text(i) == words.Text(0)) {
      scores.value[Scores::kInverse] += 20;
      break;
    }
  // Starts at 1, so "SMITH JOHN & MARY SMITH" counts for inverse above and not for full here as
  // well.
  for (size_t i = 1; i + 1 < n; ++i)
    if (words.Text(i) == words.Text(n - 1)) {
      scores.value[Scores::kFull] += 20;
      break;
    }
  // The first person's words that tell given names from surnames.
  cScoringWords plain(m_tables), before(m_tables);
  for (size_t i = 0; i < firstIndicator && i < n; ++i) {
    std::string_view w = words.Text(i);
    if (w.find('\'') == std::string_view::npos) {
      plain.AddKnown(words, i);
    } else {
      // O'BRIEN is looked up as OBRIEN, a new text.
      std::string without(w);
      without.erase(std::remove(without.begin(), without.end(), '\''), without.end());
      plain.Add(without);
    }
    size_t k = plain.Count() - 1;
    // Initials, and words known only as title or suffix, give the rules nothing to weigh.
    if (plain.IsInitial(k)) continue;
    if ((plain.In(k, kInSuffix) || plain.In(k, kInPrefix)) && !plain.In(k, kInFirst) && !plain.In(k, kInLast)) continue;
    m_scorer.AddRuleWord(&before, plain, k);
  }
  if (before.Count() > 1 && (m_nPrimaryMask & (kProbablyFull | kVarying | kProbablyInverse)))
    m_scorer.ApplyRuleTable(before, m_nPrimaryMask, &scores);
  // Indexed by Decide's result, so the order of the entries matters.
  static const int kTypes[4] = {kFullOrder, kInverseOrder, kFirstNamesOnly, kLastNameOnly};
  return kTypes[m_scorer.Decide(scores, m_nPrimaryMask)];
}

}  // namespace namecomp
