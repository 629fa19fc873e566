#include "CSVRecordReader.h"

#include <algorithm>
#include <cstring>

#include "cFile.h"

namespace {

constexpr size_t kBufferSize = 16384;

}  // namespace

CSVRecordReader::CSVRecordReader() : m_buffer(kBufferSize) {}

void CSVRecordReader::Restart(cFile* file, uint64_t passEnd) {
  m_pFile = file;
  m_nBufferStart = 0;
  m_nValid = 0;
  m_nNext = 0;
  m_nPassEnd = passEnd;
}

bool CSVRecordReader::Refill() {
  m_nBufferStart += m_nValid;
  m_nValid = 0;
  m_nNext = 0;
  if (!m_pFile || m_nBufferStart >= m_nPassEnd) return false;
  DWORD wanted = static_cast<DWORD>(std::min<uint64_t>(m_buffer.size(), m_nPassEnd - m_nBufferStart));
  if (!m_pFile->Seek(ULONGLONG(m_nBufferStart)) || !m_pFile->Read(m_buffer.data(), wanted)) return false;
  m_nValid = m_pFile->GetTransferCount();
  return m_nValid > 0;
}

bool CSVRecordReader::ReadLine(std::string& line) {
  bool any = false;
  for (;;) {
    if (m_nNext >= m_nValid && !Refill()) return any;
    const char* start = m_buffer.data() + m_nNext;
    size_t available = m_nValid - m_nNext;
    const void* lineFeed = memchr(start, '\n', available);
    size_t taken = lineFeed ? static_cast<size_t>(static_cast<const char*>(lineFeed) - start) + 1 : available;
    line.append(start, taken);
    m_nNext += taken;
    any = true;
    if (lineFeed) return true;
  }
}

bool CSVRecordReader::ReadRecord(std::string& record) {
  record.clear();
  if (!ReadLine(record)) return false;
  // A value in quotes may hold line breaks: the record goes on while a quote is open.
  size_t counted = 0;
  bool inside = false;
  for (;;) {
    inside ^= (std::count(record.begin() + static_cast<std::ptrdiff_t>(counted), record.end(), '"') & 1) != 0;
    counted = record.size();
    if (!inside || !ReadLine(record)) return true;
  }
}
