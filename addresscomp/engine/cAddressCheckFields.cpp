// cAddressCheck: the input setters, the output getters with their codes and texts, the options
// and eLOT and RBDI on demand (see cAddressCheck.h).
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "AddressText.h"
#include "CoderFunctions.h"
#include "FieldText.h"
#include "TextTrim.h"
#include "cAddressCheck.h"

namespace {

// Copies at most `count` characters of the text into the field (never past its width).
template <size_t N>
void CopyAtMost(char (&field)[N], const char* text, size_t count) {
  // Clearing the whole field first removes the rest of a longer earlier value and leaves the
  // result terminated. The text must therefore not lie inside the field itself.
  std::memset(field, 0, N);
  size_t n = strnlen(text, count < N - 1 ? count : N - 1);
  std::memcpy(field, text, n);
}

template <size_t N>
void CopyAtMostTrimmedRight(char (&field)[N], const char* text, size_t count) {
  // Cuts first and trims afterwards: with a count of 4, "AB  CD" is cut to "AB  " before the trim
  // sees it, so no blank is left at the cut.
  CopyAtMost(field, text, count);
  proclib::TrimRight(field);
}

template <size_t N>
void CopyAtMostTrimmed(char (&field)[N], const char* text, size_t count) {
  // Trims a copy, because the caller's text is const, and does so before cutting, so leading
  // blanks do not use up the field's width.
  std::vector<char> copy(text, text + std::strlen(text) + 1);
  proclib::TrimBoth(copy.data());
  CopyAtMost(field, copy.data(), count);
}

// A code that was not set reads as one blank, not as an empty text.
std::string Letter(char letter) { return letter ? std::string(1, letter) : std::string(" "); }

std::string MixedCase(std::string text) {
  // MixedCaseName rewrites a terminated character array in place, so the string goes through a
  // buffer of its own.
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  addresstext::MixedCaseName(buffer.data());
  return buffer.data();
}

struct LetterText {
  char letter;
  const char* text;
};

const LetterText kErrorTexts[] = {
    {' ', "No Error"},          {'1', "Address1 Coded"},
    {'2', "Address2 Coded"},    {'C', "Canadian ZIP Code"},
    {'F', "Foreign Address"},   {'I', "Address check is not initialized"},
    {'M', "Multiple Matches"},  {'N', "No Data Available for City"},
    {'R', "Range Error"},       {'S', "Suite Error"},
    {'T', "Component Error"},   {'U', "Unknown Street"},
    {'W', "Early Warning Address"}, {'X', "Non-Deliverable Address"},
    {'Z', "Invalid ZIP/Postal Code"},
};

const LetterText kAddressTypeTexts[] = {
    {'1', "Street"},      {'S', "Street"},           {'2', "Street Served by Route and GD"},
    {'3', "Lock Box"},    {'4', "Route Service"},    {'5', "General Delivery"},
    {'G', "General Delivery"}, {'A', "Alias"},       {'B', "LVR Street"},
    {'C', "Government Street"}, {'D', "LVR Lock Box"}, {'E', "Government Lock Box"},
    {'F', "Company"},     {'H', "Highrise"},         {'K', "Building"},
    {'L', "LVR General Delivery"}, {'P', "PO Box"},  {'R', "Rural Route"},
};

// Rows are searched in order and the first match wins; a letter without a row gives the caller's
// fallback text.
const char* TextOfLetter(const LetterText* rows, size_t count, char letter, const char* otherwise) {
  for (size_t i = 0; i < count; ++i)
    if (rows[i].letter == letter) return rows[i].text;
  return otherwise;
}

}  // namespace

// The record takes at most 40 characters, while m_companyText keeps the full text for GetCompany.
// As in the other setters, the suggestion engine gets the value before it is trimmed or cut.
void cAddressCheck::SetCompany(const char* value) {
  value = Text(value);
  m_suggestions.SaveInput(cSuggestionEngine::kCompany, value);
  CopyAtMostTrimmed(m_address.record.Company, value, 40);
  m_companyText = value;
}

void cAddressCheck::SetLastName(const char* value) {
  value = Text(value);
  m_suggestions.SaveInput(cSuggestionEngine::kLastName, value);
  CopyAtMost(m_address.record.LastName, value, 20);
  m_lastNameText = value;
}

// Copied without trimming, so leading blanks stay; SetAddress2 trims both ends.
void cAddressCheck::SetAddress(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kAddress, Text(value));
  CopyAtMost(m_address.record.Address, Text(value), 74);
}

void cAddressCheck::SetAddress2(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kAddress2, Text(value));
  CopyAtMostTrimmed(m_address.record.Address2, Text(value), 75);
}

void cAddressCheck::SetSuite(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kSuite, Text(value));
  CopyAtMost(m_address.record.Suite, Text(value), 30);
}

void cAddressCheck::SetCity(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kCity, Text(value));
  CopyAtMost(m_address.record.City, Text(value), 48);
}

// Treats the value by its length: up to 10 characters it loses blanks and dots, so "N. Y." becomes
// "NY"; from 11 to 30 it is stored as given; a longer one is first looked up as a state name.
void cAddressCheck::SetState(const char* value) {
  const size_t kShortState = 10, kStateWidth = 30;
  value = Text(value);
  m_suggestions.SaveInput(cSuggestionEngine::kState, value);
  std::string state = value;
  if (state.size() <= kShortState) {
    std::string kept;
    for (char c : state)
      if (c != ' ' && c != '.') kept += c;
    state = kept;
  }
  // Without the lookup a name this long would only be cut at 30 characters; if it is not
  // recognised, that is what happens.
  if (state.size() > kStateWidth) {
    std::string abbreviation = NormalizeStateName(state.c_str());
    if (!abbreviation.empty()) state = abbreviation;
  }
  CopyAtMost(m_address.record.State, state.c_str(), kStateWidth);
}

void cAddressCheck::SetZip(const char* value) {
  value = Text(value);
  m_suggestions.SaveInput(cSuggestionEngine::kZip, value);
  // The record keeps only five characters, too few for a Canadian postal code, so GetZip goes back
  // to this full input for one.
  m_zipInput = value;
  size_t length = std::strlen(value);
  // Six characters without the blank in the middle, seven with it. The flag is set anew on each
  // call, so a US ZIP given later switches it off, and the length is taken before leading blanks
  // are skipped.
  m_bCanadianPostalCodeGiven = (length == 6 || length == 7) && cAddressCoder::IsCanadianPostalPrefix(value);
  while (*value == ' ') ++value;
  // "12345-6789" stores 12345; the add-on is not passed on and has to come through SetPlus4.
  CopyAtMost(m_address.record.Zip, value, 5);
}

void cAddressCheck::SetPlus4(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kPlus4, Text(value));
  CopyAtMost(m_address.record.Plus4, Text(value), 4);
}

void cAddressCheck::SetUrbanization(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kUrbanization, Text(value));
  CopyAtMost(m_address.record.Urbanization, Text(value), 28);
}

// Sets the output along with the input, so an output code left from an earlier address does not
// survive a new input.
void cAddressCheck::SetCountryCode(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kCountryCode, Text(value));
  m_countryInput = Text(value);
  m_countryOutput = Text(value);
}

// This and the other parsed setters write to m_parsed, the record that MixedCaseParsedComponents
// works on, and leave the address record alone.
void cAddressCheck::SetParsedAddressRange(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kParsedRange, Text(value));
  CopyAtMostTrimmedRight(m_parsed.AddressRange, Text(value), 49);
}

void cAddressCheck::SetParsedPreDirection(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kParsedPreDirection, Text(value));
  CopyAtMostTrimmedRight(m_parsed.PreDirection, Text(value), 49);
}

void cAddressCheck::SetParsedStreetName(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kParsedStreetName, Text(value));
  CopyAtMostTrimmedRight(m_parsed.StreetName, Text(value), 50);
}

void cAddressCheck::SetParsedSuffix(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kParsedSuffix, Text(value));
  CopyAtMostTrimmedRight(m_parsed.Suffix, Text(value), 49);
}

void cAddressCheck::SetParsedPostDirection(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kParsedPostDirection, Text(value));
  CopyAtMostTrimmedRight(m_parsed.PostDirection, Text(value), 49);
}

void cAddressCheck::SetParsedSuiteName(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kParsedSuiteName, Text(value));
  CopyAtMostTrimmedRight(m_parsed.SuiteName, Text(value), 49);
}

void cAddressCheck::SetParsedSuiteRange(const char* value) {
  m_suggestions.SaveInput(cSuggestionEngine::kParsedSuiteRange, Text(value));
  CopyAtMostTrimmedRight(m_parsed.SuiteRange, Text(value), 30);
}

// Returns the company as entered, at full length, unless the change code is AC07; then the
// record's company replaces it and stays until SetCompany runs again.
const char* cAddressCheck::GetCompany() {
  if (strcasecmp(m_inputParse.ChangeCode, "AC07") == 0) m_companyText = m_address.record.Company;
  return m_companyText.c_str();
}

// Each getter copies its field into an output slot of its own, so a pointer handed out is not
// disturbed by calls to the getters of other fields.
const char* cAddressCheck::GetAddress() { return Hand(kOutAddress, m_address.record.Address); }
const char* cAddressCheck::GetAddress2() { return Hand(kOutAddress2, m_address.record.Address2); }
const char* cAddressCheck::GetSuite() { return Hand(kOutSuite, m_address.record.Suite); }
const char* cAddressCheck::GetState() { return Hand(kOutState, m_address.record.State); }
const char* cAddressCheck::GetPlus4() { return Hand(kOutPlus4, m_address.record.Plus4); }
const char* cAddressCheck::GetCarrierRoute() { return Hand(kOutCarrierRoute, m_address.record.CarrierRoute); }
const char* cAddressCheck::GetDeliveryPointCode() {
  // Takes at most two characters, even if the field holds more or has no terminator within them.
  return Hand(kOutDeliveryPointCode, std::string(m_address.record.DeliveryPoint, strnlen(m_address.record.DeliveryPoint, 2)));
}
const char* cAddressCheck::GetCountyFips() { return Hand(kOutCountyFips, m_address.record.CountyFips); }
const char* cAddressCheck::GetUrbanization() { return Hand(kOutUrbanization, m_address.record.Urbanization); }
const char* cAddressCheck::GetCongressionalDistrict() {
  return Hand(kOutCongressionalDistrict, m_address.record.CongressionalDistrict);
}
const char* cAddressCheck::GetPrivateMailbox() { return Hand(kOutPrivateMailbox, m_address.record.PrivateMailbox); }

const char* cAddressCheck::GetCountyName() {
  char name[sizeof m_address.record.CountyName];
  // Trims a copy so that the record keeps the name as the coder stored it.
  CopyField(name, m_address.record.CountyName);
  proclib::TrimBoth(name);
  return Hand(kOutCountyName, name);
}

const char* cAddressCheck::GetDeliveryPointCheckDigit() {
  // Once a suggestion has been applied, the output slot itself holds the value and must not be
  // rebuilt from the record. Several getters below follow the same rule.
  if (m_bSuggestionApplied) return m_outputs[kOutCheckDigit].c_str();
  return Hand(kOutCheckDigit, Letter(m_address.record.CheckDigit[0]));
}

// A Canadian code comes from the full input and gets its middle blank if it lacks one: "a1b2c3"
// becomes "A1B 2C3", and "a1b 2c3" only changes to capitals. Otherwise the five characters of the
// record are returned.
const char* cAddressCheck::GetZip() {
  std::string zip;
  if (m_bCanadianPostalCodeGiven) {
    zip = m_zipInput;
    if (zip.size() > 3 && zip[3] != ' ') zip.insert(3, " ");
  } else {
    zip = m_address.record.Zip;
  }
  for (char& c : zip) c = char(addresstext::ToUpperLatin1((unsigned char)c));
  return Hand(kOutZip, zip);
}

const char* cAddressCheck::GetCity() {
  const AddressFieldsRecord& r = m_address.record;
  std::string city = r.City;
  // The preferred name replaces the entered one only for a US ZIP, with a status code set and
  // other than 'X', and with a coder at hand to ask.
  if (m_bUsePreferredCityNames && !m_bCanadianPostalCodeGiven && r.StatusCode && r.StatusCode != 'X' && m_pCoder) {
    // The coder takes the ZIP as a number, so "01234" is looked up as 1234.
    const ZipResult* lastLine = m_pCoder->FindZipLastLine(std::atoi(r.Zip));
    // From here the entered city is given up: if the ZIP has no last line, or one of blank type,
    // the result is empty.
    city.clear();
    if (lastLine && lastLine->zipType && lastLine->zipType != ' ') {
      city = lastLine->city;
      // The three military post office names are abbreviations and stay in capitals.
      if (city != "APO" && city != "DPO" && city != "FPO") city = MixedCase(city);
    }
  }
  return Hand(kOutCity, city);
}

const char* cAddressCheck::GetCityAbbreviation() {
  if (m_bSuggestionApplied) return m_outputs[kOutCityAbbreviation].c_str();
  const AddressFieldsRecord& r = m_address.record;
  const size_t kAbbreviationWidth = 13;
  std::string abbreviation = r.CityAbbreviation;
  if (m_bUsePreferredCityNames && !m_bCanadianPostalCodeGiven && r.StatusCode && r.StatusCode != 'X' && m_pCoder) {
    const ZipResult* lastLine = m_pCoder->FindZipLastLine(std::atoi(r.Zip));
    abbreviation = lastLine ? MixedCase(lastLine->cityAbbreviation) : "";
  }
  // Whichever source was used, an empty abbreviation falls back to the record's city, cut to 13
  // characters.
  if (abbreviation.empty()) abbreviation = r.City;
  if (abbreviation.size() > kAbbreviationWidth) abbreviation.resize(kAbbreviationWidth);
  return Hand(kOutCityAbbreviation, abbreviation);
}

const char* cAddressCheck::GetTimeZone() {
  proclib::cString name;
  GetTimeZoneName(std::atoi(m_address.record.TimeZoneCode), name);
  return Hand(kOutTimeZone, name.GetText());
}

const char* cAddressCheck::GetTimeZoneCode() {
  const char* code = m_address.record.TimeZoneCode;
  // An empty code must stay empty; atoi would turn it into 0 and the format into "00". A code of
  // "5" comes out as "05".
  if (!code[0]) return Hand(kOutTimeZoneCode, "");
  char text[16];
  std::snprintf(text, sizeof text, "%.2d", std::atoi(code));
  return Hand(kOutTimeZoneCode, text);
}

const char* cAddressCheck::GetErrorCode() { return Hand(kOutErrorCode, Letter(m_address.record.ErrorCode)); }

const char* cAddressCheck::GetErrorString() {
  if (m_bSuggestionApplied) return m_outputs[kOutErrorString].c_str();
  return Hand(kOutErrorString, TextOfLetter(kErrorTexts, std::size(kErrorTexts), m_address.record.ErrorCode,
                                            "Unhandled Error Code"));
}

const char* cAddressCheck::GetStatusCode() { return Hand(kOutStatusCode, Letter(m_address.record.StatusCode)); }

const char* cAddressCheck::GetAddressTypeCode() {
  if (m_bSuggestionApplied) return m_outputs[kOutAddressTypeCode].c_str();
  return Hand(kOutAddressTypeCode, Letter(m_address.record.AddressType));
}

const char* cAddressCheck::GetAddressTypeString() {
  char letter = m_address.record.AddressType;
  // A blank type gives an empty text instead of the "Unknown Type" that unlisted letters get.
  if (letter == ' ') return Hand(kOutAddressTypeString, "");
  return Hand(kOutAddressTypeString,
              TextOfLetter(kAddressTypeTexts, std::size(kAddressTypeTexts), letter, "Unknown Type"));
}

const char* cAddressCheck::GetLacs() { return Hand(kOutLacs, Letter(m_address.record.LacsIndicator)); }

// Looks the ZIP up whatever the status code is. No coder, no match or an unset type gives one
// blank.
const char* cAddressCheck::GetZipType() {
  const ZipResult* lastLine = m_pCoder ? m_pCoder->FindZipLastLine(std::atoi(m_address.record.Zip)) : nullptr;
  std::string type = lastLine && lastLine->zipType ? std::string(1, lastLine->zipType) : " ";
  return Hand(kOutZipType, type);
}

const char* cAddressCheck::GetCMRA() {
  // A hit is tested first, then whether the check ran at all: "Y" for a hit, a blank when
  // unchecked, "N" for checked without a hit. After a suggestion the stored text stands.
  // GetAS17Flag and GetAS16Flag work in the same way.
  if (!m_bSuggestionApplied) m_cmra = Dpv().IsCmra() ? "Y" : Dpv().IsNotChecked() ? " " : "N";
  return m_cmra.c_str();
}

const char* cAddressCheck::GetAS17Flag() {
  if (!m_bSuggestionApplied) m_as17 = Dpv().IsInAs17Table() ? "Y" : Dpv().IsNotChecked() ? " " : "N";
  return m_as17.c_str();
}

const char* cAddressCheck::GetAS16Flag() {
  if (!m_bSuggestionApplied) m_as16 = Dpv().IsInAs16Table() ? "Y" : Dpv().IsNotChecked() ? " " : "N";
  return m_as16.c_str();
}

// Has no blank for an unchecked address: anything but a false positive reads "N".
const char* cAddressCheck::GetFalseTable() { return Hand(kOutFalseTable, Dpv().IsFalsePositive() ? "Y" : "N"); }

const char* cAddressCheck::GetEWSFlag() {
  char flag = m_address.record.EwsFlag;
  // An unset flag gives an empty text here, unlike the blank that Letter gives for the codes;
  // GetDefaultFlagIndicator does the same.
  return Hand(kOutEwsFlag, flag ? std::string(1, flag) : "");
}

const char* cAddressCheck::GetDefaultFlagIndicator() {
  char flag = m_address.record.DefaultFlag;
  return Hand(kOutDefaultFlag, flag ? std::string(1, flag) : "");
}

const char* cAddressCheck::GetParsedSuffix() { return Hand(kOutParsedSuffix, m_parsed.Suffix); }
const char* cAddressCheck::GetParsedGarbage() { return Hand(kOutParsedGarbage, m_parsed.Garbage); }
const char* cAddressCheck::GetParsedPrivateMailboxName() {
  return Hand(kOutParsedMailboxName, m_parsed.PrivateMailboxName);
}
const char* cAddressCheck::GetParsedPrivateMailboxNumber() {
  return Hand(kOutParsedMailboxNumber, m_parsed.PrivateMailboxNumber);
}

// Keeps the Canadian verifier and this engine on the same setting. The result tells whether
// swapping is on, so passing true returns 0.
int cAddressCheck::DisableAddressSwapping(bool flag) {
  m_canadian.DisableAddressSwapping(flag);
  m_bAddressSwapping = !flag;
  return m_bAddressSwapping ? 1 : 0;
}

void cAddressCheck::SetCASSEnable(int value) {
  // Takes effect only before the engine is initialized; later calls are ignored without notice.
  // SaveCASSForm uses the flag to choose between the form and the notice page.
  if (!m_bInitialized) m_bCassEnabled = value != 0;
}

// Works out number and order together for the two getters, which call it only while
// m_bElotComputed is false. Three outcomes: no eLOT data gives "-1" and "X", a missing ZIP or
// add-on gives two empty texts, and otherwise a lookup is made.
void cAddressCheck::ComputeELot() {
  // Set before the early returns, so an outcome without a result is remembered as well and not
  // worked out again.
  m_bElotComputed = true;
  if (!m_bElotAvailable) {
    m_elotNumber = "-1";
    m_elotOrder = "X";
    return;
  }
  std::string zip = GetZip();
  if (zip.empty() || !m_address.record.Plus4[0]) {
    m_elotNumber.clear();
    m_elotOrder.clear();
    return;
  }
  // Called only to bring these output slots up to date; the lookup below reads the record's fields
  // directly.
  GetDeliveryPointCode();
  GetPlus4();
  GetCarrierRoute();
  int16_t sequence = 0;
  if (!m_elot.Find(std::atoi(zip.c_str()), m_address.record.CarrierRoute, std::atoi(m_address.record.Plus4),
                   std::atoi(m_address.record.DeliveryPoint), &sequence))
    sequence = 0;
  char number[16];
  // The sign of the sequence carries the direction and is left out of the number: 37 gives "0037"
  // and "A", -37 gives "0037" and "D". An address that was not found counts as 0 and gives "0000"
  // and "D".
  std::snprintf(number, sizeof number, "%.4d", sequence < 0 ? -int(sequence) : int(sequence));
  m_elotNumber = number;
  m_elotOrder = sequence > 0 ? "A" : "D";
}

const char* cAddressCheck::GetELotNumber() {
  if (!m_bElotComputed) ComputeELot();
  return m_elotNumber.c_str();
}

const char* cAddressCheck::GetELotOrder() {
  if (!m_bElotComputed) ComputeELot();
  return m_elotOrder.c_str();
}

// After a suggestion the stored text is returned. Otherwise the text is emptied first and filled
// only when a folder is set, the data date was accepted and the lookup finds a letter.
const char* cAddressCheck::GetRBDI() {
  if (m_bSuggestionApplied) return m_rbdiText.c_str();
  m_rbdiText.clear();
  if (!m_rbdiFolder.empty() && m_bRbdiDateAccepted) {
    // Copied into strings because the getters return pointers into the output slots.
    std::string point = GetDeliveryPointCode(), plus4 = GetPlus4(), zip = GetZip();
    char letter = m_rbdi.Lookup(zip.c_str(), plus4.c_str(), point.c_str());
    if (letter) m_rbdiText = std::string(1, letter);
  }
  return m_rbdiText.c_str();
}

const char* cAddressCheck::GetCanadianDatabaseDate() {
  // Emptied first, so without Canadian data the getter returns an empty text and not an earlier
  // date.
  m_canadianDataDate.clear();
  if (m_bCanadianDataAvailable) m_canadianDataDate = m_canadian.GetDatabaseDate();
  return m_canadianDataDate.c_str();
}

const char* cAddressCheck::GetRBDIDatabaseDate() {
  m_rbdiDataDate.clear();
  if (m_rbdi.IsOpen()) m_rbdiDataDate = m_rbdi.GetDataDate();
  return m_rbdiDataDate.c_str();
}

void cAddressCheck::SetCassText(int index, const char* value) {
  // An index outside the table is ignored. Texts that CollectCassStruct fills, such as the
  // software and the dates, are replaced at its next run; a company name that is not empty
  // survives it.
  if (index >= 0 && index < CassSummaryRecord::kTextCount) m_cass.texts[index] = Text(value);
}
