// cSha1: FIPS 180-1 SHA-1 (see cSha1.h).
#include "cSha1.h"

#include <cstring>

namespace proclib {

namespace {

constexpr uint32_t kInitialState[5] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};

inline uint32_t rotateLeft(uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

}  // namespace

cSha1::cSha1() : m_state{}, m_count{}, m_reserved(0), m_buffer{}, m_digest{}, m_reserved2{}, m_workspace{},
                 m_block(m_workspace) {
  Reset();
}

void cSha1::Reset() {
  std::memcpy(m_state, kInitialState, sizeof m_state);
  m_count[0] = m_count[1] = 0;
}

void cSha1::Transform(uint32_t* chainingWords, const uint8_t* block) {
  for (int i = 0; i < 16; ++i)
    m_block[i] = (uint32_t(block[4 * i]) << 24) | (uint32_t(block[4 * i + 1]) << 16) |
                 (uint32_t(block[4 * i + 2]) << 8) | uint32_t(block[4 * i + 3]);

  uint32_t a = chainingWords[0], b = chainingWords[1], c = chainingWords[2], d = chainingWords[3],
           e = chainingWords[4];
  for (int t = 0; t < 80; ++t) {
    // The message schedule is kept as a rolling window of sixteen words in the work area.
    uint32_t w;
    if (t < 16) {
      w = m_block[t];
    } else {
      w = rotateLeft(m_block[(t + 13) & 15] ^ m_block[(t + 8) & 15] ^ m_block[(t + 2) & 15] ^ m_block[t & 15], 1);
      m_block[t & 15] = w;
    }
    uint32_t f, k;
    if (t < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999u;
    } else if (t < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1u;
    } else if (t < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDCu;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6u;
    }
    uint32_t temp = rotateLeft(a, 5) + f + e + w + k;
    e = d;
    d = c;
    c = rotateLeft(b, 30);
    b = a;
    a = temp;
  }
  chainingWords[0] += a;
  chainingWords[1] += b;
  chainingWords[2] += c;
  chainingWords[3] += d;
  chainingWords[4] += e;
}

void cSha1::Update(const void* bytes, size_t count) {
  const uint8_t* data = static_cast<const uint8_t*>(bytes);
  size_t buffered = (m_count[0] >> 3) & 63;
  uint32_t lowBits = uint32_t(count << 3);
  if ((m_count[0] += lowBits) < lowBits) ++m_count[1];
  m_count[1] += uint32_t(uint64_t(count) >> 29);

  size_t used = 0;
  if (buffered + count >= kBlockSize) {
    used = kBlockSize - buffered;
    std::memcpy(m_buffer + buffered, data, used);
    Transform(m_state, m_buffer);
    for (; used + kBlockSize <= count; used += kBlockSize) Transform(m_state, data + used);
    buffered = 0;
  }
  std::memcpy(m_buffer + buffered, data + used, count - used);
}

void cSha1::Final() {
  uint8_t length[8];
  for (int i = 0; i < 4; ++i) {
    length[i] = uint8_t(m_count[1] >> (24 - 8 * i));
    length[4 + i] = uint8_t(m_count[0] >> (24 - 8 * i));
  }
  static const uint8_t kPadStart = 0x80;
  static const uint8_t kZero[kBlockSize] = {};
  Update(&kPadStart, 1);
  size_t buffered = (m_count[0] >> 3) & 63;
  Update(kZero, buffered <= 56 ? 56 - buffered : 120 - buffered);
  Update(length, 8);

  for (int i = 0; i < kDigestSize; ++i) m_digest[i] = uint8_t(m_state[i >> 2] >> (24 - 8 * (i & 3)));

  std::memset(m_buffer, 0, sizeof m_buffer);
  std::memset(m_state, 0, sizeof m_state);
  m_count[0] = m_count[1] = 0;
  // One run over the zeroed block overwrites the message words still in the work area; it works
  // on a scratch copy so that the chaining words stay zero.
  uint32_t scratch[5] = {};
  Transform(scratch, m_buffer);
}

void cSha1::GetDigest(uint8_t* out) const { std::memcpy(out, m_digest, kDigestSize); }

}  // namespace proclib
