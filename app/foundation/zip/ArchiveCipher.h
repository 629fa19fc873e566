// ArchiveCipher: the traditional PKWARE zip encryption (the password-keyed stream cipher with
// the 12-byte encryption header), for the archive writer and the reader's password check.
//
// This cipher is what the service bureau's side reads, so it is kept; it is weak (known
// plaintext breaks it in minutes) and protects nothing against a determined reader. The
// stronger AES schemes of later zip versions are deliberately not offered.
#pragma once

#include <cstddef>
#include <cstdint>

class ArchiveCipher {
 public:
  static constexpr size_t kHeaderSize = 12;

  // Keys set to the standard initial values and fed the password's bytes.
  explicit ArchiveCipher(const char* password);

  void Encrypt(uint8_t* data, size_t count);
  void Decrypt(uint8_t* data, size_t count);

 private:
  uint8_t keyStreamByte() const;
  void updateKeys(uint8_t plain);

  uint32_t keys_[3];
};
