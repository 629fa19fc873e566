// Fuzz target: any bytes as duZari.str and duZari.nat (the input split in two, the headers set
// true when the last byte is odd, as street_files_fuzz does) beside a valid duZari.dat holding
// the coding fixture's ZIPs, and CodeAddress over lines of every kind with every option: the
// coding either refuses the files at the open or stays inside them (the sanitizers judge).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DatFileWriter.h"
#include "StreetFuzzFiles.h"
#include "cAddressCoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DatContents tables;
  tables.year = 2026;
  tables.month = 11;
  tables.day = 30;
  tables.cities = {{"WASHINGTON", -1}};
  for (int32_t z : {901, 9001, 20001, 20002, 30001}) {
    DatZipRow zip;
    zip.zip = z;
    zip.state = z == 9001 ? "AE" : z == 901 ? "PR" : "DC";
    zip.lastLineIndicator = 'L';
    tables.zips.push_back(zip);
  }
  std::string folder = street_fuzz::WriteStreetFuzzFiles("coding_fuzz", data, size, WriteDatFile(tables));
  if (folder.empty()) return 0;
  {
    cAddressCoder coder;
    if (coder.Open(folder.c_str(), folder.c_str(), "")) {
      const char* const lines[] = {"150 OAK ST",
                                   "150 OAK",
                                   "50 ELM ST",
                                   "20 BROAD ST",
                                   "50 NEWPORT LN",
                                   "500 CEDAR ST APT 3",
                                   "700 PINE ST STE 500",
                                   "PO BOX 42",
                                   "RR 2 BOX 75",
                                   "HC 3",
                                   "GENERAL DELIVERY",
                                   "PSC 1234 BOX 567",
                                   "12 CALLE SOL",
                                   "150 OKA ST",
                                   ""};
      CassSummaryRecord cass;
      int option = 0;
      for (const char* zip : {"20001", "09001", "00901"}) {
        for (const char* line : lines) {
          AddressFieldsBlock block = {};
          snprintf(block.record.Address, sizeof block.record.Address, "%s", line);
          snprintf(block.record.Zip, sizeof block.record.Zip, "%s", zip);
          snprintf(block.record.City, sizeof block.record.City, "WASHINGTON");
          snprintf(block.record.State, sizeof block.record.State, "DC");
          AddressWorkRecord input = {}, parsed = {};
          ++option;
          coder.CodeAddress(block, input, parsed, cass, 30, char(option & 1), 1, char(option & 2), option % 3,
                            (option >> 2) & 1, (option >> 3) & 1);
          if (coder.GetRetryFlag())
            coder.CodeAddress(block, input, parsed, cass, 30, char(option & 1), 1, char(option & 2), option % 3,
                              (option >> 2) & 1, (option >> 3) & 1);
        }
      }
    }
  }
  street_fuzz::RemoveStreetFuzzFiles(folder);
  return 0;
}
