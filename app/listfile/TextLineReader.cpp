/*
 * ReadLine hands out lines from a window of the file held in the buffer, and Refill loads the next
 * window once the current one is used up.
 */
#include "TextLineReader.h"

#include <algorithm>
#include <cstring>

#include "cFile.h"

namespace {

constexpr size_t kBufferSize = 32767;

}  // namespace

TextLineReader::TextLineReader() : m_buffer(kBufferSize) {}

void TextLineReader::Attach(cFile* file, uint64_t offset, uint64_t end) {
  m_pFile = file;
  m_nEnd = end;
  MoveTo(offset);
}

void TextLineReader::MoveTo(uint64_t offset) {
  m_nBufferStart = offset;
  m_nValid = 0;
  m_nNext = 0;
  m_bFailed = false;
}

bool TextLineReader::Refill() {
  // Runs only when the window is used up, so moving the start past it leaves Position unchanged.
  m_nBufferStart += m_nValid;
  m_nValid = 0;
  m_nNext = 0;
  if (!m_pFile || m_nBufferStart >= m_nEnd) return false;
  const DWORD wanted = DWORD(std::min<uint64_t>(m_buffer.size(), m_nEnd - m_nBufferStart));
  if (!m_pFile->Seek(m_nBufferStart) || !m_pFile->Read(m_buffer.data(), wanted)) {
    m_bFailed = true;
    return false;
  }
  m_nValid = m_pFile->GetTransferCount();
  return m_nValid > 0;
}

TextLineReader::Result TextLineReader::ReadLine(std::string& line) {
  bool any = false;
  for (;;) {
    if (m_nNext >= m_nValid && !Refill()) {
      // Part of a line before a failed read is no line.
      if (m_bFailed) return kReadError;
      return any ? kLine : kEnd;
    }
    const char* start = m_buffer.data() + m_nNext;
    size_t available = m_nValid - m_nNext;
    const void* lineFeed = std::memchr(start, '\n', available);
    // The line feed is taken too: "ab\ncd" yields 3 bytes. Without one, the rest of the window is
    // taken and the loop goes on, so a line may span several windows.
    size_t taken = lineFeed ? size_t(static_cast<const char*>(lineFeed) - start) + 1 : available;
    line.append(start, taken);
    m_nNext += taken;
    any = true;
    if (lineFeed) return kLine;
  }
}
