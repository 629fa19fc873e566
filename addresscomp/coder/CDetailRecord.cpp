/*
 * Walks the street-range records of the selected ZIP and decodes their fields. A binary search
 * over the sorted street entries finds the first match; each step then copies one mapped record
 * into m_raw and its street and range texts into members, which the getters read.
 * DATManager::SelectZip must run first, then LoadFirstByStreet, then LoadNext until it returns -1.
 * Firm, last-line and urbanization texts share one buffer, so each must be used or copied before
 * another is asked for.
 */
#include "CDetailRecord.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "BigEndian.h"
#include "DATManager.h"
#include "DetailCodes.h"
#include "SuggestionTables.h"
#include "cString.h"

using namespace coderdata;

namespace {
enum { kNoStreetType = 11 };
}  // namespace

CDetailRecord::CDetailRecord() { Clear(); }

// The zeroed m_raw makes GetZip return 0, which is how IsEmpty and LoadNext know that the search
// has ended.
void CDetailRecord::Clear() {
  memset(m_raw, 0, sizeof m_raw);
  m_szStreet[0] = m_szPrimaryLow[0] = m_szPrimaryHigh[0] = m_szSuiteLow[0] = m_szSuiteHigh[0] = '\0';
  m_szText[0] = m_szRoute[0] = m_szUnitOverride[0] = m_szKey[0] = '\0';
  m_bPrimaryNumeric = false;
  m_bPrefix = false;
  m_nStreet = m_nStreetEnd = m_nDetail = m_nDetailEnd = 0;
}

// Takes leading digits only: "12A" gives 12 and "A12" gives 0. The bound admits a ninth digit but
// no tenth, so the result is at most 999999999 and fits a 32-bit long.
long CDetailRecord::Number(const char* text) {
  long value = 0;
  for (const char* c = text; *c >= '0' && *c <= '9' && value < 100000000; ++c) value = value * 10 + (*c - '0');
  return value;
}

int64_t CDetailRecord::LoadDetail(DATManager& data, uint32_t n) {
  const unsigned char* record = data.GetDetail(n);
  if (!record) return -1;
  memcpy(m_raw, record, sizeof m_raw);
  CopyField(m_szStreet, m_raw + kDetailStreetAt, kStreetNameWidth);
  CopyField(m_szPrimaryLow, m_raw + kDetailPrimaryLowAt, kRangeWidth);
  CopyField(m_szPrimaryHigh, m_raw + kDetailPrimaryHighAt, kRangeWidth);
  CopyField(m_szSuiteLow, m_raw + kDetailSuiteLowAt, kRangeWidth);
  CopyField(m_szSuiteHigh, m_raw + kDetailSuiteHighAt, kRangeWidth);
  // Kept apart from m_raw because SetPrimaryRangeText turns the range into text without touching
  // the record's bytes.
  m_bPrimaryNumeric = (m_raw[kDetailFlagsAt] & kPrimaryNumericFlag) != 0;
  // A designator set for the previous record must not carry over to this one.
  m_szUnitOverride[0] = '\0';
  return n;
}

// With key MAIN a prefix search takes MAIN and MAINE, an exact one only MAIN. An empty prefix
// compares zero bytes and so matches every entry.
bool CDetailRecord::StreetMatches(const unsigned char* entry) const {
  size_t length = strlen(m_szKey);
  if (m_bPrefix) return strncmp(reinterpret_cast<const char*>(entry), m_szKey, length) == 0;
  char name[kStreetNameWidth + 1];
  CopyField(name, entry, kStreetNameWidth);
  return strcmp(name, m_szKey) == 0;
}

// Skips matching streets that have no details. Names are sorted, so the first one that does not
// match ends the search.
int64_t CDetailRecord::FirstOfStreet(DATManager& data) {
  for (; m_nStreet < m_nStreetEnd; ++m_nStreet) {
    const unsigned char* entry = data.GetStreetEntry(m_nStreet);
    if (!entry || !StreetMatches(entry)) break;
    m_nDetail = ReadU32(entry + kStreetNameWidth);
    m_nDetailEnd = m_nDetail + ReadU32(entry + kStreetNameWidth + 4);
    if (m_nDetail < m_nDetailEnd) return LoadDetail(data, m_nDetail);
  }
  Clear();
  return -1;
}

int64_t CDetailRecord::LoadFirstByStreet(DATManager& data, const char* key) {
  Clear();
  size_t n = 0;
  for (; key[n] && key[n] != '*' && n < kStreetNameWidth; ++n)
    m_szKey[n] = char(toupper(static_cast<unsigned char>(key[n])));
  m_szKey[n] = '\0';
  m_bPrefix = strchr(key, '*') != nullptr;
  // The first street whose name is not below the key: names are sorted byte-wise, and a prefix
  // sorts before every name it begins.
  uint32_t lo = data.GetSelectedFirstStreet(), hi = data.GetSelectedEndStreet();
  m_nStreetEnd = hi;
  // With ELM, MAIN and OAK at 0 to 2 and key MA, mid 1 (MAIN) sets hi to 1, mid 0 (ELM) sets lo to
  // 1, and the walk starts at MAIN.
  while (lo < hi) {
    uint32_t mid = lo + (hi - lo) / 2;
    char name[kStreetNameWidth + 1];
    // The entry needs no null test: DATManager checked on opening that each ZIP's streets lie
    // inside the street list.
    CopyField(name, data.GetStreetEntry(mid), kStreetNameWidth);
    if (strcmp(name, m_szKey) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  m_nStreet = lo;
  return FirstOfStreet(data);
}

// The stored positions count within the selected index, so the same ZIP must stay selected for the
// whole walk.
int64_t CDetailRecord::LoadNext(DATManager& data) {
  if (IsEmpty()) return -1;
  if (++m_nDetail < m_nDetailEnd) return LoadDetail(data, m_nDetail);
  if (!m_bPrefix) {
    Clear();
    return -1;
  }
  ++m_nStreet;
  return FirstOfStreet(data);
}

int32_t CDetailRecord::GetZip() const { return ReadI32(m_raw + kDetailZipAt); }
uint16_t CDetailRecord::GetPlus4Low() const { return ReadU16(m_raw + kDetailPlus4LowAt); }
uint16_t CDetailRecord::GetPlus4High() const { return ReadU16(m_raw + kDetailPlus4HighAt); }
int16_t CDetailRecord::GetCountyFips() const { return ReadI16(m_raw + kDetailCountyAt); }
int16_t CDetailRecord::GetCongressionalDistrict() const { return ReadI16(m_raw + kDetailDistrictAt); }
int CDetailRecord::GetLacsIndicator() const { return m_raw[kDetailLacsAt] ? 1 : 0; }
int CDetailRecord::GetBaseAlternateIndicator() const { return m_raw[kDetailBaseAlternateAt] ? 1 : 0; }

const char* CDetailRecord::GetFirmName() {
  CopyField(m_szText, m_raw + kDetailFirmAt, kFirmWidth);
  return m_szText;
}
const char* CDetailRecord::GetLastLineNumber() {
  CopyField(m_szText, m_raw + kDetailLastLineAt, kKeyWidth);
  return m_szText;
}
const char* CDetailRecord::GetUrbanizationCode() {
  CopyField(m_szText, m_raw + kDetailUrbanizationAt, kKeyWidth);
  return m_szText;
}
const char* CDetailRecord::GetPreDirection() const { return DirectionalText(m_raw[kDetailPreDirectionAt]); }
const char* CDetailRecord::GetPostDirection() const { return DirectionalText(m_raw[kDetailPostDirectionAt]); }

namespace {
// The suffix texts by code, built once through GetSuffixAbbreviation: a search reads the suffix
// of many records, and a text built for each would allocate each time.
const std::array<std::string, 256>& SuffixTexts() {
  // A code that GetSuffixAbbreviation refuses keeps an empty text. The array is never changed
  // afterwards, so GetSuffix can return pointers into it.
  static const std::array<std::string, 256> texts = [] {
    std::array<std::string, 256> byCode;
    proclib::cString text;
    for (int code = 0; code < 256; ++code)
      if (GetSuffixAbbreviation(text, static_cast<unsigned char>(code))) byCode[code] = static_cast<const char*>(text);
    return byCode;
  }();
  return texts;
}
}  // namespace

const char* CDetailRecord::GetSuffix() { return SuffixTexts()[m_raw[kDetailSuffixAt]].c_str(); }

const char* CDetailRecord::GetUnitDesignator() const {
  return m_szUnitOverride[0] ? m_szUnitOverride : UnitDesignatorText(m_raw[kDetailUnitAt]);
}

// Cuts the text to eleven characters; an empty text brings back the record's own designator.
void CDetailRecord::SetUnitDesignator(const char* text) {
  snprintf(m_szUnitOverride, sizeof m_szUnitOverride, "%s", text);
}

// Type C with number 7 gives "C007"; number 1234 gives "C234", since the remainder keeps three
// digits.
const char* CDetailRecord::GetCarrierRoute() {
  snprintf(m_szRoute, sizeof m_szRoute, "%c%3.3d", char(m_raw[kDetailRouteTypeAt]),
           int(ReadU16(m_raw + kDetailRouteNumberAt)) % 1000);
  return m_szRoute;
}

// The division drops the low two bits, so a byte of 9 is looked up as 2; the suite's byte is used
// whole.
char CDetailRecord::GetPrimaryOddEvenCode() const { return OddEvenLetter(m_raw[kDetailPrimaryParityAt] / 4u); }

char CDetailRecord::GetSuiteOddEvenCode() const { return OddEvenLetter(m_raw[kDetailSuiteParityAt]); }

int CDetailRecord::GetRecordType() const {
  if (!m_szStreet[0]) return kNoStreetType;
  return m_raw[kDetailTypeAt];
}

char CDetailRecord::GetRecordTypeCode() const { return RecordTypeLetter(GetRecordType()); }

bool CDetailRecord::IsPrimaryRangeNumeric() const { return m_bPrimaryNumeric; }
bool CDetailRecord::IsSuiteRangeNumeric() const { return (m_raw[kDetailFlagsAt] & kSuiteNumericFlag) != 0; }

// A numeric range of "0" to "0" counts as none, while a text range must have both ends empty.
bool CDetailRecord::HasNoPrimaryRange() const {
  if (m_bPrimaryNumeric) return GetPrimaryLowNumber() == 0 && GetPrimaryHighNumber() == 0;
  return !m_szPrimaryLow[0] && !m_szPrimaryHigh[0];
}

bool CDetailRecord::HasNoSuiteRange() const {
  if (IsSuiteRangeNumeric()) return GetSuiteLowNumber() == 0 && GetSuiteHighNumber() == 0;
  return !m_szSuiteLow[0] && !m_szSuiteHigh[0];
}

void CDetailRecord::SetPrimaryRangeText(const char* low, const char* high) {
  snprintf(m_szPrimaryLow, sizeof m_szPrimaryLow, "%s", low);
  snprintf(m_szPrimaryHigh, sizeof m_szPrimaryHigh, "%s", high);
  m_bPrimaryNumeric = false;
}
