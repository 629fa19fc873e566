// CanadianAddressVerifier: the check of one Canadian address held in a CanadianAddressRecord
// against the data. The street processor gives one reading of the address lines after another;
// for each reading the database's searches of kinds 1 to 8 give candidate records, which the
// scorer rates; the best candidate is applied, or the address falls back to its first street
// candidate or to its rural last line, or it ends unmatched with an error letter. The record
// then holds the corrected parts, the result flags, StatusCode and ErrorCode.
//
// A candidate that scores 0 matched nothing: it is never compared with the best by the tie
// rules. Every text written stays within its field. The processor, database and scorer are the
// caller's; one verifier is used by one thread at a time.
#pragma once

#include <cstdint>

#include "CanadianRecords.h"

class cCanadianDatabase;
class cCanadianStreetProcessor;
class CanadianCandidateScorer;

// The verify flags of one check.
enum : uint32_t {
  kVerifyRangeError = 0x1,
  kVerifyOneStreetOutOfRange = 0x2,
  kVerifyStreetWithoutRange = 0x4,
  kVerifySuiteError = 0x8,
  kVerifySuiteMissedOnce = 0x10,
  kVerifySuiteMissedAgain = 0x20,
  kVerifyRuralFallback = 0x40,
  kVerifyPostalCodeFound = 0x80,
  kVerifyStreetFound = 0x100,
  kVerifyFirstStreetAllowed = 0x200,
  kVerifyRouteNumberOnRecord = 0x400,
  kVerifyBuildingWithoutSuites = 0x800,
  kVerifyAmbiguityBits = 0xFF000,
};

struct CanadianVerifyOptions {
  int diacriticsMode;  // Auto 0, On 1, Off 2
  bool lvrReplace;
  bool suiteStandardizationOff;
  const char* cityAsGiven;
};

class CanadianAddressVerifier {
 public:
  CanadianAddressVerifier(cCanadianStreetProcessor& processor, cCanadianDatabase& database,
                          CanadianCandidateScorer& scorer)
      : m_processor(processor), m_database(database), m_scorer(scorer) {}

  // 1 valid, 3 corrected, 4 unmatched.
  int Verify(CanadianAddressRecord& record, const CanadianVerifyOptions& options);

  // The verify flags of the last check (for tests and the engine's counts).
  uint32_t GetVerifyFlags() const { return m_nVerifyFlags; }

  // The record's fields after a check ends unmatched: StatusCode 'X', ErrorCode and result flags.
  static void SetNoMatchResult(CanadianAddressRecord& record, uint32_t verifyFlags);
  // 1 when nothing but the questionable bits the result may carry is set, else 3.
  static int DecideCorrected(CanadianAddressRecord& record);

 private:
  struct Check;

  void RunReadings(CanadianAddressRecord& record, Check& check);
  // False when the reading is done.
  bool RunKind(CanadianAddressRecord& record, Check& check, int kind, uint32_t* searchFlags, int* readingCount,
               bool firstReading);
  void ScoreOne(CanadianAddressRecord& record, Check& check, const CanadianMatchRecord& candidate, int kind,
                uint32_t searchFlags, bool* scored);
  void AccentNames(CanadianMatchRecord& candidate);
  void ApplyMatch(CanadianAddressRecord& record, CanadianMatchRecord candidate, uint32_t candidateFlags,
                  const CanadianVerifyOptions& options);
  void ApplyLastLine(CanadianAddressRecord& record, const CanadianMatchRecord& candidate,
                     const CanadianVerifyOptions& options);
  void CompleteLastLine(CanadianAddressRecord& record, const Check& check);
  void SetCityAbbreviation(CanadianAddressRecord& record);
  void FinishFormatting(CanadianAddressRecord& record);

  cCanadianStreetProcessor& m_processor;
  cCanadianDatabase& m_database;
  CanadianCandidateScorer& m_scorer;
  uint32_t m_nVerifyFlags = 0;
};
