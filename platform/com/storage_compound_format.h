// The on-disk records of a compound file (the structured-storage file format): the header,
// the directory entry and the special sector numbers, read and written by one function each.
//
// Version 3 files (512-byte sectors) are written; version 3 and 4 files are read. These are
// plain byte images in little-endian order; nothing here checks chains or trees (the reader
// does that).
#pragma once

#include <cstdint>
#include <cstring>

namespace compound {

constexpr uint32_t kMaxRegularSector = 0xFFFFFFFA;
constexpr uint32_t kDifatSector = 0xFFFFFFFC;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kNoStream = 0xFFFFFFFF;

constexpr uint32_t kHeaderSize = 512;
constexpr uint32_t kSectorSizeV3 = 512;
constexpr uint32_t kMiniSectorSize = 64;
constexpr uint32_t kMiniStreamCutoff = 4096;
constexpr uint32_t kDirectoryEntrySize = 128;
constexpr uint32_t kHeaderDifatCount = 109;
constexpr uint32_t kMaxNameUnits = 31;  // plus the terminator: 32 units, 64 bytes

constexpr uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

enum class EntryType : uint8_t { Empty = 0, Storage = 1, Stream = 2, Root = 5 };
enum class EntryColor : uint8_t { Red = 0, Black = 1 };

struct HeaderRecord {
  uint8_t signature[8];
  uint8_t clsid[16];
  uint16_t minorVersion;
  uint16_t majorVersion;
  uint16_t byteOrder;
  uint16_t sectorShift;
  uint16_t miniSectorShift;
  uint8_t reserved[6];
  uint32_t directorySectorCount;  // always 0 in version 3
  uint32_t fatSectorCount;
  uint32_t firstDirectorySector;
  uint32_t transactionSignature;
  uint32_t miniStreamCutoff;
  uint32_t firstMiniFatSector;
  uint32_t miniFatSectorCount;
  uint32_t firstDifatSector;
  uint32_t difatSectorCount;
  uint32_t difat[kHeaderDifatCount];
};
static_assert(sizeof(HeaderRecord) == kHeaderSize, "the header is one 512-byte sector");

struct DirectoryEntryRecord {
  uint16_t name[32];
  uint16_t nameBytes;  // including the terminator; 0 for an unused entry
  uint8_t type;
  uint8_t color;
  uint32_t leftSibling;
  uint32_t rightSibling;
  uint32_t child;
  uint8_t clsid[16];
  uint32_t stateBits;
  uint32_t created[2];   // FILETIME, low word first
  uint32_t modified[2];
  uint32_t startSector;
  uint32_t sizeLow;
  uint32_t sizeHigh;  // meaningless in version 3 files; some writers leave garbage here
};
static_assert(sizeof(DirectoryEntryRecord) == kDirectoryEntrySize, "a directory entry is 128 bytes");

// The records are memory images; the format is little-endian and so are the hosts we build for.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "compound-file records are read as memory images");

inline HeaderRecord readHeader(const uint8_t* bytes) {
  HeaderRecord header;
  std::memcpy(&header, bytes, sizeof header);
  return header;
}
inline void writeHeader(const HeaderRecord& header, uint8_t* bytes) { std::memcpy(bytes, &header, sizeof header); }

inline DirectoryEntryRecord readDirectoryEntry(const uint8_t* bytes) {
  DirectoryEntryRecord entry;
  std::memcpy(&entry, bytes, sizeof entry);
  return entry;
}
inline void writeDirectoryEntry(const DirectoryEntryRecord& entry, uint8_t* bytes) {
  std::memcpy(bytes, &entry, sizeof entry);
}

inline uint32_t readUint32(const uint8_t* bytes) {
  uint32_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}
inline void writeUint32(uint32_t value, uint8_t* bytes) { std::memcpy(bytes, &value, sizeof value); }

}  // namespace compound
