// Built on unixODBC's headers alone (see odbc_installer.cpp).
#include "odbc_provider.h"

#include <sql.h>
#include <sqlext.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#define VANTREL_ODBC_INSTALLER_INSIDE
#include "odbc_installer.h"

namespace win32 {
// Declared by hand, because the Windows layer's headers cannot be included beside unixODBC's. It
// must match the function's definition.
std::string hostPath(const char* windowsPath);
}

namespace ado {

namespace {

// Joins the messages of the handle's diagnostic records with spaces, from record 1 until a call
// returns something other than SQL_SUCCESS. The result is never empty. Call it before the handle
// is freed or used again, since either discards the records.
std::string diagnostics(SQLSMALLINT handleType, SQLHANDLE handle) {
  std::string text;
  SQLCHAR state[6] = {0}, message[1024] = {0};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  for (SQLSMALLINT record = 1;
       SQLGetDiagRec(handleType, handle, record, state, &native, message, sizeof message, &length) == SQL_SUCCESS; ++record) {
    if (!text.empty()) text += " ";
    text += reinterpret_cast<char*>(message);
  }
  return text.empty() ? "The ODBC driver failed." : text;
}

bool succeeded(SQLRETURN result) { return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO; }

// Days since 1899-12-30 for a civil date (proleptic Gregorian), as an OLE DATE counts them.
double oleDate(int year, int month, int day, int hour, int minute, int second) {
  // Years are counted from March here, which puts the leap day last, and grouped in eras of 400
  // years or 146097 days. For 1900-01-01, y is 1899, era 4, yearOfEra 299, dayOfYear 306 and
  // dayOfEra 109513, so days is -25567 and the date comes out as 2.
  int y = year - (month <= 2);
  int era = (y >= 0 ? y : y - 399) / 400;
  int yearOfEra = y - era * 400;
  int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  long days = static_cast<long>(era) * 146097 + dayOfEra - 719468;  // days since 1970-01-01
  double date = static_cast<double>(days + 25569);
  // 1899-12-29 06:00 is day -1 with a time of 0.25, and is returned as -1.25.
  double time = (hour * 3600 + minute * 60 + second) / 86400.0;
  // OLE dates before 1899-12-30 carry the time as a positive fraction after a negative day.
  return date >= 0 ? date + time : date - time;
}

// How a column's values are fetched. Debian's MDB Tools driver writes each value in its own
// form whatever C type is asked for (a date as a 16-byte timestamp, a currency value as text,
// a single as 4 bytes), refuses SQL_C_DOUBLE for integers and gives small integers below zero
// as unsigned through SQL_C_LONG; only its text and the types that match its own are right.
// So numbers other than doubles come as text, and every fixed-size value lands in a buffer
// larger than any native form.
enum class Fetch { Text, NumberText, Double, Boolean, Timestamp, Binary };

// The type the recordset reports and the way the value is read are separate: an adInteger column,
// for one, is fetched as text and parsed.
struct ColumnFetch {
  DataTypeEnum type;
  Fetch fetch;
};

// A type that is not listed is read as text, so a column of a driver's own type still loads.
ColumnFetch columnType(SQLSMALLINT sqlType, SQLULEN columnSize) {
  switch (sqlType) {
    case SQL_SMALLINT: return {adSmallInt, Fetch::NumberText};
    case SQL_INTEGER: return {adInteger, Fetch::NumberText};
    case SQL_TINYINT: return {adUnsignedTinyInt, Fetch::NumberText};
    case SQL_BIGINT: return {adBigInt, Fetch::NumberText};
    case SQL_REAL: return {adSingle, Fetch::NumberText};
    case SQL_FLOAT: return {adDouble, Fetch::NumberText};  // the driver's name for a single
    case SQL_DOUBLE: return {adDouble, Fetch::Double};
    case SQL_NUMERIC:
    case SQL_DECIMAL: return {adNumeric, Fetch::NumberText};
    case SQL_BIT: return {adBoolean, Fetch::Boolean};
    case SQL_DATE:
    case SQL_TYPE_DATE:
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIME:
    case SQL_TYPE_TIME: return {adDBTimeStamp, Fetch::Timestamp};
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR: return {adLongVarWChar, Fetch::Text};
    case SQL_CHAR:
    case SQL_WCHAR: return {adWChar, Fetch::Text};
    case SQL_VARCHAR:
    case SQL_WVARCHAR:
      // A text without a size is a long text: the MDB Tools driver describes memos so.
      return {columnSize == 0 ? adLongVarWChar : adVarWChar, Fetch::Text};
    case SQL_GUID: return {adGUID, Fetch::Text};
    case SQL_BINARY:
    case SQL_VARBINARY: return {adVarBinary, Fetch::Binary};
    case SQL_LONGVARBINARY: return {adLongVarBinary, Fetch::Binary};
    default: return {adVarWChar, Fetch::Text};
  }
}

// Room for any fixed-size value a driver may write, whatever C type it was asked for.
union FixedValue {
  double number;
  SQLINTEGER flag;
  SQL_TIMESTAMP_STRUCT stamp;
  char bytes[64];
};

bool fetchFixed(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, FixedValue& value, SQLLEN& indicator) {
  // Cleared first, so that a driver that writes fewer bytes than the member read afterwards leaves
  // zeros in the rest, not the previous value's bytes.
  std::memset(&value, 0, sizeof value);
  indicator = 0;
  return succeeded(SQLGetData(statement, column, cType, value.bytes, sizeof value, &indicator));
}

// The month indexes the array, so it must be 1 to 12; isCalendarTime tests it before calling. 1900
// is no leap year, 2000 is one.
int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

// The driver gives a date it cannot represent (any day before 1900) as day 0 of January 1900.
bool isCalendarTime(int year, int month, int day, int hour, int minute, int second) {
  // An OLE DATE covers the years 100 to 9999. The driver's day 0 fails the test for day 1 and
  // above, and loadTable then leaves such a cell empty.
  return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// A number the driver gave as text, read whatever the locale: "-3", "12.3455", "1e+20".
bool numberFromText(const std::string& text, double& number) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  // The whole text must be a number: "12 " stops short of the end and fails, as does "+5", because
  // from_chars takes no plus sign. It does accept "inf", which the finite test turns away. The
  // number is meaningful only when the result is true.
  std::from_chars_result parsed = std::from_chars(text.data(), end, number);
  return parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(number);
}

long byteSize(DataTypeEnum type, SQLULEN columnSize) {
  switch (type) {
    case adSmallInt: return 2;
    case adInteger: case adSingle: return 4;
    case adUnsignedTinyInt: return 1;
    case adBigInt: case adDouble: case adDBTimeStamp: return 8;
    case adNumeric: return 19;
    case adBoolean: return 2;
    // Texts and binary values report the driver's column size, capped so that it fits a 32-bit
    // signed long.
    default: return columnSize > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<long>(columnSize);
  }
}

unsigned char precisionOf(DataTypeEnum type, SQLULEN columnSize) {
  switch (type) {
    case adSmallInt: return 5;
    case adInteger: return 10;
    case adUnsignedTinyInt: return 3;
    case adBigInt: return 19;
    case adSingle: return 7;
    case adDouble: return 15;
    // A column size of 1 to 38 is taken as the precision; 0 or a larger one gives 19.
    case adNumeric: return static_cast<unsigned char>(columnSize > 0 && columnSize < 39 ? columnSize : 19);
    case adDBTimeStamp: return 19;
    default: return 255;
  }
}

// Reads a text or binary value whole, however long, in pieces.
bool readLongValue(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT fetchAs, std::string& value, bool& isNull) {
  value.clear();
  isNull = false;
  char piece[4096];
  for (;;) {
    SQLLEN indicator = 0;
    SQLRETURN result = SQLGetData(statement, column, fetchAs, piece, sizeof piece, &indicator);
    if (result == SQL_NO_DATA) return true;
    if (!succeeded(result)) return false;
    // Tested before the length is used: the null marker is negative and would turn into a huge
    // size_t below.
    if (indicator == SQL_NULL_DATA) {
      isNull = true;
      return true;
    }
    size_t usable = fetchAs == SQL_C_CHAR ? sizeof piece - 1 : sizeof piece;
    // The indicator gives the bytes that were left before this call, or SQL_NO_TOTAL when the
    // driver cannot tell, so a larger figure means a full piece. In a text piece one byte is the
    // closing zero. A text of 5000 bytes arrives as 4095, with the indicator at 5000, and then
    // 905.
    size_t got = indicator == SQL_NO_TOTAL || static_cast<size_t>(indicator) > usable ? usable : static_cast<size_t>(indicator);
    value.append(piece, got);
    // Plain success marks the last piece. SQL_SUCCESS_WITH_INFO means that the value was cut, so
    // the loop asks for more.
    if (result == SQL_SUCCESS) return true;
  }
}

}  // namespace

OdbcProvider::~OdbcProvider() {
  // The order matters: a connection must be disconnected before its handle is freed, and freed
  // before its environment. A connect that failed halfway leaves some of these unset, hence the
  // tests.
  if (connected_) SQLDisconnect(static_cast<SQLHDBC>(connection_));
  if (connection_) SQLFreeHandle(SQL_HANDLE_DBC, static_cast<SQLHDBC>(connection_));
  if (environment_) SQLFreeHandle(SQL_HANDLE_ENV, static_cast<SQLHENV>(environment_));
}

// Each handle goes into its member as soon as it exists, so a failed return frees nothing itself
// and leaves that to the destructor.
bool OdbcProvider::connect(const std::string& connectionString, std::string& error) {
  SQLHENV environment = nullptr;
  if (!succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment))) {
    error = "The ODBC driver manager cannot be used.";
    return false;
  }
  environment_ = environment;
  // The driver manager wants the version set before a connection handle is allocated from the
  // environment.
  SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLHDBC connection = nullptr;
  if (!succeeded(SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection))) {
    error = diagnostics(SQL_HANDLE_ENV, environment);
    return false;
  }
  connection_ = connection;
  SQLCHAR out[1024];
  SQLSMALLINT outLength = 0;
  // SQLDriverConnect takes a writable buffer, so it gets a copy of the caller's string.
  std::string text = connectionString;
  SQLRETURN result = SQLDriverConnect(connection, nullptr, reinterpret_cast<SQLCHAR*>(&text[0]), SQL_NTS, out, sizeof out,
                                      &outLength, SQL_DRIVER_NOPROMPT);
  if (!succeeded(result)) {
    error = diagnostics(SQL_HANDLE_DBC, connection);
    return false;
  }
  connected_ = true;
  return true;
}

bool OdbcProvider::readCatalogue(std::string& error) {
  SQLHSTMT statement = nullptr;
  if (!succeeded(SQLAllocHandle(SQL_HANDLE_STMT, static_cast<SQLHDBC>(connection_), &statement))) {
    error = diagnostics(SQL_HANDLE_DBC, static_cast<SQLHDBC>(connection_));
    return false;
  }
  // Null for every filter asks for all tables of all types.
  bool ok = succeeded(SQLTables(statement, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0));
  while (ok) {
    SQLRETURN fetched = SQLFetch(statement);
    if (fetched == SQL_NO_DATA) break;
    if (!succeeded(fetched)) {
      ok = false;
      break;
    }
    std::string name, type;
    bool nameNull = false, typeNull = false;
    // Result columns 3 and 4 of SQLTables are the table's name and type. They are read in
    // ascending order, because many drivers let SQLGetData move only forward through a row.
    ok = readLongValue(statement, 3, SQL_C_CHAR, name, nameNull) && readLongValue(statement, 4, SQL_C_CHAR, type, typeNull);
    // A row without a name is skipped, while a missing type becomes an empty text.
    if (ok && !nameNull && !name.empty()) tables_.push_back(TableEntry{name, typeNull ? std::string() : type});
  }
  // The text must be fetched before the statement is freed, since its records go with it.
  if (!ok) error = diagnostics(SQL_HANDLE_STMT, statement);
  SQLFreeHandle(SQL_HANDLE_STMT, statement);
  return ok;
}

std::unique_ptr<Provider> OdbcProvider::openDataSource(const std::string& dataSourceName, std::string& error) {
  // These characters would end the DSN value or start another keyword in the connection string
  // built below, so a name holding one is reported as not found.
  if (dataSourceName.find_first_of(";{}=") != std::string::npos) {
    error = "[Microsoft][ODBC Driver Manager] Data source name not found and no default driver specified";
    return nullptr;
  }
  std::unique_ptr<OdbcProvider> provider(new OdbcProvider);
  if (!provider->connect("DSN=" + dataSourceName + ";", error) || !provider->readCatalogue(error)) return nullptr;
  return provider;
}

std::unique_ptr<Provider> OdbcProvider::openAccessFile(const std::string& windowsPath, std::string& error) {
  std::string path = win32::hostPath(windowsPath.c_str());
  // Tested here so that a missing or unreadable file gets its own message and not a general one
  // from the driver.
  if (path.empty() || access(path.c_str(), R_OK) != 0) {
    error = "Could not find file '" + windowsPath + "'.";
    return nullptr;
  }
  // The driver takes the file from a data source, so a path holding ';' or '=' never meets a
  // connection string's syntax.
  std::string driver;
  // The display names are searched because the MDB Tools driver may have "Access" only in the
  // shown form. With several matches the last one wins.
  for (const std::string& name : odbc_installer::installedDriverDisplayNames()) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (upper.find("ACCESS") != std::string::npos) driver = name;
  }
  if (driver.empty()) {
    error = "Provider cannot be found. It may not be properly installed.";
    return nullptr;
  }
  // The process id keeps two running processes from overwriting each other's temporary entry.
  std::string dataSource = "Vantrel Access " + std::to_string(getpid());
  // The zero bytes are added as counted strings, because a literal would end at its first zero.
  // One closes the DSN pair; the last two close the DBQ pair and the list.
  std::string attributes = "DSN=" + dataSource + std::string(1, '\0') + "DBQ=" + path + std::string(2, '\0');
  if (!odbc_installer::SQLConfigDataSource(nullptr, ODBC_ADD_DSN, driver.c_str(), attributes.c_str())) {
    error = "The database file cannot be opened here.";
    return nullptr;
  }
  std::unique_ptr<OdbcProvider> provider(new OdbcProvider);
  bool connected = provider->connect("DSN=" + dataSource + ";", error);
  // The entry is needed only while connecting, so it goes at once, whether or not the connection
  // succeeded. This must stay ahead of the return below, or a failure would leave it in the user's
  // file.
  odbc_installer::SQLRemoveDSNFromIni(dataSource.c_str());
  if (!connected || !provider->readCatalogue(error)) return nullptr;
  return provider;
}

bool OdbcProvider::loadTable(const std::string& name, TableData& table, std::string& error) {
  bool listed = false;
  for (const TableEntry& entry : tables_) listed = listed || entry.name == name;
  // The name goes between brackets in the SELECT below, so it must be one that readCatalogue
  // listed and hold no bracket that could close the quoting.
  if (!listed || name.find_first_of("[]") != std::string::npos) {
    error = "The table cannot be opened here.";
    return false;
  }
  // Cleared only once the name is accepted, so a refused name leaves the caller's table alone. A
  // failure after this point can leave it partly filled.
  table = TableData();
  SQLHSTMT statement = nullptr;
  if (!succeeded(SQLAllocHandle(SQL_HANDLE_STMT, static_cast<SQLHDBC>(connection_), &statement))) {
    error = diagnostics(SQL_HANDLE_DBC, static_cast<SQLHDBC>(connection_));
    return false;
  }
  std::string command = "SELECT * FROM [" + name + "]";
  bool ok = succeeded(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(&command[0]), SQL_NTS));
  SQLSMALLINT columnCount = 0;
  ok = ok && succeeded(SQLNumResultCols(statement, &columnCount));
  std::vector<ColumnFetch> fetches;
  for (SQLSMALLINT i = 1; ok && i <= columnCount; ++i) {
    SQLCHAR columnName[512] = {0};
    SQLSMALLINT nameLength = 0, sqlType = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    ok = succeeded(SQLDescribeCol(statement, static_cast<SQLUSMALLINT>(i), columnName, sizeof columnName, &nameLength,
                                  &sqlType, &size, &digits, &nullable));
    ColumnFetch fetch = columnType(sqlType, size);
    fetches.push_back(fetch);
    table.columns.push_back(ColumnInfo{reinterpret_cast<char*>(columnName), fetch.type, byteSize(fetch.type, size),
                                       precisionOf(fetch.type, size)});
  }
  while (ok) {
    SQLRETURN fetched = SQLFetch(statement);
    if (fetched == SQL_NO_DATA) break;
    if (!succeeded(fetched)) {
      ok = false;
      break;
    }
    // Tested before the row is added: with 64 columns, 1048576 rows fit and the next one is
    // refused. This return bypasses the end of the function, so it frees the statement itself.
    if ((table.rowCount() + 1) * fetches.size() > kMaxTableCells) {
      SQLFreeHandle(SQL_HANDLE_STMT, statement);
      error = "The table is too large to open here.";
      return false;
    }
    size_t row = table.rowCount();
    // Rows are added one at a time and filled from left to right, which keeps the current row at
    // the end of the cell store, where it grows in place.
    table.appendRows(1);
    for (size_t i = 0; ok && i < fetches.size(); ++i) {
      SQLUSMALLINT column = static_cast<SQLUSMALLINT>(i + 1);
      // The cell starts empty and stays so for a null or a value rejected below. TableData::set
      // ignores an empty cell past the row's end, so the row 1, null, 3, null holds three cells.
      Cell cell;
      SQLLEN indicator = 0;
      FixedValue fixed;
      switch (fetches[i].fetch) {
        case Fetch::Double:
          ok = fetchFixed(statement, column, SQL_C_DOUBLE, fixed, indicator);
          // The indicator must state exactly eight bytes, which rules out a null as well as a
          // value the driver wrote in another form.
          if (ok && indicator == static_cast<SQLLEN>(sizeof(double)) && std::isfinite(fixed.number))
            cell = Cell{CellKind::Number, 0, fixed.number};
          break;
        case Fetch::Boolean:
          ok = fetchFixed(statement, column, SQL_C_LONG, fixed, indicator);
          // Any nonzero flag is stored as 1, so a driver that gives -1 for true reads the same.
          if (ok && indicator != SQL_NULL_DATA) cell = Cell{CellKind::Boolean, 0, fixed.flag ? 1.0 : 0.0};
          break;
        case Fetch::Timestamp: {
          // A failure here does not clear ok, so the load goes on and the same column is tried as
          // text.
          if (fetchFixed(statement, column, SQL_C_TYPE_TIMESTAMP, fixed, indicator)) {
            const SQL_TIMESTAMP_STRUCT& stamp = fixed.stamp;
            if (indicator != SQL_NULL_DATA &&
                isCalendarTime(stamp.year, stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.second))
              cell = Cell{CellKind::Date, 0, oleDate(stamp.year, stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.second)};
          } else {
            // A driver that gives dates only as text gives them as "YYYY-MM-DD hh:mm:ss".
            std::string text;
            bool isNull = false;
            ok = readLongValue(statement, column, SQL_C_CHAR, text, isNull);
            int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
            // Three matched fields are enough: "2021-03-04" leaves the time at midnight. A text
            // that is no valid date is kept as a Text cell.
            if (ok && !isNull && std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) >= 3 &&
                isCalendarTime(y, mo, d, h, mi, s))
              cell = Cell{CellKind::Date, 0, oleDate(y, mo, d, h, mi, s)};
            else if (ok && !isNull)
              cell = Cell{CellKind::Text, table.addString(text), 0};
          }
          break;
        }
        case Fetch::Binary: {
          std::string bytes;
          bool isNull = false;
          ok = readLongValue(statement, column, SQL_C_BINARY, bytes, isNull);
          break;  // binary values have no text; they read as empty
        }
        case Fetch::NumberText:
        case Fetch::Text: {
          std::string text;
          bool isNull = false;
          double number = 0;
          ok = readLongValue(statement, column, SQL_C_CHAR, text, isNull);
          // A value that does not parse, such as "1,5", is kept as text, so a column of a numeric
          // type can hold Text cells.
          if (ok && !isNull && fetches[i].fetch == Fetch::NumberText && numberFromText(text, number))
            cell = Cell{CellKind::Number, 0, number};
          else if (ok && !isNull)
            cell = Cell{CellKind::Text, table.addString(text), 0};  // no value is dropped
          break;
        }
      }
      table.set(row, i, cell);
    }
  }
  // A failed step above clears ok and ends the loops, so the statement's records still describe
  // that failure here.
  if (!ok) error = diagnostics(SQL_HANDLE_STMT, statement);
  SQLFreeHandle(SQL_HANDLE_STMT, statement);
  return ok;
}

}  // namespace ado
