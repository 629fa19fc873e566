/*
 * Checks a typed Canadian address against the postal database and rewrites the record from the
 * entry that fits best. Verify has the processor split the lines into one reading after another,
 * runs up to eight kinds of search on each, and lets ScoreOne compare the candidates; the best
 * pair of reading and candidate, with the findings so far, is held in one Check. Then one of four
 * outcomes is chosen: apply the best, apply the first street seen, accept a rural address without
 * a match, or report no match. ApplyMatch needs m_nVerifyFlags stored before it runs, and city
 * abbreviation and letter case come last. The answer is 1 or 3 for an accepted address and 4 for
 * none.
 */
#include "CanadianAddressVerifier.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "CanadianCandidateScorer.h"
#include "CanadianText.h"
#include "StrFunctions.h"
#include "cCanadianDatabase.h"
#include "cCanadianStreetProcessor.h"

using CanadianText::CopyCut;

namespace {

// kHighLastLineBits spans 0x40 to 0x2000 and so holds every bit ApplyLastLine can set.
// kHighQuestionableRural includes kHighRuralWithoutMatch (0x4000), so DecideCorrected can leave
// that bit out of its answer while the record keeps it.
enum : uint32_t {
  kHighLastLineBits = 0x3FC0,
  kHighQuestionableRural = 0x3C000,
  kHighRuralWithoutMatch = 0x4000,
  kLowQuestionableApartment = 0x100000,
  kParseEmptyReading = 0x10000,
  // Cleared whenever a candidate becomes the best.
  kVerifyClearedOnTake = 0x40 | 0x1000 | 0x2000 | 0x4000 | 0x8000 | 0x10000 | 0x40000 | 0x80000,
  // These three bits also lie within kVerifyErrorBits. A candidate taken with score 1 therefore
  // leaves them standing, and they keep it from being applied; one with a higher score clears
  // them.
  kVerifyClearedOnGoodTake = 0x4 | 0x10 | 0x20,
  kVerifyErrorBits = 0x3F,
};

const uint32_t kStreetMatched = kCandidateNameEqual | kCandidateNameClose;
// This mask is compared as a whole, (cf & kWholeStreet) == kWholeStreet, while for kStreetMatched
// one bit is enough.
const uint32_t kWholeStreet = kCandidateNameEqual | kCandidateTypeEqual | kCandidateDirectionEqual;

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The test of c comes first because strchr also finds the terminating zero: without it an empty
// record type would count as a member of every set.
bool IsOneOf(char c, const char* set) { return c && std::strchr(set, c) != nullptr; }

// The two-letter codes of the provinces and territories, matched whole.
bool IsProvinceCode(const char* text) {
  static const char* const kCodes[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "QC", "SK", "YT"};
  for (const char* code : kCodes)
    if (Same(text, code)) return true;
  return false;
}

// The letters (accents removed, in capitals) and digits of a name.
std::string NameKey(const char* text) {
  char work[256];
  CopyCut(work, sizeof work, text);
  CanadianText::FoldAccents(work);
  std::string key;
  for (const char* p = work; *p; ++p)
    if ((*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9')) key += *p;
  return key;
}

enum NameComparison { kNamesEqual, kNamesNear, kNamesDifferent };

// Only letters and digits count, so "SAINT-JEAN" and "Saint Jean" share the key SAINTJEAN and are
// equal. Two names without a letter or digit both give an empty key and are equal too.
NameComparison CompareNames(const char* a, const char* b) {
  std::string x = NameKey(a), y = NameKey(b);
  if (x == y) return kNamesEqual;
  return proclib::StrIsNearMatch(x.c_str(), y.c_str(), 1) ? kNamesNear : kNamesDifferent;
}

// Whether the candidate has only a close street-name match.
bool CloseStreetOnly(uint32_t flags) { return (flags & kCandidateNameClose) && !(flags & kCandidateNameEqual); }

}  // namespace

// The working state of one Verify call. best is the reading that was current when bestCandidate
// was taken, and bestScore and bestFlags describe that pair, so they have to be replaced together.
// input keeps the typed texts with their accents.
struct CanadianAddressVerifier::Check {
  CanadianAddressRecord input;
  CanadianAddressRecord firstReading;
  CanadianAddressRecord best;
  CanadianMatchRecord bestCandidate;
  CanadianMatchRecord firstStreet;
  bool haveFirstStreet = false;
  uint32_t firstStreetFlags = 0;
  int bestScore = 0;
  uint32_t bestFlags = 0;
  uint32_t bestParseFlags = 0;
  // Place of the first matching street seen while no candidate held a score; CompleteLastLine
  // falls back on it when the typed city isn't recognised.
  char municipality[31] = "";
  char province[3] = "";
  bool accented = false;
  uint32_t verify = 0;

  // A score above 1 ends the search only if the street name was not merely close; a close name
  // keeps it going in the hope of an equal one.
  bool KeepReading() const { return bestScore <= 1 || CloseStreetOnly(bestFlags); }
};

int CanadianAddressVerifier::Verify(CanadianAddressRecord& record, const CanadianVerifyOptions& options) {
  // The working records are large; one check is kept off the stack of deep callers.
  auto check = std::make_unique<Check>();
  Check& c = *check;
  // Both copies must be made before the loop below strips the accents. firstReading is overwritten
  // by the first successful parse; if there is none, it remains the record as typed.
  c.input = record;
  c.firstReading = record;
  for (char* text : {record.Address, record.Address2, record.City, record.Province})
    c.accented |= CanadianText::RemoveAccents(text);
  m_processor.Reset();

  RunReadings(record, c);

  const bool ambiguous = (c.verify & kVerifyAmbiguityBits) != 0;
  // Mode 1 restores accents in every case, mode 0 only when the input had some, and other values
  // never do.
  const bool restoreAccents = options.diacriticsMode == 1 || (options.diacriticsMode == 0 && c.accented);
  enum { kApplyBest, kApplyFirstStreet, kRuralFallback, kUnmatched } decision = kUnmatched;
  // A score of 1 is weak and counts only with no error bit set. With score 1 and verify 0x10
  // neither branch applies, because the second needs a score of 0 or less, and the record ends as
  // unmatched.
  if (!ambiguous && (c.bestScore > 1 || (c.bestScore == 1 && !(c.verify & kVerifyErrorBits)))) {
    decision = kApplyBest;
    record = c.best;
  } else if (c.bestScore <= 0) {
    // The first street is a last resort: a postal code search must have allowed it, and no
    // candidate of such a search may have matched the street name.
    if ((c.verify & kVerifyFirstStreetAllowed) && !(c.verify & kVerifyStreetFound) && c.haveFirstStreet) {
      decision = kApplyFirstStreet;
      record = c.firstReading;
    } else if (c.verify & kVerifyRuralFallback) {
      decision = kRuralFallback;
      record = c.firstReading;
      CompleteLastLine(record, c);
      record.ResultFlagsLow = 0;
      record.ResultFlagsHigh &= kHighLastLineBits;
    }
  }
  if (decision == kApplyBest || decision == kApplyFirstStreet) c.verify &= ~uint32_t(kVerifyRuralFallback);
  // ApplyMatch hands this member to the composer, so it has to be stored, with the rural bit
  // already settled, before the match is applied.
  m_nVerifyFlags = c.verify;

  int result;
  if (decision == kUnmatched) {
    record = c.firstReading;
    // The reading was parsed from texts without accents, so the four typed texts are put back over
    // it; the parsed parts stay as they were read.
    if (restoreAccents) {
      std::memcpy(record.Address, c.input.Address, sizeof record.Address);
      std::memcpy(record.Address2, c.input.Address2, sizeof record.Address2);
      std::memcpy(record.City, c.input.City, sizeof record.City);
      std::memcpy(record.Province, c.input.Province, sizeof record.Province);
    }
    SetNoMatchResult(record, c.verify);
    CompleteLastLine(record, c);
    result = 4;
  } else {
    if (decision == kApplyBest) {
      if (restoreAccents) AccentNames(c.bestCandidate);
      ApplyMatch(record, c.bestCandidate, c.bestFlags, options);
    } else if (decision == kApplyFirstStreet) {
      if (restoreAccents) AccentNames(c.firstStreet);
      // This compares the input's own street name with the match, so it has to come before
      // ApplyMatch rewrites the record.
      bool trimmed = CanadianAddressComposer::TrimStreetNameToMatch(record, c.firstStreet);
      ApplyMatch(record, c.firstStreet, c.firstStreetFlags, options);
      // When no leading part of the name agreed, most flags of the composition are dropped and
      // 0x10 is set. That bit alone makes DecideCorrected answer 3.
      if (!trimmed) {
        record.ResultFlagsHigh &= kHighLastLineBits;
        record.ResultFlagsLow = (record.ResultFlagsLow & 0x144004) | 0x10;
      }
    } else {
      if (c.verify & kVerifyRuralFallback) record.ResultFlagsHigh |= kHighRuralWithoutMatch;
      // Moves a lone second line up so that the first is not empty. The copy takes sizeof Address
      // bytes, so Address2 must not be the smaller field.
      if (!record.Address[0] && record.Address2[0]) {
        std::memcpy(record.Address, record.Address2, sizeof record.Address);
        record.Address2[0] = '\0';
      }
    }
    result = DecideCorrected(record);
  }
  // Has to follow the last change to the city and precede FinishFormatting, which sets the letter
  // case of the abbreviation as well.
  SetCityAbbreviation(record);
  cCanadianStreetProcessor::FormatParts(record);
  FinishFormatting(record);
  return result;
}

// Each turn asks ParseLines for another reading, until it has no more or KeepReading is content. A
// false from RunKind ends the kinds for this reading only, and the next reading may still be
// tried.
void CanadianAddressVerifier::RunReadings(CanadianAddressRecord& record, Check& c) {
  bool firstReading = true;
  while (c.KeepReading()) {
    if (!m_processor.ParseLines(record)) break;
    if (firstReading) c.firstReading = record;
    uint32_t searchFlags = 0;
    int readingCount = 0;
    for (int kind = 1; kind <= 8; ++kind) {
      if (kind > 1 && !(c.KeepReading() || (searchFlags & (kSearchOneRangeMissed | kSearchSeveralRangesMissed)))) break;
      // Kind 8 runs only when one of two bit pairs is half set: verify 0x2 without 0x4, or 0x10
      // without 0x20. With 0x2 and 0x4 both set and 0x10 clear it is skipped.
      if (kind == 8 && !(((c.verify & 0x2) && !(c.verify & 0x4)) || ((c.verify & 0x10) && !(c.verify & 0x20)))) break;
      if (!RunKind(record, c, kind, &searchFlags, &readingCount, firstReading)) break;
    }
    firstReading = false;
  }
}

bool CanadianAddressVerifier::RunKind(CanadianAddressRecord& record, Check& c, int kind, uint32_t* searchFlags,
                                      int* readingCount, bool firstReading) {
  int found = m_database.Search(record, kind, searchFlags, &m_processor);
  if (found < 0) found = 0;  // a failed search found nothing
  if (kind == 2 && (*searchFlags & kSearchOneRangeMissed)) c.verify |= kVerifyOneStreetOutOfRange;
  *readingCount += found;
  bool scored = false;
  const int count = m_database.GetMatchCount();
  for (int i = 0; i < count; ++i) {
    const CanadianMatchRecord* candidate = m_database.GetMatch(i);
    ScoreOne(record, c, *candidate, kind, *searchFlags, &scored);
  }
  // readingCount already includes this kind, so equality means the earlier kinds of this reading
  // found nothing. If kinds 1 and 2 find 0 and 3, then 3 == 3 holds at kind 2; with 2 and 3 it
  // would be 5 against 3.
  if (*readingCount == found && (*searchFlags & kSearchSeveralRangesMissed)) c.verify |= kVerifyStreetWithoutRange;
  if (kind == 1) {
    // A 0 as second character marks a rural postal code in Canada. Such a code may stand without a
    // match when it exists in the database but none of its candidates scored above 0.
    if (found > 0 && !scored && record.PostalCode[1] == '0' && !(record.ParseFlags & kParseEmptyReading))
      c.verify |= kVerifyRuralFallback;
    if (found > 0 || (*searchFlags & kSearchSeveralRangesMissed)) c.verify |= kVerifyPostalCodeFound;
  }
  // Leaving here also skips the permission below, so a range or suite error found in this search
  // does not open the way to the first street.
  if (c.verify & (kVerifyRangeError | kVerifySuiteError)) return false;
  // A reading that holds a civic number and a street name may be a street address.
  if (firstReading && kind == 1 && found > 0 && record.Range[0] && record.StreetName[0] &&
      (*searchFlags & kSearchOneStreetInRange))
    c.verify |= kVerifyFirstStreetAllowed;
  return true;
}

void CanadianAddressVerifier::ScoreOne(CanadianAddressRecord& record, Check& c, const CanadianMatchRecord& candidate,
                                       int kind, uint32_t searchFlags, bool* scored) {
  const char type = candidate.RecordTypeCode[0];
  uint32_t cf = 0;
  int score = m_scorer.ScoreCandidate(record, candidate, kind, record.ParseFlags, searchFlags, &cf);
  // Kept whatever its score, and only once per check: the first candidate of type '1' or '2' over
  // all readings and kinds.
  if (!c.haveFirstStreet && (type == '1' || type == '2')) {
    c.firstStreet = candidate;
    c.firstStreetFlags = cf;
    c.haveFirstStreet = true;
  }
  if (kind == 1) {
    if (type == '2' && candidate.RouteServiceNumber[0] && record.RouteServiceNumber[0])
      c.verify |= kVerifyRouteNumberOnRecord;
    if (type == 'A' && !candidate.SuiteFromNumber[0] && !candidate.SuiteToNumber[0])
      c.verify |= kVerifyBuildingWithoutSuites;
  }
  if (score > 0) *scored = true;

  bool take = false;
  // Once 0x10 or 0x20 is set, a kind 8 candidate without civic bits can't become the best, however
  // high its score.
  const bool equalOnly = kind == 8 && !(cf & kCandidateCivicBits) && (c.verify & (0x10 | 0x20));
  if (score > c.bestScore && !equalOnly) {
    take = true;
  } else if (score > 0 && score == c.bestScore) {
    // On equal scores, a candidate with a suite range beats a best without one if the input has a
    // suite. In other ties the candidate is not taken, and the tie rules may add bits to verify.
    const bool suitedOverBare = kind != 8 && record.SuiteNumber[0] && !c.bestCandidate.SuiteFromNumber[0] &&
                                !c.bestCandidate.SuiteToNumber[0] &&
                                (candidate.SuiteFromNumber[0] || candidate.SuiteToNumber[0]);
    if (suitedOverBare)
      take = true;
    else
      c.verify |= CanadianCandidateScorer::ApplyTieRules(candidate, cf, c.bestCandidate, c.bestFlags, kind);
  }
  if (take) {
    c.bestCandidate = candidate;
    c.best = record;
    c.bestScore = score;
    c.bestFlags = cf;
    c.bestParseFlags = record.ParseFlags;
    // These findings were made against the former best, so they are dropped with it; otherwise an
    // old tie could still block the new one.
    c.verify &= ~uint32_t(kVerifyClearedOnTake);
    if (score > 1) c.verify &= ~uint32_t(kVerifyClearedOnGoodTake);
  }

  // A rejected candidate still tells why it failed, and SetNoMatchResult later turns those reasons
  // into the error letter and flags.
  if (score == 0) {
    const bool civic = (cf & kCandidateCivicBits) != 0;
    if (c.bestScore <= 1) {
      if (kind == 1 && (cf & kStreetMatched) && civic && !(cf & kCandidateSuiteAccepted)) c.verify |= kVerifySuiteError;
      // The first equal street whose suite fails sets the "once" bit, a second one adds the
      // "again" bit; the first stays set.
      if ((cf & kCandidateNameEqual) && civic && !(cf & kCandidateSuiteAccepted))
        c.verify |= (c.verify & kVerifySuiteMissedOnce) ? kVerifySuiteMissedAgain : kVerifySuiteMissedOnce;
      if (kind == 1 && (cf & kStreetMatched) && !civic) c.verify |= kVerifyRangeError;
      if ((cf & kCandidateNameEqual) && !civic) c.verify |= kVerifyStreetWithoutRange;
      if (kind == 1 && (cf & kCandidateInstallationType) && (cf & kCandidateInstallationName) &&
          !(cf & (kCandidateBoxSingle | kCandidateBoxInRange)))
        c.verify |= kVerifyRangeError;
    } else {
      // A best with a merely close name gives way when name, type and direction all equal the
      // input but the number or suite fails. Setting bestScore to 0 keeps the old best from being
      // applied and lets the next positive score replace it. After the first reset the second test
      // fails, so only one reason is noted.
      const bool closeBest = CloseStreetOnly(c.bestFlags);
      if (closeBest && (cf & kWholeStreet) == kWholeStreet && !civic) {
        c.verify |= kVerifyStreetWithoutRange;
        c.bestScore = 0;
      }
      if (c.bestScore > 1 && closeBest && (cf & kWholeStreet) == kWholeStreet &&
          !(cf & (kCandidateSuiteAccepted | kCandidateSuiteMissing))) {
        c.verify |= kVerifySuiteMissedAgain;
        c.bestScore = 0;
      }
    }
  }
  if (kind == 1 && (cf & kStreetMatched)) c.verify |= kVerifyStreetFound;
  if (c.bestScore == 0 && !c.municipality[0]) {
    // The postal code search accepts a close name here; kinds 2 and 4 need an equal one, and the
    // other kinds never supply the place.
    const bool streetMatched =
        kind == 1 ? (cf & kStreetMatched) != 0 : (kind == 2 || kind == 4) && (cf & kCandidateNameEqual);
    if (streetMatched) {
      CopyCut(c.municipality, sizeof c.municipality, candidate.MunicipalityName);
      CopyCut(c.province, sizeof c.province, candidate.ProvinceCode);
    }
  }
}

void CanadianAddressVerifier::AccentNames(CanadianMatchRecord& m) {
  struct Field {
    char* name;
    size_t size;
    const char* indicator;
  } fields[] = {
      {m.ProvinceCode, sizeof m.ProvinceCode, m.ProvinceAccentInd},
      {m.DirectoryAreaName, sizeof m.DirectoryAreaName, m.DirectoryAreaNameAccentInd},
      {m.MunicipalityName, sizeof m.MunicipalityName, m.MunicipalityNameAccentInd},
      {m.StreetName, sizeof m.StreetName, m.StreetNameAccentInd},
      {m.DeliveryInstallationAreaName, sizeof m.DeliveryInstallationAreaName, m.DeliveryInstallationAreaNameAccentInd},
      {m.LargeVolumeReceiverName, sizeof m.LargeVolumeReceiverName, m.LVRNameAccentInd},
      {m.DepartmentName, sizeof m.DepartmentName, m.GovtDepartmentNameAccentInd},
      {m.BranchName, sizeof m.BranchName, m.GovtBranchNameAccentInd},
      {m.GeneralDeliveryDescription, sizeof m.GeneralDeliveryDescription, m.GeneralDeliveryNameAccentInd},
  };
  for (const Field& field : fields) {
    if (field.indicator[0] != '1' || !field.name[0]) continue;
    char accented[61];
    if (!m_database.FindAccentedName(field.name, accented)) continue;
    // Placeholders are resolved before the length is measured, so the size test sees the final
    // text.
    cCanadianStreetProcessor::RestoreAccentPlaceholders(accented);
    // A longer accented name than the field holds leaves the plain one.
    if (std::strlen(accented) < field.size) CopyCut(field.name, field.size, accented);
  }
}

void CanadianAddressVerifier::ApplyMatch(CanadianAddressRecord& record, CanadianMatchRecord candidate,
                                         uint32_t candidateFlags, const CanadianVerifyOptions& options) {
  // The candidate is a copy, so blanking its fields leaves the Check alone. If the input named no
  // installation and the municipality has at most one, the match's installation is not added; when
  // the count can't be had, it is kept.
  if (IsOneOf(candidate.RecordTypeCode[0], "345DEF") && !record.ParsedDeliveryInstallation[0] &&
      !record.DeliveryInstallationQualifier[0]) {
    int count = 0;
    if (m_database.GetDeliveryInstallationCount(candidate.MunicipalityName, candidate.ProvinceCode, &count) &&
        count <= 1) {
      candidate.DeliveryInstallationQualifierName[0] = '\0';
      candidate.DeliveryInstallationTypeDescription[0] = '\0';
    }
  }
  ApplyLastLine(record, candidate, options);
  cCanadianStreetProcessor::ComposeVerifiedAddress(record, candidate, candidateFlags, m_nVerifyFlags,
                                                   options.lvrReplace, options.suiteStandardizationOff);
}

// An empty field is filled from the match and a differing one is normally replaced, each with its
// own bit; one such bit is enough for DecideCorrected to answer 3.
void CanadianAddressVerifier::ApplyLastLine(CanadianAddressRecord& record, const CanadianMatchRecord& candidate,
                                            const CanadianVerifyOptions& options) {
  const bool receiver = IsOneOf(candidate.RecordTypeCode[0], "BCDEF");
  uint32_t& high = record.ResultFlagsHigh;
  if (!record.City[0]) {
    CopyCut(record.City, sizeof record.City, candidate.MunicipalityName);
    high |= 0x40;
  } else {
    char city[31];
    NameComparison first = CompareNames(record.City, candidate.MunicipalityName);
    uint32_t bit = 0;
    // No bit is set, since only accents, case or punctuation can differ; the match's spelling is
    // taken, which also brings back accents restored by AccentNames.
    if (first == kNamesEqual) {
      CopyCut(city, sizeof city, candidate.MunicipalityName);
    } else {
      char answer[31] = "";
      bool valid = false;
      // The typed city may be another accepted name for the place. If the database answers with
      // the same name, it stays without a bit; a near answer, or else a near match name, gives
      // 0x80, and the rest gives 0x100.
      bool answered = m_database.CheckMunicipalityName(record.City, candidate.ProvinceCode, candidate.PostalCode,
                                                       candidate.MunicipalityName, answer, &valid);
      NameComparison second = answered ? CompareNames(answer, record.City) : kNamesDifferent;
      if (answered && second == kNamesEqual) {
        CopyCut(city, sizeof city, answer);
      } else if (answered && second == kNamesNear) {
        CopyCut(city, sizeof city, answer);
        bit = 0x80;
      } else if (first == kNamesNear) {
        CopyCut(city, sizeof city, candidate.MunicipalityName);
        bit = 0x80;
      } else {
        CopyCut(city, sizeof city, answered ? answer : candidate.MunicipalityName);
        bit = 0x100;
      }
    }
    // Receivers and departments keep the caller's city unless replacement was asked for or the
    // name was only near. A null cityAsGiven is read as empty text, and the bit chosen above is
    // still set.
    if (receiver && !options.lvrReplace && bit != 0x80)
      CopyCut(city, sizeof city, options.cityAsGiven ? options.cityAsGiven : "");
    CopyCut(record.City, sizeof record.City, city);
    high |= bit;
  }

  if (!record.Province[0]) {
    CopyCut(record.Province, sizeof record.Province, candidate.ProvinceCode);
    // With replacement off, a receiver's valid province code stays even if it differs: "ON"
    // against a match in "QC" is kept without a bit, while "ONT" is not a code and is replaced
    // with 0x800.
    high |= 0x200;
  } else if (!(!options.lvrReplace && receiver && IsProvinceCode(record.Province)) &&
             !Same(record.Province, candidate.ProvinceCode)) {
    CopyCut(record.Province, sizeof record.Province, candidate.ProvinceCode);
    high |= 0x800;
  }

  if (!record.PostalCode[0]) {
    CopyCut(record.PostalCode, sizeof record.PostalCode, candidate.PostalCode);
    high |= 0x1000;
  } else if (!Same(record.PostalCode, candidate.PostalCode)) {
    CopyCut(record.PostalCode, sizeof record.PostalCode, candidate.PostalCode);
    high |= 0x2000;
  }
}

void CanadianAddressVerifier::SetNoMatchResult(CanadianAddressRecord& r, uint32_t v) {
  r.StatusCode = 'X';
  char letter;
  // The order is the priority. With 0x8 and 0x1 both set the letter is 'S', and 0x10 wins over 0x2
  // in the same way. 0x4000 or 0x8000 gives 'T' only if the input had a type or direction; without
  // one the later tests decide.
  if (v & 0x8)
    letter = 'S';
  else if (v & 0x1)
    letter = 'R';
  else if (v & (0x10 | 0x20 | 0x10000))
    letter = 'S';
  else if (v & (0x2 | 0x4))
    letter = 'R';
  else if (((v & 0x4000) && r.StreetType[0]) || ((v & 0x8000) && r.StreetDirection[0]))
    letter = 'T';
  else if (v & kVerifyAmbiguityBits)
    letter = 'M';
  else if (r.PostalCode[0] && !(v & kVerifyPostalCodeFound))
    letter = 'Z';
  else
    letter = 'U';
  r.ErrorCode = letter;

  uint32_t low = 0, high = r.ResultFlagsHigh & kHighLastLineBits;
  if (letter == 'S') {
    // In these pairs the first value means the input had the part and it failed, the second that
    // the part was missing.
    low |= r.SuiteNumber[0] ? 0x20000 : 0x10000;
  } else if (letter == 'R') {
    if (r.StreetName[0])
      low |= r.Range[0] ? 0x2 : 0x1;
    else
      low |= r.LockBoxNumber[0] ? 0x800000 : 0x400000;
  } else {
    if (v & 0x4000) low |= r.StreetType[0] ? 0x200 : 0x40;
    if (v & 0x8000) low |= r.StreetDirection[0] ? 0x2000 : 0x400;
    if (v & 0x2000) low |= 0x20;
    if (v & 0x40000) low |= r.RouteServiceName[0] ? 0x20000000 : 0x10000000;
    if (v & 0x80000) high |= r.DeliveryInstallationQualifier[0] ? 0x20 : 0x8;
    if ((v & kVerifyStreetFound) && r.StreetName[0]) low |= 0x10;
  }
  static const struct {
    uint32_t parse, low;
  } kParseFindings[] = {{0x200000, 0x80},      {0x400000, 0x800},      {0x800000, 0x8000},
                        {0x1000000, 0x200000}, {0x2000000, 0x4000000}, {0x4000000, 0x80000000}};
  for (const auto& finding : kParseFindings)
    if (r.ParseFlags & finding.parse) low |= finding.low;
  if (!r.PostalCode[0]) high |= 0x1000;
  // Without a finding, the address type supplies one so that the rejection has a flag. A missing
  // postal code has already set 0x1000, so this is reached only when there is one.
  if (!low && !high) {
    switch (r.AddressType[0]) {
      case '1':
      case '2': low = 0x10; break;
      case '3': low = 0x800000; break;
      case '4': low = 0x20000000; break;
      default: break;
    }
  }
  r.ResultFlagsLow = low;
  r.ResultFlagsHigh = high;
}

int CanadianAddressVerifier::DecideCorrected(CanadianAddressRecord& record) {
  record.StatusCode = '6';
  if (record.ResultFlagsHigh & kHighLastLineBits) return 3;
  // The masks work on local copies, so the record keeps its bits. A rural address accepted without
  // a match, with only high 0x4000, answers 1; with a last-line bit such as 0x80 the answer was 3
  // already.
  uint32_t low = record.ResultFlagsLow, high = record.ResultFlagsHigh;
  if (record.AddressType[0] == 'A' && (low & kLowQuestionableApartment))
    low &= ~uint32_t(kLowQuestionableApartment);
  else
    high &= ~uint32_t(kHighQuestionableRural);
  return low || high ? 3 : 1;
}

void CanadianAddressVerifier::CompleteLastLine(CanadianAddressRecord& record, const Check& c) {
  char official[31] = "";
  // A city the database knows under another name gets its official form, and the province is left
  // alone.
  if (record.City[0] && record.Province[0] &&
      m_database.FindMunicipalityFromAlternatives(record.Province, record.City, official, &m_processor)) {
    CopyCut(record.City, sizeof record.City, official);
    return;
  }
  char municipality[31], province[3];
  CopyCut(municipality, sizeof municipality, c.municipality);
  CopyCut(province, sizeof province, c.province);
  // The matched street's place goes first and the postal code is asked only without one. A failed
  // lookup clears the name, so the record is left unchanged.
  if (!municipality[0] && record.PostalCode[0] &&
      !m_database.FindMunicipalityByPostalCode(record.PostalCode, municipality, province))
    municipality[0] = '\0';
  if (!municipality[0]) return;
  CopyCut(record.Province, sizeof record.Province, province);
  if (!record.City[0]) {
    CopyCut(record.City, sizeof record.City, municipality);
    return;
  }
  char accepted[31];
  CopyCut(accepted, sizeof accepted, municipality);
  // The province is written before this call because the lookup uses it. The typed city stays if
  // it is accepted as an alternate name; accepted itself is not used afterwards.
  if (!m_database.FindAlternateMunicipality(record.City, record.Province, record.PostalCode, accepted, &m_processor,
                                            nullptr))
    CopyCut(record.City, sizeof record.City, municipality);
}

void CanadianAddressVerifier::SetCityAbbreviation(CanadianAddressRecord& record) {
  enum { kShortName = 13 };
  // Names of up to 13 characters serve as their own abbreviation. A longer one without a database
  // entry is cut: "Niagara-on-the-Lake" becomes "Niagara-on-th", the + 1 being room for the
  // terminator.
  if (std::strlen(record.City) <= kShortName) {
    CopyCut(record.CityAbbreviation, sizeof record.CityAbbreviation, record.City);
    return;
  }
  char abbreviation[31];
  if (m_database.FindMunicipalityAbbreviation(record.City, record.Province, abbreviation) && abbreviation[0])
    CopyCut(record.CityAbbreviation, sizeof record.CityAbbreviation, abbreviation);
  else
    CopyCut(record.CityAbbreviation, kShortName + 1, record.City);
}

void CanadianAddressVerifier::FinishFormatting(CanadianAddressRecord& r) {
  // Capitals come first because the direction is then passed to CaseName for the address line.
  // Province, postal code, range suffix and direction are not in the list below and so stay in
  // capitals.
  for (char* text : {r.Address, r.Province, r.PostalCode, r.RangeSuffix, r.StreetDirection})
    cCanadianStreetProcessor::UpperCaseAccented(text);
  m_processor.CaseName(r.Address, sizeof r.Address, r.StreetDirection[0] ? r.StreetDirection : nullptr);
  struct Text {
    char* text;
    size_t size;
  } const cased[] = {
      {r.Suite, sizeof r.Suite},
      {r.City, sizeof r.City},
      {r.ExtraInformation, sizeof r.ExtraInformation},
      {r.CityAbbreviation, sizeof r.CityAbbreviation},
      {r.Company, sizeof r.Company},
      {r.DeliveryInstallationQualifier, sizeof r.DeliveryInstallationQualifier},
      {r.DeliveryInstallationType, sizeof r.DeliveryInstallationType},
      {r.RouteServiceName, sizeof r.RouteServiceName},
      {r.StreetName, sizeof r.StreetName},
      {r.StreetType, sizeof r.StreetType},
      {r.SuiteName, sizeof r.SuiteName},
      {r.ParsedRouteService, sizeof r.ParsedRouteService},
      {r.ParsedLockBox, sizeof r.ParsedLockBox},
      {r.ParsedDeliveryInstallation, sizeof r.ParsedDeliveryInstallation},
  };
  for (const Text& t : cased) m_processor.CaseName(t.text, t.size);
}
