// ArchiveReader: the reading half of the program's zip archive interface, used to unpack the
// update archives the service bureau returns.
//
// The directory walk and the check of each local header against its directory entry are
// minizip's, over an ArchiveSource. The item data is read through the same source, decrypted
// (traditional PKWARE) and inflated with zlib by the reader itself, because the minizip of
// the platform is built without decryption; the password is checked against the item's
// encryption header first, and the CRC and size after the last byte (for an encrypted item a
// failure there is a wrong password's). Because archives arrive from outside, an extraction
// refuses an item whose stored name would climb out of a folder (a ".." component, a leading
// separator, a drive prefix) and any target that does not lie under the destination folder,
// links already on disk followed; it writes to a temporary file beside the target that
// replaces the target only once the item has been read whole and its CRC checked, and takes
// away the folders it made, so a failed extraction leaves nothing behind. An archive with no
// items opens (minizip of the platform refuses one) and lists none.
//
// An item can also be tested: read whole, decrypted and inflated, its CRC and size checked, its
// data thrown away, so that a writer's result can be verified without a copy on disk.
//
// Not offered: writing into an archive, extraction to memory, symbolic links, methods other
// than stored and deflated, zip64 sizes in the item record (its sizes are 32-bit as the
// interface defines them).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <minizip/unzip.h>

#include "ArchiveHandle.h"
#include "ArchiveItem.h"
#include "ArchiveSource.h"

class ArchiveReader {
 public:
  static constexpr size_t kExtractionBufferSize = 16384;

  ArchiveReader();
  ~ArchiveReader();
  ArchiveReader(const ArchiveReader&) = delete;
  ArchiveReader& operator=(const ArchiveReader&) = delete;

  // Opens the archive; false (and nothing left open) when it is missing, unreadable or not a
  // zip archive.
  bool Open(const char* archivePath, const char* password);
  uint32_t GetItem(int32_t index, ArchiveItem* item);
  uint32_t ExtractToFile(int32_t index, const char* targetPath);
  uint32_t TestItem(int32_t index);
  void Close();

 private:
  uint32_t loadItem(int32_t index);
  uint32_t positionOn(int32_t index);
  void closeOpenItem();
  uint32_t checkPassword();
  uint32_t extractFolder(const std::string& targetPath);
  uint32_t extractFile(const std::string& targetPath);
  // With no file (INVALID_HANDLE_VALUE) the data is checked and dropped.
  uint32_t inflateInto(HANDLE file);

  unzFile archive_ = nullptr;
  int32_t openItem_ = -1;
  ArchiveItem lastItem_{};
  int32_t lastItemIndex_ = -1;
  bool hasPassword_ = false;
  std::string password_;
  std::vector<uint8_t> extractionBuffer_;
  std::string baseFolder_;
  ArchiveSource source_;

  // What minizip tells about the item it is positioned on.
  int32_t itemCount_ = 0;
  int32_t currentIndex_ = 0;
  unz_file_info64 currentInfo_{};
  std::string currentStoredName_;
  uint64_t currentDataOffset_ = 0;  // where the item's data (or its encryption header) begins
};

// Opens an archive for reading; null when it cannot be opened.
ArchiveHandle* ArchiveOpenFile(const char* archivePath, const char* password);
// Fills `item` with item number `index`, or the summary record (item count) for index -1.
uint32_t ArchiveGetItem(ArchiveHandle* handle, int32_t index, ArchiveItem* item);
// Writes item number `index` to `targetPath` (relative paths lie under the folder that was
// current when the archive was opened).
uint32_t ArchiveExtractToFile(ArchiveHandle* handle, int32_t index, const char* targetPath);
// Reads item number `index` whole and checks its CRC and size without writing it anywhere.
uint32_t ArchiveTestItem(ArchiveHandle* handle, int32_t index);
// Closes the archive and frees the reader and the handle.
uint32_t ArchiveCloseReader(ArchiveHandle* handle);
