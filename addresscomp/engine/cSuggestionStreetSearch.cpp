// The street search and the scoring of suggestions (see cSuggestionStreetSearch.h).
#include "cSuggestionStreetSearch.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "CDetailRecord.h"
#include "FieldText.h"
#include "MatchScores.h"
#include "PackedSuggestion.h"
#include "SuggestionOrder.h"
#include "SuggestionTables.h"
#include "SuggestionText.h"
#include "UnitRanges.h"
#include "cAddressCheck.h"
#include "cAddressCoder.h"

using namespace suggestiontext;

namespace {

// Stands in as the target when only the word itself matters: a score above zero against this text
// means the word was recognised as a suffix, directional or unit designator, whatever the record
// holds.
const char kNoWord[] = "<none>";

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) { return IsLetter(c) || IsDigit(c); }
// False when either text is empty, because the terminator is neither a digit nor a letter. Callers
// use it to skip the range test for pairs such as "12" against a range that begins with "A".
bool SameKindStart(const char* a, const char* b) {
  return (IsDigit(a[0]) && IsDigit(b[0])) || (IsLetter(a[0]) && IsLetter(b[0]));
}

bool IsSuffixWord(const char* word) { return ScoreSuffixMatch(word, kNoWord) > 0; }
bool IsDirectionalWord(const char* word) { return ScoreDirectionalMatch(word, kNoWord) > 0; }
bool IsUnitDesignatorWord(const char* word) { return ScoreUnitDesignatorMatch(word, kNoWord) > 0; }

// A word that names a street part other than the name: suffix, directional (compass words such
// as NORTH may be names, unless `compassToo`), unit designator, building or box word.
bool IsStreetPartWord(const char* word, bool compassToo) {
  if (IsSuffixWord(word) || IsUnitDesignatorWord(word) || IsBuildingWord(word) > 0 || IsBoxWord(word) > 0) return true;
  return IsDirectionalWord(word) && (compassToo || !IsCompassWord(word));
}

template <size_t N>
void CopyText(char (&field)[N], const char* text) {
  // The whole field is cleared before the copy, so no tail of a longer earlier text remains. For
  // the same reason text must not point into the field being written. A null text leaves the field
  // empty.
  std::memset(field, 0, N);
  CopyField(field, text ? text : "");
}

template <size_t N>
bool IsBlank(const char (&field)[N]) {
  return IsBlankText(field);
}

// The line's tokens and what the whole line asks for.
struct StreetLine {
  char copy[kTokenCopyLength + 1];
  const char* tokens[kMostTokens];
  int count = 0;
  // True when units play no part in matching: "12 MAIN ST" has no designator and no '#', and "ANY"
  // or "*" sets it even beside a designator. A named-streets search sets it for whatever line is
  // given.
  bool noUnit = false;
  // Index of the first token that begins with a digit. 99 means there is none; token indexes below
  // 99 then pass the position test in ScoreWindow, so a house number such as "A12" can stand at
  // any of those places.
  int firstNumber = 99;

  StreetLine(const char* text, int searchType) {
    count = SplitTokens(text, copy, tokens);
    bool designator = false, hash = false, any = false;
    for (int i = 0; i < count; ++i) {
      const char* t = tokens[i];
      if (ScoreUnitDesignatorMatch(t, kNoWord) > 0) designator = true;
      if (t[0] == '#') hash = true;
      if (strcasecmp(t, "any") == 0 || std::strcmp(t, "*") == 0) any = true;
      if (firstNumber == 99 && IsDigit(t[0])) firstNumber = i;
    }
    noUnit = searchType == cSuggestionEngine::kNamedStreets || (!designator && !hash) || any;
  }
};

// The outputs a verification leaves that a suggestion keeps.
void TakeVerifiedNames(SuggestionRecord& r, cAddressCheck& engine) {
  CopyText(r.city, engine.GetCity());
  CopyText(r.state, engine.GetState());
  // IsDefault later reads this flag, so the steps that hide default records or spread their names
  // depend on a verification having filled it.
  CopyText(r.defaultFlag, engine.GetDefaultFlagIndicator());
  CopyText(r.name, engine.GetLastName());
}

// Goes before the setters of a verification, so that parts of the record verified before do not
// mix with the next one. Outputs such as the add-on must be read before it is called.
void ClearEngine(cAddressCheck& engine) {
  engine.ClearProperties();
  engine.ClearFalseTable();
}

// Sets the street parts but neither the unit number nor the ZIP. The caller adds those before
// VerifyAddress.
void SetStreetParts(cAddressCheck& engine, const SuggestionRecord& r) {
  engine.SetParsedPreDirection(r.preDirection);
  engine.SetParsedAddressRange(r.houseNumber);
  engine.SetParsedStreetName(r.streetName);
  engine.SetParsedSuffix(r.suffix);
  engine.SetParsedPostDirection(r.postDirection);
  engine.SetParsedSuiteName(r.unitDesignator);
}

// Scores one record against the line. The score and the match flags build up over the tokens and
// are not reset, so an object serves a single record; SearchStreets makes a new one each time.
class RecordScorer {
 public:
  RecordScorer(cAddressCheck& engine, cAddressCoder* coder, const StreetLine& line, const PlaceCandidate& place,
               std::vector<SuggestionRecord>& results, std::vector<SuggestionRecord>& fallbacks)
      : m_engine(engine), m_coder(coder), m_line(line), m_place(place), m_results(results), m_fallbacks(fallbacks) {}

  void Score(SuggestionRecord& r);

 private:
  void VerifyUnitsOfAddOn(const SuggestionRecord& r);
  void ScoreToken(SuggestionRecord& r, int q, const char* t);
  void ScoreWindow(SuggestionRecord& r, int q, int n, const char* w, const char* windowOne, bool fractionPair);
  void ScoreStreetName(SuggestionRecord& r, int n, const char* w, const char* windowOne);
  // Verifies the record with its own street parts; true when the status begins with 'V'.
  bool Verify(SuggestionRecord& r);

  cAddressCheck& m_engine;
  cAddressCoder* m_coder;
  const StreetLine& m_line;
  const PlaceCandidate& m_place;
  std::vector<SuggestionRecord>& m_results;
  std::vector<SuggestionRecord>& m_fallbacks;
  // m_bNumberMatched ignores odd and even, while m_bFitsParity also holds the record's own
  // odd/even code. m_bUnitOk starts true and Score lowers it for a record that has a unit range,
  // until a token or noUnit restores it.
  bool m_bNumberMatched = false, m_bStreetMatched = false, m_bFitsParity = false, m_bUnitOk = true;
  float m_score = 0;
};

// Works from the add-on of the place instead of the words of the line. If the add-on lies in the
// record's range and the record has one house number with several units, each unit is verified and
// those that come back with the same ZIP and add-on become suggestions.
void RecordScorer::VerifyUnitsOfAddOn(const SuggestionRecord& r) {
  const PlaceCandidate& pc = m_place;
  auto fourDigits = [](const char* text) {
    // The length is tested first so that the four digits and the character after them can be read.
    // The "XXXX" that FillFromDetailRecord writes for an add-on above 9999 fails here, which keeps
    // it away from atoi.
    return std::strlen(text) >= 4 && IsDigit(text[0]) && IsDigit(text[1]) && IsDigit(text[2]) && IsDigit(text[3]) &&
           !IsDigit(text[4]);
  };
  if (!fourDigits(pc.plus4Text) || !fourDigits(r.plus4Low) || !fourDigits(r.plus4High)) return;
  int value = pc.plus4Number, low = std::atoi(r.plus4Low), high = std::atoi(r.plus4High);
  if (value < low || value > high || IsBlank(r.primaryLow) || IsBlank(r.primaryHigh)) return;
  // Needs a single house number and a unit range with two different ends: 100 to 100 with units 1
  // to 8 goes on, 100 to 198 does not.
  if (std::strcmp(r.primaryLow, r.primaryHigh) != 0 || std::strcmp(r.unitLow, r.unitHigh) == 0) return;
  cSuggestionEngine& suggestions = m_engine.GetSuggestionEngine();
  std::vector<std::string> units;
  // The callback hands the time check to the expansion, so a wide unit range can stop before it is
  // fully generated.
  ExpandUnitRange(units, r.unitLow, r.unitHigh, r.unitOddEven, [&] { return suggestions.CheckTime(); });
  for (const std::string& u : units) {
    if (suggestions.CheckTime()) return;
    SuggestionRecord r2 = r;
    CopyText(r2.houseNumber, r.primaryLow);
    CopyText(r2.unitNumber, u.c_str());
    r2.place = &m_place;
    r2.score = 0;
    ClearEngine(m_engine);
    SetStreetParts(m_engine, r2);
    m_engine.SetParsedSuiteRange(u.c_str());
    m_engine.SetCity(pc.city);
    m_engine.SetState(pc.state);
    m_engine.SetZip(pc.zipText);
    m_engine.SetPlus4(pc.plus4Text);
    m_engine.VerifyAddress();
    m_engine.ClearFalseTable();
    CopyText(r2.statusCode, m_engine.GetStatusCode());
    char house[sizeof r2.houseNumber + 1], unit[40];
    // The blank after the number keeps house 12 from being found in "123 MAIN ST", and the blank
    // before the unit keeps unit 4 from being found in "APT 14".
    std::snprintf(house, sizeof house, "%s ", r2.houseNumber);
    std::snprintf(unit, sizeof unit, " %s", u.c_str());
    bool accepted = r2.statusCode[0] == 'V' && std::strcmp(m_engine.GetZip(), pc.zipText) == 0 &&
                    std::strcmp(m_engine.GetPlus4(), pc.plus4Text) == 0 &&
                    std::strstr(m_engine.GetAddress(), house) != nullptr;
    if (accepted) {
      CaptureVerifiedOutputs(r2, m_engine);
      // From here statusCode holds the unit's status in place of the address status, so an
      // accepted record needs a 'V' from both.
      CopyText(r2.statusCode, m_engine.GetSuiteStatus());
      accepted = r2.statusCode[0] == 'V' && std::strstr(m_engine.GetSuite(), unit) != nullptr;
    }
    if (accepted) {
      // A fixed score of 19 that does not depend on how many words of the line fit the record.
      r2.score = 17 + 2;
      TakeVerifiedNames(r2, m_engine);
      r2.unitVerified = 1;
      m_results.push_back(r2);
    }
  }
}

// Collects points over tokens and word windows, then decides the record's fate. For "12 MAIN ST"
// and a MAIN record numbered 1 to 99 without units, the three tokens give 6, the number 4 and the
// name 4, before the suffix and wider windows add theirs. With number and street matched the
// record is verified; with the number alone it can become a fallback.
void RecordScorer::Score(SuggestionRecord& r) {
  r.score = 0;
  // A record with a unit range does not qualify until ScoreToken finds a unit in that range or the
  // line asks for no unit.
  if (IsLetterOrDigit(r.unitLow[0]) && IsLetterOrDigit(r.unitHigh[0])) m_bUnitOk = false;
  VerifyUnitsOfAddOn(r);
  if (std::strcmp(m_place.zipText, r.zip) == 0 && std::strcmp(m_place.plus4Text, r.plus4Low) == 0) {
    m_score += 3;
    // An add-on range of one value that equals the place's add-on settles the record: number and
    // street count as matched even if no word of the line agrees. The number is the low end until
    // a window supplies one.
    if (std::strcmp(r.plus4Low, r.plus4High) == 0) {
      CopyText(r.houseNumber, r.primaryLow);
      m_bNumberMatched = m_bStreetMatched = true;
    }
  }
  // Entry n gathers the last n + 1 words of the line, so multi-word street names and fractional
  // house numbers can be compared as one text.
  char windows[kWordWindows][kWordWindowSize] = {};
  for (int q = 0; q < m_line.count; ++q) {
    const char* t = m_line.tokens[q];
    ScoreToken(r, q, t);
    for (int n = 0; n < kWordWindows; ++n) AppendToWordWindow(windows[n], sizeof windows[n], t, n + 1);
    // Read after the append, so the two-word window already ends with the current token.
    bool fractionPair = IsHouseNumberWithFraction(windows[1]);
    // Near the start of the line the longer windows do not hold enough words yet. The count skips
    // them, so the same short text is not scored once per window size.
    for (int n = 1; n <= kWordWindows; ++n)
      if (CountWords(windows[n - 1]) == n) ScoreWindow(r, q, n, windows[n - 1], windows[0], fractionPair);
  }
  r.score = m_score;
  // The points alone are not enough: number and unit must fit as well. The score can reach 4 from
  // tokens of a line without a unit, so the flags are what ties the record to the line.
  if (m_score >= 4 && m_bNumberMatched && m_bUnitOk) {
    if (m_bStreetMatched && m_line.noUnit && IsBlank(r.unitNumber) && std::strcmp(r.unitLow, r.unitHigh) != 0) {
      // VerifyUnitsOfRecord returns at once for a record without a place, so it is set first. That
      // call appends one result per verified unit, and the record itself is not added.
      r.place = &m_place;
      VerifyUnitsOfRecord(&m_engine, m_coder, r, m_results);
    } else if (m_bStreetMatched) {
      bool verified = Verify(r);
      // Compares the add-on the engine found with the record's own. Equal add-ons raise the score
      // by 8, others by 1, and in the second case the record stays only if the house number also
      // fits its odd/even code.
      bool ownAddOn = std::strcmp(m_engine.GetPlus4(), r.plus4Low) == 0;
      r.score += ownAddOn ? 8 : 1;
      if (!IsBlank(r.firmName)) r.score += 2;
      if (verified && (ownAddOn || m_bFitsParity)) m_results.push_back(r);
      ClearEngine(m_engine);
      return;
    }
  }
  // Keeps records whose number fits but whose street does not, for AppendFallbacks. The place must
  // be at least as strong as kCityInTable, and here the engine has to return the record's own
  // add-on; fitting parity is not enough.
  if (m_place.strength >= cSuggestionEngine::kCityInTable && !m_bStreetMatched && m_bNumberMatched && m_bUnitOk &&
      m_fallbacks.size() < kMostFallbacks) {
    r.score -= 1;
    bool verified = Verify(r);
    if (verified && std::strcmp(m_engine.GetPlus4(), r.plus4Low) == 0) m_fallbacks.push_back(r);
    ClearEngine(m_engine);
  }
}

// Leaves the engine's outputs in place so that Score can still read the add-on; Score clears the
// engine afterwards. Status and names are stored even on failure, the remaining outputs only for a
// status beginning with 'V'.
bool RecordScorer::Verify(SuggestionRecord& r) {
  r.place = &m_place;
  ClearEngine(m_engine);
  SetStreetParts(m_engine, r);
  // A unit found in the line goes first. Without one, a line that asks for no unit is tried with
  // the low end of the record's range, and otherwise the unit is sent empty so the engine sees
  // that it was not matched.
  m_engine.SetParsedSuiteRange(!IsBlank(r.unitNumber) ? r.unitNumber : m_line.noUnit ? r.unitLow : "");
  m_engine.SetZip(r.zip);
  m_engine.VerifyAddress();
  m_engine.ClearFalseTable();
  CopyText(r.statusCode, m_engine.GetStatusCode());
  TakeVerifiedNames(r, m_engine);
  if (r.statusCode[0] != 'V') return false;
  CaptureVerifiedOutputs(r, m_engine);
  return true;
}

// Each token is held against the directionals, the suffix and the unit, wherever it stands in the
// line, and the points add up.
void RecordScorer::ScoreToken(SuggestionRecord& r, int, const char* t) {
  if (!IsBlank(r.preDirection)) m_score += float(ScoreDirectionalMatch(t, r.preDirection));
  if (!IsBlank(r.postDirection)) m_score += float(ScoreDirectionalMatch(t, r.postDirection));
  if (!IsBlank(r.suffix)) m_score += float(ScoreSuffixMatch(t, r.suffix));
  if (!IsBlank(r.unitDesignator)) {
    // An identical designator earns these 3 points on top of the weighted score of the next
    // statement.
    if (strcasecmp(t, r.unitDesignator) == 0) m_score += 3;
    m_score += float(1.5 * ScoreUnitDesignatorMatch(t, r.unitDesignator));
  }
  if (m_line.noUnit) {
    m_bUnitOk = true;
    // Two points per token, the same for each record scored against this line, so they lift the
    // total towards the threshold of 4 without changing the order between records.
    m_score += 2;
  } else if (SameKindStart(t, r.unitLow) && !IsBlank(r.unitLow) && !IsBlank(r.unitHigh) &&
             IsInDetailRange(t, r.unitOddEven, r.unitLow, m_coder, r.unitHigh)) {
    // The last token in range wins. With units 1 to 20 and "12 MAIN ST APT 4", token 12 is stored
    // first and then replaced by 4; both add 2 points.
    CopyText(r.unitNumber, t);
    m_bUnitOk = true;
    m_score += 2;
  }
}

void RecordScorer::ScoreWindow(SuggestionRecord& r, int q, int n, const char* w, const char* windowOne,
                               bool fractionPair) {
  int first = m_line.firstNumber;
  // A house number must end at or before the first number of the line, or one token later as a
  // pair. In "123 5TH AVE" the token 5TH stands at position 1 and is not tried as a house number,
  // while "123 1/2" also ends at position 1 and is allowed as a two-word window.
  bool inPlace = q <= first || (q == first + 1 && n == 2);
  bool oneNumber = n == 1 || (n == 2 && fractionPair);
  if (SameKindStart(w, r.primaryLow) && inPlace && oneNumber && !IsBlank(r.primaryLow) && !IsBlank(r.primaryHigh)) {
    // "B" applies no odd/even rule, so 13 counts as a match in an even range 2 to 98. The stricter
    // test that follows only sets m_bFitsParity.
    if (IsInDetailRange(w, "B", r.primaryLow, m_coder, r.primaryHigh)) {
      CopyText(r.houseNumber, w);
      m_bNumberMatched = true;
      m_score += 4;
    }
    if (IsInDetailRange(w, r.primaryOddEven, r.primaryLow, m_coder, r.primaryHigh)) m_bFitsParity = true;
  }
  if (strcasecmp(r.streetName, "PO BOX") == 0) {
    // A box word matches the street without adding points, and the name comparison is skipped for
    // PO BOX records.
    if (IsBoxWord(w) > 0.1) m_bStreetMatched = true;
    return;
  }
  ScoreStreetName(r, n, w, windowOne);
}

// Compares one window with the record's street name. Numbered streets compare by value with single
// words; other cases go through text tests from strict to loose, and the first that holds ends the
// comparison and sets the points. Points from several windows of the line add up.
void RecordScorer::ScoreStreetName(SuggestionRecord& r, int n, const char* w, const char* windowOne) {
  if (IsDigit(r.streetName[0]) && n == 1) {
    double a = ParseNumberWords(windowOne), b = ParseNumberWords(r.streetName);
    // -1 means that the text has no number value, so such a pair neither matches nor goes on to
    // the text tests.
    if (a == -1 || b == -1) return;
    if (a == b) {
      m_bStreetMatched = true;
      r.exactStreet = 1;
      // Equal values give 4 points and mark the street as exact. Values that share only the whole
      // part, such as 5 and 5.5, give 3 and stay loose.
      m_score += 4;
    } else if (std::floor(a) == std::floor(b)) {
      m_bStreetMatched = true;
      m_score += 3;
    }
    return;
  }
  if (IsBlank(r.streetName)) return;
  char p[kUpperCopySize], q[kUpperCopySize], lead[kUpperCopySize];
  CopyUpperAlnum(w, p, sizeof p);
  CopyUpperAlnum(r.streetName, q, sizeof q);
  // Takes the leading letters of the window, which for several words is the first word. One place
  // is kept free for the terminator.
  size_t leadLength = 0;
  while (IsLetter(w[leadLength]) && leadLength + 1 < sizeof lead) ++leadLength;
  std::memcpy(lead, w, leadLength);
  lead[leadLength] = '\0';
  char keyP[kPhoneticKeySize] = {}, keyQ[kPhoneticKeySize] = {};
  // The keys start as zeros, so two texts without a key would compare equal. This flag keeps the
  // sound test to pairs where both begin with a letter.
  bool keys = IsLetter(p[0]) && IsLetter(q[0]);
  if (keys) {
    PhoneticKey(p, keyP);
    PhoneticKey(q, keyQ);
  }
  auto matched = [&](int points, bool exact) {
    m_bStreetMatched = true;
    if (exact) r.exactStreet = 1;
    m_score += float(points);
  };
  // Comes before the street-part test, so a street whose name is itself a suffix word can still
  // match exactly. The looser tests below are closed to a window that begins with such a word.
  if (strcasecmp(p, q) == 0) return matched(4, true);
  if (IsStreetPartWord(lead, false)) return;
  // Stands before the prefix test, so a word alike in sound earns 2 points even if it also shares
  // three leading letters, which would give 3.
  if (keys && std::memcmp(keyP, keyQ, kPhoneticKeyLength) == 0) return matched(2, false);
  if (CommonPrefixLength(p, q) >= 3) return matched(3, false);
  size_t length = std::strlen(p);
  // The length condition keeps short letter texts from matching inside many names. It also rejects
  // an empty text, which strstr would find in any name.
  if (std::strstr(q, p) && (length >= 3 || IsDigit(p[0]))) return matched(3, false);
  // Handles a direction written together with the name: "NMAIN" is compared as "MAIN" and "NWMAIN"
  // likewise. The minimum lengths leave at least three characters of name after the direction is
  // removed.
  const char* p2 = nullptr;
  if (length >= 5 && (!std::strncmp(p, "NE", 2) || !std::strncmp(p, "NW", 2) || !std::strncmp(p, "SE", 2) ||
                      !std::strncmp(p, "SW", 2)))
    p2 = p + 2;
  else if (length >= 4 && std::strchr("NSEW", p[0]))
    p2 = p + 1;
  if (!p2) return;
  if (strcasecmp(p2, q) == 0) return matched(4, true);
  // The shortened text must have four characters to match inside a name, one more than an
  // unshortened one, since part of the evidence has been cut off.
  if (std::strstr(q, p2) && std::strlen(p2) >= 4) return matched(3, false);
}

// The fallback records kept when nothing matched the street: all of up to ten when the line
// names no box, else those whose street begins as one of the line's name words.
void AppendFallbacks(const StreetLine& line, const std::vector<SuggestionRecord>& fallbacks,
                     std::vector<SuggestionRecord>& results) {
  enum { kFewFallbacks = 10 };
  bool boxWord = false;
  for (int i = 0; i < line.count; ++i)
    if (IsBoxWord(line.tokens[i]) > 0) boxWord = true;
  // A short list is passed on whole. With 11 or more fallbacks, or with a box word in the line,
  // the list is filtered by first letter below.
  if (!boxWord && !fallbacks.empty() && fallbacks.size() <= kFewFallbacks) {
    results.insert(results.end(), fallbacks.begin(), fallbacks.end());
    return;
  }
  if (!boxWord && fallbacks.size() <= kFewFallbacks) return;
  for (const SuggestionRecord& f : fallbacks)
    for (int i = 0; i < line.count; ++i) {
      const char* t = line.tokens[i];
      // House numbers and words such as suffixes do not choose a street. For "12 MAPEL ST" with a
      // long list, M from MAPEL selects the streets that begin with M.
      if (!IsLetter(t[0]) || IsStreetPartWord(t, false)) continue;
      if (std::toupper(static_cast<unsigned char>(f.streetName[0])) == std::toupper(static_cast<unsigned char>(t[0]))) {
        results.push_back(f);
        // One fitting word is enough; without the break a fallback could be added once per
        // matching word.
        break;
      }
    }
}

// Records are equal when ZIP, both add-on ends, house number and unit number agree. The earlier
// one stays, so the list must already be sorted with the better suggestion first.
void HideDuplicates(std::vector<SuggestionRecord>& results) {
  for (size_t i = 0; i < results.size(); ++i)
    for (size_t k = i + 1; k < results.size(); ++k) {
      SuggestionRecord& b = results[k];
      if (b.hidden) continue;
      if (IsBlank(b.unitNumber) && !IsBlank(b.unitLow)) CopyText(b.unitNumber, b.unitLow);
      const SuggestionRecord& a = results[i];
      if (!std::strcmp(a.zip, b.zip) && !std::strcmp(a.plus4Low, b.plus4Low) && !std::strcmp(a.plus4High, b.plus4High) &&
          !std::strcmp(a.houseNumber, b.houseNumber) && !std::strcmp(a.unitNumber, b.unitNumber))
        b.hidden = 1;
    }
}

bool IsDefault(const SuggestionRecord& r) { return r.defaultFlag[0] == 'Y'; }

// Looks up the suites behind each default record and gives their names to other results at the
// same address and unit. The designator decides whether a name goes to the firm field or the
// person field, and a field that already has text is kept.
void FillSuiteNames(cAddressCheck& engine, std::vector<SuggestionRecord>& results) {
  static const char* const kFirmDesignators[] = {"BLDG", "DEPT", "FL", "HNGR", "LBBY", "OFC", "UNIT", "PIER", "STE"};
  cRazidOzizuv& suites = engine.GetRazidOzizuv();
  for (SuggestionRecord& r : results) {
    if (!IsDefault(r)) continue;
    suites.ClearResults();
    if (!suites.QuerySuites(r.zip, r.plus4Low, nullptr)) return;
    for (const auto& pair : suites.GetSuites()) {
      // A pair without a name or without a unit ends the reading of this list; pairs after it are
      // not used.
      if (pair.first.empty() || pair.second.empty()) break;
      for (SuggestionRecord& p : results) {
        if (&p == &r || IsDefault(p) || !IsSameAddressWithUnit(r, p, pair.second.c_str())) continue;
        bool firm = std::any_of(std::begin(kFirmDesignators), std::end(kFirmDesignators),
                                [&](const char* d) { return std::strcmp(p.unitDesignator, d) == 0; });
        if (firm && IsBlank(p.firmName)) CopyText(p.firmName, pair.first.c_str());
        if (!firm && IsBlank(p.name)) CopyText(p.name, pair.first.c_str());
      }
    }
  }
}

// A default record gives way once a visible, more specific record has the same ZIP, number and
// street parts. Units are not compared, and a default record with no such partner stays visible.
void HideDefaultRecords(std::vector<SuggestionRecord>& results) {
  for (SuggestionRecord& q : results) {
    if (q.hidden || !IsDefault(q)) continue;
    for (const SuggestionRecord& p : results)
      if (!p.hidden && !IsDefault(p) && !std::strcmp(p.zip, q.zip) && !std::strcmp(p.houseNumber, q.houseNumber) &&
          !std::strcmp(p.streetName, q.streetName) && !std::strcmp(p.preDirection, q.preDirection) &&
          !std::strcmp(p.postDirection, q.postDirection) && !std::strcmp(p.suffix, q.suffix)) {
        q.hidden = 1;
        break;
      }
  }
}

// Spreads the firm of a default record to results with the same ZIP and house number. It fills
// blanks only, so it must follow FillSuiteNames; run earlier, it would occupy the fields meant for
// the names of single suites.
void ShareFirmNames(std::vector<SuggestionRecord>& results) {
  for (const SuggestionRecord& p : results) {
    if (!IsDefault(p) || IsBlank(p.firmName)) continue;
    for (SuggestionRecord& s : results)
      if (IsBlank(s.firmName) && !std::strcmp(s.zip, p.zip) && !std::strcmp(s.houseNumber, p.houseNumber))
        CopyText(s.firmName, p.firmName);
  }
}

// Only an exact match that is still visible hides the loose ones, so this runs after the steps
// that hide duplicates and default records.
void HideLooseMatches(std::vector<SuggestionRecord>& results) {
  bool exact = std::any_of(results.begin(), results.end(),
                           [](const SuggestionRecord& r) { return !r.hidden && r.exactStreet; });
  if (!exact) return;
  for (SuggestionRecord& r : results)
    if (!r.exactStreet) r.hidden = 1;
}

}  // namespace

// Reads the records of each place in packed form, scores them one by one, and then orders and
// cleans up the list. Results are emptied first, so null arguments or an expired time limit give
// an empty list. If time runs out midway, what was found so far is still sorted and cleaned.
// Results point to their places in pass, so pass must outlive them and must not be resized
// meanwhile.
void SearchStreets(cAddressCheck* engine, cAddressCoder* coder, const std::vector<PlaceCandidate>& pass,
                   const char* streetLine, int searchType, std::vector<SuggestionRecord>& results) {
  results.clear();
  if (!engine || !coder || !streetLine) return;
  cSuggestionEngine& suggestions = engine->GetSuggestionEngine();
  if (suggestions.IsTimedOut()) return;
  StreetLine line(streetLine, searchType);
  std::vector<std::string> keys;
  BuildStreetSearchKeys(streetLine, keys, searchType);
  std::vector<SuggestionRecord> fallbacks;
  for (const PlaceCandidate& place : pass) {
    if (suggestions.IsTimedOut()) break;
    if (place.hidden) continue;
    std::vector<PackedSuggestion> packed;
    // Two keys can find the same record, as "OAK*" and "OAKLAND*" do for OAKLAND. Both copies are
    // scored, and HideDuplicates removes the extra one later.
    for (const std::string& key : keys) {
      if (!coder->FindZip(place.zipText)) continue;
      CDetailRecord detail;
      detail.LoadFirstByStreet(coder->GetDatManager(), key.c_str());
      while (!detail.IsEmpty() && !suggestions.IsTimedOut()) {
        SuggestionRecord record;
        FillFromDetailRecord(detail, record);
        record.place = &place;
        packed.push_back(PackSuggestion(record));
        detail.LoadNext(coder->GetDatManager());
        // The result is not used here; the loop condition asks IsTimedOut before the next record
        // is handled.
        suggestions.CheckTime();
      }
    }
    for (PackedSuggestion& p : packed) {
      if (suggestions.CheckTime()) break;
      SuggestionRecord record;
      UnpackSuggestion(p, record);
      RecordScorer(*engine, coder, line, place, results, fallbacks).Score(record);
    }
  }
  if (results.empty()) AppendFallbacks(line, fallbacks, results);
  // Stable, so suggestions that compare equal stay in the order in which places and keys produced
  // them.
  std::stable_sort(results.begin(), results.end(), CompareSuggestions);
  HideDuplicates(results);
  FillSuiteNames(*engine, results);
  HideDefaultRecords(results);
  ShareFirmNames(results);
  HideLooseMatches(results);
}

// Each unit is tried on a copy, and record stays unchanged. Nothing is appended unless the record
// has a place, a single house number and two different unit ends.
void VerifyUnitsOfRecord(cAddressCheck* engine, cAddressCoder* coder, const SuggestionRecord& record,
                         std::vector<SuggestionRecord>& results) {
  if (!engine || !coder || !record.place) return;
  if (std::strcmp(record.primaryLow, record.primaryHigh) != 0 || std::strcmp(record.unitLow, record.unitHigh) == 0)
    return;
  cSuggestionEngine& suggestions = engine->GetSuggestionEngine();
  std::vector<std::string> units;
  ExpandUnitRange(units, record.unitLow, record.unitHigh, record.unitOddEven, [&] { return suggestions.CheckTime(); });
  for (const std::string& u : units) {
    if (suggestions.CheckTime()) return;
    SuggestionRecord r2 = record;
    CopyText(r2.houseNumber, record.primaryLow);
    CopyText(r2.unitNumber, u.c_str());
    ClearEngine(*engine);
    engine->SetParsedAddressRange(r2.houseNumber);
    engine->SetParsedSuiteRange(r2.unitNumber);
    SetStreetParts(*engine, r2);
    engine->SetZip(r2.zip);
    engine->VerifyAddress();
    engine->ClearFalseTable();
    // A status beginning with '9' is given one second attempt with the inputs still set; the
    // result of that attempt is then final.
    if (engine->GetStatusCode()[0] == '9') {
      engine->VerifyAddress();
      engine->ClearFalseTable();
    }
    CopyText(r2.statusCode, engine->GetStatusCode());
    CopyText(r2.name, engine->GetLastName());
    // The engine must return the record's own add-on. A unit that verifies to another add-on
    // belongs to a different record and is dropped.
    if (r2.statusCode[0] == 'V' && std::strcmp(engine->GetPlus4(), r2.plus4Low) == 0) {
      CaptureVerifiedOutputs(r2, *engine);
      CopyText(r2.statusCode, engine->GetSuiteStatus());
      if (r2.statusCode[0] == 'V') {
        // Adds to the score the record already earned from the line, by the same 8 points that
        // Score gives for a record's own add-on.
        r2.score += 8;
        TakeVerifiedNames(r2, *engine);
        r2.unitVerified = 1;
        results.push_back(r2);
      }
    }
    ClearEngine(*engine);
  }
}

// Turns the line into search keys, from specific to broad: words and numbered streets first, then
// later numbers of the line, and "*" when nothing else was found. The line is upper-cased first
// because the comparisons with "ST", "ANY" and the ordinal endings are exact.
void BuildStreetSearchKeys(const char* streetLine, std::vector<std::string>& keys, int searchType) {
  keys.clear();
  char upper[kTokenCopyLength + 1] = {};
  std::snprintf(upper, sizeof upper, "%s", streetLine ? streetLine : "");
  UpperCaseInPlace(upper);
  char copy[kTokenCopyLength + 1];
  const char* tokens[kMostTokens];
  int count = SplitTokens(upper, copy, tokens);
  auto add = [&](std::string key) {
    // Cut before the search for duplicates, so long keys that agree in their first 99 characters
    // are kept once.
    if (key.size() > kKeyLimit) key.resize(kKeyLimit);
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  };
  auto leadingDigits = [](const char* t) {
    size_t n = 0;
    while (IsDigit(t[n])) ++n;
    return std::string(t, n);
  };
  if (searchType == cSuggestionEngine::kEveryStreet) {
    add("*");
    return;
  }
  for (int i = 0; i < count; ++i) {
    const char* t = tokens[i];
    bool letter = IsLetter(t[0]);
    if (letter && !IsStreetPartWord(t, false) && std::strcmp(t, "ANY") != 0) add(std::string(t) + "*");
    // A token such as "42ND" gives "42*". A bare "42" gives no key here, since it may be the house
    // number.
    if (IsDigit(t[0]) && (std::strstr(t, "ST") || std::strstr(t, "ND") || std::strstr(t, "RD") || std::strstr(t, "TH")))
      add(leadingDigits(t) + "*");
    if (letter) {
      double value = ParseNumberWords(t);
      // A number word adds a key by value beside the one for its text, so a word with the value 5
      // also gives "5*".
      if (value >= 1) {
        char key[64];
        std::snprintf(key, sizeof key, "%-1.0lf*", value);
        add(key);
      }
    }
    // Covers names that begin with ST, as in "ST CLAIR", which gives "ST C*". Compass words are
    // excluded here, so "MAIN ST NORTH" does not produce "ST N*".
    if (std::strcmp(t, "ST") == 0 && i + 1 < count) {
      const char* next = tokens[i + 1];
      if (IsLetter(next[0]) && !IsStreetPartWord(next, true) && std::strcmp(next, "ANY") != 0)
        add(std::string("ST ") + next[0] + "*");
    }
  }
  // Reached when no word named a street. The first token is left out as the likely house number,
  // so "123 45" searches for "45*".
  if (keys.empty())
    for (int i = 1; i < count; ++i)
      if (IsDigit(tokens[i][0])) add(leadingDigits(tokens[i]) + "*");
  if (keys.empty()) add("*");
}

void FillFromDetailRecord(CDetailRecord& d, SuggestionRecord& r) {
  // Clearing the bytes requires SuggestionRecord to stay plain data. It also ends the
  // one-character odd/even texts, which are compared as strings later, and leaves missing ranges
  // blank.
  std::memset(&r, 0, sizeof r);
  CopyText(r.preDirection, d.GetPreDirection());
  CopyText(r.streetName, d.GetStreetName());
  CopyText(r.suffix, d.GetSuffix());
  CopyText(r.postDirection, d.GetPostDirection());
  r.primaryOddEven[0] = d.GetPrimaryOddEvenCode();
  CopyText(r.unitDesignator, d.GetUnitDesignator());
  r.unitOddEven[0] = d.GetSuiteOddEvenCode();
  if (!d.HasNoPrimaryRange()) {
    if (d.IsPrimaryRangeNumeric()) {
      std::snprintf(r.primaryLow, sizeof r.primaryLow, "%ld", d.GetPrimaryLowNumber());
      std::snprintf(r.primaryHigh, sizeof r.primaryHigh, "%ld", d.GetPrimaryHighNumber());
    } else {
      CopyText(r.primaryLow, d.GetPrimaryLowText());
      CopyText(r.primaryHigh, d.GetPrimaryHighText());
    }
  }
  if (!d.HasNoSuiteRange()) {
    if (d.IsSuiteRangeNumeric()) {
      std::snprintf(r.unitLow, sizeof r.unitLow, "%ld", d.GetSuiteLowNumber());
      std::snprintf(r.unitHigh, sizeof r.unitHigh, "%ld", d.GetSuiteHighNumber());
    } else {
      CopyText(r.unitLow, d.GetSuiteLowText());
      CopyText(r.unitHigh, d.GetSuiteHighText());
    }
  }
  // Keeps leading zeros, so ZIP 501 becomes "00501" and can be compared as text with the place's
  // ZIP.
  std::snprintf(r.zip, sizeof r.zip, "%5.5d", int(d.GetZip()));
  auto addOn = [](char (&field)[6], unsigned value) {
    // Add-ons above 9999 have no four-digit form and become "XXXX"; smaller ones are padded, so 42
    // becomes "0042".
    if (value > 9999)
      CopyText(field, "XXXX");
    else
      std::snprintf(field, sizeof field, "%4.4u", value);
  };
  addOn(r.plus4Low, d.GetPlus4Low());
  addOn(r.plus4High, d.GetPlus4High());
  // An alias record's firm field names the street it stands for, not a firm.
  if (d.GetRecordTypeCode() != 'A') CopyText(r.firmName, d.GetFirmName());
  // Both ends are brought to the same form because later code recognises a single house number by
  // comparing the two texts: "0012" and "12" must come out equal.
  for (char* end : {r.primaryLow, r.primaryHigh}) {
    StripLeadingZeros(end);
    StripLeadingBlanks(end);
    StripTrailingBlanks(end);
  }
  StripLeadingBlanks(r.streetName);
  for (char* text : {r.unitDesignator, r.unitLow, r.unitHigh}) {
    StripTrailingBlanks(text);
    StripLeadingBlanks(text);
  }
  for (char* text : {r.suffix, r.preDirection, r.postDirection, r.firmName, r.name}) StripTrailingBlanks(text);
}

void CaptureVerifiedOutputs(SuggestionRecord& r, cAddressCheck& engine) {
  // One row per output: where the field lies in the record, its size, and how to read the value. A
  // new output needs only a row in the table, and its field must be a character array.
  struct Output {
    size_t offset, size;
    const char* (*read)(cAddressCheck&);
  };
// The getter expression must use the name e, the parameter of the generated function. The lambda
// captures nothing, which lets it be stored as a plain function pointer.
#define OUTPUT(field, getter) \
  {offsetof(SuggestionRecord, field), sizeof(SuggestionRecord::field), [](cAddressCheck& e) -> const char* { return getter; }}
  static const Output kOutputs[] = {
      OUTPUT(results, e.GetResults()), OUTPUT(cityAbbreviation, e.GetCityAbbreviation()),
      OUTPUT(errorString, e.GetErrorString()), OUTPUT(deliveryPointCode, e.GetDeliveryPointCode()),
      OUTPUT(deliveryPointCheckDigit, e.GetDeliveryPointCheckDigit()), OUTPUT(carrierRoute, e.GetCarrierRoute()),
      OUTPUT(congressionalDistrict, e.GetCongressionalDistrict()), OUTPUT(elotOrder, e.GetELotOrder()),
      OUTPUT(elotNumber, e.GetELotNumber()), OUTPUT(addressKey, e.GetAddressKey()),
      OUTPUT(countyFips, e.GetCountyFips()), OUTPUT(countyName, e.GetCountyName()), OUTPUT(timeZone, e.GetTimeZone()),
      OUTPUT(timeZoneCode, e.GetTimeZoneCode()), OUTPUT(addressTypeCode, e.GetAddressTypeCode()),
      OUTPUT(addressTypeText, e.GetAddressTypeString()), OUTPUT(rbdi, e.GetRBDI()),
      OUTPUT(parsedStreetName, e.GetParsedStreetName()), OUTPUT(dpvFootnotes, e.GetDPVFootnotes()),
      OUTPUT(urbanization, e.GetUrbanization()), OUTPUT(lacs, e.GetLacs()),
      OUTPUT(lacsLinkIndicator, e.GetLACSLinkIndicator()), OUTPUT(privateMailbox, e.GetPrivateMailbox()),
      OUTPUT(ewsFlag, e.GetEWSFlag()), OUTPUT(suiteLinkReturnCode, e.GetSuiteLinkReturnCode()),
      OUTPUT(lacsLinkReturnCode, e.GetLACSLinkReturnCode()), OUTPUT(falseTable, e.GetFalseTable()),
      OUTPUT(countryCode, e.GetCountryCode()), OUTPUT(zipType, e.GetZipType()), OUTPUT(as17Flag, e.GetAS17Flag()),
      OUTPUT(as16Flag, e.GetAS16Flag()), OUTPUT(cmra, e.GetCMRA()), OUTPUT(suiteStatus, e.GetSuiteStatus()),
      OUTPUT(parsedRange, e.GetParsedAddressRange()), OUTPUT(parsedPreDirection, e.GetParsedPreDirection()),
      OUTPUT(parsedSuffix, e.GetParsedSuffix()), OUTPUT(parsedPostDirection, e.GetParsedPostDirection()),
      OUTPUT(parsedSuiteName, e.GetParsedSuiteName()), OUTPUT(parsedSuiteNumber, e.GetParsedSuiteRange()),
      OUTPUT(parsedMailboxName, e.GetParsedPrivateMailboxName()),
      OUTPUT(parsedMailboxNumber, e.GetParsedPrivateMailboxNumber()), OUTPUT(parsedGarbage, e.GetParsedGarbage())};
#undef OUTPUT
  engine.CopyInputLastLine();
  for (const Output& output : kOutputs) {
    char* field = reinterpret_cast<char*>(&r) + output.offset;
    const char* value = output.read(engine);
    // Clearing first and copying at most size - 1 characters keeps the terminator. A null value
    // leaves the field empty instead of keeping an older one.
    std::memset(field, 0, output.size);
    if (value) std::memcpy(field, value, strnlen(value, output.size - 1));
  }
  // This component has no MSA or PMSA data: both stay empty.
  std::memset(r.msa, 0, sizeof r.msa);
  std::memset(r.pmsa, 0, sizeof r.pmsa);
}

// Uses the leading digits of value when both ends are plain numbers, and the whole text otherwise.
// The coder tests the limits; odd and even are checked here afterwards.
bool IsInDetailRange(const char* value, const char* oddEven, const char* low, cAddressCoder* coder, const char* high) {
  if (!coder || !value || !low || !high) return false;
  char rule = oddEven && std::strcmp(oddEven, "O") == 0 ? 'O' : oddEven && std::strcmp(oddEven, "E") == 0 ? 'E' : ' ';
  size_t digits = 0;
  while (IsDigit(value[digits])) ++digits;
  const size_t kNumberWidth = 10;
  AddressWorkRecord record;
  std::memset(&record, 0, sizeof record);
  CDetailRecord detail;
  // -1 means that no number could be read from the value, and the odd/even rule is then not
  // applied.
  long number = -1;
  if (IsAllDigits(low) && IsAllDigits(high) && digits > 0 && std::strlen(low) <= kNumberWidth &&
      std::strlen(high) <= kNumberWidth && digits <= kNumberWidth) {
    // Plain numbers compare as numbers: the coder's text test compares texts of one width.
    number = std::atol(std::string(value, digits).c_str());
    char a[16], b[16];
    // All three numbers are padded to ten digits. For 42 in 5 to 120 the coder sees 0000000042,
    // 0000000005 and 0000000120, which sort as text in the same order as by value.
    std::snprintf(a, sizeof a, "%010ld", std::atol(low));
    std::snprintf(b, sizeof b, "%010ld", std::atol(high));
    std::snprintf(record.AddressRange, sizeof record.AddressRange, "%010ld", number);
    detail.SetPrimaryRangeText(a, b);
  } else {
    std::snprintf(record.AddressRange, sizeof record.AddressRange, "%.49s", value);
    detail.SetPrimaryRangeText(low, high);
    // In a text range the leading digits serve the odd/even rule alone: "12A" is compared as text
    // but counts as 12, so an "O" range rejects it.
    if (digits > 0 && digits <= kNumberWidth) number = std::atol(std::string(value, digits).c_str());
  }
  if (!coder->MatchPrimaryRange(record, detail)) return false;
  // The text form of a range carries no odd/even rule into the coder's test.
  if (rule == 'O' && number >= 0 && number % 2 == 0) return false;
  if (rule == 'E' && number >= 0 && number % 2 != 0) return false;
  return true;
}
