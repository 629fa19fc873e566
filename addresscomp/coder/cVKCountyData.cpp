/*
 * Finds county records by binary search on the FIPS code, or directly by table index, and decodes
 * their fixed-width digit fields into numbers. A code that the own table lacks is passed on to the
 * next table, if one is set.
 */
#include "cVKCountyData.h"

#include <cstring>

#include "BigEndian.h"

using namespace coderdata;

namespace {
// The eight trailing numbers of a county record: offset and width of each.
const struct {
  int at;
  int width;
} kCountyNumbers[8] = {{73, 8}, {81, 6}, {87, 8}, {95, 8}, {103, 8}, {111, 8}, {119, 8}, {127, 8}};
}  // namespace

bool cVKCountyData::Load(const char* path) {
  m_nLastIndex = -1;
  if (!MapFile(path)) return false;
  // The header holds the last index, not a count: -1 is an empty table, and 9 means ten records.
  int16_t last = ReadI16(Data() + kLastCountyIndexAt);
  if (last < -1) return Refuse("the county table's last index is negative");
  const unsigned char* table = PlaceTable(kCountyTableAt, int64_t(last) + 1, kRecordSize, "county");
  if (!table) return false;
  m_nLastIndex = last;
  m_pTable = table;
  return true;
}

const unsigned char* cVKCountyData::Record(int16_t county) const {
  if (!m_pTable || county < 0 || county > m_nLastIndex) return nullptr;
  return m_pTable + uint32_t(county) * kRecordSize;
}

// Each table tried clears the result first, so after a miss in all of them it is zeroed, not left
// with old values.
bool cVKCountyData::FindCounty(int32_t fips, CountyResult* result) const {
  if (FindOwnCounty(fips, result)) return true;
  return m_pNext && m_pNext->FindCounty(fips, result);
}

bool cVKCountyData::FindOwnCounty(int32_t fips, CountyResult* result) const {
  memset(result, 0, sizeof *result);
  if (!m_pTable) return false;
  // An empty or unloaded table has last index -1, so the loop would not run.
  int lo = 0, hi = m_nLastIndex;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    const unsigned char* record = m_pTable + uint32_t(mid) * kRecordSize;
    int32_t key = ReadDigits(record, kFipsWidth);
    if (fips < key) {
      hi = mid - 1;
    } else if (fips > key) {
      lo = mid + 1;
    } else {
      // The county code is the last three digits of the FIPS code: 06037 gives 37.
      result->countyCode = int16_t(ReadDigits(record + 2, 3));
      CopyField(result->name, record + kFipsWidth, kNameWidth);
      result->code34 = char(record[34]);
      CopyField(result->text, record + 35, 27);
      result->code63 = char(record[63]);
      result->number = ReadDigits(record + 64, 5);
      // Four digits with two implied decimals: 0825 becomes 8.25.
      result->decimalNumber = float(ReadDigits(record + 69, 4)) / 100.0f;
      for (int n = 0; n < 8; ++n) result->numbers[n] = ReadDigits(record + kCountyNumbers[n].at, kCountyNumbers[n].width);
      return true;
    }
  }
  return false;
}

// An index taken from another table must be checked against 0 here, since that is the answer for
// no record.
int32_t cVKCountyData::GetFips(int16_t county) const {
  const unsigned char* record = Record(county);
  return record ? ReadDigits(record, kFipsWidth) : 0;
}

const char* cVKCountyData::GetTimeZoneCode(int16_t county) {
  m_szTimeZone[0] = '\0';
  if (const unsigned char* record = Record(county)) {
    m_szTimeZone[0] = char(record[kTimeZoneAt]);
    m_szTimeZone[1] = char(record[kTimeZoneAt + 1]);
    m_szTimeZone[2] = '\0';
  }
  return m_szTimeZone;
}
