// cAddressCheck::GetResults: the sorted list of AS, AE and AC codes of the last verification or
// suggestion; the change codes; FindSuggestion's preconditions (see cAddressCheck.h).
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "CanadianHandOff.h"
#include "CoderFunctions.h"
#include "SuggestionTables.h"
#include "TextTrim.h"
#include "cAddressCheck.h"

namespace {

typedef cSuggestionEngine::Outcome Outcome;

// The coder's letters of an unknown street: 'U' a line that names no street, 'N' a street the
// ZIP does not have. Both are AE02, for a line that is not empty.
bool IsUnknownStreetLetter(char error) { return error == 'U' || error == 'N'; }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool EqualNoCase(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// Both texts begin with one of the forms (compared ignoring case, on the form's characters).
bool BothBeginWithOneOf(const std::string& a, const std::string& b, std::initializer_list<const char*> forms) {
  auto begins = [&](const std::string& text) {
    for (const char* form : forms)
      if (strncasecmp(text.c_str(), form, std::strlen(form)) == 0) return true;
    return false;
  };
  return begins(a) && begins(b);
}

template <size_t N>
std::string TrimmedInPlace(char (&field)[N]) {
  field[N - 1] = '\0';
  proclib::TrimBoth(field);
  return field;
}

// The first characters of the text (at most `width`), as "%0W.Ws" writes it.
std::string Formatted(const char* format, const char* text) {
  char out[32];
  std::snprintf(out, sizeof out, format, text);
  return out;
}

}  // namespace

std::string cAddressCheck::AppendSuggestionCodes(const std::string& text) const {
  const uint8_t* outcome = m_suggestions.m_data.outcome;
  std::string codes = text;
  if (outcome[Outcome::kTimedOut]) codes += "AE19,";
  if (outcome[Outcome::kRefusedDpvMissing] || outcome[Outcome::kRefusedCass]) codes += "AE20,";
  if (outcome[Outcome::kRefusedFalsePositive]) codes += "AS18,";
  if (outcome[Outcome::kNoneFound]) codes += "AS22,";
  return codes;
}

void cAddressCheck::AddSuggestionCodes() {
  const uint8_t* outcome = m_suggestions.m_data.outcome;
  if (outcome[Outcome::kNoneFound]) m_resultCodes.insert("AS22");
  if (outcome[Outcome::kTimedOut]) m_resultCodes.insert("AE19");
  if (outcome[Outcome::kRefusedFalsePositive]) m_resultCodes.insert("AS18");
  if (outcome[Outcome::kRefusedDpvMissing] || outcome[Outcome::kRefusedCass]) m_resultCodes.insert("AE20");
}

bool cAddressCheck::CityIsMissing() const {
  const AddressFieldsRecord& r = m_address.record;
  return !r.Address[0] || (!r.Zip[0] && (!r.City[0] || !r.State[0]));
}

void cAddressCheck::InsertAddressMissingCode() {
  if (CityIsMissing()) m_resultCodes.insert("AE07");
}

void cAddressCheck::InsertResultCodesWithoutDpv() {
  const AddressFieldsRecord& r = m_address.record;
  if (r.StatusCode != '9') InsertAddressMissingCode();
  switch (r.StatusCode) {
    case '9':
      if (m_suiteStatus == "M") {
        m_resultCodes.insert({"AS02", "AE09"});
      } else if (m_suiteStatus == "R") {
        m_resultCodes.insert({"AS02", "AE08"});
      } else {
        m_resultCodes.insert("AS01");
      }
      break;
    case '7': m_resultCodes.insert("AE05"); break;
    case 'F': m_resultCodes.insert("AS18"); break;
    case 'S':
    case 'X': {
      struct Row {
        char error;
        const char* code;
      };
      static const Row kRows[] = {{'C', "AS09"}, {'F', "AS09"}, {'M', "AE05"}, {'R', "AE10"}, {'S', "AE08"},
                                  {'T', "AE03"}, {'U', "AE02"}, {'N', "AE02"}, {'W', "AE06"}, {'X', "AE04"},
                                  {'Z', "AE01"}};
      for (const Row& row : kRows)
        if (row.error == r.ErrorCode && !(IsUnknownStreetLetter(row.error) && !r.Address[0])) m_resultCodes.insert(row.code);
      break;
    }
    default: break;
  }
}

void cAddressCheck::InsertDpvResultCodes() {
  const AddressFieldsRecord& r = m_address.record;
  const std::string& f = m_dpvFootnotes;
  char error = r.ErrorCode;
  if (Contains(f, "AABB") || Contains(f, "AAF1") || Contains(f, "G1") || Contains(f, "U1")) m_resultCodes.insert("AS01");
  if (Contains(f, "AACC") || Contains(f, "AAN1")) m_resultCodes.insert("AS02");
  if (error == 'C' || error == 'F') m_resultCodes.insert("AS09");
  if (std::string(GetCMRA()) == "Y") m_resultCodes.insert("AS10");
  if (Contains(m_lacsLinkIndicator, "Y") || Contains(m_lacsLinkIndicator, "S")) m_resultCodes.insert("AS13");
  if (m_suiteLinkReturnCode == "A") m_resultCodes.insert("AS14");
  if (m_razidOzizuvCode == "AS15") m_resultCodes.insert("AS15");
  if (std::string(GetAS16Flag()) == "Y") m_resultCodes.insert("AS16");
  if (std::string(GetAS17Flag()) == "Y") m_resultCodes.insert("AS17");
  if (r.StatusCode == 'F') m_resultCodes.insert("AS18");
  struct Row {
    char error;
    const char* code;
  };
  static const Row kErrorRows[] = {{'Z', "AE01"}, {'U', "AE02"}, {'N', "AE02"}, {'T', "AE03"},
                                   {'X', "AE04"}, {'M', "AE05"}, {'W', "AE06"}};
  for (const Row& row : kErrorRows)
    if (row.error == error && !(IsUnknownStreetLetter(row.error) && !r.Address[0])) m_resultCodes.insert(row.code);
  if (std::string(GetStatusCode()) != "V") InsertAddressMissingCode();
  if (Contains(f, "AACC") || error == 'S')
    m_resultCodes.insert(r.AddressType == 'H' || (r.AddressType == 'S' && r.DefaultFlag == 'Y') ? "AE08" : "AE17");
  if (Contains(f, "AAN1")) m_resultCodes.insert("AE09");
  if ((Contains(f, "M3") || error == 'R') && !Contains(f, "M1")) m_resultCodes.insert("AE10");
  if (Contains(f, "M1") && r.Address[0]) m_resultCodes.insert("AE11");
  if (Contains(f, "P3")) m_resultCodes.insert("AE12");
  if (Contains(f, "P1")) m_resultCodes.insert("AE13");
  if (Contains(f, "R1")) m_resultCodes.insert("AE14");
}

const char* cAddressCheck::GetResults() {
  const uint8_t* outcome = m_suggestions.m_data.outcome;
  m_resultCodes.clear();
  if (m_bSuggestionApplied && outcome[Outcome::kFound]) {
    size_t from = 0;
    while (from <= m_results.size()) {
      size_t comma = m_results.find(',', from);
      if (comma == std::string::npos) comma = m_results.size();
      if (comma > from) m_resultCodes.insert(m_results.substr(from, comma - from));
      from = comma + 1;
    }
    AddSuggestionCodes();
  } else if (outcome[Outcome::kNoneFound]) {
    m_results = AppendSuggestionCodes("");
    if (!m_results.empty()) m_results.pop_back();
    return m_results.c_str();
  } else {
    const AddressFieldsRecord& r = m_address.record;
    bool detailed = strcasecmp(m_dpvFootnotes.c_str(), " ") != 0 || r.ErrorCode == 'F' || m_nCanadianVerifyResult != 0;
    if (!detailed) {
      if (r.ErrorCode == ' ' || r.ErrorCode == '1' || r.ErrorCode == '2') m_resultCodes.insert("AS03");
    } else if (m_bDpvMissing) {
      InsertResultCodesWithoutDpv();
    } else {
      InsertDpvResultCodes();
    }
    if (r.AddressType == 'P') m_resultCodes.insert("AS20");
    if (r.StatusCode != 'S' && r.StatusCode != 'X') {
      AddChangeCodes();
      if (m_parsed.Garbage[0]) m_resultCodes.insert("AS23");
    }
    AddSuggestionCodes();
  }
  m_results.clear();
  for (const std::string& code : m_resultCodes) m_results += (m_results.empty() ? "" : ",") + code;
  return m_results.c_str();
}

void cAddressCheck::AddChangeCodes() {
  if (m_suggestions.m_data.candidateRun) {
    m_preCoding = m_originalInput;
    m_inputParse = m_lastInputParse;
  }
  std::string classification = GetReserved("CanadaClassificationCode");
  if (classification != "N" && classification != "I" && classification != " ") {
    for (const std::string& code : canadian_handoff::ChangeCodesOfClassification(classification))
      m_resultCodes.insert(code);
    return;
  }
  AddressFieldsRecord& input = m_preCoding.record;
  const AddressFieldsRecord& output = m_address.record;
  std::string zip = TrimmedInPlace(input.Zip), state = TrimmedInPlace(input.State), city = TrimmedInPlace(input.City);
  std::string plus4 = TrimmedInPlace(input.Plus4), urbanization = TrimmedInPlace(input.Urbanization);
  if (!EqualNoCase(zip.empty() ? "" : Formatted("%05.5s", zip.c_str()), output.Zip)) m_resultCodes.insert("AC01");
  std::string inputState = state;
  if (state.size() > 2) {
    std::string abbreviation = NormalizeStateName(state.c_str());
    if (!abbreviation.empty()) inputState = abbreviation;
  }
  if (!EqualNoCase(inputState, output.State)) m_resultCodes.insert("AC02");
  if (m_bUsePreferredCityNames && !city.empty() && m_pCoder) {
    const ZipResult* lastLine = m_pCoder->FindZipLastLine(std::atoi(output.Zip));
    if (lastLine && lastLine->zipType) city = lastLine->city;
  }
  std::string outputCity = output.City;
  bool saints = BothBeginWithOneOf(outputCity, city, {"ST ", "ST.", "SAINT "});
  bool mounts = BothBeginWithOneOf(outputCity, city, {"MT ", "MTN", "MOUNT ", "MOUNTAIN "});
  if (!EqualNoCase(outputCity, city) && !saints && !mounts) m_resultCodes.insert("AC03");
  bool alias = std::strcmp(m_inputParse.StreetName, "AC04") == 0 || std::strcmp(m_inputParse.StreetName, "AC05") == 0;
  if (alias) m_resultCodes.insert(m_inputParse.StreetName);
  if (std::strcmp(m_inputParse.SecondChangeCode, "AC06") == 0) m_resultCodes.insert("AC06");
  if (std::strcmp(m_inputParse.ChangeCode, "AC07") == 0) m_resultCodes.insert("AC07");
  if (!plus4.empty() && !EqualNoCase(Formatted("%04.4s", plus4.c_str()), output.Plus4)) m_resultCodes.insert("AC08");
  if (!EqualNoCase(urbanization, output.Urbanization)) m_resultCodes.insert("AC09");
  if (!alias && m_lacsLinkIndicator != "Y" && m_lacsLinkIndicator != "S") {
    const AddressWorkRecord& before = m_inputParse;
    const AddressWorkRecord& after = m_parsed;
    if (!EqualNoCase(before.StreetName, after.StreetName)) m_resultCodes.insert("AC10");
    if (!EqualNoCase(before.Suffix, after.Suffix)) m_resultCodes.insert("AC11");
    if (!EqualNoCase(before.PreDirection, after.PreDirection) || !EqualNoCase(before.PostDirection, after.PostDirection))
      m_resultCodes.insert("AC12");
    if (m_razidOzizuvCode != "AS15") {
      if (!EqualNoCase(before.SuiteName, after.SuiteName)) m_resultCodes.insert("AC13");
      if (!EqualNoCase(before.SuiteRange, after.SuiteRange)) m_resultCodes.insert("AC14");
    }
  }
}

int cAddressCheck::FindSuggestion() {
  const size_t kLineSize = 1024;
  cSuggestionEngine::DataBlock& data = m_suggestions.m_data;
  std::string streetLine, lastLine;
  m_bSuggestionApplied = false;
  std::memset(data.outcome, 0, sizeof data.outcome);
  uint8_t refusal = m_bCassEnabled ? Outcome::kRefusedCass
                    : Dpv().IsFalsePositive() ? Outcome::kRefusedFalsePositive
                    : m_bDpvMissing ? Outcome::kRefusedDpvMissing
                                    : Outcome::kOutcomeSpare;
  if (refusal != Outcome::kOutcomeSpare) {
    data.outcome[refusal] = 1;
    data.outcome[Outcome::kNoneFound] = 1;
    return 0;
  }
  std::string results = GetResults();
  if (!Contains(results, "AE02") && !Contains(results, "AE03") && !Contains(results, "AE05") &&
      !Contains(results, "AE08") && !Contains(results, "AE09")) {
    data.outcome[Outcome::kRefusedByCodes] = 1;
    data.outcome[Outcome::kNoneFound] = 1;
    return 0;
  }
  typedef cSuggestionEngine S;
  auto saved = [&](S::SavedInput which) { return std::string(m_suggestions.GetSavedInput(which)); };
  // The parts joined by single blanks, as "%s %s ..." writes them; a line that would not stay
  // below the buffer's size with `overhead` bytes more is left empty.
  auto join = [&](std::initializer_list<S::SavedInput> parts, size_t overhead) {
    std::string line;
    size_t lengths = 0;
    for (S::SavedInput part : parts) lengths += saved(part).size();
    if (lengths + overhead >= kLineSize) return line;
    bool first = true;
    for (S::SavedInput part : parts) {
      line += (first ? "" : " ") + saved(part);
      first = false;
    }
    return line;
  };
  if (IsBlankText(saved(S::kAddress).c_str()) && IsBlankText(saved(S::kAddress2).c_str()) &&
      IsBlankText(saved(S::kSuite).c_str()))
    streetLine = join({S::kParsedRange, S::kParsedPreDirection, S::kParsedStreetName, S::kParsedSuffix,
                       S::kParsedPostDirection, S::kParsedSuiteName, S::kParsedSuiteRange}, 10);
  else
    streetLine = join({S::kAddress, S::kAddress2, S::kSuite}, 4);
  if (IsBlankText(saved(S::kLastLine).c_str()))
    lastLine = join({S::kCity, S::kState, S::kZip, S::kPlus4}, 6);
  else
    lastLine = saved(S::kLastLine).substr(0, kLineSize - 1);
  std::memset(data.statusCode, 0, sizeof data.statusCode);
  std::memset(data.suiteStatus, 0, sizeof data.suiteStatus);
  std::strncpy(data.statusCode, GetStatusCode(), sizeof data.statusCode - 1);
  std::strncpy(data.suiteStatus, m_suiteStatus.c_str(), sizeof data.suiteStatus - 1);
  SuggestionRecord suggestion;
  std::memset(&suggestion, 0, sizeof suggestion);
  std::string answer = m_suggestions.FindSuggestion(this, m_pCoder.get(), streetLine.c_str(), lastLine.c_str(), "D",
                                                    &suggestion);
  bool found = !answer.empty();
  data.outcome[Outcome::kNoneFound] = found ? 0 : 1;
  data.outcome[Outcome::kFound] = found ? 1 : 0;
  m_bSuggestionApplied = found;
  if (found) ApplySuggestion(&suggestion, &m_address.record, m_outputs);
  std::memset(&data, 0, cSuggestionEngine::kClearedAfterSearch);
  return found ? 1 : 0;
}
