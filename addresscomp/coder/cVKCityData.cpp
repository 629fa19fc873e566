/*
 * Loads the city and abbreviation tables and answers look-ups by city index, copying text out of
 * the mapped records into member buffers. An abbreviation takes two steps: the city record gives
 * an index, which selects the abbreviation record.
 */
#include "cVKCityData.h"

#include "BigEndian.h"

using namespace coderdata;

bool cVKCityData::Load(const char* path) {
  m_nCityCount = m_nAbbreviationCount = 0;
  if (!MapFile(path)) return false;
  uint32_t cities = ReadU32(Data() + kCityCountAt);
  uint32_t abbreviations = ReadU32(Data() + kAbbreviationCountAt);
  const unsigned char* table = PlaceTable(kCityTableAt, cities, kRecordSize, "city");
  if (!table) return false;
  const unsigned char* abbreviationTable =
      PlaceTable(kAbbreviationTableAt, abbreviations, kAbbreviationSize, "city abbreviation");
  if (!abbreviationTable) return false;
  m_nKeptValueA = ReadI16(Data() + kCityKeptValueAAt);
  m_nKeptValueB = ReadI16(Data() + kCityKeptValueBAt);
  m_nCityCount = cities;
  m_nAbbreviationCount = abbreviations;
  m_pAbbreviations = abbreviationTable;
  // Set last, because both getters test only this pointer before reading: a refused abbreviation
  // table must leave the city names unavailable too.
  m_pTable = table;
  return true;
}

const char* cVKCityData::GetCityName(uint16_t city) {
  m_szName[0] = '\0';
  if (m_pTable && city < m_nCityCount) CopyField(m_szName, m_pTable + uint32_t(city) * kRecordSize, kNameWidth);
  return m_szName;
}

const char* cVKCityData::GetAbbreviation(uint16_t city) {
  m_szAbbreviation[0] = '\0';
  if (!m_pTable || city >= m_nCityCount) return m_szAbbreviation;
  // The index follows the name, so city 2 has its name at byte 60 and its index at byte 88. It is
  // signed; a negative one gives the empty text.
  int16_t index = ReadI16(m_pTable + uint32_t(city) * kRecordSize + kNameWidth);
  if (index >= 0 && uint32_t(index) < m_nAbbreviationCount)
    CopyField(m_szAbbreviation, m_pAbbreviations + uint32_t(index) * kAbbreviationSize, kAbbreviationSize);
  return m_szAbbreviation;
}
