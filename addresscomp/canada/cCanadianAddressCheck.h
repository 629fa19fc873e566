// cCanadianAddressCheck: the Canadian address verifier that every address engine embeds. It
// holds one address at a time in a CanadianAddressRecord: the engine clears it, fills it
// through the setters, asks VerifyAddress, and reads the results back through the getters.
//
// The object owns the street processor (readings of the address lines), the last-line object
// (province lookup, postal-code digits) and the database (candidate records); the check and
// the scoring are CanadianAddressVerifier and CanadianCandidateScorer. Every setter copies at
// most its field's width less one from a text of any length (a null text is empty); a civic or
// suite number longer than its field is left empty rather than cut into another number.
//
// One object is used by one thread at a time; objects on different threads share only the
// read-only tables of the parsers and the data. Nothing here prints.
#pragma once

#include <cstdint>

#include "CanadianCandidateScorer.h"
#include "CanadianClassification.h"
#include "CanadianRecords.h"
#include "cCanadianDatabase.h"
#include "cCanadianLastLine.h"
#include "cCanadianStreetProcessor.h"

class CanadianAddressVerifier;

class cCanadianAddressCheck {
 public:
  enum DiacriticsMode { kDiacriticsAuto = 0, kDiacriticsOn = 1, kDiacriticsOff = 2 };
  enum { kLongestFolder = 260, kDateSize = 11 };

  explicit cCanadianAddressCheck(int diacriticsMode = kDiacriticsOff);
  ~cCanadianAddressCheck();
  cCanadianAddressCheck(const cCanadianAddressCheck&) = delete;
  cCanadianAddressCheck& operator=(const cCanadianAddressCheck&) = delete;

  // 0 when the data is open (or was already), 3 when the folder is empty, longer than 260
  // characters, or its parser tables or "vkCanada3.db" cannot be opened.
  int Initialize(const char* folder);
  const char* GetInitializeErrorString() const;
  const char* GetDatabaseDate();
  bool IsInitialized() const { return m_bInitialized != 0; }

  void SetDiacriticsMode(int mode) { m_nDiacriticsMode = mode; }
  int GetDiacriticsMode() const { return m_nDiacriticsMode; }
  void DisableAddressSwapping(bool disable) { m_bAddressSwapping = disable ? 0 : 1; }
  bool GetAddressSwapping() const { return m_bAddressSwapping != 0; }
  void SetLVRReplace(unsigned char value) { m_bLVRReplace = value; }
  unsigned char GetLVRReplace() const { return m_bLVRReplace; }
  void DisableSuiteStandardization(unsigned char value) { m_bSuiteStandardizationOff = value; }

  // Empties the whole record and the city as given.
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
  void SetParsedLockBox(const char* text);
  void SetParsedRouteService(const char* text);
  void SetParsedDeliveryInstallation(const char* text);

  // The result number: 0 not initialised, 1 valid, 3 corrected, 4 unmatched.
  int VerifyAddress();
  // The verdict letter and every classification code of the record's result flags.
  const char* GetClassificationCode(int result);
  // The score of one candidate against the record (its flags in *candidateFlags).
  int ScoreCandidate(const CanadianMatchRecord& candidate, int kind, uint32_t parseFlags, uint32_t searchFlags,
                     uint32_t* candidateFlags);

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
  const char* GetLockBoxNumber() const { return m_record.LockBoxNumber; }
  const char* GetLockBoxName() const { return m_record.DeliveryInstallationType; }
  const char* GetRouteServiceName() const { return m_record.RouteServiceName; }
  const char* GetRouteServiceNumber() const { return m_record.RouteServiceNumber; }
  const char* GetDeliveryInstallationQualifier() const { return m_record.DeliveryInstallationQualifier; }
  const char* GetExtraInformation() const { return m_record.ExtraInformation; }
  const char* GetParsedLockBox() const { return m_record.ParsedLockBox; }
  const char* GetParsedRouteService() const { return m_record.ParsedRouteService; }
  const char* GetParsedDeliveryInstallation() const { return m_record.ParsedDeliveryInstallation; }
  const char* GetCanadaAddressType();
  // A field still 0 becomes a blank first, so an unchecked address gives " ".
  const char* GetStatusCode();
  const char* GetErrorCode();
  // The address type letter, 'K' for a building record and 'L' for general delivery by name.
  char GetAddressTypeLetter() const;
  uint32_t GetResultFlagsLow() const { return m_record.ResultFlagsLow; }
  uint32_t GetResultFlagsHigh() const { return m_record.ResultFlagsHigh; }
  const char* GetCityAsGiven() const { return m_szCityAsGiven; }

  const CanadianAddressRecord& GetRecord() const { return m_record; }
  // The scorer, for its street-comparison cache figures.
  const CanadianCandidateScorer& GetScorer() const { return m_scorer; }
  CanadianAddressRecord& GetRecord() { return m_record; }

 private:
  const char* FormatLetter(char* buffer, char letter);

  unsigned char m_bInitialized;
  unsigned char m_bAddressSwapping;
  unsigned char m_bLVRReplace;
  unsigned char m_bSuiteStandardizationOff;
  int32_t m_nEffectiveMonth, m_nEffectiveDay, m_nEffectiveYear;
  int32_t m_nInitializeStatus;
  int32_t m_nDiacriticsMode;
  char m_szDate[kDateSize];
  char m_szAddressType[2], m_szStatusCode[2], m_szErrorCode[2];
  char m_szClassification[kLongestClassification + 1];
  char m_szCityAsGiven[31];
  cCanadianStreetProcessor m_processor;
  cCanadianLastLine m_lastLine;
  cCanadianDatabase m_database;
  CanadianCandidateScorer m_scorer;
  CanadianAddressRecord m_record;
};
