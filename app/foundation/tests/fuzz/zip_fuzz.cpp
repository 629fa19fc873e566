// libFuzzer target: arbitrary bytes opened as a zip archive, every item listed and extracted,
// with or without a password. The oracle: whatever the archive holds, nothing is written
// outside the folder the items are extracted into.
//
// Input: byte 0 bit 0 opens with the password "secret" (the seed archives' own); the rest is
// the archive.
#include <dirent.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "ArchiveReader.h"
#include "FuzzScratch.h"

namespace {

std::set<std::string> entriesOf(const std::string& folder) {
  std::set<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir))
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) names.insert(entry->d_name);
    closedir(dir);
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const FuzzScratch& scratch = FuzzScratch::holding("archive.zip", data + 1, size - 1);
  const std::string out = scratch.file("out");
  mkdir(out.c_str(), 0700);
  ArchiveHandle* reader = ArchiveOpenFile(scratch.file("archive.zip").c_str(), (data[0] & 1) ? "secret" : nullptr);
  if (!reader) return 0;
  ArchiveItem summary{};
  ArchiveGetItem(reader, -1, &summary);
  for (int32_t i = 0; i < summary.index && i < 64; ++i) {
    ArchiveItem item{};
    if (ArchiveGetItem(reader, i, &item) != 0) continue;
    // As the update intake does: the destination folder and the stored name.
    ArchiveExtractToFile(reader, i, (out + "/" + item.name).c_str());
  }
  ArchiveCloseReader(reader);
  if (entriesOf(scratch.folder()) != std::set<std::string>{"archive.zip", "out"}) abort();
  return 0;
}
