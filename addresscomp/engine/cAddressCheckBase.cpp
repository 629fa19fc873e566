// cAddressCheckBase: construction, Initialize and the parsed components' casing (see
// cAddressCheckBase.h).
#include "cAddressCheckBase.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "AddressText.h"
#include "CoderFunctions.h"

namespace {

const char kNoErrorText[] = "No error.";
// Serves two cases: the coder object itself could not be allocated, or the coder reported code -8
// after an open.
const char kMemoryText[] = "Not all the memory buffers could be initialized. Check for low memory on your system.";

// The status and text of each coder error code; codes not listed are unknown errors.
struct CoderErrorRow {
  int code;
  int status;
  const char* text;
};
// Codes -2 and -3 share one text, as do -5 and -6. Code -7 has no row, so it takes the
// unknown-error path of StatusOfCoderError.
const CoderErrorRow kCoderErrors[] = {
    {0, cAddressCheckBase::kNoError, kNoErrorText},
    {-1, cAddressCheckBase::kFileError, "Could not open the duZari.nat or duZari.str file."},
    {-2, cAddressCheckBase::kFileError, "Could not open the duZari.dat file."},
    {-3, cAddressCheckBase::kFileError, "Could not open the duZari.dat file."},
    {-4, cAddressCheckBase::kFileError, "Could not open the REGIONAL.DAT or REGIONAL.STR file."},
    {-5, cAddressCheckBase::kDateMismatch,
     "The internal database date of the duZari.dat and duZari.nat files do not match. Check for an older "
     "version of one of these files."},
    {-6, cAddressCheckBase::kDateMismatch,
     "The internal database date of the duZari.dat and duZari.nat files do not match. Check for an older "
     "version of one of these files."},
    {-8, cAddressCheckBase::kMemoryError, kMemoryText},
};

// A failed allocation of the coder object gives a null pointer instead of an exception; Initialize
// tests for it and reports kMemoryError.
std::unique_ptr<cAddressCoder> NewCoder() { return std::unique_ptr<cAddressCoder>(new (std::nothrow) cAddressCoder()); }

// Mixed case in place, within the field.
template <size_t N>
void MixedCaseField(char (&field)[N]) {
  // MixedCaseName is given no width, so a field filled to its last byte must be terminated first.
  field[N - 1] = '\0';
  addresstext::MixedCaseName(field);
}

}  // namespace

cAddressCheckBase::cAddressCheckBase() : m_pCoder(NewCoder()) {}

cAddressCheckBase::~cAddressCheckBase() { m_pCoder.reset(); }

int cAddressCheckBase::Initialize(const char* path1, const char* path2, const char* path3) {
  m_nInitializeStatus = kNoError;
  m_initializeError = kNoErrorText;
  // Only an engine that has opened before gets a new coder; after a failed open the same coder is
  // tried again. The old one is released before the new one is made, so the two do not exist side
  // by side.
  if (m_bInitialized) {
    m_pCoder.reset();
    m_pCoder = NewCoder();
    m_bInitialized = false;
  }
  if (!m_pCoder) {
    m_nInitializeStatus = kMemoryError;
    m_initializeError = kMemoryText;
    return m_nInitializeStatus;
  }
  std::string folder1 = NormalizeDataFolder(path1 ? path1 : "");
  std::string folder2 = NormalizeDataFolder(path2 ? path2 : "");
  std::string folder3 = NormalizeDataFolder(path3 ? path3 : "");
  // The date goes back to -1 before the open, so a failed Initialize does not leave an earlier
  // date standing.
  m_nDataMonth = m_nDataDay = m_nDataYear = -1;
  if (m_pCoder->Open(folder1.c_str(), folder2.c_str(), folder3.c_str()) == 1) {
    m_bInitialized = true;
    m_nDataMonth = m_pCoder->GetDatabaseMonth();
    m_nDataDay = m_pCoder->GetDatabaseDay();
    m_nDataYear = m_pCoder->GetDatabaseYear();
    return m_nInitializeStatus;
  }
  // The text goes into m_initializeError by reference while the status is returned.
  m_nInitializeStatus = StatusOfCoderError(m_pCoder->GetErrorCode(), m_pCoder->GetErrorDetail(), m_initializeError);
  return m_nInitializeStatus;
}

// Replaces the text in full. A code without a row, such as -7, gives kUnknownError and "Unknown
// error #-7.".
int cAddressCheckBase::StatusOfCoderError(int code, const char* detail, std::string& text) {
  const CoderErrorRow* row = nullptr;
  for (const CoderErrorRow& candidate : kCoderErrors)
    if (candidate.code == code) row = &candidate;
  int status = kUnknownError;
  if (row) {
    status = row->status;
    text = row->text;
  } else {
    char unknown[48];
    std::snprintf(unknown, sizeof unknown, "Unknown error #%d.", code);
    text = unknown;
  }
  // Only the two codes of the first data files carry a detail; a null or empty detail leaves the
  // table's text as it is.
  if ((code == -1 || code == -2) && detail && *detail) text += std::string(" ") + detail;
  return status;
}

const char* cAddressCheckBase::GetBuildNumber() {
  m_buildNumber = std::to_string(int(kBuildNumber));
  return m_buildNumber.c_str();
}

// These three ask the coder itself rather than the stored m_nData members, and give -1 when there
// is no coder.
int cAddressCheckBase::GetDatabaseYear() const { return m_pCoder ? m_pCoder->GetDatabaseYear() : -1; }
int cAddressCheckBase::GetDatabaseMonth() const { return m_pCoder ? m_pCoder->GetDatabaseMonth() : -1; }
int cAddressCheckBase::GetDatabaseDay() const { return m_pCoder ? m_pCoder->GetDatabaseDay() : -1; }

// A box or route line keeps its capitals except for the word BOX, so "RR 2 BOX 15" becomes "RR 2
// Box 15"; other street names go through MixedCaseField. The suffix, suite name and mailbox name
// are cased in both cases.
void cAddressCheckBase::MixedCaseParsedComponents() {
  char* street = m_parsed.StreetName;
  street[sizeof m_parsed.StreetName - 1] = '\0';
  bool boxLine = std::strstr(street, "PO ") || std::strstr(street, "HC ") || std::strstr(street, "RR ") ||
                 std::strcmp(street, "HC") == 0 || std::strcmp(street, "RR") == 0;
  if (boxLine) {
    for (char* box = std::strstr(street, "BOX"); box; box = std::strstr(box + 3, "BOX")) std::memcpy(box, "Box", 3);
  } else {
    MixedCaseField(m_parsed.StreetName);
  }
  MixedCaseField(m_parsed.Suffix);
  MixedCaseField(m_parsed.SuiteName);
  MixedCaseField(m_parsed.PrivateMailboxName);
}
