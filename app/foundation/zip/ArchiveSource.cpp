// ArchiveSource: file reads, seeks and tells for minizip through the platform's file calls.
#include "ArchiveSource.h"

#include <algorithm>
#include <cstdio>

namespace {

// The origin value a seek with an unknown origin answers; any non-zero value is a failure.
constexpr int kUnknownOrigin = 19;

// The stream minizip hands to these callbacks is the ArchiveSource itself: MinizipFunctions stores
// it as the opaque pointer and openSource returns that pointer as the stream.
ArchiveSource* sourceOf(voidpf stream) { return static_cast<ArchiveSource*>(stream); }

// Name and mode are ignored, so OpenFile must have succeeded beforehand.
voidpf ZCALLBACK openSource(voidpf opaque, const void*, int) { return opaque; }
uLong ZCALLBACK readSource(voidpf, voidpf stream, void* buffer, uLong size) {
  return static_cast<uLong>(sourceOf(stream)->Read(buffer, 1, size));
}
uLong ZCALLBACK writeSource(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T ZCALLBACK tellSource(voidpf, voidpf stream) { return sourceOf(stream)->Tell(); }
// An origin outside the three becomes -1, which Seek's default case turns into a non-zero answer.
long ZCALLBACK seekSource(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  int hostOrigin = origin == ZLIB_FILEFUNC_SEEK_SET   ? SEEK_SET
                   : origin == ZLIB_FILEFUNC_SEEK_CUR ? SEEK_CUR
                   : origin == ZLIB_FILEFUNC_SEEK_END ? SEEK_END
                                                      : -1;
  return sourceOf(stream)->Seek(static_cast<int64_t>(offset), hostOrigin);
}
// The reader closes the source itself, after minizip is done with it.
int ZCALLBACK closeSource(voidpf, voidpf) { return 0; }
// The flag stays set after a failed ReadFile until the next successful OpenFile; a failed seek
// does not set it.
int ZCALLBACK errorSource(voidpf, voidpf stream) { return sourceOf(stream)->Error() ? 1 : 0; }

}  // namespace

ArchiveSource::~ArchiveSource() { Close(); }

bool ArchiveSource::OpenFile(const char* path) {
  // Releases an earlier file first, and leaves the source marked closed if the open below fails.
  Close();
  file_ = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file_ == INVALID_HANDLE_VALUE) return false;
  isFile_ = true;
  canSeek_ = true;
  ownsHandle_ = true;
  startOffset_ = 0;
  error_ = false;
  return true;
}

size_t ArchiveSource::Read(void* buffer, size_t size, size_t count) {
  // A zero size would divide by zero at the return.
  if (!isFile_ || size == 0) return 0;
  size_t wanted = size * count;
  size_t got = 0;
  auto* out = static_cast<uint8_t*>(buffer);
  while (got < wanted) {
    // ReadFile counts in 32 bits, so a larger request is split into pieces of at most 1 GiB.
    DWORD piece = static_cast<DWORD>(std::min<size_t>(wanted - got, 0x40000000));
    DWORD read = 0;
    if (!ReadFile(file_, out + got, piece, &read, nullptr)) {
      error_ = true;
      break;
    }
    // Success with no bytes is the end of the file, not an error.
    if (read == 0) break;
    got += read;
  }
  // Counts whole items only: 10 bytes read with size 4 answer 2.
  return got / size;
}

uint64_t ArchiveSource::Tell() {
  LARGE_INTEGER zero{}, position{};
  if (!isFile_ || !SetFilePointerEx(file_, zero, &position, FILE_CURRENT)) return static_cast<uint64_t>(-1);
  return static_cast<uint64_t>(position.QuadPart) - startOffset_;
}

int ArchiveSource::Seek(int64_t offset, int origin) {
  if (!isFile_ || !canSeek_) return -1;
  LARGE_INTEGER distance{};
  DWORD method;
  switch (origin) {
    case SEEK_SET:
      // Positions are relative to startOffset_, which Tell subtracts again: with a start of 512,
      // offset 100 seeks to byte 612 and Tell answers 100.
      distance.QuadPart = offset + static_cast<int64_t>(startOffset_);
      method = FILE_BEGIN;
      break;
    case SEEK_CUR:
      distance.QuadPart = offset;
      method = FILE_CURRENT;
      break;
    case SEEK_END:
      distance.QuadPart = offset;
      method = FILE_END;
      break;
    default:
      return kUnknownOrigin;
  }
  return SetFilePointerEx(file_, distance, nullptr, method) ? 0 : -1;
}

// Can be called repeatedly, since the cleared flags make a second call do nothing.
void ArchiveSource::Close() {
  if (isFile_ && ownsHandle_ && file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  file_ = INVALID_HANDLE_VALUE;
  isFile_ = canSeek_ = ownsHandle_ = false;
}

// The table holds a plain pointer to this object, which must stay in place until minizip has
// closed the archive.
zlib_filefunc64_def ArchiveSource::MinizipFunctions() {
  zlib_filefunc64_def functions{};
  functions.zopen64_file = openSource;
  functions.zread_file = readSource;
  functions.zwrite_file = writeSource;
  functions.ztell64_file = tellSource;
  functions.zseek64_file = seekSource;
  functions.zclose_file = closeSource;
  functions.zerror_file = errorSource;
  functions.opaque = this;
  return functions;
}
