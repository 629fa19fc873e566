// cStreetProcessor: set-up, the option walk, the pattern passes and the role assignment (see
// cStreetProcessor.h).
#include "cStreetProcessor.h"

#include "FieldText.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AddressConfig.h"
#include "AddressTables.h"
#include "cCriticalSection.h"
#include "cException.h"
#include "cLargeProfile.h"
#include "cWordList.h"
#include "windows.h"

using proclib::cWordList;

namespace {

// Separators of the street processor: "#&*-/." and the apostrophe are left to the word rules.
const char kStreetSeparators[] = "?!@$%^(),_=+:;<>\\\"[]{}|`~ ";
// The array size counts the closing NUL, hence 26 + 1; a character added to or dropped from the
// set stops the build here.
static_assert(sizeof kStreetSeparators == 26 + 1, "the street separator set has 26 characters");

// Unlike the other option bits, this one is laid over a combination: each combination may run a
// second time with bit 37 added (see AdvanceOption).
const uint64_t kBit37 = uint64_t(1) << 37;
// End mark of the option walk: the single bit shifted upwards stops here, so usable options lie in
// bits 0 to 35.
const uint64_t kBit36 = uint64_t(1) << 36;
// Bits whose reading runs the whole parse again: 0, 13, 20, 23, 24, 27-31, 32 and 35.
const uint64_t kReparseBits = 0xF9902001ULL | (uint64_t(0x9) << 32);
// Bits each pattern step sets afresh: 4-9, 14-17, 21, 22, 27-29.
const uint64_t kMatchClearedBits = ~uint64_t(0xFFFFFFFFULL & ~0xC79C3C0FULL);

// Compared with the first two characters of the state, so a longer text that begins with one of
// these codes matches as well.
const char* const kCanadianStates[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "ON", "PE", "PQ", "QB", "QC", "SK", "YT"};

// The capacity of each cached text (with its NUL), by part; the urbanization is not cached.
const int kCacheFieldSize[cStreetProcessor::kPartCount] = {50, 50, 76, 50, 50, 76, 31, 17, 78, 0, 50, 76, 31, 50, 17, 50};
// Two readings that agree in these eleven parts count as the same one. A difference in another
// part, such as the extra words, or in the result type does not make a new reading.
const cStreetProcessor::Part kComparedParts[] = {
    cStreetProcessor::kRange,      cStreetProcessor::kPreDirectional, cStreetProcessor::kStreetName,
    cStreetProcessor::kSuffix,     cStreetProcessor::kPostDirectional, cStreetProcessor::kBoxNumber,
    cStreetProcessor::kRouteName,  cStreetProcessor::kUnitNumber,     cStreetProcessor::kUnitDesignator,
    cStreetProcessor::kMailboxNumber, cStreetProcessor::kMailboxDesignator};

void copyCut(char* target, int size, const char* text) { CopyCut(target, size_t(size), text); }

// A function-local static is built on first use, and the language makes that first use
// thread-safe, so the lock is ready however early Initialize is called.
proclib::cCriticalSection& streetTablesLock() {
  static proclib::cCriticalSection lock;
  return lock;
}

}  // namespace

// Null until a SharedTables has been built in full; written under streetTablesLock and not
// replaced afterwards.
cStreetProcessor::SharedTables* cStreetProcessor::s_pSharedTables = nullptr;

// One finished reading, kept both to recognise repeats within a line and to replay the whole list
// when the same line comes again. The row width of 78 is the largest entry of kCacheFieldSize.
struct cStreetProcessor::CachedReading {
  char texts[kPartCount][78];
  int32_t resultType;
  uint64_t options;
};

// The process-wide tables, built by the first Initialize and never freed.
struct cStreetProcessor::SharedTables {
  cDictionary dictionary;
  cDictionary preParse;
  cDictionary alternateNames;
  cPatternTable streetPatterns;
  cPatternTable secondaryPatterns;
  RegionTable regions;

  // The path is null when Initialize could not form one. If a table throws here, the pointer to
  // the shared tables stays null and a later Initialize starts over.
  explicit SharedTables(const char* path)
      : dictionary(kDictionaryRows, path, "Dictionary", true, false),
        preParse(kPreParseRows, path, "PreParse", false, false),
        alternateNames(kAlternateNameRows, path, "AlternateNames", false, false) {
    streetPatterns.Load(kStreetPatternRows, path, "StreetPatterns", kSuffixKeywordRowsA, kSuffixKeywordRowsB);
    secondaryPatterns.Load(kSecondaryPatternRows, path, "SecondaryPatterns", nullptr, nullptr);
    regions.Load(kRegionRows, path, "Regions");
  }
};


// Lengths here are without the NUL, so a buffer or a copy needs PartCapacity + 1. The table is
// indexed by Part and must keep the order of that enumeration.
int StreetPartNames::PartCapacity(Part part) {
  static const int kCapacity[kPartCount] = {49, 49, 75, 49, 49, 75, 75, 75, 75, kBufferSize - 1, 49, 75, 30, 49, 16, 49};
  return kCapacity[part];
}

// All parsed lines are tied to m_szMatchLine, because their word entries hold offsets into that
// buffer and not text of their own.
cStreetReading::cStreetReading()
    : m_nOptionsInForce(0), m_nApplicableOptions(0), m_bCanadian(0), m_bPuertoRico(0), m_bUrbanizationFromLine(0),
      m_nResultType(0), m_nStage(0), m_nRepeatCounter(0), m_szState(), m_szZip(), m_szParts(), m_szMatchLine() {
  for (cParsedLine& parsed : m_parsed) {
    parsed.Clear();
    parsed.Reset(m_szMatchLine);
  }
}

cStreetProcessor::cStreetProcessor()
    : m_nPerfectTries(6), m_nNearPerfectTries(5), m_nImperfectTries(4), m_nSecondaryTries(1),
      m_nAllowableOptions(kDefaultAllowableOptions), m_nRegionMask(0), m_nLineMask(0), m_nCurrentOption(0),
      m_bFinished(0), m_bReplaying(0), m_bEmptyLine(0), m_nReplayIndex(0), m_szLine(), m_szWorkLine(),
      m_szUrbanization(), m_szPreviousLine(), m_szPatternText(), m_nPassResult(0), m_nFirstRow(0),
      m_nWorkingStage(0), m_nCombinationsTried(0), m_nCachedCount(0), m_szContextText(), m_cleaner(*this), m_standardizer(*this, m_cleaner) {
  m_pszSeparators = kStreetSeparators;
}

// Defined here and not in the class, because the unique_ptr to CachedReading can delete its array
// only where that struct is complete.
cStreetProcessor::~cStreetProcessor() = default;

// Builds the shared tables once per process, then gives this processor its own copies, reads the
// settings and clears the line state. Until it has run, NextResult returns false, since there is
// no cache.
bool cStreetProcessor::Initialize(const char* dataFolder) {
  char path[kAddressConfigPathSize];
  bool hasPath = FormAddressConfigPath(dataFolder, "duZari.cfg", path);

  proclib::cCriticalSection& lock = streetTablesLock();
  lock.Enter();
  // The lock has no guard object here, so the handler must release it before passing the exception
  // on; otherwise the next Initialize on another thread would wait for ever.
  try {
    if (!s_pSharedTables) s_pSharedTables = new SharedTables(hasPath ? path : nullptr);
  } catch (...) {
    lock.Leave();
    throw;
  }
  lock.Leave();

  // Each processor works on its own copies, because lookups leave state behind: GetColumn reads
  // the entry of the last HasWord, and a pattern table carries a cursor, a context and its used
  // rows. Sharing them would let two processors disturb each other.
  m_pDictionary = std::make_unique<cDictionary>(s_pSharedTables->dictionary);
  m_pPreParse = std::make_unique<cDictionary>(s_pSharedTables->preParse);
  m_pAlternateNames = std::make_unique<cDictionary>(s_pSharedTables->alternateNames);
  m_pStreetPatterns = std::make_unique<cPatternTable>();
  m_pStreetPatterns->CopyForInstance(s_pSharedTables->streetPatterns);
  m_pSecondaryPatterns = std::make_unique<cPatternTable>();
  m_pSecondaryPatterns->CopyForInstance(s_pSharedTables->secondaryPatterns);
  m_pRegions = std::make_unique<RegionTable>(s_pSharedTables->regions);
  m_pZipList = std::make_unique<StringList>(kDirectionalZipRows);
  // The cleaner and the standardiser receive plain pointers to dictionaries owned here. A repeated
  // Initialize replaces those dictionaries, so both must be bound again each time.
  m_cleaner.Bind(m_pDictionary.get(), m_pPreParse.get());
  m_standardizer.Bind(m_pDictionary.get(), m_pAlternateNames.get());

  // Set again although the constructor did so, so that a repeated Initialize without a settings
  // file does not keep the values of the earlier one. They also serve as the defaults in the
  // GetInt calls below.
  m_nPerfectTries = 6;
  m_nNearPerfectTries = 5;
  m_nImperfectTries = 4;
  m_nSecondaryTries = 1;
  m_nAllowableOptions = kDefaultAllowableOptions;
  if (hasPath && _access(path, 0) == 0) {
    try {
      // Only read: the profile writes its file back only after a setter, and none is called.
      proclib::cLargeProfile profile(path);
      profile.SelectSection("General");
      m_nPerfectTries = profile.GetInt("PerfectTries", m_nPerfectTries);
      m_nNearPerfectTries = profile.GetInt("NearPerfectTries", m_nNearPerfectTries);
      m_nImperfectTries = profile.GetInt("ImperfectTries", m_nImperfectTries);
      m_nSecondaryTries = profile.GetInt("SecondaryTries", m_nSecondaryTries);
      // The list is read into a local, so the member changes only when GetList reports success.
      uint64_t allowable = m_nAllowableOptions;
      if (profile.GetList("AllowableOptions", "Y", &allowable)) m_nAllowableOptions = allowable;
    } catch (const proclib::cException&) {
      // An exception may come after some settings were already read; putting all five back avoids
      // a mix of file values and defaults.
      m_nPerfectTries = 6;
      m_nNearPerfectTries = 5;
      m_nImperfectTries = 4;
      m_nSecondaryTries = 1;
      m_nAllowableOptions = kDefaultAllowableOptions;
    }
  }

  m_pCache = std::make_unique<CachedReading[]>(kCacheLimit + 1);
  m_nCachedCount = 0;
  m_bPuertoRico = 0;
  m_nResultType = 0;
  m_szPreviousLine[0] = '\0';
  Reset();
  return true;
}

// Clears what belongs to one line, including state, ZIP and urbanization, so these must be set
// after it. The previous line, its cached readings and the Puerto Rico flag survive, because
// SetLine needs them to decide on a replay. It also clears m_bFinished, which SetLine does not, so
// it has to come before each new line.
void cStreetProcessor::Reset() {
  m_szUrbanization[0] = m_szZip[0] = m_szState[0] = '\0';
  m_szLine[0] = m_szWorkLine[0] = '\0';
  for (char* part : m_szParts) part[0] = '\0';
  m_szPatternText[0] = '\0';
  m_bFinished = 0;
  m_bUrbanizationFromLine = 0;
  m_nStage = m_nRepeatCounter = m_nFirstRow = m_nResultType = 0;
  m_nCurrentOption = m_nApplicableOptions = m_nLineMask = 0;
  m_nCombinationsTried = 0;
  // The patterns do not exist before Initialize. Rows used up by the last line must be freed here,
  // or the next line could not match them.
  if (m_pStreetPatterns) m_pStreetPatterns->ClearUsedRows();
}

// Decides between parsing and replaying. A replay needs the same text as the last finished line, a
// last line that was not Puerto Rican, and a cache that did not fill up, since a full cache may
// lack later readings. The stored line is upper-cased but the argument is compared as given, so a
// line with small letters is parsed anew.
void cStreetProcessor::SetLine(const char* line) {
  if (!line) line = "";
  m_bReplaying = 0;
  m_bEmptyLine = *line == '\0';
  if (!m_bEmptyLine) {
    if (!m_bPuertoRico && std::strcmp(line, m_szPreviousLine) == 0 && m_nCachedCount < kCacheLimit) {
      m_bReplaying = 1;
      m_nReplayIndex = 0;
    } else {
      // The previous line stays empty until FinishLine stores the new one, so a line whose
      // readings were not all fetched is not replayed from a partial cache.
      m_szPreviousLine[0] = '\0';
      m_nCachedCount = 0;
    }
  }
  CopyCut(m_szLine, kLineLimit + 1, line);
  // Only a to z change case, whatever locale the host program set.
  for (char* c = m_szLine; *c; ++c)
    if (*c >= 'a' && *c <= 'z') *c = char(*c - 'a' + 'A');
}

void cStreetProcessor::SetState(const char* state) { copyCut(m_szState, kBufferSize, state ? state : ""); }
void cStreetProcessor::SetZip(const char* zip) { copyCut(m_szZip, kBufferSize, zip ? zip : ""); }
void cStreetProcessor::SetUrbanization(const char* urbanization) {
  copyCut(m_szUrbanization, kBufferSize, urbanization ? urbanization : "");
}

// An option counts only if the current line offers it and the settings permit it. The 64-bit one
// in the shift is needed for bits above 31.
bool cStreetProcessor::IsAllowedOption(int bit) const {
  uint64_t mask = uint64_t(1) << bit;
  return (m_nApplicableOptions & m_nAllowableOptions & mask) != 0;
}

// Ends a line whose readings are used up. Storing the line here is what lets SetLine replay the
// cache when the same text comes next.
void cStreetProcessor::FinishLine() {
  for (char* part : m_szParts) part[0] = '\0';
  m_szPatternText[0] = '\0';
  CopyCut(m_szPreviousLine, sizeof m_szPreviousLine, m_szLine);
  m_bFinished = 1;
}

// Derives the facts that hold for the whole line from state and ZIP, so both must be set before
// the first NextResult.
void cStreetProcessor::ComputeLineContext() {
  m_bCanadian = 0;
  for (const char* province : kCanadianStates)
    if (std::strncmp(m_szState, province, 2) == 0) m_bCanadian = 1;
  // The character functions need values from 0 to 255; a plain char above 127 could be negative.
  // The three tests run in order, so a short ZIP stops at its NUL.
  const unsigned char* zip = reinterpret_cast<const unsigned char*>(m_szZip);
  if (std::isalpha(zip[0]) && std::isdigit(zip[1]) && std::isalpha(zip[2])) m_bCanadian = 1;
  // Reads the leading digits as a number: "00725-1234" gives 725, which lies in 600 to 799 and
  // marks Puerto Rico. An empty ZIP gives 0 and matches neither range; 800 to 852 lie between
  // them.
  int zipValue = std::atoi(m_szZip);
  m_bPuertoRico = std::strcmp(m_szState, "PR") == 0 || (zipValue >= 600 && zipValue <= 799) ||
                  (zipValue >= 853 && zipValue <= 999);
  m_nRegionMask = m_szZip[0] ? m_pRegions->GetRegionFlags(m_szZip) : 0;
}

// Each call delivers the next distinct, acceptable reading in the parts, or false when there are
// no more. It runs option combinations until one passes both IsAcceptable and StoreResult. One
// round of the walk belongs to one street pattern row; the next round starts again at option 0
// with that row marked as used.
bool cStreetProcessor::NextResult() {
  if (m_bFinished || !m_pCache) return false;
  if (m_bReplaying) {
    if (m_nReplayIndex < m_nCachedCount) {
      const CachedReading& reading = m_pCache[size_t(m_nReplayIndex++)];
      for (int part = 0; part < kPartCount; ++part)
        if (part != kUrbanization) copyCut(m_szParts[part], PartCapacity(Part(part)) + 1, reading.texts[part]);
      m_nResultType = reading.resultType;
      m_nOptionsInForce = reading.options;
      return true;
    }
    // The replay is over, but the index stays at the end, so further calls come back here and
    // return false again.
    for (char* part : m_szParts) part[0] = '\0';
    m_szPatternText[0] = '\0';
    return false;
  }
  if (m_bEmptyLine) {
    m_bFinished = 1;
    return false;
  }
  for (;;) {
    if (m_nStage == 4) {
      FinishLine();
      return false;
    }
    // AdvanceOption moves m_nCurrentOption on before the reading is judged, so the combination
    // that produced it is kept here for the acceptance test and the cache.
    m_nOptionsInForce = m_nCurrentOption;
    if (m_nCurrentOption == 0 && m_nCachedCount == 0) ComputeLineContext();
    // ClassifyWords is handed a pointer to the line mask, so each pass starts again from the ZIP's
    // own flags.
    m_nLineMask = m_nRegionMask;
    if (m_nCurrentOption == 0) m_nFirstRow = 0;
    // Rejected and repeated combinations count too, so a line with many options but few usable
    // readings still ends.
    if (m_nCombinationsTried >= kCombinationBudget) {
      FinishLine();
      return false;
    }
    ++m_nCombinationsTried;
    int row = ParseOnce();
    AdvanceOption(row);
    // The walk is back at option 0 and the round matched no street row, so another round would
    // find nothing new. The parts made by this last pass are cleared and not delivered.
    if (m_nCurrentOption == 0 && m_nFirstRow == 0) {
      FinishLine();
      return false;
    }
    if (IsAcceptable(m_nOptionsInForce)) {
#ifndef NDEBUG
      for (int part = 0; part < kPartCount; ++part)
        assert(int(std::strlen(m_szParts[part])) <= PartCapacity(Part(part)));
#endif
      if (StoreResult(m_nOptionsInForce)) return true;
      // The counter must be zero here, because AdvanceOption returns at once while it is not. With
      // bit 37 set, the call then drops that bit and moves on to the next option.
      if (m_nCurrentOption & kBit37) {
        // The combinations that would follow a repeated reading repeat too.
        m_nRepeatCounter = 0;
        AdvanceOption(0);
        if (m_nCurrentOption == 0 && m_nFirstRow == 0) {
          FinishLine();
          return false;
        }
      }
    }
  }
}

// Picks the next combination. If the line offers bits 3 and 37 and both are allowed, the order is:
// none, 37, 3, 3 with 37, then back to none. A repeat counter other than zero holds the walk, so
// the same combination runs again.
void cStreetProcessor::AdvanceOption(int row) {
  // Keeps the first row matched in this round. Rows count from 1 here, so 0 can mean no match; -1,
  // a line that was empty after cleaning, is left out because it would look like a row.
  if (m_nFirstRow == 0 && row != -1) m_nFirstRow = row;
  if (m_nRepeatCounter != 0) return;
  if (!(m_nCurrentOption & kBit37) && (m_nApplicableOptions & m_nAllowableOptions & kBit37)) {
    m_nCurrentOption |= kBit37;
    return;
  }
  m_nCurrentOption &= ~kBit37;
  m_nCurrentOption = m_nCurrentOption == 0 ? 1 : m_nCurrentOption << 1;
  while (m_nCurrentOption != kBit36 && !(m_nCurrentOption & m_nApplicableOptions & m_nAllowableOptions))
    m_nCurrentOption <<= 1;
  if (m_nCurrentOption == kBit36) {
    // With this row out of the way, the next round from option 0 has to match another one.
    // SetRowUsed counts from 0, hence the minus one.
    if (m_nFirstRow > 0) m_pStreetPatterns->SetRowUsed(m_nFirstRow - 1, true);
    m_nCurrentOption = 0;
  }
}

// Runs one combination and returns the street row matched, counted from 1, 0 for none, or -1 when
// cleaning left nothing. Combinations that do not affect matching reuse saved groups: m_parsed[2]
// holds those of the option-0 pass, m_parsed[1] those the current option started from. The row of
// the last match then stays in m_nPassResult.
int cStreetProcessor::ParseOnce() {
  CopyCut(m_szWorkLine, sizeof m_szWorkLine, m_szLine);
  for (char* part : m_szParts) part[0] = '\0';
  copyCut(m_szParts[kUrbanization], kBufferSize, m_szUrbanization);

  bool reparse = m_nOptionsInForce == 0 || (m_nOptionsInForce & kReparseBits) != 0;
  // Tested before the reparse case, so bit 37 on top of a reparse option starts from the groups
  // that option has just produced and does not match again.
  if (m_nOptionsInForce & kBit37) {
    m_parsed[0].CopyGroups(m_parsed[1]);
  } else if (!reparse) {
    m_parsed[0].CopyGroups(m_parsed[2]);
    // Keeps the starting groups of this option, so that the same option with bit 37 can begin from
    // them.
    m_parsed[1].CopyGroups(m_parsed[2]);
  } else {
    Normalize(m_szWorkLine);
    {
      // The inner block ends the word list before CleanPunctuation changes the buffer the list was
      // built on.
      cWordList words(m_szWorkLine);
      if (!m_cleaner.PrepareWords(words)) {
        // A care-of line: every word is an extra word, and no pattern is tried.
        m_parsed[0].Reset(m_szMatchLine);
        G(gExtra).AppendText(m_szWorkLine);
        copyCut(m_szParts[kExtraWords], PartCapacity(kExtraWords) + 1, m_szWorkLine);
        m_szPatternText[0] = '\0';
        m_nPassResult = 0;
        return 0;
      }
      m_bUrbanizationFromLine = 0;
      if (m_bPuertoRico) m_nRepeatCounter = m_cleaner.PreparePuertoRicoWords(words);
    }
    m_cleaner.CleanPunctuation(m_szWorkLine);
    if (!m_szWorkLine[0]) {
      m_parsed[0].Reset(m_szMatchLine);
      m_nPassResult = 0;
      return -1;
    }
    MatchPatterns();
    // Saved before ProcessGroups below, which works on m_parsed[0]; later combinations need the
    // groups as the roles filled them.
    if (m_nOptionsInForce == 0) m_parsed[2].CopyGroups(m_parsed[0]);
    m_parsed[1].CopyGroups(m_parsed[0]);

    // For a Puerto Rican line of more than two words without an urbanization, option 23 is offered
    // unless the last two words speak against it: a last word with a digit after a word the
    // dictionary knows, or a word of one of the excluded types.
    if (m_bPuertoRico && !m_szParts[kUrbanization][0]) {
      char copy[kBufferSize];
      CopyCut(copy, sizeof copy, m_szWorkLine);
      cWordList words(copy);
      int count = words.GetCount();
      if (count > 2) {
        const char* last = words.GetWordText(count);
        int lastLength = words.GetWordLength(count);
        const char* before = words.GetWordText(count - 1);
        int beforeLength = words.GetWordLength(count - 1);
        bool lastHasDigit = false;
        for (int i = 0; i < lastLength; ++i) lastHasDigit |= last[i] >= '0' && last[i] <= '9';
        bool blocked = (lastHasDigit && m_pDictionary->HasWord(before, beforeLength)) ||
                       m_pDictionary->HasWord(last, lastLength, 0x2 | 0x20 | 0x40 | 0x80) ||
                       m_pDictionary->HasWord(before, beforeLength, 0x80);
        if (!blocked) MakeApplicable(23);
      }
    }
  }
  m_standardizer.ProcessGroups();
  return m_nPassResult;
}

// Classifies the words, tries the four matching stages from strict to loose, and fills the groups
// from the roles found. The classes and roles strings run in parallel: in classes "*" marks a
// class already taken, in roles one that has no role yet.
void cStreetProcessor::MatchPatterns() {
  m_nWorkingStage = m_nStage;
  // The word offsets refer to m_szMatchLine, so the copy must be made before the words are listed,
  // and the buffer must stay unchanged while the groups are in use.
  CopyCut(m_szMatchLine, sizeof m_szMatchLine, m_szWorkLine);
  cWordList words(m_szMatchLine);
  m_parsed[0].Reset(m_szMatchLine);
  m_nApplicableOptions &= kMatchClearedBits;

  char classes[kMaxClasses + 1] = "";
  int counts[kMaxClasses] = {};
  uint64_t lineFlags = 0;
  m_cleaner.ClassifyWords(words, classes, counts, &lineFlags, &m_nLineMask);
  lineFlags |= m_bCanadian ? 0x80000000ULL : 0x40000000ULL;

  // The keyword lists are asked about the short form of the line's first suffix, for its ZIP.
  m_szContextText[0] = '\0';
  const char* firstSuffix = std::strchr(classes, 'S');
  if (firstSuffix) {
    int word = 1;
    // Each class covers counts[i] words. With counts 1 and 2 before the suffix class, word becomes
    // 1 + 1 + 2 = 4, and its entry is m_words[3].
    for (const char* c = classes; c < firstSuffix; ++c) word += counts[c - classes];
    assert(word >= 1 && word <= cParsedLine::kMaxWords);
    WordEntry& entry = m_parsed[0].m_words[word - 1];
    if (m_pDictionary->HasWord(m_szMatchLine + entry.offset, entry.length)) {
      char column[cDictionary::kEntrySize];
      m_pDictionary->GetColumn(3, column);
      copyCut(m_szContextText, kBufferSize, column);
    }
  }
  // Set even when the text is empty; otherwise the suffix of an earlier pass would still decide
  // the keyword lists.
  m_pStreetPatterns->SetContext(m_szContextText, int(std::strlen(m_szContextText)), m_szZip);

  int classCount = int(std::strlen(classes));
  char roles[kMaxClasses + 1];
  std::memset(roles, '*', size_t(classCount));
  roles[classCount] = '\0';
  copyCut(m_szPatternText, sizeof m_szPatternText, classes);
  for (int i = 0; i < classCount; ++i) {
    // A suffix class of one word sets bit 24, a longer one bit 22; both can be set when the line
    // has several suffix classes. Rows are matched against these flags, so they must be complete
    // before the first stage.
    if (classes[i] == 'S') lineFlags |= counts[i] == 1 ? 0x1000000ULL : 0x400000ULL;
    if (classes[i] == 'D' && counts[i] == 1) lineFlags |= 0x10000000ULL;
  }

  m_nPassResult = 0;
  bool matched = false;
  if (std::strchr(roles, '*')) {
    for (; m_nWorkingStage < 4 && !matched; ++m_nWorkingStage) {
      switch (m_nWorkingStage) {
        case 0: matched = MatchPerfect(classes, roles, &lineFlags); break;
        case 1: matched = MatchNearPerfect(classes, roles, &lineFlags); break;
        case 2: matched = MatchImperfect(classes, roles, &lineFlags); break;
        case 3: matched = MatchSecondaryOnly(classes, roles, &lineFlags); break;
      }
      // Leaves before the loop's increment, so m_nWorkingStage names the stage that matched; 4
      // means that none did.
      if (matched) break;
    }
    if (!matched) {
      m_nWorkingStage = 4;
      m_nPassResult = 0;
    }
  }
  if (m_nWorkingStage != 4) {
    size_t length = std::strlen(m_szPatternText);
    char* end = m_szPatternText + length;
    size_t room = sizeof m_szPatternText - length;
    if (room > 1) {
      end[0] = ' ';
      CopyCut(end + 1, room - 1, roles);
    } else if (room == 1) {
      end[0] = '\0';
    }
  }
  // Takes the counts and the roles, not the classes, because the matched classes have been
  // overwritten with "*". Classes without a role go to the extra words.
  AssignRoles(counts, roles, lineFlags);
  // The options depend on what the groups contain, so this must follow AssignRoles.
  m_nApplicableOptions |= m_standardizer.CollectOutputOptions();
}

namespace {

// Counts the classes a row has yet to cover; the length of the string does not change when classes
// are taken.
int untakenCount(const char* classes) {
  int count = 0;
  for (const char* c = classes; *c; ++c)
    if (*c != '*') ++count;
  return count;
}

// Consumes a matched row: its classes become "*" and its roles are written in their place.
void applyRow(char* classes, char* roles, int position, const char* rowRoles) {
  // With position 1 and row roles "NS", classes "ABCD" become "A**D" and roles "****" become
  // "*NS*". Stopping at the end of classes keeps the terminators in place.
  for (int i = 0; rowRoles[i] && classes[position + i]; ++i) {
    classes[position + i] = '*';
    roles[position + i] = rowRoles[i];
  }
}

// Name words that a written-out directional before them belongs to (WEST END, NORTH SHORE).
bool IsNameAfterDirectional(const char* word, int length) {
  static const char* const kWords[] = {"END", "SHORE", "SIDE"};
  for (const char* name : kWords)
    if (int(std::strlen(name)) == length && std::memcmp(name, word, size_t(length)) == 0) return true;
  return false;
}

// Tells whether the classes left over are ones that a loose match may leave to the extra words.
bool onlyLeftovers(const char* classes) {
  for (const char* c = classes; *c; ++c)
    if (!std::strchr("*12?L", *c)) return false;
  return true;
}

}  // namespace

// Strictest stage: a single street row must cover the whole line.
bool cStreetProcessor::MatchPerfect(char* classes, char* roles, uint64_t* lineFlags) {
  char rowRoles[10];
  int position = 0;
  uint64_t flags = 0, mask = 0;
  // A search goes on from the cursor, so it is set to the top first; after a hit the cursor gives
  // the row counted from 1.
  m_pStreetPatterns->SetCursor(0);
  if (!m_pStreetPatterns->FindWholeInRegion(classes, rowRoles, &position, &flags, &mask, *lineFlags, m_nLineMask,
                                            int(std::strlen(classes))))
    return false;
  m_nPassResult = m_pStreetPatterns->GetCursor();
  applyRow(classes, roles, position, rowRoles);
  *lineFlags |= flags;
  return true;
}

// Looks for a street row whose remaining classes are all covered by one further row. Both strings
// must have room for kMaxClasses + 1 characters, because the whole buffers are copied.
bool cStreetProcessor::MatchNearPerfect(char* classes, char* roles, uint64_t* lineFlags) {
  int n = untakenCount(classes);
  char rowRoles[10], secondRoles[10];
  int position = 0, secondPosition = 0;
  uint64_t flags = 0, mask = 0, secondFlags = 0, secondMask = 0;
  m_pStreetPatterns->SetCursor(0);
  while (m_pStreetPatterns->FindFromPositionInRegion(classes, rowRoles, &position, &flags, &mask, *lineFlags,
                                                     m_nLineMask, n - 4)) {
    int row = m_pStreetPatterns->GetCursor();
    // Works on copies, so a street row that cannot be completed leaves the caller's strings as
    // they were for the next row.
    char trialClasses[kMaxClasses + 1], trialRoles[kMaxClasses + 1];
    std::memcpy(trialClasses, classes, sizeof trialClasses);
    std::memcpy(trialRoles, roles, sizeof trialRoles);
    applyRow(trialClasses, trialRoles, position, rowRoles);
    int remaining = untakenCount(trialClasses);
    m_pSecondaryPatterns->SetCursor(0);
    bool completed = m_pSecondaryPatterns->FindWholeInRegion(trialClasses, secondRoles, &secondPosition, &secondFlags,
                                                             &secondMask, 0, 0, remaining);
    // A row with this flag may also be completed by a second street row. That search moves the
    // cursor of the table the outer loop is walking, so the cursor is put back to the row
    // afterwards; otherwise the loop would go on from the wrong place.
    if (!completed && (flags & 0x80000)) {
      m_pStreetPatterns->SetCursor(0);
      completed = m_pStreetPatterns->FindWholeInRegion(trialClasses, secondRoles, &secondPosition, &secondFlags,
                                                       &secondMask, 0, 0, remaining);
      m_pStreetPatterns->SetCursor(row);
    }
    if (completed) {
      applyRow(trialClasses, trialRoles, secondPosition, secondRoles);
      std::memcpy(classes, trialClasses, sizeof trialClasses);
      std::memcpy(roles, trialRoles, sizeof trialRoles);
      *lineFlags |= flags | secondFlags;
      m_nPassResult = row;
      return true;
    }
  }
  return false;
}

// Accepts a street row anywhere in the line and then applies as many secondary rows as fit. Unlike
// the stage before, it tolerates leftovers if onlyLeftovers approves them.
bool cStreetProcessor::MatchImperfect(char* classes, char* roles, uint64_t* lineFlags) {
  char rowRoles[10], secondRoles[10];
  int position = 0, secondPosition = 0;
  uint64_t flags = 0, mask = 0, secondFlags = 0, secondMask = 0;
  m_pStreetPatterns->SetCursor(0);
  while (m_pStreetPatterns->FindContainedInRegion(classes, rowRoles, &position, &flags, &mask, *lineFlags,
                                                  m_nLineMask)) {
    int row = m_pStreetPatterns->GetCursor();
    char trialClasses[kMaxClasses + 1], trialRoles[kMaxClasses + 1];
    std::memcpy(trialClasses, classes, sizeof trialClasses);
    std::memcpy(trialRoles, roles, sizeof trialRoles);
    applyRow(trialClasses, trialRoles, position, rowRoles);
    // Flags are gathered apart and reach the caller only when the row is accepted, so rejected
    // trials leave no trace.
    uint64_t added = flags;
    m_pSecondaryPatterns->SetCursor(0);
    while (m_pSecondaryPatterns->FindContainedInRegion(trialClasses, secondRoles, &secondPosition, &secondFlags,
                                                       &secondMask, 0, 0)) {
      applyRow(trialClasses, trialRoles, secondPosition, secondRoles);
      added |= secondFlags;
    }
    if (onlyLeftovers(trialClasses)) {
      std::memcpy(classes, trialClasses, sizeof trialClasses);
      std::memcpy(roles, trialRoles, sizeof trialRoles);
      *lineFlags |= added;
      m_nPassResult = row;
      return true;
    }
  }
  return false;
}

// Last stage, for lines without a usable street row. It changes the caller's strings directly,
// because each hit is kept and nothing has to be undone.
bool cStreetProcessor::MatchSecondaryOnly(char* classes, char* roles, uint64_t* lineFlags) {
  char rowRoles[10];
  int position = 0;
  uint64_t flags = 0, mask = 0;
  bool applied = false;
  m_pSecondaryPatterns->SetCursor(0);
  while (m_pSecondaryPatterns->FindContainedInRegion(classes, rowRoles, &position, &flags, &mask, 0, 0)) {
    applyRow(classes, roles, position, rowRoles);
    *lineFlags |= flags;
    applied = true;
  }
  // There is no street row to report or to mark as used, so the result stays 0 even when secondary
  // rows were applied.
  m_nPassResult = 0;
  return applied;
}

// Hands each word to the group of its class's role, then repairs readings that were left without a
// street name. The repairs run in order, and most of them test whether the name is still empty, so
// moving one changes what the later ones see.
void cStreetProcessor::AssignRoles(const int* counts, const char* roles, uint64_t lineFlags) {
  cWordGroup& pre = G(gPreDirectional);
  cWordGroup& name = G(gStreetName);
  cWordGroup& suffix = G(gSuffix);
  cWordGroup& post = G(gPostDirectional);
  int word = 0;  // 0-based line word
  for (int c = 0; roles[c]; ++c) {
    char role = roles[c];
    bool suffixSeenInClass = false;
    // The word index runs on across the classes, as counts tells how many words each one covers.
    // The table limit guards the array access.
    for (int k = 0; k < counts[c] && word < cParsedLine::kMaxWords; ++k, ++word) {
      auto to = [&](Group group) { G(group).AddLineWord(word); };
      const char* text = m_szMatchLine + m_parsed[0].m_words[word].offset;
      switch (role) {
        case '#': to(gRange); break;
        case 'B': to(gBoxWords); break;
        case 'C': to(gSecondary); break;
        case 'P': to(gMailboxWords); break;
        case 'N': to(gStreetName); break;
        // The word is passed over and joins no group, not even the extra words.
        case 'X': break;
        case 'E': {
          // The first directional becomes the pre-directional. A second one joins it when the pair
          // is N or S followed by E or W, otherwise it starts the name. For a listed ZIP the plain
          // reading puts the second in the name and offers option 0, under which the pair rule
          // applies.
          if (pre.GetWordCount() == 0) {
            to(gPreDirectional);
          } else if (m_nOptionsInForce == 0 && pre.GetWordCount() == 1 && m_pZipList->Contains(m_szZip)) {
            MakeApplicable(0);
            to(gStreetName);
          } else if (pre.GetWordCount() == 1 && (pre.GetWordText(1)[0] == 'N' || pre.GetWordText(1)[0] == 'S') &&
                     (text[0] == 'E' || text[0] == 'W')) {
            to(gPreDirectional);
          } else {
            to(gStreetName);
          }
          break;
        }
        case 'O': {
          if (post.GetWordCount() == 0) {
            to(gPostDirectional);
          } else if (post.GetWordCount() == 1 && (post.GetWordText(1)[0] == 'N' || post.GetWordText(1)[0] == 'S') &&
                     (text[0] == 'E' || text[0] == 'W')) {
            to(gPostDirectional);
          } else {
            // A directional that cannot be paired pushes back what stood before it: in OAK ST E N
            // the name becomes OAK ST E and the post-directional N. Moving the suffix before the
            // old directional keeps the words in line order.
            name.MoveFromFront(suffix, suffix.GetWordCount());
            name.MoveFromFront(post, post.GetWordCount());
            to(gPostDirectional);
          }
          break;
        }
        case 'S': {
          // A further suffix in the same class offers option 20, whose reading sends it to the
          // extra words.
          if (suffixSeenInClass) {
            MakeApplicable(20);
            if (InForce(20)) {
              to(gExtra);
              break;
            }
          }
          // With this flag the first suffix stays and later ones go to the name. Without it the
          // last one wins: LAKE AVE ST gives the name LAKE AVE and the suffix ST.
          if ((lineFlags & 0x200000) && suffix.GetWordCount() > 0) {
            to(gStreetName);
          } else if (suffix.GetWordCount() == 0) {
            to(gSuffix);
          } else {
            name.MoveFromFront(suffix, 1);
            to(gSuffix);
          }
          suffixSeenInClass = true;
          break;
        }
        default: to(gExtra); break;
      }
    }
  }
  // Words past the classified ones (a line of more than 40 classes) reach no group.
  m_parsed[0].DetachAll();

  // Without a name, a two-letter directional is split: NE before ST becomes the pre-directional N
  // and the name E. With two or more directionals, the last one becomes the name.
  if (name.GetWordCount() == 0 && pre.GetWordCount() == 1 && pre.GetWordLength(1) == 2) {
    char second[2] = {pre.GetWordText(1)[1], '\0'};
    name.AppendText(second);
    pre.ReplaceWords(1, std::string(pre.GetWordText(1), 1).c_str(), 1);
  } else if (name.GetWordCount() == 0 && pre.GetWordCount() >= 2) {
    name.MoveFromBack(pre, 1);
  }
  // Still no name, so a suffix word has to serve as one. A lone suffix moves over completely and
  // leaves the suffix group empty.
  if (name.GetWordCount() == 0 && suffix.GetWordCount() > 0) {
    if (lineFlags & 0x200000) name.MoveFromBack(suffix, 1);
    else name.MoveFromFront(suffix, 1);
  }
  // A name of two directionals (E NORTH ST): the first is the pre-directional, the second the
  // name. A directional written out before END, SHORE or SIDE is part of the name (NORTH SHORE
  // DR, WEST END AVE).
  if (pre.GetWordCount() == 0 && name.GetWordCount() == 2 && (name.GetAttributeA(1) & 0x1FFF) == 0x2 &&
      (name.GetAttributeA(2) & 0x1FFF) == 0x2 && name.GetWordLength(1) <= 2)
    pre.MoveFromFront(name, 1);
  // Needs a directional of more than two letters, so W END AVE keeps W as its pre-directional
  // while WEST END AVE gets the name WEST END.
  if (pre.GetWordCount() == 1 && pre.GetWordLength(1) > 2 && name.GetWordCount() == 1 && suffix.GetWordCount() == 1 &&
      post.GetWordCount() == 0 && IsNameAfterDirectional(name.GetWordText(1), name.GetWordLength(1)))
    name.MoveFromBack(pre, 1);
  cWordGroup& secondary = G(gSecondary);
  // Unit words without a street: if the first two of at least three are not numbers, the first
  // becomes the name, so PARK APT 5 gives the name PARK and leaves APT 5.
  if (name.GetWordCount() == 0 && suffix.GetWordCount() == 0 && secondary.GetWordCount() > 2 &&
      secondary.GetAttributeB(1) == 0 && secondary.GetAttributeB(2) == 0)
    name.MoveFromFront(secondary, 1);
  cWordGroup& extra = G(gExtra);
  // If nothing else claimed the unit and the extra words are all numbers, they are taken as the
  // unit number. One word that is not a number leaves them where they are.
  if (secondary.GetWordCount() == 0 && extra.GetWordCount() > 0) {
    bool allNumbers = true;
    for (int i = 1; i <= extra.GetWordCount(); ++i) allNumbers &= extra.GetAttributeB(i) != 0;
    if (allNumbers) secondary.MoveFromFront(extra, extra.GetWordCount());
  }
}

// Turns down readings whose groups contradict the line. It also looks at the standardised parts,
// so it must run after ParseOnce and before the next pass overwrites them.
bool cStreetProcessor::IsAcceptable(uint64_t options) {
  // A line of no classified words has no first word to compare with (its table is all zero).
  const WordEntry& firstWord = m_parsed[0].m_words[0];
  const char* firstWordText = m_szMatchLine + firstWord.offset;
  int firstWordLength = firstWord.length;
  bool firstIsNumber = firstWordLength > 0 && firstWord.attributeB != 0;
  // Compares the text and not the position, so a later word equal to the line's first one counts
  // as well.
  auto beginsWithFirstWord = [&](cWordGroup& group) {
    return group.GetWordCount() > 0 && group.GetWordLength(1) == firstWordLength &&
           std::memcmp(group.GetWordText(1), firstWordText, size_t(firstWordLength)) == 0;
  };
  cWordGroup& range = G(gRange);
  cWordGroup& pre = G(gPreDirectional);
  cWordGroup& name = G(gStreetName);
  cWordGroup& suffix = G(gSuffix);
  cWordGroup& post = G(gPostDirectional);
  cWordGroup& secondary = G(gSecondary);
  cWordGroup& extra = G(gExtra);
  bool hasExtra = extra.GetWordCount() > 0;
  bool rangeIsNumber = range.GetWordCount() > 0 && range.GetWordText(1)[0] >= '0' && range.GetWordText(1)[0] <= '9';
  // Asks the dictionary too when the word's own attributes carry neither type.
  auto isDirectionalOrSuffix = [&](int n) {
    return (name.GetAttributeA(n) & (0x2 | 0x8)) != 0 ||
           m_pDictionary->HasWord(name.GetWordText(n), name.GetWordLength(n), 0x2 | 0x8);
  };

  // The number that opens the line ended up among the extra words while the range holds no number;
  // the next test does the same for the unit words.
  if (hasExtra && !rangeIsNumber && firstIsNumber && beginsWithFirstWord(extra)) return false;
  if (firstIsNumber && beginsWithFirstWord(secondary)) return false;
  if ((hasExtra || secondary.GetWordCount() > 0 || m_bUrbanizationFromLine) && name.GetWordCount() == 1 &&
      name.GetWordLength(1) < 3 &&
      ((range.GetWordCount() == 0 && pre.GetWordCount() == 0) || ((options >> 31) & 1)))
    return false;
  // True when just one of unit designator and unit number is filled, as with a designator that has
  // no number.
  bool oneUnitHalf = (m_szParts[kUnitDesignator][0] != '\0') != (m_szParts[kUnitNumber][0] != '\0');
  if ((hasExtra || oneUnitHalf || m_bUrbanizationFromLine) && pre.GetWordCount() == 0 && post.GetWordCount() == 0 &&
      suffix.GetWordCount() == 0 && name.GetWordCount() == 1 && isDirectionalOrSuffix(1))
    return false;
  if (extra.GetWordCount() == 1 && extra.GetWordLength(1) == 1 && name.GetWordCount() == 1 &&
      name.GetWordLength(1) == 1 && name.GetWordNumber(1) < extra.GetWordNumber(1))
    return false;
  // Readings under options 27 to 29 count only if they place every word.
  if (hasExtra && (options & ((uint64_t(1) << 27) | (uint64_t(1) << 28) | (uint64_t(1) << 29)))) return false;
  if (std::strcmp(m_szParts[kRouteName], "PO BOX") == 0 && !m_szParts[kBoxNumber][0]) return false;
  int nameEnd = name.GetWordCount() > 0 ? name.GetWordNumber(name.GetWordCount()) : 0;
  auto oneShortWordAfterName = [&](cWordGroup& group) {
    return group.GetWordCount() == 1 && group.GetWordLength(1) == 1 && group.GetWordNumber(1) > nameEnd;
  };
  // A single character after a name made up of directionals or suffixes belongs to that name: AVE
  // B must not be read as the name AVE with B as a unit or extra word.
  if ((oneShortWordAfterName(secondary) || oneShortWordAfterName(extra)) && suffix.GetWordCount() == 0 &&
      name.GetWordCount() > 0) {
    bool allDirectionalOrSuffix = true;
    for (int i = 1; i <= name.GetWordCount(); ++i) allDirectionalOrSuffix &= isDirectionalOrSuffix(i);
    if (allDirectionalOrSuffix) return false;
  }
  return true;
}

// Returns false if an equal reading of this line was delivered before. Both sides have been cut to
// the same cache sizes, so the comparison treats them alike.
bool cStreetProcessor::StoreResult(uint64_t options) {
  CachedReading reading;
  for (int part = 0; part < kPartCount; ++part) {
    if (part == kUrbanization) reading.texts[part][0] = '\0';
    else copyCut(reading.texts[part], kCacheFieldSize[part], m_szParts[part]);
  }
  reading.resultType = m_nResultType;
  reading.options = options;
  for (int i = 0; i < m_nCachedCount; ++i) {
    bool equal = true;
    for (Part part : kComparedParts) equal &= std::strcmp(m_pCache[size_t(i)].texts[part], reading.texts[part]) == 0;
    if (equal) return false;
  }
  // When the cache is full the reading is still delivered but not remembered, so a later repeat of
  // it is not noticed, and SetLine does not replay such a line.
  if (m_nCachedCount < kCacheLimit) m_pCache[size_t(m_nCachedCount++)] = reading;
  return true;
}
