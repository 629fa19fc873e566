// locivex_convert: turns the text layout of the coder's tables (DATA-FORMATS.md) into the data
// files the coder opens.
//
//   locivex_convert <text folder> <data folder>
//
// elot.txt and stelink.txt, when the text folder has them, become vkELOT.dat and vkSteLink.dat;
// lacs.txt (with lacs-ranges.txt) vkLACS.dat; dpv.txt the five delivery-point tables
// dph.hs[acfxv]. Every input is read and checked before anything is written; a malformed line is
// reported with its file and line and leaves the data folder as it was. Each output is written beside its
// final name and renamed over it, so a reader never sees half a file.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DatFileWriter.h"
#include "AddonFileWriter.h"
#include "AddonTextTables.h"
#include "StreetFileWriter.h"
#include "cDpvLookup.h"
#include "TextTables.h"

namespace {

bool ReplaceFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::string temporary = path + ".new-" + std::to_string(getpid());
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  written = std::fclose(file) == 0 && written;
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: locivex_convert <text folder> <data folder>\n");
    return 2;
  }
  DatContents contents;
  TextTableError error;
  std::vector<DetailRow> details;
  std::vector<ElotRow> elot;
  std::vector<SuiteLinkRow> suites;
  std::vector<LacsRow> lacs;
  std::vector<LacsRangeRow> lacsRanges;
  DpvTables dpv;
  bool hasElot = false, hasSuites = false, hasLacs = false, hasDpv = false;
  if (!ReadTextTables(argv[1], contents, error) || !ReadStreetRows(argv[1], contents, details, error) ||
      !ReadElotRows(argv[1], elot, hasElot, error) || !ReadSuiteLinkRows(argv[1], suites, hasSuites, error) ||
      !ReadLacsRows(argv[1], lacs, lacsRanges, hasLacs, error) || !ReadDpvKeys(argv[1], dpv, hasDpv, error)) {
    std::fprintf(stderr, "locivex_convert: %s\n", error.Describe().c_str());
    return 1;
  }
  StreetFiles streets = WriteStreetFiles(contents, details);
  const std::string folder = argv[2];
  struct Output {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  std::vector<Output> outputs = {
      {"duZari.dat", WriteDatFile(contents)}, {"duZari.str", streets.streets}, {"duZari.nat", streets.details}};
  if (hasElot) outputs.push_back({"vkELOT.dat", WriteElotFile(elot)});
  if (hasSuites) outputs.push_back({"vkSteLink.dat", WriteSuiteLinkFile(suites)});
  if (hasLacs) outputs.push_back({"vkLACS.dat", WriteLacsFile(lacs, lacsRanges)});
  if (hasDpv) {
    static_assert(int(DpvTables::kTableCount) == int(cDpvLookup::kTableFileCount), "one text table per file");
    for (int t = 0; t < DpvTables::kTableCount; ++t)
      outputs.push_back({cDpvLookup::kTableFiles[t], WriteDpvTable(dpv.keys[t], t == DpvTables::kAll ? dpv.version : "")});
  }
  for (const Output& output : outputs) {
    std::string path = folder + "/" + output.name;
    if (!ReplaceFile(path, output.bytes)) {
      std::fprintf(stderr, "locivex_convert: %s cannot be written\n", path.c_str());
      return 1;
    }
  }
  std::printf("locivex_convert: %s: %zu ZIP records, %zu cities, %zu counties, %zu phone records, %zu detail records\n",
              folder.c_str(), contents.zips.size(), contents.cities.size(), contents.counties.size(),
              contents.phones.size(), details.size());
  return 0;
}
