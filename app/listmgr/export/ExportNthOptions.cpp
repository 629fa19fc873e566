/*
 * Turns a number into its ordinal ending and a path into an export type code, keeping no state.
 */
#include "ExportNthOptions.h"

#include <cstring>
#include <strings.h>

const char* OrdinalSuffix(long n) {
  if (n <= 0) return "";
  // The teens break the last-digit rule: 112 leaves 12 and takes "th", while 122 leaves 22 and
  // takes "nd".
  long teen = n % 100;
  if (teen >= 11 && teen <= 13) return "th record";
  switch (n % 10) {
    case 1: return "st record";
    case 2: return "nd record";
    case 3: return "rd record";
    default: return "th record";
  }
}

int16_t ExportTypeOfExtension(const char* path) {
  static const char* const kExtensions[] = {".dbf", ".csv", ".tab", ".txt"};
  if (!path) return -1;
  const char* slash = std::strrchr(path, '/');
  const char* backslash = std::strrchr(path, '\\');
  // Searching from the last separator keeps a folder's dot from counting: "a.csv/list" gives -1.
  const char* name = slash > backslash ? slash : backslash;
  const char* dot = std::strrchr(name ? name : path, '.');
  if (!dot) return -1;
  for (int16_t type = 0; type < 4; ++type)
    if (strcasecmp(dot, kExtensions[type]) == 0) return type;
  return -1;
}
