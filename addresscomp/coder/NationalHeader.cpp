/*
 * Checks, reads and writes the fixed header at the start of a data file. CheckNationalHeader has
 * to accept the bytes before ReadNationalDate is called, since the latter takes a bare pointer and
 * tests no length.
 */
#include "NationalHeader.h"

#include <cstring>

#include "BigEndian.h"

namespace coderdata {

// No terminating zero here or in the kinds, so they are compared and copied by a count of 4, not
// as C strings.
const char kNationalMagic[4] = {'V', 'K', 'D', 'Z'};
const char kKindTables[4] = {'D', 'A', 'T', ' '};
const char kKindStreets[4] = {'S', 'T', 'R', ' '};
const char kKindDetails[4] = {'N', 'A', 'T', ' '};

bool CheckNationalHeader(const unsigned char* bytes, uint64_t length, const char kind[4], std::string& detail) {
  if (!bytes || length < kNationalHeaderSize) {
    detail = "the file is shorter than its header";
    return false;
  }
  if (memcmp(bytes + kMagicAt, kNationalMagic, 4) != 0 || memcmp(bytes + kFileKindAt, kind, 4) != 0) {
    detail = "the file is not of this kind";
    return false;
  }
  if (ReadU16(bytes + kVersionAt) != kHeaderVersion) {
    detail = "the file's format version is not this reader's";
    return false;
  }
  if (ReadU32(bytes + kFileLengthAt) != length) {
    detail = "the file's length is not the length its header gives (cut or extended)";
    return false;
  }
  return true;
}

NationalDate ReadNationalDate(const unsigned char* header) {
  NationalDate date;
  date.year = ReadI16(header + kYearAt);
  // A stored 97 becomes 1997, while 2004 and a negative year such as -1 stay as they are.
  if (date.year >= 0 && date.year < 100) date.year += 1900;
  date.month = ReadI16(header + kMonthAt);
  date.day = ReadI16(header + kDayAt);
  return date;
}

void WriteNationalHeader(unsigned char* header, const char kind[4], uint32_t fileLength, int year, int month,
                         int day) {
  // Bytes 20 to 37 are set by no line below, so this clearing is what makes them zero.
  memset(header, 0, kNationalHeaderSize);
  memcpy(header + kMagicAt, kNationalMagic, 4);
  WriteU16(header + kVersionAt, kHeaderVersion);
  WriteU16(header + kYearAt, uint32_t(year));
  WriteU16(header + kMonthAt, uint32_t(month));
  WriteU16(header + kDayAt, uint32_t(day));
  WriteU32(header + kFileLengthAt, fileLength);
  memcpy(header + kFileKindAt, kind, 4);
}

}  // namespace coderdata
