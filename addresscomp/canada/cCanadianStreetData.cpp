/*
 * Looks up street ranges in the Canadian database and presents the matches one at a time as plain
 * texts. After Initialize, FindStreet normalises the input, has the database collect the matches
 * and loads the first; FindStreetNext moves on through the same set. The match count and the index
 * of the next record link the two calls, and each load overwrites the previous record's texts. The
 * range tests are static and need no open database; they read civic numbers in the same form that
 * loading a record writes them.
 */
#include "cCanadianStreetData.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CanadianLookupInput.h"
#include "TextTrim.h"

namespace {

// Longer street input is cut to this length before the search.
enum { kLongestStreetInput = 250 };

// The text a suffix code adds to its civic number.
const char* SuffixText(char code, char* letter) {
  // The reverse of SplitRange's suffix codes. A letter is returned through the caller's two-byte
  // buffer, so the result lasts only until that buffer is reused.
  switch (code) {
    case '1': return " 1/4";
    case '2': return " 1/2";
    case '3': return " 3/4";
    default:
      if (code >= 'A' && code <= 'Z') {
        letter[0] = code;
        letter[1] = '\0';
        return letter;
      }
      return "";
  }
}

// The cast matters for accented bytes, which can be negative as char and are then not valid
// arguments for isalpha.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

cCanadianStreetData::cCanadianStreetData()
    : m_pProcessor(new cCanadianStreetProcessor), m_pDatabase(new cCanadianDatabase) {
  // The text arrays have no initialisers, so this is what makes the getters return empty text
  // before the first search.
  ClearCurrent();
}

cCanadianStreetData::~cCanadianStreetData() = default;

void cCanadianStreetData::ClearCurrent() {
  m_szAddressType[0] = m_szCompany[0] = m_szStreetDirection[0] = m_szRangeHigh[0] = m_szRangeLow[0] = '\0';
  m_szOddEven[0] = m_szStreetName[0] = m_szStreetType[0] = m_szSuiteHigh[0] = m_szSuiteLow[0] = '\0';
  m_szDeliveryInstallation[0] = m_szPostalCode[0] = '\0';
}

int cCanadianStreetData::Initialize(const char* folder) {
  std::string path;
  if (!CanadianDataFolder(folder, &path)) return 3;
  m_pProcessor->Initialize(path.c_str());
  // The file name is appended without a separator, so the path must already end in one.
  return m_pDatabase->Open((path + "vkCanada3.db").c_str()) ? 0 : 3;
}

bool cCanadianStreetData::FindStreet(const char* street, const char* postalCode, bool withinPostalCode) {
  char query[kLongestStreetInput + 1];
  std::snprintf(query, sizeof(query), "%s", street ? street : "");
  cCanadianStreetProcessor::RemoveAccents(query);
  cCanadianStreetProcessor::UpperCaseAccented(query);
  proclib::TrimRight(query);
  char code[7];
  // A postal code that cannot be cleaned ends the call before anything is reset, so the previous
  // record and position remain.
  if (!CleanPostalCode(postalCode, code)) return false;
  ClearCurrent();
  m_nMatchCount = m_nCurrentIndex = 0;
  if (withinPostalCode) {
    m_nMatchCount = m_pDatabase->FindStreetsByPostalCode(query, code);
  } else {
    char municipality[31], province[3];
    // Here the old record is already cleared and the count is 0, so FindStreetNext also returns
    // false after this failure.
    if (!m_pDatabase->FindMunicipalityByPostalCode(code, municipality, province)) return false;
    m_nMatchCount = m_pDatabase->FindStreetsByMunicipality(query, municipality);
  }
  if (m_nMatchCount <= 0) return false;
  LoadCurrentRecord(0);
  // Holds the index of the next record, not the current one. With three matches, FindStreetNext
  // loads 1 and 2 and then returns false, leaving record 2 in place.
  m_nCurrentIndex = 1;
  return true;
}

bool cCanadianStreetData::FindStreetNext() {
  if (m_nCurrentIndex >= m_nMatchCount) return false;
  LoadCurrentRecord(m_nCurrentIndex++);
  return true;
}

void cCanadianStreetData::LoadCurrentRecord(int index) {
  ClearCurrent();
  const CanadianMatchRecord* match = m_pDatabase->GetMatch(index);
  // A missing match leaves every text empty.
  if (!match) return;
  char type = match->AddressTypeCode[0];
  m_szAddressType[0] = type == 'A' ? 'K' : type == 'F' ? 'L' : type;
  m_szAddressType[1] = '\0';
  // Branches on the database's own type code, not on the translated letter stored above.
  switch (type) {
    case 'A': std::snprintf(m_szCompany, sizeof(m_szCompany), "%s", match->BuildingName); break;
    case 'B': case 'D': std::snprintf(m_szCompany, sizeof(m_szCompany), "%s", match->LargeVolumeReceiverName); break;
    case 'C': case 'E':
      std::snprintf(m_szCompany, sizeof(m_szCompany), "%s %s", match->BranchName, match->DepartmentName);
      break;
    default: break;
  }
  // Removes the blank left at one end when the branch or department name is empty.
  proclib::TrimBoth(m_szCompany);
  std::snprintf(m_szStreetDirection, sizeof(m_szStreetDirection), "%s", match->StreetDirectionCode);
  std::snprintf(m_szStreetName, sizeof(m_szStreetName), "%s", match->StreetName);
  std::snprintf(m_szStreetType, sizeof(m_szStreetType), "%s", match->StreetTypeCode);
  std::snprintf(m_szPostalCode, sizeof(m_szPostalCode), "%s", match->PostalCode);
  char letter[2];
  // Number 12 with suffix code 2 becomes "12 1/2", and with code A it becomes "12A". The letter
  // buffer can serve both bounds because each text is copied out before the next call.
  std::snprintf(m_szRangeLow, sizeof(m_szRangeLow), "%s%s", match->SAFromNumber,
                SuffixText(match->SANumberSuffixFromCode[0], letter));
  std::snprintf(m_szRangeHigh, sizeof(m_szRangeHigh), "%s%s", match->SAToNumber,
                SuffixText(match->SANumberSuffixToCode[0], letter));
  char sequence = match->SASequenceCode[0];
  // B matches neither side in IsAddressInRange, so such a range takes odd and even numbers alike.
  m_szOddEven[0] = sequence == '1' ? 'O' : sequence == '2' ? 'E' : 'B';
  m_szOddEven[1] = '\0';
  std::snprintf(m_szSuiteLow, sizeof(m_szSuiteLow), "%s", match->SuiteFromNumber);
  std::snprintf(m_szSuiteHigh, sizeof(m_szSuiteHigh), "%s", match->SuiteToNumber);
  if (match->DeliveryInstallationQualifierName[0])
    std::snprintf(m_szDeliveryInstallation, sizeof(m_szDeliveryInstallation), "%s %s",
                  match->DeliveryInstallationTypeDescription, match->DeliveryInstallationQualifierName);
}

void cCanadianStreetData::SplitRange(const char* text, char* number, size_t numberSize, char* suffix) {
  *suffix = '\0';
  size_t length = std::strlen(text);
  std::string kept = text;
  // "12a" gives number 12 and suffix A; capitals keep the later suffix comparisons consistent.
  if (length > 0 && IsLetter(text[length - 1])) {
    *suffix = char(std::toupper(static_cast<unsigned char>(text[length - 1])));
    kept.resize(length - 1);
  } else if (length >= 4 && text[length - 4] == ' ') {
    const char* ending = text + length - 3;
    if (std::strcmp(ending, "1/4") == 0) *suffix = '1';
    else if (std::strcmp(ending, "1/2") == 0) *suffix = '2';
    else if (std::strcmp(ending, "3/4") == 0) *suffix = '3';
    // The last four characters go whichever ending they hold: "12 1/2" gives 12 and code 2, while
    // "12 7/8" gives 12 and no suffix.
    kept.resize(length - 4);
  }
  std::snprintf(number, numberSize, "%s", kept.c_str());
}

bool cCanadianStreetData::IsAddressInRange(const char* number, const char* low, const char* high, const char* code) {
  char numberText[32], lowText[32], highText[32];
  char numberSuffix, lowSuffix, highSuffix;
  SplitRange(number, numberText, sizeof(numberText), &numberSuffix);
  SplitRange(low, lowText, sizeof(lowText), &lowSuffix);
  SplitRange(high, highText, sizeof(highText), &highSuffix);
  // atol stops at the first character that is no digit, so "12A" and "12 1/2" both count as 12,
  // and empty text as 0. Just code may be null.
  const long n = std::atol(number), lo = std::atol(low), hi = std::atol(high);
  if (n < lo || n > hi) return false;
  const char side = code ? code[0] : '\0';
  if ((n % 2 == 0 && (side == '1' || side == 'O')) || (n % 2 != 0 && (side == '2' || side == 'E'))) return false;
  // Strictly between the bounds, suffixes play no part.
  if (lo < n && n < hi) return true;
  // At a suffixed bound the number's suffix must lie within the bound's: not before a low
  // bound's letter (a fraction aside) or its fraction (a letter never), not after a high
  // bound's letter (a fraction never) or its fraction (a letter aside).
  if (n == lo && lowSuffix) {
    // With a low bound of 12C, 12A and plain 12 are out and "12 1/2" is in. With a low bound of
    // "12 1/2", plain 12 and 12A are out and "12 3/4" is in.
    if (IsLetter(lowSuffix) ? (numberSuffix < lowSuffix && !IsDigit(numberSuffix))
                            : (numberSuffix < lowSuffix || IsLetter(numberSuffix)))
      return false;
  }
  // Tested as well as the low bound when both are the same number: in 12A to 12C, 12B passes both
  // tests and 12D fails here. A plain number passes any high suffix, as its '\0' sorts first.
  if (n == hi && highSuffix) {
    if (IsLetter(highSuffix) ? (numberSuffix > highSuffix || IsDigit(numberSuffix))
                             : (numberSuffix > highSuffix && !IsLetter(numberSuffix)))
      return false;
  }
  return true;
}
