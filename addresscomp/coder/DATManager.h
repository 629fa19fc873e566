// DATManager: the national-file reader. It loads the four auxiliary readers from duZari.dat
// (city, county, ZIP, phone), maps duZari.str (city list, each ZIP's sorted street names) and
// duZari.nat (detail records), and checks at load that every table lies inside its file, that
// every ZIP's streets and every street's details lie inside their tables, and that the three
// files carry one date. A failed open keeps an error code and a detail text:
//   -1 duZari.nat or duZari.str not opened, -2 duZari.dat missing, -3 duZari.dat refused,
//   -4 the regional files of a given third folder not opened, -5 duZari.str and -6 duZari.nat
//   dated otherwise than duZari.dat.
// The street search serves CDetailRecord: SelectZip picks the ZIP whose streets are searched.
//
// The regional files of a third folder (REGIONAL.DAT, REGIONAL.STR: the layouts of duZari.dat
// and duZari.str) are searched after the national ones: a ZIP or county the national tables lack
// is looked up in the regional tables, a city's ZIPs come from both, the regional city list
// follows the national one, and a ZIP without national streets takes its streets from the
// regional street file, whose street entries index the detail records of duZari.nat.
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

  // The city list (34-byte entries): the national entries, then the regional ones.
  uint32_t GetCityEntryCount() const { return m_national.cities + m_regional.cities; }
  const unsigned char* GetCityEntry(uint32_t n) const;

  // The streets of the selected ZIP: [first, end) of the street list that holds them (the
  // national one, else the regional one), sorted by name.
  void SelectZip(int32_t zip);
  uint32_t GetSelectedFirstStreet() const { return m_nSelectedFirst; }
  uint32_t GetSelectedEndStreet() const { return m_nSelectedEnd; }
  const unsigned char* GetStreetEntry(uint32_t n) const;  // n below the selected list's count
  uint32_t GetStreetCount() const { return m_pSelected->streets; }
  const unsigned char* GetDetail(uint32_t n) const;       // n below the detail count
  uint32_t GetDetailCount() const { return m_nDetails; }
  bool HasRegionalFiles() const { return m_pRegionalStreets != nullptr; }

 private:
  // The tables of one street file (duZari.str or REGIONAL.STR) inside its mapping.
  struct StreetIndex {
    const unsigned char* cityList = nullptr;
    const unsigned char* zipIndex = nullptr;
    const unsigned char* streetList = nullptr;
    uint32_t cities = 0, zips = 0, streets = 0;
  };

  bool Fail(int code, const std::string& detail);
  bool OpenStreetFiles(const std::string& folder);
  bool OpenRegional(const std::string& folder);
  void CloseRegional();
  // Places and checks the street file's tables: every ZIP's streets inside its street list,
  // every street's records inside duZari.nat. False with the problem.
  bool ReadStreetIndex(const proclib::cBlobFile& file, StreetIndex& index, std::string& problem) const;
  bool SelectZipIn(const StreetIndex& index, int32_t zip);

  cVKCityData m_cities;
  cVKCountyData m_counties;
  cVKZipData m_zips;
  cVKPhoneData m_phones;
  cVKCityData m_regionalCities;
  cVKCountyData m_regionalCounties;
  cVKZipData m_regionalZips;
  cVKPhoneData m_regionalPhones;
  std::unique_ptr<proclib::cBlobFile> m_pStreets;
  std::unique_ptr<proclib::cBlobFile> m_pDetails;
  std::unique_ptr<proclib::cBlobFile> m_pRegionalStreets;
  int m_nErrorCode = kNoError;
  std::string m_errorDetail;
  coderdata::NationalDate m_date;
  StreetIndex m_national, m_regional;
  const StreetIndex* m_pSelected = &m_national;
  const unsigned char* m_pDetailTable = nullptr;
  uint32_t m_nDetails = 0;
  uint32_t m_nSelectedFirst = 0, m_nSelectedEnd = 0;
};
