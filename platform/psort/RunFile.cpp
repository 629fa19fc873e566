/*
 * Writes a sorted run to a temporary file and reads it back record by record through one shared
 * buffer. The order is fixed: append until done, then finishWriting, then next until the end.
 * Writing and reading use the same buffer positions, so the two phases must not mix.
 */
#include "RunFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
constexpr size_t kBufferBytes = 64 * 1024;
}  // namespace

std::unique_ptr<RunFile> RunFile::create(const std::string& hostFolder) {
  std::string pattern = (hostFolder.empty() ? std::string(".") : hostFolder) + "/psort-run-XXXXXX";
  // mkostemp writes the final name over the X characters, so it needs a writable, zero-terminated
  // copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int descriptor = mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  return std::unique_ptr<RunFile>(new RunFile(descriptor, name.data()));
}

RunFile::RunFile(int descriptor, std::string path)
    : m_descriptor(descriptor), m_path(std::move(path)), m_buffer(kBufferBytes) {}

RunFile::~RunFile() {
  release();
  unlink(m_path.c_str());
}

void RunFile::release() {
  if (m_descriptor >= 0) close(m_descriptor);
  m_descriptor = -1;
  // Swapping with an empty vector gives the memory back; clear would keep the capacity.
  std::vector<uint8_t>().swap(m_buffer);
  std::vector<uint8_t>().swap(m_largeRecord);
  m_begin = m_end = 0;
}

bool RunFile::openForReading() {
  m_descriptor = open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (m_descriptor < 0) return false;
  m_buffer.resize(kBufferBytes);
  m_begin = m_end = 0;
  return true;
}

bool RunFile::writeBytes(const uint8_t* bytes, size_t count) {
  // write may take fewer bytes than asked, so the loop goes on with the rest.
  while (count > 0) {
    ssize_t written = write(m_descriptor, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<size_t>(written);
  }
  return true;
}

bool RunFile::flush() {
  bool ok = writeBytes(m_buffer.data(), m_end);
  m_end = 0;
  return ok;
}

bool RunFile::append(const uint8_t* record, uint32_t length) {
  // Lowest byte first, whatever the machine: length 300 is stored as 2C 01 00 00.
  uint8_t header[4] = {uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t(length >> 24)};
  if (m_end + sizeof header + length > m_buffer.size()) {
    if (!flush()) return false;
    // The flush has emptied the buffer, so writing directly keeps the file in order. A record of
    // 65532 bytes still fits with its header; one of 65533 goes this way.
    if (sizeof header + length > m_buffer.size())
      return writeBytes(header, sizeof header) && writeBytes(record, length);
  }
  memcpy(&m_buffer[m_end], header, sizeof header);
  memcpy(&m_buffer[m_end + sizeof header], record, length);
  m_end += sizeof header + length;
  return true;
}

bool RunFile::finishWriting() {
  bool written = flush();
  // Some file systems report a failed write only when the file is closed.
  bool closed = close(m_descriptor) == 0;
  // Marks the descriptor as closed, so that release does not close it again.
  m_descriptor = -1;
  release();
  return written && closed;
}

RecordSource::Result RunFile::fill(size_t count) {
  if (m_end - m_begin >= count) return kRecord;
  // Moves the unread bytes to the front to make room; the ranges may overlap, hence memmove.
  // Pointers handed out earlier now show other bytes.
  memmove(m_buffer.data(), &m_buffer[m_begin], m_end - m_begin);
  m_end -= m_begin;
  m_begin = 0;
  while (m_end < count) {
    ssize_t got = read(m_descriptor, &m_buffer[m_end], m_buffer.size() - m_end);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return kFailed;
    if (got == 0) return m_end == 0 ? kEnd : kFailed;  // a record cut short is damage, not an end
    m_end += static_cast<size_t>(got);
  }
  return kRecord;
}

RecordSource::Result RunFile::next(const uint8_t*& record, uint32_t& length) {
  if (m_readToEnd) return kEnd;
  if (m_descriptor < 0 && !openForReading()) return kFailed;
  Result state = fill(4);
  if (state == kEnd) {
    // release drops the descriptor, and without this flag the following call would open the file
    // again and repeat the run.
    m_readToEnd = true;
    release();
  }
  if (state != kRecord) return state;
  const uint8_t* header = &m_buffer[m_begin];
  length = uint32_t(header[0]) | uint32_t(header[1]) << 8 | uint32_t(header[2]) << 16 | uint32_t(header[3]) << 24;
  m_begin += 4;
  if (length <= m_buffer.size()) {
    // The header is already consumed, so even a clean end of file here means a cut record and
    // counts as failure.
    if (fill(length) != kRecord) return kFailed;
    record = &m_buffer[m_begin];
    m_begin += length;
    return kRecord;
  }
  // Larger than the buffer: what is buffered, then the rest straight from the file.
  m_largeRecord.resize(length);
  size_t have = m_end - m_begin;
  memcpy(m_largeRecord.data(), &m_buffer[m_begin], have);
  // The buffered bytes now belong to the large record; the next header is read afresh from the
  // file.
  m_begin = m_end = 0;
  while (have < length) {
    ssize_t got = read(m_descriptor, &m_largeRecord[have], length - have);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return kFailed;
    have += static_cast<size_t>(got);
  }
  record = m_largeRecord.data();
  return kRecord;
}
