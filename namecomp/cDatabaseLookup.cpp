// cDatabaseLookup (see cDatabaseLookup.h).
#include "cDatabaseLookup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "StrFunctions.h"
#include "cException.h"
#include "cSQLite.h"

namespace namecomp {

namespace {

// Builds one table in memory from a database table and the configuration section of the same name.
// The widths come first, from the declared schema and the configuration, because offsets, row size
// and the single allocation depend on them. Database rows are then written, configuration rows are
// merged over them by key, and the rows are sorted unless their order is to be kept. A removed row
// is overwritten with this byte instead of being closed up, so row numbers stay valid during the
// merge.
const unsigned char kRemovedByte = 0xFF;

// Column widths beyond this count are a malformed schema rather than a name table.
const int kMaxColumns = 64;

[[noreturn]] void tableFails(const char* table) {
  char text[cException::kTextSize];
  std::snprintf(text, sizeof text, "Table does not exist: %s", table);
  throw cException(33, text);
}

}  // namespace

// In "CREATE TABLE t (Name CHAR(30), Code CHAR(2))" the first '(' is followed by a letter and
// skipped; the next two give 30 and 2.
int ReadDeclaredWidths(const char* schema, long long* widths, int capacity) {
  int count = 0;
  for (const char* piece = std::strchr(schema, '('); piece && count < capacity; piece = std::strchr(piece, '(')) {
    ++piece;
    if (*piece < '0' || *piece > '9') continue;
    // Reading stops once the value reaches 100000, so a long run of digits can't overflow, and
    // what is returned is still too large for the caller to accept.
    long long width = 0;
    while (*piece >= '0' && *piece <= '9' && width < 100000) width = width * 10 + (*piece++ - '0');
    widths[count++] = width;
  }
  return count;
}

cDatabaseLookup::cDatabaseLookup(const char* databasePath, const char* configPath, const char* table, bool fold,
                                 bool keepOrder) {
  Clear();
  // Must be set before loading, which uses it both for the configuration table and for the
  // database keys.
  m_bFold = fold;
  LoadFromDatabase(databasePath, configPath, table, keepOrder);
}

void cDatabaseLookup::LoadFromDatabase(const char* databasePath, const char* configPath, const char* table,
                                       bool keepOrder) {
  // Holds the widest permitted column, 4095 bytes, and its closing null.
  std::vector<char> value(kValueSize);

  // An empty table takes the place of a missing configuration, so the merge below needs no
  // separate path.
  std::unique_ptr<cLookup> loaded = std::make_unique<cLookup>();
  try {
    if (configPath) loaded = std::make_unique<cLookup>(configPath, table, m_bFold);
  } catch (const cException&) {
    // No configuration file: the database alone.
  }
  const cLookup& config = *loaded;

  cSQLite database;
  database.Open(databasePath, true);

  std::string schema;
  // Here the table's name is a value and can be bound; in the FROM clauses below it is an
  // identifier, which SQL can't bind.
  if (database.Prepare("SELECT [sql] FROM sqlite_master WHERE tbl_name=?", table) != SQLITE_OK) tableFails(table);
  while (database.Step())
    if (database.ColumnText(0, value.data(), kValueSize)) schema = value.data();
  // A missing table is no SQL error here, just a query without rows, so the empty text is the
  // test.
  if (schema.empty()) {
    database.Close();
    tableFails(table);
  }

  // Table names come from the component's own list, but are quoted as identifiers all the same.
  std::string quoted = std::string("[") + table + "]";
  if (database.Prepare(("SELECT COUNT(*) FROM " + quoted).c_str()) != SQLITE_OK) tableFails(table);
  long long databaseRows = database.Step() ? database.ColumnInt(0) : 0;
  if (database.Prepare(("SELECT * FROM " + quoted).c_str()) != SQLITE_OK) tableFails(table);
  int columns = database.GetColumnCount();
  if (columns <= 0 || columns > kMaxColumns) tableFails(table);

  long long declared[kMaxColumns];
  int declaredCount = ReadDeclaredWidths(schema.c_str(), declared, kMaxColumns);
  // Widths are matched to columns by position, so each column needs one.
  if (declaredCount < columns) tableFails(table);
  AllocateColumns(columns);
  for (int i = 0; i < columns; ++i) {
    if (declared[i] <= 0 || declared[i] > kMaxColumnWidth) tableFails(table);
    int width = int(declared[i]);
    // A column of 20 in the database and 35 in the configuration becomes 35.
    if (i < config.GetColumnCount()) width = std::max(width, config.GetColumnWidth(i + 1));
    m_pColumnWidths[i] = std::min(width, int(kMaxColumnWidth));
  }
  // Needs the final widths; the row width is used for the size limit below.
  ComputeOffsets();

  int configRows = config.GetRowCount();
  // An upper bound, since it counts replacing rows as if they were new: 100 database rows and
  // three configuration rows, one of them a removal, give 102.
  long long capacity = databaseRows;
  for (int row = 0; row < configRows; ++row)
    if (config.GetRow(row)[0] != '-') ++capacity;
  // Keeps the total byte count within a 32-bit signed integer; the maximum with 1 avoids a
  // division by zero.
  if (capacity > 0x7FFFFFFF / std::max(1, int(m_nRowWidth))) tableFails(table);
  AllocateRows(int(capacity));

  // Database rows, each value cut to its column.
  int written = 0;
  std::vector<const char*> values(static_cast<size_t>(columns));
  std::vector<int> lengths(static_cast<size_t>(columns));
  std::vector<std::string> texts(static_cast<size_t>(columns));
  while (written < capacity && database.Step()) {
    for (int i = 0; i < columns; ++i) {
      database.ColumnText(i, value.data(), m_pColumnWidths[i] + 1);
      texts[size_t(i)] = value.data();
    }
    char* key = texts[0].data();
    NoteKey(key);
    if (m_bFold) FoldUpper(key);
    // A period after the key's second character: searches try keys with and without it.
    if (std::strchr(key, '.') && std::strchr(key, '.') - key >= 2) m_bKeyPeriod = true;
    // The pointers are taken after all texts are filled and the key is folded, because assigning a
    // string may move its characters.
    for (int i = 0; i < columns; ++i) {
      values[size_t(i)] = texts[size_t(i)].c_str();
      lengths[size_t(i)] = int(texts[size_t(i)].size());
    }
    WriteRow(written++, values.data(), lengths.data(), columns);
  }

  // Configuration rows replace, add or remove, in the configuration table's order.
  int keyWidth = m_pColumnWidths[0];
  // Configuration columns beyond the database's are ignored.
  int shared = std::min(columns, config.GetColumnCount());
  std::vector<char> keyBuffer(static_cast<size_t>(keyWidth));
  int removed = 0;
  for (int row = 0; row < configRows; ++row) {
    const unsigned char* source = config.GetRow(row);
    int configKeyWidth = config.GetColumnWidth(1);
    bool removal = source[0] == '-';
    int skip = removal ? 1 : 0;
    std::fill(keyBuffer.begin(), keyBuffer.end(), ' ');
    // The '-' is not part of the key, so "-SMITH" looks for "SMITH". The rest of the buffer stays
    // blank, as the search is given no key length.
    std::memcpy(keyBuffer.data(), source + skip, size_t(std::min(configKeyWidth - skip, keyWidth)));
    // The search covers configuration rows already added, so a later row with the same key
    // replaces an earlier one.
    int found = FindWrittenRow(keyBuffer.data(), written);
    if (removal) {
      if (found >= 0) {
        std::memset(RowAt(found), kRemovedByte, size_t(m_nRowWidth));
        ++removed;
      }
      continue;
    }
    int offset = 0;
    for (int i = 0; i < shared; ++i) {
      values[size_t(i)] = reinterpret_cast<const char*>(source) + offset;
      lengths[size_t(i)] = config.GetColumnWidth(i + 1);
      offset += config.GetColumnWidth(i + 1);
    }
    if (found < 0) {
      if (written == capacity) continue;
      found = written++;
    }
    WriteRow(found, values.data(), lengths.data(), shared);
  }
  // Configuration rows were not passed through NoteKey here, so what their own table noted about
  // its keys is merged in.
  m_nKeyWordMaximum = std::max(m_nKeyWordMaximum, int32_t(config.GetKeyWordMaximum()));
  m_bKeyPeriod = m_bKeyPeriod || config.HasKeyPeriod();

  if (!keepOrder) SortRows(int(capacity));
  // With 102 rows written and one removed, the table counts 101.
  m_nRowCount = written - removed;
  database.Close();
}

}  // namespace namecomp
