// The first 38 bytes of every coder data file that carries the national data date (duZari.dat,
// duZari.str, duZari.nat): magic, format version, the date as three 16-bit words and the file's
// whole length. A file whose length differs from the header's, or whose magic or version is not
// this reader's, is refused before any table offset is read (DATA-FORMATS.md).
#pragma once

#include <cstdint>
#include <string>

namespace coderdata {

enum {
  kNationalHeaderSize = 38,
  kHeaderVersion = 1,
  kMagicAt = 0,
  kVersionAt = 4,
  kYearAt = 6,
  kMonthAt = 8,
  kDayAt = 10,
  kFileLengthAt = 12,
  kFileKindAt = 16,
};

// The four-byte file kinds after the length: which layout the rest of the file follows.
extern const char kNationalMagic[4];   // "VKDZ"
extern const char kKindTables[4];      // "DAT " duZari.dat / REGIONAL.DAT
extern const char kKindStreets[4];     // "STR " duZari.str / REGIONAL.STR
extern const char kKindDetails[4];     // "NAT " duZari.nat

struct NationalDate {
  int year = -1;
  int month = -1;
  int day = -1;
};

// Whether bytes[0, length) start with a valid header of the given kind; on refusal `detail`
// says why.
bool CheckNationalHeader(const unsigned char* bytes, uint64_t length, const char kind[4], std::string& detail);
// The stored date (a year below 100 gets 1900 added).
NationalDate ReadNationalDate(const unsigned char* header);
void WriteNationalHeader(unsigned char* header, const char kind[4], uint32_t fileLength, int year, int month,
                         int day);

}  // namespace coderdata
