// CppSQLite3DB: one SQLite database connection of the SQL wrapper.
//
// Open sets a busy timeout of 60000 ms so that a lock held by another connection is waited
// for. Query with parameters binds each value to its "?" in order (as text; a null pointer
// binds SQL NULL), so values never become part of the SQL text. The connection and its
// queries belong to one thread.
#pragma once

#include <cstddef>
#include <vector>

#include "CppSQLite3Exception.h"
#include "CppSQLite3Query.h"


struct sqlite3;
struct sqlite3_stmt;

namespace proclib {

class CppSQLite3DB {
 public:
  CppSQLite3DB();
  CppSQLite3DB(const CppSQLite3DB&) = delete;
  CppSQLite3DB& operator=(const CppSQLite3DB&) = delete;
  virtual ~CppSQLite3DB();

  void Open(const char* file);
  // Opens an existing database for reading only: a missing file is refused, nothing is written.
  void OpenReadOnly(const char* file);
  void Close();
  CppSQLite3Query Query(const char* sql);
  CppSQLite3Query Query(const char* sql, const std::vector<const char*>& parameters);
  sqlite3_stmt* Prepare(const char* sql);

 private:
  void CheckOpen() const;
  CppSQLite3Query FirstStep(sqlite3_stmt* statement);

  sqlite3* m_pDB;
  int m_nBusyTimeoutMs;
};

}  // namespace proclib
