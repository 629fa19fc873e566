#include "UpdateFieldWriter.h"

#include <cstring>
#include <string>

#include "FileObject.h"
#include "ServiceFieldNames.h"
#include "ServicesStore.h"
#include "TextKit.h"
#include "UtilityObject.h"

namespace {
constexpr int32_t kPmbId = 4;
constexpr int32_t kPhoneErrorId = 45;
constexpr size_t kValueSize = 260;
}  // namespace

UpdateFieldWriter::UpdateFieldWriter(FileObject* target, FileObject* source)
    : m_pParse(CreateParseObject()), m_pTarget(target), m_pSource(source) {
  Init();
}

UpdateFieldWriter::~UpdateFieldWriter() {
  if (m_pParse) m_pParse->Release();
}

void UpdateFieldWriter::Init() {
  ServicesStore store(m_pTarget);
  store.LoadUpdateOptions();
  m_UpdateOptions = store.GetUpdateOptions();
}

int16_t UpdateFieldWriter::ColumnIn(FileObject* file, int32_t id) {
  if (!file) return -1;
  const char* name = ServiceFieldNames::GetFieldName(id);
  return *name ? file->FindField(name) : int16_t(-1);
}

bool UpdateFieldWriter::ReadValue(FileObject* file, int16_t column, char* buffer) {
  buffer[0] = '\0';
  if (!file || column < 0) return false;
  // A field wider than the caller's 260 bytes is read whole, then cut.
  std::string value(std::max<int32_t>(file->GetFieldLength(column), 0) + kValueSize, '\0');
  if (!file->GetField(column, &value[0])) return false;
  lstrcpynA(buffer, value.c_str(), kValueSize);
  textkit::TrimSpaces(buffer);
  return true;
}

int16_t UpdateFieldWriter::ColumnOf(int32_t id) { return ColumnIn(m_pSource, id); }

bool UpdateFieldWriter::ReadField(int32_t id, char* buffer) {
  int16_t column = ColumnOf(id);
  if (column < 0 && id == kPmbId) m_bPrivateMailbox = false;
  if (!ReadValue(m_pSource, column, buffer)) return false;
  if (!*buffer && id == kPhoneErrorId) strcpy(buffer, " ");
  return *buffer != '\0';
}

bool UpdateFieldWriter::SplitPhone(PhoneParts& parts) {
  char work[sizeof(parts.text)] = {};
  lstrcpynA(work, parts.text, sizeof(work));
  textkit::TrimSpaces(work);
  char stripped[sizeof(work)] = {};
  UtilityObject::StripPunctuation(work, stripped);
  char digits[sizeof(work)] = {};
  UtilityObject::RemoveBlanks(stripped, digits);

  bool leading = digits[0] == '1' || digits[0] == '0';
  size_t count = 0;
  while (digits[count] >= '0' && digits[count] <= '9') ++count;
  if ((leading && count < 11) || count < 7) return false;

  parts.areaCode[0] = parts.prefix[0] = parts.lineNumber[0] = parts.extension[0] = '\0';
  const char* at = digits;
  if (count >= 10) {
    if (leading) ++at;
    lstrcpynA(parts.areaCode, at, 4);
    at += 3;
  }
  lstrcpynA(parts.prefix, at, 4);
  lstrcpynA(parts.lineNumber, at + 3, 5);
  lstrcpynA(parts.extension, at + 7, sizeof(parts.extension));
  return true;
}
