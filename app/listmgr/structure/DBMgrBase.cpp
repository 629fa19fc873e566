#include "DBMgrBase.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FieldDescriptorRules.h"
#include "FileObject.h"
#include "QuickFieldSets.h"
#include "listmgr_structure.h"

namespace {

const char kTypeNames[] = "CNFDLM";
const char* const kTypeTexts[] = {"Character", "Numeric", "Float", "Date", "Logical", "Memo"};
constexpr int32_t kDefaultLength = 10;
constexpr int32_t kMaxCharacterLength = 254;
const char kNewFieldPrefix[] = "NEWFLD";

const char kNameCaption[] = "Invalid Field Name";
const char kNameBlank[] = "Field Name can't be blank";
const char kNameInvalid[] =
    "Invalid Character(s) present in Field Name\nField names begin with a letter and may contain A-Z 0-9 and _";
const char kNameExists[] = "A Field with this name already exists";
const char kLengthCaption[] = "Field Length";
const char kInsertCaption[] = "Field Insert";

bool IsSizedByUser(int32_t type) { return type == 'C' || type == 'N' || type == 'F'; }
bool IsNumeric(int32_t type) { return type == 'N' || type == 'F'; }

int32_t FixedLength(int32_t type) {
  switch (type) {
    case 'D': return 8;
    case 'L': return 1;
    case 'M': return 10;
    default: return 0;
  }
}

bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsNameCharacter(char c) {
  return IsAsciiUpper(c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

DBMgrBase::DBMgrBase(UINT templateId, CWnd* parent)
    : GlbDlg(templateId, parent), m_Edit(MakeEmptyFieldDef()), m_Stored(MakeEmptyFieldDef()) {}

DBMgrBase::~DBMgrBase() = default;

BOOL DBMgrBase::OnInitDialog() {
  GlbDlg::OnInitDialog();
  for (const char* text : kTypeTexts) SendDlgItemMessage(IDC_FIELD_TYPE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  int32_t setCount = 0;
  const QuickFieldSet* sets = GetQuickFieldSets(setCount);
  for (int32_t i = 0; i < setCount; ++i)
    SendDlgItemMessage(IDC_QUICK_SETS, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sets[i].title));
  SendDlgItemMessage(IDC_FIELD_NAME, EM_LIMITTEXT, kFieldNameLength);
  m_pTable = std::make_unique<FieldTable>(m_pFile);
  m_limits = m_pTable->GetLimits();
  m_newFieldInUse.assign(size_t(m_limits.maxFieldCount) + 1, false);
  ResetBoxes();
  return TRUE;
}

int32_t DBMgrBase::Selected() const {
  const int32_t count = int32_t(SendDlgItemMessage(IDC_FIELD_LIST, LB_GETCOUNT));
  const int32_t selected = int32_t(SendDlgItemMessage(IDC_FIELD_LIST, LB_GETCURSEL));
  return count > 0 && selected >= 0 && selected < count ? selected : -1;
}

int32_t DBMgrBase::ChosenType() const {
  const LRESULT position = SendDlgItemMessage(IDC_FIELD_TYPE, CB_GETCURSEL);
  return position >= 0 && position < 6 ? kTypeNames[position] : 'C';
}

int32_t DBMgrBase::ReadNumber(int id) const {
  char text[32] = {};
  ::GetDlgItemTextA(m_hWnd, id, text, sizeof text);
  return std::atoi(text);
}

void DBMgrBase::Warn(const char* text, const char* caption) {
  // The box takes the focus from the control that just got it; that is no edit of the user's.
  m_bWarning = true;
  ::MessageBoxA(m_hWnd, text, caption, MB_OK | MB_ICONEXCLAMATION);
  m_bWarning = false;
}

int32_t DBMgrBase::ShownLength(const FieldDef& def) {
  switch (def.type) {
    case 'C': return def.lastCharacterLength ? def.lastCharacterLength : def.length;
    case 'N': return def.lastNumericLength ? def.lastNumericLength : def.length;
    case 'F': return def.lastFloatLength ? def.lastFloatLength : def.length;
    default: return FixedLength(def.type);
  }
}

int32_t DBMgrBase::ShownDecimals(const FieldDef& def) {
  if (def.type == 'N') return def.lastNumericLength ? def.lastNumericDecimals : def.decimals;
  if (def.type == 'F') return def.lastFloatLength ? def.lastFloatDecimals : def.decimals;
  return 0;
}

void DBMgrBase::Remember(FieldDef& def) {
  switch (def.type) {
    case 'C': def.lastCharacterLength = int16_t(def.length); break;
    case 'N':
      def.lastNumericLength = int16_t(def.length);
      def.lastNumericDecimals = int16_t(def.decimals);
      break;
    case 'F':
      def.lastFloatLength = int16_t(def.length);
      def.lastFloatDecimals = int16_t(def.decimals);
      break;
    default: break;
  }
}

void DBMgrBase::ShowSizes(int32_t type, int32_t length, int32_t decimals) {
  SetDlgItemInt(IDC_FIELD_LENGTH, UINT(length));
  SetDlgItemInt(IDC_FIELD_DECIMALS, UINT(IsNumeric(type) ? decimals : 0));
  EnableSizeBoxes(type);
}

void DBMgrBase::EnableSizeBoxes(int32_t type) {
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_FIELD_LENGTH), IsSizedByUser(type));
  ::EnableWindow(::GetDlgItem(m_hWnd, IDC_FIELD_DECIMALS), IsNumeric(type));
}

void DBMgrBase::ShowCounters(int32_t recordLength) {
  SetDlgItemInt(IDC_FIELD_COUNT, UINT(SendDlgItemMessage(IDC_FIELD_LIST, LB_GETCOUNT)));
  SetDlgItemInt(IDC_RECORD_LENGTH, UINT(recordLength));
}

void DBMgrBase::ShowField() {
  const int32_t selected = Selected();
  if (selected < 0) return;
  m_Edit = m_pTable->GetCurrent(selected);
  m_Stored = m_Edit;
  ::SetDlgItemTextA(m_hWnd, IDC_FIELD_NAME, m_Edit.name);
  const char* type = std::strchr(kTypeNames, char(m_Edit.type));
  SendDlgItemMessage(IDC_FIELD_TYPE, CB_SETCURSEL, type ? WPARAM(type - kTypeNames) : 0);
  ShowSizes(m_Edit.type, ShownLength(m_Edit), ShownDecimals(m_Edit));
  ShowCounters(m_pTable->GetRecordLength());
}

void DBMgrBase::ApplyEdit() {
  const int32_t selected = Selected();
  if (selected < 0) return;
  FieldDef def = m_Edit;
  char text[64] = {};
  ::GetDlgItemTextA(m_hWnd, IDC_FIELD_NAME, text, sizeof text);
  CutFieldName(text, def.name);
  def.type = ChosenType();
  def.length = ReadNumber(IDC_FIELD_LENGTH);
  def.decimals = IsNumeric(def.type) ? ReadNumber(IDC_FIELD_DECIMALS) : 0;
  if (!IsSizedByUser(def.type)) def.length = FixedLength(def.type);
  Remember(def);
  m_pTable->ReplaceCurrent(selected, def);
  SendDlgItemMessage(IDC_FIELD_LIST, LB_DELETESTRING, WPARAM(selected));
  SendDlgItemMessage(IDC_FIELD_LIST, LB_INSERTSTRING, WPARAM(selected), reinterpret_cast<LPARAM>(def.name));
  SendDlgItemMessage(IDC_FIELD_LIST, LB_SETCURSEL, WPARAM(selected));
  ShowField();
  m_bChanged = true;
}

void DBMgrBase::AddFileField(const FieldDef& def, int32_t fieldNumber) {
  if (!m_pTable->AddExisting(def, fieldNumber)) return;
  const LRESULT row = SendDlgItemMessage(IDC_FIELD_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(def.name));
  SendDlgItemMessage(IDC_FIELD_LIST, LB_SETCURSEL, WPARAM(row));
  ShowField();
}

void DBMgrBase::RefillList() {
  SendDlgItemMessage(IDC_FIELD_LIST, LB_RESETCONTENT);
  for (int32_t i = 0; i < m_pTable->GetCount(); ++i)
    SendDlgItemMessage(IDC_FIELD_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m_pTable->GetCurrent(i).name));
}

void DBMgrBase::ResetBoxes() {
  ::SetDlgItemTextA(m_hWnd, IDC_FIELD_NAME, "");
  SendDlgItemMessage(IDC_FIELD_TYPE, CB_SETCURSEL, 0);
  SetDlgItemInt(IDC_FIELD_LENGTH, kDefaultLength);
  SetDlgItemInt(IDC_FIELD_DECIMALS, 0);
  EnableSizeBoxes('C');
  SetDlgItemInt(IDC_FIELD_COUNT, 0);
  SetDlgItemInt(IDC_RECORD_LENGTH, 0);
}

// --- Name -------------------------------------------------------------------------------------

bool DBMgrBase::NameRule() {
  char text[64] = {};
  ::GetDlgItemTextA(m_hWnd, IDC_FIELD_NAME, text, sizeof text);
  if (std::strcmp(text, m_Edit.name) == 0) return true;
  char name[kFieldNameSize];
  CutFieldName(text, name);
  const char* failure = nullptr;
  if (!name[0]) {
    failure = kNameBlank;
  } else {
    bool valid = IsAsciiUpper(name[0]);
    for (const char* p = name; valid && *p; ++p) valid = IsNameCharacter(*p);
    if (!valid) failure = kNameInvalid;
    else if (m_pTable->GetCount() > 0 && m_pTable->FindName(name, Selected()) >= 0) failure = kNameExists;
  }
  if (failure) {
    ::SetDlgItemTextA(m_hWnd, IDC_FIELD_NAME, m_Edit.name);
    Warn(failure, kNameCaption);
    return false;
  }
  ReleaseNewFieldNumber(m_Edit.name);
  if (Selected() < 0) {
    std::memcpy(m_Edit.name, name, sizeof m_Edit.name);
    return true;
  }
  ::SetDlgItemTextA(m_hWnd, IDC_FIELD_NAME, name);
  ApplyEdit();
  return true;
}

void DBMgrBase::OnNameKillFocus() {
  if (!m_bWarning) NameRule();
}

// --- Length and decimals ----------------------------------------------------------------------

bool DBMgrBase::LengthRule(int32_t type, int32_t length, int32_t decimals) {
  if (length <= 0) {
    std::snprintf(m_szMessage, sizeof m_szMessage, "Field Length cannot be %i", length);
    m_pszCaption = kLengthCaption;
    return false;
  }
  if (decimals < 0) {
    std::snprintf(m_szMessage, sizeof m_szMessage, "Field Decimal places cannot be %i", decimals);
    m_pszCaption = kLengthCaption;
    return false;
  }
  if (type == 'C' && length > kMaxCharacterLength) {
    std::snprintf(m_szMessage, sizeof m_szMessage, "Field Length cannot be greater than %i", kMaxCharacterLength);
    m_pszCaption = "Field Type - Character";
    return false;
  }
  if (IsNumeric(type)) {
    const char* caption = type == 'N' ? "Field Type - Numeric" : "Field Type - Float";
    if (length > m_limits.maxNumericLength)
      std::snprintf(m_szMessage, sizeof m_szMessage, "Field Length cannot be greater than %i", m_limits.maxNumericLength);
    else if (decimals > m_limits.maxDecimals)
      std::snprintf(m_szMessage, sizeof m_szMessage, "Decimal Places cannot be greater than %i", m_limits.maxDecimals);
    else if (decimals > length - 2)
      std::snprintf(m_szMessage, sizeof m_szMessage, "Decimal Places cannot be greater than field length minus 2");
    else
      return true;
    m_pszCaption = caption;
    return false;
  }
  return true;
}

bool DBMgrBase::RecordLengthRule(int32_t length) {
  const int32_t id = m_Stored.listFieldId;
  if (m_pFile && id >= 0 && m_pFile->IsFieldMapped(id)) {
    const int32_t minimum = m_pFile->GetListFieldMinLength(id);
    if (length < minimum) {
      std::snprintf(m_szMessage, sizeof m_szMessage, "%s -- defined field must at least %i characters", m_Stored.name,
                    minimum);
      m_pszCaption = kLengthCaption;
      return false;
    }
  }
  if (m_pTable->GetRecordLength() - m_Stored.length + length > m_limits.maxRecordLength) {
    std::snprintf(m_szMessage, sizeof m_szMessage, "Only A Maximum of %i bytes is allowed.", m_limits.maxRecordLength);
    m_pszCaption = kLengthCaption;
    return false;
  }
  return true;
}

void DBMgrBase::RestoreSizeBoxes() {
  if (Selected() >= 0) {
    ShowSizes(m_Stored.type, ShownLength(m_Stored), ShownDecimals(m_Stored));
    return;
  }
  FieldDef chosen = m_Edit;
  chosen.type = ChosenType();
  chosen.length = chosen.decimals = 0;
  const int32_t length = ShownLength(chosen);
  ShowSizes(chosen.type, length ? length : kDefaultLength, ShownDecimals(chosen));
}

void DBMgrBase::SizeRules() {
  const int32_t type = ChosenType();
  const int32_t length = ReadNumber(IDC_FIELD_LENGTH);
  if (!LengthRule(type, length, ReadNumber(IDC_FIELD_DECIMALS))) {
    RestoreSizeBoxes();
    Warn(m_szMessage, m_pszCaption);
    return;
  }
  if (Selected() < 0) return;
  if (!RecordLengthRule(length)) {
    ShowField();
    Warn(m_szMessage, m_pszCaption);
  }
  ApplyEdit();
}

void DBMgrBase::OnLengthKillFocus() {
  if (!m_bWarning) SizeRules();
}
void DBMgrBase::OnDecimalsKillFocus() {
  if (!m_bWarning) SizeRules();
}

void DBMgrBase::OnLengthSetFocus() { SendDlgItemMessage(IDC_FIELD_LENGTH, EM_SETSEL, 0, -1); }
void DBMgrBase::OnDecimalsSetFocus() { SendDlgItemMessage(IDC_FIELD_DECIMALS, EM_SETSEL, 0, -1); }

// --- Type -------------------------------------------------------------------------------------

void DBMgrBase::OnTypeChange() {
  const int32_t type = ChosenType();
  if (Selected() < 0) {
    FieldDef chosen = m_Edit;
    chosen.type = type;
    chosen.length = chosen.decimals = 0;
    const int32_t length = ShownLength(chosen);
    ShowSizes(type, length ? length : kDefaultLength, ShownDecimals(chosen));
    return;
  }
  int32_t length = m_Stored.length;
  int32_t decimals = 0;
  switch (type) {
    case 'C':
      if (!m_Edit.lastCharacterLength) m_Edit.lastCharacterLength = int16_t(m_Stored.length);
      m_Edit.lastCharacterLength = int16_t(std::min<int32_t>(m_Edit.lastCharacterLength, kMaxCharacterLength));
      length = m_Edit.lastCharacterLength;
      break;
    case 'N':
    case 'F': {
      int32_t remembered = type == 'N' ? m_Edit.lastNumericLength : m_Edit.lastFloatLength;
      if (!remembered) remembered = m_Stored.length;
      length = std::min(remembered, m_limits.maxNumericLength);
      (type == 'N' ? m_Edit.lastNumericLength : m_Edit.lastFloatLength) = int16_t(length);
      decimals = type == 'N' ? m_Edit.lastNumericDecimals : m_Edit.lastFloatDecimals;
      break;
    }
    default: length = FixedLength(type); break;
  }
  ShowSizes(type, length, decimals);
  SetDlgItemInt(IDC_RECORD_LENGTH, UINT(m_pTable->GetRecordLength() - m_Stored.length + length));
  ApplyEdit();
}

void DBMgrBase::OnTypeCloseUp() { OnTypeChange(); }
void DBMgrBase::OnTypeKillFocus() {
  if (!m_bWarning) ApplyEdit();
}

// --- NEWFLD numbers ---------------------------------------------------------------------------

int32_t DBMgrBase::NewFieldNumber(const char* name) const {
  const size_t prefix = sizeof kNewFieldPrefix - 1;
  if (std::strncmp(name, kNewFieldPrefix, prefix) != 0 || !name[prefix]) return 0;
  for (const char* p = name + prefix; *p; ++p)
    if (*p < '0' || *p > '9') return 0;
  const long number = std::strtol(name + prefix, nullptr, 10);
  return number > 0 && number < m_limits.maxFieldCount ? int32_t(number) : 0;
}

void DBMgrBase::ReleaseNewFieldNumber(const char* name) {
  const int32_t number = NewFieldNumber(name);
  if (number > 0 && size_t(number) < m_newFieldInUse.size()) m_newFieldInUse[size_t(number)] = false;
}

bool DBMgrBase::MakeNewFieldName(char (&name)[12]) {
  for (int32_t n = 1; n <= m_limits.maxFieldCount; ++n) {
    if (m_newFieldInUse[size_t(n)]) continue;
    m_newFieldInUse[size_t(n)] = true;
    char text[32];
    std::snprintf(text, sizeof text, "%s%d", kNewFieldPrefix, int(n));
    CutFieldName(text, name);
    if (m_pTable->FindName(name, -1) < 0) return true;
  }
  Warn("Unable to provide next field number", kInsertCaption);
  return false;
}

// --- Insert, delete, quick add ----------------------------------------------------------------

void DBMgrBase::OnInsert() {
  const int32_t count = int32_t(SendDlgItemMessage(IDC_FIELD_LIST, LB_GETCOUNT));
  if (count >= m_limits.maxFieldCount) {
    std::snprintf(m_szMessage, sizeof m_szMessage, "Only A Maximum of %i Fields Is Allowed.", m_limits.maxFieldCount);
    Warn(m_szMessage, kInsertCaption);
    return;
  }
  const int32_t boxLength = ReadNumber(IDC_FIELD_LENGTH);
  if (boxLength + m_pTable->GetRecordLength() > m_limits.maxRecordLength) {
    std::snprintf(m_szMessage, sizeof m_szMessage, "Only A Maximum of %i Bytes Is Allowed.", m_limits.maxRecordLength);
    Warn(m_szMessage, kInsertCaption);
    return;
  }
  FieldDef def = MakeEmptyFieldDef();
  const int32_t selected = Selected();
  int32_t position = 0;
  if (selected < 0) {
    char text[64] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_FIELD_NAME, text, sizeof text);
    CutFieldName(text, def.name);
    if (!def.name[0] && !MakeNewFieldName(def.name)) return;
    def.type = ChosenType();
    def.length = boxLength > 0 ? boxLength : kDefaultLength;
    def.decimals = IsNumeric(def.type) ? ReadNumber(IDC_FIELD_DECIMALS) : 0;
    if (!IsSizedByUser(def.type)) def.length = FixedLength(def.type);
    Remember(def);
  } else {
    if (!MakeNewFieldName(def.name)) return;
    def.length = kDefaultLength;
    def.lastCharacterLength = def.lastNumericLength = def.lastFloatLength = kDefaultLength;
    position = selected + 1;
  }
  if (!m_pTable->InsertNew(position, def)) return;
  SendDlgItemMessage(IDC_FIELD_LIST, LB_INSERTSTRING, WPARAM(position), reinterpret_cast<LPARAM>(def.name));
  SendDlgItemMessage(IDC_FIELD_LIST, LB_SETCURSEL, WPARAM(position));
  ShowField();
  m_bChanged = true;
}

void DBMgrBase::OnDelete() {
  const int32_t selected = Selected();
  if (selected < 0) return;
  ReleaseNewFieldNumber(m_pTable->GetCurrent(selected).name);
  m_pTable->Remove(selected);
  RefillList();
  const int32_t count = m_pTable->GetCount();
  if (count == 0) {
    m_Edit = m_Stored = MakeEmptyFieldDef();
    ResetBoxes();
  } else {
    SendDlgItemMessage(IDC_FIELD_LIST, LB_SETCURSEL, WPARAM(std::min(selected, count - 1)));
    ShowField();
  }
  m_bChanged = true;
}

void DBMgrBase::QuickAdd() {
  int32_t setCount = 0;
  const QuickFieldSet* sets = GetQuickFieldSets(setCount);
  const LRESULT chosen = SendDlgItemMessage(IDC_QUICK_SETS, CB_GETCURSEL);
  if (chosen < 0 || chosen >= setCount) return;
  int32_t recordLength = m_pTable->GetRecordLength();
  for (const QuickField* field = sets[chosen].fields; field->length; ++field) {
    if (m_pTable->FindNameExact(field->name) >= 0) continue;
    if (m_pTable->GetCount() + 1 > m_limits.maxFieldCount) {
      std::snprintf(m_szMessage, sizeof m_szMessage, "Only A Maximum of %i Fields Is Allowed.", m_limits.maxFieldCount);
      Warn(m_szMessage, kInsertCaption);
      break;
    }
    if (recordLength + field->length > m_limits.maxRecordLength) {
      std::snprintf(m_szMessage, sizeof m_szMessage, "Only A Maximum of %i Bytes Is Allowed.", m_limits.maxRecordLength);
      Warn(m_szMessage, kInsertCaption);
      break;
    }
    FieldDef def = MakeEmptyFieldDef();
    std::strncpy(def.name, field->name, kFieldNameLength);
    def.length = field->length;
    def.lastCharacterLength = int16_t(field->length);
    const int32_t position = m_pTable->GetCount();
    if (!m_pTable->InsertNew(position, def)) break;
    SendDlgItemMessage(IDC_FIELD_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(def.name));
    SendDlgItemMessage(IDC_FIELD_LIST, LB_SETCURSEL, WPARAM(position));
    ShowField();
    recordLength += field->length;
  }
  m_bChanged = true;
}

void DBMgrBase::OnQuickChange() { QuickAdd(); }
void DBMgrBase::OnQuickCloseUp() { QuickAdd(); }

void DBMgrBase::OnFieldSelect() { ShowField(); }
