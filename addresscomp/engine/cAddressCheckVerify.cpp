// cAddressCheck::VerifyAddress: the Canadian attempt, the coding passes with address swapping,
// SuiteLink, RazidOzizuv, LACSLink and DPV, the codes, the address key and the counts; the
// per-address reset and the LastLine input (see cAddressCheck.h).
#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "AddressText.h"
#include "CanadianHandOff.h"
#include "CoderFunctions.h"
#include "FieldText.h"
#include "TextTrim.h"
#include "cAddressCheck.h"
#include "cCanadianLastLine.h"

namespace {

typedef CassSummaryRecord Cass;

bool IsCodedLetter(char error) { return error == ' ' || error == '1' || error == '2'; }

bool IsBlankStatus(char status) { return status == ' ' || status == '\0'; }

std::string TrimmedText(const char* text) {
  std::vector<char> copy(text, text + std::strlen(text) + 1);
  proclib::TrimBoth(copy.data());
  return copy.data();
}

// The address key of a coded US address: ZIP (5), add-on (4), delivery point (2).
std::string UsAddressKey(const AddressFieldsRecord& r, const char* addon, const char* point) {
  return std::string(r.Zip, strnlen(r.Zip, 5)) + std::string(addon, strnlen(addon, 4)) +
         std::string(point, strnlen(point, 2));
}

std::string RemoveN1(std::string footnotes) {
  for (size_t at = footnotes.find("N1"); at != std::string::npos; at = footnotes.find("N1")) footnotes.erase(at, 2);
  return footnotes;
}

}  // namespace

void cAddressCheck::CopyTrimmed(char* destination, size_t width, const char* text) {
  canadian_handoff::CopyTrimmed(destination, width, text);
}

void cAddressCheck::ClearProperties() {
  std::memset(&m_address, 0, sizeof m_address);
  // The inputs of the last address go with it, so no change code compares against them; the
  // original-input copy stays for the suggestion search, which clears between its candidates.
  std::memset(&m_preCoding, 0, sizeof m_preCoding);
  std::memset(&m_parsed, 0, sizeof m_parsed);
  std::memset(&m_inputParse, 0, sizeof m_inputParse);
  m_dpvFootnotes = " ";
  m_lacsLinkIndicator = " ";
  m_resultCodes.clear();
  Dpv().ClearCmraFlag();
  m_elotNumber.clear();
  m_elotOrder.clear();
  m_canadianPostalCode.clear();
  m_razidOzizuvCode.clear();
  m_countryInput.clear();
  m_addressKey.clear();
  m_bElotComputed = false;
  m_bCanadianResult = false;
  m_suiteLinkReturnCode = " ";
  m_canadian.ClearResults();
  m_nCanadianVerifyResult = 0;
  m_results.clear();
  m_bSuggestionApplied = false;
  std::memset(m_suggestions.m_data.outcome, 0, sizeof m_suggestions.m_data.outcome);
  m_outputs[kOutCity].clear();
  m_companyText.clear();
  m_lastNameText.clear();
  m_errorString.clear();
  m_zipInput.clear();
  m_bCanadianPostalCodeGiven = false;
  m_lastLine.clear();
}

void cAddressCheck::SetLastLine(const char* value) {
  value = Text(value);
  m_suggestions.SaveInput(cSuggestionEngine::kLastLine, value);
  m_lastLine = value;
  if (IsCanadianInput(m_countryInput.c_str(), value, "", "") == 1) {
    cCanadianLastLine lastLine;
    lastLine.Initialize(m_canadaFolder.c_str());
    lastLine.SetLine(value);
    lastLine.Parse(false);
    AddressFieldsRecord& r = m_address.record;
    if (*lastLine.GetMunicipality()) CopyField(r.City, lastLine.GetMunicipality());
    if (*lastLine.GetProvince()) CopyField(r.State, lastLine.GetProvince());
    if (*lastLine.GetPostalCode()) {
      // The ZIP field holds five characters; the whole code stays in the postal-code text.
      CopyField(r.Zip, lastLine.GetPostalCode());
      m_canadianPostalCode = lastLine.GetPostalCode();
    }
  } else {
    ParseLastLine(value);
  }
}

int cAddressCheck::IsCanadianInput(const char* country, const char* lastLine, const char* state,
                                   const char* postalCode) {
  cCanadianLastLine parser;
  parser.Initialize(m_canadaFolder.c_str());
  if (strcasecmp(Text(country), "CA") == 0) return 1;
  if (std::strcmp(Text(country), "US") == 0) return -1;
  if (!*Text(postalCode) && *Text(lastLine)) {
    parser.SetLine(lastLine);
    parser.Parse(true);
  } else {
    parser.SetProvince(Text(state));
    parser.SetPostalCode(Text(postalCode));
  }
  return parser.LooksCanadian() ? 1 : -1;
}

void cAddressCheck::CopyInputsToCanadian() {
  // A postal code read from the last line is not in the ZIP input (the ZIP field holds five of its
  // characters): its whole text goes instead.
  const std::string& postalCode = m_zipInput.empty() ? m_canadianPostalCode : m_zipInput;
  canadian_handoff::HandInputs(m_canadian, m_address.record, m_parsed, postalCode);
}

void cAddressCheck::CopyCanadianResults() {
  canadian_handoff::TakeResults(m_canadian, m_address.record, m_parsed, m_canadianPostalCode);
}

int cAddressCheck::VerifyCanadian() {
  std::string postalCode = m_canadianPostalCode.empty() && m_bCanadianPostalCodeGiven ? m_zipInput : m_canadianPostalCode;
  bool canadian = IsCanadianInput(m_countryCodeFound.c_str(), m_lastLine.c_str(), m_address.record.State,
                                  postalCode.c_str()) == 1;
  m_countryOutput = "US";
  if (!canadian) {
    m_bCanadianResult = false;
    return -1;
  }
  m_bCanadianResult = true;
  m_countryOutput = "CA";
  if (m_bCanadianDataAvailable) {
    m_canadian.ClearResults();
    CopyInputsToCanadian();
    m_nCanadianVerifyResult = m_canadian.VerifyAddress();
    CopyCanadianResults();
  } else {
    m_address.record.ErrorCode = 'C';
    m_address.record.StatusCode = 'X';
  }
  return 1;
}

void cAddressCheck::ClearResultsKeepInputs() {
  AddressFieldsRecord kept = m_address.record;
  std::memset(&m_address, 0, sizeof m_address);
  AddressFieldsRecord& r = m_address.record;
  CopyField(r.Company, kept.Company);
  CopyField(r.LastName, kept.LastName);
  CopyField(r.Address, kept.Address);
  CopyField(r.Address2, kept.Address2);
  CopyField(r.City, kept.City);
  CopyField(r.State, kept.State);
  CopyField(r.Zip, kept.Zip);
  CopyField(r.Plus4, kept.Plus4);
  CopyField(r.Urbanization, kept.Urbanization);
  CopyField(r.Suite, kept.Suite);
  r.DefaultFlag = ' ';
  r.EwsFlag = ' ';
  m_nCanadianVerifyResult = 0;
  m_resultCodes.clear();
  m_bSuggestionApplied = false;
  std::memset(m_suggestions.m_data.outcome, 0, sizeof m_suggestions.m_data.outcome);
}

void cAddressCheck::TakeBackCodedCount(const AddressFieldsRecord& coded) {
  if (coded.AddressType == 'H') {
    --m_cass.counters[coded.CoderFlagA == 'Y' ? Cass::kHighRiseDefault : Cass::kHighRiseExact];
  } else if (coded.AddressType == 'R') {
    bool byDefault = coded.CoderFlagB == 'Y';
    if (coded.CarrierRoute[0] == 'H')
      --m_cass.counters[byDefault ? Cass::kHighwayContractDefault : Cass::kHighwayContractExact];
    else
      --m_cass.counters[byDefault ? Cass::kRuralRouteDefault : Cass::kRuralRouteExact];
  }
}

void cAddressCheck::SwapAddressLines(const AddressWorkRecord& parsedBeforeCoding,
                                     const AddressWorkRecord& parsedAfterSecondPass, const std::string& inputAddress,
                                     const std::string& inputAddress2) {
  AddressFieldsBlock w = m_preCoding;
  CopyField(w.record.Address, inputAddress2.c_str());
  CopyField(w.record.Address2, inputAddress.c_str());
  m_parsed = parsedBeforeCoding;
  Code(w, m_inputParse);
  if (!w.record.Address2[0]) {
    CopyField(w.record.Address2, w.record.Address);
    w.record.Address[0] = '\0';
  } else {
    CopyField(w.record.Address2, w.record.Address);
    CopyField(w.record.Address, inputAddress.c_str());
  }
  bool swapped = w.record.ErrorCode == ' ';
  if (!swapped) {
    CopyField(w.record.Address, inputAddress2.c_str());
    w.record.Address2[0] = '\0';
    m_parsed = parsedBeforeCoding;
    Code(w, m_inputParse);
    CopyField(w.record.Address2, w.record.Address);
    CopyField(w.record.Address, inputAddress.c_str());
    swapped = w.record.ErrorCode == ' ';
  }
  if (!swapped) {
    m_parsed = parsedAfterSecondPass;
    AddressFieldsRecord& r = m_address.record;
    bool keepLines = r.StatusCode == 'S' || strcasecmp(r.Address, m_preCoding.record.Company) == 0 ||
                     strcasecmp(r.Company, inputAddress.c_str()) == 0;
    if (!keepLines) {
      CopyField(r.Address, inputAddress.c_str());
      CopyField(r.Address2, inputAddress2.c_str());
    }
    return;
  }
  if (m_bAddressSwapping) {
    char line[sizeof w.record.Address];
    std::memcpy(line, w.record.Address, sizeof line);
    std::memcpy(w.record.Address, w.record.Address2, sizeof line);
    std::memcpy(w.record.Address2, line, sizeof line);
    CopyField(m_inputParse.SecondChangeCode, "AC06");
  } else {
    w.record.ErrorCode = '2';
  }
  m_address = w;
}

void cAddressCheck::ApplySuiteLink(AddressWorkRecord& scratch) {
  AddressFieldsRecord& r = m_address.record;
  if (!m_bSuiteLinkOpened || !(r.CoderFlagA == 'Y' || r.AddressType == 'S')) return;
  m_suiteLink.FindSuite(r.Company, std::atoi(r.Zip), std::atoi(r.Plus4), m_parsed.AddressRange, "", "", r.AddressType);
  m_suiteLinkReturnCode = m_suiteLink.GetReturnCode();
  if (m_suiteLinkReturnCode == "A") {
    --m_cass.counters[Cass::kHighRiseDefault];
    r.DefaultFlag = ' ';
    r.CoderFlagA = ' ';
    std::string suite = std::string(m_suiteLink.GetSuiteDesignator()) + " " + m_suiteLink.GetSuiteNumber();
    CopyField(r.Suite, TrimmedText(suite.c_str()).c_str());
    std::memset(&scratch, 0, sizeof scratch);
    Code(m_address, scratch);
    ++m_cass.counters[Cass::kSuiteLinkMatched];
    ++m_cass.counters[Cass::kSuiteLinkMatchedForm];
    if (std::strcmp(scratch.SuiteRange, m_inputParse.SuiteRange) != 0) {
      std::string dropped = std::string(m_inputParse.SuiteName) + " " + m_inputParse.SuiteRange;
      AppendField(m_parsed.Garbage, dropped.c_str());
      proclib::TrimBoth(m_parsed.Garbage);
    }
  } else if (m_suiteLinkReturnCode == "00") {
    if (r.AddressType == 'S')
      m_suiteLinkReturnCode.clear();
    else
      ++m_cass.counters[Cass::kSuiteLinkNotMatched];
  }
}

void cAddressCheck::ApplyRazidOzizuv(AddressWorkRecord& scratch) {
  AddressFieldsRecord& r = m_address.record;
  if (!m_bRazidOzizuvAvailable || r.Suite[0] || !r.Zip[0] || !r.Plus4[0] || !r.DeliveryPoint[0] ||
      !(r.Company[0] || r.LastName[0]))
    return;
  std::string point(r.DeliveryPoint, strnlen(r.DeliveryPoint, 2));
  std::string suite = m_razidOzizuv.Lookup(r.Zip, r.Plus4, point.c_str(), r.Company, r.LastName);
  if (suite.empty()) return;
  m_razidOzizuvCode = "AS15";
  SetSuite(TrimmedText(suite.c_str()).c_str());
  r.DefaultFlag = ' ';
  r.CoderFlagA = ' ';
  std::memset(&scratch, 0, sizeof scratch);
  Code(m_address, scratch);
}

void cAddressCheck::ApplyLacsLink() {
  if (m_bLacsLinkMissing) return;
  AddressFieldsRecord before = m_address.record;
  AddressFieldsRecord& r = m_address.record;
  m_lacsLink.ConvertAddress(r, m_parsed, *m_pCoder);
  m_lacsLinkReturnCode = m_lacsLink.GetReturnCode();
  m_lacsLinkIndicator = m_lacsLink.GetIndicator();
  m_pCoder->ApplyCasing(r);
  MixedCaseParsedComponents();
  struct ReturnCounter {
    const char* code;
    Cass::Counter counter;
  };
  const ReturnCounter kReturnCounters[] = {{"A", Cass::kLacsReturnA},   {"00", Cass::kLacsReturn00},
                                           {"14", Cass::kLacsReturn14}, {"92", Cass::kLacsReturn92},
                                           {"09", Cass::kLacsReturn09}};
  for (const ReturnCounter& row : kReturnCounters)
    if (m_lacsLinkReturnCode == row.code) ++m_cass.counters[row.counter];
  if (!IsCodedLetter(r.ErrorCode) && m_lacsLinkReturnCode != " " && m_lacsLinkReturnCode != "00" &&
      m_lacsLinkIndicator != " " && m_lacsLinkIndicator != "N")
    r.ErrorCode = ' ';
  if (before.CoderFlagA == 'Y' && r.CoderFlagA != 'Y') --m_cass.counters[Cass::kHighRiseDefault];
  if ((before.AddressType == 'H' || before.AddressType == 'R') && r.AddressType != before.AddressType)
    TakeBackCodedCount(before);
}

void cAddressCheck::ApplyDpv(bool& verified) {
  AddressFieldsRecord& r = m_address.record;
  (void)verified;
  if (m_bDpvMissing) {
    std::string suiteNumber = TrimmedText(m_parsed.SuiteRange);
    m_suiteStatus = r.DefaultFlag == 'Y' ? (suiteNumber.empty() ? "M" : "R") : "V";
    m_addressKey = UsAddressKey(r, r.Plus4, r.DeliveryPoint);
    return;
  }
  const ZipResult* lastLine = m_pCoder->FindZipLastLine(std::atoi(r.Zip));
  char zipType = lastLine ? lastLine->zipType : '\0';
  auto evaluate = [&]() {
    // An address coded to ZIP+4 carries footnote AA; the checker keeps it with its own.
    Dpv().SetAddonStatus('X', ' ', "");
    Dpv().Evaluate(std::atoi(r.Zip), std::atoi(r.Plus4), m_parsed.AddressRange, m_parsed.SuiteName, m_parsed.SuiteRange,
                   m_parsed.PrivateMailboxName, m_parsed.PrivateMailboxNumber, r.AddressType, r.DefaultFlag, zipType);
    m_dpvFootnotes = zipType == 'U' ? RemoveN1(Dpv().GetFootnotes()) : Dpv().GetFootnotes();
  };
  evaluate();
  // The checker knows a false positive once it has looked the point up.
  if (Dpv().IsFalsePositive()) {
    r.StatusCode = 'F';
    m_suiteStatus = "F";
    return;
  }
  bool secondaryDoubted = m_dpvFootnotes.find("AACC") != std::string::npos ||
                          m_dpvFootnotes.find("AAN1") != std::string::npos;
  if (secondaryDoubted && m_dpvFootnotes.find("R1") != std::string::npos) {
    if (r.Suite[0] == '#') {
      CopyField(r.PrivateMailbox, r.Suite);
      r.Suite[0] = '\0';
    }
    if (m_parsed.SuiteName[0] == '#') {
      CopyField(m_parsed.PrivateMailboxName, m_parsed.SuiteName);
      CopyField(m_parsed.PrivateMailboxNumber, m_parsed.SuiteRange);
      m_parsed.SuiteName[0] = '\0';
      m_parsed.SuiteRange[0] = '\0';
    }
    evaluate();
  }
  if (Dpv().IsConfirmed()) {
    ++m_cass.counters[Cass::kDpvConfirmed];
    r.StatusCode = 'V';
    bool secondaryGiven = !TrimmedText(m_parsed.SuiteRange).empty() || !TrimmedText(m_parsed.SuiteName).empty();
    m_suiteStatus = Dpv().IsSecondaryConfirmed() ? "V" : secondaryGiven ? "R" : "M";
    m_addressKey = UsAddressKey(r, r.Plus4, r.DeliveryPoint);
  } else if (m_bCassEnabled) {
    TakeBackCodedCount(r);
    r.Plus4[0] = '\0';
    std::memset(r.DeliveryPoint, 0, sizeof r.DeliveryPoint);
    r.CheckDigit[0] = '\0';
    r.AddressType = ' ';
    r.DefaultFlag = ' ';
    if (m_suiteLinkReturnCode == "00") {
      m_suiteLinkReturnCode.clear();
      --m_cass.counters[Cass::kSuiteLinkNotMatched];
    }
    m_addressKey = std::string(r.Zip, strnlen(r.Zip, 5)) + "000000";
    r.StatusCode = 'X';
    r.ErrorCode = 'R';
  } else {
    m_addressKey = UsAddressKey(r, r.Plus4, r.DeliveryPoint);
  }
}

bool cAddressCheck::VerifyAddress() {
  ++m_cass.counters[Cass::kRecordsVerified];
  Dpv().ResetFootnotes();
  AddressFieldsRecord& r = m_address.record;
  m_countryCodeFound = LookupCountryCode(m_countryInput.c_str());
  if (!m_countryCodeFound.empty() && m_countryCodeFound != "US" && m_countryCodeFound != "CA") {
    r.ErrorCode = 'F';
    r.StatusCode = 'X';
    return false;
  }
  m_results.clear();
  m_lacsLinkReturnCode = m_lacsLinkIndicator = m_suiteLinkReturnCode = m_dpvFootnotes = " ";
  m_as16 = m_as17 = m_cmra = m_suiteStatus = " ";
  m_razidOzizuvCode.clear();
  m_addressKey.clear();
  m_bSuggestionApplied = false;
  m_bElotComputed = false;
  m_countryOutput = "US";
  m_statement.CountRecord();

  std::string keptCity = r.City, keptState = r.State;
  std::string keptPostalCode =
      m_canadianPostalCode.empty() && m_bCanadianPostalCodeGiven ? m_zipInput : m_canadianPostalCode;
  if (VerifyCanadian() == 1) {
    bool good = IsCodedLetter(r.ErrorCode) && r.StatusCode != 'X';
    if (good) {
      canadian_handoff::CountGoodResult(m_canadian, m_statement, keptCity, keptState, keptPostalCode);
      m_bCanadianResult = true;
    }
    std::string key = canadian_handoff::ComparablePostalCode(good ? m_canadianPostalCode : keptPostalCode);
    m_addressKey = key.empty() ? "000000" : key;
    return good;
  }
  if (!m_bInitialized || !m_pCoder) {
    r.ErrorCode = m_bCanadianDataAvailable ? 'F' : 'I';
    return false;
  }

  ClearResultsKeepInputs();
  bool candidateRun = m_suggestions.m_data.candidateRun != 0;
  if (!candidateRun) m_originalInput = m_address;
  m_preCoding = m_address;
  const AddressWorkRecord parsedBeforeCoding = m_parsed;
  const std::string inputAddress = m_preCoding.record.Address, inputAddress2 = m_preCoding.record.Address2;

  Code(m_address, m_inputParse);
  if (r.ErrorCode != ' ') {
    if (m_pCoder->GetRetryFlag() != 0) {
      Code(m_address, m_inputParse);
    } else if (!inputAddress2.empty()) {
      CopyField(r.Suite, m_preCoding.record.Suite);
      CopyField(r.Address, inputAddress.c_str());
      r.Address2[0] = '\0';
      Code(m_address, m_inputParse);
      CopyField(r.Address2, inputAddress2.c_str());
    }
  }
  if (r.ErrorCode == ' ') {
    if (!m_bAddressSwapping) r.ErrorCode = '1';
    if (r.Address2[0] && !inputAddress2.empty()) CopyField(r.Address2, inputAddress2.c_str());
  } else if (!inputAddress2.empty()) {
    SwapAddressLines(parsedBeforeCoding, AddressWorkRecord(m_parsed), inputAddress, inputAddress2);
  }

  AddressWorkRecord scratch;
  ApplySuiteLink(scratch);
  ApplyRazidOzizuv(scratch);
  MixedCaseParsedComponents();
  if (r.CountyFips[0]) {
    r.CountyFips[5] = '\0';
    CountyResult county = {};
    m_pCoder->LookupCountyName(std::atoi(r.CountyFips), &county);
    const size_t kCountyNameLength = 24;
    char name[kCountyNameLength + 1] = {};
    std::memcpy(name, county.name, strnlen(county.name, kCountyNameLength));
    addresstext::MixedCaseName(name);
    CopyField(r.CountyName, name);
  }
  ApplyLacsLink();
  if (m_nSuiteParseMode == kCombineSuite) {
    AppendField(r.Address, r.Suite);
    r.Suite[0] = '\0';
    AppendField(r.Address, r.PrivateMailbox);
    r.PrivateMailbox[0] = '\0';
  }
  if (!candidateRun) m_lastInputParse = m_inputParse;

  const char* footnoteSlots[2] = {nullptr, nullptr};
  bool error = !IsCodedLetter(r.ErrorCode);
  if (error) {
    r.StatusCode = IsBlankStatus(r.StatusCode) ? 'X' : 'S';
    if (r.ErrorCode == 'X')
      footnoteSlots[0] = "AA";
    else
      footnoteSlots[1] = "A1";
  } else if (r.Plus4[0]) {
    r.StatusCode = '9';
    footnoteSlots[0] = "AA";
  } else {
    r.StatusCode = r.CarrierRoute[0] ? '7' : '5';
  }
  if (std::strlen(r.Zip) > 4 && addresstext::IsAllDigits(r.Zip)) ++m_cass.counters[Cass::kFiveDigitCoded];

  bool verified = false;
  if (error) {
    Dpv().SetAddonStatus(r.ErrorCode, r.AddressType, r.Address);
    m_suiteStatus = "X";
    if (strcasecmp(m_inputParse.ChangeCode, "AC07") == 0) {
      char company[sizeof r.Company];
      CopyField(company, r.Address);
      CopyField(r.Address, r.Company);
      CopyField(r.Company, company);
    }
    m_addressKey = r.Zip[0] ? std::string(r.Zip, strnlen(r.Zip, 5)) + "000000" : "00000000000";
  } else {
    if (r.AddressType == 'E') {
      verified = true;
      static const char kAddonLetters[] = "ABCDEFGHJK";
      char addon[5] = {};
      CopyField(addon, r.Plus4);
      if (addon[0] >= '0' && addon[0] <= '9') addon[0] = kAddonLetters[addon[0] - '0'];
      m_addressKey = UsAddressKey(r, addon, r.DeliveryPoint);
      r.Plus4[0] = '\0';
      r.CarrierRoute[0] = '\0';
      std::memset(r.DeliveryPoint, 0, sizeof r.DeliveryPoint);
      r.CheckDigit[0] = '\0';
      r.DefaultFlag = ' ';
      r.StatusCode = ' ';
    } else {
      ApplyDpv(verified);
    }
    if (r.Plus4[0]) {
      ++m_cass.counters[Cass::kZip4Coded];
      ++m_cass.counters[Cass::kDeliveryPointCoded];
      ++m_cass.counters[Cass::kElotCoded];
    }
    if (r.CarrierRoute[0]) ++m_cass.counters[Cass::kCarrierRouteCoded];
  }

  if (r.StatusCode == 'X' || r.StatusCode == 'S') {
    r.AddressType = ' ';
    verified = false;
  } else if (r.Plus4[0]) {
    verified = true;
    if (r.ErrorCode == 'X') {
      ++m_cass.counters[Cass::kCodedWithErrorX];
    } else if (!strcasecmp(r.State, "AA") || !strcasecmp(r.State, "AE") || !strcasecmp(r.State, "AP")) {
      ++m_cass.counters[Cass::kMilitaryCoded];
    } else {
      switch (r.AddressType) {
        case 'F': ++m_cass.counters[Cass::kFirmCoded]; break;
        case 'G': ++m_cass.counters[Cass::kGeneralDeliveryCoded]; break;
        case 'P': ++m_cass.counters[Cass::kPoBoxCoded]; break;
        case 'S': ++m_cass.counters[Cass::kStreetCoded]; break;
        default: break;
      }
    }
  }
  if (m_lacsLinkIndicator != " " && m_lacsLinkIndicator != "N" && !m_lacsLinkIndicator.empty())
    ++m_cass.counters[Cass::kLacsConverted];

  if (r.AddressType == 'E') {
    r.AddressType = ' ';
    m_dpvFootnotes = " ";
  } else if (!m_bDpvMissing) {
    const ZipResult* lastLine = m_pCoder->FindZipLastLine(std::atoi(r.Zip));
    bool unique = lastLine && lastLine->zipType == 'U';
    m_dpvFootnotes = unique ? RemoveN1(Dpv().GetFootnotes()) : Dpv().GetFootnotes();
  } else {
    std::string joined;
    for (const char* slot : footnoteSlots)
      if (slot) joined += joined.empty() ? slot : std::string(" ") + slot;
    m_dpvFootnotes = joined;
  }
  return verified;
}
