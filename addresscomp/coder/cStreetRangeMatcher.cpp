#include "cStreetRangeMatcher.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BigEndian.h"
#include "DATManager.h"
#include "StreetFileLayout.h"
#include "WordDistance.h"
#include "cAddressCoder.h"
#include "cAddressLineParser.h"

namespace {
// Weights: an agreeing part counts, a contradicting one costs more than it gains; a part the
// line does not give costs nothing; a name's default record comes after any record whose range
// holds the number.
enum { kAgree = 2, kContradict = -3, kSecondaryInRange = 3, kNameDefault = -2, kNotScored = -1000, kNameBytes = 41 };

int PartScore(const char* parsed, const char* stored) {
  if (!*parsed) return 0;
  // A Spanish street type is no USPS suffix: a record without suffix does not contradict it.
  if (!*stored) {
    char copy[cAddressLineParser::kTokenBytes];
    snprintf(copy, sizeof copy, "%s", parsed);
    if (ExpandSpanishStreetType(copy)) return 0;
  }
  return strcasecmp(parsed, stored) == 0 ? kAgree : kContradict;
}

// Whether the letters' own edit distance (a swap of neighbours one edit) is within `limit` of the
// longer length: the sound skeletons of CompareStreetNames alone take names of few shared letters
// as near (NILES, BANUELOS). Only distances up to k = limit x length matter, so the rows are
// worked within k of their diagonal and the walk stops once a whole row is past k (no later row
// can come back under it). Names are cut to the detail records' buffers.
bool IsWithinLetterDistance(const char* a, size_t m, const char* b, size_t n, double limit) {
  m = std::min(m, size_t(kNameBytes - 1));
  n = std::min(n, size_t(kNameBytes - 1));
  const size_t longer = std::max(m, n);
  if (!longer) return true;
  const size_t k = size_t(limit * double(longer) + 1e-9), far = k + 1;
  if ((m > n ? m - n : n - m) > k) return false;
  size_t before[kNameBytes], previous[kNameBytes], current[kNameBytes];
  for (size_t j = 0; j <= n; ++j) previous[j] = before[j] = std::min(j, far);
  for (size_t i = 1; i <= m; ++i) {
    std::fill(current, current + n + 1, far);
    size_t low = i > k ? i - k : 1, high = std::min(n, i + k), rowBest = far;
    if (i <= k) current[0] = rowBest = i;
    for (size_t j = low; j <= high; ++j) {
      size_t best = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) best = std::min(best, before[j - 2] + 1);
      current[j] = std::min(best, far);
      rowBest = std::min(rowBest, current[j]);
    }
    if (rowBest > k) return false;
    std::copy(previous, previous + n + 1, before);
    std::copy(current, current + n + 1, previous);
  }
  return previous[n] <= k;
}

bool SecondaryInRange(const char* unit, const CDetailRecord& detail) {
  if (!*unit || detail.HasNoSuiteRange()) return false;
  if (detail.IsSuiteRangeNumeric()) {
    char* end;
    long n = strtol(unit, &end, 10);
    if (*end || end == unit) return false;
    if (n < detail.GetSuiteLowNumber() || n > detail.GetSuiteHighNumber()) return false;
    char parity = detail.GetSuiteOddEvenCode();
    return !(parity == 'E' && n % 2) && !(parity == 'O' && n % 2 == 0);
  }
  return strcasecmp(unit, detail.GetSuiteLowText()) >= 0 && strcasecmp(unit, detail.GetSuiteHighText()) <= 0;
}
}  // namespace

int cStreetRangeMatcher::Score(const AddressWorkRecord& parsed, CDetailRecord& detail) const {
  bool nameDefault = m_kind != kStreetLine && detail.HasNoPrimaryRange();
  if (!nameDefault && !m_coder.MatchPrimaryRange(parsed, detail)) return kNotScored;
  int score = nameDefault ? kNameDefault : 0;
  // The record's suffix text is asked for only when the line gives a suffix.
  if (*parsed.Suffix) score += PartScore(parsed.Suffix, detail.GetSuffix());
  score += PartScore(parsed.PreDirection, detail.GetPreDirection()) +
           PartScore(parsed.PostDirection, detail.GetPostDirection());
  if (!*parsed.PreDirection && *detail.GetPreDirection()) score -= 1;
  if (!*parsed.PostDirection && *detail.GetPostDirection()) score -= 1;
  if (SecondaryInRange(parsed.SuiteRange, detail))
    score += kSecondaryInRange;
  else if (*parsed.SuiteRange && !detail.HasNoSuiteRange())
    score -= 1;
  // Without a secondary number the building's own record (no secondary range) is the default.
  else if (!*parsed.SuiteRange && detail.HasNoSuiteRange())
    score += 1;
  return score;
}

bool cStreetRangeMatcher::TakesPart(CDetailRecord& detail) const {
  char type = detail.GetRecordTypeCode();
  switch (m_kind) {
    case kStreetLine: return type == 'S' || type == 'H' || type == 'F' || type == 'A';
    case kBoxLine: return type == 'P';
    case kRuralRouteLine: return type == 'R';
    case kMilitaryLine: return type == 'M';
    case kGeneralDeliveryLine: return type == 'G';
  }
  return false;
}

void cStreetRangeMatcher::Consider(const AddressWorkRecord& parsed, const char* key, bool exact) {
  CDetailRecord detail;
  for (int64_t at = detail.LoadFirstByStreet(m_data, key); at >= 0; at = detail.LoadNext(m_data)) {
    if (!TakesPart(detail)) {
      // An early-warning record holds a street the national data does not have yet.
      if (m_kind == kStreetLine && detail.GetRecordTypeCode() == 'E' && !m_bEarly &&
          m_coder.MatchPrimaryRange(parsed, detail)) {
        m_early = detail;
        m_bEarly = true;
      }
      continue;
    }
    m_bAnyStreet = true;
    int score = Score(parsed, detail);
    if (score == kNotScored) continue;
    if (m_nBestCount == 0 || score > m_nBestScore) {
      m_best = detail;
      m_nBestScore = score;
      m_nBestCount = 1;
      m_bNearName = !exact;
      m_bOtherTie = false;
      m_ties.clear();
    } else if (score == m_nBestScore && (detail.GetPlus4Low() != m_best.GetPlus4Low() ||
                                         strcmp(detail.GetStreetName(), m_best.GetStreetName()) != 0)) {
      ++m_nBestCount;
      bool sameName = strcmp(detail.GetStreetName(), m_best.GetStreetName()) == 0;
      bool otherParts = strcmp(detail.GetSuffix(), m_best.GetSuffix()) != 0 ||
                        strcmp(detail.GetPreDirection(), m_best.GetPreDirection()) != 0 ||
                        strcmp(detail.GetPostDirection(), m_best.GetPostDirection()) != 0;
      if (!sameName || !otherParts) m_bOtherTie = true;
      if (m_ties.empty()) m_ties.push_back(m_best);
      if (m_ties.size() < kTieLimit) m_ties.push_back(detail);
    }
  }
}

void cStreetRangeMatcher::ConsiderNearNames(const AddressWorkRecord& parsed, const char* name, double nearLimit) {
  // The near names among the ZIP's street entries (each street once, no detail record read).
  std::vector<std::string> near;
  for (uint32_t n = m_data.GetSelectedFirstStreet(); n < m_data.GetSelectedEndStreet(); ++n) {
    char street[coderdata::kStreetNameWidth + 1];
    coderdata::CopyField(street, m_data.GetStreetEntry(n), coderdata::kStreetNameWidth);
    // The letters' distance first: it is cheaper than CompareStreetNames and turns most names
    // away.
    size_t a = strlen(name), b = strlen(street);
    if (!IsWithinLetterDistance(name, a, street, b, nearLimit)) continue;
    // CompareStreetNames works in its arguments' buffers: copies of both, terminated.
    char first[kNameBytes] = {}, second[kNameBytes] = {};
    memcpy(first, name, std::min(a, size_t(kNameBytes - 1)));
    memcpy(second, street, std::min(b, size_t(kNameBytes - 1)));
    if (CompareStreetNames(first, second) <= nearLimit) near.push_back(street);
  }
  for (const std::string& street : near) Consider(parsed, street.c_str(), false);
}

cStreetRangeMatcher::Result cStreetRangeMatcher::Match(const AddressWorkRecord& parsed, double nearLimit,
                                                       LineKind kind) {
  m_kind = kind;
  if (m_nBestCount) m_best.Clear();
  if (m_bEarly) m_early.Clear();
  m_ties.clear();
  m_nBestScore = 0;
  m_nBestCount = 0;
  m_bAnyStreet = m_bEarly = m_bNearName = m_bOtherTie = false;
  // A street name of the detail records holds 28 characters; a longer parsed name is cut to
  // what CompareStreetNames's buffers hold.
  char name[kNameBytes];
  memcpy(name, parsed.StreetName, kNameBytes - 1);
  name[kNameBytes - 1] = '\0';
  if (*name) {
    Consider(parsed, name, true);
    if (!m_bAnyStreet && !m_bEarly && kind == kStreetLine && nearLimit >= 0) ConsiderNearNames(parsed, name, nearLimit);
  }
  if (m_nBestCount == 0 && m_bEarly) {
    m_best = m_early;
    return kEarlyWarning;
  }
  if (!m_bAnyStreet) return kNoStreet;
  if (m_nBestCount == 0) return kNoRange;
  if (m_nBestCount == 1) return kMatched;
  return m_bOtherTie ? kAmbiguous : kComponentTie;
}

int cStreetRangeMatcher::GetAddon(const AddressWorkRecord& parsed, bool* isDefault) const {
  *isDefault = false;
  int low = m_best.GetPlus4Low(), high = m_best.GetPlus4High();
  if (low == high) return low;
  if (SecondaryInRange(parsed.SuiteRange, m_best) && m_best.IsSuiteRangeNumeric()) {
    long step = strtol(parsed.SuiteRange, nullptr, 10) - m_best.GetSuiteLowNumber();
    if (m_best.GetSuiteOddEvenCode() == 'E' || m_best.GetSuiteOddEvenCode() == 'O') step /= 2;
    if (low + step <= high) return int(low + step);
  }
  *isDefault = true;
  return low;
}

bool cStreetRangeMatcher::FindBaseRecord(const AddressWorkRecord& parsed, const char* street,
                                         const CDetailRecord& alias, CDetailRecord& base) {
  CDetailRecord detail;
  for (int64_t at = detail.LoadFirstByStreet(m_data, street); at >= 0; at = detail.LoadNext(m_data)) {
    char type = detail.GetRecordTypeCode();
    if (type == 'A' || type == 'E') continue;
    if (detail.GetPlus4Low() != alias.GetPlus4Low() || !m_coder.MatchPrimaryRange(parsed, detail)) continue;
    base = detail;
    return true;
  }
  return false;
}
