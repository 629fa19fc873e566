/*
 * Serves a workbook's worksheets as tables and writes their edits back. Opening stamps the file
 * and maps table names to sheets. Loading a table reads its cells and leaves in the sheet's state
 * the context that writing needs, so a table has to be loaded before its edits can be committed.
 * Edits then collect per sheet until the commit, which builds the whole new package in memory
 * before touching the file.
 */
#include "xlsx_provider.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "ado_text.h"
#include "file_atomic.h"
#include "winpath.h"
#include "text_tools.h"

namespace ado {

// Leaves the stamp untouched when stat fails, so callers must test the result before comparing.
// Device and inode reveal a file that was replaced by another of the same size and time.
bool XlsxProvider::stampOf(const std::string& hostPath, FileStamp& stamp) {
  struct stat info;
  if (stat(hostPath.c_str(), &info) != 0) return false;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  // Seconds and nanoseconds become one count, so 5 s and 7 ns give 5000000007.
  stamp.modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  return true;
}

std::string XlsxProvider::jetTableName(const std::string& sheetName) {
  if (sheetName.empty() || sheetName.find_first_of("[]:*?/\\") != std::string::npos) return std::string();
  bool plain = true;
  // Bytes from 0x80 up belong to UTF-8 sequences and count as letters, so an accented name needs
  // no quotes.
  for (unsigned char c : sheetName)
    plain = plain && (std::isalnum(c) || c == '_' || c >= 0x80);
  if (plain) return sheetName + "$";
  std::string quoted = "'";
  for (char c : sheetName) {
    // An apostrophe inside a quoted name is doubled: Bob's becomes 'Bob''s$'.
    if (c == '\'') quoted += '\'';
    quoted += c;
  }
  return quoted + "$'";
}

std::unique_ptr<Provider> XlsxProvider::open(const std::string& windowsPath, std::string& error) {
  std::unique_ptr<XlsxProvider> provider(new XlsxProvider);
  provider->hostPath_ = win32::hostPath(windowsPath.c_str());
  if (provider->hostPath_.empty() || !stampOf(provider->hostPath_, provider->stamp_)) {
    error = "Could not find file '" + windowsPath + "'.";
    return nullptr;
  }
  ZipReader package;
  if (!package.open(provider->hostPath_)) {
    error = "External table is not in the expected format.";
    return nullptr;
  }
  if (!readWorkbookInfo(package, provider->info_, error)) return nullptr;
  for (size_t i = 0; i < provider->info_.sheets.size(); ++i) {
    std::string name = jetTableName(provider->info_.sheets[i].name);
    // The first sheet to claim a table name keeps it. The stored index refers to info_.sheets, not
    // to tables_, since skipped sheets make the two lists differ.
    if (name.empty() || provider->sheets_.count(name)) continue;
    provider->tables_.push_back(TableEntry{name, "TABLE"});
    provider->sheets_[name].index = i;
  }
  return provider;
}

bool XlsxProvider::loadTable(const std::string& name, TableData& table, std::string& error) {
  auto sheet = sheets_.find(name);
  if (sheet == sheets_.end()) {
    error = "The table does not exist.";
    return false;
  }
  ZipReader package;
  if (!package.open(hostPath_)) {
    error = "External table is not in the expected format.";
    return false;
  }
  // Shared strings are read at the first table load and kept for later ones. The flag is set only
  // after success, so a failed read is tried again.
  if (!sharedStringsRead_) {
    if (!readSharedStrings(package, info_.sharedStringsPart, sharedStrings_, error)) return false;
    sharedStringsRead_ = true;
  }
  std::vector<int> styles;
  if (!readSheetTable(package, info_.sheets[sheet->second.index].part, info_, sharedStrings_, table, styles, error))
    return false;
  SheetWriteContext& context = sheet->second.context;
  // Replaying the edits starts from this row count; while it is still 0, rewriteSheet refuses any
  // edit of the sheet.
  context.dataRows = table.rowCount();
  context.date1904 = info_.date1904;
  context.columnStyles = std::move(styles);
  return true;
}

void XlsxProvider::recordEdits(const std::string& name, const TableData& table, std::vector<TableEdit> edits) {
  auto sheet = sheets_.find(name);
  if (sheet == sheets_.end()) return;
  // Edits are appended in the order given, because each row index refers to the table as the edits
  // before it left it.
  for (const TableEdit& edit : edits) {
    SheetEdit kept;
    kept.kind = edit.kind;
    kept.row = edit.row;
    kept.column = edit.column;
    kept.valueKind = edit.value.kind;
    kept.number = edit.value.number;
    // The edit's text is a reference into the table's arena; a copy of the characters lets the
    // kept edit outlive the table.
    if (edit.value.kind == CellKind::Text) kept.text = std::string(table.strings[edit.value.text]);
    sheet->second.edits.push_back(std::move(kept));
  }
}

bool XlsxProvider::commit(std::string& error) {
  bool anyEdits = false;
  for (const auto& sheet : sheets_) anyEdits = anyEdits || !sheet.second.edits.empty();
  if (!anyEdits) return true;
  // Pending edits are discarded on failure as well as success, so a later commit does not retry
  // them.
  auto dropEdits = [&] {
    for (auto& sheet : sheets_) sheet.second.edits.clear();
  };
  FileStamp now;
  if (!stampOf(hostPath_, now) || !(now == stamp_)) {
    error = "The workbook was changed by another program since it was opened; the changes were not written.";
    dropEdits();
    return false;
  }
  ZipReader package;
  if (!package.open(hostPath_)) {
    error = "External table is not in the expected format.";
    dropEdits();
    return false;
  }
  // Keys are upper-cased so that part names match regardless of ASCII case. The values point into
  // sheets_, whose edits must therefore stay until the copying loop ends.
  std::map<std::string, const SheetState*> changedParts;
  for (const auto& sheet : sheets_)
    if (!sheet.second.edits.empty()) changedParts[win32::asciiUpper(info_.sheets[sheet.second.index].part)] = &sheet.second;
  ZipMemoryWriter writer;
  bool ok = true;
  for (const std::string& part : package.names()) {
    auto changed = changedParts.find(win32::asciiUpper(part));
    if (changed == changedParts.end()) {
      ok = writer.copyRaw(package, part);
      if (!ok) error = "The workbook could not be copied (" + part + ").";
    } else {
      std::string original, rewritten;
      ok = package.read(part, original, error) &&
           rewriteSheet(original, changed->second->edits, changed->second->context, rewritten, error) &&
           writer.addDeflated(part, rewritten);
      // Whatever remains in the map after the loop is a changed sheet that the package did not
      // contain.
      if (ok) changedParts.erase(changed);
    }
    if (!ok) break;
  }
  if (ok && !changedParts.empty()) {
    error = "A changed sheet is missing from the workbook.";
    ok = false;
  }
  if (ok && !writer.finish()) {
    error = "The workbook could not be written.";
    ok = false;
  }
  if (ok && !win32::replaceFileAtomically(hostPath_, writer.bytes())) {
    error = std::string("The workbook could not be written: ") + std::strerror(errno) + ".";
    ok = false;
  }
  dropEdits();
  // The commit itself changed the file; without a new stamp the next commit would take that for
  // another program's work.
  if (ok) stampOf(hostPath_, stamp_);
  return ok;
}

}  // namespace ado
