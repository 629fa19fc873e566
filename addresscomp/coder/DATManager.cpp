/*
 * Opens the coder's national data files and an optional regional set, checks them, and finds the
 * streets of a ZIP in them. Open loads the lookup tables first, then the street and detail files,
 * which must carry the same date, and last the regional files. SelectZip then picks the national
 * or regional street index and a range of streets in it, which CDetailRecord searches through
 * GetStreetEntry and GetDetail. Both indexes refer to the one national detail table. The pointers
 * handed out lead into the mapped files and hold only while those stay open.
 */
#include "DATManager.h"

#include <sys/stat.h>

#include "BigEndian.h"
#include "StreetFileLayout.h"

using namespace coderdata;

namespace {

// These names are appended straight to the folder, so a folder passed to Open must end in '/'.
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
  // The reader's own error text is taken while the blob still holds the failed attempt.
  if (!blob.Open(path.c_str(), 0, 0, "")) {
    detail = path + ": " + blob.GetErrorText();
    return false;
  }
  if (!CheckNationalHeader(blob.GetData(), blob.GetLength(), kind, detail)) {
    detail = path + ": " + detail;
    // A file with a refused header is unmapped at once, so a false result leaves nothing open.
    blob.Close();
    return false;
  }
  return true;
}

// Loads the four auxiliary readers from one tables file in their order (city, county, ZIP,
// phone); false with the first refusal.
bool LoadTables(const std::string& path, cVKCityData& cities, cVKCountyData& counties, cVKZipData& zips,
                cVKPhoneData& phones, std::string& problem) {
  // Cities and counties must load first, because the ZIP and phone readers are given pointers to
  // them. The chain stops at the first failure.
  if (cities.Load(path.c_str()) && counties.Load(path.c_str()) && zips.Load(path.c_str(), &cities, &counties) &&
      phones.Load(path.c_str(), &cities, &counties))
    return true;
  // Goes through the readers in load order, so the error reported is that of the first one not
  // loaded.
  for (const cVKDataBase* reader : {static_cast<const cVKDataBase*>(&cities), static_cast<const cVKDataBase*>(&counties),
                                    static_cast<const cVKDataBase*>(&zips), static_cast<const cVKDataBase*>(&phones)})
    if (!reader->IsLoaded()) {
      problem = path + ": " + reader->GetLoadError();
      break;
    }
  return false;
}

}  // namespace

DATManager::DATManager() = default;

DATManager::~DATManager() {
  if (m_pStreets) m_pStreets->Close();
  if (m_pDetails) m_pDetails->Close();
  CloseRegional();
}

// Always returns false, so that a caller can record the error and leave in one statement.
bool DATManager::Fail(int code, const std::string& detail) {
  m_nErrorCode = code;
  m_errorDetail = detail;
  return false;
}

bool DATManager::Open(const std::string& tablesFolder, const std::string& nationalFolder,
                      const std::string& regionalFolder) {
  // Errors of an earlier Open are dropped, and the old regional tables are unlinked before the
  // national readers they hang from are loaded again.
  m_nErrorCode = kNoError;
  m_errorDetail.clear();
  CloseRegional();
  std::string tables = tablesFolder + kTablesFile;
  if (!Exists(tables)) return Fail(kTablesMissing, tables + ": no such file");
  std::string problem;
  if (!LoadTables(tables, m_cities, m_counties, m_zips, m_phones, problem)) return Fail(kTablesRefused, problem);
  // The tables' date is the reference against which OpenStreetFiles compares both street files, so
  // it must be read before that call.
  m_date = ReadNationalDate(m_zips.GetHeader());
  if (!OpenStreetFiles(nationalFolder)) return false;
  // Regional files come last because their streets are checked against the national detail count.
  // A regional failure makes Open return false although the national files are already open.
  if (!regionalFolder.empty() && regionalFolder != "/" && !OpenRegional(regionalFolder)) return false;
  return true;
}

// Fills the index only when every check has passed. m_nDetails must be set beforehand, since each
// street's details are measured against it.
bool DATManager::ReadStreetIndex(const proclib::cBlobFile& file, StreetIndex& index, std::string& problem) const {
  const unsigned char* s = file.GetData();
  if (!file.IsWithin(0, kStreetFileHeaderSize)) return (problem = "shorter than its header"), false;
  uint32_t cityAt = ReadU32(s + kCityListAt), zipAt = ReadU32(s + kZipIndexAt), streetAt = ReadU32(s + kStreetListAt);
  uint32_t cities = ReadU32(s + kCityListCountAt), zips = ReadU32(s + kZipIndexCountAt),
           streets = ReadU32(s + kStreetListCountAt);
  if (!file.IsWithin(cityAt, cities, kCityEntrySize) || !file.IsWithin(zipAt, zips, kZipIndexEntrySize) ||
      !file.IsWithin(streetAt, streets, kStreetEntrySize))
    return (problem = "a table lies outside the file"), false;
  // Every ZIP's streets and every street's details inside their tables, so that a search never
  // needs to check again.
  for (uint32_t n = 0; n < zips; ++n) {
    // The offset is computed in 64 bits, so a large n times the entry size cannot wrap.
    const unsigned char* e = s + zipAt + uint64_t(n) * kZipIndexEntrySize;
    // The sum needs 64 bits: a first of 4294967295 plus a count of 2 would wrap to 1 in 32 bits
    // and pass the test.
    uint64_t first = ReadU32(e + 4), count = ReadU32(e + 8);
    if (first + count > streets) return (problem = "a ZIP's streets lie outside the street list"), false;
  }
  for (uint32_t n = 0; n < streets; ++n) {
    const unsigned char* e = s + streetAt + uint64_t(n) * kStreetEntrySize;
    uint64_t first = ReadU32(e + kStreetNameWidth), count = ReadU32(e + kStreetNameWidth + 4);
    if (first + count > m_nDetails) return (problem = std::string("a street's details lie outside ") + kDetailsFile), false;
  }
  // The index points into the mapped file and owns nothing, so it must be reset before that file
  // is closed.
  index = {s + cityAt, s + zipAt, s + streetAt, cities, zips, streets};
  return true;
}

bool DATManager::OpenStreetFiles(const std::string& folder) {
  std::string detail;
  // Everything that refers to the previous files is reset before they are replaced, so a failure
  // further down leaves an empty index and no details.
  m_national = StreetIndex();
  m_pSelected = &m_national;
  m_pDetailTable = nullptr;
  m_nDetails = 0;
  m_nSelectedFirst = m_nSelectedEnd = 0;
  m_pStreets = std::make_unique<proclib::cBlobFile>();
  m_pDetails = std::make_unique<proclib::cBlobFile>();
  std::string streets = folder + kStreetsFile, details = folder + kDetailsFile;
  // The details file is not tried when the streets file fails, so the message names the first file
  // refused.
  if (!MapChecked(*m_pStreets, streets, kKindStreets, detail) || !MapChecked(*m_pDetails, details, kKindDetails, detail))
    return Fail(kStreetFilesNotOpened, detail);
  if (!SameDate(ReadNationalDate(m_pStreets->GetData()), m_date))
    return Fail(kStreetDateDiffers, streets + ": dated otherwise than " + kTablesFile);
  if (!SameDate(ReadNationalDate(m_pDetails->GetData()), m_date))
    return Fail(kDetailDateDiffers, details + ": dated otherwise than " + kTablesFile);

  const unsigned char* d = m_pDetails->GetData();
  if (!m_pDetails->IsWithin(0, kDetailFileHeaderSize))
    return Fail(kStreetFilesNotOpened, "a street file is shorter than its header");
  uint32_t detailAt = ReadU32(d + kDetailTableAt), detailCount = ReadU32(d + kDetailCountAt);
  // GetDetail steps by kDetailRecordSize, so records of another size would be read at wrong
  // offsets.
  if (ReadU32(d + kDetailRecordSizeAt) != kDetailRecordSize)
    return Fail(kStreetFilesNotOpened, details + ": the detail records are not of this reader's size");
  if (!m_pDetails->IsWithin(detailAt, detailCount, kDetailRecordSize))
    return Fail(kStreetFilesNotOpened, details + ": the detail table lies outside the file");
  m_pDetailTable = d + detailAt;
  // Set before ReadStreetIndex, which needs the count for its check; with 0 here, a street that
  // has details would be refused.
  m_nDetails = detailCount;
  std::string problem;
  if (!ReadStreetIndex(*m_pStreets, m_national, problem)) {
    // Streets and details are usable only together, so a refused street index takes the detail
    // table with it.
    m_pDetailTable = nullptr;
    m_nDetails = 0;
    return Fail(kStreetFilesNotOpened, streets + ": " + problem);
  }
  return true;
}

bool DATManager::OpenRegional(const std::string& folder) {
  std::string tables = folder + kRegionalTablesFile, streets = folder + kRegionalStreetsFile;
  std::string detail;
  proclib::cBlobFile dat;
  // Mapped only to check the header; the readers in LoadTables open the same path for themselves.
  if (!MapChecked(dat, tables, kKindTables, detail)) return Fail(kRegionalNotOpened, detail);
  dat.Close();
  std::string problem;
  if (!LoadTables(tables, m_regionalCities, m_regionalCounties, m_regionalZips, m_regionalPhones, problem))
    return Fail(kRegionalNotOpened, problem);
  auto file = std::make_unique<proclib::cBlobFile>();
  if (!MapChecked(*file, streets, kKindStreets, detail)) return Fail(kRegionalNotOpened, detail);
  if (!ReadStreetIndex(*file, m_regional, problem)) {
    m_regional = StreetIndex();
    file->Close();
    return Fail(kRegionalNotOpened, streets + ": " + problem);
  }
  // Only ownership moves here. The mapping stays where it is, so the pointers ReadStreetIndex put
  // into m_regional remain valid.
  m_pRegionalStreets = std::move(file);
  // Linking is the last step, so a failed regional open leaves the national ZIP and county readers
  // without a next table.
  m_zips.SetNextTable(&m_regionalZips);
  m_counties.SetNextTable(&m_regionalCounties);
  return true;
}

// Takes links, selection and index away before unmapping, so none of them outlives the file. It
// can be called with no regional files open, as Open and the destructor do.
void DATManager::CloseRegional() {
  m_zips.SetNextTable(nullptr);
  m_counties.SetNextTable(nullptr);
  // A selected range counts positions in the regional list; kept, it would name unrelated national
  // streets.
  if (m_pSelected == &m_regional) {
    m_pSelected = &m_national;
    m_nSelectedFirst = m_nSelectedEnd = 0;
  }
  m_regional = StreetIndex();
  if (m_pRegionalStreets) m_pRegionalStreets->Close();
  m_pRegionalStreets.reset();
}

bool DATManager::MatchCityInZip(int32_t zip, const char* text, char mode, char* output) {
  return m_zips.MatchCityInZip(zip, mode, text, output);
}

// Regional cities are numbered on from the national ones. With 5 national and 2 regional, 6 is the
// second regional entry and 7 gives null.
const unsigned char* DATManager::GetCityEntry(uint32_t n) const {
  if (n < m_national.cities) return m_national.cityList + uint64_t(n) * kCityEntrySize;
  n -= m_national.cities;
  return n < m_regional.cities ? m_regional.cityList + uint64_t(n) * kCityEntrySize : nullptr;
}

// The number counts within the selected index, so the same n can name another street after
// SelectZip.
const unsigned char* DATManager::GetStreetEntry(uint32_t n) const {
  return n < m_pSelected->streets ? m_pSelected->streetList + uint64_t(n) * kStreetEntrySize : nullptr;
}

// With no detail table open the count is 0, so every n gives null and the null table pointer is
// never used.
const unsigned char* DATManager::GetDetail(uint32_t n) const {
  return n < m_nDetails ? m_pDetailTable + uint64_t(n) * kDetailRecordSize : nullptr;
}

// The range is emptied first, so a ZIP found in neither index gives a search without streets. A
// ZIP in both is served by the national index alone.
void DATManager::SelectZip(int32_t zip) {
  m_nSelectedFirst = m_nSelectedEnd = 0;
  m_pSelected = &m_national;
  if (SelectZipIn(m_national, zip)) return;
  if (SelectZipIn(m_regional, zip)) m_pSelected = &m_regional;
}

// A binary search that relies on the index being sorted by rising ZIP. It sets the range but not
// m_pSelected, which is left to SelectZip.
bool DATManager::SelectZipIn(const StreetIndex& index, int32_t zip) {
  uint32_t lo = 0, hi = index.zips;
  while (lo < hi) {
    uint32_t mid = lo + (hi - lo) / 2;
    const unsigned char* e = index.zipIndex + uint64_t(mid) * kZipIndexEntrySize;
    int32_t key = ReadI32(e);
    if (key < zip) {
      lo = mid + 1;
    } else if (key > zip) {
      hi = mid;
    } else {
      m_nSelectedFirst = ReadU32(e + 4);
      // The end is exclusive: first 40 with count 3 covers streets 40 to 42. The sum cannot wrap,
      // as ReadStreetIndex has checked it against the street count.
      m_nSelectedEnd = m_nSelectedFirst + ReadU32(e + 8);
      return true;
    }
  }
  return false;
}
