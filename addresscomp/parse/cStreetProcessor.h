// cStreetProcessor: turns one US delivery-address line (123 N MAIN ST APT 4, RR 2 BOX 45,
// PSC 1234 BOX 56) into its standardised parts, one reading after another, best first.
//
// Words are classified through the Dictionary, the string of word classes is matched against
// the StreetPatterns and SecondaryPatterns rows, and the matched roles put each word into a
// word group (range, directionals, name, suffix, box and route words, units, mailbox, extra
// words); the groups are then standardised into sixteen parts. A line usually allows several
// readings: each option bit stands for one alternative reading, and NextResult walks the bits
// the line makes applicable (and "AllowableOptions" allows), the plain reading of each
// matching street pattern row first. Equal readings are handed out once; a line set again
// right after all its readings were read replays them from a cache without parsing.
//
// Tables: the rows of "duZari.cfg" (beside the built-in rows) are read by the first
// Initialize of the process, under one process-wide lock, and then serve every processor of
// the process for its whole life; a later Initialize from another data folder reuses them
// (its own configuration file only gives the [General] settings). Each processor holds light
// copies with its own cursors and used-row marks, so processors on separate threads may run
// at once; one processor is used by one thread at a time.
//
// "duZari.cfg" is only read: the profile opened for [General] never writes the file.
// Every edit of a line, group or part stays within its buffer: a replacement that would not
// fit is not made.
#pragma once

#include <cstdint>
#include <memory>

#include "cDictionary.h"
#include "cPatternTable.h"
#include "cProcessor.h"
#include "cStreetPartStandardizer.h"
#include "cStreetReading.h"
#include "cStreetWordCleaner.h"

namespace proclib {
class cWordList;
}

class cStreetProcessor : public proclib::cProcessor, public StreetPartNames, private cStreetReading {
 public:
  static const uint64_t kDefaultAllowableOptions = 0xFFFFFFFFFFEFFD6FULL;

  cStreetProcessor();
  ~cStreetProcessor() override;

  bool Initialize(const char* dataFolder);
  void Reset();
  void SetLine(const char* line);
  // The caller's inputs for the line, given after SetLine; each is cut to 160 characters.
  void SetState(const char* state);
  void SetZip(const char* zip);
  void SetUrbanization(const char* urbanization);
  bool NextResult();

  const char* GetPart(Part part) const { return m_szParts[part]; }
  const char* GetPatternText() const { return m_szPatternText; }
  int GetResultType() const { return m_nResultType; }
  uint64_t GetOptionsInForce() const { return m_nOptionsInForce; }
  uint64_t GetAllowableOptions() const { return m_nAllowableOptions; }
  int GetPerfectTries() const { return m_nPerfectTries; }
  int GetNearPerfectTries() const { return m_nNearPerfectTries; }
  int GetImperfectTries() const { return m_nImperfectTries; }
  int GetSecondaryTries() const { return m_nSecondaryTries; }
  int GetCachedCount() const { return m_nCachedCount; }
  bool IsReplaying() const { return m_bReplaying != 0; }
  // The combinations of options and alternate names parsed for the current line so far; the
  // walk ends with the readings found once kCombinationBudget of them were tried.
  int GetCombinationsTried() const { return m_nCombinationsTried; }

  // The Dictionary rows this processor classifies with (shared by the process).
  cDictionary* GetDictionary() const { return m_pDictionary.get(); }

 private:
  struct CachedReading;
  struct SharedTables;
  static SharedTables* s_pSharedTables;  // built by the first Initialize, never freed
  // Readings, option walk and pattern passes (cStreetProcessor.cpp).
  int ParseOnce();
  void AdvanceOption(int row);
  bool IsAcceptable(uint64_t options);
  bool StoreResult(uint64_t options);
  void MatchPatterns();
  bool MatchPerfect(char* classes, char* roles, uint64_t* lineFlags);
  bool MatchNearPerfect(char* classes, char* roles, uint64_t* lineFlags);
  bool MatchImperfect(char* classes, char* roles, uint64_t* lineFlags);
  bool MatchSecondaryOnly(char* classes, char* roles, uint64_t* lineFlags);
  void AssignRoles(const int* counts, const char* roles, uint64_t lineFlags);
  void FinishLine();
  void ComputeLineContext();
  bool IsAllowedOption(int bit) const;
  // Try counts: read from [General] and kept, though no pass is limited by them.
  int32_t m_nPerfectTries;
  int32_t m_nNearPerfectTries;
  int32_t m_nImperfectTries;
  int32_t m_nSecondaryTries;
  uint64_t m_nAllowableOptions;
  uint64_t m_nRegionMask;
  uint64_t m_nLineMask;
  uint64_t m_nCurrentOption;
  uint8_t m_bFinished;
  uint8_t m_bReplaying;
  uint8_t m_bEmptyLine;
  int32_t m_nReplayIndex;
  char m_szLine[kBufferSize];
  char m_szWorkLine[kBufferSize];
  char m_szUrbanization[kBufferSize];
  char m_szPreviousLine[kBufferSize];
  char m_szPatternText[2 * kMaxClasses + 2];
  int32_t m_nPassResult;
  int32_t m_nFirstRow;
  int32_t m_nWorkingStage;
  int32_t m_nCombinationsTried;
  std::unique_ptr<cDictionary> m_pDictionary;
  std::unique_ptr<cDictionary> m_pAlternateNames;
  std::unique_ptr<cDictionary> m_pPreParse;
  std::unique_ptr<cPatternTable> m_pStreetPatterns;
  std::unique_ptr<cPatternTable> m_pSecondaryPatterns;
  std::unique_ptr<RegionTable> m_pRegions;
  std::unique_ptr<StringList> m_pZipList;
  int32_t m_nCachedCount;
  std::unique_ptr<CachedReading[]> m_pCache;
  char m_szContextText[kBufferSize];
  cStreetWordCleaner m_cleaner;
  cStreetPartStandardizer m_standardizer;
};
