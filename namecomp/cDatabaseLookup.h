// cDatabaseLookup: a lookup table (cLookup) built from one table of the name database merged
// with the section of the same name of the configuration file.
//
// The database table's columns are declared CHAR(n); n is the column's width. Configuration
// rows replace the row with their key, add new rows, or (a key starting with '-') remove one;
// a configuration value longer than its column widens the column. A missing configuration file
// or section leaves the database rows alone. Database values longer than their column are cut
// to it. The object owns its rows; copies made through cLookup's copy constructor share them.
#pragma once

#include "ProcLibNames.h"
#include "cLookup.h"

namespace namecomp {

class cDatabaseLookup : public cLookup {
 public:
  enum { kValueSize = 4096, kMaxColumnWidth = 4095 };

  // Throws cException 18 for a missing or unreadable database, 33 "Table does not exist: %s"
  // for a missing table or a column without a usable declared width.
  cDatabaseLookup(const char* databasePath, const char* configPath, const char* table, bool fold, bool keepOrder);

 private:
  void LoadFromDatabase(const char* databasePath, const char* configPath, const char* table, bool keepOrder);
};

// The widths declared in a CREATE TABLE text: every piece after a '(' that starts with a digit
// gives the next column's width. Widths that are zero or above the limit are returned as they
// are; the caller refuses them.
int ReadDeclaredWidths(const char* schema, long long* widths, int capacity);

}  // namespace namecomp
