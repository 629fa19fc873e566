// DATManager: the national-file reader. It loads the four auxiliary readers from duZari.dat
// (city, county, ZIP, phone), maps duZari.str (city list, each ZIP's sorted street names) and
// duZari.nat (detail records), and checks at load that every table lies inside its file, that
// every ZIP's streets and every street's details lie inside their tables, and that the three
// files carry one date. A failed open keeps an error code and a detail text:
//   -1 duZari.nat or duZari.str not opened, -2 duZari.dat missing, -3 duZari.dat refused,
//   -4 the regional files of a given third folder not opened, -5 duZari.str and -6 duZari.nat
//   dated otherwise than duZari.dat.
// The street search serves CDetailRecord: SelectZip picks the ZIP whose streets are searched.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "NationalHeader.h"
#include "cBlobFile.h"
#include "cVKCityData.h"
#include "cVKCountyData.h"
#include "cVKPhoneData.h"
#include "cVKZipData.h"

class DATManager {
 public:
  enum ErrorCode {
    kNoError = 0,
    kStreetFilesNotOpened = -1,
    kTablesMissing = -2,
    kTablesRefused = -3,
    kRegionalNotOpened = -4,
    kStreetDateDiffers = -5,
    kDetailDateDiffers = -6,
  };

  DATManager();
  ~DATManager();
  DATManager(const DATManager&) = delete;
  DATManager& operator=(const DATManager&) = delete;

  // Folders end with '/' (NormalizeDataFolder). An empty regional folder is not searched.
  bool Open(const std::string& tablesFolder, const std::string& nationalFolder, const std::string& regionalFolder);
  int GetErrorCode() const { return m_nErrorCode; }
  const std::string& GetErrorDetail() const { return m_errorDetail; }
  const coderdata::NationalDate& GetDate() const { return m_date; }

  cVKCityData& Cities() { return m_cities; }
  cVKCountyData& Counties() { return m_counties; }
  cVKZipData& Zips() { return m_zips; }
  cVKPhoneData& Phones() { return m_phones; }
  bool MatchCityInZip(int32_t zip, const char* text, char mode, char* output);

  // The city list (34-byte entries).
  uint32_t GetCityEntryCount() const { return m_nCityEntries; }
  const unsigned char* GetCityEntry(uint32_t n) const;

  // The streets of the selected ZIP: [first, end) of the street list, sorted by name.
  void SelectZip(int32_t zip);
  uint32_t GetSelectedFirstStreet() const { return m_nSelectedFirst; }
  uint32_t GetSelectedEndStreet() const { return m_nSelectedEnd; }
  const unsigned char* GetStreetEntry(uint32_t n) const;  // n below the street count
  uint32_t GetStreetCount() const { return m_nStreets; }
  const unsigned char* GetDetail(uint32_t n) const;       // n below the detail count
  uint32_t GetDetailCount() const { return m_nDetails; }

 private:
  bool Fail(int code, const std::string& detail);
  bool OpenStreetFiles(const std::string& folder);
  bool OpenRegional(const std::string& folder);

  cVKCityData m_cities;
  cVKCountyData m_counties;
  cVKZipData m_zips;
  cVKPhoneData m_phones;
  std::unique_ptr<proclib::cBlobFile> m_pStreets;
  std::unique_ptr<proclib::cBlobFile> m_pDetails;
  int m_nErrorCode = kNoError;
  std::string m_errorDetail;
  coderdata::NationalDate m_date;
  const unsigned char* m_pCityList = nullptr;
  const unsigned char* m_pZipIndex = nullptr;
  const unsigned char* m_pStreetList = nullptr;
  const unsigned char* m_pDetailTable = nullptr;
  uint32_t m_nCityEntries = 0, m_nZipEntries = 0, m_nStreets = 0, m_nDetails = 0;
  uint32_t m_nSelectedFirst = 0, m_nSelectedEnd = 0;
};
