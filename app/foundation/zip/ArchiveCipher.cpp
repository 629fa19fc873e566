// ArchiveCipher: three 32-bit keys stirred by every plaintext byte (CRC-32 steps and a linear
// congruence), as the zip application note defines them.
#include "ArchiveCipher.h"

#include <zlib.h>

namespace {

uint32_t crc32Step(uint32_t crc, uint8_t byte) {
  static const z_crc_t* const table = get_crc_table();
  return static_cast<uint32_t>(table[(crc ^ byte) & 0xFF]) ^ (crc >> 8);
}

}  // namespace

ArchiveCipher::ArchiveCipher(const char* password) : keys_{305419896u, 591751049u, 878082192u} {
  for (const char* p = password; p && *p; ++p) updateKeys(static_cast<uint8_t>(*p));
}

uint8_t ArchiveCipher::keyStreamByte() const {
  uint32_t temp = (keys_[2] & 0xFFFF) | 2;
  return static_cast<uint8_t>((temp * (temp ^ 1)) >> 8);
}

void ArchiveCipher::updateKeys(uint8_t plain) {
  keys_[0] = crc32Step(keys_[0], plain);
  keys_[1] = (keys_[1] + (keys_[0] & 0xFF)) * 134775813u + 1;
  keys_[2] = crc32Step(keys_[2], static_cast<uint8_t>(keys_[1] >> 24));
}

void ArchiveCipher::Encrypt(uint8_t* data, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    uint8_t plain = data[i];
    data[i] = plain ^ keyStreamByte();
    updateKeys(plain);
  }
}

void ArchiveCipher::Decrypt(uint8_t* data, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    uint8_t plain = data[i] ^ keyStreamByte();
    data[i] = plain;
    updateKeys(plain);
  }
}
