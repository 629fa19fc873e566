// cDualPatternTable (see cDualPatternTable.h).
#include "cDualPatternTable.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "StrFunctions.h"
#include "cConfigSection.h"
#include "cException.h"
#include "cSQLite.h"

namespace namecomp {

namespace {

// Gathers the split patterns into one list and answers from the first record that fits, so a
// configuration row, added first, wins over a database row with the same patterns and order.
// Stored and sought class patterns are padded or cut to the same fixed width, which lets a plain
// byte comparison decide, and a null source gives a blank pattern. Find derives the marks from
// word counts and calls Match with looser marks until one answers.
void copyPattern(char* target, const char* source) {
  std::memset(target, ' ', cDualPatternTable::kPatternWidth);
  size_t length = source ? std::strlen(source) : 0;
  if (length > size_t(cDualPatternTable::kPatternWidth)) length = cDualPatternTable::kPatternWidth;
  if (length) std::memcpy(target, source, length);
}

}  // namespace

cDualPatternTable::cDualPatternTable(const char* databasePath, const char* configPath, const char* table)
    : m_nMatchIndex(0) {
  try {
    cConfigSection reader(configPath);
    if (reader.FindSection(table)) {
      do {
        char line[cConfigSection::kLineSize] = "";
        reader.GetEntry(line, sizeof line);
        // In this loop "continue" goes to the NextEntry test, so an empty entry is passed over
        // without ending the section.
        if (!*line) continue;
        char classes[cConfigSection::kLineSize] = "";
        char marks[cConfigSection::kLineSize] = "";
        unsigned int mask = 0, code = 0;
        // A configuration line has the mask before the code, the reverse of Add's parameters and
        // of the database columns.
        StrScanFields(line, "CCII", ",", classes, marks, &mask, &code);
        Add(classes, marks, int(code), int(mask));
      } while (reader.NextEntry());
    }
  } catch (const cException&) {
    // No configuration file: the database rows alone.
  }

  cSQLite database;
  database.Open(databasePath, true);
  // The buffer is short because the text is not used; being able to read it shows that the table
  // exists.
  char schema[16];
  if (database.Prepare("SELECT [sql] FROM sqlite_master WHERE tbl_name=?", table) != SQLITE_OK || !database.Step() ||
      !database.ColumnText(0, schema, sizeof schema)) {
    char text[cException::kTextSize];
    std::snprintf(text, sizeof text, "Table does not exist: %s", table);
    throw cException(33, text);
  }
  std::string query = std::string("SELECT * FROM [") + table + "]";
  // Columns 0 to 3 are read below.
  if (database.Prepare(query.c_str()) != SQLITE_OK || database.GetColumnCount() < 4)
    throw cException(33, "Table does not exist: DualPattern");
  while (database.Step()) {
    char classes[kPatternWidth + 1], marks[kPatternWidth + 1];
    database.ColumnText(0, classes, sizeof classes);
    database.ColumnText(1, marks, sizeof marks);
    Add(classes, marks, database.ColumnInt(2), database.ColumnInt(3));
  }
  database.Close();
}

void cDualPatternTable::Add(const char* classes, const char* marks, int splitCode, int orderMask) {
  Record record;
  copyPattern(record.classes, classes);
  copyPattern(record.marks, marks);
  record.splitCode = uint8_t(splitCode);
  record.orderMask = uint8_t(orderMask);
  m_records.push_back(record);
}

bool cDualPatternTable::Match(const char* classes, const char* marks, int orderMask, int* splitCode,
                              int* matchedMask) {
  char wantClasses[kPatternWidth], wantMarks[kPatternWidth];
  copyPattern(wantClasses, classes);
  // Unlike classes, which is a null-terminated text, marks must already be a full blank-padded
  // field of kPatternWidth bytes.
  std::memcpy(wantMarks, marks, kPatternWidth);
  for (size_t i = 0; i < m_records.size(); ++i) {
    const Record& record = m_records[i];
    // A record with mask 3 serves a request for 1 or for 2; one with mask 0 never answers.
    if (!(record.orderMask & orderMask)) continue;
    if (std::memcmp(record.classes, wantClasses, kPatternWidth) || std::memcmp(record.marks, wantMarks, kPatternWidth))
      continue;
    m_nMatchIndex = int(i);
    if (splitCode) *splitCode = record.splitCode;
    if (matchedMask) *matchedMask = record.orderMask;
    return true;
  }
  // Index 0 is also the first record's, so the return value, not the index, tells whether a match
  // was found. The output values are left untouched on failure.
  m_nMatchIndex = 0;
  return false;
}

bool cDualPatternTable::Find(const char* classes, const int* wordCounts, int orderMask, int* splitCode,
                             int* matchedMask) {
  char marks[kPatternWidth];
  std::memset(marks, ' ', kPatternWidth);
  int length = int(std::strlen(classes));
  // wordCounts is indexed by position in classes. For "F?&F?" with 1 at index 1 and 2 at index 4,
  // the marks are '=' at 1 and '>' at 4.
  for (int i = 0; i < length && i < kPatternWidth; ++i)
    if (classes[i] == '?') marks[i] = wordCounts[i] == 1 ? '=' : '>';
  if (Match(classes, marks, orderMask, splitCode, matchedMask)) return true;
  // Each trial starts from the full marks and blanks one of them, from left to right: in that
  // example '>' alone is tried first, then '=' alone.
  for (int i = 0; i < kPatternWidth; ++i) {
    if (marks[i] == ' ') continue;
    char one[kPatternWidth];
    std::memcpy(one, marks, kPatternWidth);
    one[i] = ' ';
    if (Match(classes, one, orderMask, splitCode, matchedMask)) return true;
  }
  char blank[kPatternWidth];
  std::memset(blank, ' ', kPatternWidth);
  return Match(classes, blank, orderMask, splitCode, matchedMask);
}

}  // namespace namecomp
