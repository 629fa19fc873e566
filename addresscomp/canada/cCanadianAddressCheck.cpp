/*
 * Turns an address given field by field into one cleaned record, has it verified, and hands the
 * outcome back as short texts. The setters write straight into m_record, VerifyAddress passes that
 * same record to a verifier working with the object's own parser, database and scorer, and the
 * getters read what it holds afterwards. Initialize has to succeed before a verification does
 * anything. A new address needs ClearResults before its setters, because SetProvince adds flag
 * bits that no setter takes away. Texts formatted here live in buffers of the object, so the next
 * call of the same getter overwrites them.
 */
#include "cCanadianAddressCheck.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "CanadianAddressVerifier.h"
#include "CanadianClassification.h"
#include "CanadianLookupInput.h"
#include "CanadianText.h"

using CanadianText::CopyCut;

namespace {

const char kDatabaseFileName[] = "vkCanada3.db";

// The characters a municipality keeps: letters with the accents of French names, digits, '&'
// and the blank (Windows-1252).
const char kCityCharacters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC0\xC2\xC7\xC8\xC9\xCA\xCB\xCE\xCF\xD4\xD9\xDB\xDC"
    "abcdefghijklmnopqrstuvwxyz\xE0\xE2\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF9\xFB\xFC"
    "1234567890& ";

const char* Text(const char* text) { return text ? text : ""; }

// Copies a number that fits its field whole; a longer one leaves the field empty, since a cut
// number would name another address.
void CopyWholeNumber(char* target, size_t size, const char* text) {
  // Strictly less keeps a byte for the terminator: with the size of 7 that SetRange passes,
  // "123456" is copied and "1234567" leaves the field empty.
  if (std::strlen(text) < size)
    CopyCut(target, size, text);
  else
    target[0] = '\0';
}

}  // namespace

// The scorer is handed the addresses of m_processor and m_database. The class declares both before
// m_scorer, so they are constructed first and destroyed last; keep that order when adding members.
cCanadianAddressCheck::cCanadianAddressCheck(int diacriticsMode)
    : m_bInitialized(0),
      m_bAddressSwapping(1),
      m_bLVRReplace(0),
      m_bSuiteStandardizationOff(0),
      m_nEffectiveMonth(-1),
      m_nEffectiveDay(-1),
      m_nEffectiveYear(-1),
      m_nInitializeStatus(0),
      m_nDiacriticsMode(diacriticsMode),
      m_szDate(),
      m_szAddressType(),
      m_szStatusCode(),
      m_szErrorCode(),
      m_szClassification(),
      m_szCityAsGiven(),
      m_scorer(&m_processor, &m_database),
      m_record() {}

cCanadianAddressCheck::~cCanadianAddressCheck() { m_bInitialized = 0; }

int cCanadianAddressCheck::Initialize(const char* folder) {
  // An object that is already open answers 0 without looking at the folder, so it stays with the
  // data it opened first.
  if (m_bInitialized) return 0;
  m_nInitializeStatus = 0;
  m_nEffectiveMonth = m_nEffectiveDay = m_nEffectiveYear = -1;
  std::string path;
  // The steps run in this order and the first failure skips the rest. Each of them gives status 3
  // and leaves m_bInitialized at 0, so the call can be repeated. The file name is joined without a
  // separator, so the path from CanadianDataFolder has to end in one.
  if (!CanadianDataFolder(folder, &path) || m_processor.Initialize(path.c_str()) != 1 ||
      m_lastLine.Initialize(path.c_str()) != 1 || !m_database.Open((path + kDatabaseFileName).c_str())) {
    m_nInitializeStatus = 3;
    return m_nInitializeStatus;
  }
  const CanadianDataDate& date = m_database.GetDate();
  m_nEffectiveMonth = date.month;
  m_nEffectiveDay = date.day;
  m_nEffectiveYear = date.year;
  m_bInitialized = 1;
  return m_nInitializeStatus;
}

const char* cCanadianAddressCheck::GetInitializeErrorString() const {
  switch (m_nInitializeStatus) {
    case 0: return "No error.";
    case 2: return "Not all the memory buffers could be initialized. Check for low memory on your system.";
    case 3: return "Could not open the vkCanada3.db file.";
    default: return "Unknown error.";
  }
}

const char* cCanadianAddressCheck::GetDatabaseDate() {
  // The ten characters of a date such as 2001-02-03 and the terminator fill the buffer's 11 bytes
  // exactly. Before Initialize succeeds the three numbers are -1, which prints as "-001--1--1",
  // also ten characters.
  std::snprintf(m_szDate, sizeof m_szDate, "%04d-%02d-%02d", m_nEffectiveYear, m_nEffectiveMonth, m_nEffectiveDay);
  return m_szDate;
}

// Zeroing the record also resets both flag words and the status and error letters. The object's
// settings, such as the diacritics mode, are kept from one address to the next.
void cCanadianAddressCheck::ClearResults() {
  std::memset(&m_record, 0, sizeof m_record);
  m_szCityAsGiven[0] = '\0';
}

void cCanadianAddressCheck::SetCompany(const char* text) {
  CopyCut(m_record.Company, sizeof m_record.Company, Text(text));
}
void cCanadianAddressCheck::SetAddress(const char* text) {
  CopyCut(m_record.Address, sizeof m_record.Address, Text(text));
}
void cCanadianAddressCheck::SetAddress2(const char* text) {
  CopyCut(m_record.Address2, sizeof m_record.Address2, Text(text));
}
void cCanadianAddressCheck::SetSuite(const char* text) { CopyCut(m_record.Suite, sizeof m_record.Suite, Text(text)); }
void cCanadianAddressCheck::SetParsedLockBox(const char* text) {
  CopyCut(m_record.ParsedLockBox, sizeof m_record.ParsedLockBox, Text(text));
}
void cCanadianAddressCheck::SetParsedRouteService(const char* text) {
  CopyCut(m_record.ParsedRouteService, sizeof m_record.ParsedRouteService, Text(text));
}
void cCanadianAddressCheck::SetParsedDeliveryInstallation(const char* text) {
  CopyCut(m_record.ParsedDeliveryInstallation, sizeof m_record.ParsedDeliveryInstallation, Text(text));
}
// The record's Range has room for a fraction the formatter adds; the civic number itself is
// at most 6 characters.
void cCanadianAddressCheck::SetRange(const char* text) { CopyWholeNumber(m_record.Range, 7, Text(text)); }
void cCanadianAddressCheck::SetStreetName(const char* text) {
  CopyCut(m_record.StreetName, sizeof m_record.StreetName, Text(text));
}
void cCanadianAddressCheck::SetStreetType(const char* text) {
  CopyCut(m_record.StreetType, sizeof m_record.StreetType, Text(text));
}
void cCanadianAddressCheck::SetStreetDirection(const char* text) {
  CopyCut(m_record.StreetDirection, sizeof m_record.StreetDirection, Text(text));
}
void cCanadianAddressCheck::SetSuiteName(const char* text) {
  CopyCut(m_record.SuiteName, sizeof m_record.SuiteName, Text(text));
}
void cCanadianAddressCheck::SetSuiteNumber(const char* text) {
  CopyWholeNumber(m_record.SuiteNumber, sizeof m_record.SuiteNumber, Text(text));
}

void cCanadianAddressCheck::SetCity(const char* text) {
  // The unchanged spelling is kept beside the cleaned one because VerifyAddress passes it to the
  // verifier in its options.
  CopyCut(m_szCityAsGiven, sizeof m_szCityAsGiven, Text(text));
  char city[sizeof m_szCityAsGiven];
  size_t n = 0;
  for (const char* p = m_szCityAsGiven; *p; ++p) {
    // Separators become blanks before the filter below, which would otherwise drop them and join
    // the words: "Trois-Rivieres" gives "TROIS RIVIERES", not "TROISRIVIERES". An apostrophe is
    // dropped without a blank. Only ASCII letters are raised to capitals here; accented ones keep
    // their case.
    char c = (*p == '-' || *p == '.' || *p == ',') ? ' ' : *p;
    if (!std::strchr(kCityCharacters, c)) continue;
    city[n++] = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
  }
  city[n] = '\0';
  CanadianText::Trim(city);
  CopyCut(m_record.City, sizeof m_record.City, city);
}

void cCanadianAddressCheck::SetProvince(const char* text) {
  char province[cCanadianLastLine::kTextSize];
  CopyCut(province, sizeof province, Text(text));
  // The first two characters are saved before the text is raised to capitals, so an unknown
  // province goes into the record as it was typed: "Xyz" is stored as "Xy" with flag 0x800.
  char asGiven[3];
  CopyCut(asGiven, sizeof asGiven, province);
  cCanadianStreetProcessor::UpperCaseAccented(province);
  CanadianText::TrimRight(province);
  if (!province[0]) {
    m_record.Province[0] = '\0';
    m_record.ResultFlagsHigh |= 0x200;
    return;
  }
  char code[3];
  // IsAbbreviatedProvince takes no argument and is asked right after FindProvince on the same
  // object, so no other lookup may come between them.
  if (m_lastLine.FindProvince(province, false, code)) {
    CopyCut(m_record.Province, sizeof m_record.Province, code);
    if (m_lastLine.IsAbbreviatedProvince()) m_record.ResultFlagsHigh |= 0x400;
  } else {
    CopyCut(m_record.Province, sizeof m_record.Province, asGiven);
    m_record.ResultFlagsHigh |= 0x800;
  }
}

void cCanadianAddressCheck::SetPostalCode(const char* text) {
  enum { kLongestInput = 20, kLength = 6 };
  const char* given = Text(text);
  char code[kLength + 1];
  size_t n = 0;
  // Reading stops after 20 characters of input or six kept ones, whichever comes first. Blanks and
  // hyphens are skipped, so "k1a-0b1" becomes "K1A0B1"; a shorter code is stored short.
  for (size_t i = 0; i < kLongestInput && given[i] && n < kLength; ++i) {
    unsigned char c = cCanadianStreetProcessor::UpperChar(static_cast<unsigned char>(given[i]));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) code[n++] = char(c);
  }
  code[n] = '\0';
  cCanadianLastLine::FixPostalCodeDigits(code);
  CopyCut(m_record.PostalCode, sizeof m_record.PostalCode, code);
}

int cCanadianAddressCheck::VerifyAddress() {
  if (!m_bInitialized) return 0;
  CanadianAddressVerifier verifier(m_processor, m_database, m_scorer);
  // The options point at m_szCityAsGiven rather than holding a copy, so the city must not be set
  // again while Verify runs.
  CanadianVerifyOptions options{m_nDiacriticsMode, m_bLVRReplace != 0, m_bSuiteStandardizationOff != 0,
                                m_szCityAsGiven};
  return verifier.Verify(m_record, options);
}

int cCanadianAddressCheck::ScoreCandidate(const CanadianMatchRecord& candidate, int kind, uint32_t parseFlags,
                                          uint32_t searchFlags, uint32_t* candidateFlags) {
  return m_scorer.ScoreCandidate(m_record, candidate, kind, parseFlags, searchFlags, candidateFlags);
}

// The codes come from the flags now in m_record, so the result passed in should be the one
// VerifyAddress returned for this same address.
const char* cCanadianAddressCheck::GetClassificationCode(int result) {
  FormatClassification(result, m_record.ResultFlagsLow, m_record.ResultFlagsHigh, m_szClassification,
                       sizeof m_szClassification);
  return m_szClassification;
}

// The buffer needs two bytes. A zero letter gives an empty text, which is why the status and error
// getters put a blank in its place first.
const char* cCanadianAddressCheck::FormatLetter(char* buffer, char letter) {
  std::snprintf(buffer, 2, "%c", letter);
  return buffer;
}

const char* cCanadianAddressCheck::GetCanadaAddressType() {
  return FormatLetter(m_szAddressType, m_record.AddressType[0]);
}

const char* cCanadianAddressCheck::GetStatusCode() {
  // The blank is written into the record itself, so GetRecord shows it from then on too.
  if (!m_record.StatusCode) m_record.StatusCode = ' ';
  return FormatLetter(m_szStatusCode, m_record.StatusCode);
}

const char* cCanadianAddressCheck::GetErrorCode() {
  if (!m_record.ErrorCode) m_record.ErrorCode = ' ';
  return FormatLetter(m_szErrorCode, m_record.ErrorCode);
}

// Unlike GetCanadaAddressType, which returns the stored letter as it is, this maps 'A' and 'F' to
// letters of their own and passes others through.
char cCanadianAddressCheck::GetAddressTypeLetter() const {
  switch (m_record.AddressType[0]) {
    case 'A': return 'K';
    case 'F': return 'L';
    default: return m_record.AddressType[0];
  }
}
