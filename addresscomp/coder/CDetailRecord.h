// CDetailRecord: one detail (street-range) record of duZari.nat, found by a street search within
// the ZIP that DATManager::SelectZip (the coder's FindZip) selected. A key without '*' names one
// street exactly; "NAME*" every street beginning with NAME, "*" every street of the ZIP. The
// record keeps the search so that LoadNext walks the current street's records, then the next
// matching street's. An empty record (no ZIP) says the search is over.
#pragma once

#include <cstdint>
#include <string>

#include "StreetFileLayout.h"

class DATManager;

class CDetailRecord {
 public:
  CDetailRecord();
  virtual ~CDetailRecord() = default;
  CDetailRecord(const CDetailRecord&) = default;
  CDetailRecord& operator=(const CDetailRecord&) = default;

  void Clear();
  // The position of the record found in the detail table, -1 when none.
  int64_t LoadFirstByStreet(DATManager& data, const char* key);
  int64_t LoadNext(DATManager& data);
  bool IsEmpty() const { return GetZip() == 0; }

  int32_t GetZip() const;
  uint16_t GetPlus4Low() const;
  uint16_t GetPlus4High() const;
  int16_t GetCountyFips() const;
  int16_t GetCongressionalDistrict() const;
  int GetLacsIndicator() const;
  int GetBaseAlternateIndicator() const;
  const char* GetFirmName();
  const char* GetStreetName() const { return m_szStreet; }
  const char* GetLastLineNumber();
  const char* GetUrbanizationCode();
  const char* GetPreDirection() const;
  const char* GetPostDirection() const;
  const char* GetSuffix();
  const char* GetUnitDesignator() const;
  void SetUnitDesignator(const char* text);
  const char* GetCarrierRoute();
  char GetPrimaryOddEvenCode() const;
  char GetSuiteOddEvenCode() const;
  int GetRecordType() const;
  char GetRecordTypeCode() const;
  bool IsPrimaryRangeNumeric() const;
  bool IsSuiteRangeNumeric() const;
  long GetPrimaryLowNumber() const { return Number(m_szPrimaryLow); }
  long GetPrimaryHighNumber() const { return Number(m_szPrimaryHigh); }
  long GetSuiteLowNumber() const { return Number(m_szSuiteLow); }
  long GetSuiteHighNumber() const { return Number(m_szSuiteHigh); }
  const char* GetPrimaryLowText() const { return m_szPrimaryLow; }
  const char* GetPrimaryHighText() const { return m_szPrimaryHigh; }
  const char* GetSuiteLowText() const { return m_szSuiteLow; }
  const char* GetSuiteHighText() const { return m_szSuiteHigh; }
  bool HasNoPrimaryRange() const;
  bool HasNoSuiteRange() const;
  void SetPrimaryRangeText(const char* low, const char* high);

 private:
  enum { kRangeBytes = coderdata::kRangeWidth + 1 };
  static long Number(const char* text);
  int64_t LoadDetail(DATManager& data, uint32_t n);
  bool StreetMatches(const unsigned char* entry) const;
  int64_t FirstOfStreet(DATManager& data);

  unsigned char m_raw[coderdata::kDetailRecordSize];
  char m_szStreet[coderdata::kStreetNameWidth + 1];
  char m_szPrimaryLow[kRangeBytes], m_szPrimaryHigh[kRangeBytes];
  char m_szSuiteLow[kRangeBytes], m_szSuiteHigh[kRangeBytes];
  char m_szText[coderdata::kFirmWidth + 1];
  char m_szRoute[8];
  char m_szUnitOverride[12];
  bool m_bPrimaryNumeric;
  // The search.
  char m_szKey[coderdata::kStreetNameWidth + 1];
  bool m_bPrefix;
  uint32_t m_nStreet, m_nStreetEnd;   // the current street entry and the end of the ZIP's streets
  uint32_t m_nDetail, m_nDetailEnd;   // the current detail and the end of the street's details
};
