// Keyed option records of a settings file (see ParmOptions.h).
#include "ParmOptions.h"

#include <cstring>

#include "ContainerFileObject.h"

namespace {
constexpr size_t kRecordHeaderBytes = 8;  // key and length, int32 each
}

ParmOptions::ParmOptions(ContainerFileObject& container) : m_container(container) {}

ParmOptions::~ParmOptions() = default;

bool ParmOptions::SetValue(int32_t key, uint32_t value, int32_t length) {
  // Length 0 is accepted and stores a key without a value; GetValue then answers true but copies
  // nothing.
  if (length < 0 || length > int32_t(sizeof value)) return false;
  OptionRecord record;
  record.key = key;
  record.length = length;
  // The value 0x1234 with length 2 is stored as the bytes 34 12; higher bytes beyond the length
  // are dropped.
  for (int32_t i = 0; i < length; ++i) record.value[i] = uint8_t(value >> (8 * i));
  for (OptionRecord& existing : m_records) {
    if (existing.key == key) {
      existing = record;
      return true;
    }
  }
  m_records.push_back(record);
  return true;
}

bool ParmOptions::GetValue(int32_t key, void* destination, int32_t destinationSize) const {
  for (const OptionRecord& record : m_records) {
    if (record.key != key) continue;
    // Bytes of the destination past the shorter length stay as they were, so a caller reading a
    // short record into a wider variable must zero it first.
    int32_t count = record.length < destinationSize ? record.length : destinationSize;
    if (count > 0) std::memcpy(destination, record.value, size_t(count));
    return true;
  }
  return false;
}

bool ParmOptions::ParseRecords(const std::vector<uint8_t>& bytes) {
  // Records gather here first, so a malformed stream adds none of its records to m_records.
  std::vector<OptionRecord> loaded;
  size_t position = 0;
  // A record with a one-byte value takes 8 + 1 + 1 = 10 bytes. If the final zero is missing, 9
  // remain and position ends one past the size, which is why the test is "less than".
  while (position < bytes.size()) {
    if (bytes.size() - position < kRecordHeaderBytes) return false;
    OptionRecord record;
    std::memcpy(&record.key, bytes.data() + position, 4);
    std::memcpy(&record.length, bytes.data() + position + 4, 4);
    position += kRecordHeaderBytes;
    // The sign must be tested before the casts to size_t below, where a negative length would
    // become huge.
    if (record.length < 0 || record.length > kMaxValueLength) return false;
    if (bytes.size() - position < size_t(record.length)) return false;
    std::memcpy(record.value, bytes.data() + position, size_t(record.length));
    // The value is followed by a zero byte; the stream's very last one may be missing.
    position += size_t(record.length) + 1;
    loaded.push_back(record);
  }
  // Appended behind the records already held; as lookups stop at the first match, a value set
  // before the load wins over a loaded one.
  m_records.insert(m_records.end(), loaded.begin(), loaded.end());
  return true;
}

bool ParmOptions::StartAgainEmpty() {
  m_container.CloseStream();
  m_container.DeleteStream(kStreamName);
  return m_container.CreateStream(kStreamName);
}

bool ParmOptions::LoadReportStream() {
  if (!m_container.OpenStream(kStreamName) && !m_container.CreateStream(kStreamName)) return false;
  uint32_t size = m_container.GetStreamSize();
  // A new or empty stream is a success with no records, and it stays open like one that was read.
  if (size == 0) return true;
  std::vector<uint8_t> bytes(size);
  if (!m_container.Read(bytes.data(), size)) {
    m_container.CloseStream();
    return false;
  }
  // A short read is treated like a malformed record: the stream is replaced by an empty one, and
  // the load succeeds if that can be created.
  if (m_container.GetBytesRead() != size || !ParseRecords(bytes)) return StartAgainEmpty();
  return true;
}

bool ParmOptions::SaveReportStream() {
  // The load leaves the stream open, so it is closed before being deleted. Recreating it keeps the
  // tail of a longer old stream from surviving behind fewer records.
  m_container.CloseStream();
  if (m_container.HasStream(kStreamName)) m_container.DeleteStream(kStreamName);
  if (!m_container.CreateStream(kStreamName)) return false;
  const uint8_t terminator = 0;
  for (const OptionRecord& record : m_records) {
    if (!m_container.Write(&record.key, 4) || !m_container.Write(&record.length, 4) ||
        !m_container.Write(record.value, uint32_t(record.length)) || !m_container.Write(&terminator, 1)) {
      m_container.CloseStream();
      return false;
    }
  }
  // Reached only when every record was written; a failure above keeps them for another save.
  // Afterwards GetValue finds nothing until options are loaded or set again.
  m_records.clear();
  return m_container.CloseStream();
}
