// cCanadianAddressCheck without Canadian data (see cCanadianAddressCheck.h).
#include "cCanadianAddressCheck.h"

#include <cstdio>
#include <cstring>

namespace {

template <size_t N>
void CopyField(char (&field)[N], const char* text) {
  field[0] = '\0';
  if (text) {
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
  }
}

const char* OneLetter(char (&buffer)[2], char& letter) {
  if (letter == '\0') letter = ' ';
  std::snprintf(buffer, sizeof buffer, "%c", letter);
  return buffer;
}

}  // namespace

cCanadianAddressCheck::cCanadianAddressCheck(int diacriticsMode) : m_nDiacriticsMode(diacriticsMode) {
  ClearResults();
}

cCanadianAddressCheck::~cCanadianAddressCheck() { m_bInitialized = 0; }

int cCanadianAddressCheck::Initialize(const char* /*folder*/) {
  if (m_bInitialized) return 0;
  m_nStatus = 3;
  return m_nStatus;
}

const char* cCanadianAddressCheck::GetInitializeErrorString() const {
  switch (m_nStatus) {
    case 0: return "No error.";
    case 2: return "Not all the memory buffers could be initialized. Check for low memory on your system.";
    case 3: return "Could not open the vkCanada3.db file.";
    default: return "Unknown error.";
  }
}

const char* cCanadianAddressCheck::GetDatabaseDate() {
  std::snprintf(m_szDate, sizeof m_szDate, "%04d-%02d-%02d", m_nYear, m_nMonth, m_nDay);
  return m_szDate;
}

void cCanadianAddressCheck::ClearResults() { std::memset(&m_record, 0, sizeof m_record); }

void cCanadianAddressCheck::SetCompany(const char* text) { CopyField(m_record.Company, text); }
void cCanadianAddressCheck::SetAddress(const char* text) { CopyField(m_record.Address, text); }
void cCanadianAddressCheck::SetAddress2(const char* text) { CopyField(m_record.Address2, text); }
void cCanadianAddressCheck::SetSuite(const char* text) { CopyField(m_record.Suite, text); }
void cCanadianAddressCheck::SetCity(const char* text) { CopyField(m_record.City, text); }
void cCanadianAddressCheck::SetProvince(const char* text) { CopyField(m_record.Province, text); }
void cCanadianAddressCheck::SetPostalCode(const char* text) { CopyField(m_record.PostalCode, text); }
void cCanadianAddressCheck::SetRange(const char* text) { CopyField(m_record.Range, text); }
void cCanadianAddressCheck::SetStreetName(const char* text) { CopyField(m_record.StreetName, text); }
void cCanadianAddressCheck::SetStreetType(const char* text) { CopyField(m_record.StreetType, text); }
void cCanadianAddressCheck::SetStreetDirection(const char* text) { CopyField(m_record.StreetDirection, text); }
void cCanadianAddressCheck::SetSuiteName(const char* text) { CopyField(m_record.SuiteName, text); }
void cCanadianAddressCheck::SetSuiteNumber(const char* text) { CopyField(m_record.SuiteNumber, text); }
void cCanadianAddressCheck::SetParsedRouteService(const char* text) { CopyField(m_record.ParsedRouteService, text); }
void cCanadianAddressCheck::SetParsedLockBox(const char* text) { CopyField(m_record.ParsedLockBox, text); }
void cCanadianAddressCheck::SetParsedDeliveryInstallation(const char* text) {
  CopyField(m_record.ParsedDeliveryInstallation, text);
}

int cCanadianAddressCheck::VerifyAddress() { return 0; }

const char* cCanadianAddressCheck::GetCanadaAddressType() {
  std::snprintf(m_szLetter[0], sizeof m_szLetter[0], "%c", m_record.AddressType[0]);
  return m_szLetter[0];
}

const char* cCanadianAddressCheck::GetStatusCode() { return OneLetter(m_szLetter[1], m_record.StatusCode); }

const char* cCanadianAddressCheck::GetErrorCode() { return OneLetter(m_szLetter[2], m_record.ErrorCode); }

char cCanadianAddressCheck::GetAddressTypeLetter() const {
  if (m_record.AddressType[0] == 'A') return 'K';
  if (m_record.AddressType[0] == 'F') return 'L';
  return m_record.AddressType[0];
}

const char* cCanadianAddressCheck::GetClassificationCode(int /*result*/) {
  std::snprintf(m_szClassification, sizeof m_szClassification, " ");
  return m_szClassification;
}
