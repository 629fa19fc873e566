// cVKCityData: the city-name table of duZari.dat (30-byte records: a 28-character name and the
// index of its 13-character abbreviation). An index outside either table gives the empty text.
#pragma once

#include "cVKDataBase.h"

class cVKCityData : public cVKDataBase {
 public:
  enum { kRecordSize = 30, kNameWidth = 28, kAbbreviationSize = 13 };

  bool Load(const char* path);
  // The reader's buffers, valid until the next call of the same getter.
  const char* GetCityName(uint16_t city);
  const char* GetAbbreviation(uint16_t city);
  uint32_t GetCityCount() const { return m_nCityCount; }

 private:
  const unsigned char* m_pAbbreviations = nullptr;
  uint32_t m_nCityCount = 0;
  uint32_t m_nAbbreviationCount = 0;
  int16_t m_nKeptValueA = 0;
  int16_t m_nKeptValueB = 0;
  char m_szName[kNameWidth + 1] = {};
  char m_szAbbreviation[kAbbreviationSize + 1] = {};
};
