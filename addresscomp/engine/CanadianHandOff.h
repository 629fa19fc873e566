// The engine's side of the exchange with the Canadian verifier: the inputs handed over (in the
// verifier's setter order), the results taken back at the engine's field widths, the Statement
// of Accuracy counts of a good Canadian result, the change codes read from the classification
// code and the Reserved keys answered by the verifier. Written over any verifier and statement
// with the Canadian interface, so the exchange can be followed call by call.
#pragma once

#include <strings.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "AddressFieldsRecord.h"
#include "AddressWorkRecord.h"
#include "TextTrim.h"

namespace canadian_handoff {

// The text trimmed at both ends, copied whole when shorter than the width, else its first
// width - 1 characters and a terminator.
inline void CopyTrimmed(char* destination, size_t width, const char* text) {
  if (!width) return;
  std::vector<char> copy(text ? text : "", (text ? text : "") + std::strlen(text ? text : "") + 1);
  proclib::TrimBoth(copy.data());
  size_t n = std::strlen(copy.data());
  if (n >= width) n = width - 1;
  std::memcpy(destination, copy.data(), n);
  destination[n] = '\0';
}

template <typename Verifier>
void HandInputs(Verifier& verifier, const AddressFieldsRecord& record, const AddressWorkRecord& parsed,
                const std::string& postalCode) {
  verifier.SetCompany(record.Company);
  verifier.SetAddress(record.Address);
  verifier.SetAddress2(record.Address2);
  verifier.SetSuite(record.Suite);
  verifier.SetCity(record.City);
  verifier.SetProvince(record.State);
  verifier.SetPostalCode(postalCode.c_str());
  verifier.SetRange(parsed.AddressRange);
  verifier.SetStreetName(parsed.StreetName);
  verifier.SetStreetType(parsed.Suffix);
  verifier.SetStreetDirection(parsed.PostDirection[0] ? parsed.PostDirection : parsed.PreDirection);
  verifier.SetSuiteName(parsed.SuiteName);
  verifier.SetSuiteNumber(parsed.SuiteRange);
}

template <typename Verifier>
void TakeResults(Verifier& verifier, AddressFieldsRecord& record, AddressWorkRecord& parsed, std::string& postalCode) {
  CopyTrimmed(record.Company, sizeof record.Company, verifier.GetCompany());
  CopyTrimmed(record.Address, sizeof record.Address, verifier.GetAddress());
  CopyTrimmed(record.Address2, sizeof record.Address2, verifier.GetAddress2());
  CopyTrimmed(record.Suite, sizeof record.Suite, verifier.GetSuite());
  CopyTrimmed(record.City, sizeof record.City, verifier.GetCity());
  CopyTrimmed(record.CityAbbreviation, sizeof record.CityAbbreviation, verifier.GetCityAbbreviation());
  CopyTrimmed(record.State, sizeof record.State, verifier.GetProvince());
  postalCode = verifier.GetPostalCode();
  record.ErrorCode = verifier.GetErrorCode()[0];
  record.StatusCode = verifier.GetStatusCode()[0];
  record.AddressType = verifier.GetAddressTypeLetter();
  CopyTrimmed(parsed.AddressRange, sizeof parsed.AddressRange, verifier.GetRange());
  CopyTrimmed(parsed.StreetName, sizeof parsed.StreetName, verifier.GetStreetName());
  CopyTrimmed(parsed.Suffix, sizeof parsed.Suffix, verifier.GetStreetType());
  CopyTrimmed(parsed.PostDirection, sizeof parsed.PostDirection, verifier.GetStreetDirection());
  CopyTrimmed(parsed.SuiteName, sizeof parsed.SuiteName, verifier.GetSuiteName());
  CopyTrimmed(parsed.SuiteRange, sizeof parsed.SuiteRange, verifier.GetSuiteNumber());
  CopyTrimmed(parsed.Garbage, sizeof parsed.Garbage, verifier.GetExtraInformation());
}

// The text in capitals without the characters of `dropped`.
inline std::string Comparable(const std::string& text, const char* dropped) {
  std::string kept;
  for (char c : text) {
    if (std::strchr(dropped, c)) continue;
    kept += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
  }
  return kept;
}
inline std::string ComparableCity(const std::string& city) { return Comparable(city, " \t"); }
inline std::string ComparableState(const std::string& state) { return Comparable(state, " .\t"); }
inline std::string ComparablePostalCode(const std::string& code) { return Comparable(code, " \t-"); }

// Bit 20 of the first word: a questionable apartment; bits 14 to 17 of the second: questionable
// rural addresses.
const uint32_t kQuestionableApartmentBit = 0x100000;
const uint32_t kQuestionableRuralBits = 0x3C000;

template <typename Verifier, typename Statement>
void CountGoodResult(Verifier& verifier, Statement& statement, const std::string& inputCity,
                     const std::string& inputState, const std::string& inputPostalCode) {
  if (ComparableCity(inputCity) == ComparableCity(verifier.GetCity()) &&
      ComparableState(inputState) == ComparableState(verifier.GetProvince()) &&
      ComparablePostalCode(inputPostalCode) == ComparablePostalCode(verifier.GetPostalCode()))
    statement.CountAccurateRecord();
  if (verifier.GetResultFlagsLow() & kQuestionableApartmentBit) statement.CountQuestionableApartment();
  if (verifier.GetResultFlagsHigh() & kQuestionableRuralBits) statement.CountQuestionableRural();
}

// The change codes of a Canadian classification code, in table order.
inline std::vector<std::string> ChangeCodesOfClassification(const std::string& classification) {
  struct Row {
    const char* code;
    const char* found[3];
  };
  static const Row kRows[] = {
      {"AC01", {"64M", "64I", nullptr}}, {"AC02", {"62M", "62T", "62I"}}, {"AC03", {"60M", "60T", "60I"}},
      {"AC10", {"13T", "13I", nullptr}}, {"AC11", {"14M", "14T", "14I"}}, {"AC12", {"15M", "15T", "15I"}},
      {"AC13", {"16M", "16T", nullptr}},
  };
  std::vector<std::string> codes;
  for (const Row& row : kRows)
    for (const char* found : row.found)
      if (found && classification.find(found) != std::string::npos) {
        codes.push_back(row.code);
        break;
      }
  return codes;
}

// The Reserved keys that the verifier answers (compared ignoring case); false for other keys.
template <typename Verifier>
bool ReservedValue(Verifier& verifier, const char* key, int verifyResult, std::string& value) {
  using Getter = std::string (*)(Verifier&);
  struct Row {
    const char* key;
    Getter getter;
  };
  const Row rows[] = {
      {"CanadaAddressType", [](Verifier& v) -> std::string { return v.GetCanadaAddressType(); }},
      {"CanadaRange", [](Verifier& v) -> std::string { return v.GetRange(); }},
      {"CanadaRangeSuffix", [](Verifier& v) -> std::string { return v.GetRangeSuffix(); }},
      {"CanadaSuiteName", [](Verifier& v) -> std::string { return v.GetSuiteName(); }},
      {"CanadaSuiteNumber", [](Verifier& v) -> std::string { return v.GetSuiteNumber(); }},
      {"CanadaRouteServiceName", [](Verifier& v) -> std::string { return v.GetRouteServiceName(); }},
      {"CanadaRouteServiceNumber", [](Verifier& v) -> std::string { return v.GetRouteServiceNumber(); }},
      {"CanadaLockBoxName", [](Verifier& v) -> std::string { return v.GetLockBoxName(); }},
      {"CanadaLockBoxNumber", [](Verifier& v) -> std::string { return v.GetLockBoxNumber(); }},
      {"CanadaDeliveryInstallationType", [](Verifier& v) -> std::string { return v.GetLockBoxName(); }},
      {"CanadaDeliveryInstallationQualifier", [](Verifier& v) -> std::string { return v.GetDeliveryInstallationQualifier(); }},
      {"CanadaExtraInformation", [](Verifier& v) -> std::string { return v.GetExtraInformation(); }},
  };
  if (strcasecmp(key, "CanadaClassificationCode") == 0) {
    value = verifier.GetClassificationCode(verifyResult);
    return true;
  }
  if (strcasecmp(key, "CanadaCorrectable") == 0) {
    value = verifyResult == 1 ? "V" : verifyResult == 3 ? "C" : verifyResult == 4 ? "N" : " ";
    return true;
  }
  if (strcasecmp(key, "CanadaLVRReplace") == 0) {
    value = verifier.GetLVRReplace() ? "T" : "F";
    return true;
  }
  for (const Row& row : rows)
    if (strcasecmp(key, row.key) == 0) {
      value = row.getter(verifier);
      return true;
    }
  return false;
}

}  // namespace canadian_handoff
