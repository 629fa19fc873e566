// CppSQLite3DB (see CppSQLite3DB.h).
#include "CppSQLite3DB.h"

#include <sqlite3.h>

namespace proclib {

// Wraps one SQLite connection handle and turns failing result codes into CppSQLite3Exception. Both
// Query overloads share a path: Prepare compiles the text, the second overload binds its values,
// and FirstStep runs the statement once, so an ordinary INSERT has already taken effect when Query
// returns. The returned CppSQLite3Query then owns the statement and fetches the later rows. A null
// m_pDB means that no connection is held.
CppSQLite3DB::CppSQLite3DB() : m_pDB(nullptr), m_nBusyTimeoutMs(60000) {}

CppSQLite3DB::~CppSQLite3DB() { Close(); }

void CppSQLite3DB::Open(const char* file) {
  int result = sqlite3_open(file, &m_pDB);
  if (result != SQLITE_OK) throw CppSQLite3Exception(result, m_pDB ? sqlite3_errmsg(m_pDB) : "");
  sqlite3_busy_timeout(m_pDB, m_nBusyTimeoutMs);
}

void CppSQLite3DB::OpenReadOnly(const char* file) {
  Close();
  int result = sqlite3_open_v2(file, &m_pDB, SQLITE_OPEN_READONLY, nullptr);
  if (result != SQLITE_OK) {
    // The error text belongs to the connection, so it is copied into the exception before Close
    // releases the handle. SQLite can hand back a handle even when opening fails.
    CppSQLite3Exception failure(result, m_pDB ? sqlite3_errmsg(m_pDB) : "");
    Close();
    throw failure;
  }
  sqlite3_busy_timeout(m_pDB, m_nBusyTimeoutMs);
}

void CppSQLite3DB::Close() {
  if (m_pDB) {
    sqlite3_close(m_pDB);
    m_pDB = nullptr;
  }
}

void CppSQLite3DB::CheckOpen() const {
  if (!m_pDB) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Database not open");
}

sqlite3_stmt* CppSQLite3DB::Prepare(const char* sql) {
  CheckOpen();
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  int result = sqlite3_prepare(m_pDB, sql, -1, &statement, &tail);
  if (result != SQLITE_OK) throw CppSQLite3Exception(result, "");
  return statement;
}

CppSQLite3Query CppSQLite3DB::FirstStep(sqlite3_stmt* statement) {
  // A text with no statement in it (empty, only a comment) prepares to nothing.
  if (!statement) return CppSQLite3Query();
  int result = sqlite3_step(statement);
  if (result == SQLITE_DONE) return CppSQLite3Query(m_pDB, statement, true);
  if (result == SQLITE_ROW) return CppSQLite3Query(m_pDB, statement, false);
  // A statement from the older sqlite3_prepare reports a failed step as a generic error;
  // finalizing it yields the specific code and also releases the statement.
  result = sqlite3_finalize(statement);
  throw CppSQLite3Exception(result, sqlite3_errmsg(m_pDB));
}

CppSQLite3Query CppSQLite3DB::Query(const char* sql) {
  CheckOpen();
  return FirstStep(Prepare(sql));
}

CppSQLite3Query CppSQLite3DB::Query(const char* sql, const std::vector<const char*>& parameters) {
  CheckOpen();
  sqlite3_stmt* statement = Prepare(sql);
  if (sqlite3_bind_parameter_count(statement) != int(parameters.size())) {
    sqlite3_finalize(statement);
    throw CppSQLite3Exception(CPPSQLITE_ERROR, "Parameter count does not match the statement");
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // SQLite numbers parameters from 1, so parameters[0] goes to index 1. SQLITE_TRANSIENT makes
    // SQLite copy the text, which lets the caller's strings go away before later rows are stepped.
    int index = int(i) + 1;
    int result = parameters[i] ? sqlite3_bind_text(statement, index, parameters[i], -1, SQLITE_TRANSIENT)
                               : sqlite3_bind_null(statement, index);
    if (result != SQLITE_OK) {
      sqlite3_finalize(statement);
      throw CppSQLite3Exception(result, sqlite3_errmsg(m_pDB));
    }
  }
  return FirstStep(statement);
}

}  // namespace proclib
