// cCanadianStreetData: the Canadian street-range lookup behind the address component's street
// engine. It finds the street ranges of a street name within a postal code, or within the
// municipality of that postal code, and tests whether a civic number lies in a range; lock-box,
// route-service and general-delivery records come back shaped as streets. The current record's
// texts are kept ready for the engine's getters.
#pragma once

#include <memory>

#include "cCanadianDatabase.h"
#include "cCanadianStreetProcessor.h"

class cCanadianStreetData {
 public:
  cCanadianStreetData();
  ~cCanadianStreetData();
  cCanadianStreetData(const cCanadianStreetData&) = delete;
  cCanadianStreetData& operator=(const cCanadianStreetData&) = delete;

  // 0 when the data of the folder opened, 3 when not.
  int Initialize(const char* folder);
  bool FindStreet(const char* street, const char* postalCode, bool withinPostalCode);
  bool FindStreetNext();

  char GetAddressType() const { return m_szAddressType[0]; }
  const char* GetStreetName() const { return m_szStreetName; }
  const char* GetStreetType() const { return m_szStreetType; }
  const char* GetStreetDirection() const { return m_szStreetDirection; }
  const char* GetRangeLow() const { return m_szRangeLow; }
  const char* GetRangeHigh() const { return m_szRangeHigh; }
  char GetRangeOddEven() const { return m_szOddEven[0]; }
  const char* GetPostalCode() const { return m_szPostalCode; }

  // Whether the civic number (with its suffix) lies between low and high and on the side the
  // code names ('1' or 'O' odd, '2' or 'E' even). At a bound with a suffix, a number whose own
  // suffix lies outside the bound's (before a low bound's, after a high bound's; a letter
  // against a fraction or a fraction against a letter) is outside the range.
  static bool IsAddressInRange(const char* number, const char* low, const char* high, const char* code);
  // The number text and suffix code of a civic number: a final letter, or " 1/4", " 1/2",
  // " 3/4" as '1', '2', '3'; '\0' for none.
  static void SplitRange(const char* text, char* number, size_t numberSize, char* suffix);

  // The current record's texts the engine reads directly.
  char m_szAddressType[2];
  char m_szCompany[251];
  char m_szStreetDirection[3];
  char m_szRangeHigh[11];
  char m_szRangeLow[11];
  char m_szOddEven[2];
  char m_szStreetName[31];
  char m_szStreetType[7];
  char m_szSuiteHigh[7];
  char m_szSuiteLow[7];
  char m_szDeliveryInstallation[22];
  char m_szPostalCode[7];

 private:
  void ClearCurrent();
  void LoadCurrentRecord(int index);

  std::unique_ptr<cCanadianStreetProcessor> m_pProcessor;
  std::unique_ptr<cCanadianDatabase> m_pDatabase;
  int m_nMatchCount = 0;
  int m_nCurrentIndex = 0;
};
