#include "MemoFile.h"

#include <cstring>
#include <vector>

#include "RangeLock.h"
#include "kr8db32.h"

namespace tablelib {
namespace {

constexpr uint32_t kDbaseBlockSize = 512;
constexpr uint32_t kFoxProBlockSize = 64;
constexpr uint32_t kHeaderSize = 512;
constexpr uint8_t kDbaseIVSignature[4] = {0xFF, 0xFF, 0x08, 0x00};
constexpr uint32_t kFoxProTextType = 1;

uint32_t ReadBigEndian32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

void WriteBigEndian32(uint32_t value, uint8_t* bytes) {
  bytes[0] = uint8_t(value >> 24);
  bytes[1] = uint8_t(value >> 16);
  bytes[2] = uint8_t(value >> 8);
  bytes[3] = uint8_t(value);
}

uint32_t ReadLittleEndian32(const uint8_t* bytes) {
  uint32_t value;
  std::memcpy(&value, bytes, 4);
  return value;
}

}  // namespace

std::string MemoFile::PathFor(const std::string& tablePath, MemoStyle style) {
  size_t slash = tablePath.find_last_of('/');
  size_t dot = tablePath.find_last_of('.');
  std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? tablePath.substr(0, dot)
                                                                                              : tablePath;
  std::string extension = tablePath.substr(stem.size());
  bool upper = extension.size() > 1 && extension[1] >= 'A' && extension[1] <= 'Z';
  const char* memoExtension = style == MemoStyle::FoxPro ? (upper ? ".FPT" : ".fpt") : (upper ? ".DBT" : ".dbt");
  return stem + memoExtension;
}

int32_t MemoFile::Create(const std::string& hostPath, MemoStyle style, bool replace) {
  FileDescriptor fd(::open(hostPath.c_str(), CreateFlags(replace), 0666));
  if (!fd.valid()) return DBERR_CREATE_FAILED;
  uint8_t header[kHeaderSize] = {};
  if (style == MemoStyle::FoxPro) {
    WriteBigEndian32(kHeaderSize / kFoxProBlockSize, header);
    header[6] = uint8_t(kFoxProBlockSize >> 8);
    header[7] = uint8_t(kFoxProBlockSize & 0xFF);
  } else {
    uint32_t next = 1;
    std::memcpy(header, &next, 4);
    if (style == MemoStyle::DbaseIII) {
      header[16] = 0x03;
    } else {
      uint16_t blockSize = uint16_t(kDbaseBlockSize);
      std::memcpy(header + 20, &blockSize, 2);
    }
  }
  if (fd.writeAt(header, sizeof header, 0)) return 0;
  if (!replace) ::unlink(hostPath.c_str());
  return DBERR_CREATE_FAILED;
}

int32_t MemoFile::Open(const std::string& hostPath, MemoStyle style) {
  fd_ = FileDescriptor(::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd_.valid()) return DBERR_MEMO_MISSING;
  if (fd_.size() == 0) {  // a file made and never written: the same as none
    fd_.reset();
    return DBERR_MEMO_MISSING;
  }
  path_ = hostPath;
  style_ = style;
  writable_ = false;
  uint8_t header[24] = {};
  if (!fd_.readAt(header, sizeof header, 0)) {
    fd_.reset();
    return DBERR_MEMO_CORRUPT;
  }
  if (style == MemoStyle::FoxPro) {
    blockSize_ = uint32_t(header[6]) << 8 | header[7];
  } else if (style == MemoStyle::DbaseIV) {
    uint16_t blockSize;
    std::memcpy(&blockSize, header + 20, 2);
    blockSize_ = blockSize;
  }
  if (style == MemoStyle::DbaseIII || blockSize_ == 0) blockSize_ = style == MemoStyle::FoxPro ? kFoxProBlockSize : kDbaseBlockSize;
  return 0;
}

int32_t MemoFile::MakeWritable() {
  if (writable_) return 0;
  FileDescriptor fd(::open(path_.c_str(), O_RDWR | O_CLOEXEC));
  if (!fd.valid()) return DBERR_READ_ONLY;
  fd_ = std::move(fd);
  writable_ = true;
  return 0;
}

int32_t MemoFile::ReadUntilTerminator(uint64_t offset, std::string& text) const {
  char chunk[kDbaseBlockSize];
  for (;;) {
    size_t got = fd_.readUpTo(chunk, sizeof chunk, offset);
    if (got == 0) return 0;  // a text that runs to the end of the file ends there
    const void* end = std::memchr(chunk, 0x1A, got);
    if (end) {
      text.append(chunk, static_cast<const char*>(end) - chunk);
      return 0;
    }
    text.append(chunk, got);
    offset += got;
  }
}

int32_t MemoFile::Read(uint32_t block, std::string& text) const {
  text.clear();
  if (!fd_.valid()) return DBERR_MEMO_MISSING;
  if (block == 0) return 0;
  const int64_t fileSize = fd_.size();
  const uint64_t offset = uint64_t(block) * blockSize_;
  // A block inside the header or past the end is a damaged reference, not a memo.
  if (fileSize < 0 || offset < kHeaderSize || offset >= uint64_t(fileSize)) return DBERR_MEMO_CORRUPT;
  if (style_ == MemoStyle::DbaseIII) return ReadUntilTerminator(offset, text);

  uint8_t blockHeader[8];
  if (!fd_.readAt(blockHeader, sizeof blockHeader, offset)) return DBERR_MEMO_CORRUPT;
  uint64_t length;
  if (style_ == MemoStyle::FoxPro) {
    length = ReadBigEndian32(blockHeader + 4);
  } else {
    // dBase IV style; a block without the signature is a dBase III+ style text.
    if (std::memcmp(blockHeader, kDbaseIVSignature, 4) != 0) return ReadUntilTerminator(offset, text);
    uint32_t stored = ReadLittleEndian32(blockHeader + 4);
    if (stored < 8) return DBERR_MEMO_CORRUPT;
    length = stored - 8;  // the stored length counts the block header
  }
  if (offset + 8 + length > uint64_t(fileSize)) return DBERR_MEMO_CORRUPT;
  text.resize(size_t(length));
  if (length && !fd_.readAt(&text[0], size_t(length), offset + 8)) return DBERR_MEMO_CORRUPT;
  return 0;
}

bool MemoFile::LastBlockEnded(int64_t fileSize) const {
  const uint64_t lastStart = (uint64_t(fileSize) - 1) / blockSize_ * blockSize_;
  std::vector<char> last(size_t(uint64_t(fileSize) - lastStart));
  return fd_.readUpTo(last.data(), last.size(), lastStart) == last.size() &&
         std::memchr(last.data(), 0x1A, last.size()) != nullptr;
}

int32_t MemoFile::Write(const char* data, size_t length, uint32_t largestBlock, uint32_t& block,
                        int32_t lockRetries) {
  if (!fd_.valid()) return DBERR_MEMO_MISSING;
  if (int32_t status = MakeWritable()) return status;
  if (length > 0x7FFFFFF0u) return DBERR_INVALID_VALUE;
  RangeLock headerLock(fd_.get(), 0, 4);
  if (int32_t status = headerLock.acquire(lockRetries)) return status;

  uint8_t next[4];
  if (!fd_.readAt(next, sizeof next, 0)) return DBERR_MEMO_CORRUPT;
  // The header's next free block is not trusted: one behind the file's end (a writer stopped
  // between its memo and the header) would overwrite a memo, one past it leaves a gap.
  const int64_t fileSize = fd_.size();
  if (fileSize < 0) return DBERR_MEMO_CORRUPT;
  const uint64_t headerBlocks = (kHeaderSize + blockSize_ - 1) / blockSize_;
  uint64_t first = (uint64_t(fileSize) + blockSize_ - 1) / blockSize_;
  const bool textEndsAtMark = style_ != MemoStyle::FoxPro;
  if (textEndsAtMark && first > headerBlocks && uint64_t(fileSize) % blockSize_ == 0 && !LastBlockEnded(fileSize))
    ++first;  // a block of end marks after a text that lost its own
  if (first < headerBlocks) first = headerBlocks;
  if (first > largestBlock) return DBERR_MEMO_FIELD_NARROW;

  // From the file's end: end marks (or zeros) up to the new memo's first block.
  const uint64_t writeFrom = uint64_t(fileSize) < first * blockSize_ ? uint64_t(fileSize) : first * blockSize_;
  std::vector<uint8_t> bytes(size_t(first * blockSize_ - writeFrom), textEndsAtMark ? 0x1A : 0x00);
  bytes.reserve(bytes.size() + length + 16);
  if (style_ == MemoStyle::FoxPro) {
    uint8_t blockHeader[8];
    WriteBigEndian32(kFoxProTextType, blockHeader);
    WriteBigEndian32(uint32_t(length), blockHeader + 4);
    bytes.insert(bytes.end(), blockHeader, blockHeader + 8);
    bytes.insert(bytes.end(), data, data + length);
  } else if (style_ == MemoStyle::DbaseIV) {
    uint8_t blockHeader[8];
    std::memcpy(blockHeader, kDbaseIVSignature, 4);
    uint32_t stored = uint32_t(length + 8);
    std::memcpy(blockHeader + 4, &stored, 4);
    bytes.insert(bytes.end(), blockHeader, blockHeader + 8);
    bytes.insert(bytes.end(), data, data + length);
    // Readers that take the length as the text's own length stop at this mark; the end mark
    // after it ends the block for a reader of dBase III+ style texts.
    bytes.push_back(0x1F);
    bytes.push_back(0x1F);
    bytes.push_back(0x1A);
  } else {
    bytes.insert(bytes.end(), data, data + length);
    bytes.push_back(0x1A);
    bytes.push_back(0x1A);
  }
  const uint64_t memoBytes = bytes.size() - (first * blockSize_ - writeFrom);
  const uint64_t blocks = (memoBytes + blockSize_ - 1) / blockSize_;
  if (first + blocks > UINT32_MAX) return DBERR_WRITE_FAILED;
  bytes.resize(size_t(first * blockSize_ - writeFrom + blocks * blockSize_), 0);
  if (!fd_.writeAt(bytes.data(), bytes.size(), writeFrom)) return DBERR_WRITE_FAILED;

  uint32_t after = uint32_t(first + blocks);
  if (style_ == MemoStyle::FoxPro) WriteBigEndian32(after, next);
  else std::memcpy(next, &after, 4);
  if (!fd_.writeAt(next, sizeof next, 0)) return DBERR_WRITE_FAILED;
  block = uint32_t(first);
  return 0;
}

}  // namespace tablelib
