// cStreetData (see cStreetData.h).
#include "cStreetData.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cCanadianStreetData.h"

namespace {

// The detail record types the searches skip.
const int kTypeA = 7, kTypeE = 9;

bool Skipped(const CDetailRecord& record) {
  int type = record.GetRecordType();
  return type == kTypeA || type == kTypeE;
}

std::string Formatted(const char* format, long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A zero character would make an empty C string, so it is turned into a blank and the getters hand
// out one character.
std::string Letter(char letter) { return std::string(1, letter ? letter : ' '); }

// The leading number of a house number, blanks skipped; false when it has none.
bool LeadingNumber(const char* text, long& number) {
  while (*text == ' ') ++text;
  // The number must come first: "12B" gives 12, while "B12" has none.
  if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
  number = std::strtol(text, nullptr, 10);
  return true;
}

// A range end of one to ten digits.
bool IsNumber(const char* text) {
  // Ten digits is the width PrimaryEnd writes, so its numeric ends pass this test when handed back
  // to the range test.
  size_t length = std::strlen(text);
  if (length == 0 || length > 10) return false;
  for (size_t i = 0; i < length; ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

}  // namespace

cStreetData::cStreetData() : m_pParse(std::make_unique<cParse>()), m_pCheck(std::make_unique<cAddressCheck>()) {}

// Defined here, where cCanadianStreetData is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
cStreetData::~cStreetData() = default;

// Sets up the national data first and tries the Canadian data only if that succeeded. The returned
// status is that of the national data alone: absent Canadian data shows in the mode, not in the
// status.
int cStreetData::Initialize(const char* path1, const char* path2, const char* path3) {
  int status = cAddressCheckBase::Initialize(path1, path2, path3);
  const char* folder = path1 ? path1 : "";
  if (status == kNoError) {
    m_pCanadian = std::make_unique<cCanadianStreetData>();
    if (m_pCanadian->Initialize(folder) == 0) {
      m_nMode = kUsSearch;
    } else {
      // Without an engine the mode must be kNoCanadianData, because FindStreet relies on it before
      // using m_pCanadian.
      m_pCanadian.reset();
      m_nMode = kNoCanadianData;
    }
  }
  m_pParse->Initialize(folder);
  m_pCheck->SetPathToKR8DATFile(folder);
  m_pCheck->SetPathToUSFiles(folder);
  m_pCheck->SetPathToDPVFiles(folder);
  m_pCheck->InitializeDataFiles();
  return status;
}

// Starts a search and leaves its first usable record in m_current, where the getters read it. The
// ZIP text and the ZIP-only choice are kept for FindStreetNext to continue with.
bool cStreetData::FindStreet(const char* street, const char* zipText, bool zipOnly) {
  const char* zip = zipText ? zipText : "";
  const char* first = zip;
  while (*first && !std::isalnum(static_cast<unsigned char>(*first))) ++first;
  // The first letter or digit decides the country: "K1A 0B1" goes to the Canadian records, "12345"
  // to the national ones. Without Canadian data a text with a letter takes the national path as
  // well.
  if (std::isalpha(static_cast<unsigned char>(*first)) && m_nMode != kNoCanadianData) {
    bool found = m_pCanadian->FindStreet(street ? street : "", zip, zipOnly);
    m_nMode = found ? kCanadianMatch : kCanadianNotFound;
    return found;
  }
  // Leaves a Canadian mode set by an earlier search, so that the getters read m_current again.
  // kNoCanadianData is kept, since it also records that there is no Canadian engine.
  if (m_nMode != kNoCanadianData) m_nMode = kUsSearch;
  if (!IsInitialized()) return false;
  m_zipText = zip;
  m_bZipOnly = zipOnly;
  // Cleared before the checks that can fail, so a national search without a result does not leave
  // the previous street's fields in the getters.
  m_current.Clear();
  if (!*zip || !m_pCoder->FindZip(zip)) return false;
  long zipNumber = std::strtol(zip, nullptr, 10);
  DATManager& data = m_pCoder->GetDatManager();
  m_search.Clear();
  m_search.LoadFirstByStreet(data, street ? street : "");
  // Passes over records of the skipped types and, for a ZIP-only search, those of other ZIPs. An
  // empty record marks the end of the data and must stop the loop.
  while (!m_search.IsEmpty() && (Skipped(m_search) || (zipOnly && m_search.GetZip() != zipNumber)))
    m_search.LoadNext(data);
  if (m_search.IsEmpty()) return false;
  m_current = m_search;
  return true;
}

// Moves on from the last FindStreet in whichever data it searched. After a Canadian search that
// found nothing there is no place to continue from, so the answer is false.
bool cStreetData::FindStreetNext() {
  if (!IsInitialized()) return false;
  if (m_nMode == kCanadianMatch) return m_pCanadian->FindStreetNext();
  if (m_nMode == kCanadianNotFound) return false;
  m_current.Clear();
  DATManager& data = m_pCoder->GetDatManager();
  // The search record keeps its place: each step loads the next record over it.
  m_search.LoadNext(data);
  long zipNumber = std::strtol(m_zipText.c_str(), nullptr, 10);
  if (m_bZipOnly) {
    while (!m_search.IsEmpty() && (m_search.GetRecordType() == kTypeE || m_search.GetZip() != zipNumber))
      m_search.LoadNext(data);
  }
  while (!m_search.IsEmpty() && Skipped(m_search)) m_search.LoadNext(data);
  if (m_search.IsEmpty()) return false;
  m_current = m_search;
  return true;
}

// Tests the bounds first, then the odd/even rule. House 251 lies within 0000000200 to 0000000298,
// but with 'E' it is refused as odd; 'B' or a blank applies no such rule.
bool cStreetData::RangeTest(const char* houseNumber, const char* low, const char* high, char oddEven) {
  if (!m_pCoder) return false;
  CDetailRecord detail;
  AddressWorkRecord record = {};
  // The range field holds 49 characters and its terminator: longer numbers are cut.
  std::snprintf(record.AddressRange, sizeof record.AddressRange, "%.*s", int(kHouseNumberWidth),
                houseNumber ? houseNumber : "");
  const char* lowText = low ? low : "";
  const char* highText = high ? high : "";
  long number = 0;
  if (IsNumber(lowText) && IsNumber(highText)) {
    // Ends of digits are numbers, whatever their widths (the getters give ten digits): the
    // coder's text form would compare them as texts of one shape.
    if (!LeadingNumber(record.AddressRange, number)) return false;
    // Both ends belong to the range, and a low end above the high end matches nothing. A house
    // number such as "12B" is judged by its 12.
    if (number < std::strtol(lowText, nullptr, 10) || number > std::strtol(highText, nullptr, 10)) return false;
  } else {
    // Reached when either end is empty, longer than ten digits or holds another character, as in
    // "A1" to "A9"; the coder then compares the texts.
    detail.SetPrimaryRangeText(lowText, highText);
    if (!m_pCoder->MatchPrimaryRange(record, detail)) return false;
  }
  // The text form of a range carries no odd/even rule into the coder's test: it is applied here.
  if ((oddEven == 'O' || oddEven == 'E') && LeadingNumber(record.AddressRange, number))
    return (number % 2 != 0) == (oddEven == 'O');
  return true;
}

bool cStreetData::IsAddressInRange(const char* houseNumber, const char* low, const char* high) {
  return RangeTest(houseNumber, low, high, ' ');
}

bool cStreetData::IsAddressInRange2(const char* houseNumber, const char* low, const char* high,
                                    const char* oddEven) {
  // Canadian records have their own range test, which takes the odd/even text as given, without
  // the exact-letter filter below.
  if (m_nMode == kCanadianMatch)
    return cCanadianStreetData::IsAddressInRange(houseNumber ? houseNumber : "", low ? low : "", high ? high : "",
                                                 oddEven ? oddEven : "");
  // Exactly "O", "E" or "B"; any other text (lower case too) sets no rule.
  std::string rule = oddEven ? oddEven : "";
  char code = rule == "O" || rule == "E" || rule == "B" ? rule[0] : ' ';
  return RangeTest(houseNumber, low, high, code);
}

const char* cStreetData::GetCompany() {
  if (Canadian()) return Give(kCompany, m_pCanadian->m_szCompany);
  return Give(kCompany, m_current.GetFirmName());
}

// Gives one end of the street range for both public getters. A blank odd/even code gives an empty
// end; a numeric end is zero-filled to ten digits, so 101 becomes "0000000101"; other ends are
// handed out as text.
const char* cStreetData::PrimaryEnd(Text which, bool low) {
  if (Canadian()) return Give(which, low ? m_pCanadian->GetRangeLow() : m_pCanadian->GetRangeHigh());
  if (m_current.GetPrimaryOddEvenCode() == ' ') return Give(which, "");
  if (m_current.IsPrimaryRangeNumeric())
    return Give(which, Formatted("%010ld", low ? m_current.GetPrimaryLowNumber() : m_current.GetPrimaryHighNumber()));
  return Give(which, low ? m_current.GetPrimaryLowText() : m_current.GetPrimaryHighText());
}

const char* cStreetData::GetPrimaryRangeLow() { return PrimaryEnd(kPrimaryLow, true); }
const char* cStreetData::GetPrimaryRangeHigh() { return PrimaryEnd(kPrimaryHigh, false); }

const char* cStreetData::GetPrimaryRangeOddEven() {
  return Give(kPrimaryOddEven, Letter(Canadian() ? m_pCanadian->GetRangeOddEven() : m_current.GetPrimaryOddEvenCode()));
}

const char* cStreetData::GetPreDirection() { return Give(kPreDirection, m_current.GetPreDirection()); }

const char* cStreetData::GetStreetName() {
  return Give(kStreetName, Canadian() ? m_pCanadian->GetStreetName() : m_current.GetStreetName());
}

const char* cStreetData::GetSuffix() {
  if (Canadian()) return Give(kSuffix, m_pCanadian->GetStreetType());
  return Give(kSuffix, m_current.GetSuffix());
}

const char* cStreetData::GetPostDirection() {
  return Give(kPostDirection, Canadian() ? m_pCanadian->GetStreetDirection() : m_current.GetPostDirection());
}

const char* cStreetData::GetSuiteName() { return Give(kSuiteName, m_current.GetUnitDesignator()); }

// Unlike the street range, numeric unit ends are filled with blanks on the left: 12 is handed out
// as eight blanks and "12". NextUnit trims them before its digit test, which the blanks would
// otherwise fail.
const char* cStreetData::SuiteEnd(Text which, bool low) {
  if (Canadian()) return Give(which, low ? m_pCanadian->m_szSuiteLow : m_pCanadian->m_szSuiteHigh);
  if (m_current.HasNoSuiteRange()) return Give(which, "");
  if (m_current.IsSuiteRangeNumeric())
    return Give(which, Formatted("%10ld", low ? m_current.GetSuiteLowNumber() : m_current.GetSuiteHighNumber()));
  return Give(which, low ? m_current.GetSuiteLowText() : m_current.GetSuiteHighText());
}

const char* cStreetData::GetSuiteRangeLow() { return SuiteEnd(kSuiteLow, true); }
const char* cStreetData::GetSuiteRangeHigh() { return SuiteEnd(kSuiteHigh, false); }

const char* cStreetData::GetSuiteRangeOddEven() {
  // Canadian records are given "B" whatever their units, so callers see no odd or even
  // restriction.
  return Give(kSuiteOddEven, Canadian() ? std::string("B") : Letter(m_current.GetSuiteOddEvenCode()));
}

const char* cStreetData::GetZip() {
  if (Canadian()) return Give(kZip, m_pCanadian->GetPostalCode());
  // Leading zeros are kept: 501 becomes "00501", a form FindZip and the inner address check can be
  // given as text.
  return Give(kZip, Formatted("%05.5ld", m_current.GetZip()));
}

const char* cStreetData::GetPlus4Low() {
  if (Canadian()) return Give(kPlus4Low, "");
  long value = m_current.GetPlus4Low();
  // An add-on of 10000 or more does not fit four digits and is shown as "XXXX"; 45 becomes "0045".
  return Give(kPlus4Low, value < 10000 ? Formatted("%04.4ld", value) : std::string("XXXX"));
}

const char* cStreetData::GetPlus4High() {
  if (Canadian()) return Give(kPlus4High, "");
  long value = m_current.GetPlus4High();
  return Give(kPlus4High, value < 10000 ? Formatted("%04.4ld", value) : std::string("XXXX"));
}

const char* cStreetData::GetCarrierRoute() {
  if (Canadian()) return Give(kCarrierRoute, "");
  return Give(kCarrierRoute, m_current.GetCarrierRoute());
}

// Joins two sources: the state digits come from the county code of the ZIP's city, the county
// digits from the street record. With a city code of 36061 and a record county of 5 the result is
// "36005".
const char* cStreetData::GetCountyFips() {
  if (!IsInitialized()) return Give(kCountyFips, "");
  const ZipResult* city = m_pCoder->FindZip(Formatted("%05.5ld", m_current.GetZip()).c_str());
  if (!city) return Give(kCountyFips, "");
  // The padding to five digits must come before the cut: 6037 becomes "06037" and gives state
  // "06", not "60".
  std::string state = Formatted("%05.5ld", city->countyFips).substr(0, 2);
  return Give(kCountyFips, state + Formatted("%03.3ld", m_current.GetCountyFips()));
}

const char* cStreetData::GetCongressionalDistrict() {
  if (Canadian()) return Give(kDistrict, "");
  return Give(kDistrict, Formatted("%02.2ld", m_current.GetCongressionalDistrict()));
}

const char* cStreetData::GetAddressType() {
  return Give(kAddressType, Letter(Canadian() ? m_pCanadian->GetAddressType() : m_current.GetRecordTypeCode()));
}

const char* cStreetData::GetLastLineNumber() { return Give(kLastLineNumber, m_current.GetLastLineNumber()); }
const char* cStreetData::GetUrbanizationCode() { return Give(kUrbanizationCode, m_current.GetUrbanizationCode()); }

const char* cStreetData::GetUrbanizationName() {
  // The code is trimmed of trailing blanks before the test, so a field of blanks counts as no
  // urbanization and causes no search.
  std::string code = m_current.GetUrbanizationCode();
  while (!code.empty() && code.back() == ' ') code.pop_back();
  if (code.empty() || !IsInitialized()) return Give(kUrbanizationName, "");
  char name[64] = {};
  if (!m_pCoder->GetDatManager().MatchCityInZip(m_current.GetZip(), code.c_str(), 'C', name))
    return Give(kUrbanizationName, "");
  // Takes at most 28 characters and stops earlier at a terminator.
  return Give(kUrbanizationName, std::string(name, strnlen(name, 28)));
}

const char* cStreetData::GetLacsIndicator() {
  if (Canadian()) return Give(kLacs, "");
  // The value 1 alone gives "L"; anything else gives a blank, not an empty text. The empty text is
  // the Canadian answer.
  return Give(kLacs, m_current.GetLacsIndicator() == 1 ? "L" : " ");
}

const char* cStreetData::GetBaseAlternateIndicator() {
  if (Canadian()) return Give(kBaseAlternate, "");
  // Any value other than 1 counts as a base record, "B".
  return Give(kBaseAlternate, m_current.GetBaseAlternateIndicator() == 1 ? "A" : "B");
}

const char* cStreetData::GetDeliveryInstallation() {
  // Filled from Canadian records only; a national record gives the empty text.
  return Give(kDeliveryInstallation, Canadian() ? m_pCanadian->m_szDeliveryInstallation : "");
}
