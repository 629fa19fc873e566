/*
 * Builds a readable key text from the address parts and hashes it to a short fixed-size key; a
 * change to the text's form changes the keys.
 */
#include "DpvKeys.h"

#include <cstdio>
#include <cstring>

#include "AddressText.h"
#include "cSha1.h"

namespace {
enum { kPartLimit = 49 };

std::string Normalised(const char* text) {
  std::string out;
  // The limit counts kept characters only, so blanks do not use it up; null reads as empty.
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text ? text : ""); *c && out.size() < kPartLimit; ++c)
    if (*c != ' ') out += char(addresstext::ToUpperLatin1(*c));
  return out;
}
}  // namespace

std::string DpvKeyText(int32_t zip, int addon, const char* primary, const char* secondary) {
  char zip4[16];
  // The double modulo keeps the digit counts fixed even for negative input: ZIP -1 becomes 99999.
  snprintf(zip4, sizeof zip4, "%05d%04d", int(zip % 100000 + 100000) % 100000, (addon % 10000 + 10000) % 10000);
  std::string key = std::string(zip4) + "|" + Normalised(primary);
  std::string unit = Normalised(secondary);
  // A secondary of blanks alone gives the same key as none.
  if (!unit.empty()) key += "|" + unit;
  return key;
}

DpvKey MakeDpvKey(const std::string& keyText) {
  proclib::cSha1 sha;
  sha.Update(keyText.data(), keyText.size());
  sha.Final();
  uint8_t digest[proclib::cSha1::kDigestSize];
  sha.GetDigest(digest);
  DpvKey key;
  memcpy(key.bytes, digest, kDpvKeySize);
  return key;
}
