// cSha1: SHA-1 digests as FIPS 180-1 defines them, for the short keys of the add-on look-ups.
//
// The object is self-contained and lives on the stack for one hash. After Final it wipes every
// trace of the message (block buffer, chaining words, length, work area), so a dropped object
// leaves no key material behind. It does not do HMAC or any other construction on top.
#pragma once

#include <cstddef>
#include <cstdint>

namespace proclib {

class cSha1 {
 public:
  enum { kDigestSize = 20, kBlockSize = 64 };

  cSha1();

  void Reset();
  void Update(const void* bytes, size_t count);
  void Final();
  void GetDigest(uint8_t* out) const;

  // The compression function: one 64-byte block into the five chaining words.
  void Transform(uint32_t* chainingWords, const uint8_t* block);

 private:
  uint32_t m_state[5];
  uint32_t m_count[2];  // message length in bits: low word, high word
  uint32_t m_reserved;
  uint8_t m_buffer[kBlockSize];
  uint8_t m_digest[kDigestSize];
  uint32_t m_reserved2[3];
  uint32_t m_workspace[16];  // the sixteen message words of the block being compressed
  uint32_t* m_block;
};

}  // namespace proclib
