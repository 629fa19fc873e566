// Reading and writing a mailing-list dBase table of 1 M records: through xBaseObject (the
// program's list format over the table library) and, as the peer, through shapelib's DBF
// functions, in the same run and with the same work.
//
// Write: create the table and put every field of every record as the program does (a blank
// record appended, then each field put; shapelib writes each attribute of the record), then
// close. Read: open the table and take every field of every record as text (xBaseObject's
// GetField; shapelib's DBFReadStringAttribute, copied out like GetField's answer). The
// values come from small pools prepared beforehand, so neither side pays for making them.
// items_per_second is records per second.
#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ten_field_list.h"
#include "xBaseObject.h"

namespace {

constexpr int32_t kRecords = 1000000;
constexpr size_t kPool = 997;  // prime, so the fields of a record vary independently

using bench_list::Column;
using bench_list::kColumns;
constexpr size_t kColumnCount = bench_list::kColumnCount;

// One pool of values per column; the date column keeps both the interface's "MM/DD/YYYY"
// and the stored YYYYMMDD, the amount column its value as a number too.
struct Pools {
  std::vector<std::string> text[kColumnCount];
  std::vector<std::string> storedDate;
  std::vector<double> amount;

  Pools() {
    const char* first[] = {"Mary", "John", "Patricia", "Robert", "Linda", "Michael", "Barbara", "William"};
    const char* last[] = {"Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller", "Davis", "Wilson"};
    const char* streets[] = {"Main St", "Oak Ave", "Maple Dr", "Cedar Ln", "Elm St", "Washington Blvd", "Lake Rd"};
    const char* cities[] = {"Springfield", "Riverside", "Franklin", "Greenville", "Bristol", "Clinton", "Salem"};
    const char* states[] = {"MA", "NY", "CA", "TX", "OH", "IL", "WA", "FL"};
    char scratch[64];
    for (size_t i = 0; i < kPool; ++i) {
      text[0].push_back(first[i % 8]);
      text[1].push_back(last[i % 9]);
      text[2].push_back(i % 3 ? std::string(last[(i / 3) % 9]) + " Supply Co" : std::string());
      std::snprintf(scratch, sizeof scratch, "%zu %s", 1 + i * 37 % 9999, streets[i % 7]);
      text[3].push_back(scratch);
      text[4].push_back(cities[i % 7]);
      text[5].push_back(states[i % 8]);
      std::snprintf(scratch, sizeof scratch, "%05zu-%04zu", 1000 + i * 89 % 98999, i * 13 % 9999);
      text[6].push_back(scratch);
      std::snprintf(scratch, sizeof scratch, "%03zu-555-%04zu", 200 + i % 799, i * 7 % 9999);
      text[7].push_back(scratch);
      amount.push_back(double(i * 1237 % 100000) / 100.0);
      std::snprintf(scratch, sizeof scratch, "%.2f", amount.back());
      text[8].push_back(scratch);
      int year = 1950 + int(i % 70), month = 1 + int(i % 12), day = 1 + int(i % 28);
      std::snprintf(scratch, sizeof scratch, "%02d/%02d/%04d", month, day, year);
      text[9].push_back(scratch);
      std::snprintf(scratch, sizeof scratch, "%04d%02d%02d", year, month, day);
      storedDate.push_back(scratch);
    }
  }
  // The pool entry of column c in record r.
  static size_t Entry(int32_t record, size_t column) { return (size_t(record) * 31 + column * 101) % kPool; }
};

const Pools& ThePools() {
  static const Pools pools;
  return pools;
}

std::string TablePath(const char* name) {
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name;
}

void WriteWithXBase(const std::string& path) {
  const Pools& pools = ThePools();
  std::vector<FieldDescriptor> fields(kColumnCount + 1);
  for (size_t c = 0; c < kColumnCount; ++c) {
    std::strncpy(fields[c].name, kColumns[c].name, sizeof fields[c].name - 1);
    fields[c].type = kColumns[c].type;
    fields[c].length = kColumns[c].width;
    fields[c].decimals = kColumns[c].decimals;
  }
  xBaseObject table;
  // Each run writes the table again over the one the run before wrote.
  if (!table.Create(path.c_str(), fields.data(), int32_t(kColumnCount), 6 | kReplaceClaimedName)) std::abort();
  for (int32_t r = 0; r < kRecords; ++r) {
    if (!table.AppendBlankRecord()) std::abort();
    for (size_t c = 0; c < kColumnCount; ++c)
      if (!table.PutField(int16_t(c), pools.text[c][Pools::Entry(r, c)].c_str())) std::abort();
  }
  if (!table.Close()) std::abort();
}

void WriteWithShapelib(const std::string& path) {
  const Pools& pools = ThePools();
  DBFHandle table = DBFCreate(path.c_str());
  if (!table) std::abort();
  for (const Column& column : kColumns)
    if (DBFAddNativeFieldType(table, column.name, column.type, column.width, column.decimals) < 0) std::abort();
  for (int32_t r = 0; r < kRecords; ++r)
    for (size_t c = 0; c < kColumnCount; ++c) {
      const size_t entry = Pools::Entry(r, c);
      int ok;
      if (kColumns[c].type == 'N') ok = DBFWriteDoubleAttribute(table, r, int(c), pools.amount[entry]);
      else if (kColumns[c].type == 'D') ok = DBFWriteStringAttribute(table, r, int(c), pools.storedDate[entry].c_str());
      else ok = DBFWriteStringAttribute(table, r, int(c), pools.text[c][entry].c_str());
      if (!ok) std::abort();
    }
  DBFClose(table);
}

void BM_WriteXBaseObject(benchmark::State& state) {
  ThePools();
  const std::string path = TablePath("bench_xbase_write.dbf");
  for (auto _ : state) WriteWithXBase(path);
  state.SetItemsProcessed(state.iterations() * kRecords);
  std::remove(path.c_str());
}

void BM_WriteShapelib(benchmark::State& state) {
  ThePools();
  const std::string path = TablePath("bench_shapelib_write.dbf");
  for (auto _ : state) WriteWithShapelib(path);
  state.SetItemsProcessed(state.iterations() * kRecords);
  std::remove(path.c_str());
}

// Both readers read the same table, written once for the run and removed at its end.
struct ReadTableFile {
  std::string path = TablePath("bench_xbase_read.dbf");
  ReadTableFile() { WriteWithXBase(path); }
  ~ReadTableFile() { std::remove(path.c_str()); }
};

const std::string& ReadTable() {
  static const ReadTableFile file;
  return file.path;
}

void BM_ReadXBaseObject(benchmark::State& state) {
  const std::string& path = ReadTable();
  char value[xBaseObject::kFieldTextSize];
  size_t characters = 0;
  for (auto _ : state) {
    xBaseObject table;
    if (!table.Open(path.c_str())) std::abort();
    table.Reset();
    const int16_t fields = table.GetFieldCount();
    while (table.ReadNext())
      for (int16_t f = 0; f < fields; ++f) {
        table.GetField(f, value);
        characters += std::strlen(value);
      }
    if (table.GetRecordCount() != kRecords) std::abort();
  }
  benchmark::DoNotOptimize(characters);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_ReadShapelib(benchmark::State& state) {
  const std::string& path = ReadTable();
  char value[xBaseObject::kFieldTextSize];
  size_t characters = 0;
  for (auto _ : state) {
    DBFHandle table = DBFOpen(path.c_str(), "rb");
    if (!table) std::abort();
    const int records = DBFGetRecordCount(table), fields = DBFGetFieldCount(table);
    for (int r = 0; r < records; ++r) {
      DBFIsRecordDeleted(table, r);
      for (int f = 0; f < fields; ++f) {
        const char* text = DBFReadStringAttribute(table, r, f);
        if (!text) text = "";
        size_t length = strnlen(text, sizeof value - 1);
        std::memcpy(value, text, length);
        value[length] = 0;
        characters += std::strlen(value);
      }
    }
    if (records != kRecords) std::abort();
    DBFClose(table);
  }
  benchmark::DoNotOptimize(characters);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

}  // namespace

BENCHMARK(BM_WriteXBaseObject)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteShapelib)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadXBaseObject)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadShapelib)->Unit(benchmark::kMillisecond)->Iterations(3);
