// CppSQLite3Query: walks the result rows of one prepared statement and hands out column texts.
//
// A query owns its statement and finalizes it when it is finished, destroyed or assigned over.
// Assignment hands the statement over: the source no longer holds it (the database handle is
// handed over too, so that the new holder can still report the engine's error texts).
// Column texts belong to SQLite and stay valid until the next step or the finalization; an SQL
// NULL gives a null pointer.
#pragma once


struct sqlite3;
struct sqlite3_stmt;

namespace proclib {

class CppSQLite3Query {
 public:
  CppSQLite3Query();
  CppSQLite3Query(sqlite3* db, sqlite3_stmt* statement, bool atEnd, bool ownsStatement = true);
  CppSQLite3Query(CppSQLite3Query&& other) noexcept;
  CppSQLite3Query& operator=(CppSQLite3Query&& other) noexcept;
  CppSQLite3Query(const CppSQLite3Query&) = delete;
  CppSQLite3Query& operator=(const CppSQLite3Query&) = delete;
  virtual ~CppSQLite3Query();

  bool AtEnd() const;
  void Next();
  const char* ColumnText(int index) const;
  int ColumnCount() const { return m_nCols; }
  void Finish();

 private:
  void CheckStatement() const;
  void TakeOver(CppSQLite3Query& other);
  void FinishQuietly();

  sqlite3* m_pDB;
  sqlite3_stmt* m_pVM;
  bool m_bEof;
  int m_nCols;
  bool m_bOwnVM;
};

}  // namespace proclib
