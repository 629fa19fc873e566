// The workbook provider for Excel 97-2003 (.xls, BIFF) files, read through libfreexl. Tables
// are the worksheets, named as for .xlsx (Jet's "Sheet1$"); the cells become a table by the same
// rules (sheet_cells.h). Read only: no library on this system writes .xls, so every change is
// refused. Logical cells read as the numbers 1 and 0 (the library reports them so); workbooks
// protected by a password do not open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ado_provider.h"

namespace ado {

class XlsProvider : public Provider {
 public:
  static std::unique_ptr<Provider> open(const std::string& windowsPath, std::string& error);
  ~XlsProvider() override;

  const std::vector<TableEntry>& tables() const override { return tables_; }
  bool loadTable(const std::string& name, TableData& table, std::string& error) override;

 private:
  const void* handle_ = nullptr;
  std::vector<TableEntry> tables_;
  std::vector<unsigned short> sheetIndexes_;  // by table
};

}  // namespace ado
