// cAddressCheck: handing out the next suggestion and copying a suggestion into the outputs
// (see cAddressCheck.h).
#include <strings.h>

#include <cstring>
#include <vector>

#include "AddressText.h"
#include "FieldText.h"
#include "SuggestionTables.h"
#include "cAddressCheck.h"

namespace {

typedef cSuggestionEngine::Outcome Outcome;

// Adds a blank and the text when the text is not blank and the line, the blank, the text and
// the terminator fit into the field; the first piece goes in without the blank.
template <size_t N>
void AppendPiece(char (&line)[N], const char* text) {
  if (IsBlankText(text)) return;
  size_t used = strnlen(line, N - 1), length = std::strlen(text);
  if (used == 0) {
    CopyField(line, text);
    return;
  }
  if (used + 1 + length + 1 > N) return;
  line[used] = ' ';
  std::memcpy(line + used + 1, text, length + 1);
}

// The Spanish street types written out before the street name.
const char* SpanishLongForm(const char* suffix) {
  struct Row {
    const char* suffix;
    const char* longForm;
  };
  static const Row kRows[] = {{"AVDA", "AVENIDA"}, {"CLLE", "CALLE"}, {"CMNO", "CAMINO"}, {"PSO", "PASEO"}, {"VIIA", "VIA"}};
  const char* found = nullptr;
  for (const Row& row : kRows)
    if (strcasecmp(row.suffix, suffix) == 0) found = row.longForm;
  return found;
}

template <size_t N, size_t M>
void CopyAtMost(char (&field)[N], const char (&text)[M], size_t count) {
  std::memset(field, 0, N);
  size_t n = strnlen(text, count < N - 1 ? count : N - 1);
  n = n < M ? n : M;
  std::memcpy(field, text, n);
}

std::string MixedCase(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  addresstext::MixedCaseName(buffer.data());
  return buffer.data();
}

}  // namespace

bool cAddressCheck::FindSuggestionNext() {
  uint8_t* outcome = m_suggestions.m_data.outcome;
  m_bSuggestionApplied = false;
  std::memset(outcome, 0, Outcome::kRefusedByCodes);
  if (m_bCassEnabled) {
    outcome[Outcome::kRefusedCass] = 1;
    return false;
  }
  if (Dpv().IsFalsePositive()) {
    outcome[Outcome::kRefusedFalsePositive] = 1;
    return false;
  }
  if (m_bDpvMissing) {
    outcome[Outcome::kRefusedDpvMissing] = 1;
    outcome[Outcome::kNoneFound] = 1;
    return false;
  }
  if (outcome[Outcome::kRefusedByCodes]) {
    outcome[Outcome::kNoneFound] = 1;
    return false;
  }
  SuggestionRecord suggestion;
  std::memset(&suggestion, 0, sizeof suggestion);
  std::string answer = m_suggestions.FindSuggestionNext(this, m_pCoder.get(), &suggestion);
  bool found = !answer.empty();
  outcome[Outcome::kFound] = found ? 1 : 0;
  outcome[Outcome::kNoneFound] = found ? 0 : 1;
  m_bSuggestionApplied = found;
  if (found) ApplySuggestion(&suggestion, &m_address.record, m_outputs);
  return found;
}

void cAddressCheck::ApplySuggestion(const SuggestionRecord* suggestion, AddressFieldsRecord* record,
                                    std::string* outputs) {
  if (!suggestion || !record || !outputs) return;
  const SuggestionRecord& s = *suggestion;
  AddressFieldsRecord& r = *record;
  std::memset(r.Address, 0, sizeof r.Address);
  for (int i = 0; i < kOutputCount; ++i) outputs[i].clear();

  const char* number = IsBlankText(s.houseNumber) ? s.primaryLow : s.houseNumber;
  char line[sizeof r.Address] = {};
  if (strcasecmp(s.streetName, "PO BOX") == 0) {
    AppendPiece(line, s.streetName);
    AppendPiece(line, number);
  } else if (strncasecmp(s.streetName, "HC", 2) == 0 || strncasecmp(s.streetName, "RR", 2) == 0) {
    AppendPiece(line, s.streetName);
    AppendPiece(line, "BOX");
    AppendPiece(line, number);
  } else {
    const char* longForm = s.suffix[0] ? SpanishLongForm(s.suffix) : nullptr;
    AppendPiece(line, number);
    AppendPiece(line, s.preDirection);
    if (longForm) AppendPiece(line, longForm);
    AppendPiece(line, s.streetName);
    if (!longForm) AppendPiece(line, s.suffix);
    AppendPiece(line, s.postDirection);
  }
  CopyField(r.Address, MixedCase(line).c_str());

  if (!IsBlankText(s.unitDesignator)) {
    char suite[sizeof r.Suite] = {};
    AppendPiece(suite, s.unitDesignator);
    if (!IsBlankText(s.unitNumber)) {
      AppendPiece(suite, s.unitNumber);
    } else if (std::strcmp(s.unitLow, s.unitHigh) != 0) {
      AppendPiece(suite, s.unitLow);
      size_t used = std::strlen(suite), high = std::strlen(s.unitHigh);
      if (used + 1 + high + 1 <= sizeof suite) {
        suite[used] = '-';
        std::memcpy(suite + used + 1, s.unitHigh, high + 1);
      }
    } else {
      AppendPiece(suite, s.unitLow);
    }
    CopyField(r.Suite, MixedCase(suite).c_str());
  }

  m_companyText = MixedCase(s.firmName);
  m_lastNameText = MixedCase(s.name);
  m_results = s.results;
  outputs[kOutErrorString] = s.errorString;
  m_lacsLinkReturnCode = s.lacsLinkReturnCode;
  m_lacsLinkIndicator = s.lacsLinkIndicator;
  m_suiteStatus = s.suiteStatus;
  m_cmra = s.cmra;
  m_as17 = s.as17Flag;
  m_as16 = s.as16Flag;
  m_dpvFootnotes = s.dpvFootnotes;
  m_suiteLinkReturnCode = s.suiteLinkReturnCode;
  m_rbdiText = s.rbdi;
  m_addressKey = s.addressKey;
  outputs[kOutCityAbbreviation] = s.cityAbbreviation;
  outputs[kOutCheckDigit] = s.deliveryPointCheckDigit;
  outputs[kOutAddressTypeCode] = s.addressTypeCode;

  r.LacsIndicator = s.lacs[0];
  r.AddressType = s.addressTypeCode[0];
  r.DefaultFlag = s.defaultFlag[0];
  r.EwsFlag = s.ewsFlag[0];
  r.StatusCode = s.statusCode[0];
  CopyAtMost(r.TimeZoneCode, s.timeZoneCode, 2);
  CopyAtMost(r.CarrierRoute, s.carrierRoute, 4);
  CopyAtMost(r.DeliveryPoint, s.deliveryPointCode, 2);
  CopyAtMost(r.CountyFips, s.countyFips, 5);
  CopyAtMost(r.CountyName, s.countyName, 26);
  CopyAtMost(r.CongressionalDistrict, s.congressionalDistrict, 2);
  CopyAtMost(r.PrivateMailbox, s.privateMailbox, 16);
  CopyAtMost(r.Urbanization, s.urbanization, 28);

  CopyAtMost(m_parsed.AddressRange, s.parsedRange, 49);
  CopyAtMost(m_parsed.PreDirection, s.parsedPreDirection, 49);
  CopyAtMost(m_parsed.StreetName, s.parsedStreetName, 75);
  CopyAtMost(m_parsed.Suffix, s.parsedSuffix, 49);
  CopyAtMost(m_parsed.PostDirection, s.parsedPostDirection, 49);
  CopyAtMost(m_parsed.SuiteName, s.parsedSuiteName, 49);
  CopyAtMost(m_parsed.Garbage, s.parsedGarbage, 49);
  CopyAtMost(m_parsed.SuiteRange, s.parsedSuiteNumber, 30);
  CopyAtMost(m_parsed.PrivateMailboxName, s.parsedMailboxName, 49);
  CopyAtMost(m_parsed.PrivateMailboxNumber, s.parsedMailboxNumber, 16);

  const PlaceCandidate* place = s.place;
  if (place && !IsBlankText(place->tableCity)) {
    CopyAtMost(r.City, place->tableCity, 48);
    CopyAtMost(r.State, place->tableState, 30);
  } else if (place && !IsBlankText(place->city)) {
    CopyAtMost(r.City, place->city, 48);
    CopyAtMost(r.State, place->state, 30);
  } else {
    CopyAtMost(r.City, s.city, 48);
    CopyAtMost(r.State, s.state, 30);
  }
  CopyField(r.City, MixedCase(r.City).c_str());
  CopyAtMost(r.Zip, s.zip, 5);
  CopyAtMost(r.Plus4, s.plus4Low, 4);
}

void cAddressCheck::CopyInputLastLine() {
  AddressFieldsRecord& copy = m_preCoding.record;
  const AddressFieldsRecord& r = m_address.record;
  std::memset(copy.City, 0, sizeof copy.City);
  std::memset(copy.State, 0, sizeof copy.State);
  std::memset(copy.Zip, 0, sizeof copy.Zip);
  CopyField(copy.City, r.City);
  CopyField(copy.State, r.State);
  CopyField(copy.Zip, r.Zip);
}
