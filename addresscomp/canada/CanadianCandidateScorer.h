// CanadianCandidateScorer: the score of one candidate record of the Canadian data against the
// address as the current reading filled it (0: no match; higher is better), with the candidate
// flags that say which parts agreed, and the tie rules between candidates of equal score.
//
// Scores come from four tables of exact flag combinations (street, standard and receiver civic,
// route); a combination not in a table scores 0. The street comparison, the costliest step, is
// cached: the same six street texts and parse flags give the cached answer without comparing
// again. Scoring allocates nothing. The processor (name comparisons) and the database (street
// cross-reference) belong to the caller and outlive the scorer.
#pragma once

#include <cstdint>

#include "CanadianRecords.h"

class cCanadianDatabase;
class cCanadianStreetProcessor;

// Candidate flags.
enum : uint32_t {
  kCandidateCivicSingle = 0x1,
  kCandidateCivicSeveral = 0x2,
  kCandidateCivicExact = 0x4,
  kCandidateCivicInRange = 0x8,
  kCandidateCivicBits = 0xF,
  kCandidateNameEqual = 0x10,
  kCandidateNameClose = 0x20,
  kCandidateTypeEqual = 0x40,
  kCandidateNoType = 0x80,
  kCandidateDirectionEqual = 0x100,
  kCandidateNoDirection = 0x200,
  kCandidateSuiteAccepted = 0x400,
  kCandidateSuiteMissing = 0x800,
  kCandidateInstallationType = 0x1000,
  kCandidateBoxSingle = 0x2000,
  kCandidateBoxInRange = 0x4000,
  kCandidateInstallationName = 0x8000,
  kCandidateRouteType = 0x10000,
  kCandidateRouteNumber = 0x20000,
  kCandidateRouteNumberMissing = 0x40000,
  kCandidateRouteInstallationName = 0x80000,
  kCandidateGeneralDelivery = 0x100000,
  kCandidateBuildingName = 0x200000,
  kCandidateCrossReference = 0x400000,
  kCandidateUnscoredNameForm = 0x800000,
};

class CanadianCandidateScorer {
 public:
  enum CivicTable { kStandardCivic, kReceiverCivic };

  CanadianCandidateScorer(cCanadianStreetProcessor* processor, cCanadianDatabase* database);

  // The score; *candidateFlags receives the candidate flags (they start at 0).
  int ScoreCandidate(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate, int kind,
                     uint32_t parseFlags, uint32_t searchFlags, uint32_t* candidateFlags);
  // The ambiguity bits (0x1000 to 0x80000) of a candidate whose score equals the best's.
  static uint32_t ApplyTieRules(const CanadianMatchRecord& candidate, uint32_t candidateFlags,
                                const CanadianMatchRecord& best, uint32_t bestFlags, int kind);

  int ScoreStreet(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate, int kind,
                  uint32_t parseFlags, uint32_t searchFlags, uint32_t* flags);
  uint32_t CompareStreet(const char* name, const char* type, const char* direction, const char* candidateName,
                         const char* candidateType, const char* candidateDirection, uint32_t parseFlags);
  static uint32_t CompareStreetType(const char* type, const char* candidateType);
  static uint32_t CompareDirection(const char* direction, const char* candidateDirection);
  static int ScoreCivicAndSuite(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate,
                                CivicTable table, uint32_t* flags);
  static uint32_t TestCivicRange(const char* number, const char* suffix, const char* from, const char* fromSuffix,
                                 const char* to, const char* toSuffix, const char* sequence);
  static uint32_t TestSuiteRange(const char* suite, const char* boundA, const char* boundB);
  static int ScoreLockBox(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate, uint32_t* flags);
  static int ScoreRouteService(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate, int kind,
                               uint32_t* flags);
  static int ScoreBuildingName(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate,
                               uint32_t* flags);
  static int PostalCodeBonus(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate);

  // Lookups in the score tables (exact combinations; 0 when absent).
  static int StreetScore(uint32_t flags);
  static int CivicScore(CivicTable table, uint32_t flags);
  static int RouteScore(uint32_t flags);

  // How many street comparisons were answered from the cache, and how many were asked.
  uint64_t GetCacheHits() const { return m_nCacheHits; }
  uint64_t GetCacheQueries() const { return m_nCacheQueries; }

 private:
  struct StreetCache {
    char name[31], type[7], direction[3];
    char candidateName[31], candidateType[7], candidateDirection[3];
    uint32_t parseFlags;
    uint32_t result;
    bool valid;
  };

  int MatchStreetAddress(const CanadianAddressRecord&, const CanadianMatchRecord&, int, uint32_t, uint32_t, uint32_t*);
  int MatchRouteStreet(const CanadianAddressRecord&, const CanadianMatchRecord&, int, uint32_t, uint32_t, uint32_t*);
  int MatchLockBox(const CanadianAddressRecord&, const CanadianMatchRecord&, uint32_t*);
  int MatchRouteService(const CanadianAddressRecord&, const CanadianMatchRecord&, int, uint32_t*);
  int MatchGeneralDelivery(const CanadianAddressRecord&, const CanadianMatchRecord&, uint32_t, uint32_t*);
  int MatchBuilding(const CanadianAddressRecord&, const CanadianMatchRecord&, int, uint32_t, uint32_t, uint32_t*);
  int MatchLargeVolumeStreet(const CanadianAddressRecord&, const CanadianMatchRecord&, int, uint32_t, uint32_t,
                             uint32_t*, bool government);
  int MatchNamedLockBox(const CanadianAddressRecord&, const CanadianMatchRecord&, uint32_t*);
  int MatchGeneralDeliveryName(const CanadianAddressRecord&, const CanadianMatchRecord&);
  uint32_t StreetFlags(const char* name, const char* type, const char* direction, const CanadianMatchRecord& candidate,
                       uint32_t parseFlags);

  cCanadianStreetProcessor* m_pProcessor;
  cCanadianDatabase* m_pDatabase;
  StreetCache m_cache;
  uint64_t m_nCacheHits = 0, m_nCacheQueries = 0;
};
