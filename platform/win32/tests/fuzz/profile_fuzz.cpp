// libFuzzer target: arbitrary bytes as an INI file, edited through WritePrivateProfileStringA.
// The oracle: one key written leaves every other section's and key's value as it read before,
// and the key reads back as written; a key deleted again leaves the rest as well.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "FuzzScratch.h"
#include "file_atomic.h"
#include "profile_document.h"
#include "winpath.h"
#include "windows.h"

namespace {

using Values = std::map<std::pair<std::string, std::string>, std::string>;

// Every value the file answers, by section and key, as the profile functions find them.
Values valuesOf(const std::string& path) {
  std::string text;
  win32::readWholeFile(path, text);
  win32::ProfileDocument document(text);
  Values values;
  for (const std::string& section : document.sectionNames())
    for (const std::string& key : document.keyNames(section)) {
      std::string value;
      document.find(section, key, value);
      values[{section, key}] = value;
    }
  return values;
}

const char* const kSection = "Fuzz Section";
const char* const kKey = "FuzzKey";

// The values other than the one the oracle writes.
Values othersOf(Values values) {
  for (auto entry = values.begin(); entry != values.end();)
    entry = win32::compareNoCase1252(entry->first.first.c_str(), kSection) == 0 &&
                    win32::compareNoCase1252(entry->first.second.c_str(), kKey) == 0
                ? values.erase(entry)
                : std::next(entry);
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzScratch& scratch = FuzzScratch::holding("settings.ini", data, size);
  const std::string path = scratch.file("settings.ini");
  const Values before = othersOf(valuesOf(path));
  if (!WritePrivateProfileStringA(kSection, kKey, "written value", path.c_str())) return 0;
  char value[64] = {};
  GetPrivateProfileStringA(kSection, kKey, "", value, sizeof value, path.c_str());
  if (std::string(value) != "written value") abort();
  if (othersOf(valuesOf(path)) != before) abort();
  if (!WritePrivateProfileStringA(kSection, kKey, nullptr, path.c_str())) return 0;
  if (othersOf(valuesOf(path)) != before) abort();
  return 0;
}
