// The memo file beside a table: ".dbt" in the dBase III+ style (512-byte blocks, a text ends
// at 0x1A 0x1A) or the dBase IV style (blocks that begin with FF FF 08 00 and the length),
// ".fpt" in the FoxPro style (a big-endian header with the block size, blocks that begin with
// the type and length).
//
// A memo is written whole into fresh blocks past the end of the file as it is (whatever the
// header's next free block says), and the header's next free block follows at once; an old
// memo's blocks are never reused (as every dBase writer does), so a record that still names
// them stays readable. A dBase III+ style text that lost its end mark (a short copy, a crash)
// runs to the file's end, so the bytes between it and a new memo are end marks. Reads are
// bounded by the file's size. An empty file is no memo file at all.
#pragma once

#include <cstdint>
#include <string>

#include "FileDescriptor.h"
#include "TableLayout.h"

namespace tablelib {

class MemoFile {
 public:
  // An empty memo file of that style, at a name where nothing stands unless `replace`
  // (CreateFlags); 0 or DBERR_CREATE_FAILED.
  static int32_t Create(const std::string& hostPath, MemoStyle style, bool replace);
  // The memo file for a table path: same name, extension .dbt or .fpt (case of the table's
  // extension); the FoxPro style uses .fpt.
  static std::string PathFor(const std::string& tablePath, MemoStyle style);

  // 0, DBERR_MEMO_MISSING or DBERR_MEMO_CORRUPT.
  int32_t Open(const std::string& hostPath, MemoStyle style);
  bool IsOpen() const { return fd_.valid(); }
  void Close() { fd_.reset(); }
  // Reopens the file for writing; 0 or DBERR_READ_ONLY.
  int32_t MakeWritable();

  int32_t Read(uint32_t block, std::string& text) const;
  // Appends the text in new blocks; block receives the first one. 0, or an error code;
  // DBERR_MEMO_FIELD_NARROW, with nothing written, when the first block would be past
  // largestBlock (what the record's field can name).
  int32_t Write(const char* data, size_t length, uint32_t largestBlock, uint32_t& block, int32_t lockRetries);

 private:
  int32_t ReadUntilTerminator(uint64_t offset, std::string& text) const;
  // Whether the file's last block holds an end mark, so that text before it ends there.
  bool LastBlockEnded(int64_t fileSize) const;

  FileDescriptor fd_;
  std::string path_;
  MemoStyle style_ = MemoStyle::None;
  uint32_t blockSize_ = 512;
  bool writable_ = false;
};

}  // namespace tablelib
