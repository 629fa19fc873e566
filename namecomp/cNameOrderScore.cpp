// cNameProcessor: scoring the order of a name's words from table evidence.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NameText.h"
#include "cNameProcessor.h"

namespace proclib {

namespace {

// Judges whether a name's words run given name first or surname first by adding points to
// competing orders and taking the highest. ScoreNameOrder scores one name from its commas,
// initials, prefixes and suffixes, while ScoreDualOrder does so for words that may hold dual
// indicators and returns a type instead of a mask. Both drop the words that say little and pass
// the rest to ApplyRuleTable, which packs table evidence into m_bitmap and walks kRules, calling
// RunTest for rows that need frequency ratios. Decide then settles the scores, using the caller's
// primary mask for ties. m_bitmap, m_bScoringDone, m_profile and the message fields are members,
// so they outlast a call.
enum Test { kNoTest, kRatioPair, kFirstWord, kLastWord };

// A row fires when, for all three positions, the word's bits under the mask equal the value. Mask
// 0xFF demands an exact match, and mask 0 with value 0 accepts anything. The bits are set in
// ApplyRuleTable: 0x01 in the first-name table, 0x02 with a frequency above zero, 0x04 the lowest
// such frequency in the name, and 0x08, 0x10 and 0x20 the same for the last-name table.
struct Rule {
  uint8_t mask[3];
  uint8_t value[3];
  // Points for a row without a test. Rows with a test hold zeros here, because RunTest adds their
  // points itself.
  uint8_t full, inverse;
  Test test;
};

// Masks and expected values of the first, middle and last scoring word, then the scores.
const Rule kRules[] = {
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
// Row order matters as much as the count: the first matching row without a test ends the walk, so
// a new row must stand ahead of any broader row that would match the same bits.
static_assert(sizeof kRules / sizeof kRules[0] == 52, "the order rule table has 52 rows");

// Indexes into Scores::value. The result arrays at the end of ScoreNameOrder and ScoreDualOrder
// are laid out in this same order and must change with it.
enum { kFull, kInverse, kFirstNames, kLastNames };

// The characters that part words when an order is scored.
constexpr std::array<bool, 256> orderSeparators() {
  // Comma, hyphen, period, ampersand and apostrophe are left out, so they stay inside the text.
  // The comma is evidence in its own right and is handled apart in ScoreNameOrder.
  std::array<bool, 256> table{};
  for (const char* c = "!@#$%^*()_=+:;<>/\\"; *c; ++c) table[static_cast<unsigned char>(*c)] = true;
  return table;
}
constexpr std::array<bool, 256> kOrderSeparators = orderSeparators();

// Gives the form in which words go to the rule table, so that O'BRIEN is looked up as OBRIEN.
std::string withoutApostrophes(const std::string& word) {
  if (word.find('\'') == std::string::npos) return word;
  std::string result;
  for (char c : word)
    if (c != '\'') result += c;
  return result;
}

}  // namespace

// Builds the text on the first request after RunTest has recorded a missing ratio, then clears the
// kind so that later calls return the stored text. Reading m_messageWords[1] relies on RunTest
// having stored at least two words, which ApplyRuleTable ensures by returning early on fewer. Text
// longer than the buffer is cut off by snprintf.
const std::string& cNameProcessor::GetMessage() const {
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

// Picks the index with the most points. The strict comparison lets the lower index win a tie,
// unless the order implied by the primary mask shares the top score. With full and inverse both at
// 15 and an inverse mask, the answer is inverse; with no points at all, the mask's own order
// stands.
int cNameProcessor::Decide(const Scores& scores, int primaryMask) const {
  int best = 0;
  for (int i = 1; i < 4; ++i)
    if (scores.value[i] > scores.value[best]) best = i;
  int preferred = -1;
  switch (MaskToType(primaryMask)) {
    case kFullOrder: preferred = kFull; break;
    case kInverseOrder: preferred = kInverse; break;
    case kFirstNamesOnly: preferred = kFirstNames; break;
    case kLastNameOnly: preferred = kLastNames; break;
  }
  if (preferred >= 0 && scores.value[preferred] == scores.value[best]) best = preferred;
  return best;
}

// Scores a row from the words' ratios, where a low ratio speaks for a given name and a high one
// for a surname. Returns true if points were added. keepGoing tells ApplyRuleTable to go on to
// later rows without closing the tests. Needs at least two words and m_bitmap already filled.
bool cNameProcessor::RunTest(int test, const Words& words, int mask, Scores* scores, bool* keepGoing) {
  *keepGoing = false;
  double r = 0;
  switch (test) {
    case kFirstWord:
      // 0x3F means the first word is in both tables and has the lowest positive frequency in each;
      // that counts as full order even when its ratio is missing or high.
      if ((Ratio(words.front(), &r) && r <= 0.667) || m_bitmap[0] == 0x3F) {
        scores->value[kFull] += 15;
        return true;
      }
      return false;
    case kLastWord:
      if (!Ratio(words.back(), &r)) return false;
      if (r >= 1.5) {
        scores->value[kFull] += 15;
        return true;
      }
      if (r <= 0.667) {
        scores->value[kInverse] += 45;
        return true;
      }
      return false;
    default:
      break;
  }
  const std::string& w1 = words.front();
  const std::string& w2 = words.size() == 2 ? words.back() : words[1];
  const std::string* w3 = words.size() > 2 ? &words.back() : nullptr;
  double r1 = 0, r2 = 0;
  bool has1 = Ratio(w1, &r1), has2 = Ratio(w2, &r2);
  // Without a ratio for the first word, only kVarying lets the second word's ratio decide, helped
  // by whether the first word is a known given name or surname.
  if (!has1) {
    // The message is written when asked for (GetMessage): most callers never ask.
    m_messageWords.assign(words.begin(), words.end());
    if (!has2 || mask != kVarying) {
      m_messageKind = kNeitherRatio;
      return false;
    }
    m_messageKind = kFirstRatioMissing;
    if (IsFirst(w1) && r2 >= 1.5) {
      scores->value[kFull] += 15;
      return true;
    }
    if (IsLast(w1) || r2 <= 0.667) {
      scores->value[kInverse] += 30;
      return true;
    }
    return false;
  }
  if (has2 && (mask == kProbablyFull || mask == kVarying || mask == kProbablyInverse)) {
    if (r1 <= 0.667 && r2 >= 1.5) {
      scores->value[kFull] += 15;
      return true;
    }
    // Must come before the r1 >= 1.5 test below, which would also accept this value and give 45
    // instead of 50.
    if (r1 == 9999.99 && r2 <= 0.667) {
      scores->value[kInverse] += 50;
      return true;
    }
    if (r1 >= 1.5 && r2 <= 0.667) {
      scores->value[kInverse] += 45;
      return true;
    }
  }
  if (mask != kVarying) return false;
  if (has2) {
    if (r1 > 0 && r1 < 0.667 && r2 > 0 && r2 < 0.667) {
      scores->value[kFull] += 15;
      return true;
    }
    // Both words look like surnames here, and the stronger one is taken as the surname: ratios 4
    // then 2 give inverse 30, while 2 then 4 give full 15 in a two-word name.
    if (r2 < r1 && r2 > 1.5) {
      scores->value[kInverse] += 30;
      return true;
    }
    if (r2 > r1 && r1 > 1.5) {
      if (!w3) {
        scores->value[kFull] += 15;
        return true;
      }
      double r3 = 0;
      // With three words or more, a last word that looks like a given name turns the evidence to
      // inverse. A single letter is not looked up.
      if (w3->size() > 1 && Ratio(*w3, &r3) && r3 < 0.667) {
        scores->value[kInverse] += 30;
        return true;
      }
      return false;
    }
    if (r1 != 0 && r1 < 0.667 && r2 >= 0.667 && r2 <= 1.5 && r2 / r1 > 2) {
      scores->value[kFull] += 15;
      return true;
    }
  }
  // Reached when the second word settles nothing, for example ratios 2 and 1. The 30 points are
  // kept, but the evidence is weak enough that later rows may add to them.
  if (r1 >= 1.5) {
    scores->value[kInverse] += 30;
    *keepGoing = true;  // later tests may still run
    return true;
  }
  if (r1 <= 0.667) {
    scores->value[kFull] += 15;
    return true;
  }
  return false;
}

// Turns each word into evidence bits, folds them into three bytes and applies the matching rows of
// kRules. For example, bytes 07, 00, 38 first meet a ratio-pair row; if that test adds nothing,
// the walk goes on to the row {07, 00, 38} and adds 15 to full order, provided the mask is
// kVarying or kProbablyFull.
void cNameProcessor::ApplyRuleTable(const Words& source, int mask, Scores* scores) {
  // A surname particle joins the word after it (in names of three words or more); the words
  // are copied only when one does.
  Words joined;
  bool joins = false;
  for (size_t i = 0; source.size() >= 3 && i + 1 < source.size() && !joins; ++i) joins = IsLNPrefix(source[i]);
  if (joins) {
    joined.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
      // The pair is consumed together. If DE is a particle, MARIA DE SOTO becomes MARIA and "DE
      // SOTO", which leaves two words and an empty middle byte.
      if (i + 1 < source.size() && IsLNPrefix(source[i])) {
        joined.push_back(source[i] + " " + source[i + 1]);
        ++i;
        continue;
      }
      joined.push_back(source[i]);
    }
  }
  const Words& words = joins ? joined : source;
  if (words.size() < 2) return;
  size_t m = words.size();
  // Names of up to 16 words use the stack array; longer ones use the vector, so value has room for
  // every word in both cases.
  int shortValues[16] = {};
  std::vector<int> longValues(m > 16 ? m : 0, 0);
  int* value = m > 16 ? longValues.data() : shortValues;
  int lowestFirst = -1, lowestLast = -1;
  long bestFirst = 0, bestLast = 0;
  for (size_t i = 0; i < m; ++i) {
    if (Select(words[i], kInFirst)) {
      // Reads the record that the Select just above found, so no other lookup in this table may
      // come between them.
      long frequency = ReadInteger(ColumnOf(*m_firstName, 4));
      value[i] |= frequency > 0 ? 0x3 : 0x1;
      // A zero frequency cannot be the lowest, and the earlier word wins when two are equal.
      if (frequency > 0 && (lowestFirst < 0 || frequency < bestFirst)) lowestFirst = int(i), bestFirst = frequency;
    }
    if (Select(words[i], kInLast)) {
      long frequency = ReadInteger(ColumnOf(*m_lastName, 2));
      value[i] |= frequency > 0 ? 0x18 : 0x8;
      if (frequency > 0 && (lowestLast < 0 || frequency < bestLast)) lowestLast = int(i), bestLast = frequency;
    }
  }
  // The bit is still clear at this point, so adding it is the same as setting it and the value
  // stays within 0x3F.
  if (lowestFirst >= 0) value[size_t(lowestFirst)] += 0x4;
  if (lowestLast >= 0) value[size_t(lowestLast)] += 0x20;
  int middle = 0;
  // Several middle words merge by OR, so the middle byte says what is true of at least one of
  // them. With three words there is just one value to take, and with two the byte stays zero.
  for (size_t i = 1; i + 1 < m; ++i) middle = m > 3 ? (middle | value[i]) : middle + value[i];
  m_bitmap[0] = uint8_t(value[0]);
  m_bitmap[1] = uint8_t(middle);
  m_bitmap[2] = uint8_t(value[m - 1]);

  for (const Rule& rule : kRules) {
    bool fires = true;
    for (int k = 0; k < 3; ++k) fires = fires && (m_bitmap[k] & rule.mask[k]) == rule.value[k];
    if (!fires) continue;
    if (rule.test != kNoTest) {
      // Once a test has run without asking to go on, later test rows are passed over, and only
      // rows without a test can still add points. The flag is a member, so it also holds for a
      // later call until it is cleared.
      if (m_bScoringDone) continue;
      bool keepGoing = false;
      bool added = RunTest(rule.test, words, mask, scores, &keepGoing);
      if (keepGoing) continue;
      m_bScoringDone = true;
      if (added) return;
      continue;
    }
    // Under kProbablyFull only rows with full points count, and under kProbablyInverse only rows
    // with inverse points. The walk ends at this row even when nothing is added.
    if (mask == kVarying || (mask == kProbablyFull && rule.full) || (mask == kProbablyInverse && rule.inverse)) {
      scores->value[kFull] += rule.full;
      scores->value[kInverse] += rule.inverse;
    }
    return;
  }
}

// Returns the primary mask unchanged for empty text, for the two mixed masks and for text without
// words; otherwise returns the mask of the winning order. The rules are independent and their
// points add up, and most leave a letter in m_profile.
int cNameProcessor::ScoreNameOrder(const std::string& text, int primaryMask) {
  if (text.empty()) return primaryMask;
  if (primaryMask == kMixedFirstName || primaryMask == kMixedLastName) return primaryMask;
  Scores scores;
  auto fire = [&](char letter, int order, int points) {
    scores.value[order] += points;
    m_profile += letter;
  };

  std::string plain = text;
  for (char& c : plain)
    if (kOrderSeparators[static_cast<unsigned char>(c)]) c = ' ';
  size_t comma = plain.find(',');
  Words words;
  if (comma == std::string::npos) {
    words = SplitWords(plain);
  } else {
    std::string noCommas = plain;
    for (char& c : noCommas)
      if (c == ',') c = ' ';
    words = SplitWords(noCommas);
  }
  size_t n = words.size();
  if (!n) return primaryMask;

  if (IsPrefix(words[0])) fire('A', kFull, 60);
  if (n > 1 && IsInitial(words[0]) && !IsInitial(words[1])) {
    bool letter = SameNoCase(words[0], "O") || SameNoCase(words[0], "Y");
    // O and Y may be a split-off part of a surname: O BRIEN earns no points here if OBRIEN is a
    // known surname.
    if (!letter || !IsLast(words[0] + words[1])) fire('B', kFull, 15);
  }
  if (IsLNPrefix(words[0]) && !IsLast(words[0])) fire('C', kInverse, 35);
  bool commaInverse = false;
  if (comma != std::string::npos) {
    Words before = SplitWords(plain.substr(0, comma)), after = SplitWords(plain.substr(comma + 1));
    for (std::string& w : after)
      while (!w.empty() && w.back() == ',') w.pop_back();
    bool plainOneWord = before.size() == 1 && !IsInitial(before[0]) && !IsSuffix(before[0]) && !IsPrefix(before[0]);
    bool fullOrder = !after.empty();
    // Full order needs every word after the comma to be a suffix or an initial, and initials do
    // not count after a plain single word. So "SMITH, JR" is full, "SMITH, J" is inverse, and
    // "JOHN SMITH, J" is full. Nothing after the comma also gives inverse.
    for (const std::string& w : after) fullOrder = fullOrder && (IsSuffix(w) || (IsInitial(w) && !plainOneWord));
    if (fullOrder) {
      fire('D', kFull, 15);
    } else {
      fire('D', kInverse, 15);
      commaInverse = true;
    }
  }
  for (size_t i = 0; i < n / 2; ++i)
    if (IsSuffix(words[i])) {
      fire('E', kInverse, 15);
      break;
    }
  bool prefixInFirstHalf = false, prefixElsewhere = false;
  for (size_t i = 0; i < n; ++i) {
    bool prefix = IsPrefix(words[i]) && !IsLNPrefix(words[i]);
    if (prefix && i < n / 2) prefixInFirstHalf = true;
    if (prefix && i > 0) prefixElsewhere = true;
  }
  // The second half is scanned for phrases of one or more words. In JOHN JR SMITH, the suffix JR
  // gives full 15 (F), then the ordinary word after it gives inverse 30 (H). A prefix phrase ends
  // the scan with G.
  if ((n > 2 && !prefixInFirstHalf) || prefixElsewhere) {
    bool suffixSeen = false, firedF = false;
    for (size_t i = n / 2; i < n;) {
      int suffixLength = PhraseAt(*m_suffix, words, i);
      if (suffixLength) {
        if (!firedF) fire('F', kFull, 15), firedF = true;
        suffixSeen = true;
        i += size_t(suffixLength);
        continue;
      }
      int prefixLength = PhraseAt(*m_prefix, words, i);
      if (prefixLength) {
        fire('G', kInverse, 15);
        break;
      }
      if (suffixSeen) {
        fire('H', kInverse, 30);
        break;
      }
      ++i;
    }
  }
  Words counted;
  counted.reserve(n);
  // A suffix that is also a known name still counts, so JOHN Q SMITH JR comes down to three words
  // with an initial in the middle.
  for (const std::string& w : words)
    if (!IsSuffix(w) || IsFirst(w) || IsLast(w)) counted.push_back(w);
  if (counted.size() == 3 && IsInitial(counted[1]) && !IsInitial(counted[2])) {
    // PH D is a degree split in two, so its D is not a middle initial.
    bool ph = SameNoCase(counted[1], "D") && (SameNoCase(counted[0], "PH") || SameNoCase(counted[0], "PH."));
    if (!ph) fire('I', kFull, 45);
  }
  if (n > 1 && IsInitial(words[0])) {
    bool onlyLast = !IsInitial(words[n - 1]);
    // Requires every word but the last to be an initial, as in J R SMITH. J SMITH passes too and
    // gets these 30 points on top of the 15 from B.
    for (size_t i = 0; i + 1 < n && onlyLast; ++i) onlyLast = IsInitial(words[i]);
    if (onlyLast) fire('J', kFull, 30);
  }
  int initials = 0;
  for (const std::string& w : words) initials += IsInitial(w);
  // Only a lone initial at the end counts, as in SMITH JOHN A. Names with more initials are left
  // to the block below.
  if (n > 1 && IsInitial(words[n - 1]) && initials == 1) fire('K', kInverse, 35);
  {
    // Skips closing suffixes, then looks for a final initial with another initial before it and a
    // full word in front, as in SMITH J R. These points leave no letter in m_profile.
    size_t end = n;
    while (end > 1 && IsSuffix(words[end - 1]) && !IsInitial(words[end - 1])) --end;
    if (end >= 3 && IsInitial(words[end - 1])) {
      for (size_t j = 1; j + 1 < end; ++j)
        if (IsInitial(words[j]) && !IsInitial(words[0])) {
          scores.value[kInverse] += 30;
          break;
        }
    }
  }

  // The words that tell given names from surnames.
  Words remaining;
  remaining.reserve(n);
  for (size_t i = 0; i < n;) {
    int suffixLength = PhraseAt(*m_suffix, words, i);
    // Suffixes, initials and prefixes are dropped because they do not tell a given name from a
    // surname. Suffixes that are known names are kept, and so is a prefix that is a known given
    // name in a name of fewer than three words.
    if (suffixLength && !IsFirst(words[i]) && !IsLast(words[i])) {
      i += size_t(suffixLength);
      continue;
    }
    const std::string& w = words[i];
    if (IsInitial(w)) {
      if ((SameNoCase(w, "O") || SameNoCase(w, "Y")) && i + 1 < n && IsLast(w + words[i + 1])) {
        remaining.push_back(withoutApostrophes(w + words[i + 1]));
        i += 2;
        continue;
      }
      ++i;
      continue;
    }
    int prefixLength = PhraseAt(*m_prefix, words, i);
    if (prefixLength && !(IsFirst(w) && n < 3)) {
      i += size_t(prefixLength);
      continue;
    }
    remaining.push_back(UpperText(m_pCharTables, w.find('\'') == std::string::npos ? w : withoutApostrophes(w)));
    ++i;
  }
  // A single word has no order to score, so neither the rule table nor the mask's own 50 points
  // apply to it.
  if (remaining.size() > 1) {
    if (primaryMask & (kProbablyFull | kVarying | kProbablyInverse)) ApplyRuleTable(remaining, primaryMask, &scores);
    // A comma already read as inverse order withholds the 50 points that the mask would give to
    // full order.
    if ((primaryMask & kVeryLikelyFull) && !commaInverse) scores.value[kFull] += 50;
    if (primaryMask & kVeryLikelyInverse) scores.value[kInverse] += 50;
    m_profile += 'K';
  }

  static const int kResultMasks[4] = {kDefinitelyFull, kDefinitelyInverse, kMixedFirstName, kMixedLastName};
  return kResultMasks[Decide(scores, primaryMask)];
}

// Scores words that may hold dual indicators, starting from m_nPrimaryMask. A definite mask, or no
// words, returns the type of that mask without scoring.
int cNameProcessor::ScoreDualOrder(const Words& words) {
  if (words.empty() || m_nPrimaryMask == kDefinitelyInverse || m_nPrimaryMask == kDefinitelyFull)
    return MaskToType(m_nPrimaryMask);
  Scores scores;
  size_t n = words.size(), firstIndicator = n;
  for (size_t i = 0; i < n; ++i)
    if (IsDualIndicator(words[i])) {
      firstIndicator = i;
      break;
    }
  // Words arrive here with their commas attached, so they are stripped before lookups and
  // comparisons. The check for a comma before an indicator reads the raw word instead.
  auto bare = [](std::string w) {
    while (!w.empty() && w.back() == ',') w.pop_back();
    return w;
  };
  if (IsPrefix(bare(words[0])) && !IsSuffix(bare(words[0]))) scores.value[kFull] += 15;
  for (size_t i = 1; i < n; ++i)
    if (IsDualIndicator(words[i]) && IsSuffix(bare(words[i - 1]))) scores.value[kFull] += 15;
  // A lone initial just before the first indicator, with at least two words ahead of it, suggests
  // a surname in front, as in SMITH JOHN A AND MARY.
  if (firstIndicator > 2 && firstIndicator < n && IsInitial(bare(words[firstIndicator - 1]))) {
    bool othersPlain = true;
    for (size_t i = 0; i + 1 < firstIndicator; ++i) othersPlain = othersPlain && !IsInitial(bare(words[i]));
    if (othersPlain) scores.value[kInverse] += 30;
  }
  for (size_t i = 1; i < n; ++i)
    if (IsDualIndicator(words[i]) && !words[i - 1].empty() && words[i - 1].back() == ',') scores.value[kInverse] += 25;
  if (firstIndicator + 1 < n) {
    std::string next = bare(words[firstIndicator + 1]);
    if (!IsFirst(next) && (IsLNPrefix(next) || IsLast(next))) scores.value[kInverse] += 15;
  }
  // A repeated first word points to a surname in front, as in SMITH JOHN AND SMITH MARY. The next
  // loop does the same for the last word, as in JOHN SMITH AND MARY SMITH, which favours full
  // order. The comparison is case-sensitive.
  for (size_t i = 1; i < n; ++i)
    if (bare(words[i]) == bare(words[0])) {
      scores.value[kInverse] += 20;
      break;
    }
  for (size_t i = 1; i + 1 < n; ++i)
    if (bare(words[i]) == bare(words[n - 1])) {
      scores.value[kFull] += 20;
      break;
    }
  Words before;
  // Only the words before the first indicator go to the rule table, so that one person's name is
  // scored; without an indicator, all words are used.
  for (size_t i = 0; i < firstIndicator && i < n; ++i) {
    std::string w = withoutApostrophes(bare(words[i]));
    if (IsInitial(w)) continue;
    if ((IsSuffix(w) || IsPrefix(w)) && !IsFirst(w) && !IsLast(w)) continue;
    before.push_back(UpperText(m_pCharTables, w));
  }
  if (before.size() > 1 && (m_nPrimaryMask & (kProbablyFull | kVarying | kProbablyInverse)))
    ApplyRuleTable(before, m_nPrimaryMask, &scores);
  static const int kTypes[4] = {kFullOrder, kInverseOrder, kFirstNamesOnly, kLastNameOnly};
  return kTypes[Decide(scores, m_nPrimaryMask)];
}

}  // namespace proclib
