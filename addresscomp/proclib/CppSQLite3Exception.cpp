// CppSQLite3Exception (see CppSQLite3Exception.h).
#include "CppSQLite3Exception.h"

#include <sqlite3.h>

#include <utility>

namespace proclib {

namespace {

// Builds and owns the message of a database failure. The constructor gets the name of the code
// from kCodeNames through CodeName and has SQLite allocate the formatted text. Each copy holds its
// own allocation, so copying during a throw never leaves two destructors freeing one pointer. A
// failed allocation leaves the message null, which copying and freeing both accept.
struct CodeNameRow {
  int code;
  const char* name;
};

const CodeNameRow kCodeNames[] = {
    {0, "SQLITE_OK"},         {1, "SQLITE_ERROR"},      {2, "SQLITE_INTERNAL"},   {3, "SQLITE_PERM"},
    {4, "SQLITE_ABORT"},      {5, "SQLITE_BUSY"},       {6, "SQLITE_LOCKED"},     {7, "SQLITE_NOMEM"},
    {8, "SQLITE_READONLY"},   {9, "SQLITE_INTERRUPT"},  {10, "SQLITE_IOERR"},     {11, "SQLITE_CORRUPT"},
    {12, "SQLITE_NOTFOUND"},  {13, "SQLITE_FULL"},      {14, "SQLITE_CANTOPEN"},  {15, "SQLITE_PROTOCOL"},
    {16, "SQLITE_EMPTY"},     {17, "SQLITE_SCHEMA"},    {18, "SQLITE_TOOBIG"},    {19, "SQLITE_CONSTRAINT"},
    {20, "SQLITE_MISMATCH"},  {21, "SQLITE_MISUSE"},    {22, "SQLITE_NOLFS"},     {23, "SQLITE_AUTH"},
    {24, "SQLITE_FORMAT"},    {25, "SQLITE_RANGE"},     {100, "SQLITE_ROW"},      {101, "SQLITE_DONE"},
    {CPPSQLITE_ERROR, "CPPSQLITE_ERROR"},
};

// Passing the text as an argument of "%s" keeps percent signs inside it from being read as format
// directives.
char* copyMessage(const char* message) { return message ? sqlite3_mprintf("%s", message) : nullptr; }

}  // namespace

// Code 5 with the detail "database is locked" gives "SQLITE_BUSY[5]: database is locked". A null
// detail leaves nothing after the colon and blank.
CppSQLite3Exception::CppSQLite3Exception(int code, const char* detail)
    : m_nErrorCode(code), m_pszErrorMessage(sqlite3_mprintf("%s[%d]: %s", CodeName(code), code, detail ? detail : "")) {}

CppSQLite3Exception::CppSQLite3Exception(const CppSQLite3Exception& other)
    : m_nErrorCode(other.m_nErrorCode), m_pszErrorMessage(copyMessage(other.m_pszErrorMessage)) {}

CppSQLite3Exception& CppSQLite3Exception::operator=(const CppSQLite3Exception& other) {
  if (this != &other) {
    char* message = copyMessage(other.m_pszErrorMessage);
    sqlite3_free(m_pszErrorMessage);
    m_pszErrorMessage = message;
    m_nErrorCode = other.m_nErrorCode;
  }
  return *this;
}

CppSQLite3Exception::~CppSQLite3Exception() { sqlite3_free(m_pszErrorMessage); }

// The match is exact: a code absent from the table, such as 26, gives UNKNOWN_ERROR.
const char* CppSQLite3Exception::CodeName(int code) {
  for (const CodeNameRow& row : kCodeNames)
    if (row.code == code) return row.name;
  return "UNKNOWN_ERROR";
}

}  // namespace proclib
