// cSuggestionEngine: the search's state machine, its passes, the time limit and the reading of the
// last line into places (see cSuggestionEngine.h).
#include "cSuggestionEngine.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include "AddressFieldsRecord.h"
#include "BuiltInCities.h"
#include "FieldText.h"
#include "StateNameRows.h"
#include "StateNames.h"
#include "SuggestionText.h"
#include "WordDistance.h"
#include "cAddressCheck.h"
#include "cAddressCoder.h"
#include "cVKZipData.h"
#include "cSuggestionStreetSearch.h"
#include "timeapi.h"

using namespace suggestiontext;

namespace {

uint32_t SystemClock() { return timeGetTime(); }

const char* const kNoSuggestion = "";

// Tokens that fail this test are skipped before they reach the word windows, so a number between
// two words does not part them: "NEW 10001 YORK" still forms the window "NEW YORK".
bool BeginsWithLetter(const char* text) {
  unsigned char c = static_cast<unsigned char>(text[0]);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The four word windows of a line's words: window n holds the last n words.
struct WordWindows {
  char text[kWordWindows][kWordWindowSize] = {};
  void Clear() { std::memset(text, 0, sizeof text); }
  void Append(const char* word) {
    for (int n = 0; n < kWordWindows; ++n) AppendToWordWindow(text[n], sizeof text[n], word, n + 1);
  }
  // Window n (1 to 4) when it holds exactly n words, else null.
  const char* Full(int n) const { return CountWords(text[n - 1]) == n ? text[n - 1] : nullptr; }
};

// The index is built and searched with this one key, so both sides fold case and cut the state
// alike: "Boston" and "ma" give "BOSTON", a tab and "MA". The cast keeps characters above 127 from
// reaching toupper as negative values.
std::string UpperKey(const std::string& city, const std::string& state) {
  std::string key = city + '\t' + state.substr(0, 2);
  for (char& c : key) c = char(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// Reads one last line into the caller's candidate list. The passes build on each other: numbers
// and cities add candidates, the state passes only strengthen those already listed, and Finish
// hides and sorts.
class PlaceReader {
 public:
  PlaceReader(cAddressCoder* coder, cSuggestionEngine::CityZipIndex& index, std::vector<PlaceCandidate>& candidates)
      : m_coder(coder), m_index(index), m_list(candidates) {}

  void ReadNumbers(const char* const* tokens, int count);
  void ReadCityNames(const char* const* tokens, int count);
  void ReadStateWords(const char* const* tokens, int count);
  void ReadStatesOfZips(const char* const* tokens, int count);
  void Finish();

 private:
  void AddCityZipCandidates(const char* state, const char* window, const char* city, int strength, int windowWords,
                            int prefixLength);
  void RaiseState(const char* state);

  // Additions go through here so that m_filled[i] keeps describing m_list[i]. That holds until
  // Finish sorts the list without the flags.
  void Add(const PlaceCandidate& c, bool filled) {
    m_list.push_back(c);
    m_filled.push_back(filled);
  }

  // The ZIPs of a city and state as the coder's city search finds them (the name ignoring case,
  // the state's first two letters), ascending, from the engine's index of the coder's ZIP table.
  const std::vector<int32_t>& CityZips(const std::string& city, const std::string& state);

  cAddressCoder* m_coder;
  cSuggestionEngine::CityZipIndex& m_index;
  std::vector<PlaceCandidate>& m_list;
  // Which candidates FillPlaceFromZip has filled: filling again gives the same place.
  std::vector<bool> m_filled;
  // Set by a state word even if no candidate lies in that state, while m_bCandidateMatched needs a
  // candidate that does. Finish acts on the first, ReadStatesOfZips on the second.
  bool m_bStateWordSeen = false;
  bool m_bCandidateMatched = false;
};

// The zeroing matters beyond the texts: a finance number of 0 means not yet known, and hidden and
// stateMatched must start at 0.
PlaceCandidate NewCandidate(const char* source) {
  PlaceCandidate c;
  std::memset(&c, 0, sizeof c);
  CopyField(c.sourceText, source);
  return c;
}

// Pairs a five-digit ZIP with a four-digit number in either order. "02139 1234" starts as
// kZipAlone (32) and becomes kZipWithPlus4 (33); "1234 02139" starts as kPlus4Alone (2) and also
// ends at 33. A pair is then closed, so a further number starts a new candidate.
void PlaceReader::ReadNumbers(const char* const* tokens, int count) {
  // An index and not a pointer, because adding to the list may move its elements; -1 means that no
  // candidate is open for pairing.
  long remembered = -1;
  for (int i = 0; i < count; ++i) {
    const char* t = tokens[i];
    if (!IsAllDigits(t)) continue;
    size_t length = std::strlen(t);
    if (length == 5) {
      if (remembered < 0 || m_list[remembered].strength != cSuggestionEngine::kPlus4Alone) {
        PlaceCandidate c = NewCandidate(t);
        CopyField(c.zipText, t);
        c.zipNumber = std::atoi(t);
        c.strength = cSuggestionEngine::kZipAlone;
        cSuggestionEngine::FillPlaceFromZip(c, m_coder);
        Add(c, true);
        remembered = long(m_list.size()) - 1;
      } else {
        // The candidate was added unfilled and its flag stays false, so the fill loop in
        // AddCityZipCandidates can still look it up by the ZIP it gets here.
        PlaceCandidate& c = m_list[remembered];
        CopyField(c.zipText, t);
        c.zipNumber = std::atoi(t);
        c.strength = cSuggestionEngine::kZipWithPlus4;
      }
    } else if (length == 4) {
      if (remembered < 0 || m_list[remembered].strength != cSuggestionEngine::kZipAlone) {
        PlaceCandidate c = NewCandidate(t);
        CopyField(c.plus4Text, t);
        c.plus4Number = std::atoi(t);
        c.strength = cSuggestionEngine::kPlus4Alone;
        Add(c, false);
        remembered = long(m_list.size()) - 1;
      } else {
        PlaceCandidate& c = m_list[remembered];
        CopyField(c.plus4Text, t);
        c.plus4Number = std::atoi(t);
        c.strength = cSuggestionEngine::kZipWithPlus4;
      }
    } else if (length == 9) {
      // Nine digits are a ZIP and ZIP+4 run together: "021391234" splits into "02139" and "1234".
      // The zeroed extra byte of each buffer ends its text.
      char zip[6] = {}, plus4[5] = {};
      std::memcpy(zip, t, 5);
      std::memcpy(plus4, t + 5, 4);
      PlaceCandidate c = NewCandidate(zip);
      CopyField(c.zipText, zip);
      c.zipNumber = std::atoi(zip);
      CopyField(c.plus4Text, plus4);
      c.plus4Number = std::atoi(plus4);
      c.strength = cSuggestionEngine::kZipWithPlus4;
      cSuggestionEngine::FillPlaceFromZip(c, m_coder);
      Add(c, true);
      // The candidate is complete, so a number that follows must not be joined to it or to an
      // earlier one.
      remembered = -1;
    }
  }
}

// After each word, the last one to four words are compared with every row of the city table. Rows
// that pass a test are added at once; among the rest only the row with the longest common prefix
// is remembered, and it is added after the table has been read.
void PlaceReader::ReadCityNames(const char* const* tokens, int count) {
  WordWindows windows;
  for (int i = 0; i < count; ++i) {
    if (!BeginsWithLetter(tokens[i])) continue;
    windows.Append(tokens[i]);
    // What each full window is, worked out once for the whole table.
    struct Window {
      const char* text = nullptr;
      size_t length = 0;
      bool skipped = false;
      char upper[kUpperCopySize] = {};
      size_t upperLength = 0;
      bool upperIsState = false;
    } view[kWordWindows + 1];
    // view[0] stays unused so that the index equals the number of words.
    for (int n = 1; n <= kWordWindows; ++n) {
      Window& w = view[n];
      w.text = windows.Full(n);
      if (!w.text) continue;
      w.length = std::strlen(w.text);
      // A two-letter window that names a state is left to ReadStateWords and is not tried as a
      // city.
      w.skipped = w.length == 2 && IsStateName(w.text) > 0;
      CopyUpperAlnumBlank(w.text, w.upper, sizeof w.upper);
      w.upperLength = std::strlen(w.upper);
      w.upperIsState = IsStateName(w.upper) > 0;
    }
    int bestLength = -1, bestRow = -1, bestWords = 0;
    const char* bestWindow = nullptr;
    for (int row = 0; row < kCityRowCount; ++row) {
      const CityRow& city = kCityRows[row];
      const char* state = CityRowState(city);
      for (int n = 1; n <= kWordWindows; ++n) {
        const Window& w = view[n];
        if (!w.text || w.skipped) continue;
        int strength = 0;
        // A name that begins otherwise than the window can only contain it (nor does it share
        // a prefix that could be the closest).
        bool sameStart = std::toupper(static_cast<unsigned char>(city.name[0])) ==
                             std::toupper(static_cast<unsigned char>(w.text[0])) ||
                         city.upperName[0] == w.upper[0];
        if (!sameStart) {
          if (w.upperLength > 5 && std::strstr(city.upperName, w.upper))
            AddCityZipCandidates(state, w.text, city.name, cSuggestionEngine::kCityPart, n, 0);
          continue;
        }
        // The first test that fits decides the strength, so the exact name must come first: it
        // alone earns kCityInTable (21), which one state confirmation lifts to 31 and so into pass
        // B.
        if (strcasecmp(city.name, w.text) == 0) {
          strength = cSuggestionEngine::kCityInTable;
        } else if (w.length > 5 && strncasecmp(city.name, w.text, w.length) == 0) {
          // The window is the beginning of a longer name, as "SPRING" is of "SPRINGFIELD"; five
          // characters or fewer would fit too many names.
          strength = cSuggestionEngine::kCityPart;
        } else if (n == 1 && std::strlen(city.name) == w.length && !std::strchr(city.name, ' ') &&
                   CommonPrefixLength(city.name, w.text) > 3) {
          // A single word as long as a one-word name and alike in more than three leading
          // characters: "BOSTEN" against "BOSTON" shares "BOST". This comes before the misspelling
          // test, so such a pair gets 13 and not 12.
          strength = cSuggestionEngine::kCityLength;
        } else if (w.upperLength >= 4 && w.upper[0] == city.upperName[0] && LengthsWithin(w.upper, city.upperName, 2) &&
                   !w.upperIsState && w.upper[1] == city.upperName[1] &&  // the near test's own first check
                   IsNearMisspelledWord(w.upper, city.upperName) == 1) {
          // The cheap checks on length and first letters run before the costly word comparison. A
          // window that is itself a state name is not taken for a misspelled city.
          strength = cSuggestionEngine::kCityPart;
        } else if (w.upperLength > 5 && std::strstr(city.upperName, w.upper)) {
          strength = cSuggestionEngine::kCityPart;
        } else {
          int length = CommonPrefixLength(city.name, w.text);
          // Strictly greater, so on a tie the earlier row stays, and within a row the shorter
          // window.
          if (length > bestLength) {
            bestLength = length;
            bestRow = row;
            bestWords = n;
            bestWindow = w.text;
          }
          continue;
        }
        AddCityZipCandidates(state, w.text, city.name, strength, n, 0);
      }
    }
    // The closest row is added even when other rows have matched this word, but only with at least
    // four characters in common. At strength 14 a single state confirmation gives 24, still below
    // pass B.
    if (bestLength > 3 && bestRow >= 0) {
      const CityRow& city = kCityRows[bestRow];
      AddCityZipCandidates(CityRowState(city), bestWindow, city.name, cSuggestionEngine::kClosestCity, bestWords,
                           bestLength);
    }
  }
}

// The returned reference points into the index or to the static empty list, and holds until the
// index is rebuilt. The caller may add candidates while walking it, since that does not touch the
// index.
const std::vector<int32_t>& PlaceReader::CityZips(const std::string& city, const std::string& state) {
  static const std::vector<int32_t> kNone;
  cVKZipData& table = m_coder->GetDatManager().Zips();
  // Packs the date into one number, so that 2009, 3 and 15 become 20090315. A change of table,
  // record count or date rebuilds the index; the initial null and -1 values force the first build.
  int32_t date = (m_coder->GetDatabaseYear() * 100 + m_coder->GetDatabaseMonth()) * 100 + m_coder->GetDatabaseDay();
  if (m_index.table != &table || m_index.records != table.GetRecordCount() || m_index.date != date) {
    m_index = cSuggestionEngine::CityZipIndex();
    m_index.table = &table;
    m_index.records = table.GetRecordCount();
    m_index.date = date;
    for (int32_t zip = 1; zip <= 99999; ++zip)
      for (const ZipResult* r = table.FindZip(zip); r; r = table.FindZipNext()) {
        std::vector<int32_t>& list = m_index.zips[UpperKey(r->city, r->state)];
        // ZIPs are visited in ascending order, so a repeat within one city and state can only be
        // the last entry; comparing with the back keeps the list free of duplicates.
        if (list.empty() || list.back() != zip) list.push_back(zip);
      }
  }
  auto found = m_index.zips.find(UpperKey(city, state));
  return found == m_index.zips.end() ? kNone : found->second;
}

// Adds one candidate for each ZIP of a table row, then fills in what is unknown and hides places
// that share a finance number. A row without ZIPs in the index adds nothing.
void PlaceReader::AddCityZipCandidates(const char* state, const char* window, const char* city, int strength,
                                       int windowWords, int prefixLength) {
  // A row already read: its ZIPs (all of them, not only the first) take the stronger reading.
  bool known = false;
  for (PlaceCandidate& c : m_list)
    if (std::strcmp(c.tableCity, city) == 0 && std::strcmp(c.tableState, state) == 0) {
      // Only the strength is raised; the source text, word count and prefix length stay those of
      // the first reading.
      if (strength > c.strength) c.strength = strength;
      known = true;
    }
  if (known) return;
  std::string searchCity(city, strnlen(city, 48)), searchState(state, strnlen(state, 30));
  for (int32_t zip : CityZips(searchCity, searchState)) {
    if (zip <= 0 || zip > 99999) continue;
    PlaceCandidate c = NewCandidate(window);
    CopyField(c.tableCity, city);
    CopyField(c.tableState, state);
    CopyField(c.city, searchCity.c_str());
    CopyField(c.state, searchState.c_str());
    std::snprintf(c.zipText, sizeof c.zipText, "%05d", int(zip));
    c.zipNumber = zip;
    c.strength = strength;
    c.windowWords = windowWords;
    c.prefixLength = prefixLength;
    Add(c, false);
  }
  // Covers the whole list, including candidates from ReadNumbers. The flag stops a ZIP whose
  // lookup leaves the finance number at 0 from being looked up again on each call.
  for (size_t i = 0; i < m_list.size(); ++i)
    if (m_list[i].financeNumber == 0 && !m_filled[i]) {
      cSuggestionEngine::FillPlaceFromZip(m_list[i], m_coder);
      m_filled[i] = true;
    }
  // Among places with the same finance number the earliest listed stays visible. Numbers are read
  // before cities, so a ZIP typed in the line wins over the same place found by city name. Unknown
  // numbers (0) are not compared.
  for (size_t i = 0; i < m_list.size(); ++i) {
    if (m_list[i].financeNumber == 0) continue;
    for (size_t k = i + 1; k < m_list.size(); ++k)
      if (!m_list[k].hidden && m_list[k].financeNumber == m_list[i].financeNumber) m_list[k].hidden = 1;
  }
}

// Each call adds 10, so a ZIP alone goes from 32 to 42 and moves from pass B to pass A. A state
// named twice in the line counts twice.
void PlaceReader::RaiseState(const char* state) {
  for (PlaceCandidate& c : m_list)
    if (strcasecmp(c.state, state) == 0) {
      c.strength += cSuggestionEngine::kStateConfirms;
      c.stateMatched = 1;
      m_bCandidateMatched = true;
    }
}

void PlaceReader::ReadStateWords(const char* const* tokens, int count) {
  WordWindows windows;
  for (int i = 0; i < count; ++i) {
    if (!BeginsWithLetter(tokens[i])) continue;
    windows.Append(tokens[i]);
    // The table ends with a row whose name is empty.
    for (int row = 0; kStateNameRows[row].name[0]; ++row) {
      const char* name = kStateNameRows[row].name;
      for (int n = 1; n <= kWordWindows; ++n) {
        const char* w = windows.Full(n);
        if (!w || strcasecmp(w, name) != 0) continue;
        m_bStateWordSeen = true;
        RaiseState(StateNameToAbbreviation(name).c_str());
      }
    }
  }
}

void PlaceReader::ReadStatesOfZips(const char* const* tokens, int count) {
  // Once a state word has confirmed a candidate, the ZIPs add no second confirmation.
  if (m_bCandidateMatched) return;
  for (int i = 0; i < count; ++i) {
    const char* t = tokens[i];
    // Only the first five characters must be digits, so a token that continues after the ZIP
    // counts here although ReadNumbers passes it over. The length test comes first to keep the
    // reading within the token.
    if (std::strlen(t) < 5 || !std::all_of(t, t + 5, [](char c) { return c >= '0' && c <= '9'; })) continue;
    PlaceCandidate scratch;
    std::memset(&scratch, 0, sizeof scratch);
    std::memcpy(scratch.zipText, t, 5);
    cSuggestionEngine::FillPlaceFromZip(scratch, m_coder);
    if (std::strlen(scratch.state) <= 1) continue;
    // A ZIP confirms the cities of the table in its state; it does not confirm itself (a ZIP or
    // ZIP+4 alone keeps its own strength).
    for (PlaceCandidate& c : m_list)
      if (strcasecmp(c.tableState, scratch.state) == 0) {
        c.strength += cSuggestionEngine::kStateConfirms;
        c.stateMatched = 1;
      }
  }
}

void PlaceReader::Finish() {
  // A state named in the line rules out the places that neither it nor a ZIP's state has
  // confirmed.
  if (m_bStateWordSeen)
    for (PlaceCandidate& c : m_list)
      if (!c.stateMatched) c.hidden = 1;
  // The stable sort keeps candidates equal in strength and city in the order they were read.
  // m_filled is not reordered with them, so it must not be used from here on.
  std::stable_sort(m_list.begin(), m_list.end(), [](const PlaceCandidate& a, const PlaceCandidate& b) {
    if (a.strength != b.strength) return a.strength > b.strength;
    return std::strcmp(a.city, b.city) < 0;
  });
  // Done after sorting, so that the strongest candidate of a ZIP is the one that stays visible.
  for (size_t i = 0; i < m_list.size(); ++i)
    for (size_t k = i + 1; k < m_list.size(); ++k)
      if (!m_list[k].hidden && std::strcmp(m_list[k].zipText, m_list[i].zipText) == 0) m_list[k].hidden = 1;
}

bool IsLastVisibleSuggestion(size_t index, const std::vector<SuggestionRecord>& results) {
  for (size_t k = index + 1; k < results.size(); ++k)
    if (!results[k].hidden) return false;
  return true;
}

}  // namespace

cSuggestionEngine::cSuggestionEngine() : m_clock(SystemClock) { std::memset(&m_data, 0, sizeof m_data); }

cSuggestionEngine::~cSuggestionEngine() { Reset(); }

// The city index survives, so later searches need not read the ZIP table again. The timer is not
// touched either; FindSuggestion renews it.
void cSuggestionEngine::Reset() {
  m_nState = kNewSearch;
  m_nCursor = 0;
  m_nChecks = 0;
  m_bTimedOut = false;
  m_candidates.clear();
  m_passA.clear();
  m_passB.clear();
  m_results.clear();
  std::memset(m_data.outcome, 0, sizeof m_data.outcome);
}

void cSuggestionEngine::SaveInput(SavedInput which, const char* text) {
  char* saved = m_data.savedInputs[which];
  // Zeroing the full width first leaves the last byte as terminator when strncpy fills the other
  // 39, and makes a null text an empty input.
  std::memset(saved, 0, kSavedInputWidth);
  if (text) std::strncpy(saved, text, kSavedInputWidth - 1);
}

const char* cSuggestionEngine::FindSuggestion(cAddressCheck* engine, cAddressCoder* coder, const char* streetLine,
                                              const char* lastLine, const char* mode, SuggestionRecord* output) {
  Reset();
  m_timer = SuggestionTimer();
  if (m_dTimeLimit > 0) {
    m_timer.limit = m_dTimeLimit;
    m_timer.startMilliseconds = m_clock();
  }
  // Both lines are copied because later FindSuggestionNext calls work from the members; a line
  // longer than the buffer is cut at 1023 characters.
  std::snprintf(m_streetLine, sizeof m_streetLine, "%s", streetLine ? streetLine : "");
  std::snprintf(m_lastLine, sizeof m_lastLine, "%s", lastLine ? lastLine : "");
  char letter = mode ? mode[0] : '\0';
  // FindSuggestionNext compares this letter by order, and 'Z' satisfies both comparisons, as do
  // 'B' and 'C'.
  m_mode[0] = letter == 'B' || letter == 'C' ? letter : 'Z';
  // Read once per search, so the status code must be in the data block before FindSuggestion is
  // called.
  m_nSearchType = m_data.statusCode[0] == 'V' ? kNamedStreets : kEveryStreet;
  return FindSuggestionNext(engine, coder, output);
}

// Resumes where the last call stopped. m_nState tells the pass, and results still held mean that
// the pass has already run. The places are read on the first call only. If the limit passes while
// a pass runs, a result it left can still be handed out by that call; the next call then returns
// the empty text.
const char* cSuggestionEngine::FindSuggestionNext(cAddressCheck* engine, cAddressCoder* coder,
                                                  SuggestionRecord* output) {
  if (!engine || !coder || !output) return kNoSuggestion;
  if (m_bTimedOut) {
    NoteTimeOut();
    return kNoSuggestion;
  }
  std::memset(output, 0, sizeof *output);
  if (m_nState == kNewSearch) {
    m_nState = kPassA;
    FindPlaceCandidates(coder, m_lastLine, m_candidates);
    m_nCursor = 0;
    if (m_candidates.empty()) m_nState = kSearchOver;
  }
  while (m_nState != kSearchOver && !m_bTimedOut) {
    if (m_nState == kPassA || m_nState == kPassB) {
      bool passA = m_nState == kPassA;
      if (!m_results.empty()) {
        // The cursor still stands on the suggestion given last time, so step past it.
        ++m_nCursor;
      } else {
        if (passA) {
          if (m_mode[0] >= 'A') RunPass(engine, coder, m_passA, kPassALow, kPassAHigh);
        } else {
          m_passA.clear();
          if (m_mode[0] >= 'B') RunPass(engine, coder, m_passB, kPassBLow, kPassBHigh);
        }
        m_nCursor = 0;
      }
      const char* answer = HandOut(output, passA ? "A " : "B ", passA ? "A." : "B.");
      if (answer[0]) {
        NoteTimeOut();
        return answer;
      }
      // Reached only when the pass had nothing to give. After a last suggestion HandOut has
      // already ended the search, which is why pass B never follows a pass A that answered.
      m_nState = passA ? kPassB : kSearchOver;
    } else {
      m_nState = kSearchOver;
    }
  }
  NoteTimeOut();
  return kNoSuggestion;
}

const char* cSuggestionEngine::HandOut(SuggestionRecord* output, const char* more, const char* last) {
  for (size_t i = m_nCursor; i < m_results.size(); ++i) {
    if (m_results[i].hidden) continue;
    *output = m_results[i];
    m_nCursor = i;
    // Looking ahead lets the caller learn from this answer that no more follow, without another
    // call. The results are dropped at once because the output holds its own record.
    if (IsLastVisibleSuggestion(i, m_results)) {
      m_results.clear();
      m_nCursor = 0;
      m_nState = kSearchOver;
      return last;
    }
    return more;
  }
  m_results.clear();
  m_nCursor = 0;
  return kNoSuggestion;
}

void cSuggestionEngine::RunPass(cAddressCheck* engine, cAddressCoder* coder, std::vector<PlaceCandidate>& pass,
                                int low, int high) {
  pass.clear();
  m_results.clear();
  if (m_bTimedOut) return;
  // The upper bound is exclusive: with 31 and 33, pass B takes strengths 31 and 32.
  for (const PlaceCandidate& c : m_candidates)
    if (!c.hidden && c.strength >= low && c.strength < high) pass.push_back(c);
  // The flag must enclose the whole street search and be cleared on the way out, so no return may
  // be put between the two assignments.
  m_data.candidateRun = 1;
  SearchStreets(engine, coder, pass, m_streetLine, m_nSearchType, m_results);
  m_data.candidateRun = 0;
}

void cSuggestionEngine::NoteTimeOut() {
  if (m_bTimedOut) m_data.outcome[kTimedOut] = 1;
}

// Once the limit has passed the clock is not read again and the answer stays true until Reset.
// Without a limit the checks are counted but no clock is read.
bool cSuggestionEngine::CheckTime() {
  ++m_nChecks;
  if (!m_bTimedOut && m_timer.limit > 0 && m_timer.IsTimeUp(m_nChecks, m_clock)) m_bTimedOut = true;
  NoteTimeOut();
  return m_bTimedOut;
}

// Checks that are not a multiple of the interval return false without reading the clock. The
// interval starts at 0, so at first each check reads it.
bool cSuggestionEngine::SuggestionTimer::IsTimeUp(uint32_t checks, Clock clock) {
  if (checkInterval > 1 && checks % checkInterval != 0) return false;
  if (!(limit > 0)) return false;
  uint32_t now = clock();
  // The unsigned difference stays right across the clock's wrap.
  double elapsed = double(uint32_t(now - startMilliseconds)) / 1000.0;
  // Sets the interval from the average time per check. With 100 checks in 0.3 seconds, one takes 3
  // ms and 0.1 / 0.003 gives 33. Later estimates from 29 to 37 leave 33 in place, so small swings
  // do not shift it. Checks slower than a tenth of a second give 0 and change nothing.
  if (checks >= 5 && elapsed > 0) {
    // Caps the estimate so that very fast checks still give a number that fits the 32-bit
    // interval.
    const double kMostInterval = 1e9;
    double calls = std::floor(std::min(kMostInterval, 0.1 / (elapsed / checks)));
    if (calls > 0 && (checkInterval == 0 || calls > checkInterval * 1.15 || calls < checkInterval * 0.87))
      checkInterval = uint32_t(calls);
  }
  return elapsed > limit;
}

void cSuggestionEngine::FindPlaceCandidates(cAddressCoder* coder, const char* lastLine,
                                            std::vector<PlaceCandidate>& candidates) {
  candidates.clear();
  if (!coder || !lastLine || !*lastLine) return;
  char copy[kTokenCopyLength + 1];
  const char* tokens[kMostTokens];
  int count = SplitTokens(lastLine, copy, tokens);
  if (count == 0) return;
  PlaceReader reader(coder, m_cityZips, candidates);
  // The order matters: typed ZIPs must be listed before cities to win among equal finance numbers,
  // and the cities must be listed before the state passes can strengthen them.
  reader.ReadNumbers(tokens, count);
  reader.ReadCityNames(tokens, count);
  reader.ReadStateWords(tokens, count);
  reader.ReadStatesOfZips(tokens, count);
  reader.Finish();
}

// The first lookup gives the finance number, and the city and state only if the city is empty. The
// last-line lookup then replaces both names when it finds a record, even those taken from the city
// table. If neither finds the ZIP, the candidate stays as it was.
void cSuggestionEngine::FillPlaceFromZip(PlaceCandidate& candidate, cAddressCoder* coder) {
  if (!coder) return;
  if (const ZipResult* found = coder->FindZip(candidate.zipText)) {
    if (!candidate.city[0]) {
      CopyField(candidate.city, found->city);
      CopyField(candidate.state, found->state);
    }
    candidate.financeNumber = found->financeNumber;
  }
  long zip = std::atol(candidate.zipText);
  // An empty or non-numeric ZIP text converts to 0 and is kept from the second lookup here.
  if (zip >= 1 && zip <= 99999)
    if (const ZipResult* last = coder->FindZipLastLine(int32_t(zip))) {
      CopyField(candidate.city, last->city);
      CopyField(candidate.state, last->state);
    }
}
