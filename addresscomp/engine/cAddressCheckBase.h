// cAddressCheckBase: what every address engine shares. It owns the ZIP+4 coder (made afresh at
// each Initialize) and embeds the Canadian verifier; it holds the working address record with
// its two copies, the three parse records, the output texts the getters hand out, the US data
// date and the ordered set of result codes. Initialize opens the national data and keeps one
// status with its English text; ParseLastLine splits a US last line into city, state, ZIP and
// add-on.
//
// The getters' texts stay valid until the same getter or a setter runs again. Nothing here
// throws; a failed Initialize leaves the engine ready for another.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "AddressFieldsRecord.h"
#include "AddressWorkRecord.h"
#include "cAddressCoder.h"
#include "cCanadianAddressCheck.h"

class cAddressCheckBase {
 public:
  enum Status { kNoError = 0, kUnknownError = 1, kMemoryError = 2, kFileError = 3, kDateMismatch = 4 };
  enum { kBuildNumber = 2149 };
  // The Canadian verifier's DiacriticsMode Off.
  enum { kDiacriticsOff = 2 };

  // The texts the output getters return, one each.
  enum Output {
    kOutCompany, kOutLastName, kOutAddress, kOutAddress2, kOutSuite, kOutCity, kOutCityAbbreviation,
    kOutState, kOutZip, kOutPlus4, kOutCarrierRoute, kOutDeliveryPointCode, kOutCheckDigit, kOutCountyName,
    kOutCountyFips, kOutTimeZone, kOutTimeZoneCode, kOutErrorCode, kOutErrorString, kOutStatusCode,
    kOutAddressTypeCode, kOutAddressTypeString, kOutLacs, kOutUrbanization, kOutCongressionalDistrict,
    kOutPrivateMailbox, kOutEwsFlag, kOutDefaultFlag, kOutZipType, kOutCountryCode, kOutFalseTable,
    kOutParsedSuffix, kOutParsedGarbage, kOutParsedMailboxName, kOutParsedMailboxNumber, kOutSpare,
    kOutputCount
  };

  cAddressCheckBase();
  virtual ~cAddressCheckBase();
  cAddressCheckBase(const cAddressCheckBase&) = delete;
  cAddressCheckBase& operator=(const cAddressCheckBase&) = delete;

  virtual int Initialize(const char* path1, const char* path2, const char* path3);
  // The status and text of a failed coder open's error code (and its detail text).
  static int StatusOfCoderError(int code, const char* detail, std::string& text);
  const char* GetInitializeErrorString() const { return m_initializeError.c_str(); }
  int GetInitializeStatus() const { return m_nInitializeStatus; }
  const char* GetBuildNumber();
  int GetDatabaseYear() const;
  int GetDatabaseMonth() const;
  int GetDatabaseDay() const;
  bool IsInitialized() const { return m_bInitialized; }

  void MixedCaseParsedComponents();
  void ParseLastLine(const char* line);
  static bool IsDigitsOrDash(const char* text);
  static void SplitZipPlus4(const std::string& zipText, const std::string& addonText, std::string& zip,
                            std::string& plus4);

  const AddressFieldsRecord& GetAddressRecord() const { return m_address.record; }
  const AddressWorkRecord& GetParsedRecord() const { return m_parsed; }
  const AddressWorkRecord& GetInputParseRecord() const { return m_inputParse; }
  cAddressCoder* GetCoder() { return m_pCoder.get(); }
  cCanadianAddressCheck& GetCanadianCheck() { return m_canadian; }

  // The texts the last ParseLastLine found: city (mixed case), state (capitals), ZIP, add-on.
  const std::string& GetLastLineCity() const { return m_lastLineCity; }
  const std::string& GetLastLineState() const { return m_lastLineState; }
  const std::string& GetLastLineZip() const { return m_lastLineZip; }
  const std::string& GetLastLinePlus4() const { return m_lastLinePlus4; }

 protected:
  // Stores the text as the output and hands it out.
  const char* Hand(Output which, const std::string& text) {
    m_outputs[which] = text;
    return m_outputs[which].c_str();
  }

  cCanadianAddressCheck m_canadian{kDiacriticsOff};
  int m_nInitializeStatus = kNoError;
  std::unique_ptr<cAddressCoder> m_pCoder;
  AddressWorkRecord m_parsed = {};
  AddressWorkRecord m_inputParse = {};
  AddressWorkRecord m_lastInputParse = {};
  AddressFieldsBlock m_address = {};
  AddressFieldsBlock m_preCoding = {};
  AddressFieldsBlock m_originalInput = {};
  std::string m_outputs[kOutputCount];
  std::string m_countryCodeFound;
  int m_nDataMonth = -1, m_nDataDay = -1, m_nDataYear = -1;
  bool m_bRbdiDateAccepted = false;
  int m_nDpvStatus = -1;
  bool m_bInitialized = false;
  std::string m_buildNumber, m_initializeError, m_zipType, m_timeZone, m_timeZoneCode, m_addressTypeString;
  std::string m_canadianDataDate, m_errorString, m_results, m_rbdiText, m_rbdiDataDate;
  std::set<std::string> m_resultCodes;
  std::string m_lastLine, m_lastLineState, m_lastLineZip, m_lastLineCity, m_lastLinePlus4;
  bool m_bCassEnabled = false;
  bool m_bUsePreferredCityNames = false;
};
