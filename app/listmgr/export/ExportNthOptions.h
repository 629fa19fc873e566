// The export options record that the export screens hand each other and keep in the list's
// settings file (stream "Option" of sub-storage "ExportNthRecord"), with its codes and the
// ordinal suffix that the every-n-th texts use.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct ExportNthOptions {
  char path[256];      // output file, zero-terminated
  int16_t fileType;    // ExportFileType
  int16_t selection;   // ExportSelection
  int16_t fieldCount;  // entries of stream "NameFlds"
  int32_t total;       // records in the list (for the result screen)
  int32_t exported;    // records written (for the result screen)
  int32_t n;           // the n of every n-th
  int32_t randomCount;
};
#pragma pack(pop)
static_assert(sizeof(ExportNthOptions) == 278, "the export options record is 278 bytes");

enum ExportFileType : int16_t {
  kExportDbase = 0,
  kExportComma = 1,
  kExportTab = 2,
  kExportFixed = 3,
  kExportAllFiles = 4,  // "All Files (*.*)": the format follows the name's extension
};

enum ExportSelection : int16_t {
  kSelectAll = 0,
  kSelectEveryNth = 1,
  kSelectRandom = 2,
  kSelectWalkSequence = 3,
};

// "st record", "nd record", "rd record" or "th record" after n (by n modulo 100 for the
// teens), nothing for 0 and below.
const char* OrdinalSuffix(long n);

// The file type named by a path's extension (".dbf", ".csv", ".tab", ".txt" in any case),
// -1 for any other.
int16_t ExportTypeOfExtension(const char* path);
