// Sorting the match-key records of a service update: 30-byte keys (5-character address key,
// 5-digit ZIP, 20-digit record index, as the match-code builder writes them) with 8 bytes of
// data (the record's offset in the key file), 1 M and 10 M of them, in list order (random as
// far as the key goes) and already in key order.
//
// Three sorters in one run: cQuillonSort (the program's external radix sort), the sort engine
// through its entry points (with the callers' -m 500 and with 64 MB), and std::sort of the
// same records in memory. Each counts the whole road: taking the records in, sorting, and
// handing every record out in order. items_per_second is records per second; peakMB is the
// most memory the sorter held at once above what the process held before it started (the
// records themselves excluded). A fourth case puts 12 M keys through SortKit, as the list
// export does, under a limit of 64 open files.
//
// The sorters of one case run one after the other, so that they meet the same load of a
// shared machine. Compare them over several repetitions, shuffled, and read the medians:
//   bench_sort --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "SortKit.h"
#include "cQuillonSort.h"
#include "psort.h"

namespace {

constexpr size_t kKeyLength = 30;
constexpr DWORD kSortKitKeyLength = 80;
constexpr size_t kDataLength = 8;
constexpr size_t kRecordLength = kKeyLength + kDataLength;

struct MatchRecord {
  uint8_t bytes[kRecordLength];
};
static_assert(sizeof(MatchRecord) == kRecordLength, "a match record is 38 packed bytes");

bool KeyLess(const MatchRecord& a, const MatchRecord& b) { return memcmp(a.bytes, b.bytes, kKeyLength) < 0; }

// The five-character key of a street address: first three and last two characters of its
// compact form, lowercased (house number and street name, no blanks).
std::string AddressKey(std::mt19937_64& random) {
  static const char* streets[] = {"main",    "oak",     "maple",    "cedar",  "elm",    "washington", "lake",
                                  "hill",    "park",    "pine",     "view",   "first",  "second",     "third",
                                  "church",  "mill",    "river",    "spring", "ridge",  "sunset",     "lincoln",
                                  "jackson", "franklin", "highland", "forest", "meadow", "willow",     "valley"};
  static const char* suffixes[] = {"st", "ave", "rd", "dr", "ln", "blvd", "ct", "way"};
  // House numbers: 1 to 5 digits, smaller ones more common.
  unsigned digits = 1 + unsigned(random() % 4) + (random() % 8 == 0);
  std::string compact = std::to_string(1 + random() % 9);
  for (unsigned i = 1; i < digits; ++i) compact += char('0' + random() % 10);
  compact += streets[random() % (sizeof streets / sizeof *streets)];
  compact += suffixes[random() % (sizeof suffixes / sizeof *suffixes)];
  return compact.substr(0, 3) + compact.substr(compact.size() - 2);
}

std::vector<MatchRecord> MakeRecords(size_t count) {
  std::mt19937_64 random(20261226);
  std::vector<std::string> zips;
  for (int i = 0; i < 2000; ++i) {
    char zip[8];
    snprintf(zip, sizeof zip, "%05u", unsigned(random() % 100000));
    zips.push_back(zip);
  }
  std::vector<MatchRecord> records(count);
  char text[64];
  for (size_t i = 0; i < count; ++i) {
    snprintf(text, sizeof text, "%-10.10s%020zu", (AddressKey(random) + zips[random() % zips.size()]).c_str(), i);
    memcpy(records[i].bytes, text, kKeyLength);
    uint64_t offset = uint64_t(i) * kKeyLength;
    memcpy(records[i].bytes + kKeyLength, &offset, kDataLength);
  }
  return records;
}

// The records of one case, made once and shared by all sorters.
const std::vector<MatchRecord>& Records(size_t count, bool ordered) {
  static std::map<std::pair<size_t, bool>, std::vector<MatchRecord>> cache;
  auto found = cache.find({count, ordered});
  if (found != cache.end()) return found->second;
  std::vector<MatchRecord> records = MakeRecords(count);
  if (ordered) std::stable_sort(records.begin(), records.end(), KeyLess);
  return cache[{count, ordered}] = std::move(records);
}

// Folds the records handed out into a number, so the output cannot be optimised away and a
// wrong order shows as a failure.
struct OutputCheck {
  uint8_t previous[kKeyLength] = {};
  bool ordered = true;
  size_t count = 0;
  void take(const uint8_t* key) {
    if (count > 0 && memcmp(previous, key, kKeyLength) > 0) ordered = false;
    memcpy(previous, key, kKeyLength);
    ++count;
  }
  void verify(benchmark::State& state, size_t expected) {
    if (!ordered || count != expected) state.SkipWithError("the output is not the input in key order");
  }
};

// Every allocation through operator new is counted, so that the peak of one sorter is the most
// it held at once above what the process held before it started. (The resident size cannot
// say it: the allocator keeps freed memory and hands it out again without a page fault.)
std::atomic<size_t> liveBytes{0};
std::atomic<size_t> peakBytes{0};

class PeakMemory {
 public:
  PeakMemory() : m_start(liveBytes.load()) { peakBytes.store(m_start); }
  double PeakMB() const { return double(peakBytes.load() - m_start) / (1024.0 * 1024.0); }

 private:
  size_t m_start;
};

void Finish(benchmark::State& state, size_t count, const PeakMemory& peak) {
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(count));
  state.counters["records"] = double(count);
  state.counters["peakMB"] = peak.PeakMB();
}

void BM_QuillonSort(benchmark::State& state) {
  const auto& records = Records(size_t(state.range(0)), state.range(1) != 0);
  PeakMemory peak;
  for (auto _ : state) {
    cQuillonSort sort(kKeyLength, kDataLength);
    for (const MatchRecord& record : records) sort.Add(record.bytes, record.bytes + kKeyLength);
    sort.Sort();
    OutputCheck check;
    uint8_t key[kKeyLength + 1];
    uint64_t data;
    while (sort.GetNext(key, &data)) check.take(key);
    check.verify(state, records.size());
  }
  Finish(state, records.size(), peak);
}

void BM_StdSort(benchmark::State& state) {
  const auto& records = Records(size_t(state.range(0)), state.range(1) != 0);
  PeakMemory peak;
  for (auto _ : state) {
    std::vector<MatchRecord> copy(records);
    std::sort(copy.begin(), copy.end(), KeyLess);
    OutputCheck check;
    for (const MatchRecord& record : copy) check.take(record.bytes);
    check.verify(state, records.size());
  }
  Finish(state, records.size(), peak);
}

void BM_SortEngine(benchmark::State& state) {
  const auto& records = Records(size_t(state.range(0)), state.range(1) != 0);
  PeakMemory peak;
  const char* tmp = getenv("TMPDIR");
  std::string command = "-m " + std::to_string(state.range(2)) + " -q -w " + std::string(tmp && *tmp ? tmp : "/tmp") +
                        " -k ' ' '0'-'9' 'a'-'z' -r -c 0-29";
  for (auto _ : state) {
    HANDLE run = PsortCreate(0, 0);
    if (!run || PsortStart(run, -1, -1, command.c_str()) != 0) {
      state.SkipWithError("the engine refused the command");
      break;
    }
    for (const MatchRecord& record : records)
      if (PsortSend(run, kRecordLength, record.bytes) != 0) state.SkipWithError("send failed");
    PsortSend(run, 0, nullptr);
    OutputCheck check;
    for (;;) {
      DWORD length = 0;
      LPCVOID record = nullptr;
      PsortRetrieve(run, &length, &record);
      if (length == 0) break;
      check.take(static_cast<const uint8_t*>(record));
    }
    PsortDestroy(run);
    check.verify(state, records.size());
  }
  Finish(state, records.size(), peak);
}

// The list export's road at scale: 12 M keys of 80 bytes put through SortKit with the program's
// own command ("-m 500", 30 key columns), under a limit of 64 open files. Every record must come
// back once and in key order; peakMB is the sort's memory, fileLimit the open files allowed.
// The keys are made as they are put (12 M of them would take a gigabyte held in memory).
void KeyOf(uint64_t index, char* key) {
  uint64_t mixed = index * 0x9E3779B97F4A7C15ull;
  mixed ^= mixed >> 31;
  mixed *= 0xBF58476D1CE4E5B9ull;
  mixed ^= mixed >> 29;
  memset(key, ' ', kSortKitKeyLength);
  snprintf(key, 31, "%05u%05u%020llu", unsigned(mixed % 100000), unsigned((mixed >> 20) % 100000),
           static_cast<unsigned long long>(index));
  key[30] = ' ';
}

void BM_SortKitUnderLowFileLimit(benchmark::State& state) {
  const uint32_t count = uint32_t(state.range(0));
  const rlim_t fileLimit = rlim_t(state.range(1));
  const char* tmp = getenv("TMPDIR");
  std::string command = "-m 500 -q -w " + std::string(tmp && *tmp ? tmp : "/tmp") + " -k ' ' '0'-'9' -r -c 0-29";
  rlimit saved;
  getrlimit(RLIMIT_NOFILE, &saved);
  rlimit lowered = saved;
  lowered.rlim_cur = fileLimit;
  if (setrlimit(RLIMIT_NOFILE, &lowered) != 0) {
    state.SkipWithError("the open-file limit could not be lowered");
    return;
  }
  std::vector<bool> seen(count, false);  // made before the count of the sort's memory starts
  PeakMemory peak;
  for (auto _ : state) {
    SortKit kit(nullptr);
    seen.assign(count, false);
    char key[kSortKitKeyLength];
    bool ok = kit.SetCommand(command.c_str(), kSortKitKeyLength);
    for (uint32_t i = 0; ok && i < count; ++i) {
      KeyOf(i, key);
      ok = kit.CallPutStep(key);
    }
    if (!ok) {
      state.SkipWithError(("a put failed, status " + std::to_string(kit.GetStatus())).c_str());
      break;
    }
    BYTE* record = nullptr;
    OutputCheck check;
    bool once = true;
    while (kit.CallGetStep(&record)) {
      check.take(record);
      uint32_t sequence = kit.GetLastSequenceNumber();
      once = once && sequence < count && !seen[sequence];
      if (sequence < count) seen[sequence] = true;
    }
    if (kit.GetStatus() != SortKit::kNoError || !once) state.SkipWithError("a record was lost or repeated");
    check.verify(state, count);
  }
  setrlimit(RLIMIT_NOFILE, &saved);
  Finish(state, count, peak);
  state.counters["fileLimit"] = double(fileLimit);
}

// The three sorters of each case one after the other: record count, already ordered (0/1)
// [, the engine's memory in KB].
int RegisterCases() {
  for (int64_t count : {1000000, 10000000})
    for (int64_t ordered : {0, 1}) {
      std::vector<benchmark::internal::Benchmark*> cases = {
          benchmark::RegisterBenchmark("BM_QuillonSort", BM_QuillonSort)->ArgNames({"records", "ordered"})->Args({count, ordered}),
          benchmark::RegisterBenchmark("BM_StdSort", BM_StdSort)->ArgNames({"records", "ordered"})->Args({count, ordered})};
      for (int64_t memory : {500, 65536})
        cases.push_back(benchmark::RegisterBenchmark("BM_SortEngine", BM_SortEngine)
                            ->ArgNames({"records", "ordered", "memoryKB"})
                            ->Args({count, ordered, memory}));
      for (benchmark::internal::Benchmark* bench : cases)
        bench->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
    }
  benchmark::RegisterBenchmark("BM_SortKitUnderLowFileLimit", BM_SortKitUnderLowFileLimit)
      ->ArgNames({"records", "openFiles"})
      ->Args({12000000, 64})
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  return 0;
}

const int registered = RegisterCases();

}  // namespace

// The counting allocator behind PeakMemory: each block carries its size in front of it.
namespace {

constexpr size_t kSizeHeader = 16;  // keeps the alignment malloc gives

void* CountedAllocate(size_t size) {
  void* block = malloc(size + kSizeHeader);
  if (!block) throw std::bad_alloc();
  *static_cast<size_t*>(block) = size;
  size_t live = liveBytes.fetch_add(size) + size;
  size_t peak = peakBytes.load();
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return static_cast<char*>(block) + kSizeHeader;
}

// The blocks come from malloc above; the compiler cannot see that through operator delete.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void CountedFree(void* pointer) {
  if (!pointer) return;
  void* block = static_cast<char*>(pointer) - kSizeHeader;
  liveBytes.fetch_sub(*static_cast<size_t*>(block));
  free(block);
}
#pragma GCC diagnostic pop

}  // namespace

void* operator new(size_t size) { return CountedAllocate(size); }
void* operator new[](size_t size) { return CountedAllocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedAllocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* pointer) noexcept { CountedFree(pointer); }
void operator delete[](void* pointer) noexcept { CountedFree(pointer); }
void operator delete(void* pointer, size_t) noexcept { CountedFree(pointer); }
void operator delete[](void* pointer, size_t) noexcept { CountedFree(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { CountedFree(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { CountedFree(pointer); }
