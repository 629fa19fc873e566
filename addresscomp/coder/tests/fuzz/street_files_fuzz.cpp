// Fuzz target: any bytes as duZari.str and duZari.nat (the input split in two) beside a valid
// duZari.dat of the same date, and the same street bytes again as REGIONAL.STR of a third
// folder beside an empty national street file. The open either refuses them or every street
// search stays inside the files (the sanitizers judge). The header lengths and dates are set
// true half the time, so that the table and range checks, not only the header checks, see the
// bytes (an odd last byte).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BigEndian.h"
#include "CDetailRecord.h"
#include "DATManager.h"
#include "DatFileWriter.h"
#include "StreetFileWriter.h"
#include "StreetFuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DatContents tables;
  tables.year = 2026;
  tables.month = 11;
  tables.day = 30;
  tables.cities = {{"NEW YORK", -1}};
  DatZipRow zip;
  zip.zip = 10001;
  zip.state = "NY";
  tables.zips = {zip};
  std::string folder = street_fuzz::WriteStreetFuzzFiles("street_files_fuzz", data, size, WriteDatFile(tables));
  if (folder.empty()) return 0;
  std::vector<unsigned char> streets(data, data + size / 2);
  if (size && (data[size - 1] & 1)) street_fuzz::MakeHeaderTrue(streets, coderdata::kKindStreets);
  street_fuzz::WriteFile(folder + "REGIONAL.DAT", WriteDatFile(tables));
  street_fuzz::WriteFile(folder + "REGIONAL.STR", streets);
  for (bool regional : {false, true}) {
    if (regional) street_fuzz::WriteFile(folder + "duZari.str", WriteStreetFiles(tables, {}).streets);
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
  for (const char* name : {"REGIONAL.DAT", "REGIONAL.STR"}) std::remove((folder + name).c_str());
  street_fuzz::RemoveStreetFuzzFiles(folder);
  return 0;
}
