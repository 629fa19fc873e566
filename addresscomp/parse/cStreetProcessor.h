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
#include "cWordGroup.h"

namespace proclib {
class cWordList;
}

class cStreetProcessor : public proclib::cProcessor {
 public:
  enum {
    kBufferSize = 161,
    kLineLimit = 80,
    kMaxClasses = 40,
    kCacheLimit = 99,
    kMaxAlternatePhrases = 32,
  };
  // The sixteen parts, in the order of their buffers.
  enum Part {
    kRange,
    kPreDirectional,
    kStreetName,
    kSuffix,
    kPostDirectional,
    kBoxWords,
    kSecondaryWords,
    kMailboxWords,
    kExtraWords,
    kUrbanization,
    kBoxNumber,
    kRouteName,
    kUnitNumber,
    kUnitDesignator,
    kMailboxNumber,
    kMailboxDesignator,
    kPartCount
  };
  enum ResultType { kStreetReading = 0, kBoxReading = 1, kRouteBoxReading = 3, kMilitaryBoxReading = 5 };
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

  // The part capacities (the longest text each part takes).
  static int PartCapacity(Part part);

  // The Dictionary rows this processor classifies with (shared by the process).
  cDictionary* GetDictionary() const { return m_pDictionary.get(); }

 private:
  struct CachedReading;
  struct SharedTables;
  static SharedTables* s_pSharedTables;  // built by the first Initialize, never freed
  enum Group {
    gRange,
    gPreDirectional,
    gStreetName,
    gSuffix,
    gPostDirectional,
    gBoxWords,
    gBoxNumber,
    gRouteName,
    gSecondary,
    gUnitNumber,
    gUnitDesignator,
    gMailboxWords,
    gMailboxNumber,
    gMailboxDesignator,
    gExtra,
  };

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
  void MakeApplicable(int bit) { m_nApplicableOptions |= uint64_t(1) << bit; }
  bool InForce(int bit) const { return (m_nOptionsInForce >> bit) & 1; }

  // Standardised parts (cStreetProcessorParts.cpp).
  void ProcessGroups();
  void StandardizeGroup(cWordGroup& group, int form, int types, int excluded);
  bool StandardizeWord(cWordGroup& group, int n, int form, int types, int excluded);
  void NormalizeNumbers(cWordGroup& group);
  void ConvertNumberedName(cWordGroup& name, cWordGroup& suffix, uint64_t mask);
  void SplitHyphenRange(cWordGroup& range, cWordGroup& secondary);
  void MoveLeadingUnit(cWordGroup& name, cWordGroup& secondary);
  void StandardizeBoxWords(cWordGroup& boxWords);
  void StandardizeDirectionals(cWordGroup& group);
  void StandardizeStreetName(cWordGroup& name, cWordGroup& suffix);
  void AssembleBoxRoute();
  void AssembleSecondary();
  void AssembleMailbox();
  uint64_t CollectOutputOptions();
  void ApplyOptionVariants(uint64_t options);
  int FindAlternateNames(cWordGroup& name, int* positions, int* lengths, bool count);
  void NextAlternateNames(cWordGroup& name);
  void CopyPartsFromGroups();
  bool WordDiffers(cWordGroup& group, int n, int form);

  // Word clean-up and classification (cStreetProcessorWords.cpp).
  bool PrepareWords(proclib::cWordList& words);
  bool JoinGridAddress(proclib::cWordList& words);
  int PreparePuertoRicoWords(proclib::cWordList& words);
  void CleanPunctuation(char* line);
  int GetNumberKind(const char* text, int* wordCount);
  void ClassifyWords(proclib::cWordList& words, char* classes, int* counts, uint64_t* lineFlags, uint64_t* lineMask);
  bool FindPreParseReplacement(proclib::cWordList& words, int a, int* wordCount);
  int FindLeadingWordSplit(const char* word, int length);
  int FindTrailingWordSplit(const char* word, int length);
  int FindDesignatorSplit(const char* word, int length);
  bool IsSplitKey(const char* text, int length);
  bool IsDictionaryWord(const char* word, int length, uint64_t classFlags = 0);
  // Edits of the work line that keep it within its buffer; false when the edit was not made.
  bool EditSplit(proclib::cWordList& words, int n, int position);
  bool EditReplace(proclib::cWordList& words, int n, const char* text, int count);
  void EditJoin(proclib::cWordList& words, int n);
  void EditRemove(proclib::cWordList& words, int n, int count);

  cWordGroup& G(Group group) { return m_parsed[0].m_groups[group]; }

  // Try counts: read from [General] and kept, though no pass is limited by them.
  int32_t m_nPerfectTries;
  int32_t m_nNearPerfectTries;
  int32_t m_nImperfectTries;
  int32_t m_nSecondaryTries;
  uint64_t m_nAllowableOptions;
  uint64_t m_nOptionsInForce;
  uint64_t m_nApplicableOptions;
  uint64_t m_nRegionMask;
  uint64_t m_nLineMask;
  uint64_t m_nCurrentOption;
  uint8_t m_bFinished;
  uint8_t m_bReplaying;
  uint8_t m_bEmptyLine;
  int32_t m_nReplayIndex;
  uint8_t m_bCanadian;
  uint8_t m_bPuertoRico;
  uint8_t m_bUrbanizationFromLine;
  char m_szLine[kBufferSize];
  char m_szWorkLine[kBufferSize];
  char m_szState[kBufferSize];
  char m_szZip[kBufferSize];
  char m_szUrbanization[kBufferSize];
  char m_szPreviousLine[kBufferSize];
  char m_szParts[kPartCount][kBufferSize];
  char m_szPatternText[2 * kMaxClasses + 2];
  int32_t m_nResultType;
  int32_t m_nPassResult;
  int32_t m_nFirstRow;
  int32_t m_nStage;
  int32_t m_nRepeatCounter;
  int32_t m_nWorkingStage;
  int32_t m_nUrbanizationWordCount;
  // 0 the working line, 1 after the last full matching, 2 after the last full matching under
  // no option bit.
  cParsedLine m_parsed[3];
  char m_szMatchLine[kBufferSize];  // the text the working line's groups refer to until detached
  std::unique_ptr<cDictionary> m_pDictionary;
  std::unique_ptr<cDictionary> m_pAlternateNames;
  std::unique_ptr<cDictionary> m_pPreParse;
  std::unique_ptr<cPatternTable> m_pStreetPatterns;
  std::unique_ptr<cPatternTable> m_pSecondaryPatterns;
  std::unique_ptr<RegionTable> m_pRegions;
  std::unique_ptr<StringList> m_pZipList;
  int32_t m_nCachedCount;
  std::unique_ptr<CachedReading[]> m_pCache;
  int32_t m_nAlternativeCounts[kMaxAlternatePhrases];
  int32_t m_nAlternativeInUse[kMaxAlternatePhrases];
  int32_t m_nAlternatePhraseCount;
  char m_szContextText[kBufferSize];
};
