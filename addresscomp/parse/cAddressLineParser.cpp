// The address-line parser's two stages: the street processor's readings first, then the own
// patterns and token parser, and the own alternative passes.
#include "cAddressLineParser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "FieldText.h"
#include "cAddressLineFormatter.h"
#include "cCaseProcessor.h"
#include "cStreetProcessor.h"

cAddressLineParser::cAddressLineParser(bool loadSuffixFile)
    : m_nErrorCode(0),
      m_bLoadSuffixFile(loadSuffixFile ? 1 : 0),
      m_bSuffixFileLoaded(0),
      m_bSuffixFileFailed(0),
      m_tokens(),
      m_result(),
      m_saved(),
      m_nTokenCount(0),
      m_nSavedTokenCount(0),
      m_nAddressType(kStreetAddress),
      m_nPassCounter(0),
      m_nPassCallCounter(0),
      m_bSpanishMode(0),
      m_bSpanishDirectional(0),
      m_bSpanishStreetType(0),
      m_bPoBox(0),
      m_bUrbanizationGiven(0),
      m_bParsedByStreetProcessor(0),
      m_bPreParsed(0),
      m_nParseRule(1),
      m_szOverflow() {
  // The formatter calls back into CaseText through this lambda, which holds the parser's address,
  // so the formatter must not outlive the parser or pass to another one.
  m_pFormatter.reset(new cAddressLineFormatter([this](char* text, int size) { CaseText(text, size); }));
}

cAddressLineParser::~cAddressLineParser() = default;

// Builds what is still missing; a processor that exists keeps the folder it was built with, even
// when Initialize is called again with another.
void cAddressLineParser::BuildProcessors(const char* folder) {
  if (!m_pCaseProcessor) m_pCaseProcessor.reset(new cCaseProcessor(folder));
  if (!m_pStreetProcessor) {
    // The member is set only after Initialize has run through, so when that throws, no half-built
    // processor stays and a later call tries again.
    std::unique_ptr<cStreetProcessor> processor(new cStreetProcessor());
    processor->Initialize(folder);
    m_pStreetProcessor = std::move(processor);
  }
}

// Returns 1 on success; an exception while building either processor becomes error code 3 and a
// return of 0.
int cAddressLineParser::Initialize(const char* dataFolder) {
  m_dataFolder = dataFolder ? dataFolder : "";
  try {
    BuildProcessors(m_dataFolder);
  } catch (...) {
    m_nErrorCode = 3;
    return 0;
  }
  m_nErrorCode = 0;
  return 1;
}

const char* cAddressLineParser::GetPatternText() const {
  return m_pStreetProcessor ? m_pStreetProcessor->GetPatternText() : "";
}

void cAddressLineParser::CaseText(char* text, int size) {
  if (!m_pCaseProcessor) m_pCaseProcessor.reset(new cCaseProcessor(m_dataFolder));
  m_pCaseProcessor->CaseText(text, size);
}

// Uses the address type of the latest reading, so the record passed has to be the one that reading
// filled.
void cAddressLineParser::FormatDeliveryLine(char* line, int lineSize, AddressWorkRecord& record) {
  m_pFormatter->FormatDeliveryLine(line, lineSize, record, m_nAddressType);
}

void cAddressLineParser::FormatStandardLine(char* line, int lineSize, char* unit, int unitSize,
                                            AddressWorkRecord& record, int form, const char* state) {
  m_pFormatter->FormatStandardLine(line, lineSize, unit, unitSize, record, form, state, m_bPreParsed != 0);
}

void cAddressLineParser::FormatBoxLine(char* line, int lineSize, char* unit, int unitSize, AddressWorkRecord& record,
                                       int form) {
  m_pFormatter->FormatBoxLine(line, lineSize, unit, unitSize, record, form, m_bPreParsed != 0);
}

void cAddressLineParser::FormatLineByType(char* line, int lineSize, char* unit, int unitSize,
                                          AddressWorkRecord& record) {
  m_pFormatter->FormatLineByType(line, lineSize, unit, unitSize, record, m_nAddressType, m_bPreParsed != 0);
}

// Copies the current reading into the record. With box words the box number takes the place of the
// house number and the route name that of the street, and the directionals and suffix are emptied
// so that nothing of an earlier reading remains.
void cAddressLineParser::CopyStreetProcessorParts(AddressWorkRecord& record) {
  const cStreetProcessor& sp = *m_pStreetProcessor;
  if (sp.GetPart(cStreetProcessor::kBoxWords)[0]) {
    CopyField(record.AddressRange, sp.GetPart(cStreetProcessor::kBoxNumber));
    CopyField(record.StreetName, sp.GetPart(cStreetProcessor::kRouteName));
    CopyField(record.PreDirection, "");
    CopyField(record.Suffix, "");
    CopyField(record.PostDirection, "");
  } else {
    CopyField(record.AddressRange, sp.GetPart(cStreetProcessor::kRange));
    CopyField(record.PreDirection, sp.GetPart(cStreetProcessor::kPreDirectional));
    CopyField(record.StreetName, sp.GetPart(cStreetProcessor::kStreetName));
    CopyField(record.Suffix, sp.GetPart(cStreetProcessor::kSuffix));
    CopyField(record.PostDirection, sp.GetPart(cStreetProcessor::kPostDirectional));
  }
  CopyField(record.Garbage, sp.GetPart(cStreetProcessor::kExtraWords));
  CopyField(record.SuiteName, sp.GetPart(cStreetProcessor::kUnitDesignator));
  CopyField(record.SuiteRange, sp.GetPart(cStreetProcessor::kUnitNumber));
  CopyField(record.PrivateMailboxNumber, sp.GetPart(cStreetProcessor::kMailboxNumber));
  CopyField(record.PrivateMailboxName, sp.GetPart(cStreetProcessor::kMailboxDesignator));
  // A caller's urbanization survives a reading that finds none.
  const char* urbanization = sp.GetPart(cStreetProcessor::kUrbanization);
  if (urbanization[0] || !m_bUrbanizationGiven) CopyField(record.Urbanization, urbanization);
  // An unlisted type counts as a street address. MilitaryFlag is set for type 5 but not cleared
  // for the others, so a later reading copied into the same record leaves it set.
  switch (sp.GetResultType()) {
    case 1: m_nAddressType = kPoBox; break;
    case 2:
    case 3: m_nAddressType = kHighwayContract; break;
    case 4: m_nAddressType = kRoute; break;
    case 5:
      m_nAddressType = kMilitary;
      record.MilitaryFlag = 1;
      break;
    default: m_nAddressType = kStreetAddress;
  }
}

// Fills the record from the street processor's first reading and falls back to ParseOwn when there
// is none. Further readings come from ParseNextAlternative.
void cAddressLineParser::ParseAddressLine(char* line, AddressWorkRecord& record, const char* state) {
  // A failed load is remembered, so it is not tried again with each line.
  if (m_bLoadSuffixFile && !m_bSuffixFileLoaded && !m_bSuffixFileFailed) {
    if (LoadSuffixFile()) m_bSuffixFileLoaded = 1;
    else m_bSuffixFileFailed = 1;
  }
  // Noted before Reset is given the record, because later copies use it to tell the caller's
  // urbanization from a parsed one.
  m_bUrbanizationGiven = record.Urbanization[0] != '\0';
  if (m_bPreParsed) return;
  m_nPassCallCounter = 0;
  m_bParsedByStreetProcessor = 0;
  Reset(line, record);
  if (!m_pStreetProcessor) BuildProcessors("");
  if (!state) state = "";

  char zip[16];
  FormatZipNumber(int(record.ZipNumber), zip);
  m_pStreetProcessor->Reset();
  m_pStreetProcessor->SetLine(m_line);
  m_pStreetProcessor->SetUrbanization(record.Urbanization);
  m_pStreetProcessor->SetZip(zip);
  m_pStreetProcessor->SetState(state);
  if (m_pStreetProcessor->NextResult()) {
    CopyStreetProcessorParts(record);
    m_bParsedByStreetProcessor = 1;
    return;
  }

  ParseOwn(record, state);
}

// Goes straight to the own patterns, without the street processor, the suffix file load or the
// pre-parsed check.
void cAddressLineParser::ParseOwnLine(char* line, AddressWorkRecord& record, const char* state) {
  m_bUrbanizationGiven = record.Urbanization[0] != '\0';
  m_nPassCallCounter = 0;
  m_bParsedByStreetProcessor = 0;
  Reset(line, record);
  ParseOwn(record, state ? state : "");
}

// Tries the military pattern, the PO box text and the special forms in turn, and AssignRoles only
// when none of them matches. A military state sets the flag even when its pattern fails.
void cAddressLineParser::ParseOwn(AddressWorkRecord& record, const char* state) {
  bool military = !strcmp(state, "AE") || !strcmp(state, "AA") || !strcmp(state, "AP");
  if (military) record.MilitaryFlag = 1;
  if (!strcmp(state, "PR")) m_bSpanishMode = 1;
  if (military && MatchMilitary(m_line)) {
    m_nAddressType = kMilitary;
    CopyTokensToResult();
    CopyResult(record);
    return;
  }
  Tokenize();
  if (m_bPoBox) {
    // The joined token text: blank-separated in general mode, run together in military mode.
    char joined[kMaxTokens * kTokenBytes + 1] = "";
    size_t n = 0;
    int last = military ? std::min<int>(m_nTokenCount + 1, kMaxTokens) : m_nTokenCount;
    for (int i = 0; i < last; ++i)
      n += snprintf(joined + n, sizeof joined - n, military ? "%s" : "%s ", m_tokens[i].text);
    // When the box pattern fails, the tokens are copied over the result again further down, so
    // nothing of the attempt stays in it.
    CopyTokensToResult();
    if (MatchPoBoxText(joined)) {
      m_nAddressType = kPoBox;
      CopyResult(record);
      return;
    }
  }
  if (!MatchSpecialForms()) AssignRoles();
  CopyTokensToResult();
  CopyResult(record);
}

// Call after ParseAddressLine, which took the first reading; each call copies the next one over
// the record. At the end a caller's own urbanization is kept, while one from a reading is cleared.
bool cAddressLineParser::ParseNextAlternative(AddressWorkRecord& record) {
  if (m_bPreParsed || !m_pStreetProcessor) return false;
  if (!m_pStreetProcessor->NextResult()) {
    if (!m_bUrbanizationGiven) record.Urbanization[0] = '\0';
    return false;
  }
  CopyStreetProcessorParts(record);
  return true;
}

bool cAddressLineParser::NextPatternPass(AddressWorkRecord& record) {
  if (m_bPreParsed) return false;
  if (++m_nPassCallCounter == 1)
    memcpy(m_saved, m_result, sizeof m_result);
  else
    memcpy(m_result, m_saved, sizeof m_result);
  // The counter runs on between calls, so a pass is not repeated: if pass 1 succeeds, the next
  // call starts with pass 2. Passes 3 to 6 have no matcher, so after them the answer is false.
  while (m_nPassCounter <= 5) {
    m_nTokenCount = m_nSavedTokenCount;
    ++m_nPassCounter;
    CopyTokensToResult();
    bool found = false;
    if (m_nPassCounter == 1) found = SplitHouseNumberSuffix();
    else if (m_nPassCounter == 2) found = PromoteUnitNumber();
    if (found) {
      CopyResult(record);
      return true;
    }
  }
  return false;
}

// Copies the whole array, not just the tokens in use, so m_result must be at least as large as
// m_tokens.
void cAddressLineParser::CopyTokensToResult() { memcpy(m_result, m_tokens, sizeof m_tokens); }
