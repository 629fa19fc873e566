// Fuzz target: any bytes as duZari.dat and as each add-on file (vkELOT.dat, vkSteLink.dat,
// vkLACS.dat, the five delivery-point tables). Every reader either refuses the file or serves look-ups that stay
// inside it (the sanitizers judge); the national header's length is set true to the input's size
// half the time, so the table checks, not only the length check, see the bytes.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BigEndian.h"
#include "NationalHeader.h"
#include "SteLink.h"
#include "cAddressCoder.h"
#include "cDpvLookup.h"
#include "cElotLookup.h"
#include "cLacsLink.h"
#include "cVKCityData.h"
#include "cVKCountyData.h"
#include "cVKPhoneData.h"
#include "cVKZipData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> bytes(data, data + size);
  if (bytes.size() >= coderdata::kNationalHeaderSize && (bytes[0] & 1))
    coderdata::WriteU32(bytes.data() + coderdata::kFileLengthAt, uint32_t(bytes.size()));
  const char* base = std::getenv("TMPDIR");
  std::string folder = std::string(base && *base ? base : "/tmp") + "/dat_tables_fuzz-" + std::to_string(getpid()) + "/";
  mkdir(folder.c_str(), 0700);
  const char* const names[] = {"duZari.dat", "vkELOT.dat", "vkSteLink.dat", "vkLACS.dat", "dph.hsa",
                               "dph.hsc", "dph.hsf", "dph.hsx", "dph.hsv"};
  for (const char* name : names) {
    FILE* file = std::fopen((folder + name).c_str(), "wb");
    if (!file) return 0;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  std::string path = folder + "duZari.dat";
  {
    cVKCityData cities;
    cVKCountyData counties;
    cVKZipData zips;
    cVKPhoneData phones;
    cities.Load(path.c_str());
    counties.Load(path.c_str());
    zips.Load(path.c_str(), &cities, &counties);
    phones.Load(path.c_str(), &cities, &counties);
    for (int32_t zip : {0, 1, 603, 10001, 99999}) {
      for (const ZipResult* r = zips.FindZip(zip); r; r = zips.FindZipNext()) {
      }
      char output[29];
      zips.MatchCityInZip(zip, 'C', "V", output);
      zips.MatchCityInZip(zip, 'N', "", output);
    }
    for (int32_t zip = zips.FindZipInCity("A", "NY"); zip; zip = zips.FindZipInCityNext()) {
    }
    ScfArea area{6, 0, 0, 0, 0};
    zips.GetSCFArea(&area);
    CountyResult county;
    counties.FindCounty(36061, &county);
    for (int16_t n : {int16_t(-1), int16_t(0), int16_t(1), int16_t(32767)}) {
      counties.GetFips(n);
      counties.GetTimeZoneCode(n);
      cities.GetCityName(uint16_t(n));
      cities.GetAbbreviation(uint16_t(n));
    }
    phones.Find(212);
    phones.FindExchange(212, 0);

    cElotLookup elot;
    int16_t sequence;
    if (elot.Open(folder.c_str(), nullptr)) elot.Find(10001, "C001", 1001, 0, &sequence);
    SteLink suites;
    suites.Open(folder.c_str());
    suites.FindSuite("ACME", 10001, 0, "1", "", "", 'S');
    cDpvLookup dpv;
    dpv.Open(folder.c_str());
    dpv.Evaluate(10001, 1001, "100", "", "1", "", "", 'S', ' ', ' ');

    // The converter looks up an address presented each way: not coded, and coded into a range.
    cAddressCoder coder;
    coder.Open(folder.c_str(), folder.c_str(), "");
    cLacsLink lacs;
    if (lacs.Open(folder.c_str())) {
      for (char error : {'N', ' '}) {
        AddressFieldsRecord record = {};
        AddressWorkRecord parsed = {};
        snprintf(record.Zip, sizeof record.Zip, "10001");
        snprintf(record.Plus4, sizeof record.Plus4, "2001");
        record.ErrorCode = error;
        snprintf(parsed.AddressRange, sizeof parsed.AddressRange, "10");
        snprintf(parsed.StreetName, sizeof parsed.StreetName, "OLD MILL");
        snprintf(parsed.Suffix, sizeof parsed.Suffix, "RD");
        lacs.ConvertAddress(record, parsed, coder);
      }
    }
  }
  for (const char* name : names) std::remove((folder + name).c_str());
  rmdir(folder.c_str());
  return 0;
}
