/*
 * Decides whether a list has the field mappings a service needs and builds the text that names the
 * gaps or conflicts. The constructor folds the mappings into three modes, two of which steer the
 * name and last-line tests. A public check runs small private tests in turn, and these write to
 * one shared message buffer. Two flags tell the caller that a test has replaced the gathered lines
 * with a finished text. m_bNameOk is never set back to 1, so an object serves a single check.
 */
#include "FieldFormatCheck.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "FileObject.h"
#include "ServiceFieldIds.h"
#include "ServiceFieldNames.h"
#include "ServicesStore.h"

using namespace servicefield;

namespace {
constexpr int32_t kZipWithPlus4 = 9;

const char kBegin[] = "The following field(s):\n\n";
const char kUnformatted[] = "\nis/are unformatted\n";
const char kShouldNot[] = "\nshould NOT be formatted.  Please uncheck before proceed. \n";

// The three separate last-line fields with the labels the checks list them by.
struct LastLinePart {
  int32_t id;
  const char* label;
};
const LastLinePart kLastLineParts[] = {{kCity, "City"}, {kState, "State"}, {kZip, "ZIP Code"}};

bool OneOf(int16_t value, std::initializer_list<int16_t> values) {
  for (int16_t v : values)
    if (v == value) return true;
  return false;
}

// Copies text after the characters already in buffer (of `size`), stopping at the last whole
// line that fits; false when it did not fit whole, so the caller appends nothing more.
bool AppendBounded(char* buffer, size_t size, const char* text) {
  const size_t used = std::strlen(buffer), adding = std::strlen(text);
  if (used + adding < size) {
    std::memcpy(buffer + used, text, adding + 1);
    return true;
  }
  // Example: with 490 of 500 bytes used, 9 characters are free. The line "-  ZIP Code" has 12 with
  // its newline, so no newline is found within the 9, cut stays 0 and nothing is copied.
  size_t room = size - 1 - used, cut = 0;
  for (size_t i = 0; i < room && i < adding; ++i)
    if (text[i] == '\n') cut = i + 1;
  std::memcpy(buffer + used, text, cut);
  buffer[used + cut] = '\0';
  return false;
}
}  // namespace

// With a null list every mode stays 0. The combined City/St/ZIP field and Full Name are tested
// first and win; separate fields mapped beside them are caught later as conflicts by
// CityStateZipCheck and NameCheck.
FieldFormatCheck::FieldFormatCheck(FileObject* list) : m_pList(list) {
  if (IsMapped(kCityStateZip))
    m_nCityStateZipMode = 1;
  else if (IsMapped(kCity) || IsMapped(kState) || IsMapped(kZip))
    m_nCityStateZipMode = 3;
  if (IsMapped(kFullName))
    m_nNameMode = 1;
  else if (IsMapped(kFirstName) && IsMapped(kLastName))
    m_nNameMode = 2;
  else if (IsMapped(kFirstName) || IsMapped(kLastName))
    m_nNameMode = 3;
  if (IsMapped(kZip)) m_nZipMode = IsMapped(kPlus4) ? 2 : 1;
}

bool FieldFormatCheck::IsMapped(int32_t id) const { return m_pList && m_pList->IsFieldMapped(id); }

// Also stores the service id that some output checks branch on. Without this call it stays 0,
// which asks for the largest set of fields.
void FieldFormatCheck::LoadUpdateOptions(int16_t serviceId) {
  ServicesStore store(m_pList);
  store.LoadUpdateOptions();
  m_UpdateOptions = store.GetUpdateOptions();
  m_nServiceId = serviceId;
}

// Clears the full mark too, so that appending works again after a cut. The text must not point
// into m_szMessage, which is emptied first; callers that restore a text pass a copy.
void FieldFormatCheck::SetText(const char* text) {
  m_szMessage[0] = '\0';
  m_bMessageFull = 0;
  Append(text);
}

void FieldFormatCheck::Append(const char* text) {
  if (!m_bMessageFull && !AppendBounded(m_szMessage, sizeof m_szMessage, text)) m_bMessageFull = 1;
}

void FieldFormatCheck::AppendLine(const char* caption) {
  Append((std::string("-  ") + caption + "\n").c_str());
}

bool FieldFormatCheck::FieldTest(int32_t id, bool quiet) {
  if (IsMapped(id)) return true;
  if (!quiet) AppendLine(ServiceFieldNames::GetCaption(id));
  return false;
}

bool FieldFormatCheck::FieldsTest(const int32_t* ids, size_t count) {
  bool all = true;
  // The test stands left of && on purpose: with all on the left, the fields after the first
  // missing one would be neither tested nor listed. The checks below keep the same order.
  for (size_t i = 0; i < count; ++i) all = FieldTest(ids[i]) && all;
  return all;
}

// Always true, so that a caller can drop the gathered lines and report success in one return
// statement.
bool FieldFormatCheck::Begin() {
  SetText(kBegin);
  return true;
}

// A failure replaces the whole message and clears m_bNameOk, on which callers stop. Company stands
// in only for a wholly unmapped name: with First Name alone mapped the answer is false even if
// Company is mapped.
bool FieldFormatCheck::NameCheck(bool companyMapped) {
  switch (m_nNameMode) {
    case 0:
      if (companyMapped) return true;
      SetText("The following field(s):\n\n-  Full Name\n\nor\n\n-  First Name and Last Name          \n\n"
              "have to be formatted.");
      m_bNameOk = 0;
      return false;
    case 1: {
      // The heading below overwrites the message before a conflict is known, so the old text is
      // kept and put back when there is none.
      const std::string saved = m_szMessage;
      SetText("Full Name field is defined.  The following field(s)\n\n");
      bool result = true;
      for (int32_t id : {kFirstName, kLastName})
        if (IsMapped(id)) {
          AppendLine(ServiceFieldNames::GetCaption(id));
          m_bNameOk = 0;
          result = false;
        }
      if (m_bNameOk)
        SetText(saved.c_str());
      else
        Append(kShouldNot);
      return result;
    }
    case 3:
      SetText(IsMapped(kFirstName) ? "The following field(s):\n\n-  Last Name          \n\nhave to be formatted."
                                   : "The following field(s):\n\n-  First Name          \n\nhave to be formatted.");
      m_bNameOk = 0;
      return false;
    default: return true;
  }
}

// Appends the missing last-line fields, or replaces the message when the combined field and
// separate ones are both mapped. Only that conflict clears m_bNoConflict; missing fields leave it
// at 1.
bool FieldFormatCheck::CityStateZipCheck(bool nameContext) {
  m_bNoConflict = 1;
  switch (m_nCityStateZipMode) {
    case 0:
      AppendLine(ServiceFieldNames::GetCaption(kCityStateZip));
      Append("   OR\n");
      for (const LastLinePart& part : kLastLineParts) AppendLine(part.label);
      return false;
    case 1: {
      const std::string saved = m_szMessage;
      SetText("City/St/ZIP field is defined.  The following field(s)\n\n");
      bool result = true;
      for (const LastLinePart& part : kLastLineParts)
        if (IsMapped(part.id)) {
          AppendLine(part.label);
          m_bNoConflict = 0;
          result = false;
        }
      if (m_bNoConflict) {
        SetText(saved.c_str());
      } else if (nameContext && m_nNameMode == 3) {
        SetText(saved.c_str());
        Append(kUnformatted);
      } else {
        Append(kShouldNot);
      }
      return result;
    }
    // Mode 3: with City and State mapped but not ZIP Code, the one line "-  ZIP Code" is added and
    // the answer is false.
    default: {
      bool all = true;
      for (const LastLinePart& part : kLastLineParts)
        if (!IsMapped(part.id)) {
          AppendLine(part.label);
          all = false;
        }
      return all;
    }
  }
}

bool FieldFormatCheck::AddressBlock(bool nameContext) {
  const bool address = FieldTest(kAddress);
  const bool lastLine = CityStateZipCheck(nameContext);
  // A conflict text already has its own ending. Otherwise the phrase is added even when nothing is
  // missing, so the message has meaning only beside a false result.
  if (m_bNoConflict) Append(kUnformatted);
  return address && lastLine;
}

bool FieldFormatCheck::CompanyOrName() {
  Begin();
  const bool company = FieldTest(kCompany);
  // With Full Name mapped and Company not, FieldTest has just added a Company line that does not
  // matter; Begin drops it.
  if (NameCheck(company)) return Begin();
  switch (m_nNameMode) {
    case 1:
    case 2:
      if (m_bNameOk) return Begin();
      return false;
    case 3: return false;
    default: return company;
  }
}

bool FieldFormatCheck::MoveOutputs() {
  static const int32_t kIds[] = {kReturnCode, kMoveType, kMoveDate};
  return FieldsTest(kIds, sizeof kIds / sizeof kIds[0]);
}

bool FieldFormatCheck::AddressCorrectionOutputs() {
  // A ZIP Code field at least 9 long makes up for an unmapped Plus4; an unmapped one counts as
  // length 0.
  const int32_t zipLength = IsMapped(kZip) && m_pList ? m_pList->GetMappedFieldLength(kZip) : 0;
  bool all = FieldTest(kPlus4) || zipLength >= kZipWithPlus4;
  static const int32_t kIds[] = {kAddressError, kDeliveryPoint, kCarrierRoute, kLacs, kMailScore};
  all = FieldsTest(kIds, sizeof kIds / sizeof kIds[0]) && all;
  // Service 15 needs kMailbox and kUrbanization but not kResultCode; service 4 needs all three.
  if (OneOf(m_nServiceId, {0, 4, 15, 22, 23})) {
    all = FieldTest(kMailbox) && all;
    all = FieldTest(kUrbanization) && all;
  }
  if (OneOf(m_nServiceId, {0, 4, 22, 23})) all = FieldTest(kResultCode) && all;
  return all;
}

bool FieldFormatCheck::DeliveryOutputs() {
  static const int32_t kIds[] = {kDeliveryDrop, kDeliveryType, kDsfType, kSeasonal};
  return FieldsTest(kIds, sizeof kIds / sizeof kIds[0]);
}

bool FieldFormatCheck::WalkSequenceOutput() {
  ServicesStore store(m_pList);
  store.LoadJobRecord();
  if (!store.GetJobRecord().WALKSEQ) return true;
  return FieldTest(kWalkSequence);
}

bool FieldFormatCheck::CheckNcoaInput() {
  const bool name = CompanyOrName();
  // Stops here because address lines would otherwise be appended to the finished name text.
  if (!name && !m_bNameOk) return false;
  return AddressBlock(true) && name;
}

bool FieldFormatCheck::CheckNameAndAddressInput() {
  Begin();
  const bool name = NameCheck(false);
  if (!m_bNameOk) return false;
  return AddressBlock(true) && name;
}

bool FieldFormatCheck::CheckBusPhoneAppendInput() {
  Begin();
  const bool company = FieldTest(kCompany);
  return AddressBlock(false) && company;
}

bool FieldFormatCheck::CheckAddressInput() {
  Begin();
  return AddressBlock(false);
}

// With the COMPANY select, company name and address are what the service returns, so Phone is the
// one input required; otherwise it is the address. The select comes from the job record after the
// order, from the service selection before it.
bool FieldFormatCheck::CheckBusSicInput(bool afterOrder) {
  ServicesStore store(m_pList);
  uint8_t byPhone = 0;
  if (afterOrder) {
    store.LoadJobRecord();
    byPhone = store.GetJobRecord().BUSSIC_OPT.COMPANY;
  } else {
    store.LoadServiceSelection();
    ServiceSelection selection{};
    byPhone = store.NormalizeServiceSelection(selection).BUSSIC_OPT.COMPANY;
  }
  if (byPhone) {
    if (IsMapped(kPhone)) return true;
    SetText("Phone field is unformatted\t\n");
    return false;
  }
  SetText("The following field(s):\t\n\n");
  return AddressBlock(false);
}

bool FieldFormatCheck::CheckAddrAppInput() {
  Begin();
  if (FieldTest(kPhone)) return true;
  Append("\nis unformatted\n");
  return false;
}

bool FieldFormatCheck::CheckPhoneCheckInput() {
  Begin();
  const bool phone = FieldTest(kPhone);
  return CityStateZipCheck(false) && phone;
}

bool FieldFormatCheck::CheckCassOutputFields() {
  Begin();
  static const int32_t kIds[] = {kAddressError, kAddressType, kCarrierRoute, kDeliveryPoint, kLacs, kPlus4, kUrbanization, kMailbox};
  return FieldsTest(kIds, sizeof kIds / sizeof kIds[0]);
}

bool FieldFormatCheck::CheckBusSicOutputFields() {
  Begin();
  ServicesStore store(m_pList);
  store.LoadJobRecord();
  const BusinessSelections& chosen = store.GetJobRecord().BUSSIC_OPT;
  if (chosen.COMPANY) {
    static const int32_t kIds[] = {kCompany, kAddress, kCity, kState, kZip};
    const bool all = FieldsTest(kIds, sizeof kIds / sizeof kIds[0]);
    Append("is/are unformatted\n\n");
    return all;
  }
  struct SelectionFields {
    uint8_t BusinessSelections::*flag;
    std::initializer_list<int32_t> ids;
  };
  // Each select with the field ids it fills. With SIC and CONTACT_NAME_TITLE set, ids 36, 37, 93,
  // 94 and 95 are tested, then kMatchLevel, which does not depend on these selects.
  const SelectionFields kSelections[] = {
      {&BusinessSelections::SIC, {36, 37}},           {&BusinessSelections::FAX, {kPhone2}},
      {&BusinessSelections::SALEVOL_ACTUAL, {38}},    {&BusinessSelections::SALEVOL_RANGE, {39}},
      {&BusinessSelections::CONTACT_NAME_TITLE, {93, 94, 95}}, {&BusinessSelections::STATUS_HD_BRCH, {100}},
      {&BusinessSelections::EMP_SIZERANGE, {97}},     {&BusinessSelections::EMP_ACTUAL, {96}},
      {&BusinessSelections::NAICS, {101, 102}},
  };
  bool all = true;
  for (const SelectionFields& selection : kSelections)
    if (chosen.*(selection.flag))
      for (int32_t id : selection.ids) all = FieldTest(id) && all;
  return FieldTest(kMatchLevel) && all;
}

// Does not call Begin, so its lines can follow those that CheckNcoaPhoneOutputFields has put under
// the heading.
bool FieldFormatCheck::CheckNcoaOutputFields() {
  const bool move = MoveOutputs();
  return AddressCorrectionOutputs() && move;
}

bool FieldFormatCheck::CheckNcoaDsfOutputFields() {
  bool all = MoveOutputs();
  if (m_nServiceId != 2) {
    all = AddressCorrectionOutputs() && all;
    all = DeliveryOutputs() && all;
  }
  return all;
}

bool FieldFormatCheck::CheckNcoaPhoneOutputFields() {
  Begin();
  const bool phone = FieldTest(kPhone);
  const bool doNotCall = FieldTest(kDoNotCall);
  return CheckNcoaOutputFields() && phone && doNotCall;
}

bool FieldFormatCheck::CheckNcoaDsfWalkSeqOutputFields() {
  const bool dsf = CheckNcoaDsfOutputFields();
  return WalkSequenceOutput() && dsf;
}

bool FieldFormatCheck::CheckDsfOutputFields() {
  bool all = DeliveryOutputs();
  all = AddressCorrectionOutputs() && all;
  return WalkSequenceOutput() && all;
}

bool FieldFormatCheck::CheckPhoneAppendOutputFields(bool withDoNotCall) {
  Begin();
  const bool phone = FieldTest(kPhone);
  return (!withDoNotCall || FieldTest(kDoNotCall)) && phone;
}

bool FieldFormatCheck::CheckFaxOutputField() {
  Begin();
  return FieldTest(kPhone2);
}

bool FieldFormatCheck::CheckPhoneFaxOutputFields() {
  Begin();
  const bool phone = FieldTest(kPhone);
  return FieldTest(kPhone2) && phone;
}

bool FieldFormatCheck::CheckAddrAppOutputFields() {
  Begin();
  const bool name = FieldTest(kFullName);
  return AddressBlock(false) && name;
}

bool FieldFormatCheck::CheckConsEnOutputFields() {
  Begin();
  bool all = true;
  // The two ranges make 20 fields; ids 74 to 80 are not tested. Lines that no longer fit the
  // message still count in the result, since FieldTest answers from the mapping alone.
  for (int32_t id = 63; id <= 73; ++id) all = FieldTest(id) && all;
  for (int32_t id = 81; id <= 89; ++id) all = FieldTest(id) && all;
  return all;
}

bool FieldFormatCheck::CheckDupCheckOutputFields() {
  Begin();
  static const int32_t kIds[] = {kDupGroup, kDupError};
  return FieldsTest(kIds, sizeof kIds / sizeof kIds[0]);
}

bool FieldFormatCheck::CheckPhoneCheckOutputFields() {
  Begin();
  return FieldTest(kPhoneError);
}

bool FieldFormatCheck::CheckCityStateZipConflict() {
  if (!IsMapped(kCityStateZip)) return false;
  // The lines are gathered apart from the message, which therefore stays untouched when there is
  // no conflict.
  std::string lines;
  for (const LastLinePart& part : kLastLineParts)
    if (IsMapped(part.id)) lines += std::string("-  ") + part.label + "\n";
  if (lines.empty()) return false;
  SetText("Both City/St/ZIP and the following fields are formatted:\n");
  Append(lines.c_str());
  Append("\n\nOnly City/St/ZIP Field will be updated.");
  return true;
}

// Only sizes above 0 get a row: Address 40 and Zip 9 give "Address  (40)" and "ZIP Code  (9)". The
// buffer is emptied first because AppendBounded measures the text already in it.
void FormatFieldSizeMessage(char* buffer, size_t size, int32_t recordCount, FieldSizeShortfall shortfall) {
  if (!buffer || size == 0) return;
  buffer[0] = '\0';
  char line[160];
  std::snprintf(line, sizeof line, "Due to field size problem, %li record(s) can not be updated.\n",
                static_cast<long>(recordCount));
  if (!AppendBounded(buffer, size, line) ||
      !AppendBounded(buffer, size, "To solve the problem, increase field(s) to given size.  \n\n"))
    return;
  const struct {
    const char* label;
    int16_t needed;
  } kRows[] = {{"Address", shortfall.Address}, {"Ct/St/ZIP", shortfall.CityStateZip}, {"City", shortfall.City},
               {"State", shortfall.State},     {"ZIP Code", shortfall.Zip},          {"Suite", shortfall.Suite}};
  for (const auto& row : kRows)
    if (row.needed > 0) {
      std::snprintf(line, sizeof line, "\t\t%s  (%-i)\n", row.label, row.needed);
      if (!AppendBounded(buffer, size, line)) return;
    }
}
