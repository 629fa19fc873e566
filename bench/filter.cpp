// Counting the records of a 1 M-record mailing-list dBase table that pass a filter of three
// conditions, LAST = "SMITH" (whole word) AND CITY Contains "FIELD" OR AMOUNT >= 500, which
// the filter groups as LAST AND (CITY OR AMOUNT). The program reads every record through the
// facade's ReadNext with the filter bound; the peer, SQLite, counts the same rows of a table
// loaded from the same values with the WHERE clause that says the same, reading its table
// from a file as the program reads the list. The same pass with the filter off shows the
// filter's own share; SQLite's load is measured apart. items_per_second is records per
// second; "accepted" is the count, which must be equal on both sides.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FieldList.h"
#include "FileObject.h"
#include "RecordFilter.h"
#include "ten_field_list.h"

namespace {

constexpr int32_t kRecords = 1000000;

using bench_list::kColumnCount;
using bench_list::kColumns;
enum FieldId { kLast = 1, kCity = 4, kAmount = 8 };

const char kWhere[] =
    "lower(trim(last)) = 'smith' AND (instr(lower(trim(city)), 'field') > 0 OR CAST(trim(amount) AS REAL) >= 500)";

// The values of record r, column by column; small pools, stepped at different rates.
std::vector<std::string> RecordValues(int32_t r) {
  static const char* first[] = {"Mary", "John", "Patricia", "Robert", "Linda", "Michael", "Barbara"};
  static const char* last[] = {"Smith", "Johnson", "SMITH", "Brown", "Jones", "Garcia", "Miller", "smithson"};
  static const char* streets[] = {"Main St", "Oak Ave", "Maple Dr", "Cedar Ln", "Elm St", "Lake Rd"};
  static const char* cities[] = {"Springfield", "Riverside", "Fairfield", "Greenville", "Bristol", "Clinton"};
  static const char* states[] = {"MA", "NY", "CA", "TX", "OH", "IL", "WA", "FL", "NJ"};
  const uint32_t u = uint32_t(r);
  char address[40], zip[16], phone[16], amount[16], joined[16];
  std::snprintf(address, sizeof address, "%u %s", 1 + u * 37 % 9999, streets[u % 6]);
  std::snprintf(zip, sizeof zip, "%05u-%04u", 1000 + u * 89 % 98999, u * 13 % 9999);
  std::snprintf(phone, sizeof phone, "%03u-555-%04u", 200 + u % 799, u * 7 % 9999);
  std::snprintf(amount, sizeof amount, "%.2f", double(u * 1237 % 100000) / 100.0);
  std::snprintf(joined, sizeof joined, "%02u/%02u/%04u", 1 + u % 12, 1 + u % 28, 1950 + u % 70);
  return {first[u % 7], last[u / 3 % 8], u % 3 ? std::string(last[u % 8]) + " Supply Co" : std::string(),
          address, cities[u / 5 % 6], states[u % 9], zip, phone, amount, joined};
}

std::string TempPath(const char* name) {
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name;
}

struct Table {
  std::string path = TempPath("bench_filter.dbf");
  Table() {
    std::vector<FieldDescriptor> fields(kColumnCount + 1);
    for (int c = 0; c < kColumnCount; ++c) {
      std::strncpy(fields[c].name, kColumns[c].name, sizeof fields[c].name - 1);
      fields[c].type = kColumns[c].type;
      fields[c].length = kColumns[c].width;
      fields[c].decimals = kColumns[c].decimals;
    }
    FileObject table;
    // A table an earlier run left at the scratch name is written again.
    if (!table.Create(path.c_str(), fields.data(), kColumnCount, 6 | kReplaceClaimedName)) std::abort();
    for (int32_t r = 0; r < kRecords; ++r) {
      if (!table.AppendBlankRecord()) std::abort();
      const std::vector<std::string> values = RecordValues(r);
      for (int c = 0; c < kColumnCount; ++c)
        if (!table.PutField(int16_t(c), values[size_t(c)].c_str())) std::abort();
    }
    if (!table.Close()) std::abort();
  }
  ~Table() { std::remove(path.c_str()); }
};

const Table& TheTable() {
  static const Table table;
  return table;
}

// The list fields mapped onto the table's columns, as the list's field map holds them.
void MapColumns(FieldList& fields) {
  int32_t offset = 0;
  for (int c = 0; c < kColumnCount; ++c) {
    fields.AddField(c, kColumns[c].name, 1, kColumns[c].width, offset, kColumns[c].width);
    offset += kColumns[c].width;
  }
}

int64_t g_engineAccepted = -1;

void CountWithFilter(benchmark::State& state, bool filterOn) {
  const std::string& path = TheTable().path;
  int64_t accepted = 0;
  for (auto _ : state) {
    RecordFilter filter;
    FileObject list(nullptr, &filter);
    if (!list.Open(path.c_str())) std::abort();
    FieldList fields;
    MapColumns(fields);
    list.SetFieldList(&fields);
    filter.SetOn(filterOn ? 1 : 0);
    if (!filter.SetConditions({MakeCondition(kLast, "SMITH", RecordFilter::kEqual, 0, true),
                               MakeCondition(kCity, "FIELD", RecordFilter::kContains, RecordFilter::kAnd),
                               MakeCondition(kAmount, "500", RecordFilter::kGreaterOrEqual, RecordFilter::kOr)}))
      std::abort();
    accepted = 0;
    list.Reset();
    while (list.ReadNext()) ++accepted;
    list.Close();
  }
  if (filterOn) g_engineAccepted = accepted;
  state.counters["accepted"] = double(accepted);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_FilterCount(benchmark::State& state) { CountWithFilter(state, true); }
void BM_FilterOff(benchmark::State& state) { CountWithFilter(state, false); }

struct SQLiteTable {
  std::string path = TempPath("bench_filter.sqlite");
  SQLiteTable() { std::remove(path.c_str()); }
  ~SQLiteTable() { std::remove(path.c_str()); }
};

const std::string& SQLitePath() {
  static const SQLiteTable table;
  return table.path;
}

void Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", sql, message ? message : "?");
    std::abort();
  }
}

void LoadSQLite(const std::string& path) {
  std::remove(path.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::abort();
  Exec(db, "CREATE TABLE list (first TEXT, last TEXT, company TEXT, address TEXT, city TEXT, state TEXT, "
           "zip TEXT, phone TEXT, amount TEXT, joined TEXT)");
  Exec(db, "BEGIN");
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(db, "INSERT INTO list VALUES (?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr) != SQLITE_OK)
    std::abort();
  for (int32_t r = 0; r < kRecords; ++r) {
    const std::vector<std::string> values = RecordValues(r);
    for (int c = 0; c < kColumnCount; ++c)
      sqlite3_bind_text(insert, c + 1, values[size_t(c)].c_str(), int(values[size_t(c)].size()), SQLITE_TRANSIENT);
    if (sqlite3_step(insert) != SQLITE_DONE) std::abort();
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  Exec(db, "COMMIT");
  sqlite3_close(db);
}

void BM_SQLiteLoad(benchmark::State& state) {
  for (auto _ : state) LoadSQLite(SQLitePath());
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_SQLiteCount(benchmark::State& state) {
  const std::string& path = SQLitePath();
  int64_t accepted = 0;
  const std::string sql = std::string("SELECT count(*) FROM list WHERE ") + kWhere;
  for (auto _ : state) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) std::abort();
    sqlite3_stmt* count = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &count, nullptr) != SQLITE_OK) std::abort();
    if (sqlite3_step(count) != SQLITE_ROW) std::abort();
    accepted = sqlite3_column_int64(count, 0);
    sqlite3_finalize(count);
    sqlite3_close(db);
  }
  state.counters["accepted"] = double(accepted);
  if (g_engineAccepted >= 0 && accepted != g_engineAccepted) {
    state.SkipWithError("SQLite's count differs from the filter's");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// The load first, so that the counts that follow read a table already on disk; the sides then
// take turns round by round, so that a change of load on the machine meets all of them.
const int kRegistered = [] {
  benchmark::RegisterBenchmark("BM_SQLiteLoad", BM_SQLiteLoad)->Unit(benchmark::kMillisecond)->Iterations(1);
  for (int round = 0; round < 3; ++round) {
    benchmark::RegisterBenchmark("BM_FilterCount", BM_FilterCount)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("BM_SQLiteCount", BM_SQLiteCount)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("BM_FilterOff", BM_FilterOff)->Unit(benchmark::kMillisecond)->Iterations(3);
  }
  return 0;
}();

}  // namespace
