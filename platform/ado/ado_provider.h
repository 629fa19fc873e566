// A data provider behind an ADO connection: it lists the tables of one source and loads one of
// them whole into a TableData; a writable provider also takes a table's edits back and writes
// them when the connection or recordset closes. Providers report failures by a false result and
// a text, which the ADO objects turn into a _com_error.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ado_table.h"

namespace ado {

struct TableEntry {
  std::string name;  // UTF-8
  std::string type;  // "TABLE", "VIEW", "SYSTEM TABLE", ...
};

class Provider {
 public:
  virtual ~Provider() = default;
  virtual const std::vector<TableEntry>& tables() const = 0;
  virtual bool loadTable(const std::string& name, TableData& table, std::string& error) = 0;
  virtual bool writable() const { return false; }
  // Keeps a table's edits for the next commit.
  virtual void recordEdits(const std::string&, const TableData&, std::vector<TableEdit>) {}
  // Writes every kept edit to the source; false with a text leaves the source as it was.
  virtual bool commit(std::string&) { return true; }
};

// The text of a refused change on a source that can only be read here.
extern const char kReadOnlySourceText[];

// Makes the provider that a connection string names, or null with a text. Defined in
// ado_connection_string.cpp with the string's rules.
std::unique_ptr<Provider> openProvider(const std::string& connectionString, std::string& error);

}  // namespace ado
