// ArchiveWriter: the writing half of the program's zip archive interface, used to pack the
// files of a service job into one archive before it goes to the service bureau.
//
// It writes a standard zip file: local headers with an extended timestamp, item data
// deflated by DeflateEngine (or stored, for data that is compressed already), central
// directory and end record. With a password every item is encrypted with the traditional
// PKWARE cipher (ArchiveCipher), which is weak and no real protection, and followed by a
// data descriptor; otherwise each local header is rewritten with the final CRC and sizes.
// The MS-DOS time of an item is the source's last-write time in local time, as readers
// expect. Sources of 4 GiB or more, archives that would outgrow 32-bit offsets and more than
// 65,535 items are refused: they need the zip64 extensions, which are deliberately not
// written.
//
// An item can also come from a block of memory, so that data which must never lie on disk
// in the clear (an order with the payment details) goes straight into the encrypted archive
// and is written nowhere else.
//
// Not offered: adding folders, comments, writing into a caller's handle or to a destination
// that cannot seek.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveCipher.h"
#include "ArchiveHandle.h"
#include "DeflateEngine.h"
#include "fileapi.h"
#include "kernel_object.h"
#include "win32_types.h"

class ArchiveWriter {
 public:
  static constexpr size_t kCopyBufferSize = 16384;

  ArchiveWriter();
  ~ArchiveWriter();
  ArchiveWriter(const ArchiveWriter&) = delete;
  ArchiveWriter& operator=(const ArchiveWriter&) = delete;

  // Creates the archive file anew; false when it cannot be created.
  bool Create(const char* archivePath, const char* password);
  uint32_t AddFile(const char* itemName, const char* sourcePath);
  // Adds `size` bytes at `data` as the next item, dated now, with ordinary file attributes.
  uint32_t AddMemory(const char* itemName, const void* data, size_t size);
  // Writes the central directory and end record (once) and closes the archive file.
  uint32_t Close();

 private:
  // Everything the central directory record of an item needs.
  struct Entry {
    std::string name;
    uint16_t flags = 0;
    uint16_t method = 0;
    uint16_t dosTime = 0;
    uint16_t dosDate = 0;
    uint32_t crc = 0;
    uint32_t compressedSize = 0;
    uint32_t uncompressedSize = 0;
    uint32_t externalAttributes = 0;
    uint32_t localHeaderOffset = 0;
    uint32_t modificationTime = 0;
    uint32_t accessTime = 0;
    uint32_t creationTime = 0;
  };
  // The file being added.
  struct CurrentInput {
    HANDLE file = INVALID_HANDLE_VALUE;
    const uint8_t* memory = nullptr;  // the source when it is a memory block
    uint64_t size = 0;
    bool sizeKnown = false;
    DWORD attributes = 0;
    uint64_t bytesRead = 0;
    uint32_t crc = 0;
    uint64_t compressedSize = 0;
  };

  uint32_t openSource(const char* sourcePath, Entry& entry);
  uint32_t openMemorySource(const void* data, size_t size, Entry& entry);
  uint32_t addItem(const char* itemName, const char* sourcePath, const void* data, size_t size);
  bool writeArchive(const void* data, size_t count);
  static std::vector<uint8_t> localHeaderImage(const Entry& entry);
  uint32_t rewriteLocalHeader(const Entry& entry);
  uint32_t readInput(uint8_t* destination, uint32_t capacity);
  uint32_t copyStored();
  uint32_t deflateInput(Entry& entry);
  void closeSource();
  bool writeCentralDirectory();

  bool hasPassword_ = false;
  std::string password_;
  HANDLE output_ = INVALID_HANDLE_VALUE;
  bool ownsOutput_ = false;
  uint64_t startOffset_ = 0;
  uint32_t lastError_ = 0;
  uint64_t bytesWritten_ = 0;
  bool canSeek_ = false;
  bool centralDirectoryWritten_ = false;
  bool encrypting_ = false;
  std::unique_ptr<ArchiveCipher> cipher_;
  std::vector<uint8_t> encryptionBuffer_;
  std::vector<Entry> entries_;
  std::unique_ptr<DeflateEngine> compressor_;
  CurrentInput input_;
  std::vector<uint8_t> copyBuffer_;
};

// Creates an archive for writing; null when the file cannot be created. With a password
// (an empty one counts as none) every item is encrypted.
ArchiveHandle* ArchiveCreateFile(const char* archivePath, const char* password);
// Adds the file at `sourcePath` as the next item, stored under `itemName` (at most 259
// characters; '\' becomes '/').
uint32_t ArchiveAddFile(ArchiveHandle* handle, const char* itemName, const char* sourcePath);
// Adds `size` bytes at `data` as the next item, stored under `itemName` (as ArchiveAddFile).
uint32_t ArchiveAddMemory(ArchiveHandle* handle, const char* itemName, const void* data, size_t size);
// Finishes the archive and frees the writer and the handle.
uint32_t ArchiveCloseWriter(ArchiveHandle* handle);
