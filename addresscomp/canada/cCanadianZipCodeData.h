// cCanadianZipCodeData: the Canadian postal-code lookup behind the address component's ZIP
// engine: the municipalities of a postal code, the postal codes of a municipality, and the
// municipalities of a province by name (a name ending in '*' is a prefix). The current
// record's postal code, municipality and short municipality (both in mixed case) and province
// are kept ready for the engine.
#pragma once

#include <memory>

#include "cCanadianDatabase.h"
#include "cCanadianStreetProcessor.h"

class cCanadianZipCodeData {
 public:
  cCanadianZipCodeData();
  ~cCanadianZipCodeData();
  cCanadianZipCodeData(const cCanadianZipCodeData&) = delete;
  cCanadianZipCodeData& operator=(const cCanadianZipCodeData&) = delete;

  int Initialize(const char* folder);
  // The last-line choice of the US lookup has no Canadian meaning and is not used.
  bool FindZip(const char* postalCode, int lastLineChoice = 0);
  bool FindZipInCity(const char* municipality, const char* province);
  bool FindCityInState(const char* name, const char* province);
  bool FindNext();
  const char* GetCityAbbreviation() const { return m_szCityAbbreviation; }

  char m_szPostalCode[7];
  char m_szCity[31];
  char m_szCityAbbreviation[31];
  char m_szProvince[3];

 private:
  void ClearCurrent();
  bool FirstRecord(int count);
  void LoadCurrentRecord(int index);
  // The municipality and province as the lookups take them: accents folded, upper case.
  void PrepareMunicipality(const char* municipality, const char* province, char* name31, char* province3);

  std::unique_ptr<cCanadianStreetProcessor> m_pProcessor;
  std::unique_ptr<cCanadianDatabase> m_pDatabase;
  int m_nMatchCount = 0;
  int m_nCurrentIndex = 0;
};
