// cVKCountyData: the county table of duZari.dat, 135-byte records sorted by their five-digit
// FIPS code, searched in place. An index outside the table gives FIPS 0 and the empty text.
#pragma once

#include "cVKDataBase.h"

#pragma pack(push, 4)
struct CountyResult {
  int16_t countyCode;
  char name[26];
  char code34;
  char text[28];
  char code63;
  int32_t number;
  float decimalNumber;
  int32_t numbers[8];
};
#pragma pack(pop)
static_assert(sizeof(CountyResult) == 100, "the county result is 100 bytes");

class cVKCountyData : public cVKDataBase {
 public:
  enum { kRecordSize = 135, kFipsWidth = 5, kNameWidth = 25, kTimeZoneAt = 32 };

  bool Load(const char* path);
  // A table searched after this one (the regional county table), or none: a FIPS code this
  // table lacks is looked up there.
  void SetNextTable(const cVKCountyData* next) { m_pNext = next != this ? next : nullptr; }
  bool FindCounty(int32_t fips, CountyResult* result) const;
  int32_t GetFips(int16_t county) const;
  // The reader's buffer: two characters and a terminator, empty for an index outside the table.
  const char* GetTimeZoneCode(int16_t county);
  int16_t GetLastIndex() const { return m_nLastIndex; }

 private:
  const unsigned char* Record(int16_t county) const;
  bool FindOwnCounty(int32_t fips, CountyResult* result) const;

  int16_t m_nLastIndex = -1;
  char m_szFips[kFipsWidth + 1] = {};
  char m_szTimeZone[3] = {};
  const cVKCountyData* m_pNext = nullptr;
};
