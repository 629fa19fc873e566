// A business append update of Primary SIC and NAICS over a 1 M-record dBase list, the returned
// update table carrying 100,000 distinct codes of each: the update process (copying SIC, its
// description, NAICS, its description and the match level into the guarded merge's working
// copy, counting both codes, committing and storing the result and the two code lists) against
// the floor, the same update reads and list field writes through the table library in place.
// Each iteration starts from the same list bytes (restored outside the timing).
// items_per_second is update records per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BusinessAppendSelects.h"
#include "FieldDescriptor.h"
#include "FieldList.h"
#include "FileObject.h"
#include "JobStore.h"
#include "Serv_BusSic_Update_Process.h"
#include "ServicesStore.h"
#include "scratch_folder.h"

namespace {

constexpr int32_t kRecords = 1000000;
constexpr int32_t kDistinctCodes = 100000;
struct Column {
  int32_t id;
  const char* name;
  uint8_t length;
};
// The fields the update writes, as the list and the update table name them.
const Column kColumns[] = {{36, "SIC", 8}, {37, "SIC_DESC", 20}, {101, "NAICS", 6}, {102, "NAICS_DESC", 20}, {99, "MTCH_LVL", 2}};

const std::string& Folder() {
  static const bench_scratch::ScratchFolder folder("bench_business_append");
  return folder.path;
}
std::string Master() { return Folder() + "/master.dbf"; }
std::string ListPath() { return Folder() + "/Shops.dbf"; }
std::string UpdatePath() { return Folder() + "/UD.dbf"; }

void MakeTable(const std::string& path, bool update) {
  std::vector<FieldDescriptor> fields(7);
  std::strcpy(fields[0].name, "COMPANY");
  fields[0].type = 'C';
  fields[0].length = 30;
  for (size_t i = 0; i < 5; ++i) {
    std::strcpy(fields[i + 1].name, kColumns[i].name);
    fields[i + 1].type = 'C';
    fields[i + 1].length = kColumns[i].length;
  }
  FileObject table;
  table.Create(path.c_str(), fields.data(), 6, 1);
  char text[32];
  for (int32_t r = 0; r < kRecords; ++r) {
    table.AppendBlankRecord();
    std::snprintf(text, sizeof text, "Shop %d", r);
    table.PutField(0, text);
    if (!update) continue;
    const int32_t code = r % kDistinctCodes + 1;
    std::snprintf(text, sizeof text, "%08d", 10000000 + code);
    table.PutField(1, text);
    std::snprintf(text, sizeof text, "Industry %d", code);
    table.PutField(2, text);
    std::snprintf(text, sizeof text, "%06d", 100000 + code);
    table.PutField(3, text);
    std::snprintf(text, sizeof text, "Sector %d", code);
    table.PutField(4, text);
    table.PutField(5, "A1");
  }
  table.Close();
}

void Prepare() {
  static bool made = false;
  if (made) return;
  MakeTable(Master(), false);
  MakeTable(UpdatePath(), true);
  JobStore::SetStoreFolder(Folder().c_str());
  std::ofstream(Folder() + "/VT_DAT.xml") << "<?xml version=\"1.0\"?>\r\n<VT_DAT/>\r\n";
  made = true;
}

struct MappedList {
  FieldList map;
  FileObject list;
  MappedList() {
    map.AddField(0, "COMPANY", 1, 30, -1, 0);
    map.SetMapping(0, 0, 30);
    int32_t offset = 30;
    for (const Column& c : kColumns) {
      map.AddField(c.id, c.name, 1, c.length, -1, 0);
      map.SetMapping(c.id, offset, c.length);
      offset += c.length;
    }
    std::filesystem::copy_file(Master(), ListPath(), std::filesystem::copy_options::overwrite_existing);
    list.Open(ListPath().c_str());
    list.SetFieldList(&map);
  }
};

void BM_Floor(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    state.PauseTiming();
    MappedList shops;
    FileObject update;
    update.Open(UpdatePath().c_str());
    state.ResumeTiming();
    char value[260];
    for (int32_t r = 0; r < kRecords; ++r) {
      update.ReadRecord(r);
      shops.list.ReadRecord(r);
      for (int16_t c = 0; c < 5; ++c) {
        update.GetField(int16_t(c + 1), value);
        shops.list.PutMappedField(kColumns[c].id, value);
      }
    }
    if (!shops.list.Close()) state.SkipWithError("the list did not close");
    update.Close();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_BusinessAppendUpdate(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    state.PauseTiming();
    MappedList shops;
    FileObject update;
    update.Open(UpdatePath().c_str());
    JobRecord job = {};
    job.SERV_TYPE_NO = busapp::kServiceId;
    job.IN_LIST = kRecords;
    job.BUSSIC_OPT.SIC = job.BUSSIC_OPT.NAICS = 1;
    ServicesStore(&shops.list).SaveJobRecord(job);
    state.ResumeTiming();
    Serv_BusSic_Update_Process process(nullptr, &shops.list, &update, kRecords);
    process.Start();
    for (int32_t r = 0; r < kRecords; ++r) {
      update.ReadRecord(r);
      process.ProcessRecord(r);
    }
    if (!process.Commit()) state.SkipWithError(process.GetMessage());
    process.StoreResults();
    if (process.GetResult().TOTAL_NAICS != kDistinctCodes) state.SkipWithError("the NAICS codes were not all counted");
    state.PauseTiming();
    shops.list.Close();
    update.Close();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BusinessAppendUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
