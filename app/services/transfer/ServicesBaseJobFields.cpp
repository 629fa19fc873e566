// The job table's column set and the filling of one column of the current record.
#include <cstdio>
#include <cstring>
#include <string>

#include "FieldFormatCheck.h"
#include "FileObject.h"
#include "LastLineSplitter.h"
#include "MatchKeyMaker.h"
#include "ServiceFieldNames.h"
#include "ServicesBase.h"
#include "TextKit.h"
#include "UtilityObject.h"
#include "windows.h"

namespace {

// Builds the job table's column list in m_Entries and writes the current record into it one column
// at a time. ResetJobFields comes first, then the Add methods append columns according to the
// service and the list's mapping, and FillJobField is called for each entry. An entry's index is
// also its column number in the table. Entries must be filled in ascending order, because a
// combined last line leaves its parts in the three entries after it. The street address step also
// writes the suite column, and every value reaches the table through PutJobField.
enum : int32_t {
  kCompany = 0, kAddress = 1, kSuite = 3, kPmb = 4, kCity = 5, kState = 6, kZip = 7, kCrrt = 8, kPlus4 = 9,
  kDeliveryPoint = 10, kCityStateZip = 11, kUrban = 12, kLacs = 13, kAddressError = 14, kPhone = 43,
  kReturnCode = 47, kFullName = 48, kFirstName = 49, kLastName = 50, kMoveDate = 51, kMoveType = 52,
  kWalkSeq = 54, kDsfType = 55, kDelType = 56, kDelDrop = 57, kSeasonal = 58, kMailScore = 62,
  kNameSuffix = 75, kSerialNumber = 78, kMatchCode = 79, kOrgRecNo = 80, kEmail = 91
};

constexpr size_t kLine = 260;

bool IsPmbText(const char* text) { return strlen(text) >= 3 && _strnicmp(text, "PMB", 3) == 0; }

// '#' to blanks, "PMB " in front when missing, the words joined with single blanks.
std::string NormalizePmbText(const char* text) {
  std::string work = text;
  for (char& c : work)
    if (c == '#') c = ' ';
  // "#12" has become " 12" by now and turns into "PMB  12"; the loop below reduces the double
  // blank, giving "PMB 12".
  if (!IsPmbText(work.c_str())) work = "PMB " + work;
  std::string joined;
  for (size_t at = 0; at < work.size();) {
    size_t end = work.find(' ', at);
    if (end == std::string::npos) end = work.size();
    // Two blanks in a row give an empty word, which is skipped here.
    if (end > at) joined += (joined.empty() ? "" : " ") + work.substr(at, end - at);
    at = end + 1;
  }
  return joined;
}

// Service ids whose address and suite are sent as the list holds them.
bool SendsAddressAsRead(int16_t serviceId) {
  switch (serviceId) {
    case 0: case 2: case 4: case 15: case 22: case 23: return true;
    default: return false;
  }
}

}  // namespace

// The name and last-line methods choose their columns by these modes, so this must run again after
// the mapping changes and before columns are added.
void ServicesBase::UpdateMappingModes() {
  FieldFormatCheck check(m_pList);
  m_nNameMode = check.GetNameMode();
  m_nCityStateZipMode = check.GetCityStateZipMode();
}

void ServicesBase::ResetJobFields() {
  // The earlier run's job table is closed and released here: nothing of it stays open or leaks.
  if (m_pJobTable) m_pJobTable->Close();
  m_pJobTable.reset();
  m_nEntryCount = 0;
  m_nAppendedRecords = 0;
  m_nNameMode = m_nCityStateZipMode = 0;
  // Index 0 is a valid column, so -1 marks the absence of a suite column.
  m_nSuiteEntry = -1;
  memset(m_FieldAdded, 0, sizeof(m_FieldAdded));
  memset(m_Entries, 0, sizeof(m_Entries));
  m_szUpdateTablePath[0] = m_szKeyFilePath[0] = '\0';
  if (m_pMatchKeyMaker) m_pMatchKeyMaker->AttachList(m_pList);
  UpdateMappingModes();
}

// Adds a column once per id. A repeated request adds nothing, but it can raise the input flag from
// 0 to 1; it never lowers it. When the table is full the request is dropped and the id stays
// unmarked.
void ServicesBase::AddOutputField(int32_t id, uint8_t inputFlag) {
  // sizeof counts bytes, so this bound is right as long as the elements of m_FieldAdded are one
  // byte each.
  if (id < 0 || id >= int32_t(sizeof(m_FieldAdded))) return;
  if (m_FieldAdded[id]) {
    for (int16_t i = 0; i < m_nEntryCount; ++i)
      if (int32_t(m_Entries[i].serviceFieldId) == id && inputFlag == 1) m_Entries[i].inputFlag = 1;
    return;
  }
  if (m_nEntryCount >= kMaxFieldEntries) return;
  JobFieldEntry& entry = m_Entries[m_nEntryCount];
  entry = JobFieldEntry{};
  entry.serviceFieldId = uint32_t(id);
  lstrcpynA(entry.columnName, ServiceFieldNames::GetFieldName(id), sizeof(entry.columnName));
  entry.listOffset = int16_t(m_pList ? m_pList->GetMappedOffset(id) : -1);
  entry.inputFlag = inputFlag;
  // ExportStreetAddress needs this index to write the suite while it handles the address column.
  if (id == kSuite) m_nSuiteEntry = m_nEntryCount;
  ++m_nEntryCount;
  m_FieldAdded[id] = 1;
}

void ServicesBase::AddKeyFields() {
  for (int32_t id : {kSerialNumber, kMatchCode, kOrgRecNo}) AddOutputField(id, 0);
}

void ServicesBase::AddAddressFields() {
  AddOutputField(kAddress, 1);
  // The column is added even when the list maps no suite, because a suite may still be split off
  // the address line.
  AddOutputField(kSuite, m_pList && m_pList->IsFieldMapped(kSuite) ? 1 : 0);
  AddCityStateZipFields();
}

void ServicesBase::AddCityStateZipFields() {
  if (m_nCityStateZipMode == 1) {
    AddOutputField(kCityStateZip, 1);
    // City, state and ZIP must directly follow the combined line, since SplitLastLineEntry stores
    // its parts by position: a line in entry 5 fills entries 6, 7 and 8. None of the three may
    // have been added earlier.
    for (int32_t id : {kCity, kState, kZip}) AddOutputField(id, 0);
  } else if (m_nCityStateZipMode == 2 || m_nCityStateZipMode == 3) {
    for (int32_t id : {kCity, kState, kZip}) AddOutputField(id, 1);
  }
}

// Mode 1 copies a full name from the list, while mode 2 has FillJobField build it from the
// separate name parts.
void ServicesBase::AddNameFields() {
  if (m_nNameMode == 1) AddOutputField(kFullName, 1);
  if (m_nNameMode == 2) AddOutputField(kFullName, 0);
}

void ServicesBase::AddZip4Fields() {
  bool mapsPlus4 = m_pList && m_pList->IsFieldMapped(kPlus4);
  AddOutputField(kPlus4, mapsPlus4 ? 1 : 0);
  AddOutputField(kLacs, 0);
  if (m_nServiceId != 15) AddOutputField(kMailScore, 0);
  for (int32_t id : {kAddressError, kCrrt, kDeliveryPoint, kPmb, kUrban}) AddOutputField(id, 0);
  if (m_pList && m_pList->IsFieldMapped(kEmail)) AddOutputField(kEmail, 1);
}

void ServicesBase::AddMoveFields() {
  // These are result columns with input flag 0, so FillJobField starts them as blanks.
  for (int32_t id : {kReturnCode, kMoveType, kMoveDate}) AddOutputField(id, 0);
}

void ServicesBase::AddDsfFields() {
  for (int32_t id : {kDelType, kDsfType, kDelDrop, kSeasonal}) AddOutputField(id, 0);
  if (m_bWalkSequence) AddOutputField(kWalkSeq, 0);
}

// Reads the mapped list field into the entry and trims it. An entry with flag 0 ends up empty, so
// calling this for a split city, state or ZIP would wipe the stored part.
bool ServicesBase::GetTrimmedFieldValue(int16_t entry) {
  JobFieldEntry& e = m_Entries[entry];
  e.value[0] = '\0';
  if (e.inputFlag == 1 && m_pList) m_pList->GetMappedFieldFixed(int32_t(e.serviceFieldId), e.value, kLine - 1);
  e.value[kLine - 1] = '\0';
  textkit::TrimSpaces(e.value);
  return true;
}

// Tells whether the entry's value splits into a city, a state and a ZIP, all non-empty. It reads
// the stored value, so GetTrimmedFieldValue must have run for this record first.
bool ServicesBase::IsFieldEntryComplete(int16_t entry) {
  char city[LastLineSplitter::kOutputSize] = {}, state[LastLineSplitter::kOutputSize] = {},
       zip[LastLineSplitter::kOutputSize] = {};
  LastLineSplitter splitter;
  splitter.Split(m_Entries[entry].value, city, state, zip);
  textkit::TrimSpaces(city);
  textkit::TrimSpaces(state);
  textkit::TrimSpaces(zip);
  return *city && *state && *zip;
}

// A missing table and a refused value end the same way: a message naming the column and record is
// set, and false is returned.
bool ServicesBase::PutJobField(int16_t entry, const char* value) {
  if (m_pJobTable && m_pJobTable->PutField(entry, value)) return true;
  char message[kMessageSize] = {};
  snprintf(message, sizeof(message), "The job table refused the value of %s in record %d.",
           ServiceFieldNames::GetCaption(int32_t(m_Entries[entry].serviceFieldId)), m_nAppendedRecords);
  SetMessage(message);
  return false;
}

// Writes one column. Input flag 0 means the value is made here, and flag 1 means it is read from
// the list. True can also mean that another column's step takes care of the value.
bool ServicesBase::FillJobField(int32_t recordIndex, int16_t entry) {
  if (entry < 0 || entry >= m_nEntryCount) return false;
  JobFieldEntry& e = m_Entries[entry];
  int32_t id = int32_t(e.serviceFieldId);
  bool ok = true;
  if (e.inputFlag == 0) {
    char value[kLine] = {};
    switch (id) {
      case kSuite:
        return true;
      case kCity: case kState: case kZip:
        // The value was left here by SplitLastLineEntry when the combined line of this same record
        // was filled.
        lstrcpynA(value, e.value, sizeof(value));
        break;
      case kFullName:
        if (m_nNameMode == 2) BuildFullName(value, sizeof(value));
        break;
      case kSerialNumber:
        // Pads with leading zeros and no decimals: serial number 42 becomes "0000000042" for a
        // change-of-address job and "00042" for others.
        snprintf(value, sizeof(value), IsChangeOfAddressJob(m_nServiceId) ? "%010.0f" : "%05.0f", m_JobRecord.JOB_SN);
        break;
      case kMatchCode:
        if (m_pMatchKeyMaker) lstrcpynA(value, m_pMatchKeyMaker->MakeKey(m_nServiceId), sizeof(value));
        break;
      case kOrgRecNo:
        // The index counts from 0 and the stored number from 1, so index 0 is written as "1".
        snprintf(value, sizeof(value), "%li", long(recordIndex) + 1);
        break;
      default: {
        int32_t width = m_pList ? m_pList->GetListFieldMaxLength(id) : 0;
        // Keeps the blanks inside the buffer with room for the terminator: a width of 300 becomes
        // 259 and a negative one becomes 0.
        width = width < 0 ? 0 : (width > int32_t(kLine) - 1 ? int32_t(kLine) - 1 : width);
        memset(value, ' ', size_t(width));
        break;
      }
    }
    return entry == m_nSuiteEntry ? true : PutJobField(entry, value);
  }

  GetTrimmedFieldValue(entry);
  switch (id) {
    case kAddress:
      if (SendsAddressAsRead(m_nServiceId)) return PutJobField(entry, e.value);
      ExportStreetAddress(entry, ok);
      return ok;
    case kSuite:
      // For the other services the suite has been written by ExportStreetAddress, so writing the
      // raw value here would overwrite it.
      return SendsAddressAsRead(m_nServiceId) ? PutJobField(entry, e.value) : true;
    case kCityStateZip:
      // The combined line itself is not written; its parts go out when the next three entries are
      // filled.
      SplitLastLineEntry(entry);
      return true;
    case kPhone:
      StripPhoneEntry(entry, ok);
      return ok;
    default:
      return PutJobField(entry, e.value);
  }
}

void ServicesBase::SplitLastLineEntry(int16_t entry) {
  char city[LastLineSplitter::kOutputSize] = {}, state[LastLineSplitter::kOutputSize] = {},
       zip[LastLineSplitter::kOutputSize] = {};
  LastLineSplitter splitter;
  splitter.Split(m_Entries[entry].value, city, state, zip);
  char* parts[] = {city, state, zip};
  for (int k = 0; k < 3; ++k) {
    textkit::TrimSpaces(parts[k]);
    // The test stops the split from writing past the used entries when the line stands near the
    // end of the table.
    if (entry + 1 + k < m_nEntryCount)
      lstrcpynA(m_Entries[entry + 1 + k].value, parts[k], sizeof(m_Entries[0].value));
  }
}

// Joins the parts with single blanks and leaves out empty ones: "Ann", "Lee" and "Jr" give "Ann
// Lee Jr", and without a first name "Lee Jr". A result longer than the buffer is cut.
void ServicesBase::BuildFullName(char* output, size_t size) {
  char first[kLine] = {}, last[kLine] = {}, suffix[kLine] = {};
  if (m_pList) {
    m_pList->GetMappedFieldFixed(kFirstName, first, kLine - 1);
    m_pList->GetMappedFieldFixed(kLastName, last, kLine - 1);
    if (m_pList->IsFieldMapped(kNameSuffix)) m_pList->GetMappedFieldFixed(kNameSuffix, suffix, kLine - 1);
  }
  textkit::TrimSpaces(first);
  textkit::TrimSpaces(last);
  textkit::TrimSpaces(suffix);
  std::string name = first;
  if (*first) name += " ";
  name += last;
  if (*suffix) name += std::string(" ") + suffix;
  lstrcpynA(output, name.c_str(), int(size));
}

void ServicesBase::StripPhoneEntry(int16_t entry, bool& ok) {
  char stripped[kLine] = {}, digits[kLine] = {};
  UtilityObject::StripPunctuation(m_Entries[entry].value, stripped);
  UtilityObject::RemoveBlanks(stripped, digits);
  ok = PutJobField(entry, digits);
}

void ServicesBase::ReadListSuite(char* suite, size_t size) {
  suite[0] = '\0';
  if (!m_pList || !m_pList->IsFieldMapped(kSuite)) return;
  char value[kLine] = {};
  m_pList->GetMappedFieldFixed(kSuite, value, kLine - 1);
  textkit::TrimSpaces(value);
  lstrcpynA(suite, value, int(size));
}

// Adds the mailbox text to the suite, which is both input and output. A mapped mailbox field takes
// precedence over the mailbox found in the address line.
void ServicesBase::BuildSuiteText(char* suite, size_t size, const char* mailboxName, const char* mailboxNumber) {
  std::string mailbox;
  if (m_pList && m_pList->IsFieldMapped(kPmb)) {
    char value[kLine] = {};
    m_pList->GetMappedFieldFixed(kPmb, value, kLine - 1);
    textkit::TrimSpaces(value);
    mailbox = value;
  } else if (*mailboxName || *mailboxNumber) {
    mailbox = std::string(mailboxName) + " " + mailboxNumber;
  }
  std::string text = suite;
  // If both texts are mailboxes, the suite's prefix is changed so that one PMB remains: "PMB 12"
  // with "PMB 7" becomes "APT 12 PMB 7".
  if (IsPmbText(text.c_str()) && IsPmbText(mailbox.c_str())) text.replace(0, 3, "APT");
  if (IsPmbText(text.c_str()))
    text = NormalizePmbText(text.c_str());
  else if (!mailbox.empty() && mailbox.find_first_not_of(' ') != std::string::npos)
    mailbox = NormalizePmbText(mailbox.c_str());
  if (!text.empty()) text += " ";
  text += mailbox;
  lstrcpynA(suite, text.c_str(), int(size));
  textkit::TrimSpaces(suite);
}

void ServicesBase::ExportStreetAddress(int16_t entry, bool& ok) {
  char line[kLine] = {};
  if (m_pList) m_pList->GetMappedFieldFixed(kAddress, line, kLine - 1);
  textkit::TrimSpaces(line);
  // A line that does not start with a digit, such as "PO BOX 12", is written as read and no suite
  // is split off.
  if (!(line[0] >= '0' && line[0] <= '9')) {
    ok = PutJobField(entry, line);
    return;
  }
  char suiteName[kLine] = {}, suiteNumber[kLine] = {}, mailboxName[kLine] = {}, mailboxNumber[kLine] = {};
  // The four buffers start out empty, so without a key maker the line stays whole and the suite
  // comes from the list.
  if (m_pMatchKeyMaker) m_pMatchKeyMaker->NormalizeAddress(line, suiteName, suiteNumber, mailboxName, mailboxNumber);
  char suite[kLine] = {};
  if (*suiteName) {
    // A suite name without a number is not used; the list's own suite field is read instead.
    if (*suiteNumber)
      lstrcpynA(suite, (std::string(suiteName) + " " + suiteNumber).c_str(), sizeof(suite));
    else
      ReadListSuite(suite, sizeof(suite));
  } else {
    ReadListSuite(suite, sizeof(suite));
  }
  BuildSuiteText(suite, sizeof(suite), mailboxName, mailboxNumber);
  if (m_nSuiteEntry < 0 && *suite) {
    // Without a Suite column the suite text goes back onto the address line.
    std::string joined = std::string(line) + " " + suite;
    lstrcpynA(line, joined.c_str(), sizeof(line));
  }
  ok = PutJobField(entry, line);
  // The suite is written after the address has been accepted, so a failed address stops here and
  // its message is kept.
  if (ok && m_nSuiteEntry >= 0) ok = PutJobField(m_nSuiteEntry, suite);
}

// Returns false when the user should be asked, which happens if an address is mapped without a
// suite and is shorter than 38: a length of 37 asks, 38 does not. On true the message is left
// untouched.
bool ServicesBase::CheckAddressFieldLength(char* message, size_t size) {
  if (!m_pList || !m_pList->IsFieldMapped(kAddress) || m_pList->IsFieldMapped(kSuite) ||
      m_pList->GetMappedFieldLength(kAddress) >= 38)
    return true;
  lstrcpynA(message,
            "The address field you have formatted may not be long enough to accomodate a full "
            "address.  We advise you to either format a separate suite field or to "
            "increase the size of your address field.  Any addresses exceeding your "
            "current address field length will not be updated.  Do you want to continue?",
            int(size));
  return false;
}
