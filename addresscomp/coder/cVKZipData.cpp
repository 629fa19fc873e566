/*
 * Finds ZIPs by bisection and decodes the record under the cursor into m_result, the one buffer
 * behind the pointers handed out, so a later look-up or step overwrites an earlier result. A ZIP
 * missing here is sought in the next table, and m_bSequenceInNext then sends FindZipNext there
 * too. The city walk keeps state of its own: a cursor into this table and one ZIP pulled ahead
 * from the next table, merged by TakeCityZip.
 */
#include "cVKZipData.h"

#include <strings.h>

#include <cstring>

#include "BigEndian.h"
#include "cVKCityData.h"
#include "cVKCountyData.h"

using namespace coderdata;

namespace {
const char kRameyKey[] = "V19710";
const char kRameyCity[] = "RAMEY";
enum { kRameyZip = 603, kMinimumStart = 99999 };
}  // namespace

// The city and county readers are kept by address and used whenever a record is decoded, so they
// must outlive this one. If the file cannot be mapped the count stays 0 and searches of this table
// find nothing.
bool cVKZipData::Load(const char* path, cVKCityData* cities, cVKCountyData* counties) {
  m_nCurrent = -1;
  m_pCities = cities;
  m_pCounties = counties;
  m_nRecordCount = 0;
  if (!MapFile(path)) return false;
  m_pTable = PlaceCountedTable(kZipTableAt, kZipCountAt, kRecordSize, "ZIP", m_nRecordCount);
  return m_pTable != nullptr;
}

int32_t cVKZipData::ZipOf(int32_t n) const { return ReadI32(RecordAt(n)); }

void cVKZipData::SetNextTable(cVKZipData* next) {
  // A table chained to itself would make FindZip call itself without end for a missing ZIP. The
  // cached bounds go too, as they were gathered from the former chain.
  m_pNext = next != this ? next : nullptr;
  m_bSequenceInNext = false;
  m_bScfCached = false;
}

const ZipResult* cVKZipData::FindZip(int32_t zip) {
  m_bSequenceInNext = false;
  const ZipResult* found = FindOwnZip(zip);
  if (found || !m_pNext) return found;
  found = m_pNext->FindZip(zip);
  m_bSequenceInNext = found != nullptr;
  return found;
}

const ZipResult* cVKZipData::FindOwnZip(int32_t zip) {
  // Cleared first, so that after a miss FindZipNext returns null instead of walking on from an
  // earlier ZIP.
  m_nCurrent = -1;
  if (!m_pTable || m_nRecordCount == 0) return nullptr;
  int32_t lo = 0, hi = m_nRecordCount - 1, found = -1;
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    int32_t key = ZipOf(mid);
    if (zip < key) {
      hi = mid - 1;
    } else if (zip > key) {
      lo = mid + 1;
    } else {
      // The hit may lie inside a run of equal ZIPs: with records 3, 4 and 5 alike and a hit on 4,
      // the step back below ends on 3, from where FindZipNext reaches the whole run.
      found = mid;
      break;
    }
  }
  if (found < 0) return nullptr;
  while (found > 0 && ZipOf(found - 1) == zip) --found;
  m_nCurrent = found;
  DecodeRecord();
  m_nCurrentZip = zip;
  return &m_result;
}

const ZipResult* cVKZipData::FindZipNext() {
  if (m_bSequenceInNext) return m_pNext->FindZipNext();
  // The end-of-table test must precede the read of the following record. Dropping the cursor keeps
  // later calls at null until a new search.
  if (m_nCurrent < 0 || m_nCurrent >= m_nRecordCount - 1 || ZipOf(m_nCurrent + 1) != m_nCurrentZip) {
    m_nCurrentZip = 0;
    m_nCurrent = -1;
    return nullptr;
  }
  ++m_nCurrent;
  DecodeRecord();
  return &m_result;
}

void cVKZipData::DecodeRecord() {
  const unsigned char* record = RecordAt(m_nCurrent);
  // Zeroed so that without a city table the city texts are empty, not left over from the previous
  // record.
  memset(&m_result, 0, sizeof m_result);
  m_result.zip = ReadI32(record);
  m_result.financeNumber = ReadI32(record + 4);
  m_fLatitude = ReadFloat(record + 8);
  m_fLongitude = ReadFloat(record + 12);
  m_result.latitude = m_fLatitude;
  m_result.longitude = m_fLongitude;
  uint16_t city = ReadU16(record + kCityIndexAt);
  if (m_pCities) {
    snprintf(m_result.city, sizeof m_result.city, "%s", m_pCities->GetCityName(city));
    snprintf(m_result.cityAbbreviation, sizeof m_result.cityAbbreviation, "%s", m_pCities->GetAbbreviation(city));
  }
  int16_t county = ReadI16(record + kCountyIndexAt);
  // A negative index means no county: FIPS 0 and a time zone of two blanks, copied with their
  // terminator.
  if (county < 0 || !m_pCounties) {
    m_result.countyFips = 0;
    memcpy(m_result.timeZone, "  ", 3);
  } else {
    m_result.countyFips = m_pCounties->GetFips(county);
    snprintf(m_result.timeZone, sizeof m_result.timeZone, "%s", m_pCounties->GetTimeZoneCode(county));
  }
  CopyField(m_result.lastLineNumber, record + kLastLineAt, kLastLineWidth);
  CopyField(m_result.preferredLastLineNumber, record + kPreferredLastLineAt, kLastLineWidth);
  m_result.lastLineIndicator = char(record[kLastLineIndicatorAt]);
  CopyField(m_result.state, record + kStateAt, 2);
  m_result.automationCode = char(record[kAutomationAt]);
  m_result.facilityCode = char(record[kFacilityAt]);
  m_result.zipType = char(record[kZipTypeAt]);
  m_result.areaCode = int16_t(ReadDigits(record + kAreaCodeAt, 3));
  m_result.numberA = int16_t(ReadDigits(record + kNumberAAt, 4));
  m_result.numberB = int16_t(ReadDigits(record + kNumberBAt, 4));
}

// The first record from n on of the city and state, or -1.
int32_t cVKZipData::SearchCityFrom(int32_t n) {
  for (; m_pTable && n >= 0 && n < m_nRecordCount; ++n) {
    const unsigned char* record = RecordAt(n);
    const char* name = m_pCities ? m_pCities->GetCityName(ReadU16(record + kCityIndexAt)) : "";
    if (strcasecmp(name, m_szCityKey) == 0 && strncasecmp(reinterpret_cast<const char*>(record + kStateAt),
                                                          m_szStateKey, 2) == 0)
      return n;
  }
  return -1;
}

// Starts the walk in both tables. The keys are copied because the later steps take no arguments;
// the city is cut to 28 characters and the state to 2.
int32_t cVKZipData::FindZipInCity(const char* city, const char* state) {
  snprintf(m_szCityKey, sizeof m_szCityKey, "%s", city);
  memset(m_szStateKey, 0, sizeof m_szStateKey);
  strncpy(m_szStateKey, state, 2);
  m_nCityCursor = SearchCityFrom(0);
  m_nNextCityZip = m_pNext ? m_pNext->FindZipInCity(city, state) : 0;
  return TakeCityZip();
}

int32_t cVKZipData::FindZipInCityNext() { return TakeCityZip(); }

// Hands out the lower of the two tables' next ZIPs and moves past it in both; this table's other
// records of the same ZIP and city are passed over.
int32_t cVKZipData::TakeCityZip() {
  // 0 stands for no ZIP left on a side. Own ZIPs 10001 and 11201 with 11201 and 11215 in the next
  // table come out as 10001, 11201, 11215, since both sides move past 11201 together.
  int32_t own = m_nCityCursor >= 0 ? ZipOf(m_nCityCursor) : 0;
  int32_t zip = own && (!m_nNextCityZip || own <= m_nNextCityZip) ? own : m_nNextCityZip;
  if (!zip) return 0;
  while (m_nCityCursor >= 0 && ZipOf(m_nCityCursor) == zip) m_nCityCursor = SearchCityFrom(m_nCityCursor + 1);
  while (m_nNextCityZip && m_nNextCityZip == zip) m_nNextCityZip = m_pNext->FindZipInCityNext();
  return zip;
}

bool cVKZipData::GetSCFArea(ScfArea* area) {
  if (m_bScfCached && area->scf == m_scfCache.scf) {
    *area = m_scfCache;
    return true;
  }
  // An SCF without records comes back as minimum 99999 and maximum 0, and the call still returns
  // true.
  ScfArea bounds = {area->scf, kMinimumStart, 0, kMinimumStart, 0};
  // SCF 100 covers ZIPs 10000 to 10099. These look-ups move the cursor, ending a walk in progress.
  for (int32_t zip = area->scf * 100; zip <= area->scf * 100 + 99; ++zip) {
    const ZipResult* found = FindZip(zip);
    if (!found) continue;
    // Stored as single-precision values: the double of the record converts back exactly.
    float latitude = float(found->latitude), longitude = float(found->longitude);
    if (latitude < bounds.minimumLatitude) bounds.minimumLatitude = latitude;
    if (latitude > bounds.maximumLatitude) bounds.maximumLatitude = latitude;
    if (longitude < bounds.minimumLongitude) bounds.minimumLongitude = longitude;
    if (longitude > bounds.maximumLongitude) bounds.maximumLongitude = longitude;
  }
  m_scfCache = bounds;
  m_bScfCached = true;
  *area = bounds;
  return true;
}

// Mode 'N' takes the start of a city name and gives its last-line number (7 bytes of output); mode
// 'C' takes the start of a number and gives the city (29 bytes). True means the ZIP exists:
// without a match the output is empty.
bool cVKZipData::MatchCityInZip(int32_t zip, char mode, const char* text, char* output) {
  if (mode != 'N' && mode != 'C') return false;
  // FindZipNext below must walk this table, even if the last FindZip ended in the next one.
  m_bSequenceInNext = false;
  if (!FindOwnZip(zip)) {
    if (m_pNext && m_pNext->FindZip(zip)) return m_pNext->MatchCityInZip(zip, mode, text, output);
    output[0] = '\0';
    return false;
  }
  size_t length = strlen(text);
  if (mode == 'N') {
    memset(output, 0, kLastLineWidth + 1);
    do {
      if (strncasecmp(m_result.city, text, length) == 0) {
        CopyField(output, RecordAt(m_nCurrent) + kLastLineAt, kLastLineWidth);
        return true;
      }
    } while (FindZipNext());
    return true;
  }
  memset(output, 0, kCityKeyWidth + 1);
  const size_t room = kRecordSize - kLastLineAt;
  do {
    const char* key = reinterpret_cast<const char*>(RecordAt(m_nCurrent) + kLastLineAt);
    // The key is not terminated, so the length test keeps the comparison within the 32 bytes left
    // of the record.
    if (length <= room && strncasecmp(key, text, length) == 0) {
      snprintf(output, kCityKeyWidth + 1, "%s", m_result.city);
      return true;
    }
  } while (FindZipNext());
  if (zip == kRameyZip && length <= strlen(kRameyKey) && strncasecmp(kRameyKey, text, length) == 0)
    snprintf(output, kCityKeyWidth + 1, "%s", kRameyCity);
  return true;
}
