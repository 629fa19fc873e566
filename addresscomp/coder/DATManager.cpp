#include "DATManager.h"

#include <sys/stat.h>

#include "BigEndian.h"
#include "StreetFileLayout.h"

using namespace coderdata;

namespace {

const char kTablesFile[] = "duZari.dat";
const char kStreetsFile[] = "duZari.str";
const char kDetailsFile[] = "duZari.nat";
const char kRegionalTablesFile[] = "REGIONAL.DAT";
const char kRegionalStreetsFile[] = "REGIONAL.STR";

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

bool SameDate(const NationalDate& a, const NationalDate& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Maps a whole file and checks its national header; false with `detail` set.
bool MapChecked(proclib::cBlobFile& blob, const std::string& path, const char kind[4], std::string& detail) {
  if (!blob.Open(path.c_str(), 0, 0, "")) {
    detail = path + ": " + blob.GetErrorText();
    return false;
  }
  if (!CheckNationalHeader(blob.GetData(), blob.GetLength(), kind, detail)) {
    detail = path + ": " + detail;
    blob.Close();
    return false;
  }
  return true;
}

}  // namespace

DATManager::DATManager() = default;

DATManager::~DATManager() {
  if (m_pStreets) m_pStreets->Close();
  if (m_pDetails) m_pDetails->Close();
}

bool DATManager::Fail(int code, const std::string& detail) {
  m_nErrorCode = code;
  m_errorDetail = detail;
  return false;
}

bool DATManager::Open(const std::string& tablesFolder, const std::string& nationalFolder,
                      const std::string& regionalFolder) {
  m_nErrorCode = kNoError;
  m_errorDetail.clear();
  std::string tables = tablesFolder + kTablesFile;
  if (!Exists(tables)) return Fail(kTablesMissing, tables + ": no such file");
  bool loaded = m_cities.Load(tables.c_str()) && m_counties.Load(tables.c_str()) &&
                m_zips.Load(tables.c_str(), &m_cities, &m_counties) && m_phones.Load(tables.c_str(), &m_cities, &m_counties);
  if (!loaded) {
    for (const cVKDataBase* reader : {static_cast<const cVKDataBase*>(&m_cities), static_cast<const cVKDataBase*>(&m_counties),
                                      static_cast<const cVKDataBase*>(&m_zips), static_cast<const cVKDataBase*>(&m_phones)})
      if (!reader->IsLoaded()) return Fail(kTablesRefused, tables + ": " + reader->GetLoadError());
  }
  m_date = ReadNationalDate(m_zips.GetHeader());
  if (!OpenStreetFiles(nationalFolder)) return false;
  if (!regionalFolder.empty() && regionalFolder != "/" && !OpenRegional(regionalFolder)) return false;
  return true;
}

bool DATManager::OpenStreetFiles(const std::string& folder) {
  std::string detail;
  m_pStreets = std::make_unique<proclib::cBlobFile>();
  m_pDetails = std::make_unique<proclib::cBlobFile>();
  std::string streets = folder + kStreetsFile, details = folder + kDetailsFile;
  if (!MapChecked(*m_pStreets, streets, kKindStreets, detail) || !MapChecked(*m_pDetails, details, kKindDetails, detail))
    return Fail(kStreetFilesNotOpened, detail);
  if (!SameDate(ReadNationalDate(m_pStreets->GetData()), m_date))
    return Fail(kStreetDateDiffers, streets + ": dated otherwise than " + kTablesFile);
  if (!SameDate(ReadNationalDate(m_pDetails->GetData()), m_date))
    return Fail(kDetailDateDiffers, details + ": dated otherwise than " + kTablesFile);

  const unsigned char* s = m_pStreets->GetData();
  const unsigned char* d = m_pDetails->GetData();
  if (!m_pStreets->IsWithin(0, kStreetFileHeaderSize) || !m_pDetails->IsWithin(0, kDetailFileHeaderSize))
    return Fail(kStreetFilesNotOpened, "a street file is shorter than its header");
  uint32_t cityAt = ReadU32(s + kCityListAt), zipAt = ReadU32(s + kZipIndexAt), streetAt = ReadU32(s + kStreetListAt);
  uint32_t cities = ReadU32(s + kCityListCountAt), zips = ReadU32(s + kZipIndexCountAt),
           streetCount = ReadU32(s + kStreetListCountAt);
  uint32_t detailAt = ReadU32(d + kDetailTableAt), detailCount = ReadU32(d + kDetailCountAt);
  if (ReadU32(d + kDetailRecordSizeAt) != kDetailRecordSize)
    return Fail(kStreetFilesNotOpened, details + ": the detail records are not of this reader's size");
  if (!m_pStreets->IsWithin(cityAt, cities, kCityEntrySize) || !m_pStreets->IsWithin(zipAt, zips, kZipIndexEntrySize) ||
      !m_pStreets->IsWithin(streetAt, streetCount, kStreetEntrySize))
    return Fail(kStreetFilesNotOpened, streets + ": a table lies outside the file");
  if (!m_pDetails->IsWithin(detailAt, detailCount, kDetailRecordSize))
    return Fail(kStreetFilesNotOpened, details + ": the detail table lies outside the file");
  // Every ZIP's streets and every street's details inside their tables, so that a search never
  // needs to check again.
  for (uint32_t n = 0; n < zips; ++n) {
    const unsigned char* e = s + zipAt + uint64_t(n) * kZipIndexEntrySize;
    uint64_t first = ReadU32(e + 4), count = ReadU32(e + 8);
    if (first + count > streetCount) return Fail(kStreetFilesNotOpened, streets + ": a ZIP's streets lie outside the street list");
  }
  for (uint32_t n = 0; n < streetCount; ++n) {
    const unsigned char* e = s + streetAt + uint64_t(n) * kStreetEntrySize;
    uint64_t first = ReadU32(e + kStreetNameWidth), count = ReadU32(e + kStreetNameWidth + 4);
    if (first + count > detailCount)
      return Fail(kStreetFilesNotOpened, streets + ": a street's details lie outside " + kDetailsFile);
  }
  m_pCityList = s + cityAt;
  m_pZipIndex = s + zipAt;
  m_pStreetList = s + streetAt;
  m_pDetailTable = d + detailAt;
  m_nCityEntries = cities;
  m_nZipEntries = zips;
  m_nStreets = streetCount;
  m_nDetails = detailCount;
  return true;
}

bool DATManager::OpenRegional(const std::string& folder) {
  std::string tables = folder + kRegionalTablesFile, streets = folder + kRegionalStreetsFile;
  proclib::cBlobFile dat, str;
  std::string detail;
  if (!MapChecked(dat, tables, kKindTables, detail) || !MapChecked(str, streets, kKindStreets, detail))
    return Fail(kRegionalNotOpened, detail);
  dat.Close();
  str.Close();
  return true;
}

bool DATManager::MatchCityInZip(int32_t zip, const char* text, char mode, char* output) {
  return m_zips.MatchCityInZip(zip, mode, text, output);
}

const unsigned char* DATManager::GetCityEntry(uint32_t n) const {
  return n < m_nCityEntries ? m_pCityList + uint64_t(n) * kCityEntrySize : nullptr;
}

const unsigned char* DATManager::GetStreetEntry(uint32_t n) const {
  return n < m_nStreets ? m_pStreetList + uint64_t(n) * kStreetEntrySize : nullptr;
}

const unsigned char* DATManager::GetDetail(uint32_t n) const {
  return n < m_nDetails ? m_pDetailTable + uint64_t(n) * kDetailRecordSize : nullptr;
}

void DATManager::SelectZip(int32_t zip) {
  m_nSelectedFirst = m_nSelectedEnd = 0;
  uint32_t lo = 0, hi = m_nZipEntries;
  while (lo < hi) {
    uint32_t mid = lo + (hi - lo) / 2;
    const unsigned char* e = m_pZipIndex + uint64_t(mid) * kZipIndexEntrySize;
    int32_t key = ReadI32(e);
    if (key < zip) {
      lo = mid + 1;
    } else if (key > zip) {
      hi = mid;
    } else {
      m_nSelectedFirst = ReadU32(e + 4);
      m_nSelectedEnd = m_nSelectedFirst + ReadU32(e + 8);
      return;
    }
  }
}
