// The writer's field writes: the cased write, single fields and the groups of result fields
// that the update processes copy, and the return-code classes.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FileObject.h"
#include "ServiceFieldIds.h"
#include "TextKit.h"
#include "UpdateFieldWriter.h"
#include "UtilityObject.h"
#include "stringapi.h"

namespace {

// Size of the buffers that ReadField fills here, and the spare room UppercaseNames adds to a
// field's width.
constexpr size_t kValueSize = 260;
constexpr int16_t kUpperCase = 2;


}  // namespace

using namespace servicefield;

bool UpdateFieldWriter::StoreValue(int32_t id, const char* text) {
  return m_pTarget && m_pTarget->PutMappedField(id, text);
}

// Whether the list field of the id is wide enough for the text.
bool UpdateFieldWriter::Holds(int32_t id, const char* text) const {
  return m_pTarget && m_pTarget->GetMappedFieldLength(id) >= int32_t(strlen(text));
}

// Works on a copy because trimming and upper-casing change the text in place. Text that is null or
// only spaces returns false before StoreValue, so the field keeps what it had.
bool UpdateFieldWriter::ApplyCase(int32_t id, const char* text) {
  std::string work(text ? text : "");
  work.push_back('\0');
  textkit::TrimSpaces(&work[0]);
  if (!work[0]) return false;
  // Any stored casing other than upper case keeps the text as returned.
  if (m_UpdateOptions.CASING == kUpperCase) UtilityObject::ToUpper(&work[0]);
  return StoreValue(id, work.c_str());
}

// True means the field is mapped and the text fitted or was cut; the results of the writes
// themselves are not passed on, so a blank text also gives true.
bool UpdateFieldWriter::WriteField(int32_t id, const char* text) {
  if (!m_pTarget || !m_pTarget->IsFieldMapped(id)) return false;
  int32_t width = m_pTarget->GetMappedFieldLength(id);
  if (width >= int32_t(strlen(text))) {
    if (id == kPhone || id == kPhone2)
      WritePhone(id, text);
    else
      ApplyCase(id, text);
    return true;
  }
  // Only the delivery point may be shortened: with width 2, "123" is stored as "12", without
  // trimming or casing. In other fields a text that is too long is not written.
  if (id != kDeliveryPoint) return false;
  std::string cut(text, size_t(std::max(width, 0)));
  StoreValue(id, cut.c_str());
  return true;
}

bool UpdateFieldWriter::CopyField(int32_t id) {
  m_cPhoneStatus = 0;
  char value[kValueSize];
  return ReadField(id, value) && WriteField(id, value);
}

// The output gets the value as read, before trimming and casing. True means the value was read,
// not that it was stored.
bool UpdateFieldWriter::WriteFieldCased(int32_t id, char* output, size_t size) {
  char value[kValueSize];
  if (!ReadField(id, value)) return false;
  if (size > 0) lstrcpynA(output, value, int(std::min(size, kValueSize)));
  ApplyCase(id, value);
  return true;
}

void UpdateFieldWriter::CopyCarrierFields() {
  CopyField(kLacs);
  char moveType[kValueSize];
  char addressError[kValueSize];
  bool noMoveType = !ReadField(kMoveType, moveType);
  // The address error is copied when no move type can be read, or when it starts with 'X' and an
  // error is there to read. Otherwise a single space clears the field, through StoreValue because
  // ApplyCase would drop a blank.
  if (noMoveType || (moveType[0] == 'X' && ReadField(kAddressError, addressError)))
    CopyField(kAddressError);
  else
    StoreValue(kAddressError, " ");
  CopyField(kDeliveryPoint);
  CopyField(kCarrierRoute);
}

void UpdateFieldWriter::CopyDeliveryFields() {
  for (int32_t id : {kDeliveryDrop, kDeliveryType, kDsfType, kSeasonal}) CopyField(id);
}

// The score is returned even when the list has no field for it; an unreadable or non-numeric score
// gives 0.
int32_t UpdateFieldWriter::CopyMailScore() {
  char value[kValueSize];
  if (!ReadField(kMailScore, value)) return 0;
  CopyField(kMailScore);
  return atoi(value);
}

bool UpdateFieldWriter::UppercaseNames() {
  if (m_UpdateOptions.CASING != kUpperCase || !m_pTarget) return true;
  for (int32_t id : {kCompany, kFullName, kFirstName, kLastName, kNameSuffix}) {
    if (!m_pTarget->IsFieldMapped(id)) continue;
    std::string value(size_t(std::max(m_pTarget->GetMappedFieldLength(id), 0)) + kValueSize, '\0');
    if (!m_pTarget->GetMappedField(id, &value[0])) continue;
    // The blank test trims a second copy, so leading spaces in the stored name survive the
    // upper-casing.
    std::string trimmed(value.c_str());
    trimmed.push_back('\0');
    textkit::TrimLeft(&trimmed[0]);
    if (!trimmed[0]) continue;
    UtilityObject::ToUpper(&value[0]);
    StoreValue(id, value.c_str());
  }
  return true;
}

// Only capitals count: 'C' gives 1, 'K' and 'X' give 2, while 'S', 'c', an empty code and null
// give 0.
void UpdateFieldWriter::ClassifyReturnCode(const char* code, int16_t& codeClass) {
  char first = code ? code[0] : '\0';
  if (first >= 'A' && first <= 'H')
    codeClass = 1;
  else if ((first >= 'I' && first <= 'Q') || first == 'X')
    codeClass = 2;
  else
    codeClass = 0;
}
