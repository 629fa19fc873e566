#include "CanadianLookupInput.h"

#include <algorithm>
#include <cstring>

bool CanadianDataFolder(const char* folder, std::string* folderWithSlash) {
  folderWithSlash->clear();
  if (!folder || !*folder || std::strlen(folder) > size_t(kLongestDataFolder)) return false;
  std::string path = folder;
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.back() != '/') path += '/';
  *folderWithSlash = path;
  return true;
}

bool CleanPostalCode(const char* postalCode, char* out) {
  enum { kLongestPostalCodeInput = 20, kPostalCodeLength = 6 };
  out[0] = '\0';
  if (!postalCode) return false;
  int kept = 0;
  for (int i = 0; postalCode[i] && i < kLongestPostalCodeInput; ++i) {
    char c = postalCode[i];
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) continue;
    if (kept == kPostalCodeLength) return false;
    out[kept++] = c;
  }
  out[kept] = '\0';
  return kept == kPostalCodeLength;
}
