// cAddressCoder: the ZIP+4 coder's services to the address engines: it opens the national
// data (DATManager) and owns the address-line parser (loaded with the suffix file), serves the
// ZIP, city, county and SCF look-ups, the parse services, and the primary-range test.
//
// CodeAddress codes one address to ZIP+4: the ZIP from the record or from its city and state,
// the line parsed, the one detail record it names (cStreetRangeMatcher), and from it the add-on,
// route, delivery point, check digit, county and standardised lines. Its error letters: ' '
// coded, 'Z' no ZIP, 'N' no such street in the ZIP, 'R' no range holds the house number, 'M'
// several records match equally. Not here yet: the alias modes, the second pass, the early
// warning.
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

  // `threshold` in percent: the street-name distance still taken as near.
  void CodeAddress(AddressFieldsBlock& block, AddressWorkRecord& input, AddressWorkRecord& parsed,
                   CassSummaryRecord& cass, int threshold);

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
};
