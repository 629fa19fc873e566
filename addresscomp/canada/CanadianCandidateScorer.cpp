/*
 * Rates one candidate record against one reading of the address, giving a score and a word of flag
 * bits that tell which parts agreed. The candidate's record type picks a routine, which adds up
 * partial scores for street, civic number and suite, lock box, route service, building and postal
 * code. The partial scorers share the flag word and add their bits to it, so their order matters:
 * the civic step reads the street bits, and the route step looks up the whole word. Bit patterns
 * become points through fixed tables. The last street comparison is remembered between calls, and
 * the tie rules compare the flags and fields of two rated candidates.
 */
#include "CanadianCandidateScorer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CanadianText.h"
#include "cCanadianDatabase.h"
#include "cCanadianStreetProcessor.h"

namespace {

// One full bit pattern and the points it earns; a pattern that is not listed earns nothing.
struct ScoreRow {
  uint32_t flags;
  int score;
};

// Each table ends with a row of score 0.
const ScoreRow kStreetScores[] = {
    {0x150, 160}, {0x160, 140}, {0x190, 140}, {0x250, 140}, {0x110, 120}, {0x50, 120},
    {0x290, 100}, {0x1A0, 80},  {0x260, 80},  {0x2A0, 60},  {0x10, 40},   {0x120, 40},
    {0x210, 40},  {0x60, 40},   {0x90, 40},   {0x20, 20},   {0, 0},
};
const ScoreRow kStandardCivicScores[] = {{0x405, 7}, {0x409, 4}, {0x40A, 1}, {0, 0}};
// The pattern 0x805 earns 10 here but has no row in the standard table, where it scores 0.
const ScoreRow kReceiverCivicScores[] = {{0x405, 13}, {0x805, 10}, {0x409, 7}, {0x40A, 4}, {0, 0}};
const ScoreRow kRouteScores[] = {{0xB0000, 25}, {0xD0000, 23}, {0x30000, 21}, {0x50000, 19},
                                 {0xA0000, 17}, {0xC0000, 15}, {0, 0}};

// Compares for equality, not by mask, so one extra bit in flags makes a row miss. Callers must
// pass just the bits that belong to the table: 0x150 gives 160 in the street table, while 0x150
// with any further bit outside its rows gives 0. The score 0 row ends the loop, so no other row
// may score 0.
int Lookup(const ScoreRow* table, uint32_t flags) {
  for (; table->score; ++table)
    if (table->flags == flags) return table->score;
  return 0;
}

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool IsDigit(char c) { return CanadianText::IsDigit(static_cast<unsigned char>(c)); }
bool IsLetter(char c) { return CanadianText::IsLetter(static_cast<unsigned char>(c)); }

// Only A to Z and 0 to 9 kept, in place.
void KeepLettersAndDigits(char* text) {
  // The write position never passes the read position, so the text can be packed without a second
  // buffer.
  char* out = text;
  for (const char* p = text; *p; ++p)
    if ((*p >= 'A' && *p <= 'Z') || IsDigit(*p)) *out++ = *p;
  *out = '\0';
}

// A suite bound without its blanks, '-' and '#'.
void CleanBound(const char* bound, char* out, size_t size) {
  size_t n = 0;
  // The test n + 1 < size keeps room for the terminator; a longer bound is cut.
  for (const char* p = bound; *p && n + 1 < size; ++p)
    if (*p != ' ' && *p != '-' && *p != '#') out[n++] = *p;
  out[n] = '\0';
}

// An empty part is found in every text, so callers must rule out empty strings first.
bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

}  // namespace

// The database may be null, in which case ScoreStreet does no cross-reference lookup. The
// processor is used without a test and must be present. Neither is owned here.
CanadianCandidateScorer::CanadianCandidateScorer(cCanadianStreetProcessor* processor, cCanadianDatabase* database)
    : m_pProcessor(processor), m_pDatabase(database), m_cache() {}

int CanadianCandidateScorer::StreetScore(uint32_t flags) { return Lookup(kStreetScores, flags); }
int CanadianCandidateScorer::CivicScore(CivicTable table, uint32_t flags) {
  return Lookup(table == kReceiverCivic ? kReceiverCivicScores : kStandardCivicScores, flags);
}
int CanadianCandidateScorer::RouteScore(uint32_t flags) { return Lookup(kRouteScores, flags); }

// Dispatches on the first character of the record type; an unknown type scores 0 with no flags.
// The flags are handed back even when the score is 0, and candidateFlags may be null if the caller
// does not want them.
int CanadianCandidateScorer::ScoreCandidate(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate,
                                            int kind, uint32_t parseFlags, uint32_t searchFlags,
                                            uint32_t* candidateFlags) {
  uint32_t flags = 0;
  int score = 0;
  switch (candidate.RecordTypeCode[0]) {
    case '1': score = MatchStreetAddress(record, candidate, kind, parseFlags, searchFlags, &flags); break;
    case '2': score = MatchRouteStreet(record, candidate, kind, parseFlags, searchFlags, &flags); break;
    case '3': score = MatchLockBox(record, candidate, &flags); break;
    case '4': score = MatchRouteService(record, candidate, kind, &flags); break;
    case '5': score = MatchGeneralDelivery(record, candidate, parseFlags, &flags); break;
    case 'A': score = MatchBuilding(record, candidate, kind, parseFlags, searchFlags, &flags); break;
    case 'B': score = MatchLargeVolumeStreet(record, candidate, kind, parseFlags, searchFlags, &flags, false); break;
    case 'C': score = MatchLargeVolumeStreet(record, candidate, kind, parseFlags, searchFlags, &flags, true); break;
    case 'D':
    case 'E': score = MatchNamedLockBox(record, candidate, &flags); break;
    case 'F': score = MatchGeneralDeliveryName(record, candidate); break;
    default: break;
  }
  if (candidateFlags) *candidateFlags = flags;
  return score;
}

// Street and civic number must both score, otherwise the candidate is worth 0. Both are computed
// before the test, so the flags describe the civic number even when the street failed. The best
// case is 160 + 7 + 2 = 169.
int CanadianCandidateScorer::MatchStreetAddress(const CanadianAddressRecord& record,
                                                const CanadianMatchRecord& candidate, int kind, uint32_t parseFlags,
                                                uint32_t searchFlags, uint32_t* flags) {
  int s = ScoreStreet(record, candidate, kind, parseFlags, searchFlags, flags);
  int c = ScoreCivicAndSuite(record, candidate, kStandardCivic, flags);
  if (!s || !c) return 0;
  return s + c + PostalCodeBonus(record, candidate);
}

// The street must score, together with the civic number or the route. With street bits already in
// the flag word no row of the route table can match, so the route part is 11 or 0, and the highest
// total is 160 + 7 + 11 + 2 = 180.
int CanadianCandidateScorer::MatchRouteStreet(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate,
                                              int kind, uint32_t parseFlags, uint32_t searchFlags, uint32_t* flags) {
  int s = ScoreStreet(record, candidate, kind, parseFlags, searchFlags, flags);
  int c = ScoreCivicAndSuite(record, candidate, kStandardCivic, flags);
  int r = ScoreRouteService(record, candidate, kind, flags);
  if (!s || (!c && !r)) return 0;
  return s + c + r + PostalCodeBonus(record, candidate);
}

// The postal code only adds to a box that already scored; it can't rescue a box number outside the
// range.
int CanadianCandidateScorer::MatchLockBox(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate,
                                          uint32_t* flags) {
  int l = ScoreLockBox(record, candidate, flags);
  return l ? l + PostalCodeBonus(record, candidate) : 0;
}

int CanadianCandidateScorer::MatchRouteService(const CanadianAddressRecord& record,
                                               const CanadianMatchRecord& candidate, int kind, uint32_t* flags) {
  int r = ScoreRouteService(record, candidate, kind, flags);
  // The route is the whole address here, so its points count double: 25 becomes 2 * 25 + 2 + 1 =
  // 53 with an equal postal code, and the fallback of 11 becomes 25.
  return r ? 2 * r + PostalCodeBonus(record, candidate) + 1 : 0;
}

// There is no street or number to compare, so a reading that isn't empty scores 1, or 3 with an
// equal postal code. The flag is set before the empty reading is turned away, so it can accompany
// a score of 0.
int CanadianCandidateScorer::MatchGeneralDelivery(const CanadianAddressRecord& record,
                                                  const CanadianMatchRecord& candidate, uint32_t parseFlags,
                                                  uint32_t* flags) {
  if (Same(record.DeliveryInstallationType, "GD") || Same(record.DeliveryInstallationType, "PR"))
    *flags |= kCandidateGeneralDelivery;
  if (parseFlags & 0x10000) return 0;  // an empty reading
  return PostalCodeBonus(record, candidate) + 1;
}

// As for a plain street address, street and civic number are both required. The building name is a
// bonus of 1 and the postal code counts twice, so the best total is 160 + 7 + 1 + 4 = 172.
int CanadianCandidateScorer::MatchBuilding(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate,
                                           int kind, uint32_t parseFlags, uint32_t searchFlags, uint32_t* flags) {
  int s = ScoreStreet(record, candidate, kind, parseFlags, searchFlags, flags);
  int c = ScoreCivicAndSuite(record, candidate, kStandardCivic, flags);
  int b = ScoreBuildingName(record, candidate, flags);
  if (!s || !c) return 0;
  return s + c + b + 2 * PostalCodeBonus(record, candidate);
}

int CanadianCandidateScorer::MatchLargeVolumeStreet(const CanadianAddressRecord& record,
                                                    const CanadianMatchRecord& candidate, int kind, uint32_t parseFlags,
                                                    uint32_t searchFlags, uint32_t* flags, bool government) {
  int s = ScoreStreet(record, candidate, kind, parseFlags, searchFlags, flags);
  int c = ScoreCivicAndSuite(record, candidate, kReceiverCivic, flags);
  // A civic number that earned nothing is still let through with 1 point for a type C record, or
  // when the suite test left one of its bits. The street must score all the same, unless the
  // postal code decides below.
  if (!c && (government || (*flags & (kCandidateSuiteAccepted | kCandidateSuiteMissing)))) c = 1;
  // An equal postal code settles the match whatever the street says. 193 lies above every sum the
  // other routines can reach (at most 180), so such a candidate wins over them. The test stands
  // after the scoring calls so that the flags are filled in either way.
  if (PostalCodeBonus(record, candidate)) return 193;
  if (!s || !c) return 0;
  return s + c + 1;
}

// An equal postal code gives the same deciding 193 as for a large volume street; otherwise the box
// must score, giving 4 to 10 points.
int CanadianCandidateScorer::MatchNamedLockBox(const CanadianAddressRecord& record,
                                               const CanadianMatchRecord& candidate, uint32_t* flags) {
  int l = ScoreLockBox(record, candidate, flags);
  if (PostalCodeBonus(record, candidate)) return 193;
  return l ? l + 1 : 0;
}

// The postal code is the sole evidence for this record type, so without an equal one the candidate
// scores 0. No flags are set.
int CanadianCandidateScorer::MatchGeneralDeliveryName(const CanadianAddressRecord& record,
                                                      const CanadianMatchRecord& candidate) {
  return PostalCodeBonus(record, candidate) ? 193 : 0;
}

// The two codes must be equal as text, character for character. Some callers use the result as
// points, others just as a yes or no.
int CanadianCandidateScorer::PostalCodeBonus(const CanadianAddressRecord& record,
                                             const CanadianMatchRecord& candidate) {
  return Same(record.PostalCode, candidate.PostalCode) ? 2 : 0;
}

// CompareStreet may already have settled the type or direction while comparing names, so each is
// compared separately only if its equal bit is still missing. These later bits are not part of the
// cached result.
uint32_t CanadianCandidateScorer::StreetFlags(const char* name, const char* type, const char* direction,
                                              const CanadianMatchRecord& candidate, uint32_t parseFlags) {
  uint32_t flags = CompareStreet(name, type, direction, candidate.StreetName, candidate.StreetTypeCode,
                                 candidate.StreetDirectionCode, parseFlags);
  if (!(flags & kCandidateTypeEqual)) flags |= CompareStreetType(type, candidate.StreetTypeCode);
  if (!(flags & kCandidateDirectionEqual)) flags |= CompareDirection(direction, candidate.StreetDirectionCode);
  return flags;
}

// Kind 1 weighs the record's own street against its cross-referenced one and keeps the better;
// other kinds, when the search went through a cross reference and a translation is found, use the
// translated street alone. The score is looked up before the cross-reference bit is added, because
// the table needs an exact pattern.
int CanadianCandidateScorer::ScoreStreet(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate,
                                         int kind, uint32_t parseFlags, uint32_t searchFlags, uint32_t* flags) {
  char xrefName[31] = "", xrefType[7] = "", xrefDirection[3] = "";
  bool xref = false;
  if (kind == 1 || (searchFlags & kSearchThroughCrossReference))
    xref = m_pDatabase &&
           m_pDatabase->TranslateStreetName(record, candidate.MunicipalityName, xrefName, xrefType, xrefDirection);
  if (xref && kind != 1) {
    // The cross-referenced street stands in for the record's.
    uint32_t f = StreetFlags(xrefName, xrefType, xrefDirection, candidate, parseFlags);
    *flags |= f | kCandidateCrossReference;
    return StreetScore(f);
  }
  uint32_t recordFlags =
      StreetFlags(record.StreetName, record.StreetType, record.StreetDirection, candidate, parseFlags);
  int recordScore = StreetScore(recordFlags);
  if (xref) {
    uint32_t f = StreetFlags(xrefName, xrefType, xrefDirection, candidate, parseFlags);
    int score = StreetScore(f);
    // On a tie the cross-referenced street wins, and its bits alone are passed on. With scores of
    // 120 and 120 the record's own flags are dropped.
    if (score >= recordScore) {
      *flags |= f | kCandidateCrossReference;
      return score;
    }
  } else if (recordScore == 0) {
    *flags |= kCandidateCrossReference;
    // The street bits of the failed comparison are not passed on, so the civic step that follows
    // sees no equal name, type or direction.
    return 0;
  }
  *flags |= recordFlags;
  return recordScore;
}

// Tries the comparisons from strict to loose and stops at the first that answers: equal normalized
// text, numbered names, name joined with type, name joined with direction, and last a near match
// of letters. A result of 0 means the names do not agree. The latest question and its answer are
// kept, which pays off when successive candidates share a street.
uint32_t CanadianCandidateScorer::CompareStreet(const char* name, const char* type, const char* direction,
                                                const char* candidateName, const char* candidateType,
                                                const char* candidateDirection, uint32_t parseFlags) {
  ++m_nCacheQueries;
  StreetCache& c = m_cache;
  // All six texts and the parse flags form the key, because each of them can change the answer. A
  // new input to the comparison has to be added here and to the copies below.
  if (c.valid && c.parseFlags == parseFlags && Same(c.name, name) && Same(c.type, type) &&
      Same(c.direction, direction) && Same(c.candidateName, candidateName) && Same(c.candidateType, candidateType) &&
      Same(c.candidateDirection, candidateDirection)) {
    ++m_nCacheHits;
    return c.result;
  }
  CanadianText::CopyCut(c.name, sizeof c.name, name);
  CanadianText::CopyCut(c.type, sizeof c.type, type);
  CanadianText::CopyCut(c.direction, sizeof c.direction, direction);
  CanadianText::CopyCut(c.candidateName, sizeof c.candidateName, candidateName);
  CanadianText::CopyCut(c.candidateType, sizeof c.candidateType, candidateType);
  CanadianText::CopyCut(c.candidateDirection, sizeof c.candidateDirection, candidateDirection);
  c.parseFlags = parseFlags;
  c.valid = true;
  // The entry is already marked valid, so every exit below must store its answer in c.result; 0
  // stands if no comparison succeeds.
  c.result = 0;

  // Normalizing works in place, so it gets copies; the later comparisons still need the names as
  // given.
  char a[31], b[31];
  CanadianText::CopyCut(a, sizeof a, name);
  CanadianText::CopyCut(b, sizeof b, candidateName);
  bool numberedA = false, numberedB = false;
  m_pProcessor->NormalizeStreetName(a, &numberedA, true);
  m_pProcessor->NormalizeStreetName(b, &numberedB, true);
  // Kept before blanks and punctuation are removed, since the numbered-name comparison takes the
  // normalized text with its separators.
  char normalizedA[31], normalizedB[31];
  std::memcpy(normalizedA, a, sizeof a);
  std::memcpy(normalizedB, b, sizeof b);
  KeepLettersAndDigits(a);
  KeepLettersAndDigits(b);
  if (Same(a, b)) return c.result = kCandidateNameEqual;
  if (numberedA && numberedB) {
    // An answer of 0 is not a refusal: the comparisons below still get their turn.
    int answer = m_pProcessor->CompareNumberedNames(normalizedA, normalizedB);
    if (answer == 1) return c.result = kCandidateNameEqual;
    if (answer) return c.result = kCandidateNameClose;
  }
  // These answers can cover a type that was written as part of the name, so the type bit is set
  // here and StreetFlags will not compare the types again.
  switch (m_pProcessor->CompareNameAndType(name, type, candidateName, candidateType)) {
    case 0: break;
    case 1: return c.result = kCandidateNameEqual;
    case 2: return c.result = kCandidateNameEqual | kCandidateTypeEqual;
    case 3: return c.result = kCandidateNameClose | kCandidateTypeEqual;
    default: return c.result = kCandidateUnscoredNameForm | kCandidateNameEqual | kCandidateTypeEqual;
  }
  switch (
      m_pProcessor->CompareNameAndDirection(name, type, direction, candidateName, candidateType, candidateDirection)) {
    case 0: break;
    case 1: return c.result = kCandidateNameEqual;
    default: return c.result = kCandidateNameEqual | kCandidateDirectionEqual;
  }
  // The loosest test yields a close name at best. It is closed to numbered names, where a small
  // difference can mean another street, and to readings with parse flag 0x40000.
  if (!numberedA && !numberedB && !(parseFlags & 0x40000) && cCanadianStreetProcessor::SameDigitsNearLetters(a, b))
    c.result = kCandidateNameClose;
  return c.result;
}

// A record without a type gets its own bit rather than a mismatch, even if the candidate has no
// type either; the score table and the tie rules treat the two cases apart. CompareDirection
// follows the same rule.
uint32_t CanadianCandidateScorer::CompareStreetType(const char* type, const char* candidateType) {
  if (!type[0]) return kCandidateNoType;
  if (Same(type, candidateType) || cCanadianStreetProcessor::TypesEquivalent(type, candidateType))
    return kCandidateTypeEqual;
  return 0;
}

uint32_t CanadianCandidateScorer::CompareDirection(const char* direction, const char* candidateDirection) {
  if (!direction[0]) return kCandidateNoDirection;
  if (Same(direction, candidateDirection) ||
      cCanadianStreetProcessor::DirectionsEquivalent(direction, candidateDirection))
    return kCandidateDirectionEqual;
  return 0;
}

// Needs the street bits in *flags, so ScoreStreet must have run first. The table lookup uses the
// local bits f alone, since street bits would spoil the exact match.
int CanadianCandidateScorer::ScoreCivicAndSuite(const CanadianAddressRecord& record,
                                                const CanadianMatchRecord& candidate, CivicTable table,
                                                uint32_t* flags) {
  uint32_t f =
      TestCivicRange(record.Range, record.RangeSuffix, candidate.SAFromNumber, candidate.SANumberSuffixFromCode,
                     candidate.SAToNumber, candidate.SANumberSuffixToCode, candidate.SASequenceCode) |
      TestSuiteRange(record.SuiteNumber, candidate.SuiteFromNumber, candidate.SuiteToNumber);
  // Bounds that start with a letter may hold the suite name and number together. Name "A" with
  // number "12" is then tried again as "A12", and the second result is added to the first.
  if (!(f & kCandidateSuiteAccepted) && record.SuiteName[0] && record.SuiteNumber[0] &&
      (IsLetter(candidate.SuiteFromNumber[0]) || IsLetter(candidate.SuiteToNumber[0]))) {
    // The two sizes count two terminators and one is enough, so the joined text always fits.
    char joined[sizeof record.SuiteName + sizeof record.SuiteNumber - 1];
    std::snprintf(joined, sizeof joined, "%s%s", record.SuiteName, record.SuiteNumber);
    f |= TestSuiteRange(joined, candidate.SuiteFromNumber, candidate.SuiteToNumber);
  }
  const uint32_t kWholeStreet = kCandidateNameEqual | kCandidateTypeEqual | kCandidateDirectionEqual;
  // A range of one number counts as such only on a street whose name, type and direction are all
  // equal. If the type differs, number 100 against 100 to 100 is treated as lying within a range
  // of several.
  if ((f & kCandidateCivicSingle) && (*flags & kWholeStreet) != kWholeStreet)
    f = (f & ~(kCandidateCivicSingle | kCandidateCivicExact)) | kCandidateCivicSeveral | kCandidateCivicInRange;
  *flags |= f;
  return CivicScore(table, f);
}

// Returns 0 when the number is outside the range, else one bit for the width of the range and one
// for how it was met. Both ends are included. Suffixes matter only at the ends: 14B lies within 10
// to 20 without its suffix being looked at.
uint32_t CanadianCandidateScorer::TestCivicRange(const char* number, const char* suffix, const char* from,
                                                 const char* fromSuffix, const char* to, const char* toSuffix,
                                                 const char* sequence) {
  long n = std::atol(number), f = std::atol(from), t = std::atol(to);
  if (n < f || n > t) return 0;
  bool odd = n % 2 != 0;
  // Sequence '1' admits odd numbers and '2' even ones; any other code admits both.
  if ((odd && sequence[0] == '2') || (!odd && sequence[0] == '1')) return 0;
  uint32_t b = (n == f && f == t) ? kCandidateCivicSingle : kCandidateCivicSeveral;
  if (f < n && n < t) return b | kCandidateCivicInRange;
  bool atPlainFrom = n == f && !fromSuffix[0], atPlainTo = n == t && !toSuffix[0];
  // Without suffixes, 10 against 10 to 10 is exact, while 10 against 10 to 20 is merely in range.
  if (!suffix[0] && (atPlainFrom || atPlainTo)) return b | (f == t ? kCandidateCivicExact : kCandidateCivicInRange);
  if (atPlainFrom || atPlainTo) return b | kCandidateCivicInRange;
  // From here the number sits on an end that has a suffix. The tests rank no suffix first, then
  // letters, then digits. Plain text order puts digits before letters, hence the extra digit and
  // letter checks. With a range from 10B to 20, 10 and 10A are refused, while 10C and 10 with
  // suffix 2 are in range.
  if (n == f) {
    bool before = std::strcmp(suffix, fromSuffix) < 0;
    if (IsLetter(fromSuffix[0]) && before && !IsDigit(suffix[0])) return 0;
    if (IsDigit(fromSuffix[0]) && (before || IsLetter(suffix[0]))) return 0;
  }
  if (n != t) return b | kCandidateCivicInRange;
  // The same ranking at the upper end: up to 20B, 20 and 20A pass, but 20C and 20 with suffix 2 do
  // not.
  bool after = std::strcmp(suffix, toSuffix) > 0;
  if (IsLetter(toSuffix[0]) && (after || IsDigit(suffix[0]))) return 0;
  if (IsDigit(toSuffix[0]) && after && !IsLetter(suffix[0])) return 0;
  return b | kCandidateCivicInRange;
}

// Returns the accepted bit, the missing bit, or 0 when the suite does not fit. Numbers are
// compared by value and suites that start otherwise as text; a bound of the other sort, or an
// empty one, sets no limit if the other bound still allows the suite's sort.
uint32_t CanadianCandidateScorer::TestSuiteRange(const char* suite, const char* boundA, const char* boundB) {
  const char* low = boundA;
  const char* high = boundB;
  // Two bounds that start with digits keep their order, as text order would put "100" before "20".
  // Otherwise the smaller text becomes the low bound, so a lone bound ends up as the high one.
  if (!(IsDigit(boundA[0]) && IsDigit(boundB[0])) && std::strcmp(boundB, boundA) < 0) low = boundB, high = boundA;
  char lo[16], hi[16];
  CleanBound(low, lo, sizeof lo);
  CleanBound(high, hi, sizeof hi);
  if (!suite[0]) {
    if (!lo[0]) return kCandidateSuiteAccepted;  // no bounds, or the high bound only
    // Equal bounds name a single suite, so the record's missing suite can be told from the
    // candidate. With 101 to 110 it cannot, and the result is 0.
    if (Same(lo, hi)) return kCandidateSuiteMissing;
    return 0;
  }
  if (!lo[0] && !hi[0]) return kCandidateSuiteAccepted;
  bool loDigit = IsDigit(lo[0]), hiDigit = IsDigit(hi[0]);
  if (!IsDigit(suite[0]) && loDigit && hiDigit) return 0;
  if (IsDigit(suite[0]) && !loDigit && !hiDigit) return 0;
  if (!IsDigit(suite[0])) {
    if (lo[0] && !loDigit && std::strcmp(suite, lo) < 0) return 0;
    if (hi[0] && !hiDigit && std::strcmp(suite, hi) > 0) return 0;
    return kCandidateSuiteAccepted;
  }
  long s = std::atol(suite), l = std::atol(lo), h = std::atol(hi);
  if (s < l) return 0;
  // A high bound that is empty or starts with a letter reads as 0 and means no upper limit.
  if (h != 0 && s > h) return 0;
  if (l < s && s < h) return kCandidateSuiteAccepted;
  // Equal numbers are decided by the rest of the text: with bounds 10B to 20, suite 10A is refused
  // and 10C accepted.
  if (s == l && std::strcmp(suite, lo) < 0) return 0;
  if (s == h && std::strcmp(suite, hi) > 0) return 0;
  return kCandidateSuiteAccepted;
}

// The box number decides whether there is a score and the installation name how high it is: box
// 120 gets 9 or 5 against 120 to 120, and 7 or 3 against 101 to 200. The installation type sets a
// flag but earns no points.
int CanadianCandidateScorer::ScoreLockBox(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate,
                                          uint32_t* flags) {
  uint32_t f = 0;
  if (Same(record.DeliveryInstallationType, candidate.DeliveryInstallationTypeDescription))
    f |= kCandidateInstallationType;
  long box = std::atol(record.LockBoxNumber);
  long from = std::atol(candidate.LockBoxBagFromNumber), to = std::atol(candidate.LockBoxBagToNumber);
  if (box == from && box == to)
    f |= kCandidateBoxSingle;
  else if (from <= box && box <= to)
    f |= kCandidateBoxInRange;
  if (Same(record.DeliveryInstallationQualifier, candidate.DeliveryInstallationQualifierName) ||
      cCanadianStreetProcessor::InstallationNamesSimilar(record.DeliveryInstallationQualifier,
                                                         candidate.DeliveryInstallationQualifierName))
    f |= kCandidateInstallationName;
  *flags |= f;
  bool name = f & kCandidateInstallationName;
  if (f & kCandidateBoxSingle) return name ? 9 : 5;
  if (f & kCandidateBoxInRange) return name ? 7 : 3;
  return 0;
}

int CanadianCandidateScorer::ScoreRouteService(const CanadianAddressRecord& record,
                                               const CanadianMatchRecord& candidate, int kind, uint32_t* flags) {
  uint32_t f = 0;
  if (Same(record.RouteServiceName, candidate.RouteServiceTypeDescription)) f |= kCandidateRouteType;
  // Compared by value, so "04" equals "4". The test for an empty number keeps it from being read
  // as 0 and matching a candidate that also reads as 0.
  if (record.RouteServiceNumber[0] && std::atol(record.RouteServiceNumber) == std::atol(candidate.RouteServiceNumber))
    f |= kCandidateRouteNumber;
  if (kind == 1 && !record.RouteServiceNumber[0]) f |= kCandidateRouteNumberMissing;
  // An empty qualifier does not count as a match here, whereas ScoreLockBox accepts two empty
  // names as equal.
  if (record.DeliveryInstallationQualifier[0] &&
      (Same(record.DeliveryInstallationQualifier, candidate.DeliveryInstallationQualifierName) ||
       cCanadianStreetProcessor::InstallationNamesSimilar(record.DeliveryInstallationQualifier,
                                                          candidate.DeliveryInstallationQualifierName)))
    f |= kCandidateRouteInstallationName;
  *flags |= f;
  // The whole candidate word is looked up, so a routed street (with its street bits) takes
  // the fallback.
  int score = RouteScore(*flags);
  if (score) return score;
  // With no listed pattern, an equal route type still earns 11, provided the postal code is equal
  // too.
  return (*flags & kCandidateRouteType) && PostalCodeBonus(record, candidate) ? 11 : 0;
}

// Either text may contain the other, so "TOWER" meets "NORTH TOWER" in both directions. Empty
// texts are refused first because they would be found in anything.
int CanadianCandidateScorer::ScoreBuildingName(const CanadianAddressRecord& record,
                                               const CanadianMatchRecord& candidate, uint32_t* flags) {
  const char* extra = record.ExtraInformation;
  const char* building = candidate.BuildingName;
  if (!extra[0] || !building[0] || !(Contains(extra, building) || Contains(building, extra))) return 0;
  *flags |= kCandidateBuildingName;
  return 1;
}

// Compares candidate c with the best so far, b, and returns a bit for each point where they differ
// and the record gave no clear answer; 0 means no ambiguity was found. The bits run from 0x1000 to
// 0x80000 and together fill kVerifyAmbiguityBits. Most tests read the flags of c alone, so
// swapping the two candidates can change the result.
uint32_t CanadianCandidateScorer::ApplyTieRules(const CanadianMatchRecord& c, uint32_t cf, const CanadianMatchRecord& b,
                                                uint32_t bf, int kind) {
  const uint32_t kStreetKinds = 0x883E0;
  uint32_t bits = 0;
  if ((cf ^ bf) & kStreetKinds) bits |= 0x1000;
  // Applies when a close name is the only bit of the mask that c has, so two different close names
  // leave the street open.
  if ((cf & kStreetKinds) == kCandidateNameClose && !Same(c.StreetName, b.StreetName)) bits |= 0x2000;
  if ((!(cf & kCandidateTypeEqual) || (cf & kCandidateNoType)) && !Same(c.StreetTypeCode, b.StreetTypeCode))
    bits |= 0x4000;
  if ((!(cf & kCandidateDirectionEqual) || (cf & kCandidateNoDirection)) &&
      !Same(c.StreetDirectionCode, b.StreetDirectionCode))
    bits |= 0x8000;
  if ((cf & kCandidateSuiteMissing) && !Same(c.SuiteFromNumber, b.SuiteFromNumber)) bits |= 0x10000;
  // For kind 8, when neither candidate matched the civic number, any difference in the range ends
  // or their suffixes leaves the choice open.
  if (kind == 8 && !(cf & kCandidateCivicBits) && !(bf & kCandidateCivicBits) &&
      (!Same(c.SAFromNumber, b.SAFromNumber) || !Same(c.SAToNumber, b.SAToNumber) ||
       !Same(c.SANumberSuffixFromCode, b.SANumberSuffixFromCode) ||
       !Same(c.SANumberSuffixToCode, b.SANumberSuffixToCode)))
    bits |= 0x20000;
  // Different route numbers matter only if the postal codes differ as well; with one shared code
  // the missing number raises no ambiguity.
  if ((cf & kCandidateRouteNumberMissing) && !Same(c.RouteServiceNumber, b.RouteServiceNumber) &&
      !Same(c.PostalCode, b.PostalCode))
    bits |= 0x40000;
  if (!(cf & (kCandidateInstallationName | kCandidateRouteInstallationName)) &&
      !Same(c.DeliveryInstallationQualifierName, b.DeliveryInstallationQualifierName))
    bits |= 0x80000;
  return bits;
}
