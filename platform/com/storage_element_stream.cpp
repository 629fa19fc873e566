// IStream over one stream element of an open compound file (see storage_objects.h).
#include <cstring>

#include "storage_objects.h"

namespace compound {

namespace {
// A version 3 file records a stream's size in 32 bits.
constexpr uint64_t kLargestStream = 0xFFFFFFFFull;
}  // namespace

ElementStream::ElementStream(ElementHandle handle) : handle_(std::move(handle)) { ++handle_.element->openCount; }

ElementStream::~ElementStream() {
  --handle_.element->openCount;
  if (handle_.canWrite()) handle_.file->flush();
}

// Unlike the storage's check, this one also asks for read access, so a stream opened for writing
// only refuses Read and CopyTo.
HRESULT ElementStream::checkUsable(bool forWriting) const {
  if (handle_.element->destroyed) return STG_E_REVERTED;
  if (forWriting && !handle_.canWrite()) return STG_E_ACCESSDENIED;
  if (!forWriting && !handle_.canRead()) return STG_E_ACCESSDENIED;
  return S_OK;
}

HRESULT ElementStream::Read(void* buffer, ULONG count, ULONG* done) {
  if (done) *done = 0;
  if (!buffer && count > 0) return STG_E_INVALIDPOINTER;
  HRESULT hr = checkUsable(false);
  if (FAILED(hr)) return hr;
  const std::vector<uint8_t>& data = handle_.element->data;
  // Seek may leave the position past the end, where a plain subtraction would wrap to a huge
  // number. There the read gives 0 bytes and still returns S_OK.
  uint64_t available = position_ < data.size() ? data.size() - position_ : 0;
  ULONG moved = ULONG(std::min<uint64_t>(count, available));
  if (moved > 0) std::memcpy(buffer, data.data() + position_, moved);
  position_ += moved;
  if (done) *done = moved;
  return S_OK;
}

HRESULT ElementStream::Write(const void* buffer, ULONG count, ULONG* done) {
  if (done) *done = 0;
  if (!buffer && count > 0) return STG_E_INVALIDPOINTER;
  HRESULT hr = checkUsable(true);
  if (FAILED(hr)) return hr;
  // A write of nothing must not extend the stream, even when the position lies past the end.
  if (count == 0) return S_OK;
  if (position_ + count > kLargestStream) return STG_E_MEDIUMFULL;
  std::vector<uint8_t>& data = handle_.element->data;
  // Growing fills any gap with zeros: with 10 bytes, position 20 and 5 bytes to write, the size
  // becomes 25 and bytes 10 to 19 are zero.
  if (position_ + count > data.size()) data.resize(size_t(position_ + count));
  std::memcpy(data.data() + position_, buffer, count);
  position_ += count;
  handle_.file->markChanged();
  if (done) *done = count;
  return S_OK;
}

// Needs neither read nor write access, only an element that still exists. Positions past the end
// are accepted and do not change the size until something is written there. From position 10, a
// move of -20 is refused and the position stays 10.
HRESULT ElementStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) {
  HRESULT hr = handle_.element->destroyed ? STG_E_REVERTED : S_OK;
  if (FAILED(hr)) return hr;
  int64_t base;
  switch (origin) {
    case STREAM_SEEK_SET: base = 0; break;
    case STREAM_SEEK_CUR: base = int64_t(position_); break;
    case STREAM_SEEK_END: base = int64_t(handle_.element->data.size()); break;
    default: return STG_E_INVALIDFUNCTION;
  }
  int64_t target = base + move.QuadPart;
  if ((move.QuadPart < 0 && target > base) || target < 0) return STG_E_INVALIDFUNCTION;
  position_ = uint64_t(target);
  if (position) position->QuadPart = position_;
  return S_OK;
}

HRESULT ElementStream::SetSize(ULARGE_INTEGER size) {
  HRESULT hr = checkUsable(true);
  if (FAILED(hr)) return hr;
  if (size.QuadPart > kLargestStream) return STG_E_MEDIUMFULL;
  // Cuts the tail or appends zeros. The position is left alone and may then lie past the new end.
  handle_.element->data.resize(size_t(size.QuadPart));
  handle_.file->markChanged();
  return S_OK;
}

HRESULT ElementStream::CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read,
                              ULARGE_INTEGER* written) {
  if (read) read->QuadPart = 0;
  if (written) written->QuadPart = 0;
  if (!target) return STG_E_INVALIDPOINTER;
  HRESULT hr = checkUsable(false);
  if (FAILED(hr)) return hr;
  const std::vector<uint8_t>& data = handle_.element->data;
  uint64_t available = position_ < data.size() ? data.size() - position_ : 0;
  // The amount must fit the 32-bit count that Write takes, hence the cap beside the bytes
  // available.
  uint64_t amount = std::min<uint64_t>(count.QuadPart, std::min<uint64_t>(available, kLargestStream));
  // Copied first: the target may be this very stream.
  std::vector<uint8_t> bytes(data.begin() + position_, data.begin() + position_ + amount);
  // The position moves before the write, which matters when the target is this stream: copying 4
  // bytes from position 2 reads bytes 2 to 5 and writes them at 6.
  position_ += amount;
  ULONG put = 0;
  hr = target->Write(bytes.data(), ULONG(bytes.size()), &put);
  // The two counts are reported even when the write fails, so they can differ.
  if (read) read->QuadPart = amount;
  if (written) written->QuadPart = put;
  return hr;
}

// Tests only for destruction, because checkUsable would refuse an object that lacks read or write
// access, and committing needs neither.
HRESULT ElementStream::Commit(DWORD) {
  if (handle_.element->destroyed) return STG_E_REVERTED;
  if (handle_.canWrite() && !handle_.file->flush()) return STG_E_WRITEFAULT;
  return S_OK;
}

HRESULT ElementStream::Revert() { return handle_.element->destroyed ? STG_E_REVERTED : S_OK; }

// Region locking is not offered, so both calls refuse whatever range is given.
HRESULT ElementStream::LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) { return STG_E_INVALIDFUNCTION; }

HRESULT ElementStream::UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) { return STG_E_INVALIDFUNCTION; }

// Works without read access, since it reports on the element and not its bytes.
HRESULT ElementStream::Stat(STATSTG* statistics, DWORD flags) {
  if (!statistics) return STG_E_INVALIDPOINTER;
  if (handle_.element->destroyed) return STG_E_REVERTED;
  return fillStatistics(*handle_.element, handle_.mode, flags, *statistics);
}

HRESULT ElementStream::Clone(IStream** stream) {
  // The out pointer is cleared although the call is refused, so the caller is not left with an
  // unset value.
  if (stream) *stream = nullptr;
  return STG_E_INVALIDFUNCTION;
}

}  // namespace compound
