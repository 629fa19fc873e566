// cSuggestionEngine: the suggestion search an address engine owns. When an address fails, it
// reads the places the last line names (ZIPs, ZIP+4s, city names of the built-in table, state
// words), searches the national street records of those places for streets like the street line
// (cSuggestionStreetSearch.h), verifies each promising record through the address engine itself
// and hands the verified suggestions out one per call.
//
// Two passes: pass A over the places named strongly (strength 41 and more: a ZIP confirmed by
// its state, a city with its state and a ZIP of that state), pass B, only when pass A hands out
// nothing, over the places of strength 31 and 32 (a ZIP alone, a city with its state). Weaker
// places (a ZIP+4 alone, 33 to 40, below 31) are never searched. Status texts: "A " and "B " a
// suggestion with more to follow, "A." and "B." the last one, the empty text none (the search is
// over, was cut short by the time limit, or an argument was null).
//
// The address engine reads and writes the data block directly: the nineteen saved inputs the
// input setters fill (40 bytes each, 39 characters and a terminator), the copies of the failed
// verification's status code and suite status, the eight outcome bytes, the candidate-run flag
// (set while a pass verifies candidates) and the time limit in seconds (0: none). The first 770
// bytes (inputs and the two copies) are zeroed together after a search starts.
//
// The time limit is wall-clock time from the start of the search, read from a millisecond clock
// (timeGetTime, or the clock a test gives) as the unsigned difference, so a search across the
// clock's wrap is timed as any other. The clock is read only every n-th check, n adapted to
// about a tenth of a second of checks. The time-out is kept apart from the outcome bytes, which
// each verification of a candidate clears: once the limit passes the search stays cut short
// until the next FindSuggestion, and the timed-out outcome byte is set again before every answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "SuggestionRecord.h"

class cAddressCheck;
class cAddressCoder;

class cSuggestionEngine {
 public:
  enum SavedInput {
    kCompany, kLastName, kAddress, kAddress2, kSuite, kCity, kState, kZip, kPlus4, kUrbanization,
    kCountryCode, kLastLine, kParsedRange, kParsedPreDirection, kParsedStreetName, kParsedSuffix,
    kParsedPostDirection, kParsedSuiteName, kParsedSuiteRange, kSavedInputCount
  };
  enum { kSavedInputWidth = 40, kCodeCopyWidth = 5 };
  enum Outcome {
    kFound = 0, kNoneFound = 1, kTimedOut = 2, kRefusedFalsePositive = 3, kRefusedDpvMissing = 4,
    kRefusedCass = 5, kOutcomeSpare = 6, kRefusedByCodes = 7, kOutcomeCount = 8
  };
  enum State { kNewSearch = 0, kPassB = 1, kPassA = 2, kSearchOver = 5 };
  // The street search's two kinds: every street of the place, or (after a verified address) the
  // streets the line's words name.
  enum SearchType { kEveryStreet = 1, kNamedStreets = 4 };
  enum { kLineSize = 1024 };
  // Strengths of places.
  enum {
    kPlus4Alone = 2, kCityInTable = 21, kCityPart = 12, kCityLength = 13, kClosestCity = 14, kZipAlone = 32,
    kZipWithPlus4 = 33, kStateConfirms = 10, kPassALow = 41, kPassAHigh = 100000, kPassBLow = 31, kPassBHigh = 33
  };

#pragma pack(push, 1)
  struct DataBlock {
    char savedInputs[kSavedInputCount][kSavedInputWidth];
    char statusCode[kCodeCopyWidth];
    char suiteStatus[kCodeCopyWidth];
    uint8_t outcome[kOutcomeCount];
    uint8_t candidateRun;
  };
#pragma pack(pop)
  enum { kClearedAfterSearch = offsetof(DataBlock, outcome) };

  typedef uint32_t (*Clock)();

  // The ZIPs of each city and state ("CITY<TAB>ST", upper case) of the coder's ZIP table, read
  // once per table and engine: the coder's city search reads the whole table for every city.
  struct CityZipIndex {
    const void* table = nullptr;
    int32_t records = -1, date = -1;
    std::unordered_map<std::string, std::vector<int32_t>> zips;
  };

  cSuggestionEngine();
  ~cSuggestionEngine();
  cSuggestionEngine(const cSuggestionEngine&) = delete;
  cSuggestionEngine& operator=(const cSuggestionEngine&) = delete;

  const char* FindSuggestion(cAddressCheck* engine, cAddressCoder* coder, const char* streetLine,
                             const char* lastLine, const char* mode, SuggestionRecord* output);
  const char* FindSuggestionNext(cAddressCheck* engine, cAddressCoder* coder, SuggestionRecord* output);
  // A new search: no places, passes or results, the outcome bytes and the time-out cleared. The
  // saved inputs, the time limit and the status code stay.
  void Reset();

  // Zeroes the saved input and copies at most 39 characters of the text into it.
  void SaveInput(SavedInput which, const char* text);
  const char* GetSavedInput(SavedInput which) const { return m_data.savedInputs[which]; }

  // The places of a last line, strongest first (hidden ones included).
  void FindPlaceCandidates(cAddressCoder* coder, const char* lastLine, std::vector<PlaceCandidate>& candidates);
  static void FillPlaceFromZip(PlaceCandidate& candidate, cAddressCoder* coder);

  // The street search's clock check: counts it and answers true once the limit has passed.
  bool CheckTime();
  bool IsTimedOut() const { return m_bTimedOut; }
  // The millisecond clock of the time limit (timeGetTime unless a test gives another).
  void SetClock(Clock clock) { m_clock = clock; }
  int GetState() const { return m_nState; }

  DataBlock m_data;
  double m_dTimeLimit = 0;

 private:
  struct SuggestionTimer {
    double limit = 0;
    uint32_t startMilliseconds = 0;
    uint32_t checkInterval = 0;
    bool IsTimeUp(uint32_t checks, Clock clock);
  };

  // One pass: the visible candidates of strength [low, high) searched into the results.
  void RunPass(cAddressCheck* engine, cAddressCoder* coder, std::vector<PlaceCandidate>& pass, int low, int high);
  // The next visible result of the pass as a status text ("" when none is left).
  const char* HandOut(SuggestionRecord* output, const char* more, const char* last);
  void NoteTimeOut();

  SuggestionTimer m_timer;
  CityZipIndex m_cityZips;
  Clock m_clock;
  uint32_t m_nChecks = 0;
  int m_nState = kNewSearch;
  char m_streetLine[kLineSize] = {};
  char m_lastLine[kLineSize] = {};
  char m_mode[2] = {};
  int m_nSearchType = kEveryStreet;
  size_t m_nCursor = 0;
  bool m_bTimedOut = false;
  std::vector<PlaceCandidate> m_candidates, m_passB, m_passA;
  std::vector<SuggestionRecord> m_results;
};

static_assert(cSuggestionEngine::kClearedAfterSearch == 770, "saved inputs and the two code copies");
