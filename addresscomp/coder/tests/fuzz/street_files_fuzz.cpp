// Fuzz target: any bytes as duZari.str and duZari.nat (the input split in two) beside a valid
// duZari.dat of the same date, and the same street bytes again as REGIONAL.STR of a third
// folder beside an empty national street file. The open either refuses them or every street
// search stays inside the files (the sanitizers judge). The header lengths and dates are set true half the time, so
// that the table and range checks, not only the header checks, see the bytes (an odd last byte).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BigEndian.h"
#include "CDetailRecord.h"
#include "DATManager.h"
#include "DatFileWriter.h"
#include "NationalHeader.h"
#include "StreetFileWriter.h"

namespace {

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
}

void MakeHeaderTrue(std::vector<unsigned char>& bytes, const char kind[4]) {
  if (bytes.size() < coderdata::kNationalHeaderSize) return;
  coderdata::WriteNationalHeader(bytes.data(), kind, uint32_t(bytes.size()), 2026, 11, 30);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t half = size / 2;
  std::vector<unsigned char> streets(data, data + half), details(data + half, data + size);
  if (size && (data[size - 1] & 1)) {
    MakeHeaderTrue(streets, coderdata::kKindStreets);
    MakeHeaderTrue(details, coderdata::kKindDetails);
  }
  const char* base = std::getenv("TMPDIR");
  std::string folder = std::string(base && *base ? base : "/tmp") + "/street_files_fuzz-" + std::to_string(getpid()) + "/";
  std::string command = "mkdir -p '" + folder + "'";
  if (std::system(command.c_str()) != 0) return 0;
  DatContents tables;
  tables.year = 2026;
  tables.month = 11;
  tables.day = 30;
  tables.cities = {{"NEW YORK", -1}};
  DatZipRow zip;
  zip.zip = 10001;
  zip.state = "NY";
  tables.zips = {zip};
  WriteFile(folder + "duZari.dat", WriteDatFile(tables));
  WriteFile(folder + "REGIONAL.DAT", WriteDatFile(tables));
  WriteFile(folder + "duZari.nat", details);
  for (bool regional : {false, true}) {
    WriteFile(folder + "duZari.str", regional ? WriteStreetFiles(tables, {}).streets : streets);
    WriteFile(folder + "REGIONAL.STR", streets);
    DATManager manager;
    if (manager.Open(folder, folder, regional ? folder : "")) {
      for (uint32_t n = 0; n < manager.GetCityEntryCount(); ++n) manager.GetCityEntry(n);
      for (int32_t z : {0, 1, 10001, 99999}) {
        manager.SelectZip(z);
        for (const char* key : {"*", "MAIN", "M*", ""}) {
          CDetailRecord detail;
          int steps = 0;
          for (int64_t at = detail.LoadFirstByStreet(manager, key); at >= 0 && steps < 1000;
               at = detail.LoadNext(manager), ++steps) {
            detail.GetSuffix();
            detail.GetCarrierRoute();
            detail.GetFirmName();
            detail.GetUnitDesignator();
            detail.GetPrimaryOddEvenCode();
            detail.GetSuiteOddEvenCode();
            detail.GetRecordTypeCode();
          }
        }
      }
    }
  }
  for (const char* name : {"duZari.dat", "duZari.str", "duZari.nat", "REGIONAL.DAT", "REGIONAL.STR"})
    std::remove((folder + name).c_str());
  rmdir(folder.c_str());
  return 0;
}
