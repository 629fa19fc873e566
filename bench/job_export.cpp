// Exporting a 1 M-record ten-field mailing-list dBase table into a service job and packaging
// it: the job object of a stand-in service that sends the key, address, city/state/ZIP and
// name columns fills the job table record by record through the export's loop, then the
// packager writes the order and zips the job table and the order with the package password
// (written, read back with every CRC checked, renamed into place). The floor in the same run
// copies a table with the job table's bytes record by record through the table library and
// packs the copy and an order text with Info-ZIP "zip -8 -P", so that the package sizes
// compare the two compressors. items_per_second is list records per second; the goal is at
// most 1.1 times the floor's time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ExportProcess.h"
#include "FieldList.h"
#include "FileObject.h"
#include "JobPackager.h"
#include "JobStore.h"
#include "ProgramFolder.h"
#include "ServiceCatalogues.h"
#include "ServiceFieldNames.h"
#include "ServicesBase.h"
#include "ServicesStore.h"

namespace {

constexpr int32_t kRecords = 1000000;

struct Column {
  const char* name;
  int32_t width;
};
const Column kColumns[] = {{"FIRSTNAME", 15}, {"LASTNAME", 20}, {"COMPANY", 30}, {"ADDRESS", 35},
                           {"CITY", 20},      {"STATE", 2},     {"ZIP", 10},     {"PHONE", 12},
                           {"EMAIL", 30},     {"AMOUNT", 9}};
constexpr int kColumnCount = int(sizeof kColumns / sizeof *kColumns);

std::vector<std::string> RecordValues(int32_t r) {
  static const char* first[] = {"Mary", "John", "Patricia", "Robert", "Linda", "Michael", "Barbara"};
  static const char* last[] = {"Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller", "Davis"};
  static const char* streets[] = {"Main St", "Oak Ave", "Maple Dr", "Cedar Ln", "Elm St Apt 4", "Lake Rd"};
  static const char* cities[] = {"Springfield", "Riverside", "Fairfield", "Greenville", "Bristol", "Clinton"};
  static const char* states[] = {"MA", "NY", "CA", "TX", "OH", "IL", "WA", "FL", "NJ"};
  const uint32_t u = uint32_t(r);
  char address[40], zip[16], phone[16], email[40], amount[16];
  std::snprintf(address, sizeof address, "%u %s", 1 + u * 37 % 9999, streets[u % 6]);
  std::snprintf(zip, sizeof zip, "%05u", 1000 + u * 89 % 98999);
  std::snprintf(phone, sizeof phone, "%03u-555-%04u", 200 + u % 799, u * 7 % 9999);
  std::snprintf(email, sizeof email, "user%u@example.com", u);
  std::snprintf(amount, sizeof amount, "%.2f", double(u * 1237 % 100000) / 100.0);
  return {first[u % 7], last[u / 3 % 8], u % 3 ? std::string(last[u % 8]) + " Supply Co" : std::string(),
          address, cities[u / 5 % 6], states[u % 9], zip, phone, email, amount};
}

std::vector<FieldDescriptor> Descriptors(const std::vector<Column>& columns) {
  std::vector<FieldDescriptor> fields(columns.size() + 1);
  for (size_t c = 0; c < columns.size(); ++c) {
    std::strncpy(fields[c].name, columns[c].name, sizeof fields[c].name - 1);
    fields[c].type = 'C';
    fields[c].length = columns[c].width;
  }
  return fields;
}

// A folder of the benchmark's own: the list, the job store, the registry and the job files.
struct Workspace {
  std::string folder;
  std::string listPath;
  Workspace() {
    const char* tmp = std::getenv("TMPDIR");
    folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench_job_export-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    setenv("VANTREL_REGISTRY", (folder + "/registry").c_str(), 1);
    listPath = folder + "/LIST.DBF";
    std::FILE* store = std::fopen((folder + "/VT_DAT.xml").c_str(), "wb");
    std::fputs("<?xml version=\"1.0\"?>\r\n<VT_DAT/>\r\n", store);
    std::fclose(store);
    JobStore::SetStoreFolder(folder.c_str());
    ProgramFolder::Set(folder.c_str());

    std::vector<FieldDescriptor> fields = Descriptors(std::vector<Column>(kColumns, kColumns + kColumnCount));
    FileObject table;
    if (!table.Create(listPath.c_str(), fields.data(), kColumnCount, 1)) std::abort();
    for (int32_t r = 0; r < kRecords; ++r) {
      if (!table.AppendBlankRecord()) std::abort();
      const std::vector<std::string> values = RecordValues(r);
      for (int c = 0; c < kColumnCount; ++c)
        if (!table.PutField(int16_t(c), values[size_t(c)].c_str())) std::abort();
    }
    if (!table.Close()) std::abort();
  }
  ~Workspace() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

const Workspace& TheWorkspace() {
  static const Workspace workspace;
  return workspace;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The list opened with its columns mapped to the service fields of their names.
struct MappedList {
  FieldList fields;
  FileObject list;
  explicit MappedList(const std::string& path) {
    if (!list.Open(path.c_str())) std::abort();
    for (ServiceGroup group : {ServiceGroup::Address, ServiceGroup::AdvanceAddress, ServiceGroup::Services}) {
      const ServiceCatalogue& catalogue = CatalogueOf(group);
      for (size_t i = 0; i < catalogue.rowCount; ++i)
        fields.AddField(catalogue.rows[i].id, catalogue.rows[i].name, catalogue.rows[i].minLength,
                        catalogue.rows[i].maxLength, -1, 0);
    }
    for (int c = 0; c < kColumnCount; ++c) {
      int32_t id = ServiceFieldNames::FindFieldName(kColumns[c].name);
      if (id >= 0) fields.SetMapping(id, list.FieldOffset(int16_t(c)), kColumns[c].width);
    }
    list.SetFieldList(&fields);
    list.BuildFieldMap();
  }
};

class FakeService : public ServicesBase {
 public:
  FakeService() : ServicesBase(nullptr) {}
  void DefineJobFields() override {
    AddKeyFields();
    AddAddressFields();
    AddCityStateZipFields();
    AddNameFields();
  }
};

void StoreOrderDetails(FileObject& list) {
  BillingRecord billing = {};
  std::strcpy(billing.COMPANY, "Harbor Books");
  std::strcpy(billing.NAME, "Ann Lee");
  ServicesStore(std::string("")).SaveBilling(billing);
  PaymentRecord payment = {};
  payment.METHOD = 0;
  std::strcpy(payment.EXP_DATE, "12/29");
  ServicesStore(&list).SavePayment(payment);
}

// One export through the job (untimed): the job table it writes is kept as the floor's source,
// so that the floor copies the very bytes the job table holds and the two packages hold the
// same table.
struct JobTableImage {
  std::string path;
  std::vector<FieldDescriptor> columns;
  JobTableImage() {
    const Workspace& workspace = TheWorkspace();
    path = workspace.folder + "/IMAGE.DBF";
    MappedList list(workspace.listPath);
    FakeService job;
    job.m_pList = &list.list;
    job.m_nServiceId = 15;
    job.SetJobNumberDraw([](int16_t) { return 500.0; });
    if (!job.MakeJobFileNames()) std::abort();
    ExportProcess process(nullptr, &list.list, &job);
    if (!process.Run()) std::abort();
    FileObject* table = job.GetJobTable();
    for (int16_t i = 0; i < table->GetFieldCount(); ++i) {
      FieldDescriptor field{};
      std::strncpy(field.name, table->GetFieldName(i), sizeof field.name - 1);
      field.type = table->GetFieldType(i);
      field.length = table->GetFieldLength(i);
      field.decimals = table->GetFieldDecimals(i);
      columns.push_back(field);
    }
    columns.push_back(FieldDescriptor{});
    while (process.AppendRecord()) {
    }
    if (process.GetOutcome() != ExportProcess::Outcome::Complete) std::abort();
    std::filesystem::copy_file(job.GetJobRecord().DB_FNAME, path, std::filesystem::copy_options::overwrite_existing);
    job.DeleteJobTable();
  }
};

const JobTableImage& TheJobTableImage() {
  static const JobTableImage image;
  return image;
}

void BM_ExportAndPackage(benchmark::State& state) {
  const Workspace& workspace = TheWorkspace();
  double jobNumber = 500;
  for (auto _ : state) {
    MappedList list(workspace.listPath);
    StoreOrderDetails(list.list);
    FakeService job;
    job.m_pList = &list.list;
    job.m_nServiceId = 15;
    job.SetJobNumberDraw([&](int16_t) { return jobNumber; });
    if (!job.MakeJobFileNames()) std::abort();
    const auto start = std::chrono::steady_clock::now();
    ExportProcess process(nullptr, &list.list, &job);
    if (!process.Run()) std::abort();
    while (process.AppendRecord()) {
    }
    if (process.GetOutcome() != ExportProcess::Outcome::Complete || process.GetExportedCount() != kRecords) std::abort();
    const auto exported = std::chrono::steady_clock::now();
    job.SetCardNumber("4111111111111111");
    JobPackager packager(&list.list, &job);
    if (!packager.PackageJob()) {
      std::fprintf(stderr, "%s\n", packager.GetErrorText());
      std::abort();
    }
    state.PauseTiming();
    // The shares of the two steps, in seconds.
    state.counters["export_s"] = std::chrono::duration<double>(exported - start).count();
    state.counters["package_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - exported).count();
    std::FILE* package = std::fopen(job.GetJobRecord().ZIP_FNAME, "rb");
    if (!package) std::abort();
    std::fseek(package, 0, SEEK_END);
    state.counters["package_bytes"] = double(std::ftell(package));
    std::fclose(package);
    std::remove(job.GetJobRecord().ZIP_FNAME);
    char copy[64];
    std::snprintf(copy, sizeof copy, "/TMP%05.0f.ORD", jobNumber);
    std::remove((workspace.folder + copy).c_str());
    jobNumber += 1;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// The floor: a plain copy of a table with the job table's bytes, record by record and field by
// field through the table library, then Info-ZIP packs the copy and an order text of the same
// size with the password. The copy is checked once against its source, byte for byte.
void BM_CopyAndInfoZip(benchmark::State& state) {
  const Workspace& workspace = TheWorkspace();
  const JobTableImage& image = TheJobTableImage();
  const int16_t columnCount = int16_t(image.columns.size() - 1);
  const std::string tablePath = workspace.folder + "/FLOOR.DBF", orderPath = workspace.folder + "/FLOOR.ORD",
                    zipPath = workspace.folder + "/FLOOR.zip";
  std::string order(1200, 'o');
  for (auto _ : state) {
    FileObject source;
    if (!source.Open(image.path.c_str())) std::abort();
    FileObject table;
    if (!table.Create(tablePath.c_str(), image.columns.data(), columnCount, 1)) std::abort();
    const int32_t records = source.GetRecordCount();
    char value[256];
    for (int32_t r = 0; r < records; ++r) {
      if (!source.ReadRecord(r) || !table.AppendBlankRecord()) std::abort();
      for (int16_t c = 0; c < columnCount; ++c)
        if (!source.GetField(c, value) || !table.PutField(c, value)) std::abort();
    }
    if (!table.Close() || !source.Close()) std::abort();
    std::FILE* file = std::fopen(orderPath.c_str(), "wb");
    std::fwrite(order.data(), 1, order.size(), file);
    std::fclose(file);
    std::remove(zipPath.c_str());
    const std::string command = "cd '" + workspace.folder + "' && zip -q -8 -P 816379 FLOOR.zip FLOOR.DBF FLOOR.ORD";
    if (std::system(command.c_str()) != 0) std::abort();
    state.PauseTiming();
    static const bool sameBytes = ReadAll(tablePath) == ReadAll(image.path);
    if (!sameBytes) state.SkipWithError("the floor's table differs from the job table");
    std::FILE* package = std::fopen(zipPath.c_str(), "rb");
    std::fseek(package, 0, SEEK_END);
    state.counters["package_bytes"] = double(std::ftell(package));
    std::fclose(package);
    std::remove(zipPath.c_str());
    std::remove(tablePath.c_str());
    std::remove(orderPath.c_str());
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// The two sides take turns round by round, so that a change of load on the machine meets both.
const int kRegistered = [] {
  for (int round = 0; round < 3; ++round) {
    benchmark::RegisterBenchmark("BM_ExportAndPackage", BM_ExportAndPackage)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("BM_CopyAndInfoZip", BM_CopyAndInfoZip)->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  return 0;
}();

}  // namespace
