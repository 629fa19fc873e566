/*
 * Looks up phone exchanges by binary search over records ordered by area code, then exchange. A
 * successful search makes its record the current one, and an exchange look-up also decodes it into
 * a member that the next successful look-up overwrites.
 */
#include "cVKPhoneData.h"

#include "BigEndian.h"
#include "CoderFunctions.h"

using namespace coderdata;

bool cVKPhoneData::Load(const char* path, cVKCityData* cities, cVKCountyData* counties) {
  m_nCurrent = -1;
  m_pCities = cities;
  m_pCounties = counties;
  m_nRecordCount = 0;
  if (!MapFile(path)) return false;
  m_pTable = PlaceCountedTable(kPhoneTableAt, kPhoneCountAt, kRecordSize, "phone", m_nRecordCount);
  return m_pTable != nullptr;
}

// Without byExchange the first probe that hits the area code wins, so the index may be any record
// of that area, not its first.
int32_t cVKPhoneData::Search(int16_t areaCode, int16_t exchange, bool byExchange) const {
  if (!m_pTable) return -1;
  int32_t lo = 0, hi = m_nRecordCount - 1;
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    const unsigned char* record = m_pTable + uint32_t(mid) * kRecordSize;
    int area = ReadI16(record + kAreaCodeAt);
    // The int16 values are widened to int, so the difference cannot overflow and its sign gives
    // the order.
    int order = areaCode - area;
    if (order == 0 && byExchange) order = exchange - ReadI16(record + kExchangeAt);
    if (order < 0) {
      hi = mid - 1;
    } else if (order > 0) {
      lo = mid + 1;
    } else {
      return mid;
    }
  }
  return -1;
}

bool cVKPhoneData::Find(int16_t areaCode) {
  int32_t found = Search(areaCode, 0, false);
  // A miss returns before m_nCurrent is touched, so the earlier current record stays.
  if (found < 0) return false;
  m_nCurrent = found;
  return true;
}

const ExchangeResult* cVKPhoneData::FindExchange(int16_t areaCode, int16_t exchange) {
  int32_t found = Search(areaCode, exchange, true);
  if (found < 0) return nullptr;
  m_nCurrent = found;
  const unsigned char* record = m_pTable + uint32_t(found) * kRecordSize;
  m_exchange.exchange = ReadI16(record + kExchangeAt);
  m_exchange.value = ReadI16(record + kValueAt);
  m_exchange.latitude = ReadFloat(record);
  m_exchange.longitude = ReadFloat(record + 4);
  m_exchange.zip = ReadI32(record + kZipAt);
  m_exchange.code = char(record[kCodeAt]);
  char state[3];
  CopyField(state, record + kStateAt, 2);
  // Comes last because it takes the state and the ZIP just read, and works on the coordinates
  // already stored in the result.
  SetCoordinateSigns(m_exchange.latitude, m_exchange.longitude, state, areaCode, m_exchange.zip);
  return &m_exchange;
}
