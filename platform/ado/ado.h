// ADO for the program's Excel and Access lists: Connection, Recordset, Fields and Field with the
// calls the program makes, the smart pointers of the type-library import (_ConnectionPtr,
// _RecordsetPtr, FieldsPtr, FieldPtr), and _com_error for every failure, thrown as the imported
// wrappers throw it.
//
// The provider is picked by the connection string (ado_connection_string.cpp): workbooks
// (.xlsx read and written, .xls read), and ODBC data sources and Access files through unixODBC.
// A recordset loads its table whole when it opens and keeps its rows, so every cursor type can
// count, scroll both ways and move by n; edits stay in memory, a row's edit is stored when the
// recordset moves on or updates, and a writable provider writes the stored edits to the file
// when the recordset or the connection closes. The only command a recordset takes is
// "select * from [table]" naming a table of the source ("]" doubled inside the brackets); every
// other text is refused, so no text of a caller ever reaches a driver as SQL.
//
// Not done: commands with parameters, filters, sorting, bookmarks, AddNew, batch updates,
// asynchronous calls, events, properties collections, transactions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ado_enums.h"
#include "ado_provider.h"
#include "ado_table.h"
#include "comutil.h"
#include "guiddef.h"

class Connection;
class Recordset;
class Fields;
class Field;

// The imported smart pointers: CreateInstance makes the object of the class the identifier
// names (the provider objects are in this library, so no registry lookup is needed).
template <class T>
class AdoPointer {
 public:
  AdoPointer() = default;
  AdoPointer(std::nullptr_t) {}
  explicit AdoPointer(std::shared_ptr<T> object) : object_(std::move(object)) {}
  HRESULT CreateInstance(const CLSID& classId, IUnknown* outer = nullptr, DWORD context = 0);
  T* operator->() const;
  T* GetInterfacePtr() const { return object_.get(); }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(std::nullptr_t) const { return object_ == nullptr; }
  bool operator!=(std::nullptr_t) const { return object_ != nullptr; }
  void Release() { object_.reset(); }
  const std::shared_ptr<T>& shared() const { return object_; }

 private:
  std::shared_ptr<T> object_;
};

typedef AdoPointer<Connection> _ConnectionPtr;
typedef AdoPointer<Recordset> _RecordsetPtr;
typedef AdoPointer<Fields> FieldsPtr;
typedef AdoPointer<Field> FieldPtr;

extern const CLSID CLSID_Connection;
extern const CLSID CLSID_Recordset;
VANTREL_UUIDOF(Connection, CLSID_Connection)
VANTREL_UUIDOF(Recordset, CLSID_Recordset)

// ADO's error numbers for the failures this layer raises.
constexpr HRESULT adErrProviderFailure = static_cast<HRESULT>(0x80004005);
constexpr HRESULT adErrNoCurrentRecord = static_cast<HRESULT>(0x800A0BCD);
constexpr HRESULT adErrObjectClosed = static_cast<HRESULT>(0x800A0E78);
constexpr HRESULT adErrFeatureNotAvailable = static_cast<HRESULT>(0x800A0CB3);
constexpr HRESULT adErrDataTypeMismatch = static_cast<HRESULT>(0x80040E07);
constexpr HRESULT adErrInvalidCommand = static_cast<HRESULT>(0x80040E14);
constexpr HRESULT adErrTableNotFound = static_cast<HRESULT>(0x80040E37);

class Connection {
 public:
  void Open(const _bstr_t& connectionString, const _bstr_t& userId, const _bstr_t& password, long options);
  // Writes the source's stored changes, then closes; a failed write is thrown after the
  // connection is closed (the file then stays as it was).
  void Close();
  _RecordsetPtr OpenSchema(SchemaEnum schema);
  long GetState() const { return provider_ ? adStateOpen : adStateClosed; }
  ConnectModeEnum GetMode() const;

  ado::Provider* provider() const { return provider_.get(); }
  void requireOpen() const;

 private:
  std::unique_ptr<ado::Provider> provider_;
};

class Recordset : public std::enable_shared_from_this<Recordset> {
 public:
  void Open(const _bstr_t& source, const _ConnectionPtr& connection, CursorTypeEnum cursorType,
            LockTypeEnum lockType, long options);
  void Close();
  long GetState() const { return open_ ? adStateOpen : adStateClosed; }
  long GetRecordCount() const;
  bool GetadoEOF() const;
  bool GetBOF() const;
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  void Move(long rows);
  FieldsPtr GetFields();
  void Update();
  void Delete(AffectEnum affect);
  bool Supports(CursorOptionEnum option) const;

  // For Fields and Field.
  const ado::TableData& table() const { return table_; }
  _variant_t valueAt(size_t column) const;
  void putValueAt(size_t column, const _variant_t& value);

  // The schema recordset is made over a ready table.
  void openOver(ado::TableData table);

 private:
  void requireOpen() const;
  void requireCurrent() const;
  void storePendingRow();
  void moveTo(long position);

  bool open_ = false;
  std::shared_ptr<Connection> connection_;  // null for a schema recordset
  std::string tableName_;
  ado::TableData table_;
  std::vector<ado::TableEdit> edits_;
  long position_ = 0;            // -1 at BOF, rowCount at EOF
  bool currentDeleted_ = false;  // the current row was deleted; MoveNext stays in place
  std::vector<ado::Cell> pendingRow_;
  std::vector<bool> pendingColumns_;
  bool pending_ = false;
  FieldsPtr fields_;
};

class Fields {
 public:
  explicit Fields(std::shared_ptr<Recordset> recordset);
  long GetCount() const;
  FieldPtr GetItem(long index) const;
  FieldPtr GetItem(const _variant_t& index) const;

 private:
  std::weak_ptr<Recordset> recordset_;
  std::vector<FieldPtr> items_;
};

class Field {
 public:
  Field(std::weak_ptr<Recordset> recordset, size_t column) : recordset_(std::move(recordset)), column_(column) {}
  _bstr_t GetName() const;
  DataTypeEnum GetType() const;
  long GetDefinedSize() const;
  unsigned char GetPrecision() const;
  unsigned char GetNumericScale() const { return 0; }
  _variant_t GetValue() const;
  void PutValue(const _variant_t& value);

 private:
  std::shared_ptr<Recordset> recordset() const;
  const ado::ColumnInfo& column() const;

  std::weak_ptr<Recordset> recordset_;
  size_t column_;
};

template <class T>
T* AdoPointer<T>::operator->() const {
  if (!object_) throw _com_error(static_cast<HRESULT>(0x80004003), "The object does not exist.");
  return object_.get();
}
