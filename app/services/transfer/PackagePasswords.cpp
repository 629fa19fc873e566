#include "PackagePasswords.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ServicesBase.h"
#include "windows.h"

namespace {

// The user's value, else the machine's, as text (a number stored as REG_DWORD is written out).
bool readSetting(const char* name, std::string& text) {
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, PackagePasswords::kKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) continue;
    char data[64] = {};
    DWORD size = sizeof data - 1, type = 0;
    bool found = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(data), &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    if (!found) continue;
    if (type == REG_DWORD && size >= sizeof(DWORD)) {
      DWORD number = 0;
      memcpy(&number, data, sizeof number);
      text = std::to_string(number);
    } else {
      text.assign(data, strnlen(data, sizeof data));
    }
    return true;
  }
  return false;
}

// Windows' long is 32 bits: the product is cut to them as it would be there.
std::string asLong(int64_t value) {
  char text[16];
  snprintf(text, sizeof text, "%-li", long(int32_t(uint32_t(uint64_t(value)))));
  return text;
}

}  // namespace

PackagePasswords PackagePasswords::Load() {
  PackagePasswords passwords;
  std::string text;
  if (readSetting(kChangeOfAddressFactor, text)) {
    char* end = nullptr;
    long value = strtol(text.c_str(), &end, 10);
    if (end != text.c_str() && *end == '\0' && value > 0 && value <= INT32_MAX) passwords.changeOfAddressFactor = int32_t(value);
  }
  if (readSetting(kJobFactor, text)) {
    char* end = nullptr;
    double value = strtod(text.c_str(), &end);
    if (end != text.c_str() && *end == '\0' && std::isfinite(value) && value > 0) passwords.jobFactor = value;
  }
  return passwords;
}

std::string PackagePasswords::ForPackage(double jobNumber, int16_t serviceId) const {
  if (ServicesBase::IsChangeOfAddressJob(serviceId)) {
    char digits[64];
    snprintf(digits, sizeof digits, "%010.0f", jobNumber);
    size_t length = strlen(digits);
    int64_t lastFive = atol(digits + (length > 5 ? length - 5 : 0));
    return asLong(lastFive * changeOfAddressFactor);
  }
  double product = jobNumber * jobFactor;
  return asLong(std::isfinite(product) && std::fabs(product) < 9.2e18 ? int64_t(product) : 0);
}

std::string PackagePasswords::ForUpdate(const char* archivePath) const {
  char drive[_MAX_DRIVE] = {}, dir[_MAX_DIR] = {}, name[_MAX_FNAME] = {}, ext[_MAX_EXT] = {};
  _splitpath(archivePath ? archivePath : "", drive, dir, name, ext);
  for (char* c = name; *c; ++c)
    if (*c < '0' || *c > '9') *c = '0';
  size_t length = strlen(name);
  int64_t lastFive = atol(name + (length > 5 ? length - 5 : 0));
  return asLong(lastFive * changeOfAddressFactor);
}
