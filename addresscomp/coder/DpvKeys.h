// The keys of the delivery-point tables (dph.hs[acfxv], DATA-FORMATS.md): the first 10 bytes of
// the SHA-1 of a normalised key text, "ZIP+4|PRIMARY" for a primary address and
// "ZIP+4|PRIMARY|SECONDARY" for one with its secondary number. Primary and secondary are taken in
// capitals without blanks, so "12 a" and "12A" give one key.
#pragma once

#include <cstdint>
#include <string>

enum { kDpvKeySize = 10 };

struct DpvKey {
  unsigned char bytes[kDpvKeySize];
};

std::string DpvKeyText(int32_t zip, int addon, const char* primary, const char* secondary);
DpvKey MakeDpvKey(const std::string& keyText);
