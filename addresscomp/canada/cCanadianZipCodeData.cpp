/*
 * Looks up Canadian municipalities and postal codes in a database file and hands out the matches
 * one at a time. Each search cleans its input, empties the current fields and passes the number of
 * matches to FirstRecord, which loads the first; FindNext then loads the others by index. The
 * database object holds the matches between calls, so the walk belongs to the latest search.
 * Initialize must have opened the database before a search.
 */
#include "cCanadianZipCodeData.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "CanadianLookupInput.h"
#include "TextTrim.h"

namespace {
enum { kLongestShortName = 13 };
}

cCanadianZipCodeData::cCanadianZipCodeData()
    : m_pProcessor(new cCanadianStreetProcessor), m_pDatabase(new cCanadianDatabase) {
  ClearCurrent();
}

cCanadianZipCodeData::~cCanadianZipCodeData() = default;

void cCanadianZipCodeData::ClearCurrent() {
  m_szPostalCode[0] = m_szCity[0] = m_szCityAbbreviation[0] = m_szProvince[0] = '\0';
}

// Returns 0 when the database is open, and 3 when the data folder cannot be determined or the
// database does not open.
int cCanadianZipCodeData::Initialize(const char* folder) {
  std::string path;
  if (!CanadianDataFolder(folder, &path)) return 3;
  m_pProcessor->Initialize(path.c_str());
  return m_pDatabase->Open((path + "vkCanada3.db").c_str()) ? 0 : 3;
}

// m_nCurrentIndex is the next match to load. With a count of 3, this loads match 0, two FindNext
// calls load 1 and 2, and a third returns false.
bool cCanadianZipCodeData::FirstRecord(int count) {
  m_nMatchCount = count;
  m_nCurrentIndex = 0;
  if (count < 1) return false;
  LoadCurrentRecord(0);
  m_nCurrentIndex = 1;
  return true;
}

bool cCanadianZipCodeData::FindZip(const char* postalCode, int) {
  ClearCurrent();
  m_nMatchCount = m_nCurrentIndex = 0;
  char code[7];
  if (!CleanPostalCode(postalCode, code)) return false;
  return FirstRecord(m_pDatabase->FindMunicipalitiesByPostalCode(code));
}

// The caller's buffers must hold 31 and 3 bytes. Longer input is cut to fit, and null counts as
// empty.
void cCanadianZipCodeData::PrepareMunicipality(const char* municipality, const char* province, char* name,
                                               char* provinceOut) {
  std::snprintf(name, 31, "%s", municipality ? municipality : "");
  cCanadianStreetProcessor::RemoveAccents(name);
  cCanadianStreetProcessor::UpperCaseAccented(name);
  proclib::TrimRight(name);
  std::snprintf(provinceOut, 3, "%s", province ? province : "");
  cCanadianStreetProcessor::UpperCaseAccented(provinceOut);
  ClearCurrent();
  m_nMatchCount = m_nCurrentIndex = 0;
}

bool cCanadianZipCodeData::FindZipInCity(const char* municipality, const char* province) {
  char name[31], provinceCode[3];
  PrepareMunicipality(municipality, province, name, provinceCode);
  return FirstRecord(m_pDatabase->FindPostalCodesByMunicipality(name, provinceCode));
}

bool cCanadianZipCodeData::FindCityInState(const char* municipality, const char* province) {
  char name[31], provinceCode[3];
  PrepareMunicipality(municipality, province, name, provinceCode);
  return FirstRecord(m_pDatabase->FindMunicipalitiesByName(name, provinceCode));
}

bool cCanadianZipCodeData::FindNext() {
  if (m_nCurrentIndex >= m_nMatchCount) return false;
  LoadCurrentRecord(m_nCurrentIndex++);
  return true;
}

// All fields are emptied first, so a match that cannot be fetched leaves no values of the previous
// record.
void cCanadianZipCodeData::LoadCurrentRecord(int index) {
  ClearCurrent();
  const CanadianMatchRecord* match = m_pDatabase->GetMatch(index);
  if (!match) return;
  std::snprintf(m_szCity, sizeof(m_szCity), "%s", match->MunicipalityName);
  m_pProcessor->CaseName(m_szCity, sizeof(m_szCity));
  std::snprintf(m_szProvince, sizeof(m_szProvince), "%s", match->ProvinceCode);
  // A name of up to 13 characters serves as its own abbreviation. A longer one is looked up by
  // name and province, and if that gives nothing its first 13 characters are used.
  if (std::strlen(m_szCity) > size_t(kLongestShortName)) {
    // The data's own spelling finds the municipality: its names compare exactly.
    m_pDatabase->FindMunicipalityAbbreviation(match->MunicipalityName, m_szProvince, m_szCityAbbreviation);
  } else {
    std::snprintf(m_szCityAbbreviation, sizeof(m_szCityAbbreviation), "%s", m_szCity);
  }
  if (!m_szCityAbbreviation[0])
    std::snprintf(m_szCityAbbreviation, sizeof(m_szCityAbbreviation), "%.*s", int(kLongestShortName), m_szCity);
  m_pProcessor->CaseName(m_szCityAbbreviation, sizeof(m_szCityAbbreviation));
  std::snprintf(m_szPostalCode, sizeof(m_szPostalCode), "%s", match->PostalCode);
}
