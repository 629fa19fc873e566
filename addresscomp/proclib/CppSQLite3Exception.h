// CppSQLite3Exception: every failure of the SQL wrapper, thrown by value.
//
// The code is an SQLite result code, or 1000 (CPPSQLITE_ERROR) for misuse of the wrapper.
// The message is "<code name>[<code>]: <detail>", allocated by SQLite and freed with it.
#pragma once

namespace proclib {

enum { CPPSQLITE_ERROR = 1000 };

class CppSQLite3Exception {
 public:
  CppSQLite3Exception(int code, const char* detail);
  CppSQLite3Exception(const CppSQLite3Exception& other);
  CppSQLite3Exception& operator=(const CppSQLite3Exception& other);
  virtual ~CppSQLite3Exception();

  int ErrorCode() const { return m_nErrorCode; }
  const char* ErrorMessage() const { return m_pszErrorMessage; }

  static const char* CodeName(int code);

 private:
  int m_nErrorCode;
  char* m_pszErrorMessage;
};

}  // namespace proclib
