// cNameOrderScorer: scoring the order of a name's words from table evidence.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NameText.h"
#include "cCharTables.h"
#include "cNameOrderScorer.h"
#include "cNameScoringWords.h"

namespace namecomp {

namespace {

enum Test { kNoTest, kRatioPair, kFirstWord, kLastWord };

struct Rule {
  uint8_t mask[3];
  uint8_t value[3];
  uint8_t full, inverse;
  Test test;
};

// Masks and expected values of the first, middle and last scoring word, then the scores.
constexpr Rule kRules[] = {
    {{0x01, 0x00, 0x01}, {0x01, 0x00, 0x01}, 0, 0, kRatioPair},
    {{0x01, 0x00, 0x08}, {0x01, 0x00, 0x08}, 0, 0, kRatioPair},
    {{0x08, 0x00, 0x01}, {0x08, 0x00, 0x01}, 0, 0, kRatioPair},
    {{0x08, 0x00, 0x08}, {0x08, 0x00, 0x08}, 0, 0, kRatioPair},
    {{0xFF, 0x01, 0x01}, {0x00, 0x01, 0x01}, 0, 45, kNoTest},
    {{0xFF, 0x01, 0x08}, {0x00, 0x01, 0x08}, 0, 45, kNoTest},
    {{0xFF, 0x08, 0x01}, {0x00, 0x08, 0x01}, 0, 45, kNoTest},
    {{0xFF, 0x08, 0x08}, {0x00, 0x08, 0x08}, 0, 45, kNoTest},
    {{0x01, 0x00, 0xFF}, {0x01, 0x00, 0x00}, 0, 0, kFirstWord},
    {{0x08, 0x00, 0xFF}, {0x08, 0x00, 0x00}, 0, 0, kFirstWord},
    {{0xFF, 0xFF, 0x01}, {0x00, 0x00, 0x01}, 0, 0, kLastWord},
    {{0xFF, 0xFF, 0x08}, {0x00, 0x00, 0x08}, 0, 0, kLastWord},
    {{0xFF, 0xFF, 0x38}, {0x1F, 0x1B, 0x38}, 15, 0, kNoTest},
    {{0xFF, 0x38, 0xFF}, {0x1F, 0x38, 0x1B}, 15, 0, kNoTest},
    {{0x38, 0xFF, 0xFF}, {0x38, 0x1F, 0x1B}, 0, 15, kNoTest},
    {{0x38, 0xFF, 0xFF}, {0x38, 0x1B, 0x1F}, 0, 15, kNoTest},
    {{0xFF, 0x00, 0x38}, {0x07, 0x00, 0x38}, 15, 0, kNoTest},
    {{0xFF, 0x00, 0xFF}, {0x07, 0x00, 0x00}, 15, 0, kNoTest},
    {{0x07, 0x38, 0x08}, {0x07, 0x38, 0x08}, 15, 0, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x3F, 0x00, 0x03}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x3F, 0x00, 0x01}, 0, 45, kNoTest},
    {{0xFF, 0x00, 0x07}, {0x39, 0x00, 0x07}, 0, 45, kNoTest},
    {{0x3B, 0x00, 0x07}, {0x3B, 0x00, 0x07}, 15, 0, kNoTest},
    {{0x38, 0x00, 0x01}, {0x38, 0x00, 0x01}, 0, 45, kNoTest},
    {{0x38, 0x07, 0x00}, {0x38, 0x07, 0x00}, 0, 45, kNoTest},
    {{0xFF, 0x00, 0xFF}, {0x18, 0x00, 0x39}, 0, 45, kNoTest},
    {{0x18, 0x00, 0x3F}, {0x18, 0x00, 0x3F}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x18, 0x07, 0x38}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x3F, 0x00, 0x18}, 15, 0, kNoTest},
    {{0x1B, 0xFF, 0x1F}, {0x1B, 0x00, 0x1F}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0x38}, {0x1F, 0x00, 0x38}, 15, 0, kNoTest},
    {{0xFF, 0x38, 0xFF}, {0x1B, 0x38, 0x1F}, 15, 0, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x38, 0x00, 0x00}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0x38}, {0x00, 0x1F, 0x38}, 0, 45, kNoTest},
    {{0xFF, 0x18, 0x38}, {0x00, 0x18, 0x38}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0x18}, {0x00, 0x3F, 0x18}, 0, 45, kNoTest},
    {{0xFF, 0x38, 0x18}, {0x00, 0x38, 0x18}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0x00}, {0x01, 0x3F, 0x00}, 15, 0, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x39, 0x00, 0x18}, 15, 0, kNoTest},
    {{0xFF, 0xFF, 0x00}, {0x39, 0x19, 0x00}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0x38}, {0x18, 0x1F, 0x38}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0x38}, {0x19, 0x1F, 0x38}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x38}, 15, 0, kNoTest},
    {{0xFF, 0x01, 0x38}, {0x00, 0x01, 0x38}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x38, 0x01, 0x00}, 0, 45, kNoTest},
    {{0x00, 0x38, 0x01}, {0x00, 0x38, 0x01}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x01}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x01, 0x00, 0x00}, 15, 0, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x01, 0x00, 0x3F}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x07}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x18, 0x3F, 0x00}, 0, 45, kNoTest},
    {{0xFF, 0xFF, 0xFF}, {0x1F, 0x39, 0x00}, 15, 0, kNoTest},
};
static_assert(sizeof kRules / sizeof kRules[0] == 52, "the order rule table has 52 rows");
constexpr size_t kRuleCount = sizeof kRules / sizeof kRules[0];

// Each rule's masks and values packed as the three words' bytes of one number, so that a rule
// is tried with one test.
struct PackedRule {
  uint32_t mask, value;
};
constexpr std::array<PackedRule, kRuleCount> packRules() {
  std::array<PackedRule, kRuleCount> packed{};
  for (size_t r = 0; r < kRuleCount; ++r)
    for (int k = 0; k < 3; ++k) {
      packed[r].mask |= uint32_t(kRules[r].mask[k]) << (8 * k);
      packed[r].value |= uint32_t(kRules[r].value[k]) << (8 * k);
    }
  return packed;
}
constexpr std::array<PackedRule, kRuleCount> kPackedRules = packRules();

// By each scoring word's byte of the bitmap (six bits: the rules' values never reach the top
// two), the rules that byte satisfies, a bit a rule in the table's order: the rules a bitmap
// can fire are the bits the three bytes share.
static_assert(kRuleCount <= 64, "a rule a bit");
struct RuleCandidates {
  uint64_t byByte[3][64];
};
constexpr RuleCandidates ruleCandidates() {
  RuleCandidates candidates{};
  for (int k = 0; k < 3; ++k)
    for (int value = 0; value < 64; ++value)
      for (size_t r = 0; r < kRuleCount; ++r)
        if ((value & kRules[r].mask[k]) == kRules[r].value[k]) candidates.byByte[k][value] |= uint64_t(1) << r;
  return candidates;
}
constexpr RuleCandidates kRuleCandidates = ruleCandidates();

// The characters that part words when an order is scored: the separators and the blank, and
// with commas for the words of the whole name.
constexpr std::array<bool, 256> orderBreaks(bool commas) {
  std::array<bool, 256> table{};
  for (const char* c = "!@#$%^*()_=+:;<>/\\ "; *c; ++c) table[static_cast<unsigned char>(*c)] = true;
  table[static_cast<unsigned char>(',')] = commas;
  return table;
}
constexpr std::array<bool, 256> kWordBreaks = orderBreaks(true);
constexpr std::array<bool, 256> kBlankBreaks = orderBreaks(false);

// Capitals by the ASCII rules, for a processor without character tables.
constexpr std::array<unsigned char, 256> asciiUpper() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[size_t(c)] = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return table;
}
constexpr std::array<unsigned char, 256> kAsciiUpper = asciiUpper();

// Equal to a plain ASCII literal ignoring case (no other character folds to an ASCII one).
bool sameNoCase(std::string_view word, const char* literal) {
  size_t length = std::strlen(literal);
  if (word.size() != length) return false;
  for (size_t i = 0; i < length; ++i) {
    unsigned char x = static_cast<unsigned char>(word[i]), y = static_cast<unsigned char>(literal[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// Calls onWord(text, length) for each run of characters between breaks.
template <typename OnWord>
void forEachWord(const char* begin, const char* end, const std::array<bool, 256>& breaks, OnWord onWord) {
  for (const char* c = begin; c < end;) {
    if (breaks[static_cast<unsigned char>(*c)]) {
      ++c;
      continue;
    }
    const char* start = c;
    while (c < end && !breaks[static_cast<unsigned char>(*c)]) ++c;
    onWord(start, size_t(c - start));
  }
}

// forEachWord over a std::string's text by the kinds of m_scoringKinds, the NUL that follows
// the text ending its last word, so that a character is read with a single test (a NUL within
// the text is a word's character, as forEachWord reads it). onWord learns too whether any of
// the word's characters changes in the rule form.
template <typename OnWord>
void forEachWordToNul(const char* c, const char* end, const uint8_t* kinds, uint8_t nulKind, OnWord onWord) {
  for (;;) {
    uint8_t kind;
    while ((kind = kinds[static_cast<unsigned char>(*c)]) == 1) ++c;
    if (kind == 2) {
      if (c == end) return;
      kind = nulKind;
    }
    const char* start = c;
    uint8_t seen = kind;
    for (;;) {
      while (!((kind = kinds[static_cast<unsigned char>(*++c)]) & 3)) seen |= kind;
      if (kind == 1 || c == end) break;
      seen |= nulKind;
    }
    onWord(start, size_t(c - start), seen != 0);
  }
}

}  // namespace

// The rule table's form of a word that has small letters or apostrophes: apart, so that the
// common word goes along without the work.
__attribute__((noinline)) void cNameOrderScorer::AddRuleForm(cScoringWords* to, std::string_view word,
                                                           const unsigned char* upper) {
  std::string form;
  form.reserve(word.size());
  for (char c : word)
    if (c != '\'') form += char(upper[static_cast<unsigned char>(c)]);
  to->Add(form);
}

void cNameOrderScorer::Reset() {
  m_profile.clear();
  m_message.clear();
  m_messageKind = kNoMessage;
  std::memset(m_bitmap, 0, sizeof m_bitmap);
  m_bScoringDone = false;
}

const std::string& cNameOrderScorer::GetMessage() const {
  if (m_messageKind == kNoMessage) return m_message;
  const std::string& w1 = m_messageWords.front();
  const std::string& w2 = m_messageWords[1];
  std::string name = JoinWords(m_messageWords);
  char message[kTextSize];
  if (m_messageKind == kNeitherRatio)
    std::snprintf(message, sizeof message, "%s and %s in the name %s do not have  LNFNRatios", w1.c_str(), w2.c_str(),
                  name.c_str());
  else
    std::snprintf(message, sizeof message, "%s in the name %s does not have a LNFNRatio", w1.c_str(), name.c_str());
  m_message = message;
  m_messageKind = kNoMessage;
  return m_message;
}

int cNameOrderScorer::Decide(const Scores& scores, int primaryMask) const {
  int best = 0;
  for (int i = 1; i < 4; ++i)
    if (scores.value[i] > scores.value[best]) best = i;
  int preferred = -1;
  switch (MaskToType(primaryMask)) {
    case kFullOrder: preferred = Scores::kFull; break;
    case kInverseOrder: preferred = Scores::kInverse; break;
    case kFirstNamesOnly: preferred = Scores::kFirstNames; break;
    case kLastNameOnly: preferred = Scores::kLastNames; break;
  }
  if (preferred >= 0 && scores.value[preferred] == scores.value[best]) best = preferred;
  return best;
}

void cNameOrderScorer::KnowRuleForms() {
  if (m_bRuleFormKnown && m_pRuleFormTables == m_tables.CharTables()) return;
  const unsigned char* upper = m_tables.CharTables() ? m_tables.CharTables()->m_upper : kAsciiUpper.data();
  for (int c = 0; c < 256; ++c) {
    m_ruleFormKeeps[c] = c != '\'' && upper[c] == c;
    m_scoringKinds[c] = c == 0 ? 2 : kWordBreaks[size_t(c)] ? 1 : m_ruleFormKeeps[c] ? 0 : 4;
  }
  m_pRuleFormTables = m_tables.CharTables();
  m_bRuleFormKnown = true;
}

void cNameOrderScorer::AddRuleWord(cScoringWords* to, cScoringWords& from, size_t i) {
  // The rule table compares capitals without apostrophes; most words are that already, and
  // then the word itself goes along with what is known of it.
  const unsigned char* upper = m_tables.CharTables() ? m_tables.CharTables()->m_upper : kAsciiUpper.data();
  KnowRuleForms();
  std::string_view word = from.Text(i);
  cScoringWords::RuleForm form = from.RuleFormOf(i);
  if (form == cScoringWords::kRuleFormUnknown) {
    size_t same = 0;
    while (same < word.size() && m_ruleFormKeeps[static_cast<unsigned char>(word[same])]) ++same;
    form = same == word.size() ? cScoringWords::kRuleFormSame : cScoringWords::kRuleFormDiffers;
  }
  if (form == cScoringWords::kRuleFormSame) {
    to->AddKnown(from, i);
    return;
  }
  AddRuleForm(to, word, upper);
}

bool cNameOrderScorer::RunTest(int test, cScoringWords& words, int mask, Scores* scores, bool* keepGoing) {
  *keepGoing = false;
  size_t last = words.Count() - 1;
  double r = 0;
  switch (test) {
    case kFirstWord:
      if ((words.Ratio(0, &r) && r <= 0.667) || m_bitmap[0] == 0x3F) {
        scores->value[Scores::kFull] += 15;
        return true;
      }
      return false;
    case kLastWord:
      if (!words.Ratio(last, &r)) return false;
      if (r >= 1.5) {
        scores->value[Scores::kFull] += 15;
        return true;
      }
      if (r <= 0.667) {
        scores->value[Scores::kInverse] += 45;
        return true;
      }
      return false;
    default:
      break;
  }
  // The first two words, and the last of three or more.
  bool third = words.Count() > 2;
  double r1 = 0, r2 = 0;
  bool has1 = words.Ratio(0, &r1), has2 = words.Ratio(1, &r2);
  if (!has1) {
    // The message is written when asked for (GetMessage): most callers never ask.
    m_messageWords.resize(words.Count());
    for (size_t i = 0; i < words.Count(); ++i) m_messageWords[i] = words.Text(i);
    if (!has2 || mask != kVarying) {
      m_messageKind = kNeitherRatio;
      return false;
    }
    m_messageKind = kFirstRatioMissing;
    if (words.In(0, kInFirst) && r2 >= 1.5) {
      scores->value[Scores::kFull] += 15;
      return true;
    }
    if (words.In(0, kInLast) || r2 <= 0.667) {
      scores->value[Scores::kInverse] += 30;
      return true;
    }
    return false;
  }
  if (has2 && (mask == kProbablyFull || mask == kVarying || mask == kProbablyInverse)) {
    if (r1 <= 0.667 && r2 >= 1.5) {
      scores->value[Scores::kFull] += 15;
      return true;
    }
    if (r1 == 9999.99 && r2 <= 0.667) {
      scores->value[Scores::kInverse] += 50;
      return true;
    }
    if (r1 >= 1.5 && r2 <= 0.667) {
      scores->value[Scores::kInverse] += 45;
      return true;
    }
  }
  if (mask != kVarying) return false;
  if (has2) {
    if (r1 > 0 && r1 < 0.667 && r2 > 0 && r2 < 0.667) {
      scores->value[Scores::kFull] += 15;
      return true;
    }
    if (r2 < r1 && r2 > 1.5) {
      scores->value[Scores::kInverse] += 30;
      return true;
    }
    if (r2 > r1 && r1 > 1.5) {
      if (!third) {
        scores->value[Scores::kFull] += 15;
        return true;
      }
      double r3 = 0;
      if (words.Text(last).size() > 1 && words.Ratio(last, &r3) && r3 < 0.667) {
        scores->value[Scores::kInverse] += 30;
        return true;
      }
      return false;
    }
    if (r1 != 0 && r1 < 0.667 && r2 >= 0.667 && r2 <= 1.5 && r2 / r1 > 2) {
      scores->value[Scores::kFull] += 15;
      return true;
    }
  }
  if (r1 >= 1.5) {
    scores->value[Scores::kInverse] += 30;
    *keepGoing = true;  // later tests may still run
    return true;
  }
  if (r1 <= 0.667) {
    scores->value[Scores::kFull] += 15;
    return true;
  }
  return false;
}

void cNameOrderScorer::ApplyRuleTable(cScoringWords& source, int mask, Scores* scores) {
  // A surname particle joins the word after it (in names of three words or more).
  size_t count = source.Count();
  bool joins = false;
  for (size_t i = 0; count >= 3 && i + 1 < count && !joins; ++i) joins = source.In(i, kInLNPrefix);
  if (joins)
    ApplyRuleTableJoined(source, mask, scores);
  else
    ScoreRuleWords(source, mask, scores);
}

void cNameOrderScorer::ApplyRuleTableJoined(cScoringWords& source, int mask, Scores* scores) {
  size_t count = source.Count();
  cScoringWords joined(m_tables);
  for (size_t i = 0; i < count; ++i) {
    if (i + 1 < count && source.In(i, kInLNPrefix)) {
      std::string pair(source.Text(i));
      pair += ' ';
      pair += source.Text(i + 1);
      joined.Add(pair);
      ++i;
      continue;
    }
    joined.AddKnown(source, i);
  }
  ScoreRuleWords(joined, mask, scores);
}

void cNameOrderScorer::ScoreRuleWords(cScoringWords& words, int mask, Scores* scores) {
  if (words.Count() < 2) return;
  size_t m = words.Count();
  int shortValues[16] = {};
  std::vector<int> longValues(m > 16 ? m : 0, 0);
  int* value = m > 16 ? longValues.data() : shortValues;
  int lowestFirst = -1, lowestLast = -1;
  long bestFirst = 0, bestLast = 0;
  words.AskNameTables();
  for (size_t i = 0; i < m; ++i) {
    long frequency = 0;
    if (words.Frequency(i, kInFirst, &frequency)) {
      value[i] |= frequency > 0 ? 0x3 : 0x1;
      if (frequency > 0 && (lowestFirst < 0 || frequency < bestFirst)) lowestFirst = int(i), bestFirst = frequency;
    }
    if (words.Frequency(i, kInLast, &frequency)) {
      value[i] |= frequency > 0 ? 0x18 : 0x8;
      if (frequency > 0 && (lowestLast < 0 || frequency < bestLast)) lowestLast = int(i), bestLast = frequency;
    }
  }
  if (lowestFirst >= 0) value[size_t(lowestFirst)] += 0x4;
  if (lowestLast >= 0) value[size_t(lowestLast)] += 0x20;
  int middle = 0;
  for (size_t i = 1; i + 1 < m; ++i) middle = m > 3 ? (middle | value[i]) : middle + value[i];
  m_bitmap[0] = uint8_t(value[0]);
  m_bitmap[1] = uint8_t(middle);
  m_bitmap[2] = uint8_t(value[m - 1]);

  const uint32_t bitmap = uint32_t(m_bitmap[0]) | uint32_t(m_bitmap[1]) << 8 | uint32_t(m_bitmap[2]) << 16;
  uint64_t candidates = ~uint64_t(0) >> (64 - kRuleCount);
  if (!(bitmap & 0xC0C0C0))
    candidates = kRuleCandidates.byByte[0][m_bitmap[0]] & kRuleCandidates.byByte[1][m_bitmap[1]] &
                 kRuleCandidates.byByte[2][m_bitmap[2]];
  for (; candidates; candidates &= candidates - 1) {
    size_t r = size_t(__builtin_ctzll(candidates));
    if ((bitmap & kPackedRules[r].mask) != kPackedRules[r].value) continue;
    const Rule& rule = kRules[r];
    if (rule.test != kNoTest) {
      if (m_bScoringDone) continue;
      bool keepGoing = false;
      bool added = RunTest(rule.test, words, mask, scores, &keepGoing);
      if (keepGoing) continue;
      m_bScoringDone = true;
      if (added) return;
      continue;
    }
    if (mask == kVarying || (mask == kProbablyFull && rule.full) || (mask == kProbablyInverse && rule.inverse)) {
      scores->value[Scores::kFull] += rule.full;
      scores->value[Scores::kInverse] += rule.inverse;
    }
    return;
  }
}

int cNameOrderScorer::ScoreNameOrder(const std::string& text, int primaryMask, const char* keys) {
  if (text.empty()) return primaryMask;
  if (primaryMask == kMixedFirstName || primaryMask == kMixedLastName) return primaryMask;
  Scores scores;
  auto fire = [&](char letter, int order, int points) {
    scores.value[order] += points;
    m_profile += letter;
  };

  // The separators and every comma part the words; the separators alone part the words around
  // the first comma.
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* comma = static_cast<const char*>(std::memchr(begin, ',', text.size()));
  cScoringWords words(m_tables);
  KnowRuleForms();
  // The words are asked as keys holds them (see the header).
  if (!keys) keys = begin;
  forEachWordToNul(begin, end, m_scoringKinds, m_ruleFormKeeps[0] ? 0 : 4,
                   [&](const char* word, size_t length, bool changes) {
                     words.AddInPlace(word, length,
                                      changes ? cScoringWords::kRuleFormDiffers : cScoringWords::kRuleFormSame,
                                      keys + (word - begin));
                   });
  size_t n = words.Count();
  if (!n) return primaryMask;
  if (words.In(0, kInPrefix)) fire('A', Scores::kFull, 60);
  if (n > 1 && words.IsInitial(0) && !words.IsInitial(1)) {
    bool letter = sameNoCase(words.Text(0), "O") || sameNoCase(words.Text(0), "Y");
    if (!letter || !m_tables.IsLast(std::string(words.Text(0)).append(words.Text(1)))) fire('B', Scores::kFull, 15);
  }
  if (words.In(0, kInLNPrefix) && !words.In(0, kInLast)) fire('C', Scores::kInverse, 35);
  bool commaInverse = false;
  if (comma) {
    // The words before the comma are the first words of the name; those after it keep the
    // later commas inside them, only their trailing ones dropped.
    size_t before = 0;
    forEachWord(begin, comma, kBlankBreaks, [&](const char*, size_t) { ++before; });
    bool plainOneWord = before == 1 && !words.IsInitial(0) && !words.In(0, kInSuffix) && !words.In(0, kInPrefix);
    bool any = false, fullOrder = true;
    size_t next = before;  // the word of the name an after word most likely is
    forEachWord(comma + 1, end, kBlankBreaks, [&](const char* word, size_t length) {
      any = true;
      while (length && word[length - 1] == ',') --length;
      if (!fullOrder) return;
      if (next < n && words.Text(next).size() == length && std::memcmp(words.Text(next).data(), word, length) == 0) {
        fullOrder = words.In(next, kInSuffix) || (words.IsInitial(next) && !plainOneWord);
        ++next;
        return;
      }
      std::string after(word, length);
      fullOrder = m_tables.IsSuffix(after) || (IsInitial(after) && !plainOneWord);
    });
    if (any && fullOrder) {
      fire('D', Scores::kFull, 15);
    } else {
      fire('D', Scores::kInverse, 15);
      commaInverse = true;
    }
  }
  for (size_t i = 0; i < n / 2; ++i)
    if (words.In(i, kInSuffix)) {
      fire('E', Scores::kInverse, 15);
      break;
    }
  bool prefixInFirstHalf = false, prefixElsewhere = false;
  for (size_t i = 0; i < n; ++i) {
    bool prefix = words.In(i, kInPrefix) && !words.In(i, kInLNPrefix);
    if (prefix && i < n / 2) prefixInFirstHalf = true;
    if (prefix && i > 0) prefixElsewhere = true;
  }
  if ((n > 2 && !prefixInFirstHalf) || prefixElsewhere) {
    bool suffixSeen = false, firedF = false;
    for (size_t i = n / 2; i < n;) {
      int suffixLength = words.PhraseAt(kInSuffix, i);
      if (suffixLength) {
        if (!firedF) fire('F', Scores::kFull, 15), firedF = true;
        suffixSeen = true;
        i += size_t(suffixLength);
        continue;
      }
      int prefixLength = words.PhraseAt(kInPrefix, i);
      if (prefixLength) {
        fire('G', Scores::kInverse, 15);
        break;
      }
      if (suffixSeen) {
        fire('H', Scores::kInverse, 30);
        break;
      }
      ++i;
    }
  }
  // The words that count: all but the suffixes that are no given name or surname.
  size_t counted[3], countedSize = 0;
  for (size_t i = 0; i < n; ++i)
    if (!words.In(i, kInSuffix) || words.In(i, kInFirst) || words.In(i, kInLast)) {
      if (countedSize < 3) counted[countedSize] = i;
      ++countedSize;
    }
  if (countedSize == 3 && words.IsInitial(counted[1]) && !words.IsInitial(counted[2])) {
    std::string_view first = words.Text(counted[0]);
    bool ph = sameNoCase(words.Text(counted[1]), "D") && (sameNoCase(first, "PH") || sameNoCase(first, "PH."));
    if (!ph) fire('I', Scores::kFull, 45);
  }
  if (n > 1 && words.IsInitial(0)) {
    bool onlyLast = !words.IsInitial(n - 1);
    for (size_t i = 0; i + 1 < n && onlyLast; ++i) onlyLast = words.IsInitial(i);
    if (onlyLast) fire('J', Scores::kFull, 30);
  }
  int initials = 0;
  for (size_t i = 0; i < n; ++i) initials += words.IsInitial(i);
  // A closing letter that is a suffix ("V", "X") is a generation, not the given name's initial.
  if (n > 1 && words.IsInitial(n - 1) && initials == 1 && !words.In(n - 1, kInSuffix)) fire('K', Scores::kInverse, 35);
  {
    size_t last = n;
    while (last > 1 && words.In(last - 1, kInSuffix) && !words.IsInitial(last - 1)) --last;
    if (last >= 3 && words.IsInitial(last - 1)) {
      for (size_t j = 1; j + 1 < last; ++j)
        if (words.IsInitial(j) && !words.IsInitial(0)) {
          scores.value[Scores::kInverse] += 30;
          break;
        }
    }
  }

  // The words that tell given names from surnames.
  cScoringWords remaining(m_tables);
  for (size_t i = 0; i < n;) {
    int suffixLength = words.PhraseAt(kInSuffix, i);
    if (suffixLength && !words.In(i, kInFirst) && !words.In(i, kInLast)) {
      i += size_t(suffixLength);
      continue;
    }
    std::string_view w = words.Text(i);
    if (words.IsInitial(i)) {
      if ((sameNoCase(w, "O") || sameNoCase(w, "Y")) && i + 1 < n) {
        std::string joined = std::string(w).append(words.Text(i + 1));
        if (m_tables.IsLast(joined)) {
          joined.erase(std::remove(joined.begin(), joined.end(), '\''), joined.end());
          remaining.Add(joined);
          i += 2;
          continue;
        }
      }
      ++i;
      continue;
    }
    int prefixLength = words.PhraseAt(kInPrefix, i);
    if (prefixLength && !(n < 3 && words.In(i, kInFirst))) {
      i += size_t(prefixLength);
      continue;
    }
    AddRuleWord(&remaining, words, i);
    ++i;
  }
  if (remaining.Count() > 1) {
    // Under ProbablyFull the rule table adds only full-order points unless the ratios are
    // plain; a comma that puts the given name after the surname ("Coleman, Austin") is plain
    // evidence too, and it decides as VeryLikelyInverse would.
    if (primaryMask & (kProbablyFull | kVarying | kProbablyInverse)) ApplyRuleTable(remaining, primaryMask, &scores);
    if (primaryMask == kProbablyFull && commaInverse) scores.value[Scores::kInverse] += 50;
    if ((primaryMask & kVeryLikelyFull) && !commaInverse) scores.value[Scores::kFull] += 50;
    if (primaryMask & kVeryLikelyInverse) scores.value[Scores::kInverse] += 50;
    m_profile += 'K';
  }

  static const int kResultMasks[4] = {kDefinitelyFull, kDefinitelyInverse, kMixedFirstName, kMixedLastName};
  return kResultMasks[Decide(scores, primaryMask)];
}

}  // namespace namecomp
