// Fuzz target: the input is opened as a Canadian data container. Every subfile its directory
// lists is selected and read through, every index is searched exactly and by prefix and its
// matches decoded, and the effective date is read. Whatever the bytes, the readers must refuse
// or find nothing cleanly: no crash, no read outside the file, no leak.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CanadaContainer.h"
#include "CanadaConverter.h"
#include "CanadianDataDate.h"
#include "CanadianMatchDecoder.h"
#include "cDataTable.h"

namespace {

const std::string& InputPath() {
  static const std::string path = [] {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder && *folder ? folder : "/tmp") + "/canada-fuzz-" + std::to_string(getpid()) + ".db";
  }();
  return path;
}

std::vector<std::string> ListedSubfiles(const char* path) {
  std::vector<std::string> names;
  SubfileHandle* handle = ContainerOpen(path, "rb");
  if (!handle) return names;
  char line[256];
  while (names.size() < 200 && ContainerGets(line, sizeof(line), handle)) {
    if (std::strncmp(line, "-----", 5) == 0) break;
    char name[128];
    long start = 0, length = 0;
    if (std::sscanf(line, "%ld %ld %127s", &start, &length, name) != 3) break;
    names.push_back(name);
  }
  ContainerClose(handle);
  return names;
}

void ReadThrough(const char* path, const std::string& name) {
  SubfileHandle* handle = ContainerOpen(path, "rb");
  if (!handle) return;
  if (ContainerOpenSubfile(handle, name.c_str())) {
    char buffer[97];
    while (ContainerRead(buffer, 7, 13, handle) > 0) {
    }
    ContainerSeek(handle, 5, 2);
    ContainerRewind(handle);
    while (ContainerGets(buffer, sizeof(buffer), handle)) {
    }
  }
  ContainerClose(handle);
}

void SearchIndex(const char* path, const canada_builder::IndexOfTable& index, const std::string& key) {
  const TableDescriptor* descriptor = TableFindDescriptor(index.table, kTableVariable);
  cDataTable table;
  if (!table.SetContainer(path) || !table.Open(descriptor->fileName, descriptor)) return;
  for (const std::string& search : {key, key + "*", std::string("*")}) {
    for (int prefix = 0; prefix < 2; ++prefix) {
      int count = prefix ? table.SearchPrefix(index.index, search.c_str()) : table.Search(index.index, search.c_str());
      for (int n = 0; count > 0 && n < 64; ++n) {
        CanadianMatchRecord match;
        DecodeMatchRecord(&match, table);
        char part[40];
        table.GetMatchKeyPart(n % 4, part, sizeof(part));
        if (!table.NextMatch()) break;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = InputPath();
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  if (size) std::fwrite(data, 1, size, file);
  std::fclose(file);

  CanadianDataDate date;
  if (ReadCanadianDataDate(path.c_str(), &date)) IsValidDataDate(date);
  for (const std::string& name : ListedSubfiles(path.c_str())) ReadThrough(path.c_str(), name);
  // A key from the input's last bytes, so the search paths follow the data.
  std::string key;
  for (size_t i = size > 12 ? size - 12 : 0; i < size; ++i)
    if (data[i] >= 0x20 && data[i] < 0x7F) key += char(data[i]);
  if (key.empty()) key = "A";
  for (const canada_builder::IndexOfTable& index : canada_builder::IndexTables()) SearchIndex(path.c_str(), index, key);
  std::remove(path.c_str());
  return 0;
}
