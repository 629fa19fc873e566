// Connection, Recordset, Fields and Field over a provider and an in-memory table.
#include <cmath>
#include <cstring>

#include "ado.h"
#include "ado_text.h"
#include "comerror.h"
#include "text_tools.h"

// {00000514-0000-0010-8000-00AA006D2EA4} and {00000535-...}: ADO's class identifiers.
const CLSID CLSID_Connection = {0x00000514, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x6D, 0x2E, 0xA4}};
const CLSID CLSID_Recordset = {0x00000535, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x6D, 0x2E, 0xA4}};

// The held object is replaced only when the identifier matches; on REGDB_E_CLASSNOTREG the pointer
// keeps what it had. The outer object and the context are ignored.
template <>
HRESULT AdoPointer<Connection>::CreateInstance(const CLSID& classId, IUnknown*, DWORD) {
  if (!IsEqualGUID(classId, CLSID_Connection)) return REGDB_E_CLASSNOTREG;
  object_ = std::make_shared<Connection>();
  return S_OK;
}

template <>
HRESULT AdoPointer<Recordset>::CreateInstance(const CLSID& classId, IUnknown*, DWORD) {
  if (!IsEqualGUID(classId, CLSID_Recordset)) return REGDB_E_CLASSNOTREG;
  object_ = std::make_shared<Recordset>();
  return S_OK;
}

namespace {

[[noreturn]] void fail(HRESULT result, const std::string& text) { throw _com_error(result, text); }

const char kNoCurrentRecordText[] =
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current "
    "record.";
const char kClosedText[] = "Operation is not allowed when the object is closed.";
const char kMismatchText[] = "Data type mismatch in criteria expression.";

// The length comes from SysStringLen, so zero characters inside the text survive, and a null BSTR,
// which has length 0, gives an empty string.
std::string bstrToUtf8(BSTR text) { return ado::utf16ToUtf8(std::u16string(text ? text : u"", SysStringLen(text))); }

// A null or empty BSTR counts as blank, as the loop then has nothing to look at.
bool isBlankText(BSTR text) {
  for (UINT i = 0, n = SysStringLen(text); i < n; ++i)
    if (text[i] != u' ' && text[i] != u'\t') return false;
  return true;
}

// adBoolean is left out on purpose of the callers: cellFromValue handles it in a branch of its
// own, and a type that is neither numeric, date nor Boolean is stored as text.
bool isNumericType(DataTypeEnum type) {
  switch (type) {
    case adSmallInt: case adInteger: case adSingle: case adDouble: case adCurrency: case adDecimal:
    case adTinyInt: case adUnsignedTinyInt: case adUnsignedSmallInt: case adUnsignedInt: case adBigInt:
    case adUnsignedBigInt: case adNumeric: case adVarNumeric:
      return true;
    default:
      return false;
  }
}

bool isDateType(DataTypeEnum type) { return type == adDate || type == adDBDate || type == adDBTime || type == adDBTimeStamp; }

// The cell a value becomes in a column of `type`; throws the provider's mismatch error.
ado::Cell cellFromValue(const _variant_t& value, DataTypeEnum type, ado::TableData& table) {
  ado::Cell cell;
  // Empty and null values become the default cell in a column of any type.
  if (value.vt == VT_EMPTY || value.vt == VT_NULL) return cell;
  // Blank text clears a number, date or Boolean cell instead of failing the conversion. In a text
  // column the blanks are kept as they are.
  if ((isNumericType(type) || isDateType(type) || type == adBoolean) && value.vt == VT_BSTR && isBlankText(value.bstrVal))
    return cell;
  VARIANT converted;
  VariantInit(&converted);
  if (isNumericType(type)) {
    // The conversion can succeed with an infinity or a NaN when the input is already a double, so
    // finiteness is tested separately.
    if (FAILED(VariantChangeType(&converted, &value, 0, VT_R8)) || !std::isfinite(converted.dblVal))
      fail(adErrDataTypeMismatch, kMismatchText);
    cell.kind = ado::CellKind::Number;
    cell.number = converted.dblVal;
  } else if (isDateType(type)) {
    if (FAILED(VariantChangeType(&converted, &value, 0, VT_DATE))) fail(adErrDataTypeMismatch, kMismatchText);
    cell.kind = ado::CellKind::Date;
    cell.number = converted.date;
  } else if (type == adBoolean) {
    bool truth = false;
    // One-character texts are decided here: T, Y and 1 are true, F, N and 0 are false, in either
    // case of the letters, and another character is a mismatch. Longer texts such as "True" go
    // through VariantChangeType below.
    if (value.vt == VT_BSTR && SysStringLen(value.bstrVal) == 1) {
      OLECHAR letter = value.bstrVal[0];
      if (letter == u'T' || letter == u't' || letter == u'Y' || letter == u'y') truth = true;
      else if (letter == u'F' || letter == u'f' || letter == u'N' || letter == u'n') truth = false;
      else if (letter == u'1' || letter == u'0') truth = letter == u'1';
      else fail(adErrDataTypeMismatch, kMismatchText);
    } else {
      if (FAILED(VariantChangeType(&converted, &value, 0, VT_BOOL))) fail(adErrDataTypeMismatch, kMismatchText);
      truth = converted.boolVal != VARIANT_FALSE;
    }
    cell.kind = ado::CellKind::Boolean;
    cell.number = truth ? 1 : 0;
  } else {
    // VARIANT_ALPHABOOL makes a Boolean arrive in a text column as a word; without the flag it
    // would be stored as "-1" or "0".
    if (FAILED(VariantChangeType(&converted, &value, VARIANT_ALPHABOOL, VT_BSTR))) fail(adErrDataTypeMismatch, kMismatchText);
    cell.kind = ado::CellKind::Text;
    // The cell holds only an index into this table's strings, so it has a meaning only together
    // with the table it was made for.
    cell.text = table.addString(bstrToUtf8(converted.bstrVal));
  }
  VariantClear(&converted);
  return cell;
}

// Types without an entry of their own, among them adDouble, adCurrency, adDecimal and adNumeric,
// are read back as a double, the form in which the cell stores the number.
VARTYPE variantTypeFor(DataTypeEnum type) {
  switch (type) {
    case adSmallInt: return VT_I2;
    case adInteger: return VT_I4;
    case adSingle: return VT_R4;
    case adTinyInt: return VT_I1;
    case adUnsignedTinyInt: return VT_UI1;
    case adUnsignedSmallInt: return VT_UI2;
    case adUnsignedInt: return VT_UI4;
    case adBigInt: return VT_I8;
    case adUnsignedBigInt: return VT_UI8;
    default: return VT_R8;
  }
}

}  // namespace

// ---- Connection ----

void Connection::Open(const _bstr_t& connectionString, const _bstr_t&, const _bstr_t&, long) {
  if (provider_) fail(static_cast<HRESULT>(0x800A0E79), "Operation is not allowed when the object is open.");
  const char* text = connectionString;
  // The text is handed on as a C string, which would end at an embedded zero; comparing the two
  // lengths refuses such a string instead of opening a shortened one.
  if (std::strlen(text) != connectionString.length()) fail(adErrProviderFailure, "The connection string holds a zero character.");
  std::string error;
  std::unique_ptr<ado::Provider> provider = ado::openProvider(text, error);
  if (!provider) fail(adErrProviderFailure, error);
  provider_ = std::move(provider);
}

// Close recordsets first: one that is still open keeps this object alive but finds no provider, so
// its own Close has nowhere to record its edits.
void Connection::Close() {
  requireOpen();
  std::string error;
  bool written = provider_->commit(error);
  // The provider goes before the error is thrown, so GetState reports closed either way and a
  // second Close fails with adErrObjectClosed.
  provider_.reset();
  if (!written) fail(adErrProviderFailure, error);
}

ConnectModeEnum Connection::GetMode() const {
  if (!provider_) return adModeUnknown;
  return provider_->writable() ? adModeReadWrite : adModeRead;
}

void Connection::requireOpen() const {
  if (!provider_) fail(adErrObjectClosed, kClosedText);
}

// The result is an ordinary recordset over a table built here, one row for each table of the
// source. It has no connection, so Supports answers false and its rows cannot be changed.
_RecordsetPtr Connection::OpenSchema(SchemaEnum schema) {
  requireOpen();
  if (schema != adSchemaTables) fail(adErrFeatureNotAvailable, "The provider does not support this schema.");
  ado::TableData table;
  for (const char* name : {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE"})
    table.columns.push_back(ado::ColumnInfo{name, adVarWChar, 255, 255});
  for (const ado::TableEntry& entry : provider_->tables()) {
    // The row count before appending is the index of the new row. Only columns 2 and 3, the name
    // and the type, are filled.
    size_t row = table.rowCount();
    table.appendRows(1);
    table.set(row, 2, ado::Cell{ado::CellKind::Text, table.addString(entry.name), 0});
    table.set(row, 3, ado::Cell{ado::CellKind::Text, table.addString(entry.type), 0});
  }
  auto recordset = std::make_shared<Recordset>();
  recordset->openOver(std::move(table));
  return _RecordsetPtr(recordset);
}

// ---- Recordset ----

namespace {

// The one command a recordset takes: "select * from [name]", "]" doubled inside the brackets.
bool parseSelectCommand(const std::string& text, std::string& tableName) {
  // The words are compared without regard to case but the single spaces must match exactly. For
  // "select * from [a]]b]" the loop meets "]]", adds one "]" and ends with the name "a]b".
  static const char prefix[] = "select * from [";
  size_t length = sizeof prefix - 1;
  if (text.size() < length + 1 || win32::asciiUpper(text.substr(0, length)) != win32::asciiUpper(prefix)) return false;
  tableName.clear();
  for (size_t i = length; i < text.size(); ++i) {
    if (text[i] != ']') {
      tableName += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == ']') {
      tableName += ']';
      ++i;
    } else {
      // A single "]" closes the name and must be the last character, so text after it, even a
      // semicolon or a blank, refuses the command, as does an empty name.
      return i + 1 == text.size() && !tableName.empty();
    }
  }
  return false;
}

}  // namespace

// The table is loaded into a local first, and the members change only once that has worked, so a
// failed Open leaves the recordset closed. The cursor type, lock type and options are ignored.
void Recordset::Open(const _bstr_t& source, const _ConnectionPtr& connection, CursorTypeEnum, LockTypeEnum, long) {
  if (open_) fail(static_cast<HRESULT>(0x800A0E79), "Operation is not allowed when the object is open.");
  if (!connection) fail(adErrObjectClosed, kClosedText);
  connection->requireOpen();
  std::string name;
  std::string command = ado::utf16ToUtf8(std::u16string(source.GetBSTR() ? source.GetBSTR() : u"", source.length()));
  if (command.find('\0') != std::string::npos || !parseSelectCommand(command, name))
    fail(adErrInvalidCommand, "Syntax error in FROM clause.");
  bool known = false;
  // The name must equal an entry of the provider's own list, case included, before it is passed to
  // loadTable.
  for (const ado::TableEntry& entry : connection->provider()->tables()) known = known || entry.name == name;
  if (!known)
    fail(adErrTableNotFound, "The Microsoft Jet database engine could not find the object '" + ado::utf8ToWindows1252(name) + "'.");
  ado::TableData table;
  std::string error;
  if (!connection->provider()->loadTable(name, table, error)) fail(adErrProviderFailure, ado::utf8ToWindows1252(error));
  // Sharing ownership keeps the connection object alive until this recordset closes, even if the
  // caller releases its pointer.
  connection_ = connection.shared();
  tableName_ = name;
  openOver(std::move(table));
}

// Both ways of opening end here, so all per-table state is reset in one place. The pending vectors
// get one entry per column, which putValueAt relies on, and fields_ is dropped because its items
// were built for the previous columns.
void Recordset::openOver(ado::TableData table) {
  table_ = std::move(table);
  edits_.clear();
  open_ = true;
  pending_ = false;
  currentDeleted_ = false;
  position_ = table_.rowCount() ? 0 : -1;
  pendingRow_.assign(table_.columns.size(), ado::Cell{});
  pendingColumns_.assign(table_.columns.size(), false);
  fields_ = FieldsPtr();
}

// An edit of the current row that was not yet stored is added first, then all edits go to the
// provider and are committed. The recordset is closed before a failure is thrown, so it does not
// stay half open.
void Recordset::Close() {
  requireOpen();
  std::string error;
  bool written = true;
  try {
    storePendingRow();
  } catch (const _com_error& e) {
    written = false;
    error = e.DescriptionText();
  }
  if (connection_ && connection_->provider() && !edits_.empty()) {
    // The table goes along with the edits because their text cells are indexes into its strings.
    connection_->provider()->recordEdits(tableName_, table_, std::move(edits_));
    if (written) written = connection_->provider()->commit(error);
  }
  open_ = false;
  edits_.clear();
  table_ = ado::TableData();
  connection_.reset();
  fields_ = FieldsPtr();
  if (!written) fail(adErrProviderFailure, ado::utf8ToWindows1252(error));
}

void Recordset::requireOpen() const {
  if (!open_) fail(adErrObjectClosed, kClosedText);
}

// After a delete position_ may already point at a valid row, the one that moved up, so the flag is
// tested as well: there is no current row until the next move.
void Recordset::requireCurrent() const {
  requireOpen();
  if (position_ < 0 || position_ >= static_cast<long>(table_.rowCount()) || currentDeleted_)
    fail(adErrNoCurrentRecord, kNoCurrentRecordText);
}

long Recordset::GetRecordCount() const {
  requireOpen();
  return static_cast<long>(table_.rowCount());
}

bool Recordset::GetadoEOF() const {
  requireOpen();
  // An empty table is at EOF and BOF at once, whatever position_ holds.
  return table_.rowCount() == 0 || position_ >= static_cast<long>(table_.rowCount());
}

bool Recordset::GetBOF() const {
  requireOpen();
  return table_.rowCount() == 0 || position_ < 0;
}

// The pending edit is stored before position_ changes, because storePendingRow writes to the row
// position_ names. The target is then held between -1 and the row count: with 5 rows, 9 becomes 5,
// which is EOF.
void Recordset::moveTo(long position) {
  storePendingRow();
  long count = static_cast<long>(table_.rowCount());
  currentDeleted_ = false;
  position_ = position < 0 ? -1 : position > count ? count : position;
}

void Recordset::MoveFirst() {
  requireOpen();
  moveTo(0);
}

void Recordset::MoveLast() {
  requireOpen();
  moveTo(static_cast<long>(table_.rowCount()) - 1);
}

void Recordset::MoveNext() {
  requireOpen();
  // Deleting the last row leaves position_ equal to the new row count, which reads as EOF. The
  // flag lets a loop of Delete and MoveNext take that step without an error.
  if (GetadoEOF() && !currentDeleted_) fail(adErrNoCurrentRecord, kNoCurrentRecordText);
  // After a delete the rows behind it moved up: the next row already stands at this index.
  moveTo(currentDeleted_ ? position_ : position_ + 1);
}

void Recordset::MovePrevious() {
  requireOpen();
  if (GetBOF()) fail(adErrNoCurrentRecord, kNoCurrentRecordText);
  moveTo(position_ - 1);
}

void Recordset::Move(long rows) {
  requireOpen();
  // One step past either end is allowed, further is an error. With 5 rows and position 2, Move(3)
  // lands on EOF and Move(-3) on BOF, while Move(4) throws and leaves the position as it was.
  if (rows != 0 && (position_ + rows < -1 || position_ + rows > static_cast<long>(table_.rowCount())))
    fail(static_cast<HRESULT>(0x800A0BCD), kNoCurrentRecordText);
  if (rows == 0 && currentDeleted_) fail(adErrNoCurrentRecord, kNoCurrentRecordText);
  moveTo(position_ + rows);
}

FieldsPtr Recordset::GetFields() {
  requireOpen();
  // Made on first use and then shared. shared_from_this requires the recordset to be owned by a
  // shared_ptr, as CreateInstance and OpenSchema arrange; Fields holds it weakly, so the two do
  // not keep each other alive.
  if (!fields_) fields_ = FieldsPtr(std::make_shared<Fields>(shared_from_this()));
  return fields_;
}

// Turns the buffered columns into table cells and into edits for the provider, one SetCell per
// changed column in column order. Calling it with nothing pending does nothing.
void Recordset::storePendingRow() {
  if (!pending_) return;
  pending_ = false;
  for (size_t column = 0; column < pendingColumns_.size(); ++column) {
    if (!pendingColumns_[column]) continue;
    pendingColumns_[column] = false;
    table_.set(static_cast<size_t>(position_), column, pendingRow_[column]);
    // The row index counts the rows as they stand now. Later deletes shift them, so the edits have
    // a meaning only in the order they were recorded.
    edits_.push_back(ado::TableEdit{ado::TableEdit::SetCell, static_cast<size_t>(position_), column, pendingRow_[column]});
  }
}

void Recordset::Update() {
  requireOpen();
  // Stores the row in memory and in the edit list only; nothing is passed to the provider before
  // Close.
  storePendingRow();
}

bool Recordset::Supports(CursorOptionEnum option) const {
  // Asked afresh each time, since the connection may have been closed while this recordset stayed
  // open.
  bool writable = open_ && connection_ && connection_->provider() && connection_->provider()->writable();
  return (option == adUpdate || option == adDelete) && writable;
}

void Recordset::Delete(AffectEnum affect) {
  requireCurrent();
  if (affect != adAffectCurrent) fail(adErrFeatureNotAvailable, "Only the current row can be deleted.");
  if (!Supports(adDelete)) fail(adErrFeatureNotAvailable, ado::kReadOnlySourceText);
  // Pending values must be stored while the row still exists; later they would land on the row
  // that takes its index.
  storePendingRow();
  table_.eraseRow(static_cast<size_t>(position_));
  edits_.push_back(ado::TableEdit{ado::TableEdit::DeleteRow, static_cast<size_t>(position_), 0, ado::Cell{}});
  // position_ is not changed: with rows A, B, C and B deleted, index 1 now holds C. The flag hides
  // C until a move, and MoveNext then stays at 1 so that C is not skipped.
  currentDeleted_ = true;
}

_variant_t Recordset::valueAt(size_t column) const {
  requireCurrent();
  if (column >= table_.columns.size()) fail(static_cast<HRESULT>(0x800A0CC1), "Item cannot be found in the collection.");
  // A value put but not yet stored is read back from the buffer, so a caller sees its own change
  // before Update.
  ado::Cell cell = pending_ && pendingColumns_[column] ? pendingRow_[column] : table_.at(static_cast<size_t>(position_), column);
  _variant_t value;
  switch (cell.kind) {
    case ado::CellKind::Empty:
      value.vt = VT_NULL;
      break;
    case ado::CellKind::Number: {
      VARIANT number;
      VariantInit(&number);
      number.vt = VT_R8;
      number.dblVal = cell.number;
      VARTYPE wanted = variantTypeFor(table_.columns[column].type);
      // A number that does not fit the column's type is returned as a double instead of failing:
      // 40000 in an adSmallInt column exceeds the 32767 of VT_I2 and comes back as VT_R8.
      if (wanted == VT_R8 || FAILED(VariantChangeType(&value, &number, 0, wanted))) {
        value.vt = VT_R8;
        value.dblVal = cell.number;
      }
      break;
    }
    case ado::CellKind::Text:
      value.vt = VT_BSTR;
      value.bstrVal = ado::utf8ToBstr(table_.strings[cell.text]);
      break;
    case ado::CellKind::Boolean:
      value.vt = VT_BOOL;
      value.boolVal = cell.number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    case ado::CellKind::Date:
      value.vt = VT_DATE;
      value.date = cell.number;
      break;
    case ado::CellKind::Error:
      value.vt = VT_ERROR;
      value.scode = static_cast<SCODE>(0x800A07FA);
      break;
  }
  return value;
}

void Recordset::putValueAt(size_t column, const _variant_t& value) {
  requireCurrent();
  if (column >= table_.columns.size()) fail(static_cast<HRESULT>(0x800A0CC1), "Item cannot be found in the collection.");
  if (!Supports(adUpdate)) fail(adErrFeatureNotAvailable, ado::kReadOnlySourceText);
  // The conversion runs before the column is marked, so a mismatch throws with the buffer and its
  // flags as they were.
  pendingRow_[column] = cellFromValue(value, table_.columns[column].type, table_);
  pendingColumns_[column] = true;
  pending_ = true;
}

// ---- Fields and Field ----

Fields::Fields(std::shared_ptr<Recordset> recordset) : recordset_(recordset) {
  for (size_t i = 0; i < recordset->table().columns.size(); ++i)
    items_.push_back(FieldPtr(std::make_shared<Field>(recordset_, i)));
}

long Fields::GetCount() const { return static_cast<long>(items_.size()); }

FieldPtr Fields::GetItem(long index) const {
  if (index < 0 || static_cast<size_t>(index) >= items_.size())
    fail(static_cast<HRESULT>(0x800A0CC1), "Item cannot be found in the collection corresponding to the requested name or ordinal.");
  return items_[static_cast<size_t>(index)];
}

FieldPtr Fields::GetItem(const _variant_t& index) const {
  // Text is taken as a name, never as a number, so "2" looks for a column called 2. Names are
  // compared without regard to ASCII case, and of equal names the first column wins.
  if (index.vt == VT_BSTR) {
    std::string name = ado::utf16ToUtf8(std::u16string(index.bstrVal ? index.bstrVal : u"", SysStringLen(index.bstrVal)));
    auto recordset = recordset_.lock();
    if (recordset)
      for (size_t i = 0; i < items_.size(); ++i)
        if (win32::asciiUpper(recordset->table().columns[i].name) == win32::asciiUpper(name)) return items_[i];
    fail(static_cast<HRESULT>(0x800A0CC1), "Item cannot be found in the collection corresponding to the requested name or ordinal.");
  }
  _variant_t number;
  if (FAILED(VariantChangeType(&number, &index, 0, VT_I4))) fail(adErrDataTypeMismatch, kMismatchText);
  return GetItem(static_cast<long>(number.lVal));
}

// Every access by a Field passes through here, so one that outlives its recordset, or is used
// after Close, gets the closed-object error instead of touching freed rows.
std::shared_ptr<Recordset> Field::recordset() const {
  auto recordset = recordset_.lock();
  if (!recordset || recordset->GetState() != adStateOpen) fail(adErrObjectClosed, kClosedText);
  return recordset;
}

const ado::ColumnInfo& Field::column() const {
  auto owner = recordset();
  // A recordset can be closed and opened again on a narrower table while an old Field is still
  // held, so the column number is checked each time.
  if (column_ >= owner->table().columns.size()) fail(adErrObjectClosed, kClosedText);
  return owner->table().columns[column_];
}

// The false makes _bstr_t take over the new BSTR without copying it, so it is freed once, by the
// result.
_bstr_t Field::GetName() const { return _bstr_t(ado::utf8ToBstr(column().name), false); }
DataTypeEnum Field::GetType() const { return column().type; }
long Field::GetDefinedSize() const { return column().definedSize; }
unsigned char Field::GetPrecision() const { return column().precision; }
_variant_t Field::GetValue() const { return recordset()->valueAt(column_); }
void Field::PutValue(const _variant_t& value) { recordset()->putValueAt(column_, value); }
