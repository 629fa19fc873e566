// cZipCodeData (see cZipCodeData.h).
#include "cZipCodeData.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "AddressText.h"
#include "CoderFunctions.h"
#include "StateNames.h"
#include "cCanadianZipCodeData.h"

namespace {

// Degrees divided by this give radians, and radians multiplied by it give degrees. It agrees with
// 180/pi to eight decimals.
const double kDegreesPerRadian = 57.29577951471995;
const double kEarthRadiusMiles = 3959.43;

// The template takes the field's size from the array itself, so a text is cut to N - 1 characters
// and then terminated: a 26-byte field keeps at most 25. A null text copies as empty. Bytes after
// the terminator keep their old values.
template <size_t N>
void CopyField(char (&field)[N], const char* text) {
  size_t length = strnlen(text ? text : "", N - 1);
  // Without the test a null text would reach memcpy, which is undefined even for a count of zero.
  if (length) std::memcpy(field, text, length);
  field[length] = '\0';
}

template <size_t N>
void MixedCase(char (&field)[N]) {
  // A field filled to its last byte may carry no terminator, and the call below gets only a
  // pointer, so the end is forced first.
  field[N - 1] = '\0';
  addresstext::MixedCaseName(field);
}

// The decimal number at the start of a text, blanks skipped; reading stops at a non-digit.
long LeadingNumber(const char* text) {
  const char* c = text ? text : "";
  while (*c == ' ') ++c;
  long number = 0;
  // The bound on number is tested before each digit, so the result never passes 999,999,999 and
  // cannot overflow a 32-bit long. "00501" gives 501, "20001-1234" gives 20001, and a text without
  // leading digits gives 0.
  for (; std::isdigit(static_cast<unsigned char>(*c)) && number < 100000000; ++c) number = number * 10 + (*c - '0');
  return number;
}

// The low ends are refused and the high ends accepted: latitude -90 is out of range, 90 is not.
bool OutOfRange(double latitude, double longitude) {
  return latitude <= -90 || latitude > 90 || longitude <= -180 || longitude > 180;
}

// Sums of rounded products can pass 1 (near-equal points, antipodes, poles): acos would give NaN.
double ArcCosine(double value) { return std::acos(std::clamp(value, -1.0, 1.0)); }

// The format must hold exactly one conversion, and that for a long.
std::string Formatted(const char* format, long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The province code the Canadian searches take for a state text that names a province by its
// name (ONTARIO, Quebec) or code: the Canadian data hold two-letter codes, and a name cut to
// two letters ("QU", "BR") names no province.
std::string ProvinceCode(const char* state) {
  std::string code = StateNameToAbbreviation(state ? state : "");
  return code.empty() ? std::string(state ? state : "") : code;
}

}  // namespace

cZipCodeData::cZipCodeData() = default;

// The destructor is defined here because the header only declares cCanadianZipCodeData, and
// unique_ptr needs the complete type to delete it.
cZipCodeData::~cZipCodeData() = default;

// Missing Canadian data is no failure: the call still returns kNoError and the engine searches the
// national data alone. m_nMode then stays kNoCanadianData through all later searches, and any
// other mode means that m_pCanadian is set.
int cZipCodeData::Initialize(const char* path1, const char* path2, const char* path3) {
  int status = cAddressCheckBase::Initialize(path1, path2, path3);
  if (status != kNoError) return status;
  m_pCanadian = std::make_unique<cCanadianZipCodeData>();
  if (m_pCanadian->Initialize(path1 ? path1 : "") == 0) {
    m_nMode = kUsSearch;
  } else {
    m_pCanadian.reset();
    m_nMode = kNoCanadianData;
  }
  return kNoError;
}

bool cZipCodeData::IsCanadianInput(const char* zipText, const char* state) {
  // The first character alone decides here: "K1A0B2" is Canadian whatever the state says, while a
  // ZIP that starts with a digit leaves the answer to the state text.
  if (zipText && std::isalpha(static_cast<unsigned char>(zipText[0]))) return true;
  int flag = 0;
  int found = DetectCanadianInput("", "", state ? state : "", &flag);
  return found == 1 || found == 2;
}

// Each first step calls this before its own checks, so even a search that is refused at once drops
// the earlier record. m_nMode is left for the search itself to set.
void cZipCodeData::StartSearch() {
  m_bCanadianInput = false;
  m_current = ZipResult{};
  m_bZipSearch = m_bZipInCitySearch = m_bCityInStateSearch = false;
}

void cZipCodeData::TakeRecord(const ZipResult& record) {
  // The engine keeps its own copy, so changing the case of the city leaves the coder's record as
  // it was.
  m_current = record;
  MixedCase(m_current.city);
}

bool cZipCodeData::FindZip(const char* zipText, bool lastLineRecord) {
  StartSearch();
  const char* text = zipText ? zipText : "";
  long zip = LeadingNumber(text);
  if (!IsInitialized()) return false;
  if (IsCanadianInput(text, "")) {
    // Without Canadian data the postal code goes on to the national search below, but the flag
    // stays set and keeps latitude and longitude blank.
    m_bCanadianInput = true;
    if (m_nMode != kNoCanadianData) {
      bool found = m_pCanadian->FindZip(text);
      m_nMode = found ? kCanadianMatch : kCanadianNotFound;
      return found;
    }
  } else if (m_nMode != kNoCanadianData) {
    // The mode must leave kCanadianMatch here, or the getters would go on answering from the
    // earlier Canadian record.
    m_nMode = kUsSearch;
  }
  if (!*text) return false;
  m_bLastLineRecord = lastLineRecord;
  const ZipResult* record =
      lastLineRecord ? m_pCoder->FindZipLastLine(static_cast<int32_t>(zip)) : m_pCoder->FindZip(text);
  if (!record) return false;
  TakeRecord(*record);
  m_bZipSearch = true;
  return true;
}

bool cZipCodeData::FindZipNext() {
  if (!IsInitialized() || m_bLastLineRecord) return false;
  // All three next steps share this one Canadian FindNext. Its answer does not change the mode, so
  // after the last match the getters still read the Canadian data.
  if (m_nMode == kCanadianMatch) return m_pCanadian->FindNext();
  if (m_nMode == kCanadianNotFound || !m_bZipSearch) return false;
  const ZipResult* record = m_pCoder->FindZipNext();
  if (!record) {
    // With the flag down, further calls return false without asking the coder again.
    m_bZipSearch = false;
    return false;
  }
  TakeRecord(*record);
  return true;
}

// The return value says whether the Canadian data answered, and found says what they answered. On
// false the caller goes on with the national search; that happens for national input and also for
// Canadian input when no Canadian data are open.
bool cZipCodeData::SearchCanadian(bool canadianInput,
                                  bool (cCanadianZipCodeData::*search)(const char*, const char*), const char* first,
                                  const char* second, bool& found) {
  if (!canadianInput) {
    if (m_nMode != kNoCanadianData) m_nMode = kUsSearch;
    return false;
  }
  m_bCanadianInput = true;
  if (m_nMode == kNoCanadianData) return false;
  // unique_ptr has no ->* operator, so the member pointer is applied to the raw pointer.
  found = (m_pCanadian.get()->*search)(first, second);
  m_nMode = found ? kCanadianMatch : kCanadianNotFound;
  return true;
}

// Walks the records of the ZIP the coder wrote into the search record for the one of its city.
bool cZipCodeData::TakeCityOfZip() {
  AddressFieldsRecord& search = m_search.record;
  // A ZIP can have records under several city names, so the first whose name equals the searched
  // city, case ignored, is taken. This uses the coder's own ZIP walk and restarts it on each call.
  for (const ZipResult* record = m_pCoder->FindZip(search.Zip); record; record = m_pCoder->FindZipNext()) {
    if (strcasecmp(record->city, search.City) == 0) {
      TakeRecord(*record);
      return true;
    }
  }
  return false;
}

bool cZipCodeData::FindZipInCity(const char* city, const char* state) {
  StartSearch();
  if (!IsInitialized()) return false;
  bool found = false;
  // The temporary province code lives until the whole condition is evaluated, so its c_str() stays
  // valid during the search.
  if (SearchCanadian(IsCanadianInput("", state), &cCanadianZipCodeData::FindZipInCity, city ? city : "",
                     ProvinceCode(state).c_str(), found))
    return found;
  m_search = AddressFieldsBlock{};
  CopyField(m_search.record.City, city);
  CopyField(m_search.record.State, state);
  if (m_pCoder->FindZipInCity(m_search.record) != 1) return false;
  if (!TakeCityOfZip()) return false;
  m_bZipInCitySearch = true;
  return true;
}

bool cZipCodeData::FindZipInCityNext() {
  if (!IsInitialized()) return false;
  if (m_nMode == kCanadianMatch) return m_pCanadian->FindNext();
  if (!m_bZipInCitySearch) return false;
  // The coder continues from the record the first step filled, so m_search must not be changed
  // between the steps.
  if (m_pCoder->FindZipInCityNext(m_search.record) != 1) {
    m_bZipInCitySearch = false;
    return false;
  }
  return TakeCityOfZip();
}

// Only city, state and abbreviation are filled. The rest stays zero from StartSearch, so after a
// city search GetZip gives "00000" and GetCountyFips an empty text.
void cZipCodeData::TakeCityOfSearch() {
  CopyField(m_current.city, m_search.record.City);
  MixedCase(m_current.city);
  CopyField(m_current.state, m_search.record.State);
  m_current.cityAbbreviation[0] = '\0';
  // This second search only fetches the abbreviation. It writes to the same search record, which
  // is why city and state are copied out first.
  if (m_pCoder->FindZipInCity(m_search.record) == 1) {
    CopyField(m_current.cityAbbreviation, m_search.record.CityAbbreviation);
    MixedCase(m_current.cityAbbreviation);
  }
}

bool cZipCodeData::FindCityInState(const char* city, const char* state) {
  StartSearch();
  if (!IsInitialized()) return false;
  bool found = false;
  if (SearchCanadian(IsCanadianInput("", state), &cCanadianZipCodeData::FindCityInState, city ? city : "",
                     ProvinceCode(state).c_str(), found))
    return found;
  m_search = AddressFieldsBlock{};
  CopyField(m_search.record.City, city);
  CopyField(m_search.record.State, state);
  // The search record is also the output, so the arguments are separate copies that the coder
  // cannot overwrite while reading them.
  std::string cityText = m_search.record.City, stateText = m_search.record.State;
  if (m_pCoder->FindCityInState(cityText.c_str(), stateText.c_str(), m_search.record) != 1) return false;
  TakeCityOfSearch();
  m_bCityInStateSearch = true;
  return true;
}

bool cZipCodeData::FindCityInStateNext() {
  if (!IsInitialized()) return false;
  if (m_nMode == kCanadianMatch) return m_pCanadian->FindNext();
  if (m_nMode == kCanadianNotFound || !m_bCityInStateSearch) return false;
  std::string state = m_search.record.State;
  if (m_pCoder->FindCityInStateNext(m_search.record) != 1) {
    m_bCityInStateSearch = false;
    return false;
  }
  // The search record's state is the caller's text: the coder's search of the next city keeps it.
  CopyField(m_search.record.State, state.c_str());
  TakeCityOfSearch();
  return true;
}

// The spherical law of cosines gives the central angle, and the radius turns it into miles. Adding
// 0.005 before the cut rounds to hundredths: from 40, -75 to 41, -75 the angle is one degree,
// 69.105 miles, returned as 69.11.
double cZipCodeData::ComputeDistance(double latitude1, double longitude1, double latitude2, double longitude2) {
  if (latitude1 == latitude2 && longitude1 == longitude2) return 0;
  if (OutOfRange(latitude1, longitude1) || OutOfRange(latitude2, longitude2)) return 9999;
  double a = latitude1 / kDegreesPerRadian, b = longitude1 / kDegreesPerRadian;
  double c = latitude2 / kDegreesPerRadian, d = longitude2 / kDegreesPerRadian;
  double delta = ArcCosine(std::sin(a) * std::sin(c) + std::cos(a) * std::cos(c) * std::cos(d - b));
  return std::trunc((delta * kEarthRadiusMiles + 0.005) * 100) / 100;
}

// The bearing runs from the first point to the second, clockwise from north. From 0, 0 to 0, 10 q
// is 0 and theta 90, so the answer is 90; to 0, -10 the sine below is negative and it becomes 270.
double cZipCodeData::ComputeBearing(double latitude1, double longitude1, double latitude2, double longitude2) {
  if (latitude1 == latitude2 && longitude1 == longitude2) return 0;
  if (OutOfRange(latitude1, longitude1) || OutOfRange(latitude2, longitude2)) return 999;
  double a = latitude1 / kDegreesPerRadian, b = longitude1 / kDegreesPerRadian;
  double c = latitude2 / kDegreesPerRadian, d = longitude2 / kDegreesPerRadian;
  double s = ArcCosine(std::cos(c) * std::cos(a) * std::cos(b - d) + std::sin(c) * std::sin(a));
  double k = std::cos(a) * std::sin(s);
  double theta = 0;
  // When the points are so close that s comes out as 0, k is 0 too and the division is skipped.
  if (k != 0) {
    double q = (std::sin(c) - std::sin(a) * std::cos(s)) / k;
    q = std::trunc(q * 100000) / 100000;
    theta = ArcCosine(q) * kDegreesPerRadian;
  }
  // The arc cosine covers only 0 to 180, so a target to the west is mirrored. The sine also
  // handles the 180th meridian: from 179 to -179 the difference is -358, its sine is positive, and
  // the target counts as east.
  if (std::sin(d - b) < 0) theta = 360 - theta;
  return std::trunc((theta + 0.005) * 100) / 100;
}

// Longitudes are given as negative (west) whichever sign the data hold: 73.9 becomes -73.9. On
// false the four outputs are left untouched.
bool cZipCodeData::GetSCFArea(const char* scfText, float& lowLatitude, float& lowLongitude, float& highLatitude,
                              float& highLongitude) {
  ScfArea area = {};
  area.scf = static_cast<int16_t>(LeadingNumber(scfText));
  if (!m_pCoder || !m_pCoder->GetSCFArea(&area)) return false;
  lowLatitude = area.minimumLatitude;
  highLatitude = area.maximumLatitude;
  lowLongitude = area.minimumLongitude > 0 ? -area.minimumLongitude : area.minimumLongitude;
  highLongitude = area.maximumLongitude > 0 ? -area.maximumLongitude : area.maximumLongitude;
  return true;
}

const char* cZipCodeData::LookupCountyName(const char* fipsText) {
  // The zeroed record makes a failed lookup, or one without a coder, come out as an empty name.
  CountyResult county = {};
  if (m_pCoder) m_pCoder->LookupCountyName(static_cast<int32_t>(LeadingNumber(fipsText)), &county);
  char name[26];
  CopyField(name, county.name);
  size_t length = std::strlen(name);
  while (length && static_cast<unsigned char>(name[length - 1]) <= ' ') name[--length] = '\0';
  addresstext::MixedCaseName(name);
  return Give(kCountyLookup, name);
}

const char* cZipCodeData::GetZip() {
  if (Canadian()) return Give(kZip, m_pCanadian->m_szPostalCode);
  // ZIPs are stored as numbers, so the leading zeros are put back: 501 gives "00501".
  return Give(kZip, Formatted("%05.5ld", m_current.zip));
}

const char* cZipCodeData::GetState() {
  if (Canadian()) return Give(kState, m_pCanadian->m_szProvince);
  // strnlen keeps the read inside the field even when its text fills it without a terminator.
  return Give(kState, std::string(m_current.state, strnlen(m_current.state, sizeof m_current.state)));
}

const char* cZipCodeData::GetCity() {
  if (Canadian()) return Give(kCity, m_pCanadian->m_szCity);
  return Give(kCity, std::string(m_current.city, strnlen(m_current.city, sizeof m_current.city)));
}

const char* cZipCodeData::GetCityAbbreviation() {
  if (Canadian()) return Give(kCityAbbreviation, m_pCanadian->GetCityAbbreviation());
  // A city without an abbreviation gives its own name, cut to 13 characters: "Springfield Gardens"
  // becomes "Springfield G".
  const char* source = m_current.cityAbbreviation[0] ? m_current.cityAbbreviation : m_current.city;
  char abbreviation[14];
  CopyField(abbreviation, std::string(source, strnlen(source, 28)).c_str());
  addresstext::MixedCaseName(abbreviation);
  return Give(kCityAbbreviation, abbreviation);
}

const char* cZipCodeData::GetZipType() {
  if (Canadian()) return Give(kZipType, "");
  return Letter(kZipType, m_current.zipType);
}

const char* cZipCodeData::GetCountyFips() {
  // A Canadian match leaves m_current zero-filled, so this getter and the others that don't ask
  // Canadian() find no national values then.
  if (m_current.countyFips == 0) return Give(kCountyFips, "");
  return Give(kCountyFips, Formatted("%05.5ld", m_current.countyFips));
}

const char* cZipCodeData::GetLastLineIndicator() { return Letter(kLastLineIndicator, m_current.lastLineIndicator); }
const char* cZipCodeData::GetFacilityCode() { return Letter(kFacilityCode, m_current.facilityCode); }
const char* cZipCodeData::GetAutomation() { return Letter(kAutomation, m_current.automationCode); }

const char* cZipCodeData::GetLastLineNumber() {
  return Give(kLastLineNumber, std::string(m_current.lastLineNumber, strnlen(m_current.lastLineNumber, 6)));
}

const char* cZipCodeData::GetPreferredLastLineNumber() {
  return Give(kPreferredLastLineNumber,
              std::string(m_current.preferredLastLineNumber, strnlen(m_current.preferredLastLineNumber, 6)));
}

const char* cZipCodeData::GetTimeZone() {
  // The two characters need no terminator of their own, so one is added before the number is read;
  // " 5" gives 5.
  char digits[3] = {m_current.timeZone[0], m_current.timeZone[1], '\0'};
  proclib::cString name;
  GetTimeZoneName(static_cast<int>(LeadingNumber(digits)), name);
  return Give(kTimeZone, static_cast<const char*>(name));
}

const char* cZipCodeData::GetTimeZoneCode() {
  // At most the two characters, up to a terminator; a leading blank reads as "0".
  std::string code(m_current.timeZone, strnlen(m_current.timeZone, 2));
  if (!code.empty() && code[0] == ' ') code[0] = '0';
  return Give(kTimeZoneCode, code);
}

const char* cZipCodeData::GetLatitude() {
  // The flag also covers Canadian input that found nothing or had no Canadian data to search. The
  // answer is one blank, not an empty text.
  if (m_bCanadianInput || Canadian()) return Give(kLatitude, " ");
  char text[32];
  // The width of 7 leaves a blank before a short value, as in " 9.5000"; unlike the longitude, it
  // is not stripped.
  std::snprintf(text, sizeof text, "%7.4f", static_cast<double>(static_cast<float>(m_current.latitude)));
  return Give(kLatitude, text);
}

const char* cZipCodeData::GetLongitude() {
  if (m_bCanadianInput || Canadian()) return Give(kLongitude, " ");
  double longitude = static_cast<float>(m_current.longitude);
  // A positive stored longitude is taken as west, so 73.9967 is given as "-73.9967".
  if (longitude > 0) longitude = -longitude;
  char text[32];
  std::snprintf(text, sizeof text, "%9.4f", longitude);
  const char* start = text;
  while (*start == ' ') ++start;
  return Give(kLongitude, start);
}

const char* cZipCodeData::GetCountyName() {
  if (m_current.countyFips == 0) return Give(kCountyName, "");
  // LookupCountyName stores its text in its own slot before it is copied here, so this call also
  // replaces the text an earlier LookupCountyName returned.
  return Give(kCountyName, LookupCountyName(Formatted("%ld", m_current.countyFips).c_str()));
}

const char* cZipCodeData::GetAreaCode() {
  if (m_current.areaCode == 0) return Give(kAreaCode, "");
  return Give(kAreaCode, Formatted("%ld", m_current.areaCode));
}

const char* cZipCodeData::GetFinanceNumber() {
  if (m_current.financeNumber == 0) return Give(kFinanceNumber, "");
  // Finance numbers are padded to six digits: 700 gives "000700".
  return Give(kFinanceNumber, Formatted("%06.6ld", m_current.financeNumber));
}
