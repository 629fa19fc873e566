// Reading and writing the big-endian numbers of the coder's data files. Every read is of bytes
// the caller has checked lie inside the mapped file.
#pragma once

#include <cstdint>
#include <cstring>

namespace coderdata {

inline uint16_t ReadU16(const unsigned char* p) { return uint16_t((p[0] << 8) | p[1]); }
inline int16_t ReadI16(const unsigned char* p) { return int16_t(ReadU16(p)); }
inline uint32_t ReadU32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
inline int32_t ReadI32(const unsigned char* p) { return int32_t(ReadU32(p)); }
inline float ReadFloat(const unsigned char* p) {
  uint32_t bits = ReadU32(p);
  float value;
  memcpy(&value, &bits, sizeof value);
  return value;
}

inline void WriteU16(unsigned char* p, uint32_t v) {
  p[0] = uint8_t(v >> 8);
  p[1] = uint8_t(v);
}
inline void WriteU32(unsigned char* p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}
inline void WriteFloat(unsigned char* p, float value) {
  uint32_t bits;
  memcpy(&bits, &value, sizeof bits);
  WriteU32(p, bits);
}

// A fixed-width digit field as a decimal number: leading blanks skipped, then digits up to the
// first other byte or the width; 0 when it holds no digit. Never reads past the width and does
// not depend on the locale.
inline int32_t ReadDigits(const unsigned char* p, int width) {
  int n = 0;
  while (n < width && p[n] == ' ') ++n;
  int64_t value = 0;
  for (; n < width && p[n] >= '0' && p[n] <= '9'; ++n) value = value * 10 + (p[n] - '0');
  return int32_t(value);
}

// A fixed-width text field into a buffer of width + 1 bytes: the bytes up to the first NUL,
// then the terminator.
inline void CopyField(char* out, const unsigned char* p, int width) {
  int n = 0;
  while (n < width && p[n]) {
    out[n] = char(p[n]);
    ++n;
  }
  out[n] = '\0';
}

}  // namespace coderdata
