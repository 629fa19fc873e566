// cVKPhoneData: the telephone table of duZari.dat, 40-byte records sorted by area code and then
// exchange (signed 16-bit each), searched in place.
#pragma once

#include "cVKDataBase.h"

class cVKCityData;
class cVKCountyData;

struct ExchangeResult {
  int16_t exchange;
  int16_t value;
  double latitude;
  double longitude;
  int32_t zip;
  char code;
};

class cVKPhoneData : public cVKDataBase {
 public:
  enum { kRecordSize = 40, kZipAt = 8, kAreaCodeAt = 20, kExchangeAt = 22, kValueAt = 24, kCodeAt = 37, kStateAt = 38 };

  bool Load(const char* path, cVKCityData* cities, cVKCountyData* counties);
  bool Find(int16_t areaCode);
  const ExchangeResult* FindExchange(int16_t areaCode, int16_t exchange);
  int32_t GetRecordCount() const { return m_nRecordCount; }

 private:
  int32_t Search(int16_t areaCode, int16_t exchange, bool byExchange) const;

  int32_t m_nRecordCount = 0;
  int32_t m_nCurrent = -1;
  cVKCityData* m_pCities = nullptr;
  cVKCountyData* m_pCounties = nullptr;
  ExchangeResult m_exchange = {};
};
