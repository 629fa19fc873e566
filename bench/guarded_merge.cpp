// A phone number written into every record of a 1 M-record dBase list, as an update applies
// one update record to each list record. The guarded merge (a working copy of the list, every
// record applied to it, flushed, reopened, checked and renamed over the list) against the floor:
// the same reads and writes applied to the list in place. Each iteration starts from the same
// list bytes (restored outside the timing). items_per_second is records per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FieldDescriptor.h"
#include "FieldList.h"
#include "FileObject.h"
#include "GuardedMerge.h"
#include "scratch_folder.h"

namespace {

constexpr int32_t kRecords = 1000000;
constexpr int32_t kPhone = 43;
constexpr int32_t kFullName = 48;

const std::string& Folder() {
  static const bench_scratch::ScratchFolder folder("bench_guarded_merge");
  return folder.path;
}
std::string Master() { return Folder() + "/master.dbf"; }
std::string ListPath() { return Folder() + "/Members.dbf"; }

void MakeMaster() {
  static bool made = false;
  if (made) return;
  std::vector<FieldDescriptor> fields(3);
  std::strcpy(fields[0].name, "NAME");
  fields[0].type = 'C';
  fields[0].length = 30;
  std::strcpy(fields[1].name, "PHONE");
  fields[1].type = 'C';
  fields[1].length = 12;
  FileObject table;
  table.Create(Master().c_str(), fields.data(), 2, 1);
  for (int32_t r = 0; r < kRecords; ++r) {
    table.AppendBlankRecord();
    table.PutField(0, ("Member " + std::to_string(r)).c_str());
  }
  table.Close();
  made = true;
}

void FreshList() {
  std::filesystem::copy_file(Master(), ListPath(), std::filesystem::copy_options::overwrite_existing);
}

struct MappedList {
  FieldList map;
  FileObject list;
  MappedList() {
    map.AddField(kFullName, "FULLNAME", 1, 30, -1, 0);
    map.AddField(kPhone, "PHONE", 7, 12, -1, 0);
    map.SetMapping(kFullName, 0, 30);
    map.SetMapping(kPhone, 30, 12);
    list.Open(ListPath().c_str());
    list.SetFieldList(&map);
  }
};

void PhoneOf(int32_t r, char* phone) { std::snprintf(phone, 16, "617-%03d-%04d", r / 10000 % 1000, r % 10000); }

void BM_InPlace(benchmark::State& state) {
  MakeMaster();
  for (auto _ : state) {
    state.PauseTiming();
    FreshList();
    state.ResumeTiming();
    MappedList members;
    char phone[16];
    for (int32_t r = 0; r < kRecords; ++r) {
      members.list.ReadRecord(r);
      PhoneOf(r, phone);
      members.list.PutMappedField(kPhone, phone);
    }
    if (!members.list.Close()) state.SkipWithError("the list did not close");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_GuardedMerge(benchmark::State& state) {
  MakeMaster();
  for (auto _ : state) {
    state.PauseTiming();
    FreshList();
    state.ResumeTiming();
    MappedList members;
    GuardedMerge merge(&members.list);
    if (!merge.Begin({kPhone})) state.SkipWithError(merge.GetMessage().c_str());
    char phone[16];
    for (int32_t r = 0; r < kRecords; ++r) {
      PhoneOf(r, phone);
      merge.Apply(r, [&](FileObject& copy) { return copy.PutMappedField(kPhone, phone); });
    }
    if (!merge.Commit()) state.SkipWithError(merge.GetMessage().c_str());
    members.list.Close();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(BM_InPlace)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GuardedMerge)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
