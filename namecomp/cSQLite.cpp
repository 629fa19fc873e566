// cSQLite (see cSQLite.h).
#include "cSQLite.h"

#include <cstring>

#include "cException.h"
#include "windows.h"

namespace namecomp {

// Holds one read-only SQLite connection and its one current statement. The calls go in order:
// Open, then Prepare, then Step for each row, with the column readers used on the row Step
// reached. Preparing replaces the former statement, and Close, which Open and the destructor also
// run, releases both. Prepare hands SQL errors back as a code, while Open and Step throw.
cSQLite::cSQLite() : m_pDatabase(nullptr), m_pStatement(nullptr), m_nColumns(0) {}

cSQLite::~cSQLite() { Close(); }

void cSQLite::Fail(const char* message) { throw cException(18, "cSQLite", message); }

void cSQLite::Open(const char* path, bool checkExists) {
  Close();
  if (!path) Fail("no database path");
  if (checkExists && _access(path, 0) != 0) Fail(path);
  // A failed open usually still leaves a handle, which has to be closed. The error text belongs to
  // that handle, so it is read before Close.
  if (sqlite3_open_v2(path, &m_pDatabase, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    cException failure(18, "cSQLite", m_pDatabase ? sqlite3_errmsg(m_pDatabase) : "out of memory");
    Close();
    throw failure;
  }
  // A busy database is retried inside SQLite for the same bounded time as a busy prepare.
  sqlite3_busy_timeout(m_pDatabase, kBusyWaitMilliseconds);
}

int cSQLite::Prepare(const char* sql, const char* parameter) {
  if (!m_pDatabase) Fail("database not open");
  int result = SQLITE_BUSY;
  // Each try finalises what the last one left, so no statement leaks. Ten busy tries add ten
  // sleeps of one second, besides any waiting inside SQLite.
  for (int attempt = 0; attempt < kBusyTries; ++attempt) {
    if (m_pStatement) sqlite3_finalize(m_pStatement);
    m_pStatement = nullptr;
    m_nColumns = 0;
    result = sqlite3_prepare_v2(m_pDatabase, sql, -1, &m_pStatement, nullptr);
    if (result != SQLITE_BUSY) break;
    Sleep(kBusyWaitMilliseconds);
  }
  if (result != SQLITE_OK) return result;
  if (!m_pStatement) return SQLITE_MISUSE;  // an empty text prepares no statement
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's parameter need not outlive this
  // call.
  if (parameter && sqlite3_bind_text(m_pStatement, 1, parameter, -1, SQLITE_TRANSIENT) != SQLITE_OK)
    return sqlite3_errcode(m_pDatabase);
  m_nColumns = sqlite3_column_count(m_pStatement);
  return SQLITE_OK;
}

bool cSQLite::Step() {
  if (!m_pStatement) Fail("no statement prepared");
  for (int attempt = 0; attempt < kBusyTries; ++attempt) {
    int result = sqlite3_step(m_pStatement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    if (result != SQLITE_BUSY) Fail(sqlite3_errmsg(m_pDatabase));
    Sleep(kBusyWaitMilliseconds);
  }
  Fail("database busy");
}

const char* cSQLite::ColumnText(int column, char* buffer, int size) {
  if (size <= 0) return nullptr;
  buffer[0] = '\0';
  if (!m_pStatement || column < 0 || column >= m_nColumns) return nullptr;
  const unsigned char* text = sqlite3_column_text(m_pStatement, column);
  if (!text) return nullptr;
  // Asked after sqlite3_column_text, so that the count is of the UTF-8 form just returned. With
  // size 8, a text of 12 bytes is cut to 7 and the NUL.
  size_t length = size_t(sqlite3_column_bytes(m_pStatement, column));
  if (length > size_t(size - 1)) length = size_t(size - 1);
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return buffer;
}

int cSQLite::ColumnInt(int column) {
  if (!m_pStatement || column < 0 || column >= m_nColumns) return 0;
  return sqlite3_column_int(m_pStatement, column);
}

// The statement goes before its connection, since sqlite3_close refuses while one is unfinalised.
// The cleared pointers make a second call harmless.
void cSQLite::Close() {
  if (m_pStatement) sqlite3_finalize(m_pStatement);
  m_pStatement = nullptr;
  m_nColumns = 0;
  if (m_pDatabase) sqlite3_close(m_pDatabase);
  m_pDatabase = nullptr;
}

}  // namespace namecomp
