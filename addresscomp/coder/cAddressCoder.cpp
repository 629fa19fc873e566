#include "cAddressCoder.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "BigEndian.h"
#include "CDetailRecord.h"
#include "CoderFunctions.h"
#include "StreetFileLayout.h"
#include "WordDistance.h"
#include "cStreetRangeMatcher.h"
#include "cAddressLineParser.h"

using namespace coderdata;

namespace {

enum { kCityLimit = 48, kStateLimit = 30, kHouseNumberLimit = 49, kLastZip = 99999, kNearCityDistance = 1 };
const char kLastLineRecord = 'L';

std::string Cut(const char* text, size_t limit) {
  std::string out(text ? text : "");
  if (out.size() > limit) out.resize(limit);
  return out;
}

// A house number's parts: the leading digits as a number, and whatever follows them ("12A",
// "12-14", "12 1/2" give 12). False when it does not begin with a digit.
bool LeadingNumber(const char* text, long& number, std::string& rest) {
  size_t n = 0;
  number = 0;
  while (text[n] == ' ') ++n;
  if (!isdigit(static_cast<unsigned char>(text[n]))) return false;
  for (; isdigit(static_cast<unsigned char>(text[n])) && number < 100000000; ++n) number = number * 10 + (text[n] - '0');
  rest = text + n;
  return true;
}

}  // namespace

cAddressCoder::cAddressCoder() : m_pParser(std::make_unique<cAddressLineParser>(true)) {}

cAddressCoder::~cAddressCoder() = default;

int cAddressCoder::Open(const char* folder1, const char* folder2, const char* folder3) {
  m_errorDetail.clear();
  bool opened = m_data.Open(folder1 ? folder1 : "", folder2 ? folder2 : "", folder3 ? folder3 : "");
  if (!opened) {
    m_errorDetail = m_data.GetErrorDetail();
    return 0;
  }
  InitializeParser(folder1);
  return m_pParser && m_pParser->GetErrorCode() == 0 ? 1 : 0;
}

int cAddressCoder::InitializeParser(const char* folder) {
  if (!m_pParser) m_pParser = std::make_unique<cAddressLineParser>(true);
  return m_pParser->Initialize(folder);
}

int cAddressCoder::GetErrorCode() const {
  if (m_data.GetErrorCode() != 0) return m_data.GetErrorCode();
  return m_pParser ? m_pParser->GetErrorCode() : 0;
}

const ZipResult* cAddressCoder::FindZip(const char* zipText) {
  const char* c = zipText ? zipText : "";
  while (*c == ' ') ++c;
  long zip = 0;
  for (; isdigit(static_cast<unsigned char>(*c)) && zip <= kLastZip; ++c) zip = zip * 10 + (*c - '0');
  if (zip < 1 || zip > kLastZip) return nullptr;
  const ZipResult* found = m_data.Zips().FindZip(int32_t(zip));
  if (found) m_data.SelectZip(int32_t(zip));
  return found;
}

const ZipResult* cAddressCoder::FindZipNext() { return m_data.Zips().FindZipNext(); }

const ZipResult* cAddressCoder::FindZipLastLine(int32_t zip) {
  for (const ZipResult* r = m_data.Zips().FindZip(zip); r; r = m_data.Zips().FindZipNext())
    if (r->lastLineIndicator == kLastLineRecord) return r;
  return nullptr;
}

int cAddressCoder::FillFromCityZip(AddressFieldsRecord& record, int32_t zip) {
  snprintf(record.Zip, sizeof record.Zip, "%5.5d", int(zip));
  // The ZIP's record of the same city; else the nearest city name of the ZIP; else its
  // last-line record.
  ZipResult chosen = {};
  bool found = false, near = false;
  float best = kNearCityDistance;
  for (const ZipResult* r = m_data.Zips().FindZip(zip); r && !found; r = m_data.Zips().FindZipNext()) {
    if (strcasecmp(r->city, m_cityKey.c_str()) == 0) {
      chosen = *r;
      found = true;
    } else if (!m_cityKey.empty()) {
      float d = CityNameDistance(r->city, m_cityKey.c_str());
      if (d != -1 && d < best) {
        best = d;
        chosen = *r;
        near = true;
      }
    }
  }
  if (!found && !near) {
    const ZipResult* last = FindZipLastLine(zip);
    if (!last) return 0;
    chosen = *last;
  }
  if (near && !found) snprintf(record.City, sizeof record.City, "%s", chosen.city);
  snprintf(record.State, sizeof record.State, "%s", chosen.state);
  snprintf(record.CityAbbreviation, sizeof record.CityAbbreviation, "%s", chosen.cityAbbreviation);
  if (chosen.countyFips)
    snprintf(record.CountyFips, sizeof record.CountyFips, "%5.5d", int(chosen.countyFips % 100000 + 100000) % 100000);
  else
    record.CountyFips[0] = '\0';
  snprintf(record.TimeZoneCode, sizeof record.TimeZoneCode, "%s", chosen.timeZone);
  return 1;
}

int cAddressCoder::FindZipInCity(AddressFieldsRecord& record) {
  m_cityKey = Cut(record.City, kCityLimit);
  m_stateKey = Cut(record.State, kStateLimit);
  int32_t zip = m_data.Zips().FindZipInCity(m_cityKey.c_str(), m_stateKey.c_str());
  return zip ? FillFromCityZip(record, zip) : 0;
}

int cAddressCoder::FindZipInCityNext(AddressFieldsRecord& record) {
  // The city walk and the fill share the ZIP reader's cursor: walk again to the last ZIP found.
  int32_t last = atoi(record.Zip);
  int32_t zip = m_data.Zips().FindZipInCity(m_cityKey.c_str(), m_stateKey.c_str());
  while (zip && zip <= last) zip = m_data.Zips().FindZipInCityNext();
  return zip ? FillFromCityZip(record, zip) : 0;
}

int cAddressCoder::SearchCityList(uint32_t from, AddressFieldsRecord& record) {
  for (uint32_t n = from; n < m_data.GetCityEntryCount(); ++n) {
    const unsigned char* entry = m_data.GetCityEntry(n);
    char name[kCityEntryNameWidth + 1], state[3];
    CopyField(name, entry, kCityEntryNameWidth);
    CopyField(state, entry + kCityEntryNameWidth, 2);
    bool nameMatches = m_bCityPrefix ? strncasecmp(name, m_citySearch.c_str(), m_citySearch.size()) == 0
                                     : strcasecmp(name, m_citySearch.c_str()) == 0;
    if (nameMatches && strncasecmp(state, m_stateSearch.c_str(), m_stateSearch.size()) == 0) {
      m_nCityEntry = n;
      snprintf(record.City, sizeof record.City, "%s", name);
      return 1;
    }
  }
  m_nCityEntry = m_data.GetCityEntryCount();
  return 0;
}

int cAddressCoder::FindCityInState(const char* city, const char* state, AddressFieldsRecord& record) {
  m_citySearch = Cut(city, kCityLimit);
  m_bCityPrefix = !m_citySearch.empty() && m_citySearch.back() == '*';
  if (m_bCityPrefix) m_citySearch.pop_back();
  if (m_citySearch.size() > kCityEntryNameWidth) m_citySearch.resize(kCityEntryNameWidth);
  m_stateSearch = Cut(state, 2);
  return SearchCityList(0, record);
}

int cAddressCoder::FindCityInStateNext(AddressFieldsRecord& record) {
  const unsigned char* last = m_data.GetCityEntry(m_nCityEntry);
  if (!last) return 0;
  uint32_t n = m_nCityEntry + 1;
  for (const unsigned char* e; (e = m_data.GetCityEntry(n)) && memcmp(e, last, kCityEntryNameWidth) == 0;) ++n;
  return SearchCityList(n, record);
}

int cAddressCoder::LookupCountyName(int32_t fips, CountyResult* county) {
  CountyResult found;
  if (m_data.Counties().FindCounty(fips, &found)) *county = found;
  return 1;
}

bool cAddressCoder::GetSCFArea(ScfArea* area) { return m_data.Zips().GetSCFArea(area); }

int cAddressCoder::ParseAddressLine(const char* line, AddressWorkRecord& record) {
  // A CodeAddress of a record given already parsed leaves the parser in its pre-parsed mode,
  // where it reads no line: the parse service always reads the line it is given.
  m_pParser->SetPreParsed(false);
  m_lastLine = Cut(line, cAddressLineParser::kLineLimit);
  std::string writable = m_lastLine;
  m_pParser->ParseAddressLine(&writable[0], record, "");
  return m_pParser->GetAddressType();
}

int cAddressCoder::ParseNextAlternative(AddressWorkRecord& record) {
  return m_pParser->ParseNextAlternative(record) ? 1 : 0;
}

int cAddressCoder::MatchPrimaryRange(const AddressWorkRecord& record, const CDetailRecord& detail) const {
  // Called for every record a search walks: a bounded copy without the printf machinery.
  char house[kHouseNumberLimit + 1];
  size_t length = strnlen(record.AddressRange, kHouseNumberLimit);
  memcpy(house, record.AddressRange, length);
  house[length] = '\0';
  long number;
  std::string rest;
  char parity = detail.GetPrimaryOddEvenCode();
  if (detail.IsPrimaryRangeNumeric()) {
    if (!LeadingNumber(house, number, rest)) return 0;
    if (number < detail.GetPrimaryLowNumber() || number > detail.GetPrimaryHighNumber()) return 0;
    if (parity == 'E' && number % 2 != 0) return 0;
    if (parity == 'O' && number % 2 == 0) return 0;
    return 1;
  }
  // Ranges held as texts (lettered or hyphenated numbers) compare as texts of equal shape.
  const char* low = detail.GetPrimaryLowText();
  const char* high = detail.GetPrimaryHighText();
  if (strlen(house) != strlen(low) || strlen(low) != strlen(high)) return strcasecmp(house, low) == 0 ? 1 : 0;
  return strcasecmp(house, low) >= 0 && strcasecmp(house, high) <= 0 ? 1 : 0;
}

bool cAddressCoder::IsCanadianPostalPrefix(const char* text) { return ::IsCanadianPostalPrefix(text); }
