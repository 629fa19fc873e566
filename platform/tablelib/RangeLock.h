// A lock on a byte range of a table or memo file, held for the length of one write so that two
// programs never interleave their writes to the same records or header. A reader takes the
// header's range shared, so what it reads of the header and the file's length belong together.
//
// Open-file-description locks (fcntl F_OFD_SETLK): they belong to the open file, not the
// process, so closing another descriptor of the same file never drops them. A busy range is
// tried again after a short pause, as many times as the retry count says; then DBERR_LOCKED.
#pragma once

#include <cstdint>

namespace tablelib {

class RangeLock {
 public:
  enum class Kind { Exclusive, Shared };
  RangeLock(int fd, uint64_t offset, uint64_t length, Kind kind = Kind::Exclusive)
      : fd_(fd), offset_(offset), length_(length), kind_(kind) {}
  ~RangeLock() { release(); }
  RangeLock(const RangeLock&) = delete;
  RangeLock& operator=(const RangeLock&) = delete;

  // 0 or DBERR_LOCKED (after retries further tries) or DBERR_WRITE_FAILED.
  int32_t acquire(int32_t retries);
  void release();

  // The pause between two tries.
  static constexpr int kRetryPauseMilliseconds = 20;

 private:
  int fd_;
  uint64_t offset_;
  uint64_t length_;
  Kind kind_;
  bool held_ = false;
};

}  // namespace tablelib
