#include "RangeLock.h"

#include <fcntl.h>
#include <time.h>

#include <cerrno>

#include "kr8db32.h"

namespace tablelib {
namespace {

int SetLock(int fd, short type, uint64_t offset, uint64_t length) {
  struct flock request {};
  request.l_type = type;
  request.l_whence = SEEK_SET;
  request.l_start = off_t(offset);
  request.l_len = off_t(length);
  request.l_pid = 0;  // required for open-file-description locks
  return fcntl(fd, F_OFD_SETLK, &request);
}

}  // namespace

int32_t RangeLock::acquire(int32_t retries) {
  if (held_) return 0;
  for (int32_t attempt = 0;; ++attempt) {
    if (SetLock(fd_, kind_ == Kind::Shared ? F_RDLCK : F_WRLCK, offset_, length_) == 0) {
      held_ = true;
      return 0;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EACCES) return DBERR_WRITE_FAILED;
    if (attempt >= retries) return DBERR_LOCKED;
    struct timespec pause {0, long(kRetryPauseMilliseconds) * 1000000L};
    nanosleep(&pause, nullptr);
  }
}

void RangeLock::release() {
  if (!held_) return;
  SetLock(fd_, F_UNLCK, offset_, length_);
  held_ = false;
}

}  // namespace tablelib
