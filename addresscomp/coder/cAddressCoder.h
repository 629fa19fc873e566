// cAddressCoder: the ZIP+4 coder's services to the address engines: it opens the national
// data (DATManager) and owns the address-line parser (loaded with the suffix file) and the
// delivery-point checker, serves the ZIP, city, county and SCF look-ups, the parse services, and
// the primary-range test.
//
// CodeAddress codes one address to ZIP+4 (cAddressCoderCoding.cpp): the ZIP from the record, or
// from its city and state; the line parsed (or, when the line is empty and the parsed record
// already holds a street name, taken as parsed); the one detail record it names
// (cStreetRangeMatcher), walking the parser's alternatives while none is found; and from that
// record the add-on, route, delivery point (the last two digits of the house or box number, "99"
// without one), check digit, county, district and standardised lines (the parser's formatters,
// in USPS capitals: the record's spellings, the line's unit in the suite field).
//
// Its error letters: ' ' coded; 'Z' no ZIP; 'U' the line names no street; 'N' no such street
// (nor a near one) in the ZIP; 'R' no range holds the number; 'M' several records fit equally;
// 'T' several fit that differ only by suffix or directionals; 'W' (with early warning on) the
// address is an early-warning record's. A unit that no secondary range of the building holds
// codes to the building's default. When the ZIP given fails and the record's city and state
// have other ZIPs, the retry flag asks the caller to repeat the call, and that second pass codes
// in the city's ZIPs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AddressCasing.h"
#include "AddressFieldsRecord.h"
#include "AddressWorkRecord.h"
#include "CassSummaryRecord.h"
#include "DATManager.h"
#include "ReservedValues.h"
#include "cDpvLookup.h"

class CDetailRecord;
class cAddressLineParser;

class cAddressCoder {
 public:
  cAddressCoder();
  ~cAddressCoder();
  cAddressCoder(const cAddressCoder&) = delete;
  cAddressCoder& operator=(const cAddressCoder&) = delete;

  int Open(const char* folder1, const char* folder2, const char* folder3);
  int InitializeParser(const char* folder);
  int GetErrorCode() const;
  const char* GetErrorDetail() const { return m_errorDetail.c_str(); }
  int GetDatabaseYear() const { return m_data.GetDate().year; }
  int GetDatabaseMonth() const { return m_data.GetDate().month; }
  int GetDatabaseDay() const { return m_data.GetDate().day; }

  enum StandardizeMode { kShortFormat = 0, kLongFormat = 1, kAutoFormat = 2 };
  enum SuiteParseMode { kParseSuite = 0, kCombineSuite = 1 };
  enum AliasMode { kConvertAlias = 0, kPreserveAlias = 1 };
  // The longest delivery line the automatic standardisation spells out.
  enum { kAutoFormatWidth = 40 };

  // `threshold` in percent: the street-name distance still taken as near. Early warning on gives
  // 'W' for an early-warning street; with DPV data (dpvMissing 0 and OpenDpv done) equal
  // candidates are told apart by their delivery points and the result is evaluated (the
  // checker's footnotes are the coded address's); CASS on keeps the short (USPS) spellings
  // whatever the standardisation mode; CombineSuite writes the unit into the delivery line
  // instead of the suite field; an alias street is written as its base street (ConvertAlias,
  // "AC04" in the input record's street name) or kept (PreserveAlias, "AC05"). When the company
  // field holds the delivery line and the address field does not, the two are exchanged and the
  // input record's change code is "AC07".
  void CodeAddress(AddressFieldsBlock& block, AddressWorkRecord& input, AddressWorkRecord& parsed,
                   CassSummaryRecord& cass, int threshold, char earlyWarning = 0, char dpvMissing = 1,
                   char cassEnabled = 0, int standardization = kShortFormat, int suiteMode = kParseSuite,
                   int aliasMode = kConvertAlias);
  // Non-zero after a CodeAddress that wants the same call repeated (the second pass).
  int32_t GetRetryFlag() const { return m_nRetry; }
  bool OpenDpv(const char* folder) { return m_bDpvOpen = m_dpv.Open(folder); }
  cDpvLookup& GetDpvLookup() { return m_dpv; }

  const ZipResult* FindZip(const char* zipText);
  const ZipResult* FindZipNext();
  const ZipResult* FindZipLastLine(int32_t zip);
  int FindZipInCity(AddressFieldsRecord& record);
  int FindZipInCityNext(AddressFieldsRecord& record);
  int FindCityInState(const char* city, const char* state, AddressFieldsRecord& record);
  int FindCityInStateNext(AddressFieldsRecord& record);
  int LookupCountyName(int32_t fips, CountyResult* county);
  bool GetSCFArea(ScfArea* area);

  int ParseAddressLine(const char* line, AddressWorkRecord& record);
  int ParseNextAlternative(AddressWorkRecord& record);
  int MatchPrimaryRange(const AddressWorkRecord& record, const CDetailRecord& detail) const;
  static bool IsCanadianPostalPrefix(const char* text);

  DATManager& GetDatManager() { return m_data; }
  cAddressLineParser* GetParser() { return m_pParser.get(); }

  // Mixed case for the record's output lines (AddressCasing.h); the Reserved value of a key
  // (ReservedValues.h).
  void ApplyCasing(AddressFieldsRecord& record) {
    if (m_pParser) CaseAddressLines(*m_pParser, record);
  }
  std::string GetReservedValue(const char* key) const { return ReservedValue(m_pParser.get(), key); }

 private:
  struct CodingOptions;
  char CodeInZip(AddressFieldsRecord& r, AddressWorkRecord& input, AddressWorkRecord& parsed,
                 const CodingOptions& options);
  bool CityHasOtherZip(const AddressFieldsRecord& r);
  char CodeInCityZips(AddressFieldsRecord& r, AddressWorkRecord& input, AddressWorkRecord& parsed,
                      const CodingOptions& options);
  int FillFromCityZip(AddressFieldsRecord& record, int32_t zip);
  int SearchCityList(uint32_t from, AddressFieldsRecord& record);

  DATManager m_data;
  std::unique_ptr<cAddressLineParser> m_pParser;
  std::string m_errorDetail;
  std::string m_lastLine;
  // The city and state of the last FindZipInCity, the search of the last FindCityInState.
  std::string m_cityKey, m_stateKey;
  std::string m_citySearch, m_stateSearch;
  bool m_bCityPrefix = false;
  uint32_t m_nCityEntry = 0;
  cDpvLookup m_dpv;
  bool m_bDpvOpen = false;
  // The second pass: the record as the caller gave it to the first, and the lines the first
  // left in it (a repeated call finds them unchanged).
  int32_t m_nRetry = 0;
  AddressFieldsRecord m_firstPassInput = {};
  AddressFieldsRecord m_firstPassLeft = {};
};
