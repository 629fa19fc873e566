// cVKZipData: the ZIP table of duZari.dat, 52-byte records sorted by ZIP (a ZIP may have several
// consecutive records, one a city name), searched in place; each record found is decoded into
// the 101-byte city-state record the coder and the ZIP engine hand out.
//
// The reader has one cursor: FindZip starts it and FindZipNext walks it; the city search, the
// SCF bounds and MatchCityInZip move it too, so callers do not interleave walks.
#pragma once

#include "cVKDataBase.h"

class cVKCityData;
class cVKCountyData;

#pragma pack(push, 1)
struct ZipResult {
  double latitude;
  double longitude;  // west positive, as stored
  int32_t zip;
  int32_t financeNumber;
  int32_t countyFips;
  int16_t areaCode;
  int16_t numberA;
  int16_t numberB;
  char zipType;
  char lastLineIndicator;
  char state[3];
  char city[29];
  char facilityCode;
  char automationCode;
  char lastLineNumber[7];
  char preferredLastLineNumber[7];
  char cityAbbreviation[14];
  char timeZone[3];
};
#pragma pack(pop)
static_assert(sizeof(ZipResult) == 101, "the city-state record is 101 bytes");
static_assert(offsetof(ZipResult, zipType) == 34, "ZIP type at 34");
static_assert(offsetof(ZipResult, city) == 39, "city at 39");
static_assert(offsetof(ZipResult, lastLineNumber) == 70, "last-line number at 70");
static_assert(offsetof(ZipResult, cityAbbreviation) == 84, "abbreviation at 84");
static_assert(offsetof(ZipResult, timeZone) == 98, "time zone at 98");

// The SCF bounds: the SCF number in, the four bounds out.
struct ScfArea {
  int16_t scf;
  float minimumLatitude;
  float maximumLatitude;
  float minimumLongitude;
  float maximumLongitude;
};

class cVKZipData : public cVKDataBase {
 public:
  enum {
    kRecordSize = 52,
    kCityIndexAt = 16,
    kCountyIndexAt = 18,
    kLastLineAt = 20,
    kLastLineWidth = 6,
    kPreferredLastLineAt = 26,
    kLastLineIndicatorAt = 32,
    kStateAt = 33,
    kAutomationAt = 36,
    kFacilityAt = 39,
    kZipTypeAt = 40,
    kAreaCodeAt = 41,
    kNumberAAt = 44,
    kNumberBAt = 48,
    kCityKeyWidth = 28,
  };

  bool Load(const char* path, cVKCityData* cities, cVKCountyData* counties);
  int32_t GetRecordCount() const { return m_nRecordCount; }
  // A table searched after this one (the regional ZIP table), or none: a ZIP this table lacks
  // is looked up there, a city's ZIPs come from both in ascending order (a ZIP of both once),
  // and the SCF bounds take in the records of both.
  void SetNextTable(cVKZipData* next);

  const ZipResult* FindZip(int32_t zip);
  const ZipResult* FindZipNext();
  int32_t FindZipInCity(const char* city, const char* state);
  int32_t FindZipInCityNext();
  bool GetSCFArea(ScfArea* area);
  bool MatchCityInZip(int32_t zip, char mode, const char* text, char* output);

 private:
  const unsigned char* RecordAt(int32_t n) const { return m_pTable + uint32_t(n) * kRecordSize; }
  int32_t ZipOf(int32_t n) const;
  void DecodeRecord();
  int32_t SearchCityFrom(int32_t n);
  const ZipResult* FindOwnZip(int32_t zip);
  int32_t TakeCityZip();

  int32_t m_nRecordCount = 0;
  int32_t m_nCurrent = -1;  // the current record's index, -1 for none
  int32_t m_nCurrentZip = 0;
  cVKCityData* m_pCities = nullptr;
  cVKCountyData* m_pCounties = nullptr;
  ZipResult m_result = {};
  float m_fLatitude = 0;
  float m_fLongitude = 0;
  char m_szCityKey[kCityKeyWidth + 1] = {};
  char m_szStateKey[3] = {};
  bool m_bScfCached = false;  // no SCF is cached until one was searched
  cVKZipData* m_pNext = nullptr;
  bool m_bSequenceInNext = false;  // the records of the last FindZip are the next table's
  // The city walk: this table's record of the next ZIP to hand out (-1 none), and the next
  // table's next ZIP (0 none).
  int32_t m_nCityCursor = -1;
  int32_t m_nNextCityZip = 0;
  ScfArea m_scfCache = {};
};
