// CppSQLite3Query (see CppSQLite3Query.h).
#include "CppSQLite3Query.h"

#include <sqlite3.h>

#include "CppSQLite3Exception.h"

namespace proclib {

// Walks a statement that has already been stepped once. The atEnd argument tells whether that step
// found a row, so a caller reads the columns first and calls Next afterwards. A null m_pVM marks a
// query without a statement, on which AtEnd, Next and ColumnText throw. Moves go through TakeOver,
// which empties the source so that the statement is not finalized twice.
CppSQLite3Query::CppSQLite3Query() : m_pDB(nullptr), m_pVM(nullptr), m_bEof(true), m_nCols(0), m_bOwnVM(false) {}

CppSQLite3Query::CppSQLite3Query(sqlite3* db, sqlite3_stmt* statement, bool atEnd, bool ownsStatement)
    : m_pDB(db), m_pVM(statement), m_bEof(atEnd), m_nCols(sqlite3_column_count(statement)), m_bOwnVM(ownsStatement) {}

CppSQLite3Query::CppSQLite3Query(CppSQLite3Query&& other) noexcept : CppSQLite3Query() { TakeOver(other); }

CppSQLite3Query& CppSQLite3Query::operator=(CppSQLite3Query&& other) noexcept {
  if (this != &other) {
    // The statement held so far is released before TakeOver overwrites its pointer, or it would
    // leak. The quiet form is used because an exception leaving a noexcept function ends the
    // program.
    FinishQuietly();
    TakeOver(other);
  }
  return *this;
}

CppSQLite3Query::~CppSQLite3Query() { FinishQuietly(); }

void CppSQLite3Query::TakeOver(CppSQLite3Query& other) {
  m_pDB = other.m_pDB;
  m_pVM = other.m_pVM;
  m_bEof = other.m_bEof;
  m_nCols = other.m_nCols;
  m_bOwnVM = other.m_bOwnVM;
  other.m_pVM = nullptr;
  other.m_bOwnVM = false;
}

void CppSQLite3Query::FinishQuietly() {
  try {
    Finish();
  } catch (const CppSQLite3Exception&) {
    // A failed finalization still releases the statement; nothing is left to do.
  }
  // Finish leaves a statement that this object does not own untouched, so the pointer is dropped
  // here.
  m_pVM = nullptr;
}

void CppSQLite3Query::CheckStatement() const {
  if (!m_pVM) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
}

bool CppSQLite3Query::AtEnd() const {
  CheckStatement();
  return m_bEof;
}

void CppSQLite3Query::Next() {
  CheckStatement();
  int result = sqlite3_step(m_pVM);
  if (result == SQLITE_DONE) {
    m_bEof = true;
  } else if (result != SQLITE_ROW) {
    result = sqlite3_finalize(m_pVM);
    // Clearing the pointer makes later calls throw instead of stepping a finalized statement, and
    // keeps the destructor from finalizing it again.
    m_pVM = nullptr;
    throw CppSQLite3Exception(result, m_pDB ? sqlite3_errmsg(m_pDB) : "");
  }
}

const char* CppSQLite3Query::ColumnText(int index) const {
  CheckStatement();
  if (index < 0 || index >= m_nCols) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field index requested");
  return reinterpret_cast<const char*>(sqlite3_column_text(m_pVM, index));
}

void CppSQLite3Query::Finish() {
  if (m_pVM && m_bOwnVM) {
    int result = sqlite3_finalize(m_pVM);
    m_pVM = nullptr;
    if (result != SQLITE_OK) throw CppSQLite3Exception(result, m_pDB ? sqlite3_errmsg(m_pDB) : "");
  }
}

}  // namespace proclib
