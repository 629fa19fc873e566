#include "AdoExcelObj.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "ListWarning.h"
#include "FileWriteTime.h"
#include "TextFunctions.h"
#include "TextKit.h"
#include "objbase.h"
#include "afxwin.h"
#include "ado_connection_string.h"
#include "odbc_installer.h"

std::string AdoExcelObj::s_lastTableName;

namespace {

const char kDriverKey[] = "SOFTWARE\\ODBC\\ODBCINST.INI\\ODBC Drivers";
const char kAccessDataSource[] = "ODBCMDB Data Source";
const char kEmptyTableText[] = "\n\nThere's no record in the table.\nTable will be closed.";
const char kReadOnlyText[] = "This list can be read but not changed here.";
const char kReadOnlyXlsText[] =
    "This list can be read but not changed here. Save it as an Excel workbook (.xlsx) to change it.";

// Column names of all ADO list objects share one area, valid until the next call.
char g_fieldName[256];

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool EndsWith(const std::string& text, const char* end) {
  size_t length = std::strlen(end);
  return text.size() >= length && text.compare(text.size() - length, length, end) == 0;
}

// A table name inside "[...]": a "]" in the name is doubled, so it cannot end the brackets.
std::string BracketedName(const std::string& name) {
  std::string text;
  for (char c : name) {
    text += c;
    if (c == ']') text += ']';
  }
  return text;
}

// An ODBC attribute value in braces, "}" doubled, so ';' or '=' in a path adds no attribute.
std::string BracedAttribute(const std::string& value) {
  std::string text = "{";
  for (char c : value) {
    text += c;
    if (c == '}') text += '}';
  }
  return text + "}";
}

std::string SchemaText(const _RecordsetPtr& schema, const char* column) {
  _variant_t value = schema->GetFields()->GetItem(_variant_t(column))->GetValue();
  return value.vt == VT_BSTR ? std::string(static_cast<const char*>(_bstr_t(value.bstrVal, true))) : std::string();
}

std::string NumberText(double value) {
  char text[400];
  if (std::floor(value) == value && std::fabs(value) < 1e15)
    std::snprintf(text, sizeof text, "%.0f", value);
  else
    std::snprintf(text, sizeof text, "%f", value);
  return text;
}

std::string DateText(double date) {
  SYSTEMTIME time = {};
  if (!VariantTimeToSystemTime(date, &time)) return std::string();
  char text[40];
  if (time.wHour || time.wMinute || time.wSecond)
    std::snprintf(text, sizeof text, "%02u/%02u/%04u %02u:%02u:%02u", time.wMonth, time.wDay, time.wYear, time.wHour,
                  time.wMinute, time.wSecond);
  else
    std::snprintf(text, sizeof text, "%02u/%02u/%04u", time.wMonth, time.wDay, time.wYear);
  return text;
}

}  // namespace

AdoExcelObj::AdoExcelObj() {
  m_bComInitialised = SUCCEEDED(CoInitializeEx(NULL, COINIT_APARTMENTTHREADED));
  CWinApp* app = AfxGetApp();
  m_nJetOleDb = app ? static_cast<int32_t>(app->GetProfileInt("Address Check", "Jet OLEDB", 0)) : 0;
  m_szLastUpdate[0] = 0;
  m_szFileTime[0] = 0;
}

AdoExcelObj::~AdoExcelObj() {
  m_tableNames.clear();
  Close();
  m_fields.clear();
  // Every reference into the provider goes before COM is given back.
  m_pRecordset.Release();
  m_pConnection.Release();
  if (m_bComInitialised) CoUninitialize();
}

const char* AdoExcelObj::GetTypeName() {
  switch (m_nFileSubtype) {
    case 20: return "ADO dBase File";
    case kSubtypeAccess: return "Microsoft Access";
    case kSubtypeExcel: return "Microsoft Excel";
    default: return "Unknown ADO file type";
  }
}

void AdoExcelObj::SetError(int32_t code, const std::string& text) {
  m_nErrorCode = code;
  m_errorText = text;
}

void AdoExcelObj::SetProviderError(const _com_error& error) { SetError(kErrorProvider, error.ErrorMessage()); }

const char* AdoExcelObj::GetErrorText() { return m_nErrorCode ? m_errorText.c_str() : "not implemented yet"; }

void AdoExcelObj::ReadFileTime(const char* path) {
  m_szLastUpdate[0] = 0;
  m_szFileTime[0] = 0;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
  if (file == INVALID_HANDLE_VALUE) return;
  WriteTimeTexts(file, m_szLastUpdate, sizeof m_szLastUpdate, m_szFileTime, sizeof m_szFileTime);
  CloseHandle(file);
}

bool AdoExcelObj::Open(const char* path) {
  if (!path) return false;
  // The installed ODBC drivers, for an Access file that no provider opens.
  std::vector<std::string> drivers;
  HKEY key = NULL;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kDriverKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  for (DWORD index = 0;; ++index) {
    char name[256];
    DWORD length = sizeof name;
    LONG result = RegEnumValueA(key, index, name, &length, NULL, NULL, NULL, NULL);
    if (result == ERROR_NO_MORE_ITEMS) break;
    if (result == ERROR_SUCCESS) drivers.push_back(UpperCase(name));
    else if (result != ERROR_MORE_DATA) break;
  }
  RegCloseKey(key);
  // The kind of source, by the file's extension.
  m_bAccess = m_bExcel = 0;
  std::string upper = UpperCase(path);
  if (EndsWith(upper, "XLS") || EndsWith(upper, "XLSX")) m_bExcel = 1;
  else if (EndsWith(upper, "MDB") || EndsWith(upper, "ACCDB")) m_bAccess = 1;
  // The file's time, for the list stamp.
  ReadFileTime(path);
  // Connect: a workbook or database provider first, an Access file through ODBC without one.
  bool connected = false;
  if (m_bExcel) {
    connected = OpenConnection("Provider=Microsoft.Jet.OLEDB.4.0; Extended Properties=Excel 8.0; Data Source=", path) ||
                OpenConnection("Provider=Microsoft.ACE.OLEDB.12.0; Extended Properties=Excel 12.0; Data Source=", path);
  } else if (m_bAccess && m_nJetOleDb != 0) {
    connected = OpenConnection("Provider=Microsoft.Jet.OLEDB.4.0; Jet OLEDB:Engine Type=5; Data Source=", path) ||
                OpenConnection("Provider=Microsoft.ACE.OLEDB.12.0; Jet OLEDB:Engine Type=6; Data Source=", path);
  } else if (m_bAccess) {
    connected = ConnectByOdbc(drivers, path);
  }
  if (!connected) return false;
  m_nFileClass = kFileClass;
  m_nFileSubtype = m_bAccess ? kSubtypeAccess : kSubtypeExcel;
  SetPath(path);
  m_nErrorCode = 0;
  m_errorText.clear();
  return true;
}

bool AdoExcelObj::ConnectByOdbc(std::vector<std::string>& drivers, const std::string& path) {
  for (size_t i = drivers.size(); i-- > 0;) {
    if (drivers[i].find("ACCESS") == std::string::npos) continue;
    std::string attributes = std::string("DSN=") + kAccessDataSource + '\0' + "DBQ=" + BracedAttribute(path) + '\0' + '\0';
    attributes.resize(std::max<size_t>(attributes.size(), 1000), '\0');
    if (!SQLConfigDataSource(NULL, ODBC_ADD_DSN, drivers[i].c_str(), attributes.c_str())) {
      drivers.erase(drivers.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    bool connected = OpenConnection(std::string("Provider=MSDASQL; DSN=") + kAccessDataSource + "; DATABASE=", path);
    // The data source served only to connect: it never stays behind for other programs.
    SQLRemoveDSNFromIni(kAccessDataSource);
    if (connected) return true;
  }
  return false;
}

bool AdoExcelObj::OpenConnection(const std::string& prefix, const std::string& path) {
  m_tableNames.clear();
  try {
    m_pConnection.Release();
    m_pRecordset.Release();
    m_bConnectionOpen = m_bTableOpen = m_bPendingChange = 0;
    if (FAILED(m_pConnection.CreateInstance(__uuidof(Connection))) ||
        FAILED(m_pRecordset.CreateInstance(__uuidof(Recordset))))
      throw _com_error(E_FAIL, "ADO cannot be created.");
    m_pConnection->Open((prefix + ado::quoteConnectionValue(path)).c_str(), "", "", adConnectUnspecified);
    m_bConnectionOpen = 1;
    _RecordsetPtr schema = m_pConnection->OpenSchema(adSchemaTables);
    while (!schema->GetadoEOF()) {
      std::string name = SchemaText(schema, "TABLE_NAME");
      std::string type = SchemaText(schema, "TABLE_TYPE");
      bool keep = m_bAccess ? type != "SYSTEM TABLE" && type != "ACCESS TABLE"
                            : type == "TABLE" && UpperCase(name) != "DATABASE";
      if (keep) m_tableNames.push_back(name);
      schema->MoveNext();
    }
    schema->Close();
    return true;
  } catch (const _com_error& error) {
    SetProviderError(error);
    if (m_bConnectionOpen) {
      try {
        m_pConnection->Close();
      } catch (const _com_error&) {
      }
      m_bConnectionOpen = 0;
    }
    m_pConnection.Release();
    m_tableNames.clear();
    return false;
  }
}

std::string AdoExcelObj::GetTableName(bool restart) {
  if (restart) s_lastTableName.clear();
  size_t count = m_tableNames.size();
  for (size_t i = 0; i < count; ++i) {
    if (s_lastTableName.empty()) {
      s_lastTableName = m_tableNames[0];
      return s_lastTableName;
    }
    if (i == count - 1) {
      s_lastTableName.clear();
      return std::string();
    }
    if (m_tableNames[i] == s_lastTableName) {
      s_lastTableName = m_tableNames[i + 1];
      return s_lastTableName;
    }
  }
  return std::string();
}

bool AdoExcelObj::OpenTable(const std::string& tableName) {
  if (std::find(m_tableNames.begin(), m_tableNames.end(), tableName) == m_tableNames.end() || !m_pConnection) {
    SetError(kErrorNoTable, "The list has no table of that name.");
    return false;
  }
  try {
    if (m_bTableOpen) {
      m_bTableOpen = 0;
      m_bPendingChange = 0;
      m_pRecordset->Close();
    }
    // A table that failed to open took its recordset with it; every table gets one.
    if (!m_pRecordset && FAILED(m_pRecordset.CreateInstance(__uuidof(Recordset))))
      throw _com_error(E_FAIL, "ADO cannot be created.");
    m_pRecordset->Open(("select * from [" + BracketedName(tableName) + "]").c_str(), m_pConnection, adOpenKeyset,
                       adLockOptimistic, adCmdText);
    m_bTableOpen = 1;
    m_nRecordCount = static_cast<int32_t>(m_pRecordset->GetRecordCount());
    if (m_nRecordCount <= 0) {
      m_pRecordset->Close();
      m_bTableOpen = 0;
      m_pRecordset.Release();
      m_nRecordCount = 0;
      ShowListWarning(kEmptyTableText, "Message");
      return false;
    }
    m_pRecordset->MoveFirst();
    m_nCurrentIndex = 0;
    m_fields.clear();
    m_nErrorCode = 0;
    m_errorText.clear();
    return true;
  } catch (const _com_error& error) {
    SetProviderError(error);
    if (m_bTableOpen && m_pRecordset) {
      try {
        m_pRecordset->Close();
      } catch (const _com_error&) {
      }
    }
    m_bTableOpen = 0;
    m_nRecordCount = 0;
    m_pRecordset.Release();
    return false;
  }
}

bool AdoExcelObj::Close() {
  bool written = true;
  auto failed = [&](const _com_error& error) {
    written = false;
    SetProviderError(error);
  };
  if (m_bPendingChange) {
    m_bPendingChange = 0;
    try {
      if (m_pRecordset) m_pRecordset->Update();
    } catch (const _com_error& error) {
      failed(error);
    }
  }
  if (m_bTableOpen) {
    m_bTableOpen = 0;
    try {
      m_pRecordset->Close();
    } catch (const _com_error& error) {
      failed(error);
    }
  }
  m_pRecordset.Release();
  if (m_bConnectionOpen) {
    m_bConnectionOpen = 0;
    try {
      m_pConnection->Close();
    } catch (const _com_error& error) {
      failed(error);
    }
  }
  m_pConnection.Release();
  return written;
}

bool AdoExcelObj::IsReadOnly() {
  if (m_bAccess) return true;
  return m_bExcel && !EndsWith(UpperCase(GetFileName() ? GetFileName() : ""), "XLSX");
}

// ---- records ----

void AdoExcelObj::Reset() {
  FileBase::Reset();
  m_nCurrentIndex = -1;
}

bool AdoExcelObj::ReadRecord(int32_t index) {
  if (index < 0 || index > m_nRecordCount - 1 || !m_bTableOpen || !m_pRecordset) return false;
  int32_t current = m_nCurrentIndex;
  try {
    if (index == 0) {
      m_pRecordset->MoveFirst();
    } else if (index == m_nRecordCount - 1) {
      m_pRecordset->MoveLast();
    } else if (index == current + 1) {
      m_pRecordset->MoveNext();
    } else if (index == current - 1) {
      m_pRecordset->MovePrevious();
    } else {
      if (current < 0) {
        m_pRecordset->MoveFirst();
        current = 0;
      }
      m_pRecordset->Move(index - current);
    }
  } catch (const _com_error& error) {
    SetProviderError(error);
    return false;
  }
  // Moving stored the row's pending edit.
  m_bPendingChange = 0;
  m_nCurrentIndex = index;
  return true;
}

bool AdoExcelObj::ReadNext() {
  if (m_nCurrentIndex >= m_nRecordCount - 1) return false;
  return ReadRecord(m_nCurrentIndex + 1);
}

bool AdoExcelObj::ReadPrevious() {
  if (m_nCurrentIndex < 1) return false;
  return ReadRecord(m_nCurrentIndex - 1);
}

bool AdoExcelObj::SetCurrentIndex(int32_t index) { return ReadRecord(index); }

bool AdoExcelObj::DeleteRecord() {
  if (IsReadOnly()) {
    SetError(kErrorReadOnly, m_bAccess ? kReadOnlyText : kReadOnlyXlsText);
    return false;
  }
  if (!m_bTableOpen || !m_pRecordset) return false;
  try {
    m_bPendingChange = 0;
    m_pRecordset->Delete(adAffectCurrent);
    m_pRecordset->MoveNext();
    m_nRecordCount = static_cast<int32_t>(m_pRecordset->GetRecordCount());
  } catch (const _com_error& error) {
    SetProviderError(error);
    return false;
  }
  return true;
}

bool AdoExcelObj::AppendBlankRecord() {
  SetError(kErrorReadOnly, "Records cannot be appended to this list.");
  return false;
}

// ---- columns ----

FieldPtr AdoExcelObj::Column(int16_t index) {
  if (!m_bTableOpen || !m_pRecordset || index < 0) return FieldPtr();
  try {
    FieldsPtr fields = m_pRecordset->GetFields();
    if (index >= fields->GetCount()) return FieldPtr();
    return fields->GetItem(static_cast<long>(index));
  } catch (const _com_error& error) {
    SetProviderError(error);
    return FieldPtr();
  }
}

int16_t AdoExcelObj::GetFieldCount() {
  if (!m_bTableOpen || !m_pRecordset) return 0;
  try {
    return static_cast<int16_t>(std::min<long>(m_pRecordset->GetFields()->GetCount(), 32767));
  } catch (const _com_error& error) {
    SetProviderError(error);
    return 0;
  }
}

const char* AdoExcelObj::GetFieldName(int16_t index) {
  g_fieldName[0] = 0;
  FieldPtr field = Column(index);
  if (field) {
    std::snprintf(g_fieldName, sizeof g_fieldName, "%s", static_cast<const char*>(field->GetName()));
  }
  return g_fieldName;
}

char AdoExcelObj::TypeLetter(int32_t adoType, bool access) {
  switch (adoType) {
    case adEmpty:
      return 'C';
    case adSmallInt: case adInteger: case adSingle: case adDouble: case adDecimal: case adTinyInt:
    case adUnsignedTinyInt: case adUnsignedSmallInt: case adUnsignedInt: case adBigInt: case adUnsignedBigInt:
    case adNumeric:
      return 'N';
    case adCurrency: case adBSTR: case adIDispatch: case adVariant: case adIUnknown: case adFileTime: case adGUID:
    case adBinary: case adUserDefined: case adChapter: case adPropVariant: case adVarNumeric: case adVarBinary:
    case adArray:
      return '?';
    case adDate: case adDBDate: case adDBTime: case adDBTimeStamp:
      return 'D';  // for Access too: its dates read like the workbooks'
    case adBoolean:
      return 'L';
    case adChar: case adWChar: case adVarChar: case adLongVarChar: case adVarWChar:
      return 'C';
    case adLongVarWChar:
      return access ? 'M' : 'C';
    case adLongVarBinary:
      return access ? 'M' : '?';
    default:
      return 'X';
  }
}

char AdoExcelObj::GetFieldType(int16_t index) {
  FieldPtr field = Column(index);
  if (!field) return static_cast<char>(255);
  try {
    return TypeLetter(field->GetType(), m_bAccess != 0);
  } catch (const _com_error& error) {
    SetProviderError(error);
    return static_cast<char>(255);
  }
}

// The widest text a database number of the type reads as: its digits, a sign, and for
// fractions the point and the six decimals of "%f". Zero for types that are not numbers.
int32_t AdoExcelObj::NumberTextWidth(int32_t adoType, int32_t precision) {
  switch (adoType) {
    case adTinyInt: return 4;
    case adUnsignedTinyInt: return 3;
    case adSmallInt: return 6;
    case adUnsignedSmallInt: return 5;
    case adInteger: return 11;
    case adUnsignedInt: return 10;
    case adBigInt: return 20;
    case adUnsignedBigInt: return 20;
    case adSingle: return 16;
    case adDouble: return 32;
    case adDecimal:
    case adNumeric: return std::max(precision, 1) + 9;
    default: return 0;
  }
}

int32_t AdoExcelObj::ColumnLength(int16_t index) {
  FieldPtr field = Column(index);
  if (!field) return -1;
  try {
    if (m_bExcel) return field->GetPrecision();
    if (TypeLetter(field->GetType(), true) == 'M') return field->GetPrecision();
    // A database number's defined size is its width in bytes (4 for a long); its text needs
    // room for every digit, or 12345 would read "1234" and a ZIP code lose its last digit.
    return std::max(static_cast<int32_t>(field->GetDefinedSize()), NumberTextWidth(field->GetType(), field->GetPrecision()));
  } catch (const _com_error& error) {
    SetProviderError(error);
    return -1;
  }
}

int32_t AdoExcelObj::GetFieldLength(int16_t index) {
  if (index >= 0 && static_cast<size_t>(index) < m_fields.size()) return m_fields[static_cast<size_t>(index)].length;
  return ColumnLength(index);
}

int32_t AdoExcelObj::GetRecordLength() {
  int32_t total = 0;
  for (const AdoFieldEntry& entry : m_fields) total += entry.length;
  return total;
}

int32_t AdoExcelObj::FieldOffset(int16_t index) {
  if (index < 0 || static_cast<size_t>(index) >= m_fields.size()) return -1;
  return m_fields[static_cast<size_t>(index)].offset;
}

uint16_t AdoExcelObj::FieldIndexAtOffset(int32_t offset) {
  if (offset < 0 || offset >= kReverseMapSize) return kNoFieldIndex;
  return m_reverseMap[static_cast<size_t>(offset)];
}

void AdoExcelObj::BuildFieldMap() {
  ClearFieldMaps();
  m_fields.clear();
  int16_t count = GetFieldCount();
  m_fields.assign(static_cast<size_t>(count), AdoFieldEntry{-1, -1, -1, -1, -1});
  int32_t offset = 0;
  for (int16_t i = 0; i < count; ++i) {
    int32_t listFieldId = -1;
    // Columns at offsets the reverse map cannot hold stay unmapped.
    bool mappable = offset < kReverseMapSize;
    for (int32_t id = 0; mappable && m_pFieldList && id < kFieldMapSize; ++id) {
      FieldObject* field = m_pFieldList->GetField(id);
      if (field && m_pFieldList->GetMappedOffset(id) == offset) {
        listFieldId = m_pFieldList->FindIdByName(m_pFieldList->GetName(id));
        break;
      }
    }
    char letter = GetFieldType(i);
    int32_t length = ColumnLength(i);
    int32_t precision = 0;
    if (FieldPtr field = Column(i)) {
      try {
        precision = field->GetPrecision();
      } catch (const _com_error& error) {
        SetProviderError(error);
      }
    }
    if (FieldMapEntry* entry = MapEntry(listFieldId)) *entry = FieldMapEntry{offset, length, i};
    m_fields[static_cast<size_t>(i)] = AdoFieldEntry{static_cast<unsigned char>(letter), length, 0, offset, listFieldId};
    if (mappable) m_reverseMap[static_cast<size_t>(offset)] = static_cast<uint16_t>(i);
    offset += m_bExcel ? std::max(length, 0) : std::max(length, 0) + precision;
  }
}

// ---- values ----

bool AdoExcelObj::ValueText(int16_t index, std::string& text) {
  text.clear();
  FieldPtr field = Column(index);
  if (!field) return false;
  _variant_t value;
  try {
    value = field->GetValue();
  } catch (const _com_error& error) {
    SetProviderError(error);
    return false;
  }
  switch (value.vt) {
    case VT_EMPTY: case VT_NULL: case VT_ERROR:
      break;
    case VT_I2: case VT_I4: case VT_UI2: case VT_UI4: case VT_INT: case VT_UINT: {
      _variant_t number;
      if (SUCCEEDED(VariantChangeType(&number, &value, 0, VT_I4))) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%li", static_cast<long>(number.lVal));
        text = digits;
      }
      break;
    }
    case VT_R4: case VT_R8: {
      _variant_t number;
      if (SUCCEEDED(VariantChangeType(&number, &value, 0, VT_R8))) text = NumberText(number.dblVal);
      break;
    }
    case VT_DATE:
      text = DateText(value.date);
      break;
    case VT_BOOL:
      text = value.boolVal != VARIANT_FALSE ? "T" : "F";
      break;
    default: {
      _variant_t converted;
      if (SUCCEEDED(VariantChangeType(&converted, &value, VARIANT_ALPHABOOL, VT_BSTR)))
        text = static_cast<const char*>(_bstr_t(converted.bstrVal, true));
      break;
    }
  }
  return true;
}

bool AdoExcelObj::GetField(int16_t index, char* output) {
  if (!output) return false;
  output[0] = 0;
  if (GetFieldType(index) == 'X') return false;
  int32_t length = GetFieldLength(index);
  std::string text;
  if (!ValueText(index, text)) return false;
  size_t n = std::min({text.size(), static_cast<size_t>(std::max(length, 0)), static_cast<size_t>(kFieldTextSize - 1)});
  std::memcpy(output, text.data(), n);
  output[n] = 0;
  return true;
}

bool AdoExcelObj::PutField(int16_t index, const char* value) {
  if (IsReadOnly()) {
    SetError(kErrorReadOnly, m_bAccess ? kReadOnlyText : kReadOnlyXlsText);
    return false;
  }
  if (!value) return false;
  char letter = GetFieldType(index);
  FieldPtr field = Column(index);
  if (!field) return false;
  std::string checked = value;
  if (letter == 'N') {
    std::vector<char> number(checked.begin(), checked.end());
    number.push_back(0);
    if (!IsNumericText(number.data())) {
      SetError(kErrorProvider, "The value is not a number.");
      return false;
    }
    checked = number.data();
  }
  int32_t length = GetFieldLength(index);
  char staging[261] = {0};
  size_t n = std::min({checked.size(), static_cast<size_t>(std::max(length, 0)), sizeof staging - 1});
  std::memcpy(staging, checked.data(), n);
  if (length <= 0) return true;
  if (m_bAccess) {
    textkit::TrimSpaces(staging);
    if (!staging[0]) std::strcpy(staging, " ");
  }
  try {
    field->PutValue(_variant_t(staging));
  } catch (const _com_error& error) {
    SetProviderError(error);
    return false;
  }
  m_bPendingChange = 1;
  return true;
}

const FileBase::FieldMapEntry* AdoExcelObj::MappedEntry(int32_t id) const {
  const FieldMapEntry* entry = MapEntry(id);
  return entry && entry->offset != -1 && entry->fieldIndex >= 0 ? entry : nullptr;
}

bool AdoExcelObj::GetMappedField(int32_t id, char* output) {
  const FieldMapEntry* entry = MappedEntry(id);
  if (!entry) return false;
  return GetField(static_cast<int16_t>(entry->fieldIndex), output);
}

bool AdoExcelObj::GetMappedFieldFixed(int32_t id, char* buffer, int32_t size) {
  if (!buffer) return false;
  buffer[0] = 0;
  const FieldMapEntry* entry = MappedEntry(id);
  if (!entry || size < 0) return false;
  char text[kFieldTextSize] = {0};
  if (!GetMappedField(id, text)) return false;
  size_t n = std::min({std::strlen(text), static_cast<size_t>(size), static_cast<size_t>(std::max(entry->length, 0))});
  std::memcpy(buffer, text, n);
  buffer[n] = 0;
  return true;
}

bool AdoExcelObj::PutMappedField(int32_t id, const char* value) {
  const FieldMapEntry* entry = MappedEntry(id);
  if (!entry || entry->length < GetListFieldMinLength(id)) return false;
  return PutField(static_cast<int16_t>(entry->fieldIndex), value);
}

bool AdoExcelObj::PutMappedFieldN(int32_t id, const char* value, int32_t length) {
  const FieldMapEntry* entry = MappedEntry(id);
  if (!entry || entry->length < GetListFieldMinLength(id)) return false;
  return PutFieldAtOffset(entry->offset, value, length);
}

const char* AdoExcelObj::GetMappedFieldName(int32_t id) {
  const FieldMapEntry* entry = MappedEntry(id);
  return entry ? GetFieldName(static_cast<int16_t>(entry->fieldIndex)) : nullptr;
}

char AdoExcelObj::GetMappedFieldType(int32_t id) {
  const FieldMapEntry* entry = MappedEntry(id);
  return entry ? GetFieldType(static_cast<int16_t>(entry->fieldIndex)) : 0;
}

bool AdoExcelObj::GetFieldAtOffset(int32_t offset, char* buffer, int32_t size) {
  uint16_t index = FieldIndexAtOffset(offset);
  if (index == kNoFieldIndex || !buffer || size < 0) return false;
  int16_t column = static_cast<int16_t>(index);
  size_t limit = std::min(static_cast<size_t>(static_cast<uint32_t>(GetFieldLength(column))), static_cast<size_t>(size));
  char text[kFieldTextSize] = {0};
  if (!GetField(column, text)) return false;
  size_t textLength = std::strlen(text);
  switch (GetFieldType(column)) {
    case 'C': {
      size_t n = std::min(limit, textLength);
      std::memcpy(buffer, text, n);
      buffer[n] = 0;
      break;
    }
    case 'D':
      if (size == 8 && textLength >= 10) {
        std::memcpy(buffer, text, 6);
        std::memcpy(buffer + 6, text + 8, 2);
        buffer[8] = 0;
      } else {
        size_t n = std::min(static_cast<size_t>(size), textLength);
        std::memcpy(buffer, text, n);
        buffer[n] = 0;
      }
      break;
    case 'L':
      buffer[0] = 0;
      if (size >= 1) std::strcpy(buffer, text[0] == 'T' ? "T" : "F");
      break;
    case 'N': {
      size_t n = std::min(static_cast<size_t>(size), textLength);
      std::memcpy(buffer, text, n);
      buffer[n] = 0;
      break;
    }
    case 'M':
      break;
    default:
      return false;
  }
  return true;
}

bool AdoExcelObj::PutFieldAtOffset(int32_t offset, const char* value, int32_t) {
  uint16_t index = FieldIndexAtOffset(offset);
  if (index == kNoFieldIndex) return false;
  return PutField(static_cast<int16_t>(index), value);
}
