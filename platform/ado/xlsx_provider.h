// The workbook provider for .xlsx files. Tables are the worksheets, named as Jet names them
// ("Sheet1$", or "'My Sheet$'" for a name with other characters than letters, digits and '_'),
// all of type "TABLE"; a sheet whose name Excel itself would refuse ([ ] : * ? / \) is not
// listed. A sheet is read when its table is opened.
//
// Changes are kept per sheet and written at commit: each changed sheet is rewritten
// (xlsx_sheet_writer.h), every other part of the package is copied with its compressed bytes
// unchanged, and the new package replaces the workbook in one rename. A workbook that changed
// on disk since it was opened (size, time or file) is not overwritten: the commit fails.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ado_provider.h"
#include "xlsx_parts.h"
#include "xlsx_sheet_writer.h"

namespace ado {

class XlsxProvider : public Provider {
 public:
  static std::unique_ptr<Provider> open(const std::string& windowsPath, std::string& error);

  const std::vector<TableEntry>& tables() const override { return tables_; }
  bool loadTable(const std::string& name, TableData& table, std::string& error) override;
  bool writable() const override { return true; }
  void recordEdits(const std::string& name, const TableData& table, std::vector<TableEdit> edits) override;
  bool commit(std::string& error) override;

  // The name Jet gives a sheet, or empty for a name Excel refuses.
  static std::string jetTableName(const std::string& sheetName);

 private:
  struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    long long modified = 0;
    bool operator==(const FileStamp& other) const {
      return device == other.device && inode == other.inode && size == other.size && modified == other.modified;
    }
  };
  struct SheetState {
    size_t index = 0;  // into info_.sheets
    SheetWriteContext context;
    std::vector<SheetEdit> edits;
  };
  static bool stampOf(const std::string& hostPath, FileStamp& stamp);

  std::string hostPath_;
  FileStamp stamp_;
  WorkbookInfo info_;
  std::vector<TableEntry> tables_;
  std::map<std::string, SheetState> sheets_;  // by table name
  SharedStrings sharedStrings_;
  bool sharedStringsRead_ = false;
};

}  // namespace ado
