// The provider for ODBC data sources and Access files, over unixODBC (Debian's MDB Tools driver
// for Access). The tables are what the driver's catalogue lists (SQLTables), with their types;
// a table is read whole, every value fetched in its own type (numbers as numbers, dates as
// timestamps, never as locale text), and the rows are kept, so a forward-only driver still
// gives a count and scrolls both ways. Read only: the MDB Tools driver cannot change a file.
//
// An Access file named by a Jet or ACE connection string is reached through a data source that
// the provider registers for the moment of connecting and removes at once; an ODBC connection
// string names its data source (MSDASQL).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ado_provider.h"

namespace ado {

class OdbcProvider : public Provider {
 public:
  static std::unique_ptr<Provider> openDataSource(const std::string& dataSourceName, std::string& error);
  static std::unique_ptr<Provider> openAccessFile(const std::string& windowsPath, std::string& error);
  ~OdbcProvider() override;

  const std::vector<TableEntry>& tables() const override { return tables_; }
  bool loadTable(const std::string& name, TableData& table, std::string& error) override;

 private:
  OdbcProvider() = default;
  bool connect(const std::string& connectionString, std::string& error);
  bool readCatalogue(std::string& error);

  void* environment_ = nullptr;
  void* connection_ = nullptr;
  bool connected_ = false;
  std::vector<TableEntry> tables_;
};

}  // namespace ado
