// cCanadianAddressCheck: the Canadian verifier every address engine embeds. The engine hands it
// one address through the setters, asks VerifyAddress and reads the results back.
//
// This build keeps the verifier's interface with bodies that find no Canadian data: Initialize
// answers 3 ("Could not open the vkCanada3.db file."), VerifyAddress 0, and the getters give
// back what the setters stored, each cut to its field's width. The verifier over vkCanada3.db
// replaces these two files.
#pragma once

#include <cstdint>

#include "CanadianRecords.h"

class cCanadianAddressCheck {
 public:
  enum DiacriticsMode { kDiacriticsAuto = 0, kDiacriticsOn = 1, kDiacriticsOff = 2 };

  explicit cCanadianAddressCheck(int diacriticsMode = kDiacriticsOff);
  ~cCanadianAddressCheck();
  cCanadianAddressCheck(const cCanadianAddressCheck&) = delete;
  cCanadianAddressCheck& operator=(const cCanadianAddressCheck&) = delete;

  int Initialize(const char* folder);
  const char* GetInitializeErrorString() const;
  const char* GetDatabaseDate();

  void SetDiacriticsMode(int mode) { m_nDiacriticsMode = mode; }
  void DisableAddressSwapping(bool flag) { m_bAddressSwapping = !flag; }
  void SetLVRReplace(unsigned char flag) { m_bLVRReplace = flag; }
  unsigned char GetLVRReplace() const { return m_bLVRReplace; }
  void DisableSuiteStandardization(unsigned char flag) { m_bSuiteStandardizationOff = flag; }

  void ClearResults();

  void SetCompany(const char* text);
  void SetAddress(const char* text);
  void SetAddress2(const char* text);
  void SetSuite(const char* text);
  void SetCity(const char* text);
  void SetProvince(const char* text);
  void SetPostalCode(const char* text);
  void SetRange(const char* text);
  void SetStreetName(const char* text);
  void SetStreetType(const char* text);
  void SetStreetDirection(const char* text);
  void SetSuiteName(const char* text);
  void SetSuiteNumber(const char* text);
  void SetParsedRouteService(const char* text);
  void SetParsedLockBox(const char* text);
  void SetParsedDeliveryInstallation(const char* text);

  int VerifyAddress();

  const char* GetCompany() const { return m_record.Company; }
  const char* GetAddress() const { return m_record.Address; }
  const char* GetAddress2() const { return m_record.Address2; }
  const char* GetSuite() const { return m_record.Suite; }
  const char* GetCity() const { return m_record.City; }
  const char* GetCityAbbreviation() const { return m_record.CityAbbreviation; }
  const char* GetProvince() const { return m_record.Province; }
  const char* GetPostalCode() const { return m_record.PostalCode; }
  const char* GetRange() const { return m_record.Range; }
  const char* GetRangeSuffix() const { return m_record.RangeSuffix; }
  const char* GetStreetName() const { return m_record.StreetName; }
  const char* GetStreetType() const { return m_record.StreetType; }
  const char* GetStreetDirection() const { return m_record.StreetDirection; }
  const char* GetSuiteName() const { return m_record.SuiteName; }
  const char* GetSuiteNumber() const { return m_record.SuiteNumber; }
  const char* GetRouteServiceName() const { return m_record.RouteServiceName; }
  const char* GetRouteServiceNumber() const { return m_record.RouteServiceNumber; }
  const char* GetLockBoxName() const { return m_record.DeliveryInstallationType; }
  const char* GetLockBoxNumber() const { return m_record.LockBoxNumber; }
  const char* GetDeliveryInstallationQualifier() const { return m_record.DeliveryInstallationQualifier; }
  const char* GetExtraInformation() const { return m_record.ExtraInformation; }
  const char* GetParsedRouteService() const { return m_record.ParsedRouteService; }
  const char* GetParsedLockBox() const { return m_record.ParsedLockBox; }
  const char* GetParsedDeliveryInstallation() const { return m_record.ParsedDeliveryInstallation; }
  const char* GetCanadaAddressType();
  const char* GetStatusCode();
  const char* GetErrorCode();
  char GetAddressTypeLetter() const;
  const char* GetClassificationCode(int result);

  // The two 32-bit words of the result flags of the last check.
  uint32_t GetResultFlagsLow() const { return m_record.ResultFlagsLow; }
  uint32_t GetResultFlagsHigh() const { return m_record.ResultFlagsHigh; }

 private:
  unsigned char m_bInitialized = 0;
  unsigned char m_bAddressSwapping = 1;
  unsigned char m_bLVRReplace = 0;
  unsigned char m_bSuiteStandardizationOff = 0;
  int m_nMonth = -1, m_nDay = -1, m_nYear = -1;
  int m_nStatus = 0;
  int m_nDiacriticsMode;
  char m_szDate[16] = {};
  char m_szLetter[3][2] = {};
  char m_szClassification[120] = {};
  CanadianAddressRecord m_record;
};
