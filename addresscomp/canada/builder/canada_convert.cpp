// canada_convert: turns a folder of text tables into a Canadian data container.
//
//   canada_convert <input folder> <output container>
//
// The text layout is described in DATA-FORMATS.md beside the reader. Exit status 0 on success,
// 1 with the reason on the standard error stream when the input is refused, 2 on misuse.
#include <cstdio>
#include <string>

#include "CanadaConverter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: canada_convert <input folder> <output container>\n", stderr);
    return 2;
  }
  std::string error;
  if (!canada_builder::ConvertCanadianData(argv[1], argv[2], &error)) {
    std::fprintf(stderr, "canada_convert: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
