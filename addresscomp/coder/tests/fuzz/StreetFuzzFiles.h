// The street fuzz targets' shared set-up: the input split in two as duZari.str and duZari.nat
// (their national headers set true, lengths and date 2026-11-30, when the last byte is odd, so
// that the table checks and not only the header checks see the bytes), written with a given
// duZari.dat into a folder of the process under TMPDIR, removed again by RemoveStreetFuzzFiles.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "NationalHeader.h"

namespace street_fuzz {

inline void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
}

inline void MakeHeaderTrue(std::vector<unsigned char>& bytes, const char kind[4]) {
  if (bytes.size() < coderdata::kNationalHeaderSize) return;
  coderdata::WriteNationalHeader(bytes.data(), kind, uint32_t(bytes.size()), 2026, 11, 30);
}

// The folder with the three files (ending in '/'), or the empty text when it was not made.
inline std::string WriteStreetFuzzFiles(const char* target, const uint8_t* data, size_t size,
                                        const std::vector<unsigned char>& datFile) {
  size_t half = size / 2;
  std::vector<unsigned char> streets(data, data + half), details(data + half, data + size);
  if (size && (data[size - 1] & 1)) {
    MakeHeaderTrue(streets, coderdata::kKindStreets);
    MakeHeaderTrue(details, coderdata::kKindDetails);
  }
  const char* base = std::getenv("TMPDIR");
  std::string folder = std::string(base && *base ? base : "/tmp") + "/" + target + "-" + std::to_string(getpid()) + "/";
  std::string command = "mkdir -p '" + folder + "'";
  if (std::system(command.c_str()) != 0) return "";
  WriteFile(folder + "duZari.dat", datFile);
  WriteFile(folder + "duZari.str", streets);
  WriteFile(folder + "duZari.nat", details);
  return folder;
}

inline void RemoveStreetFuzzFiles(const std::string& folder) {
  for (const char* name : {"duZari.dat", "duZari.str", "duZari.nat"}) std::remove((folder + name).c_str());
  rmdir(folder.c_str());
}

}  // namespace street_fuzz
