// The record filter judged by SQLite: 1,000 generated records of a dBase list, read with
// Python's dbfread into sqlite3 (Debian packages python3-dbfread and python3), and a table of
// filters, each with the WHERE clause that says the same. The counts of records accepted by
// the facade's sequential reads with the filter bound must equal SQLite's.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ListmgrTestSupport.h"
#include "ParameterObject.h"
#include "RecordFilter.h"

namespace {

// Builds one table of pseudo-random records and has it counted twice: by SQLite, through a Python
// script that runs each WHERE clause, and by the facade's sequential reads with the filter bound.
// Both counts come from the same file, so no expected number is written down here. The cases pair
// a condition list with a clause, and line i of the script's output belongs to case i. Conditions
// name a field by its column position, so this table, the FieldId enum and the rows from
// generatedRows must keep the same order.
const std::vector<ListColumn> kColumns = {
    {"NAME", 'C', 15, 0}, {"CITY", 'C', 12, 0}, {"STATE", 'C', 2, 0}, {"AMOUNT", 'N', 9, 2},
    {"RATE", 'F', 8, 3},  {"JOINED", 'D', 8, 0}, {"ACTIVE", 'L', 1, 0}, {"RECNO", 'N', 6, 0},
};
// RECNO has no id here: conditions reach the record number through the filter's pseudo field, and
// the stored column gives SQLite the same number to test.
enum FieldId { kName, kCity, kState, kAmount, kRate, kJoined, kActive };
constexpr int kRecords = 1000;

// Loads the table into SQLite as the filter sees it (dates in their "MM/DD/YYYY" form) and
// prints the count of each WHERE clause of the file, one a line.
const char kJudge[] = R"(
import sqlite3, sys
from dbfread import DBF
db = sqlite3.connect(':memory:')
db.execute('create table t (recno integer, deleted integer, name, city, state, amount, rate, joined, active)')
def text(record, name):
    return record[name].decode('cp1252')
def date(value):
    return value[4:6] + '/' + value[6:8] + '/' + value[0:4] if value.strip() else ''
table = DBF(sys.argv[1], raw=True)
for deleted, records in ((0, table), (1, table.deleted)):
    for r in records:
        db.execute('insert into t values (?,?,?,?,?,?,?,?,?)',
                   (int(text(r, 'RECNO')), deleted, text(r, 'NAME'), text(r, 'CITY'), text(r, 'STATE'),
                    text(r, 'AMOUNT'), text(r, 'RATE'), date(text(r, 'JOINED')), text(r, 'ACTIVE')))
for where in open(sys.argv[2]).read().splitlines():
    print(db.execute('select count(*) from t where ' + where).fetchone()[0])
)";

// Adds to deleted the zero-based index of about one row in seven. The seed is fixed, so a failing
// count can be reproduced by running the test again.
std::vector<std::vector<std::string>> generatedRows(std::vector<int>& deleted) {
  const char* names[] = {"Smith", "SMITHERS", "jones", "Adams", "Mary Ann", "  ", "Zed", "smith", "Baker"};
  const char* cities[] = {"Springfield", "Fairfield", "Boston", "springdale", "", "Salem"};
  const char* states[] = {"MA", "ny", "", "CA", "ma"};
  std::vector<std::vector<std::string>> rows;
  uint32_t seed = 12345;
  // The product wraps modulo 2^32, as unsigned arithmetic defines. The low bits of such a
  // generator repeat in short cycles (the lowest merely alternates), so eight are shifted out
  // before the remainder is taken.
  auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % range;
  };
  char amount[16], rate[16], joined[16];
  for (int r = 0; r < kRecords; ++r) {
    std::snprintf(amount, sizeof amount, "%.2f", next(100000) / 100.0);
    std::snprintf(rate, sizeof rate, "%.3f", next(3000) / 1000.0);
    // Days stop at 28, so each month, February included, gets only valid dates; years run from
    // 1990 to 2009.
    std::snprintf(joined, sizeof joined, "%02u/%02u/%04u", 1 + next(12), 1 + next(28), 1990 + next(20));
    // A braced list is evaluated from left to right, which fixes the order of these draws. The
    // buffers are copied into strings here, so the next row can overwrite them. About one amount
    // in ten and one date in eight is left blank.
    rows.push_back({names[next(9)], cities[next(6)], states[next(5)], next(10) ? amount : "",
                    rate, next(8) ? joined : "", next(2) ? "T" : "F", std::to_string(r + 1)});
    if (next(7) == 0) deleted.push_back(r);
  }
  return rows;
}

FilterCondition Cond(int32_t field, const char* value, int32_t op, int32_t connector = 0, bool whole = false) {
  return MakeCondition(field, value, op, connector, whole);
}

TEST(RecordFilterWithSQLite, CountsEqualSQLitesForTheSameWhere) {
  const int32_t kAnd = RecordFilter::kAnd, kOr = RecordFilter::kOr;
  const int32_t kRecordNo = RecordFilter::kRecordNumberField, kDeleted = RecordFilter::kDeletedRecordsField;
  // A condition's connector joins it to the one before, and the filter binds OR tighter than AND.
  // SQL does the reverse, so a clause mixing the two needs brackets: x, AND y, OR z is written x
  // AND (y OR z).
  struct Case {
    std::vector<FilterCondition> conditions;
    // Must stay on one line, because the script splits its input by lines. SQLite casts an empty
    // text to 0.0 and the filter reads a blank number as 0, so blank amounts count under "< 100"
    // on both sides.
    const char* where;
  } cases[] = {
      {{Cond(kName, "SMITH", 3, 0, true)}, "lower(trim(name)) = 'smith'"},
      {{Cond(kName, "SM", 3)}, "substr(lower(trim(name)), 1, 2) = 'sm'"},
      {{Cond(kCity, "FIELD", 6)}, "instr(lower(trim(city)), 'field') > 0"},
      {{Cond(kState, "", 7)}, "trim(state) = ''"},
      {{Cond(kAmount, "500", 5)}, "CAST(trim(amount) AS REAL) >= 500"},
      {{Cond(kRate, "1.5", 0)}, "CAST(trim(rate) AS REAL) < 1.5"},
      {{Cond(kName, "SMITH", 3, 0, true), Cond(kCity, "SPRING", 6, kAnd), Cond(kAmount, "500", 5, kOr)},
       "lower(trim(name)) = 'smith' AND (instr(lower(trim(city)), 'spring') > 0 OR CAST(trim(amount) AS REAL) >= 500)"},
      {{Cond(kName, "M", 0, 0, true), Cond(kState, "MA", 3, kOr, true), Cond(kRecordNo, "500", 5, kAnd)},
       "(lower(trim(name)) < 'm' OR lower(trim(state)) = 'ma') AND recno >= 500"},
      {{Cond(kDeleted, "TRUE", 3), Cond(kAmount, "100", 0, kAnd)}, "deleted = 1 AND CAST(trim(amount) AS REAL) < 100"},
      {{Cond(kDeleted, "no", 3), Cond(kJoined, "1999", 6, kOr)}, "deleted = 0 OR instr(joined, '1999') > 0"},
      {{Cond(kActive, "T", 3, 0, true), Cond(kName, "JONES", 2, kAnd, true)},
       "lower(trim(active)) = 't' AND lower(trim(name)) <> 'jones'"},
      {{Cond(kJoined, "06", 4)}, "substr(lower(trim(joined)), 1, 2) > '06'"},
      {{Cond(kRecordNo, "250", 1), Cond(kRecordNo, "900", 4, kOr), Cond(kName, "A", 6, kAnd)},
       "(recno <= 250 OR recno > 900) AND instr(lower(trim(name)), 'a') > 0"},
      {{Cond(kAmount, "250.5", 1), Cond(kRate, "2", 5, kAnd), Cond(kState, "NY", 3, kAnd, true)},
       "CAST(trim(amount) AS REAL) <= 250.5 AND CAST(trim(rate) AS REAL) >= 2 AND lower(trim(state)) = 'ny'"},
  };

  ListTestFolder folder;
  const std::string path = folder.file("GENERATED.DBF");
  std::vector<int> deleted;
  makeTable(path, kColumns, generatedRows(deleted), deleted);
  std::string wheres;
  for (const Case& c : cases) wheres += std::string(c.where) + "\n";
  std::string judged = runPython(folder, kJudge, "'" + path + "' '" + folder.write("where.txt", wheres) + "'");
  std::vector<std::string> counts;  // one number a line
  std::istringstream lines(judged);
  for (std::string line; std::getline(lines, line);) counts.push_back(line);
  // A clause that SQLite rejects ends the script early and leaves fewer lines. Stopping here keeps
  // counts[i] within range in the loop below.
  ASSERT_EQ(counts.size(), std::size(cases)) << judged;

  ParameterObject parameters;
  ASSERT_TRUE(parameters.Create(path.c_str()));
  // The list is given this filter's address, so the filter is declared first and destroyed after
  // it.
  RecordFilter filter;
  FileObject list(&parameters, &filter);
  ASSERT_TRUE(list.Open(path.c_str()));
  FieldList fields;
  mapColumns(fields, kColumns);
  list.SetFieldList(&fields);
  filter.SetOn(1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].where);
    ASSERT_TRUE(filter.SetConditions(cases[i].conditions));
    int accepted = 0;
    // Starts each case from the first record again; the previous case read to the end.
    list.Reset();
    while (list.ReadNext()) ++accepted;
    // Compared as text, so a line that is not a plain number fails instead of being converted.
    EXPECT_EQ(std::to_string(accepted), counts[i]);
    // Together with the next check this rules out empty agreement: a clause matching no record, or
    // all 1,000, could not tell a working filter from one that rejects or accepts everything.
    EXPECT_GT(accepted, 0) << "a filter that accepts nothing shows little";
    EXPECT_LT(accepted, kRecords);
  }
  EXPECT_TRUE(list.Close());
}

}  // namespace
