// cSQLite: the name component's small wrapper of one SQLite 3 connection and its one current
// statement, read-only.
//
// The name tables never change at run time, so the database is opened read-only; a busy
// database is waited for a bounded total time, after which the call fails like any other SQL
// error. Failures throw cException code 18 with the texts "cSQLite" and the path or the SQL
// engine's message.
#pragma once

#include <sqlite3.h>

#include "ProcLibNames.h"

namespace namecomp {

class cSQLite {
 public:
  enum { kBusyWaitMilliseconds = 1000, kBusyTries = 10 };

  cSQLite();
  ~cSQLite();
  cSQLite(const cSQLite&) = delete;
  cSQLite& operator=(const cSQLite&) = delete;

  // With checkExists a missing file throws code 18 ("cSQLite", path) before anything opens.
  void Open(const char* path, bool checkExists);
  // Finalises the current statement and prepares the text; returns the SQL result code. A
  // parameter, when given, is bound as text to the first placeholder.
  int Prepare(const char* sql, const char* parameter = nullptr);
  // One step of the current statement: true for a row, false at the end. A busy database is
  // stepped again within the bounded wait; a misuse or any other error throws code 18.
  bool Step();
  // The column (0-based) of the current row, at most size - 1 bytes and a NUL; a NULL column
  // gives an empty buffer and a null result.
  const char* ColumnText(int column, char* buffer, int size);
  int ColumnInt(int column);
  int GetColumnCount() const { return m_nColumns; }
  void Close();

 private:
  [[noreturn]] void Fail(const char* message);

  sqlite3* m_pDatabase;
  sqlite3_stmt* m_pStatement;
  int m_nColumns;
};

}  // namespace namecomp
