// cZipCodeData: the ZIP engine of the ZipCodeData coclass. Over the national data it walks the
// city-state records of a ZIP, the ZIPs of a city and the cities of a state (a city ending in '*'
// is a prefix), looks up county names and SCF bounds, and computes great-circle distances and
// bearings. With Canadian data open, a postal code (a ZIP text that begins with a letter) or a
// province as the state searches the Canadian data instead.
//
// The three searches share one current record: each first step zero-fills it and ends the
// other searches; a next step continues its own search only, and a failed one leaves the last
// record in place. Getter texts stay valid until the same getter runs again or the record
// changes. Nothing throws.
#pragma once

#include <memory>
#include <string>

#include "cAddressCheckBase.h"
#include "cVKZipData.h"

class cCanadianZipCodeData;

class cZipCodeData : public cAddressCheckBase {
 public:
  // What the search mode says about the Canadian data.
  enum Mode { kNoCanadianData = 0, kCanadianMatch = 1, kCanadianNotFound = 2, kUsSearch = 3 };
  enum { kCityWidth = 48, kStateWidth = 30 };

  cZipCodeData();
  ~cZipCodeData() override;

  int Initialize(const char* path1, const char* path2, const char* path3) override;

  bool FindZip(const char* zipText, bool lastLineRecord);
  bool FindZipNext();
  bool FindZipInCity(const char* city, const char* state);
  bool FindZipInCityNext();
  bool FindCityInState(const char* city, const char* state);
  bool FindCityInStateNext();

  static bool IsCanadianInput(const char* zipText, const char* state);
  static double ComputeDistance(double latitude1, double longitude1, double latitude2, double longitude2);
  static double ComputeBearing(double latitude1, double longitude1, double latitude2, double longitude2);
  bool GetSCFArea(const char* scfText, float& lowLatitude, float& lowLongitude, float& highLatitude,
                  float& highLongitude);
  const char* LookupCountyName(const char* fipsText);

  const char* GetZip();
  const char* GetState();
  const char* GetCity();
  const char* GetCityAbbreviation();
  const char* GetZipType();
  const char* GetCountyFips();
  const char* GetLastLineIndicator();
  const char* GetFacilityCode();
  const char* GetAutomation();
  const char* GetLastLineNumber();
  const char* GetPreferredLastLineNumber();
  const char* GetTimeZone();
  const char* GetTimeZoneCode();
  const char* GetLatitude();
  const char* GetLongitude();
  const char* GetCountyName();
  const char* GetAreaCode();
  const char* GetFinanceNumber();
  const char* GetMsa() const { return ""; }

  Mode GetMode() const { return m_nMode; }
  const ZipResult& GetCurrentRecord() const { return m_current; }

 private:
  enum Text {
    kZip, kState, kCity, kCityAbbreviation, kZipType, kCountyFips, kLastLineIndicator, kFacilityCode, kAutomation,
    kLastLineNumber, kPreferredLastLineNumber, kTimeZone, kTimeZoneCode, kLatitude, kLongitude, kCountyName,
    kAreaCode, kFinanceNumber, kCountyLookup, kTextCount
  };
  const char* Give(Text which, const std::string& text) {
    m_texts[which] = text;
    return m_texts[which].c_str();
  }
  const char* Letter(Text which, char letter) { return Give(which, std::string(1, letter ? letter : ' ')); }
  bool Canadian() const { return m_nMode == kCanadianMatch; }
  void StartSearch();
  // A Canadian first step: true when it was one (its answer in found).
  bool SearchCanadian(bool canadianInput, bool (cCanadianZipCodeData::*search)(const char*, const char*),
                      const char* first, const char* second, bool& found);
  void TakeRecord(const ZipResult& record);
  bool TakeCityOfZip();
  void TakeCityOfSearch();

  ZipResult m_current = {};
  AddressFieldsBlock m_search = {};
  bool m_bZipSearch = false, m_bZipInCitySearch = false, m_bCityInStateSearch = false;
  bool m_bLastLineRecord = false;
  bool m_bCanadianInput = false;
  std::unique_ptr<cCanadianZipCodeData> m_pCanadian;
  Mode m_nMode = kNoCanadianData;
  std::string m_texts[kTextCount];
};
